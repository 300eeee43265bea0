// The analyses of a job-wait collection's row menu on the real main window and the demo host,
// by real events: Analyses → Interval summary makes the host's summary, a row per interval of
// the collection, and the collections cache then holds the collection's flags computed again,
// which say it is summarised; Analyses → Situation analysis makes the collection's situations
// table again with the rows the demo planted.
#include "JobWaitReportUserPath.h"

#include "AppCommandIds.h"
#include "FolderLib.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "HostedWizardSteps.h"
#include "JobScheduleOptions.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "NumberText.h"
#include "PopupChooser.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "ServerRoutineMgr.h"
#include "SummaryPrompterSteps.h"
#include "TextHelpers.h"
#include "VantrelConfirmDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace
{
constexpr UINT kIntervalSummary = 39120 + 1;
constexpr UINT kSituationAnalysis = 39120 + 2;
constexpr UINT kSummarySoFar = 39120 + 3;
const char* const kCollection = "VKWORK1";

class CollectionAnalysesUserPathTest : public JobWaitReportUserPath
{
protected:
    static CString Value(const CString& sql)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows) || rows.rows.empty())
            return CString("<none>");
        return CString(rows.Value(0, rows.columns.front())).Trim();
    }
    // The component window at Libraries, by clicks; the path opened.
    std::vector<QString> OpenLibraries()
    {
        LaunchComponentWindow();
        if (HasFatalFailure() || !PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }))
        {
            ADD_FAILURE() << "the component window";
            return {};
        }
        std::vector<QString> path{TreeWidget()->topLevelItem(0)->text(0)};
        Open(path);
        path.push_back("Libraries");
        Open(path);
        return path;
    }
    // The component window at Libraries → VKDATA1, by clicks.
    void OpenLibrary()
    {
        std::vector<QString> path = OpenLibraries();
        if (HasFatalFailure() || path.empty())
            return;
        const QString library = ChildNamed(path, "VKDATA1");
        ASSERT_FALSE(library.isEmpty());
        path.push_back(library);
        Open(path, false);
    }
    // The list row of the library's collection once the library shows it (running, when
    // asked); -1 when it does not.
    int CollectionRow(const CString& collection, CFolderVorsk** folder = nullptr, bool running = false)
    {
        CFolderVorsk* found = nullptr;
        const int row = ListRowWhere(
            [&](CFolder& shown)
            {
                auto* vorsk = dynamic_cast<CFolderVorsk*>(&shown);
                if (!dynamic_cast<CFolderVorskLib*>(m_list->GetCurrentFolder()) || !vorsk ||
                    vorsk->m_strCollectionName != collection || (running && !vorsk->IsActive()))
                    return false;
                found = vorsk;
                return true;
            });
        if (folder)
            *folder = found;
        return row;
    }
    // The command chosen from the row's menu by a click and a right click, its items' states
    // noted; fatal when the menu did not offer it.
    void ChooseFromRowMenu(int row, UINT command, PopupItemStates& states)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(command, &states, 6000);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000))
            << Logged().right(2500).toStdString();
    }
    static CString IntervalsOf(const CString& member)
    {
        return Value("SELECT NUMBER_ROWS AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'VKDATA1' AND "
                     "TABLE_NAME = 'QAPYVKINTI' AND TABLE_PARTITION = '" + member + "'");
    }
    static CString CachedFlag()
    {
        return Value("SELECT SUBSTR(FLAGS, 1, 1) AS F FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = "
                     "'VKDATA1' AND COLNAME = '" + CString(kCollection) + "'");
    }
};

