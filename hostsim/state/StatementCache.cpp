#include "StatementCache.h"

#include <sqlite3.h>

#include <cctype>
#include <string_view>

namespace
{
constexpr std::string_view kInsertedRows = " \"hostsim_rows\"(";
} // namespace

bool StatementCache::Keeps(const std::string& sql)
{
    size_t start = 0;
    while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql[start])))
        ++start;
    std::string word;
    for (size_t i = start; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
    // The translator writes an INSERT whose values are stored by their columns' rules as a
    // WITH of the rows it inserts.
    return word == "INSERT" || word == "UPDATE" || word == "DELETE" ||
           (word == "WITH" && sql.compare(start + word.size(), kInsertedRows.size(), kInsertedRows) == 0);
}

sqlite3_stmt* StatementCache::Take(sqlite3* db, const std::string& sql, int& code)
{
    code = SQLITE_OK;
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept)
        if (kept->first == sql)
        {
            sqlite3_stmt* statement = kept->second;
            m_kept.erase(kept);
            return statement;
        }
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void StatementCache::Give(const std::string& sql, sqlite3_stmt* statement)
{
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_kept.emplace_front(sql, statement);
    if (m_kept.size() > m_capacity)
    {
        sqlite3_finalize(m_kept.back().second);
        m_kept.pop_back();
    }
}

void StatementCache::Clear()
{
    for (auto& [sql, statement] : m_kept)
        sqlite3_finalize(statement);
    m_kept.clear();
}
