-- (Kept with the server library's routines every host component looks in.)
-- The server library's routines that drop a table or member statistics collection: its
-- snapshot table and, when there is one, its delta table.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMTBDLT', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMTBDLT (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMTBDLT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMTBDLT', NULL, '', 'Deletes a table statistics collection', '', '', '0',
     'Deleted collection successfully', '0', ''),
    ('QZKMMBDLT', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMMBDLT (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMMBDLT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMMBDLT', NULL, '', 'Deletes a member statistics collection', '', '', '0',
     'Deleted collection successfully', '0', '');
