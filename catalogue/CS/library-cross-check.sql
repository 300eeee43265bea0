-- The library properties' cross check of a system-collection library: every collection file of
-- the library with the number of collections (members) it holds, against the collections of
-- QAPMCONF; a file with fewer members than QAPMCONF misses data of a collection.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'COL', '', 99, 0, '3',
     'SELECT T.SYSTEM_TABLE_NAME AS FILENAME, COUNT(*) AS COLLECTIONS, (SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT C WHERE C.SYSTEM_TABLE_SCHEMA = ''<<LIB>>'' AND C.SYSTEM_TABLE_NAME = ''QAPMCONF'') AS CONFIGURED FROM QSYS2/SYSPARTITIONSTAT T WHERE T.SYSTEM_TABLE_SCHEMA = ''<<LIB>>'' AND T.SYSTEM_TABLE_NAME LIKE ''QAPM%'' GROUP BY T.SYSTEM_TABLE_NAME ORDER BY 1',
     'Library cross check', 'Library cross check',
     'The collection files of the library and the collections each holds, against its configured collections.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, '');
