-- The graph categories of the job-wait row menus (a tree under SPARENTID, by grouping in
-- JOBGRPS), the holder reports and the call-stack reports of a selected entry.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH, SGRAPH,
    SORDER, MINVRM, MAXVRM, INTERNAL, MODE, JOBGRPS) VALUES
    ('VK', 'ODG', 'THREAD', 0, 'Thread graphs', 'Graphs of one thread or task', 100, NULL, '0', '1', 1, 710, 0, NULL, NULL, '0'),
    ('VK', 'ODG', 'THRSIG', 3, 'Wait signatures', 'Wait signatures of the thread', 101, 100, '0', '1', 1, 710, 0, NULL, NULL, NULL),
    ('VK', 'ODG', 'THROBJ', 0, 'Thread graphs', 'Objects the thread waited on', 102, NULL, '0', '1', 2, 710, 0, NULL, NULL, ''),
    ('VK', 'ODG', 'THRINT', 0, 'Collector internals', 'Graphs for the collector''s own users', 103, NULL, '0', '1', 3, 710, 0, 1, NULL, NULL),
    ('VK', 'ODG', 'THRADV', 0, 'Advanced thread graphs', 'Advanced graphs of the thread', 104, NULL, '0', '1', 4, 710, 0, 0, 2, NULL),
    ('VK', 'ODG', 'THRSUM', 1, 'Summarised thread graphs', 'Graphs of a summarised collection', 105, NULL, '0', '1', 5, 710, 0, NULL, NULL, NULL),
    ('VK', 'ODG', 'JOBGPH', 0, 'Job graphs', 'Graphs of the whole job', 106, NULL, '0', '1', 6, 710, 0, NULL, NULL, '1');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('VK', 'DTL', 'HOLDER', 40, 3, '2',
     'SELECT INTERVAL, TDEJOBNAME, CURRWTDUR FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = (SELECT MAX(W.HTASKCNT) FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> W WHERE W.TASKCOUNT = <<TASKCOUNT>> AND W.INTERVAL = <<INTERVAL>>) ORDER BY INTERVAL',
     'Holder by interval', 'Holder by interval', 'What the holder of the wait did in each interval.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'DTL', 'HOLDER', 41, 3, '2',
     'SELECT WOOBJNAM, WOOBJTYP, COUNT(*) AS WAITERS FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = (SELECT MAX(W.HTASKCNT) FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> W WHERE W.TASKCOUNT = <<TASKCOUNT>> AND W.INTERVAL = <<INTERVAL>>) GROUP BY WOOBJNAM, WOOBJTYP',
     'Holder''s own waits', 'Holder''s own waits', 'The objects the holder itself waited on.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'DTL', 'HOLDERIDL', 42, 3, '2',
     'SELECT INTERVAL, TDEJOBNAME FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = (SELECT MAX(W.HTASKCNT) FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> W WHERE W.TASKCOUNT = <<TASKCOUNT>> AND W.INTERVAL = <<INTERVAL>>) ORDER BY INTERVAL',
     'Holder of a summarised collection', 'Holder of a summarised collection', 'The holder by interval, summarised.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'CS1', '1', 50, 3, '2',
     'SELECT TASKCOUNT, INTERVAL, RRN(S) AS STACK_RRN FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> S WHERE STACK LIKE <<STACKSEARCH>>',
     'Threads with the selected call levels', 'Threads with the selected call levels', 'Every thread whose stack holds the selected levels that far apart.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKSTK'),
    ('VK', 'CS1', 'TBT', 51, 3, '2',
     'SELECT TASKCOUNT, INTERVAL FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> WHERE LOCATE(X''<<TBTADDR>>'', STACK) > 0',
     'Threads calling this procedure', 'Threads calling this procedure', 'Every thread whose stack holds the selected procedure.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKSTK'),
    ('VK', 'CS1', 'INT', 52, 3, '2',
     'SELECT TASKCOUNT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> WHERE INTERVAL = <<INTERVAL>>',
     'Call stacks of the interval', 'Call stacks of the interval', 'The call stacks of the selected interval.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKSTK');
