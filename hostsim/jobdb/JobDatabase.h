#pragma once
// The SQL side of one database server job: its connection to the libraries database with
// its own QTEMP, library list, default library and naming, and the open cursors. Host
// statements are translated and run; query results stream through their cursors.
#include "HostJob.h"
#include "HostResultTypes.h"
#include "JobCursor.h"
#include "StatementCache.h"
#include "TableFunctionRegistry.h"
#include "WireProtocol.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jobsummary
{
struct Run;
struct Totals;
} // namespace jobsummary

struct sqlite3;
struct sqlite3_stmt;
class HostStore;
class CommandInterpreter;
struct CommandOutcome;
struct HostSqlResult;
struct HostTableFunctionCall;

class JobDatabase
{
public:
    explicit JobDatabase(HostStore& store);
    ~JobDatabase();
    // commitMode: the connection's CMT, 0 (*NONE) to 4 (*RR).
    bool Open(bool systemNaming, const std::string& defaultLibrary, bool binaryBitData, std::string& error,
              int commitMode = 0);

    // Commitment control: commit, roll back, or switch autocommit. Empty on success, else
    // the error payload. Under commitment control a unit of work begins with the job's first
    // statement after the last commit or rollback; other jobs see its changes at commit.
    std::vector<uint8_t> Transaction(wire::TransactionAction action);

    // Each answers with the payload of its reply (result, rows, described or error).
    std::vector<uint8_t> ExecDirect(uint32_t statementId, const std::string& sql, const wire::ParameterSet& parameters);
    std::vector<uint8_t> Prepare(uint32_t statementId, const std::string& sql);
    std::vector<uint8_t> Execute(uint32_t statementId, const wire::ParameterSet& parameters);
    std::vector<uint8_t> Fetch(uint32_t statementId, int64_t firstRow, uint32_t count);
    // Between requests: a few more rows of the cursor read, at most a block ahead of its next
    // fetch; false when the cursor has nothing (more) to read ahead.
    bool ReadAhead(uint32_t statementId, int rows);
    void CloseCursor(uint32_t statementId);

    // Called from another thread: the running statement ends with HY008.
    void Interrupt();
    void ClearInterrupt() { m_interrupted = false; }
    // The batch job whose commands run statements here: a routine that waits stops once it is to end.
    void SetEndingFlag(const std::atomic<bool>* ending) { m_job.ending = ending; }
    bool Interrupted() const { return m_interrupted; }

    // EXTCOLINFO: result columns carry their base column, file and library, and their
    // heading as the label.
    void SetExtendedColumnInfo(bool on) { m_extendedColumnInfo = on; }
    // BLOCKSIZE: the kilobytes of rows a fetch answers at most (at least one row).
    void SetBlockSize(uint32_t kilobytes) { m_blockBytes = std::clamp<size_t>(kilobytes, 1, 4096) * 1024; }

    // The job's qualified name (name, user, number), as its own commands report it.
    void SetJobName(const std::string& name)
    {
        m_jobName = name;
        // The job's own commands (QCMDEXC) run as its user.
        if (name.size() >= 26)
        {
            m_job.name = name.substr(0, 10);
            m_job.user = name.substr(10, 10);
            m_job.number = name.substr(20, 6);
        }
    }
    // The user signed on to the job, whose work it does: it owns what the job creates.
    void SetCurrentUser(const std::string& user) { m_job.currentUser = user; }
    // The job's log as its spooled QPJOBLOG holds it: one line each.
    std::string JobLog() const;
    // Told the name of each server-library routine the job runs, for the daemon's counter.
    void SetRoutineCounter(std::function<void(const std::string&)> counter) { m_countRoutine = std::move(counter); }

