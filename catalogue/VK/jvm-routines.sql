-- (Kept with the server library's routines every host component looks in.)
-- The delete of a JVM collection: the garbage collection tables of its job.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMJVDLT', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMJVDLT (IN LIBNAME CHAR(10), IN COLNAME VARCHAR(30)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMJVDLT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMJVDLT', NULL, '', 'Deletes a JVM collection', '', '', '0',
     'Deleted collection successfully', '0', '');
