#include "JobDatabase.h"
#include "HostLocks.h"
#include "HostIndexUse.h"
#include "HostClock.h"
#include "CollectorCatalog.h"
#include "DataAreaCatalog.h"
#include "ViewedObjects.h"
#include "ObjectLockCatalog.h"
#include "OutputAndProfileCatalog.h"
#include "WorkManagementCatalog.h"
#include "ObjectPrivilegesCatalog.h"
#include "AsciiText.h"

#include "CatalogueFunctions.h"
#include "StorageCatalog.h"
#include "TableInfoFunctions.h"
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostSqlActivity.h"
#include "HostCatalog.h"
#include "HostCatalogViews.h"
#include "HostIfsFunctions.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostMembers.h"
#include "HostReferences.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostResultTypes.h"
#include "HostSql.h"
#include "HostSqlErrors.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "HostWriteUnit.h"
#include "JobDatabaseParts.h"
#include "JobLogInfo.h"
#include "ActiveJobInfo.h"
#include "DiskStatTableFunction.h"
#include "GetJobInfo.h"
#include "HistoryLogInfo.h"
#include "JobLockInfo.h"
#include "SpooledFileFunctions.h"
#include "MemoryPoolTableFunction.h"
#include "MessageQueueCatalog.h"
#include "SystemStatusTableFunctions.h"
#include "JobInfo.h"
#include "JvmInfo.h"
#include "MonitorTables.h"
#include "OutputQueueEntries.h"
#include "PlanCacheState.h"
#include "ServerJobAttributes.h"
#include "ServerLibrary.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <QtCore/QDateTime>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{
// The first block is read with the statement and answers its first fetch: a small one
// leaves soon, whatever the result's size; later blocks follow BLOCKSIZE.
constexpr size_t kFirstBlockBytes = 4 * 1024;


// The IFS table functions read the folder of the host whose libraries the connection has open.
template <bool (*Fill)(sqlite3*, const HostTableFunctionCall&, const std::string&, const QString&, std::string&)>
bool OverHostIfs(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    return Fill(job.db, call, tempTable, QString::fromStdString(HostStore::IfsRootOf(job.db)), failure);
}

// The statistics name each object's owner from the state file's records.
bool IfsStatisticsOfJob(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                        std::string& failure)
{
    IfsOwners owners;
    if (job.store)
        job.store->WithState(false,
                             [&owners](sqlite3* state)
                             {
                                 owners = ReadIfsOwners(state);
                                 return true;
                             });
    return FillIfsObjectStatistics(job.db, call, tempTable, QString::fromStdString(HostStore::IfsRootOf(job.db)),
                                   owners, failure);
}

void RegisterIfsTableFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       HostTableFunctions()["QSYS2/IFS_OBJECT_STATISTICS"] = IfsStatisticsOfJob;
                       HostTableFunctions()["QSYS2/IFS_READ_BINARY"] = OverHostIfs<FillIfsReadBinary>;
                   });
}


void BindValue(sqlite3_stmt* statement, int index, const wire::Value& value)
{
    switch (value.kind)
    {
    case wire::kInteger:
        sqlite3_bind_int64(statement, index, value.integer);
        break;
    case wire::kReal:
        sqlite3_bind_double(statement, index, value.real);
        break;
    case wire::kString:
        sqlite3_bind_text(statement, index, value.bytes.data(), static_cast<int>(value.bytes.size()), SQLITE_TRANSIENT);
        break;
    case wire::kBinary:
        sqlite3_bind_blob(statement, index, value.bytes.data(), static_cast<int>(value.bytes.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(statement, index);
        break;
    }
}

void BindRow(sqlite3_stmt* statement, const wire::ParameterSet& parameters, uint32_t row)
{
    const size_t count = parameters.directions.size();
    const int slotCount = sqlite3_bind_parameter_count(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < count && static_cast<int>(i) < slotCount; ++i)
        if (row * count + i < parameters.values.size())
            BindValue(statement, static_cast<int>(i) + 1, parameters.values[row * count + i]);
}

} // namespace

std::string jobdb::BareTable(const std::string& reference)
{
    const size_t quote = reference.find('"');
    if (quote == std::string::npos)
        return reference.substr(reference.find('.') + 1);
    std::string table;
    for (size_t i = quote + 1; i < reference.size(); ++i)
    {
        if (reference[i] == '"' && i + 1 < reference.size() && reference[i + 1] == '"')
            table += '"', ++i;
        else if (reference[i] == '"')
            break;
        else
            table += reference[i];
    }
    return table;
}

using jobdb::BareTable;
using jobdb::DeclarationOf;
using jobdb::DescribeColumn;
using jobdb::Statement;
using jobdb::Std;
using jobdb::TypeFromValues;
using jobdb::VisibleColumns;

JobDatabase::JobDatabase(HostStore& store) : m_store(store) {}

JobDatabase::~JobDatabase()
{
    HostSqlActivity::Forget(m_job.Qualified());
    m_cursors.clear();
    m_commands.reset();
    m_statementCache.Clear();
    HostSql::ForgetStatements(m_db);
    m_hostStatements.Clear();
    sqlite3_close(m_db);
}

bool JobDatabase::Open(bool systemNaming, const std::string& defaultLibrary, bool binaryBitData, std::string& error,
                       int commitMode)
{
    m_commitMode = commitMode;
    m_autocommit = commitMode == 0;
    m_db = m_store.OpenLibraries(error);
    if (!m_db)
        return false;
    HostSql::KeepStatements(m_db, &m_hostStatements);
    // A cancel also ends the wait for another job's lock.
    HostLockWait::Apply(m_db, &m_interrupted);
    // A "name" is a name, never a string when no column has it, as SQLite would take it.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_progress_handler(
        m_db, 1000, [](void* self) { return static_cast<JobDatabase*>(self)->m_interrupted.load() ? 1 : 0; }, this);
    HostFunctionEnvironment environment;
    environment.ifsRoot = QString::fromStdString(m_store.IfsRoot());
    RegisterIfsTableFunctions();
    RegisterCatalogueTableFunctions();
    RegisterTableInfoFunctions();
    RegisterJobLogTableFunction();
    RegisterActiveJobInfoTableFunction();
    RegisterJvmInfoTableFunction();
    RegisterJobInfoTableFunction();
    RegisterDiskStatTableFunction();
    RegisterMemoryPoolTableFunction();
    RegisterHistoryLogInfoTableFunction();
    RegisterGetJobInfoTableFunction();
    RegisterJobLockInfoTableFunction();
    RegisterSpooledFileTableFunctions();
    MessageQueueCatalog::RegisterTableFunction();
    RegisterSystemStatusTableFunctions();
    RegisterOutputQueueEntriesTableFunction();
    ViewedObjects::RegisterTableFunctions();
    MonitorTables::RegisterActiveCollectionFunctions();
    if (!RegisterHostFunctions(m_db, environment) || !ServerLibrary::RegisterFunctions(m_db))
    {
        error = "the host functions could not be registered";
        return false;
    }
    // CURRENT TIMESTAMP and the catalogue's times follow the host's zone, not the daemon's.
    m_store.RegisterHostClock(m_db);
    // The routines this connection answers, as SYSPROCS and SYSFUNCS list them.
    std::vector<HostRoutine> routines = {
        {"QSYS", "QCMDEXC", 'P', 2},       {"QSYS2", "QCMDEXC", 'P', 1},      {"QZKMGUI", "QZKMIODBC", 'P', 11},
        {"QZKMGUI", "GETLIBDESC", 'S', 1}, {"QZKMGUI", "GETLIBASP", 'S', 1},  {"QZKMGUI", "HEXTOBINT", 'S', 1},
        {"QZKMGUI", "GETRECCNT", 'S', 3},  {"QZKMGUI", "GETCHGDATE", 'S', 1}, {"QZKMGUI", "GETMBRL2", 'S', 3},
        {"QZKMGUI", "QZKMCNCSF4", 'S', 2}, {"QZKMGUI", "QZKMCNGVF2", 'S', 2}};
    // The other programs are listed once a procedure binds them.
    for (const NativeRoutine& routine : NativeRoutines())
        if (routine.listed)
            routines.push_back({"QZKMGUI", routine.name, 'P', routine.parameters});
    for (const auto& [qualified, function] : HostTableFunctions())
    {
        const size_t slash = qualified.find('/');
        routines.push_back({qualified.substr(0, slash), qualified.substr(slash + 1), 'T', 1});
    }
    if (!HostCatalogViews::CreateRoutineViews(m_db, routines, error))
        return false;
    m_job.store = &m_store;
    m_job.db = m_db;
    m_commands = std::make_unique<CommandInterpreter>(m_job);
    m_systemNaming = systemNaming;
    m_binaryBitData = binaryBitData;
    // DBQ: the default library first, then further libraries of the job's list.
    std::vector<std::string> userLibraries;
    std::string rest = AsciiUpper(defaultLibrary);
    while (!rest.empty())
    {
        const size_t comma = rest.find_first_of(", ");
        std::string library = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        if (!library.empty())
            userLibraries.push_back(library);
    }
    m_currentSchema = userLibraries.empty() ? std::string() : userLibraries.front();
    for (const char* library : {"QSYS", "QSYS2", "SYSKVD", "QUSRSYS", "QTEMP"})
        m_libraryList.emplace_back(library);
    for (const std::string& library : userLibraries)
        if (std::find(m_libraryList.begin(), m_libraryList.end(), library) == m_libraryList.end())
            m_libraryList.push_back(library);
    if (std::find(m_libraryList.begin(), m_libraryList.end(), "QGPL") == m_libraryList.end())
        m_libraryList.emplace_back("QGPL");
    return true;
}

