// The system-collection folders on a demo host: the component root's children and
// bookmark, the library folder's collections with the running one active, the "CS
// objects" list with its filters, the filtered list of every library, the partition
// hint, the CCSID fix and the copy of each collection into a library of its own.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "ConfirmPrompt.h"
#include "FolderCollection.h"
#include "FolderCollectionFlags.h"
#include "FolderMakers.h"
#include "FolderTestSupport.h"
#include "FolderZYV.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVHstCol.h"
#include "FolderZYVLib.h"
#include "FolderZYVSubRoot.h"
#include "PumpUntil.h"
#include "QueuedCopyTargets.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace
{
// The collector's flags decoder as the partition hint reads it: partition data missing.
class NoPartitionDataFlags : public CFolderZYVColFlags
{
public:
    CString GetStatusText() override
    {
        const CString text = CFolderZYVColFlags::GetStatusText();
        m_strMissingFiles = "QAPMLPARH, ";
        return text;
    }
};

class SysCollFoldersHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }

    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallSysColl();
        while (CRemoteCommand::GetCommandCount() > 0)
            CRemoteCommand::RemoveCommandInfoAt(0);
        CRemoteDBCommand::Clear();
        ResetSysCollFilters(kSystem);
        CVantrelPreferences::SetString("MaxCollectionsCS", "500", TRUE);
        m_util = std::make_unique<CUtil>(kSystem, 5, &m_view);
        m_view.m_pUtil = m_util.get();
        m_view.m_iLast = 50;
        m_root = std::make_unique<CFolderZYV>(nullptr, kSystem);
        m_root->SetListView(&m_view);
        m_root->SetTreeView(&m_tree);
        m_root->Populate();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        SetConfirmPrompt(nullptr);
        CFolderMakers::RegisterFlags("CS", nullptr);
        m_root.reset();
        m_view.m_pUtil = nullptr;
        m_util.reset();
        CFolderMakers::Register(FolderRole::ComponentRoot, "CS", nullptr);
        AppHostSuite::TearDown();
    }

    static void SetCollectionFilter(const char* filter)
    {
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_CS_") + kSystem, filter, TRUE);
    }
    CFolderZYVSubRoot* SubRoot(int kind)
    {
        for (int i = 0; i < m_root->GetChildCount(); ++i)
            if (auto* sub = dynamic_cast<CFolderZYVSubRoot*>(m_root->GetChild(i)); sub && sub->GetFolderType() == kind)
            {
                sub->SetListView(&m_view);
                sub->SetTreeView(&m_tree);
                return sub;
            }
        return nullptr;
    }
    CFolderZYVLib* Library(const char* name)
    {
        CFolderZYVSubRoot* libraries = SubRoot(CFolderSubRoot::kLibraries);
        if (!libraries)
            return nullptr;
        libraries->Populate();
        for (int i = 0; i < libraries->GetChildCount(); ++i)
            if (auto* library = dynamic_cast<CFolderZYVLib*>(libraries->GetChild(i));
                library && library->GetLibraryName() == name)
            {
                library->SetListView(&m_view);
                library->SetTreeView(&m_tree);
                return library;
            }
        return nullptr;
    }
    // The folder's children made afresh, as the tree's refresh makes them.
    static void Refresh(CFolder& folder)
    {
        folder.m_bChildrenLoaded = FALSE;
        folder.Populate();
    }
    static std::vector<CFolderCollection*> Collections(CFolder& folder)
    {
        std::vector<CFolderCollection*> found;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            if (auto* collection = dynamic_cast<CFolderCollection*>(folder.GetChild(i)))
                found.push_back(collection);
        return found;
    }
    static std::vector<CString> Names(CFolder& folder)
    {
        std::vector<CString> names;
        for (CFolderCollection* collection : Collections(folder))
            names.push_back(collection->m_strCollectionLib + "/" + collection->m_strCollectionName);
        return names;
    }
    static std::vector<CString> ConfigurationMembers(const char* library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                                "? AND TABLE_NAME = 'QAPMCONF'",
                                                {library}, 1000, nullptr, rows));
        std::vector<CString> names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.push_back(rows.Value(i, "TABLE_PARTITION").Trim());
        return names;
    }

    TestListView m_view;
    TestTreeView m_tree;
    std::unique_ptr<CUtil> m_util;
    std::unique_ptr<CFolderZYV> m_root;
};
} // namespace

