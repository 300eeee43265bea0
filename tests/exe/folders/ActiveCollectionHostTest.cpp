// The active collection of a collector on a demo host: the system collector's current
// collection, the process watcher's month table, the job-wait monitor list (a monitor
// whose job waits on a message is passed over), and a command carried out on a
// temporary collection folder of the collector.
#include "DemoMonitorsSuite.h"
#include "CodeLookups.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "FolderTestSupport.h"
#include "PumpUntil.h"
#include "SqlDataManagerFactory.h"
#include "SystemCache.h"
#include "TestComponentCS.h"
#include "Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// A root that keeps the texts its folder messages show and names a job.
class MessageRoot : public TestCSRoot
{
public:
    using TestCSRoot::TestCSRoot;
    int SetMessage(const CString& text, int kind, int, int, BOOL, BOOL) override
    {
        m_messages.push_back(text);
        return kind;
    }
    CString GetJobName() override { return "123456/QUSER/QZDASOINIT"; }
    std::vector<CString> m_messages;
};

// What the temporary collection folders were made for and asked to do.
struct MadeLog
{
    std::vector<CString> made;  // "library/collection"
    std::vector<CString> calls; // "LocateJob job", "GraphJob job", ...
    int destroyed = 0;
};

class RecordingCollection : public TestCSCollection
{
public:
    RecordingCollection(CFolder* parent, const CString& library, const CString& collection, MadeLog& log)
        : TestCSCollection(parent, library, collection), m_log(log)
    {
        m_log.made.push_back(library + "/" + collection);
    }
    ~RecordingCollection() override { ++m_log.destroyed; }
    bool LocateJob(const CString& job) override { return m_log.calls.push_back("LocateJob " + job), true; }
    void GraphJob(const CString& job) override { m_log.calls.push_back("GraphJob " + job); }
    void GraphAllJobs() override { m_log.calls.push_back("GraphAllJobs"); }

private:
    MadeLog& m_log;
};

class ActiveCollectionHostTest : public DemoMonitorsSuite
{
protected:
    void SetUp() override
    {
        DemoMonitorsSuite::SetUp();
        TestComponentCS::Install();
        m_util = std::make_unique<CUtil>(kSystem, TestComponentCS::kComponentType, &m_view);
        m_view.m_pUtil = m_util.get();
        m_root = std::make_unique<MessageRoot>(kSystem);
        m_root->SetListView(&m_view);
    }
    void TearDown() override
    {
        CFolderMakers::Register(FolderRole::ActiveCollection, "VK", nullptr);
        m_root.reset();
        TestComponentCS::Uninstall();
        m_view.m_pUtil = nullptr;
        m_util.reset();
        AppHostSuite::TearDown();
    }
    void RecordMadeFolders()
    {
        CFolderMakers::Register(FolderRole::ActiveCollection, "VK",
                                [this](const FolderMakeArgs& args) -> CFolder*
                                { return new RecordingCollection(args.parent, args.library, args.collection, m_made); });
    }

    TestListView m_view;
    std::unique_ptr<CUtil> m_util;
    std::unique_ptr<MessageRoot> m_root;
    MadeLog m_made;
};

class ActiveCollectionOldHostTest : public ActiveCollectionHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.release = "V7R2M0";
        StartHost(options);
    }
};
} // namespace

TEST_F(ActiveCollectionHostTest, TheSystemCollectorsIsTheHostsCurrentCollection)
{
    LookupRows current;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT CURCOL_LIB, CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO", {},
                                            1, nullptr, current));
    ASSERT_EQ(current.rows.size(), 1u);
    ASSERT_TRUE(m_root->SetActiveCollection(5));
    EXPECT_EQ(m_root->GetActiveLibrary(), current.Value(0, "CURCOL_LIB").Trim());
    EXPECT_EQ(m_root->GetActiveCollection(), current.Value(0, "CURCOL").Trim());
    EXPECT_FALSE(m_root->GetActiveCollection().IsEmpty());
}

