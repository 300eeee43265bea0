#include "DemoKnowledgeBase.h"

#include "HostSql.h"
#include "HostStore.h"
#include "KnowledgeBaseTables.h"

#include <QDateTime>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
struct Folder
{
    const char* name;
    const char* description;
};
const Folder kFolders[] = {
    {"General", "Notes on performance problems"},
    {"Locks and seizes", "Object locks, seizes & record waits"},
    {"VK Situations", "Stores Vorsker situations created by the VK - Interval Details interface"},
};
const char* const kUsers[] = {"Ann Smith ann.smith@example.com", "Pat O'Brien pat.obrien@example.com",
                              "JOHN DOE JOHN.DOE@EXAMPLE.COM"};

struct Document
{
    const char* id;
    const char* folder;
    const char* owner;
    const char* description;
    const char* body;
};
const Document kDocuments[] = {
    {DemoKnowledgeBase::kPictureDocument, "General", "Ann Smith ann.smith@example.com",
     "CPU &amp; memory <SPAN style=\"color:red\">queueing</SPAN> at month end",
     "<p>The batch run queues for the processor at month end.</p>"
     "<p><img src=\"0/D20261201100000/I20261201100001.bmp\"></p>"},
    {DemoKnowledgeBase::kJobWaitDocument, "VK Situations", "Pat O'Brien pat.obrien@example.com",
     "Record lock waits in ORDENTRY&#8217;s update<br>seen twice", "<p>The order update waits on a record lock.</p>"},
};

// A 2x2 picture of 24 bits.
std::string SmallBitmap()
{
    std::string bytes = "BM";
    auto put = [&bytes](uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const uint32_t pixels = 16; // two rows of 6 bytes, padded to 8
    put(54 + pixels, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(2, 4);
    put(2, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixels, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int row = 0; row < 2; ++row)
    {
        put(0x0000FF, 3);
        put(0x00FF00, 3);
        put(0, 2);
    }
    return bytes;
}


// The workbench's document page: the header table of label and value cells, the body in
// the detail cell.
std::string Page(const Document& document)
{
    const std::string label = "<td width=\"144\"><font color=\"#000080\">";
    const std::string wide = "</font></td><td width=\"211\">";
    const std::string full = "</font></td><td width=\"528\">";
    return std::string("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>") + document.id +
           "</title></head><body>\r\n<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n" +
           "<tr valign=\"top\">" + label + "Folder:" + wide + document.folder + "</td>" + label + "Owner:" + wide +
           document.owner + "</td></tr>\r\n<tr valign=\"top\">" + label + "Interested Parties" + wide +
           "</td></tr>\r\n<tr valign=\"top\">" + label + "General Description" + full + document.description +
           "</td></tr>\r\n<tr valign=\"top\">" + label + "Detail Description" + full + document.body +
           "</td></tr>\r\n</table>\r\n</body></html>\r\n";
}
} // namespace

namespace DemoKnowledgeBase
{
bool WriteDemoFile(const std::filesystem::path& path, const std::string& text, std::string& error)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (code || !file)
    {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool Generate(sqlite3* libraries, const std::string& system, int64_t now, std::string& error)
{
    if (!KnowledgeBaseTables::Create(libraries, error))
        return false;
    const std::string stamp =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    for (const Folder& folder : kFolders)
        if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMKBFLD\" VALUES(?, ?)")
                 .Bind(1, folder.name)
                 .Bind(2, folder.description)
                 .Run())
        {
            error = std::string("cannot add knowledge-base folder ") + folder.name;
            return false;
        }
    for (const char* user : kUsers)
        if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMUSERS\" VALUES(?, ?)").Bind(1, user).Bind(2, stamp).Run())
        {
            error = std::string("cannot add knowledge-base user ") + user;
            return false;
        }
    const std::filesystem::path folder = HostStore::IfsRootOf(libraries) + KnowledgeBaseTables::kDocumentFolder;
    for (const Document& document : kDocuments)
    {
        if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMKB1\" VALUES(?, ?, 'Open', 'General', ?, '', ?, '', ?, ?, "
                                "'')")
                 .Bind(1, document.id)
                 .Bind(2, document.folder)
                 .Bind(3, document.owner)
                 .Bind(4, document.description)
                 .Bind(5, stamp)
                 .Bind(6, stamp)
                 .Run())
        {
            error = std::string("cannot add knowledge-base document ") + document.id;
            return false;
        }
        if (!WriteDemoFile(folder / (std::string(document.id) + ".html"), Page(document), error))
            return false;
    }
    if (!WriteDemoFile(folder / "0" / kPictureDocument / "I20261201100001.bmp", SmallBitmap(), error))
        return false;
    std::error_code code;
    std::filesystem::create_directories(folder / "0" / kJobWaitDocument, code);
    if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMKBVK\" VALUES(?, 'Order entry collections', ?, 'VKDATA1', "
                            "'', 4, 3, 4, 'UPDORD', '123456/ORDUSR/ORDENTRY', 'Record lock waits', 'Record locks')")
             .Bind(1, kJobWaitDocument)
             .Bind(2, system)
             .Run() ||
        !HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMKB1\" VALUES('', 'General', '', '', ?, '', ?, '', ?, ?, ?)")
             .Bind(1, "Ann Smith ann.smith@example.com")
             .Bind(2, "Work management tuning &quot;guide&quot;")
             .Bind(3, stamp)
             .Bind(4, stamp)
             .Bind(5, "https://example.com/work-management")
             .Run())
    {
        error = "cannot add the knowledge base's job-wait context or link";
        return false;
    }
    return true;
}

