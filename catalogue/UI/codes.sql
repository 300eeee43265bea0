-- Descriptions of host codes that the code look-ups read: wait buckets per release,
-- enumerations of the job-wait collector, JVM thread states, job status codes, user
-- profiles, object and segment types, subsystems and programs.
CREATE TABLE BUCKETS(BUCKETNUM INTEGER NOT NULL, OSVRM TEXT NOT NULL, BUCKETDESC TEXT NOT NULL,
    COLOR TEXT NOT NULL DEFAULT '', PATTERNNUM INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(BUCKETNUM, OSVRM));

CREATE TABLE BUCKET_NAMES(BUCKETNUM INTEGER PRIMARY KEY, BUCKETDESC TEXT NOT NULL);
INSERT INTO BUCKET_NAMES VALUES
    (1, 'Dispatched CPU'), (2, 'CPU queuing'), (3, 'Reserved'), (4, 'Other waits'),
    (5, 'Disk page faults'), (6, 'Disk non fault reads'), (7, 'Disk space usage contention'),
    (8, 'Disk op-start contention'), (9, 'Disk writes'), (10, 'Disk other'), (11, 'Journaling'),
    (12, 'Semaphore contention'), (13, 'Mutex contention'), (14, 'Machine level gate serialization'),
    (15, 'Seize contention'), (16, 'Database record lock contention'), (17, 'Object lock contention'),
    (18, 'Ineligible waits'), (19, 'Main storage pool overcommitment'), (20, 'Journal save while active'),
    (21, 'Socket transmits'), (22, 'Socket receives'), (23, 'Socket other'), (24, 'IFS pipe'),
    (25, 'IFS other'), (26, 'PASE'), (27, 'Data queue receives'), (28, 'Idle / waiting for work'),
    (29, 'Synchronization token contention'), (30, 'Abnormal contention'),
    (31, 'Java user (including locks)'), (32, 'Java JVM');
INSERT INTO BUCKETS(BUCKETNUM, OSVRM, BUCKETDESC)
    SELECT n.BUCKETNUM, r.OSVRM, n.BUCKETDESC
    FROM BUCKET_NAMES n, (SELECT '710' AS OSVRM UNION ALL SELECT '720' UNION ALL SELECT '730'
                          UNION ALL SELECT '740' UNION ALL SELECT '750') r;
-- From 7.3 on the collector tells journal waits of commitment control apart and counts
-- the JVM's garbage collection in its own bucket.
UPDATE BUCKETS SET BUCKETDESC = 'Journaling (including commitment control)' WHERE BUCKETNUM = 11 AND OSVRM >= '730';
UPDATE BUCKETS SET BUCKETDESC = 'Java JVM (garbage collection, class loading)' WHERE BUCKETNUM = 32 AND OSVRM >= '730';
DROP TABLE BUCKET_NAMES;
-- Series colours of the graphs, one per bucket; buckets without one take a made-up colour.
UPDATE BUCKETS SET COLOR = CASE BUCKETNUM
    WHEN 1 THEN '0,128,0' WHEN 2 THEN '255,255,0' WHEN 4 THEN '192,192,192' WHEN 5 THEN '0,0,255'
    WHEN 6 THEN '0,128,255' WHEN 7 THEN '128,0,255' WHEN 8 THEN '0,255,255' WHEN 9 THEN '0,64,128'
    WHEN 10 THEN '128,128,255' WHEN 11 THEN '255,128,0' WHEN 12 THEN '128,64,0' WHEN 13 THEN '255,0,255'
    WHEN 14 THEN '128,0,64' WHEN 15 THEN '255,128,128' WHEN 16 THEN '255,0,0' WHEN 17 THEN '192,0,0'
    WHEN 18 THEN '64,0,64' WHEN 19 THEN '255,192,128' WHEN 20 THEN '128,128,0' WHEN 21 THEN '0,192,128'
    WHEN 22 THEN '0,128,128' WHEN 23 THEN '64,128,128' WHEN 24 THEN '192,128,64' WHEN 25 THEN '192,192,0'
    WHEN 26 THEN '96,96,192' WHEN 27 THEN '192,64,128' WHEN 28 THEN '224,224,224' WHEN 29 THEN '64,64,0'
    WHEN 30 THEN '255,64,64' WHEN 31 THEN '128,255,0' WHEN 32 THEN '0,96,0' ELSE '' END;
