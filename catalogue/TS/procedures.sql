-- The Tamrisk routines of the server library: the delete of a collection (its two tables and
-- its run-information row).
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMSTDLT', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMSTDLT (IN LIBNAME CHAR(10), IN COLNAME CHAR(10)) LANGUAGE C '
         || 'PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMSTDLT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMSTDLT', NULL, '', 'Deletes a temporary storage collection', '', '', '0',
     'Deleted collection successfully', '0', '');
