-- The monitors' statement runs under the column names the monitor's row menu looks for: a
-- report with "Statement Text" offers "Work with SQL Statement(s)", one with "Variable
-- Values" too its form with the variables.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('DB', 'SUM', 'STMTS', 10, NULL, '1',
     'SELECT A.QQUCNT, A.QQTIME, A.QQJOB, A.QQUSER, A.QQJNUM, A.QQI4, A.QQ1000L AS "Statement Text",
 E.QQ1000 AS "Variable Values", A.QQ1000L AS SQLSTMT, E.QQ1000 AS HOSTVARS
 FROM <<LIBNAME>>/<<DBMONTABLE>> A
 LEFT OUTER JOIN <<LIBNAME>>/<<DBMONTABLE>> E ON E.QQRID = 3010 AND E.QQUCNT = A.QQUCNT AND E.QQJNUM = A.QQJNUM
 WHERE A.QQRID = 1000 AND <<STMTFILTER>> ORDER BY A.QQI4 DESC',
     'Statements with their values <<STMTFILTER>>', 'Statements with their values',
     'Every statement run of the monitor with its host-variable values, the longest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');
