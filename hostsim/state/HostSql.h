#pragma once
// A prepared statement of the host's own SQLite files, finalised with its scope:
// binds by position from 1, reads columns from 0. On a connection that keeps its
// statements the statement is taken from its cache and given back, reset, instead.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;
class StatementCache;

class HostSql
{
public:
    HostSql(sqlite3* db, const char* sql);
    ~HostSql();
    HostSql(const HostSql&) = delete;
    HostSql& operator=(const HostSql&) = delete;

    HostSql& Bind(int index, const std::string& text);
    HostSql& Bind(int index, int64_t value);
    // True while a row is there.
    bool Step();
    // Runs a statement that returns no rows; true when it ran.
    bool Run();
    std::string Text(int column) const;
    int64_t Int(int column) const;
    // The storage's code of the last step (SQLITE_DONE once a statement has run), else of
    // the prepare.
    int Code() const { return m_code; }

    // The connection's statements are kept in the cache from now until they are forgotten,
    // which must be before the connection closes; the cache is the connection's own, used
    // only by the thread that uses the connection.
    static void KeepStatements(sqlite3* db, StatementCache* cache);
    static void ForgetStatements(sqlite3* db);

private:
    sqlite3_stmt* m_statement = nullptr;
    StatementCache* m_cache = nullptr;
    std::string m_text; // the kept statement's text
    int m_code = 0;
    bool m_done = false;
};

// Runs one statement of no rows, kept as HostSql keeps it: the storage's extended code,
// SQLITE_OK when it ran. A busy storage is the caller's to answer: no refused read is noted.
int HostSqlRunCode(sqlite3* db, const char* sql);
// Whether the last statement that ran changed rows.
bool HostSqlChanged(sqlite3* db);
// Runs a script of statements; false with the reason when one fails.
bool HostSqlExec(sqlite3* db, const char* sql, std::string& error);
// A savepoint of a connection, rolled back at its end unless released; inside a
// transaction it nests, outside it is one.
class HostSqlSavepoint
{
public:
    HostSqlSavepoint(sqlite3* db, std::string name);
    ~HostSqlSavepoint();
    HostSqlSavepoint(const HostSqlSavepoint&) = delete;
    HostSqlSavepoint& operator=(const HostSqlSavepoint&) = delete;
    void Release();

private:
    sqlite3* m_db;
    std::string m_name;
    bool m_released = false;
};
// After a bulk load: the query planner learns the tables' and indexes' sizes from a sample
// of each, so that a join seeks the large side by its index instead of scanning it once
// for each row of the other.
bool HostSqlAnalyze(sqlite3* db, std::string& error);
