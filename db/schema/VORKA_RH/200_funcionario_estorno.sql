-- Whether the employee may take received boxes back out of a receiving (0 forbids).
ALTER TABLE VORKA_RH.FUNCIONARIO ADD COLUMN PERMITE_ESTORNAR_RECEPCAO NUMBER(1);
