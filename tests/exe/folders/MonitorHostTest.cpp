// The monitors of the demo host through the system-collection component's "Monitors"
// sub-root: the server routine's list with the jobs' states, the deletion through the SQL
// queue and the removal of the monitor's schedule entries, refused by the host without
// job control.
#include "DemoMonitorsSuite.h"
#include "Disk.h"
#include "FolderCollection.h"
#include "JobWait.h"
#include "SysColl.h"
#include "Trace.h"
#include "CodeLookups.h"
#include "FolderMonitor.h"
#include "FolderSaveFile.h"
#include "FolderScheduledJob.h"
#include "FolderSubRoot.h"
#include "CMenu.h"
#include "ExplorerViewClasses.h"
#include "FoldersResourceIds.h"
#include "MonitorResourceIds.h"
#include "FolderTestSupport.h"
#include "PumpUntil.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ScheduleEntryList.h"
#include "SqlDataManagerFactory.h"
#include "TestComponentCS.h"
#include "Util.h"
#include "CView.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualListView.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace
{
class MonitorHostTest : public DemoMonitorsSuite
{
protected:
    void SetUp() override
    {
        DemoMonitorsSuite::SetUp();
        TestComponentCS::Install();
        m_util = std::make_unique<CUtil>(kSystem, TestComponentCS::kComponentType, &m_view);
        m_view.m_pUtil = m_util.get();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        m_root.reset();
        TestComponentCS::Uninstall();
        m_view.m_pUtil = nullptr;
        m_util.reset();
        AppHostSuite::TearDown();
    }

    // The root's "Monitors" sub-root, listed afresh.
    CFolderSubRoot* Monitors()
    {
        m_root = std::make_unique<TestCSRoot>(kSystem);
        m_root->Populate();
        for (int i = 0; i < m_root->GetChildCount(); ++i)
            if (auto* sub = dynamic_cast<CFolderSubRoot*>(m_root->GetChild(i));
                sub && sub->GetFolderType() == CFolderSubRoot::kMonitors)
            {
                sub->SetListView(&m_view);
                sub->Populate();
                return sub;
            }
        return nullptr;
    }

    static std::map<CString, CFolderMonitor*> ByName(CFolder& monitors)
    {
        std::map<CString, CFolderMonitor*> byName;
        for (int i = 0; i < monitors.GetChildCount(); ++i)
            if (auto* monitor = dynamic_cast<CFolderMonitor*>(monitors.GetChild(i)))
                byName[monitor->GetValue(0)] = monitor;
        return byName;
    }

    // Entry number to effective command, as the host lists them now.
    std::map<CString, CString> ScheduleEntries()
    {
        std::vector<ScheduleEntryRow> rows;
        EXPECT_EQ(CScheduleEntryList::ReadEntries(Session(), rows), CScheduleEntryList::Result::Read);
        std::map<CString, CString> entries;
        for (const ScheduleEntryRow& row : rows)
            entries[row.m_strEntryNumber] = row.m_strCommand;
        return entries;
    }

    std::vector<CString> StoredEntries()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT ENTRY FROM QGPL/QAZKMJBSCD ORDER BY ENTRY", {}, 100,
                                                nullptr, rows));
        std::vector<CString> entries;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            entries.push_back(rows.Value(row, "ENTRY").Trim());
        return entries;
    }

    // Runs the SQL queue until its last record has completed and the worker ended.
    void RunSqlQueue()
    {
        const int last = CRemoteDBCommand::GetCommandCount() - 1;
        ASSERT_GE(last, 0);
        CRemoteDBCommand::StartThread();
        EXPECT_TRUE(PumpUntil(
            [last] {
                return !CRemoteDBCommand::m_bRunning &&
                       !CRemoteDBCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty();
            },
            60000));
    }

    TestListView m_view;
    std::unique_ptr<CUtil> m_util;
    std::unique_ptr<TestCSRoot> m_root;
};

// The same demo host again for the suites that change it.
class MonitorDeleteHostTest : public MonitorHostTest
{
protected:
    static void SetUpTestSuite() { MonitorHostTest::SetUpTestSuite(); }
};
} // namespace

TEST(MonitorStatusRules, CodeAndTextFollowTheJobStates)
{
    const struct
    {
        const char* code;
        const char* jobStatus;
        const char* activeStatus;
        const char* wantCode;
        const char* wantText;
    } cases[] = {
        {"A", "*OUTQ", "RUN", "C", "Ended"},
        {"A", "*COMPLETE", "", "C", "Ended"},
        {"A", "*ACTIVE", "MSGW", "A", "Failed (contact service)"},
        {"A", "*ACTIVE", "DEQW", "A", "Active - DEQW"},
        {"X", "*JOBQ", "RUN", "X", "Error: unexpected status code 'X'"},
        {"X", "", "", "C", "Ended"},
        {"E", "*JOBQ", "RUN", "E", "Failed: check the job log"},
        {"Q", "*JOBQ", "RUN", "Q", "Active - last collection"},
        {"H", "*JOBQ", "HLD", "H", "Held"},
        {"H", "*ACTIVE", "HLD", "A", "Active - HLD"},
    };
    for (const auto& c : cases)
    {
        CString code = c.code;
        CString text;
        CFolderMonitor::ApplyStatusRules(code, text, c.jobStatus, c.activeStatus);
        EXPECT_EQ(code, c.wantCode) << c.code << " " << c.jobStatus << " " << c.activeStatus;
        EXPECT_EQ(text, c.wantText) << c.code << " " << c.jobStatus << " " << c.activeStatus;
    }
}

