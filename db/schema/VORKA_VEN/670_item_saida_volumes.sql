-- The package count of an invoice item and the product's package, printed on the guides that
-- count packages instead of the quantity.
ALTER TABLE VORKA_VEN.ITEM_SAIDA_PRODUTO ADD COLUMN NUMERO_VOLUMES NUMBER(10);
ALTER TABLE VORKA_VEN.PRODUTO ADD COLUMN EMBALAGEM VARCHAR2(30);
