-- The example user reports every new user-defined reports database starts with: the
-- statement runs of a plan-cache snapshot (RESERVED2 '1': snapshots, not the live cache)
-- and of an SQL monitor, by user, over the table of the collection they are listed under.
-- Each stands in a category of its own component, where the analyst's own saves do not count.
-- The job-wait examples ask for a watched job (and its thread) of the collection's library.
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
     ''),
    ('VK', 'VK', 1, 710, '', 0, NULL, 0,
     'SELECT T.INTERVAL, T.TASKCOUNT, CHAR(HEX(T.THREADID)) AS THREADID, T.DELTACPU, T.CURWAITD FROM '
         || 'QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> T WHERE TRIM(T.TDEJOBNAME) = TRIM(<<WATCHJOB>>) ORDER BY 1, 2',
     'Example: intervals of a watched job', '', 0, '2026-01-05-10.00.00.000000', 'VANTREL', '', '', NULL, ''),
    ('VK', 'VK', 2, 710, '', 0, NULL, 0,
     'SELECT T.INTERVAL, T.TASKCOUNT, T.DELTACPU, T.CURWAITD, T.WOOBJNAM FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> T '
         || 'WHERE TRIM(T.TDEJOBNAME) = TRIM(<<WATCHJOB>>) AND CHAR(HEX(T.THREADID)) = <<THREADID>> ORDER BY 1',
     'Example: intervals of a watched thread', '', 0, '2026-01-05-10.00.00.000000', 'VANTREL', '', '', NULL, '');
