// A collection's actions on a demo host: its description on the member and in the
// collections cache, the rename of its members, an output table's comment and its drop.
#include "DemoMonitorsSuite.h"
#include "CodeLookups.h"
#include "FolderLinks.h"
#include "FolderTestSupport.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "StoredProcedureMgrLink.h"
#include "TestComponentCS.h"
#include "InputDialogAnswer.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CollectionActionsHostTest : public DemoMonitorsSuite
{
protected:
    void SetUp() override
    {
        DemoMonitorsSuite::SetUp();
        CRemoteDBCommand::Clear();
        CServerRoutineMgr::Install();
        m_root = std::make_unique<TestCSRoot>(kSystem);
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        RenameObjectDialogLink().Set(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
        m_libraries.clear();
        m_root.reset();
        AppHostSuite::TearDown();
    }

    std::unique_ptr<TestCSCollection> Collection(const char* library, const char* name)
    {
        m_libraries.push_back(std::make_unique<TestCSLib>(m_root.get(), LibraryListEntry(library)));
        auto collection = std::make_unique<TestCSCollection>(m_libraries.back().get(), library, name);
        collection->m_strMainFile = "QAPMCONF";
        return collection;
    }
    static LookupRows Query(const CString& sql, const std::vector<CString>& parameters)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, parameters, 100, nullptr, rows)) << sql;
        return rows;
    }
    // The file's members, each as "name" or "name=text" when it has a text.
    static std::vector<CString> Members(const char* library, const char* file)
    {
        const LookupRows rows = Query("SELECT TABLE_PARTITION, PARTITION_TEXT FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                      "TABLE_SCHEMA = ? AND TABLE_NAME = ? ORDER BY TABLE_PARTITION",
                                      {library, file});
        std::vector<CString> names;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString text = rows.Value(row, "PARTITION_TEXT");
            text.Trim();
            names.push_back(rows.Value(row, "TABLE_PARTITION").Trim() + (text.IsEmpty() ? CString() : "=" + text));
        }
        return names;
    }
    static void AnswerInput(const char* text, CString* title) { AnswerNextInputDialog(text, title); }
    void RunSqlQueue()
    {
        const int last = CRemoteDBCommand::GetCommandCount() - 1;
        ASSERT_GE(last, 0);
        CRemoteDBCommand::StartThread();
        ASSERT_TRUE(PumpUntil(
            [last]
            { return !CRemoteDBCommand::m_bRunning && !CRemoteDBCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty(); },
            60000));
    }

    std::unique_ptr<TestCSRoot> m_root;
    std::vector<std::unique_ptr<TestCSLib>> m_libraries;
};
} // namespace

TEST_F(CollectionActionsHostTest, ANewDescriptionLosesItsApostrophesOnTheMemberAndInTheCache)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CADESC)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(CADESC/QAPMCONF) RCDLEN(20) MBR(Q001)"), 0);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "INSERT INTO QUSRSYS/QAZKMCOLS(COLTYPE, LIBNAME, COLNAME, COLDESC) VALUES("
                                          "'CS', 'CADESC', 'Q001', 'old')",
                                          nullptr));
    auto collection = Collection("CADESC", "Q001");
    CString title;
    AnswerInput("Night's run", &title);
    ASSERT_TRUE(collection->ChangeDescription());
    EXPECT_NE(title.Find("Collection Description"), -1) << title;
    EXPECT_EQ(collection->GetValueByName("COLLDESC"), "Nights run");
    EXPECT_EQ(Members("CADESC", "QAPMCONF"), (std::vector<CString>{"Q001=Nights run"}));
    LookupRows cache =
        Query("SELECT COLDESC FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'CADESC' AND COLNAME = 'Q001'", {});
    ASSERT_EQ(cache.rows.size(), 1u);
    EXPECT_EQ(cache.Value(0, "COLDESC").Trim(), "Nights run");
}

TEST_F(CollectionActionsHostTest, AManagementCollectionTakesItsTextAndARefusalShowsTheHostsError)
{
    const CString objects = "SELECT OBJNAME, OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QPFRDATA', '*MGTCOL')) X "
                            "ORDER BY OBJNAME";
    const LookupRows before = Query(objects, {});
    ASSERT_FALSE(before.rows.empty()) << "the demo host's management collections";
    const CString name = before.Value(0, "OBJNAME").Trim();
    auto collection = Collection("QPFRDATA", name.GetString());
    collection->m_bMgtColObject = true;
    CString title;
    AnswerInput("Trace's day", &title);
    ASSERT_TRUE(collection->ChangeDescription());
    const LookupRows after = Query(objects, {});
    EXPECT_EQ(after.Value(0, "OBJTEXT").Trim(), "Traces day");

    auto missing = Collection("QPFRDATA", "Q999999999");
    missing->m_bMgtColObject = true;
    AnswerInput("Lost", &title);
    EXPECT_FALSE(missing->ChangeDescription());
    // The host's error is shown (and logged) under the action's title.
    const QString logged = Logged();
    const qsizetype shown = logged.lastIndexOf("Unable to change collection description");
    ASSERT_GE(shown, 0);
    EXPECT_GE(logged.indexOf("CPF2105", shown), 0) << logged.mid(shown, 400).toStdString();
    EXPECT_EQ(missing->GetValueByName("COLLDESC"), "Lost") << "the list shows what was asked";
}

