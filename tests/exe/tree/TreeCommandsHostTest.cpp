// The tree's command families in the system-collection component's window of a real main
// window on a demo host: the exact commands and statements each handler queues for each
// answer, read from the real queues, and what the host holds after their workers ran.
#include "TreeCommandsFixture.h"

#include "AppWndLink.h"
#include "FolderStats.h"
#include "ModalDialogRun.h"
#include "QueueMessages.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "Transfer.h"
#include "TreeLinks.h"
#include "WizardLinks.h"
#include "VantrelQueryDefinition.h"

#include <set>

TEST_F(TreeCommandsHostTest, CollectionServicesCommandsQueueTheirCommandOnlyAfterAnExplicitYes)
{
    struct Case
    {
        UINT id;
        const char* question;
        Queued queued;
    };
    const Case cases[] = {
        {33539, "If Collection Services is not active, it will be started.  Continue?",
         {"STRPFRCOL COLPRF(*CFG) CYCCOL(*NO)", "Collection services started"}},
        {33540,
         "If Collection Services is running the current collection will end and no new data will be collected.  "
         "Continue?",
         {"ENDPFRCOL FRCCOLEND(*NO)", "Collection services ended"}},
        {37574,
         "If Collection Services is running the current collection will end (FORCED) and no new data will be "
         "collected.  Continue?",
         {"ENDPFRCOL FRCCOLEND(*YES)", "Collection services ended"}},
        {33537,
         "If Collection Services is running the current collection will end and a new collection will be started.  "
         "Continue?",
         {"STRPFRCOL COLPRF(*CFG) CYCCOL(*YES)", "Collection services cycled"}},
    };
    // Nothing selected: the question is still asked and the command goes to the view's system.
    Tree().SelectItem(nullptr);
    for (const Case& c : cases)
    {
        for (const int refusal : {ID_MESSAGE_BAR_NO, 1})
        {
            Command(c.id, refusal);
            EXPECT_EQ(m_window->m_questions, std::vector<CString>{c.question}) << c.id;
            EXPECT_TRUE(RemoteQueue().empty()) << c.id << " answered " << refusal;
        }
    }
    for (const Case& c : cases)
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        Command(c.id, ID_MESSAGE_BAR_YES);
        EXPECT_EQ(RemoteQueue(), std::vector<Queued>{c.queued}) << c.id;
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strSystem.CompareNoCase(kSystem), 0);
    }
}

TEST_F(TreeCommandsHostTest, CyclingCollectionServicesGivesANewCurrentCollectionAndTheForcedEndNone)
{
    const CString current = "SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO";
    const CString before = Lookup(current, "CURCOL");
    ASSERT_NE(before, "");

    Command(33537, ID_MESSAGE_BAR_YES);
    ExpectRemoteQueueRan();
    const CString cycled = Lookup(current, "CURCOL");
    EXPECT_NE(cycled, before);
    EXPECT_NE(cycled, "");

    CRemoteCommandQueue::Install().Clear();
    Command(37574, ID_MESSAGE_BAR_YES);
    ExpectRemoteQueueRan();
    EXPECT_EQ(Lookup(current, "CURCOL"), "");

    // Unanswered, the start is not queued and the collector stays ended.
    CRemoteCommandQueue::Install().Clear();
    Command(33539, 1);
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_EQ(Lookup(current, "CURCOL"), "");
    Command(33539, ID_MESSAGE_BAR_YES);
    ExpectRemoteQueueRan();
    EXPECT_NE(Lookup(current, "CURCOL"), "");
}

// A monitor's "Definition..." by a real right click opens its collector's wizard over the
// monitor's definition on the monitor's system. A supplied definition ("Q…") and a
// Collection Services monitor's profile ("*…") have the item greyed and open none.
TEST_F(TreeCommandsHostTest, AMonitorsDefinitionOpensItsCollectorsWizardOverThatDefinition)
{
    std::vector<CString> opened;
    AddVKDefinitionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& definition, const CString& jobs)
        {
            opened.push_back("VK " + system + " " + definition + " [" + jobs + "]");
            return true;
        });
    DiskDefinitionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& definition)
        {
            opened.push_back("QX " + system + " " + definition);
            return true;
        });
    TraceDefinitionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& definition)
        {
            opened.push_back("GV " + system + " " + definition);
            return true;
        });
    struct Restore
    {
        ~Restore()
        {
            AddVKDefinitionWizardLink().Set(nullptr);
            DiskDefinitionWizardLink().Set(nullptr);
            TraceDefinitionWizardLink().Set(nullptr);
        }
    } restore;
    const struct
    {
        const char* monitor;
        bool enabled;
        const char* wizard;
    } cases[] = {{"M", true, "VK"}, {"QXMON", false, nullptr}, {"GVMON", true, "GV"}, {"CSMON", false, nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.monitor);
        opened.clear();
        const HTREEITEM item = Monitor(c.monitor);
        ASSERT_NE(item, nullptr);
        auto* monitor = dynamic_cast<CFolderMonitor*>(m_tree->GetFolderFromItem(item));
        ASSERT_NE(monitor, nullptr);
        const CString definition = monitor->GetRecord().m_strDefinition;
        ASSERT_FALSE(definition.IsEmpty());
        m_tree->m_strDefinitionName.Empty();
        Tree().EnsureVisible(item);
        CRect label;
        ASSERT_TRUE(Tree().GetItemRect(item, label, TRUE));
        PopupItemStates states;
        ChooseFromNextPopup(ID_MONITOR_DEFINITION, &states);
        RightClickThroughWindow(Widget()->viewport(), Widget()->viewport()->mapFrom(
                                                          Widget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_MONITOR_DEFINITION) > 0; }, 10000));
        EXPECT_EQ(states.enabled[ID_MONITOR_DEFINITION], c.enabled) << definition.GetString();
        if (!c.wizard)
        {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 10000));
        const CString expected = CString(c.wizard) + " " + monitor->GetSystem() + " " + definition +
                                 (CString(c.wizard) == "VK" ? " []" : "");
        EXPECT_EQ(opened, std::vector<CString>{expected});
        EXPECT_EQ(m_tree->m_strDefinitionName, definition);
        EXPECT_EQ(m_tree->m_strSystemName, monitor->GetSystem());
    }
    EXPECT_TRUE(RemoteQueue().empty()) << "opening a wizard queues nothing";
}

