// The folders a raw FTP long listing becomes: names, kinds, sizes, dates, links, the
// filters and the line limit, and a registered maker of the explorer's own folders.
#include "FTPLister.h"
#include "RemoteFileFolders.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>

#include <memory>

namespace
{
class ListedParent : public CFolder
{
public:
    ListedParent() : CFolder(nullptr, "SIMHOST") {}
    BOOL BuildList() override { return TRUE; }
};

struct Listed
{
    std::vector<std::unique_ptr<CFolder>> owned;
    std::vector<CFolder*> folders;

    CFolderRemoteEntry* Entry(size_t i) const { return dynamic_cast<CFolderRemoteEntry*>(folders.at(i)); }
    std::string Names() const
    {
        std::string names;
        for (CFolder* folder : folders)
            names += (names.empty() ? "" : "|") + std::string(folder->GetValue(0).GetString());
        return names;
    }
};

Listed List(const char* listing, const char* filter = "", int limit = 0, const char* directory = "/home/data")
{
    static ListedParent parent;
    CFTPLister lister;
    Listed listed;
    lister.MakeFolders(listing, directory, &parent, listed.folders, filter, limit);
    for (CFolder* folder : listed.folders)
        listed.owned.emplace_back(folder);
    return listed;
}

// The year a dated line without a year is given: the latest in which it is at most a day
// ahead of now (another zone's clock).
int YearOf(int month, int day, int hour, int minute)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime then(QDate(now.date().year(), month, day), QTime(hour, minute));
    return then > now.addDays(1) ? now.date().year() - 1 : now.date().year();
}
} // namespace