TEST_F(SysCollFoldersHostTest, TheRootHoldsBothSubRootsThenTheStandardChildrenAndWritesItsBookmark)
{
    EXPECT_EQ(m_root->GetFolderType(), 260);
    EXPECT_EQ(m_root->GetMenuId(), 4928u);
    // The libraries, the graph-history libraries of the host (a V7R5M0 one), the objects.
    ASSERT_GE(m_root->GetChildCount(), 5);
    auto* libraries = dynamic_cast<CFolderZYVSubRoot*>(m_root->GetChild(0));
    auto* first = dynamic_cast<CFolderZYVHstCol*>(m_root->GetChild(1));
    auto* second = dynamic_cast<CFolderZYVHstCol*>(m_root->GetChild(2));
    auto* objects = dynamic_cast<CFolderZYVSubRoot*>(m_root->GetChild(3));
    ASSERT_TRUE(libraries && first && second && objects);
    EXPECT_EQ(first->GetLibrary(), "HIST2");
    EXPECT_EQ(second->GetLibrary(), "QPFRHIST");
    EXPECT_EQ(libraries->GetFolderType(), CFolderSubRoot::kLibraries);
    EXPECT_EQ(libraries->GetMenuId(), 4921u);
    EXPECT_EQ(objects->GetFolderType(), 2);
    EXPECT_EQ(objects->GetValue(0).Left(10), "CS objects");
    EXPECT_EQ(objects->GetMenuId(), 4922u);
    EXPECT_EQ(objects->GetKeyColumn(), "OBJNAME");
    for (int i = 4; i < m_root->GetChildCount(); ++i)
        EXPECT_EQ(dynamic_cast<CFolderZYVSubRoot*>(m_root->GetChild(i)), nullptr) << "standard child " << i;

    CString title;
    EXPECT_EQ(m_root->GetViewInfo(title), CString("type=CFolderZYV,sys=") + kSystem + ",comp=CS");
    EXPECT_EQ(title, CString("Zyvanth - ") + kSystem);
}

TEST_F(SysCollFoldersHostTest, TheCollectorsLibraryListsItsCollectionsNewestFirstWithTheRunningOneActive)
{
    CFolderZYVLib* library = Library("QPFRDATA");
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->m_bCurrentCollector);
    EXPECT_EQ(library->GetFolderType(), 261);
    EXPECT_EQ(library->GetMenuId(), 4926u);
    ASSERT_NE(Library("CSHIST"), nullptr);
    EXPECT_FALSE(Library("CSHIST")->m_bCurrentCollector);

    library = Library("QPFRDATA");
    library->Populate();
    ASSERT_GE(library->GetChildCount(), 3);
    EXPECT_EQ(library->GetChild(0)->GetFolderType(), CFolderSubRoot::kSQLTables);
    EXPECT_EQ(library->GetChild(1)->GetFolderType(), CFolderSubRoot::kJobSummary);
    const std::vector<CFolderCollection*> collections = Collections(*library);
    std::vector<CString> listed;
    for (size_t i = 0; i < collections.size(); ++i)
    {
        listed.push_back(collections[i]->m_strCollectionName);
        if (i > 0)
        {
            EXPECT_GE(collections[i - 1]->m_strCollectionStart, collections[i]->m_strCollectionStart);
        }
        EXPECT_EQ(collections[i]->IsActive(), i == 0) << listed.back().GetString();
        EXPECT_EQ(collections[i]->GetFolderType(), i == 0 ? 268 : 262);
    }
    std::vector<CString> members = ConfigurationMembers("QPFRDATA");
    std::sort(members.begin(), members.end());
    std::vector<CString> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, members);
    EXPECT_EQ(collections.front()->GetValueByName("STATUS").Left(9), "Active - ");

    // A library elsewhere has no active collection, even with an open end.
    CFolderZYVLib* history = Library("CSHIST");
    history->Populate();
    for (CFolderCollection* collection : Collections(*history))
        EXPECT_FALSE(collection->IsActive());
    EXPECT_EQ(history->GetFolderType(), CFolderLib::kOldFolderType) << "its newest collection ended 14 months ago";
}

