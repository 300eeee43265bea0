// The disk-collection start wizard on the real main window and the demo host, by real
// events only: the component tree's root menu opens it, its pages are filled with clicks
// and keys, Finish submits the collector's job, the host runs the collection to its
// interval limit, and the library's list shows it.
#include "ComponentWindowUserPath.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CodeLookups.h"
#include "Disk.h"
#include "DiskResourceIds.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "HostedWizardSteps.h"
#include "PopupChooser.h"
#include "ModalDialogRun.h"
#include "QXStrWizBasicOptions.h"
#include "QXStrWizBrowseASPs.h"
#include "QXStrWizBrowseUnits.h"
#include "QXStrWizData.h"
#include "QXStrWizDiskSelectionOptions.h"
#include "QXStrWizFinish.h"
#include "QXStrWizIds.h"
#include "QXStrWizSheet.h"
#include "QXStrWizTermination.h"
#include "QXStrWizWelcome.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "RightClick.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelWizSheetView.h"
#include "RecordingScheduleOptions.h"

#include <QtTest/QTest>

namespace
{
constexpr int kDiskComponent = 7;

class DiskWizardUserPathTest : public ComponentWindowUserPath<CQuexilTreeView, CQuexilListView>
{
protected:
    DiskWizardUserPathTest() : ComponentWindowUserPath(kDiskComponent) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallDisk();
        InstallWizSheetWindows();
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_QX_") + kSystem, "*ALL", TRUE);
        CFolderCollection::FreeMenuCache();
    }

    CQXStrWizSheet* HostedWizard() { return HostedWizardOf<CQXStrWizSheet>(*m_window); }
    // With the Quexil service allowed, the component window's Quexil root clicked and its
    // menu's command chosen after a real right click.
    void ChooseFromRootMenu(UINT command, PopupItemStates* states = nullptr)
    {
        ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_QUEXIL allowed"), "ok");
        m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
        LaunchComponentWindow();
        if (HasFatalFailure())
            return;
        QTreeWidget* tree = TreeWidget();
        QTreeWidgetItem* root = Find({"Quexil"});
        ASSERT_NE(root, nullptr);
        tree->scrollToItem(root);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(root).center());
        ChooseFromPopupWhenShown(command, states);
        RightClickThroughWindow(tree->viewport(), tree->visualItemRect(root).center());
    }
    // From the Quexil root's menu, New definition, with the definition's name typed: the
    // wizard at its Disk selection page. Both stay null on a failure.
    void OpenDiskSelection(const QString& name, CQXStrWizSheet*& sheet, CQXStrWizDiskSelectionOptions*& disks)
    {
        sheet = nullptr;
        disks = nullptr;
        ChooseFromRootMenu(ID_QX_ADD_DEFINITION);
        if (HasFatalFailure())
            return;
        CQXStrWizSheet* shown = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (shown = HostedWizard()) != nullptr; }, 30000));
        EXPECT_TRUE(shown->m_bDefinitionMode);
        ASSERT_NE(ShowingPage<CQXStrWizWelcome>(*shown), nullptr);
        ClickControl(shown->GetButton(ID_WIZNEXT));
        CQXStrWizBasicOptions* basic = ShowingPage<CQXStrWizBasicOptions>(*shown);
        ASSERT_NE(basic, nullptr);
        Type(basic->GetDlgItem(QXStrWizIds::kDefinitionName), name);
        ClickControl(shown->GetButton(ID_WIZNEXT));
        disks = ShowingPage<CQXStrWizDiskSelectionOptions>(*shown);
        ASSERT_NE(disks, nullptr) << basic->m_strLastError.ToStdString();
        sheet = shown;
    }
    // Finish on the Finish page that Next reached; the saved definition's command as the
    // host's file holds it.
    void FinishAndReadSaved(CQXStrWizSheet& sheet, CQXStrWizDiskSelectionOptions& disks, const CString& name,
                            CString& saved)
    {
        ASSERT_NE(ShowingPage<CQXStrWizFinish>(sheet), nullptr) << disks.m_strLastError.ToStdString();
        ClickControl(sheet.GetButton(ID_WIZFINISH));
        ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000));
        LookupRows rows;
        ASSERT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT QXDFNCMD FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = '" + name + "'", {}, 10,
            m_window.get(), rows));
        ASSERT_EQ(rows.rows.size(), 1u) << Logged().right(1500).toStdString();
        saved = rows.Value(0, "QXDFNCMD");
    }
    static void Type(CWnd* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        QWidget* widget = edit->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
};
} // namespace