TEST_F(MonitorHostTest, TheDemoMonitorsShowTheirJobsStatesAndFolderTypes)
{
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    const std::map<CString, CFolderMonitor*> byName = ByName(*monitors);
    ASSERT_EQ(byName.size(), 6u);
    const struct
    {
        const char* name;
        const char* status;
        int folderType;
        const char* lastActive;
        const char* collectorName;
        const char* maxSize;
    } expected[] = {
        {"M", "Active - DLYW", 15, "M007", "Vorsker", ""},
        {"WAITMON", "Failed (contact service)", 15, "WAITMON003", "Vorsker", "500"},
        {"CSMON", "Active - RUN", 13, "Q001000000", "Collection Services", ""},
        {"CSNIGHT", "Active - RUN", 13, "Q002000000", "Collection Services", ""},
        {"GVMON", "Active - DLYW", 19, "GVMON002", "Gavrex", "2000"},
        {"QXMON", "Ended", 18, "QXMON005", "Quexil", ""},
    };
    for (const auto& row : expected)
    {
        SCOPED_TRACE(row.name);
        const auto found = byName.find(row.name);
        ASSERT_NE(found, byName.end());
        CFolderMonitor* monitor = found->second;
        EXPECT_EQ(monitor->GetValueByName("STATUS"), row.status);
        EXPECT_EQ(monitor->GetFolderType(), row.folderType);
        EXPECT_EQ(monitor->GetValueByName("LASTACTCOL"), row.lastActive);
        EXPECT_EQ(monitor->GetValueByName("COLTYPE").Find(row.collectorName), 0) << monitor->GetValueByName("COLTYPE");
        EXPECT_EQ(monitor->GetValueByName("MAXCOLSIZE"), row.maxSize);
    }
    EXPECT_EQ(byName.at("WAITMON")->GetValueByName("DESC"), "") << "*SAME shows empty";
    EXPECT_EQ(byName.at("GVMON")->GetRecord().m_strDataOption, "*MGTCOL");
    EXPECT_FALSE(byName.at("CSMON")->CanDelete());
    EXPECT_FALSE(byName.at("CSMON")->Delete()) << "the system collector's monitor is not deleted";
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    EXPECT_TRUE(byName.at("M")->CanDelete());
}

TEST_F(MonitorHostTest, TheListRefusesASortThatIsNoColumnOfIt)
{
    LookupRows rows;
    EXPECT_FALSE(RunLookupQueryOnDataManager(kSystem, "CALL QZKMGUI/QZKMVKGMN3('1; DROP TABLE X', 750, '')", {}, 10,
                                             nullptr, rows));
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "CALL QZKMGUI/QZKMVKGMN3('MONITOR DESC', 750, '')", {}, 10,
                                            nullptr, rows));
    ASSERT_EQ(rows.rows.size(), 6u);
    EXPECT_EQ(rows.Value(0, "MONITOR").Trim(), "WAITMON");
}

TEST_F(MonitorDeleteHostTest, DeletingAMonitorQueuesItsRoutineAndRemovesOnlyItsScheduledStart)
{
    ASSERT_EQ(Control("special TESTUSER *JOBCTL"), "ok");
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    CFolderMonitor* monitor = ByName(*monitors)["M"];
    ASSERT_NE(monitor, nullptr);
    ASSERT_EQ(ScheduleEntries().count("000041"), 1u);

    EXPECT_TRUE(monitor->Delete());
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_EQ(queued.m_strCommand, "CALL QZKMGUI/QZKMVKDLTM ('M')");
    EXPECT_EQ(queued.m_strExpectedResult, "Monitor deleted successfully");
    // The starts went at once; the monitor goes with the queue.
    const std::map<CString, CString> entries = ScheduleEntries();
    EXPECT_EQ(entries.count("000041"), 0u);
    EXPECT_EQ(entries.count("000042"), 1u) << "WAITMON's start stays";
    EXPECT_EQ(StoredEntries(), (std::vector<CString>{"000042"}));
    EXPECT_EQ(ByName(*Monitors()).count("M"), 1u);

    RunSqlQueue();
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_bSucceeded, 1)
        << CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus << " " << CRemoteDBCommand::GetCommandInfoAt(0).m_strErrorText;
    const std::map<CString, CFolderMonitor*> after = ByName(*Monitors());
    EXPECT_EQ(after.count("M"), 0u);
    EXPECT_EQ(after.size(), 5u);
}

TEST_F(MonitorDeleteHostTest, ARowWithoutAMonitorNameEndsTheList)
{
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    const std::map<CString, CFolderMonitor*> before = ByName(*monitors);
    ASSERT_FALSE(before.empty());
    // Made after the demo's monitors: the nameless row, then one that follows it.
    for (const char* name : {"", "ZMON"})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem,
            CString("INSERT INTO QUSRSYS/QAZKMMON(MONITOR, COLTYPE, LIB, STATUS, ACTIVEIDX) VALUES('") + name +
                "', 'VK', 'VKDATA1', 'C', '001')",
            nullptr));
    std::map<CString, CFolderMonitor*> after = ByName(*Monitors());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.count("ZMON"), 0u) << "the rows after the nameless one are not read";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMMON WHERE MONITOR = ''", nullptr));
    after = ByName(*Monitors());
    EXPECT_EQ(after.count("ZMON"), 1u);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'ZMON'", nullptr));
}