void JobDatabase::Interrupt()
{
    // The progress handler ends only the statement that runs: sqlite3_interrupt would also
    // fail the next steps of the job's open cursors.
    m_interrupted = true;
}

wire::ErrorReply JobDatabase::HostError(const char* sqlState, int native, const std::string& messageId,
                                        const std::string& text, int64_t offset)
{
    // No text may end early at a NUL that a value carried into it.
    std::string clean;
    for (char c : messageId.empty() ? text : messageId + " - " + text)
        clean += c == '\0' ? std::string("X'00'") : std::string(1, c);
    return wire::ErrorReply{sqlState, native, clean, offset};
}

bool JobDatabase::FindRoutineLibrary(sqlite3* db, const std::string& library, wire::ErrorReply& error)
{
    if (jobdb::IsRoutineObjectName(library) && HostCatalog::LibraryExists(db, library))
        return true;
    error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + library + " not found.");
    return false;
}

wire::ErrorReply JobDatabase::TooComplexError()
{
    const HostSqlError error = HostSqlErrors::TooComplex();
    return HostError(Std(error.sqlState).c_str(), error.sqlCode, Std(error.messageId), Std(error.messageText));
}

std::vector<uint8_t> JobDatabase::ErrorPayload(const wire::ErrorReply& error)
{
    WireWriter writer;
    writer.PutU8(wire::kError);
    wire::PutError(writer, error);
    return writer.Take();
}

