-- The receiving list reads the receivings of one company and one type.
CREATE INDEX VORKA_VEN.RECEPCAO_PRODUTO_LISTA ON RECEPCAO_PRODUTO (CODIGO_EMPRESA, TIPO_RECEPCAO);
