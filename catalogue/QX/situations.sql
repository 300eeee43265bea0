-- Conditions of disk collections that the graphs mark; MAXVRM 0 means every later release.
CREATE TABLE SITUATIONS(ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL, MINVRM INTEGER NOT NULL, MAXVRM INTEGER NOT NULL,
    HIDDEN INTEGER NOT NULL DEFAULT 0);
INSERT INTO SITUATIONS(ID, NAME, MINVRM, MAXVRM) VALUES
    (1, 'Read response time above 5 ms', 710, 0),
    (2, 'Write response time above 2 ms', 710, 0),
    (3, 'Unit busy above 40 percent', 710, 0),
    (4, 'Write cache full', 720, 0);
