-- Graphs that mark more than their values: the situations the collection's analysis found
-- behind the processor time of each interval, and the break between collections graphed
-- one after another.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('CS', 'SUM', 'SYS', 50, 0, '1',
     'SELECT A.INTNUM, A.DTETIM, ''20'' CONCAT SUBSTR(A.DTETIM, 1, 2) CONCAT ''-'' CONCAT SUBSTR(A.DTETIM, 3, 2) CONCAT ''-'' CONCAT SUBSTR(A.DTETIM, 5, 2) CONCAT ''-'' CONCAT SUBSTR(A.DTETIM, 7, 2) CONCAT ''.'' CONCAT SUBSTR(A.DTETIM, 9, 2) CONCAT ''.'' CONCAT SUBSTR(A.DTETIM, 11, 2) CONCAT ''.000000'' AS INTENDSTR, A.SYSPTU, A.SYSIFUS, COALESCE(G.SITID, '''') AS SITID, COALESCE(G.SITFLAGS, '''') AS SITFLAGS, '''' AS SITSTRTIME, '''' AS SITENDTIME FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> A LEFT OUTER JOIN (SELECT INTERVAL, CASE WHEN COUNT(DISTINCT ID) > 1 THEN ''X'' ELSE TRIM(CHAR(MAX(ID))) END AS SITID, CASE WHEN MAX(CASE WHEN ID = 1 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 2 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 3 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 4 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 5 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 6 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 7 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 8 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT CASE WHEN MAX(CASE WHEN ID = 9 THEN 1 ELSE 0 END) = 1 THEN ''1'' ELSE ''0'' END CONCAT REPEAT(''0'', 61) AS SITFLAGS FROM <<LIBNAME>>/QAZKMCSANL_<<MBRNAME>> GROUP BY INTERVAL) G ON G.INTERVAL = A.INTNUM ORDER BY A.INTNUM',
     'CPU by interval with situations', 'CPU by interval with situations', 'Processor time by interval, with the situations the analysis found in each interval behind its bar.',
     '2026-01-05-10.00.00.000000', 28, '', 0, 710, 0, NULL, 'QAPMSYSTEM'),
    ('CS', 'SUM', 'SYS', 51, 0, '1',
     'SELECT MBRNAME, INTNUM, DTETIM, SYSPTU, SYSIFUS FROM (<<UNIONSTART>>SELECT ''<<MBRNAME>>'' AS MBRNAME, INTNUM, DTETIM, SYSPTU, SYSIFUS FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>><<UNIONEND>>) X ORDER BY MBRNAME, INTNUM',
     'CPU of the collections in a row', 'CPU of the collections in a row', 'Processor time by interval of each chosen collection, one after another, with a break where the next collection starts.',
     '2026-01-05-10.00.00.000000', 29, '', 0, 710, 0, NULL, 'QAPMSYSTEM');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('CS', 28, 'CPU by interval with situations', 'CPU by interval with situations',
     'Processor time by interval over the situations found.', 'SUM', 'SYS', 50, '1', 0, 'QAPMSYSTEM', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Milliseconds', 'INTENDSTR', 'SYSPTU,SYSIFUS',
     'INTNUM', 'VBAR'),
    ('CS', 29, 'CPU of the collections in a row', 'CPU of the collections in a row',
     'Processor time of the chosen collections, one after another.', 'SUM', 'SYS', 51, '1', 0, 'QAPMSYSTEM', '',
     '2026-01-05-10.00.00.000000', 0, 0, 710, 0, NULL, 'Interval end', 'Milliseconds', 'DTETIM', 'SYSPTU,SYSIFUS',
     'MBRNAME,INTNUM', 'LINE');
