-- The library properties' cross check of a collection library: every file of the library with
-- the members (collections) and rows it holds, against the members of the library's fullest
-- file; a file with fewer members misses data of a collection.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('GV', 'COL', '', 99, 0, '3',
     'SELECT T.SYSTEM_TABLE_NAME AS FILENAME, COUNT(*) AS COLLECTIONS, SUM(T.NUMBER_ROWS) AS ROWS_HELD, (SELECT MAX(M.MEMBERS) FROM (SELECT COUNT(*) AS MEMBERS FROM QSYS2/SYSPARTITIONSTAT C WHERE C.SYSTEM_TABLE_SCHEMA = ''<<LIB>>'' GROUP BY C.SYSTEM_TABLE_NAME) M) AS MOST_COLLECTIONS FROM QSYS2/SYSPARTITIONSTAT T WHERE T.SYSTEM_TABLE_SCHEMA = ''<<LIB>>'' GROUP BY T.SYSTEM_TABLE_NAME ORDER BY 1',
     'Library cross check', 'Library cross check',
     'The files of the library and the collections each holds, against the fullest file''s collections.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, '');
