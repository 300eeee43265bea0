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

-- Analyses whose output tables the SQL tables folder counts by FILTER: the trace's events
-- by job and program into QAZKMGVS_<collection>, the system's traces into QAZKMGVX.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('QZKMSUMGV', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMSUMGV (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMSUMGV''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMSUMGV', 30, 'Trace summary (by program)', 'Trace summaries by program and job', '', '', '0',
     'Trace summary of <<LIBNAME>>/<<MBRNAME>> made', '0', 'TABLE_NAME LIKE ''QAZKMGVS%''', '', '0', 'QAZKMGVS', '1');
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('QZKMSYSGV', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMSYSGV (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMSYSGV''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMSYSGV', 31, 'System trace index', 'Trace collections of the whole system', '', '', '0',
     'System trace index made', '1', 'TABLE_NAME LIKE ''QAZKMGVX%''', 'System trace index', '0', 'QAZKMGVX', '1');

-- The host's statistics report of a hierarchical statistics trace writes PEXSTATSHIER_ tables;
-- the product runs nothing for them (no menu position), the SQL tables folder lists them.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER, SQLTABLEFLDR, SHOWPARMS,
    TABLENAME, SQRYVER2) VALUES
    ('PEXSTATS', 1, 0, 1, 710, 0, '', '', '', NULL, 'Statistics hierarchy',
     'Hierarchical statistics of a trace by program', '', '', '0', '', '0', 'TABLE_NAME LIKE ''PEXSTATSHIER%''', '',
     '1', 'PEXSTATSHIER', '1');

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
     'Events of <<LIBNAME>>/<<MBRNAME>> in the time range counted', '0', ''),
    ('QZKMGVSH2', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVSH2 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN TASKCOUNT CHAR(16), '
         || 'IN JOBKEY CHAR(58)) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA '
         || 'EXTERNAL NAME ''QZKMGUI/QZKMGVSH2''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVSH2', 41, 'Events of selected jobs',
     'The events of the jobs and threads chosen from the trace, by type and subtype', '', '', '0',
     'Events of the selected jobs of <<LIBNAME>>/<<MBRNAME>> counted', '0', ''),
    ('QZKMGVPIO3', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVPIO3 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN STARTTS CHAR(26), '
         || 'IN ENDTS CHAR(26), IN MAPPING CHAR(10), IN RANGESIZE CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVPIO3''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVPIO3', 42, 'Disk I/O by response time',
     'The trace''s physical disk operations by response-time bucket of a mapping between two times', '', '', '0',
     'Disk I/O of <<LIBNAME>>/<<MBRNAME>> by response time counted', '0', ''),
    ('QZKMGVSTK1', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVSTK1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN OPTIONS CHAR(7), '
         || 'IN STARTTS CHAR(26), IN ENDTS CHAR(26), IN RESERVED CHAR(1)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVSTK1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVSTK1', 43, 'Call stacks summary',
     'The trace''s events with a call stack counted by stack between two times', '', '', '0',
     'Call stacks of <<LIBNAME>>/<<MBRNAME>> counted', '0', ''),
    ('QZKMGVPIOC', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVPIOC (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN MOSTUNITS INTEGER) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVPIOC''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVPIOC', 44, 'Hot data by disk unit',
     'The trace''s disk units with the most physical disk operations', '', '', '0',
     'Hot data of <<LIBNAME>>/<<MBRNAME>> counted', '0', ''),
    ('QZKMGVCMN1', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVCMN1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN STARTTS CHAR(26), '
         || 'IN ENDTS CHAR(26), IN OPTIONS CHAR(5), IN RESERVED1 CHAR(10), IN RESERVED2 CHAR(10), '
         || 'IN RESERVED3 CHAR(10), IN RESERVED4 CHAR(10)) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA '
         || 'EXTERNAL NAME ''QZKMGUI/QZKMGVCMN1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVCMN1', 46, 'TCP/IP communications',
     'The trace''s TCP/IP events by operation, connection, socket and port between two times', '', '', '0',
     'TCP/IP events of <<LIBNAME>>/<<MBRNAME>> counted', '0', ''),
    ('QZKMGVSDF1', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVSDF1 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN CALLLEVELS INTEGER) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVSDF1''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVSDF1', 45, 'Statistics by program',
     'A statistics collection''s programs by processor time to a number of call levels', '', '', '0',
     'Statistics of <<LIBNAME>>/<<MBRNAME>> summarised', '0', ''),
    ('QZKMGVTPRF', 11, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVTPRF (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN FEWEST CHAR(10), '
         || 'IN STARTTS CHAR(26), IN ENDTS CHAR(26)) LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA '
         || 'EXTERNAL NAME ''QZKMGUI/QZKMGVTPRF''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVTPRF', 47, 'Profile by procedure',
     'The trace''s sampled procedures of its call stacks between two times', '', '', '0',
     'Profile of <<LIBNAME>>/<<MBRNAME>> made', '0', '');

-- Made when the component opens; each binds the server library's program of the same name.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMGVDALL', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVDALL (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVDALL''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVDALL', NULL, '', 'Deletes the members and analyses of a trace collection',
     '', '', '0', '', '0', ''),
    ('QZKMCRTFM', 9, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCRTFM (IN LIBNAME CHAR(10), IN FILENAME CHAR(10), IN MBRNAME CHAR(10)) '
         || 'LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMCRTFM''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMCRTFM', NULL, '', 'Adds a member to a file of a collection library',
     '', '', '0', '', '0', '');

-- The trace collector's supplied definitions put back in QUSRSYS/QAPEXDFN as shipped for the
-- release.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMGVCDFN', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVCDFN (IN VRM CHAR(3)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVCDFN''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVCDFN', NULL, '', 'Supplied trace definitions', '', '', '0',
     'KVD-supplied PEX definitions reloaded', '0', '');

-- The call-stack keys of a trace collection: each event's procedure key of call level 1, in
-- <library>/PEXMIKEYS_<collection>, which the trace analyses of programs and objects read.
INSERT INTO PROCEDURES(PROGRAM, TYPE, DBTYPE, VERSION, MINVRM, MAXVRM, PROCCONTENTS, DEPENDENCIES, REMOVESQL, POS,
    ANALNAME, DESCRIPTION, GUIUSE, ACTIVEONLY, RUNDEFAULT, SUCCESSMSG, SYSLEVEL, FILTER) VALUES
    ('QZKMGVMI2', 1, 0, 1, 710, 0,
     'CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMGVMI2 (IN LIBNAME CHAR(10), IN MBRNAME CHAR(10), IN STARTTS CHAR(26), '
         || 'IN ENDTS CHAR(26), IN OPTION CHAR(1)) LANGUAGE C PARAMETER STYLE GENERAL '
         || 'MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMGVMI2''',
     '', 'DROP PROCEDURE QZKMGUI/QZKMGVMI2', NULL, '', 'Call-stack keys of a trace collection', '', '', '0',
     'Call-stack keys of <<LIBNAME>>/<<MBRNAME>> made', '0', '');
