-- The reports of the host's SQL services (SQRYVER 50) and of its index advisor (SQRYVER 40),
-- listed by the "Halvos SQL Services" and "Index advisor" folders of "Jovane for Halvos".
-- These categories have no graphs: SGRAPH '0' makes their sections list their reports.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('SQ', 'SUM', 'PTFS', 50, 'PTF information', 'The program temporary fixes and PTF groups of the system', 10, NULL,
     '0', '0', 10, 710, 0, '01'),
    ('SQ', 'SUM', 'LIBS', 50, 'Library information', 'The libraries of the system with their sizes and owners', 11,
     NULL, '0', '0', 11, 710, 0, '01'),
    ('SQ', 'SUM', 'ADVISED', 40, 'Advised indexes', 'The indexes the optimizer advised for the tables of the system',
     12, NULL, '0', '0', 12, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('SQ', 'SUM', 'PTFS', 101, 50, '1',
     'SELECT PTF_IDENTIFIER, PTF_PRODUCT_ID, PTF_RELEASE_LEVEL, PTF_LOADED_STATUS FROM QSYS2/PTF_INFO ORDER BY PTF_IDENTIFIER',
     'PTFs of the system', 'PTFs', 'Every PTF of the system with its product and status.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('SQ', 'SUM', 'PTFS', 102, 50, '1',
     'SELECT PTF_GROUP_NAME, PTF_GROUP_DESCRIPTION, PTF_GROUP_LEVEL, PTF_GROUP_STATUS FROM QSYS2/GROUP_PTF_INFO ORDER BY PTF_GROUP_NAME',
     'PTF groups of the system', 'PTF groups', 'The PTF groups of the system with their levels.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('SQ', 'SUM', 'ADVISED', 103, 40, '1',
     'SELECT TABLE_SCHEMA, TABLE_NAME, KEY_COLUMNS_ADVISED, TIMES_ADVISED, INDEX_TYPE, LAST_ADVISED FROM QSYS2/SYSIXADV ORDER BY TIMES_ADVISED DESC',
     'Advised indexes', 'Advised indexes', 'The indexes the optimizer advised, the most often advised first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('SQ', 'SUM', 'ADVISED', 104, 40, '1',
     'SELECT TABLE_SCHEMA, COUNT(*) AS INDEXES, SUM(TIMES_ADVISED) AS TIMES FROM QSYS2/SYSIXADV GROUP BY TABLE_SCHEMA ORDER BY 3 DESC',
     'Advised indexes by library', 'Advised indexes by library', 'How many indexes were advised for each library.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');

-- The reports of table-statistics snapshots (SQRYVER 0, with a delta table 1), of member
-- snapshots (10 and 11) and of a library (999).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('SQ', 'SUM', 'TBSNAP', 0, 'Table snapshot', 'The tables'' counters when the snapshot was taken', 20, NULL, '0', '0',
     20, 710, 0, '01'),
    ('SQ', 'SUM', 'TBDELTA', 1, 'Table changes', 'The tables'' counters since the previous snapshot', 21, NULL, '0', '0',
     21, 710, 0, '01'),
    ('SQ', 'SUM', 'MBSNAP', 10, 'Member snapshot', 'The members'' counters when the snapshot was taken', 22, NULL,
     '0', '0', 22, 710, 0, '01'),
    ('SQ', 'SUM', 'MBDELTA', 11, 'Member changes', 'The members'' counters since the previous snapshot', 23, NULL,
     '0', '0', 23, 710, 0, '01'),
    ('SQ', 'SUM', 'LIBRARY', 999, 'Library tables', 'The tables of the library', 24, NULL, '0', '0', 24, 710, 0, '01');

-- The host's active jobs (SQRYVER 50): each row names a live job, so its Properties open the
-- live-job sheet and its menu offers the active job options.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('SQ', 'SUM', 'JOBS', 50, 'Work management', 'The jobs that run on the system', 13, NULL, '0', '0', 13, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('SQ', 'SUM', 'JOBS', 105, 50, '1',
     'SELECT JOB_NAME, SUBSYSTEM, JOB_TYPE, FUNCTION, JOB_STATUS, AUTHORIZATION_NAME, ''Y'' AS ACTIVEJOB FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A ORDER BY JOB_NAME',
     'Active jobs', 'Active jobs', 'Every job active on the system with its subsystem, function and status.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');

-- The libraries of the system (SQRYVER 50): the host's schemas, and its library objects with
-- their owners and sizes.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('SQ', 'SUM', 'LIBS', 106, 50, '1',
     'SELECT OBJNAME AS LIBRARY, OBJTEXT, OBJOWNER, OBJSIZE, OBJCREATED, OBJATTRIBUTE FROM TABLE(QSYS2.OBJECT_STATISTICS(''QSYS'', ''*LIB'')) L ORDER BY OBJNAME',
     'Libraries of the system', 'Libraries', 'Every library of the system with its owner, size and creation time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('SQ', 'SUM', 'LIBS', 107, 50, '1',
     'SELECT SCHEMA_NAME, SCHEMA_OWNER, SCHEMA_TYPE, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS ORDER BY SCHEMA_NAME',
     'Schemas of the system', 'Schemas', 'The schemas of the system with their owners and types.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');

-- The spooled files of the system's output queues (SQRYVER 50): each row names the job that
-- made the file, so its menu offers the output queue job options.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('SQ', 'SUM', 'OUTQ', 50, 'Output queues', 'The spooled files waiting in the output queues of the system', 14,
     NULL, '0', '0', 14, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('SQ', 'SUM', 'OUTQ', 108, 50, '1',
     'SELECT JOB_NAME, SPOOLED_FILE_NAME, FILE_NUMBER, STATUS, TOTAL_PAGES, CREATE_TIMESTAMP, USER_DATA FROM TABLE(QSYS2.OUTPUT_QUEUE_ENTRIES(''QUSRSYS'', ''QEZJOBLOG'', ''*NO'')) Q ORDER BY CREATE_TIMESTAMP',
     'Job logs of ended jobs', 'Job logs of ended jobs', 'The job logs that ended jobs left in QUSRSYS/QEZJOBLOG, the oldest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('SQ', 'SUM', 'OUTQ', 109, 50, '1',
     'SELECT JOB_NAME, SPOOLED_FILE_NAME, FILE_NUMBER, STATUS, TOTAL_PAGES, CREATE_TIMESTAMP, USER_DATA FROM TABLE(QSYS2.OUTPUT_QUEUE_ENTRIES(''QGPL'', ''QPRINT'', ''*NO'')) Q ORDER BY CREATE_TIMESTAMP',
     'Spooled files in QPRINT', 'Spooled files in QPRINT', 'The spooled files in QGPL/QPRINT, the oldest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');
