-- The interval summary of a system collection: a report with one row per interval, whose
-- row opens the interval's summary sheet; the sheet's general figures of every interval
-- (10), its waits list, the jobs of one interval ranked by a wait bucket (1), and its disk
-- units of the chosen ASPs (6).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'SUM', 'INTSUM', 0, 'Interval summaries', 'Every interval of the collection as a whole', 8, NULL, '0', '0',
     7, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'INTSUM', 60, 0, '1',
     'SELECT S.INTNUM AS INTERVAL, S.DTETIM, S.INTSEC, S.SYSNPRC, S.SYSPTU, S.SYSCTA FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> S ORDER BY S.INTNUM',
     'Interval summaries', 'Interval summaries', 'Every interval of the collection with the processor time it offered and used; a row opens the interval''s summary.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    ('CS', 'COL', '', 10, 0, '1',
     'SELECT S.INTNUM AS INTERVAL, S.DTETIM AS ISTARTTOD, S.INTSEC * 1000000 AS AVGINTDUR, CASE WHEN S.SYSCTA > 0 THEN DEC(100.0 * S.SYSPTU / S.SYSCTA, 15, 2) ELSE 0 END AS PCTTOTCPU, S.SYSNPRC AS VP, CASE WHEN S.INTSEC > 0 THEN DEC(1.0 * (P.PODBF + P.PONDBF) / S.INTSEC, 15, 1) ELSE 0 END AS MCHPOOLFLT FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> S LEFT OUTER JOIN QTEMP/QAPMPOOLB_<<LIBNAME>>_<<MBRNAME>> P ON P.INTNUM = S.INTNUM AND P.POOL = 1 ORDER BY 1',
     'Interval summary', 'Interval summary', 'The general figures of every interval: its end, length, processors, processor use and machine pool faults.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    ('CS', 'COL', '', 1, 0, '2',
     'SELECT TRIM(M.JBNAME) CONCAT ''/'' CONCAT TRIM(M.JBUSER) CONCAT ''/'' CONCAT M.JBNBR CONCAT '': '' CONCAT M.JBTHID AS OBJNAME, CHAR(HEX(W.JWTDE)) AS OBJVALUE, W.JWTM<<BUCKETNUM>> AS TIME<<BUCKETNUM>>, W.JWCT<<BUCKETNUM>> AS COUNT<<BUCKETNUM>>, W.JWCURB, W.JWCURT, M.JBCPU FROM QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> W JOIN QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> M ON M.INTNUM = W.INTNUM AND M.JBTDE = W.JWTDE WHERE W.INTNUM = <<INTERVAL>> AND ((<<CURWAITFLAG>> = 0 AND (<<BUCKETNUM>> < 3 OR W.JWTM<<BUCKETNUM>> > 0)) OR (<<CURWAITFLAG>> = 1 AND W.JWCURB = <<BUCKETNUM>>)) ORDER BY <<ORDERBY>>, OBJVALUE',
     'Waits', 'Waits', 'The jobs, threads and tasks of the interval by their time in the wait bucket.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBWT'),
    ('CS', 'COL', '', 6, 0, '3',
     'SELECT D.DSARM, D.DSASP, D.DSTYPE, D.DSRDS, D.DSWRTS, D.DSRDS + D.DSWRTS AS DSOPS, CASE WHEN D.DSSMPL > 0 THEN DEC(100.0 * (D.DSSMPL - D.DSNBSY) / D.DSSMPL, 15, 1) ELSE 0 END AS DSBUSY, CASE WHEN D.DSRDS + D.DSWRTS > 0 THEN DEC(1.0 * (D.DSSRVT + D.DSWT) / (D.DSRDS + D.DSWRTS), 15, 3) ELSE 0 END AS DSRESPMS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> D WHERE D.INTNUM = <<INTERVAL>> AND CAST(D.DSASP AS INTEGER) IN (<<ASP>>) ORDER BY <<FIELDNUM>>, 1',
     'Disk units', 'Disk units', 'The disk units of the chosen ASPs in the interval: operations, busy share and response time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMDISK');
