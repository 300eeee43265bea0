-- A job's rows of a collection, for the collection's "find job": every interval it ran in,
-- its task count and its name. <<JOBINFO>> is the job's name padded to 16, its user and
-- its number.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'COL', '', 1091, 0, '3',
     'SELECT INTNUM AS INTERVAL, CHAR(HEX(JBTDE)) AS TASKCOUNT, TRIM(JBNAME) CONCAT ''/'' CONCAT TRIM(JBUSER) CONCAT ''/'' CONCAT JBNBR CONCAT '': '' CONCAT JBTHID AS OBJNAME FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> WHERE SUBSTR(JBNAME CONCAT ''          '', 1, 10) CONCAT ''      '' CONCAT SUBSTR(JBUSER CONCAT ''          '', 1, 10) CONCAT JBNBR = ''<<JOBINFO>>'' ORDER BY INTNUM, JBTDE',
     'Find job', 'Find job', 'The intervals, task counts and threads of one job of the collection.',
     '2026-01-05-10.00.00.000000', 91, '', 0, 710, 0, NULL, 'QAPMJOBMI');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 91, 'Find job', 'Find job', 'The intervals, task counts and threads of one job of the collection.', 'COL', '',
     1091, '3', 0, 'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, '', '', '', '', '', 'TABLE');

-- The found job's graph of the job-pair dialog: the job's threads, interval by interval.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'ODG', 'JOBSEL', 61, 0, '2',
     'SELECT QMI.INTNUM, QMI.DTETIM, SUM(QMI.JBCPU) AS JBCPU, SUM(QMI.JBDBR + QMI.JBNDB) AS JBREADS FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI WHERE <<OBJSELECTION>> GROUP BY QMI.INTNUM, QMI.DTETIM ORDER BY QMI.INTNUM',
     'CPU and reads of the found <<OBJTYPE>> by interval', 'CPU and reads of the found <<OBJTYPE>> by interval',
     'Processor time and synchronous reads of the found job in every interval.',
     '2026-01-05-10.00.00.000000', 1, '', 0, 710, 0, NULL, 'QAPMJOBMI');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 1, 'CPU and reads of the found <<OBJTYPE>> by interval', 'CPU and reads of the found <<OBJTYPE>> by interval',
     'Processor time and synchronous reads of the found job in every interval.', 'ODG', 'JOBSEL', 61, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Milliseconds', 'DTETIM',
     'JBCPU', 'INTNUM,JBREADS', 'LINE');
