-- The stock rows of a material per store; a store takes a material only while its row is active.
CREATE TABLE VORKA_MAT.ESTOQUE (
    CODIGO_MATERIAL NUMBER NOT NULL,
    CODIGO_ALMOXARIFADO NUMBER NOT NULL,
    ATIVO NUMBER(1)
);
