-- The SQL services' job-log reports over QSYS2.JOBLOG_INFO, and their graphs, through which
-- the lists' job commands find them (SQRYVER 999).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('SQ', 'JLG', 'JOBLOG', 999, 'Job logs', 'The messages of a job''s log', 1, NULL, '0', 1, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('SQ', 'JLG', 'JOBLOG', 1, 999, '1',
     'SELECT ORDINAL_POSITION, MESSAGE_TIMESTAMP, MESSAGE_ID, MESSAGE_TYPE, SEVERITY, MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO(''<<JOB_NAME>>'')) A ORDER BY ORDINAL_POSITION',
     'Job log of <<ACTIVEJOB>>', 'Job log', 'Every message of the job''s log in the order it was sent.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, ''),
    ('SQ', 'JLG', 'JOBLOG', 7, 999, '1',
     'SELECT ORDINAL_POSITION, MESSAGE_TIMESTAMP, MESSAGE_ID, MESSAGE_TYPE, SEVERITY, MESSAGE_TEXT, MESSAGE_SECOND_LEVEL_TEXT FROM TABLE(QSYS2.JOBLOG_INFO(''<<JOB_NAME>>'')) A WHERE MESSAGE_TYPE IN (''ESCAPE'', ''DIAGNOSTIC'') OR SEVERITY >= 30 ORDER BY ORDINAL_POSITION',
     'Job log errors of <<ACTIVEJOB>>', 'Job log errors', 'The escape and diagnostic messages of the job''s log and those of severity 30 or more, with their help.',
     '2026-01-05-10.00.00.000000', 7, '', 0, 710, 0, ''),
    ('SQ', 'JLG', 'JOBLOG', 8, 999, '1',
     'SELECT ORDINAL_POSITION, MESSAGE_TIMESTAMP, MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO(''<<JOB_NAME>>'')) A WHERE MESSAGE_TYPE = ''REQUEST'' ORDER BY ORDINAL_POSITION',
     'Job log requests of <<ACTIVEJOB>>', 'Job log requests', 'The commands and program calls the job was asked to run.',
     '2026-01-05-10.00.00.000000', 8, '', 0, 710, 0, ''),
    ('SQ', 'JLG', 'JOBLOG', 10, 999, '1',
     'SELECT ORDINAL_POSITION, MESSAGE_TIMESTAMP, MESSAGE_ID, MESSAGE_TYPE, SEVERITY, MESSAGE_TEXT, MESSAGE_SECOND_LEVEL_TEXT, FROM_USER, MESSAGE_FILE, MESSAGE_LIBRARY FROM TABLE(QSYS2.JOBLOG_INFO(''<<JOB_NAME>>'')) A ORDER BY ORDINAL_POSITION',
     'Job log of <<ACTIVEJOB>>', 'Job log with help', 'Every message of the job''s log with its help text and message file.',
     '2026-01-05-10.00.00.000000', 10, '', 0, 710, 0, '');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('SQ', 1, 'Job log of <<ACTIVEJOB>>', 'Job log', 'Message severities in the order they were sent.', 'JLG',
     'JOBLOG', 1, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 999, 710, 0, 'Message', 'Severity',
     'ORDINAL_POSITION', 'SEVERITY', 'MESSAGE_ID,MESSAGE_TEXT', 'BAR'),
    ('SQ', 7, 'Job log errors of <<ACTIVEJOB>>', 'Job log errors', 'The severities of the job''s errors.', 'JLG',
     'JOBLOG', 7, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 999, 710, 0, 'Message', 'Severity',
     'ORDINAL_POSITION', 'SEVERITY', 'MESSAGE_ID,MESSAGE_TEXT', 'BAR'),
    ('SQ', 8, 'Job log requests of <<ACTIVEJOB>>', 'Job log requests', 'The job''s requests in order.', 'JLG',
     'JOBLOG', 8, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 999, 710, 0, 'Time', 'Request',
     'MESSAGE_TIMESTAMP', 'ORDINAL_POSITION', 'MESSAGE_TEXT', 'BAR'),
    ('SQ', 10, 'Job log of <<ACTIVEJOB>>', 'Job log with help', 'Message severities in the order they were sent.',
     'JLG', 'JOBLOG', 10, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 999, 710, 0, 'Message', 'Severity',
     'ORDINAL_POSITION', 'SEVERITY', 'MESSAGE_ID,MESSAGE_TEXT,MESSAGE_FILE', 'BAR');

-- Examples of collection searches: each statement runs over every collection the search
-- finds (<<LIBNAME>> and <<MBRNAME>> name it) and adds its rows to one results table, so
-- every collection's rows have the same columns.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('SQ', 'SRC', 'SEARCH', 0, 'Collection searches', 'Statements that search the collections of a system', 2, NULL,
     '0', 2, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('SQ', 'SRC', 'SEARCH', 1, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, INTNUM, DTETIM, SYSPTU, SYSCTA FROM <<LIBNAME>>/QAPMSYSTEM (<<MBRNAME>>) WHERE SYSPTU * 100 > SYSCTA * 80',
     'Intervals above 80 % processor use', 'Intervals above 80 % processor use',
     'Every interval of every collection in which the jobs used more than 80 % of the processors.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMSYSTEM'),
    ('SQ', 'SRC', 'SEARCH', 2, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, JBNAME, JBUSER, JBNBR, SUM(JBCPU) AS JBCPU, SUM(JBDBR) AS JBDBR FROM <<LIBNAME>>/QAPMJOBMI (<<MBRNAME>>) WHERE JBNAME = ''NIGHTLY01'' GROUP BY JBNAME, JBUSER, JBNBR',
     'A job in every collection', 'A job in every collection',
     'The processor time and database reads of one job name (change NIGHTLY01) in each collection that holds it.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMJOBMI'),
    ('SQ', 'SRC', 'SEARCH', 3, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, COUNT(*) AS INTERVALS, MAX(SYSPTU) AS SYSPTU, SUM(SYDBR) AS SYDBR FROM <<LIBNAME>>/QAPMSYSTEM (<<MBRNAME>>)',
     'Collections compared', 'Collections compared',
     'One row per collection: its intervals, its busiest interval''s processor time and its database reads.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMSYSTEM');