bool JobDatabase::Translate(const std::string& sql, HostSqlResult& result, wire::ErrorReply& error)
{
    HostSqlContext context;
    context.naming = m_systemNaming ? HostNaming::System : HostNaming::Sql;
    for (const std::string& library : m_libraryList)
        context.libraryList << QString::fromStdString(library);
    context.currentSchema = QString::fromStdString(m_currentSchema);
    context.schemaSet = m_schemaSet;
    context.currentServer = QString::fromStdString(AsciiUpper(m_store.SystemName()));
    std::pair<std::string, std::string> denied; // a file the job's user may not use
    context.resolve = [this, &denied](const QString& library, const QString& file,
                                      const QString& member) -> std::optional<HostTableRef>
    {
        const std::string lib = Std(library);
        const std::string name = Std(file);
        if (lib == "QTEMP")
        {
            auto alias = m_qtempAliases.find(name);
            if (alias != m_qtempAliases.end())
                return HostTableRef{QString::fromStdString(alias->second), library};
            for (const char* schema : {"qtemp", "temp"})
            {
                Statement lookup;
                const std::string sql = std::string("SELECT 1 FROM ") + schema + ".sqlite_master WHERE name = ?";
                sqlite3_prepare_v2(m_db, sql.c_str(), -1, &lookup.handle, nullptr);
                sqlite3_bind_text(lookup.handle, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(lookup.handle) == SQLITE_ROW)
                    return HostTableRef{
                        QString::fromStdString(std::string(schema) + "." + HostCatalog::QuoteIdentifier(name)), library};
            }
            return std::nullopt;
        }
        auto entry = HostCatalog::Resolve(m_db, lib, name, AsciiUpper(Std(member)));
        if (!entry)
            return std::nullopt;
        const std::string user = HostBytes::TrimRight(m_job.ActingUser());
        if (denied.first.empty() && (!HostObjectDirectory::MayUse(m_store, lib, entry->name, user) ||
                                     HostCatalog::ExcludedFromLibrary(m_store, m_db, lib, user)))
            denied = {name, lib};
        return HostTableRef{QString::fromStdString(entry->sqliteName), library};
    };
    context.createName = [this](const QString& library, const QString& object) -> std::optional<HostTableRef>
    {
        const std::string lib = Std(library);
        if (lib == "QTEMP")
            return HostTableRef{QString::fromStdString("qtemp." + HostCatalog::QuoteIdentifier(Std(object))), library};
        if (!HostCatalog::LibraryExists(m_db, lib))
            return std::nullopt;
        return HostTableRef{
            QString::fromStdString("main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(lib, Std(object)))),
            library};
    };
    context.columns = [this](const HostTableRef& table)
    {
        std::vector<HostTableColumn> columns;
        const std::string bare = BareTable(Std(table.sqliteName));
        HostSql info(m_db, "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)");
        info.Bind(1, bare);
        while (info.Step())
        {
            const std::string name = info.Text(0);
            const char* collation = nullptr;
            sqlite3_table_column_metadata(m_db, nullptr, bare.c_str(), name.c_str(), nullptr, &collation, nullptr,
                                          nullptr, nullptr);
            columns.push_back({QString::fromStdString(name), QString::fromStdString(info.Text(1)),
                               collation && std::string(collation) == "HOSTTEXT", info.Int(2) == 0});
        }
        return columns;
    };
    HostSqlTranslator translator(std::move(context));
    HostSqlError hostError;
    // The statement's look-ups read one snapshot of the storage, not one each.
    const bool snapshot = sqlite3_get_autocommit(m_db) && HostSqlRunCode(m_db, "BEGIN") == SQLITE_OK;
    const bool translated = translator.Translate(QString::fromStdString(sql), result, hostError);
    if (snapshot && HostSqlRunCode(m_db, "COMMIT") != SQLITE_OK)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (translated)
    {
        if (denied.first.empty())
            return true;
        error = HostError("42501", -551, "SQL0551",
                          "Not authorized to object " + denied.first + " in " + denied.second + " type *FILE.");
        return false;
    }
    error = HostError(Std(hostError.sqlState).c_str(), hostError.sqlCode, Std(hostError.messageId),
                      Std(hostError.messageText), hostError.offset > 0 ? hostError.offset : -1);
    return false;
}

int64_t JobDatabase::HostOffset(const std::string& sql, int offset) const
{
    // SQLite points into the translated text: find the same occurrence of that token in
    // the client's text. 1-based; -1 when it cannot be placed.
    if (offset < 0 || static_cast<size_t>(offset) >= sql.size())
        return -1;
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    size_t end = static_cast<size_t>(offset);
    while (end < sql.size() && isWord(sql[end]))
        ++end;
    const std::string token = AsciiUpper(sql.substr(static_cast<size_t>(offset), std::max<size_t>(end - offset, 1)));
    const std::string translated = AsciiUpper(sql);
    const std::string host = AsciiUpper(m_hostText);
    int occurrence = 0;
    for (size_t at = translated.find(token); at != std::string::npos && at < static_cast<size_t>(offset);
         at = translated.find(token, at + 1))
        ++occurrence;
    size_t at = host.find(token);
    for (int i = 0; i < occurrence && at != std::string::npos; ++i)
        at = host.find(token, at + 1);
    return at == std::string::npos ? -1 : static_cast<int64_t>(at) + 1;
}

wire::ErrorReply JobDatabase::SqliteError(int code, const std::string& sql, const std::string* failureText)
{
    const std::string message = failureText ? *failureText : sqlite3_errmsg(m_db);
    if (code == SQLITE_INTERRUPT || m_interrupted)
        return HostError("HY008", 0, "", "Operation canceled.");
    const HostSqlError mapped =
        HostSqlErrorFromSqlite(code, QString::fromStdString(message), QString::fromStdString(m_hostText));
    int64_t offset = mapped.offset > 0 ? mapped.offset : -1;
    if (mapped.messageId == QLatin1String("SQL0104") && offset < 0)
        offset = HostOffset(sql, sqlite3_error_offset(m_db));
    if (mapped.messageId == QLatin1String("SQL0901"))
        HOSTSIM_LOG(Warn, "statement failed: " + message + " in " + sql, "JobDatabase::SqliteError");
    return HostError(Std(mapped.sqlState).c_str(), mapped.sqlCode, Std(mapped.messageId), Std(mapped.messageText),
                     offset);
}

bool JobDatabase::RunSqlite(const std::string& sql, const wire::ParameterSet& parameters, JobCursor& cursor,
                            wire::ResultReply& reply, wire::ErrorReply& error)
{
    Statement statement;
    int prepared = SQLITE_OK;
    const bool kept = StatementCache::Keeps(sql);
    if (kept)
        statement.handle = m_statementCache.Take(m_db, sql, prepared);
    else
        prepared = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement.handle, nullptr);
    // A kept statement goes back to the cache when the run ends, unless a cursor took it.
    struct GiveBack
    {
        GiveBack(StatementCache* cache, const std::string& sql, Statement& statement)
            : cache(cache), sql(sql), statement(statement)
        {
        }
        GiveBack(const GiveBack&) = delete;
        GiveBack& operator=(const GiveBack&) = delete;
        ~GiveBack()
        {
            if (!cache)
                return;
            cache->Give(sql, statement.handle);
            statement.handle = nullptr;
        }
        StatementCache* cache;
        const std::string& sql;
        Statement& statement;
    } giveBack(kept ? &m_statementCache : nullptr, sql, statement);
    if (prepared != SQLITE_OK)
    {
        error = SqliteError(prepared, sql);
        return false;
    }
    if (!statement.handle)
    {
        reply.affectedRows = 0;
        return true;
    }
    const int columnCount = sqlite3_column_count(statement.handle);
    if (columnCount > 0)
    {
        std::vector<wire::Column> columns;
        const std::vector<int> visible = VisibleColumns(statement.handle);
        for (const int c : visible)
            columns.push_back(DescribeColumn(statement.handle, c, m_binaryBitData, m_statementTables));
        ApplyResultTypes(columns);
        AddColumnOrigins(statement.handle, visible, columns);
        BindRow(statement.handle, parameters, 0);
        // The first block is read now, so that its failures answer the statement; the rest
        // streams as the client fetches. Its values are kept only for columns typed by them.
        std::vector<wire::Value> firstRows;
        const bool typedByValues =
            std::any_of(columns.begin(), columns.end(), [](const wire::Column& column) { return column.sqlType == 0; });
        const int rc = cursor.Open(statement.handle, std::move(columns), std::min(m_blockBytes, kFirstBlockBytes),
                                   typedByValues ? &firstRows : nullptr, visible);
        statement.handle = nullptr;
        if (rc != SQLITE_OK)
        {
            error = SqliteError(rc, sql);
            return false;
        }
        columns = cursor.Columns();
        TypeFromValues(columns, firstRows);
        cursor.SetColumns(std::move(columns));
        reply.hasResultSet = true;
        reply.columns = cursor.Columns();
        reply.totalRows = cursor.Total();
        return true;
    }
    const uint32_t rows = std::max<uint32_t>(parameters.rows, 1);
    // A parameter array is one unit: all its rows are written, or none.
    const bool ownTransaction = rows > 1 && sqlite3_get_autocommit(m_db);
    if (ownTransaction)
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int64_t changed = 0;
    for (uint32_t row = 0; row < rows; ++row)
    {
        sqlite3_reset(statement.handle);
        BindRow(statement.handle, parameters, row);
        const int rc = sqlite3_step(statement.handle);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        {
            error = SqliteError(rc, sql);
            if (ownTransaction)
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        changed += sqlite3_changes(m_db);
    }
    if (ownTransaction && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        error = SqliteError(sqlite3_errcode(m_db), sql);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    reply.affectedRows = changed;
    return true;
}

bool JobDatabase::UpdateCatalogue(const HostSqlResult& statement, wire::ErrorReply& error)
{
    const std::string library = Std(statement.createdObject.library);
    const std::string name = Std(statement.createdObject.file);
    if (library.empty() || library == "QTEMP")
        return true;
    switch (statement.kind)
    {
    case HostStatementKind::CreateTable:
    case HostStatementKind::CreateView:
    case HostStatementKind::CreateIndex:
    {
        const char* kind = statement.kind == HostStatementKind::CreateTable  ? "TABLE"
                           : statement.kind == HostStatementKind::CreateView ? "VIEW"
                                                                             : "INDEX";
        const std::string reference = Std(statement.createdRef.sqliteName);
        std::string failure;
        if (!HostCatalog::AddObject(m_db, {library, name, "", kind, reference, BareTable(reference)}, failure))
        {
            if (HostLockWait::IsLockFailure(failure))
                error = LockError(statement);
            else
            {
                HOSTSIM_LOG(Error, "catalogue: " + failure, "JobDatabase::UpdateCatalogue");
                error = HostError("58004", -901, "SQL0901", "SQL system error.");
            }
            return false;
        }
        HostCatalog::SetOwner(m_db, library, name, HostBytes::TrimRight(m_job.ActingUser()));
        if (statement.kind == HostStatementKind::CreateTable)
            HostCatalog::MarkSqlTable(m_db, library, name);
        break;
    }
    case HostStatementKind::Drop:
        HostCatalog::RemoveObject(m_db, library, name);
        break;
    default:
        break;
    }
    return true;
}

wire::ErrorReply JobDatabase::LockError(const HostSqlResult& statement) const
{
    std::string library = AsciiUpper(Std(statement.createdObject.library));
    std::string name = AsciiUpper(Std(statement.createdObject.file));
    if (name.empty() && !statement.tables.empty())
    {
        // Storage tables are named LIB/FILE or LIB/FILE(MEMBER).
        const std::string table = BareTable(Std(statement.tables.front().sqliteName));
        const size_t slash = table.find('/');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        library = slash == std::string::npos ? Std(statement.tables.front().library) : table.substr(0, slash);
        name = table.substr(start, table.find('(', start) == std::string::npos ? std::string::npos
                                                                               : table.find('(', start) - start);
    }
    if (name.empty())
        return HostError("57033", -913, "SQL0913", "Row or object in use.");
    return HostError("57033", -913, "SQL0913",
                     "Row or object " + name + " in " + (library.empty() ? "*LIBL" : library) + " type *FILE in use.");
}

bool JobDatabase::KeptOutByObjectLock(const HostSqlResult& statement) const
{
    const bool changesRows = statement.kind == HostStatementKind::Insert ||
                             statement.kind == HostStatementKind::Update || statement.kind == HostStatementKind::Delete;
    if (!changesRows || statement.tables.empty())
        return false;
    // A change takes the member it writes *SHRUPD.
    HostSql member(m_db, "SELECT library, file, member FROM hostsim_members WHERE sqlite_table = ?1");
    member.Bind(1, BareTable(Std(statement.tables.front().sqliteName)));
    if (!member.Step())
        return false;
    HostLock wanted;
    wanted.library = member.Text(0);
    wanted.name = member.Text(1);
    wanted.member = member.Text(2);
    wanted.type = "*FILE";
    wanted.state = "*SHRUPD";
    wanted.jobName = m_job.name;
    wanted.jobUser = m_job.user;
    wanted.jobNumber = m_job.number;
    return HostLocks::HeldAgainst(m_store, wanted);
}

bool JobDatabase::TakeUnitWriteLock(const HostSqlResult& statement, wire::ErrorReply& error)
{
    if (m_autocommit || (m_unitWrites && !sqlite3_get_autocommit(m_db)))
        return true;
    // A unit that has only read gives up its snapshot: a write from it could not wait for
    // the lock, as the storage cannot move a reader's snapshot on. Its cursors are drained.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        error = m_interrupted ? HostError("HY008", 0, "", "Operation canceled.") : LockError(statement);
        return false;
    }
    m_unitWrites = true;
    return true;
}

bool JobDatabase::RunRoutineSteps(const std::vector<std::string>& steps, const char* function,
                                  wire::ErrorReply& error)
{
    for (const std::string& step : steps)
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        if (!Translate(step, translated, error) || !Run(translated, {}, ignored, done, error))
        {
            HOSTSIM_LOG(Error, step + " failed", function);
            return false;
        }
    }
    return true;
}