TEST_F(CollectionActionsHostTest, ARenameRenamesTheCollectorsMembersOnlyAndACancelChangesNothing)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CAREN)"), 0);
    for (const char* file : {"QAPMCONF", "QAPMJOBOS", "ORDERS"})
        ASSERT_EQ(Run(CString("QSYS/CRTPF FILE(CAREN/") + file + ") RCDLEN(20) MBR(Q001)"), 0) << file;
    auto collection = Collection("CAREN", "Q001");
    RenameObjectDialogLink().Set([](const CString&, const CString& name, const CString& type, CString& newName)
                                 { return name == "Q001" && type == "*COL" ? (newName = "q009", true) : false; });
    EXPECT_EQ(collection->Rename(CString()), 2);
    EXPECT_EQ(Members("CAREN", "QAPMCONF"), (std::vector<CString>{"Q009"}));
    EXPECT_EQ(Members("CAREN", "QAPMJOBOS"), (std::vector<CString>{"Q009"}));
    EXPECT_EQ(Members("CAREN", "ORDERS"), (std::vector<CString>{"Q001"})) << "not a collection file";

    RenameObjectDialogLink().Set([](const CString&, const CString&, const CString&, CString&) { return false; });
    auto again = Collection("CAREN", "Q009");
    EXPECT_EQ(again->Rename(CString()), 2) << "cancelled";
    EXPECT_EQ(Members("CAREN", "QAPMCONF"), (std::vector<CString>{"Q009"}));
}

TEST_F(CollectionActionsHostTest, AComponentWithoutARenameSaysSoAndRenamesNothing)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CAREN3)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(CAREN3/QAPMCONF) RCDLEN(20) MBR(Q001)"), 0);
    auto collection = Collection("CAREN3", "Q001");
    collection->EditDocument().m_iComponentType = 3;
    collection->EditDocument().m_strComponentName = "Disk Watcher";
    RenameObjectDialogLink().Set([](const CString&, const CString&, const CString&, CString& newName)
                                 { return newName = "Q009", true; });
    EXPECT_EQ(collection->Rename(CString()), 0);
    EXPECT_TRUE(m_window->ShowsMessageBarText("Collection rename function is NOT available for Disk Watcher"));
    EXPECT_EQ(Members("CAREN3", "QAPMCONF"), (std::vector<CString>{"Q001"}));
}

TEST_F(CollectionActionsHostTest, ATableCommentKeepsItsCollectionsHeadAndItsListField)
{
    struct Case
    {
        CString stored;
        CString expected;
    };
    const CString field = "QPFRDATA/Q001";
    const Case cases[] = {
        {"Collections: A:   " + field, "Collections: A:" + field + CString(' ', 900 - field.GetLength()) + "new"},
        {"Collections: " + CString('x', 950) + ":" + CString('y', 1000),
         "Collections: " + CString('x', 950) + ":" + CString('y', 900) + "new"},
        {"Collections: no second colon", "new"},
        {"Other: A: B", "new"},
        {"", "new"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFolderCollection::ComposeTableComment(c.stored, "new"), c.expected) << c.stored.Left(40);

    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CACOM)"), 0);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE CACOM/RESULTS (A INTEGER)", nullptr));
    CReportCatalogEntry entry;
    entry.m_strFile = "RESULTS";
    auto table = Collection("CACOM", "RESULTS");
    table->m_bSQLTable = true;
    table->SetCatalogEntry(&entry);
    table->m_strSQLTableComment = "Collections: QPFRDATA:" + field;
    ASSERT_TRUE(table->SetTableComment("It's new"));
    // The stored text in pieces: a lookup cuts long fields.
    const LookupRows rows = Query("SELECT LENGTH(LONG_COMMENT) AS SIZE, SUBSTR(LONG_COMMENT, 1, 35) AS HEAD, "
                                  "SUBSTR(LONG_COMMENT, 36, 887) AS BLANKS, SUBSTR(LONG_COMMENT, 923) AS TAIL "
                                  "FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'CACOM' AND TABLE_NAME = 'RESULTS'",
                                  {});
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.Value(0, "SIZE").Trim(), "930");
    EXPECT_EQ(rows.Value(0, "HEAD"), "Collections: QPFRDATA:" + field);
    EXPECT_EQ(rows.Value(0, "BLANKS").Trim(), "");
    EXPECT_EQ(rows.Value(0, "TAIL"), "It's new");
    EXPECT_EQ(table->GetValue(4), "It's new");
    table->SetCatalogEntry(nullptr);
}

TEST_F(CollectionActionsHostTest, AnOutputTablesDeleteDropsItOnceTheSqlWorkerRan)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CADROP)"), 0);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE CADROP/SUMMARY (A INTEGER)", nullptr));
    CReportCatalogEntry entry;
    auto table = Collection("CADROP", "SUMMARY");
    table->m_bSQLTable = true;
    table->SetCatalogEntry(&entry);
    EXPECT_EQ(table->Delete(), 0) << "no table name";
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    entry.m_strFile = "SUMMARY";
    EXPECT_EQ(table->Delete(), 1);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand, "DROP TABLE CADROP/SUMMARY");
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strExpectedResult, "Deleted SUMMARY in library CADROP");
    EXPECT_EQ(Query("SELECT 1 AS FOUND FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'CADROP'", {}).rows.size(), 1u);
    RunSqlQueue();
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_bSucceeded, 1) << CRemoteDBCommand::GetCommandInfoAt(0).m_strErrorText;
    EXPECT_EQ(Query("SELECT 1 AS FOUND FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'CADROP'", {}).rows.size(), 0u);
    table->SetCatalogEntry(nullptr);
}
