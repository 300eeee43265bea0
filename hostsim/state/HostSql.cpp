#include "HostSql.h"

#include "HostWriteUnit.h"

#include <sqlite3.h>

namespace
{
// A step the storage's lock refused after the wait ends the operation in the lock's time-out.
int Noted(int rc)
{
    if (HostLockWait::IsBusy(rc))
        HostLockWait::NoteRefusedRead();
    return rc;
}
} // namespace

HostSql::HostSql(sqlite3* db, const char* sql)
{
    if (Noted(sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr)) != SQLITE_OK)
        m_statement = nullptr;
}

HostSql::~HostSql()
{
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
    if (Noted(sqlite3_step(m_statement)) == SQLITE_ROW)
        return true;
    m_done = true;
    return false;
}

bool HostSql::Run()
{
    if (!m_statement)
        return false;
    const int rc = Noted(sqlite3_step(m_statement));
    m_done = true;
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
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

bool HostSqlExec(sqlite3* db, const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = message ? message : "sqlite3_exec failed";
    sqlite3_free(message);
    return false;
}

bool HostSqlChanged(sqlite3* db)
{
    return sqlite3_changes(db) > 0;
}
