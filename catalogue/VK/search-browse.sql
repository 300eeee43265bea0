-- The browse statements of a job-wait collection (category JFB): one per browse kind, the
-- kind its subcategory, the value to pick in the first column. Threads (6) and jobs (11)
-- give the task count, the name and the job key ("name / user / number: thread"); kinds
-- 0, 6, 11 and 12 fill <<TYPESEARCH>> and <<JOBSEARCH>>, 1 <<SBSSEARCH>>, 3 <<USERSEARCH>>.
INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, ALTFIELDS, SFILE) VALUES
    ('VK', 'JFB', '0', 240, 3, '2',
     'SELECT OBJNAME, TASKCOUNT, COUNT(*) AS INTERVALS, SUM(DELTACPU) AS DELTACPU FROM (SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT ''/'' CONCAT TRIM(SUBSTR(TDEJOBNAME, 17, 10)) CONCAT ''/'' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) CONCAT '': '' CONCAT CHAR(HEX(THREADID)) AS OBJNAME, TASKCOUNT, TDETYPE, TDEJOBNAME, DELTACPU FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>) T WHERE TDETYPE <<TYPESEARCH>> AND <<JOBSEARCH>> GROUP BY OBJNAME, TASKCOUNT ORDER BY OBJNAME',
     'Jobs and threads', 'Jobs and threads', 'The jobs, tasks and threads of the collection.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'JFB', '1', 241, 3, '2',
     'SELECT JOBSBS, COUNT(DISTINCT TASKCOUNT) AS JOBS FROM (SELECT TRIM(JOBSBS) AS JOBSBS, TASKCOUNT FROM QTEMP/QAPYVKPRC_<<LIBNAME>>_<<MBRNAME>>) P WHERE JOBSBS <> '''' AND <<SBSSEARCH>> GROUP BY JOBSBS ORDER BY JOBSBS',
     'Subsystems', 'Subsystems', 'The subsystems the collection''s jobs ran in.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKPRC'),
    ('VK', 'JFB', '3', 243, 3, '2',
     'SELECT CURRUP, COUNT(DISTINCT TASKCOUNT) AS THREADS FROM (SELECT TRIM(CURRUP) AS CURRUP, TASKCOUNT FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>) T WHERE CURRUP <> '''' AND <<USERSEARCH>> GROUP BY CURRUP ORDER BY CURRUP',
     'Current users', 'Current users', 'The current user profiles of the collection''s threads.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'JFB', '6', 246, 3, '2',
     'SELECT TASKCOUNT, OBJNAME, JOBDESC, COUNT(*) AS INTERVALS, SUM(DELTACPU) AS DELTACPU FROM (SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT ''/'' CONCAT TRIM(SUBSTR(TDEJOBNAME, 17, 10)) CONCAT ''/'' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) CONCAT '': '' CONCAT CHAR(HEX(THREADID)) AS OBJNAME, TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT '' / '' CONCAT TRIM(SUBSTR(TDEJOBNAME, 17, 10)) CONCAT '' / '' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) CONCAT '': '' CONCAT CHAR(HEX(THREADID)) AS JOBDESC, TASKCOUNT, TDETYPE, TDEJOBNAME, DELTACPU FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>) T WHERE TDETYPE <<TYPESEARCH>> AND <<JOBSEARCH>> GROUP BY TASKCOUNT, OBJNAME, JOBDESC ORDER BY OBJNAME',
     'Threads by task count', 'Threads by task count', 'The task count of every job, task and thread of the collection.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'JFB', '11', 251, 3, '2',
     'SELECT ITASKCOUNT, OBJNAME, JOBDESC, COUNT(*) AS INTERVALS, SUM(DELTACPU) AS DELTACPU FROM (SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT ''/'' CONCAT TRIM(SUBSTR(TDEJOBNAME, 17, 10)) CONCAT ''/'' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) AS OBJNAME, TRIM(SUBSTR(TDEJOBNAME, 1, 16)) CONCAT '' / '' CONCAT TRIM(SUBSTR(TDEJOBNAME, 17, 10)) CONCAT '' / '' CONCAT TRIM(SUBSTR(TDEJOBNAME, 27, 6)) AS JOBDESC, ITASKCOUNT, TDETYPE, TDEJOBNAME, DELTACPU FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>) T WHERE TDETYPE <<TYPESEARCH>> AND <<JOBSEARCH>> GROUP BY ITASKCOUNT, OBJNAME, JOBDESC ORDER BY OBJNAME',
     'Jobs', 'Jobs', 'Every job and task of the collection by its initial thread''s task count.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE'),
    ('VK', 'JFB', '12', 252, 3, '2',
     'SELECT JOBNAME, COUNT(DISTINCT TDEJOBNAME) AS JOBS, SUM(DELTACPU) AS DELTACPU FROM (SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) AS JOBNAME, TDETYPE, TDEJOBNAME, DELTACPU FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>) T WHERE TDETYPE <<TYPESEARCH>> AND <<JOBSEARCH>> GROUP BY JOBNAME ORDER BY JOBNAME',
     'Job names', 'Job names', 'The job names of the collection, for a generic job.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, NULL, 'QAPYVKTDE');

INSERT INTO QAZKMGPH(SIDCOMP, GRAPHID, GRAPHDESC, MNUDESC, "DESC", SQRYCAT, SQRYCATSUB, SREFNO, GROUPID, ALTGPHID,
    FILE, MEMBER, MODIFIEDON, RANKINGS, SQRYVER, MINVRM, MAXVRM, JOBGRPTYPE, XTITLE, Y1TITLE, XFIELDS, Y1FIELDS,
    FLYOVERS, GRAPHTYPE) VALUES
    ('VK', 0, 'Jobs and threads', 'Jobs and threads', 'The jobs, tasks and threads of the collection.', 'JFB', '0', 240, '2', 0,
     'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('VK', 0, 'Subsystems', 'Subsystems', 'The subsystems the collection''s jobs ran in.', 'JFB', '1', 241, '2', 0,
     'QAPYVKPRC', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('VK', 0, 'Current users', 'Current users', 'The current user profiles of the collection''s threads.', 'JFB', '3', 243, '2', 0,
     'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('VK', 0, 'Threads by task count', 'Threads by task count', 'The task count of every job, task and thread of the collection.', 'JFB', '6', 246, '2', 0,
     'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('VK', 0, 'Jobs', 'Jobs', 'Every job and task of the collection by its initial thread''s task count.', 'JFB', '11', 251, '2', 0,
     'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, NULL, '', '', '', '', '', 'TABLE'),
    ('VK', 0, 'Job names', 'Job names', 'The job names of the collection, for a generic job.', 'JFB', '12', 252, '2', 0,
     'QAPYVKTDE', '', '2026-01-05-10.00.00.000000', 0, 3, 710, 0, NULL, '', '', '', '', '', 'TABLE');
