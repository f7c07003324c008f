-- The barcode reading at the serial-reader station BALANCA01: an open purchase from the demo
-- supplier (Frigorífico Origem, supplier 500) read box by box, whose boxes are valued from their
-- own labels; the pallet the supplier shipped with two expected boxes; and the layouts the serial
-- reader needs, as it hands a label over whole: the 38-character label (the 37-character code
-- with its final check letter "A") and the 8-character code, the box number alone (the number of
-- each box a pallet label stands for, and the pallet label itself, "P" and seven digits).
INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, CAMPO_CHAVE)
VALUES (38, 'Etiqueta própria de 38 posições (leitor serial)', 38), (8, 'Número da caixa', 8);
INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, ID_PARAMETRO_CODIGO_BARRAS,
    COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS)
VALUES (3801, 38, 'NUMERO_CAIXA', 1, 8), (3802, 38, 'EAN13', 9, 13), (3803, 38, 'PESO_LIQUIDO', 22, 7),
       (3804, 38, 'NUMERO_DECIMAIS', 29, 1), (3805, 38, 'DATA_PRODUCAO', 30, 6), (3806, 38, 'QUANTIDADE', 36, 2),
       (801, 8, 'NUMERO_CAIXA', 1, 8);
INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, SERIE, DATA_RECEPCAO,
    TIPO_RECEPCAO, FORMA_ENTRADA, ORIGEM, TIPO_DOCUMENTO, NUMERO_NOTA_ENTRADA, SEQUENCIAL_TRANSPORTADORA,
    CODIGO_ALMOXARIFADO, ID_DESTINO_RECEPCAO_PRODUTO, IMPRESSO, USUARIO_INICIO, HORA_INICIO, OBSERVACAO)
VALUES (13, 1, 1001, '1', 46008, 'C', 'L', 'M', 'X', 31020, 1, 1, 1, 0, 'DEMO', 46008.7, 'Compra lida no leitor');
UPDATE main.PLANT_SEQUENCE SET LAST_VALUE = 13 WHERE NAME = 'VORKA_VEN.SQ_RECEPCAO_PRODUTO';
INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, CODIGO_EMPRESA_DESTINO,
    SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO, ID_PALLET)
VALUES (9401, 1, 901, 40000021, 17.850, 2, 46005, 7213), (9402, 1, 902, 40000022, 12.300, 3, 46005, 7213);
