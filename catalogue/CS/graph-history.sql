-- The graph history of a library (category CPS): its sections and reports over the
-- collector's graph-history files. The version is the disk summary's layout (SMDBDD).
-- The sections hold table reports (SGRAPH '0'), so they list the QAZKMSQL rows below.
-- Version 0 reads files of every layout: every graph-history library lists it.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'CPS', 'HSYS', 3, 'System history', 'Processor use of each day', 101, NULL, '0', '0', 1, 710, 0, '01'),
    ('CS', 'CPS', 'HDSK', 5, 'Disk history', 'Disk use of each day', 102, NULL, '0', '0', 2, 710, 0, '01'),
    ('CS', 'CPS', 'HNEW', 7, 'Disk history, newer layout', 'Disk use of each day by disk pool', 103, NULL, '0', '0',
     3, 750, 0, '01'),
    ('CS', 'CPS', 'HCFG', 0, 'History configuration', 'The partition and wait buckets the history was kept for',
     104, NULL, '0', '0', 4, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'CPS', 'HSYS', 301, 3, '101',
     'SELECT SMDATE, SMCPUU, SMINTS FROM <<LIBNAME>>/QAPMHMSYS ORDER BY SMDATE <<GRAPHHISTASC>>',
     'Processor use by day', 'Processor use by day', 'Processor utilisation and intervals of every day kept.',
     '2026-12-29-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMHMSYS'),
    ('CS', 'CPS', 'HDSK', 302, 5, '102',
     'SELECT SMDATE, SMDBDD, SMDSKU FROM <<LIBNAME>>/QAPMHMDSK ORDER BY SMDATE <<GRAPHHISTASC>>',
     'Disk use by day', 'Disk use by day', 'Disk utilisation of every day kept.',
     '2026-12-29-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMHMDSK'),
    ('CS', 'CPS', 'HNEW', 303, 7, '103',
     'SELECT SMDATE, SMDSKU FROM <<LIBNAME>>/QAPMHMDSK WHERE SMDBDD = ''7'' ORDER BY SMDATE <<GRAPHHISTASC>>',
     'Disk use by day and pool', 'Disk use by day and pool', 'Disk utilisation of the newer summary layout.',
     '2026-12-29-10.00.00.000000', NULL, '', 0, 750, 0, NULL, 'QAPMHMDSK'),
    ('CS', 'CPS', 'HCFG', 304, 0, '104',
     'SELECT GKEY, GRES FROM <<LIBNAME>>/QAPMHCONF ORDER BY GKEY',
     'Configuration of the history', 'Configuration of the history',
     'The configuration keys and values of the partition the history was kept for.',
     '2026-12-30-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMHCONF'),
    ('CS', 'CPS', 'HCFG', 305, 0, '104',
     'SELECT HBBKT, HBDESC FROM <<LIBNAME>>/QAPMHBKTD ORDER BY HBBKT',
     'Wait buckets of the history', 'Wait buckets of the history',
     'The wait buckets the history counts and their descriptions.',
     '2026-12-30-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMHBKTD');