// On the demo's connection, which skips the web site's PTF lists, Start collection opens the
// wizard at once: nothing asks about the lists.
TEST_F(DiskWizardUserPathTest, OnTheDemoConnectionStartCollectionOpensTheWizardAskingNothingAboutPTFs)
{
    CVantrelPreferences::SetConnectionString(kSystem, "SkipPTFListCheck", "1", FALSE);
    ChooseFromRootMenu(ID_QX_START_COLLECTION);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PumpUntil([&] { return HostedWizard() != nullptr; }, 30000)) << Logged().right(2500).toStdString();
    for (const CString& question : m_window->m_questions)
        EXPECT_EQ(question.Find("Check PTFs failed"), -1) << question.GetString();
    CVantrelPreferences::SetConnectionString(kSystem, "SkipPTFListCheck", "", FALSE);
}

TEST_F(DiskWizardUserPathTest, TheRootMenusStartWizardRunsACollectionTheLibraryListShows)
{
    // The root's menu, after a real right click, holds the start command.
    PopupItemStates states;
    ChooseFromRootMenu(ID_QX_START_COLLECTION, &states);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(states.enabled[ID_QX_START_COLLECTION]);
    CQXStrWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 30000))
        << m_window->m_questions.size() << " questions: "
        << (m_window->m_questions.empty() ? std::string() : m_window->m_questions.back().GetString()) << "\n"
        << Logged().right(2500).toStdString();
    EXPECT_FALSE(sheet->m_bDefinitionMode);
    CQXStrWizData* data = sheet->GetQXData();
    ASSERT_NE(data, nullptr);

    CQXStrWizWelcome* welcome = ShowingPage<CQXStrWizWelcome>(*sheet);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->m_strText.Left(35), "Welcome to the Start Quexil Wizard.");
    ClickControl(sheet->GetButton(ID_WIZNEXT));

    // Basic options: the host's definitions; NIGHTLY chosen by keys, a named collection.
    CQXStrWizBasicOptions* basic = ShowingPage<CQXStrWizBasicOptions>(*sheet);
    ASSERT_NE(basic, nullptr);
    auto* combo = dynamic_cast<CComboBox*>(basic->GetDlgItem(QXStrWizIds::kDefinitionCombo));
    ASSERT_NE(combo, nullptr);
    const int wanted = combo->FindStringExact(-1, "NIGHTLY");
    ASSERT_GE(wanted, 0) << "the host's definitions are listed";
    QWidget* comboWidget = combo->GetWidget();
    comboWidget->setFocus();
    QTest::keyClick(comboWidget, Qt::Key_Home);
    for (int i = 0; i < wanted; ++i)
        QTest::keyClick(comboWidget, Qt::Key_Down);
    ClickControl(basic->GetDlgItem(QXStrWizIds::kNamed));
    Type(basic->GetDlgItem(QXStrWizIds::kCollectionName), "pathqx");
    Type(basic->GetDlgItem(QXStrWizIds::kLibrary), "QXDISK");
    Type(basic->GetDlgItem(QXStrWizIds::kDescription), "Night's run by the path");
    // A fixed interval of one second: first refused at 0.
    if (data->m_bDynamicInterval)
        ClickControl(basic->GetDlgItem(QXStrWizIds::kDynamicInterval));
    Type(basic->GetDlgItem(QXStrWizIds::kInterval), "0");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_TRUE(PumpUntil([&] { return !basic->m_bInNext; }));
    EXPECT_EQ(sheet->GetActivePage(), basic);
    EXPECT_TRUE(basic->m_strLastError.Find("between 1 and 3600 seconds") >= 0)
        << basic->m_strLastError.ToStdString() << " / " << data->m_strName.ToStdString() << " "
        << data->m_strCollectionName.ToStdString() << " " << data->m_strLibrary.ToStdString() << " "
        << data->m_strInterval.ToStdString() << " " << m_window->m_questions.size();
    Type(basic->GetDlgItem(QXStrWizIds::kInterval), "1");
    ClickControl(sheet->GetButton(ID_WIZNEXT));

    // Termination: two intervals.
    CQXStrWizTermination* term = ShowingPage<CQXStrWizTermination>(*sheet);
    ASSERT_NE(term, nullptr) << basic->m_strLastError.ToStdString() << Logged().right(1500).toStdString();
    EXPECT_EQ(data->m_strName, "NIGHTLY");
    EXPECT_EQ(data->m_strCollectionName, "PATHQX");
    EXPECT_EQ(data->m_strLibrary, "QXDISK");
    if (!data->m_bEndOnIntervals)
        ClickControl(term->GetDlgItem(QXStrWizIds::kEndOnIntervals));
    Type(term->GetDlgItem(QXStrWizIds::kIntervals), "2");
    ClickControl(sheet->GetButton(ID_WIZNEXT));

    CQXStrWizFinish* finish = ShowingPage<CQXStrWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << term->m_strLastError.ToStdString();
    const CString command = data->GetCommand();
    EXPECT_GE(command.Find("STRQX DFN(NIGHTLY) COL(PATHQX) LIB(QXDISK)"), 0) << command.ToStdString();
    EXPECT_GE(command.Find("HDWF(*YES)"), 0) << "a start through the wizard collects the hardware file";
    EXPECT_GE(command.Find("(*NBRITV 2)"), 0);
    EXPECT_GE(finish->m_strText.Find(command), 0) << "the page shows the command Finish runs";
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard: " << finish->m_strLastError.ToStdString();

    // The host runs the collection to its interval limit; the library's list shows it ended.
    Open({"Quexil"});
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});
    CFolderQuexilCol* made = nullptr;
    CString reason;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            made = nullptr;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(folder);
                    collection && collection->m_strCollectionName.CompareNoCase("PATHQX") == 0)
                    made = collection;
            if (!made || made->IsActive())
            {
                // Refreshed as a user does until the host lists it and has ended it: on a
                // loaded machine the first list can come before the job wrote its collection.
                QTest::keyClick(m_list->GetListCtrl().GetWidget(), Qt::Key_F5);
                return false;
            }
            reason = made->GetValueByName("ENDRSN");
            return true;
        },
        60000))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(reason, CFolderQuexilCol::EndReasonText("I"));
    EXPECT_EQ(made->GetValueByName("COLLDESC"), "Night's run by the path") << "the apostrophe is kept";
}

