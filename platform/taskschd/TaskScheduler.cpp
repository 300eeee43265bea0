#include "TaskScheduler.h"

#include "UserFolders.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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
                     "CREATE TABLE IF NOT EXISTS trigger_days(folder TEXT NOT NULL, name TEXT NOT NULL, "
                     "position INTEGER, week_days INTEGER, month_days INTEGER); "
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
           Run(db, "DELETE FROM actions WHERE folder = ? AND name = ?", folder, name) &&
           Run(db, "DELETE FROM trigger_days WHERE folder = ? AND name = ?", folder, name);
}

bool TaskExists(sqlite3* db, const std::string& folder, const std::string& name)
{
    Statement find(db, "SELECT 1 FROM tasks WHERE folder = ? AND name = ?");
    return find.Text(1, folder).Text(2, name).Step() == SQLITE_ROW;
}
} // namespace

bool ParseStartBoundary(const std::string& text, std::time_t& local)
{
    std::tm parts{};
    char separator = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &separator, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &used) != 7 ||
        separator != 'T' || used != 19 || parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 ||
        parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 59)
        return false;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_isdst = -1;
    local = std::mktime(&parts);
    return local != static_cast<std::time_t>(-1);
}

long long DurationSeconds(const std::string& text)
{
    if (text.size() < 3 || text[0] != 'P')
        return -1;
    long long total = 0;
    bool inTime = false;
    bool any = false;
    long long number = -1;
    for (size_t i = 1; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
        {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
            if (number > 100000000)
                return -1;
            continue;
        }
        if (c == 'T' && !inTime && number < 0)
        {
            inTime = true;
            continue;
        }
        if (number < 0)
            return -1;
        const long long unit = !inTime && c == 'D' ? 86400 : inTime && c == 'H' ? 3600 : inTime && c == 'M' ? 60
                             : inTime && c == 'S' ? 1 : 0;
        if (unit == 0)
            return -1;
        total += number * unit;
        number = -1;
        any = true;
    }
    return any && number < 0 ? total : -1;
}

namespace
{
// The local time of the day that lies days after the date of the start, at the start's time of day.
std::time_t OnDay(const std::tm& start, int days)
{
    std::tm day = start;
    day.tm_mday += days;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 1 && leap ? 29 : kDays[month];
}
} // namespace

std::time_t NextTriggerTime(const TaskTrigger& trigger, std::time_t notBefore)
{
    std::time_t start = 0;
    if (!ParseStartBoundary(trigger.startBoundary, start))
        return -1;
    const std::time_t from = std::max(start, notBefore);
    std::tm startParts{};
    localtime_r(&start, &startParts);
    // Whole days from the start's date to the date of from, counted on the calendar.
    std::tm fromParts{};
    localtime_r(&from, &fromParts);
    std::tm startDate = startParts, fromDate = fromParts;
    startDate.tm_hour = fromDate.tm_hour = 12;
    startDate.tm_min = fromDate.tm_min = startDate.tm_sec = fromDate.tm_sec = 0;
    startDate.tm_isdst = fromDate.tm_isdst = -1;
    const int offset = static_cast<int>(std::llround(std::difftime(std::mktime(&fromDate), std::mktime(&startDate)) / 86400.0));
    switch (trigger.type)
    {
    case TASK_TRIGGER_TIME:
        return start >= notBefore ? start : -1;
    case TASK_TRIGGER_DAILY:
    {
        const long long interval = DurationSeconds(trigger.repetitionInterval);
        const long long duration = DurationSeconds(trigger.repetitionDuration);
        for (int day = std::max(0, offset - 1); day <= offset + 1; ++day)
        {
            const std::time_t base = OnDay(startParts, day);
            if (interval <= 0)
            {
                if (base >= from)
                    return base;
                continue;
            }
            const long long late = std::max<long long>(0, from - base);
            const long long step = (late + interval - 1) / interval;
            const long long after = step * interval;
            if (duration < 0 || after < duration)
                return base + static_cast<std::time_t>(after);
        }
        return -1;
    }
    case TASK_TRIGGER_WEEKLY:
    {
        const int days = trigger.daysOfWeek != 0 ? trigger.daysOfWeek : 1 << startParts.tm_wday;
        for (int day = std::max(0, offset - 1); day <= offset + 7; ++day)
        {
            const std::time_t base = OnDay(startParts, day);
            std::tm parts{};
            localtime_r(&base, &parts);
            if (base >= from && (days & (1 << parts.tm_wday)))
                return base;
        }
        return -1;
    }
    case TASK_TRIGGER_MONTHLY:
    {
        const long days = trigger.daysOfMonth != 0 ? trigger.daysOfMonth : 1L << (startParts.tm_mday - 1);
        std::tm month = startParts;
        month.tm_year = fromParts.tm_year;
        month.tm_mon = fromParts.tm_mon;
        for (int i = 0; i < 12 * 8; ++i, ++month.tm_mon)
        {
            const int year = 1900 + month.tm_year + month.tm_mon / 12;
            const int index = month.tm_mon % 12;
            for (int day = 1; day <= DaysInMonth(year, index); ++day)
            {
                if (!(days & (1L << (day - 1))))
                    continue;
                std::tm at = month;
                at.tm_year = year - 1900;
                at.tm_mon = index;
                at.tm_mday = day;
                at.tm_isdst = -1;
                const std::time_t base = std::mktime(&at);
                if (base >= from)
                    return base;
            }
        }
        return -1;
    }
    default:
        return -1;
    }
}

