// The job-wait folders on the demo host: the component root, the libraries that hold
// job-wait collections, a library's collections with the host's run information, the
// member filter and the limit, and a collection's children.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "FolderMakers.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"
#include "FolderTestSupport.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FolderVorsker.h"
#include "FolderVorskerDefinitions.h"
#include "FolderVorskerRepository.h"
#include "JobWait.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class JobWaitFoldersHostTest : public AppHostSuite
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
        InstallJobWait();
        CRemoteDBCommand::Clear();
        CVantrelPreferences::SetString("MaxCollectionsVK", "500", TRUE);
        SetMemberFilter("*ALL");
        m_util = std::make_unique<CUtil>(kSystem, 1, &m_view);
        m_view.m_pUtil = m_util.get();
        m_view.m_iLast = 50;
        m_root = std::make_unique<CFolderVorsker>(nullptr, kSystem);
        m_root->SetListView(&m_view);
        m_root->SetTreeView(&m_tree);
        m_root->Populate();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        SetMemberFilter("*ALL");
        m_root.reset();
        m_view.m_pUtil = nullptr;
        m_util.reset();
        AppHostSuite::TearDown();
    }

    static void SetMemberFilter(const char* filter)
    {
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_VK_") + kSystem, filter, TRUE);
    }
    CFolderVorskerSubRoot* Libraries()
    {
        auto* libraries = dynamic_cast<CFolderVorskerSubRoot*>(m_root->GetChild(0));
        if (!libraries)
            return nullptr;
        libraries->SetListView(&m_view);
        libraries->SetTreeView(&m_tree);
        libraries->Populate();
        return libraries;
    }
    CFolderVorskLib* Library(const char* name)
    {
        CFolderVorskerSubRoot* libraries = Libraries();
        for (int i = 0; libraries && i < libraries->GetChildCount(); ++i)
            if (auto* library = dynamic_cast<CFolderVorskLib*>(libraries->GetChild(i));
                library && library->GetLibraryName() == name)
            {
                library->SetListView(&m_view);
                library->SetTreeView(&m_tree);
                return library;
            }
        return nullptr;
    }
    static std::vector<CFolderVorsk*> Collections(CFolder& folder)
    {
        std::vector<CFolderVorsk*> found;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            if (auto* collection = dynamic_cast<CFolderVorsk*>(folder.GetChild(i)))
                found.push_back(collection);
        return found;
    }
    static void Refresh(CFolder& folder)
    {
        folder.m_bChildrenLoaded = FALSE;
        folder.Populate();
    }
    // The collection's run-information row, read through an alias over its member.
    static LookupRows RunInformation(const CString& library, const CString& member)
    {
        const CString alias = "QGPL/VKR" + member.Right(6);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR " + library + "/QAPYVKRUNI(" + member + ")", nullptr));
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT COLLDESC, COLLSIZE, COLLSTAT, ENDRSN, TDERCDCNT, SYSTNAME, "
                                                "PTYPE, CRITSTAT, OSVRM FROM " +
                                                    alias,
                                                {}, 10, nullptr, rows));
        return rows;
    }

    TestListView m_view;
    TestTreeView m_tree;
    std::unique_ptr<CUtil> m_util;
    std::unique_ptr<CFolderVorsker> m_root;
};
} // namespace

TEST_F(JobWaitFoldersHostTest, TheRootListsTheJobWaitLibrariesOnlyAndWritesItsBookmark)
{
    EXPECT_EQ(m_root->GetFolderType(), CFolderVorsker::kFolderType);
    CString title;
    EXPECT_EQ(m_root->GetViewInfo(title), CString("type=CFolderVorsker,sys=") + kSystem + ",comp=VK");
    CFolderVorskerSubRoot* libraries = Libraries();
    ASSERT_NE(libraries, nullptr);
    EXPECT_EQ(libraries->GetFolderType(), CFolderSubRoot::kLibraries);
    std::vector<CString> names;
    for (int i = 0; i < libraries->GetChildCount(); ++i)
        if (auto* library = dynamic_cast<CFolderVorskLib*>(libraries->GetChild(i)))
            names.push_back(library->GetLibraryName());
    EXPECT_NE(std::find(names.begin(), names.end(), CString("VKDATA1")), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), CString("MIXEDLIB")), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), CString("QUSRSYS")), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), CString("QPFRDATA")), names.end());
}

