// The server library's program that makes a console configuration's tables: schema,
// collection and a 265-character text (console in 65, managed-system filter in 200). Each
// table is labelled with that text; the collection is listed in QUSRSYS/TOVK_COLS.
#include "AsciiText.h"
#include "DemoTovkConsole.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <QtCore/QDateTime>

#include <string>
#include <vector>

namespace
{
std::string RightTrimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
} // namespace

bool JobDatabase::CreateTovkConfigTables(const NativeRoutine& routine, const HostSqlResult& statement,
                                         const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                         wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    if (!jobdb::IsRoutineObjectName(collection))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Collection name " + collection + " is not valid.");
        return false;
    }
    const std::vector<DemoTovkConsole::TableLayout> layout = DemoTovkConsole::ConfigurationLayout();
    for (const DemoTovkConsole::TableLayout& table : layout)
        if (HostCatalog::Find(m_db, library, table.prefix + collection, ""))
        {
            error = HostError("38501", -443, "SQL0443",
                              "CPF9898 - Collection " + collection + " already exists in library " + library + ".");
            return false;
        }
    const std::string text = RightTrimmed(values[2]);
    const std::string console = jobdb::TrimmedBlanks(values[2].substr(0, 65));
    auto run = [&](const std::string& sql)
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        if (Translate(sql, translated, error) && Run(translated, {}, ignored, done, error))
            return true;
        HOSTSIM_LOG(Error, sql + " failed", "JobDatabase::CreateTovkConfigTables");
        return false;
    };
    for (const DemoTovkConsole::TableLayout& table : layout)
    {
        std::string columns;
        for (const std::string& column : table.columns)
            columns += (columns.empty() ? "" : ", ") + column + " VARCHAR(256)";
        const std::string name = library + "/" + table.prefix + collection;
        if (!run("CREATE TABLE " + name + " (" + columns + ")") ||
            !run("COMMENT ON TABLE " + name + " IS " + jobdb::SqlText(text)))
            return false;
    }
    if (!HostCatalog::Find(m_db, "QUSRSYS", "TOVK_COLS", "") &&
        !run("CREATE TABLE QUSRSYS/TOVK_COLS (TOVK CHAR(50), COLNAME CHAR(50), TYPE INTEGER, GENDATE TIMESTAMP)"))
        return false;
    const std::string stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    if (!run("INSERT INTO QUSRSYS/TOVK_COLS VALUES(" + jobdb::SqlText(console) + ", " + jobdb::SqlText(collection) +
             ", 0, " + jobdb::SqlText(stamp) + ")"))
        return false;
    reply.affectedRows = 0;
    return true;
}
