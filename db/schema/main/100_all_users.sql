-- Oracle's dictionary view of the database users (the user a name stands for).
CREATE TABLE ALL_USERS (
    USERNAME VARCHAR2(128) PRIMARY KEY,
    USER_ID INTEGER NOT NULL,
    CREATED DATE
);
