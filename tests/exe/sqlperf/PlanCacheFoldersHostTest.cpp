// The plan-cache tree on the demo host (seed 1): the root's children, the snapshot and SQL
// monitor lists from the host's monitor catalogue, the plan-cache services the root's
// commands call, and a catalogue report of a snapshot run on the host.
#include "PlanCacheHostSuite.h"

#include "FolderLinks.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderPlanCacheVantrelReport.h"
#include "FolderRAZOVCol.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "QueueRuns.h"
#include "RemoteDBCommand.h"
#include "VantrelRPC.h"
#include "ReportCatalog.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace
{
class PlanCacheFoldersHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        InstallFolderReportLinks();
        m_root = MakeRoot();
    }
    void TearDown() override
    {
        m_list.reset();
        m_util.reset();
        m_root.reset();
        FolderReportLinks() = CFolderReportLinks();
        CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", 1, TRUE);
        PlanCacheHostSuite::TearDown();
    }
    // The list of the kind, built on the host: its folders by table.
    template <class Folder> std::map<CString, Folder*> List(int kind)
    {
        m_list = std::make_unique<CFolderPlanCacheSubRoot>(m_root.get(), kind, CString());
        m_list->SetOwnerWindow(m_window.get());
        m_util = std::make_unique<CUtil>(kSystem, kind == 4 ? 8 : 9, m_window.get());
        m_list->m_pUtil = m_util.get();
        m_list->Populate();
        std::map<CString, Folder*> folders;
        for (int i = 0; i < m_list->GetChildCount(); ++i)
            if (auto* folder = dynamic_cast<Folder*>(m_list->GetChild(i)))
                folders[folder->GetSnapshotFile()] = folder;
        return folders;
    }
    std::unique_ptr<CFolderPlanCache> m_root;
    std::unique_ptr<CFolderPlanCacheSubRoot> m_list;
    std::unique_ptr<CUtil> m_util;
};
} // namespace

TEST_F(PlanCacheFoldersHostTest, TheSnapshotListShowsEachRecordedTableOnceAndPassesOverTheOthers)
{
    auto snapshots = List<CFolderPlanCacheCol>(0);
    // QTEMP, the dropped table, the one in a library whose name holds QSYS and the monitors
    // are not listed.
    ASSERT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'APPQSYS' AND TABLE_NAME = "
                    "'PCSYSLIB'",
                    "N"),
              "1");
    ASSERT_EQ(snapshots.size(), 3u) << Logged().right(2000).toStdString();
    ASSERT_TRUE(snapshots.count("PCSNAP1") && snapshots.count("PCSNAP2") && snapshots.count("PCOLD1"));

    // The table of two records: the larger name, the first start and the last end.
    CFolderPlanCacheCol* nightly = snapshots["PCSNAP2"];
    EXPECT_EQ(nightly->m_strSnapshotName, "Nightly plan cache 2");
    EXPECT_EQ(nightly->GetValueByName("TABLE_TEXT"), "Nightly plan cache");
    EXPECT_EQ(nightly->GetValueByName("CREATEDBY"), "PERFADM");
    EXPECT_EQ(nightly->GetValueByName("STATUS"), "Ready");
    EXPECT_EQ(nightly->GetFolderType(), 48);
    const CString first = Value("SELECT MIN(QQTIME) AS T FROM SQLPERF/PCSNAP2", "T");
    const CString last = Value("SELECT MAX(QQTIME) AS T FROM SQLPERF/PCSNAP2", "T");
    EXPECT_EQ(nightly->GetValueByName("STARTTIME").Left(19), first.Left(19));
    EXPECT_EQ(nightly->GetValueByName("ENDTIME").Left(19), last.Left(19));
    // The table's comment links the newest ended job-wait collection.
    EXPECT_FALSE(nightly->m_strLinkLibrary.IsEmpty());
    EXPECT_FALSE(nightly->m_strLinkCollection.IsEmpty());

    // A year old: its own type and status.
    EXPECT_EQ(snapshots["PCOLD1"]->GetFolderType(), 105);
    EXPECT_EQ(snapshots["PCOLD1"]->GetValueByName("STATUS"), "Old - Ready");
    // Recorded before its times were known: listed without a start.
    EXPECT_EQ(snapshots["PCSNAP1"]->GetValueByName("STARTTIME"), "");

    // Without the old data the year-old snapshot goes; the one without a start stays.
    CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", 0, TRUE);
    snapshots = List<CFolderPlanCacheCol>(0);
    EXPECT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots.count("PCOLD1"), 0u);
    EXPECT_EQ(snapshots.count("PCSNAP1"), 1u);
}