TEST_F(JobWaitFoldersHostTest, ALibraryListsItsCollectionsNewestFirstWithTheHostsRunInformation)
{
    CFolderVorskLib* library = Library("VKDATA1");
    ASSERT_NE(library, nullptr);
    library->Populate();
    ASSERT_GE(library->GetChildCount(), 3);
    EXPECT_EQ(library->GetChild(0)->GetFolderType(), CFolderSubRoot::kSQLTables);
    EXPECT_EQ(library->GetChild(1)->GetFolderType(), CFolderSubRoot::kJobSummary);
    const std::vector<CFolderVorsk*> collections = Collections(*library);
    ASSERT_FALSE(collections.empty());
    EXPECT_EQ(static_cast<int>(collections.size()), library->GetChildCount() - 2);
    for (size_t i = 1; i < collections.size(); ++i)
        EXPECT_GE(collections[i - 1]->GetValueByName("STARTTOD"), collections[i]->GetValueByName("STARTTOD"));
    for (CFolderVorsk* collection : collections)
    {
        SCOPED_TRACE(collection->m_strCollectionName.GetString());
        const LookupRows run = RunInformation("VKDATA1", collection->m_strCollectionName);
        ASSERT_EQ(run.rows.size(), 1u);
        EXPECT_EQ(collection->GetValueByName("LIBNAME"), "VKDATA1");
        EXPECT_EQ(collection->GetValueByName("COLLDESC"), run.Value(0, "COLLDESC").Trim());
        EXPECT_EQ(collection->GetValueByName("COLLSIZE"),
                  FormatDouble(TextToDouble(run.Value(0, "COLLSIZE")) / 1024, 2));
        EXPECT_EQ(collection->GetValueByName("SYSTNAME"), run.Value(0, "SYSTNAME").Trim());
        EXPECT_EQ(collection->GetValueByName("PTYPE"), run.Value(0, "PTYPE").Trim());
        EXPECT_EQ(collection->GetValueByName("DATATYPE"), CFolderVorsk::DataTypeText(run.Value(0, "CRITSTAT").Trim()));
        EXPECT_EQ(collection->m_strVRM, CFolderVorskLib::ReleaseText(run.Value(0, "OSVRM").Trim(), CString()));
        if (run.Value(0, "COLLSTAT").Trim() == "E")
        {
            EXPECT_EQ(collection->GetValueByName("ENDRSN"), CFolderVorsk::EndReasonText(run.Value(0, "ENDRSN").Trim()));
            EXPECT_EQ(collection->GetValueByName("TDERCDCNT"), "");
        }
        // The collecting job in display form.
        const CString job = collection->GetValueByName("CALLJOB");
        EXPECT_EQ(job.Left(18), "Qpmjwcol / Qsys / ") << job.GetString();
        EXPECT_EQ(job.GetLength(), 24);
        EXPECT_FALSE(collection->GetValueByName("STATUS").IsEmpty());
        // The demo's newest collection is still running.
        const bool running = run.Value(0, "COLLSTAT").Trim() == "R";
        EXPECT_EQ(collection->GetFolderType(), running ? CFolderVorsk::kActiveFolderType : CFolderVorsk::kFolderType);
        if (running)
        {
            EXPECT_EQ(collection->GetValueByName("STATUS").Left(20), "Active (RUN) - Ready")
                << collection->GetValueByName("STATUS").GetString();
        }
    }
}

