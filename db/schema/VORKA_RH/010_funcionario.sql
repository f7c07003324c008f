-- Employees, with the database user each one logs in as and the releases the screens check.
CREATE TABLE VORKA_RH.FUNCIONARIO (
    CODIGO_FUNCIONARIO NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(100),
    USERNAME VARCHAR2(30),
    LIBERAR_EXPEDICAO NUMBER(1),
    PERMITE_CLIENTE_DEV_ROMANEIO NUMBER(1)
);
