// The server library's trace analysis QZKMGVPIO3(library, collection, start, end, mapping,
// range size): the collection's physical disk I/O events between two timestamps counted by
// response time in the buckets of one mapping of QUSRSYS/QAZKMDBKT, into
// <library>/QAZKMGVPIO, one set of rows per collection, replaced by each run. Bucket n holds
// the operations under threshold n and at or above threshold n - 1; bucket 11 those at or
// above GA.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <array>
#include <string>
#include <vector>

namespace
{
constexpr const char* kDiskOutputTable = "QAZKMGVPIO";
constexpr int kBucketThresholdCount = 10;

struct ResponseBucket
{
    int64_t operations = 0;
    int64_t reads = 0;
    int64_t writes = 0;
};
} // namespace

bool JobDatabase::SummariseTraceDiskResponse(const NativeRoutine& routine, const HostSqlResult& statement,
                                             const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                             wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceRangeCall(routine, statement, parameters, 2, call, error))
        return false;
    const std::string& library = call.library;
    const std::string& collection = call.collection;
    const std::string& start = call.start;
    const std::string& end = call.end;
    const std::string mapping = AsciiUpper(jobdb::TrimmedBlanks(call.values[4]));
    const std::string rangeSize = jobdb::TrimmedBlanks(call.values[5]);
    auto refuse = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    if (!jobdb::IsRangeSizeText(rangeSize))
        return refuse("CPF9898 - Range size " + rangeSize + " not valid.");
    if (!jobdb::IsRoutineObjectName(mapping))
        return refuse("CPF9898 - Mapping " + mapping + " not valid.");
    const auto buckets = HostCatalog::Find(m_db, "QUSRSYS", "QAZKMDBKT", "");
    if (!buckets)
        return refuse("CPF9812 - File QAZKMDBKT in library QUSRSYS not found.");
    const auto index = HostMembers::Find(m_db, library, "QAYPETIDX", collection);
    const auto disk = HostMembers::Find(m_db, library, "QAYPEDASD", collection);
    if (!index || !disk)
        return refuse("CPF3C26 - Trace collection " + collection + " has no disk events in library " + library + ".");

    std::array<int64_t, kBucketThresholdCount> thresholds{};
    {
        HostSql read(m_db, ("SELECT G1, G2, G3, G4, G5, G6, G7, G8, G9, GA FROM " + buckets->sqliteName +
                            " WHERE TRIM(DKEY) = ?")
                               .c_str());
        read.Bind(1, mapping);
        if (!read.Step())
            return refuse("CPF9898 - Mapping " + mapping + " not found in QUSRSYS/QAZKMDBKT.");
        for (int i = 0; i < kBucketThresholdCount; ++i)
            thresholds[static_cast<size_t>(i)] = read.Int(i);
    }
    std::array<ResponseBucket, kBucketThresholdCount + 1> counts{};
    {
        HostSql read(m_db, ("SELECT D.QDDRSP, D.QDDOPR FROM " + disk->SqliteName() + " D JOIN " + index->SqliteName() +
                            " T ON T.QRECN = D.QRECN WHERE T.QTITSP BETWEEN ? AND ?")
                               .c_str());
        read.Bind(1, start).Bind(2, end);
        while (read.Step())
        {
            const int64_t response = read.Int(0);
            size_t bucket = 0;
            while (bucket < thresholds.size() && response >= thresholds[bucket])
                ++bucket;
            ResponseBucket& into = counts[bucket];
            ++into.operations;
            (jobdb::TrimmedBlanks(read.Text(1)) == "R" ? into.reads : into.writes) += 1;
        }
    }
    // The mapping and timestamps were checked above: they go into the statements as they are.
    std::vector<std::string> rows;
    for (size_t b = 0; b < counts.size(); ++b)
        rows.push_back("'" + mapping + "', " + std::to_string(b + 1) + ", " +
                       (b < thresholds.size() ? std::to_string(thresholds[b]) : std::string("NULL")) + ", " +
                       std::to_string(counts[b].operations) + ", " + std::to_string(counts[b].reads) + ", " +
                       std::to_string(counts[b].writes) + ", '" + start + "', '" + end + "', " + rangeSize);
    if (!ReplaceCollectionRows(call, kDiskOutputTable,
                               "COLNAME CHAR(10) NOT NULL, DKEY CHAR(10), BUCKET SMALLINT, UPPERBOUND INTEGER, "
                               "IOS INTEGER, READS INTEGER, WRITES INTEGER, STARTTS CHAR(26), ENDTS CHAR(26), "
                               "RANGESIZE INTEGER",
                               rows, "JobDatabase::SummariseTraceDiskResponse", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(counts.size());
    return true;
}
