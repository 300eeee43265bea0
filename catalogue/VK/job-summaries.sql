-- The job summary of job-wait collections combined over all the collections the analyst
-- chooses in the job summary dialog (202), into the output library's QAZKMVKCJS; the summary
-- by collection is QZKMVKJSUM (201). Its parameters come from the dialog.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMVKCJS', 11, 0, 1, 540, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMVKCJS (IN VRM CHAR(2), IN OUTLIB CHAR(10), IN COLLECTIONS VARCHAR(23000), '
         || 'IN CONDITIONS VARCHAR(32000), IN HAVING VARCHAR(1000), IN OPTIONS CHAR(20), IN FILTER VARCHAR(2000)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMVKCJS''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMVKCJS', 202, 'Combined job summary',
     'Summary of the jobs of job-wait collections over a time range, all collections together', '', '', '0',
     'Combined job summary made in the output library', '0', '');
