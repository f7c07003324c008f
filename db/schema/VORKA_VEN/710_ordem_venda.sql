-- Sales orders with their slaughter destination.
CREATE TABLE VORKA_VEN.ORDEM_VENDA (
    ID_ORDEM_VENDA NUMBER PRIMARY KEY,
    ID_DESTINO_ABATE NUMBER
);
