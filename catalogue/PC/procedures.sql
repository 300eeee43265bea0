-- The routines of the plan-cache component: an existing table recorded in the snapshot
-- directory QUSRSYS/QAUGDBPMD2 as a snapshot or a monitor under a name, the verify that
-- removes the directory's rows whose table is gone, and the extract of a smaller snapshot
-- or monitor by the statement it is given, recorded under its new name.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMPCIMPT', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMPCIMPT (IN LIBNAME CHAR(10), IN TBLNAME CHAR(10), IN SNAPNAME VARCHAR(30)) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMPCIMPT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMPCIMPT', NULL, '', 'Import of a plan-cache snapshot', '', '', '0',
     'Plan-cache snapshot imported', '0', ''),
    ('QZKMDBIMPT', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMDBIMPT (IN LIBNAME CHAR(10), IN TBLNAME CHAR(10), IN SNAPNAME VARCHAR(30)) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMDBIMPT''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMDBIMPT', NULL, '', 'Import of a database monitor', '', '', '0',
     'Database monitor imported', '0', ''),
    ('QZKMDBVFY', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMDBVFY () LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMDBVFY''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMDBVFY', NULL, '', 'Verify of the snapshot directory', '', '', '0',
     'Snapshot directory verified', '0', ''),
    ('QZKMPCSPT3', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMPCSPT3 (IN SRCFILE CHAR(21), IN LIBNAME CHAR(10), IN TBLNAME CHAR(10), IN SNAPNAME VARCHAR(30), IN EXTRACT VARCHAR(32000), IN MONITOR INTEGER) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMPCSPT3''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMPCSPT3', NULL, '', 'Extract of a plan-cache snapshot or monitor', '', '', '0',
     'Snapshot extracted', '0', '');
