-- The disk collector's code tables: the descriptions the reports' cell tips give for the
-- I/O function and storage management I/O type codes of the trace records.
CREATE TABLE TCIOFUNCTN(VALUE VARCHAR(2) PRIMARY KEY, "DESC" VARCHAR(100));
INSERT INTO TCIOFUNCTN(VALUE, "DESC") VALUES
    ('RD', 'Read'),
    ('WR', 'Write'),
    ('VR', 'Write with verify'),
    ('FM', 'Format');

CREATE TABLE TCSMIOTYPE(VALUE VARCHAR(2) PRIMARY KEY, "DESC" VARCHAR(100));
INSERT INTO TCSMIOTYPE(VALUE, "DESC") VALUES
    ('01', 'Page fault'),
    ('02', 'Synchronous database write'),
    ('03', 'Asynchronous database write'),
    ('04', 'Journal write');
