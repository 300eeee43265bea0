// The server library's routines that a database server job runs itself.
#include "AsciiText.h"
#include "CollectionLayouts.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"

#include <sqlite3.h>

#include <cstdlib>

namespace
{
std::string Std(const QString& text)
{
    return text.toStdString();
}

// A host object name: A-Z, $, @, # first, then those, digits and "_", at most 10.
bool IsObjectName(const std::string& name)
{
    if (name.empty() || name.size() > 10)
        return false;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool first = (c >= 'A' && c <= 'Z') || c == '$' || c == '@' || c == '#';
        if (!first && (i == 0 || !((c >= '0' && c <= '9') || c == '_')))
            return false;
    }
    return true;
}

std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
} // namespace

const std::vector<JobDatabase::NativeRoutine>& JobDatabase::NativeRoutines()
{
    static const std::vector<NativeRoutine> routines = {
        {"QZKMRUNSQ2", 1, nullptr, &JobDatabase::RunSqlRoutine},
        {"QZKMCSCRT1", 3, "CS", &JobDatabase::CreateCollectionAliases},
        {"QZKMVKCRTA", 2, "VK", &JobDatabase::CreateCollectionAliases},
        {"QZKMQXCRTA", 2, "QX", &JobDatabase::CreateCollectionAliases},
        {"QZKMGVCRTA", 2, "GV", &JobDatabase::CreateCollectionAliases},
    };
    return routines;
}

bool JobDatabase::RunNativeRoutine(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                                   JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error, bool& handled)
{
    const std::string library = AsciiUpper(Std(statement.call.library));
    const std::string procedure = AsciiUpper(Std(statement.call.procedure));
    handled = false;
    if (!library.empty() && library != "QZKMGUI")
        return false;
    for (const NativeRoutine& routine : NativeRoutines())
    {
        if (procedure != routine.name)
            continue;
        handled = true;
        if (m_countRoutine)
            m_countRoutine(routine.name);
        return (this->*routine.run)(routine, statement, parameters, cursor, reply, error);
    }
    return false;
}

bool JobDatabase::RunSqlRoutine(const NativeRoutine&, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                wire::ErrorReply& error)
{
    // Runs a query and answers its rows with their count as the output parameter.
    std::string text;
    if (!ArgumentValue(statement, 0, parameters, text))
    {
        error =
            HostError("42884", -440, "SQL0440", "Routine QZKMRUNSQ2 in QZKMGUI not found with specified parameters.");
        return false;
    }
    HostSqlResult inner;
    if (!Translate(text, inner, error) || !RunSqlite(Std(inner.sqlite), {}, cursor, reply, error))
        return false;
    if (const int rc = cursor.Drain(); rc != SQLITE_OK)
    {
        error = SqliteError(rc, Std(inner.sqlite));
        return false;
    }
    reply.totalRows = cursor.Total();
    if (statement.call.arguments.size() > 1)
    {
        const int marker = statement.call.arguments[1].markerIndex;
        if (marker > 0 && static_cast<size_t>(marker) <= reply.outValues.size())
            reply.outValues[static_cast<size_t>(marker - 1)] = wire::Value{wire::kInteger, reply.totalRows, 0, {}};
    }
    return true;
}

bool JobDatabase::CreateCollectionAliases(const NativeRoutine& routine, const HostSqlResult& statement,
                                          const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                          wire::ErrorReply& error)
{
    const std::string name = routine.name;
    std::vector<std::string> values(static_cast<size_t>(routine.parameters));
    if (statement.call.arguments.size() != values.size())
    {
        error =
            HostError("42884", -440, "SQL0440", "Routine " + name + " in QZKMGUI not found with specified parameters.");
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i)
        if (!ArgumentValue(statement, i, parameters, values[i]))
        {
            error = HostError("42884", -440, "SQL0440",
                              "Routine " + name + " in QZKMGUI not found with specified parameters.");
            return false;
        }
    const std::string library = AsciiUpper(Trimmed(values[0]));
    const std::string member = AsciiUpper(Trimmed(values[1]));
    if (!IsObjectName(library) || !HostCatalog::LibraryExists(m_db, library))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + library + " not found.");
        return false;
    }
    if (!IsObjectName(member))
    {
        error = HostError("38501", -443, "SQL0443", "CPF3C27 - Member name " + member + " not valid.");
        return false;
    }
    // One alias over the member of every file of the collector that holds it.
    int made = 0;
    for (const CollectionFileLayout& layout : CollectionLayouts::Files())
    {
        if (std::string(layout.kind) != routine.collector || !HostMembers::Find(m_db, library, layout.file, member))
            continue;
        const std::string alias = std::string(layout.file) + "_" + library + "_" + member;
        const std::string sql =
            "CREATE OR REPLACE ALIAS QTEMP/" + alias + " FOR " + library + "/" + layout.file + " (" + member + ")";
        HostSqlResult create;
        JobCursor ignored;
        wire::ResultReply created;
        if (!Translate(sql, create, error) || !Run(create, {}, ignored, created, error))
        {
            HOSTSIM_LOG(Error, "alias " + alias + " not made: " + error.text, "JobDatabase::CreateCollectionAliases");
            return false;
        }
        ++made;
    }
    if (made == 0)
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF3C26 - Member " + member + " not found in the collection files of " + library + ".");
        return false;
    }
    reply.affectedRows = 0;
    return true;
}
