// What a database server job changes beside its statements' own work: the lines of its
// job log, and the object a CREATE OR REPLACE or ALTER TABLE replaces or changes.
#include "AsciiText.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostMessages.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobLogInfo.h"

#include <sqlite3.h>

#include <set>

using jobdb::Statement;
using jobdb::Std;

std::vector<uint8_t> JobDatabase::LoggedError(const wire::ErrorReply& error)
{
    // "SQL0204 - text": the message as the job's log shows it.
    const std::string& text = error.text;
    const size_t dash = text.find(" - ");
    std::string id = dash == std::string::npos ? std::string() : text.substr(0, dash);
    if (id.size() != 7 || id.find(' ') != std::string::npos)
        id.clear();
    const HostMessageDefinition* definition = id.empty() ? nullptr : HostMessages::Find(id);
    LogLine(HostJobLog::MessageLine(id.empty() ? "*NONE" : id, "Diagnostic", definition ? definition->severity : 30,
                                    id.empty() ? text : text.substr(dash + 3)));
    return ErrorPayload(error);
}

void JobDatabase::LogLine(const std::string& line)
{
    // The log opens with the job's start, as JOBLOG_INFO shows it for a job that logs nothing.
    if (m_job.log.empty() && m_jobName.size() >= 26)
        m_job.log.push_back(HostJobLog::MessageLine("CPF1124", "Information", 0,
                                                    "Job " + m_jobName.substr(20, 6) + "/" +
                                                        HostBytes::TrimRight(m_jobName.substr(10, 10)) + "/" +
                                                        HostBytes::TrimRight(m_jobName.substr(0, 10)) + " started."));
    m_job.log.push_back(line);
    if (!m_jobName.empty())
        HostJobLog::Publish(m_store, m_jobName, m_job.log);
}

std::string JobDatabase::JobLog() const
{
    std::string log;
    for (const std::string& line : m_job.log)
        log += line + "\n";
    return log;
}

bool JobDatabase::DropReplaced(const HostSqlResult& statement, JobCursor& cursor, wire::ErrorReply& error)
{
    const char* kind = statement.kind == HostStatementKind::CreateTable  ? "TABLE"
                       : statement.kind == HostStatementKind::CreateView ? "VIEW"
                       : statement.kind == HostStatementKind::CreateIndex ? "INDEX"
                                                                          : nullptr;
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    const std::string name = AsciiUpper(Std(statement.createdObject.file));
    if (!kind || library.empty() || name.empty())
        return true;
    bool exists = false;
    if (library == "QTEMP")
    {
        Statement lookup;
        sqlite3_prepare_v2(m_db, "SELECT 1 FROM qtemp.sqlite_master WHERE name = ?1", -1, &lookup.handle, nullptr);
        sqlite3_bind_text(lookup.handle, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        exists = sqlite3_step(lookup.handle) == SQLITE_ROW;
    }
    else
    {
        // An object of another kind stays, and the create meets it as SQL0601.
        const auto entry = HostCatalog::Find(m_db, library, name, "");
        exists = entry && entry->kind == kind;
    }
    if (!exists)
        return true;
    if (!statement.orReplace)
    {
        // SQLite's own refusal would not name the library.
        if (library != "QTEMP")
            return true;
        error = HostError("42710", -601, "SQL0601", name + " in QTEMP type *FILE already exists.");
        return false;
    }
    const std::string drop = std::string("DROP ") + kind + " " + HostCatalog::QuoteIdentifier(library) +
                             (m_systemNaming ? "/" : ".") + HostCatalog::QuoteIdentifier(name);
    HostSqlResult dropStatement;
    wire::ResultReply dropped;
    return Translate(drop, dropStatement, error) && Run(dropStatement, {}, cursor, dropped, error);
}


bool JobDatabase::AlterTable(const HostSqlResult& statement, JobCursor& cursor, wire::ResultReply& reply,
                             wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    const std::string name = AsciiUpper(Std(statement.createdObject.file));
    const auto entry = HostCatalog::FindFile(m_db, library, name);
    if (!entry || entry->kind != "TABLE")
    {
        error = HostError("42809", -156, "SQL0156", name + " in " + library + " not a table.");
        return false;
    }
    // Every member of the file has the file's format.
    std::set<std::string> tables{entry->sqliteTable};
    for (const HostMember& member : HostMembers::List(m_db, library, entry->name))
        tables.insert(member.sqliteTable);
    const std::string action = Std(statement.alterAction);
    for (const std::string& table : tables)
        if (!RunSqlite("ALTER TABLE main." + HostCatalog::QuoteIdentifier(table) + " " + action, {}, cursor, reply,
                       error))
            return false;
    const std::string dropped = AsciiUpper(Std(statement.droppedColumn));
    if (!dropped.empty())
        for (const char* forget : {"DELETE FROM hostsim_column_text WHERE library = ? AND name = ? AND column_name = ?",
                                   "DELETE FROM hostsim_comments WHERE library = ? AND name = ? AND column_name = ?"})
            HostSql(m_db, forget).Bind(1, library).Bind(2, entry->name).Bind(3, dropped).Run();
    reply.affectedRows = 0;
    return true;
}