TEST(FTPListing, EachLineBecomesAFolderWithTheListingsValues)
{
    const struct
    {
        const char* line;
        const char* name;
        int type;
        const char* size;
        const char* objectType;
        const char* owner;
        const char* link;
    } cases[] = {
        // The name keeps its blanks, so that it names the directory on the server.
        {"drwxrwxrwx   2 QSYS       0         8192 Jan 05 12:30 My  Dir", "My  Dir", RemoteFileFolders::kDirectory, "",
         "", "QSYS", ""},
        {"-rw-r--r--   1 QPGMR      0           10 Jan 05  2020 a,b c.txt", "a,b c.txt", RemoteFileFolders::kFile,
         ".01", "TXT", "QPGMR", ""},
        {"-rw-r--r--   1 QPGMR      0         2048 Jan 05  2020 report.txt", "report.txt", RemoteFileFolders::kFile,
         "2", "TXT", "QPGMR", ""},
        {"-rw-r--r--   1 QPGMR      0          512 Jan 05  2020 half.log", "half.log", RemoteFileFolders::kFile, ".50",
         "LOG", "QPGMR", ""},
        {"-rw-r--r--   1 QPGMR      0            0 Jan 05  2020 empty", "empty", RemoteFileFolders::kFile, "0", "",
         "QPGMR", ""},
        {"-rw-r--r--   1 QPGMR      0         1024 Jan 05  2020 one.k", "one.k", RemoteFileFolders::kFile, "1", "K",
         "QPGMR", ""},
        {"-rw-r--r--   1 QPGMR      0 1000000000000 Jan 05  2020 huge.dat", "huge.dat", RemoteFileFolders::kFile,
         "976562500", "DAT", "QPGMR", ""},
        {"lrwxrwxrwx   1 QSYS       0            4 Jan 05 12:30 lnk -> /x/y", "lnk", RemoteFileFolders::kLink, "", "",
         "QSYS", "/x/y"},
        {"lrwxrwxrwx   1 QSYS       0            4 Jan 05 12:30 sub/rel -> ../y z", "rel", RemoteFileFolders::kLink, "",
         "", "QSYS", "../y z"},
        {"drwxr-xr-x   2 QSYS       0         8192 Jan 05 12:30 ..", "..", RemoteFileFolders::kDirectory, "", "",
         "QSYS", ""},
        // A heading has no eighth field: its words are the name and the permissions.
        {"total 12", "total", RemoteFileFolders::kFile, "0", "", "", ""},
        {"-rw 1 QSYS", "-rw", RemoteFileFolders::kFile, "0", "", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        const Listed listed = List(c.line);
        ASSERT_EQ(listed.folders.size(), 1u);
        CFolderRemoteEntry* entry = listed.Entry(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetValue(0), c.name);
        EXPECT_EQ(entry->GetFolderType(), c.type);
        EXPECT_EQ(entry->GetRowValue("DATA_SIZE"), c.size);
        EXPECT_EQ(entry->GetRowValue("OBJECT_TYPE"), c.objectType);
        EXPECT_EQ(entry->GetRowValue("OWNER"), c.owner);
        EXPECT_EQ(entry->GetRowValue("SYMBOLIC_LINK"), c.link);
        EXPECT_EQ(entry->GetLinkTarget(), c.link);
        EXPECT_EQ(entry->GetFullPath(), CString("/home/data/") + c.name);
        EXPECT_EQ(entry->GetDirectoryPath(), "/home/data/");
        EXPECT_EQ(entry->IsParentLink(), std::string(c.name) == "..");
    }
    // The date forms by their length: 12 characters with a time, 12 with a year after two
    // blanks (11 once the blanks are one), 11, and 20 day first with seconds, whose time
    // is not taken into the name.
    const Listed dated = List("drwxrwxrwx 2 QSYS 0 8192 Jan 05 12:30 My  Dir\r\n"
                              "-rw-r--r-- 1 QSYS 0 10 Feb 28  2019 old.txt\r\n"
                              "-rw-r--r-- 1 QSYS 0 10 Mar 07 2021 plain.txt\r\n"
                              "-rw-r--r-- 1 QSYS 0 10 09 Apr 2022 13:45:59 seconds  file.txt\r\n"
                              "-rw-r--r-- 1 QSYS 0 10 9 Dec 2023 01:02:03 x\r\n");
    ASSERT_EQ(dated.Names(), "My  Dir|old.txt|plain.txt|seconds  file.txt|x");
    const std::vector<std::pair<size_t, const char*>> stamps{
        {2, "2021-03-07-01.01.00.000000"}, {3, "2022-04-09-13.45.59.000000"}, {4, "2023-12-09-01.02.03.000000"}};
    for (const auto& [i, stamp] : stamps)
        EXPECT_EQ(dated.Entry(i)->GetRowValue("MODIFIED_DATE"), stamp) << i;
    EXPECT_EQ(dated.Entry(0)->GetRowValue("ATTR"), "drwxrwxrwx");
    EXPECT_TRUE(dated.Entry(0)
                    ->GetRowValue("MODIFIED_DATE")
                    .Q()
                    .startsWith(QString("%1-01-05-12.30").arg(YearOf(1, 5, 12, 30))))
        << dated.Entry(0)->GetRowValue("MODIFIED_DATE").GetString();
    EXPECT_TRUE(dated.Entry(1)->GetRowValue("MODIFIED_DATE").Q().startsWith("2019-02-28"))
        << dated.Entry(1)->GetRowValue("MODIFIED_DATE").GetString();
}

TEST(FTPListing, LinesAreSortedFilteredAndLimited)
{
    const char* const listing = "-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 b.txt\n"
                                "-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 A.TXT\n"
                                "-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 a.txt\n"
                                "drwxr-xr-x 2 QSYS 0 1 Jan 05 2020 .\n"
                                "-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 AXB\n"
                                "lrwxrwxrwx 1 QSYS 0 1 Jan 05 2020 lnk -> a.txt\n"
                                "-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 AXXB\n"
                                "\n"
                                "-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 c.dat\n";
    const struct
    {
        const char* filter;
        int limit;
        const char* names;
    } cases[] = {
        // Without regard to case; equal lines keep the listing's order.
        {"", 0, "A.TXT|a.txt|AXB|AXXB|b.txt|c.dat|lnk"},
        {"*", 0, "A.TXT|a.txt|AXB|AXXB|b.txt|c.dat|lnk"},
        // The case-sensitive wildcard first, then the extension without regard to case; a
        // link is tested by its own name, not its target's.
        {"*.txt", 0, "a.txt|b.txt"},
        {"A?B", 0, "AXB"},
        {"b.txt", 0, "b.txt"},
        {"*.*", 0, "A.TXT|a.txt|b.txt|c.dat"},
        // At most limit + 1 lines; "." sorts first and counts among them though it makes no folder.
        {"", 2, "A.TXT|a.txt"},
        {"", 4, "A.TXT|a.txt|AXB|AXXB"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.filter) + " / " + std::to_string(c.limit));
        EXPECT_EQ(List(listing, c.filter, c.limit).Names(), c.names);
    }
    EXPECT_EQ(List("-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 x\n-rw-r--r-- 1 QSYS 0 1 Jan 05 2020 y", "", 0, "/")
                  .Entry(1)
                  ->GetFullPath(),
              "/y");
}

