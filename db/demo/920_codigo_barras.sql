-- The plant's own box codes at the demo stations: the 37-character code (a 38-character label
-- without its final "A") and the 40-character one whose box number carries the company's
-- three-digit plant code. Box number, EAN, net weight in grams, decimals, production date
-- "YYMMDD", pieces.
INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, CAMPO_CHAVE)
VALUES (37, 'Etiqueta própria de 37 posições', 37), (40, 'Etiqueta própria de 40 posições', 40);
INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, ID_PARAMETRO_CODIGO_BARRAS,
    COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS)
VALUES (3701, 37, 'NUMERO_CAIXA', 1, 8), (3702, 37, 'EAN13', 9, 13), (3703, 37, 'PESO_LIQUIDO', 22, 7),
       (3704, 37, 'NUMERO_DECIMAIS', 29, 1), (3705, 37, 'DATA_PRODUCAO', 30, 6), (3706, 37, 'QUANTIDADE', 36, 2),
       (4001, 40, 'NUMERO_CAIXA', 1, 8), (4002, 40, 'CODIGO_FABRICA', 9, 3), (4003, 40, 'EAN13', 12, 13),
       (4004, 40, 'PESO_LIQUIDO', 25, 7), (4005, 40, 'NUMERO_DECIMAIS', 32, 1), (4006, 40, 'DATA_PRODUCAO', 33, 6),
       (4007, 40, 'QUANTIDADE', 39, 2);
