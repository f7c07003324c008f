-- The box number of the entry lot of a received box.
ALTER TABLE VORKA_PCP.LOTE_ENTRADA ADD COLUMN NUMERO_CAIXA VARCHAR2(20);
