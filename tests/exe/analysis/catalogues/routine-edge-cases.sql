-- Routines the demo's catalogues must not hold, added to a copy of the CS catalogue that
-- only the routine-catalogue test program reads: a VERSION 0 routine, one without text, one
-- needing it, one needing a routine no catalogue or host has, two needing each other, a
-- version 2 routine for queued creation, a function whose text starts with a blank and the
-- job routine, which is made at once even in a queued list; then analyses for the menu: one
-- at position 12, one of running collections only, one with no name that ends the menu
-- before a complete one, and one at position 255 of another type.
-- Every text is a procedure over the aliases program the host already runs.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('TSTVER0', 2, 0, 0, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/TSTVER0 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     '', 'DROP PROCEDURE QZKMGUI/TSTVER0', NULL, '', 'Version 0', '', '', '0', '', '0', ''),
    ('TSTNOTXT', 2, 0, 1, 710, 0, '', '', 'DROP PROCEDURE QZKMGUI/TSTNOTXT', NULL, '', 'No text', '', '', '0', '',
     '0', ''),
    ('TSTNEEDS', 2, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/TSTNEEDS (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     'TSTNOTXT', 'DROP PROCEDURE QZKMGUI/TSTNEEDS', NULL, '', 'Needs a routine without text', '', '', '0', '', '0',
     ''),
    ('TSTBADDEP', 2, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/TSTBADDEP (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     'TSTNOSUCH', 'DROP PROCEDURE QZKMGUI/TSTBADDEP', NULL, '', 'Needs a routine nowhere', '', '', '0', '', '0', ''),
    ('TSTCIRA', 2, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/TSTCIRA (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     'TSTCIRB', 'DROP PROCEDURE QZKMGUI/TSTCIRA', NULL, '', 'Needs TSTCIRB', '', '', '0', '', '0', ''),
    ('TSTCIRB', 2, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/TSTCIRB (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     'TSTCIRA', 'DROP PROCEDURE QZKMGUI/TSTCIRB', NULL, '', 'Needs TSTCIRA', '', '', '0', '', '0', ''),
    ('TSTQUEUE', 2, 0, 2, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/TSTQUEUE (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     '', 'DROP PROCEDURE QZKMGUI/TSTQUEUE', NULL, '', 'Version 2', '', '', '0', '', '0', ''),
    ('TSTFNBLK', 2, 0, 1, 710, 0,
     ' CREATE FUNCTION QZKMGUI/TSTFNBLK (A VARCHAR(10)) RETURNS INTEGER LANGUAGE C PARAMETER STYLE GENERAL '
         || 'EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     '', 'DROP FUNCTION QZKMGUI/TSTFNBLK', NULL, '', 'A function text after a blank', '', '', '0', '', '0', ''),
    ('QZKMGETJOB', 2, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGETJOB (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN VRM CHAR(3)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCRT1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGETJOB', NULL, '', 'The job routine', '', '', '0', '', '0', '');
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('TSTPOS12', 11, 0, 1, 710, 0, 'CALL QZKMGUI/TSTPOS12', '', '', 12, 'Position twelve', '', '', '', '0', '', '0',
     ''),
    ('TSTACTIVE', 11, 0, 1, 710, 0, 'CALL QZKMGUI/TSTACTIVE', '', '', 13, 'Running collections only', '', '', '1',
     '0', '', '0', ''),
    ('TSTNONAME', 11, 0, 1, 710, 0, 'CALL QZKMGUI/TSTNONAME', '', '', 14, '', 'No name', '', '', '0', '', '0', ''),
    ('TSTLATER', 11, 0, 1, 710, 0, 'CALL QZKMGUI/TSTLATER', '', '', 15, 'After the nameless one', '', '', '', '0', '',
     '0', ''),
    ('TSTANYTYPE', 12, 0, 1, 710, 0, 'CALL QZKMGUI/TSTANYTYPE', '', '', 255, 'Any type', '', '', '', '0', '', '0', '');