// A parent with the explorer's file columns, and a plain folder of its rows.
class ColumnsParent : public ListedParent
{
public:
    ColumnsParent()
    {
        for (const char* column : {"DATA_SIZE", "MODIFIED_DATE", "OBJECT_TYPE", "ATTR", "OWNER", "SYMBOLIC_LINK"})
        {
            CFolderField field;
            field.m_strColumn = column;
            m_fields.push_back(field);
        }
    }
    FolderFieldList* GetFieldDefinitions() override { return &m_fields; }

private:
    FolderFieldList m_fields;
};

class PlainRow : public CFolder
{
public:
    explicit PlainRow(CFolder* parent) : CFolder(parent, CString()) {}
    BOOL BuildList() override { return TRUE; }
};

// A registered maker gets each entry's kind, name, directory and link target, and its
// plain folders the listing's values in the parent's columns.
TEST(FTPListing, ARegisteredMakerMakesTheFolders)
{
    struct Made
    {
        int type;
        CString name;
        CString directory;
        CString link;
    };
    std::vector<Made> made;
    RemoteFileFolders::SetMaker(
        [&made](const RemoteFileFolders::MakeArgs& args) -> CFolder*
        {
            made.push_back({args.folderType, args.name, args.directory, args.linkTarget});
            return new PlainRow(args.parent);
        });
    ColumnsParent parent;
    CFTPLister lister;
    std::vector<CFolder*> folders;
    lister.MakeFolders("drwxr-xr-x 2 QSYS 0 8192 Jan 05 2020 logs\r\n"
                       "lrwxrwxrwx 1 QSYS 0 4 Jan 05 2020 cur -> /logs/today\r\n"
                       "-rw-r--r-- 1 QPGMR 0 4096 Jan 05 2020 run.log\r\n",
                       "/var", &parent, folders, "", 0);
    RemoteFileFolders::SetMaker(nullptr);
    std::vector<std::unique_ptr<CFolder>> owned(folders.begin(), folders.end());
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].type, RemoteFileFolders::kLink);
    EXPECT_EQ(made[0].name, "cur");
    EXPECT_EQ(made[0].directory, "/var/");
    EXPECT_EQ(made[0].link, "/logs/today");
    EXPECT_EQ(made[1].type, RemoteFileFolders::kDirectory);
    EXPECT_EQ(made[1].name, "logs");
    EXPECT_EQ(made[1].link, "");
    EXPECT_EQ(made[2].type, RemoteFileFolders::kFile);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0]->GetValue(0), "cur");
    EXPECT_EQ(folders[0]->GetValueByName("SYMBOLIC_LINK"), "/logs/today");
    EXPECT_EQ(folders[0]->GetValueByName("ATTR"), "lrwxrwxrwx");
    EXPECT_EQ(folders[2]->GetValueByName("DATA_SIZE"), "4");
    EXPECT_EQ(folders[2]->GetValueByName("OBJECT_TYPE"), "LOG");
    EXPECT_EQ(folders[2]->GetValueByName("OWNER"), "QPGMR");
    EXPECT_TRUE(folders[2]->GetValueByName("MODIFIED_DATE").Q().startsWith("2020-01-05"));
}
