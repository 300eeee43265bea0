-- The system's live plan cache (SQRYVER 3): each report dumps the plan cache into a table
-- of the job's QTEMP first and reads it there, the statements and plans the host has now.
-- The two statements are one script: each ends with ";", the first also with a CR LF line end.
-- The graphs and the table reports are categories of their own subtypes: a report is listed
-- once for each category of its subtype.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('PC', 'SUM', 'LIVE', 3, 'Statement graphs', 'The statements in the plan cache now, their runs and plans', 31,
     NULL, '0', NULL, 1, 720, 0, '01'),
    ('PC', 'SUM', 'LIVETBL', 3, 'Statement reports', 'The statements in the plan cache now, their runs, plans and jobs',
     32, NULL, '0', '0', 2, 720, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('PC', 'SUM', 'LIVE', 31, 3, '1',
     'CALL QSYS2/DUMP_PLAN_CACHE(''QTEMP'', ''<<RANDOMFILE>>'');' || char(13) || char(10) || 'SELECT A.QQUCNT, A.QQTIME, A.QQJOB, A.QQUSER, A.QQJNUM, A.QVC102, A.QQI4, CHAR(B.QQC83) AS PLANHASH, A.QQ1000L AS SQLSTMT FROM QTEMP/<<RANDOMFILE>> A LEFT OUTER JOIN QTEMP/<<RANDOMFILE>> B ON B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT AND B.QQJNUM = A.QQJNUM WHERE A.QQRID = 1000 ORDER BY A.QQI4 DESC;',
     'Statements by elapsed time', 'Statements by elapsed time',
     'Every statement run in the plan cache now, the longest first, with its job, user and plan hash.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 720, 0, ''),
    ('PC', 'SUM', 'LIVE', 32, 3, '1',
     'CALL QSYS2/DUMP_PLAN_CACHE(''QTEMP'', ''<<RANDOMFILE>>'');' || char(13) || char(10) || 'SELECT CHAR(B.QQC83) AS PLANHASH, COUNT(*) AS RUNS, SUM(A.QQI4) AS TOTALMS, MAX(A.QQI4) AS MAXMS, MAX(A.QQ1000L) AS SQLSTMT FROM QTEMP/<<RANDOMFILE>> A INNER JOIN QTEMP/<<RANDOMFILE>> B ON B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT AND B.QQJNUM = A.QQJNUM WHERE A.QQRID = 1000 GROUP BY B.QQC83 ORDER BY 3 DESC;',
     'Plans by total time', 'Plans by total time',
     'The plans in the plan cache now by their runs'' total time.',
     '2026-01-05-10.00.00.000000', 2, '', 0, 720, 0, '');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('PC', 'SUM', 'LIVETBL', 34, 3, '1',
     'CALL QSYS2/DUMP_PLAN_CACHE(''QTEMP'', ''<<RANDOMFILE>>'');' || char(13) || char(10) || 'SELECT A.QQUCNT, A.QQTIME, A.QQJOB, A.QQUSER, A.QQJNUM, A.QVC102, A.QQI4, CHAR(B.QQC83) AS PLANHASH, A.QQ1000L AS SQLSTMT FROM QTEMP/<<RANDOMFILE>> A LEFT OUTER JOIN QTEMP/<<RANDOMFILE>> B ON B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT AND B.QQJNUM = A.QQJNUM WHERE A.QQRID = 1000 ORDER BY A.QQI4 DESC;',
     'Statements by elapsed time', 'Statements by elapsed time',
     'Every statement run in the plan cache now, the longest first, with its job, user and plan hash.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 720, 0, ''),
    ('PC', 'SUM', 'LIVETBL', 35, 3, '1',
     'CALL QSYS2/DUMP_PLAN_CACHE(''QTEMP'', ''<<RANDOMFILE>>'');' || char(13) || char(10) || 'SELECT CHAR(B.QQC83) AS PLANHASH, COUNT(*) AS RUNS, SUM(A.QQI4) AS TOTALMS, MAX(A.QQI4) AS MAXMS, MAX(A.QQ1000L) AS SQLSTMT FROM QTEMP/<<RANDOMFILE>> A INNER JOIN QTEMP/<<RANDOMFILE>> B ON B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT AND B.QQJNUM = A.QQJNUM WHERE A.QQRID = 1000 GROUP BY B.QQC83 ORDER BY 3 DESC;',
     'Plans by total time', 'Plans by total time',
     'The plans in the plan cache now by their runs'' total time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 720, 0, ''),
    ('PC', 'SUM', 'LIVETBL', 36, 3, '1',
     'CALL QSYS2/DUMP_PLAN_CACHE(''QTEMP'', ''<<RANDOMFILE>>'');' || char(13) || char(10) || 'SELECT QQJOB, QQUSER, QQJNUM, COUNT(*) AS RUNS, SUM(QQI4) AS TOTALMS FROM QTEMP/<<RANDOMFILE>> WHERE QQRID = 1000 GROUP BY QQJOB, QQUSER, QQJNUM ORDER BY 5 DESC;',
     'Statements by job', 'Statements by job',
     'The jobs that ran the statements in the plan cache now.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 720, 0, '');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('PC', 31, 'Statements by elapsed time', 'Statements by elapsed time', 'The longest statement runs in the plan cache.',
     'SUM', 'LIVE', 31, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 3, 720, 0, 'Run', 'Milliseconds', 'QQUCNT',
     'QQI4', 'PLANHASH,SQLSTMT', 'BAR'),
    ('PC', 32, 'Plans by total time', 'Plans by total time', 'The plans in the plan cache with the most time.', 'SUM',
     'LIVE', 32, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 3, 720, 0, 'Plan hash', 'Milliseconds', 'PLANHASH',
     'TOTALMS', 'RUNS,SQLSTMT', 'BAR');