TEST_F(PlanCacheFoldersHostTest, TheMonitorListSkipsQdbpmAndEventMonitors)
{
    auto monitors = List<CFolderRAZOVCol>(4);
    ASSERT_EQ(monitors.size(), 2u) << Logged().right(2000).toStdString();
    ASSERT_TRUE(monitors.count("DBMON1") && monitors.count("DBMON2"));
    EXPECT_EQ(monitors["DBMON2"]->m_strMonitorName, "Order entry monitor");
    EXPECT_EQ(monitors["DBMON2"]->GetDocument().m_strComponentCode, "DB");
}

TEST_F(PlanCacheFoldersHostTest, TheRootListsTheLivePlanCacheTheSnapshotsAndInInternalModeTheMonitors)
{
    m_root->Populate();
    ASSERT_GE(m_root->GetChildCount(), 2);
    EXPECT_EQ(m_root->GetChild(0)->GetValue(0), "System plan cache");
    EXPECT_EQ(m_root->GetChild(1)->GetValue(0).Left(20), "Plan cache snapshots");
    for (int i = 0; i < m_root->GetChildCount(); ++i)
        EXPECT_NE(m_root->GetChild(i)->GetValue(0).Left(6), "DBMONs");
    // The live plan cache lists its own catalogue sections, not the snapshots'.
    CFolder* live = m_root->GetChild(0);
    live->Populate();
    std::vector<CString> sections;
    for (int i = 0; i < live->GetChildCount(); ++i)
        sections.push_back(live->GetChild(i)->GetValue(0));
    EXPECT_EQ(sections, (std::vector<CString>{"Statement graphs", "Statement reports"}));
    // Each of its reports once.
    ASSERT_EQ(live->GetChildCount(), 2);
    CFolder* reports = live->GetChild(1);
    reports->Populate();
    std::vector<CString> names;
    for (int i = 0; i < reports->GetChildCount(); ++i)
        names.push_back(reports->GetChild(i)->GetValue(0));
    EXPECT_EQ(names, (std::vector<CString>{"Statements by elapsed time", "Plans by total time", "Statements by job"}));
}

TEST_F(PlanCacheFoldersHostTest, TheSizeThresholdTakesTheLeadingWholeNumberAbove50)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        const char* statement;
    };
    const Case cases[] = {{"", false, ""},
                          {"abc", false, ""},
                          {"50", false, ""},
                          {"51", true, "CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(51)"},
                          {"51abc", true, "CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(51)"},
                          {"100) ; DROP", true, "CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(100)"}};
    for (const Case& c : cases)
    {
        CString statement;
        CString message;
        EXPECT_EQ(CFolderPlanCache::SizeStatement(c.typed, statement, message) != FALSE, c.accepted) << c.typed;
        EXPECT_EQ(statement, c.statement) << c.typed;
        if (!c.accepted)
        {
            EXPECT_EQ(message, CString("Change plan cache size threshold value of ") + c.typed + " not valid.");
        }
    }
    // The host keeps the threshold the call gives it.
    EXPECT_TRUE(Execute("CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(51)"));
    EXPECT_FALSE(Execute("CALL QSYS2/CHANGE_PLAN_CACHE_SIZE('abc')"));
}

