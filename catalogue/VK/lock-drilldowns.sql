-- The lock waits of a collection in three graphs, each the default drill-down of the one
-- before: by interval, then by thread, then by thread and interval.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH, SGRAPH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('VK', 'SUM', 'LOCKS', 3, 'Lock wait graphs', 'Time spent waiting for locks', 5, NULL, '0', '1', 5, 710, 0, NULL),
    ('VK', 'SUM', 'LOCKTHR', 3, 'Lock waits of threads', 'Time each thread waited for locks', 6, NULL, '0', '1', 6, 710, 0,
     NULL),
    ('VK', 'SUM', 'LOCKINT', 3, 'Lock waits of threads by interval', 'Time each thread waited for locks in each interval',
     7, NULL, '0', '1', 7, 710, 0, NULL);

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('VK', 'SUM', 'LOCKS', 71, 3, '1',
     'SELECT S.INTERVAL, SUM(S.QTIME16 + S.QTIME17) / 1000000.0 AS LOCKSECS, SUM(S.QCOUNT16 + S.QCOUNT17) AS WAITCOUNT FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S GROUP BY S.INTERVAL ORDER BY S.INTERVAL',
     'Lock waits by interval', 'Lock waits by interval', 'Seconds all threads and tasks waited for locks in each interval.',
     '2026-01-05-10.00.00.000000', 20, '', 0, 710, 0, NULL, 'QAPYVKSTS'),
    ('VK', 'SUM', 'LOCKTHR', 72, 3, '1',
     'SELECT S.TASKCOUNT, SUM(S.QTIME16 + S.QTIME17) / 1000000.0 AS LOCKSECS, SUM(S.QCOUNT16 + S.QCOUNT17) AS WAITCOUNT FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S GROUP BY S.TASKCOUNT ORDER BY 2 DESC FETCH FIRST 50 ROWS ONLY',
     'Lock waits of each thread', 'Lock waits of each thread', 'The fifty threads and tasks that waited longest for locks.',
     '2026-01-05-10.00.00.000000', 21, '', 0, 710, 0, NULL, 'QAPYVKSTS'),
    ('VK', 'SUM', 'LOCKINT', 73, 3, '1',
     'SELECT S.INTERVAL, S.TASKCOUNT, (S.QTIME16 + S.QTIME17) / 1000000.0 AS LOCKSECS, S.QCOUNT16 + S.QCOUNT17 AS WAITCOUNT FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S ORDER BY 3 DESC, 1, 2 FETCH FIRST 50 ROWS ONLY',
     'Lock waits of each thread and interval', 'Lock waits of each thread and interval', 'The fifty samples of a thread or task in an interval with the longest lock waits.',
     '2026-01-05-10.00.00.000000', 22, '', 0, 710, 0, NULL, 'QAPYVKSTS');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('VK', 20, 'Lock waits by interval', 'Lock waits by interval', 'Lock wait time by interval.', 'SUM', 'LOCKS', 71,
     '1', 0, 'QAPYVKSTS', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, 'Interval', 'Seconds', 'INTERVAL',
     'LOCKSECS', 'WAITCOUNT', 'BAR'),
    ('VK', 21, 'Lock waits of each thread', 'Lock waits of each thread', 'Lock wait time of the threads that waited longest.',
     'SUM', 'LOCKTHR', 72, '1', 0, 'QAPYVKSTS', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, 'Thread', 'Seconds',
     'TASKCOUNT', 'LOCKSECS', 'WAITCOUNT', 'BAR'),
    ('VK', 22, 'Lock waits of each thread and interval', 'Lock waits of each thread and interval',
     'The longest lock waits of a thread in an interval.', 'SUM', 'LOCKINT', 73, '1', 0, 'QAPYVKSTS', '',
     '2026-01-05-10.00.00.000000', 0, 3, 710, 0, 'Interval', 'Seconds', 'INTERVAL', 'LOCKSECS', 'TASKCOUNT,WAITCOUNT',
     'BAR');

-- A point of each graph drills down into the next.
INSERT INTO QAZKMDD(SPARENTCAT, SPARENTCATSUB, SQRYCAT, SQRYCATSUB, SGRAPH, MENUDESC, SRANKINGS, SOPENTYPE, NOTREES,
    TREELAST, SREQFIELDS, SQRYVER, MINVRM, MAXVRM, SORDER) VALUES
    ('SUM', 'LOCKS', 'SUM', 'LOCKTHR', '1', 'Lock waits of threads', '0', '1', 0, 0, '', 0, 710, 0, 1),
    ('SUM', 'LOCKTHR', 'SUM', 'LOCKINT', '1', 'Lock waits of threads by interval', '0', '1', 0, 0, '', 0, 710, 0, 2);
