-- Selection-over-time graphs of the job-pair dialog: the chosen job, generic job, current
-- user or subsystem of a collection, interval by interval.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'ODG', 'JOBSEL', 0, 'Selected jobs over time', 'One job or grouping value by interval', 60, NULL, '0', 1,
     710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'ODG', 'JOBSEL', 60, 0, '2',
     'SELECT QMI.INTNUM, QMI.DTETIM, SUM(QMI.JBCPU) AS JBCPU, COUNT(*) AS JOBROWS FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI WHERE <<OBJSELECTION>> GROUP BY QMI.INTNUM, QMI.DTETIM ORDER BY QMI.INTNUM',
     'CPU of the selected <<OBJTYPE>> by interval', 'CPU of the selected <<OBJTYPE>> by interval',
     'Processor time of the chosen job or grouping value in every interval.',
     '2026-01-05-10.00.00.000000', 60, '', 0, 710, 0, NULL, 'QAPMJOBMI');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 60, 'CPU of the selected <<OBJTYPE>> by interval', 'CPU of the selected <<OBJTYPE>> by interval',
     'Processor time of the chosen job or grouping value in every interval.', 'ODG', 'JOBSEL', 60, '2', 0,
     'QAPMJOBMI', '', '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Milliseconds', 'DTETIM',
     'JBCPU', 'INTNUM,JOBROWS', 'LINE');
