-- The company's print parameters of certificates: whether its own town, legal name and
-- registration print on the certificate (1), and whether freight adds to the invoice.
ALTER TABLE VORKA_FIS.EMPRESA ADD COLUMN IMPRIME_DADOS_CERTIFICADO NUMBER;
ALTER TABLE VORKA_FIS.EMPRESA ADD COLUMN SOMA_FRETE_NOTA NUMBER;