bool JobDatabase::RefreshDataAreaView(const HostSqlResult& statement, wire::ErrorReply& error)
{
    // The data areas' view answers from the host's data areas as they are now, before the
    // table functions that read it (a lateral call's arguments) are filled.
    std::string failure;
    const std::string text = Std(statement.sqlite);
    if ((!DataAreaCatalog::IsNamedIn(text) || DataAreaCatalog::Refresh(m_db, m_store, failure)) &&
        (!ObjectPrivilegesCatalog::IsNamedIn(text) || ObjectPrivilegesCatalog::Refresh(m_db, m_store, failure)) &&
        (!ObjectLockCatalog::IsNamedIn(text) || ObjectLockCatalog::Refresh(m_db, m_store, failure)) &&
        (!WorkManagementCatalog::IsNamedIn(text) || WorkManagementCatalog::Refresh(m_db, m_store, text, failure)) &&
        (!OutputAndProfileCatalog::IsNamedIn(text) || OutputAndProfileCatalog::Refresh(m_db, m_store, text, failure)) &&
        (!MessageQueueCatalog::IsNamedIn(text) || MessageQueueCatalog::Refresh(m_db, m_store, failure)) &&
        (!EnvironmentVariableCatalog::IsNamedIn(text) || EnvironmentVariableCatalog::Refresh(m_db, m_job, failure)))
        return true;
    HOSTSIM_LOG(Error, "catalogue view not refreshed: " + failure, "JobDatabase::RefreshDataAreaView");
    error = HostError("58004", -901, "SQL0901", "SQL system error.");
    return false;
}

