-- The reports that pages of a system collection's properties show in their lists.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'COL', '', 0, 'Collection properties', 'Lists of the collection''s properties pages', 70, NULL, '0', 70,
     710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'COL', '', 1003, 0, '3',
     'SELECT DSARM, DSASP, DSTYPE, DSMDLN, MAX(DSCAP) AS DSCAP, MIN(DSAVL) AS DSAVL, CASE WHEN DMFLAG <> '' '' THEN ''Mirrored'' WHEN DSPS = ''1'' AND DSRDT = ''1'' THEN ''RAID6'' WHEN DSPS = ''1'' THEN ''RAID5'' ELSE ''None'' END AS PROTECTION, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> GROUP BY DSARM, DSASP, DSTYPE, DSMDLN, DMFLAG, DSPS, DSRDT ORDER BY DSARM',
     'Disk units', 'Disk units', 'Every disk unit of the collection: capacity, free space, protection and operations.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMDISK'),
    ('CS', 'COL', '', 1004, 0, '3',
     'SELECT POOL, PONAME, MAX(POSIZ) AS POSIZ, MAX(POACTL) AS POACTL, SUM(PODBF) AS PODBF, SUM(PONDBF) AS PONDBF FROM QTEMP/QAPMPOOLB_<<LIBNAME>>_<<MBRNAME>> GROUP BY POOL, PONAME ORDER BY POOL',
     'Pools', 'Pools', 'Every memory pool of the collection: size, activity level and faults.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMPOOLB');

