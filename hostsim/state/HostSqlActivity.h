#pragma once
// What the host's jobs do in SQL, by qualified job name (26 characters): the current or last
// statement with its status and start, the cursors open now, the counts of opens, and the
// client address of a database server job. Kept while the job's database runs; safe from any
// thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HostSqlCursor
{
    uint32_t statementId = 0;
    std::string cursorName;
    std::string statementName;
};

struct HostSqlJobActivity
{
    std::string statement;
    int status = 0;             // 0 none yet, 1 running, 2 completed
    std::string startTimestamp; // YYYY-MM-DD-HH.MM.SS.mmmmmm
    uint32_t statementId = 0;
    std::vector<HostSqlCursor> cursors;
    int32_t fullOpens = 0;
    std::string clientAddress;
};

namespace HostSqlActivity
{
void SetClientAddress(const std::string& qualifiedJob, const std::string& address);
// The statement starts to run, and ends.
void Started(const std::string& qualifiedJob, uint32_t statementId, const std::string& statement);
void Completed(const std::string& qualifiedJob);
// The job's open cursors now, by statement; a cursor not open before counts as a full open.
void SetOpenCursors(const std::string& qualifiedJob, const std::vector<uint32_t>& statementIds);
void Forget(const std::string& qualifiedJob);
std::optional<HostSqlJobActivity> Of(const std::string& qualifiedJob);
// The names the host gives a statement's cursor and the statement.
std::string CursorName(uint32_t statementId);
std::string StatementName(uint32_t statementId);
} // namespace HostSqlActivity