TEST_F(TreeCommandsHostTest, HoldingTheJobWaitMonitorShowsHeldInTheNextListAndReleasingItActive)
{
    HTREEITEM item = Monitor("M");
    ASSERT_NE(item, nullptr);
    auto* monitor = dynamic_cast<CFolderMonitor*>(m_tree->GetFolderFromItem(item));
    ASSERT_NE(monitor, nullptr);
    ASSERT_EQ(monitor->GetRecord().m_strStatusText.Left(8), "Active -");

    // The hold, chosen from the monitor's context menu after a real right click.
    Tree().EnsureVisible(item);
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(item, label, TRUE));
    PopupItemStates states;
    ChooseFromNextPopup(ID_MONITOR_HOLD, &states);
    RightClickThroughWindow(Widget()->viewport(),
                            Widget()->viewport()->mapFrom(Widget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
    EXPECT_TRUE(states.enabled[ID_MONITOR_HOLD]) << states.enabled.size() << " items; " << [&] { std::string all; for (auto& [id, on] : states.enabled) all += std::to_string(id) + (on ? "+ " : "- "); return all; }();
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() > 0; }, 10000));
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"ROVADEZ/HLDVKMON MONITOR(M) ", "Monitor held successfully"}}));
    ExpectRemoteQueueRan();

    CRemoteCommandQueue::Install().Clear();
    item = RelistedMonitor("M");
    ASSERT_NE(item, nullptr);
    monitor = dynamic_cast<CFolderMonitor*>(m_tree->GetFolderFromItem(item));
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetRecord().m_strStatusText, "Held");

    Tree().SelectItem(item);
    Command(ID_MONITOR_HOLD, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(RemoteQueue(),
              (std::vector<Queued>{{"ROVADEZ/RLSVKMON MONITOR(M) ", "Monitor released successfully"}}));
    ExpectRemoteQueueRan();
    item = RelistedMonitor("M");
    ASSERT_NE(item, nullptr);
    monitor = dynamic_cast<CFolderMonitor*>(m_tree->GetFolderFromItem(item));
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetRecord().m_strStatusText.Left(8), "Active -");
}

TEST(TreeMonitorHoldCommand, TheStatusComparesExactlyAndAGVHoldIsASubmittedJob)
{
    struct Case
    {
        const char* collector;
        const char* status;
        const char* command;
        const char* completion;
    };
    const Case cases[] = {
        {"VK", "Active - DLYW", "ROVADEZ/HLDVKMON MONITOR(MON1) ", "Monitor held successfully"},
        {"QX", "HELD", "ROVADEZ/HLDQXMON MONITOR(MON1) ", "Monitor held successfully"},
        {"CS", "held", "ROVADEZ/HLDCSMON MONITOR(MON1) ", "Monitor held successfully"},
        {"VK", "Held", "ROVADEZ/RLSVKMON MONITOR(MON1) ", "Monitor released successfully"},
        {"GV", "Held", "ROVADEZ/RLSGVMON MONITOR(MON1) ", "Monitor released successfully"},
        {"GV", "Ended",
         "QSYS/SBMJOB CMD(CALL PGM(ROVADEZ/QZKMHLDGVM) PARM('MON1') ) JOB(QENDGVM) ALWMLTTHD(*YES) ",
         "Monitor held successfully"},
    };
    for (const Case& c : cases)
    {
        CString completion;
        EXPECT_EQ(CVantrelTreeView::BuildMonitorHoldCommand("NOASPSYS", c.collector, "MON1", c.status, completion),
                  c.command)
            << c.collector << " " << c.status;
        EXPECT_EQ(completion, c.completion);
    }
}

