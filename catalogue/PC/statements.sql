-- The snapshots' statement runs with what the statement commands of a report list need: the
-- statement's text and number, its host-variable values (the 3010 row of the run), its plan
-- hash and plan ID; and the advice reports whose rows name the advised table. The user and
-- job filters comment their lines out unless a user or job was given.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('PC', 'SUM', 'STMTTBL', 10, 1, '1',
     'SELECT ''<<PCSNAPSHOT>>'' AS SNAPSHOT, A.QQUCNT, A.QQTIME, A.QQJOB, A.QQUSER, A.QQJNUM, A.QQI4, CHAR(C.QQC83) AS PLANHASH,
 A.QQJNUM CONCAT TRIM(CHAR(A.QQUCNT)) AS PLANID, A.QQJNUM CONCAT TRIM(CHAR(A.QQUCNT)) AS PLAN_ID,
 A.QQ1000L AS SQLSTMT, E.QQ1000 AS HOSTVARS<<PLANHASH>>
 FROM <<LIBNAME>>/<<PCTABLE>> A
 LEFT OUTER JOIN <<LIBNAME>>/<<PCTABLE>> C ON C.QQRID = 3014 AND C.QQUCNT = A.QQUCNT AND C.QQJNUM = A.QQJNUM
 LEFT OUTER JOIN <<LIBNAME>>/<<PCTABLE>> E ON E.QQRID = 3010 AND E.QQUCNT = A.QQUCNT AND E.QQJNUM = A.QQJNUM
 WHERE A.QQRID = 1000 AND <<STMTFILTER>>
<<USERFILTER>> AND A.QQUSER = ''<<"User Name">>''
<<JOBFILTER>> AND A.QQJOB = ''<<JOBINFO>>''
 ORDER BY A.QQI4 DESC',
     'Statements with their values <<STMTFILTER>>', 'Statements with their values',
     'Every statement run with its host-variable values, plan hash and plan ID, the longest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('PC', 'SUM', 'ADVICE', 11, 1, '1',
     'SELECT TRIM(QQPTLN) CONCAT ''/'' CONCAT TRIM(QVPTBL) AS PCTBLIA, QQIDXD, COUNT(*) AS TIMES
 FROM <<LIBNAME>>/<<PCTABLE>> WHERE QQRID = 3020 GROUP BY QQPTLN, QVPTBL, QQIDXD ORDER BY 3 DESC',
     'Tables with advised indexes', 'Tables with advised indexes',
     'The tables the optimizer advised indexes over, and how often.', '2026-01-05-10.00.00.000000', NULL, '', 0,
     710, 0, ''),
    ('PC', 'SUM', 'ADVICE', 12, 1, '1',
     'SELECT TRIM(QQPTLN) CONCAT ''/'' CONCAT TRIM(QVPTBL) AS PCTBLSA, COUNT(*) AS TIMES
 FROM <<LIBNAME>>/<<PCTABLE>> WHERE QQRID = 3015 GROUP BY QQPTLN, QVPTBL ORDER BY 2 DESC',
     'Tables with advised statistics', 'Tables with advised statistics',
     'The tables the optimizer advised column statistics over, and how often.', '2026-01-05-10.00.00.000000', NULL,
     '', 0, 710, 0, '');