TEST_F(MonitorDeleteHostTest, AStartTheHostRefusesToRemoveKeepsItsStoredCommand)
{
    ASSERT_EQ(Control("special TESTUSER"), "ok");
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    CFolderMonitor* monitor = ByName(*monitors)["WAITMON"];
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->RemoveScheduledStarts());
    EXPECT_EQ(ScheduleEntries().count("000042"), 1u) << "the host refused the removal";
    const std::vector<CString> stored = StoredEntries();
    EXPECT_NE(std::find(stored.begin(), stored.end(), CString("000042")), stored.end());
}

namespace
{
class ScheduleEntriesHostTest : public MonitorHostTest
{
protected:
    static void SetUpTestSuite() { MonitorHostTest::SetUpTestSuite(); }

    CFolderSubRoot* ScheduledJobs()
    {
        m_root = std::make_unique<TestCSRoot>(kSystem);
        auto* jobs = new CFolderSubRoot(m_root.get(), CFolderSubRoot::kScheduledJobs, TRUE, CString());
        m_root->AddChild(jobs, -1);
        jobs->SetListView(&m_view);
        jobs->Populate();
        return jobs;
    }
    static CFolderScheduledJob* Entry(CFolder& jobs, const char* number)
    {
        for (int i = 0; i < jobs.GetChildCount(); ++i)
            if (auto* entry = dynamic_cast<CFolderScheduledJob*>(jobs.GetChild(i));
                entry && entry->m_strEntryNumber == number)
                return entry;
        return nullptr;
    }
};
} // namespace

TEST(ScheduleEntryTexts, ScheduleAndNextSubmitFollowTheEntrysDateDaysAndFrequency)
{
    const struct
    {
        const char* date;
        const char* days;
        const char* time;
        const char* frequency;
        const char* want;
    } cases[] = {
        {"*NONE", "*WED", "143000", "*WEEKLY", "Wednesday's at 14:30:00"},
        {"*NONE", "*MON      *FRI", "143000", "*WEEKLY", "Daily at 14:30:00"},
        {"*NONE", "*SUN", "1430", "*WEEKLY", "Sunday's"},
        {"1270115", "*NONE", "020500", "*MONTHLY", "Monthly on day 15 at 02.05"},
        {"1270115", "*NONE", "020500", "*ONCE", "2027-01-15-02.05.00.000000"},
        {"*MONTHSTR", "*NONE", "020500", "*MONTHLY", "*MONTHSTR"},
        {"127011", "*NONE", "020500", "*ONCE", "127011"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFolderScheduledJob::ScheduleText(c.date, c.days, c.time, c.frequency), c.want) << c.date << c.days;
    EXPECT_EQ(CFolderScheduledJob::NextSubmitText("1270116", "020500"), "2027-01-16");
    EXPECT_EQ(CFolderScheduledJob::NextSubmitText("*NONE", "020500"), "*NONE");
    EXPECT_EQ(CFolderScheduledJob::StatusText("HLD"), "Held");
    EXPECT_EQ(CFolderScheduledJob::StatusText("SCD"), "Scheduled");
    EXPECT_EQ(CFolderScheduledJob::StatusText("SAV"), "Saved");
    EXPECT_EQ(CFolderScheduledJob::KindOfEntry("QZKMSCDVKM"), "Vorsker monitor");
    EXPECT_EQ(CFolderScheduledJob::KindOfEntry("QZKMOTHER"), "User-defined");
}

TEST_F(ScheduleEntriesHostTest, TheListShowsTheWrapperAndKeepsItsStoredCommand)
{
    CFolderSubRoot* jobs = ScheduledJobs();
    ASSERT_EQ(jobs->GetChildCount(), 3);
    CFolderScheduledJob* wrapper = Entry(*jobs, "000041");
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetValue(0), "QZKMSCDVKM");
    EXPECT_EQ(wrapper->GetValue(1), "Vorsker monitor");
    EXPECT_EQ(wrapper->GetValue(2), "QSECOFR");
    EXPECT_EQ(wrapper->GetValue(3), "Scheduled");
    EXPECT_EQ(wrapper->GetValue(4), "Monday's at 06:00:00");
    EXPECT_EQ(wrapper->GetValue(8), "CALL QZKMGUI/QZKMSTRSCD PARM('000041')");
    EXPECT_EQ(wrapper->m_strCommand, "QZKMGUI/STRVKMON MONITOR(M) LIB(VKDATA1)");
    CFolderScheduledJob* refresh = Entry(*jobs, "000043");
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->GetValue(1), "Vantrel collection repository refresh");
    EXPECT_EQ(refresh->GetValue(4), "Monthly on day 15 at 02.00");
    EXPECT_EQ(refresh->m_strCommand, "CALL QZKMGUI/QZKMREPOS") << "no stored command: its own";
}

TEST_F(ScheduleEntriesHostTest, DeletingEntry42RemovesItAndItsStoredRow)
{
    ASSERT_EQ(Control("special TESTUSER *JOBCTL"), "ok");
    CFolderSubRoot* jobs = ScheduledJobs();
    CFolderScheduledJob* entry = Entry(*jobs, "000042");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Delete());
    EXPECT_EQ(ScheduleEntries().count("000042"), 0u);
    EXPECT_EQ(ScheduleEntries().count("000041"), 1u);
    EXPECT_EQ(StoredEntries(), (std::vector<CString>{"000041"}));
    EXPECT_EQ(ScheduledJobs()->GetChildCount(), 2);
}

