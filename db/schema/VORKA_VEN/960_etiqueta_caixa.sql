-- What reading a box label needs besides the stock return's product columns: whether production
-- moves a product by hand, and the pallet an expected box travels on.
ALTER TABLE VORKA_VEN.PRODUTO ADD COLUMN MOVIMENTACAO_PRODUCAO VARCHAR2(1);
ALTER TABLE VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO ADD COLUMN ID_PALLET NUMBER;
