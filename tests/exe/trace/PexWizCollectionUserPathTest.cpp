// The trace collection wizard on the real main window and the demo host, by real events:
// a trace library's menu in the Gavrex tree opens the wizard, the options page is filled
// by clicks and keys, Finish starts the collection on the host and the library lists it.
#include "CDateTimeCtrl.h"
#include "FolderPexLib.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PexCollection.h"
#include "PexDfnWizSteps.h"
#include "PexSessionInfo.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"
#include "PexWizCollectionOptionsAdvDlg.h"
#include "PexWizCollectionSheet.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionWelcome.h"
#include "RecordingScheduleOptions.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "TextHelpers.h"
#include "Transfer.h"
#include "VantrelErrorDlg.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>

namespace
{
class PexWizCollectionUserPathTest : public PexWizCollectionTest
{
protected:
    // A wizard over the user's PGMSTATS for the Pexlab library, on its options page; null
    // after a failure.
    CPexWizCollectionOptions* PresetOptions()
    {
        if (!CPexWizCollectionSheet::Open(nullptr, kSystem, "PEXLAB", "PGMSTATS"))
            return nullptr;
        CPexWizCollectionSheet* sheet = HostedCollectionWizard();
        if (!sheet || !Shown<CPexWizCollectionWelcome>(*sheet))
            return nullptr;
        Click(sheet->GetButton(ID_WIZNEXT));
        return Shown<CPexWizCollectionOptions>(*sheet);
    }
    // The same, from the main window's component window launched first.
    CPexWizCollectionOptions* LaunchedPresetOptions()
    {
        LaunchComponentWindow();
        return HasFatalFailure() ? nullptr : PresetOptions();
    }
    // The same on its finish page with the collection named, the record then set to a
    // supplied type as the event and trace option pages would have left it.
    CPexWizCollectionFinish* PresetFinishFor(const char* collection, const char* type)
    {
        CPexWizCollectionOptions* options = PresetOptions();
        CPexWizCollectionSheet* sheet = HostedCollectionWizard();
        if (!options || !sheet)
            return nullptr;
        Type(options->GetDlgItem(PexWizCollectionIds::kName), collection);
        Click(sheet->GetButton(ID_WIZNEXT));
        CPexWizCollectionFinish* finish = Shown<CPexWizCollectionFinish>(*sheet);
        if (!finish)
        {
            ADD_FAILURE() << "the finish page shows; " << MessageLine(*options).GetString();
            return nullptr;
        }
        CPexWizCollectionData* data = sheet->GetCollectionData();
        data->m_bUseExistingDefinition = FALSE;
        data->m_strName = type;
        data->m_iDefinitionType = 0;
        return finish;
    }
    // From the welcome page to the options, where the user's own definition of the name is
    // picked by keys from the host's list; null when the options page did not show.
    CPexWizCollectionOptions* OptionsWithUserDefinition(CPexWizCollectionSheet& sheet, const char* definition)
    {
        CPexWizCollectionWelcome* welcome = Shown<CPexWizCollectionWelcome>(sheet);
        if (!welcome)
            return nullptr;
        Click(welcome->GetDlgItem(PexWizCollectionIds::kModeOptions));
        Click(sheet.GetButton(ID_WIZNEXT));
        CPexWizCollectionOptions* options = Shown<CPexWizCollectionOptions>(sheet);
        if (!options)
        {
            ADD_FAILURE() << "the options page shows; " << MessageLine(*welcome).GetString();
            return nullptr;
        }
        Click(options->GetDlgItem(PexWizCollectionIds::kUserDefined));
        auto* list = qobject_cast<QComboBox*>(options->GetDlgItem(PexWizCollectionIds::kDefinition)->GetWidget());
        if (!list || !PumpUntil([&] { return list->findText(QString::fromLatin1(definition)) >= 0; }, 90000))
        {
            ADD_FAILURE() << "the host's definitions list " << definition;
            return nullptr;
        }
        list->setFocus();
        QTest::keyClicks(list, definition);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(definition));
        return options;
    }
};
} // namespace