// Each analysis of the row's Analyses and what the host makes of the collection's own files;
// the cached flags after them.
TEST_F(CollectionAnalysesUserPathTest, TheRowsSummariesMakeTheirRowsAndRefreshTheCachedFlags)
{
    const CString member = CString(kCollection);
    const struct
    {
        UINT command;
        const char* text;
        CString collection;
        const char* table;
        CString expected;
    } cases[] = {
        {kIntervalSummary, "Interval summary", member, "QAZKMVKSUM_",
         Value("SELECT NUMBER_ROWS AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'VKDATA1' AND TABLE_NAME = "
               "'QAPYVKINTI' AND TABLE_PARTITION = '" + member + "'")},
        // The collection had no situations table and none of its intervals holds a situation:
        // the table is made, and stays empty. (The demo's one planted collection of the library
        // is the running one, which offers no analyses; the host test compares planted rows.)
        {kSituationAnalysis, "Situation analysis", member, "QAZKMVKANL_DTL_", "0"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(c.expected == "0" || TextToInt(c.expected) > 0) << c.text;
        RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/" + CString(c.table) + c.collection, nullptr);
    }
    // The cache says what it said before the summary: not summarised.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = '0' || SUBSTR(FLAGS, 2) WHERE COLTYPE "
                                          "= 'VK' AND LIBNAME = 'VKDATA1' AND COLNAME = '" + member + "'",
                                          nullptr));
    ASSERT_EQ(CachedFlag(), "0");

    OpenLibrary();
    if (HasFatalFailure())
        return;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const int row = CollectionRow(c.collection);
        ASSERT_GE(row, 0);
        PopupItemStates states;
        ChooseFromRowMenu(row, c.command, states);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(states.texts[c.command], c.text);
        // The job-wait component runs its default analyses from the same submenu.
        EXPECT_EQ(states.texts[39375], "Run ALL Default Analyses");
        EXPECT_EQ(states.texts[39119], "Schedule Run ALL Default Analyses...");
        EXPECT_EQ(states.texts.count(kSummarySoFar), 0u) << "a running collection's analysis";
        const CString table = "VKDATA1/" + CString(c.table) + c.collection;
        EXPECT_TRUE(PumpUntil([&] { return Value("SELECT COUNT(*) AS N FROM " + table) == c.expected; }, 60000))
            << Logged().right(2500).toStdString();
    }
    // Every statement the analyses queued ran on the host.
    ASSERT_TRUE(PumpUntil(
        []
        {
            const int count = CRemoteDBCommand::GetCommandCount();
            return !CRemoteDBCommand::m_bRunning && count > 0 &&
                   !CRemoteDBCommand::GetCommandInfoAt(count - 1).m_strCompleted.IsEmpty();
        },
        60000));
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
            << CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand.Left(200).ToStdString();
    // After the SQL worker: the cached flags computed again by the host's flags function, while
    // the interval summary was there.
    EXPECT_TRUE(PumpUntil([] { return CachedFlag() == "1"; }, 60000)) << Logged().right(2500).toStdString();
    for (const auto& c : cases)
        RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/" + CString(c.table) + c.collection, nullptr);
}

// A running collection's Analyses hold only the analyses of running collections: no chooser,
// no default runs, none of an ended collection's; its summary so far makes a row per interval
// the collection has collected.
TEST_F(CollectionAnalysesUserPathTest, ARunningCollectionsAnalysesAreOnlyItsOwnAndSummariseWhatItHoldsSoFar)
{
    // A collection of ordinary data the collector's own job runs in VKDATA1 (the demo's running
    // one there holds call stacks, which have no analyses).
    const CString running = "XDRUN1";
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(XDRUNDFN) TEXT('Running analyses') COLITV(15)"), 0)
        << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/SBMJOB CMD(QSYS/STRVK DFN(XDRUNDFN) COL(" + running +
                  ") LIB(VKDATA1) TEXT('Running analyses') COLITV(15)) JOB(QPYVKCOL)"),
              0)
        << Session()->GetHostMessages().GetString();
    struct EndCollection
    {
        std::function<void()> end;
        ~EndCollection() { end(); }
    } ending{[this, running] { Run("QSYS/ENDVK COL(" + running + ") LIB(VKDATA1)"); }};
    CString intervals;
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(intervals = IntervalsOf(running)) > 0; }, 60000));
    const CString summary = "VKDATA1/QAZKMVKSUM_" + running;
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
    OpenLibrary();
    if (HasFatalFailure())
        return;
    const int row = CollectionRow(running, nullptr, true);
    ASSERT_GE(row, 0) << Logged().right(2500).toStdString();

    PopupItemStates states;
    ChooseFromRowMenu(row, kSummarySoFar, states);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(states.texts[kSummarySoFar], "Interval summary so far");
    for (const UINT absent : {33831u, 39375u, 39119u, kIntervalSummary, kSituationAnalysis})
        EXPECT_EQ(states.texts.count(absent), 0u) << absent;
    EXPECT_TRUE(PumpUntil([&] { return Value("SELECT COUNT(*) AS N FROM " + summary) == intervals; }, 60000))
        << Logged().right(2500).toStdString();

    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
}

