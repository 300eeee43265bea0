-- The waits of every interval behind the situations the collection's analysis found, and
-- the wait buckets by interval as columns F2 to F8 whose first row names them: the graph
-- keeps the buckets whose name holds "wait".
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('VK', 'SUM', 'WAITS', 67, 3, '1',
     'SELECT I.INTERVAL, I.INTEND AS INTENDSTR, W.CPUSECS, W.CPUQSECS, W.LOCKSECS, COALESCE(G.SITID, '''') AS SITID, COALESCE(G.SITFLAGS, '''') AS SITFLAGS, I.INTSTART AS SITSTRTIME, I.INTEND AS SITENDTIME FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> I JOIN (SELECT S.INTERVAL, SUM(S.QTIME01) / 1000000.0 AS CPUSECS, SUM(S.QTIME02) / 1000000.0 AS CPUQSECS, SUM(S.QTIME16 + S.QTIME17) / 1000000.0 AS LOCKSECS FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S GROUP BY S.INTERVAL) W ON W.INTERVAL = I.INTERVAL LEFT OUTER JOIN (SELECT INTERVAL, CASE WHEN COUNT(DISTINCT ID) > 1 THEN ''X'' ELSE TRIM(CHAR(MAX(ID))) END AS SITID, CASE WHEN MAX(CASE WHEN ID = 1 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 2 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 3 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 4 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 5 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 6 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 7 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 8 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT REPEAT(''0'', 62) AS SITFLAGS FROM <<LIBNAME>>/QAZKMVKANL_DTL_<<MBRNAME>> GROUP BY INTERVAL) G ON G.INTERVAL = I.INTERVAL ORDER BY I.INTERVAL',
     'Waits by interval with situations', 'Waits by interval with situations', 'Processor time, processor queuing and lock waits of every interval, with the situations the analysis found in it behind its bar.',
     '2026-01-05-10.00.00.000000', 9, '', 0, 710, 0, NULL, 'QAPYVKSTS'),
    ('VK', 'SUM', 'WAITS', 68, 3, '1',
     'SELECT INTERVAL, F2, F3, F4, F5, F6, F7, F8 FROM (SELECT 0 AS INTERVAL, ''Dispatched CPU time'' AS F2, ''CPU queuing wait'' AS F3, ''Disk page fault wait'' AS F4, ''Seize wait'' AS F5, ''Database record lock wait'' AS F6, ''Object lock wait'' AS F7, ''Journal wait'' AS F8 UNION ALL SELECT S.INTERVAL, CHAR(SUM(S.QTIME01) / 1000000.0) AS F2, CHAR(SUM(S.QTIME02) / 1000000.0) AS F3, CHAR(SUM(S.QTIME05) / 1000000.0) AS F4, CHAR(SUM(S.QTIME15) / 1000000.0) AS F5, CHAR(SUM(S.QTIME16) / 1000000.0) AS F6, CHAR(SUM(S.QTIME17) / 1000000.0) AS F7, CHAR(SUM(S.QTIME11) / 1000000.0) AS F8 FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> S GROUP BY S.INTERVAL) X ORDER BY INTERVAL',
     'Wait buckets by interval', 'Wait buckets by interval', 'The time of the main wait buckets in every interval, a column per bucket named in the first row.',
     '2026-01-05-10.00.00.000000', 10, '', 0, 710, 0, NULL, 'QAPYVKSTS');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('VK', 9, 'Waits by interval with situations', 'Waits by interval with situations',
     'Wait time by interval over the situations found.', 'SUM', 'WAITS', 67, '1', 0, 'QAPYVKSTS', '',
     '2026-01-05-10.00.00.000000', 0, 3, 710, 0, 'Interval', 'Seconds', 'INTERVAL', 'CPUSECS,CPUQSECS,LOCKSECS',
     'INTENDSTR', 'BAR'),
    ('VK', 10, 'Wait buckets by interval', 'Wait buckets by interval', 'The waiting buckets'' time by interval.',
     'SUM', 'WAITS', 68, '1', 0, 'QAPYVKSTS', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, 'Interval', 'Seconds',
     'INTERVAL', '<<FNNN_wait>>', '', 'BAR');
