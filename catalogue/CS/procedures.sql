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

-- Routines that the collection components make sure of when they open; each binds the
-- server library's program of the same name.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSSUM3', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSSUM3 (IN LIBNAME CHAR(10), IN COLNAME CHAR(10), IN OPTIONS VARCHAR(128)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSSUM3''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSSUM3', NULL, '', 'Summarizes a system collection by interval', '', '', '0', '', '0', ''),
    ('QZKMENUMS', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMENUMS (IN LIBNAME CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMENUMS''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMENUMS', NULL, '', 'Makes the code description tables of a library', '', '', '0', '', '0', ''),
    ('QZKMPCRM', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMPCRM (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMPCRM''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMPCRM', NULL, '', 'Removes a plan cache snapshot', '', '', '0', '', '0', ''),
    ('QZKMPCRM0', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMPCRM0 (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMPCRM0''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMPCRM0', NULL, '', 'Removes the statements of a plan cache snapshot', '', '', '0', '', '0', ''),
    ('QZKMPCRM1', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMPCRM1 (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMPCRM1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMPCRM1', NULL, '', 'Removes the analyses of a plan cache snapshot', '', '', '0', '', '0', ''),
    ('QZKMCSPCR2', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSPCR2 (IN LIBNAME CHAR(10), IN COLNAME CHAR(10), IN OUTLIB CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSPCR2''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSPCR2', NULL, '', 'Plan cache rows of the intervals of a system collection', '', '', '0', '', '0', '');

-- The preparation of a library for copied system collections: the collector's QAPM* files
-- made afresh in the library, without members.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSLIB1', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSLIB1 (IN LIBNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSLIB1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSLIB1', NULL, '', 'Prepare a library for system collections', '', '', '0',
     'QAPM* files copied to library successfully', '0', '');

-- The situation analysis of a system collection: QZKMCSA3 with 'Y' makes the collection's
-- empty situations table; QZKMCSAU2 adds the rows one situation's statement finds in it.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSAU2', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSAU2 (IN COLKEY CHAR(20), IN STMT VARCHAR(32000)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSAU2''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSAU2', NULL, '', 'Runs one situation over a system collection', '', '', '0',
     'Situation executed successfully', '0', ''),
    ('QZKMCSA3', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSA3 (IN COLKEY CHAR(20), IN CRTTBL CHAR(1), IN VRM INTEGER) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSA3''',
     'QZKMCSAU2', 'DROP PROCEDURE QZKMGUI/QZKMCSA3', 2, 'Situation analysis', 'Finds the situations in the intervals of a system collection', '', '', '0',
     'Situation analysis of <<LIBNAME>>/<<MBRNAME>> made', '0', '');

-- The job and user names of a system collection's job files replaced for good, so that the
-- collection can be shown in a demonstration.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSXRF1', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSXRF1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSXRF1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSXRF1', 3, 'Change sensitive user data', 'Replaces the job and user names of a system collection', '', '', '0',
     'Job and user names of <<LIBNAME>>/<<MBRNAME>> replaced', '0', '');
