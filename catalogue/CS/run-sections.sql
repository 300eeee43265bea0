-- The job summary program's runs: one section for each of its output tables that names
-- the collection, found on the host by the program's FILTER.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID, PROGRAM, DLTPGM) VALUES
    ('CS', 'SUM', 'JOBSUM', 0, 'Job summary', 'Jobs summarised by an analysis run', 6, NULL, '0', '0', 5, 710, 0,
     '01', 'QZKMJBSMCS', 'QZKMDRPTBL');

-- A section of one wait bucket: its menu texts name the bucket's description.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'SUM', 'JOBCPU', 0, 'Processor time of jobs', 'The jobs'' processor time as one wait bucket', 7, NULL,
     '0', '0', 6, 710, 0, '01T');
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'JOBCPU', 22, 0, '2',
     'SELECT JBNAME, SUM(JBCPU) AS JBCPU FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> GROUP BY JBNAME ORDER BY 2 DESC',
     'Jobs by processor time', 'Jobs by <<BUCKETDESC>>', 'The job names with their processor time.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPMJOBMI');
