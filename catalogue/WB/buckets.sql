-- The analyst's wait-bucket settings: colour and pattern overrides by bucket description
-- (any release) and the waits of interest of the wait graphs, in their order.
CREATE TABLE BUCKETS_ALL(OSVRM TEXT NOT NULL, BUCKETDESC TEXT NOT NULL, COLOR TEXT NOT NULL,
    PATTERNNUM INTEGER NOT NULL);
INSERT INTO BUCKETS_ALL VALUES
    ('720', 'Disk page faults', '0,0,160', 1),
    ('730', 'Disk page faults', '64,64,255', 2),
    ('720', 'Seize contention', '255,96,96', 4);

CREATE TABLE BUCKETS_INT(SEQ INTEGER PRIMARY KEY, BUCKETDESC TEXT NOT NULL);
INSERT INTO BUCKETS_INT VALUES
    (1, 'Dispatched CPU'), (2, 'Disk non fault reads'), (3, 'Disk writes');
