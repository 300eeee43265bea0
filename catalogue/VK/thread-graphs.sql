-- The longest waits of the collection (46, graph 5) and those on an object another thread or
-- task held (47, graph 7): one bar per thread or task in one interval, with the job, thread
-- and holder of the wait, so a bar leads to that thread's or its holder's interval details.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('VK', 'SUM', 'THREADS', 46, 0, '2',
     'SELECT T.INTERVAL, T.TASKCOUNT, T.TDEJOBNAME AS NAME, CHAR(HEX(T.THREADID)) AS THREADID, CASE WHEN T.TDETYPE = ''T'' THEN TRIM(T.TDEJOBNAME) CONCAT '': '' CONCAT TRIM(CHAR(T.TASKCOUNT)) ELSE TRIM(SUBSTR(T.TDEJOBNAME, 1, 16)) CONCAT '' / '' CONCAT TRIM(SUBSTR(T.TDEJOBNAME, 17, 10)) CONCAT '' / '' CONCAT TRIM(SUBSTR(T.TDEJOBNAME, 27, 6)) CONCAT '': '' CONCAT SUBSTR(CHAR(HEX(T.THREADID)), 9, 8) END AS JTTHREAD, T.TDETYPE, T.CURWAIT, T.HTASKCNT, TRIM(T.HTASKNAME) AS HTASKNAME, T.CURRWTDUR / 1000000.0 AS WAITSECS FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> T WHERE T.CURRWTDUR > 0 ORDER BY T.CURRWTDUR DESC, T.INTERVAL, T.TASKCOUNT FETCH FIRST 50 ROWS ONLY',
     'Longest waits', 'Longest waits', 'The fifty longest current waits of the collection: the thread or task, the interval it was sampled in and the holder of what it waited on.',
     '2026-01-05-10.00.00.000000', 5, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'SUM', 'THREADS', 47, 0, '2',
     'SELECT T.INTERVAL, T.TASKCOUNT, T.TDEJOBNAME AS NAME, CHAR(HEX(T.THREADID)) AS THREADID, CASE WHEN T.TDETYPE = ''T'' THEN TRIM(T.TDEJOBNAME) CONCAT '': '' CONCAT TRIM(CHAR(T.TASKCOUNT)) ELSE TRIM(SUBSTR(T.TDEJOBNAME, 1, 16)) CONCAT '' / '' CONCAT TRIM(SUBSTR(T.TDEJOBNAME, 17, 10)) CONCAT '' / '' CONCAT TRIM(SUBSTR(T.TDEJOBNAME, 27, 6)) CONCAT '': '' CONCAT SUBSTR(CHAR(HEX(T.THREADID)), 9, 8) END AS JTTHREAD, T.TDETYPE, T.CURWAIT, T.HTASKCNT, TRIM(T.HTASKNAME) AS HTASKNAME, T.CURRWTDUR / 1000000.0 AS WAITSECS FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> T WHERE T.HTASKCNT > 0 AND T.CURRWTDUR > 0 ORDER BY T.CURRWTDUR DESC, T.INTERVAL, T.TASKCOUNT FETCH FIRST 50 ROWS ONLY',
     'Waits on held objects', 'Waits on held objects', 'The fifty longest waits on an object another thread or task held, with the holder.',
     '2026-01-05-10.00.00.000000', 7, '', 0, 710, 0, NULL, 'QAPYVKTDE');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('VK', 5, 'Longest waits', 'Longest waits', 'The longest current waits, one bar per thread and interval.', 'SUM',
     'THREADS', 46, '2', 0, 'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Thread', 'Seconds',
     'JTTHREAD', 'WAITSECS', 'INTERVAL,HTASKNAME', 'BAR'),
    ('VK', 7, 'Waits on held objects', 'Waits on held objects', 'The longest waits on a held object, one bar per thread and interval.',
     'SUM', 'THREADS', 47, '2', 0, 'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Thread', 'Seconds',
     'JTTHREAD', 'WAITSECS', 'INTERVAL,HTASKNAME', 'BAR');