// A library row's Analyses: the component's analyses and default runs without the collection
// chooser; its interval summary summarises the library's collections on the host.
TEST_F(CollectionAnalysesUserPathTest, ALibrarysAnalysesRunOverItsCollectionsWithoutTheChooser)
{
    const CString summary = "VKDATA1/QAZKMVKSUM_" + CString(kCollection);
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
    const CString intervals = IntervalsOf(kCollection);
    ASSERT_GT(TextToInt(intervals), 0);
    if (OpenLibraries().empty() || HasFatalFailure())
        return;
    const int row = ListRowWhere(
        [](CFolder& shown)
        {
            auto* library = dynamic_cast<CFolderLib*>(&shown);
            return library && library->GetLibraryName() == "VKDATA1";
        });
    ASSERT_GE(row, 0);
    PopupItemStates states;
    ChooseFromRowMenu(row, kIntervalSummary, states);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(states.texts[kIntervalSummary], "Interval summary");
    EXPECT_EQ(states.texts[39375], "Run ALL Default Analyses");
    EXPECT_EQ(states.texts.count(33831u), 0u) << "a library has no collection chooser";
    EXPECT_EQ(states.texts.count(kSummarySoFar), 0u);
    EXPECT_TRUE(PumpUntil([&] { return Value("SELECT COUNT(*) AS N FROM " + summary) == intervals; }, 60000))
        << Logged().right(2500).toStdString();
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
}

// Run ALL Default Analyses from the row's Analyses: asked to show the analyses first, the
// chooser comes with the saved defaults ticked; OK saves the ticked ones as the defaults, and
// the default run makes what they make on the host, and only that.
TEST_F(CollectionAnalysesUserPathTest, TheDefaultRunOffersTheSavedDefaultsAndRunsWhatOkSaved)
{
    const CString summary = "VKDATA1/QAZKMVKSUM_" + CString(kCollection);
    const CString situations = "VKDATA1/QAZKMVKANL_DTL_" + CString(kCollection);
    for (const CString& table : {summary, situations})
        RunStatementOnDataManager(kSystem, "DROP TABLE " + table, nullptr);
    OpenLibrary();
    if (HasFatalFailure())
        return;
    CFolderVorsk* folder = nullptr;
    const int row = CollectionRow(kCollection, &folder);
    ASSERT_GE(row, 0);
    ASSERT_NE(folder, nullptr);
    const CString key = CVantrelSummaryPrompterDlg::SelectionPreference(
        static_cast<int>(folder->GetDocument().m_iComponentType), folder->m_strVRM);
    // Saved without its last separator, as an older choice may be.
    CVantrelPreferences::SetString(key, "QZKMVKA3", TRUE);

    CString asked;
    OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&asked](CVantrelConfirmDlg& dialog)
                                    {
                                        asked = dialog.m_strTitle;
                                        ClickDialogControl(dialog, IDOK);
                                    });
    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMVKSUM3"}, false, true, answer);
    PopupItemStates states;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromPopupWhenShown(39375, &states, 6000);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return answer->shown; }, 60000)) << Logged().right(2500).toStdString();
    EXPECT_EQ(asked, "Display Analyze Data window for Run Default analyses?");
    EXPECT_EQ(answer->tickedWhenShown, std::vector<CString>{"QZKMVKA3"});
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return Value("SELECT COUNT(*) AS N FROM " + summary) ==
                   Value("SELECT NUMBER_ROWS AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'VKDATA1' AND "
                         "TABLE_NAME = 'QAPYVKINTI' AND TABLE_PARTITION = '" + CString(kCollection) + "'");
        },
        60000))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(CVantrelPreferences::GetString(key, CString()), "QZKMVKSUM3, ");
    EXPECT_TRUE(PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000));
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM " + situations), "<none>") << "the unticked default did not run";
    CVantrelPreferences::SetString(key, CString(), TRUE);
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
}

