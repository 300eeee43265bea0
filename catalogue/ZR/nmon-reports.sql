-- The imported nmon collections' reports (component ZR, category SUM) on a host analysis
-- database; <<MBRNAME>> is the collection. A section's SQRYVER is one of the versions a
-- collection's data ids give: 1 every collection, 62 one with network data. <<FNNN_DISKS>>
-- and <<FNNN_NET>> become F2 onwards, one column per disk or adapter of the collection, each
-- snapshot's figures averaged over its interval.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('ZR', 'SUM', 'NMSUM', 1, 'CPU and disk reports', 'The partition''s CPU and disks interval by interval',
     2001, NULL, '1', '0', 1, 710, 0, '01'),
    ('ZR', 'SUM', 'NMNET', 62, 'Network reports', 'The partition''s network adapters interval by interval',
     2002, NULL, '1', '0', 2, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE, DBTYPE) VALUES
    ('ZR', 'SUM', 'NMSUM', 2001, 1, '1',
     'SELECT INTERVAL, INTENDSTR, USRCPUPCT, SYSCPUPCT, WAITPCT, IDLEPCT, TOTCPUPCT FROM <<LIBNAME>>/NMISUM_<<MBRNAME>> ORDER BY INTERVAL',
     'CPU utilisation by interval', 'CPU utilisation by interval',
     'User, system, wait and idle CPU percentages of each interval.',
     '2027-01-04-05.00.00.000000', 0, '', 0, 710, 0, '', 0),
    ('ZR', 'SUM', 'NMSUM', 2002, 1, '1',
     'SELECT D.F1 AS SNAPSHOT, <<FNNN_DISKS>> FROM <<LIBNAME>>/NMDB_<<MBRNAME>> D LEFT JOIN <<LIBNAME>>/NMINTI_<<MBRNAME>> I ON I.INTERVAL = CASE WHEN D.F1 LIKE ''T%'' THEN INTEGER(SUBSTR(D.F1, 2)) END WHERE D.DATAID = ''DISKBUSY'' AND D.F1 LIKE ''T%'' GROUP BY D.SEQ, D.F1 ORDER BY D.SEQ',
     'Disk busy by snapshot', 'Disk busy by snapshot',
     'Each disk''s percent busy, one column per disk, snapshot by snapshot.',
     '2027-01-04-05.00.00.000000', 0, '', 0, 710, 0, '', 0),
    ('ZR', 'SUM', 'NMSUM', 2003, 1, '1',
     'SELECT DISK, AVG(DISKBUSY) AS DISKBUSY, AVG(DISKREAD) AS DISKREAD, AVG(DISKWRITE) AS DISKWRITE, AVG(DISKXFER) AS DISKXFER FROM <<LIBNAME>>/NMDISK_<<MBRNAME>> WHERE DISK <<DISKNAMEFILTER>> GROUP BY DISK ORDER BY DISK',
     'Disk averages', 'Disk averages',
     'Each disk''s average busy, read and write KB/s and transfers over the collection.',
     '2027-01-04-05.00.00.000000', 0, '', 0, 710, 0, '', 0),
    ('ZR', 'SUM', 'NMNET', 2011, 62, '1',
     'SELECT D.F1 AS SNAPSHOT, <<FNNN_NET>> FROM <<LIBNAME>>/NMDB_<<MBRNAME>> D LEFT JOIN <<LIBNAME>>/NMINTI_<<MBRNAME>> I ON I.INTERVAL = CASE WHEN D.F1 LIKE ''T%'' THEN INTEGER(SUBSTR(D.F1, 2)) END WHERE D.DATAID = ''NET'' AND D.F1 LIKE ''T%'' GROUP BY D.SEQ, D.F1 ORDER BY D.SEQ',
     'Network I/O by snapshot', 'Network I/O by snapshot',
     'Each adapter''s read and write KB/s, one column per figure, snapshot by snapshot.',
     '2027-01-04-05.00.00.000000', 0, '', 0, 710, 0, '', 0);

INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('INTERVAL', 'Interval', '', '', '', '', '', '', '', 'NONE', ''),
    ('INTENDSTR', 'Interval end', '', '', '', '', '', '', '', 'NONE', ''),
    ('USRCPUPCT', 'User CPU %', '', '', '', '', '', '', '', 'NONE', ''),
    ('SYSCPUPCT', 'System CPU %', '', '', '', '', '', '', '', 'NONE', ''),
    ('WAITPCT', 'Wait %', '', '', '', '', '', '', '', 'NONE', ''),
    ('IDLEPCT', 'Idle %', '', '', '', '', '', '', '', 'NONE', ''),
    ('TOTCPUPCT', 'Total CPU %', '', '', '', '', '', '', '', 'NONE', ''),
    ('SNAPSHOT', 'Snapshot', '', '', '', '', '', '', '', 'NONE', ''),
    ('DISK', 'Disk', '', '', '', '', '', '', '', 'NONE', ''),
    ('DISKBUSY', 'Busy %', '', '', '', '', '', '', '', 'NONE', ''),
    ('DISKREAD', 'Read KB/s', '', '', '', '', '', '', '', 'NONE', ''),
    ('DISKWRITE', 'Write KB/s', '', '', '', '', '', '', '', 'NONE', ''),
    ('DISKXFER', 'Transfers/s', '', '', '', '', '', '', '', 'NONE', '');