TEST_F(SysCollFoldersHostTest, TheCollectionFilterAndTheLimitShapeTheLibrarysList)
{
    const struct
    {
        const char* name;
        const char* filter;
        bool passes;
    } cases[] = {{"Q123456789", "*ALL", true},  {"Q123456789", "Q*", true},       {"MYCOL", "Q*", false},
                 {"MYCOL", "*COL", true},       {"Q123456789", "Q123456789", true}, {"Q12345678", "Q123456789", false},
                 {"Q1X", "Q1_*", false},        {"Q1_A", "Q1_*", true}};
    for (const auto& one : cases)
        EXPECT_EQ(CFolderZYVLib::PassesCollectionFilter(one.name, one.filter), one.passes)
            << one.name << " " << one.filter;

    const std::vector<CString> members = ConfigurationMembers("QPFRDATA");
    ASSERT_GE(members.size(), 1u);
    const CString prefix = members.back().Left(4);
    std::vector<CString> withPrefix;
    for (const CString& member : members)
        if (member.Left(4) == prefix)
            withPrefix.push_back("QPFRDATA/" + member);
    std::sort(withPrefix.begin(), withPrefix.end());
    const struct
    {
        CString filter;
        std::vector<CString> names;
    } listed[] = {{members.back(), {"QPFRDATA/" + members.back()}},
                  {prefix + "*", withPrefix},
                  {"NOSUCH", {}},
                  {"X*", {}}};
    for (const auto& one : listed)
    {
        SetCollectionFilter(one.filter.GetString());
        CFolderZYVLib* library = Library("QPFRDATA");
        ASSERT_NE(library, nullptr);
        Refresh(*library);
        std::vector<CString> names = Names(*library);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, one.names) << one.filter.GetString();
    }

    SetCollectionFilter("*ALL");
    CVantrelPreferences::SetString("MaxCollectionsCS", "1", TRUE);
    CFolderZYVLib* library = Library("QPFRDATA");
    Refresh(*library);
    EXPECT_EQ(Collections(*library).size(), 1u);
    EXPECT_TRUE(library->GetValue(0).Find("(1 only)") > 0) << library->GetValue(0).GetString();
}

TEST_F(SysCollFoldersHostTest, CSObjectsListsTheManagementCollectionsAndItsFiltersMatchLiterally)
{
    // The real queue, so that a refresh it was asked for would show.
    CRemoteCommandQueue::Install().Clear();
    CFolderZYVSubRoot* objects = SubRoot(2);
    ASSERT_NE(objects, nullptr);
    objects->Populate();
    EXPECT_EQ(Names(*objects),
              (std::vector<CString>{"QPFRDATA/Q026010000", "PERFLIB/Q020000000", "QPFRDATA/Q025365000"}))
        << Logged().right(3000).toStdString();
    const std::vector<CFolderCollection*> listed = Collections(*objects);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_TRUE(objects->m_bActiveCollectionFound);
    EXPECT_EQ(listed[0]->GetFolderType(), 266);
    EXPECT_EQ(listed[0]->GetValueByName("STATUS"), "Active");
    EXPECT_EQ(listed[0]->GetValueByName("CHANGE_TIMESTAMP"), "") << "no end yet";
    EXPECT_EQ(listed[0]->GetValueByName("OBJSIZE"), "18");
    EXPECT_EQ(listed[2]->GetValueByName("OBJSIZE"), "64");
    EXPECT_EQ(listed[2]->GetValueByName("STATUS"), "Complete");
    EXPECT_EQ(listed[2]->GetValueByName("EXP_TIMESTAMP").Left(10), "2026-01-02") << "a day after its end";
    EXPECT_EQ(listed[1]->GetValueByName("EXP_TIMESTAMP"), "Never");
    EXPECT_EQ(listed[1]->GetValueByName("COLLDESC"), "Before the upgrade");
    for (CFolderCollection* collection : listed)
        EXPECT_TRUE(collection->m_bMgtColObject);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "an active collection was found";

    const struct
    {
        const char* filter;
        std::vector<CString> names;
    } cases[] = {{"Q026*", {"QPFRDATA/Q026010000"}},
                 {"Q025365000", {"QPFRDATA/Q025365000"}},
                 // "_" is itself: no object has one.
                 {"Q_2*", {}},
                 {"A'B", {}}};
    for (const auto& one : cases)
    {
        SetCollectionFilter(one.filter);
        Refresh(*objects);
        EXPECT_EQ(Names(*objects), one.names) << one.filter;
        EXPECT_TRUE(Logged().indexOf("failed") < 0 || !Logged().contains(QString("CS objects, failed")))
            << one.filter;
    }
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "a filter is set: no refresh";
}

