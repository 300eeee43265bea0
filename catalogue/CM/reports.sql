-- The workstation watcher's graphs (Hoskel, component CM). Their rows come from the
-- watcher's own snapshot and process caches, not from a statement: the SQL is what the
-- monthly host tables answer, for the analyst's reading.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CM', 'SUM', 'SNAP', 0, 'Workstation snapshots', 'The workstation''s processor, memory and disk every ten seconds',
     1, NULL, '1', '0', 1, 710, 0, '01'),
    ('CM', 'SUM', 'PID', 0, 'Workstation processes', 'The workstation''s busiest processes each minute', 2, NULL,
     '1', '0', 2, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('CM', 'SUM', 'SNAP', 1, 0, '1',
     'SELECT CURTIME, INTERVAL, CPUPCT, MEMPCT, COMMITPCT, DISKPCT FROM <<LIBNAME>>/HSKLSUM_<<MBRNAME>> ORDER BY CURTIME',
     'Workstation snapshots', 'Workstation snapshots', 'Processor, commit, memory and disk busy percents.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, ''),
    ('CM', 'SUM', 'PID', 2, 0, '1',
     'SELECT APPNAME, AVG(CPUPCT) AS AVGCPUPCT FROM <<LIBNAME>>/HSKLDTL_<<MBRNAME>> GROUP BY APPNAME ORDER BY 2 DESC',
     'Applications by CPU', 'Applications by CPU', 'The average processor percent of each application.',
     '2026-01-05-10.00.00.000000', 10, '', 0, 710, 0, ''),
    ('CM', 'SUM', 'PID', 3, 0, '1',
     'SELECT TRIM(USERNAME) AS USERNAME, TRIM(APPNAME) AS APPNAME, COUNT(*) AS SAMPLES, AVG(CPUPCT) AS AVGCPUPCT, MAX(WRKSETSZ) AS WRKSETSZ FROM <<LIBNAME>>/HSKLDTL_<<MBRNAME>> GROUP BY USERNAME, APPNAME ORDER BY 4 DESC',
     'Processes by user and application', 'Processes by user and application',
     'Each user''s applications with their samples, average processor percent and largest working set.',
     '2026-01-05-10.00.00.000000', 0, '', 0, 710, 0, ''),
    ('CM', 'SUM', 'SNAP', 4, 0, '1',
     'SELECT SUBSTR(CHAR(CURTIME), 1, 13) AS SNAPHOUR, COUNT(*) AS SNAPSHOTS, AVG(CPUPCT) AS CPUPCT, MAX(CPUPCT) AS MAXCPUPCT, AVG(DISKPCT) AS DISKPCT FROM <<LIBNAME>>/HSKLSUM_<<MBRNAME>> GROUP BY SUBSTR(CHAR(CURTIME), 1, 13) ORDER BY 1',
     'Snapshots by hour', 'Snapshots by hour', 'The workstation''s processor and disk busy percents, hour by hour.',
     '2026-01-05-10.00.00.000000', 0, '', 0, 710, 0, ''),
    ('CM', 'SUM', 'PID', 5, 0, '1',
     'SELECT CURTIME, INTERVAL, SUM(CPUPCT) AS CPUPCT, SUM(CPUSEC) AS CPUSEC, SUM(WRKSETSZ) AS WRKSETSZ FROM <<LIBNAME>>/HSKLDTL_<<MBRNAME>> WHERE <<SELECTION>> IN ('''', TRIM(CHAR(PID))) GROUP BY CURTIME, INTERVAL ORDER BY CURTIME',
     'Process intervals', 'Process intervals',
     'The chosen process minute by minute (every process when none is chosen).',
     '2026-01-05-10.00.00.000000', 20, '', 0, 710, 0, '');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS, FLYOVERS,
    GRAPHTYPE) VALUES
    ('CM', 1, 'Workstation CPU, commit, memory and disk', 'CPU, commit, memory and disk',
     'The workstation''s snapshots as lines.', 'SUM', 'SNAP', 1, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 0,
     710, 0, 'Time', 'Percent', 'CURTIME', 'CPUPCT,MEMPCT,COMMITPCT,DISKPCT', 'INTERVAL', 'LINE'),
    ('CM', 2, 'Workstation CPU and disk busy', 'CPU and disk busy', 'The processor and disk busy percents as bars.',
     'SUM', 'SNAP', 1, '1', 0, '', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Time', 'Percent', 'CURTIME',
     'CPUPCT,DISKPCT', 'INTERVAL', 'STRATAVBAR'),
    ('CM', 10, 'Workstation applications by CPU', 'Applications by CPU', 'The average processor percent by application.',
     'SUM', 'PID', 2, '1', 0, '', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, 'Application', 'Percent',
     'APPNAME', 'AVGCPUPCT', '', 'STRATAHBAR'),
    ('CM', 11, 'Workstation applications by I/O', 'Applications by I/O', 'The bytes read and written by application.',
     'SUM', 'PID', 2, '1', 0, '', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, 'Application', 'Bytes',
     'APPNAME', 'READBYTES,WRITEBYTES', '', 'STRATAHBAR'),
    ('CM', 12, 'Workstation users by CPU', 'Users by CPU', 'The processor percent of each user.', 'SUM', 'PID', 2, '1',
     0, '', '', '2026-01-05-10.00.00.000000', 1, 0, 710, 0, 'User', 'Percent', 'USERNAME', 'CPUPCT', '',
     'STRATAHBAR'),
    ('CM', 20, 'Workstation process intervals', 'Process intervals',
     'The processor percent of the chosen process, minute by minute.', 'SUM', 'PID', 5, '1', 0, '', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, 'Time', 'Percent', 'CURTIME', 'CPUPCT', 'INTERVAL', 'LINE');

INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('CURTIME', 'Time', '', '', '', '', '', '', '', 'NONE', ''),
    ('INTERVAL', 'Snapshot', '', '', '', '', '', '', '', 'NONE', ''),
    ('CPUPCT', 'CPU (%)', '200,30,30', 'Reds', '2', '1', '1', '0', '0', 'NONE', ''),
    ('MEMPCT', 'Commit (%)', '30,30,200', 'Blues', '2', '1', '1', '0', '0', 'NONE', ''),
    ('COMMITPCT', 'Memory load (%)', '30,160,30', 'Greens', '2', '1', '1', '0', '0', 'NONE', ''),
    ('DISKPCT', 'Disk busy (%)', '200,140,0', 'Oranges', '2', '1', '1', '0', '0', 'NONE', ''),
    ('AVGCPUPCT', 'Average CPU (%)', '200,30,30', 'Reds', '2', '1', '1', '0', '0', 'NONE', ''),
    ('READBYTES', 'Bytes read', '30,30,200', 'Blues', '2', '1', '1', '0', '0', 'NONE', ''),
    ('WRITEBYTES', 'Bytes written', '200,140,0', 'Oranges', '2', '1', '1', '0', '0', 'NONE', ''),
    ('SAMPLES', 'Samples', '', '', '', '', '', '', '', 'NONE', ''),
    ('MAXCPUPCT', 'Highest CPU (%)', '200,30,30', 'Reds', '2', '1', '1', '0', '0', 'NONE', ''),
    ('SNAPSHOTS', 'Snapshots', '', '', '', '', '', '', '', 'NONE', ''),
    ('SNAPHOUR', 'Hour', '', '', '', '', '', '', '', 'NONE', ''),
    ('CPUSEC', 'Processor seconds', '', '', '', '', '', '', '', 'NONE', ''),
    ('WRKSETSZ', 'Working set (bytes)', '', '', '', '', '', '', '', 'NONE', '');

-- The process browse of a month's detail table (category JFB): the process id to pick
-- first, its processor seconds last; the search's condition goes in before its GROUP BY.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('CM', 'JFB', '0', 20, 0, '1',
     'SELECT PID, TRIM(APPNAME) AS APPNAME, TRIM(USERNAME) AS USERNAME, COUNT(*) AS SAMPLES, SUM(CPUSEC) AS CPUSEC FROM <<LIBNAME>>/HSKLDTL_<<COLNAME>> GROUP BY PID, APPNAME, USERNAME ORDER BY 5 DESC',
     'Processes', 'Processes', 'The processes of the month with their samples and processor seconds.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'HSKLDTL');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CM', 0, 'Processes', 'Processes', 'The processes of the month with their samples and processor seconds.', 'JFB',
     '0', 20, '1', 0, 'HSKLDTL', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE');
