-- The host's session parameters, read and emptied when the library attaches the session.
CREATE TABLE VORKA.VORKA_SESSION (
    NAME VARCHAR2(100),
    N_VALUE NUMBER,
    C_VALUE VARCHAR2(2000)
);
