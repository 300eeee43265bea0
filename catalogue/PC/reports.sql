-- The plan-cache snapshots' reports and graphs, over the snapshot table of the folder they
-- are opened from (SQRYVER 1: snapshots).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('PC', 'SUM', 'STMTS', 1, 'Statement graphs', 'The statements of the snapshot, their runs and plans', 1, NULL,
     '0', 1, 710, 0, '01');
-- The advice is listed as reports (SGRAPH 0): it has no graphs.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('PC', 'SUM', 'ADVICE', 1, 'Advice reports', 'The indexes and statistics the optimizer advised', 2, NULL, '0',
     '0', 2, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('PC', 'SUM', 'STMTS', 1, 1, '1',
     'SELECT A.QQUCNT, A.QQTIME, A.QQJOB, A.QQUSER, A.QQJNUM, A.QVC102, A.QQI4, A.QQI5, CHAR(C.QQC83) AS PLANHASH, A.QQ1000L AS SQLSTMT FROM <<LIBNAME>>/<<PCTABLE>> A LEFT OUTER JOIN <<LIBNAME>>/<<PCTABLE>> C ON C.QQRID = 3014 AND C.QQUCNT = A.QQUCNT AND C.QQJNUM = A.QQJNUM WHERE A.QQRID = 1000 AND <<STMTFILTER>> ORDER BY A.QQI4 DESC',
     'Statements by elapsed time <<STMTFILTER>>', 'Statements by elapsed time',
     'Every statement run of the snapshot, the longest first, with its job, user and plan hash.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, ''),
    ('PC', 'SUM', 'STMTS', 2, 1, '1',
     'SELECT CHAR(B.QQC83) AS PLANHASH, COUNT(*) AS RUNS, SUM(A.QQI4) AS TOTALMS, MAX(A.QQI4) AS MAXMS, MAX(A.QQ1000L) AS SQLSTMT FROM <<LIBNAME>>/<<PCTABLE>> A INNER JOIN <<LIBNAME>>/<<PCTABLE>> B ON B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT AND B.QQJNUM = A.QQJNUM WHERE A.QQRID = 1000 GROUP BY B.QQC83 ORDER BY 3 DESC',
     'Plans by total time', 'Plans by total time', 'The plans of the snapshot by their runs'' total time.',
     '2026-01-05-10.00.00.000000', 2, '', 0, 710, 0, ''),
    ('PC', 'SUM', 'STMTS', 3, 1, '1',
     'SELECT QQJOB, QQUSER, QQJNUM, COUNT(*) AS RUNS, SUM(QQI4) AS TOTALMS FROM <<LIBNAME>>/<<PCTABLE>> WHERE QQRID = 1000 GROUP BY QQJOB, QQUSER, QQJNUM ORDER BY 5 DESC',
     'Statements by job', 'Statements by job', 'The jobs that ran the snapshot''s statements.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('PC', 'SUM', 'ADVICE', 4, 1, '1',
     'SELECT QQPTLN, QVPTBL, QQIDXD, COUNT(*) AS TIMES FROM <<LIBNAME>>/<<PCTABLE>> WHERE QQRID = 3020 GROUP BY QQPTLN, QVPTBL, QQIDXD ORDER BY 4 DESC',
     'Advised indexes', 'Advised indexes', 'The indexes the optimizer advised, and how often.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('PC', 1, 'Statements by elapsed time', 'Statements by elapsed time', 'The longest statement runs.', 'SUM',
     'STMTS', 1, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 1, 710, 0, 'Run', 'Milliseconds',
     'QQUCNT', 'QQI4', 'PLANHASH,SQLSTMT', 'BAR'),
    ('PC', 2, 'Plans by total time', 'Plans by total time', 'The plans with the most time.', 'SUM', 'STMTS', 2, '1', 0,
     '', '', '2026-01-05-10.00.00.000000', 0, 1, 710, 0, 'Plan hash', 'Milliseconds', 'PLANHASH', 'TOTALMS',
     'RUNS,SQLSTMT', 'BAR');

-- The reports of the same categories, listed as reports (SGRAPH 0).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('PC', 'SUM', 'STMTTBL', 1, 'Statement reports', 'The statements, their runs, plans and jobs', 3, NULL, '0', '0', 3,
     710, 0, '01');

-- Their reports under a subtype of their own (a report is listed once for each category of its
-- subtype): the statement reports again, numbered from 5.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE)
    SELECT SIDCOMP, SQRYCAT, 'STMTTBL', SREFNO + 4, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC", MODIFIEDON, NULL,
        SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE FROM QAZKMSQL WHERE SIDCOMP = 'PC' AND SQRYCAT = 'SUM' AND SQRYCATSUB = 'STMTS';

-- From a bar of the statement graphs: the runs of that bar's plan (the view hands the bar's
-- plan hash to the report's statement filter).
INSERT INTO QAZKMDD(SPARENTCAT, SPARENTCATSUB, SQRYCAT, SQRYCATSUB, SGRAPH, MENUDESC, SRANKINGS, SOPENTYPE, NOTREES,
    TREELAST, SREQFIELDS, SQRYVER, MINVRM, MAXVRM, SORDER) VALUES
    ('SUM', 'STMTS', 'SUM', 'STMTTBL', '0', 'Runs of the plan', '0', '1', 0, 0, 'PLANHASH$', 1, 710, 0, 1);
