-- How the plant computes its billing ("METODO_C" switches positions and totals of the
-- certificates and guides).
ALTER TABLE VORKA.CONFIG_VORKA ADD COLUMN CALCULO_FATURAMENTO VARCHAR2(20);
