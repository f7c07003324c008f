-- Value lists handed to IN conditions, by key.
CREATE TABLE VORKA.CLAUSULA_IN (
    CHAVE NUMBER NOT NULL,
    NUMERO NUMBER,
    DATA DATE,
    CARACTER VARCHAR2(4000)
);
CREATE INDEX VORKA.CLAUSULA_IN_CHAVE ON CLAUSULA_IN (CHAVE);

-- The values arrive as text (the process's date and number formats) and the database
-- converts them to the column's type, as Oracle does on insert.
CREATE TRIGGER VORKA.CLAUSULA_IN_CONVERTE AFTER INSERT ON CLAUSULA_IN
WHEN typeof(NEW.DATA) = 'text' OR typeof(NEW.NUMERO) = 'text'
BEGIN
    UPDATE CLAUSULA_IN
       SET DATA = CASE WHEN typeof(NEW.DATA) = 'text' THEN TO_DATE(NEW.DATA) ELSE DATA END,
           NUMERO = CASE WHEN typeof(NEW.NUMERO) = 'text' THEN TO_NUMBER(NEW.NUMERO) ELSE NUMERO END
     WHERE rowid = NEW.rowid;
END;
