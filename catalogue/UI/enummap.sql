-- Which wait enumeration of the job-wait collector each release counts in which wait
-- bucket, with the enum's short wait-type code. Buckets no enum falls into have no row.
CREATE TABLE ENUMMAP(OSVRM TEXT NOT NULL, BUCKET INTEGER NOT NULL, EYE TEXT NOT NULL, ENUMID INTEGER NOT NULL,
    PRIMARY KEY(OSVRM, ENUMID));
CREATE TABLE ENUMMAP_ALL(BUCKET INTEGER NOT NULL, EYE TEXT NOT NULL, ENUMID INTEGER NOT NULL, FROMVRM TEXT NOT NULL);
INSERT INTO ENUMMAP_ALL VALUES
    (1, 'CPU', 1, '710'), (2, 'CPUQ', 2, '710'), (4, 'EVTW', 97, '710'),
    (5, 'PFR', 10, '710'), (5, 'PFAG', 11, '710'), (5, 'PFOB', 12, '710'), (5, 'PFOT', 13, '710'),
    (6, 'SRD', 20, '710'), (6, 'ARD', 21, '710'), (9, 'SWT', 25, '710'), (9, 'AWT', 26, '710'),
    (11, 'JBW', 30, '710'), (11, 'JCW', 31, '730'), (12, 'SEM', 40, '710'), (13, 'MTX', 41, '710'),
    (14, 'GATE', 45, '710'), (15, 'SZC', 50, '710'), (15, 'SZL', 51, '710'), (16, 'DBRL', 55, '710'),
    (17, 'OBJL', 56, '710'), (18, 'INEL', 60, '710'), (19, 'POOL', 61, '710'), (21, 'SSND', 70, '710'),
    (22, 'SRCV', 71, '710'), (23, 'SACC', 72, '710'), (23, 'SSEL', 73, '710'), (24, 'PIPE', 80, '710'),
    (25, 'IFSW', 81, '710'), (26, 'PASE', 85, '710'), (27, 'DTAQ', 90, '710'), (28, 'NONE', 0, '710'),
    (28, 'MSGQ', 95, '710'), (28, 'TIMW', 96, '710'), (29, 'STKN', 100, '710'), (30, 'ABNC', 110, '710'),
    (31, 'JMON', 120, '710'), (31, 'JWT', 121, '710'), (31, 'JSLP', 122, '710'), (32, 'JGC', 125, '730');
INSERT INTO ENUMMAP(OSVRM, BUCKET, EYE, ENUMID)
    SELECT r.OSVRM, m.BUCKET, m.EYE, m.ENUMID FROM ENUMMAP_ALL m, (SELECT DISTINCT OSVRM FROM BUCKETS) r
    WHERE r.OSVRM >= m.FROMVRM;
DROP TABLE ENUMMAP_ALL;
