#include "HostSql.h"

#include "HostWriteUnit.h"
#include "StatementCache.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
// A step the storage's lock refused after the wait ends the operation in the lock's time-out.
int Noted(int rc)
{
    if (HostLockWait::IsBusy(rc))
        HostLockWait::NoteRefusedRead();
    return rc;
}

// The connections that keep their statements. Each thread remembers the last connection
// it asked for, valid while no connection came or went: most statements of a thread run
// on its job's one connection.
struct KeptConnections
{
    std::mutex lock;
    std::vector<std::pair<sqlite3*, StatementCache*>> caches;
    std::atomic<uint64_t> generation{1};
};

KeptConnections& Kept()
{
    static KeptConnections* kept = new KeptConnections; // never destroyed: jobs may end after exit starts
    return *kept;
}

thread_local sqlite3* t_lastDb = nullptr;
thread_local StatementCache* t_lastCache = nullptr;
thread_local uint64_t t_lastGeneration = 0;

StatementCache* CacheOf(sqlite3* db)
{
    KeptConnections& kept = Kept();
    if (db == t_lastDb && t_lastGeneration == kept.generation.load(std::memory_order_acquire))
        return t_lastCache;
    std::lock_guard<std::mutex> guard(kept.lock);
    const auto found = std::find_if(kept.caches.begin(), kept.caches.end(),
                                    [db](const std::pair<sqlite3*, StatementCache*>& c) { return c.first == db; });
    t_lastDb = db;
    t_lastCache = found == kept.caches.end() ? nullptr : found->second;
    t_lastGeneration = kept.generation.load(std::memory_order_relaxed);
    return t_lastCache;
}
} // namespace

void HostSql::KeepStatements(sqlite3* db, StatementCache* cache)
{
    KeptConnections& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.caches.emplace_back(db, cache);
    ++kept.generation;
}

void HostSql::ForgetStatements(sqlite3* db)
{
    KeptConnections& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    kept.caches.erase(std::remove_if(kept.caches.begin(), kept.caches.end(),
                                     [db](const std::pair<sqlite3*, StatementCache*>& c) { return c.first == db; }),
                      kept.caches.end());
    ++kept.generation;
}

HostSql::HostSql(sqlite3* db, const char* sql) : m_cache(CacheOf(db))
{
    if (m_cache)
    {
        m_text = sql;
        m_statement = m_cache->Take(db, m_text, m_code);
    }
    else if ((m_code = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr)) != SQLITE_OK)
    {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    Noted(m_code);
}

HostSql::~HostSql()
{
    if (m_cache)
        m_cache->Give(m_text, m_statement);
    else
        sqlite3_finalize(m_statement);
}

HostSql& HostSql::Bind(int index, const std::string& text)
{
    sqlite3_bind_text(m_statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

HostSql& HostSql::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

bool HostSql::Step()
{
    if (!m_statement || m_done)
        return false;
    m_code = Noted(sqlite3_step(m_statement));
    if (m_code == SQLITE_ROW)
        return true;
    m_done = true;
    return false;
}

bool HostSql::Run()
{
    if (!m_statement)
        return false;
    m_code = Noted(sqlite3_step(m_statement));
    m_done = true;
    return m_code == SQLITE_DONE || m_code == SQLITE_ROW;
}

std::string HostSql::Text(int column) const
{
    const unsigned char* text = m_statement ? sqlite3_column_text(m_statement, column) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

int64_t HostSql::Int(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

int HostSqlRunCode(sqlite3* db, const char* sql)
{
    StatementCache* cache = CacheOf(db);
    const std::string text = cache ? sql : std::string();
    int code = SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
    if (cache)
        statement = cache->Take(db, text, code);
    else
        code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK && statement)
    {
        code = sqlite3_step(statement);
        code = code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : sqlite3_extended_errcode(db);
    }
    else if (code != SQLITE_OK)
        code = sqlite3_extended_errcode(db);
    if (cache)
        cache->Give(text, statement);
    else
        sqlite3_finalize(statement);
    return code;
}

bool HostSqlExec(sqlite3* db, const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = message ? message : "sqlite3_exec failed";
    sqlite3_free(message);
    return false;
}

HostSqlSavepoint::HostSqlSavepoint(sqlite3* db, std::string name) : m_db(db), m_name(std::move(name))
{
    std::string error;
    HostSqlExec(m_db, ("SAVEPOINT " + m_name).c_str(), error);
}

HostSqlSavepoint::~HostSqlSavepoint()
{
    std::string error;
    if (!m_released)
        HostSqlExec(m_db, ("ROLLBACK TO " + m_name + "; RELEASE " + m_name).c_str(), error);
}

void HostSqlSavepoint::Release()
{
    std::string error;
    HostSqlExec(m_db, ("RELEASE " + m_name).c_str(), error);
    m_released = true;
}

bool HostSqlAnalyze(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, "PRAGMA analysis_limit = 1000; ANALYZE", error);
}

bool HostSqlChanged(sqlite3* db)
{
    return sqlite3_changes(db) > 0;
}
