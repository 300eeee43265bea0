// The server library's summaries of one collection from its own files, each into
// <library>/<prefix><collection>: QZKMVKSUM3, a job-wait collection's intervals with the
// threads seen and the processor time they used; QZKMGVMI2, a trace's call-stack keys.
#include "HostMembers.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <cstring>

using jobdb::IsRoutineObjectName;

namespace
{
struct CollectionSummary
{
    const char* routine;
    const char* prefix;
    // The file whose member the collection must have ({R}), and the one read beside it ({F}).
    const char* required;
    const char* detail;
    // The select over the required member {R} and the detail member {F}.
    const char* select;
};

const CollectionSummary kSummaries[] = {
    {"QZKMVKSUM3", "QAZKMVKSUM_", "QAPYVKINTI", "QAPYVKTDE",
     "SELECT I.INTERVAL, I.INTSTART, I.INTEND, I.INTDUR, (SELECT COUNT(*) FROM {F} T WHERE T.INTERVAL = "
     "I.INTERVAL) AS THREADS, (SELECT COALESCE(SUM(T.DELTACPU), 0) FROM {F} T WHERE T.INTERVAL = I.INTERVAL) AS "
     "CPUTIME FROM {R} I ORDER BY I.INTERVAL"},
    // QZKMGVMI2: a trace's events with the procedure key of their call level 1.
    {"QZKMGVMI2", "PEXMIKEYS_", "QAYPEIAD", "QAYPEIAD",
     "SELECT I.QRECN, I.QIAKEY1 AS QPRKEY FROM {R} I ORDER BY I.QRECN"},
};

} // namespace

bool JobDatabase::SummariseCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                      const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                      wire::ErrorReply& error)
{
    const CollectionSummary* summary = nullptr;
    for (const CollectionSummary& candidate : kSummaries)
        if (std::strcmp(candidate.routine, routine.name) == 0)
            summary = &candidate;
    std::string library;
    std::string collection;
    if (!summary || !CollectionArguments(routine, statement, parameters, library, collection, error))
        return false;
    const auto required =
        IsRoutineObjectName(collection) ? HostMembers::Find(m_db, library, summary->required, collection) : std::nullopt;
    if (!required)
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " has no " + summary->required + " member in library " +
                              library + ".");
        return false;
    }
    const auto detail = HostMembers::Find(m_db, library, summary->detail, collection);
    std::string select = summary->select;
    jobdb::ReplaceEvery(select, "{R}", required->SqliteName());
    // A collection without the detail file has nothing to total: an empty member stands in.
    jobdb::ReplaceEvery(select, "{F}",
                        detail ? detail->SqliteName() : "(SELECT * FROM " + required->SqliteName() + " WHERE 0)");
    if (!ReplaceSummaryTable(library, summary->prefix + collection, select, error))
        return false;
    reply.affectedRows = 0;
    return true;
}
