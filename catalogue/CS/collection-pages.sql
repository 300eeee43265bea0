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

-- The job graph a collection's "Graph job intervals" opens at once: its jobs interval by interval.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'JOBS', 120, 0, '2',
     'SELECT QMI.INTNUM, QMI.DTETIM, COUNT(*) AS JOBROWS, SUM(QMI.JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI GROUP BY QMI.INTNUM, QMI.DTETIM ORDER BY QMI.INTNUM',
     'Job intervals', 'Job intervals', 'The jobs that ran in every interval and their processor time.',
     '2026-01-05-10.00.00.000000', 120, '', 0, 710, 0, NULL, 'QAPMJOBMI');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 120, 'Job intervals', 'Job intervals', 'The jobs that ran in every interval and their processor time.',
     'SUM', 'JOBS', 120, '2', 0, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end',
     'Milliseconds', 'DTETIM', 'JBCPU', 'INTNUM,JOBROWS', 'LINE');