// A piece of the host's list that cannot be read: the list says so and shows no entry; the
// next list reads them all again.
TEST_F(ScheduleEntriesHostTest, AnUnreadablePieceOfTheListIsReportedAndListsNothing)
{
    const int listed = ScheduledJobs()->GetChildCount();
    ASSERT_GT(listed, 0);
    ASSERT_EQ(Control("userspace failentryread"), "ok");
    m_window->ClearMessageBarTexts();
    CFolderSubRoot* jobs = ScheduledJobs();
    EXPECT_EQ(jobs->GetChildCount(), 0);
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const CString& text)
                            { return text.Find("Unable to retrieve job scheduled entries") >= 0; }));
    EXPECT_EQ(ScheduledJobs()->GetChildCount(), listed);
}

// An entry without a job name ends its piece of the list: a list in one piece whose first
// entry has no name lists none of the entries after it.
TEST_F(ScheduleEntriesHostTest, AnEntryWithoutAJobNameEndsItsPieceOfTheList)
{
    std::vector<ScheduleEntryRow> all;
    ASSERT_EQ(CScheduleEntryList::ReadEntries(Session(), all), CScheduleEntryList::Result::Read);
    ASSERT_GE(all.size(), 2u);
    ASSERT_EQ(Control("userspace blankschedulejob 1"), "ok");
    std::vector<ScheduleEntryRow> cut;
    EXPECT_EQ(CScheduleEntryList::ReadEntries(Session(), cut), CScheduleEntryList::Result::Read);
    EXPECT_TRUE(cut.empty()) << cut.size() << " entries after the nameless one";
    std::vector<ScheduleEntryRow> again;
    EXPECT_EQ(CScheduleEntryList::ReadEntries(Session(), again), CScheduleEntryList::Result::Read);
    EXPECT_EQ(again.size(), all.size()) << "the fault is taken once";
}

TEST_F(ScheduleEntriesHostTest, TheEntryMenuFollowsTheSelectionAndAHeldEntrysStatus)
{
    CFolderSubRoot* jobs = ScheduledJobs();
    CFolderScheduledJob* entry = Entry(*jobs, "000041");
    ASSERT_NE(entry, nullptr);
    const struct
    {
        int selected;
        const char* status;
        bool change, hold, remove;
        const char* holdCaption;
    } cases[] = {
        {0, "", false, false, false, nullptr},
        {1, "Held", true, true, true, "Release"},
        {1, "Scheduled", true, true, true, nullptr},
        {2, "Held", false, true, true, "Hold/Release"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.selected) + " " + c.status);
        CMenu menu;
        CMenu* popup = entry->PrepareEntryMenu(menu, &m_view, ID_FOLDER_PROPERTIES, c.selected, c.status);
        ASSERT_NE(popup, nullptr);
        const auto enabled = [popup](UINT command)
        { return (popup->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0; };
        EXPECT_EQ(enabled(ID_SCHEDULE_ENTRY_CHANGE), c.change);
        EXPECT_EQ(enabled(ID_SCHEDULE_ENTRY_HOLD), c.hold);
        EXPECT_EQ(enabled(ID_FOLDER_DELETE), c.remove);
        CString caption;
        popup->GetMenuString(ID_SCHEDULE_ENTRY_HOLD, caption, MF_BYCOMMAND);
        if (c.holdCaption)
            EXPECT_EQ(caption, c.holdCaption);
        else
            EXPECT_NE(caption, "Release");
        menu.DestroyMenu();
    }
}

namespace
{
class SaveFilesHostTest : public MonitorHostTest
{
protected:
    static void SetUpTestSuite() { MonitorHostTest::SetUpTestSuite(); }
    void SetUp() override
    {
        MonitorHostTest::SetUp();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        MonitorHostTest::TearDown();
    }

    CFolderSubRoot* SavedCollections()
    {
        m_root = std::make_unique<TestCSRoot>(kSystem);
        auto* files = new CFolderSubRoot(m_root.get(), CFolderSubRoot::kSavedCollections, TRUE, CString());
        m_root->AddChild(files, -1);
        files->SetListView(&m_view);
        files->Populate();
        return files;
    }
    static std::vector<CString> Names(CFolder& files)
    {
        std::vector<CString> names;
        for (int i = 0; i < files.GetChildCount(); ++i)
            names.push_back(files.GetChild(i)->GetValue(0));
        return names;
    }
    std::vector<CString> Records()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT SAVFNAME FROM QUSRSYS/QAZKMSF1 ORDER BY SAVFNAME", {},
                                                100, nullptr, rows));
        std::vector<CString> names;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            names.push_back(rows.Value(row, "SAVFNAME").Trim());
        return names;
    }
};
} // namespace

TEST_F(SaveFilesHostTest, ARecordWhoseFileIsGoneIsPrunedAndADeletionWaitsForTheFile)
{
    EXPECT_EQ(Records(), (std::vector<CString>{"OLDSAVF", "SAVF001", "SAVF002"}));
    CFolderSubRoot* files = SavedCollections();
    ASSERT_EQ(Names(*files), (std::vector<CString>{"Savf001", "Savf002"}));
    EXPECT_EQ(Records(), (std::vector<CString>{"SAVF001", "SAVF002"})) << "the gone file's record is pruned";
    auto* first = dynamic_cast<CFolderSaveFile*>(files->GetChild(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetListTitle(), files->GetListTitle() + "\\Savf001");
    EXPECT_EQ(first->GetValue(2), "VKDATA1");

    EXPECT_TRUE(first->Delete());
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "QSYS/DLTF QGPL/SAVF001")
        << CRemoteCommand::GetCommandInfoAt(0).m_strCommand;
    // Until the queue ran, the file is there and so is its record.
    EXPECT_EQ(Names(*SavedCollections()).size(), 2u);
    EXPECT_EQ(Records().size(), 2u);

    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty(); },
        60000));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_bSucceeded, 1) << CRemoteCommand::GetCommandInfoAt(0).m_strErrorText;
    EXPECT_EQ(Names(*SavedCollections()), (std::vector<CString>{"Savf002"}));
    EXPECT_EQ(Records(), (std::vector<CString>{"SAVF002"}));
}

