-- Value lists handed to IN conditions, by key.
CREATE TABLE VORKA.CLAUSULA_IN (
    CHAVE NUMBER NOT NULL,
    NUMERO NUMBER,
    DATA DATE,
    CARACTER VARCHAR2(4000)
);
CREATE INDEX VORKA.CLAUSULA_IN_CHAVE ON CLAUSULA_IN (CHAVE);

-- The values arrive as text (the process's short date "dd/mm/yyyy" and number formats) and the
-- database converts them to the column's type, as Oracle does on insert. Plain SQLite, so that
-- any connection may insert.
CREATE TRIGGER VORKA.CLAUSULA_IN_CONVERTE AFTER INSERT ON CLAUSULA_IN
WHEN typeof(NEW.DATA) = 'text' OR typeof(NEW.NUMERO) = 'text'
BEGIN
    UPDATE CLAUSULA_IN
       SET DATA = CASE WHEN typeof(NEW.DATA) = 'text'
                       THEN julianday(substr(NEW.DATA, 7, 4) || '-' || substr(NEW.DATA, 4, 2) || '-' ||
                                      substr(NEW.DATA, 1, 2) ||
                                      CASE WHEN length(NEW.DATA) > 10 THEN ' ' || substr(NEW.DATA, 12) ELSE '' END)
                            - julianday('1899-12-30')
                       ELSE DATA END,
           NUMERO = CASE WHEN typeof(NEW.NUMERO) = 'text' THEN CAST(replace(NEW.NUMERO, ',', '.') AS REAL)
                         ELSE NUMERO END
     WHERE rowid = NEW.rowid;
END;
