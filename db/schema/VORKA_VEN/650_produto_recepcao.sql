-- What the receiving reads of a product: its code and whether its labels are completed on receiving.
ALTER TABLE VORKA_VEN.PRODUTO ADD COLUMN CODIGO_PRODUTO NUMBER;
ALTER TABLE VORKA_VEN.PRODUTO ADD COLUMN UTILIZA_ATUALIZACAO_ETQ_RECP NUMBER(1);
