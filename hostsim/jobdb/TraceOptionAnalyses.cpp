// The server library's trace analyses whose dialogs ask for a value: QZKMGVPIOC (hot data:
// the disk units with the most operations), QZKMGVSDF1 (statistics: the programs of a
// statistics collection to a number of call levels) and QZKMGVTPRF (profile: the sampled
// procedures of the call stacks in a time range). Each replaces its rows of the collection
// in its table of the collection's library.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <map>
#include <string>
#include <vector>

namespace
{
constexpr const char* kHotDataTable = "QAZKMGVHOT";
constexpr const char* kStatisticsTable = "QAZKMGVSDF";
constexpr const char* kProfileTable = "QAZKMGVTPR";
constexpr int kAnalysisStackKeys = 16;
constexpr int kMostCallLevels = 90;

// A whole number of at most nine digits; -1 for anything else.
int64_t WholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(text);
}

// The host's refusal of an analysis call, with its message.
bool Refused(wire::ErrorReply& error, const std::string& text)
{
    error = JobDatabase::HostError("38501", -443, "SQL0443", text);
    return false;
}

struct ProcedureHits
{
    int64_t inclusive = 0;
    int64_t leaf = 0;
};
} // namespace

bool JobDatabase::ReadTraceValueCall(const NativeRoutine& routine, const HostSqlResult& statement,
                                     const wire::ParameterSet& parameters, TraceRangeCall& call,
                                     wire::ErrorReply& error)
{
    if (!RoutineArguments(routine, statement, parameters, call.values, error))
        return false;
    if (call.values.size() < 3)
        return Refused(error, "CPF9898 - The analysis has no value.");
    call.library = AsciiUpper(jobdb::TrimmedBlanks(call.values[0]));
    call.collection = AsciiUpper(jobdb::TrimmedBlanks(call.values[1]));
    const std::string refusal = jobdb::SplitNameRefusal(m_db, {call.library}, {call.collection});
    return refusal.empty() || Refused(error, refusal);
}

