-- The example user reports every new user-defined reports database starts with: the
-- statement runs of a plan-cache snapshot (RESERVED2 '1': snapshots, not the live cache)
-- and of an SQL monitor, by user, over the table of the collection they are listed under.
-- Each stands in a category of its own component, where the analyst's own saves do not count.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, SFILE, MAXVRM, SQRYVER, HIERMODE, SQLSTMT, SDESC,
    SQRYCATSUB, SANNBR, MODIFIEDON, SCRTUSR, RESERVED1, RESERVED2, SGRAPH, ALTFIELDS) VALUES
    ('PC', 'PC', 1, 710, '', 0, NULL, 0,
     'SELECT QQUSER, COUNT(*) AS RUNS, SUM(QQI4) AS TOTALMS, MAX(QQI4) AS MAXMS FROM <<LIBNAME>>/<<PCTABLE>> '
         || 'WHERE QQRID = 1000 GROUP BY QQUSER ORDER BY 3 DESC',
     'Example: statement runs by user', '', 0, '2026-01-05-10.00.00.000000', 'VANTREL', '', '1', NULL, ''),
    ('DB', 'DB', 1, 710, '', 0, NULL, 0,
     'SELECT QQUSER, COUNT(*) AS RUNS, SUM(QQI4) AS TOTALMS, MAX(QQI4) AS MAXMS FROM <<LIBNAME>>/<<DBMONTABLE>> '
         || 'WHERE QQRID = 1000 GROUP BY QQUSER ORDER BY 3 DESC',
     'Example: monitored statement runs by user', '', 0, '2026-01-05-10.00.00.000000', 'VANTREL', '', '', NULL,
     '');