TEST_F(DiskWizardUserPathTest, AScheduledStartGoesToTheSchedulerAndRunsNothingOnTheHost)
{
    RecordedSchedule handed;
    handed.scheduleText = "Every hour";
    RecordingScheduleOptions::Installed scheduler(handed);
    ChooseFromRootMenu(ID_QX_START_COLLECTION);
    if (HasFatalFailure())
        return;
    CQXStrWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 30000));
    CQXStrWizData* data = sheet->GetQXData();
    ASSERT_NE(ShowingPage<CQXStrWizWelcome>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CQXStrWizBasicOptions* basic = ShowingPage<CQXStrWizBasicOptions>(*sheet);
    ASSERT_NE(basic, nullptr);
    auto* combo = dynamic_cast<CComboBox*>(basic->GetDlgItem(QXStrWizIds::kDefinitionCombo));
    ASSERT_NE(combo, nullptr);
    const int wanted = combo->FindStringExact(-1, "NIGHTLY");
    ASSERT_GE(wanted, 0);
    QWidget* comboWidget = combo->GetWidget();
    comboWidget->setFocus();
    QTest::keyClick(comboWidget, Qt::Key_Home);
    for (int i = 0; i < wanted; ++i)
        QTest::keyClick(comboWidget, Qt::Key_Down);
    ClickControl(basic->GetDlgItem(QXStrWizIds::kNamed));
    Type(basic->GetDlgItem(QXStrWizIds::kCollectionName), "hourly");
    Type(basic->GetDlgItem(QXStrWizIds::kLibrary), "QXDISK");
    ClickControl(basic->GetDlgItem(QXStrWizIds::kSchedule));
    ASSERT_TRUE(PumpUntil([&] { return data->m_bScheduled; }));
    EXPECT_EQ(data->m_strScheduleText, "Every hour");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CQXStrWizTermination>(*sheet), nullptr) << basic->m_strLastError.ToStdString();
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CQXStrWizFinish>(*sheet), nullptr);
    const CString command = data->GetCommand();
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000));
    EXPECT_EQ(handed.submits, 1);
    EXPECT_EQ(handed.entry, "QZKMSCDQX");
    EXPECT_EQ(handed.command, command);
    EXPECT_GE(handed.command.Find("COL(HOURLY<<NN>>)"), 0) << handed.command.ToStdString();
    EXPECT_GE(handed.jobOptions.Find(" JOBD(QZKMGUI/RUZEDUD) JOBQ("), 0) << handed.jobOptions.ToStdString();
    // Nothing ran on the host: no collection of that name.
    LookupRows members;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                            "SYSTEM_TABLE_SCHEMA = 'QXDISK' AND SYSTEM_TABLE_MEMBER LIKE 'HOURLY%'",
                                            {}, 10, m_window.get(), members));
    EXPECT_EQ(CString(members.Value(0, "N")).Trim(), "0");
}