// A collection's status names the collector files its members hold no rows in: the demo's
// collections miss none; once one collection's SQL statements are gone, its flags update
// (QZKMCNVKF4 on the host) and the refreshed list says so.
TEST_F(JobWaitFoldersHostTest, ACollectionsStatusNamesTheCollectorFilesWithoutRows)
{
    CString emptied;
    for (const char* name : {"MIXEDLIB", "VKDATA1"})
    {
        CFolderVorskLib* shown = Library(name);
        ASSERT_NE(shown, nullptr);
        shown->Populate();
        for (CFolderVorsk* collection : Collections(*shown))
        {
            const CString status = collection->GetValueByName("STATUS");
            SCOPED_TRACE(collection->m_strCollectionName.GetString());
            EXPECT_NE(status.Find("Ready"), -1) << status.GetString();
            EXPECT_EQ(status.Find("Missing"), -1) << status.GetString();
            if (CString(name) == "MIXEDLIB" && !collection->IsActive() && !collection->IsSummarized() &&
                emptied.IsEmpty())
                emptied = collection->m_strCollectionName;
        }
    }
    ASSERT_FALSE(emptied.IsEmpty());
    CFolderVorskLib* library = Library("MIXEDLIB");
    ASSERT_NE(library, nullptr);
    library->Populate();
    const CString alias = "QGPL/VKQ" + emptied.Right(6);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR MIXEDLIB/QAPYVKSQL(" + emptied + ")",
                                          nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM " + alias, nullptr));
    CFolderVorsk* collection = nullptr;
    for (CFolderVorsk* shown : Collections(*library))
        if (shown->m_strCollectionName == emptied)
            collection = shown;
    ASSERT_NE(collection, nullptr);
    ASSERT_TRUE(collection->UpdateFlags(CString()));
    const CString flagsQuery = "SELECT FLAGS FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'MIXEDLIB' AND "
                               "COLNAME = '" +
                               emptied + "'";
    CString flags;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            LookupRows rows;
            flags = RunLookupQueryOnDataManager(kSystem, flagsQuery, {}, 1, nullptr, rows) && !rows.rows.empty()
                        ? CString(rows.Value(0, "FLAGS"))
                        : CString();
            return flags.Mid(26, 1) == "0";
        },
        60000))
        << flags.GetString();
    EXPECT_EQ(flags.Mid(9, 6) + flags.Mid(35, 1) + flags.Mid(37, 1), "11111111") << flags.GetString();
    Refresh(*library);
    CString status;
    for (CFolderVorsk* shown : Collections(*library))
        if (shown->m_strCollectionName == emptied)
            status = shown->GetValueByName("STATUS");
    EXPECT_EQ(status, "Ready - Missing: SQL");
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
}

TEST_F(JobWaitFoldersHostTest, TheMemberFilterAndTheLimitNarrowTheList)
{
    CFolderVorskLib* library = Library("VKDATA1");
    ASSERT_NE(library, nullptr);
    library->Populate();
    ASSERT_FALSE(Collections(*library).empty());
    const CString name = Collections(*library).front()->m_strCollectionName;
    const size_t all = Collections(*library).size();
    ASSERT_GE(all, 2u);
    const struct
    {
        CString filter;
        size_t listed;
    } cases[] = {{name, 1}, {name.Left(4) + "*", 1}, {"*X", all}, {"A" + name, 0}, {"ZZ*", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.filter.GetString());
        SetMemberFilter(c.filter.GetString());
        Refresh(*library);
        EXPECT_EQ(Collections(*library).size(), c.listed);
    }

    SetMemberFilter("*ALL");
    CVantrelPreferences::SetString("MaxCollectionsVK", "1", TRUE);
    Refresh(*library);
    EXPECT_EQ(Collections(*library).size(), 1u);
    EXPECT_NE(library->GetValue(0).Find("1"), -1) << library->GetValue(0).GetString();
}

TEST_F(JobWaitFoldersHostTest, ACollectionHoldsItsTablesTheReportSectionsOutputFilesAndUserReports)
{
    CFolderVorskLib* library = Library("VKDATA1");
    ASSERT_NE(library, nullptr);
    library->Populate();
    const std::vector<CFolderVorsk*> collections = Collections(*library);
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    collection->SetListView(&m_view);
    collection->SetTreeView(&m_tree);
    collection->Populate();
    ASSERT_GE(collection->GetChildCount(), 4);
    auto* tables = dynamic_cast<CFolderSubRoot*>(collection->GetChild(0));
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->GetFolderType(), CFolderSubRoot::kSQLTables);
    int sections = 0;
    for (int i = 1; i < collection->GetChildCount(); ++i)
        if (dynamic_cast<CFolderSection*>(collection->GetChild(i)))
            ++sections;
    EXPECT_GE(sections, 3) << "SUM sections, output files and user-defined reports";
    CFolder* output = collection->GetChild(collection->GetChildCount() - 2);
    CFolder* user = collection->GetChild(collection->GetChildCount() - 1);
    EXPECT_EQ(output->GetFolderType(), CFolderSection::kOutputFiles);
    EXPECT_EQ(output->GetValue(0), "Server side output files");
    // The user database's node, with its graphs, tables, overrides and other repositories.
    EXPECT_EQ(user->GetFolderType(), CFolderSection::kUserCategories);
    EXPECT_EQ(user->GetValue(0), "User defined reports");
    // Every row the list shows has its name.
    for (int i = 0; i < collection->GetChildCount(); ++i)
        EXPECT_FALSE(collection->GetChild(i)->GetValue(0).IsEmpty()) << "row " << i;
}