TEST_F(TreeCommandsHostTest, TheServerCacheClearDeletesByFolderRootAndComponent)
{
    const CString libs = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMLIBS";
    const CString cols = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS";
    ASSERT_GT(Count(cols + " WHERE COLTYPE = 'CS' AND LIBNAME = 'QPFRDATA'"), 0);
    ASSERT_GT(Count(cols + " WHERE COLTYPE = 'CS' AND LIBNAME <> 'QPFRDATA'"), 0);
    ASSERT_GT(Count(cols + " WHERE COLTYPE <> 'CS'"), 0);

    // A library folder: only that library's entries.
    const HTREEITEM library = Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata");
    ASSERT_NE(library, nullptr);
    Tree().SelectItem(library);
    Command(37366, ID_MESSAGE_BAR_NO);
    const char* forLibrary = "Table cleared successfully for library QPFRDATA";
    EXPECT_EQ(SqlQueue(), (std::vector<Queued>{
                              {"DELETE FROM QUSRSYS/QAZKMLIBS WHERE LIBNAME = 'QPFRDATA' AND COLTYPE = 'CS'", forLibrary},
                              {"DELETE FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND COLTYPE = 'CS'", forLibrary},
                          }));
    ExpectSqlQueueRan();
    EXPECT_EQ(Count(cols + " WHERE LIBNAME = 'QPFRDATA' AND COLTYPE = 'CS'"), 0);
    EXPECT_GT(Count(cols + " WHERE COLTYPE = 'CS'"), 0);

    // The variant on the root: the component's entries only.
    CRemoteDBCommand::Clear();
    Tree().SelectItem(m_tree->GetRootItem());
    Command(37434, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(SqlQueue(), (std::vector<Queued>{
                              {"DELETE FROM QUSRSYS/QAZKMLIBS WHERE 1=1  AND COLTYPE = 'CS'", "Table cleared successfully"},
                              {"DELETE FROM QUSRSYS/QAZKMCOLS WHERE 1=1  AND COLTYPE = 'CS'", "Table cleared successfully"},
                          }));
    ExpectSqlQueueRan();
    EXPECT_EQ(Count(cols + " WHERE COLTYPE = 'CS'"), 0);
    EXPECT_GT(Count(cols), 0);

    // The root: every collection type.
    CRemoteDBCommand::Clear();
    Command(37366, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(SqlQueue(), (std::vector<Queued>{
                              {"DELETE FROM QUSRSYS/QAZKMLIBS WHERE 1=1 ", "Table cleared successfully"},
                              {"DELETE FROM QUSRSYS/QAZKMCOLS WHERE 1=1 ", "Table cleared successfully"},
                          }));
    ExpectSqlQueueRan();
    EXPECT_EQ(Count(cols), 0);
    EXPECT_EQ(Count(libs), 0);
}

// The three cache reports: every row of the QUSRSYS table in the cache's order, on a
// Data Viewer of the lower-cased system; nothing without a selected folder.
TEST_F(TreeCommandsHostTest, TheCacheReportsOpenTheirQusrsysTableOrderedByTypeFirst)
{
    std::vector<CString> handed;
    m_window->m_reportTaker = [&](CVantrelQueryDefinition* definition)
    {
        handed.push_back(definition->m_strSQL + " | " + definition->m_strReportDesc);
        delete definition;
    };
    struct Restore
    {
        RecordingAppWnd& window;
        ~Restore() { window.m_reportTaker = nullptr; }
    } restore{*m_window};
    const UINT ids[] = {37365, 37267, 37364};

    Tree().SelectItem(nullptr);
    for (UINT id : ids)
        Command(id, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(m_window->m_viewerRequests.empty()) << "no viewer was asked for";

    const HTREEITEM library = Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata");
    ASSERT_NE(library, nullptr);
    Tree().SelectItem(library);
    m_tree->m_strSystemName.MakeUpper();
    for (UINT id : ids)
        Command(id, ID_MESSAGE_BAR_NO);
    ASSERT_TRUE(PumpUntil([&] { return handed.size() >= 3; }, 30000));
    EXPECT_EQ(handed, (std::vector<CString>{
                          "SELECT * FROM QUSRSYS/QAZKMCOLS ORDER BY COLTYPE, LIBNAME, COLNAME | Vantrel collections cache",
                          "SELECT * FROM QUSRSYS/QAZKMCOLS ORDER BY COLTYPE, LIBNAME, COLNAME | Vantrel collections database",
                          "SELECT * FROM QUSRSYS/QAZKMLIBS ORDER BY COLTYPE, LIBNAME | Vantrel libraries cache"}));
    const CString system = CString(kSystem).MakeLower();
    EXPECT_EQ(m_window->m_viewerRequests, std::vector<CString>(3, system + ",-1,QUSRSYS,"));
    EXPECT_TRUE(SqlQueue().empty()) << "a report queues nothing";
}

TEST_F(TreeCommandsHostTest, ClearAsksAndOnlyAYesEmptiesTheLibrary)
{
    const HTREEITEM library = Child(Child(m_tree->GetRootItem(), "Libraries"), "Newcols");
    ASSERT_NE(library, nullptr);
    const CString objects = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NEWCOLS'";
    const int before = Count(objects);
    ASSERT_GT(before, 0);
    for (const int refusal : {ID_MESSAGE_BAR_NO, 1})
    {
        Tree().SelectItem(library);
        Command(ID_TREE_CLEAR, refusal);
        EXPECT_EQ(m_window->m_questions, std::vector<CString>{"Are you sure you wish to clear the selected library?"});
        EXPECT_TRUE(RemoteQueue().empty()) << refusal;
    }
    EXPECT_EQ(Count(objects), before);

    Tree().SelectItem(library);
    Command(ID_TREE_CLEAR, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/CLRLIB LIB(NEWCOLS)", "Cleared library 'NEWCOLS'"}}));
    EXPECT_EQ(Tree().GetSelectedItem(), m_tree->GetRootItem()) << "the root is selected again";
    ExpectRemoteQueueRan();
    EXPECT_EQ(Count(objects), 0);
}

TEST_F(TreeCommandsHostTest, HoldingTheTraceMonitorSubmitsItsHoldJobInTheConnectionsAspGroup)
{
    ASSERT_EQ(Control("asp 33 IASP1"), "ok");
    CVantrelPreferences::SetConnectionString(kSystem, "ASPGroup", "IASP1", FALSE);
    HTREEITEM item = Monitor("Gvmon");
    ASSERT_NE(item, nullptr);
    Tree().SelectItem(item);
    Command(ID_MONITOR_HOLD, ID_MESSAGE_BAR_NO);
    CVantrelPreferences::SetConnectionString(kSystem, "ASPGroup", "", FALSE);
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/SBMJOB CMD(CALL PGM(ROVADEZ/QZKMHLDGVM) PARM('GVMON') ) "
                                                   "JOB(QENDGVM) ALWMLTTHD(*YES)  INLASPGRP(IASP1) ",
                                                   "Monitor held successfully"}}));
    ExpectRemoteQueueRan();
    // The monitor is held once the submitted job ran.
    CString status;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const HTREEITEM relisted = RelistedMonitor("Gvmon");
            auto* monitor = relisted ? dynamic_cast<CFolderMonitor*>(m_tree->GetFolderFromItem(relisted)) : nullptr;
            status = monitor ? monitor->GetRecord().m_strStatusText : CString();
            return status == "Held";
        },
        30000))
        << status;
}

