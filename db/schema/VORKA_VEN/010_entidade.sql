-- Entities (suppliers, clients, plants).
CREATE TABLE VORKA_VEN.ENTIDADE (
    ID_ENTIDADE NUMBER PRIMARY KEY,
    ATIVA NUMBER
);