// The flags refresh of a collection queues the host's recomputation of its cached flags,
// and the queue's worker leaves the host's own answer in the cache.
TEST_F(JobWaitFoldersHostTest, UpdateFlagsQueuesTheRecomputationOfTheCachedFlags)
{
    CFolderVorskLib* library = Library("VKDATA1");
    ASSERT_NE(library, nullptr);
    library->Populate();
    const std::vector<CFolderVorsk*> collections = Collections(*library);
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.front();
    const CString name = collection->m_strCollectionName;
    const CString where = " WHERE LIBNAME = 'VKDATA1' AND COLNAME = '" + name + "' AND COLTYPE = 'VK'";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = 'X'" + where, nullptr));
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(collection->UpdateFlags(CString()));
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_EQ(queued.m_strCommand,
              "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNVKF4('VKDATA1', '" + name + "')" + where);
    EXPECT_EQ(queued.m_strExpectedResult, "Updated status flags successfully");
    const auto flags = [&where]
    {
        LookupRows rows;
        RunLookupQueryOnDataManager(
            kSystem, "SELECT FLAGS AS F, QZKMCNVKF4(LIBNAME, COLNAME) AS C FROM QUSRSYS/QAZKMCOLS" + where, {}, 1,
            nullptr, rows);
        return rows.rows.empty()
                   ? std::make_pair(CString(), CString("<none>"))
                   : std::make_pair(CString(rows.Value(0, "F")).Trim(), CString(rows.Value(0, "C")).Trim());
    };
    EXPECT_TRUE(PumpUntil([&] { return flags().first == flags().second; }, 60000)) << flags().first.ToStdString();
}

// A collection whose plan-cache link names a table that is gone drops the link and the
// library's cached rows on the host, in three statements, and shows no snapshot.
TEST_F(JobWaitFoldersHostTest, AStalePlanCacheLinkQueuesItsRemovalAndTheHostForgetsIt)
{
    CFolderVorskLib* library = Library("VKDATA1");
    ASSERT_NE(library, nullptr);
    library->Populate();
    const std::vector<CFolderVorsk*> collections = Collections(*library);
    ASSERT_FALSE(collections.empty());
    CFolderVorsk* collection = collections.back();
    const CString name = collection->m_strCollectionName;
    const CString link = "VKDATA1/QAZKMVKPC_" + name;
    RunStatementOnDataManager(kSystem, "DROP TABLE " + link, nullptr);
    ASSERT_TRUE(
        RunStatementOnDataManager(kSystem, "CREATE TABLE " + link + " (TBL CHAR(30), SNAPSHOT CHAR(30))", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO " + link + " (TBL, SNAPSHOT) VALUES('SQLPERF/GONESNAP', 'Dropped snapshot')", nullptr));
    const CString where = " WHERE LIBNAME = 'VKDATA1' AND COLNAME = '" + name + "' AND COLTYPE = 'VK'";
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNVKF4(LIBNAME, COLNAME)" + where, nullptr));
    // The list reads the flags with the link's position set.
    Refresh(*library);
    CFolderVorsk* linked = nullptr;
    for (CFolderVorsk* shown : Collections(*library))
        if (shown->m_strCollectionName == name)
            linked = shown;
    ASSERT_NE(linked, nullptr);
    linked->SetListView(&m_view);
    linked->SetTreeView(&m_tree);
    CRemoteDBCommand::Clear();
    linked->Populate();
    std::vector<CString> queued;
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        queued.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
    EXPECT_EQ(queued,
              (std::vector<CString>{"DROP TABLE " + link,
                                    "DELETE FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'",
                                    "DELETE FROM QUSRSYS/QAZKMLIBS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'"}));
    for (int i = 0; i < linked->GetChildCount(); ++i)
    {
        auto* child = dynamic_cast<CFolderCollection*>(linked->GetChild(i));
        EXPECT_FALSE(child && child->m_strCollectionLib == "SQLPERF") << "no snapshot child";
    }
    const auto count = [](const CString& sql)
    {
        LookupRows rows;
        RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows);
        return rows.rows.empty() ? -1 : TextToInt(CString(rows.Value(0, "N")).Trim());
    };
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteDBCommand::m_bRunning &&
                   count("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'") ==
                       0 &&
                   count("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'VKDATA1' AND TABLE_NAME = "
                         "'QAZKMVKPC_" +
                         name + "'") == 0;
        },
        60000));
}