// The routine preparation is once per system: a second launch asks the host nothing of the
// installed routines again; after Tools → Clear GUI cache the next launch does.
TEST_F(CollectionAnalysesUserPathTest, ASecondLaunchPreparesAgainOnlyAfterTheGUICacheIsCleared)
{
    const auto installChecks = [this] { return Logged().count(QStringLiteral("Program call QZKMGUI/CHKINSTALL")); };
    // What a preparation or a creation sends the host.
    const auto preparations = [this]
    {
        const QString log = Logged();
        return std::vector<qsizetype>{log.count(QStringLiteral("CREATE OR REPLACE")), log.count(QStringLiteral("LABEL ON")),
                                      log.count(QStringLiteral("SYSROUTINES")), log.count(QStringLiteral("MKDIR"))};
    };
    const auto closeWindow = [this]
    {
        m_frame->GetWidget()->close();
        return PumpUntil([this] { return m_window->FindComponentView(kSystem, m_iComponentType) == nullptr; });
    };
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Tools", ID_CLEAR_GUI_CACHE));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const qsizetype first = installChecks();
    ASSERT_GT(first, 0) << Logged().right(3000).toStdString();
    const std::vector<qsizetype> prepared = preparations();
    ASSERT_TRUE(closeWindow());
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(installChecks(), first) << "the second launch prepared again";
    EXPECT_EQ(preparations(), prepared) << "the second launch made, labelled or listed routines";
    ASSERT_TRUE(closeWindow());
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Tools", ID_CLEAR_GUI_CACHE));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    EXPECT_GT(installChecks(), first) << "the launch after Clear GUI cache prepared again";
}

// The demo host with its FTP server, through which the program hands a batch file over.
class BatchAnalysesUserPathTest : public CollectionAnalysesUserPathTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.ftpServer = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    // The program's remote command queue, which runs what it is given.
    void SetUp() override
    {
        CollectionAnalysesUserPathTest::SetUp();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        CRemoteCommandQueue& queue = CRemoteCommandQueue::Install();
        if (HANDLE thread = queue.GetThreadHandle())
            WaitForSingleObject(thread, 60000);
        queue.Clear();
        CollectionAnalysesUserPathTest::TearDown();
    }
    // The host's FTP server as the system's way to hand files over.
    void UseHostFtp()
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
    }
    // The intervals of the VKDATA1 collection's job data.
    CString Intervals(const CString& member)
    {
        return Value("SELECT NUMBER_ROWS AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'VKDATA1' AND "
                     "TABLE_NAME = 'QAPYVKINTI' AND TABLE_PARTITION = '" + member + "'");
    }
    // Analyze Collection... from the collection's row menu in VKDATA1, by clicks, with the
    // prompter's answer set beforehand; fatal when the prompter was not shown.
    void AnalyzeFromRowMenu(const CString& member, const std::shared_ptr<SummaryPrompterAnswer>& answer)
    {
        OpenLibrary();
        if (HasFatalFailure())
            return;
        const int row = CollectionRow(member);
        ASSERT_GE(row, 0);
        PopupItemStates states;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(33831, &states, 6000);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return answer->shown; }, 60000)) << Logged().right(2500).toStdString();
    }
    // The command the host's QZKMANAL schedule entry runs (its stored text for a long one);
    // empty when the host holds no such entry besides those ignored. Its frequency, next date
    // and status, and its number, when asked for.
    CString ScheduledAnalysisCommand(CString* frequency = nullptr, const std::vector<CString>& ignored = {},
                                     CString* number = nullptr)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 0);
        std::vector<ScheduleEntryRow> rows;
        LookupRows stored;
        if (!session || CScheduleEntryList::ReadEntries(session, rows) != CScheduleEntryList::Result::Read ||
            !RunLookupQueryOnDataManager(kSystem, "SELECT ENTRY, COMMAND FROM QGPL/QAZKMJBSCD", {}, 100, nullptr,
                                         stored))
            return CString();
        for (const ScheduleEntryRow& row : rows)
        {
            const CString entry = CString(row.m_strEntryNumber).Trim();
            if (CString(row.m_strJob).Trim() != "QZKMANAL" ||
                std::find(ignored.begin(), ignored.end(), entry) != ignored.end())
                continue;
            CString command = row.m_strCommand;
            for (size_t i = 0; i < stored.rows.size(); ++i)
                if (CString(stored.Value(i, "ENTRY")).Trim() == entry)
                    command = stored.Value(i, "COMMAND");
            if (number)
                *number = entry;
            if (frequency)
                *frequency = CString(row.m_strFrequency).Trim() + " " + CString(row.m_strNextDate).Trim() + " " +
                             CString(row.m_strStatus).Trim();
            return command;
        }
        return CString();
    }
    // A job-wait manager for the main window, in batch mode at normal priority.
    StoredProcedureMgrRequest JobWaitRequest() const
    {
        StoredProcedureMgrRequest request;
        request.ownerHandle = m_window->GetSafeHwnd();
        request.system = kSystem;
        request.release = "750";
        request.componentType = kJobWaitType;
        return request;
    }
    // The job-wait summary over the entries, batched for a host job at normal priority.
    bool RunSummariesAsNormalJob(const std::vector<CString>& entries)
    {
        CServerRoutineMgr manager(JobWaitRequest());
        manager.SetBatchMode(TRUE, TRUE);
        return manager.RunChosenAnalyses({"QZKMVKSUM3"}, entries) != FALSE;
    }
    // The remote command queue's entry that begins with the text, once it has completed; -1.
    static int CompletedCommand(const CString& start)
    {
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            if (info.m_strCommand.Find(start) == 0 && !info.m_strCompleted.IsEmpty())
                return i;
        }
        return -1;
    }
};