TEST_F(PlanCacheFoldersHostTest, ADumpAndTheFixupGiveAListedSnapshotWithItsSystemAndTimes)
{
    ASSERT_TRUE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCNEW1')"));
    ASSERT_TRUE(Execute(CFolderPlanCache::SnapshotFixupStatement("SQLPERF", "PCNEW1")));
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = "
                    "'PCNEW1'",
                    "N"),
              "1");
    const CString first = Value("SELECT MIN(QQTIME) AS T FROM SQLPERF/PCNEW1", "T");
    ASSERT_GE(first.GetLength(), 19);
    EXPECT_EQ(Value("SELECT DATE_00001 FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'PCNEW1'", "DATE_00001"),
              first.Left(4) + first.Mid(5, 2) + first.Mid(8, 2));
    EXPECT_EQ(Value("SELECT DATA_00001 FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'PCNEW1'", "DATA_00001")
                  .CompareNoCase(kSystem),
              0);
    auto snapshots = List<CFolderPlanCacheCol>(0);
    EXPECT_EQ(snapshots.count("PCNEW1"), 1u);

    // Clearing empties the plan cache: the next dump holds no statement.
    ASSERT_TRUE(Execute("CALL QSYS2/CLEAR_PLAN_CACHE()"));
    ASSERT_TRUE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCNEW2')"));
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCNEW2", "N"), "0");
    EXPECT_FALSE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('NOSUCHLIB', 'PCNEW3')"));
}

TEST_F(PlanCacheFoldersHostTest, ASnapshotsCatalogueReportRunsOverItsTable)
{
    auto snapshots = List<CFolderPlanCacheCol>(0);
    ASSERT_TRUE(snapshots.count("PCSNAP2"));
    CFolderPlanCacheCol* nightly = snapshots["PCSNAP2"];
    nightly->SetOwnerWindow(m_window.get());
    nightly->Populate();
    CFolder* report = nullptr;
    for (int i = 0; i < nightly->GetChildCount() && !report; ++i)
    {
        CFolder* section = nightly->GetChild(i);
        if (section->GetValue(0) != "Statement reports")
            continue;
        section->Populate();
        // Each of the section's reports once: the three of the graphs and the one with values.
        std::vector<CString> names;
        for (int j = 0; j < section->GetChildCount(); ++j)
            names.push_back(section->GetChild(j)->GetValue(0));
        EXPECT_EQ(names.size(), 4u);
        EXPECT_EQ(std::set<CString>(names.begin(), names.end()).size(), names.size());
        for (int j = 0; j < section->GetChildCount() && !report; ++j)
            if (dynamic_cast<CFolderPlanCacheVantrelReport*>(section->GetChild(j)) && !section->GetChild(j)->OpensGraph())
                report = section->GetChild(j);
    }
    ASSERT_NE(report, nullptr) << "the catalogue's statement section lists its reports";
    std::unique_ptr<CVantrelQueryDefinition> definition(
        static_cast<CFolderPlanCacheVantrelReport*>(report)->CreateDefinition());
    ASSERT_NE(definition, nullptr);
    auto* planCache = dynamic_cast<CPlanCacheDataDefinition*>(definition.get());
    ASSERT_NE(planCache, nullptr);
    EXPECT_EQ(planCache->m_strFileName, "PCSNAP2");
    EXPECT_TRUE(planCache->m_bSnapshotCollection);
    ASSERT_TRUE(planCache->PrepareDefinition());
    EXPECT_LT(planCache->m_strSQL.Find("<<"), 0) << planCache->m_strSQL.GetString();
    const LookupRows rows = Query(planCache->m_strSQL);
    EXPECT_GT(rows.rows.size(), 0u) << planCache->m_strSQL.GetString();
}

