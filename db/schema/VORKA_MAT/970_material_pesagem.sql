-- A material's blocking history: the latest entry of type 'B' blocks it.
CREATE TABLE VORKA_MAT.HISTORICO_BLOQUEIO_MATERIAL (
    CODIGO_MATERIAL NUMBER NOT NULL,
    DATA DATE NOT NULL,
    TIPO VARCHAR2(1) NOT NULL
);
