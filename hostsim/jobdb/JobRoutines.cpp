// The server library's routines that a database server job runs itself.
#include "AsciiText.h"
#include "CollectionLayouts.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostMembers.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace
{
std::string RoutineText(const QString& text)
{
    return text.toStdString();
}
} // namespace

namespace jobdb
{
// A host object name: A-Z, $, @, # first, then those, digits and "_", at most 10.
bool IsRoutineObjectName(const std::string& name)
{
    if (name.empty() || name.size() > 10)
        return false;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool first = (c >= 'A' && c <= 'Z') || c == '$' || c == '@' || c == '#';
        if (!first && (i == 0 || !((c >= '0' && c <= '9') || c == '_')))
            return false;
    }
    return true;
}

bool SortClause(const std::string& given, const std::set<std::string>& columns, std::string& clause)
{
    clause.clear();
    if (given.find_first_not_of(' ') == std::string::npos)
        return true;
    std::stringstream items(AsciiUpper(given));
    std::string item;
    while (std::getline(items, item, ','))
    {
        std::stringstream words(item);
        std::string column;
        std::string direction;
        std::string extra;
        words >> column >> direction >> extra;
        if (column.empty() || !extra.empty() || !columns.count(column) ||
            !(direction.empty() || direction == "ASC" || direction == "DESC"))
            return false;
        clause += (clause.empty() ? " ORDER BY \"" : ", \"") + column + "\"" + (direction.empty() ? "" : " " + direction);
    }
    return true;
}

std::string TrimmedBlanks(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
} // namespace jobdb

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

