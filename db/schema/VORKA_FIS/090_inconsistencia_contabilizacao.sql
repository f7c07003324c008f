-- The inconsistencies found by the on-line accounting check, listed to the user and emptied.
CREATE TABLE VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA NUMBER,
    DATA DATE,
    CHAVE VARCHAR2(100),
    ESPECIE VARCHAR2(20),
    DOCUMENTO VARCHAR2(50),
    DESCRICAO_ERRO VARCHAR2(4000)
);
