-- The JVM Analysis reports over a collection's garbage collection table
-- QAZKMJVMGC_<job>_<user>_<number> (the collection's name follows the prefix).
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('JV', 'SUM', 'GC', 0, 'Garbage collection', 'The cycles of the JVM''s garbage collector', 1, NULL, '0', '0', 1, 710,
     0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('JV', 'SUM', 'GC', 1, 0, '1',
     'SELECT GCCYCLE, GCSTART, GCDURMS, HEAPBEFORE, HEAPAFTER, HEAPBEFORE - HEAPAFTER AS HEAPFREED FROM <<LIBNAME>>/QAZKMJVMGC_<<MBRNAME>> ORDER BY GCCYCLE',
     'Garbage collection cycles', 'Garbage collection cycles',
     'Each cycle of the garbage collector with its duration and the heap before and after it.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('JV', 'SUM', 'GC', 2, 0, '1',
     'SELECT COUNT(*) AS GCCYCLES, SUM(GCDURMS) AS GCTOTALMS, AVG(GCDURMS) AS GCAVGMS, MAX(GCDURMS) AS GCMAXMS, MAX(HEAPBEFORE) AS HEAPMAX FROM <<LIBNAME>>/QAZKMJVMGC_<<MBRNAME>>',
     'Garbage collection totals', 'Garbage collection totals',
     'The number of cycles, their total, average and longest duration and the largest heap.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, ''),
    ('JV', 'SUM', 'GC', 3, 0, '1',
     'SELECT GCCYCLE, GCSTART, GCDURMS, HEAPBEFORE, HEAPAFTER FROM <<LIBNAME>>/QAZKMJVMGC_<<MBRNAME>> ORDER BY GCDURMS DESC, GCCYCLE',
     'Longest garbage collection cycles', 'Longest cycles', 'The cycles of the garbage collector, longest first.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, '');

INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('GCCYCLE', 'Garbage collection cycle', '', '', '', '', '', '', '', 'NONE', ''),
    ('GCSTART', 'Cycle start', '', '', '', '', '', '', '', 'NONE', ''),
    ('GCDURMS', 'Cycle duration (ms)', '0,0,255', 'Blues', '2', '0', '1', '0', '0', 'NONE', ''),
    ('HEAPBEFORE', 'Heap before collection (bytes)', '255,128,0', 'Oranges', '2', '0', '1', '0', '0', 'NONE', ''),
    ('HEAPAFTER', 'Heap after collection (bytes)', '0,128,0', 'Greens', '2', '0', '1', '0', '0', 'NONE', ''),
    ('HEAPFREED', 'Heap freed (bytes)', '', '', '', '', '', '', '', 'NONE', ''),
    ('GCCYCLES', 'Garbage collection cycles', '', '', '', '', '', '', '', 'NONE', ''),
    ('GCTOTALMS', 'Total collection time (ms)', '', '', '', '', '', '', '', 'NONE', ''),
    ('GCAVGMS', 'Average cycle duration (ms)', '', '', '', '', '', '', '', 'NONE', ''),
    ('GCMAXMS', 'Longest cycle duration (ms)', '', '', '', '', '', '', '', 'NONE', ''),
    ('HEAPMAX', 'Largest heap (bytes)', '', '', '', '', '', '', '', 'NONE', '');