TEST_F(PexWizCollectionUserPathTest, WithoutTheCollectorsAuthorityTheLibrarysStartStopsAtTheMainWindowsText)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE denied"), "ok");
    CString refusal;
    const bool shown = AnswerModalDuring<CVantrelErrorDlg>(
        [&](CVantrelErrorDlg& dialog)
        {
            refusal = dialog.m_strMessage;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            OpenPexlabMenu();
            PumpUntil([&] { return !refusal.IsEmpty(); }, 90000);
        });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_EQ(refusal.Find("The user TESTUSER lacks the required authorities needed to run Gavrex."), 0)
        << refusal.GetString();
    EXPECT_EQ(HostedCollectionWizard(), nullptr) << "no wizard opens after the refusal";
}

TEST_F(PexWizCollectionUserPathTest, ALibrarysMenuOpensTheWizardWhoseFinishStartsACollectionTheLibraryLists)
{
    ASSERT_FALSE(SessionRunning("WIZCOL1", "PGMSTATS"));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    Open({"Gavrex", "Libraries"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Libraries", "Pexlab"}) != nullptr; }, 90000));
    Open({"Gavrex", "Libraries", "Pexlab"}, false);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_PEX_START_COLLECTION, &states);
    RightClickTreeItem({"Gavrex", "Libraries", "Pexlab"});
    CPexWizCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedCollectionWizard()) != nullptr; }, 90000))
        << Logged().right(3000).toStdString();
    CPexWizCollectionData* data = sheet->GetCollectionData();
    EXPECT_EQ(data->m_strLibrary, "PEXLAB");

    // The user's own definitions come from the host; the name is checked on Next.
    CPexWizCollectionOptions* options = OptionsWithUserDefinition(*sheet, "PGMSTATS");
    ASSERT_NE(options, nullptr);
    auto* list = qobject_cast<QComboBox*>(options->GetDlgItem(PexWizCollectionIds::kDefinition)->GetWidget());
    EXPECT_EQ(list->findText(QStringLiteral("*CPU")), -1) << "the supplied types give way to the host's definitions";
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "9bad");
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), options);
    EXPECT_EQ(MessageLine(*options), "The collection name is invalid.");
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "wizcol1");
    Type(options->GetDlgItem(PexWizCollectionIds::kDescription), "Bob's wizard run");
    Click(sheet->GetButton(ID_WIZNEXT));

    CPexWizCollectionFinish* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*options).GetString();
    EXPECT_EQ(data->m_iDefinitionType, 3);
    EXPECT_EQ(finish->m_strText.Find("ADDPEXDFN Command String:"), -1) << "an existing definition is not created";
    EXPECT_GE(finish->m_strText.Find("QZKMGV/STRGVCOL COLLECTION(WIZCOL1) PROBLEM(PGMSTATS) DURATION(5) "
                                     "DATALIB(PEXLAB) TEXT('Bob''s wizard run') "),
              0)
        << finish->m_strText.GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 90000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();

    // The host runs the collection with that definition, and the library lists it.
    EXPECT_TRUE(SessionRunning("WIZCOL1", "PGMSTATS"));
    Open({"Gavrex", "Libraries", "Pexlab"});
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || !dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CPexCollection*>(folder);
                    collection && collection->GetCollectionName() == "WIZCOL1")
                    return true;
            return false;
        },
        120000))
        << Logged().right(3000).toStdString();
}

// A maximum of events typed on the options page: Finish starts the collection and submits
// its end by events, which ends it on the host once it has them; the library's list,
// refreshed as a user does, shows it ended with its events.
TEST_F(PexWizCollectionUserPathTest, AMaximumOfEventsEndsTheCollectionOnceItHasThemAndTheLibraryListsItEnded)
{
    CPexWizCollectionSheet* sheet = OpenFromLibraryMenu();
    ASSERT_NE(sheet, nullptr);
    CPexWizCollectionOptions* options = OptionsWithUserDefinition(*sheet, "PGMSTATS");
    ASSERT_NE(options, nullptr);
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "wizevt");
    Type(options->GetDlgItem(PexWizCollectionIds::kMaxEvents), "30");
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexWizCollectionFinish* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*options).GetString();
    EXPECT_GE(finish->m_strText.Find("Maximum events to collect:  30"), 0) << finish->m_strText.GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 90000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();

    Open({"Gavrex", "Libraries", "Pexlab"});
    CString shown;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || !dynamic_cast<CFolderPexLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CPexCollection*>(folder);
                    collection && collection->GetCollectionName() == "WIZEVT")
                {
                    shown = collection->GetValueByName("EVENTS");
                    if (!collection->IsActive() && TextToInt64(shown) >= 30)
                        return true;
                }
            QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
            return false;
        },
        120000))
        << "events " << shown.GetString() << "\n"
        << Logged().right(3000).toStdString();
    EXPECT_FALSE(SessionRunning("WIZEVT")) << "the host's session ended";
}