TEST_F(ActiveCollectionHostTest, TheProcessWatchersMonthTableMustExistOnTheDefaultSystem)
{
    CSystemCache::SetDefaultSystem("OTHERSYS", CString());
    EXPECT_FALSE(m_root->SetActiveCollection(24)) << "not the default system";

    CSystemCache::SetDefaultSystem(kSystem, CString());
    const QDate today = QDate::currentDate();
    const CString month = CString::Formatted("%04d_%02d", today.year(), today.month());
    EXPECT_FALSE(m_root->SetActiveCollection(24)) << "no month table yet";
    EXPECT_EQ(m_root->GetActiveCollection(), month);
    EXPECT_EQ(m_root->GetActiveLibrary(), "QUSRSYS");
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE QUSRSYS/HSKLDTL_" + month + " (PID INTEGER)", nullptr));
    EXPECT_TRUE(m_root->SetActiveCollection(24));
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/HSKLDTL_" + month, nullptr);
}

TEST_F(ActiveCollectionHostTest, AJobWaitCommandRunsOnATemporaryFolderOfTheActiveMonitorsCollection)
{
    // The demo's server library was built before the data areas: the monitor list answers.
    ASSERT_TRUE(m_root->SetActiveCollection(1));
    EXPECT_EQ(m_root->GetActiveCollection(), "M007");
    EXPECT_FALSE(m_root->GetActiveLibrary().IsEmpty());

    EXPECT_FALSE(m_root->OpenActiveCollection(1, 0)) << "no collection folder for the collector";
    EXPECT_EQ(m_root->m_messages, (std::vector<CString>{"This function not yet implemented."}));

    RecordMadeFolders();
    ASSERT_TRUE(m_root->OpenActiveCollection(1, 0));
    const CString job = "123456/QUSER/QZDASOINIT";
    EXPECT_EQ(m_made.made, (std::vector<CString>{m_root->GetActiveLibrary() + "/M007"}));
    EXPECT_EQ(m_made.calls, (std::vector<CString>{"LocateJob " + job, "GraphJob " + job}));
    EXPECT_EQ(m_made.destroyed, 1);

    m_made = MadeLog();
    ASSERT_TRUE(m_root->OpenActiveCollection(1, 9));
    EXPECT_EQ(m_made.made.size(), 1u);
    EXPECT_EQ(m_made.calls, (std::vector<CString>{"LocateJob " + job})) << "action 9 does nothing else";
    EXPECT_EQ(m_made.destroyed, 1);

    // Job pairs: the collection's own job-pair dialog over its "ODG" graphs, none preset.
    std::vector<CString> asked;
    JobPairLinks().runDialog = [&](CFolderCollection* collection, const std::vector<CString>* collections,
                                   IVantrelWindow*, const CString& category, const CString& graph)
    {
        asked.push_back((collections && collections->size() == 1 ? collections->front() : CString("?")) + " " +
                        collection->m_strCollectionName + " " + category + "," + graph);
        return TRUE;
    };
    m_made = MadeLog();
    const bool opened = m_root->OpenActiveCollection(1, 4);
    JobPairLinks() = CJobPairLinks();
    EXPECT_TRUE(opened);
    EXPECT_EQ(asked, (std::vector<CString>{m_root->GetActiveLibrary() + "/M007 M007 ODG,"}));
    EXPECT_EQ(m_made.destroyed, 1);

    // Report generation: the active collection alone, its reports opened through the list.
    std::vector<CString> generated;
    ReportGenerationLink().Set(
        [&generated](CFolderCollection& folder, const ReportGenerationStart& start)
        {
            generated.push_back(folder.m_strCollectionName +
                                CString::Formatted(" %d %d", static_cast<int>(start.collections.size()),
                                                   static_cast<int>(start.fromTree)));
            return TRUE;
        });
    m_made = MadeLog();
    const bool generating = m_root->OpenActiveCollection(1, 6);
    ReportGenerationLink().Set(nullptr);
    EXPECT_TRUE(generating);
    EXPECT_EQ(generated, (std::vector<CString>{"M007 1 0"}));
    EXPECT_EQ(m_made.destroyed, 1);
}

// Last in the suite: it deletes the demo's active job-wait monitor.
TEST_F(ActiveCollectionHostTest, AMonitorWaitingOnAMessageIsPassedOver)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMVKDLTM ('M')", nullptr));
    EXPECT_FALSE(m_root->SetActiveCollection(1)) << "the other job-wait monitor waits on a message";
    EXPECT_TRUE(m_root->GetActiveCollection().IsEmpty());
    RecordMadeFolders();
    EXPECT_TRUE(m_root->OpenActiveCollection(1, 0));
    EXPECT_TRUE(m_made.made.empty());
    ASSERT_EQ(m_root->m_messages.size(), 1u);
    EXPECT_EQ(m_root->m_messages[0].Find("An active "), 0);
    EXPECT_NE(m_root->m_messages[0].Find(" collection was not detected on this system."), -1);
}