TEST(TreeNewLibraryCommand, TheDescriptionIsOneQuotedValueAndTheNameMustBeALibraryName)
{
    struct Case
    {
        const char* name;
        const char* description;
        const char* command; // "" when refused
    };
    const Case cases[] = {
        {"MYLIB", "Month end data",
         "QSYS/CRTLIB LIB(MYLIB) TEXT('Month end data') ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {" mylib ", "   ", "QSYS/CRTLIB LIB(MYLIB) TEXT(*BLANK) ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {"MYLIB", "Bob's data) AUT(*ALL",
         "QSYS/CRTLIB LIB(MYLIB) TEXT('Bobs data) AUT(*ALL') ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {"MY LIB", "x", ""},
        {"LIB) AUT(*ALL", "x", ""},
        {"", "x", ""},
        {"TOOLONGNAME1", "x", ""},
    };
    for (const Case& c : cases)
    {
        NewLibraryValues values;
        values.m_strName = c.name;
        values.m_strDescription = c.description;
        CString name;
        CString error;
        EXPECT_EQ(CVantrelTreeView::BuildCreateLibraryCommand(values, name, error), c.command) << c.name;
        if (!*c.command)
        {
            EXPECT_EQ(error, "The value provided '" + name + "' is not a valid library name.") << c.name;
        }
    }
}

TEST_F(TreeCommandsHostTest, ANewLibraryExistsWithItsDescription)
{
    int shown = 0;
    NewLibraryDialogLink().Set(
        [&](CWnd*, const CString& system, NewLibraryValues& values)
        {
            ++shown;
            EXPECT_EQ(system.CompareNoCase(kSystem), 0);
            EXPECT_EQ(values.m_strName, "MYLIB");
            values.m_strDescription = "Month end data";
            return true;
        });
    Command(32954, ID_MESSAGE_BAR_NO);
    NewLibraryDialogLink().Set(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/CRTLIB LIB(MYLIB) TEXT('Month end data') ASP(1) ASPDEV(*ASP)   "
                                                   "AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
                                                   "Created library 'MYLIB'"}}));
    ExpectRemoteQueueRan();
    EXPECT_EQ(Lookup("SELECT SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'MYLIB'", "SCHEMA_TEXT"),
              "Month end data");

    // A cancelled dialog queues nothing.
    CRemoteCommandQueue::Install().Clear();
    NewLibraryDialogLink().Set([](CWnd*, const CString&, NewLibraryValues&) { return false; });
    Command(32954, ID_MESSAGE_BAR_NO);
    NewLibraryDialogLink().Set(nullptr);
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST(TreeCommandRelease, ReleaseTextsThatAreNotNumbersCountAsZero)
{
    const std::pair<const char*, int> cases[] = {{"720", 720}, {" 750 ", 750}, {"", 0}, {"V7R2", 0}, {"7.2", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TreeCommands::ReleaseNumber(text), number) << text;
}

namespace
{
// Folders of live work as their subsystem's folders would act: each queues its command.
class TestSubsystemFolder : public CFolder, public ISubsystemFolder
{
public:
    TestSubsystemFolder(CFolder* parent, const CString& library, const CString& name)
        : CFolder(parent, parent->GetSystem()), m_strSubsystemLibrary(library), m_strName(name)
    {
        SetValue(0, name);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetSubsystemName() override { return " " + m_strName.Mid(0, 3).MakeLower() + m_strName.Mid(3) + " "; }
    BOOL StartSubsystem() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/STRSBS SBSD(" + m_strSubsystemLibrary + "/" + m_strName + ")",
                                   "Subsystem " + m_strName + " started");
        return TRUE;
    }
    CString m_strSubsystemLibrary;
    CString m_strName;
};

// A live statistics list that keeps, at each build, the statistics marker it found.
class TestStatsFolder : public CFolderStats
{
public:
    explicit TestStatsFolder(CFolder* parent) : CFolderStats(parent, "List test statistics")
    {
        SetValue(0, "Test statistics");
    }
    BOOL BuildList() override
    {
        m_vecMarkers.push_back(m_strResetStats);
        // As a list that asked the host to reset: the marker is set again.
        if (m_strResetStats.IsEmpty())
            m_strResetStats = "1";
        return TRUE;
    }
    std::vector<CString> m_vecMarkers;
};

class TestJobFolder : public CFolder, public IJobFolder, public IJobQueueFolder
{
public:
    TestJobFolder(CFolder* parent, const CString& qualified) : CFolder(parent, parent->GetSystem()), m_strJob(qualified)
    {
        SetValue(0, qualified.Left(10));
    }
    BOOL BuildList() override { return TRUE; }
    CString GetJobName() override { return m_strJob; }
    CString GetJobText() const override { return QualifiedJobText(m_strJob); }
    BOOL EndJobImmediately() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/ENDJOB JOB(" + m_strJob + ") OPTION(*IMMED)", "Job ended");
        return TRUE;
    }
    BOOL HoldJobQueue() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/HLDJOBQ JOBQ(QGPL/QZKMVK)", "Job queue held");
        return TRUE;
    }
    BOOL ReleaseJobQueue() override
    {
        CRemoteCommand::AddCommand(GetSystem(), "QSYS/RLSJOBQ JOBQ(QGPL/QZKMVK)", "Job queue released");
        return TRUE;
    }
    CString m_strJob;
};

class TreeJobCommandsHostTest : public TreeCommandsHostTest
{
protected:
    template <class Folder, class... Args> HTREEITEM AddFolder(Args&&... args)
    {
        auto* folder = new Folder(m_tree->GetRootFolder(), std::forward<Args>(args)...);
        m_tree->GetRootFolder()->AddChild(folder, -1);
        m_tree->OnUpdate(nullptr, 0, folder);
        return folder->GetTreeItem();
    }
    bool Shown(const CString& text)
    {
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};
} // namespace

TEST_F(TreeJobCommandsHostTest, EndingASubsystemEndsItAndItsJobsOnTheHost)
{
    const HTREEITEM item = AddFolder<TestSubsystemFolder>("QZKMGUI", "QZKMSBS");
    ASSERT_NE(item, nullptr);
    Tree().SelectItem(item);
    Command(33424, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(RemoteQueue(),
              (std::vector<Queued>{{"QSYS/STRSBS SBSD(QZKMGUI/QZKMSBS)", "Subsystem QZKMSBS started"}}));
    ExpectRemoteQueueRan();

    // Every "<<NAME>>" of the dialog's command is the trimmed, upper-cased subsystem.
    CRemoteCommandQueue::Install().Clear();
    std::vector<CFolder*> asked;
    EndSubsystemsDialogLink().Set(
        [&](CWnd*, const CString&, const std::vector<CFolder*>& subsystems, CString& command)
        {
            asked = subsystems;
            command = "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(30) ENDSBSOPT(*DFT) /<<NAME>>";
            return true;
        });
    Tree().SelectItem(item);
    Command(33425, ID_MESSAGE_BAR_NO);
    ASSERT_EQ(asked.size(), 1u) << "the selected subsystem is the dialog's one row";
    auto* row = dynamic_cast<TestSubsystemFolder*>(asked[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetTreeItem(), item);
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/ENDSBS SBS(QZKMSBS) OPTION(*CNTRLD) DELAY(30) ENDSBSOPT(*DFT) "
                                                   "/QZKMSBS",
                                                   "Ending of subsystem QZKMSBS in progress"}}));
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);

    CRemoteCommandQueue::Install().Clear();
    EndSubsystemsDialogLink().Set(
        [](CWnd*, const CString&, const std::vector<CFolder*>&, CString& command)
        {
            command = "QSYS/ENDSBS SBS(<<NAME>>) OPTION(*CNTRLD) DELAY(30) ENDSBSOPT(*DFT) ";
            return true;
        });
    Tree().SelectItem(item);
    Command(33425, ID_MESSAGE_BAR_NO);
    EndSubsystemsDialogLink().Set(nullptr);
    ExpectRemoteQueueRan();
    // The subsystem has ended, and the monitor jobs that ran in it with it; the running
    // job-wait collection ended with its job.
    EXPECT_NE(Run("QSYS/ENDSBS SBS(QZKMSBS)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND ENDTOD IS NULL"), 0);
    const HTREEITEM monitor = RelistedMonitor("M");
    ASSERT_NE(monitor, nullptr);
    auto* folder = dynamic_cast<CFolderMonitor*>(m_tree->GetFolderFromItem(monitor));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetRecord().m_strStatusText, "Ended");
}

