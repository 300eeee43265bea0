-- The trace's events that recorded a call stack: each row names its event by IAD_QRECN,
-- so the row's properties show the event's stack.
INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYVER, SQRYNAME, SQRYDESC, SID, SPARENTID, SSHOWBOTH,
    SGRAPH, SORDER, MINVRM, MAXVRM, BUCKETID) VALUES
    ('GV', 'SUM', 'STACK', 0, 'Call stack reports', 'Events of the trace with their call stacks', 60, NULL, '0', '0',
     5, 710, 0, '01');

INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SQRYCATSUB, SREFNO, SQRYVER, GROUPID, SQLSTMT, SDESC, MNUDESC, "DESC",
    MODIFIEDON, SGRAPH, SCOLLN, HIERMODE, MINVRM, MAXVRM, SFILE) VALUES
    ('GV', 'SUM', 'STACK', 60, 0, '3',
     'SELECT I.QRECN AS IAD_QRECN, I.QTITSP, I.QTITY, I.QTISTY FROM QTEMP/QAYPETIDX_<<LIBNAME>>_<<MBRNAME>> I JOIN QTEMP/QAYPEIAD_<<LIBNAME>>_<<MBRNAME>> IAD ON IAD.QRECN = I.QRECN ORDER BY I.QTITSP',
     'Events with call stacks', 'Events with call stacks', 'The events of the trace that recorded a call stack, in time order.',
     '2026-01-05-10.00.00.000000', NULL, '', 0, 710, 0, 'QAYPEIAD');
