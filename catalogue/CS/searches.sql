-- Examples of the system collections' search: each statement runs over every collection
-- the search finds (<<LIBNAME>> and <<MBRNAME>> name it) and adds its rows to one
-- results table, so every collection's rows have the same columns.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'SRC', 'SEARCH', 0, 'Collection searches', 'Statements that search the system collections', 40, NULL,
     '0', 40, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('CS', 'SRC', 'SEARCH', 40, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, COUNT(*) AS CONFIGROWS FROM <<LIBNAME>>/QAPMCONF (<<MBRNAME>>)',
     'Collections on the system', 'Collections on the system',
     'One row per collection with the number of its configuration rows.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMCONF'),
    ('CS', 'SRC', 'SEARCH', 41, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, COUNT(*) AS INTERVALS, MAX(SYSPTU) AS SYSPTU, SUM(SYDBR) AS SYDBR FROM <<LIBNAME>>/QAPMSYSTEM (<<MBRNAME>>)',
     'Collections compared', 'Collections compared',
     'One row per collection: its intervals, its busiest interval''s processor time and its database reads.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMSYSTEM'),
    ('CS', 'SRC', 'SEARCH', 42, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, INTNUM, DTETIM, SYSPTU, SYSCTA FROM <<LIBNAME>>/QAPMSYSTEM (<<MBRNAME>>) WHERE SYSPTU * 100 > SYSCTA * 80',
     'Intervals above 80 % processor use', 'Intervals above 80 % processor use',
     'Every interval of every collection in which the jobs used more than 80 % of the processors.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMSYSTEM'),
    ('CS', 'SRC', 'SEARCH', 43, 0, '2',
     'SELECT CAST(''<<LIBNAME>>'' AS CHAR(10)) AS LIBRARY, CAST(''<<MBRNAME>>'' AS CHAR(10)) AS COLLECTION, JBNAME, JBUSER, JBNBR, SUM(JBCPU) AS JBCPU, SUM(JBDBR) AS JBDBR FROM <<LIBNAME>>/QAPMJOBMI (<<MBRNAME>>) WHERE JBNAME = ''NIGHTLY01'' GROUP BY JBNAME, JBUSER, JBNBR',
     'A job in every collection', 'A job in every collection',
     'The processor time and database reads of one job name (change NIGHTLY01) in each collection that holds it.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPMJOBMI');
