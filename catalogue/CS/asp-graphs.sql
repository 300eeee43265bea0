-- The disk activity of one ASP by interval: the ASP is chosen when the graph opens.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'DISK', 306, 0, '3',
     'SELECT INTNUM, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>>'
         || char(13) || char(10) || 'WHERE TRIM(DSASP) = ''<<DSASP>>'''
         || char(13) || char(10) || 'GROUP BY INTNUM ORDER BY INTNUM',
     'Disk operations of the chosen ASP by interval', 'Disk operations of an ASP', 'Reads and writes of the disk units of the chosen ASP in every interval.',
     '2026-01-05-10.00.00.000000', 41, '', 0, 710, 0, NULL, 'QAPMDISK');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 41, 'Disk operations of the chosen ASP by interval', 'Disk operations of an ASP',
     'Reads and writes of one ASP by interval.', 'SUM', 'DISK', 306, '3', 0, 'QAPMDISK', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval', 'Operations', 'INTNUM', 'DSRDS,DSWRTS', 'INTNUM',
     'BAR');
