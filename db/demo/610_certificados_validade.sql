-- Demo data of the certificates with a validity line and of the company's print parameters:
-- the items of order 1001 carry their production and validity dates.
UPDATE VORKA_VEN.ITEM_SAIDA_PRODUTO SET PRODUCAO_VALIDADE = 'FAB: 02/03/2026 VAL: 02/03/2027'
 WHERE SEQUENCIAL_NOTA_SAIDA = 7001;
UPDATE VORKA_FIS.EMPRESA SET IMPRIME_DADOS_CERTIFICADO = 0, SOMA_FRETE_NOTA = 0;
