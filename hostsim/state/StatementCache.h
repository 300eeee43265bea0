#pragma once
// Statements a connection ran lately, prepared once and kept by their text: a client runs
// the same INSERT, UPDATE or DELETE again and again, and the host looks its names up by the
// same few statements for each one; a prepare costs more than many a run, inside the
// storage's write lock at that.
#include <list>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

class StatementCache
{
public:
    explicit StatementCache(size_t capacity = kWrites) : m_capacity(capacity) {}
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Whether a text is kept: INSERT (also as the translator's WITH of the rows it inserts),
    // UPDATE and DELETE; definitions change the schema.
    static bool Keeps(const std::string& sql);
    // The statement of the text, ready to run: the kept one, else newly prepared (null
    // with the storage's code then). The caller owns it until it gives it back.
    sqlite3_stmt* Take(sqlite3* db, const std::string& sql, int& code);
    // Kept for the next run of the text, reset and without its bindings.
    void Give(const std::string& sql, sqlite3_stmt* statement);
    // Before the connection closes: every kept statement is finalized.
    void Clear();

    // The writes a job keeps.
    static constexpr size_t kWrites = 16;

private:
    size_t m_capacity;
    std::list<std::pair<std::string, sqlite3_stmt*>> m_kept; // the latest first
};
