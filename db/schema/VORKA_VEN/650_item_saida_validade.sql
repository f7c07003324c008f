-- Production and validity dates of an invoice item, printed under the item on the certificates
-- that have a validity line.
ALTER TABLE VORKA_VEN.ITEM_SAIDA_PRODUTO ADD COLUMN PRODUCAO_VALIDADE VARCHAR2(60);