// Last of its suite: it keeps the user out of a save file and takes his special authorities.
TEST_F(SaveFilesHostTest, ADeletionTheHostRefusesKeepsTheFileAndItsRecord)
{
    CFolderSubRoot* files = SavedCollections();
    CFolderSaveFile* last = nullptr;
    for (int i = 0; i < files->GetChildCount(); ++i)
        if (auto* file = dynamic_cast<CFolderSaveFile*>(files->GetChild(i)); file && file->GetValue(0) == "Savf002")
            last = file;
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CALL QSYS2/QCMDEXC('GRTOBJAUT OBJ(QGPL/SAVF002) OBJTYPE(*FILE) USER(TESTUSER) AUT(*EXCLUDE)')",
        nullptr));
    ASSERT_EQ(Control("special TESTUSER"), "ok");
    EXPECT_TRUE(last->Delete());
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty(); },
        60000));
    EXPECT_NE(CRemoteCommand::GetCommandInfoAt(0).m_bSucceeded, 1) << "the user is kept out of the file";
    // The file is still on the host, and so is its record.
    EXPECT_TRUE(QFile::exists(s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/SAVF002.SAVF"));
    const std::vector<CString> records = Records();
    EXPECT_NE(std::find(records.begin(), records.end(), CString("SAVF002")), records.end());
}

namespace
{
class MonitorRemoteViewHostTest : public MonitorHostTest
{
protected:
    static void SetUpTestSuite() { MonitorHostTest::SetUpTestSuite(); }

    bool Execute(const CString& statement)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }
};

class RemoteTestTree : public CView
{
    DECLARE_DYNCREATE(RemoteTestTree)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(RemoteTestTree, CView)
class RemoteTestList : public CVirtualListView
{
    DECLARE_DYNCREATE(RemoteTestList)
};
IMPLEMENT_DYNCREATE(RemoteTestList, CVirtualListView)
} // namespace

TEST_F(MonitorRemoteViewHostTest, TheTransferDefinitionsSystemAndLibraryOpenAComponentWindow)
{
    ASSERT_TRUE(Execute("INSERT INTO QUSRSYS/QAZKMXDFN (DFN, RMTSYSTEM, TGTLIB, METHOD, TEXT) VALUES "
                        "('TOSIM', 'simhost', 'QPFRDATA', 1, 'Copy to the test host'), "
                        "('TONOWHERE', 'nosuchhost.invalid', 'QPFRDATA', 1, 'Copy to no host')"));
    ASSERT_TRUE(Execute("UPDATE QUSRSYS/QAZKMMON SET RES2 = 'TOSIM' WHERE MONITOR = 'CSMON'"));
    ASSERT_TRUE(Execute("UPDATE QUSRSYS/QAZKMMON SET RES2 = 'TONOWHERE' WHERE MONITOR = 'QXMON'"));
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    std::map<CString, CFolderMonitor*> byName = ByName(*monitors);
    ASSERT_EQ(byName.count("CSMON"), 1u);
    EXPECT_EQ(byName["CSMON"]->GetValueByName("FTPDFN"), "TOSIM");
    EXPECT_FALSE(byName["M"]->RemoteExplore()) << "no transfer definition";

    RegisterSplitterChildWindowClass();
    ASSERT_TRUE(RegisterExplorerViewClasses(TestComponentCS::kComponentType, RUNTIME_CLASS(RemoteTestTree),
                                            RUNTIME_CLASS(RemoteTestList)));
    const BOOL opened = byName["CSMON"]->RemoteExplore();
    RegisterExplorerViewClasses(TestComponentCS::kComponentType, nullptr, nullptr);
    ASSERT_TRUE(opened);
    CVantrelMDIChildWndEx* child = nullptr;
    PumpUntil([&] { return (child = m_window->FindComponentView(kSystem, TestComponentCS::kComponentType)); }, 10000);
    ASSERT_NE(child, nullptr) << [this]
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }();
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(child);
    ASSERT_NE(frame, nullptr) << child->GetRuntimeClass()->m_lpszClassName;
    CString title;
    frame->GetWindowText(title);
    EXPECT_GE(title.Find("Library: QPFRDATA"), 0) << title;

    EXPECT_FALSE(byName["QXMON"]->RemoteExplore());
    EXPECT_TRUE(Shown("Can't create component view")) << "the window says why";
}

