-- The maker's situations of disk collections; their statements come with the disk analyses.
INSERT INTO SITUATIONS(ID, COMPID, HIDE, KVDDEFINED, NAME, PROBDESC, RESOLDESC, COLOR, PATTERN, FILTERABLE,
    FILTERDESC, FILTERDFT, SQLSTMT, MINVRM, MAXVRM) VALUES
    (1, 'QX', 0, 1, 'Read response time above 5 ms', 'Problem: Disk reads answered slower than 5 milliseconds.', 'Resolution: Move read-heavy objects to faster units.', '0,0,200', ' ', 0, '', '', '', 710, 0),
    (2, 'QX', 0, 1, 'Write response time above 2 ms', 'Problem: Disk writes answered slower than 2 milliseconds.', 'Resolution: Check the write cache and the unit protection.', '200,0,0', ' ', 0, '', '', '', 710, 0),
    (3, 'QX', 0, 1, 'Unit busy above 40 percent', 'Problem: Disk units were busy more than 40 percent of the time.', 'Resolution: Spread the busiest objects over more units.', '0,128,0', ' ', 0, '', '', '', 710, 0),
    (4, 'QX', 0, 1, 'Write cache full', 'Problem: The write cache was full and writes waited.', 'Resolution: Lower the write rate or add cache.', '128,128,0', ' ', 0, '', '', '', 720, 0);
