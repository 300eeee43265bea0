-- The disk collections' reports and graph, over the collection's aliases in QTEMP.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('QX', 'SUM', 'UNITS', 0, 'Disk unit reports', 'Operations and response times of the units', 1, NULL, '0', 1, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('QX', 'SUM', 'UNITS', 1, 0, '1',
     'SELECT UNIT, SUM(READS) AS READS, SUM(WRITES) AS WRITES, SUM(RESPTIME) AS RESPTIME FROM QTEMP/QAPYQXSTAT_<<LIBNAME>>_<<MBRNAME>> GROUP BY UNIT ORDER BY UNIT',
     'Operations by disk unit', 'Operations by disk unit', 'Reads, writes and response time of every unit.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, 'QAPYQXSTAT'),
    ('QX', 'SUM', 'UNITS', 2, 0, '1',
     'SELECT INTERVAL, SUM(READS) AS READS, SUM(WRITES) AS WRITES FROM QTEMP/QAPYQXSTAT_<<LIBNAME>>_<<MBRNAME>> GROUP BY INTERVAL ORDER BY INTERVAL',
     'Operations by interval', 'Operations by interval', 'Reads and writes of all units by interval.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXSTAT'),
    ('QX', 'SUM', 'UNITS', 3, 0, '1',
     'SELECT UNIT, UNITTYPE, UNITMODEL FROM QTEMP/QAPYQXHDWR_<<LIBNAME>>_<<MBRNAME>> ORDER BY UNIT',
     'Disk hardware', 'Disk hardware', 'Type and model of every unit.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXHDWR'),
    ('QX', 'SUM', 'UNITS', 4, 0, '1',
     'SELECT OBJLIB, OBJNAME, SUM(IOCOUNT) AS IOCOUNT FROM QTEMP/QAPYQXOBJR_<<LIBNAME>>_<<MBRNAME>> GROUP BY OBJLIB, OBJNAME ORDER BY 3 DESC',
     'Objects by operations', 'Objects by operations', 'The objects with the most disk operations.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXOBJR');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('QX', 1, 'Operations by disk unit', 'Operations by disk unit', 'Reads and writes of every unit.', 'SUM',
     'UNITS', 1, '1', 0, 'QAPYQXSTAT', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Unit', 'Operations',
     'UNIT', 'READS,WRITES', 'RESPTIME', 'BAR');

-- The reports of each collection file: a collection lists those whose version its files
-- give (1 trace, 2 summarized, 3 hardware, 4 objects, 5 programs, 6 tasks, 7 all three).
-- Both sections are listed in report menus (SGRAPH 0); the units' graphs keep their own.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('QX', 'SUM', 'UNITTBL', 0, 'Disk unit tables', 'Table reports of the units'' operations and response times', 3,
     NULL, '0', '0', 3, 710, 0, '01'),
    ('QX', 'SUM', 'TRACE', NULL, 'Disk trace reports', 'Operations of the trace records', 2, NULL, '0', '0', 2, 710, 0,
     '01');

-- The unit reports again under the tables' own subtype (a report is listed once for each
-- category of its subtype), numbered from 5.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE)
    SELECT SIDCOMP, SQRYCAT, 'UNITTBL', SREFNO + 4, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC", MODIFIEDON, NULL,
        SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE FROM QAZKMSQL WHERE SIDCOMP = 'QX' AND SQRYCAT = 'SUM' AND SQRYCATSUB = 'UNITS';

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('QX', 'SUM', 'TRACE', 11, 1, '1',
     'SELECT INTERVAL, UNIT, TCIOFUNCTN, TCSMIOTYPE, COUNT(*) AS OPERATIONS, AVG(RESPTIME) AS RESPTIME FROM QTEMP/QAPYQXTRC_<<LIBNAME>>_<<MBRNAME>> GROUP BY INTERVAL, UNIT, TCIOFUNCTN, TCSMIOTYPE ORDER BY INTERVAL, UNIT',
     'Operations by I/O type', 'Operations by I/O type', 'Trace operations by unit, I/O function and storage I/O type.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXTRC'),
    ('QX', 'SUM', 'TRACE', 12, 2, '1',
     'SELECT INTERVAL, INTSTART, INTEND FROM QTEMP/QAPYQXINTI_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTERVAL',
     'Summarized intervals', 'Summarized intervals', 'The intervals the summary tables cover.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXINTI'),
    ('QX', 'SUM', 'TRACE', 13, 3, '1',
     'SELECT UNITTYPE, UNITMODEL, COUNT(*) AS UNITS FROM QTEMP/QAPYQXHDWR_<<LIBNAME>>_<<MBRNAME>> GROUP BY UNITTYPE, UNITMODEL',
     'Disk hardware by model', 'Disk hardware by model', 'The units of each type and model.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXHDWR'),
    ('QX', 'SUM', 'TRACE', 14, 4, '1',
     'SELECT OBJLIB, COUNT(*) AS OBJECTS, SUM(IOCOUNT) AS IOCOUNT FROM QTEMP/QAPYQXOBJR_<<LIBNAME>>_<<MBRNAME>> GROUP BY OBJLIB ORDER BY 3 DESC',
     'Operations by object library', 'Operations by object library', 'Disk operations of the objects of each library.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXOBJR'),
    ('QX', 'SUM', 'TRACE', 15, 5, '1',
     'SELECT PGMLIB, PGMNAME, SUM(IOCOUNT) AS IOCOUNT FROM QTEMP/QAPYQXPGMR_<<LIBNAME>>_<<MBRNAME>> GROUP BY PGMLIB, PGMNAME ORDER BY 3 DESC',
     'Programs by operations', 'Programs by operations', 'The programs with the most disk operations.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXPGMR'),
    ('QX', 'SUM', 'TRACE', 16, 6, '1',
     'SELECT TDEJOBNAME, SUM(IOCOUNT) AS IOCOUNT FROM QTEMP/QAPYQXTDER_<<LIBNAME>>_<<MBRNAME>> GROUP BY TDEJOBNAME ORDER BY 2 DESC',
     'Jobs by operations', 'Jobs by operations', 'The jobs with the most disk operations.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXTDER'),
    ('QX', 'SUM', 'TRACE', 17, 7, '1',
     'SELECT ''Objects'' AS KIND, SUM(IOCOUNT) AS IOCOUNT FROM QTEMP/QAPYQXOBJR_<<LIBNAME>>_<<MBRNAME>> UNION ALL SELECT ''Programs'', SUM(IOCOUNT) FROM QTEMP/QAPYQXPGMR_<<LIBNAME>>_<<MBRNAME>> UNION ALL SELECT ''Jobs'', SUM(IOCOUNT) FROM QTEMP/QAPYQXTDER_<<LIBNAME>>_<<MBRNAME>>',
     'Resolved operations', 'Resolved operations', 'Operations resolved to objects, programs and jobs.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAPYQXOBJR');

-- The disk collection's reports offered from the graph of another component whose row
-- names the disk collection of the same time.
INSERT INTO QAZKMDD(SPARENTCAT, SPARENTCATSUB, SQRYCAT, SQRYCATSUB, SGRAPH, MENUDESC, SRANKINGS, SOPENTYPE, NOTREES,
    TREELAST, SREQFIELDS, SQRYVER, MINVRM, MAXVRM, SORDER) VALUES
    ('SUM', '', 'SUM', 'UNITS', '0', 'Disk unit reports', '0', '1', 0, 0, '', 0, 710, 0, 1);