// Reset statistics empties a live statistics list's marker and rebuilds it, so that the build
// asks the host to reset; on any other folder it does nothing.
TEST_F(TreeJobCommandsHostTest, ResetStatisticsRebuildsAStatisticsListWithItsMarkerEmptied)
{
    constexpr UINT kResetStats = 33293;
    const HTREEITEM item = AddFolder<TestStatsFolder>();
    ASSERT_NE(item, nullptr);
    auto* stats = dynamic_cast<TestStatsFolder*>(m_tree->GetFolderFromItem(item));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->m_strResetStats.GetLength(), 23)
        << "made with the local time: " << stats->m_strResetStats.GetString();
    EXPECT_TRUE(stats->CanEditFields());
    EXPECT_TRUE(stats->IsVirtualList());
    Tree().SelectItem(item);
    ASSERT_TRUE(PumpUntil([&] { return !stats->m_vecMarkers.empty() && !m_tree->IsBusy(); }, 15000));
    const CString made = stats->m_vecMarkers.back();
    EXPECT_FALSE(made.IsEmpty()) << "the first build keeps the host's statistics";
    const size_t builds = stats->m_vecMarkers.size();
    Command(kResetStats, ID_MESSAGE_BAR_NO);
    ASSERT_TRUE(PumpUntil([&] { return stats->m_vecMarkers.size() > builds; }, 15000)) << "the list is rebuilt";
    EXPECT_TRUE(stats->m_vecMarkers.back().IsEmpty());
    EXPECT_EQ(stats->m_strResetStats, "1");

    const HTREEITEM other = AddFolder<TestSubsystemFolder>("QSYS", "QBATCH");
    Tree().SelectItem(other);
    Command(kResetStats, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(stats->m_strResetStats, "1") << "only the selected statistics list is reset";
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST_F(TreeJobCommandsHostTest, JobCommandsActOnlyOnTheirFoldersAndEndAJobOnlyAfterYes)
{
    // The job log needs a 26-character job: the root gives none.
    Tree().SelectItem(m_tree->GetRootItem());
    Command(33070, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(Shown("Unable to determine active job information"));

    const HTREEITEM job = AddFolder<TestJobFolder>("QZKMVKMON QSECOFR   000101");
    ASSERT_NE(job, nullptr);
    for (const int refusal : {ID_MESSAGE_BAR_NO, 1})
    {
        Tree().SelectItem(job);
        Command(37085, refusal);
        EXPECT_EQ(m_window->m_questions,
                  std::vector<CString>{"The selected job will be ended immediately.  Continue?"});
        EXPECT_TRUE(RemoteQueue().empty());
    }
    Tree().SelectItem(job);
    Command(37085, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(RemoteQueue(),
              (std::vector<Queued>{{"QSYS/ENDJOB JOB(QZKMVKMON QSECOFR   000101) OPTION(*IMMED)", "Job ended"}}));
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);

    // Hold and release reach the job queue folder's operations; the host holds and releases it.
    CRemoteCommandQueue::Install().Clear();
    Tree().SelectItem(job);
    Command(37382, ID_MESSAGE_BAR_NO);
    Tree().SelectItem(job);
    Command(37383, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/HLDJOBQ JOBQ(QGPL/QZKMVK)", "Job queue held"},
                                                  {"QSYS/RLSJOBQ JOBQ(QGPL/QZKMVK)", "Job queue released"}}));
    ExpectRemoteQueueRan();

    // Folders of another kind: nothing is queued.
    CRemoteCommandQueue::Install().Clear();
    for (const UINT id : {37085u, 37382u, 37383u, 33424u, 33425u})
    {
        Tree().SelectItem(m_tree->GetRootItem());
        Command(id, ID_MESSAGE_BAR_YES);
    }
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST_F(TreeJobCommandsHostTest, TheWorkbenchCacheClearRunsOnTheTreesMainWindow)
{
    Command(33225, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(Shown("GUI cache cleared"));
}

namespace
{
// The SQL performance services folder as its subsystem would clear the advisor.
class TestIndexAdvisorFolder : public CFolder, public IIndexAdvisorFolder
{
public:
    explicit TestIndexAdvisorFolder(CFolder* parent) : CFolder(parent, parent->GetSystem()) { SetValue(0, "SQL"); }
    BOOL BuildList() override { return TRUE; }
    void ClearAdvisedIndexes(const CString& library) override
    {
        m_cleared.push_back(library);
        CRemoteDBCommand::AddCommand(GetSystem(),
                                     "DELETE FROM QSYS2/SYSIXADV" +
                                         (library.IsEmpty() ? CString() : " WHERE TABLE_SCHEMA = " + SqlLiteral(library)),
                                     "Table updated successfully", CRemoteDBCommand::kQueueConnection, FALSE);
        CRemoteDBCommand::StartThread();
    }
    std::vector<CString> m_cleared;
};

} // namespace

TEST_F(TreeJobCommandsHostTest, TheIndexAdvisorClearTakesOneValidLibraryOrAsksBeforeClearingAll)
{
    const CString all = "SELECT COUNT(*) AS N FROM QSYS2/SYSIXADV";
    const CString system = all + " WHERE TABLE_SCHEMA = 'QPFRDATA'";
    ASSERT_GT(Count(system), 0);
    ASSERT_GT(Count(all), Count(system));
    auto* folder = new TestIndexAdvisorFolder(m_tree->GetRootFolder());
    m_tree->GetRootFolder()->AddChild(folder, -1);
    m_tree->OnUpdate(nullptr, 0, folder);
    const HTREEITEM item = folder->GetTreeItem();
    ASSERT_NE(item, nullptr);

    // A library typed in lower case with blanks: that schema's rows only.
    CString title;
    Tree().SelectItem(item);
    AnswerNextInputDialog(" qpfrdata ", &title);
    Command(37350, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(title.Find("Clear advised indexes for library"), 0) << title;
    EXPECT_EQ(folder->m_cleared, std::vector<CString>{"QPFRDATA"});
    ExpectSqlQueueRan();
    EXPECT_EQ(Count(system), 0);
    EXPECT_GT(Count(all), 0);

    // A name that is not a library's is refused; an empty one asks, and No clears nothing.
    Tree().SelectItem(item);
    AnswerNextInputDialog("BAD'LIB", &title);
    Command(37350, ID_MESSAGE_BAR_YES);
    EXPECT_TRUE(Shown("The value provided 'BAD'LIB' is not a valid library name."));
    for (const int refusal : {ID_MESSAGE_BAR_NO, 1})
    {
        Tree().SelectItem(item);
        AnswerNextInputDialog("", &title);
        Command(37350, refusal);
        EXPECT_EQ(m_window->m_questions,
                  std::vector<CString>{"All advised indexes will be removed from table QSYS2/SYSIXADV.  Continue?"});
        Tree().SelectItem(item);
        Command(37349, refusal);
    }
    EXPECT_EQ(folder->m_cleared.size(), 1u);
    EXPECT_GT(Count(all), 0);

    Tree().SelectItem(item);
    Command(37349, ID_MESSAGE_BAR_YES);
    EXPECT_EQ(folder->m_cleared, (std::vector<CString>{"QPFRDATA", ""}));
    ExpectSqlQueueRan();
    EXPECT_EQ(Count(all), 0);
}

TEST_F(TreeJobCommandsHostTest, StartingAJobWaitCollectionStopsAtTheMainWindowsAuthorityCheck)
{
    std::vector<CString> opened;
    StartVKCollectionWizardLink().Set(
        [&](CWnd*, const CString& system, const CString& library, const CString&)
        {
            opened.push_back(system + "/" + library);
            return true;
        });
    Tree().SelectItem(nullptr);
    const auto seen = AnswerDialogs(IDOK, [&] { Command(32936, ID_MESSAGE_BAR_NO); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].m_strMessage.Find("The user TESTUSER lacks the required authorities needed to run Vorsker."), 0)
        << seen[0].m_strMessage;
    EXPECT_TRUE(opened.empty());

    // With the collector's function usage the authority check passes; the fix check asks
    // whether to go on without the fix lists, and its Yes opens the wizard for the root's system.
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    const auto refused = AnswerDialogs(IDOK, [&] { Command(32936, ID_MESSAGE_BAR_NO); });
    EXPECT_TRUE(refused.empty());
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions[0].Find("Check PTFs failed for Vorsker"), 0) << m_window->m_questions[0];
    EXPECT_TRUE(opened.empty());
    const auto after = AnswerDialogs(IDOK, [&] { Command(32936, ID_MESSAGE_BAR_YES); });
    StartVKCollectionWizardLink().Set(nullptr);
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER denied"), "ok");
    EXPECT_TRUE(after.empty()) << after.front().m_strMessage;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].CompareNoCase(CString(kSystem) + "/"), 0) << opened[0];
}

