-- Conditions of job-wait collections that the graphs mark; MAXVRM 0 means every later release.
CREATE TABLE SITUATIONS(ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL, MINVRM INTEGER NOT NULL, MAXVRM INTEGER NOT NULL,
    HIDDEN INTEGER NOT NULL DEFAULT 0);
INSERT INTO SITUATIONS(ID, NAME, MINVRM, MAXVRM) VALUES
    (1, 'CPU queuing above dispatched CPU', 710, 0),
    (2, 'Object lock contention', 710, 0),
    (3, 'Database record lock contention', 710, 0),
    (4, 'Seize contention', 710, 0),
    (5, 'Journal waits above 10 percent of run time', 710, 0),
    (6, 'Main storage pool overcommitted', 710, 0),
    (7, 'Ineligible waits', 710, 730),
    (8, 'Java garbage collection above 10 percent of run time', 730, 0);
