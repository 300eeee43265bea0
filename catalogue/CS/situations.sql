-- Conditions of system collections that the graphs mark; MAXVRM 0 means every later release.
CREATE TABLE SITUATIONS(ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL, MINVRM INTEGER NOT NULL, MAXVRM INTEGER NOT NULL,
    HIDDEN INTEGER NOT NULL DEFAULT 0);
INSERT INTO SITUATIONS(ID, NAME, MINVRM, MAXVRM) VALUES
    (1, 'CPU utilization above 90 percent', 710, 0),
    (2, 'Partition capped at its entitled capacity', 710, 0),
    (3, 'Disk response time above 5 ms', 710, 0),
    (4, 'Disk busy above 40 percent', 710, 0),
    (5, 'Page faults above the pool guideline', 710, 0),
    (6, 'Interactive feature exceeded', 710, 730),
    (7, 'Machine pool faults above 10 per second', 710, 0),
    (8, 'Temporary storage growth above 1 GB per interval', 720, 0),
    (9, 'Solid-state disk write cache overrun', 740, 0);
