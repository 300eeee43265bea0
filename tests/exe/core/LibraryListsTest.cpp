// The helper object's library lists over scripted result rows: one entry per library,
// the skip rules, the Collection Services library, the refusals, and the shortcuts.
#include "CollectionLibsSQL.h"
#include "ComponentTypes.h"
#include "CoreTestSupport.h"
#include "LibraryFilters.h"
#include "RoutingTestSupport.h"
#include "Util.h"

#include <QtCore/QFile>

namespace
{
using Row = FakeQuery::Row;

class FakeLibraryListHost : public ILibraryListHost
{
public:
    CVantrelRPC* GetConnection(const CString& system, IVantrelWindow*) override
    {
        m_systems.push_back(system);
        return m_connected ? reinterpret_cast<CVantrelRPC*>(this) : nullptr;
    }
    CString GetCollectionServicesLibrary(CVantrelRPC*) override
    {
        ++m_attributeReads;
        return m_collectionServicesLibrary;
    }

    bool m_connected = true;
    CString m_collectionServicesLibrary = "QPFRDATA";
    int m_attributeReads = 0;
    std::vector<CString> m_systems;
};

Row Library(const char* name, const char* description = "", const char* status = "")
{
    return {{"LIB", name}, {"DESC", description}, {"OWNER", "OWNR"}, {"CREATEDBY", "CRTR"},
            {"ASP", "1"},  {"LIBSTATUS", status}, {"AGE", "3"}};
}

std::vector<CString> Names(const std::vector<LibraryListEntry>& list)
{
    std::vector<CString> names;
    for (const LibraryListEntry& entry : list)
        names.push_back(entry.Text(LibraryListEntry::Library));
    return names;
}

class LibraryListsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        QFile::remove(GetLibraryFilterPath("CORE").Q());
        SetLibraryDescriptionCheck([](const CString&) { return TRUE; });
        SetSystemTypeSource([](const CString&) { return CString("Halvos"); });
        SetDataManagerFactory(&m_factory);
        SetLibraryListHost(&m_host);
        m_factory.m_prepare = [this](FakeQuery& query) { query.m_rows = m_rows; };
    }
    void TearDown() override
    {
        SetLibraryListHost(nullptr);
        SetDataManagerFactory(nullptr);
        SetSystemTypeSource(nullptr);
        SetLibraryDescriptionCheck(nullptr);
        CoreTest::TearDown();
    }

    std::vector<Row> m_rows;
    FakeQueryFactory m_factory;
    FakeLibraryListHost m_host;
};

TEST_F(LibraryListsTest, OneEntryPerLibraryInResultOrder)
{
    m_rows = {Library("ZLIB", "Last by name", "Old"),
              Library("ALIB", "First"),
              Library("ZLIB"),
              Library("MYLIB"),
              Library("mylib"),
              Library("ALIB")};
    CUtil util("SYS1", GetComponentType("VK"));
    std::vector<LibraryListEntry> list{LibraryListEntry("MYLIB")};
    util.ListLibraries(&list, "QAPYVKRUNI", FALSE, FALSE, "", TRUE);

    // The caller's entries stay first and take part; names compare exactly.
    EXPECT_EQ(Names(list), (std::vector<CString>{"MYLIB", "ZLIB", "ALIB", "mylib"}));
    const LibraryListEntry& first = list[1];
    EXPECT_EQ(first.Text(LibraryListEntry::Description), "Last by name");
    EXPECT_EQ(first.Text(LibraryListEntry::Status), "Old");
    EXPECT_EQ(first.Text(LibraryListEntry::AgeInMonths), "3");
    EXPECT_EQ(first.Text(LibraryListEntry::Owner), "OWNR");
    EXPECT_EQ(first.Text(LibraryListEntry::Creator), "CRTR");
    EXPECT_EQ(first.Text(LibraryListEntry::DiskPool), "1");
    for (int position = 0; position < LibraryListEntry::kTextCount; ++position)
    {
        if (position > 4 && position != 16 && position != 18)
        {
            EXPECT_TRUE(first.m_strTexts[static_cast<size_t>(position)].IsEmpty()) << position;
        }
    }

    // The collection library statement of the object, at most 10000 rows, on the worker.
    ASSERT_NE(m_factory.m_query, nullptr);
    ASSERT_EQ(m_factory.m_query->m_statements.size(), 1u);
    EXPECT_EQ(m_factory.m_query->m_statements[0], util.BuildCollectionLibsSQL("QAPYVKRUNI", ""));
    ASSERT_EQ(m_factory.m_query->m_runs.size(), 1u);
    EXPECT_EQ(m_factory.m_query->m_runs[0].rowLimit, 10000);
    EXPECT_TRUE(m_factory.m_query->m_runs[0].viaWorker);
    EXPECT_EQ(m_host.m_systems, (std::vector<CString>{"SYS1"}));
    // Only the system-collection component asks for the collector's library.
    EXPECT_EQ(m_host.m_attributeReads, 0);
    EXPECT_TRUE(first.Text(LibraryListEntry::CollectionServicesLibrary).IsEmpty());

    // The same object again reuses its data manager; every library is listed by now.
    FakeQuery* query = m_factory.m_query;
    util.ListLibraries(&list, "QAPYVKRUNI", FALSE, FALSE, "", FALSE);
    EXPECT_EQ(m_factory.m_query, query);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_FALSE(query->m_runs.back().viaWorker);
}

