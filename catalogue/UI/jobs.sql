-- Job names and server jobs that the live-job views describe, and the SQL words that
-- column names must not be written as.
CREATE TABLE JOBNAMES(POS INTEGER NOT NULL, NAME TEXT NOT NULL, SHORTDESC TEXT NOT NULL, "DESC" TEXT NOT NULL);
INSERT INTO JOBNAMES VALUES
    (1, 'QZDASOINIT', 'Database server', 'Serves ODBC, JDBC and other database client connections'),
    (1, 'QZDASSINIT', 'Database server (TLS)', 'Serves database client connections over TLS'),
    (2, 'QZRCSRVS', 'Remote command server', 'Runs remote commands and program calls of clients'),
    (2, 'QSQSRVR', 'SQL server mode', 'Runs the SQL statements of a server-mode connection'),
    (3, 'QZDA*', 'Database server jobs', 'Jobs of the database host server'),
    (4, 'QP0Z__PJ', 'Spawned process', 'A job that a spawn of the portable environment started'),
    (5, 'Q*', 'System job', 'A job of the operating system');

CREATE TABLE SERVER_JOBS(SRVNAME TEXT, TOSTART TEXT, TOEND TEXT, PRODUCT TEXT, SRVTYPE TEXT, SRVDESC TEXT,
    JOBDESC TEXT, SBS TEXT, JOB TEXT NOT NULL, DEFAULTVAL TEXT, PORT TEXT);
INSERT INTO SERVER_JOBS VALUES
    ('*DATABASE', 'STRHOSTSVR SERVER(*DATABASE)', 'ENDHOSTSVR SERVER(*DATABASE)', '5770SS1', 'Host server',
     'Database server', 'QSYS/QZDASOINIT', 'QUSRWRK', 'QZDASOINIT', '*YES', '8471'),
    ('*DATABASE', 'STRHOSTSVR SERVER(*DATABASE)', 'ENDHOSTSVR SERVER(*DATABASE)', '5770SS1', 'Host server',
     'Database server over TLS', 'QSYS/QZDASSINIT', 'QUSRWRK', 'QZDASSINIT', '*YES', '9471'),
    ('*RMTCMD', 'STRHOSTSVR SERVER(*RMTCMD)', 'ENDHOSTSVR SERVER(*RMTCMD)', '5770SS1', 'Host server',
     'Remote command and program call server', 'QSYS/QZRCSRVS', 'QUSRWRK', 'QZRC___', '*YES', '8475'),
    ('*SIGNON', 'STRHOSTSVR SERVER(*SIGNON)', 'ENDHOSTSVR SERVER(*SIGNON)', '5770SS1', 'Host server',
     'Sign-on server', 'QSYS/QZSOSIGN', 'QUSRWRK', 'QZSOSIGN', '*YES', '8476'),
    ('*TELNET', 'STRTCPSVR SERVER(*TELNET)', 'ENDTCPSVR SERVER(*TELNET)', '5770TC1', 'TCP/IP server',
     'Telnet server', 'QTCP/QTVTELNET', 'QSYSWRK', 'QTVTELNET', '*YES', '23'),
    ('*FTP', 'STRTCPSVR SERVER(*FTP)', 'ENDTCPSVR SERVER(*FTP)', '5770TC1', 'TCP/IP server',
     'FTP server', 'QTCP/QTMSFTP', 'QSYSWRK', 'QTFTP*', '*YES', '21'),
    ('*HTTP', 'STRTCPSVR SERVER(*HTTP)', 'ENDTCPSVR SERVER(*HTTP)', '5770DG1', 'TCP/IP server',
     'HTTP server', 'QHTTPSVR/QZHBHTTP', 'QHTTPSVR', 'QZHB___*', '*NO', '80');

CREATE TABLE SQLRESERVED(FIELDNAME TEXT PRIMARY KEY);
INSERT INTO SQLRESERVED VALUES
    ('ADD'), ('ALL'), ('ALTER'), ('AND'), ('ANY'), ('AS'), ('ASC'), ('BETWEEN'), ('BY'), ('CALL'), ('CASE'),
    ('CAST'), ('CHAR'), ('CHECK'), ('COLUMN'), ('COMMENT'), ('COMMIT'), ('CONSTRAINT'), ('COUNT'), ('CREATE'),
    ('CURRENT'), ('DATA'), ('DATE'), ('DAY'), ('DAYS'), ('DEFAULT'), ('DELETE'), ('DESC'), ('DISTINCT'),
    ('DROP'), ('ELSE'), ('END'), ('EXCEPT'), ('EXISTS'), ('FETCH'), ('FOR'), ('FROM'), ('FULL'), ('GRANT'),
    ('GROUP'), ('HAVING'), ('HOUR'), ('HOURS'), ('IN'), ('INDEX'), ('INNER'), ('INSERT'), ('INTERSECT'),
    ('INTO'), ('IS'), ('JOIN'), ('KEY'), ('LABEL'), ('LEFT'), ('LIKE'), ('MINUTE'), ('MINUTES'), ('MONTH'),
    ('MONTHS'), ('NOT'), ('NULL'), ('OF'), ('ON'), ('OR'), ('ORDER'), ('OUTER'), ('PARTITION'), ('POSITION'),
    ('PRIMARY'), ('RIGHT'), ('ROLLBACK'), ('ROW'), ('ROWS'), ('SECOND'), ('SECONDS'), ('SELECT'), ('SET'),
    ('TABLE'), ('THEN'), ('TIME'), ('TIMESTAMP'), ('TO'), ('UNION'), ('UNIQUE'), ('UPDATE'), ('USER'),
    ('VALUES'), ('VIEW'), ('WHEN'), ('WHERE'), ('WITH'), ('YEAR'), ('YEARS');