TEST_F(TreeJobCommandsHostTest, DiskAndTraceStartsOpenTheirWizardsOnlyOnceTheCollectorsChecksPass)
{
    std::vector<CString> opened;
    const auto record =
        [&](CWnd*, const CString&, const CString& library, const CString& definition, const CString& jobs)
    {
        opened.push_back(library + "|" + definition + "|" + jobs);
        return true;
    };
    StartDiskCollectionWizardLink().Set(record);
    StartTraceCollectionWizardLink().Set(
        [&](CWnd* view, const CString& system, const CString& library, const CString& definition, const CString& jobs)
        { return record(view, system, library, definition, "GV " + jobs); });
    const HTREEITEM library = Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata");
    const HTREEITEM job = AddFolder<TestJobFolder>("QZKMVKMON QSECOFR   000101");
    ASSERT_NE(library, nullptr);
    ASSERT_NE(job, nullptr);

    // Without the collectors' authorities each start stops at the main window's own text.
    for (const UINT command : {33183u, 32981u})
    {
        Tree().SelectItem(library);
        const auto refused = AnswerDialogs(IDOK, [&] { Command(command, ID_MESSAGE_BAR_YES); });
        ASSERT_EQ(refused.size(), 1u) << command;
        EXPECT_EQ(refused[0].m_strMessage.Find("The user TESTUSER lacks the required authorities needed to run "), 0)
            << refused[0].m_strMessage;
    }
    EXPECT_TRUE(opened.empty());

    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_QUEXIL allowed"), "ok");
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE allowed"), "ok");
    struct Case
    {
        HTREEITEM item;
        UINT command;
        const char* opens;
    };
    const Case cases[] = {
        {library, 33183, "QPFRDATA||"},
        {job, 33183, "QQXDATA||"},
        {library, 32981, "QPFRDATA||GV "},
        {job, 32981, "||GV QZKMVKMON / QSECOFR / 000101, "},
    };
    for (const Case& c : cases)
    {
        opened.clear();
        Tree().SelectItem(c.item);
        const auto seen = AnswerDialogs(IDOK, [&] { Command(c.command, ID_MESSAGE_BAR_YES); });
        EXPECT_EQ(opened, std::vector<CString>{c.opens})
            << c.command << (seen.empty() ? std::string() : seen.front().m_strMessage.ToStdString());
    }
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_QUEXIL denied"), "ok");
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE denied"), "ok");
    StartDiskCollectionWizardLink().Set(nullptr);
    StartTraceCollectionWizardLink().Set(nullptr);
}

TEST_F(TreeCommandsHostTest, CyclingCollectionServicesFromTheLibrariesMenuGivesANewCurrentCollection)
{
    const CString current = "SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO";
    const CString before = Lookup(current, "CURCOL");
    const HTREEITEM libraries = Child(m_tree->GetRootItem(), "Libraries");
    ASSERT_NE(libraries, nullptr);
    Tree().EnsureVisible(libraries);
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(libraries, label, TRUE));
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    PopupItemStates states;
    ChooseFromNextPopup(33537, &states);
    RightClickThroughWindow(Widget()->viewport(), Widget()->viewport()->mapFrom(
                                                      Widget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
    // The menu's command and its question run from the events that follow the click.
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() > 0; }, 30000));
    EXPECT_TRUE(states.enabled[33537]);
    ASSERT_FALSE(m_window->m_questions.empty());
    EXPECT_EQ(m_window->m_questions.back(), "If Collection Services is running the current collection will end and a "
                                            "new collection will be started.  Continue?");
    EXPECT_EQ(RemoteQueue(),
              (std::vector<Queued>{{"STRPFRCOL COLPRF(*CFG) CYCCOL(*YES)", "Collection services cycled"}}));
    ExpectRemoteQueueRan();
    EXPECT_NE(Lookup(current, "CURCOL"), before);
}