TEST_F(LibraryListsTest, EmptyNamesAndSkippedLibrariesLeaveTheRestListed)
{
    m_rows = {Library("A"),         Library(""),         Library("QZKMGUI"), Library("QSYS2"),
              Library("MYQSYSLIB"), Library("QZGTOOLS"), Library("B")};
    struct Case
    {
        BOOL skipProduct;
        BOOL skipSystem;
        std::vector<CString> names;
    };
    const Case cases[] = {
        {FALSE, FALSE, {"A", "QZKMGUI", "QSYS2", "MYQSYSLIB", "QZGTOOLS", "B"}},
        {TRUE, FALSE, {"A", "QSYS2", "MYQSYSLIB", "B"}},
        {FALSE, TRUE, {"A", "QZKMGUI", "QZGTOOLS", "B"}},
        {TRUE, TRUE, {"A", "B"}},
    };
    for (const Case& c : cases)
    {
        CUtil util("SYS1", GetComponentType("BA"));
        std::vector<LibraryListEntry> list;
        util.ListLibraries(&list, "", c.skipProduct, c.skipSystem, "*ALL", FALSE);
        EXPECT_EQ(Names(list), c.names) << c.skipProduct << c.skipSystem;
    }
}

TEST_F(LibraryListsTest, SystemCollectionsCarryTheCollectorsLibraryForThePanesList)
{
    m_rows = {Library("QPFRDATA"), Library("CSHIST")};
    CUtil util("SYS1", GetComponentType("CS"));
    std::vector<LibraryListEntry> list;
    util.ListLibraries(&list, "QAPMCONF", TRUE, TRUE, "", FALSE);
    ASSERT_EQ(list.size(), 2u);
    for (const LibraryListEntry& entry : list)
        EXPECT_EQ(entry.Text(LibraryListEntry::CollectionServicesLibrary), "QPFRDATA");
    EXPECT_EQ(m_host.m_attributeReads, 1);

    // A list of the caller's own leaves the position empty.
    CUtil listed("SYS1", GetComponentType("CS"));
    std::vector<LibraryListEntry> named;
    listed.ListLibraries(&named, "QAPMCONF", TRUE, TRUE, "CSHIST", FALSE);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_TRUE(named[0].Text(LibraryListEntry::CollectionServicesLibrary).IsEmpty());
    EXPECT_EQ(m_host.m_attributeReads, 1);
}

TEST_F(LibraryListsTest, NothingIsTouchedWhenTheListCannotBeMade)
{
    m_rows = {Library("A")};
    const std::vector<CString> before{"KEPT"};
    auto fresh = [&] { return std::vector<LibraryListEntry>{LibraryListEntry("KEPT")}; };

    // The object's statement still runs: no statement, no session asked.
    {
        CUtil util("SYS1", GetComponentType("VK"));
        ASSERT_NE(util.GetODBCDataManager(), nullptr);
        m_factory.m_query->m_manager.m_running = true;
        auto list = fresh();
        util.ListLibraries(&list, "X", FALSE, FALSE, "", TRUE);
        util.ListFilteredLibraries(&list, "", TRUE, FALSE, FALSE);
        util.ListCollectionLibraries(&list, "", TRUE);
        EXPECT_EQ(Names(list), before);
        EXPECT_TRUE(m_factory.m_query->m_statements.empty());
        EXPECT_TRUE(m_host.m_systems.empty());
        m_factory.m_query->m_manager.m_running = false;
    }
    // No host session.
    {
        m_host.m_connected = false;
        CUtil util("SYS1", GetComponentType("VK"));
        auto list = fresh();
        util.ListLibraries(&list, "X", FALSE, FALSE, "", TRUE);
        EXPECT_EQ(Names(list), before);
        m_host.m_connected = true;
    }
    // A failed run.
    {
        m_factory.m_prepare = [](FakeQuery& query) { query.m_succeeds = FALSE; };
        CUtil util("SYS1", GetComponentType("VK"));
        auto list = fresh();
        util.ListLibraries(&list, "X", FALSE, FALSE, "", TRUE);
        EXPECT_EQ(Names(list), before);
        ASSERT_NE(m_factory.m_query, nullptr);
        EXPECT_EQ(m_factory.m_query->m_runs.size(), 1u);
    }
    // A destroyed object, and a null list.
    {
        CUtil util("SYS1", GetComponentType("VK"));
        util.ListLibraries(nullptr, "X", FALSE, FALSE, "", TRUE);
        util.m_dwSignature = CUtil::kDestroyedSignature;
        auto list = fresh();
        util.ListLibraries(&list, "X", FALSE, FALSE, "", TRUE);
        EXPECT_EQ(Names(list), before);
        EXPECT_TRUE(util.GetCollectionLibrariesSQL("", FALSE).IsEmpty());
        EXPECT_TRUE(util.GetFirstFilterLibrary().IsEmpty());
        util.m_dwSignature = CUtil::kSignature;
    }
}

