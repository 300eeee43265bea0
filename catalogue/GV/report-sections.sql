-- The trace collections' report sections: the run and disk reports listed in report menus
-- (SGRAPH 0) beside the run's graph section.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('GV', 'SUM', 'RUN', 0, 'Trace run reports', 'Name, span and events of the trace', 3, NULL, '0', '0', 3, 710, 0,
     '01'),
    ('GV', 'SUM', 'DISK', 0, 'Disk event reports', 'Disk operations of the trace', 4, NULL, '0', '0', 4, 710, 0,
     '01');