// The finish sequence on the host. The record is set to a supplied type on the summary
// page, where the event and trace option pages would have left it.
TEST_F(PexWizCollectionUserPathTest, FinishAsksAboutTheActiveSamplingIntervalAndARefusedStartKeepsTheWizard)
{
    Run("QSYS/RMVPEXDFN DFN(QCPU)");
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const auto toSummary = [&](const char* name) -> CPexWizCollectionFinish*
    {
        CPexWizCollectionSheet* sheet = CPexWizCollectionSheet::Open(nullptr, kSystem, "PEXLAB", "PGMSTATS");
        if (!sheet)
            return nullptr;
        CPexWizCollectionWelcome* welcome = Shown<CPexWizCollectionWelcome>(*sheet);
        if (!welcome || welcome->GetDlgItem(PexWizCollectionIds::kModeGuided)->IsWindowEnabled())
            return nullptr;
        Click(sheet->GetButton(ID_WIZNEXT));
        CPexWizCollectionOptions* options = Shown<CPexWizCollectionOptions>(*sheet);
        if (!options)
            return nullptr;
        Type(options->GetDlgItem(PexWizCollectionIds::kName), name);
        Click(sheet->GetButton(ID_WIZNEXT));
        return Shown<CPexWizCollectionFinish>(*sheet);
    };

    // A library the host does not have: the start is refused and the wizard stays.
    CPexWizCollectionFinish* finish = toSummary("WIZBAD");
    ASSERT_NE(finish, nullptr);
    auto* sheet = HostedCollectionWizard();
    ASSERT_NE(sheet, nullptr);
    sheet->GetCollectionData()->m_strLibrary = "NOSUCHLIB";
    Click(sheet->GetButton(ID_WIZFINISH));
    EXPECT_TRUE(PumpUntil([&] { return MessageLine(*finish) == CPexWizCollectionPage::kStartFailed; }, 90000))
        << MessageLine(*finish).GetString();
    EXPECT_EQ(HostedCollectionWizard(), sheet);
    EXPECT_FALSE(SessionRunning("WIZBAD", "PGMSTATS"));
    sheet->GetCollectionData()->m_strLibrary = "PEXLAB";

    // *CPU samples at 200 ms while a running session samples otherwise: No keeps the
    // wizard and adds nothing, Yes adds the definition at that interval and starts the
    // collection with it.
    int active = 0;
    for (const CPexSessionInfo& session : RetrievePexInformation_QYPERPEX(kSystem, nullptr, "PEXI0200", "*ALL"))
        if (!active)
            active = session.m_iPMCOInterval;
    ASSERT_NE(active, 0) << "the demo host runs a sampling session";
    const CString interval = CString::Formatted("%d.0", active);
    CPexWizCollectionData* data = sheet->GetCollectionData();
    data->m_bUseExistingDefinition = FALSE;
    data->m_strName = "*CPU";
    data->m_iDefinitionType = 0;
    const CString question = AnswerInline(*finish, ID_MESSAGE_BAR_NO, [&] { Click(sheet->GetButton(ID_WIZFINISH)); });
    EXPECT_EQ(question.Find("An active PEX collection is already running on this system using a PMCO interval "
                            "sample size of " +
                            interval + " ms which"),
              0)
        << question.GetString();
    EXPECT_GE(question.Find("(200.0 ms.)"), 0) << question.GetString();
    EXPECT_EQ(HostedCollectionWizard(), sheet);
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) MBR(QCPU)"), 0);

    AnswerInline(*finish, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZFINISH)); });
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 90000))
        << MessageLine(*finish).GetString();
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) MBR(QCPU)"), 0);
    EXPECT_GE(Logged().indexOf(QStringLiteral("ADDPEXDFN DFN(QCPU) ")), 0);
    EXPECT_GE(Logged().indexOf(" INTERVAL(" + interval.Q() + " *FIXED) "), 0);
    EXPECT_TRUE(SessionRunning("WIZBAD", "QCPU"));
}