const std::vector<JobDatabase::NativeRoutine>& JobDatabase::NativeRoutines()
{
    static const std::vector<NativeRoutine> routines = {
        {"QZKMRUNSQ2", 1, nullptr, &JobDatabase::RunSqlRoutine, true},
        {"QZKMSEARCH", 5, nullptr, &JobDatabase::SearchCollections},
        {"QZKMDRPTBL", 2, nullptr, &JobDatabase::DropAnalysisObjects},
        {"QZKMCSCRT1", 3, "CS", &JobDatabase::CreateCollectionAliases},
        {"QZKMVKCRTA", 2, "VK", &JobDatabase::CreateCollectionAliases},
        {"QZKMQXCRTA", 2, "QX", &JobDatabase::CreateCollectionAliases},
        {"QZKMGVCRTA", 2, "GV", &JobDatabase::CreateCollectionAliases},
        {"QZKMVKGMN3", 3, nullptr, &JobDatabase::ListMonitors},
        {"QZKMCSDLTM", 1, "CS", &JobDatabase::DeleteMonitor},
        {"QZKMVKDLTM", 1, "VK", &JobDatabase::DeleteMonitor},
        {"QZKMQXDLTM", 1, "QX", &JobDatabase::DeleteMonitor},
        {"QZKMGVDLTM", 1, "GV", &JobDatabase::DeleteMonitor},
        {"QZKMVKENDM", 3, "VK", &JobDatabase::EndMonitor},
        {"QZKMQXENDM", 3, "QX", &JobDatabase::EndMonitor},
        {"QZKMGVENDM", 3, "GV", &JobDatabase::EndMonitor},
        {"QZKMRNMCOL", 4, nullptr, &JobDatabase::RenameCollection, true},
        {"QZKMCSDLT1", 2, "CS", &JobDatabase::DeleteSystemCollection},
        {"QZKMCSLIB1", 1, nullptr, &JobDatabase::PrepareSystemCollectionLibrary},
        {"QZKMJVMDMP", 5, nullptr, &JobDatabase::DumpJvm},
        {"QZKMVKCDFN", 1, nullptr, &JobDatabase::RestoreSuppliedDefinitions},
        {"QZKMJVDLT", 2, nullptr, &JobDatabase::DeleteMinorCollection},
        {"QZKMSTDLT", 2, nullptr, &JobDatabase::DeleteMinorCollection},
        {"QZKMZRNMDL", 2, nullptr, &JobDatabase::DeleteNmonCollection},
        {"QZKMZRNMCP", 4, nullptr, &JobDatabase::CopyNmonCollection},
        {"QZKMRUNQSH", 2, nullptr, &JobDatabase::RunHostListScript},
        {"QZKMNMCRT2", 6, nullptr, &JobDatabase::ImportNmonFile},
        {"QZKMSYSTMP", 6, nullptr, &JobDatabase::CollectTemporaryStorage},
        {"QZKMQXCDFN", 1, nullptr, &JobDatabase::RestoreSuppliedDefinitions},
        {"QZKMGVCDFN", 1, nullptr, &JobDatabase::RestoreSuppliedDefinitions},
        {"QZKMCNB5", 2, nullptr, &JobDatabase::BuildCollectionsDatabase, true},
        {"QZKMCSGRIA", 6, "CS", &JobDatabase::ListSystemCollections, true},
        {"QZKMVKSPT1", 10, "VK", &JobDatabase::SplitCollection},
        {"QZKMVKGRIA", 5, "VK", &JobDatabase::ListJobWaitCollections, true},
        {"QZKMGVGRI9", 4, "GV", &JobDatabase::ListTraceCollections, true},
        {"QZKMQXGRI9", 4, "QX", &JobDatabase::ListDiskCollections},
        {"QZKMVKSUM3", 2, nullptr, &JobDatabase::SummariseCollection},
        {"QZKMGVMI2", 5, nullptr, &JobDatabase::SummariseCollection},
        // The situation analyses of job-wait and system collections.
        {"QZKMVKA3", 2, "VK", &JobDatabase::CreateSituationsTable},
        {"QZKMCSA3", 3, "CS", &JobDatabase::CreateSituationsTable},
        {"QZKMVKAU2", 2, "VK", &JobDatabase::RunSituation},
        {"QZKMCSAU2", 2, "CS", &JobDatabase::RunSituation},
        {"QZKMCSXRF1", 2, "CS", &JobDatabase::MaskSystemCollectionJobs},
        {"QZKMQXSUM1", 2, nullptr, &JobDatabase::SummariseDiskCollection},
        {"QZKMQXSUM2", 2, nullptr, &JobDatabase::SummariseDiskCollection},
        {"QZKMGFTPD", 1, nullptr, &JobDatabase::ListTransferDefinitions},
        {"QZKMPCSPT3", 6, nullptr, &JobDatabase::ExtractPlanCache},
        {"QZKMPCIMPT", 3, nullptr, &JobDatabase::ImportPlanCacheTable},
        {"QZKMDBIMPT", 3, nullptr, &JobDatabase::ImportPlanCacheTable},
        {"QZKMDBVFY", 0, nullptr, &JobDatabase::VerifyPlanCacheTables},
        {"QZKMTBDLT", 2, nullptr, &JobDatabase::DeleteStatisticsCollection},
        {"QZKMMBDLT", 2, nullptr, &JobDatabase::DeleteStatisticsCollection},
        // The disk response-time buckets of the trace analyses.
        {"QZKMCDBKT", 1, nullptr, &JobDatabase::CreateDiskBucketTable},
        // The job summary analyses of system collections.
        {"QZKMJBSMCS", 3, nullptr, &JobDatabase::SummariseSystemCollectionJobs},
        {"QZKMIXSMCS", 3, nullptr, &JobDatabase::SummariseSystemCollectionJobs},
        {"QZKMCSMJS", 7, nullptr, &JobDatabase::TotalJobsOverTimeRange},
        // The split of a trace collection by a time range.
        {"QZKMGVSPT", 8, "GV", &JobDatabase::SplitTraceCollection},
        // A trace analysis over a time range.
        {"QZKMGVEVTS", 5, nullptr, &JobDatabase::SummariseTraceEventRange},
        // A trace's disk operations by response-time bucket over a time range.
        {"QZKMGVPIO3", 6, nullptr, &JobDatabase::SummariseTraceDiskResponse},
        // A trace's events with a call stack by stack over a time range.
        {"QZKMGVSTK1", 6, nullptr, &JobDatabase::SummariseTraceCallStacks},
        // The trace analyses of a value: hot data, statistics and a profile over a time range.
        {"QZKMGVPIOC", 3, nullptr, &JobDatabase::SummariseTraceHotData},
        {"QZKMGVSDF1", 3, nullptr, &JobDatabase::SummariseTraceStatistics},
        {"QZKMGVTPRF", 5, nullptr, &JobDatabase::SummariseTraceProfile},
        // A trace's TCP/IP events over a time range.
        {"QZKMGVCMN1", 9, nullptr, &JobDatabase::SummariseTraceCommunications},
        // A job-wait collection's call stacks by stack over a time range.
        {"QZKMVKSTKA", 6, "VK", &JobDatabase::SummariseJobWaitCallStacks},
        // The job summaries of job-wait and system collections over a time range, by collection
        // and combined.
        {"QZKMVKJSUM", 7, nullptr, &JobDatabase::SummariseJobWaitJobs},
        {"QZKMVKCJS", 7, nullptr, &JobDatabase::SummariseJobWaitJobs},
        {"QZKMCSJSUM", 7, nullptr, &JobDatabase::SummariseSystemCollectionsJobs},
        {"QZKMCSCJS1", 10, nullptr, &JobDatabase::SummariseSystemCollectionsJobs},
        // A trace analysis of the jobs chosen in the job browser, one call a job.
        {"QZKMGVSH2", 4, nullptr, &JobDatabase::SummariseTraceSelectedJob},
        // The trace summaries of the analyses chooser.
        {"QZKMSUMGV", 2, nullptr, &JobDatabase::SummariseTraceCollection},
        {"QZKMSYSGV", 2, nullptr, &JobDatabase::SummariseTraceCollection},
        // The knowledge base's tables and document folder.
        {"QZKMKBCRT", 2, nullptr, &JobDatabase::CreateKnowledgeBaseTables},
        // A console configuration's tables.
        {"QZKMHWCRTC", 3, nullptr, &JobDatabase::CreateTovkConfigTables},
    };
    return routines;
}

