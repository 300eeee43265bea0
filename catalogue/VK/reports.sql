-- The job-wait collections' reports and graphs, over the collection's aliases in QTEMP.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('VK', 'SUM', 'WAITS', 0, 'Wait reports', 'Waits by interval and bucket', 1, NULL, '0', 1, 710, 0, '01'),
    ('VK', 'SUM', 'THREADS', 0, 'Thread reports', 'Threads, tasks and what they wait on', 2, NULL, '0', 2, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('VK', 'SUM', 'WAITS', 1, 0, '1',
     'SELECT S.INTERVAL, SUM(S.WAITCOUNT) AS WAITCOUNT, SUM(S.WAITTIME) AS WAITTIME FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S GROUP BY S.INTERVAL ORDER BY S.INTERVAL',
     'Waits by interval', 'Waits by interval', 'Wait counts and times of all threads and tasks by interval.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, '1', 'QAPYVKSTS'),
    ('VK', 'SUM', 'WAITS', 2, 0, '1',
     'SELECT BUCKET, SUM(WAITCOUNT) AS WAITCOUNT, SUM(WAITTIME) AS WAITTIME FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> GROUP BY BUCKET ORDER BY BUCKET',
     'Wait buckets', 'Wait buckets', 'Wait counts and times of every wait bucket.',
     '2026-01-05-10.00.00.000000', 2, '', 0, 710, 0, NULL, 'QAPYVKSTS'),
    ('VK', 'SUM', 'THREADS', 3, 0, '2',
     'SELECT TDEJOBNAME, THREADID, TDETYPE, COUNT(*) AS INTERVALS FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> GROUP BY TDEJOBNAME, THREADID, TDETYPE ORDER BY 4 DESC',
     'Top threads', 'Top threads', 'Threads and tasks by the intervals they were seen in.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'SUM', 'THREADS', 4, 0, '2',
     'SELECT WOOBJLIB, WOOBJNAM, WOOBJTYP, COUNT(*) AS WAITERS FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> GROUP BY WOOBJLIB, WOOBJNAM, WOOBJTYP ORDER BY 4 DESC',
     'Objects waited on', 'Objects waited on', 'The objects threads and tasks waited on.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'SUM', 'THREADS', 5, 0, '2',
     'SELECT TDEJOBNAME, SUM(CURRWTDUR) AS CURRWTDUR FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> GROUP BY TDEJOBNAME ORDER BY 2 DESC',
     'Job summary', 'Job summary', 'Current wait time of every job.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'SUM', 'WAITS', 6, 0, '1',
     'SELECT INTERVAL, INTSTART, INTEND, INTDUR FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTERVAL',
     'Intervals', 'Intervals', 'The intervals of the collection.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKINTI'),
    ('VK', 'SUM', 'WAITS', 7, 0, '1',
     'SELECT <<TIMERANGEX>> AS INTERVALTIME, SUM(WAITTIME) AS WAITTIME, SUM(WAITCOUNT) AS WAITCOUNT FROM (SELECT I.INTERVAL AS INTNBR, I.INTEND AS INTENDSTR, S.WAITTIME, S.WAITCOUNT FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> I, QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S WHERE I.INTERVAL = S.INTERVAL) X GROUP BY <<TIMERANGEGRPBY>> ORDER BY 1',
     'Waits by time range', 'Waits by time range', 'Wait time and count by the chosen time grouping.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKSTS'),
    ('VK', 'SUM', 'THREADS', 8, 0, '2',
     'SELECT CASE WHEN TRIM(T.CURRUP) = '''' OR T.CURRUP IS NULL THEN ''No current user'' ELSE TRIM(T.CURRUP) END AS CURRUP, COUNT(DISTINCT T.TASKCOUNT) AS THREADS, SUM(S.WAITTIME) AS WAITTIME, SUM(S.WAITCOUNT) AS WAITCOUNT FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> T LEFT OUTER JOIN QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S ON S.INTERVAL = T.INTERVAL AND S.TASKCOUNT = T.TASKCOUNT GROUP BY CASE WHEN TRIM(T.CURRUP) = '''' OR T.CURRUP IS NULL THEN ''No current user'' ELSE TRIM(T.CURRUP) END ORDER BY 3 DESC',
     'Current users', 'Current users', 'The user profiles the threads ran under, with the threads of each and how long they waited.',
     '2026-01-05-10.00.00.000000', 3, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'SUM', 'WAITS', 9, 0, '1',
     'SELECT S.TASKCOUNT, MAX(T.TDEJOBNAME) AS TDEJOBNAME, MAX(T.THREADID) AS THREADID, SUM(S.WAITCOUNT) AS WAITCOUNT, SUM(S.WAITTIME) AS WAITTIME FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S LEFT OUTER JOIN QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> T ON T.INTERVAL = S.INTERVAL AND T.TASKCOUNT = S.TASKCOUNT WHERE S.BUCKET = <<BUCKETNUM>> GROUP BY S.TASKCOUNT ORDER BY 5 DESC',
     'Threads waiting in bucket <<BUCKETNUM>>', 'Threads of a wait bucket', 'The threads and tasks that waited in the chosen wait bucket, longest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKSTS'),
    ('VK', 'SUM', 'WAITS', 10, 0, '1',
     'SELECT <<ALTFIELDLIST>> FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S GROUP BY S.INTERVAL ORDER BY S.INTERVAL',
     'Wait counts or times by interval', 'Wait counts or times by interval', 'The waits of all threads by interval, as counts or as times (the chosen field list).',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '1,2', 'QAPYVKSTS');

INSERT INTO QAZKMALTSQL VALUES
    (1, 'Wait counts only', 'S.INTERVAL, SUM(S.WAITCOUNT) AS WAITCOUNT', 710, 0),
    (2, 'Wait times only', 'S.INTERVAL, SUM(S.WAITTIME) AS WAITTIME', 710, 0);

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('VK', 1, 'Waits by interval', 'Waits by interval', 'Wait time by interval.', 'SUM', 'WAITS', 1, '1', 0,
     'QAPYVKSTS', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Interval', 'Microseconds', 'INTERVAL',
     'WAITTIME', 'WAITCOUNT', 'BAR'),
    ('VK', 2, 'Wait buckets', 'Wait buckets', 'Wait time by bucket.', 'SUM', 'WAITS', 2, '1', 0, 'QAPYVKSTS', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Bucket', 'Microseconds', 'BUCKET', 'WAITTIME', 'WAITCOUNT', 'BAR'),
    ('VK', 3, 'Current users', 'Current users', 'Wait time by current user.', 'SUM', 'THREADS', 8, '2', 0, 'QAPYVKTDE',
     '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Current user', 'Microseconds', 'CURRUP', 'WAITTIME',
     'THREADS,WAITCOUNT', 'BAR');
