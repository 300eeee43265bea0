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
