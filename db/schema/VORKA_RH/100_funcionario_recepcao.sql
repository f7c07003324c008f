-- Whether the employee may print receiving reports (0 forbids).
ALTER TABLE VORKA_RH.FUNCIONARIO ADD COLUMN IMPRIME_RECEPCAO_PRODUTO NUMBER(1);