namespace
{
// A host of release 7.1, which keeps no flags to recompute.
class JobWaitFolders710HostTest : public JobWaitFoldersHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = "V7R1M0";
        StartHost(options);
    }
};
} // namespace

// The root's own children in order on each release: the repository needs release 720.
TEST_F(JobWaitFoldersHostTest, TheRootShowsTheLibrariesTheDefinitionsAndTheRepositoryFirst)
{
    ASSERT_GE(m_root->GetChildCount(), 3);
    auto* libraries = dynamic_cast<CFolderVorskerSubRoot*>(m_root->GetChild(0));
    ASSERT_NE(libraries, nullptr);
    EXPECT_EQ(libraries->GetFolderType(), CFolderSubRoot::kLibraries);
    EXPECT_NE(dynamic_cast<CFolderVorskerDefinitions*>(m_root->GetChild(1)), nullptr);
    auto* repository = dynamic_cast<CFolderVorskerRepository*>(m_root->GetChild(2));
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetFolderType(), CFolderVorskerRepository::kFolderType);
}

// A definition the host does not keep is not removed: the host's messages show with the
// folder's text. The command length of the list is cut at 998 whatever the preference asks.
TEST_F(JobWaitFoldersHostTest, AFailedDefinitionRemovalShowsTheHostsMessagesAndTheCommandsAreCutAt998)
{
    std::vector<CString> errors;
    CVantrelRPC::SetErrorDialog([&errors](const RPCHostError& error)
                                { errors.push_back(error.m_strCaption + "\n" + error.m_strDetails); });
    CFolderVorskerDfn missing(m_root.get(), "NOSUCHDFN");
    missing.m_pUtil = m_util.get();
    EXPECT_EQ(missing.Delete(), FALSE);
    CVantrelRPC::SetErrorDialog(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.back().Find("Unable to remove the definition."), -1) << errors.back().ToStdString();
    EXPECT_NE(errors.back().Find("NOSUCHDFN"), -1) << errors.back().ToStdString();

    CVantrelPreferences::SetString("SQLMaxFieldBytes3", "5000", TRUE);
    EXPECT_EQ(CFolderVorskerDefinitions::CommandBytes(), CFolderVorskerDefinitions::kMostCommandBytes);
    CVantrelPreferences::SetString("SQLMaxFieldBytes3", "265", TRUE);
    EXPECT_EQ(CFolderVorskerDefinitions::CommandBytes(), 265);
}

TEST_F(JobWaitFolders710HostTest, TheRootOfAnOlderHostHasNoRepository)
{
    ASSERT_GE(m_root->GetChildCount(), 2);
    for (int i = 0; i < m_root->GetChildCount(); ++i)
        EXPECT_EQ(dynamic_cast<CFolderVorskerRepository*>(m_root->GetChild(i)), nullptr) << i;
}

TEST_F(JobWaitFolders710HostTest, UpdateFlagsQueuesNothingBelowRelease720)
{
    CFolderVorsk collection(nullptr, "VKDATA1", "VKVSUM1", kSystem, CString());
    collection.m_pUtil = m_util.get();
    ASSERT_EQ(collection.GetServerVRMNumber(), 710) << "the folder reaches the host";
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(collection.UpdateFlags(CString()));
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
}