namespace
{
// The main window's panes as a double: the requests it was asked to open.
class RecordingPaneHost : public IConnectionListHost
{
public:
    BOOL OpenSystemPane(const SystemPaneRequest& request) override
    {
        m_requests.push_back(request.m_strLibrary + " " + request.m_strObject + " " + request.m_strType +
                             (request.m_kind == SystemPaneKind::Locks ? " library" : ""));
        return TRUE;
    }
    std::vector<CString> m_requests;
};
} // namespace

TEST_F(TreeCommandsHostTest, TheLocksCommandsOpenTheObjectLocksPaneOnTheLibraryAndTheCollectionsCache)
{
    const HTREEITEM library = Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata");
    ASSERT_NE(library, nullptr);
    RecordingPaneHost panes;
    SetConnectionListHost(&panes);
    struct Case
    {
        HTREEITEM item;
        UINT id;
    };
    // A library's own lock and its objects' locks; the product's files only of a collection;
    // the collections cache from any folder.
    const Case cases[] = {{library, 37600},
                          {library, 37601},
                          {library, 37602},
                          {m_tree->GetRootItem(), 37600},
                          {m_tree->GetRootItem(), 37601},
                          {m_tree->GetRootItem(), 37067},
                          {library, 37067}};
    for (const Case& c : cases)
    {
        Tree().SelectItem(c.item);
        Command(c.id, ID_MESSAGE_BAR_NO);
    }
    SetConnectionListHost(m_window.get());
    EXPECT_EQ(panes.m_requests, (std::vector<CString>{"QPFRDATA   library", "QPFRDATA *ALL *ALL",
                                                      "QUSRSYS QAZKMCOLS *FILE", "QUSRSYS QAZKMCOLS *FILE"}));
}

// A command queued while the last worker is past its last look but still marked running is
// refused a worker of its own; the ending worker's message to the main window starts it.
TEST_F(TreeCommandsHostTest, ACommandQueuedWhileTheWorkerEndsRunsWhenTheWorkerHasEnded)
{
    const HWND appWnd = GetAppWndHwnd();
    ASSERT_NE(appWnd, nullptr);

    CRemoteCommandQueue::Install().Clear();
    CRemoteCommand::m_bRunning = true;
    CRemoteCommand::AddCommand(kSystem, "QSYS/CRTLIB LIB(WAKEUPRC)", "Library created");
    CRemoteCommand::StartThread(FALSE);
    ASSERT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strStatus, "Waiting");
    // The worker's own end: no longer running, then its message.
    CRemoteCommand::m_bRunning = false;
    PostMessage(appWnd, WM_VANTREL_QUEUE_ENDED, 1, 0);
    ExpectRemoteQueueRan();

    CRemoteDBCommand::m_bRunning = true;
    CRemoteDBCommand::AddCLCommand(kSystem, "QSYS/CRTLIB LIB(WAKEUPDB)", "Library created");
    CRemoteDBCommand::StartThread();
    ASSERT_EQ(CRemoteDBCommand::GetCommandInfoAt(CRemoteDBCommand::GetCommandCount() - 1).m_strStatus, "Waiting");
    CRemoteDBCommand::m_bRunning = false;
    PostMessage(appWnd, WM_VANTREL_QUEUE_ENDED, 0, 1);
    ExpectSqlQueueRan();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME IN ('WAKEUPRC', 'WAKEUPDB')"), 2);
}

// Its own host: the collections tables are gone after it.
class TreeCollectionTablesHostTest : public TreeCommandsHostTest
{
};

TEST_F(TreeCollectionTablesHostTest, DeletingTheCollectionsTablesAsksNothingAndLeavesNeither)
{
    const CString tables = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QUSRSYS' AND TABLE_NAME IN "
                           "('QAZKMLIBS', 'QAZKMCOLS')";
    ASSERT_EQ(Count(tables), 2);
    Tree().SelectItem(Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata"));
    Command(33557, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(m_window->m_questions.empty());
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"DLTF FILE(QUSRSYS/QAZKMLIBS)", "File deleted"},
                                                  {"DLTF FILE(QUSRSYS/QAZKMCOLS)", "File deleted"}}));
    ExpectRemoteQueueRan();
    EXPECT_EQ(Count(tables), 0);
}

