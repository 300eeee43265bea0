#include "TraceCollectionFiles.h"

#include "DemoData.h"
#include "HostBytes.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

#include <algorithm>

namespace
{
// The event index keeps at most this many records; the run information counts them all.
constexpr int64_t kIndexedEventLimit = 200000;
const char* const kTraceFiles[] = {"QAYPERUNI", "QAYPETIDX"};

// The trace type of a stored definition: its ADDPEXDFN text names it; a trace by default.
std::string DefinitionType(sqlite3* db, const std::string& definition)
{
    const auto member = HostMembers::Find(db, "QUSRSYS", "QAPEXDFN", HostBytes::TrimRight(definition));
    if (!member)
        return "*TRACE";
    std::string text;
    HostSql records(db, ("SELECT SRCDTA FROM " + member->SqliteName()).c_str());
    while (records.Step())
        text += HostBytes::FromEbcdic(records.Text(0));
    for (const char* type : {"*STATS", "*PROFILE"})
        if (text.find(std::string("TYPE(") + type) != std::string::npos)
            return type;
    return "*TRACE";
}
} // namespace

namespace TraceCollectionFiles
{
std::string Timestamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString();
}

std::string QualifiedJob(const std::string& name, const std::string& user, const std::string& number)
{
    const auto padded = [](std::string text)
    {
        text.resize(10, ' ');
        return text;
    };
    return padded(name) + padded(user) + number;
}

bool Exists(sqlite3* db, const std::string& library, const std::string& member)
{
    return HostMembers::Find(db, library, "QAYPERUNI", member).has_value();
}

bool Remove(sqlite3* db, const std::string& library, const std::string& member, std::string& error)
{
    for (const char* file : kTraceFiles)
        if (const auto found = HostMembers::Find(db, library, file, member))
            if (!HostMembers::Remove(db, *found, error))
                return false;
    return true;
}

bool Write(sqlite3* db, const std::string& library, const std::string& member, const RunFacts& facts, int64_t events,
           const QDateTime& start, const QDateTime& end, const std::string& systemName, const std::string& release,
           std::string& error)
{
    std::string run;
    std::string index;
    if (!DemoData::AddCollectionMember(db, library, "QAYPERUNI", member, facts.description, run, error) ||
        !DemoData::AddCollectionMember(db, library, "QAYPETIDX", member, facts.description, index, error))
        return false;
    if (!HostSql(db, ("INSERT INTO " + run +
                      "(QRNAME, QRSTART, QREND, QRNVRM, QRNDSC, QRNJOB, QRNDFN, QRNFTRN, QRNEVT, QRNEVM, QRNFTR2, "
                      "QRNSYS, QRNOSV, QRNDSZ, QRNWRP, QRNTTS, QCFTYP, QCFORG, QCFPRF) VALUES(?, ?, ?, ?, ?, ?, ?, "
                      "'*NONE', ?, 0, 0, ?, ?, ?, 0, 0, ?, '*NONE', '*NONE')")
                         .c_str())
             .Bind(1, member)
             .Bind(2, Timestamp(start))
             .Bind(3, Timestamp(end))
             .Bind(4, release)
             .Bind(5, facts.description)
             .Bind(6, HostBytes::TrimRight(facts.job))
             .Bind(7, HostBytes::TrimRight(facts.definition))
             .Bind(8, events)
             .Bind(9, systemName)
             .Bind(10, release)
             .Bind(11, events * kBytesPerEvent)
             .Bind(12, DefinitionType(db, facts.definition))
             .Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    // The events evenly over the session's time, types 1, 2, 3 and 6 in turn.
    const int64_t indexed = std::min(events, kIndexedEventLimit);
    const int64_t spanMs = std::max<int64_t>(1, start.msecsTo(end));
    if (indexed > 0 &&
        !HostSql(db, ("INSERT INTO " + index +
                      "(QRECN, QTITSP, QTITY, QTISTY, QTIFTC, QTIPRN, QTITIMN) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                      "SELECT i, strftime('%Y-%m-%d-%H.%M.%S', (?2 + i * ?3 / ?1) / 1000, 'unixepoch', 'localtime') "
                      "|| '.' || printf('%06d', ((?2 + i * ?3 / ?1) % 1000) * 1000), "
                      "CASE i % 4 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE 6 END, 1 + (i / 4) % 3, "
                      "zeroblob(8), i % 8, i * ?3 * 1000000 / ?1 FROM n")
                         .c_str())
             .Bind(1, indexed)
             .Bind(2, start.toMSecsSinceEpoch())
             .Bind(3, spanMs)
             .Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
} // namespace TraceCollectionFiles