TEST_F(SysCollFoldersHostTest, ThePartitionHintAsksOnlyInTheCollectorsLibrary)
{
    CFolderMakers::RegisterFlags("CS", [] { return std::make_unique<NoPartitionDataFlags>(); });
    std::vector<ConfirmRequest> asked;
    SetConfirmPrompt(
        [&](const ConfirmRequest& request)
        {
            asked.push_back(request);
            return IDCANCEL;
        });
    CFolderZYVLib* history = Library("CSHIST");
    ASSERT_NE(history, nullptr);
    history->Populate();
    EXPECT_TRUE(asked.empty());
    CFolderZYVLib* current = Library("QPFRDATA");
    current->Populate();
    const std::vector<CFolderCollection*> collections = Collections(*current);
    ASSERT_FALSE(collections.empty());
    EXPECT_NE(dynamic_cast<NoPartitionDataFlags*>(collections.front()->GetFlags()), nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_strPrefKey, "QAPMLPARHCheck");
    EXPECT_EQ(asked[0].m_strTitle, "Learn more about collecting CPU/memory across all partitions?");
    EXPECT_EQ(asked[0].m_strMessage.Left(40), "Would you like to learn more about how t");
}

TEST_F(SysCollFoldersHostTest, FixCCSIDsQueuesBothAltersOnlyAfterYes)
{
    CFolderZYVLib library(m_root.get(), LibraryListEntry("CCSIDLIB"), false);
    library.SetOwnerWindow(&m_tree);
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_FALSE(library.FixCCSIDs());
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions[0].Left(52), "This option will run ALTER TABLE SQL statements in t");

    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    ASSERT_TRUE(library.FixCCSIDs());
    // The queue counts as running from its start: a clear in between would leave the worker its records.
    EXPECT_TRUE(CRemoteDBCommand::m_bRunning || !CRemoteDBCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty());
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    const char* const expected[] = {
        "ALTER TABLE CCSIDLIB/QAPMSYSTEM ALTER COLUMN DTETIM SET DATA TYPE CHARACTER ( 12) CCSID 37 NOT NULL WITH "
        "DEFAULT",
        "ALTER TABLE CCSIDLIB/QAPMSYSTEM ALTER COLUMN DTECEN SET DATA TYPE CHARACTER ( 1) CCSID 37 NOT NULL WITH "
        "DEFAULT"};
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_strCommand, expected[i]);
        EXPECT_EQ(info.m_strExpectedResult, "Success");
        EXPECT_EQ(info.m_strSystem.CompareNoCase(kSystem), 0) << info.m_strSystem.GetString();
    }
}

// The host takes both statements: on a library whose QAPMSYSTEM has CCSID 65535 columns both run
// to "Success" and the catalogue then gives both columns CCSID 37.
TEST_F(SysCollFoldersHostTest, FixCCSIDsRunsBothAltersOnTheHost)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CCSIDLIB)"), 0);
    CRemoteDBCommand::AddCommand(
        kSystem,
        "CREATE TABLE CCSIDLIB/QAPMSYSTEM (INTNUM INTEGER, DTETIM CHAR(12) FOR BIT DATA NOT NULL "
        "WITH DEFAULT, DTECEN CHAR(1) FOR BIT DATA NOT NULL WITH DEFAULT)",
        "Success", 0, FALSE);
    CFolderZYVLib library(m_root.get(), LibraryListEntry("CCSIDLIB"), false);
    library.SetOwnerWindow(&m_tree);
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    ASSERT_TRUE(library.FixCCSIDs());
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 3);
    PumpUntil(
        [] { return !CRemoteDBCommand::m_bRunning && !CRemoteDBCommand::GetCommandInfoAt(2).m_strCompleted.IsEmpty(); },
        60000);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
            << CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand.GetString() << ": "
            << CRemoteDBCommand::GetCommandInfoAt(i).m_strErrorText.GetString();
    LookupRows columns;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COLUMN_NAME, CCSID FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = "
                                            "'CCSIDLIB' AND TABLE_NAME = 'QAPMSYSTEM' AND COLUMN_NAME IN ('DTETIM', "
                                            "'DTECEN') ORDER BY COLUMN_NAME",
                                            {}, 10, nullptr, columns));
    ASSERT_EQ(columns.rows.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(columns.Value(i, "CCSID").Trim(), "37") << columns.Value(i, "COLUMN_NAME");
}