TEST_F(DiskWizardUserPathTest, TheDiskSelectionsBrowseButtonsFillTheFieldsFromTheHostsListsAndFinishSavesThem)
{
    CQXStrWizSheet* sheet = nullptr;
    CQXStrWizDiskSelectionOptions* disks = nullptr;
    OpenDiskSelection("PATHDFN", sheet, disks);
    if (!sheet || !disks)
        return;
    // Units: the host's active units, unit 1 (two paths) once; units 1 and 3 picked.
    ClickBox(disks->GetDlgItem(QXStrWizIds::kUnitListChoice));
    ASSERT_TRUE(disks->GetDlgItem(QXStrWizIds::kBrowseUnits)->IsWindowEnabled());
    std::vector<CString> units;
    EXPECT_TRUE(AnswerModalDuring<CQXStrWizBrowseUnits>(
        [&](CQXStrWizBrowseUnits& browse)
        {
            ASSERT_TRUE(PumpUntil([&] { return browse.m_list.GetItemCount() > 0 && !browse.IsSQLRunning(); }, 30000));
            for (int row = 0; row < browse.m_list.GetItemCount(); ++row)
                units.push_back(GetListCellText(&browse.m_list, row, 0).Trim());
            ListRowMouse::ClickRow(browse.m_list, 0);
            ListRowMouse::ClickRow(browse.m_list, 2, Qt::ControlModifier);
            ClickDialogControl(browse, IDOK);
        },
        [&] { ClickControl(disks->GetDlgItem(QXStrWizIds::kBrowseUnits)); }))
        << "the browse button opened the units";
    EXPECT_EQ(units, (std::vector<CString>{"1", "2", "3", "4001", "4002", "4003"}));
    CString field;
    disks->GetDlgItem(QXStrWizIds::kUnitList)->GetWindowText(field);
    EXPECT_EQ(field, "1, 3");
    // Pools: the system pool.
    ClickBox(disks->GetDlgItem(QXStrWizIds::kPoolListChoice));
    ASSERT_TRUE(disks->GetDlgItem(QXStrWizIds::kBrowsePools)->IsWindowEnabled());
    EXPECT_TRUE(AnswerModalDuring<CQXStrWizBrowseASPs>(
        [&](CQXStrWizBrowseASPs& browse)
        {
            ASSERT_TRUE(PumpUntil([&] { return browse.m_list.GetItemCount() > 0 && !browse.IsSQLRunning(); }, 30000));
            ListRowMouse::ClickRow(browse.m_list, 0);
            ClickDialogControl(browse, IDOK);
        },
        [&] { ClickControl(disks->GetDlgItem(QXStrWizIds::kBrowsePools)); }));
    disks->GetDlgItem(QXStrWizIds::kPoolList)->GetWindowText(field);
    EXPECT_EQ(field, "1");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CString saved;
    FinishAndReadSaved(*sheet, *disks, "PATHDFN", saved);
    if (HasFatalFailure())
        return;
    EXPECT_GE(saved.Find("ASP(1)"), 0) << saved.ToStdString();
    EXPECT_GE(saved.Find("DSKUNIT(1 3)"), 0) << saved.ToStdString();
}