bool JobDatabase::SummariseTraceHotData(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceValueCall(routine, statement, parameters, call, error))
        return false;
    const std::string value = jobdb::TrimmedBlanks(call.values[2]);
    const int64_t most = WholeNumber(value);
    if (most < 1)
        return Refused(error, "CPF9898 - Value " + value + " not valid.");
    const auto disk = HostMembers::Find(m_db, call.library, "QAYPEDASD", call.collection);
    if (!disk)
        return Refused(error, "CPF3C26 - Trace collection " + call.collection + " has no disk events in library " +
                                  call.library + ".");
    std::vector<std::string> rows;
    {
        HostSql read(m_db, ("SELECT QDDASP, QDDUNB, COUNT(*), SUM(QDDSCT), SUM(CASE WHEN TRIM(QDDOPR) = 'R' THEN 1 "
                            "ELSE 0 END), AVG(QDDRSP) FROM " +
                            disk->SqliteName() + " GROUP BY QDDASP, QDDUNB ORDER BY 3 DESC, 1, 2 LIMIT ?")
                               .c_str());
        read.Bind(1, most);
        while (read.Step())
            rows.push_back(std::to_string(rows.size() + 1) + ", " + std::to_string(read.Int(0)) + ", " +
                           std::to_string(read.Int(1)) + ", " + std::to_string(read.Int(2)) + ", " +
                           std::to_string(read.Int(3)) + ", " + std::to_string(read.Int(4)) + ", " +
                           std::to_string(read.Int(2) - read.Int(4)) + ", " + std::to_string(read.Int(5)) + ", " +
                           std::to_string(most));
    }
    if (!ReplaceCollectionRows(call, kHotDataTable,
                               "COLNAME CHAR(10) NOT NULL, RANK INTEGER, QDDASP SMALLINT, QDDUNB SMALLINT, "
                               "IOS INTEGER, SECTORS INTEGER, READS INTEGER, WRITES INTEGER, AVGRSP INTEGER, "
                               "MOSTUNITS INTEGER",
                               rows, "JobDatabase::SummariseTraceHotData", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(rows.size());
    return true;
}

bool JobDatabase::SummariseTraceStatistics(const NativeRoutine& routine, const HostSqlResult& statement,
                                           const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                           wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceValueCall(routine, statement, parameters, call, error))
        return false;
    const std::string value = jobdb::TrimmedBlanks(call.values[2]);
    const int64_t levels = WholeNumber(value);
    if (levels < 2 || levels > kMostCallLevels)
        return Refused(error, "CPF9898 - Call levels " + value + " not valid.");
    const auto statistics = HostMembers::Find(m_db, call.library, "QAYPESTATS", call.collection);
    if (!statistics)
        return Refused(error, "CPF3C26 - Collection " + call.collection + " has no statistics in library " +
                                  call.library + ".");
    std::vector<std::string> rows;
    {
        HostSql read(m_db,
                     ("SELECT QSTPGM, QSTLIB, QSTINV, QSTCPU, (SELECT SUM(QSTCPU) FROM " + statistics->SqliteName() +
                      ") FROM " + statistics->SqliteName() + " ORDER BY QSTCPU DESC, QSTPGM")
                         .c_str());
        while (read.Step())
        {
            const int64_t invocations = read.Int(2);
            const int64_t cpu = read.Int(3);
            const int64_t total = read.Int(4);
            rows.push_back(jobdb::SqlText(jobdb::TrimmedBlanks(read.Text(0))) + ", " +
                           jobdb::SqlText(jobdb::TrimmedBlanks(read.Text(1))) + ", " + std::to_string(invocations) +
                           ", " + std::to_string(cpu) + ", " + std::to_string(invocations ? cpu / invocations : 0) +
                           ", " + std::to_string(total ? cpu * 1000 / total : 0) + ", " + std::to_string(levels));
        }
    }
    if (!ReplaceCollectionRows(call, kStatisticsTable,
                               "COLNAME CHAR(10) NOT NULL, PROGRAM CHAR(10), LIBRARY CHAR(10), INVOCATIONS INTEGER, "
                               "CPU INTEGER, CPUPERCALL INTEGER, CPUPERMILLE INTEGER, CALLLEVELS SMALLINT",
                               rows, "JobDatabase::SummariseTraceStatistics", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(rows.size());
    return true;
}

bool JobDatabase::SummariseTraceProfile(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceRangeCall(routine, statement, parameters, 3, call, error))
        return false;
    const std::string value = jobdb::TrimmedBlanks(call.values[2]);
    const int64_t fewest = WholeNumber(value);
    if (fewest < 0)
        return Refused(error, "CPF9898 - Value " + value + " not valid.");
    const auto index = HostMembers::Find(m_db, call.library, "QAYPETIDX", call.collection);
    const auto stacks = HostMembers::Find(m_db, call.library, "QAYPEIAD", call.collection);
    const auto procedures = HostMembers::Find(m_db, call.library, "QAYPEPROCI", call.collection);
    if (!index || !stacks || !procedures)
        return Refused(error, "CPF3C26 - Trace collection " + call.collection + " has no call stacks in library " +
                                  call.library + ".");
    // Each sampled event counts once for every procedure on its stack, and as a leaf for the
    // last one.
    std::map<std::string, ProcedureHits> hits;
    int64_t samples = 0;
    {
        std::string keys;
        for (int i = 1; i <= kAnalysisStackKeys; ++i)
            keys += (i > 1 ? ", " : "") + std::string("CASE WHEN S.QIAKEY") + std::to_string(i) +
                    " = zeroblob(8) THEN '' ELSE hex(S.QIAKEY" + std::to_string(i) + ") END";
        HostSql read(m_db, ("SELECT " + keys + " FROM " + stacks->SqliteName() + " S JOIN " + index->SqliteName() +
                            " T ON T.QRECN = S.QRECN WHERE T.QTITSP BETWEEN ? AND ?")
                               .c_str());
        read.Bind(1, call.start).Bind(2, call.end);
        while (read.Step())
        {
            ++samples;
            std::string leaf;
            for (int i = 0; i < kAnalysisStackKeys; ++i)
            {
                const std::string key = read.Text(i);
                if (key.empty())
                    continue;
                ++hits[key].inclusive;
                leaf = key;
            }
            if (!leaf.empty())
                ++hits[leaf].leaf;
        }
    }
    std::vector<std::string> rows;
    {
        HostSql read(
            m_db, ("SELECT hex(QPRKEY), QPRPQL, QPRPGN, QPRPNM FROM " + procedures->SqliteName() + " ORDER BY QPRKEY")
                      .c_str());
        while (read.Step())
        {
            const auto found = hits.find(read.Text(0));
            if (found == hits.end() || found->second.inclusive <= fewest)
                continue;
            const ProcedureHits& counted = found->second;
            rows.push_back(jobdb::SqlText(jobdb::TrimmedBlanks(read.Text(1))) + ", " +
                           jobdb::SqlText(jobdb::TrimmedBlanks(read.Text(2))) + ", " +
                           jobdb::SqlText(jobdb::TrimmedBlanks(read.Text(3)).substr(0, 256)) + ", " +
                           std::to_string(counted.inclusive) + ", " + std::to_string(counted.leaf) + ", " +
                           std::to_string(samples) + ", " + std::to_string(fewest) + ", '" + call.start + "', '" +
                           call.end + "'");
        }
    }
    // The timestamps were checked as timestamps: they go into the statements as they are.
    if (!ReplaceCollectionRows(call, kProfileTable,
                               "COLNAME CHAR(10) NOT NULL, LIBRARY VARCHAR(10), PROGRAM VARCHAR(10), "
                               "PROCEDURE VARCHAR(256), HITS INTEGER, LEAFHITS INTEGER, SAMPLES INTEGER, "
                               "FEWEST INTEGER, STARTTS CHAR(26), ENDTS CHAR(26)",
                               rows, "JobDatabase::SummariseTraceProfile", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(rows.size());
    return true;
}