namespace
{
// A host below 7.3: no CS_INFO; the collector's attributes name its collection instead.
class SysCollOlderHostTest : public SysCollFoldersHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = QStringLiteral("V7R2M0");
        StartHost(options);
    }
};
} // namespace

TEST_F(SysCollOlderHostTest, CSObjectsMarksTheCollectorsObjectActiveFromItsAttributes)
{
    // Below 7.5 the root has no graph-history libraries.
    for (int i = 0; i < m_root->GetChildCount(); ++i)
        EXPECT_EQ(dynamic_cast<CFolderZYVHstCol*>(m_root->GetChild(i)), nullptr) << "child " << i;

    CFolderZYVSubRoot* objects = SubRoot(2);
    ASSERT_NE(objects, nullptr);
    const CString statement = objects->BuildObjectsStatement(720);
    EXPECT_LT(statement.Find("CS_INFO"), 0);
    EXPECT_GT(statement.Find("SELECT 'QPFRDATA' AS ACTIVE_COLLECTION_LIBRARY, 'Q026010000' AS ACTIVE_COLLECTION_NAME "
                             "FROM SYSKVD/SYSDUMMY1"),
              0)
        << statement.GetString();
    objects->Populate();
    const std::vector<CFolderCollection*> listed = Collections(*objects);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->m_strCollectionName, "Q026010000");
    EXPECT_EQ(listed[0]->GetValueByName("STATUS"), "Active");
    EXPECT_EQ(listed[1]->GetValueByName("STATUS"), "Complete");
    EXPECT_TRUE(objects->m_bActiveCollectionFound);
}

namespace
{
// The collector ended: no management collection is active.
class SysCollEndedHostTest : public SysCollFoldersHostTest
{
protected:
    void SetUp() override
    {
        SysCollFoldersHostTest::SetUp();
        CRemoteCommandQueue::Install().Clear();
        if (!s_ended)
            s_ended = Run("ENDPFRCOL") == 0;
        ASSERT_TRUE(s_ended);
    }
    static inline bool s_ended = false;
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        while (CRemoteCommand::GetCommandCount() > 0)
            CRemoteCommand::RemoveCommandInfoAt(0);
        SysCollFoldersHostTest::TearDown();
    }
};
} // namespace

TEST_F(SysCollEndedHostTest, CSObjectsWithoutAnActiveCollectionQueuesOneCatalogueRefreshUnlessFiltered)
{
    CFolderZYVSubRoot* objects = SubRoot(2);
    ASSERT_NE(objects, nullptr);
    objects->Populate();
    ASSERT_EQ(Collections(*objects).size(), 3u);
    EXPECT_FALSE(objects->m_bActiveCollectionFound);
    for (CFolderCollection* collection : Collections(*objects))
        EXPECT_EQ(collection->GetValueByName("STATUS"), "Complete") << collection->m_strCollectionName;
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const CString& text)
                            {
                                return text.Find("Active CS collection not found.  Submitting a refresh to Remote "
                                                 "Command Status View.") >= 0;
                            }));
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ') ");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand,
              "CALL PGM(QPMCCRBD) PARM('*CSFILE   ' X'00000000' '*ALL      ') ");
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty(); },
        60000));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_bSucceeded, 1) << CRemoteCommand::GetCommandInfoAt(1).m_strErrorText;

    // With a collection filter the list asks for no refresh.
    while (CRemoteCommand::GetCommandCount() > 0)
        CRemoteCommand::RemoveCommandInfoAt(0);
    SetCollectionFilter("Q02*");
    Refresh(*objects);
    EXPECT_EQ(Collections(*objects).size(), 3u);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