TEST_F(ActiveCollectionOldHostTest, ASevenTwoHostGetsTheReleaseMessageAndNoFolder)
{
    RecordMadeFolders();
    EXPECT_FALSE(m_root->OpenActiveCollection(1, 0));
    EXPECT_TRUE(m_made.made.empty());
    EXPECT_EQ(m_root->m_messages, (std::vector<CString>{"This feature requires Halvos 7.3 or higher."}));
}

// Transfer definitions need 7.3: below it the root lists none, its other children stay.
TEST_F(ActiveCollectionOldHostTest, ASevenTwoRootListsNoTransferDefinitions)
{
    std::vector<CString> names;
    for (const TestComponentCS::RootChild& child : TestComponentCS::RootChildren(kSystem))
        names.push_back(child.name);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[1], "SQL tables");
    EXPECT_EQ(names[2], "Monitors");
    EXPECT_EQ(std::count(names.begin(), names.end(), CString("FTP definitions")), 0);
}

namespace
{
// A host whose server library was built on the day the active members moved into data areas.
class ActiveCollectionDataAreaHostTest : public ActiveCollectionHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.allServerLibraries = true;
        StartHost(options);
    }
    static bool RunCommand(const CString& command)
    {
        CString quoted = command;
        quoted.Replace("'", "''");
        return RunStatementOnDataManager(kSystem, "CALL QSYS2/QCMDEXC('" + quoted + "')", nullptr);
    }
    static CString DataArea(const char* name, const char* library = "QZKMGUI")
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                CString("SELECT DATA_AREA_VALUE FROM QSYS2/DATA_AREA_INFO WHERE "
                                                        "DATA_AREA_LIBRARY = '") +
                                                    library + "' AND DATA_AREA_NAME = '" + name + "'",
                                                {}, 2, nullptr, rows));
        return rows.rows.empty() ? CString() : rows.Value(0, "DATA_AREA_VALUE");
    }
};
} // namespace

TEST_F(ActiveCollectionDataAreaHostTest, ABuildOfTheDataAreasDayReadsThemAndTheCollectorsJob)
{
    // The collectors' components read the build of the watcher's server library.
    CString level = DataArea("QZKMVRM", "ROVADEZ");
    ASSERT_GE(level.Find("2022-07-15"), 0) << "[" << level << "] " << DataArea("ACTVKMON");
    level.Replace("2022-07-15", "2023-01-13");
    ASSERT_TRUE(RunCommand("CHGDTAARA DTAARA(ROVADEZ/QZKMVRM) VALUE('" + level.TrimRight() + "')"));
    ASSERT_EQ(DataArea("ACTVKMON"), "M007      VKDATA1");
    // The data area names the monitor that waits on a message: its job is there, so it counts.
    ASSERT_TRUE(RunCommand("CHGDTAARA DTAARA(QZKMGUI/ACTVKMON) VALUE('WAITMON003VKDATA1')"));
    // A folder made now reads the server library's new build.
    m_root = std::make_unique<MessageRoot>(kSystem);
    m_root->SetListView(&m_view);
    // As a component window's document names its system.
    m_root->EditDocument().m_strSystemName = kSystem;
    const ServerLevelRecord* built = m_root->EditDocument().GetServerVRM(FALSE);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->m_strBuildStamp.Left(10), "2023-01-13");

    ASSERT_TRUE(m_root->SetActiveCollection(1));
    EXPECT_EQ(m_root->GetActiveCollection(), "WAITMON003") << "the monitor list would have passed it over";
    EXPECT_EQ(m_root->GetActiveLibrary(), "VKDATA1");
    ASSERT_TRUE(m_root->SetActiveCollection(0));
    EXPECT_EQ(m_root->GetActiveCollection(), "GVMON002");
    EXPECT_EQ(m_root->GetActiveLibrary(), "PEXDATA");
    EXPECT_FALSE(m_root->SetActiveCollection(7)) << "no data area notes a disk monitor's member";
    EXPECT_TRUE(m_root->GetActiveCollection().IsEmpty());

    // A member no monitor writes now gives no job: nothing is active.
    ASSERT_TRUE(RunCommand("CHGDTAARA DTAARA(QZKMGUI/ACTVKMON) VALUE('M006      VKDATA1')"));
    EXPECT_FALSE(m_root->SetActiveCollection(1));
}