// Analyze Collection... with "Run as a host job": the summary's call and the cache refresh go
// into one stream file in the host's folder of batch files, which a job submitted at low
// priority on the product's job queue runs; the host's job makes the summary's rows.
TEST_F(BatchAnalysesUserPathTest, AHostJobFromTheChooserRunsTheSummaryOnTheHost)
{
    const CString member = kCollection;
    const CString summary = "VKDATA1/QAZKMVKSUM_" + member;
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = '0' || SUBSTR(FLAGS, 2) WHERE COLTYPE "
                                          "= 'VK' AND LIBNAME = 'VKDATA1' AND COLNAME = '" + member + "'",
                                          nullptr));
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp";
    ASSERT_TRUE(QDir().mkpath(folder));
    UseHostFtp();
    const CString intervals = Intervals(member);
    ASSERT_GT(TextToInt(intervals), 0);

    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMVKSUM3"}, true, true, answer);
    AnalyzeFromRowMenu(member, answer);
    if (HasFatalFailure())
        return;
    int submitted = -1;
    ASSERT_TRUE(PumpUntil([&] { return (submitted = CompletedCommand("QSYS/SBMJOB")) >= 0; }, 60000))
        << Logged().right(4000).toStdString();
    const CommandInfo job = CRemoteCommand::GetCommandInfoAt(submitted);
    const QString command = job.m_strCommand.Q();
    const QRegularExpression golden(QStringLiteral(
        "^QSYS/SBMJOB CMD\\(QSYS/RUNSQLSTM SRCSTMF\\('/QKVD/UserData/Vantrel/tmp/(QZKMVKSUM_QAZKMSQL_S\\d+\\.txt)'\\) "
        "COMMIT\\(\\*NONE\\) NAMING\\(\\*SYS\\) ERRLVL\\(40\\) DECMPT\\(\\*PERIOD\\)\\) JOB\\(QZKMVKSUM\\) "
        "INLLIBL\\(\\*CURRENT\\)  RTGDTA\\(\\*JOBD\\)  JOBD\\(QZKMGUI/QZKMLOWBCH\\) JOBQ\\(QGPL/QZKMVK\\)$"));
    const QRegularExpressionMatch match = golden.match(command);
    ASSERT_TRUE(match.hasMatch()) << command.toStdString();
    EXPECT_EQ(job.m_strExpectedResult, "Analysis submitted successfully");
    EXPECT_LT(CompletedCommand("QSYS/RMVLNK"), 0) << "a submitted job's file stays for the job";
    // The file the job runs: the client line, the padded call and the cache refresh.
    QFile file(folder + "/" + match.captured(1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("call sysproc/wlm_set_client_info('', '', 'VANTREL', '', '');"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CALL QZKMGUI/QZKMVKSUM3 (").leftJustified(226) +
                              QStringLiteral("'VKDATA1', '") + member.Q() + QStringLiteral("');")))
        << text.toStdString();
    // The host's job made the summary and refreshed the cached flags.
    EXPECT_TRUE(PumpUntil([&] { return Value("SELECT COUNT(*) AS N FROM " + summary) == intervals; }, 60000))
        << Logged().right(2500).toStdString();
    EXPECT_TRUE(PumpUntil([] { return CachedFlag() == "1"; }, 60000));
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
}

// A run at normal priority over two collections: one host job on the product's job
// description, whose file makes both collections' summaries.
TEST_F(BatchAnalysesUserPathTest, ANormalPriorityHostJobMakesBothCollectionsSummaries)
{
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp";
    ASSERT_TRUE(QDir().mkpath(folder));
    UseHostFtp();
    const std::vector<CString> members = {kCollection, "VKVSUM1"};
    std::vector<CString> entries;
    for (const CString& member : members)
    {
        RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAZKMVKSUM_" + member, nullptr);
        ASSERT_GT(TextToInt(Intervals(member)), 0) << member.GetString();
        entries.push_back(PadOrTruncate("VKDATA1", 10) + PadOrTruncate(member, 10));
    }
    ASSERT_TRUE(RunSummariesAsNormalJob(entries)) << Logged().right(3000).toStdString();
    int submitted = -1;
    ASSERT_TRUE(PumpUntil([&] { return (submitted = CompletedCommand("QSYS/SBMJOB")) >= 0; }, 60000))
        << Logged().right(4000).toStdString();
    const QString command = CRemoteCommand::GetCommandInfoAt(submitted).m_strCommand.Q();
    EXPECT_TRUE(command.endsWith(
        QStringLiteral("JOB(QZKMVKSUM) INLLIBL(*CURRENT)  RTGDTA(*JOBD)  JOBD(QZKMGUI/RUZEDUD) JOBQ(QGPL/QZKMVK)")))
        << command.toStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 1) << "one job for both collections";
    for (const CString& member : members)
    {
        const CString summary = "VKDATA1/QAZKMVKSUM_" + member;
        EXPECT_TRUE(
            PumpUntil([&] { return Value("SELECT COUNT(*) AS N FROM " + summary) == Intervals(member); }, 60000))
            << member.GetString() << Logged().right(2500).toStdString();
    }
    RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAZKMVKSUM_" + CString(kCollection), nullptr);
}

