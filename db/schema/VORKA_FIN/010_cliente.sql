-- The plant's clients, by entity: the consignees and destinations of the outgoing invoices.
CREATE TABLE VORKA_FIN.CLIENTE (
    CODIGO_CLIENTE NUMBER PRIMARY KEY,
    RAZAO_SOCIAL VARCHAR2(100),
    CIDADE VARCHAR2(60),
    UF VARCHAR2(2),
    ENDERECO VARCHAR2(100),
    NUMERO VARCHAR2(10),
    CGC VARCHAR2(20),
    ID_ENTIDADE NUMBER
);
