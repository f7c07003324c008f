-- The items the operator lists on the stand-alone certificate form: a product, its weight, its
-- number of packages and their kind.
CREATE TABLE VORKA_VEN.TEMP_CERTIFICADO_AVULSA (
    SEQUENCIA NUMBER PRIMARY KEY,
    SEQUENCIAL_PRODUTO NUMBER NOT NULL,
    PESO NUMBER(15,3),
    VOLUME NUMBER,
    NATUREZA VARCHAR2(30)
);