// Not as a job: the batch's file runs at once by the bare RUNSQLSTM, which the host carries
// out, and the RMVLNK after it removes the file from the host's folder of batch files.
TEST_F(BatchAnalysesUserPathTest, NotAsAJobTheBatchRunsAtOnceAndItsFileIsRemovedAfter)
{
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp";
    ASSERT_TRUE(QDir().mkpath(folder));
    UseHostFtp();
    // A flag the host's flags function never gives: the batch's cache statement sets it again.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = 'X' || SUBSTR(FLAGS, 2) WHERE COLTYPE "
                                          "= 'VK' AND LIBNAME = 'VKDATA1' AND COLNAME = '" + CString(kCollection) + "'",
                                          nullptr));
    ASSERT_EQ(CachedFlag(), "X");
    CServerRoutineMgr manager(JobWaitRequest());
    manager.SetBatchMode(TRUE, TRUE);
    manager.UpdateCollectionsCache("VK" + PadOrTruncate("VKDATA1", 10) + PadOrTruncate(kCollection, 10), 1);
    ASSERT_GE(CServerRoutineMgr::BatchText().Find("UPDATE QUSRSYS/QAZKMCOLS"), 0) << Logged().right(2000).toStdString();
    ASSERT_TRUE(manager.SubmitBatch("Analysis submitted successfully", FALSE)) << Logged().right(3000).toStdString();
    EXPECT_EQ(CServerRoutineMgr::BatchText(), "");

    int removed = -1;
    ASSERT_TRUE(PumpUntil([&] { return (removed = CompletedCommand("QSYS/RMVLNK")) >= 0; }, 60000))
        << Logged().right(4000).toStdString();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 2);
    const CommandInfo run = CRemoteCommand::GetCommandInfoAt(0);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^QSYS/RUNSQLSTM SRCSTMF\\('(/QKVD/UserData/Vantrel/tmp/QZKMVKSUM_QAZKMSQL_S\\d+\\.txt)'\\) "
                                          "COMMIT\\(\\*NONE\\) NAMING\\(\\*SYS\\) ERRLVL\\(40\\) DECMPT\\(\\*PERIOD\\)$"))
            .match(run.m_strCommand.Q());
    ASSERT_TRUE(match.hasMatch()) << run.m_strCommand.GetString();
    EXPECT_EQ(run.m_strExpectedResult, "Analysis submitted successfully");
    EXPECT_EQ(run.m_bSucceeded, 1) << run.m_strStatus.GetString();
    EXPECT_LT(CompletedCommand("QSYS/SBMJOB"), 0);
    const CommandInfo removal = CRemoteCommand::GetCommandInfoAt(removed);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(removal.m_strCommand, "QSYS/RMVLNK OBJLNK('" + CString(match.captured(1)) + "') ");
    EXPECT_EQ(removal.m_strExpectedResult, "Temp file removed");
    EXPECT_EQ(removal.m_bSucceeded, 1) << removal.m_strStatus.GetString();
    EXPECT_FALSE(QFile::exists(s_host->IfsDirectory() + match.captured(1)));
    // The statement ran before the file went: the host computed the flags again.
    const CString flag = CachedFlag();
    EXPECT_TRUE(flag == "0" || flag == "1") << flag.GetString();
}

