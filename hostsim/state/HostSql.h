#pragma once
// A prepared statement of the host's own SQLite files, finalised with its scope:
// binds by position from 1, reads columns from 0.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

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

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_done = false;
};

// Whether the last statement that ran changed rows.
bool HostSqlChanged(sqlite3* db);
// Runs a script of statements; false with the reason when one fails.
bool HostSqlExec(sqlite3* db, const char* sql, std::string& error);
