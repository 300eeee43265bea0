#include "DemoRequests.h"

#include "DemoKnowledgeBase.h"

#include "HostCatalog.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QDateTime>

#include <cstdio>
#include <filesystem>
#include <iterator>

namespace
{
constexpr const char* kColumns =
    "DOCID VARCHAR(30) NOT NULL DEFAULT '', TYPE VARCHAR(50), STATUS VARCHAR(50), PRIORITY VARCHAR(50), COMPONENT "
    "VARCHAR(256), GUICHANGE VARCHAR(10), SCOPE VARCHAR(50), REQUESTOR VARCHAR(1024), INTERESTEDPARTIES "
    "VARCHAR(1024), ASSIGNEDTO VARCHAR(256), BUILD VARCHAR(30), \"DESC\" VARCHAR(1024), DETAILDESC VARCHAR(32000), "
    "CREATIONDATE TIMESTAMP, MODIFIEDDATE TIMESTAMP, URL VARCHAR(1024)";

bool CreateTable(sqlite3* libraries, std::string& error)
{
    if (HostCatalog::Find(libraries, "QUSRSYS", "QAZKMREQS", ""))
        return true;
    const std::string name = HostCatalog::TableNameFor("QUSRSYS", "QAZKMREQS");
    const std::string sql =
        "CREATE TABLE IF NOT EXISTS main." + HostCatalog::QuoteIdentifier(name) + "(" + kColumns + ")";
    return HostSqlExec(libraries, sql.c_str(), error) &&
           HostCatalog::AddObject(libraries,
                                  {"QUSRSYS", "QAZKMREQS", "", "TABLE", "main." + HostCatalog::QuoteIdentifier(name), name},
                                  error);
}
} // namespace

namespace DemoRequests
{
bool Generate(sqlite3* libraries, int count, int64_t now, std::string& error)
{
    if (!CreateTable(libraries, error))
        return false;
    const std::filesystem::path folder = HostStore::IfsRootOf(libraries) + kDocumentFolder;
    std::error_code code;
    std::filesystem::create_directories(folder / "0", code);
    if (code)
    {
        error = std::string("cannot create ") + kDocumentFolder + ": " + code.message();
        return false;
    }
    static const char* const kStatuses[] = {"New",         "Need User Feedback", "Discussion Only",
                                            "In Plan",     "Crashes",            "Development",
                                            "Development Backup", "Integration Testing", "Completed",
                                            "Future Release", "Rejected"};
    static const char* const kTopics[] = {"Sort &amp; filter the job list", "Crash in &quot;Disk&quot; graphs",
                                          "Pat&#8217;s <b>wait</b> report", "Show &lt;ASP&gt; names"};
    static const char* const kPeople[] = {"Ann Smith <ann.smith@example.com>", "Pat O'Brien <pat.obrien@example.com>"};
    const std::string stamp =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    HostSqlSavepoint all(libraries, "demo_requests");
    for (int i = 0; i < count; ++i)
    {
        char id[32];
        std::snprintf(id, sizeof id, "D4%013d", i + 1);
        const std::string description = std::string(kTopics[i % std::size(kTopics)]) + " #" + std::to_string(i + 1);
        const std::string detail = "<p>Asked in build C0" + std::to_string(100 + i % 7) + ".</p>";
        if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMREQS\" VALUES(?, ?, ?, 'Medium', 'General', 'No', "
                                "'Client', ?, '', ?, ?, ?, ?, ?, ?, '')")
                 .Bind(1, id)
                 .Bind(2, i % 2 ? "Problem" : "Enhancement")
                 .Bind(3, kStatuses[i % std::size(kStatuses)])
                 .Bind(4, kPeople[i % std::size(kPeople)])
                 .Bind(5, kPeople[(i + 1) % std::size(kPeople)])
                 .Bind(6, "C0" + std::to_string(100 + i % 7))
                 .Bind(7, description)
                 .Bind(8, detail)
                 .Bind(9, stamp)
                 .Bind(10, stamp)
                 .Run())
        {
            error = std::string("cannot add request ") + id;
            return false;
        }
        if (i < 10)
        {
            if (!DemoKnowledgeBase::WriteDemoFile(folder / (std::string(id) + ".html"),
                           "<!DOCTYPE html>\r\n<html><body>" + detail + "</body></html>\r\n", error))
                return false;
            std::filesystem::create_directories(folder / "0" / id, code);
        }
    }
    all.Release();
    return true;
}
} // namespace DemoRequests
