-- (Kept with the server library's routines every host component looks in.)
-- The delete of an imported nmon collection: its tables of the library.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMZRNMDL', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMZRNMDL (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMZRNMDL''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMZRNMDL', NULL, '', 'Deletes an nmon collection', '', '', '0',
     'Deleted collection successfully', '0', '');