TEST_F(TreeCommandsHostTest, ReloadingTheSuppliedDefinitionsPutsBackTheJobWaitAndDiskCollectorsOwn)
{
    CServerRoutineMgr::Install();
    const CString supplied = "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'Q10SEC' AND VKDFNVERS = ";
    ASSERT_EQ(Count(supplied + "730"), 1);
    CRemoteDBCommand::AddCommand(kSystem, "DELETE FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'Q10SEC'", "Deleted",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    ExpectSqlQueueRan();
    CRemoteDBCommand::Clear();
    ASSERT_EQ(Count("SELECT COUNT(*) AS N FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'Q10SEC'"), 0);

    Command(33271, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(SqlQueue(),
              (std::vector<Queued>{{"CALL QZKMGUI/QZKMVKCDFN(750)", "KVD-supplied Vorsker definitions reloaded"}}));
    ExpectSqlQueueRan();
    EXPECT_EQ(Count(supplied + "750"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'NIGHTJOBS'"), 1)
        << "the user's own definitions stay";

    // The disk collector's supplied definitions are added beside the user's, twice over
    // without doubling.
    const CString disk = "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME IN ('QDSKSTATS', 'QDSKRESP')";
    const CString own = "SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = 'NIGHTLY'";
    ASSERT_EQ(Count(disk), 0);
    for (int round = 0; round < 2; ++round)
    {
        CRemoteDBCommand::Clear();
        Command(33273, ID_MESSAGE_BAR_NO);
        EXPECT_EQ(SqlQueue(),
                  (std::vector<Queued>{{"CALL QZKMGUI/QZKMQXCDFN(750)", "KVD-supplied Quexil definitions reloaded"}}));
        ExpectSqlQueueRan();
        EXPECT_EQ(Count(disk), 2);
        EXPECT_EQ(Count(own), 1);
    }
    SetStoredProcedureMgrFactory(nullptr);

    CString completion;
    EXPECT_EQ(CVantrelTreeView::BuildDefinitionReloadStatement(33271, "740", completion),
              "CALL QZKMGUI/QZKMVKCDFN(740)");
    EXPECT_EQ(completion, "KVD-supplied Vorsker definitions reloaded");
    EXPECT_EQ(CVantrelTreeView::BuildDefinitionReloadStatement(33272, "740", completion),
              "CALL QZKMGUI/QZKMGVCDFN(740)");
    EXPECT_EQ(completion, "KVD-supplied PEX definitions reloaded");
    EXPECT_TRUE(CVantrelTreeView::BuildDefinitionReloadStatement(33274, "740", completion).IsEmpty());
}

namespace
{
// The host's QZKMREPOS schedule entries in entry order, less those it held before.
std::vector<ScheduleEntryRow> RefreshEntries(CVantrelRPC* session, const std::set<CString>& before = {})
{
    std::vector<ScheduleEntryRow> rows;
    EXPECT_EQ(CScheduleEntryList::ReadEntries(session, rows), CScheduleEntryList::Result::Read);
    std::erase_if(rows, [&before](const ScheduleEntryRow& row)
                  { return CString(row.m_strJob).Trim() != "QZKMREPOS" || before.count(row.m_strEntryNumber) > 0; });
    return rows;
}
} // namespace

// The collections database refresh from the Libraries menu, with the real scheduling
// options: the dialog left at "Immediate" (cancelled, or its schedule unticked) adds no
// entry; the daily 3 AM refresh adds the four collectors' jobs at 030000 in the order VK,
// CS, GV, QX. Either leaves the view's system in lower case.
TEST_F(TreeCommandsHostTest, TheCollectionsDatabaseRefreshIsScheduledDailyAt3AMAndImmediateSubmitsNothing)
{
    InstallTransfer();
    struct Uninstall
    {
        ~Uninstall() { UninstallTransfer(); }
    } uninstall;
    // The demo's own monthly refresh stays.
    std::set<CString> before;
    for (const ScheduleEntryRow& row : RefreshEntries(Session()))
        before.insert(row.m_strEntryNumber);
    const HTREEITEM libraries = Child(m_tree->GetRootItem(), "Libraries");
    ASSERT_NE(libraries, nullptr);
    auto choose = [&](UINT id, PopupItemStates& states)
    {
        Tree().EnsureVisible(libraries);
        CRect label;
        ASSERT_TRUE(Tree().GetItemRect(libraries, label, TRUE));
        ChooseFromNextPopup(id, &states);
        RightClickThroughWindow(Widget()->viewport(),
                                Widget()->viewport()->mapFrom(Widget(), QPoint(label.CenterPoint().x,
                                                                               label.CenterPoint().y)));
    };
    const struct
    {
        const char* answer;
        bool untick; // else Cancel
    } immediate[] = {{"cancelled", false}, {"unticked", true}};
    for (const auto& c : immediate)
    {
        m_tree->m_strSystemName = kSystem;
        m_tree->m_strSystemName.MakeUpper();
        bool answered = false;
        PopupItemStates states;
        const bool shown = AnswerModalDuring<CSchedulingOptionsDlg>(
            [&](CSchedulingOptionsDlg& dialog)
            {
                if (c.untick)
                {
                    ClickDialogControl(dialog, IDC_SCHED_ENABLE);
                    ClickDialogControl(dialog, IDOK);
                }
                answered = true;
            },
            [&]
            {
                choose(ID_TREE_SCHEDULE_REFRESH_COLLECTIONS, states);
                EXPECT_TRUE(PumpUntil([&] { return answered && !m_tree->IsBusy(); }, 30000)) << c.answer;
            });
        EXPECT_TRUE(shown) << c.answer;
        EXPECT_TRUE(states.enabled[ID_TREE_SCHEDULE_REFRESH_COLLECTIONS]);
        EXPECT_TRUE(RefreshEntries(Session(), before).empty()) << c.answer;
        EXPECT_EQ(m_tree->m_strSystemName, CString(kSystem).MakeLower()) << c.answer;
    }

    m_tree->m_strSystemName = CString(kSystem).MakeUpper();
    PopupItemStates states;
    choose(ID_TREE_SCHEDULE_REFRESH_COLLECTIONS_AT_3AM, states);
    std::vector<ScheduleEntryRow> rows;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows = RefreshEntries(Session(), before);
            return rows.size() >= 4 && !m_tree->IsBusy();
        },
        30000))
        << rows.size();
    EXPECT_TRUE(states.enabled[ID_TREE_SCHEDULE_REFRESH_COLLECTIONS_AT_3AM]);
    ASSERT_EQ(rows.size(), 4u);
    const char* const order[] = {"VK", "CS", "GV", "QX"};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(rows[i].m_strTime.Left(6), "030000");
        EXPECT_EQ(CString(rows[i].m_strFrequency).Trim(), "*WEEKLY");
        EXPECT_GE(rows[i].m_strDays.Find("*ALL"), 0) << rows[i].m_strDays.GetString();
        EXPECT_EQ(CString(rows[i].m_strText).Trim(), "Collection repository refresh");
        EXPECT_GE(rows[i].m_strCommand.Find("QSYS/RUNSQLSTM SRCSTMF('/QKVD/ProdData/Vantrel/sql/coln_repos_refresh" +
                                            CString(order[i]) +
                                            ".txt') COMMIT(*NONE) NAMING(*SYS) SQLCURRULE(*JOVANE) DBGVIEW(*NONE) "
                                            "DECMPT(*PERIOD)"),
                  0)
            << rows[i].m_strCommand.GetString();
        EXPECT_GE(rows[i].m_strCommand.Find(") JOB(QZKMREPOS) "), 0) << rows[i].m_strCommand.GetString();
    }
    EXPECT_EQ(m_tree->m_strSystemName, CString(kSystem).MakeLower());
    for (const ScheduleEntryRow& row : rows)
        Run("QSYS/RMVJOBSCDE JOB(QZKMREPOS) ENTRYNBR(" + row.m_strEntryNumber + ")");
}
