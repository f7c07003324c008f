-- Demo data of the stand-alone certificate: the items listed on its form.
INSERT INTO VORKA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIA, SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA) VALUES
    (1, 103, 602.5, 30, 'CAIXA'),
    (2, 104, 120, 6, 'CAIXA');