-- The job graphs a collection's "Graph job intervals" and "Graph top jobs" open at once: its
-- jobs interval by interval, and the ten that used the most processor time.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'JOBS', 23, 0, '2',
     'SELECT QMI.INTNUM, QMI.DTETIM, COUNT(*) AS JOBROWS, SUM(QMI.JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI GROUP BY QMI.INTNUM, QMI.DTETIM ORDER BY QMI.INTNUM',
     'Job intervals', 'Job intervals', 'The jobs that ran in every interval and their processor time.',
     '2026-01-05-10.00.00.000000', 120, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'SUM', 'JOBS', 24, 0, '2',
     'SELECT OBJNAME, SUM(JBCPU) AS JBCPU, COUNT(*) AS INTERVALS FROM (SELECT TRIM(QMI.JBNAME) CONCAT ''/'' CONCAT TRIM(QMI.JBUSER) CONCAT ''/'' CONCAT QMI.JBNBR AS OBJNAME, QMI.JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI WHERE <<OBJSELECTION>>) J GROUP BY OBJNAME ORDER BY 2 DESC, 1 FETCH FIRST 10 ROWS ONLY',
     'Top jobs by processor time', 'Top jobs by processor time', 'The ten jobs that used the most processor time in the collection.',
     '2026-01-05-10.00.00.000000', 122, '', 0, 710, 0, NULL, 'QAPMJOBMI');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 120, 'Job intervals', 'Job intervals', 'The jobs that ran in every interval and their processor time.',
     'SUM', 'JOBS', 23, '2', 0, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Milliseconds', 'DTETIM', 'JBCPU', 'INTNUM,JOBROWS', 'LINE'),
    ('CS', 122, 'Top jobs by processor time', 'Top jobs by processor time',
     'The ten jobs that used the most processor time in the collection.', 'SUM', 'JOBS', 24, '2', 0, 'QAPMJOBMI', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Job', 'Milliseconds', 'OBJNAME', 'JBCPU', 'INTERVALS', 'BAR');

-- The system collection's search: one statement per search type (its subcategory), the
-- search filling <<TYPESEARCH>>, <<TIMESEARCH>> and the type's own condition. GRAPHID 0:
-- a table, not a graph. The enum search (type 4) finds the threads whose current wait was
-- the enumeration at an interval's end. The task-count search (type 5) is a graph of the one
-- thread: its processor time as a share of the interval (<<INTDUR>>, milliseconds times 60)
-- times the partition's processor capacity (<<CPC>>), its current wait named from the
-- server library's enumeration table (<<BASELIB>>).
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'JFD', '0', 130, 0, '2',
     'SELECT OBJNAME, OBJVALUE, MIN(QMI.INTNUM) AS MININT, MAX(QMI.INTNUM) AS MAXINT, COUNT(*) AS INTERVALS, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR) AS JBDBR FROM (SELECT INTNUM, DTETIM, JBTDE, JBSSYS, JBPOOL, JBCUSR, JBCPU, JBDBR, TRIM(JBNAME) CONCAT ''/'' CONCAT TRIM(JBUSER) CONCAT ''/'' CONCAT JBNBR CONCAT '': '' CONCAT JBTHID AS OBJNAME, CHAR(HEX(JBTDE)) AS OBJVALUE, CASE WHEN JBTYPE = ''V'' THEN ''T'' WHEN JBTDE <> JBPTDE THEN ''S'' ELSE ''P'' END AS THREADTYPE FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>>) QMI WHERE QMI.THREADTYPE <<TYPESEARCH>> <<TIMESEARCH>> AND <<JOBSEARCH>> GROUP BY OBJNAME, OBJVALUE ORDER BY 6 DESC',
     'Jobs by name', 'Jobs by name', 'The jobs, tasks and threads the search finds, with their intervals and processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'JFD', '1', 131, 0, '2',
     'SELECT QMI.OBJNAME, QMI.OBJVALUE, MIN(QMI.INTNUM) AS MININT, MAX(QMI.INTNUM) AS MAXINT, COUNT(*) AS INTERVALS, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR) AS JBDBR FROM (SELECT INTNUM, DTETIM, JBTDE, JBSSYS, JBPOOL, JBCUSR, JBCPU, JBDBR, TRIM(JBNAME) CONCAT ''/'' CONCAT TRIM(JBUSER) CONCAT ''/'' CONCAT JBNBR CONCAT '': '' CONCAT JBTHID AS OBJNAME, CHAR(HEX(JBTDE)) AS OBJVALUE, CASE WHEN JBTYPE = ''V'' THEN ''T'' WHEN JBTDE <> JBPTDE THEN ''S'' ELSE ''P'' END AS THREADTYPE FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>>) QMI WHERE QMI.THREADTYPE <<TYPESEARCH>> <<TIMESEARCH>> AND QMI.JBSSYS <<SBSSEARCH>> GROUP BY QMI.OBJNAME, QMI.OBJVALUE ORDER BY 6 DESC',
     'Jobs by subsystem', 'Jobs by subsystem', 'The jobs, tasks and threads the search finds, with their intervals and processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'JFD', '2', 132, 0, '2',
     'SELECT QMI.OBJNAME, QMI.OBJVALUE, MIN(QMI.INTNUM) AS MININT, MAX(QMI.INTNUM) AS MAXINT, COUNT(*) AS INTERVALS, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR) AS JBDBR FROM (SELECT INTNUM, DTETIM, JBTDE, JBSSYS, JBPOOL, JBCUSR, JBCPU, JBDBR, TRIM(JBNAME) CONCAT ''/'' CONCAT TRIM(JBUSER) CONCAT ''/'' CONCAT JBNBR CONCAT '': '' CONCAT JBTHID AS OBJNAME, CHAR(HEX(JBTDE)) AS OBJVALUE, CASE WHEN JBTYPE = ''V'' THEN ''T'' WHEN JBTDE <> JBPTDE THEN ''S'' ELSE ''P'' END AS THREADTYPE FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>>) QMI WHERE QMI.THREADTYPE <<TYPESEARCH>> <<TIMESEARCH>> AND CAST(QMI.JBPOOL AS INTEGER) <<POOLSEARCH>> GROUP BY QMI.OBJNAME, QMI.OBJVALUE ORDER BY 6 DESC',
     'Jobs by pool', 'Jobs by pool', 'The jobs, tasks and threads the search finds, with their intervals and processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'JFD', '3', 133, 0, '2',
     'SELECT QMI.OBJNAME, QMI.OBJVALUE, MIN(QMI.INTNUM) AS MININT, MAX(QMI.INTNUM) AS MAXINT, COUNT(*) AS INTERVALS, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR) AS JBDBR FROM (SELECT INTNUM, DTETIM, JBTDE, JBSSYS, JBPOOL, JBCUSR, JBCPU, JBDBR, TRIM(JBNAME) CONCAT ''/'' CONCAT TRIM(JBUSER) CONCAT ''/'' CONCAT JBNBR CONCAT '': '' CONCAT JBTHID AS OBJNAME, CHAR(HEX(JBTDE)) AS OBJVALUE, CASE WHEN JBTYPE = ''V'' THEN ''T'' WHEN JBTDE <> JBPTDE THEN ''S'' ELSE ''P'' END AS THREADTYPE FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>>) QMI WHERE QMI.THREADTYPE <<TYPESEARCH>> <<TIMESEARCH>> AND QMI.JBCUSR <<USERSEARCH>> GROUP BY QMI.OBJNAME, QMI.OBJVALUE ORDER BY 6 DESC',
     'Jobs by current user', 'Jobs by current user', 'The jobs, tasks and threads the search finds, with their intervals and processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'JFD', '4', 134, 0, '2',
     'SELECT QMI.OBJNAME, QMI.OBJVALUE, MIN(QMI.INTNUM) AS MININT, MAX(QMI.INTNUM) AS MAXINT, COUNT(*) AS INTERVALS, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR) AS JBDBR FROM (SELECT M.INTNUM, M.DTETIM, M.JBTDE, M.JBCPU, M.JBDBR, W.JWCURE, TRIM(M.JBNAME) CONCAT ''/'' CONCAT TRIM(M.JBUSER) CONCAT ''/'' CONCAT M.JBNBR CONCAT '': '' CONCAT M.JBTHID AS OBJNAME, CHAR(HEX(M.JBTDE)) AS OBJVALUE, CASE WHEN M.JBTYPE = ''V'' THEN ''T'' WHEN M.JBTDE <> M.JBPTDE THEN ''S'' ELSE ''P'' END AS THREADTYPE FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> M JOIN QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> W ON W.INTNUM = M.INTNUM AND W.JWTDE = M.JBTDE) QMI WHERE QMI.THREADTYPE <<TYPESEARCH>> <<TIMESEARCH>> AND QMI.JWCURE <<ENUMSEARCH>> GROUP BY QMI.OBJNAME, QMI.OBJVALUE ORDER BY 6 DESC',
     'Jobs by current wait enum', 'Jobs by current wait enum', 'The jobs, tasks and threads whose current wait the search names, with their intervals and processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI'),
    ('CS', 'JFD', '5', 135, 0, '2',
     'SELECT QMI.INTNUM, QMI.DTETIM, QMI.OBJNAME, QMI.OBJVALUE, QMI.JBCPU, ROUND(QMI.JBCPU * 6000.0 / NULLIF(<<INTDUR>> * <<CPC>>, 0), 2) AS CPUPCT, COALESCE(E.ENUMDESC, '''') AS ENUMDESC FROM (SELECT M.INTNUM, M.DTETIM, M.JBTDE, M.JBCPU, W.JWCURE, TRIM(M.JBNAME) CONCAT ''/'' CONCAT TRIM(M.JBUSER) CONCAT ''/'' CONCAT M.JBNBR CONCAT '': '' CONCAT M.JBTHID AS OBJNAME, CHAR(HEX(M.JBTDE)) AS OBJVALUE, CASE WHEN M.JBTYPE = ''V'' THEN ''T'' WHEN M.JBTDE <> M.JBPTDE THEN ''S'' ELSE ''P'' END AS THREADTYPE FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> M LEFT JOIN QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> W ON W.INTNUM = M.INTNUM AND W.JWTDE = M.JBTDE) QMI LEFT JOIN <<BASELIB>>/QAZKMVKENM E ON E.ENUM = QMI.JWCURE WHERE QMI.THREADTYPE <<TYPESEARCH>> <<TIMESEARCH>> AND 1 = 1 <<TDESEARCH>> ORDER BY QMI.INTNUM',
     'Task count over time', 'Task count over time', 'The thread or task of the task count in every interval: its share of the partition''s processor capacity and its current wait.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 0, 'Jobs by name', 'Jobs by name', 'The jobs, tasks and threads the search finds.', 'JFD', '0', 130, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('CS', 0, 'Jobs by subsystem', 'Jobs by subsystem', 'The jobs, tasks and threads the search finds.', 'JFD', '1', 131, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('CS', 0, 'Jobs by pool', 'Jobs by pool', 'The jobs, tasks and threads the search finds.', 'JFD', '2', 132, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('CS', 0, 'Jobs by current user', 'Jobs by current user', 'The jobs, tasks and threads the search finds.', 'JFD', '3', 133, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('CS', 0, 'Jobs by current wait enum', 'Jobs by current wait enum', 'The jobs, tasks and threads the search finds.', 'JFD', '4', 134, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('CS', 136, 'Task count over time', 'Task count over time',
     'The thread or task of the task count in every interval: its share of the processor capacity.', 'JFD', '5', 135,
     '2', 0, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'CPU % of processor capacity', 'DTETIM', 'CPUPCT', 'INTNUM,JBCPU,ENUMDESC', 'LINE');
