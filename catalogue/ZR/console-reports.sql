-- The console collections' reports (component ZR, category SUM): version 11 over a
-- captured configuration's TOVKCFG tables, version 10 over a utilisation collection's
-- TOVKUD tables, on a host analysis database. <<COLNAME>> is the collection's name.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('ZR', 'SUM', 'TOVKCFG', 11, 'Configuration reports', 'The managed systems and LPARs the console captured',
     1101, NULL, '1', '0', 1, 710, 0, '01'),
    ('ZR', 'SUM', 'TOVKUD', 10, 'Utilisation reports', 'The console''s lslparutil samples',
     1001, NULL, '1', '0', 1, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE, DBTYPE) VALUES
    ('ZR', 'SUM', 'TOVKCFG', 1101, 11, '1',
     'SELECT NAME, STATE, TYPE_MODEL, SERIAL_NUM, CFG_SYS_PROC_UNITS, CURR_AVAIL_SYS_PROC_UNITS, CFG_SYS_MEM, CURR_AVAIL_SYS_MEM FROM <<LIBNAME>>/TOVKCFGMSYS_<<COLNAME>> ORDER BY NAME',
     'Managed systems', 'Managed systems',
     'Each managed system with its state, model, processor units and memory.',
     '2027-01-04-02.00.00.000000', 0, '', 0, 710, 0, '', 0),
    ('ZR', 'SUM', 'TOVKCFG', 1102, 11, '1',
     'SELECT MNAME, NAME, LPAR_ID, LPAR_ENV, STATE, CURR_PROC_UNITS, CURR_MEM, CURR_SHARED_PROC_POOL_NAME FROM <<LIBNAME>>/TOVKCFGLPARS_<<COLNAME>> ORDER BY MNAME, NAME',
     'LPARs', 'LPARs', 'Each managed system''s LPARs with their processor units, memory and pool.',
     '2027-01-04-02.00.00.000000', 0, '', 0, 710, 0, '', 0),
    ('ZR', 'SUM', 'TOVKUD', 1001, 10, '1',
     'SELECT MNAME, TIME, CONFIGURABLE_SYS_PROC_UNITS FROM <<LIBNAME>>/TOVKUDSYS_<<COLNAME>> ORDER BY MNAME, TIME',
     'System samples', 'System samples', 'The managed systems'' processor units sample by sample.',
     '2027-01-04-02.00.00.000000', 0, '', 0, 710, 0, '', 0),
    ('ZR', 'SUM', 'TOVKUD', 1002, 10, '1',
     'SELECT MNAME, TIME, LPAR_NAME, ENTITLED_CYCLES FROM <<LIBNAME>>/TOVKUDLPAR_<<COLNAME>> ORDER BY MNAME, TIME, LPAR_NAME',
     'LPAR samples', 'LPAR samples', 'Each LPAR''s entitled cycles sample by sample.',
     '2027-01-04-02.00.00.000000', 0, '', 0, 710, 0, '', 0);
