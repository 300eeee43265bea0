-- The trace collections' reports and graphs, over the collection's aliases in QTEMP. The disk
-- reports have no graph: their section is the report section "Disk event reports".
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('GV', 'SUM', 'RUN', 0, 'Collection reports', 'The trace run', 1, NULL, '0', 1, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('GV', 'SUM', 'RUN', 1, 0, '1',
     'SELECT QRNAME, QRSTART, QREND, QRNVRM FROM QTEMP/QAYPERUNI_<<LIBNAME>>_<<MBRNAME>>',
     'Trace run', 'Trace run', 'Name, start, end and release of the trace.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAYPERUNI'),
    ('GV', 'SUM', 'RUN', 2, 0, '1',
     'SELECT MIN(QTITSP) AS FIRSTTIME, MAX(QTITSP) AS LASTTIME, COUNT(*) AS EVENTS FROM QTEMP/QAYPETIDX_<<LIBNAME>>_<<MBRNAME>>',
     'Trace span', 'Trace span', 'The first and last event of the trace and the number of events.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAYPETIDX'),
    ('GV', 'SUM', 'RUN', 3, 0, '1',
     'SELECT QTITY, QTISTY, COUNT(*) AS EVENTS FROM QTEMP/QAYPETIDX_<<LIBNAME>>_<<MBRNAME>> GROUP BY QTITY, QTISTY ORDER BY QTITY, QTISTY',
     'Events by type', 'Events by type', 'The trace''s events counted by type and subtype.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, 'QAYPETIDX'),
    ('GV', 'SUM', 'DISK', 4, 0, '2',
     'SELECT D.QDDASP, D.QDDUNB, COUNT(*) AS DISKOPS, AVG(D.QDDRSP) AS AVGRSP, MAX(D.QDDRSP) AS MAXRSP, MIN(I.QTITSP) AS FIRSTTIME, MAX(I.QTITSP) AS LASTTIME FROM QTEMP/QAYPEDASD_<<LIBNAME>>_<<MBRNAME>> D JOIN QTEMP/QAYPETIDX_<<LIBNAME>>_<<MBRNAME>> I ON I.QRECN = D.QRECN GROUP BY D.QDDASP, D.QDDUNB ORDER BY D.QDDASP, D.QDDUNB',
     'Disk operations by unit', 'Disk operations by unit', 'Operations and response times of each disk unit in the trace.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAYPEDASD'),
    ('GV', 'SUM', 'DISK', 5, 0, '2',
     'SELECT QDDASP AS ASP, QDDOPR, COUNT(*) AS DISKOPS, SUM(QDDSCT) AS SECTORS, AVG(QDDRSP) AS AVGRSP FROM QTEMP/QAYPEDASD_<<LIBNAME>>_<<MBRNAME>> GROUP BY QDDASP, QDDOPR ORDER BY 1, 2',
     'Disk operations by pool', 'Disk operations by pool', 'Reads and writes of each auxiliary storage pool in the trace.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAYPEDASD'),
    ('GV', 'SUM', 'RUN', 6, 0, '1',
     'SELECT I.QRECN, IAD.QRECN AS IAD_QRECN, I.QTITSP, CASE WHEN I.QTITY = 3 THEN I.QTITIMN / 1000000 END AS EVT_JOB, CASE WHEN I.QTITY = 1 THEN I.QTITIMN / 1000000 END AS EVT_PGM_ENTRY FROM QTEMP/QAYPETIDX_<<LIBNAME>>_<<MBRNAME>> I JOIN QTEMP/QAYPEIAD_<<LIBNAME>>_<<MBRNAME>> IAD ON IAD.QRECN = I.QRECN ORDER BY I.QRECN',
     'Events with call stacks over time', 'Events with call stacks over time',
     'The job and program entry events that recorded a call stack, by their time in the trace.',
     '2026-01-05-10.00.00.000000', 2, '', 0, 710, 0, 'QAYPEIAD');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('GV', 1, 'Events by type', 'Events by type', 'The trace''s events of each type and subtype.', 'SUM', 'RUN', 3,
     '1', 0, 'QAYPETIDX', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Event type and subtype', 'Events',
     'QTITY,QTISTY', 'EVENTS', '', 'BAR'),
    ('GV', 2, 'Events with call stacks over time', 'Events with call stacks over time',
     'The events that recorded a call stack; the flyover ends with the event''s stack.', 'SUM', 'RUN', 6, '1', 0,
     'QAYPEIAD', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Record', 'Milliseconds since the trace began',
     'QRECN', 'EVT_JOB,EVT_PGM_ENTRY', 'QTITSP', 'BAR');
