-- The routine that makes the QTEMP aliases of a trace collection's members: one alias
-- <FILE>_<LIBNAME>_<MBRNAME> over the member of every file of the collector.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMGVCRTA', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVCRTA (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVCRTA''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVCRTA', NULL, '', 'Aliases of a trace collection', '', '', '0',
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
    ('QZKMSUMGV', 1, 0, 1, 710, 0, '', '', '', 30, 'Trace summary (by program)', 'Trace summaries by program and job', '', '', '0',
     'Trace summary of <<LIBNAME>>/<<MBRNAME>> made', '0', 'TABLE_NAME LIKE ''QAZKMGVS%''', '', '0', 'QAZKMGVS', '1');
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('QZKMSYSGV', 1, 0, 1, 710, 0, '', '', '', 31, 'System trace index', 'Trace collections of the whole system', '', '', '0',
     'System trace index made', '1', 'TABLE_NAME LIKE ''QAZKMGVX%''', 'System trace index', '0', 'QAZKMGVX', '1');

-- The split of a trace collection: the events between two timestamps become a new
-- collection in the target library, with the trace's other files copied whole.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMGVSPT', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVSPT (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN TOLIB CHAR(10), '
         || 'IN TOMBR CHAR(10), IN RESERVED1 CHAR(10), IN VRM CHAR(6), IN STARTTS CHAR(26), IN ENDTS CHAR(26)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVSPT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVSPT', NULL, '', 'Split a trace collection', '', '', '0',
     'Split of collection successful', '0', '');

-- The trace's events by type and subtype in a time range, into <LIBNAME>/QAZKMGVEVT; the
-- time filter asks for the range.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMGVEVTS', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVEVTS (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN STARTTS CHAR(26), '
         || 'IN ENDTS CHAR(26), IN RANGESIZE CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA '
         || 'EXTERNAL NAME ''QZKMGUI/QZKMGVEVTS''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVEVTS', 40, 'Events by type in a time range',
     'The trace''s events by type and subtype between two times', '', '', '0',
     'Events of <<LIBNAME>>/<<MBRNAME>> in the time range counted', '0', '');
