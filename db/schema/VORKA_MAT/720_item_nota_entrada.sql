-- The materials of an entry invoice, with what the plant books against each of them after the
-- physical receiving: the stock adjustments of entry and exit, and the quantities and weights of
-- the complementary and the return invoices. The receiving divergence reads them.
CREATE TABLE VORKA_MAT.ITEM_NOTA_ENTRADA (
    SEQUENCIAL_NOTA_ENTRADA NUMBER NOT NULL,
    CODIGO_MATERIAL NUMBER NOT NULL,
    QUANTIDADE NUMBER(15,3),
    PESO NUMBER(15,4),
    AJUSTE_ENTRADA NUMBER(15,4),
    AJUSTE_SAIDA NUMBER(15,4),
    QTDE_NF_COMPLEMENTO NUMBER(15,3),
    PESO_NF_COMPLEMENTO NUMBER(15,4),
    QTDE_NF_DEVOLUCAO NUMBER(15,3),
    PESO_NF_DEVOLUCAO NUMBER(15,4),
    PRIMARY KEY (SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL)
);
-- The weight tolerance of a material, in percent of the invoice's weight.
ALTER TABLE VORKA_MAT.MATERIAL ADD COLUMN TOLERANCIA NUMBER(7,2);
