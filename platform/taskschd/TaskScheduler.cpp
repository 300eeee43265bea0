#include "TaskScheduler.h"

#include "UserFolders.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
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

// Each call opens the file afresh, so a second process's change is seen at once; WAL and
// the busy timeout let several processes write in turn.
Db Open(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        ::mkdir(path.substr(0, slash).c_str(), 0700);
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
} // namespace

void TaskService::SetStorePath(const std::string& path)
{
    std::lock_guard<std::mutex> guard(g_pathLock);
    g_storePath = path;
}

std::string TaskService::StorePath()
{
    std::lock_guard<std::mutex> guard(g_pathLock);
    return g_storePath.empty() ? UserConfigFolder() + "/tasks.db" : g_storePath;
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
    Statement remove(db.get(), "DELETE FROM tasks WHERE folder = ? AND name = ?");
    if (remove.Text(1, m_path).Text(2, name).Step() != SQLITE_DONE)
        return kFail;
    return sqlite3_changes(db.get()) > 0 ? kOk : kFileNotFound;
}

HRESULT TaskFolder::RegisterTask(const RegisteredTask& task)
{
    if (task.name.empty())
        return kInvalidArg;
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Statement add(db.get(), "INSERT OR REPLACE INTO tasks(folder, name, state, next_run, last_run, last_result, "
                            "hidden) VALUES(?, ?, ?, ?, ?, ?, ?)");
    add.Text(1, m_path).Text(2, task.name).Number(3, task.state).Number(4, task.nextRunTime);
    add.Number(5, task.lastRunTime).Number(6, static_cast<double>(task.lastTaskResult)).Number(7, task.hidden ? 1 : 0);
    return add.Step() == SQLITE_DONE ? kOk : kFail;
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