namespace
{
bool Enabled(CMenu* popup, UINT command)
{
    return (popup->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}
bool Present(CMenu* popup, UINT command)
{
    return popup->GetMenuState(command, MF_BYCOMMAND) != static_cast<UINT>(-1);
}
} // namespace

TEST_F(MonitorHostTest, TheContextMenuFollowsTheMonitorsStatusAndSelection)
{
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    std::map<CString, CFolderMonitor*> byName = ByName(*monitors);
    ASSERT_EQ(byName.size(), 6u);
    MonitorRecord held = byName["M"]->GetRecord();
    held.m_strMonitor = "HELDMON";
    held.m_strStatusCode = "H";
    held.m_strStatusText = "Held";
    held.m_strDefinition = "QVKDFT";
    auto* heldMonitor = new CFolderMonitor(monitors, held);
    monitors->AddChild(heldMonitor, -1);

    const struct
    {
        CFolderMonitor* monitor;
        int selected;
        bool hold, end, restart, definition, jobLog;
        const char* holdCaption;
    } cases[] = {
        {byName["M"], 1, true, true, false, true, true, nullptr},
        {byName["QXMON"], 1, false, false, true, false, true, nullptr}, // QXDFT begins with Q
        {heldMonitor, 1, true, true, false, false, true, "Release"},
        {byName["M"], 2, false, true, false, true, false, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.monitor->GetValue(0).ToStdString() + " x" + std::to_string(c.selected));
        CMenu menu;
        CMenu* popup = c.monitor->PrepareMonitorMenu(menu, &m_view, FALSE, ID_FOLDER_EXPLORE, c.selected);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Enabled(popup, ID_MONITOR_HOLD), c.hold);
        EXPECT_EQ(Enabled(popup, ID_MONITOR_END), c.end);
        EXPECT_EQ(Enabled(popup, ID_MONITOR_RESTART), c.restart);
        EXPECT_EQ(Enabled(popup, ID_MONITOR_DEFINITION), c.definition);
        EXPECT_EQ(Present(popup, ID_MONITOR_JOB_LOG), c.jobLog);
        if (c.holdCaption)
        {
            CString caption;
            popup->GetMenuString(ID_MONITOR_HOLD, caption, MF_BYCOMMAND);
            EXPECT_EQ(caption, c.holdCaption);
        }
        // 33141 ends the monitor at once (*IMMED), 33142 after its interval (*DELAYED): the
        // captions say which.
        CString immediate;
        CString delayed;
        popup->GetMenuString(33141, immediate, MF_BYCOMMAND);
        popup->GetMenuString(33142, delayed, MF_BYCOMMAND);
        EXPECT_GE(immediate.Find("immediately"), 0) << immediate.GetString();
        EXPECT_EQ(delayed.Find("immediately"), -1) << delayed.GetString();
        menu.DestroyMenu();
    }
    // The system collector's monitor: its own menu, no deletion.
    CMenu menu;
    CMenu* popup = byName["CSMON"]->PrepareMonitorMenu(menu, &m_view, FALSE, ID_FOLDER_EXPLORE, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(byName["CSMON"]->GetMenuId(), IDR_FOLDER_CS_MONITOR_MENU);
    EXPECT_FALSE(Present(popup, ID_FOLDER_DELETE));
    EXPECT_FALSE(Enabled(popup, ID_MONITOR_DEFINITION)) << "*STANDARD is no definition of the user's";
    menu.DestroyMenu();
}

TEST(MonitorCollectionNames, OnlyTheMonitorsNameAndAThreeDigitSuffixAboveZeroQualify)
{
    const struct
    {
        const char* name;
        const char* monitor;
        bool qualifies;
    } cases[] = {
        {"WAITMON001", "WAITMON", true}, {"M001", "M", true},           {"M999", "M", true},
        {"WAITMON000", "WAITMON", false}, {"WAITMON01", "WAITMON", false}, {"OTHER001", "WAITMON", false},
        {"MX01", "M", false},            {"M0001", "M", false},         {"M00A", "M", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFolderMonitor::IsMonitorCollectionName(c.name, c.monitor), c.qualifies) << c.name;
}

TEST(MonitorCollectionNames, ThePendingLookupsFollowTheLastSuffixAndWrapAfter999)
{
    std::vector<CString> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.push_back(CString::Formatted("%03d", i));
    EXPECT_EQ(CFolderMonitor::NextSuffixes("999", 20), twenty);
    EXPECT_EQ(CFolderMonitor::NextSuffixes("002", 2), (std::vector<CString>{"003", "004"}));
    EXPECT_EQ(CFolderMonitor::NextSuffixes("000", 2), (std::vector<CString>{"001", "002"}));
}

TEST(MonitorCollectionStatements, EachCollectorsRoutineTakesItsArgumentsInItsOrder)
{
    const struct
    {
        int type;
        const char* want;
    } cases[] = {
        {5, "CALL QZKMGUI/QZKMCSGRIA('QPFRDATA', 500, '', 750, 1, 'STARTTOD DESC')"},
        {1, "CALL QZKMGUI/QZKMVKGRIA('QPFRDATA', 300, '', 1, 'STARTTOD DESC')"},
        {7, "CALL QZKMGUI/QZKMQXGRI9('QPFRDATA', 300, 1, 'STARTTOD DESC')"},
        {0, "CALL QZKMGUI/QZKMGVGRI9('QPFRDATA', 300, 1, 'STARTTOD DESC')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFolderMonitor::CollectionsStatement("/", c.type, "QPFRDATA", 300, "750", 1, "STARTTOD DESC"),
                  c.want);
    EXPECT_EQ(CFolderMonitor::CollectionsStatement(".", 1, "O'LIB", 5, "750", 0, ""),
              "CALL QZKMGUI.QZKMVKGRIA('O''LIB', 5, '', 0, '')");
}

namespace
{
// The monitors with their collectors' own collection folders, as the program installs them.
class MonitorCollectionsHostTest : public MonitorHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.demoMonitorCollections = true;
        StartHost(options);
        InstallJobWait();
        InstallTrace();
        InstallSysColl();
        InstallDisk();
    }

    // The monitor's collections, listed afresh: name to folder.
    std::map<CString, CFolderCollection*> Collections(const char* monitorName)
    {
        std::map<CString, CFolderCollection*> byName;
        CFolderSubRoot* monitors = Monitors();
        EXPECT_NE(monitors, nullptr);
        if (!monitors)
            return byName;
        m_monitor = ByName(*monitors)[monitorName];
        EXPECT_NE(m_monitor, nullptr) << monitorName;
        if (!m_monitor)
            return byName;
        m_monitor->SetListView(&m_view);
        m_monitor->Populate();
        for (int i = 0; i < m_monitor->GetChildCount(); ++i)
            if (auto* collection = dynamic_cast<CFolderCollection*>(m_monitor->GetChild(i)))
                byName[collection->GetValue(0)] = collection;
        EXPECT_EQ(byName.size(), static_cast<size_t>(m_monitor->GetChildCount())) << "every child is a collection";
        return byName;
    }

    CFolderMonitor* m_monitor = nullptr;
};
} // namespace

TEST_F(MonitorCollectionsHostTest, TheJobWaitAndDiskMonitorsListOnlyTheirOwnMembers)
{
    const std::map<CString, CFolderCollection*> jobWait = Collections("M");
    ASSERT_EQ(jobWait.size(), 2u) << "MX01 and the library's other collections are not M's";
    for (const char* name : {"M006", "M007"})
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(jobWait.count(name), 1u);
        CFolderCollection* collection = jobWait.at(name);
        EXPECT_EQ(collection->GetRuntimeClass()->m_lpszClassName, CString("CFolderVorsk"));
        EXPECT_EQ(collection->m_strMonitor, "M");
        EXPECT_EQ(collection->m_iPartitionCount, 1);
        EXPECT_EQ(collection->GetValueByName("COLLDESC"), "Monitor collection");
        EXPECT_FALSE(collection->GetValueByName("STARTTOD").IsEmpty());
    }
    EXPECT_EQ(m_monitor->m_bNoCache, 0);

