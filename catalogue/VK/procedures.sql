-- The routine that makes the QTEMP aliases of a job-wait collection's members: one alias
-- <FILE>_<LIBNAME>_<MBRNAME> over the member of every file of the collector.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMVKCRTA', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMVKCRTA (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMVKCRTA''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMVKCRTA', NULL, '', 'Aliases of a job-wait collection', '', '', '0',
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
    ('QZKMANLVK', 1, 0, 1, 710, 0, '', '', '', 30, 'Situation analysis (job wait)', 'Situations found in the intervals of a job-wait collection', '', '', '0',
     'Situation analysis of <<LIBNAME>>/<<MBRNAME>> made', '0', 'TABLE_NAME LIKE ''QAZKMVKANL%''', 'Wait situations', '1', 'QAZKMVKANL_DTL', '1');
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('QZKMJSAVK', 1, 0, 1, 710, 0, '', '', '', 31, 'Job summary (by job)', 'Job Summary reports by job and thread', '', '', '0',
     'Job summary of <<LIBNAME>>/<<MBRNAME>> made', '0', 'TABLE_NAME LIKE ''QAZKMVKJS%''', '', '0', 'QAZKMVKJS', '1');
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('QZKMJSXVK', 11, 0, 1, 710, 0, '', '', '', 32, 'Job summary index', 'Job Summary reports index by job', '', '', '0',
     'Job summary index of <<LIBNAME>>/<<MBRNAME>> made', '0', 'INDEX_NAME LIKE ''QAZKMVKJX%''', '', '0', '', '1');

-- The split of a job-wait collection: the intervals from..to of every file of the collection
-- become the members of a new collection in the target library; *YES first makes the files.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMVKSPT1', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMVKSPT1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN TOLIB CHAR(10), '
         || 'IN TOMBR CHAR(10), IN RESERVED1 CHAR(10), IN VRM CHAR(6), IN FROMINT INTEGER, IN TOINT INTEGER, '
         || 'IN RESERVED2 INTEGER, IN CRTFILES CHAR(4)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMVKSPT1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMVKSPT1', NULL, '', 'Split a job-wait collection', '', '', '0',
     'Split of collection successful', '0', '');
