-- The category whose section lists the generate-report lists saved in the user-defined
-- reports database (QAZKMRGEN), one sub-section a list.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH, SGRAPH,
    SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('CS', 'SUM', 'FAVS', 0, 'Saved report lists', 'Generate-report lists saved in the user-defined reports database',
     90, NULL, '0', '1', 90, 710, 0, '01');
