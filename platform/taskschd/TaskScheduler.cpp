#include "TaskScheduler.h"

#include "UserFolders.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>

namespace taskschd
{
namespace
{
std::mutex g_pathLock;
std::string g_storePath;

struct Closer
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

void MakeFolders(const std::string& folder)
{
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
}

// Each call opens the file afresh, so a second process's change is seen at once; WAL and
// the busy timeout let several processes write in turn. A definition's parts have tables of
// their own, so a store made before definitions were kept opens as it is.
Db Open(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        MakeFolders(path.substr(0, slash));
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        sqlite3_close(raw);
        return nullptr;
    }
    Db db(raw);
    ::chmod(path.c_str(), 0600);
    sqlite3_busy_timeout(db.get(), 5000);
    if (sqlite3_exec(db.get(),
                     "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS folders(path TEXT PRIMARY KEY); "
                     "CREATE TABLE IF NOT EXISTS tasks(folder TEXT NOT NULL, name TEXT NOT NULL, state INTEGER, "
                     "next_run REAL, last_run REAL, last_result INTEGER, hidden INTEGER, PRIMARY KEY(folder, name)); "
                     "CREATE TABLE IF NOT EXISTS definitions(folder TEXT NOT NULL, name TEXT NOT NULL, author TEXT, "
                     "description TEXT, user_id TEXT, logon_type INTEGER, run_level INTEGER, time_limit TEXT, "
                     "demand_start INTEGER, instances INTEGER, enabled INTEGER, security TEXT, "
                     "PRIMARY KEY(folder, name)); "
                     "CREATE TABLE IF NOT EXISTS triggers(folder TEXT NOT NULL, name TEXT NOT NULL, position INTEGER, "
                     "type INTEGER, id TEXT, start TEXT, interval TEXT, duration TEXT); "
                     "CREATE TABLE IF NOT EXISTS actions(folder TEXT NOT NULL, name TEXT NOT NULL, position INTEGER, "
                     "path TEXT, arguments TEXT); "
                     "INSERT OR IGNORE INTO folders(path) VALUES('\\')",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return nullptr;
    return db;
}

class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return m_stmt != nullptr; }
    Statement& Text(int index, const std::string& text)
    {
        sqlite3_bind_text(m_stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Number(int index, double value)
    {
        sqlite3_bind_double(m_stmt, index, value);
        return *this;
    }
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    std::string ColumnText(int index) const
    {
        const auto* text = sqlite3_column_text(m_stmt, index);
        return text ? reinterpret_cast<const char*>(text) : std::string();
    }
    double ColumnNumber(int index) const { return sqlite3_column_double(m_stmt, index); }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Ends the transaction: kept when Commit was called, else rolled back.
class Transaction
{
public:
    explicit Transaction(sqlite3* db) : m_db(db), m_open(Exec(db, "BEGIN IMMEDIATE")) {}
    ~Transaction()
    {
        if (m_open)
            Exec(m_db, "ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Open() const { return m_open; }
    bool Commit()
    {
        m_open = false;
        return Exec(m_db, "COMMIT");
    }

private:
    sqlite3* m_db;
    bool m_open;
};

bool Run(sqlite3* db, const char* sql, const std::string& folder, const std::string& name)
{
    Statement statement(db, sql);
    return statement.Text(1, folder).Text(2, name).Step() == SQLITE_DONE;
}

bool ForgetDefinition(sqlite3* db, const std::string& folder, const std::string& name)
{
    return Run(db, "DELETE FROM definitions WHERE folder = ? AND name = ?", folder, name) &&
           Run(db, "DELETE FROM triggers WHERE folder = ? AND name = ?", folder, name) &&
           Run(db, "DELETE FROM actions WHERE folder = ? AND name = ?", folder, name);
}

bool TaskExists(sqlite3* db, const std::string& folder, const std::string& name)
{
    Statement find(db, "SELECT 1 FROM tasks WHERE folder = ? AND name = ?");
    return find.Text(1, folder).Text(2, name).Step() == SQLITE_ROW;
}
} // namespace

double FirstStart(const TaskDefinition& definition)
{
    if (definition.triggers.empty())
        return 0;
    std::tm parts{};
    char separator = 0;
    if (std::sscanf(definition.triggers.front().startBoundary.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &parts.tm_year,
                    &parts.tm_mon, &parts.tm_mday, &separator, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 7 ||
        separator != 'T')
        return 0;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_isdst = -1;
    const std::time_t local = std::mktime(&parts);
    return local == static_cast<std::time_t>(-1) ? 0 : ToAutomationDate(local);
}

void TaskService::SetStorePath(const std::string& path)
{
    std::lock_guard<std::mutex> guard(g_pathLock);
    g_storePath = path;
}

std::string TaskService::StorePath()
{
    std::lock_guard<std::mutex> guard(g_pathLock);
    return g_storePath.empty() ? UserDataFolder() + "/tasks.db" : g_storePath;
}

HRESULT TaskService::Connect()
{
    const std::string path = StorePath();
    if (!Open(path))
        return kFail;
    m_store = path;
    return kOk;
}

HRESULT TaskService::GetFolder(const std::string& path, TaskFolder& folder)
{
    if (!IsConnected() || path.empty() || path[0] != '\\')
        return IsConnected() ? kInvalidArg : kFail;
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Statement add(db.get(), "INSERT OR IGNORE INTO folders(path) VALUES(?)");
    if (add.Text(1, path).Step() != SQLITE_DONE)
        return kFail;
    folder.m_store = m_store;
    folder.m_path = path;
    return kOk;
}

HRESULT TaskFolder::GetTasks(long flags, std::vector<RegisteredTask>& tasks) const
{
    tasks.clear();
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Statement list(db.get(), "SELECT name, state, next_run, last_run, last_result, hidden FROM tasks WHERE folder = ? "
                             "ORDER BY name");
    if (!list.Ok())
        return kFail;
    list.Text(1, m_path);
    while (list.Step() == SQLITE_ROW)
    {
        RegisteredTask task;
        task.name = list.ColumnText(0);
        task.state = static_cast<int>(list.ColumnNumber(1));
        task.nextRunTime = list.ColumnNumber(2);
        task.lastRunTime = list.ColumnNumber(3);
        task.lastTaskResult = static_cast<long>(list.ColumnNumber(4));
        task.hidden = list.ColumnNumber(5) != 0;
        if (!task.hidden || (flags & TASK_ENUM_HIDDEN))
            tasks.push_back(task);
    }
    return kOk;
}

HRESULT TaskFolder::DeleteTask(const std::string& name, long)
{
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Transaction transaction(db.get());
    if (!transaction.Open())
        return kFail;
    if (!TaskExists(db.get(), m_path, name))
        return kFileNotFound;
    Statement security(db.get(), "SELECT security FROM definitions WHERE folder = ? AND name = ?");
    if (security.Text(1, m_path).Text(2, name).Step() == SQLITE_ROW &&
        security.ColumnText(0).find(kDenyDeleteToEveryone) != std::string::npos)
        return kAccessDenied;
    if (!Run(db.get(), "DELETE FROM tasks WHERE folder = ? AND name = ?", m_path, name) ||
        !ForgetDefinition(db.get(), m_path, name))
        return kFail;
    return transaction.Commit() ? kOk : kFail;
}

HRESULT TaskFolder::RegisterTask(const RegisteredTask& task)
{
    if (task.name.empty())
        return kInvalidArg;
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Transaction transaction(db.get());
    if (!transaction.Open())
        return kFail;
    Statement add(db.get(), "INSERT OR REPLACE INTO tasks(folder, name, state, next_run, last_run, last_result, "
                            "hidden) VALUES(?, ?, ?, ?, ?, ?, ?)");
    add.Text(1, m_path).Text(2, task.name).Number(3, task.state).Number(4, task.nextRunTime);
    add.Number(5, task.lastRunTime).Number(6, static_cast<double>(task.lastTaskResult)).Number(7, task.hidden ? 1 : 0);
    if (add.Step() != SQLITE_DONE || !ForgetDefinition(db.get(), m_path, task.name))
        return kFail;
    return transaction.Commit() ? kOk : kFail;
}

HRESULT TaskFolder::RegisterTaskDefinition(const std::string& name, const TaskDefinition& definition, long flags,
                                           int logonType, const std::string& securityDescriptor)
{
    if (name.empty() || (flags & TASK_CREATE_OR_UPDATE) == 0)
        return kInvalidArg;
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Transaction transaction(db.get());
    if (!transaction.Open())
        return kFail;
    const bool exists = TaskExists(db.get(), m_path, name);
    if (exists && (flags & TASK_UPDATE) == 0)
        return kAlreadyExists;
    if (!exists && (flags & TASK_CREATE) == 0)
        return kFileNotFound;
    const int state = definition.enabled ? TASK_STATE_READY : TASK_STATE_DISABLED;
    Statement task(db.get(), "INSERT OR REPLACE INTO tasks(folder, name, state, next_run, last_run, last_result, "
                             "hidden) VALUES(?, ?, ?, ?, 0, 0, 0)");
    task.Text(1, m_path).Text(2, name).Number(3, state).Number(4, FirstStart(definition));
    if (task.Step() != SQLITE_DONE || !ForgetDefinition(db.get(), m_path, name))
        return kFail;
    Statement row(db.get(), "INSERT INTO definitions(folder, name, author, description, user_id, logon_type, "
                            "run_level, time_limit, demand_start, instances, enabled, security) "
                            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    row.Text(1, m_path).Text(2, name).Text(3, definition.author).Text(4, definition.description);
    row.Text(5, definition.userId).Number(6, logonType).Number(7, definition.runLevel);
    row.Text(8, definition.executionTimeLimit).Number(9, definition.allowDemandStart ? 1 : 0);
    row.Number(10, definition.multipleInstances).Number(11, definition.enabled ? 1 : 0).Text(12, securityDescriptor);
    if (row.Step() != SQLITE_DONE)
        return kFail;
    for (size_t i = 0; i < definition.triggers.size(); ++i)
    {
        const TaskTrigger& trigger = definition.triggers[i];
        Statement add(db.get(), "INSERT INTO triggers(folder, name, position, type, id, start, interval, duration) "
                                "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
        add.Text(1, m_path).Text(2, name).Number(3, static_cast<double>(i)).Number(4, trigger.type);
        add.Text(5, trigger.id).Text(6, trigger.startBoundary).Text(7, trigger.repetitionInterval);
        if (add.Text(8, trigger.repetitionDuration).Step() != SQLITE_DONE)
            return kFail;
    }
    for (size_t i = 0; i < definition.actions.size(); ++i)
    {
        Statement add(db.get(), "INSERT INTO actions(folder, name, position, path, arguments) VALUES(?, ?, ?, ?, ?)");
        add.Text(1, m_path).Text(2, name).Number(3, static_cast<double>(i)).Text(4, definition.actions[i].path);
        if (add.Text(5, definition.actions[i].arguments).Step() != SQLITE_DONE)
            return kFail;
    }
    return transaction.Commit() ? kOk : kFail;
}

HRESULT TaskFolder::GetDefinition(const std::string& name, TaskDefinition& definition) const
{
    definition = TaskDefinition();
    Db db = Open(m_store);
    if (!db)
        return kFail;
    if (!TaskExists(db.get(), m_path, name))
        return kFileNotFound;
    Statement row(db.get(), "SELECT author, description, user_id, logon_type, run_level, time_limit, demand_start, "
                            "instances, enabled FROM definitions WHERE folder = ? AND name = ?");
    if (row.Text(1, m_path).Text(2, name).Step() == SQLITE_ROW)
    {
        definition.author = row.ColumnText(0);
        definition.description = row.ColumnText(1);
        definition.userId = row.ColumnText(2);
        definition.logonType = static_cast<int>(row.ColumnNumber(3));
        definition.runLevel = static_cast<int>(row.ColumnNumber(4));
        definition.executionTimeLimit = row.ColumnText(5);
        definition.allowDemandStart = row.ColumnNumber(6) != 0;
        definition.multipleInstances = static_cast<int>(row.ColumnNumber(7));
        definition.enabled = row.ColumnNumber(8) != 0;
    }
    Statement triggers(db.get(), "SELECT type, id, start, interval, duration FROM triggers WHERE folder = ? AND "
                                 "name = ? ORDER BY position");
    triggers.Text(1, m_path).Text(2, name);
    while (triggers.Step() == SQLITE_ROW)
        definition.triggers.push_back({static_cast<int>(triggers.ColumnNumber(0)), triggers.ColumnText(1),
                                       triggers.ColumnText(2), triggers.ColumnText(3), triggers.ColumnText(4)});
    Statement actions(db.get(), "SELECT path, arguments FROM actions WHERE folder = ? AND name = ? ORDER BY position");
    actions.Text(1, m_path).Text(2, name);
    while (actions.Step() == SQLITE_ROW)
        definition.actions.push_back({actions.ColumnText(0), actions.ColumnText(1)});
    return kOk;
}

double ToAutomationDate(std::time_t local)
{
    std::tm parts{};
    localtime_r(&local, &parts);
    // Days from 1899-12-30 to the local calendar date, plus the fraction of the day.
    std::tm base{};
    base.tm_year = 70;
    base.tm_mday = 1;
    std::tm day = parts;
    const std::time_t asUtc = timegm(&day);
    return 25569.0 + static_cast<double>(asUtc - timegm(&base)) / 86400.0;
}

bool FromAutomationDate(double date, std::time_t& local)
{
    // 1 January 1900 to 31 December 9999.
    if (!std::isfinite(date) || date < 2.0 || date >= 2958466.0)
        return false;
    const auto seconds = static_cast<std::time_t>(std::llround((date - 25569.0) * 86400.0));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    parts.tm_isdst = -1;
    local = std::mktime(&parts);
    return true;
}
} // namespace taskschd