double NextRunTime(const TaskDefinition& definition, std::time_t notBefore)
{
    std::time_t next = -1;
    for (const TaskTrigger& trigger : definition.triggers)
    {
        const std::time_t at = NextTriggerTime(trigger, notBefore);
        if (at != -1 && (next == -1 || at < next))
            next = at;
    }
    return next == -1 ? 0 : ToAutomationDate(next);
}

double FirstStart(const TaskDefinition& definition)
{
    return NextRunTime(definition, std::numeric_limits<std::time_t>::min());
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
        Statement days(db.get(), "INSERT INTO trigger_days(folder, name, position, week_days, month_days) "
                                 "VALUES(?, ?, ?, ?, ?)");
        days.Text(1, m_path).Text(2, name).Number(3, static_cast<double>(i)).Number(4, trigger.daysOfWeek);
        if (days.Number(5, static_cast<double>(trigger.daysOfMonth)).Step() != SQLITE_DONE)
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
    // A trigger stored before days were kept has no row of days.
    Statement triggers(db.get(), "SELECT t.type, t.id, t.start, t.interval, t.duration, d.week_days, d.month_days "
                                 "FROM triggers t LEFT JOIN trigger_days d ON d.folder = t.folder AND "
                                 "d.name = t.name AND d.position = t.position WHERE t.folder = ? AND t.name = ? "
                                 "ORDER BY t.position");
    triggers.Text(1, m_path).Text(2, name);
    while (triggers.Step() == SQLITE_ROW)
        definition.triggers.push_back({static_cast<int>(triggers.ColumnNumber(0)), triggers.ColumnText(1),
                                       triggers.ColumnText(2), triggers.ColumnText(3), triggers.ColumnText(4),
                                       static_cast<int>(triggers.ColumnNumber(5)),
                                       static_cast<long>(triggers.ColumnNumber(6))});
    Statement actions(db.get(), "SELECT path, arguments FROM actions WHERE folder = ? AND name = ? ORDER BY position");
    actions.Text(1, m_path).Text(2, name);
    while (actions.Step() == SQLITE_ROW)
        definition.actions.push_back({actions.ColumnText(0), actions.ColumnText(1)});
    return kOk;
}

HRESULT TaskFolder::RecordRun(const std::string& name, double lastRun, long lastResult, double nextRun)
{
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Statement update(db.get(), "UPDATE tasks SET last_run = ?, last_result = ?, next_run = ? WHERE folder = ? AND "
                               "name = ?");
    update.Number(1, lastRun).Number(2, static_cast<double>(lastResult)).Number(3, nextRun);
    if (update.Text(4, m_path).Text(5, name).Step() != SQLITE_DONE)
        return kFail;
    return sqlite3_changes(db.get()) > 0 ? kOk : kFileNotFound;
}

HRESULT TaskFolder::RecordResult(const std::string& name, long lastResult)
{
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Statement update(db.get(), "UPDATE tasks SET last_result = ? WHERE folder = ? AND name = ?");
    if (update.Number(1, static_cast<double>(lastResult)).Text(2, m_path).Text(3, name).Step() != SQLITE_DONE)
        return kFail;
    return sqlite3_changes(db.get()) > 0 ? kOk : kFileNotFound;
}

HRESULT TaskService::GetFolderPaths(std::vector<std::string>& paths)
{
    paths.clear();
    if (!IsConnected())
        return kFail;
    Db db = Open(m_store);
    if (!db)
        return kFail;
    Statement list(db.get(), "SELECT path FROM folders ORDER BY path");
    if (!list.Ok())
        return kFail;
    while (list.Step() == SQLITE_ROW)
        paths.push_back(list.ColumnText(0));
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