// A monitor's and a snapshot's Delete, run by the queue's worker: each drops its own table and
// only its kind of record, also under a name with an apostrophe; the live plan cache is kept.
TEST_F(PlanCacheFoldersHostTest, DeletingAMonitorOrASnapshotDropsItsTableAndOnlyItsKindOfRecord)
{
    CRemoteDBCommand::Clear();
    const char* copies[] = {"DBDEL1", "PCDEL1"};
    for (const char* table : copies)
        ASSERT_TRUE(Execute(CString("CREATE TABLE SQLPERF/") + table + " AS (SELECT * FROM SQLPERF/DBMON1) WITH DATA"));
    // One name, both kinds: each Delete takes only its own kind's record.
    ASSERT_TRUE(Execute("INSERT INTO QUSRSYS/QAUGDBPMD2 (NAME_00001, SAVED00001, SAVE_00001, FREE_00001) VALUES "
                        "('Ann''s runs', 'DBDEL1', 'SQLPERF', 'STRDBMON'), ('Ann''s runs', 'PCDEL1', 'SQLPERF', 'PLAN')"));
    auto named = [&](const char* kind)
    {
        return Value(CString("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE NAME_00001 = 'Ann''s runs' AND "
                             "FREE_00001 ") +
                         kind,
                     "N");
    };
    auto tables = [&](const char* table)
    {
        return Value(CString("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND "
                             "TABLE_NAME = '") +
                         table + "'",
                     "N");
    };
    List<CFolderRAZOVCol>(4);
    CFolderRAZOVCol monitor(m_list.get(), "SQLPERF", "Ann's runs", "DBDEL1", kSystem, "ANALYST", "", "", "", "");
    EXPECT_EQ(monitor.Delete(), TRUE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand.Left(10), "DROP TABLE");
    CRemoteDBCommand::StartThread();
    ExpectQueueRan<CRemoteDBCommand>();
    EXPECT_EQ(tables("DBDEL1"), "0");
    EXPECT_EQ(named("<> 'PLAN'"), "0");
    EXPECT_EQ(named("= 'PLAN'"), "1") << "the snapshot of the same name keeps its record";
    EXPECT_EQ(tables("PCDEL1"), "1");

    CRemoteDBCommand::Clear();
    m_root->Populate();
    auto* live = dynamic_cast<CFolderPlanCacheCol*>(m_root->GetChild(0));
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->Delete(), FALSE);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0) << "the live plan cache queues nothing";
    CFolderPlanCacheCol snapshot(m_list.get(), "SQLPERF", "Ann's runs", "PCDEL1", kSystem, "ANALYST", "", "", "", "");
    EXPECT_EQ(snapshot.Delete(), TRUE);
    CRemoteDBCommand::StartThread();
    ExpectQueueRan<CRemoteDBCommand>();
    EXPECT_EQ(tables("PCDEL1"), "0");
    EXPECT_EQ(named("= 'PLAN'"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'DBMON1'", "N"), "1")
        << "the copied monitor keeps its record";
    CRemoteDBCommand::Clear();
}

// An active monitor's End ends both of its jobs on the host; an inactive one ends none, and
// a second job that is not a qualified name answers FALSE after the first has ended.
TEST_F(PlanCacheFoldersHostTest, EndingAnActiveMonitorEndsBothOfItsJobsOnTheHost)
{
    List<CFolderRAZOVCol>(4);
    CFolderRAZOVCol monitor(m_list.get(), "SQLPERF", "Live monitor", "DBMON1", kSystem, "ANALYST", "", "", "", "");
    CVantrelRPC* session = monitor.GetRPCConnection();
    ASSERT_NE(session, nullptr);
    // Three waiting batch jobs stand for the monitor's jobs; their qualified names from the host.
    std::map<CString, CString> jobs;
    for (const char* name : {"MONJOB1", "MONJOB2", "MONJOB3"})
        ASSERT_EQ(session->RunCommand(kSystem, CString("QSYS/SBMJOB CMD(QSYS/DLYJOB DLY(600)) JOB(") + name + ")"), 0)
            << name;
    const auto active = [&]
    {
        std::map<CString, CString> found;
        const LookupRows rows = Query("SELECT JOB_NAME FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A");
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            // number/user/name as the qualified 26 characters: name, user, number.
            const CString job = CString(rows.Value(row, "JOB_NAME")).Trim();
            const int first = job.Find('/');
            const int second = job.Find('/', first + 1);
            if (first < 0 || second < 0)
                continue;
            CString name = job.Mid(second + 1);
            CString user = job.Mid(first + 1, second - first - 1);
            if (name.Left(6) != "MONJOB")
                continue;
            while (name.GetLength() < 10)
                name += " ";
            while (user.GetLength() < 10)
                user += " ";
            found[job.Mid(second + 1)] = name + user + job.Left(first);
        }
        return found;
    };
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            jobs = active();
            return jobs.size() == 3;
        },
        60000))
        << jobs.size() << " of the three submitted jobs are active";
    monitor.m_strJob1 = jobs["MONJOB1"];
    monitor.m_strJob2 = jobs["MONJOB2"];
    ASSERT_EQ(monitor.m_strJob1.GetLength(), 26) << monitor.m_strJob1.GetString();

    EXPECT_EQ(monitor.EndCollection(), FALSE) << "a monitor that is not active ends nothing";
    EXPECT_EQ(active().size(), 3u);
    monitor.SetActive(true);
    EXPECT_EQ(monitor.EndCollection(), TRUE);
    EXPECT_TRUE(PumpUntil([&] { return active().size() == 1; }, 60000));
    EXPECT_EQ(active().count("MONJOB3"), 1u) << "only the monitor's own jobs end";

    // A second job that is no qualified name: the first is ended, the answer is FALSE.
    monitor.m_strJob1 = jobs["MONJOB3"];
    monitor.m_strJob2 = "MONJOB9";
    EXPECT_EQ(monitor.EndCollection(), FALSE);
    EXPECT_TRUE(PumpUntil([&] { return active().empty(); }, 60000));
}

