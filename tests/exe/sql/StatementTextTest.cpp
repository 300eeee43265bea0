// Statement preparation: comments, position maps, the QUERY_n wrapper, QCMDEXC calls.
#include "StatementText.h"
#include "NamedSQLLock.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
TEST(StatementTextTest, CommentsGoAndLineEndsBecomeOneLineFeed)
{
    struct Case
    {
        const char* text;
        const char* cleaned;
    };
    const Case cases[] = {
        {"-- head\r\nSELECT 1", "\nSELECT 1"},
        {"SELECT '--not a comment' FROM T", "SELECT '--not a comment' FROM T"},
        {"SELECT /* block */ A\r\nFROM T", "SELECT  A\nFROM T"},
        {"SELECT \"a--b\" FROM T -- tail", "SELECT \"a--b\" FROM T "},
        {"A\rB\nC\r\nD", "A\nB\nC\nD"},
        {"SELECT 'it''s /* kept */' FROM T", "SELECT 'it''s /* kept */' FROM T"},
    };
    for (const Case& c : cases)
    {
        const CParsedStatement parsed = CStatementText::Prepare(c.text, true);
        EXPECT_EQ(parsed.m_strCleaned, c.cleaned) << c.text;
    }
}

TEST(StatementTextTest, MapsPointBothWays)
{
    const CString text = "SELECT /*x*/ A -- y\r\nFROM T";
    const CParsedStatement parsed = CStatementText::Prepare(text, true);
    ASSERT_EQ(parsed.m_vecTextToCleaned.size(), static_cast<size_t>(text.GetLength()));
    ASSERT_EQ(parsed.m_vecCleanedToText.size(), static_cast<size_t>(parsed.m_strCleaned.GetLength()));
    for (size_t i = 0; i < parsed.m_vecCleanedToText.size(); ++i)
    {
        const int source = parsed.m_vecCleanedToText[i];
        EXPECT_EQ(parsed.m_vecTextToCleaned[static_cast<size_t>(source)], static_cast<int>(i));
    }
    EXPECT_EQ(parsed.m_vecTextToCleaned[static_cast<size_t>(text.Find("/*"))], -1);
    const int from = text.Find("FROM");
    EXPECT_EQ(parsed.m_strCleaned.Mid(parsed.m_vecTextToCleaned[static_cast<size_t>(from)], 4), "FROM");
}

TEST(StatementTextTest, HostTextsGetTheQueryWrapper)
{
    const CParsedStatement select = CStatementText::Prepare("SELECT A FROM T", true);
    const CParsedStatement next = CStatementText::Prepare("SELECT A FROM T", true);
    const CString head = "WITH QUERY_";
    ASSERT_EQ(select.m_strPrepared.Left(head.GetLength()), head);
    const int number = select.m_strPrepared.Mid(head.GetLength()).SpanIncluding("0123456789").GetLength();
    const unsigned long long n = select.m_strPrepared.Mid(head.GetLength(), number).ToStdString().empty()
                                     ? 0
                                     : std::stoull(select.m_strPrepared.Mid(head.GetLength(), number).ToStdString());
    EXPECT_EQ(select.m_strPrepared,
              CString::Formatted("WITH QUERY_%llu AS (SELECT 1 FROM syskvd/sysdummy1)\r\nSELECT A FROM T", n));
    EXPECT_EQ(next.m_strPrepared,
              CString::Formatted("WITH QUERY_%llu AS (SELECT 1 FROM syskvd/sysdummy1)\r\nSELECT A FROM T", n + 1));

    const CParsedStatement call = CStatementText::Prepare("CALL QSYS2/X()", true);
    EXPECT_EQ(call.m_strPrepared,
              CString::Formatted("WITH QUERY_%llu AS (\r\nCALL QSYS2/X()\r\n)\r\nSELECT * FROM QUERY_%llu", n + 2, n + 2));

    const CParsedStatement with = CStatementText::Prepare("WITH A AS (VALUES 1) SELECT * FROM A", true);
    EXPECT_EQ(with.m_strPrepared,
              CString::Formatted("WITH A AS (VALUES 1) QUERY_%llu AS (SELECT 1 FROM syskvd/sysdummy1),\r\nSELECT * FROM A",
                                 n + 3));

    const CParsedStatement ifs = CStatementText::Prepare("SELECT * FROM TABLE(QSYS2.IFS_WRITE('x'))", true);
    EXPECT_EQ(ifs.m_bWrapAllowed, 0);
    EXPECT_EQ(ifs.m_strPrepared, "SELECT * FROM TABLE(QSYS2.IFS_WRITE('x'))");

    const CParsedStatement local = CStatementText::Prepare("SELECT 1 -- kept", false);
    EXPECT_EQ(local.m_strPrepared, "SELECT 1 -- kept");
    EXPECT_EQ(local.m_strCleaned, "SELECT 1 -- kept");
    EXPECT_TRUE(local.m_vecTextToCleaned.empty());
}