bool JobDatabase::Run(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
                      wire::ResultReply& reply, wire::ErrorReply& error)
{
    switch (statement.kind)
    {
    case HostStatementKind::SetSchema:
        m_currentSchema = AsciiUpper(Std(statement.schema));
        m_schemaSet = true;
        reply.affectedRows = 0;
        return true;
    case HostStatementKind::Call:
        return RunCall(statement, parameters, cursor, reply, error);
    case HostStatementKind::CreateSchema:
    case HostStatementKind::DropSchema:
        return SchemaStatement(statement, reply, error);
    case HostStatementKind::CreateAlias:
    {
        const HostAliasDefinition& alias = statement.alias;
        const std::string library = AsciiUpper(Std(alias.alias.library));
        const std::string name = AsciiUpper(Std(alias.alias.file));
        const std::string target = Std(alias.targetRef.sqliteName);
        if (library == "QTEMP")
        {
            if (!alias.orReplace && m_qtempAliases.count(name))
            {
                error = HostError("42710", -601, "SQL0601", name + " in QTEMP type *FILE already exists.");
                return false;
            }
            m_qtempAliases[name] = target;
        }
        else
        {
            if (!alias.orReplace && HostCatalog::Find(m_db, library, name, ""))
            {
                error = HostError("42710", -601, "SQL0601", name + " in " + library + " type *FILE already exists.");
                return false;
            }
            std::string failure;
            if (!HostCatalog::AddObject(m_db, {library, name, "", "ALIAS", target, BareTable(target)}, failure))
            {
                HOSTSIM_LOG(Error, "alias: " + failure, "JobDatabase::Run");
                error = HostError("58004", -901, "SQL0901", "SQL system error.");
                return false;
            }
        }
        reply.affectedRows = 0;
        return true;
    }
    case HostStatementKind::CreateProcedure:
        return CreateProcedure(statement, reply, error);
    case HostStatementKind::AlterTable:
        return AlterTable(statement, cursor, reply, error);
    case HostStatementKind::CommentOn:
    {
        if (statement.comment.objectKind == QLatin1String("PROCEDURE") ||
            statement.comment.objectKind == QLatin1String("FUNCTION"))
            return CommentOnProcedure(statement, reply, error);
        // LABEL ON TABLE and LABEL ON COLUMN … TEXT IS give the text, LABEL ON COLUMN … IS the
        // column heading, COMMENT ON the long comment: three texts, kept apart.
        const HostCommentDefinition& comment = statement.comment;
        const std::string library = AsciiUpper(Std(comment.object.library));
        const std::string file = AsciiUpper(Std(comment.object.file));
        const std::string column = AsciiUpper(Std(comment.column));
        if (!comment.isLabel)
            HostCatalog::SetComment(m_db, library, file, column, "COMMENT", Std(comment.text));
        else if (!column.empty() && !comment.textIs)
            HostCatalog::SetComment(m_db, library, file, column, "HEADING", Std(comment.text).substr(0, 60));
        else
            HostCatalog::SetText(m_db, library, file, column, Std(comment.text).substr(0, 50));
        reply.affectedRows = 0;
        return true;
    }
    case HostStatementKind::Drop:
        if (statement.dropKind == QLatin1String("ALIAS"))
            return DropAlias(statement, reply, error);
        if (statement.dropKind == QLatin1String("PROCEDURE") || statement.dropKind == QLatin1String("FUNCTION"))
            return DropProcedure(statement, reply, error);
        break;
    default:
        break;
    }
    if (!DropReplaced(statement, cursor, error) || !RefreshDataAreaView(statement, error) ||
        !FillTableFunctions(statement, error))
        return false;
    // The collector's information view answers from its state as it is now.
    for (const HostTableRef& table : statement.tables)
        if (BareTable(Std(table.sqliteName)) == "QSYS2/CS_INFO")
        {
            std::string failure;
            if (!CollectorCatalog::RefreshInfo(m_db, m_store, failure))
            {
                error = HostError("58004", -901, "SQL0901", "SQL system error.");
                return false;
            }
            break;
        }
    // The storage views answer from the host's units and pools as they are now.
    for (const HostTableRef& table : statement.tables)
        if (StorageCatalog::IsView(BareTable(Std(table.sqliteName))))
        {
            std::string failure;
            if (!StorageCatalog::Refresh(m_db, m_store, failure))
            {
                error = HostError("58004", -901, "SQL0901", "SQL system error.");
                return false;
            }
            break;
        }
    NoteStatementTables(statement);
    // Noted before the query starts: a write while its cursor reads would hold the job's
    // write lock until the cursor ends. Inside a unit that only reads the note would make
    // it hold the write lock until its commit: there it is left out.
    if (statement.kind == HostStatementKind::Query && (sqlite3_get_autocommit(m_db) || m_unitWrites))
        for (const HostTableRef& table : statement.tables)
            HostMembers::NoteRead(m_db, BareTable(Std(table.sqliteName)), -1);
    if (statement.kind == HostStatementKind::Query && statement.createQuery.isEmpty())
        HostIndexUse::NoteQuery(m_db, Std(statement.sqlite),
                                [this]
                                {
                                    return HostClock::Now(m_store)
                                        .toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000"))
                                        .toStdString();
                                });
    const auto run = [&]
    {
        if (!statement.createQuery.isEmpty())
        {
            if (!RunCreateTableAs(statement, parameters, cursor, reply, error))
                return false;
        }
        else if (!RunSqlite(Std(statement.sqlite), parameters, cursor, reply, error))
        {
            // A unique index over rows that repeat its key is not made: the host names why.
            if (statement.kind == HostStatementKind::CreateIndex && error.text.rfind("SQL0803", 0) == 0)
                error =
                    HostError("23515", -603, "SQL0603", "Unique index cannot be created because of duplicate keys.");
            return false;
        }
        return UpdateCatalogue(statement, error);
    };
    // A write that meets a referential constraint, and a file made with one, is one unit
    // with the constraint's work: all of it holds, or none.
    const bool writes = statement.kind == HostStatementKind::Insert || statement.kind == HostStatementKind::Update ||
                        statement.kind == HostStatementKind::Delete;
    const bool createsKeys = statement.kind == HostStatementKind::CreateTable &&
                             (!statement.foreignKeys.empty() || !statement.namedKeys.empty());
    if (!createsKeys && !(writes && HostReferences::Any(m_db)))
        return run();
    sqlite3_exec(m_db, "SAVEPOINT host_references", nullptr, nullptr, nullptr);
    if (run() && (writes ? EnforceReferences(statement, error)
                         : NameKeys(statement, error) &&
                               (statement.foreignKeys.empty() || AddForeignKeys(statement, false, error))))
        return sqlite3_exec(m_db, "RELEASE host_references", nullptr, nullptr, nullptr), true;
    sqlite3_exec(m_db, "ROLLBACK TO host_references; RELEASE host_references", nullptr, nullptr, nullptr);
    return false;
}