// A creating system the host records as "R" or as digits beginning "0000" is no system name:
// the list shows none; a real name stays.
TEST_F(PlanCacheFoldersHostTest, ACreatingSystemOfROrZerosIsShownAsNone)
{
    const struct
    {
        const char* table;
        const char* recorded;
        const char* shown;
    } rows[] = {{"PCSYSR", "R", ""}, {"PCSYS0", "00001234", ""}, {"PCSYSN", "SIMHOST", "SIMHOST"}};
    for (const auto& row : rows)
    {
        ASSERT_TRUE(
            Execute(CString("CREATE TABLE SQLPERF/") + row.table + " AS (SELECT * FROM SQLPERF/PCSNAP1) WITH DATA"));
        ASSERT_TRUE(Execute(CString("INSERT INTO QUSRSYS/QAUGDBPMD2 (NAME_00001, SAVED00001, SAVE_00001, FREE_00001, "
                                    "DATA_00001, DATE_00001, TIME_00001, DATE_00002, TIME_00002) VALUES ('System ") +
                            row.recorded + "', '" + row.table + "', 'SQLPERF', 'PLAN', '" + row.recorded +
                            "', '20261201', '100000', '20261201', '110000')"));
    }
    const auto snapshots = List<CFolderPlanCacheCol>(0);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.table);
        const auto found = snapshots.find(row.table);
        ASSERT_NE(found, snapshots.end());
        EXPECT_EQ(found->second->GetValueByName("CREATED_SYSTEM"), row.shown);
        EXPECT_EQ(found->second->m_strCollectionSystem, row.shown);
        EXPECT_EQ(found->second->GetValueByName("STARTTIME").Left(19), "2026-12-01-10.00.00");
    }
    for (const auto& row : rows)
    {
        EXPECT_TRUE(Execute(CString("DROP TABLE SQLPERF/") + row.table));
        EXPECT_TRUE(Execute(CString("DELETE FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = '") + row.table + "'"));
    }
}
