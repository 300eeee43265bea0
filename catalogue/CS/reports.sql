-- The system collections' reports and graphs, over the collection's aliases in QTEMP.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'SUM', 'SYS', 0, 'System reports', 'Processor and interval summaries', 1, NULL, '0', 1, 710, 0, '01'),
    ('CS', 'SUM', 'JOBS', 0, 'Job reports', 'Jobs, subsystems and work types', 2, NULL, '0', 2, 710, 0, '01'),
    ('CS', 'SUM', 'DISK', 0, 'Disk reports', 'Disk units and their activity', 3, NULL, '0', 3, 710, 0, '01'),
    ('CS', 'SUM', 'POOL', 0, 'Memory pools', 'Page faults by pool', 4, 3, '0', 1, 710, 0, '01'),
    ('CS', 'SUM', 'STACKJOB', 0, 'Job ranking', 'The busiest jobs', 5, NULL, '0', 4, 710, 0, '01');
-- A sub-folder is listed in report menus (SGRAPH 0) or graph menus (1).
UPDATE QAZKMCATS SET SGRAPH = '0' WHERE SPARENTID IS NOT NULL;
-- The pools' graphs have a sub-folder of their own, before the reports'.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID, SGRAPH) VALUES
    ('CS', 'SUM', 'POOL', 0, 'Memory pool graphs', 'Page faults by pool, graphed', 7, 3, '0', 0, 710, 0, '01', '1');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'SYS', 1, 0, '1',
     'SELECT INTNUM, DTETIM, INTSEC, SYSNPRC, SYSCTA, SYSPTU FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM',
     'Collection overview', 'Collection overview', 'Intervals of the collection with the processor time used.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    ('CS', 'SUM', 'SYS', 2, 0, '1',
     'SELECT MIN(INTNBR) AS INTNUM, MAX(DTETIM) AS DTETIM, MAX(INTENDSTR) AS INTENDSTR, <<TIMERANGEX>> AS TIMEINT, SUM(SYSPTU) AS SYSPTU, SUM(SYSIFUS) AS SYSIFUS FROM (SELECT INTNUM AS INTNBR, DTETIM, ''20'' CONCAT SUBSTR(DTETIM, 1, 2) CONCAT ''-'' CONCAT SUBSTR(DTETIM, 3, 2) CONCAT ''-'' CONCAT SUBSTR(DTETIM, 5, 2) CONCAT ''-'' CONCAT SUBSTR(DTETIM, 7, 2) CONCAT ''.'' CONCAT SUBSTR(DTETIM, 9, 2) CONCAT ''.'' CONCAT SUBSTR(DTETIM, 11, 2) CONCAT ''.000000'' AS INTENDSTR, SYSPTU, SYSIFUS FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>>) X GROUP BY <<TIMERANGEGRPBY>> ORDER BY 1',
     'CPU by interval', 'CPU by interval', 'Processor time used, all work and interactive work, by the chosen time grouping.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, '1,2', 'QAPMSYSTEM'),
    ('CS', 'SUM', 'JOBS', 3, 0, '2',
     'SELECT JBNAME, JBUSER, JBNBR, SUM(JBCPU) AS JBCPU, SUM(JBDBR) AS JBDBR FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBNAME, JBUSER, JBNBR ORDER BY 4 DESC',
     'Jobs by CPU', 'Jobs by CPU', 'Processor time and database reads of every job.',
     '2026-01-05-10.00.00.000000', 10, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 4, 0, '2',
     'SELECT JBTYPE, COUNT(*) AS JOBROWS, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBTYPE ORDER BY JBTYPE',
     'Interactive and batch work', 'Work by job type', 'Processor time by job type.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 5, 0, '2',
     'SELECT JBSBS, COUNT(*) AS JOBROWS, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBOS_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBSBS ORDER BY 3 DESC',
     'Subsystems', 'Subsystems', 'Processor time by subsystem.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBOS'),
    ('CS', 'SUM', 'DISK', 6, 0, '3',
     'SELECT DSARM, DSASP, DSTYPE, DSMDLN, MAX(DSCAP) AS DSCAP, MIN(DSAVL) AS DSAVL FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> GROUP BY DSARM, DSASP, DSTYPE, DSMDLN ORDER BY DSARM',
     'Disk units', 'Disk units', 'Capacity and free space of every disk unit.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMDISK'),
    ('CS', 'SUM', 'DISK', 7, 0, '3',
     'SELECT INTNUM, DTETIM, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> GROUP BY INTNUM, DTETIM ORDER BY INTNUM',
     'Disk operations by interval', 'Disk operations by interval', 'Reads and writes of all disk units by interval.',
     '2026-01-05-10.00.00.000000', 2, '', 0, 710, 740, NULL, 'QAPMDISK'),
    ('CS', 'SUM', 'DISK', 7, 0, '3',
     'SELECT INTNUM, DTETIM, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS, SUM(DSBLKR) AS DSBLKR FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> GROUP BY INTNUM, DTETIM ORDER BY INTNUM',
     'Disk operations by interval', 'Disk operations by interval', 'Reads, writes and blocks read by interval.',
     '2026-01-05-10.00.00.000000', 2, '', 0, 750, 0, NULL, 'QAPMDISK'),
    ('CS', 'SUM', 'POOL', 8, 0, '4',
     'SELECT INTNUM, DTETIM, POOL, PONAME, PODBF, PONDBF FROM QTEMP/QAPMPOOLB_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM, POOL',
     'Pool faults', 'Pool faults', 'Database and non-database faults of every pool by interval.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMPOOLB'),
    ('CS', 'SUM', 'STACKJOB', 9, 0, '5',
     'SELECT JBNAME, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBNAME ORDER BY 2 DESC FETCH FIRST 10 ROWS ONLY',
     'Top 10 jobs by CPU', 'Top 10 jobs by CPU', 'The ten job names with the most processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 10, 0, '2',
     'SELECT <<OBJNAME>> AS GRPNAME, COUNT(*) AS JOBROWS, SUM(QMI.JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI GROUP BY <<OBJNAME>> ORDER BY 3 DESC',
     'CPU by <<OBJTYPE>>', 'CPU by <<OBJTYPE>>', 'Processor time of the jobs, grouped by the chosen grouping type.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 11, 0, '2',
     'SELECT JBCUSR, COUNT(*) AS JOBROWS, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBCUSR ORDER BY 3 DESC',
     'Current users', 'Current users', 'Processor time by the users the jobs ran under.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'SYS', 12, 0, '1',
     'SELECT HRRSRC, HRTYPE, HRMODL, HRSRLN FROM QTEMP/QAPMHDWR_<<LIBNAME>>_<<MBRNAME>> ORDER BY HRRSRC',
     'Hardware resources', 'Hardware resources', 'The hardware resources the collection recorded.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMHDWR'),
    ('CS', 'SUM', 'JOBS', 13, 0, '2',
     'WITH J AS (SELECT JBNAME, JBTYPE, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBNAME, JBTYPE)'
         || char(13) || char(10) || '--ENDWITH' || char(13) || char(10) ||
         'SELECT JBTYPE, COUNT(*) AS JOBNAMES, MAX(JBCPU) AS JBCPU FROM J GROUP BY JBTYPE ORDER BY JBTYPE',
     'Job names by type', 'Job names by type', 'How many job names each job type has and the busiest one''s CPU.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'SYS', 14, 0, '1',
     'SELECT COLLECTION, INTERVALS, SYSPTU FROM (<<UNIONSTART>>SELECT ''<<MBRNAME>>'' AS COLLECTION, COUNT(*) AS INTERVALS, SUM(SYSPTU) AS SYSPTU FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>><<UNIONEND>>) X ORDER BY COLLECTION',
     'Collections compared', 'Collections compared', 'Intervals and processor time of each chosen collection.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    ('CS', 'SUM', 'JOBS', 15, 0, '2',
     'SELECT JBSSYS AS FULLNAME_0, JBNAME AS FULLNAME_1, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBSSYS, JBNAME ORDER BY 1, 2',
     'Jobs by subsystem tree', 'Jobs by subsystem tree', 'The job names under their subsystems with their processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 1, 710, 0, NULL, 'QAPMJOBMI'),
    -- The comment blocks offer more statements over the same collection from the context menu.
    ('CS', 'SUM', 'SYS', 16, 0, '1',
     'SELECT INTNUM, DTETIM, SYSPTU, SYDBR FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM'
         || char(13) || char(10) || '--00--HEADERInterval details' || char(13) || char(10)
         || '--00--SELECT INTNUM, DTETIM, SYSPTU FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM'
         || char(13) || char(10) || '--00--END' || char(13) || char(10)
         || '--01--HEADERPool faults of the intervals' || char(13) || char(10)
         || '--01--SELECT INTNUM, POOL, PONAME, PODBF, PONDBF FROM QTEMP/QAPMPOOLB_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM, POOL'
         || char(13) || char(10) || '--01--END' || char(13) || char(10)
         || '--02--HEADERDisk operations of the intervals' || char(13) || char(10)
         || '--02--SELECT INTNUM, DSARM, DSRDS, DSWRTS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM, DSARM'
         || char(13) || char(10) || '--02--END',
     'Interval activity', 'Interval activity', 'Processor time and database reads by interval, with the pools and disks.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    -- One row per group of the chosen grouping type. The type stays in the statement, after a
    -- comma, for a later preparation to read.
    ('CS', 'SUM', 'JOBS', 17, 0, '2',
     'SELECT <<OBJVALUE>> AS OBJVALUE, <<OBJNAME>> AS OBJNAME, <<JOBGRPTYPE>> AS JOBGRPTYPE, COUNT(DISTINCT QMI.INTNUM) AS INTERVALS, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR) AS JBDBR, SUM(QMI.JBDBW) AS JBDBW FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI GROUP BY <<OBJVALUE>>, <<OBJNAME>> ORDER BY 5 DESC',
     'Jobs by <<OBJTYPE>>', 'Jobs by <<OBJTYPE>>', 'Processor time and database I/O of the jobs, one row for each group of the chosen grouping type.',
     '2026-01-05-10.00.00.000000', 10, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'DISK', 18, 0, '3',
     'SELECT <<OBJVALUE>> AS OBJVALUE, <<OBJNAME>> AS OBJNAME, <<DSKGRPTYPE>> AS DSKGRPTYPE, COUNT(DISTINCT A.DSARM) AS UNITS, SUM(A.DSRDS) AS DSRDS, SUM(A.DSWRTS) AS DSWRTS, SUM(A.DSBLKR) AS DSBLKR, SUM(A.DSBLKW) AS DSBLKW FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> A GROUP BY <<OBJVALUE>>, <<OBJNAME>> ORDER BY 5 DESC',
     'Disk operations by <<OBJTYPE>>', 'Disk operations by <<OBJTYPE>>', 'Reads, writes and blocks moved, one row for each group of the chosen disk grouping.',
     '2026-01-05-10.00.00.000000', 30, '', 0, 710, 0, NULL, 'QAPMDISK'),
    ('CS', 'SUM', 'DISK', 19, 0, '3',
     'SELECT A.DSARM, A.DSASP, A.DSTYPE, SUM(A.DSRDS + A.DSWRTS) AS DSOPS, ROUND(100.0 * SUM(A.DSSMPL - A.DSNBSY) / SUM(A.DSSMPL), 1) AS DSBUSY, ROUND(1.0 * SUM(A.DSSRVT) / SUM(A.DSRDS + A.DSWRTS), 3) AS DSSVCMS, ROUND(1.0 * SUM(A.DSWT) / SUM(A.DSRDS + A.DSWRTS), 3) AS DSWAITMS, ROUND(1.0 * SUM(A.DSSRVT + A.DSWT) / SUM(A.DSRDS + A.DSWRTS), 3) AS DSRESPMS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> A GROUP BY A.DSARM, A.DSASP, A.DSTYPE HAVING SUM(A.DSRDS + A.DSWRTS) > 0 ORDER BY 8 DESC',
     'Disk busy and response time', 'Disk busy and response time', 'How busy every disk unit was and how long its operations took, service and queue time apart, slowest first.',
     '2026-01-05-10.00.00.000000', 4, '', 0, 710, 0, NULL, 'QAPMDISK'),
    ('CS', 'SUM', 'SYS', 20, 0, '1',
     'SELECT <<ALTFIELDLIST>> FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM',
     'Interval processor and I/O', 'Interval processor and I/O', 'The interval figures of the chosen field list: processor time alone, or with the database reads and writes.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '2,1', 'QAPMSYSTEM'),
    ('CS', 'SUM', 'JOBS', 21, 0, '2',
     'SELECT QMI.INTNUM, QMI.DTETIM, QMI.JBNAME, QMI.JBUSER, QMI.JBNBR, QMI.JBCPU, QMI.JBDBR FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI WHERE 1 = 1'
         || char(13) || char(10) || '<<GENJOBFILTERING>> AND TRIM(QMI.JBNAME) LIKE ''<<GENJOBNAME>>%'''
         || char(13) || char(10) || 'ORDER BY QMI.JBCPU DESC FETCH FIRST 200 ROWS ONLY',
     'Busiest intervals of a generic job', 'Busiest intervals of a generic job', 'The intervals in which the jobs of a generic job name used the most processor time; without a name, those of every job.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 41, 0, '2',
     'SELECT JBNAME, SUM(JBCPU) AS JBCPU, MIN(DTETIM) AS MINDTETIM, MAX(DTETIM) AS MAXDTETIM FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBNAME ORDER BY 2 DESC FETCH FIRST 20 ROWS ONLY',
     'Job ranking by CPU', 'Job ranking by CPU', 'The twenty job names with the most processor time, with the first and last interval each was seen in.',
     '2026-01-05-10.00.00.000000', 5, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'POOL', 42, 0, '4',
     'SELECT ROW_NUMBER() OVER (ORDER BY INTNUM, POOL) AS ROW_NUM, INTNUM, DTETIM, POOL, PODBF FROM QTEMP/QAPMPOOLB_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM, POOL',
     'Database faults stacked by pool', 'Database faults stacked by pool', 'The database faults of every interval, one stacked part per memory pool.',
     '2026-01-05-10.00.00.000000', 6, '', 0, 710, 0, NULL, 'QAPMPOOLB'),
    ('CS', 'SUM', 'SYS', 43, 0, '1',
     'SELECT INTNUM, DTETIM, SYSPTU, INTSEC * 1000 * SYSNPRC AS DELTATIME FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM',
     'CPU share of the interval', 'CPU share of the interval', 'Processor time used as a share of the processor time the interval offered.',
     '2026-01-05-10.00.00.000000', 8, '', 0, 710, 0, NULL, 'QAPMSYSTEM');

INSERT INTO QAZKMALTSQL VALUES
    (1, 'Processor time only', 'INTNUM, DTETIM, SYSPTU', 710, 0),
    (2, 'Processor time and database I/O', 'INTNUM, DTETIM, SYSPTU, SYDBR, SYDBW', 710, 0);

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 1, 'CPU by interval', 'CPU by interval', 'Processor time used by interval.', 'SUM', 'SYS', 2, '1', 0,
     'QAPMSYSTEM', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Milliseconds',
     'INTENDSTR', 'SYSPTU,SYSIFUS', 'INTNUM', 'LINE'),
    ('CS', 2, 'Disk operations by interval', 'Disk operations by interval', 'Disk reads and writes by interval.',
     'SUM', 'DISK', 7, '3', 0, 'QAPMDISK', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Operations', 'DTETIM', 'DSRDS,DSWRTS', 'INTNUM', 'BAR'),
    ('CS', 3, 'Pool faults', 'Pool faults', 'Faults of the memory pools.', 'SUM', 'POOL', 8, '4', 0, 'QAPMPOOLB',
     '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Faults', 'DTETIM', 'PODBF,PONDBF',
     'POOL', 'BAR'),
    ('CS', 4, 'Disk response time', 'Disk response time', 'Response time of every disk unit, service and queue time.',
     'SUM', 'DISK', 19, '3', 0, 'QAPMDISK', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, NULL, 'Disk unit',
     'Milliseconds', 'DSARM', 'DSSVCMS,DSWAITMS', 'DSBUSY,DSOPS', 'BAR'),
    ('CS', 7, 'Database reads by interval', 'Database reads by interval', 'Database reads by interval.',
     'SUM', 'SYS', 16, '1', 0, 'QAPMSYSTEM', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Reads', 'DTETIM', 'SYDBR', 'INTNUM', 'LINE'),
    ('CS', 10, 'Jobs by <<OBJTYPE>>', 'Jobs by <<OBJTYPE>>', 'Processor time of the jobs, grouped.', 'SUM', 'JOBS',
     17, '2', 1, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, NULL, '<<OBJTYPEDESC>>', 'Milliseconds',
     'OBJNAME', 'JBCPU', 'OBJVALUE,INTERVALS', 'BAR'),
    ('CS', 30, 'Disk operations by <<OBJTYPE>>', 'Disk operations by <<OBJTYPE>>', 'Reads and writes of the disks, grouped.',
     'SUM', 'DISK', 18, '3', 2, 'QAPMDISK', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, NULL, '<<OBJTYPEDESC>>',
     'Operations', 'OBJNAME', 'DSRDS,DSWRTS', 'OBJVALUE,UNITS', 'BAR'),
    ('CS', 5, 'Job ranking by CPU', 'Job ranking by CPU', 'The busiest job names, longest bar first.', 'SUM',
     'JOBS', 41, '2', 0, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, NULL, 'Job name',
     'Milliseconds', 'JBNAME', 'JBCPU', 'MINDTETIM,MAXDTETIM', 'HBAR'),
    -- Clear of the jobs graph's alternates (its id plus 1 to 13).
    ('CS', 27, 'Work by job type', 'Work by job type', 'Each job type''s share of the processor time.', 'SUM', 'JOBS',
     4, '2', 0, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Job type', 'Milliseconds',
     'JBTYPE', 'JBCPU', 'JOBROWS', 'PIE'),
    ('CS', 9, 'Disk reads and writes', 'Disk reads and writes', 'Reads as bars with the writes as a line.', 'SUM',
     'DISK', 7, '3', 0, 'QAPMDISK', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Reads', 'DTETIM', 'DSRDS', 'INTNUM', 'VBAR');
UPDATE QAZKMGPH SET Y2FIELDS = 'DSWRTS', Y2TITLE = 'Writes' WHERE SIDCOMP = 'CS' AND GRAPHID = 9;

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE, STACKEDFIELD, FORCENORM) VALUES
    ('CS', 6, 'Database faults stacked by pool', 'Database faults stacked by pool', 'Faults of every pool, stacked.',
     'SUM', 'POOL', 42, '4', 0, 'QAPMPOOLB', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Interval end',
     'Faults', 'DTETIM', 'PODBF', 'INTNUM', 'STACKVBAR', 'POOL', 0),
    ('CS', 8, 'CPU share of the interval', 'CPU share of the interval', 'Processor time as a share of the interval.',
     'SUM', 'SYS', 43, '1', 0, 'QAPMSYSTEM', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Interval end',
     'Percent', 'DTETIM', 'SYSPTU', 'INTNUM', 'AREA', '', 1);

-- The groupings the jobs and disk graphs offer, each an alternate of its graph.
INSERT INTO QAZKMALTGPH(ALTGPHID, ALTID, MINVRM, MAXVRM, SQRYVER, PARM1, PARM1VAL) VALUES
    (1, 1, 710, 0, 0, '<<JOBGRPTYPE>>', '0'),
    (1, 2, 710, 0, 0, '<<JOBGRPTYPE>>', '1'),
    (1, 3, 710, 0, 0, '<<JOBGRPTYPE>>', '2'),
    (1, 4, 710, 0, 0, '<<JOBGRPTYPE>>', '3'),
    (1, 5, 710, 0, 0, '<<JOBGRPTYPE>>', '4'),
    (1, 6, 710, 0, 0, '<<JOBGRPTYPE>>', '5'),
    (1, 7, 710, 0, 0, '<<JOBGRPTYPE>>', '7'),
    (1, 8, 710, 0, 0, '<<JOBGRPTYPE>>', '14'),
    (1, 9, 710, 0, 0, '<<JOBGRPTYPE>>', '63'),
    (1, 10, 710, 0, 0, '<<JOBGRPTYPE>>', '64'),
    (1, 11, 710, 0, 0, '<<JOBGRPTYPE>>', '65'),
    (1, 12, 710, 0, 0, '<<JOBGRPTYPE>>', '73'),
    (1, 13, 710, 0, 0, '<<JOBGRPTYPE>>', '76'),
    (2, 1, 710, 0, 0, '<<DSKGRPTYPE>>', '0'),
    (2, 2, 710, 0, 0, '<<DSKGRPTYPE>>', '4'),
    (2, 3, 710, 0, 0, '<<DSKGRPTYPE>>', '5');

INSERT INTO QAZKMDD(SPARENTCAT, SPARENTCATSUB, SQRYCAT, SQRYCATSUB, SGRAPH, MENUDESC, SRANKINGS, SOPENTYPE, NOTREES,
    TREELAST, SREQFIELDS, SQRYVER, MINVRM, MAXVRM, SORDER) VALUES
    ('SUM', 'JOBS', 'SUM', 'SYS', '0', 'Intervals of the job', '0', '1', 0, 0, 'IN_JBNAME', 0, 710, 0, 1),
    ('SUM', 'SYS', 'SUM', 'JOBS', '0', 'Jobs of the interval', '0', '1', 0, 0, 'INTNUM', 0, 710, 0, 2),
    ('SUM', 'DISK', 'SUM', 'DISK', '0', 'Intervals of the disk unit', '0', '1', 0, 0, 'DSARM, !DSRDS', 0, 710, 0, 3);
-- A row that names its system collection (CSCOL), as a graph-history day does, drills into
-- that collection's system and job reports; the collection's own definition has no subtype.
INSERT INTO QAZKMDD(SPARENTCAT, SPARENTCATSUB, SQRYCAT, SQRYCATSUB, SGRAPH, MENUDESC, SRANKINGS, SOPENTYPE, NOTREES,
    TREELAST, SREQFIELDS, SQRYVER, MINVRM, MAXVRM, SORDER) VALUES
    ('SUM', '', 'SUM', 'SYS', '0', 'System reports of the collection', '0', '1', 0, 0, 'CSCOL', 0, 710, 0, 4),
    ('SUM', '', 'SUM', 'JOBS', '0', 'Job reports of the collection', '0', '1', 0, 0, 'CSCOL', 0, 710, 0, 5);

-- Reports filled from the system-collection definition: the disk-type expression, the ASP
-- chosen, the collection's processor capacity, one task's element and the wait bucket of
-- the page-fault ranking.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'DISK', 44, 0, '3',
     'SELECT DSARM, DSASP, DSTYPE, <<DSTYPEDESCS>> AS DSKTYPE, MAX(DSCAP) AS DSCAP FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>>'
         || char(13) || char(10) || 'WHERE '', <<DSASP>>, '' LIKE ''%, '' || TRIM(DSASP) || '', %'''
         || char(13) || char(10) || 'GROUP BY DSARM, DSASP, DSTYPE ORDER BY DSARM',
     'Disk units of ASP <<DSASP>> by type', 'Disk units by type', 'The disk units of the chosen ASP with the kind of drive their unit type names.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMDISK'),
    ('CS', 'SUM', 'SYS', 45, 0, '1',
     'SELECT INTNUM, DTETIM, SYSPTU, <<CPC>> AS CPC, ROUND(SYSPTU / (INTSEC * 10.0 * <<CPC>>), 2) AS CPCPCT FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM',
     'Processor capacity used', 'Processor capacity used', 'Processor time used as a share of the cores assigned to the partition.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    ('CS', 'SUM', 'JOBS', 46, 0, '2',
     'SELECT INTNUM, DTETIM, JBNAME, JBUSER, JBNBR, JBCPU, JBDBR FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> WHERE HEX(JBTDE) = <<TASKCOUNT>> ORDER BY INTNUM',
     'Intervals of <job/task/thread>', 'Intervals of the task', 'Processor time and database reads of one task in every interval.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 47, 0, '2',
     'SELECT INTNUM, DTETIM, JWCURB, JWCURT FROM QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> WHERE HEX(JWTDE) = <<TASKCOUNT>> ORDER BY INTNUM',
     'Current waits of <<JOBDESC>>', 'Current waits of the task', 'The wait bucket and wait time one task was in at the end of every interval.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBWT'),
    ('CS', 'SUM', 'JOBS', 48, 0, '2',
     'SELECT M.JBNAME, M.JBUSER, M.JBNBR, SUM(W.JWTM<<BUCKETNUM>>) AS BKTTIME, SUM(W.JWCT<<BUCKETNUM>>) AS BKTCOUNT FROM QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> W JOIN QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> M ON M.INTNUM = W.INTNUM AND M.JBTDE = W.JWTDE GROUP BY M.JBNAME, M.JBUSER, M.JBNBR ORDER BY 4 DESC FETCH FIRST 20 ROWS ONLY',
     'Disk page faults rankings', 'Disk page faults rankings', 'The twenty jobs that waited longest on disk page faults.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBWT'),
    ('CS', 'SUM', 'JOBS', 49, 0, '2',
     'WITH QAZKMCSAJ AS (SELECT JBNAME, JBUSER, JBNBR, SUM(JBCPU) AS JBCPU, SUM(JBDBR) AS JBDBR FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBNAME, JBUSER, JBNBR)'
         || char(13) || char(10) || '--ENDWITH' || char(13) || char(10) ||
         'SELECT JBNAME, JBUSER, JBNBR, JBCPU, JBDBR FROM QAZKMCSAJ ORDER BY JBCPU DESC',
     'Job analysis', 'Job analysis', 'Every job of the collection with its processor time and database reads, the busiest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAZKMCSAJ');

-- Other graphs over the interval CPU report (SREFNO 2), offered as its alternate views, and
-- a favourite's copy of its graph. Their ids stay clear of the jobs and disks graphs'
-- alternates (graph id plus alternate id).
INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 24, 'CPU by interval as bars', 'CPU by interval as bars', 'Processor time used by interval, as bars.',
     'SUM', 'SYS', 2, '1', 0, 'QAPMSYSTEM', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Milliseconds', 'INTENDSTR', 'SYSPTU,SYSIFUS', 'INTNUM', 'VBAR'),
    ('CS', 25, 'CPU by interval, interactive work', 'CPU by interval, interactive work',
     'Processor time of the interactive work by interval.', 'SUM', 'SYS', 2, '1', 0, 'QAPMSYSTEM', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Milliseconds', 'INTENDSTR', 'SYSIFUS', 'INTNUM',
     'AREA'),
    ('CS', 26, 'CPU by interval (my favourite)', 'CPU by interval (my favourite)', 'A favourite''s copy of the graph.',
     'FAVS', 'SYS', 2, '1', 0, 'QAPMSYSTEM', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Milliseconds', 'INTENDSTR', 'SYSPTU,SYSIFUS', 'INTNUM', 'LINE');

-- Disk operations of the ASP chosen, graphed: more ASPs chosen are compared, a graph each;
-- the list of all the collection's ASPs ("1, 33") graphs them together.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'DISK', 53, 0, '3',
     'SELECT INTNUM, DTETIM, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>>'
         || char(13) || char(10) || 'WHERE '', <<DSASP>>, '' LIKE ''%, '' || TRIM(DSASP) || '', %'''
         || char(13) || char(10) || 'GROUP BY INTNUM, DTETIM ORDER BY INTNUM',
     'Disk operations of one ASP by interval', 'Disk operations of one ASP',
     'Reads and writes of the disk units of the chosen ASP by interval.',
     '2026-01-05-10.00.00.000000', 141, '', 0, 710, 0, NULL, 'QAPMDISK');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 141, 'Disk operations of one ASP by interval', 'Disk operations of one ASP',
     'Disk reads and writes of the chosen ASP by interval.', 'SUM', 'DISK', 53, '3', 0, 'QAPMDISK', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Operations', 'DTETIM', 'DSRDS,DSWRTS',
     'INTNUM', 'BAR');