// A definition the host refuses leaves the stored one of its name as it was, and the
// finish page says so.
TEST_F(PexWizCollectionUserPathTest, ARefusedDefinitionPutsBackTheOneOfItsName)
{
    Run("QSYS/RMVPEXDFN DFN(QCPU)");
    ASSERT_EQ(Run("QSYS/ADDPEXDFN DFN(QCPU) TYPE(*PROFILE) TEXT('Kept by the host')"), 0);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // *CPU with no trace storage: the host refuses MAXSTG(0).
    CPexWizCollectionFinish* finish = PresetFinishFor("WIZKEEP", "*CPU");
    ASSERT_NE(finish, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    CPexWizCollectionData* data = sheet->GetCollectionData();
    data->m_strMaxDataGB = "0";
    AnswerInline(*finish, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZFINISH)); });
    ASSERT_TRUE(PumpUntil([&] { return MessageLine(*finish).Find(CPexWizCollectionPage::kCreateFailed) == 0; }, 90000))
        << MessageLine(*finish).GetString();
    EXPECT_GE(MessageLine(*finish).Find("The previous definition was put back."), 0)
        << MessageLine(*finish).GetString();
    EXPECT_EQ(HostedCollectionWizard(), sheet);
    EXPECT_FALSE(SessionRunning("WIZKEEP", "QCPU"));
    CPexDfnData kept(nullptr, CString());
    ASSERT_TRUE(kept.ReadDefinition(kSystem, "QCPU"));
    EXPECT_EQ(kept.m_iType, CPexDfnData::kTypeProfile);
    EXPECT_EQ(kept.m_strText, "Kept by the host");
    Run("QSYS/RMVPEXDFN DFN(QCPU)");
}

// The advanced options check against the host in order; a refused OK changes nothing of
// the record, so Cancel afterwards keeps what was there.
TEST_F(PexWizCollectionUserPathTest, TheAdvancedOptionsWriteTheRecordOnlyWhenEveryCheckPasses)
{
    CPexWizCollectionData data(nullptr, kSystem, "PEXLAB");
    data.m_strJobQueue = "QBATCH";
    data.m_strJobQueueLibrary = "QGPL";
    struct Case
    {
        const char* queue;
        const char* threads;
        const char* priority;
        const char* message;
    };
    const Case cases[] = {
        {"NOSUCHQ", "*CALC", "51", "The job queue name and library specified does not exist. (QGPL/NOSUCHQ)"},
        {"QBATCH", "0", "51",
         "The number of threads for ENDPEX parameter is invalid.  Enter a number between 1 and 256 or *CALC."},
        {"QBATCH", "300", "51",
         "The number of threads for ENDPEX parameter is invalid.  Enter a number between 1 and 256 or *CALC."},
        {"QBATCH", "256", "9", "The ENDPEX job priority is invalid.  Please enter a number between 10 and 99."},
        {"QBATCH", "1", "100", "The ENDPEX job priority is invalid.  Please enter a number between 10 and 99."},
        {"qbatch", "*calc", "10", ""},
    };
    for (const Case& c : cases)
    {
        CPexWizCollectionOptionsAdvDlg dialog(data, nullptr);
        ASSERT_TRUE(dialog.DoModeless());
        QCoreApplication::processEvents();
        Type(dialog.GetDlgItem(PexWizCollectionIds::kJobQueue), c.queue);
        Type(dialog.GetDlgItem(PexWizCollectionIds::kThreads), c.threads);
        Type(dialog.GetDlgItem(PexWizCollectionIds::kPriority), c.priority);
        Click(dialog.GetDlgItem(IDOK));
        CString shown;
        if (CWnd* line = dialog.GetMessageBar())
            line->GetWindowText(shown);
        if (*c.message)
        {
            EXPECT_EQ(shown, c.message) << c.queue << " " << c.threads << " " << c.priority;
            EXPECT_EQ(data.m_strEndPexPriority, "51") << "a refused OK keeps the record";
            EXPECT_EQ(data.m_strEndPexThreads, "*CALC");
            dialog.DestroyWindow();
        }
    }
    EXPECT_EQ(data.m_strJobQueue, "QBATCH");
    EXPECT_EQ(data.m_strEndPexThreads, "*CALC");
    EXPECT_EQ(data.m_strEndPexPriority, "10");
    EXPECT_EQ(data.m_strPexFilter, "*NONE");
}