    static std::vector<uint8_t> ErrorPayload(const wire::ErrorReply& error);
    // The error's message goes to the job's log before it is answered.
    std::vector<uint8_t> LoggedError(const wire::ErrorReply& error);
    // A line of the job's log, which JOBLOG_INFO reads at once.
    void LogLine(const std::string& line);
    // The job's open cursors as its SQL activity, which its job information reports.
    void PublishSqlCursors();
    // SQL0101: a statement longer than the host takes, or nested deeper than it runs.
    static wire::ErrorReply TooComplexError();
    static wire::ErrorReply HostError(const char* sqlState, int native, const std::string& messageId,
                                      const std::string& text, int64_t offset = -1);
    // Whether a routine's library argument names a library of the host; else CPF9810 in error.
    static bool FindRoutineLibrary(sqlite3* db, const std::string& library, wire::ErrorReply& error);

    // An nmon file of the integrated file system into a collection's tables, as one unit
    // (NmonImportRoutine.cpp): mode 0 new, 1 newer snapshots added, 2 another file added;
    // the mapping text names up to five disk mapping tables, 20 characters each.
    struct NmonImport
    {
        std::string library;
        std::string collection;
        int mode = 0;
        std::string path;
        std::string description;
        std::string mapping;
    };
    bool ImportNmonCollection(const NmonImport& request, int64_t& rows, wire::ErrorReply& error);
    // Every table of the library named "NM", any text, "_" and the collection.
    bool DropNmonTables(const std::string& library, const std::string& collection, wire::ErrorReply& error,
                        int64_t* dropped = nullptr);

private:
    struct Prepared
    {
        std::string sql;
    };
    bool Translate(const std::string& sql, HostSqlResult& result, wire::ErrorReply& error);
    bool Run(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
             wire::ResultReply& reply, wire::ErrorReply& error);
    bool RunSqlite(const std::string& sql, const wire::ParameterSet& parameters, JobCursor& cursor,
                   wire::ResultReply& reply, wire::ErrorReply& error);
    // A routine's statements in the host's dialect, in order; the first that fails is
    // logged under the routine's function and ends the run.
    bool RunRoutineSteps(const std::vector<std::string>& steps, const char* function, wire::ErrorReply& error);
    bool RunCall(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
                 wire::ResultReply& reply, wire::ErrorReply& error);
    // The workbench's server library: its job set-up program and the commands it runs
    // through QCMDEXC. False when the call or command is not one of them.
    bool RunServerLibraryCall(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                              wire::ErrorReply& error, bool& ok);
    bool RunServerLibraryCommand(const std::string& command, CommandOutcome& outcome);
    // QSYS2's plan-cache services (size threshold, clear, dump); handled false for any other call.
    bool RunPlanCacheService(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                             wire::ResultReply& reply, wire::ErrorReply& error, bool& handled);
    // QSYS2/GENERATE_SQL: the object's SQL source as a result set.
    bool RunGenerateSql(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
                        wire::ResultReply& reply, wire::ErrorReply& error);
    // The server library's routines the database server runs itself: the run-SQL procedure
    // and the collectors' alias routines. False when the call is none of them.
    struct NativeRoutine
    {
        const char* name;
        int parameters;
        const char* collector; // component code of an alias routine; null for others
        bool (JobDatabase::*run)(const NativeRoutine& routine, const HostSqlResult& statement,
                                 const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                 wire::ErrorReply& error);
        // Listed among the routines from the start; the others once a procedure binds them.
        bool listed = false;
    };
    static const std::vector<NativeRoutine>& NativeRoutines();
    bool RunNativeRoutine(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
                          wire::ResultReply& reply, wire::ErrorReply& error, bool& handled);
    bool RunSqlRoutine(const NativeRoutine& routine, const HostSqlResult& statement,
                       const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                       wire::ErrorReply& error);
    // One results table of a query run over every collection of the libraries a filter
    // names: statement, output library, library filter, the collections' file, text.
    bool SearchCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                           const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                           wire::ErrorReply& error);
    // Drops the tables (or indexes) of a library that a catalogue condition selects:
    // library, condition (DropTablesRoutine.cpp).
    bool DropAnalysisObjects(const NativeRoutine& routine, const HostSqlResult& statement,
                             const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                             wire::ErrorReply& error);
    // QZKMVKCDFN, QZKMQXCDFN and QZKMGVCDFN (release): the job-wait, disk or trace
    // collector's supplied definitions put back (PrepareLibraryRoutine.cpp).
    bool RestoreSuppliedDefinitions(const NativeRoutine& routine, const HostSqlResult& statement,
                                    const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                    wire::ErrorReply& error);
    // QZKMCSLIB1 (library): the system collector's files made afresh in the library, without
    // members (PrepareLibraryRoutine.cpp).
    // QZKMJVMDMP: the garbage collection tables of an active job's JVM (JvmDumpRoutine.cpp).
    bool DumpJvm(const NativeRoutine& routine, const HostSqlResult& statement, const wire::ParameterSet& parameters,
                 JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error);
    bool PrepareSystemCollectionLibrary(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor& cursor,
                                        wire::ResultReply& reply, wire::ErrorReply& error);
    bool CreateCollectionAliases(const NativeRoutine& routine, const HostSqlResult& statement,
                                 const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                 wire::ErrorReply& error);
    // The QTEMP aliases <FILE>_<library>_<member> over the member of every file of the
    // collector ("VK", "CS", ...) that holds it; CPF3C26 when none does.
    bool MakeCollectionAliases(const std::string& collector, const std::string& library, const std::string& member,
                               wire::ErrorReply& error);
    // The routine's arguments, the first a collection key: its library, which must exist, and
    // its collection, which must be a name.
    bool SituationArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                            const wire::ParameterSet& parameters, std::vector<std::string>& values,
                            std::string& library, std::string& collection, wire::ErrorReply& error);
    // QZKMVKA3, QZKMCSA3: with 'Y' the collection's situations table made empty; QZKMVKAU2,
    // QZKMCSAU2: the rows of one situation's query added to it (SituationRoutines.cpp).
    bool CreateSituationsTable(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    bool RunSituation(const NativeRoutine& routine, const HostSqlResult& statement,
                      const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                      wire::ErrorReply& error);
    // QZKMCSXRF1: a system collection's job and user names masked (SituationRoutines.cpp).
    bool MaskSystemCollectionJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                  wire::ErrorReply& error);
    // QZKMKBCRT(library, product): the knowledge base's tables and folder, those missing
    // (KnowledgeBaseRoutine.cpp).
    bool CreateKnowledgeBaseTables(const NativeRoutine& routine, const HostSqlResult& statement,
                                   const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                   wire::ErrorReply& error);
    // QZKMCDBKT: the disk response-time bucket table made afresh (DiskBucketRoutine.cpp).
    bool CreateDiskBucketTable(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    // A trace analysis over a time range: library and collection (the first two arguments)
    // and start and end (the two from startAt), trimmed and checked as the host checks them;
    // values holds every argument. False with the host's error.
    struct TraceRangeCall
    {
        std::vector<std::string> values;
        std::string library;
        std::string collection;
        std::string start;
        std::string end;
    };
    bool ReadTraceRangeCall(const NativeRoutine& routine, const HostSqlResult& statement,
                            const wire::ParameterSet& parameters, size_t startAt, TraceRangeCall& call,
                            wire::ErrorReply& error);
    // An analysis's rows of one collection in <library>/<table> replaced by the rows given
    // (each the values after the collection's name); the table made with its columns first.
    bool ReplaceCollectionRows(const TraceRangeCall& call, const std::string& table, const std::string& columns,
                               const std::vector<std::string>& rows, const char* method, wire::ErrorReply& error);
    // QZKMGVEVTS: a trace's events by type in a time range into <lib>/QAZKMGVEVT
    // (TraceEventRangeRoutine.cpp).
    bool SummariseTraceEventRange(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                  wire::ErrorReply& error);
    // QZKMGVPIO3: a trace's disk operations by response-time bucket of a mapping in a time
    // range into <lib>/QAZKMGVPIO (TraceDiskResponseRoutine.cpp).
    bool SummariseTraceDiskResponse(const NativeRoutine& routine, const HostSqlResult& statement,
                                    const wire::ParameterSet& parameters, JobCursor& cursor,
                                    wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMGVSTK1: a trace's events with a call stack by stack in a time range into
    // <lib>/QAZKMGVSTK (TraceCallStackRoutine.cpp).
    bool SummariseTraceCallStacks(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                  wire::ErrorReply& error);
    // A trace analysis of a value: library, collection and the value (the third argument)
    // read as ReadTraceRangeCall reads them, without a range.
    bool ReadTraceValueCall(const NativeRoutine& routine, const HostSqlResult& statement,
                            const wire::ParameterSet& parameters, TraceRangeCall& call, wire::ErrorReply& error);
    // QZKMGVPIOC, QZKMGVSDF1, QZKMGVTPRF: a trace's busiest disk units into <lib>/QAZKMGVHOT, a
    // statistics collection's programs into <lib>/QAZKMGVSDF, a trace's sampled procedures in
    // a time range into <lib>/QAZKMGVTPR (TraceOptionAnalyses.cpp).
    bool SummariseTraceHotData(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    bool SummariseTraceStatistics(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                  wire::ErrorReply& error);
    bool SummariseTraceProfile(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    // QZKMGVCMN1: a trace's TCP/IP events in a time range by operation and by the breakdowns
    // its options ask for into <lib>/QAZKMGVCMN (TraceCommunicationsRoutine.cpp).
    bool SummariseTraceCommunications(const NativeRoutine& routine, const HostSqlResult& statement,
                                      const wire::ParameterSet& parameters, JobCursor& cursor,
                                      wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMVKSTKA: a job-wait collection's call stacks cut to a number of levels and counted
    // in a time range into <lib>/QAZKMVKSTK (JobWaitCallStackRoutine.cpp).
    bool SummariseJobWaitCallStacks(const NativeRoutine& routine, const HostSqlResult& statement,
                                    const wire::ParameterSet& parameters, JobCursor& cursor,
                                    wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMVKJSUM and QZKMVKCJS: the jobs of job-wait collections chosen by a filter totalled in
    // a time range, by collection into <output library>/QAZKMVKJSM or over all of them into
    // <output library>/QAZKMVKCJS (JobWaitJobSummaryRoutine.cpp).
    bool SummariseJobWaitJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                              const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                              wire::ErrorReply& error);
    // QZKMCSJSUM and QZKMCSCJS1: the same of system collections' jobs, into QAZKMCSJSM and
    // QAZKMCSCJS (SystemJobSummaryRoutine.cpp).
    bool SummariseSystemCollectionsJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor& cursor,
                                        wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMGVSH2: the events of one chosen thread or task of a trace by type into
    // <lib>/QAZKMGVSHJ (TraceSelectedJobRoutine.cpp).
    bool SummariseTraceSelectedJob(const NativeRoutine& routine, const HostSqlResult& statement,
                                   const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                   wire::ErrorReply& error);
    // QZKMSUMGV and QZKMSYSGV: a trace's events by job and program into
    // <lib>/QAZKMGVS_<collection>, the system's traces into <lib>/QAZKMGVX (TraceSummaryRoutines.cpp).
    bool SummariseTraceCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                  wire::ErrorReply& error);
    // The transfer definitions of QUSRSYS/QAZKMXDFN in the sort given (MonitorRoutines.cpp).
    bool ListTransferDefinitions(const NativeRoutine& routine, const HostSqlResult& statement,
                                 const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                 wire::ErrorReply& error);
    // Every collector's monitors with their jobs' states: sort, release, filter
    // (MonitorRoutines.cpp); the deletion of one monitor of the routine's collector.
    bool ListMonitors(const NativeRoutine& routine, const HostSqlResult& statement, const wire::ParameterSet& parameters,
                      JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error);
    // Ends one monitor of the routine's collector: name, *IMMED or *DELAYED, a third flag.
    bool EndMonitor(const NativeRoutine& routine, const HostSqlResult& statement, const wire::ParameterSet& parameters,
                    JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMTBDLT, QZKMMBDLT (library, collection): a statistics collection's tables dropped
    // (TableStatsRoutines.cpp).
    bool DeleteStatisticsCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                    const wire::ParameterSet& parameters, JobCursor& cursor,
                                    wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMJVDLT, QZKMSTDLT (library, collection): a JVM or temporary-storage collection's
    // tables dropped, with the latter's run-information row (MinorCollectionRoutines.cpp).
    bool DeleteMinorCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    // QZKMZRNMDL (library, collection): an imported nmon collection's tables dropped
    // (NmonCollectionRoutines.cpp).
    bool ImportNmonFile(const NativeRoutine& routine, const HostSqlResult& statement,
                        const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                        wire::ErrorReply& error);
    // QZKMZRNMCP (library, collection, target library, target name): its tables copied with
    // their data and comments; a target collection that exists already is refused.
    bool CopyNmonCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                            const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                            wire::ErrorReply& error);
    bool DeleteNmonCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                              const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                              wire::ErrorReply& error);
    // QZKMRUNQSH (script, work name): an installed list script's lines in RETURN_TBL.
    bool RunHostListScript(const NativeRoutine& routine, const HostSqlResult& statement,
                           const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                           wire::ErrorReply& error);
    // QZKMSYSTMP (filter, library, collection, intervals, seconds, text): the temporary storage
    // of the matching jobs, an interval of the host's clock at a time (TmpStgCollectorRoutine.cpp).
    bool CollectTemporaryStorage(const NativeRoutine& routine, const HostSqlResult& statement,
                                 const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                 wire::ErrorReply& error);
    bool DeleteMonitor(const NativeRoutine& routine, const HostSqlResult& statement,
                       const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                       wire::ErrorReply& error);
    // QZKMCSDLT1 (library, collection): the system collection's members, analysis tables and
    // cache row deleted, as DLTCSCOL does.
    bool DeleteSystemCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                wire::ErrorReply& error);
    // A collection's members renamed in the library's files of a prefix: library,
    // collection, new name, file prefix (CollectionRoutines.cpp).
    bool RenameCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                          const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                          wire::ErrorReply& error);
    // A job-wait collection's intervals from..to made a collection of their own: library,
    // collection, target library, new name, (unused), release, from, to, (unused), "*YES"
    // to make the files in the target first (SplitCollectionRoutine.cpp).
    bool SplitCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                         const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                         wire::ErrorReply& error);
    // What both splits are called with: library, collection, target library and new name
    // upper-cased, the release and every argument as given.
    struct SplitArguments
    {
        std::string library;
        std::string collection;
        std::string target;
        std::string name;
        std::string release;
        std::vector<std::string> values;
    };
    // False with the host's error when the count is wrong, a library is missing or a name
    // is no object name (SplitCollectionRoutine.cpp).
    bool ReadSplitArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                            const wire::ParameterSet& parameters, SplitArguments& arguments,
                            wire::ErrorReply& error);
    // The split routines' refusal, as the server library's program signals it.
    static wire::ErrorReply SplitError(const std::string& text);
    // A trace collection's events of a time range made a collection of their own: library,
    // collection, target library, new name, (unused), release, first and last timestamp
    // (TraceSplitRoutine.cpp).
    bool SplitTraceCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                              const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                              wire::ErrorReply& error);
    // The collections cache rows of a component made afresh from the members of its
    // collector's file in every library: component, file.
    bool BuildCollectionsDatabase(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                  wire::ErrorReply& error);
    // One library's system collections: library, limit, unused, release, no-cache flag,
    // sort (SystemCollectionRoutines.cpp).
    bool ListSystemCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    // The job-wait collections of a library or library pattern: library, limit, description
    // filter, no-cache flag, sort (JobWaitRoutines.cpp).
    bool ListJobWaitCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                wire::ErrorReply& error);
    // One library's trace collections with their run information: library, limit,
    // no-cache flag, sort (TraceCollectionRoutines.cpp).
    bool ListTraceCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                              const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                              wire::ErrorReply& error);
    // One library's disk collections with their run information: library, limit, refresh
    // flag, sort (DiskCollectionRoutines.cpp).
    bool ListDiskCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                             const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                             wire::ErrorReply& error);
    // The interval or total summary table of a disk collection: library, collection
    // (DiskCollectionRoutines.cpp).
    // The library (which must exist) and the collection of a summary routine's first two
    // arguments, upper-cased (SummaryTables.cpp).
    bool CollectionArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                             const wire::ParameterSet& parameters, std::string& library, std::string& collection,
                             wire::ErrorReply& error);
    // <library>/<name> made again from the select (SummaryTables.cpp).
    bool ReplaceSummaryTable(const std::string& library, const std::string& name, const std::string& select,
                             wire::ErrorReply& error);
    // The same from a definition: "AS <select>" or "(<columns>)".
    bool RemakeTable(const std::string& library, const std::string& name, const std::string& definition,
                      wire::ErrorReply& error);
    // QZKMVKSUM3: a job-wait collection's interval summary (CollectionSummaryRoutines.cpp).
    bool SummariseCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                             const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                             wire::ErrorReply& error);
    bool SummariseDiskCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                 const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                 wire::ErrorReply& error);
    // QZKMJBSMCS: the job summary table of a system collection; QZKMIXSMCS: its index by
    // job. Library, collection, release (JobSummaryRoutines.cpp).
    bool SummariseSystemCollectionJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor& cursor,
                                       wire::ResultReply& reply, wire::ErrorReply& error);
    // QZKMCSMJS: one row per job over every system collection whose QAPMCONF member was made
    // within the range, into <output library>/QAZKMCSMJS (JobSummaryRoutines.cpp).
    bool TotalJobsOverTimeRange(const NativeRoutine& routine, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                wire::ErrorReply& error);
    // A smaller plan-cache snapshot or monitor made by its extract statement, recorded in the
    // snapshot directory: source, target library, target table, name, statement, monitor
    // flag (PlanCacheRoutines.cpp).
    bool ExtractPlanCache(const NativeRoutine& routine, const HostSqlResult& statement,
                          const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                          wire::ErrorReply& error);
    // An existing table recorded in the snapshot directory under a name, as a plan-cache
    // snapshot (QZKMPCIMPT) or a monitor (QZKMDBIMPT): library, table, name; and the
    // directory's rows whose table is gone removed (QZKMDBVFY) (PlanCacheImportRoutines.cpp).
    bool ImportPlanCacheTable(const NativeRoutine& routine, const HostSqlResult& statement,
                              const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                              wire::ErrorReply& error);
    bool VerifyPlanCacheTables(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error);
    // QZKMHWCRTC: a console configuration's tables in a library (TovkConfigRoutine.cpp).
    bool CreateTovkConfigTables(const NativeRoutine& routine, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                wire::ErrorReply& error);
    // The routine's arguments, exactly as many as it declares (its parameters); false with
    // SQL0440 otherwise.
    bool RoutineArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                          const wire::ParameterSet& parameters, std::vector<std::string>& values,
                          wire::ErrorReply& error);
    bool ArgumentValue(const HostSqlResult& statement, size_t index, const wire::ParameterSet& parameters,
                       std::string& value);
    // A job summary's run (JobSummaryRuns.h): the arguments read and refused as SQL0443, the
    // output table made ready, and each collection's jobs read and written.
    struct JobSummaryOutput
    {
        bool combined;
        size_t optionsAt;
        const char* table;
        const char* columns;
        double cpuPerSecond;
        const char* function;
    };
    using JobSummaryReader =
        std::function<bool(const jobsummary::Run& run, const std::string& library, const std::string& member,
                           std::vector<jobsummary::Totals>& jobs, std::string& refusal)>;
    bool SummariseJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                       const wire::ParameterSet& parameters, const JobSummaryOutput& output,
                       const JobSummaryReader& read, wire::ResultReply& reply, wire::ErrorReply& error);
    // External procedures bound to the native routines: created, labelled and dropped.
    bool CreateProcedure(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error);
    bool DropProcedure(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error);
    // A table function the server library holds of its own, and whether DROP FUNCTION removed it.
    bool IsOwnTableFunction(const std::string& library, const std::string& name) const;
    bool IsDroppedFunction(const std::string& library, const std::string& name) const;
    bool CommentOnProcedure(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error);
    // The library of a procedure the statement names: its own, else the first of the job's
    // list that holds one of that name, else the current schema.
    // Where an unqualified routine of that name is: the library list's first that holds it.
    std::string ProcedureLibrary(const std::string& library, const std::string& name, bool function = false) const;
    // The table of created procedures, or of created functions.
    static std::string RoutineTable(bool function);
    // The tables the statement reads, for the describer.
    void NoteStatementTables(const HostSqlResult& statement);
    void DrainCursors();
    bool DropAlias(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error);
    // CREATE SCHEMA makes the library, as CRTLIB does, with its journal and catalogue views;
    // DROP SCHEMA deletes it, as DLTLIB does.
    bool SchemaStatement(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error);
    // CREATE OR REPLACE and DECLARE … WITH REPLACE: the object of that name goes first, if there
    // is one; without REPLACE one in QTEMP is SQL0601.
    bool DropReplaced(const HostSqlResult& statement, JobCursor& cursor, wire::ErrorReply& error);
    // ALTER TABLE: the change made to the table of each of the file's members.
    bool AlterTable(const HostSqlResult& statement, JobCursor& cursor, wire::ResultReply& reply,
                    wire::ErrorReply& error);
    // The FOREIGN KEYs of a CREATE TABLE or ALTER TABLE … ADD, checked against the files and
    // stored; with existingRows the file's rows must meet them too (SQL0667).
    bool AddForeignKeys(const HostSqlResult& statement, bool existingRows, wire::ErrorReply& error);
    // The names a CREATE TABLE or ALTER TABLE … ADD gave its primary and unique keys, kept
    // once the keys are made; a name the library already holds is SQL0601.
    bool NameKeys(const HostSqlResult& statement, wire::ErrorReply& error);
    // ALTER TABLE … DROP PRIMARY KEY | UNIQUE | FOREIGN KEY | CONSTRAINT: a key goes with the
    // foreign keys that refer to it (none may with RESTRICT), its tables made again without it.
    bool DropConstraint(const HostSqlResult& statement, const std::set<std::string>& tables, JobCursor& cursor,
                        wire::ResultReply& reply, wire::ErrorReply& error);
    // After a statement that wrote: the delete rules applied and every constraint on what it
    // wrote checked, with the host's SQL0530, SQL0531 or SQL0532 when one no longer holds.
    bool EnforceReferences(const HostSqlResult& statement, wire::ErrorReply& error);
    // ALTER COLUMN … SET DATA TYPE and ADD or DROP of a PRIMARY KEY | UNIQUE on one table:
    // SQLite changes no column in place, so the table is made again with the new definition
    // (without the key of kind and columns), its rows, indexes and triggers kept.
    bool RebuildWithoutKey(const std::string& table, const std::string& kind, const std::vector<std::string>& columns,
                           JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error);
    bool RebuildWithColumn(const std::string& table, const HostSqlResult& statement, JobCursor& cursor,
                           wire::ResultReply& reply, wire::ErrorReply& error);
    // The table dropped and made by `create` again, its rows and its dependents' texts with it.
    bool RemakeTable(const std::string& table, const std::string& create, const std::vector<std::string>& dependents,
                     JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error);
    // The catalogue rows of a created or dropped object; false with the error when they
    // could not be written, so that the statement fails with them.
    bool UpdateCatalogue(const HostSqlResult& statement, wire::ErrorReply& error);
    // Whether another job's lock on the member keeps the statement's change out.
    bool KeptOutByObjectLock(const HostSqlResult& statement) const;
    // Under commitment control a unit takes the storage's write lock with its first write
    // and keeps it to its commit; false with the host's lock time-out.
    bool TakeUnitWriteLock(const HostSqlResult& statement, wire::ErrorReply& error);
    // SQL0913 for the object the statement works on.
    wire::ErrorReply LockError(const HostSqlResult& statement) const;
    // QSYS2/DATA_AREA_INFO, QSYS2/OBJECT_PRIVILEGES and QSYS2/OBJECT_LOCK_INFO filled afresh
    // when the statement reads them.
    bool RefreshDataAreaView(const HostSqlResult& statement, wire::ErrorReply& error);
    bool FillTableFunctions(const HostSqlResult& statement, wire::ErrorReply& error);
    // A lateral call: the function's rows for every distinct argument row, tagged with it.
    bool FillLateral(const HostTableFunctionCall& call, const HostTableFunction& function, wire::ErrorReply& error);
    // message: the failure's text when it is no longer the connection's last error.
    wire::ErrorReply SqliteError(int code, const std::string& sql, const std::string* message = nullptr);
    // Result columns typed by the host's rules for their select-list expressions, and
    // unnamed expressions named by their position.
    // `hostText` is the host statement the types are read from, else the one being run.
    void ApplyResultTypes(std::vector<wire::Column>& columns, const QString* hostText = nullptr);
    // CREATE TABLE … AS (query): the file with the query's columns, filled unless WITH NO DATA.
    bool RunCreateTableAs(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
                          wire::ResultReply& reply, wire::ErrorReply& error);
    // A column's declaration in a storage table or catalogue view; nullopt when it has none.
    std::optional<HostColumnDeclaration> DeclaredColumn(const std::string& table, const std::string& column) const;
    // Every column of a storage table or catalogue view, in order, declared.
    std::vector<HostFileColumn> DeclaredColumns(const std::string& table) const;
    // Base names and headings of the columns that come from a host file.
    void AddColumnOrigins(sqlite3_stmt* statement, const std::vector<int>& source, std::vector<wire::Column>& columns);
    int64_t HostOffset(const std::string& sql, int offset) const;
    std::vector<uint8_t> RunAndReply(uint32_t statementId, const std::string& sql,
                                     const wire::ParameterSet& parameters);

    static constexpr size_t kHostStatements = 64;
    HostStore& m_store;
    sqlite3* m_db = nullptr;
    StatementCache m_statementCache;
    // The host's own statements on the connection (name look-ups, catalogue rows, the
    // write unit's BEGIN and COMMIT), kept for every HostSql of the job.
    StatementCache m_hostStatements{kHostStatements};
    bool m_systemNaming = false;
    bool m_binaryBitData = true;
    std::vector<std::string> m_statementTables;
    std::vector<int> m_statementTablePositions; // where the statement names each of them
    int m_commitMode = 0;
    bool m_extendedColumnInfo = false;
    bool m_autocommit = true; // without commitment control every statement commits itself
    bool m_unitWrites = false; // the open unit of work holds the write lock
    std::string m_currentSchema;
    bool m_schemaSet = false; // SET SCHEMA ran: unqualified names are in it under system naming too
    std::vector<std::string> m_libraryList;
    std::map<std::string, std::string> m_qtempAliases; // alias name -> SQLite reference
    std::map<uint32_t, std::unique_ptr<JobCursor>> m_cursors;
    size_t m_blockBytes = 256 * 1024;
    std::map<uint32_t, Prepared> m_prepared;
    // A table function a count over a derived table filled: the job's next statement reads
    // its table as it is when it calls the function alike, less than a second of the host's
    // clock after the fill, with nothing of the host changed in between.
    struct CountedFill
    {
        std::string call; // the function, its arguments as written and its table
        int64_t filledAt = 0; // the host's clock at the fill, in milliseconds
        uint64_t changes = 0;
    };
    std::vector<CountedFill> m_countedFills; // of the statement that runs now
    std::vector<CountedFill> m_offeredFills; // of the statement before it
    HostJob m_job;
    std::unique_ptr<CommandInterpreter> m_commands;
    std::atomic<bool> m_interrupted{false};
    std::string m_hostText; // the statement as the client sent it, for error offsets
    std::string m_jobName;
    std::function<void(const std::string&)> m_countRoutine;
    // The disk collections' list tables still to drop, and the calls so far.
    std::vector<std::string> m_diskListTables;
    long m_diskListCalls = 0;
};