    const std::map<CString, CFolderCollection*> disk = Collections("QXMON");
    EXPECT_EQ(disk.size(), 2u);
    for (const char* name : {"Qxmon004", "Qxmon005"})
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(disk.count(name), 1u) << "shown with a capital only";
        EXPECT_EQ(disk.at(name)->GetRuntimeClass()->m_lpszClassName, CString("CFolderQuexilCol"));
        EXPECT_EQ(disk.at(name)->m_strMonitor, "QXMON");
    }
}

TEST_F(MonitorCollectionsHostTest, TheSystemMonitorsNewestStartedCollectionWithoutAnEndIsTheOneActive)
{
    const std::map<CString, CFolderCollection*> collections = Collections("CSMON");
    ASSERT_FALSE(collections.empty());
    std::vector<CString> active;
    for (const auto& [name, collection] : collections)
    {
        EXPECT_EQ(collection->GetRuntimeClass()->m_lpszClassName, CString("CFolderZYVCol"));
        if (collection->IsActive())
            active.push_back(name);
    }
    LookupRows current;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO", {}, 1,
                                            nullptr, current));
    EXPECT_EQ(active, (std::vector<CString>{current.Value(0, "CURCOL").Trim()}));
    // A library whose collections all ended has none active.
    MonitorRecord record = m_monitor->GetRecord();
    record.m_strMonitor = "CSOLD";
    record.m_strMonitorLibrary = "CSHIST";
    auto* old = new CFolderMonitor(m_monitor->GetParent(), record);
    m_monitor->GetParent()->AddChild(old, -1);
    old->Populate();
    ASSERT_GT(old->GetChildCount(), 0);
    for (int i = 0; i < old->GetChildCount(); ++i)
        EXPECT_FALSE(dynamic_cast<CFolderCollection*>(old->GetChild(i))->IsActive()) << old->GetChild(i)->GetValue(0);
}

TEST_F(MonitorCollectionsHostTest, TheTraceMonitorsManagementCollectionsShowTheirTrueSize)
{
    const std::map<CString, CFolderCollection*> collections = Collections("GVMON");
    ASSERT_EQ(collections.size(), 2u) << "no session of GVMON003 or GVMON004 runs";
    ASSERT_EQ(collections.count("GVMON002"), 1u);
    CFolderCollection* big = collections.at("GVMON002");
    EXPECT_EQ(big->GetRuntimeClass()->m_lpszClassName, CString("CPexCollection"));
    EXPECT_EQ(big->GetValue(1), "Management collection");
    EXPECT_EQ(big->GetValue(2), "Trace monitor GVMON");
    // 5 GB: a 32-bit product would show about a fifth of it.
    EXPECT_GT(std::atof(big->GetValue(3).GetString()), 5000.0) << big->GetValue(3);
    EXPECT_EQ(big->GetValue(5), "V7R5M0");
    EXPECT_EQ(big->GetValue(6), CString(kSystem).MakeUpper());
    EXPECT_LT(std::atof(collections.at("GVMON001")->GetValue(3).GetString()), 1000.0);
}

