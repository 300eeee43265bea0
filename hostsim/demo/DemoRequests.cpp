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
constexpr const char* kRequestColumns =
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
        "CREATE TABLE IF NOT EXISTS main." + HostCatalog::QuoteIdentifier(name) + "(" + kRequestColumns + ")";
    return HostSqlExec(libraries, sql.c_str(), error) &&
           HostCatalog::AddObject(libraries,
                                  {"QUSRSYS", "QAZKMREQS", "", "TABLE", "main." + HostCatalog::QuoteIdentifier(name), name},
                                  error);
}
struct RequestPage
{
    std::string type, status, requestor, description, body, build;
};

// Angle brackets as character references.
std::string Encoded(const std::string& text)
{
    std::string encoded;
    for (const char c : text)
        encoded += c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;") : std::string(1, c);
    return encoded;
}

// The workbench's request page: the header table of label and value cells, the body in
// the detail cell.
std::string RequestPageText(const RequestPage& page)
{
    const std::string label = "<td width=\"144\"><font color=\"#000080\">";
    const std::string wide = "</font></td><td width=\"211\">";
    const std::string narrow = "</font></td><td width=\"173\">";
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n"
           "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
           "<tr valign=\"top\"><td width=\"144\"><b><font color=\"#000080\">Build</font></b></td><td width=\"211\" "
           "bgcolor=\"#F7F7F7\">" + page.build + "</td>" + label + "Current Status" + narrow +
           "<b><i><font color=\"#ff0000\">" + page.status + "</font></i></b></td></tr>\r\n<tr valign=\"top\">" +
           label + "Request Type" + wide + page.type + "</td>" + label + "Priority:" + narrow + "Medium</td></tr>\r\n" +
           "<tr valign=\"top\">" + label + "Component" + wide + "General</td>" + label + "Requires new PTF?" + narrow +
           "No</td></tr>\r\n<tr valign=\"top\">" + label + "GUI change?" + wide +
           "<font color=\"#000080\">No</font></td>" + label + "Scope:" + narrow + "Client</td></tr>\r\n" +
           "<tr valign=\"top\">" + label + "Vantrel Server Releases " + wide + "</td></tr>\r\n<tr valign=\"top\">" +
           label + "Requestor's Name" + wide + Encoded(page.requestor) + "</td></tr>\r\n<tr valign=\"top\">" + label +
           "Interested Parties" + wide + "</td></tr>\r\n<tr valign=\"top\">" + label + "General Description" +
           "</font></td><td width=\"528\">" + page.description + "</td></tr>\r\n<tr valign=\"top\">" + label +
           "Detail Description</font><br />\n</td><td width=\"528\"><br />" + page.body +
           "</td></tr>\r\n</table>\r\n</body></html>\r\n";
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
            const RequestPage page{i % 2 ? "Problem" : "Enhancement", kStatuses[i % std::size(kStatuses)],
                                   kPeople[i % std::size(kPeople)], description, detail,
                                   "C0" + std::to_string(100 + i % 7)};
            if (!DemoKnowledgeBase::WriteDemoFile(folder / (std::string(id) + ".html"), RequestPageText(page), error))
                return false;
            std::filesystem::create_directories(folder / "0" / id, code);
        }
    }
    all.Release();
    return true;
}
} // namespace DemoRequests