TEST_F(SysCollFoldersHostTest, TheFilteredListAsksBeforeMoreThanThreeLibrariesAndNamesEachCollectionsLibrary)
{
    CFolderZYVSubRoot filtered(m_root.get(), 66, CString());
    filtered.SetListView(&m_view);
    filtered.SetOwnerWindow(&m_tree);
    EXPECT_EQ(filtered.GetMenuId(), 5249u);
    EXPECT_EQ(filtered.GetNameColumnCaption(), "Collection");
    std::vector<ConfirmRequest> asked;
    int answer = IDCANCEL;
    SetConfirmPrompt(
        [&](const ConfirmRequest& request)
        {
            asked.push_back(request);
            return answer;
        });
    filtered.Populate();
    EXPECT_EQ(filtered.GetChildCount(), 0) << "without a library filter nothing is listed";
    EXPECT_TRUE(asked.empty());

    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1QPFRDATA,CSHIST,MIXEDLIB,NEWCOLS\n"));
    Refresh(filtered);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_strPrefKey, "ConfirmColnSearch");
    EXPECT_EQ(asked[0].m_strMessage, "There are a total of 4 libraries found that match the filter provied.  Building "
                                     "this list could be very slow.  Continue anyway?");
    EXPECT_EQ(filtered.GetChildCount(), 0) << "No stops it";

    answer = IDOK;
    Refresh(filtered);
    std::set<CString> libraries;
    for (CFolderCollection* collection : Collections(filtered))
    {
        EXPECT_EQ(collection->GetValueByName("LIBNAME"), collection->m_strCollectionLib);
        libraries.insert(collection->m_strCollectionLib);
    }
    EXPECT_EQ(libraries, (std::set<CString>{"CSHIST", "MIXEDLIB", "NEWCOLS", "QPFRDATA"}));

    // Three libraries are listed without asking.
    asked.clear();
    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1QPFRDATA,CSHIST,MIXEDLIB\n"));
    Refresh(filtered);
    EXPECT_TRUE(asked.empty());
    EXPECT_GT(filtered.GetChildCount(), 0);
    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1*ALL\n"));
}

namespace
{
// One library of forty collections.
class SysCollManyHostTest : public SysCollFoldersHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoSystemCollections = 40;
        StartHost(options);
    }
};
} // namespace

TEST_F(SysCollManyHostTest, TheFilteredListTakesTwentyThreeCollectionsOfALibraryOfForty)
{
    CFolderZYVLib* many = Library("CSMANY");
    ASSERT_NE(many, nullptr);
    many->Populate();
    EXPECT_EQ(Collections(*many).size(), 40u);

    CFolderZYVSubRoot filtered(m_root.get(), 66, CString());
    filtered.SetListView(&m_view);
    filtered.SetOwnerWindow(&m_tree);
    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1CSMANY\n"));
    filtered.Populate();
    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1*ALL\n"));
    const std::vector<CFolderCollection*> listed = Collections(filtered);
    EXPECT_EQ(listed.size(), 23u) << "25 children less the two sub-roots";
    for (CFolderCollection* collection : listed)
        EXPECT_EQ(collection->GetValueByName("LIBNAME"), "CSMANY");
}