TEST_F(MonitorCollectionsHostTest, ACollectionWithoutAFileLevelEndsTheSystemListAndAsksTheServerAfresh)
{
    Collections("CSMON");
    ASSERT_NE(m_monitor, nullptr);
    // A system monitor over a library of three collections.
    for (const char* command : {"QSYS/CRTLIB LIB(CSFL)",
                                "QSYS/CRTPF FILE(CSFL/QAPMCONF) RCDLEN(20) MBR(Q001000001) MAXMBRS(*NOMAX)",
                                "QSYS/ADDPFM FILE(CSFL/QAPMCONF) MBR(Q002000001)",
                                "QSYS/ADDPFM FILE(CSFL/QAPMCONF) MBR(Q003000001)"})
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QSYS2/QCMDEXC('" + CString(command) + "')", nullptr))
            << command;
    MonitorRecord record = m_monitor->GetRecord();
    record.m_strMonitor = "CSFL";
    record.m_strMonitorLibrary = "CSFL";
    const auto listed = [&]
    {
        auto* monitor = new CFolderMonitor(m_monitor->GetParent(), record);
        m_monitor->GetParent()->AddChild(monitor, -1);
        monitor->Populate();
        std::vector<CString> names;
        for (int i = 0; i < monitor->GetChildCount(); ++i)
            names.push_back(dynamic_cast<CFolderCollection*>(monitor->GetChild(i))->m_strCollectionName);
        return std::make_pair(names, monitor->m_bNoCache);
    };
    const auto before = listed();
    ASSERT_EQ(before.first.size(), 3u);
    ASSERT_EQ(before.second, 0);
    // The server's answer about the second collection is out of date: its row has no file level.
    ASSERT_EQ(s_host->Control("stalecollection CSFL/" + CString(before.first[1]).MakeUpper().ToStdString()), "ok");
    const auto after = listed();
    ASSERT_EQ(s_host->Control("stalecollection"), "ok");
    EXPECT_EQ(after.first, std::vector<CString>{before.first[0]}) << "the rows after it are not read";
    EXPECT_EQ(after.second, 1);
}

TEST_F(MonitorCollectionsHostTest, AnEmptyAnswerMakesTheNextListAskTheServerAfresh)
{
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    MonitorRecord record = ByName(*monitors)["M"]->GetRecord();
    record.m_strMonitor = "NOCOLS";
    record.m_strMonitorLibrary = "USERLIB";
    auto* monitor = new CFolderMonitor(monitors, record);
    monitors->AddChild(monitor, -1);
    ASSERT_EQ(monitor->m_bNoCache, 0);
    monitor->Populate();
    EXPECT_EQ(monitor->GetChildCount(), 0);
    EXPECT_EQ(monitor->m_bNoCache, 1);
}

// Last of its suite: it starts a trace session.
TEST_F(MonitorCollectionsHostTest, ASessionTheTraceMonitorWritesNowFollowsItsLastCollection)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QSYS2/QCMDEXC('QSYS/STRPEX SSNID(GVMON003) DFN(PGMSTATS)')",
                                          nullptr));
    const std::map<CString, CFolderCollection*> collections = Collections("GVMON");
    ASSERT_EQ(collections.size(), 3u) << "GVMON004 has no session";
    ASSERT_EQ(collections.count("Gvmon003"), 1u) << "a trace collection shows with a capital only";
    CFolderCollection* pending = collections.at("Gvmon003");
    EXPECT_EQ(pending->GetFolderType(), 206);
    EXPECT_TRUE(pending->IsActive());
    EXPECT_FALSE(pending->GetValueByName("STATUS").IsEmpty());
    EXPECT_EQ(pending->m_strMonitor, "GVMON");
}

TEST_F(MonitorCollectionsHostTest, ASuspendingTraceMonitorLooksUpTwentySessionsAfterItsLastCollection)
{
    // Sessions of a monitor SUSP whose library holds no trace members: the last suffix is "000".
    for (const char* session : {"SUSP002", "SUSP020", "SUSP021"})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, CString("CALL QSYS2/QCMDEXC('QSYS/STRPEX SSNID(") + session + ") DFN(PGMSTATS)')", nullptr));
    CFolderSubRoot* monitors = Monitors();
    ASSERT_NE(monitors, nullptr);
    MonitorRecord record = ByName(*monitors)["GVMON"]->GetRecord();
    record.m_strMonitor = "SUSP";
    record.m_strMonitorLibrary = "USERLIB";
    struct Case
    {
        const char* option;
        std::vector<CString> sessions;
    };
    for (const Case& c : {Case{"*SUSPEND", {"Susp002", "Susp020"}}, Case{"*LIB", {"Susp002"}}})
    {
        SCOPED_TRACE(c.option);
        record.m_strDataOption = c.option;
        auto* monitor = new CFolderMonitor(monitors, record);
        monitors->AddChild(monitor, -1);
        monitor->SetListView(&m_view);
        monitor->Populate();
        std::vector<CString> sessions;
        for (int i = 0; i < monitor->GetChildCount(); ++i)
            sessions.push_back(monitor->GetChild(i)->GetValue(0));
        std::sort(sessions.begin(), sessions.end());
        EXPECT_EQ(sessions, c.sessions) << "001 to 020 while suspending, 001 and 002 otherwise";
    }
    for (const char* session : {"SUSP002", "SUSP020", "SUSP021"})
        RunStatementOnDataManager(
            kSystem, CString("CALL QSYS2/QCMDEXC('QSYS/ENDPEX SSNID(") + session + ") DTAOPT(*DLT)')", nullptr);
}
