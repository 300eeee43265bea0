-- The Tamrisk reports over a collection's two tables: temporary storage by job
-- (QAZKMSYSTMPSTG_<name>) and of the whole system (QAZKMSYSTMPSTGSNAP_<name>).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('TS', 'SUM', 'JOBS', 0, 'Temporary storage by job', 'The temporary storage of each job at each interval', 1,
     NULL, '0', '0', 1, 710, 0, '01'),
    ('TS', 'SUM', 'SYSTEM', 0, 'Temporary storage of the system',
     'The temporary storage of the whole system at each interval', 2, NULL, '0', '0', 2, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('TS', 'SUM', 'JOBS', 1, 0, '1',
     'SELECT INTNUM, INTERVALTIME, JOBNAME, TMPSTGMB FROM <<LIBNAME>>/QAZKMSYSTMPSTG_<<MBRNAME>> ORDER BY INTNUM, TMPSTGMB DESC',
     'Temporary storage by job and interval', 'By job and interval',
     'Each job''s temporary storage at each interval, the largest first.', '2026-01-05-10.00.00.000000', NULL, '', 0,
     710, 0, ''),
    ('TS', 'SUM', 'JOBS', 2, 0, '1',
     'SELECT JOBNAME, MAX(TMPSTGMB) AS TMPSTGMAX, AVG(TMPSTGMB) AS TMPSTGAVG FROM <<LIBNAME>>/QAZKMSYSTMPSTG_<<MBRNAME>> GROUP BY JOBNAME ORDER BY 2 DESC',
     'Largest temporary storage by job', 'Largest by job',
     'The largest and average temporary storage of each job over the collection.', '2026-01-05-10.00.00.000000', NULL,
     '', 0, 710, 0, ''),
    ('TS', 'SUM', 'SYSTEM', 3, 0, '1',
     'SELECT INTNUM, INTERVALTIME, SYSTMPSTGMB FROM <<LIBNAME>>/QAZKMSYSTMPSTGSNAP_<<MBRNAME>> ORDER BY INTNUM',
     'System temporary storage by interval', 'System by interval',
     'The temporary storage of the whole system at each interval.', '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0,
     '');

INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('INTNUM', 'Interval number', '', '', '', '', '', '', '', 'NONE', ''),
    ('INTERVALTIME', 'Interval time', '', '', '', '', '', '', '', 'NONE', ''),
    ('JOBNAME', 'Job', '', '', '', '', '', '', '', 'NONE', ''),
    ('TMPSTGMB', 'Temporary storage (MB)', '0,0,255', 'Blues', '2', '0', '1', '0', '0', 'NONE', ''),
    ('TMPSTGMAX', 'Largest temporary storage (MB)', '', '', '', '', '', '', '', 'NONE', ''),
    ('TMPSTGAVG', 'Average temporary storage (MB)', '', '', '', '', '', '', '', 'NONE', ''),
    ('SYSTMPSTGMB', 'System temporary storage (MB)', '0,128,0', 'Greens', '2', '0', '1', '0', '0', 'NONE', '');
