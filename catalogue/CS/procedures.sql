-- The routine that makes the QTEMP aliases of a system collection's members: one alias
-- <FILE>_<LIBNAME>_<MBRNAME> over the member of every file of the collector.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSCRT1', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSCRT1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSCRT1', NULL, '', 'Aliases of a system collection', '', '', '0',
     'Aliases of <<LIBNAME>>/<<MBRNAME>> made', '0', '');

-- The search over collections: runs a statement with <<LIBNAME>> and <<MBRNAME>> for every
-- member of a file in the libraries a filter matches, into one table QZKMSRnnnn of the
-- output library labelled with the description.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMSEARCH', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMSEARCH (IN STMT VARCHAR(32000), IN OUTLIB CHAR(10), '
         || 'IN LIBFILTER CHAR(10), IN FILENAME CHAR(10), IN TEXT VARCHAR(50)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMSEARCH''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMSEARCH', NULL, '', 'Search collections', '', '', '0',
     'Table created successfully.', '0', '');

-- Analyses whose output tables the SQL tables folder counts by FILTER; the routines
-- themselves are the server library's.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('QZKMANLCS', 1, 0, 1, 710, 0, '', '', '', 30, 'Situation analysis (system)', 'Situations found in the intervals of a system collection', '', '', '0',
     'Situation analysis of <<LIBNAME>>/<<MBRNAME>> made', '0', 'TABLE_NAME LIKE ''QAZKMCSANL%''', '', '1', 'QAZKMCSANL', '1');

-- The deletion of a system collection that ROVADEZ/DLTCSCOL runs: the members of the
-- collector's files, the analysis tables and the collections cache row.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSDLT1', 1, 0, 1, 720, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSDLT1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSDLT1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSDLT1', NULL, '', 'Delete a system collection', '', '', '0',
     'Deleted collection <<LIBNAME>>/<<MBRNAME>>', '0', '');