bool JobDatabase::RunCreateTableAs(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                                   JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error)
{
    // The new file's columns are the query's, declared as the query describes them: a
    // character column compares and stores blank-padded like any the host creates.
    const std::string query = Std(statement.createQuery);
    std::vector<wire::Column> columns;
    std::vector<std::string> declared;
    {
        Statement described;
        const int rc = sqlite3_prepare_v2(m_db, query.c_str(), -1, &described.handle, nullptr);
        if (rc != SQLITE_OK)
        {
            error = SqliteError(rc, query);
            return false;
        }
        for (int c = 0; c < sqlite3_column_count(described.handle); ++c)
        {
            columns.push_back(DescribeColumn(described.handle, c, false, m_statementTables));
            const char* type = sqlite3_column_decltype(described.handle, c);
            declared.push_back(type ? AsciiUpper(type) : std::string());
        }
    }
    // The query alone, where it stands in the statement: the positions of its files hold.
    const QString host = QString::fromStdString(m_hostText);
    const QString queryText = QString(statement.createQueryFrom, QLatin1Char(' ')) +
                              host.mid(statement.createQueryFrom, statement.createQueryTo - statement.createQueryFrom);
    std::vector<wire::Column> typed = columns;
    ApplyResultTypes(typed, &queryText);
    // Every column of the new file needs a name: an expression without AS has none.
    for (size_t c = 0; c < typed.size(); ++c)
    {
        char position[24];
        std::snprintf(position, sizeof position, "%05zu", c + 1);
        if (typed[c].name == position && columns[c].name != position)
        {
            error = HostError("42908", -153, "SQL0153", "Statement does not include required column list.");
            return false;
        }
    }
    std::string definitions;
    std::string positions; // the query's columns by position, whatever their names
    std::string stored;
    for (size_t c = 0; c < columns.size(); ++c)
    {
        // A column keeps its declaration; an expression takes the type the host gives it.
        std::string type = declared[c];
        if (type.empty() || typed[c].sqlType != columns[c].sqlType || typed[c].size != columns[c].size)
            type = DeclarationOf(typed[c]);
        std::string compact = type; // "CHAR ( 10 )" as written
        compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
        const std::string name = HostCatalog::QuoteIdentifier(typed[c].name);
        const bool bitData = compact.find("FORBITDATA") != std::string::npos;
        const bool fixed = compact.rfind("CHAR(", 0) == 0 || compact.rfind("CHARACTER(", 0) == 0;
        const bool text = fixed || compact.rfind("VARCHAR(", 0) == 0;
        definitions += (c ? ", " : "") + name + (type.empty() ? "" : " " + type) +
                       (typed[c].nullable ? "" : " NOT NULL") + (text && !bitData ? " COLLATE HOSTTEXT" : "");
        const std::string position = "c" + std::to_string(c + 1);
        positions += (c ? ", " : "") + position;
        std::string quotedName;
        for (const char ch : typed[c].name)
            quotedName += ch == '\'' ? std::string("''") : std::string(1, ch);
        stored += (c ? ", " : "") + (text && !bitData ? "host_store_text(" + position + ", " +
                                                             std::to_string(typed[c].size) + ", " +
                                                             (fixed ? "1" : "0") + ", '" + quotedName + "')"
                                                       : position);
    }
    const std::string table = Std(statement.createdRef.sqliteName);
    sqlite3_exec(m_db, "SAVEPOINT host_create_as", nullptr, nullptr, nullptr);
    auto undo = [this] { sqlite3_exec(m_db, "ROLLBACK TO host_create_as; RELEASE host_create_as", nullptr, nullptr, nullptr); };
    const std::string create = "CREATE TABLE " + table + "(" + definitions + ")";
    if (!RunSqlite(create, {}, cursor, reply, error))
        return undo(), false;
    if (statement.createWithData &&
        !RunSqlite("WITH q(" + positions + ") AS (" + query + ") INSERT INTO " + table + " SELECT " + stored +
                       " FROM q",
                   parameters, cursor, reply, error))
        return undo(), false;
    sqlite3_exec(m_db, "RELEASE host_create_as", nullptr, nullptr, nullptr);
    reply.affectedRows = 0;
    return true;
}

void JobDatabase::NoteStatementTables(const HostSqlResult& statement)
{
    m_statementTables.clear();
    m_statementTablePositions.clear();
    for (const HostTableRef& table : statement.tables)
    {
        m_statementTables.push_back(BareTable(Std(table.sqliteName)));
        m_statementTablePositions.push_back(table.statementPos);
    }
}