TEST_F(LibraryListsTest, ACancelEndsTheRowsAfterTheCurrentOne)
{
    m_rows = {Library("A"), Library("B"), Library("C")};
    m_factory.m_prepare = [this](FakeQuery& query)
    {
        query.m_rows = m_rows;
        query.m_afterRow = [&query](size_t row)
        {
            if (row == 2)
                query.m_manager.m_canceling = true;
        };
    };
    CUtil util("SYS1", GetComponentType("VK"));
    std::vector<LibraryListEntry> list;
    util.ListLibraries(&list, "X", FALSE, FALSE, "", FALSE);
    EXPECT_EQ(Names(list), (std::vector<CString>{"A", "B"}));
}

TEST_F(LibraryListsTest, ShortcutsFillInTheArguments)
{
    m_rows = {Library("QZKMGUI"), Library("QSYS"), Library("CSHIST")};
    {
        // "*ALL" lets the pane decide, as an empty list does.
        CUtil util("SYS1", GetComponentType("BA"));
        std::vector<LibraryListEntry> list;
        util.ListFilteredLibraries(&list, "*ALL", FALSE, TRUE, FALSE);
        EXPECT_EQ(Names(list), (std::vector<CString>{"QSYS", "CSHIST"}));
        EXPECT_EQ(m_factory.m_query->m_statements.back(), util.BuildCollectionLibsSQL("", ""));
        util.ListFilteredLibraries(&list, "Q*", FALSE, FALSE, FALSE);
        EXPECT_EQ(m_factory.m_query->m_statements.back(), util.BuildCollectionLibsSQL("", "Q*"));
        EXPECT_EQ(list.size(), 3u);
    }
    {
        // The component's key table, with both kinds of library left out.
        CUtil util("SYS1", GetComponentType("CS"));
        std::vector<LibraryListEntry> list;
        util.ListCollectionLibraries(&list, "CS*", FALSE);
        EXPECT_EQ(util.m_strKeyTable, "QAPMCONF");
        EXPECT_EQ(util.m_strFilePrefix, "QAPM*");
        EXPECT_EQ(Names(list), (std::vector<CString>{"CSHIST"}));
        EXPECT_NE(m_factory.m_query->m_statements.back().Find("TABLE_NAME = 'QAPMCONF'"), -1);
        EXPECT_EQ(util.GetCollectionLibrariesSQL("CS*", TRUE), m_factory.m_query->m_statements.back());
    }
    {
        // A component known by a table condition.
        CUtil util("SYS1", GetComponentType("DB"));
        const CString sql = util.GetCollectionLibrariesSQL("", FALSE);
        EXPECT_NE(sql.Find("COLUMN_COUNT = 276"), -1) << sql;
    }
}

TEST_F(LibraryListsTest, FirstLibraryOfTheSelectedFilter)
{
    struct Case
    {
        const char* file; // null: no file
        const char* library;
    };
    const Case cases[] = {
        {nullptr, "*ALL"},          {"", "*ALL"},    {"1*ALL\n", "*ALL"}, {"0A\n1B,C\n", "B"}, {"0A\n0B\n", ""},
        {"1 QPFR* , X\n", "QPFR*"}, {"1\n", "*ALL"}, {"1,,\n", "*ALL"},
    };
    for (const Case& c : cases)
    {
        QFile::remove(GetLibraryFilterPath("CORE").Q());
        if (c.file)
        {
            QFile file(GetLibraryFilterPath("CORE").Q());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        CUtil util("SYS1", GetComponentType("VK"));
        EXPECT_EQ(util.GetFirstFilterLibrary(), c.library) << (c.file ? c.file : "(none)");
    }
}
} // namespace