// Finish stops on the finish page with the step's words and leaves the host as the step
// found it: without a connection nothing is sent; a stored definition the host will not
// remove is kept, and nothing is added or started.
TEST_F(PexWizCollectionUserPathTest, AFinishThatCannotReachOrChangeTheHostKeepsTheWizard)
{
    Run("QSYS/RMVPEXDFN DFN(QASM)");
    ASSERT_EQ(Run("QSYS/ADDPEXDFN DFN(QASM) TYPE(*PROFILE) TEXT('Held by an alias')"), 0);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    struct Case
    {
        const char* system;
        const char* alias; // an alias over the stored definition, which keeps the host from removing it
        const char* shown;
    };
    const Case cases[] = {
        {"NOSUCHSYS", nullptr, CPexWizCollectionPage::kNoConnection},
        {kSystem, "CREATE ALIAS QGPL/WIZHOLD FOR QUSRSYS/QAPEXDFN (QASM)", "Definition QASM could not be removed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        CPexWizCollectionFinish* finish = PresetFinishFor("WIZFAIL", "*ASM");
        ASSERT_NE(finish, nullptr);
        CPexWizCollectionSheet* sheet = HostedCollectionWizard();
        CPexWizCollectionData* data = sheet->GetCollectionData();
        data->m_strSystem = c.system;
        data->m_bIntervalSampling = FALSE;
        if (c.alias)
        {
            ASSERT_TRUE(Execute(c.alias));
        }
        Click(sheet->GetButton(ID_WIZFINISH));
        EXPECT_TRUE(PumpUntil([&] { return MessageLine(*finish) == c.shown; }, 90000))
            << MessageLine(*finish).GetString();
        EXPECT_EQ(HostedCollectionWizard(), sheet);
        EXPECT_FALSE(SessionRunning("WIZFAIL"));
        CPexDfnData kept(nullptr, CString());
        ASSERT_TRUE(kept.ReadDefinition(kSystem, "QASM"));
        EXPECT_EQ(kept.m_iType, CPexDfnData::kTypeProfile) << "the stored definition is left as it was";
        if (c.alias)
        {
            EXPECT_TRUE(Execute("DROP ALIAS QGPL/WIZHOLD"));
        }
        sheet->GetParentFrame()->SendMessage(WM_CLOSE);
        ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() != sheet; }, 60000));
    }
    Run("QSYS/RMVPEXDFN DFN(QASM)");
}