UPDATE BUCKETS SET PATTERNNUM = 3 WHERE BUCKETNUM IN (18, 19);
-- Release 7.1 leaves bucket 3 without a name: it is no bucket of that release.
UPDATE BUCKETS SET BUCKETDESC = '' WHERE BUCKETNUM = 3 AND OSVRM = '710';

CREATE TABLE ENUMS(ENUM INTEGER PRIMARY KEY, ENUMDESC TEXT NOT NULL);
INSERT INTO ENUMS VALUES
    (0, 'Not waiting'), (1, 'Dispatched to a processor'), (2, 'Waiting for a processor'),
    (10, 'Page fault read'), (11, 'Page fault read, access group'), (12, 'Page fault read, object'),
    (13, 'Page fault read, other'),
    (20, 'Synchronous read'), (21, 'Asynchronous read'), (25, 'Synchronous write'), (26, 'Asynchronous write'),
    (30, 'Journal bundle write'), (31, 'Journal commit write'),
    (40, 'Semaphore wait'), (41, 'Mutex wait'), (45, 'Gate wait'),
    (50, 'Seize conflict'), (51, 'Seize lock'), (55, 'Database record lock'), (56, 'Object lock'),
    (60, 'Ineligible wait'), (61, 'Main storage pool wait'),
    (70, 'Socket send'), (71, 'Socket receive'), (72, 'Socket accept'), (73, 'Socket select'),
    (80, 'IFS pipe read'), (81, 'IFS file wait'), (85, 'PASE wait'),
    (90, 'Data queue receive'), (95, 'Message queue receive'), (96, 'Time wait'), (97, 'Event wait'),
    (100, 'Synchronization token'), (110, 'Abnormal contention'),
    (120, 'Java monitor enter'), (121, 'Java wait'), (122, 'Java sleep'), (125, 'JVM garbage collection');

CREATE TABLE Q7STATES(STATE INTEGER PRIMARY KEY, STATEDESC TEXT NOT NULL);
INSERT INTO Q7STATES VALUES
    (0, 'Unknown'), (1, 'Running'), (2, 'Ready to run'), (3, 'Waiting'), (4, 'Sleeping'),
    (5, 'Blocked on a monitor'), (6, 'Suspended'), (7, 'Parked'), (8, 'Terminated');

CREATE TABLE JOBSTATUS(NAME TEXT PRIMARY KEY, SHORTDESC TEXT NOT NULL);
INSERT INTO JOBSTATUS VALUES
    ('RUN', 'Running'), ('CNDW', 'Waiting on a condition'), ('DEQW', 'Waiting for a dequeue'),
    ('DLYW', 'Delayed'), ('DSPW', 'Waiting for a display'), ('EVTW', 'Waiting for an event'),
    ('HLD', 'Held'), ('HLDT', 'Thread held'), ('INEL', 'Ineligible'), ('JVAW', 'Waiting for a Java program'),
    ('LCKW', 'Waiting for a lock'), ('MSGW', 'Waiting for a message reply'), ('MTXW', 'Waiting for a mutex'),
    ('SELW', 'Waiting in select'), ('SEMW', 'Waiting for a semaphore'), ('SIGW', 'Waiting for a signal'),
    ('THDW', 'Waiting for another thread'), ('TIMW', 'Waiting for a time interval'),
    ('TIMA', 'Waiting for a time interval, then active'), ('END', 'Ending'), ('EOJ', 'Ending after ENDJOB'),
    ('DSC', 'Disconnected'), ('PSRW', 'Prestart job waiting for a request'),
    ('OSIW', 'Waiting for an open of a shared file'), ('ICFW', 'Waiting for communications input');

CREATE TABLE USRPRF(NAME TEXT PRIMARY KEY, SHORTDESC TEXT NOT NULL);
INSERT INTO USRPRF VALUES
    ('QSYS', 'System'), ('QSECOFR', 'Security officer'), ('QSYSOPR', 'System operator'),
    ('QPGMR', 'Programmer'), ('QUSER', 'Work station user'), ('QTCP', 'TCP/IP'),
    ('QSRVBAS', 'Basic service'), ('QSRV', 'Service'), ('QSPL', 'Spooling'), ('QDBSHR', 'Database share'),
    ('QTMHHTTP', 'HTTP server'), ('QNOTES', 'Mail server'), ('QEJB', 'Application server');