bool GenerateMany(sqlite3* libraries, int count, int64_t now, std::string& error)
{
    if (count <= 0)
        return true;
    static const char* const kStatuses[] = {"Open", "Closed", "In progress", "Waiting"};
    static const char* const kTopics[] = {"CPU &amp; memory", "Lock waits in &quot;ORDERS&quot;",
                                          "Disk &lt;ASP 1&gt; busy", "Pat&#8217;s batch run",
                                          "<SPAN style=\"color:red\">Seize</SPAN> on QSYS objects"};
    const std::string stamp =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    const std::filesystem::path folder = HostStore::IfsRootOf(libraries) + KnowledgeBaseTables::kDocumentFolder;
    HostSqlSavepoint all(libraries, "many_kb_documents");
    for (int i = 0; i < count; ++i)
    {
        char id[32];
        std::snprintf(id, sizeof id, "D3%013d", i + 1);
        const Folder& type = kFolders[i % std::size(kFolders)];
        const std::string description = std::string(kTopics[i % std::size(kTopics)]) + " #" + std::to_string(i + 1);
        const std::string detail = "<p>Seen in run " + std::to_string(i + 1) + " &ndash; see the job log.</p>";
        if (!HostSql(libraries, "INSERT INTO \"QUSRSYS/QAZKMKB1\" VALUES(?, ?, ?, 'General', ?, '', ?, ?, ?, ?, '')")
                 .Bind(1, id)
                 .Bind(2, type.name)
                 .Bind(3, kStatuses[i % std::size(kStatuses)])
                 .Bind(4, kUsers[i % std::size(kUsers)])
                 .Bind(5, description)
                 .Bind(6, detail)
                 .Bind(7, stamp)
                 .Bind(8, stamp)
                 .Run())
        {
            error = std::string("cannot add knowledge-base document ") + id;
            return false;
        }
        if (i < 10)
        {
            const Document document{id, type.name, kUsers[i % std::size(kUsers)], description.c_str(), detail.c_str()};
            if (!WriteDemoFile(folder / (std::string(id) + ".html"), Page(document), error))
                return false;
        }
    }
    all.Release();
    return true;
}
} // namespace DemoKnowledgeBase
