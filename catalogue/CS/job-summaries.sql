-- The job summaries over system collections the analyst chooses in the job summary dialog:
-- by collection (201) into the output library's QAZKMCSJSM, and combined over all of them
-- (202) into its QAZKMCSCJS. Their parameters come from the dialog.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMCSJSUM', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSJSUM (IN VRM CHAR(2), IN OUTLIB CHAR(10), IN COLLECTIONS VARCHAR(23000), '
         || 'IN CONDITIONS VARCHAR(32000), IN HAVING VARCHAR(1000), IN OPTIONS CHAR(20), IN FILTER VARCHAR(2000)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSJSUM''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSJSUM', 201, 'Job summary',
     'Summary of the jobs of system collections over a time range, by collection', '', '', '0',
     'Job summary made in the output library', '0', ''),
    ('QZKMCSCJS1', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSCJS1 (IN VRM CHAR(2), IN OUTLIB CHAR(10), IN COLLECTIONS VARCHAR(23000), '
         || 'IN TIMECOND VARCHAR(1000), IN JOBCOND VARCHAR(32000), IN USERCOND VARCHAR(8000), IN SBSCOND VARCHAR(8000), '
         || 'IN HAVING VARCHAR(1000), IN OPTIONS CHAR(20), IN FILTER VARCHAR(2000)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCSCJS1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCSCJS1', 202, 'Combined job summary',
     'Summary of the jobs of system collections over a time range, all collections together', '', '', '0',
     'Combined job summary made in the output library', '0', '');
