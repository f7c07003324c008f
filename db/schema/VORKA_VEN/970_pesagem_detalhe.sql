-- What the product entry of the receiving detail reads of a product besides its weights and
-- standard-weight rules: how it moves ("R": by RFID tag).
ALTER TABLE VORKA_VEN.PRODUTO ADD COLUMN FORMA_MOVIMENTACAO VARCHAR2(1);