CREATE TABLE QAZKMOT(HEXSOBJYP TEXT PRIMARY KEY, OBJDESC TEXT NOT NULL);
INSERT INTO QAZKMOT VALUES
    ('0190', 'Access group'), ('0201', 'Program (*PGM)'), ('0203', 'Service program (*SRVPGM)'),
    ('0401', 'Library (*LIB)'), ('0801', 'User profile (*USRPRF)'), ('0A01', 'Data queue (*DTAQ)'),
    ('0A02', 'Data queue, distributed (*DTAQ)'), ('0B90', 'Data space'), ('0C01', 'Data area (*DTAARA)'),
    ('0D50', 'Database file member data space'), ('0E01', 'Index'), ('0E0A', 'Database file access path'),
    ('1901', 'Physical file (*FILE)'), ('1902', 'Logical file (*FILE)'), ('1934', 'User space (*USRSPC)'),
    ('1A01', 'Journal (*JRN)'), ('1B01', 'Journal receiver (*JRNRCV)'), ('1E01', 'Message queue (*MSGQ)'),
    ('2101', 'Output queue (*OUTQ)'), ('2301', 'Job queue (*JOBQ)');

CREATE TABLE QAZKMST(HEXSEGTYP TEXT PRIMARY KEY, SEGDESC TEXT NOT NULL);
INSERT INTO QAZKMST VALUES
    ('0000', 'Unknown segment'), ('0001', 'Base segment'), ('0002', 'Associated space'),
    ('0003', 'Secondary associated space'), ('0004', 'Data space'), ('0005', 'Index'),
    ('0006', 'Process control space'), ('0007', 'Program stack'), ('0008', 'Heap space'),
    ('0009', 'Journal space'), ('000A', 'Temporary storage');

CREATE TABLE SUBSYSTEMS(NAME TEXT PRIMARY KEY, "DESC" TEXT NOT NULL);
INSERT INTO SUBSYSTEMS VALUES
    ('QBATCH', 'Batch work'), ('QINTER', 'Interactive work'), ('QCTL', 'Controlling subsystem'),
    ('QSYSWRK', 'System work'), ('QUSRWRK', 'User work and host servers'), ('QSERVER', 'File and database servers'),
    ('QSPL', 'Spooled output readers and writers'), ('QHTTPSVR', 'HTTP servers'), ('QCMN', 'Communications'),
    ('QSYSSBSD', 'System subsystem'), ('QZKMVK', 'Vantrel collection work');

CREATE TABLE QAPGMDESCS(PGMNAM TEXT PRIMARY KEY, PGMDSC TEXT NOT NULL);
INSERT INTO QAPGMDESCS VALUES
    ('QCMD', 'Command entry and command processor'), ('QZDASOINIT', 'Database server job'),
    ('QZRCSRVS', 'Remote command and program call server job'), ('QSQSRVR', 'SQL server mode job'),
    ('QZSOSIGN', 'Sign-on server job'), ('QTVTELNET', 'Telnet server job'), ('QWCPJOBMON', 'Job monitor'),
    ('QDBSRVXR', 'Database cross-reference server'), ('QJOBSCD', 'Job scheduler');

-- The maker's own programs and components, for internal mode.
CREATE TABLE MERROW(COMP TEXT PRIMARY KEY, "DESC" TEXT NOT NULL);
INSERT INTO MERROW VALUES
    ('CL', 'Control language'), ('DB', 'Database'), ('SV', 'Host servers'), ('WM', 'Work management');
CREATE TABLE OBJS(OBJ TEXT PRIMARY KEY, COMP TEXT, "DESC" TEXT NOT NULL);
INSERT INTO OBJS VALUES
    ('QCMD', 'CL', 'Command entry and command processor'), ('QZDASOINIT', 'SV', 'Database server job'),
    ('QSQSRVR', 'DB', 'SQL server mode job'), ('QWCPJOBMON', 'WM', 'Job monitor'),
    ('QZKMPGM', NULL, 'Vantrel server program');