bool JobDatabase::DropAlias(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error)
{
    // The alias goes; the member it reads stays.
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    const std::string name = AsciiUpper(Std(statement.createdObject.file));
    const auto entry = library == "QTEMP" ? std::nullopt : HostCatalog::Find(m_db, library, name, "");
    if (library == "QTEMP" ? m_qtempAliases.erase(name) == 0 : !entry || entry->kind != "ALIAS")
    {
        error = HostError("42704", -204, "SQL0204", name + " in " + library + " type *ALIAS not found.");
        return false;
    }
    if (entry)
        HostCatalog::RemoveObject(m_db, library, name);
    reply.affectedRows = 0;
    return true;
}

std::vector<uint8_t> JobDatabase::RunAndReply(uint32_t statementId, const std::string& sql,
                                              const wire::ParameterSet& parameters)
{
    m_cursors.erase(statementId);
    DrainCursors();
    m_hostText = sql;
    // The job's current statement while it runs, its last one after.
    HostSqlActivity::Started(m_job.Qualified(), statementId, sql);
    m_offeredFills = std::move(m_countedFills);
    m_countedFills.clear();
    struct Ends
    {
        JobDatabase& database;
        ~Ends()
        {
            database.m_offeredFills.clear();
            HostSqlActivity::Completed(database.m_job.Qualified());
            database.PublishSqlCursors();
        }
    } ends{*this};
    HostSqlResult statement;
    wire::ErrorReply error;
    if (sql.size() > wire::kMaxStatementBytes)
        return LoggedError(TooComplexError());
    HostLockWait::TakeRefusedRead();
    const bool translated = Translate(sql, statement, error);
    // A name looked up in a read the lock refused is not "not found": the lock's time-out.
    if (HostLockWait::TakeRefusedRead())
        return LoggedError(LockError(statement));
    if (!translated)
        return LoggedError(error);
    if (statement.kind != HostStatementKind::Query)
        HostStore::NoteChange();
    auto cursor = std::make_unique<JobCursor>();
    cursor->statementText = sql;
    wire::ResultReply reply;
    const bool endsUnit = statement.kind == HostStatementKind::Other && (statement.sqlite == QLatin1String("COMMIT") ||
                                                                         statement.sqlite == QLatin1String("ROLLBACK"));
    if (endsUnit)
    {
        // Without a unit of work open (no commitment control) both succeed and do nothing.
        const std::vector<uint8_t> failure =
            Transaction(statement.sqlite == QLatin1String("COMMIT") ? wire::kCommit : wire::kRollback);
        if (!failure.empty())
            return failure;
        reply.affectedRows = 0;
        WireWriter writer;
        writer.PutU8(wire::kResult);
        wire::PutResult(writer, reply);
        return writer.Take();
    }
    // A statement that writes takes the write lock first and waits for it; its work and
    // its catalogue rows commit together or are rolled back together.
    bool writes = statement.kind != HostStatementKind::Query && statement.kind != HostStatementKind::SetSchema &&
                  statement.kind != HostStatementKind::Other;
    if (std::string command; statement.kind == HostStatementKind::Call &&
                             AsciiUpper(Std(statement.call.procedure)) == "QCMDEXC" &&
                             ArgumentValue(statement, 0, parameters, command) && HostWriteUnit::RunsOutsideUnit(command))
        writes = false;
    // The temporary-storage collector commits each interval on its own and waits between them.
    if (statement.kind == HostStatementKind::Call && m_autocommit &&
        AsciiUpper(Std(statement.call.procedure)) == "QZKMSYSTMP")
        writes = false;
    if (KeptOutByObjectLock(statement))
        return LoggedError(LockError(statement));
    HostWriteUnit unit(m_db);
    if (writes)
    {
        int code = SQLITE_OK;
        if (!TakeUnitWriteLock(statement, error))
            return LoggedError(error);
        if (!unit.Begin(code))
            return LoggedError(HostLockWait::IsLockFailure(code) && !m_interrupted ? LockError(statement)
                                                                                    : SqliteError(code, "BEGIN"));
    }
    else if (!m_autocommit && sqlite3_get_autocommit(m_db))
    {
        // The unit's first statement reads: its notes are taken before the unit begins.
        if (statement.kind == HostStatementKind::Query)
            for (const HostTableRef& table : statement.tables)
                HostMembers::NoteRead(m_db, BareTable(Std(table.sqliteName)), -1);
        if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            return LoggedError(SqliteError(sqlite3_errcode(m_db), "BEGIN"));
    }
    const auto started = std::chrono::steady_clock::now();
    const bool ran = Run(statement, parameters, *cursor, reply, error);
    // Only a query's own counts are offered on: a routine's inner statements may write after
    // they count.
    if (statement.kind != HostStatementKind::Query)
        m_countedFills.clear();
    // The unit rolls back as it goes: nothing built on a refused read stays.
    if (HostLockWait::TakeRefusedRead())
        return LoggedError(LockError(statement));
    if (!ran)
        return LoggedError(error);
    if (int code = SQLITE_OK; !unit.Commit(code))
        return LoggedError(SqliteError(code, "COMMIT"));
    // The plan cache learns the statement's run.
    if (PlanCacheState::KeepsPlanOf(static_cast<int>(statement.kind)))
    {
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        const auto trimmed = [](std::string text)
        {
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        PlanCacheState::NoteRun(m_db, {sql, std::string(), trimmed(m_job.name), trimmed(m_job.user),
                                       trimmed(m_job.number), trimmed(m_job.currentUser), now, now, 1,
                                       static_cast<int64_t>(elapsed.count())});
    }
    if (cursor->IsOpen())
        m_cursors[statementId] = std::move(cursor);
    WireWriter writer;
    writer.PutU8(wire::kResult);
    wire::PutResult(writer, reply);
    return writer.Take();
}

std::vector<uint8_t> JobDatabase::ExecDirect(uint32_t statementId, const std::string& sql,
                                             const wire::ParameterSet& parameters)
{
    m_prepared.erase(statementId);
    return RunAndReply(statementId, sql, parameters);
}

std::vector<uint8_t> JobDatabase::Prepare(uint32_t statementId, const std::string& sql)
{
    m_cursors.erase(statementId);
    m_prepared.erase(statementId);
    DrainCursors();
    m_countedFills.clear();
    m_hostText = sql;
    HostSqlResult statement;
    wire::ErrorReply error;
    if (sql.size() > wire::kMaxStatementBytes)
        return LoggedError(TooComplexError());
    HostLockWait::TakeRefusedRead();
    const bool translated = Translate(sql, statement, error);
    // A name looked up in a read the lock refused is not "not found": the lock's time-out.
    if (HostLockWait::TakeRefusedRead())
        return LoggedError(LockError(statement));
    if (!translated)
        return LoggedError(error);
    std::vector<wire::Column> columns;
    NoteStatementTables(statement);
    // The statement is described as it will run: its table functions' tables exist first.
    if (statement.kind == HostStatementKind::Query &&
        (!RefreshDataAreaView(statement, error) || !FillTableFunctions(statement, error)))
        return LoggedError(error);
    if (statement.kind == HostStatementKind::Query && !statement.sqlite.isEmpty())
    {
        Statement described;
        const std::string text = Std(statement.sqlite);
        const int rc = sqlite3_prepare_v2(m_db, text.c_str(), -1, &described.handle, nullptr);
        if (rc != SQLITE_OK)
            return LoggedError(SqliteError(rc, text));
        const std::vector<int> visible = VisibleColumns(described.handle);
        for (const int c : visible)
            columns.push_back(DescribeColumn(described.handle, c, m_binaryBitData, m_statementTables));
        ApplyResultTypes(columns);
        for (wire::Column& column : columns)
            if (column.sqlType == 0)
                column.sqlType = SQL_VARCHAR, column.size = 254;
        AddColumnOrigins(described.handle, visible, columns);
    }
    m_prepared[statementId] = Prepared{sql};
    WireWriter writer;
    writer.PutU8(wire::kDescribed);
    wire::PutColumns(writer, columns);
    writer.PutU32(static_cast<uint32_t>(statement.parameterCount));
    // The markers as the statement types them: a marker the statement does not type has
    // type 0 and an unknown nullability.
    std::vector<wire::Column> markers(static_cast<size_t>(statement.parameterCount));
    for (size_t m = 0; m < markers.size(); ++m)
    {
        const QString declared = m < statement.markerTypes.size() ? statement.markerTypes[m] : QString();
        markers[m].nullable = SQL_NULLABLE_UNKNOWN;
        if (declared.isEmpty())
            continue;
        jobdb::DescribeType(Std(declared), m_binaryBitData, markers[m]);
        if (markers[m].sqlType != 0)
            markers[m].nullable =
                declared.contains(QLatin1String("NOT NULL"), Qt::CaseInsensitive) ? SQL_NO_NULLS : SQL_NULLABLE;
    }
    wire::PutColumns(writer, markers);
    return writer.Take();
}

std::vector<uint8_t> JobDatabase::Execute(uint32_t statementId, const wire::ParameterSet& parameters)
{
    auto prepared = m_prepared.find(statementId);
    if (prepared == m_prepared.end())
        return ErrorPayload(HostError("HY010", 0, "", "Function sequence error: the statement is not prepared."));
    return RunAndReply(statementId, prepared->second.sql, parameters);
}

std::vector<uint8_t> JobDatabase::Fetch(uint32_t statementId, int64_t firstRow, uint32_t count)
{
    auto found = m_cursors.find(statementId);
    if (found == m_cursors.end() || !found->second->IsOpen())
        return ErrorPayload(HostError("24000", -501, "SQL0501", "Cursor not open."));
    JobCursor& cursor = *found->second;
    const int64_t first = std::max<int64_t>(firstRow, 0);
    std::vector<uint8_t> body;
    uint32_t rows = 0;
    const int rc = cursor.Rows(first, count, m_blockBytes, body, rows);
    if (rc != SQLITE_OK)
    {
        m_hostText = cursor.statementText;
        return ErrorPayload(SqliteError(rc, cursor.statementText, &cursor.FailureText()));
    }
    WireWriter writer;
    writer.PutU8(wire::kRows);
    writer.PutI64(first);
    writer.PutU32(rows);
    writer.PutU32(static_cast<uint32_t>(cursor.Columns().size()));
    std::vector<uint8_t> payload = writer.Take();
    payload.insert(payload.end(), body.begin(), body.end());
    // The result's row count once the cursor has read its last row, else -1.
    WireWriter total;
    total.PutI64(cursor.Total());
    const std::vector<uint8_t>& totalBytes = total.Bytes();
    payload.insert(payload.end(), totalBytes.begin(), totalBytes.end());
    return payload;
}

bool JobDatabase::ReadAhead(uint32_t statementId, int rows)
{
    const auto found = m_cursors.find(statementId);
    return found != m_cursors.end() && found->second->Live() &&
           found->second->ReadAhead(rows, m_blockBytes);
}

void JobDatabase::DrainCursors()
{
    // A cursor still reading holds its read snapshot, and under autocommit the job's next
    // write would not commit before it ends: the rest of its rows go to its spill file.
    for (auto& [id, cursor] : m_cursors)
        if (cursor->Live())
            cursor->Drain();
}

std::vector<uint8_t> JobDatabase::Transaction(wire::TransactionAction action)
{
    DrainCursors();
    m_countedFills.clear();
    const bool open = !sqlite3_get_autocommit(m_db);
    const char* sql = nullptr;
    switch (action)
    {
    case wire::kCommit:
    case wire::kAutocommitOn:
        sql = open ? "COMMIT" : nullptr;
        break;
    case wire::kRollback:
        sql = open ? "ROLLBACK" : nullptr;
        break;
    case wire::kAutocommitOff:
        break;
    }
    if (sql)
        m_unitWrites = false;
    if (sql && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        const wire::ErrorReply error = SqliteError(sqlite3_errcode(m_db), sql);
        if (action != wire::kRollback)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return ErrorPayload(error);
    }
    if (action == wire::kAutocommitOn)
        m_autocommit = true;
    else if (action == wire::kAutocommitOff)
        m_autocommit = false;
    return {};
}

void JobDatabase::CloseCursor(uint32_t statementId)
{
    m_cursors.erase(statementId);
    PublishSqlCursors();
}

void JobDatabase::PublishSqlCursors()
{
    std::vector<uint32_t> open;
    for (const auto& [id, cursor] : m_cursors)
        if (cursor && cursor->IsOpen())
            open.push_back(id);
    HostSqlActivity::SetOpenCursors(m_job.Qualified(), open);
}