// Without the job scheduler the schedule button says so and the start stays immediate.
// With it, an hourly schedule asks to shorten a long name, and Finish stores the
// definition under a fresh name, hands the scheduler the start that names it, and starts
// nothing on the host itself.
TEST_F(PexWizCollectionUserPathTest, AScheduledStartStoresAFreshDefinitionAndHandsTheSchedulerItsStart)
{
    CPexWizCollectionOptions* options = LaunchedPresetOptions();
    ASSERT_NE(options, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    Click(options->GetDlgItem(PexWizCollectionIds::kSchedule));
    EXPECT_EQ(MessageLine(*options), CPexWizCollectionOptions::kScheduleUnavailable);
    EXPECT_EQ(sheet->GetCollectionData()->m_strScheduleText, "Immediate");
    sheet->GetParentFrame()->SendMessage(WM_CLOSE);
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() != sheet; }, 60000));

    RecordedSchedule recorded;
    RecordingScheduleOptions::Installed scheduler(recorded);
    options = PresetOptions();
    ASSERT_NE(options, nullptr);
    sheet = HostedCollectionWizard();
    CPexWizCollectionData* data = sheet->GetCollectionData();
    EXPECT_EQ(recorded.kind, "collection start");
    Type(options->GetDlgItem(PexWizCollectionIds::kMaxEvents), "25");
    Click(options->GetDlgItem(PexWizCollectionIds::kSchedule));
    EXPECT_TRUE(data->m_bScheduled);
    CString shown;
    options->GetDlgItemText(PexWizCollectionIds::kScheduleText, shown);
    EXPECT_EQ(shown, recorded.scheduleText);
    EXPECT_FALSE(options->GetDlgItem(PexWizCollectionIds::kMaxEvents)->IsWindowVisible())
        << "a scheduled start ends by its duration";
    EXPECT_TRUE(data->m_strMaxEvents.IsEmpty());
    const CString truncate =
        "The collection name when scheduling hourly collections must be 8 characters or less.  Truncate it?";
    // Nine characters ask too; No keeps the page and the name.
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "WIZHOURL9");
    EXPECT_EQ(AnswerInline(*options, ID_MESSAGE_BAR_NO, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }), truncate);
    EXPECT_EQ(sheet->GetActivePage(), options);
    EXPECT_EQ(data->m_strCollectionName, "WIZHOURL9");
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "WIZHOURLY1");
    EXPECT_EQ(AnswerInline(*options, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZNEXT)); }), truncate);
    CPexWizCollectionFinish* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*options).GetString();
    EXPECT_EQ(data->m_strCollectionName, "WIZHOURL");

    // A supplied type, as the later pages would have left it.
    data->m_bUseExistingDefinition = FALSE;
    data->m_strName = "*ASM";
    data->m_iDefinitionType = 0;
    data->m_bIntervalSampling = FALSE;
    const CString jobQueue =
        " JOBD(QZKMGUI/RUZEDUD) JOBQ(" + data->m_strJobQueueLibrary + "/" + data->m_strJobQueue + ") ";
    const qsizetype logStart = Logged().size();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 90000))
        << MessageLine(*finish).GetString() << " " << recorded.submits;
    ASSERT_EQ(recorded.submits, 1);
    EXPECT_EQ(recorded.entry, "QZKMSCDGV");
    EXPECT_EQ(recorded.jobOptions, jobQueue);
    // Each hourly run names its collection apart, and the definition's name is a fresh one.
    const CString prefix = "QZKMGV/STRGVCOL COLLECTION(WIZHOURL<<NN>>) PROBLEM(";
    ASSERT_EQ(recorded.command.Find(prefix), 0) << recorded.command.GetString();
    const CString fresh = recorded.command.Mid(prefix.GetLength()).SpanExcluding(")");
    EXPECT_EQ(fresh.Left(1), "I");
    EXPECT_LE(fresh.GetLength(), 10);
    CPexDfnData stored(nullptr, CString());
    EXPECT_TRUE(stored.ReadDefinition(kSystem, fresh)) << "the host stores the definition under its fresh name";
    EXPECT_FALSE(SessionRunning("WIZHOURL")) << "the scheduler starts it, not the wizard";
    EXPECT_EQ(Logged().indexOf(QStringLiteral("ENDPEXBEVT"), logStart), -1) << "no end by events for a schedule";
    Run("QSYS/RMVPEXDFN DFN(" + fresh + ")");
}

// An end job the host refuses (its job description is gone) leaves the collection running:
// the finish page says so and the wizard ends only after its pause, which keeps the
// windows answering events meanwhile.
TEST_F(PexWizCollectionUserPathTest, ARefusedEndJobIsSaidAndTheWizardEndsAfterItsPause)
{
    CPexWizCollectionOptions* options = LaunchedPresetOptions();
    ASSERT_NE(options, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "WIZPAUSE");
    Type(options->GetDlgItem(PexWizCollectionIds::kMaxEvents), "40");
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexWizCollectionFinish* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*options).GetString();
    sheet->GetCollectionData()->Option(CVantrelWizData::kJobDescription) = "NOSUCHJOBD";

    // Watched from the event loop: when the text shows with the wizard still open, how many
    // events arrive while it stays, and when it goes.
    QElapsedTimer since;
    int ticks = 0;
    qint64 stayed = -1;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (HostedCollectionWizard() != sheet)
                         {
                             if (since.isValid())
                                 stayed = since.elapsed();
                             watch.stop();
                             return;
                         }
                         if (!since.isValid() && MessageLine(*finish) == CPexWizCollectionPage::kEndJobFailed)
                             since.start();
                         if (since.isValid())
                             ++ticks;
                     });
    watch.start();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr && !watch.isActive(); }, 90000));
    ASSERT_TRUE(since.isValid()) << "the finish page said the end job was refused";
    EXPECT_GE(stayed, 1800) << "the wizard waits before it ends";
    EXPECT_GE(ticks, 3) << "events arrive during the pause";
    EXPECT_TRUE(SessionRunning("WIZPAUSE", "PGMSTATS")) << "the collection runs all the same";
    EXPECT_EQ(Run("QZKMGV/ENDGVCOL COLNAME(WIZPAUSE) DATALIB(PEXLAB) DATAOPT(*CRTDBFILES)"), 0);
}