// With the product's subsystem ended and its start declined, the job is submitted without
// the routing data, job description and job queue that need the subsystem.
TEST_F(BatchAnalysesUserPathTest, WithTheSubsystemEndedTheJobNamesNoJobDescriptionOrQueue)
{
    ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp"));
    UseHostFtp();
    ASSERT_EQ(Run("QSYS/ENDSBS SBS(QZKMVK) OPTION(*IMMED)"), 0) << Session()->GetHostMessages().GetString();
    m_window->m_questions.clear();
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    const bool ran = RunSummariesAsNormalJob({PadOrTruncate("VKDATA1", 10) + PadOrTruncate(kCollection, 10)});
    const int restarted = Run("QSYS/STRSBS SBSD(QSYS/QZKMVK)");
    ASSERT_TRUE(ran) << Logged().right(3000).toStdString();
    EXPECT_EQ(restarted, 0);
    EXPECT_NE(std::find(m_window->m_questions.begin(), m_window->m_questions.end(),
                        CString("The subsystem 'QZKMVK' is not active.  Start it?")),
              m_window->m_questions.end());
    int submitted = -1;
    ASSERT_TRUE(PumpUntil([&] { return (submitted = CompletedCommand("QSYS/SBMJOB")) >= 0; }, 60000))
        << Logged().right(4000).toStdString();
    const QString command = CRemoteCommand::GetCommandInfoAt(submitted).m_strCommand.Q();
    EXPECT_TRUE(command.endsWith(QStringLiteral(" JOB(QZKMVKSUM) INLLIBL(*CURRENT) "))) << command.toStdString();
    for (const char* option : {"RTGDTA(", "JOBD(", "JOBQ("})
        EXPECT_FALSE(command.contains(QLatin1String(option))) << option;
    RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAZKMVKSUM_" + CString(kCollection), nullptr);
}

