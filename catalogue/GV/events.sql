-- The trace events the workbench names in its tips: type, subtype, the type's short name,
-- the subtype's short name and the long name of the type.
CREATE TABLE QAYPEEVENT(QEVTY INTEGER NOT NULL, QEVSTY INTEGER NOT NULL, QEVSN VARCHAR(10) NOT NULL,
    QEVSSN VARCHAR(10) NOT NULL, QEVSLN VARCHAR(50) NOT NULL, PRIMARY KEY(QEVTY, QEVSTY));
WITH RECURSIVE
    types(t) AS (SELECT 1 UNION ALL SELECT t + 1 FROM types WHERE t < 50),
    subtypes(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM subtypes WHERE s < 30)
INSERT INTO QAYPEEVENT(QEVTY, QEVSTY, QEVSN, QEVSSN, QEVSLN)
SELECT t, s,
       CASE t WHEN 1 THEN 'PGM' WHEN 2 THEN 'TSKSWT' WHEN 3 THEN 'JOB' WHEN 6 THEN 'DASD' ELSE printf('EVT%02d', t) END,
       CASE t WHEN 1 THEN (CASE s WHEN 1 THEN 'ENTRY' WHEN 2 THEN 'EXIT' WHEN 3 THEN 'CALL' ELSE printf('SUB%02d', s) END)
              WHEN 6 THEN (CASE s WHEN 1 THEN 'READ' WHEN 2 THEN 'WRITE' ELSE printf('SUB%02d', s) END)
              ELSE printf('SUB%02d', s) END,
       CASE t WHEN 1 THEN 'Program events' WHEN 2 THEN 'Task switch events' WHEN 3 THEN 'Job events'
              WHEN 6 THEN 'Disk events' ELSE printf('Event group %d', t) END
FROM types, subtypes;