// Thirty libraries match: the question carries the note about 25; No lists nothing.
TEST_F(SysCollManyHostTest, AFilterOfThirtyLibrariesAsksWithTheNoteAboutTwentyFive)
{
    for (int i = 1; i <= 29; ++i)
        ASSERT_EQ(Run(CString::Formatted("QSYS/CRTLIB LIB(NOTE%02d)", i)), 0) << i;
    CFolderZYVSubRoot filtered(m_root.get(), 66, CString());
    filtered.SetListView(&m_view);
    filtered.SetOwnerWindow(&m_tree);
    std::vector<ConfirmRequest> asked;
    SetConfirmPrompt(
        [&](const ConfirmRequest& request)
        {
            asked.push_back(request);
            return IDCANCEL;
        });
    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1CSMANY,NOTE*\n"));
    filtered.Populate();
    ASSERT_TRUE(m_util->SaveLibraryFilterFile("CS", "1*ALL\n"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_strMessage,
              "There are a total of 30 libraries found that match the filter provied.  Building this list could be "
              "very slow.  Continue anyway?\r\n\r\nNote: Only a maximum of 25 libraries will be displayed in these "
              "results.");
    EXPECT_EQ(filtered.GetChildCount(), 0);
}

namespace
{
// A library of 98 system collections on a host with the server libraries' commands.
class SysCollCopyPerLibraryHostTest : public SysCollFoldersHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoSystemCollections = 98;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        SysCollFoldersHostTest::SetUp();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 120000);
        while (CRemoteCommand::GetCommandCount() > 0)
            CRemoteCommand::RemoveCommandInfoAt(0);
        SysCollFoldersHostTest::TearDown();
    }
    // The library folder listing at most `limit` of CSMANY's collections.
    CFolderZYVLib* Many(const char* limit)
    {
        CVantrelPreferences::SetString("MaxCollectionsCS", limit, TRUE);
        CFolderZYVLib* many = Library("CSMANY");
        if (many)
            Refresh(*many);
        return many;
    }
};
} // namespace

TEST_F(SysCollCopyPerLibraryHostTest, TwelveCollectionsGoToTwoDigitLibrariesPastAnExistingOne)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CSMANY02)"), 0);
    CFolderZYVLib* many = Many("12");
    ASSERT_NE(many, nullptr);
    const std::vector<CFolderCollection*> collections = Collections(*many);
    ASSERT_EQ(collections.size(), 12u);
    ASSERT_TRUE(many->CopyOnePerLibrary());
    const std::vector<CString> expected = {"CSMANY01", "CSMANY03", "CSMANY04", "CSMANY05", "CSMANY06", "CSMANY07",
                                           "CSMANY08", "CSMANY09", "CSMANY10", "CSMANY11", "CSMANY12", "CSMANY13"};
    ASSERT_EQ(QueuedCopyTargets(), expected);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "ROVADEZ/CPYCSCOL FROMCOL(" + collections.front()->m_strCollectionName + ") FROMLIB(CSMANY) TOCOL(" +
                  collections.front()->m_strCollectionName + ") TOLIB(CSMANY01) ");

    // After the worker each new library holds its own collection's copy, and only that.
    const int last = CRemoteCommand::GetCommandCount() - 1;
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil(
        [last]
        { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty(); },
        120000));
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(static_cast<int>(i)).m_bSucceeded, 1)
            << CRemoteCommand::GetCommandInfoAt(static_cast<int>(i)).m_strErrorText;
        EXPECT_EQ(ConfigurationMembers(expected[i].GetString()), (std::vector<CString>{collections[i]->m_strCollectionName}))
            << expected[i];
    }
    EXPECT_TRUE(ConfigurationMembers("CSMANY02").empty());
}

TEST_F(SysCollCopyPerLibraryHostTest, NinetyEightTakeThreeDigitsAndAFullRangeIsSkippedWithItsMessage)
{
    CFolderZYVLib* many = Many("98");
    ASSERT_NE(many, nullptr);
    ASSERT_EQ(many->GetChildCount(), 100);
    ASSERT_TRUE(many->CopyOnePerLibrary());
    const std::vector<CString> targets = QueuedCopyTargets();
    ASSERT_EQ(targets.size(), 98u);
    EXPECT_EQ(targets.front(), "CSMANY001");
    EXPECT_EQ(targets.back(), "CSMANY098");
    while (CRemoteCommand::GetCommandCount() > 0)
        CRemoteCommand::RemoveCommandInfoAt(0);

    // Three collections take one digit; with CSMANY1 to CSMANY9 there, none has a library left.
    for (int n = 1; n <= 9; ++n)
        ASSERT_EQ(Run("QSYS/CRTLIB LIB(CSMANY" + CString::Formatted("%d", n) + ")"), 0);
    many = Many("3");
    ASSERT_NE(many, nullptr);
    ASSERT_EQ(Collections(*many).size(), 3u);
    ASSERT_TRUE(many->CopyOnePerLibrary());
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_GE(texts.back().Find("No free library name is left to copy collection " +
                                Collections(*many).back()->m_strCollectionName + " into; it was skipped."),
              0)
        << texts.back();
}