// A scheduled run: the batch's file goes to the host and its job is left as the host's
// schedule entry QZKMANAL, daily at the chosen time; nothing is queued to run now.
TEST_F(BatchAnalysesUserPathTest, AScheduledRunLeavesTheHostAScheduleEntryAndQueuesNothing)
{
    ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp"));
    UseHostFtp();
    // As the program's start registers them.
    JobScheduleOptionsLink().Set([]() -> std::unique_ptr<IJobScheduleOptions>
                                 { return std::make_unique<CJobScheduleOptions>(); });
    CVantrelPreferences::SetInt("ScheduleAnalyses", 1, TRUE);
    CVantrelPreferences::SetString("SchedulerDate", CString(), TRUE);
    CVantrelPreferences::SetString("SchedulerTime", "030000", TRUE);
    CVantrelPreferences::SetInt("SchedulerFrequency", 1, TRUE);
    CVantrelPreferences::SetInt("SchedulerDay", 0, TRUE);
    EXPECT_TRUE(RunSummariesAsNormalJob({PadOrTruncate("VKDATA1", 10) + PadOrTruncate(kCollection, 10)}))
        << Logged().right(3000).toStdString();
    CVantrelPreferences::SetInt("ScheduleAnalyses", 0, TRUE);
    JobScheduleOptionsLink().Set(nullptr);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(CServerRoutineMgr::BatchText(), "");

    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    std::vector<ScheduleEntryRow> rows;
    ASSERT_EQ(CScheduleEntryList::ReadEntries(session, rows), CScheduleEntryList::Result::Read);
    LookupRows stored;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT ENTRY, COMMAND FROM QGPL/QAZKMJBSCD", {}, 100, nullptr,
                                            stored));
    bool found = false;
    for (const ScheduleEntryRow& row : rows)
    {
        if (CString(row.m_strJob).Trim() != "QZKMANAL")
            continue;
        CString command = row.m_strCommand;
        for (size_t i = 0; i < stored.rows.size(); ++i)
            if (CString(stored.Value(i, "ENTRY")).Trim() == CString(row.m_strEntryNumber).Trim())
                command = stored.Value(i, "COMMAND");
        found = command.Find("QSYS/RUNSQLSTM SRCSTMF('/QKVD/UserData/Vantrel/tmp/QZKMVKSUM_QAZKMSQL_S") >= 0 &&
                command.Find("JOBD(QZKMGUI/RUZEDUD) JOBQ(QGPL/QZKMVK)") >= 0;
        EXPECT_TRUE(found) << command.GetString();
        EXPECT_EQ(CString(row.m_strText).Trim(), "Analyze collection");
    }
    EXPECT_TRUE(found) << rows.size() << " entries";
}
// Analyze Collection... with "Run as a host job" scheduled once: the run makes the host's
// folder of batch files, uploads the batch and leaves the host a QZKMANAL schedule entry,
// queueing nothing; when the host's clock passes the entry, its job makes the summary.
TEST_F(BatchAnalysesUserPathTest, AScheduledRunFromTheChooserRunsOnTheHostWhenItsClockPassesTheEntry)
{
    const CString member = kCollection;
    const CString summary = "VKDATA1/QAZKMVKSUM_" + member;
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp";
    QDir(folder).removeRecursively();
    // Entries another run left are not this one's.
    std::vector<CString> earlier;
    for (CString number; !ScheduledAnalysisCommand(nullptr, earlier, &number).IsEmpty();)
        earlier.push_back(number);
    UseHostFtp();
    JobScheduleOptionsLink().Set([]() -> std::unique_ptr<IJobScheduleOptions>
                                 { return std::make_unique<CJobScheduleOptions>(); });
    // What the run sets is put back however it ends.
    struct Restore
    {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore{[this]
              {
                  JobScheduleOptionsLink().Set(nullptr);
                  CVantrelPreferences::SetInt("ScheduleAnalyses", 0, TRUE);
                  Control("clock 0");
              }};
    const CString intervals = Intervals(member);
    ASSERT_GT(TextToInt(intervals), 0);

    auto answer = std::make_shared<SummaryPrompterAnswer>();
    bool scheduled = false;
    CString shown;
    AnswerNextSummaryPrompter({"QZKMVKSUM3"}, true, true, answer,
                              [&](CVantrelSummaryPrompterDlg& dialog)
                              {
                                  scheduled = AnswerModalDuring<CSchedulingOptionsDlg>(
                                      [](CSchedulingOptionsDlg& options)
                                      {
                                          ChooseRowByKeys(options.GetDlgItem(IDC_SCHED_FREQUENCY),
                                                          CSchedulingOptionsDlg::kOnce);
                                          ClickDialogControl(options, IDOK);
                                      },
                                      [&] { ClickDialogControl(dialog, IDC_SUMMARY_SCHEDULE); });
                                  dialog.GetDlgItem(static_cast<int>(IDC_SUMMARY_SCHEDULE_TEXT))->GetWindowText(shown);
                              });
    AnalyzeFromRowMenu(member, answer);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(scheduled) << "the schedule's options open from the chooser";
    EXPECT_NE(shown, "Immediate");
    CString command;
    CString frequency;
    ASSERT_TRUE(PumpUntil([&] { return !(command = ScheduledAnalysisCommand(&frequency, earlier)).IsEmpty(); }, 60000))
        << Logged().right(4000).toStdString();
    EXPECT_EQ(frequency.Left(5), "*ONCE") << frequency.GetString();
    EXPECT_EQ(CVantrelPreferences::GetInt("ScheduleAnalyses", -1), 1);
    EXPECT_EQ(command.Find("QSYS/SBMJOB CMD(QSYS/RUNSQLSTM SRCSTMF('/QKVD/UserData/Vantrel/tmp/QZKMVKSUM_QAZKMSQL_S"),
              0)
        << command.GetString();
    EXPECT_TRUE(QDir(folder).exists()) << "the run made the host's folder of batch files";
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "nothing is queued to run now";
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'VKDATA1' AND TABLE_NAME = "
                    "'QAZKMVKSUM_" + member + "'"),
              "0")
        << "the summary waits for the entry's time";

    // The entry is once, at least a few days ahead: a week on, its job has run and gone.
    ASSERT_EQ(Control("clock " + std::to_string(7 * 24 * 3600)), "ok");
    EXPECT_TRUE(PumpUntil([&] { return Value("SELECT COUNT(*) AS N FROM " + summary) == intervals; }, 60000))
        << Logged().right(2500).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return ScheduledAnalysisCommand(&frequency, earlier).IsEmpty(); }, 30000))
        << "a once entry goes: " << frequency.GetString();
    RunStatementOnDataManager(kSystem, "DROP TABLE " + summary, nullptr);
}

} // namespace