TEST_F(DiskWizardUserPathTest, APoolDeviceMustBeReadyOnTheHostBeforeTheDefinitionIsSaved)
{
    CQXStrWizSheet* sheet = nullptr;
    CQXStrWizDiskSelectionOptions* disks = nullptr;
    OpenDiskSelection("PATHIASP", sheet, disks);
    if (!sheet || !disks)
        return;
    ClickBox(disks->GetDlgItem(QXStrWizIds::kPoolDeviceChoice));
    ASSERT_TRUE(disks->GetDlgItem(QXStrWizIds::kBrowseDevices)->IsWindowEnabled());

    // The device list's row, picked by a click, goes into the field.
    const auto pick = [&](const CString& device)
    {
        bool found = false;
        EXPECT_TRUE(AnswerModalDuring<CQXStrWizBrowseASPs>(
            [&](CQXStrWizBrowseASPs& browse)
            {
                ASSERT_TRUE(
                    PumpUntil([&] { return browse.m_list.GetItemCount() > 0 && !browse.IsSQLRunning(); }, 30000));
                for (int row = 0; row < browse.m_list.GetItemCount(); ++row)
                    if (GetListCellText(&browse.m_list, row, 0).Trim() == device)
                    {
                        found = true;
                        ListRowMouse::ClickRow(browse.m_list, row);
                    }
                ClickDialogControl(browse, found ? IDOK : IDCANCEL);
            },
            [&] { ClickControl(disks->GetDlgItem(QXStrWizIds::kBrowseDevices)); }));
        EXPECT_TRUE(found) << device.ToStdString() << " is listed";
        CString field;
        disks->GetDlgItem(QXStrWizIds::kPoolDevice)->GetWindowText(field);
        EXPECT_EQ(field, device);
    };
    const auto pressNext = [&]
    {
        disks->m_strLastError.Empty();
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        PumpUntil([&] { return sheet->GetActivePage() != disks || !disks->m_strLastError.IsEmpty(); }, 10000);
    };

    // The varied-off device: the page stays with the host's status.
    pick("IASP2");
    pressNext();
    EXPECT_EQ(sheet->GetActivePage(), disks);
    EXPECT_EQ(disks->m_strLastError, "Device description 'IASP2' is not ready for collection.  Status is VARIED OFF.");
    // A device the host does not have: the call's own report, and the page stays.
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    session->m_strPendingError.Empty();
    Type(disks->GetDlgItem(QXStrWizIds::kPoolDevice), "NOSUCH");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_TRUE(PumpUntil([&] { return !session->m_strPendingError.IsEmpty(); }, 10000))
        << Logged().right(1500).toStdString();
    EXPECT_GE(session->m_strPendingError.Find("Object NOSUCH in library QSYS not found."), 0)
        << session->m_strPendingError.ToStdString();
    EXPECT_EQ(sheet->GetActivePage(), disks);
    // The available one passes.
    pick("IASP1");
    pressNext();
    CString saved;
    FinishAndReadSaved(*sheet, *disks, "PATHIASP", saved);
    if (HasFatalFailure())
        return;
    EXPECT_GE(saved.Find("ASP(*ASPDEV) ASPDEV(IASP1)"), 0) << saved.ToStdString();
}
