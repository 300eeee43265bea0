-- The routine that makes the QTEMP aliases of a disk collection's members: one alias
-- <FILE>_<LIBNAME>_<MBRNAME> over the member of every file of the collector.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMQXCRTA', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMQXCRTA (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMQXCRTA''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMQXCRTA', NULL, '', 'Aliases of a disk collection', '', '', '0',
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
    ('QZKMSUMQX', 1, 0, 1, 710, 0, '', '', '', 30, 'Disk summary (by unit)', 'Disk response summaries by unit', '', '', '0',
     'Disk summary of <<LIBNAME>>/<<MBRNAME>> made', '0', 'TABLE_NAME LIKE ''QAZKMQXS%''', '', '0', 'QAZKMQXS', '1');
