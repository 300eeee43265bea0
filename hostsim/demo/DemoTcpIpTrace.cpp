#include "DemoTcpIpTrace.h"

#include "DemoSituations.h"
#include "HostMembers.h"

namespace DemoTcpIpTrace
{
bool AddEvents(sqlite3* db, const std::string& library, const std::string& reference, int64_t events,
               std::string& error)
{
    const auto index = HostMembers::Find(db, library, "QAYPETIDX", kCollection);
    const auto types = HostMembers::Find(db, library, "QAYPEEVENT", kCollection);
    if (!index || !types)
    {
        error = "the TCP/IP trace has no event index or event types";
        return false;
    }
    const std::string type = std::to_string(kCommunicationsType);
    // c: the connection, k: its operation.
    return RunDemoStatement(
               db,
               "INSERT INTO " + reference +
                   "(QRECN, QCMOPR, QCMPRT, QCMSKT, QCMLAD, QCMLPT, QCMRAD, QCMRPT, QCMBYT) "
                   "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 4 FROM n WHERE i + 4 <= CAST(? AS INTEGER)), "
                   "o(i, c, k) AS (SELECT i, (i / 4) / 10, (i / 4) % 10 FROM n) "
                   "SELECT i, CASE WHEN k = 0 THEN 'CONNECT' WHEN k = 9 THEN 'CLOSE' WHEN k % 2 = 1 THEN 'SEND' "
                   "ELSE 'RECEIVE' END, 'TCP', 10 + c % 5, '198.51.100.5', "
                   "CASE c % 3 WHEN 0 THEN 446 WHEN 1 THEN 8471 ELSE 23 END, '192.0.2.' || (10 + c % 4), 40000 + c, "
                   "CASE WHEN k IN (0, 9) THEN 0 WHEN k % 2 = 1 THEN 256 * (1 + c % 4) ELSE 1024 * k END FROM o",
               {std::to_string(events)}, error) &&
           RunDemoStatement(db,
                            "UPDATE " + index->SqliteName() + " SET QTITY = " + type +
                                ", QTISTY = (SELECT CASE TRIM(C.QCMOPR) WHEN 'CONNECT' THEN 1 WHEN 'SEND' THEN 2 "
                                "WHEN 'RECEIVE' THEN 3 ELSE 4 END FROM " +
                                reference + " C WHERE C.QRECN = " + index->SqliteName() +
                                ".QRECN) WHERE QRECN IN (SELECT QRECN FROM " + reference + ")",
                            {}, error) &&
           RunDemoStatement(db, "DELETE FROM " + types->SqliteName() + " WHERE QEVTY = 6", {}, error) &&
           RunDemoStatement(db,
                            "INSERT INTO " + types->SqliteName() +
                                "(QEVTY, QEVSTY, QEVSN, QEVSSN, QEVSLN, QEVCNT, QEVCT, QEVLN) VALUES "
                                "(" +
                                type +
                                ", 1, 'COM', 'CONNECT', 'Communications events', 0, 1, 'TCP/IP events'), "
                                "(" +
                                type +
                                ", 2, 'COM', 'SEND', 'Communications events', 0, 2, 'TCP/IP events'), "
                                "(" +
                                type +
                                ", 3, 'COM', 'RECEIVE', 'Communications events', 0, 3, 'TCP/IP events'), "
                                "(" +
                                type + ", 4, 'COM', 'CLOSE', 'Communications events', 0, 4, 'TCP/IP events')",
                            {}, error);
}
} // namespace DemoTcpIpTrace