// Deleting a user definition sends RMVVKDFN with the name as it stands, one and ten
// characters alike, and the host no longer keeps its row.
TEST_F(JobWaitFoldersHostTest, DeletingAUserDefinitionRemovesItsRowWithTheCollectorsCommand)
{
    CVantrelRPC* session = m_root->GetRPCConnection();
    ASSERT_NE(session, nullptr);
    const auto rows = [](const CString& name)
    {
        LookupRows found;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT VKDFNNAME FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = " + SqlLiteral(name), {}, 10, nullptr,
            found));
        return found.rows.size();
    };
    for (const char* name : {"D", "DFNTENCHAR"})
    {
        ASSERT_EQ(session->RunCommand(kSystem, CString("QSYS/ADDVKDFN DFN(") + name + ") COLITV(5)"), 0)
            << session->GetHostMessages().GetString();
        ASSERT_EQ(rows(name), 1u);
        CFolderVorskerDfn definition(m_root.get(), name);
        definition.m_pUtil = m_util.get();
        EXPECT_EQ(definition.Delete(), TRUE) << name;
        EXPECT_EQ(rows(name), 0u) << name;
        EXPECT_TRUE(Logged().contains(QString("CL command: QSYS/RMVVKDFN DFN(%1) returned 0").arg(name))) << name;
    }
}

// The definitions come 100 rows a block: the first run makes folders for its block only, and
// the rows the list scrolls to next come from the open cursor in name order.
TEST_F(JobWaitFoldersHostTest, TheDefinitionsComeInBlocksOfAHundredRowsAsTheListScrolls)
{
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                              CString::Formatted("INSERT INTO QUSRSYS/QAPYVKDFN (VKDFNNAME, VKDFNDESCR, "
                                                                 "VKDFNVERS, VKDFNCMD) VALUES('PAGE%03d', 'Paged', 1, "
                                                                 "'QSYS/ADDVKDFN DFN(PAGE%03d)')",
                                                                 i, i),
                                              nullptr));
    auto* definitions = dynamic_cast<CFolderVorskerDefinitions*>(m_root->GetChild(1));
    ASSERT_NE(definitions, nullptr);
    definitions->SetListView(&m_view);
    definitions->SetTreeView(&m_tree);
    definitions->Populate();
    CODBCDataManager* manager = definitions->GetDataManager();
    ASSERT_NE(manager, nullptr);
    const long records = manager->GetRecordCount();
    ASSERT_GE(records, 150);
    EXPECT_EQ(manager->GetCachedRowCount(), CFolderVorskerDefinitions::kFirstBlock);
    ASSERT_EQ(definitions->GetChildCount(), records);
    const auto made = [&](long row) { return (*definitions->m_pChildren)[static_cast<size_t>(row)] != nullptr; };
    EXPECT_TRUE(made(0) && made(99));
    EXPECT_FALSE(made(100)) << "folders only for the rows of the first block";

    m_view.m_iTop = 110;
    m_view.m_iLast = 140;
    manager->PrepareCache(110, 141);
    definitions->LoadNewRows();
    CString previous;
    for (long row = 0; row <= 140; ++row)
    {
        auto* definition = dynamic_cast<CFolderVorskerDfn*>((*definitions->m_pChildren)[static_cast<size_t>(row)]);
        ASSERT_NE(definition, nullptr) << "no folder for row " << row;
        EXPECT_LT(previous, definition->m_strDefinitionName) << "row " << row;
        previous = definition->m_strDefinitionName;
    }
    m_root.reset();
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME LIKE 'PAGE%'",
                                          nullptr));
}

namespace
{
// The demo host with its two repository libraries deleted.
class JobWaitFoldersWithoutRepositoryHostTest : public JobWaitFoldersHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
};
} // namespace

// Without any QZKMDR library the repository is still the root's third child and lists nothing.
TEST_F(JobWaitFoldersWithoutRepositoryHostTest, TheRepositoryOfAHostWithoutRepositoryLibrariesListsNothing)
{
    CVantrelRPC* session = m_root->GetRPCConnection();
    ASSERT_NE(session, nullptr);
    for (const char* library : {"QZKMDR01", "QZKMDR02"})
        ASSERT_EQ(session->RunCommand(kSystem, CString("QSYS/DLTLIB LIB(") + library + ")"), 0)
            << session->GetHostMessages().GetString();
    ASSERT_GE(m_root->GetChildCount(), 3);
    auto* repository = dynamic_cast<CFolderVorskerRepository*>(m_root->GetChild(2));
    ASSERT_NE(repository, nullptr);
    repository->SetListView(&m_view);
    repository->SetTreeView(&m_tree);
    EXPECT_TRUE(repository->BuildList());
    EXPECT_EQ(repository->GetChildCount(), 0);
}