// With the job scheduler installed, the schedule button opens the scheduling dialog with
// scheduling on; an hourly choice reads "Every hour at nn" and its minutes, and Finish
// leaves 24 entries in the host's job scheduler, one an hour, each starting a collection
// named with its hour with the user's definition.
TEST_F(PexWizCollectionUserPathTest, AnHourlyStartFromTheSchedulingDialogLeavesTheHostOneEntryAnHour)
{
    InstallTransfer();
    // The scheduler goes with the test, whatever stops it.
    struct Uninstall
    {
        ~Uninstall() { UninstallTransfer(); }
    } uninstall;
    CPexWizCollectionOptions* options = LaunchedPresetOptions();
    ASSERT_NE(options, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    CPexWizCollectionData* data = sheet->GetCollectionData();
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "WIZHRLY");
    CString minutes;
    CString title;
    bool calendarHidden = false;
    const bool answered = AnswerModalDuring<CSchedulingOptionsDlg>(
        [&](CSchedulingOptionsDlg& dialog)
        {
            dialog.GetWindowText(title);
            EXPECT_EQ(dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_SCHED_ENABLE))->GetCheck(), BST_CHECKED)
                << "the first prompt opens with scheduling on";
            ChooseRowByKeys(dialog.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kEveryHour);
            calendarHidden = !dialog.GetDlgItem(IDC_SCHED_CALENDAR)->IsWindowVisible() &&
                             !dialog.GetDlgItem(IDC_SCHED_DATE_LABEL)->IsWindowVisible();
            std::time_t at = 0;
            dynamic_cast<CDateTimeCtrl*>(dialog.GetDlgItem(IDC_SCHED_TIME))->GetTime(at);
            minutes = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(at)).toString(QStringLiteral("mm"));
            ClickDialogControl(dialog, IDOK);
        },
        [&] { Click(options->GetDlgItem(PexWizCollectionIds::kSchedule)); });
    ASSERT_TRUE(answered) << "the scheduling dialog opens";
    EXPECT_EQ(title.Find("Schedule collection start time"), 0) << title.GetString();
    EXPECT_TRUE(calendarHidden) << "an hourly start has no date";
    EXPECT_TRUE(data->m_bScheduled);
    EXPECT_EQ(data->m_strScheduleText, "Every hour at nn" + minutes);
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexWizCollectionFinish* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*options).GetString();

    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 60000))
        << MessageLine(*finish).GetString();
    std::vector<ScheduleEntryRow> rows;
    ASSERT_EQ(CScheduleEntryList::ReadEntries(Session(), rows), CScheduleEntryList::Result::Read);
    std::erase_if(rows, [](const ScheduleEntryRow& row) { return CString(row.m_strJob).Trim() != "QZKMSCDGV"; });
    ASSERT_EQ(rows.size(), 24u);
    for (size_t hour = 0; hour < rows.size(); ++hour)
    {
        const ScheduleEntryRow& row = rows[hour];
        const CString nn = CString::Formatted("%02d", static_cast<int>(hour));
        EXPECT_EQ(row.m_strTime.Left(4), nn + minutes) << row.m_strTime.GetString();
        EXPECT_EQ(CString(row.m_strFrequency).Trim(), "*WEEKLY");
        EXPECT_EQ(row.m_strCommand.Find("QZKMGV/STRGVCOL COLLECTION(WIZHRLY" + nn + ") PROBLEM(PGMSTATS) "), 0)
            << row.m_strCommand.GetString();
    }
    const auto texts = m_window->GetMessageBarTexts();
    const CString first = "Job scheduled entry# " + rows.front().m_strEntryNumber + " created.\n";
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const CString& text) { return text.Find(first) == 0; }))
        << "the entries are reported by their numbers";
    EXPECT_FALSE(SessionRunning("WIZHRLY")) << "nothing starts before its hour";
    for (const ScheduleEntryRow& row : rows)
        Run("QSYS/RMVJOBSCDE JOB(QZKMSCDGV) ENTRYNBR(" + row.m_strEntryNumber + ")");
}