TEST(StatementTextTest, QcmdexcLengthCountsTheDoubledApostrophes)
{
    const CString command = "SNDMSG MSG('It''s')";
    EXPECT_EQ(CVantrelDBConnectionMap::BuildQcmdexcCall("DSPJOB", "/", TRUE),
              "CALL QSYS/QCMDEXC ('DSPJOB', 0000000006.00000)");
    // One apostrophe: run now counts it twice, the queue counts it once.
    EXPECT_EQ(CVantrelDBConnectionMap::BuildQcmdexcCall("A'B", "/", TRUE), "CALL QSYS/QCMDEXC ('A''B', 0000000004.00000)");
    EXPECT_EQ(CVantrelDBConnectionMap::BuildQcmdexcCall("A'B", "/", FALSE), "CALL QSYS/QCMDEXC ('A''B', 0000000003.00000)");
    EXPECT_EQ(CVantrelDBConnectionMap::BuildQcmdexcCall(command, ".", TRUE).Left(18), "CALL QSYS.QCMDEXC ");
}

TEST(StatementTextTest, ShortenKeepsBothEnds)
{
    const CString longText = CString(QString(150, 'a')) + CString(QString(150, 'b'));
    EXPECT_EQ(CStatementText::Shorten(longText), CString(QString(100, 'a')) + "..." + CString(QString(100, 'b')));
    EXPECT_EQ(CStatementText::Shorten("short"), "short");
}

TEST(NamedSQLLockTest, SameTextWaitsDifferentTextDoesNot)
{
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    auto run = [&](const char* key) {
        CNamedSQLLock lock(key);
        most = std::max(most.load(), ++inside);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        --inside;
    };
    {
        std::thread a(run, "SELECT 1");
        std::thread b(run, "SELECT 1");
        a.join();
        b.join();
    }
    EXPECT_EQ(most, 1);

    // Another text is taken while the first is held.
    std::atomic<bool> release{false};
    std::atomic<bool> held{false};
    std::atomic<bool> taken{false};
    std::thread holder(
        [&]
        {
            CNamedSQLLock lock("SELECT 1");
            held = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!release && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    while (!held)
        std::this_thread::yield();
    std::thread other(
        [&]
        {
            CNamedSQLLock lock("SELECT 2");
            taken = true;
        });
    other.join();
    EXPECT_TRUE(taken);
    EXPECT_FALSE(release);
    release = true;
    holder.join();
    EXPECT_EQ(CNamedSQLLock::GetEntryCount(), 0);
}

TEST(QueryDefinitionTest, PlainOperations)
{
    CVantrelQueryDefinition definition("SYS1", "", "FILE", "");
    definition.m_strCollectionLib = "COLLIB";
    definition.m_strCollectionName = "Q001";
    EXPECT_EQ(definition.GetLibraryName(), "COLLIB");
    EXPECT_EQ(definition.m_strLibraryName, "COLLIB");
    EXPECT_EQ(definition.GetMemberName(), "Q001");
    definition.m_strOrderByClause = "A, B DESC";
    definition.BuildSortCriteria();
    ASSERT_EQ(definition.GetSortCount(), 2);
    EXPECT_TRUE(definition.GetSort(0).IsAscending());
    EXPECT_FALSE(definition.GetSort(1).IsAscending());
    EXPECT_EQ(definition.GetSort(1).m_strFieldName, "B");
    CSortCriteria ascending = definition.GetSort(1);
    ascending.SetAscending(TRUE);
    definition.ReplaceSort("B", ascending);
    EXPECT_TRUE(definition.GetSort(1).IsAscending());
    EXPECT_TRUE(definition.ParameterizeSQL() && definition.WrapPagingSQL(0) && definition.BuildFilterCriteria());
    CFieldDefCriteria field;
    EXPECT_EQ(field.m_strOption, "<none>");
    EXPECT_EQ(field.m_iIndex, -1);
}
} // namespace

#include "SqlDataManagerFactory.h"
#include "Util.h"

namespace
{
TEST(SqlDataManagerFactoryTest, HelperObjectGetsAnAdHocManagerForHostsOnly)
{
    CSqlDataManagerFactory::Install();
    SetSystemTypeSource([](const CString& system) { return system == "SYS1" ? "Halvos" : ""; });
    {
        CUtil host("SYS1", 0);
        IDataManagerLink* manager = host.GetODBCDataManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->IsValidDataManager());
        EXPECT_EQ(manager->GetSystemName(), "SYS1");
        EXPECT_EQ(host.GetODBCDataManager(), manager);
        EXPECT_FALSE(host.IsSQLRunning());
        CUtil partition("PART1", 0);
        EXPECT_EQ(partition.GetODBCDataManager(), nullptr);
    }
    SetSystemTypeSource(nullptr);
    SetDataManagerFactory(nullptr);
}
} // namespace