std::string JobDatabase::RoutineTable(bool function)
{
    return function ? "hostsim_functions" : "hostsim_procedures";
}

std::string JobDatabase::ProcedureLibrary(const std::string& library, const std::string& name, bool function) const
{
    if (!library.empty())
        return library;
    for (const std::string& candidate : m_libraryList)
    {
        HostSql found(m_db, ("SELECT 1 FROM " + RoutineTable(function) + " WHERE library = ? AND name = ?").c_str());
        if (found.Bind(1, candidate).Bind(2, name).Step())
            return candidate;
    }
    return m_currentSchema.empty() ? std::string("QGPL") : m_currentSchema;
}

bool JobDatabase::CreateProcedure(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error)
{
    const HostProcedureDefinition& definition = statement.procedure;
    const std::string table = RoutineTable(definition.function);
    const std::string name = AsciiUpper(RoutineText(definition.name.file));
    const std::string library = definition.name.library.isEmpty()
                                    ? (m_currentSchema.empty() ? std::string("QGPL") : m_currentSchema)
                                    : AsciiUpper(RoutineText(definition.name.library));
    if (!HostCatalog::LibraryExists(m_db, library))
    {
        error = HostError("42704", -204, "SQL0204", library + " in *LIBL type *LIB not found.");
        return false;
    }
    const std::string program = AsciiUpper(RoutineText(definition.program.file));
    const std::string programLibrary = definition.program.library.isEmpty()
                                           ? std::string("QZKMGUI")
                                           : AsciiUpper(RoutineText(definition.program.library));
    if (program.empty())
    {
        // The host compiles SQL procedures into programs of their own; this one runs only
        // the server library's programs.
        error = HostError("42904", -7032, "SQL7032",
                          "SQL procedure, function, or trigger " + name + " in " + library + " not created.");
        return false;
    }
    // The program need not exist yet: the host looks for it when the procedure is called.
    HostSql builtIn(m_db, "SELECT 1 FROM temp.hostsim_routines WHERE schema = ? AND name = ?");
    HostSql existing(m_db, ("SELECT 1 FROM " + table + " WHERE library = ? AND name = ?").c_str());
    HostSql otherKind(m_db,
                      ("SELECT 1 FROM " + RoutineTable(!definition.function) + " WHERE library = ? AND name = ?").c_str());
    const bool builtInExists = builtIn.Bind(1, library).Bind(2, name).Step();
    // The server library's own table function made again over its own program.
    const bool ownTableFunction = builtInExists && definition.function && programLibrary == library &&
                                  program == name && IsOwnTableFunction(library, name);
    const bool dropped = ownTableFunction && IsDroppedFunction(library, name);
    const bool stored = existing.Bind(1, library).Bind(2, name).Step();
    // A procedure and a function of one name in one library are one routine too many.
    const bool takenByOtherKind = otherKind.Bind(1, library).Bind(2, name).Step();
    if ((builtInExists && !ownTableFunction) || takenByOtherKind ||
        ((stored || (ownTableFunction && !dropped)) && !statement.orReplace))
    {
        error = HostError("42723", -454, "SQL0454", "Routine " + name + " in " + library + " already exists.");
        return false;
    }
    HostSql store(m_db, ("INSERT OR REPLACE INTO " + table +
                         "(library, name, parameters, program_library, program, text, long_comment, created) "
                         "VALUES(?, ?, ?, ?, ?, '', NULL, ?)")
                            .c_str());
    store.Bind(1, library).Bind(2, name).Bind(3, static_cast<int64_t>(definition.parameters));
    bool kept = store.Bind(4, programLibrary).Bind(5, program).Bind(6, static_cast<int64_t>(std::time(nullptr))).Run();
    // Its parameters as declared, in place of a replaced routine's.
    HostSql forget(m_db, "DELETE FROM hostsim_routine_parameters WHERE library = ? AND name = ?");
    kept = kept && forget.Bind(1, library).Bind(2, name).Run();
    for (size_t i = 0; kept && i < definition.declared.size(); ++i)
    {
        const HostRoutineParameter& parameter = definition.declared[i];
        HostSql add(m_db, "INSERT INTO hostsim_routine_parameters VALUES(?, ?, ?, ?, ?, ?)");
        add.Bind(1, library).Bind(2, name).Bind(3, static_cast<int64_t>(i + 1)).Bind(4, RoutineText(parameter.mode));
        kept = add.Bind(5, AsciiUpper(RoutineText(parameter.name))).Bind(6, RoutineText(parameter.type)).Run();
    }
    if (kept && ownTableFunction)
    {
        HostSql back(m_db, "DELETE FROM main.hostsim_dropped_functions WHERE library = ? AND name = ?");
        kept = back.Bind(1, library).Bind(2, name).Run();
    }
    if (!kept)
    {
        HOSTSIM_LOG(Error, "routine " + library + "/" + name + " not stored", "JobDatabase::CreateProcedure");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::IsOwnTableFunction(const std::string& library, const std::string& name) const
{
    HostSql builtIn(m_db, "SELECT 1 FROM temp.hostsim_routines WHERE schema = ? AND name = ? AND kind = 'T'");
    return library == "QZKMGUI" && builtIn.Bind(1, library).Bind(2, name).Step();
}

bool JobDatabase::IsDroppedFunction(const std::string& library, const std::string& name) const
{
    HostSql dropped(m_db, "SELECT 1 FROM main.hostsim_dropped_functions WHERE library = ? AND name = ?");
    return dropped.Bind(1, library).Bind(2, name).Step();
}

bool JobDatabase::DropProcedure(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error)
{
    const bool function = statement.dropKind == QLatin1String("FUNCTION");
    const std::string name = AsciiUpper(RoutineText(statement.createdObject.file));
    const std::string library =
        ProcedureLibrary(AsciiUpper(RoutineText(statement.createdObject.library)), name, function);
    HostSql drop(m_db, ("DELETE FROM " + RoutineTable(function) + " WHERE library = ? AND name = ?").c_str());
    if (!drop.Bind(1, library).Bind(2, name).Run())
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    bool found = HostSqlChanged(m_db);
    // The server library's own table function is gone until it is made again.
    if (function && IsOwnTableFunction(library, name) && !IsDroppedFunction(library, name))
    {
        HostSql hide(m_db, "INSERT INTO main.hostsim_dropped_functions VALUES(?, ?)");
        if (!hide.Bind(1, library).Bind(2, name).Run())
        {
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
        found = true;
    }
    if (!found)
    {
        error = HostError("42704", -204, "SQL0204", name + " in " + library + " type *N not found.");
        return false;
    }
    HostSql parameters(m_db, "DELETE FROM hostsim_routine_parameters WHERE library = ? AND name = ?");
    if (!parameters.Bind(1, library).Bind(2, name).Run())
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::CommentOnProcedure(const HostSqlResult& statement, wire::ResultReply& reply,
                                     wire::ErrorReply& error)
{
    const HostCommentDefinition& comment = statement.comment;
    const bool function = comment.objectKind == QLatin1String("FUNCTION");
    const std::string table = RoutineTable(function);
    const std::string name = AsciiUpper(RoutineText(comment.object.file));
    const std::string library = ProcedureLibrary(AsciiUpper(RoutineText(comment.object.library)), name, function);
    const std::string sql = comment.isLabel
                                ? "UPDATE " + table + " SET text = substr(?, 1, 50) WHERE library = ? AND name = ?"
                                : "UPDATE " + table + " SET long_comment = ? WHERE library = ? AND name = ?";
    HostSql update(m_db, sql.c_str());
    if (!update.Bind(1, RoutineText(comment.text)).Bind(2, library).Bind(3, name).Run() || !HostSqlChanged(m_db))
    {
        error = HostError("42704", -204, "SQL0204", name + " in " + library + " type *N not found.");
        return false;
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::RunNativeRoutine(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                                   JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error, bool& handled)
{
    std::string library = AsciiUpper(RoutineText(statement.call.library));
    std::string procedure = AsciiUpper(RoutineText(statement.call.procedure));
    handled = false;
    // A created procedure runs the program it is bound to, with the parameters it declares.
    const std::string declaredIn = ProcedureLibrary(library, procedure);
    bool isDeclared = false;
    int64_t declaredParameters = 0;
    {
        // The look-up's read ends before the program runs: a statement still reading on the
        // job's connection makes SQLite refuse the program's DROP TABLE.
        HostSql declared(m_db, "SELECT parameters, program_library, program FROM hostsim_procedures WHERE "
                               "library = ? AND name = ?");
        if (declared.Bind(1, declaredIn).Bind(2, procedure).Step())
        {
            isDeclared = true;
            declaredParameters = declared.Int(0);
            library = declared.Text(1);
            procedure = declared.Text(2);
        }
    }
    if (isDeclared)
    {
        handled = true;
        if (static_cast<int64_t>(statement.call.arguments.size()) != declaredParameters)
        {
            error = HostError("42884", -440, "SQL0440",
                              "Routine " + AsciiUpper(RoutineText(statement.call.procedure)) + " in " + declaredIn +
                                  " not found with specified parameters.");
            return false;
        }
    }
    else if (!library.empty() && library != "QZKMGUI")
        return false;
    for (const NativeRoutine& routine : NativeRoutines())
    {
        if (procedure != routine.name || (!library.empty() && library != "QZKMGUI"))
            continue;
        handled = true;
        if (m_countRoutine)
            m_countRoutine(routine.name);
        return (this->*routine.run)(routine, statement, parameters, cursor, reply, error);
    }
    if (handled)
        error = HostError("42704", -204, "SQL0204", procedure + " in " + library + " type *PGM not found.");
    return false;
}

bool JobDatabase::RunSqlRoutine(const NativeRoutine&, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                wire::ErrorReply& error)
{
    // Runs a query and answers its rows with their count as the output parameter.
    std::string text;
    if (!ArgumentValue(statement, 0, parameters, text))
    {
        error =
            HostError("42884", -440, "SQL0440", "Routine QZKMRUNSQ2 in QZKMGUI not found with specified parameters.");
        return false;
    }
    HostSqlResult inner;
    // The query's table functions fill their tables first, as for a query run directly.
    if (!Translate(text, inner, error) || !RefreshDataAreaView(inner, error) || !FillTableFunctions(inner, error) ||
        !RunSqlite(RoutineText(inner.sqlite), {}, cursor, reply, error))
        return false;
    if (const int rc = cursor.Drain(); rc != SQLITE_OK)
    {
        error = SqliteError(rc, RoutineText(inner.sqlite));
        return false;
    }
    reply.totalRows = cursor.Total();
    if (statement.call.arguments.size() > 1)
    {
        const int marker = statement.call.arguments[1].markerIndex;
        if (marker > 0 && static_cast<size_t>(marker) <= reply.outValues.size())
            reply.outValues[static_cast<size_t>(marker - 1)] = wire::Value{wire::kInteger, reply.totalRows, 0, {}};
    }
    return true;
}

bool JobDatabase::SearchCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                                    const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                    wire::ErrorReply& error)
{
    const std::string name = routine.name;
    std::vector<std::string> values(5);
    bool given = statement.call.arguments.size() == values.size();
    for (size_t i = 0; given && i < values.size(); ++i)
        given = ArgumentValue(statement, i, parameters, values[i]);
    if (!given)
    {
        error =
            HostError("42884", -440, "SQL0440", "Routine " + name + " in QZKMGUI not found with specified parameters.");
        return false;
    }
    const std::string& query = values[0];
    const std::string output = AsciiUpper(TrimmedBlanks(values[1]));
    const std::string filter = AsciiUpper(TrimmedBlanks(values[2]));
    const std::string file = AsciiUpper(TrimmedBlanks(values[3]));
    const std::string text = values[4].substr(0, 50);
    if (query.find("<<LIBNAME>>") == std::string::npos || query.find("<<MBRNAME>>") == std::string::npos)
    {
        error = HostError("38501", -443, "SQL0443", "The statement must name <<LIBNAME>> and <<MBRNAME>>.");
        return false;
    }
    if (!IsRoutineObjectName(output) || !HostCatalog::LibraryExists(m_db, output))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + output + " not found.");
        return false;
    }
    // The collections: every member of the file in the libraries the filter matches.
    std::vector<std::pair<std::string, std::string>> collections;
    {
        HostSql libraries(m_db, "SELECT DISTINCT library FROM hostsim_objects WHERE name = ? AND member = '' "
                                "AND kind = 'TABLE' ORDER BY library");
        libraries.Bind(1, file);
        std::vector<std::string> found;
        while (libraries.Step())
            found.push_back(libraries.Text(0));
        for (const std::string& library : found)
            if (!filter.empty() && HostMembers::Matches(filter, library))
                for (const HostMember& member : HostMembers::List(m_db, library, file))
                    collections.emplace_back(library, member.name);
    }
    if (collections.empty())
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF3C26 - No member of file " + file + " in the libraries " + filter + ".");
        return false;
    }
    // The table takes the next free name QZKMSRnnnn of the output library.
    std::string table;
    for (int number = 1; number <= 9999 && table.empty(); ++number)
    {
        char candidate[11];
        std::snprintf(candidate, sizeof candidate, "QZKMSR%04d", number);
        if (!HostCatalog::Find(m_db, output, candidate, ""))
            table = candidate;
    }
    if (table.empty())
    {
        error = HostError("38501", -443, "SQL0443", "CPF5813 - No results table name is free in " + output + ".");
        return false;
    }
    auto run = [this, &error](const std::string& sql)
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        return Translate(sql, translated, error) && Run(translated, {}, ignored, done, error);
    };
    for (size_t i = 0; i < collections.size(); ++i)
    {
        std::string sql = query;
        for (const auto& [marker, value] : {std::pair<std::string, std::string>{"<<LIBNAME>>", collections[i].first},
                                             std::pair<std::string, std::string>{"<<MBRNAME>>", collections[i].second}})
            for (size_t at = sql.find(marker); at != std::string::npos; at = sql.find(marker, at + value.size()))
                sql.replace(at, marker.size(), value);
        const std::string target = output + "/" + table;
        if (!run(i == 0 ? "CREATE TABLE " + target + " AS (" + sql + ") WITH DATA" : "INSERT INTO " + target + " " + sql))
            return false;
    }
    std::string label = text;
    for (size_t at = label.find('\''); at != std::string::npos; at = label.find('\'', at + 2))
        label.insert(at, 1, '\'');
    if (!label.empty() && !run("LABEL ON TABLE " + output + "/" + table + " IS '" + label + "'"))
        return false;
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::CreateCollectionAliases(const NativeRoutine& routine, const HostSqlResult& statement,
                                          const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                          wire::ErrorReply& error)
{
    const std::string name = routine.name;
    std::vector<std::string> values(static_cast<size_t>(routine.parameters));
    if (statement.call.arguments.size() != values.size())
    {
        error =
            HostError("42884", -440, "SQL0440", "Routine " + name + " in QZKMGUI not found with specified parameters.");
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i)
        if (!ArgumentValue(statement, i, parameters, values[i]))
        {
            error = HostError("42884", -440, "SQL0440",
                              "Routine " + name + " in QZKMGUI not found with specified parameters.");
            return false;
        }
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const std::string member = AsciiUpper(TrimmedBlanks(values[1]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    if (!IsRoutineObjectName(member))
    {
        error = HostError("38501", -443, "SQL0443", "CPF3C27 - Member name " + member + " not valid.");
        return false;
    }
    if (!MakeCollectionAliases(routine.collector, library, member, error))
        return false;
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::MakeCollectionAliases(const std::string& collector, const std::string& library,
                                        const std::string& member, wire::ErrorReply& error)
{
    // One alias over the member of every file of the collector that holds it.
    int made = 0;
    for (const CollectionFileLayout& layout : CollectionLayouts::Files())
    {
        if (std::string(layout.kind) != collector || !HostMembers::Find(m_db, library, layout.file, member))
            continue;
        const std::string alias = std::string(layout.file) + "_" + library + "_" + member;
        const std::string sql =
            "CREATE OR REPLACE ALIAS QTEMP/" + alias + " FOR " + library + "/" + layout.file + " (" + member + ")";
        HostSqlResult create;
        JobCursor ignored;
        wire::ResultReply created;
        if (!Translate(sql, create, error) || !Run(create, {}, ignored, created, error))
        {
            HOSTSIM_LOG(Error, "alias " + alias + " not made: " + error.text, "JobDatabase::MakeCollectionAliases");
            return false;
        }
        ++made;
    }
    if (made == 0)
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF3C26 - Member " + member + " not found in the collection files of " + library + ".");
        return false;
    }
    return true;
}
