// QZKMGVCMN1, the server library's TCP/IP analysis of a trace: the collection's
// communications events (QAYPECMN) in a time range counted by operation, and by each of the
// breakdowns its options ask for, into <library>/QAZKMGVCMN.
#include "AsciiText.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kCommunicationsTable = "QAZKMGVCMN";

// The options are five switches: the first, the operations, is always on; each other one
// adds its breakdown.
struct Breakdown
{
    const char* section;
    const char* item; // over the event file C
    const char* group;
};
const Breakdown kBreakdowns[] = {
    {"OPERATION", "TRIM(C.QCMOPR)", "TRIM(C.QCMOPR)"},
    {"CONNECTION", "TRIM(C.QCMRAD) || ':' || C.QCMRPT", "TRIM(C.QCMRAD), C.QCMRPT"},
    {"SOCKET", "CAST(C.QCMSKT AS TEXT)", "C.QCMSKT"},
    {"PORT", "CAST(C.QCMLPT AS TEXT)", "C.QCMLPT"},
    {"DETAIL", "CAST(C.QRECN AS TEXT)", "C.QRECN"},
};
constexpr size_t kOptionCount = std::size(kBreakdowns);

bool ValidOptions(const std::string& options)
{
    return options.size() == kOptionCount && options[0] == '1' && options.find_first_not_of("01") == std::string::npos;
}
} // namespace

bool JobDatabase::SummariseTraceCommunications(const NativeRoutine& routine, const HostSqlResult& statement,
                                               const wire::ParameterSet& parameters, JobCursor&,
                                               wire::ResultReply& reply, wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceRangeCall(routine, statement, parameters, 2, call, error))
        return false;
    const std::string options = jobdb::TrimmedBlanks(call.values[4]);
    if (!ValidOptions(options))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - TCP/IP options " + options + " not valid.");
        return false;
    }
    const auto index = HostMembers::Find(m_db, call.library, "QAYPETIDX", call.collection);
    const auto events = HostMembers::Find(m_db, call.library, "QAYPECMN", call.collection);
    if (!index || !events)
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF3C26 - Trace collection " + call.collection + " has no TCP/IP events in library " +
                              call.library + ".");
        return false;
    }
    std::vector<std::string> rows;
    for (size_t i = 0; i < kOptionCount; ++i)
    {
        if (options[i] != '1')
            continue;
        const Breakdown& breakdown = kBreakdowns[i];
        HostSql read(m_db, (std::string("SELECT ") + breakdown.item +
                            ", COUNT(*), SUM(CASE WHEN TRIM(C.QCMOPR) = 'SEND' THEN C.QCMBYT ELSE 0 END), "
                            "SUM(CASE WHEN TRIM(C.QCMOPR) = 'RECEIVE' THEN C.QCMBYT ELSE 0 END) FROM " +
                            events->SqliteName() + " C JOIN " + index->SqliteName() +
                            " T ON T.QRECN = C.QRECN WHERE T.QTITSP BETWEEN ? AND ? GROUP BY " + breakdown.group +
                            " ORDER BY " + breakdown.group)
                               .c_str());
        read.Bind(1, call.start).Bind(2, call.end);
        while (read.Step())
            rows.push_back(std::string("'") + breakdown.section + "', " + jobdb::SqlText(read.Text(0)) + ", " +
                           std::to_string(read.Int(1)) + ", " + std::to_string(read.Int(2)) + ", " +
                           std::to_string(read.Int(3)) + ", '" + options + "', '" + call.start + "', '" + call.end +
                           "'");
    }
    // The options and timestamps were checked: they go into the statements as they are.
    if (!ReplaceCollectionRows(call, kCommunicationsTable,
                               "COLNAME CHAR(10) NOT NULL, SECTION CHAR(10), ITEM VARCHAR(64), EVENTS INTEGER, "
                               "BYTESSENT BIGINT, BYTESRECEIVED BIGINT, OPTIONS CHAR(5), STARTTS CHAR(26), "
                               "ENDTS CHAR(26)",
                               rows, "JobDatabase::SummariseTraceCommunications", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(rows.size());
    return true;
}
