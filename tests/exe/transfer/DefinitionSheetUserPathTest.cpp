// The collector definition sheet on the real main window and the demo host, by real events:
// "View definition..." on a job-wait monitor's row shows the monitor's definition as the host
// stores it; a command the host refuses keeps the sheet and the host's definition, an
// accepted one replaces the definition; a bookmark shows a supplied definition read-only,
// and one of a missing definition says so and leaves no sheet. The host's definition file
// is read back each time.
#include "ComponentWindowUserPath.h"

#include "AppPropertySheet.h"
#include "CEdit.h"
#include "FolderMonitor.h"
#include "FoldersResourceIds.h"
#include "HostedWizardSteps.h"
#include "JobWait.h"
#include "ModalDialogRun.h"
#include "MonitorResourceIds.h"
#include "ShowDfnIds.h"
#include "ShowDfnRules.h"
#include "SqlDataManagerFactory.h"
#include "Transfer.h"
#include "VantrelListView.h"
#include "VantrelRPC.h"
#include "VantrelShowDfnSheet.h"
#include "VorskTreeView.h"

#include <QtTest/QTest>

#include <functional>

namespace
{
class DefinitionSheetUserPathTest : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    DefinitionSheetUserPathTest() : ComponentWindowUserPath(1) {}
    static void SetUpTestSuite() { StartDemoHost(true); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        InstallTransfer();
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CVantrelShowDfnSheet*>(sheet))
                sheet->DestroyWindow();
        UninstallTransfer();
        ComponentWindowUserPath::TearDown();
    }

    CString StoredCommand(const CString& name)
    {
        return HostValue("SELECT VKDFNCMD FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = '" + name + "'", "VKDFNCMD");
    }
    // The open definition sheet once its page has read the definition.
    static CVantrelShowDfnSheet* ShownSheet()
    {
        for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
            if (auto* sheet = dynamic_cast<CVantrelShowDfnSheet*>(open);
                sheet && IsWindow(sheet->GetSafeHwnd()) && sheet->m_page.m_bInitDone)
                return sheet;
        return nullptr;
    }
    static bool AnySheet()
    {
        for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CVantrelShowDfnSheet*>(open) && IsWindow(open->GetSafeHwnd()))
                return true;
        return false;
    }
    static CString Text(CWnd& page, UINT id)
    {
        CString text;
        page.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    static bool ReadOnly(CWnd& page, UINT id)
    {
        return (page.GetDlgItem(static_cast<int>(id))->GetStyle() & ES_READONLY) != 0;
    }
    static void Type(CWnd& page, UINT id, const QString& text) { ClickAndType(page, static_cast<int>(id), text); }
    static CString MessageLine(CAppPropertyPage& page)
    {
        CString text;
        if (CWnd* line = page.GetMessageBarWnd())
            line->GetWindowText(text);
        return text;
    }
    // The monitor's row in the Monitors folder's list, once idle; -1 when it never shows.
    int ShowMonitorRow(const QString& name) { return ShowFolderRow("Monitors", name); }
};

struct OnExit
{
    std::function<void()> run;
    ~OnExit() { run(); }
};
} // namespace

TEST_F(DefinitionSheetUserPathTest, AMonitorRowsViewDefinitionShowsItAndOKReplacesItOnTheHostOnceTheHostTakesIt)
{
    Run("QSYS/RMVVKDFN DFN(VKDFT)");
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(VKDFT) TEXT('Monitor M') COLITV(15)"), 0)
        << Session()->GetHostMessages().GetString();
    OnExit remove{[this] { Run("QSYS/RMVVKDFN DFN(VKDFT)"); }};
    const int row = ShowMonitorRow("M");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_MONITOR_VIEW_DEFINITION, &states);
    RightClickRow(row);
    CVantrelShowDfnSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownSheet()) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[ID_MONITOR_VIEW_DEFINITION]);
    CVantrelShowDfnPage& page = sheet->m_page;

    CString title = sheet->GetCaptionText();
    EXPECT_EQ(title.MakeLower(), "vorsker definition 'vkdft' properties - " + CString(kSystem).MakeLower());
    // The folder's system as the window names it.
    CString bookmark = sheet->GetBookmarkText();
    EXPECT_EQ(bookmark.MakeLower(), "vantrel:///viewinfo1[type=cvantrelshowdfnsheet,comp=vk,sys=" +
                                        CString(kSystem).MakeLower() + ",dfn=vkdft]");
    EXPECT_NE(dynamic_cast<CFolderMonitor*>(sheet->m_pOwnerFolder), nullptr) << "the monitor's folder keeps it";
    const CString summary = Text(page, IDC_SHOW_DFN_SUMMARY);
    EXPECT_GE(summary.Find("Definition name:  VKDFT"), 0) << summary.GetString();
    EXPECT_GE(summary.Find("Description:  Monitor M"), 0) << summary.GetString();
    EXPECT_GE(summary.Find("Interval duration:  15 seconds"), 0) << summary.GetString();
    const CString command = Text(page, IDC_SHOW_DFN_COMMAND);
    EXPECT_EQ(command.Find("QSYS/ADDVKDFN DFN(VKDFT) TEXT('Monitor M') COLITV(15) "), 0) << command.GetString();
    EXPECT_FALSE(ReadOnly(page, IDC_SHOW_DFN_COMMAND)) << "the analyst's own definition";
    EXPECT_TRUE(ReadOnly(page, IDC_SHOW_DFN_SUMMARY));

    // A command the host refuses: the sheet stays with the edited text and the host keeps the
    // definition as it was.
    const CString refused = "QSYS/ADDVKDFN DFN(VKDFT) TEXT('Monitor M') COLITV(ABC)";
    Type(page, IDC_SHOW_DFN_COMMAND, refused.Q());
    ClickDialogControl(page, IDOK);
    EXPECT_EQ(MessageLine(page), ShowDfnRules::kAddFailed);
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    EXPECT_EQ(Text(page, IDC_SHOW_DFN_COMMAND), refused);
    EXPECT_EQ(StoredCommand("VKDFT"), CString(command).Trim()) << "the removed definition is added back";

    // A command of another kind or for another definition is refused and never sent: the
    // host's definition stays and no other is made.
    for (const char* other : {"QSYS/ADDQXDFN DFN(OTHER) TEXT('Other')", "QSYS/ADDVKDFN DFN(OTHER) COLITV(30)"})
    {
        Type(page, IDC_SHOW_DFN_COMMAND, other);
        ClickDialogControl(page, IDOK);
        EXPECT_EQ(MessageLine(page), ShowDfnRules::NotTheAddCommandText(ShowDfnRules::kJobWaitType, "VKDFT"));
        EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
        EXPECT_EQ(StoredCommand("VKDFT"), CString(command).Trim()) << other;
        EXPECT_EQ(StoredCommand("OTHER"), "") << other;
    }

    // An accepted one replaces the definition and closes the sheet.
    const HWND handle = sheet->GetSafeHwnd();
    Type(page, IDC_SHOW_DFN_COMMAND, "QSYS/ADDVKDFN DFN(VKDFT) TEXT('Every half minute') COLITV(30)");
    ClickDialogControl(page, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(StoredCommand("VKDFT"), "QSYS/ADDVKDFN DFN(VKDFT) TEXT('Every half minute') COLITV(30)");
    EXPECT_GE(Logged().indexOf("Replacing definition VKDFT"), 0) << "each replacement is logged";
}

// A bookmark of a supplied definition opens it read-only; OK closes the sheet and sends the
// host nothing. A bookmark of a definition the host does not have says so in the main window
// and leaves no sheet.
TEST_F(DefinitionSheetUserPathTest, ABookmarkShowsASuppliedDefinitionReadOnlyAndAMissingOneIsNamedAsNotFound)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const CString stored = StoredCommand("Q10SEC");
    ASSERT_FALSE(stored.IsEmpty());
    ProgramTestApp().m_pMainWnd = m_window.get();
    OnExit unset{[] { ProgramTestApp().m_pMainWnd = nullptr; }};
    const CString link =
        "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=VK,sys=" + CString(kSystem) + ",dfn=Q10SEC]";
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(link, "Supplied definition"));
    CVantrelShowDfnSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownSheet()) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->GetBookmarkText(), link);
    EXPECT_EQ(sheet->m_pOwnerFolder, nullptr);
    EXPECT_TRUE(ReadOnly(sheet->m_page, IDC_SHOW_DFN_COMMAND));
    EXPECT_GE(Text(sheet->m_page, IDC_SHOW_DFN_COMMAND).Find("DFN(Q10SEC)"), 0);
    const HWND handle = sheet->GetSafeHwnd();
    ClickDialogControl(sheet->m_page, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
    EXPECT_EQ(StoredCommand("Q10SEC"), stored);

    m_window->ClearMessageBarTexts();
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(
        "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=VK,sys=" + CString(kSystem) + ",dfn=NOSUCH]",
        "Missing definition"));
    const auto shown = [&]
    {
        QStringList texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts << text.Q();
        return texts;
    };
    EXPECT_TRUE(PumpUntil([&] { return shown().contains(ShowDfnRules::kNotFound); }, 15000))
        << shown().join(" | ").toStdString();
    EXPECT_TRUE(PumpUntil([&] { return !AnySheet(); }, 15000)) << "the page cancels";
}

// "View definition..." on the monitor's item in the tree opens the same sheet over the
// monitor's definition, kept by the monitor's folder.
TEST_F(DefinitionSheetUserPathTest, AMonitorItemsViewDefinitionInTheTreeShowsItsDefinition)
{
    Run("QSYS/RMVVKDFN DFN(VKDFT)");
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(VKDFT) COLITV(20)"), 0) << Session()->GetHostMessages().GetString();
    OnExit remove{[this] { Run("QSYS/RMVVKDFN DFN(VKDFT)"); }};
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Monitors"});
    const QString monitor = ChildNamed({root, "Monitors"}, "M");
    ASSERT_FALSE(monitor.isEmpty());
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_MONITOR_VIEW_DEFINITION, &states);
    RightClickTreeItem({root, "Monitors", monitor});
    CVantrelShowDfnSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownSheet()) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[ID_MONITOR_VIEW_DEFINITION]);
    EXPECT_EQ(Text(sheet->m_page, IDC_SHOW_DFN_COMMAND).Find("QSYS/ADDVKDFN DFN(VKDFT) COLITV(20) "), 0);
    auto* owner = dynamic_cast<CFolderMonitor*>(sheet->m_pOwnerFolder);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->GetRecord().m_strMonitor, "M");
}

// Properties of a row of the job-wait Definitions folder opens the sheet over that definition;
// a command changed only by blanks at its ends is no change: OK closes the sheet and the host
// keeps the definition as it was.
TEST_F(DefinitionSheetUserPathTest, ADefinitionRowsPropertiesShowItAndBlanksAloneChangeNothing)
{
    const CString stored = StoredCommand("NIGHTJOBS");
    ASSERT_FALSE(stored.IsEmpty()) << "the demo's own definition";
    const int row = ShowFolderRow("Definitions", "NIGHTJOBS");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
    RightClickRow(row);
    CVantrelShowDfnSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownSheet()) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[ID_FOLDER_PROPERTIES]);
    EXPECT_NE(sheet->m_pOwnerFolder, nullptr) << "the definition's folder keeps it";
    CVantrelShowDfnPage& page = sheet->m_page;
    EXPECT_FALSE(ReadOnly(page, IDC_SHOW_DFN_COMMAND));
    const CString command = Text(page, IDC_SHOW_DFN_COMMAND);
    EXPECT_EQ(command.Find("QSYS/ADDVKDFN DFN(NIGHTJOBS) "), 0) << command.GetString();
    Type(page, IDC_SHOW_DFN_COMMAND, ("  " + command + "  ").Q());
    const HWND handle = sheet->GetSafeHwnd();
    ClickDialogControl(page, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
    EXPECT_EQ(StoredCommand("NIGHTJOBS"), stored);
    EXPECT_EQ(Logged().indexOf("Replacing definition"), -1) << "nothing was sent";
}

// The disk collector's definition from a bookmark: its command as the disk wizard's data
// rebuilds it, replaced on the host through RMVQXDFN and the edited ADDQXDFN. A trace
// definition from a bookmark is always read-only.
TEST_F(DefinitionSheetUserPathTest, ADiskDefinitionIsReplacedOnTheHostAndATraceDefinitionIsReadOnly)
{
    const auto stored = [this](const CString& name)
    { return HostValue("SELECT QXDFNCMD FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = '" + name + "'", "QXDFNCMD"); };
    const CString original = stored("DISKRESP");
    ASSERT_GE(original.Find("COLITV(60)"), 0) << original.GetString();
    OnExit restore{[&]
                   {
                       Run("QSYS/RMVQXDFN DFN(DISKRESP)");
                       Run(original);
                   }};
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    ProgramTestApp().m_pMainWnd = m_window.get();
    OnExit unset{[] { ProgramTestApp().m_pMainWnd = nullptr; }};
    const CString system = CString(kSystem);
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(
        "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=QX,sys=" + system + ",dfn=DISKRESP]", "Disk definition"));
    CVantrelShowDfnSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownSheet()) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    CString title = sheet->GetCaptionText();
    EXPECT_EQ(title.MakeLower(), "quexil definition 'diskresp' properties - " + CString(system).MakeLower());
    EXPECT_FALSE(ReadOnly(sheet->m_page, IDC_SHOW_DFN_COMMAND));
    EXPECT_FALSE(Text(sheet->m_page, IDC_SHOW_DFN_SUMMARY).IsEmpty());
    CString command = Text(sheet->m_page, IDC_SHOW_DFN_COMMAND);
    ASSERT_EQ(command.Find("QSYS/ADDQXDFN DFN(DISKRESP) "), 0) << command.GetString();
    ASSERT_GE(command.Find("COLITV(60)"), 0) << command.GetString();
    command.Replace("COLITV(60)", "COLITV(30)");
    Type(sheet->m_page, IDC_SHOW_DFN_COMMAND, command.Q());
    HWND handle = sheet->GetSafeHwnd();
    ClickDialogControl(sheet->m_page, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(stored("DISKRESP"), CString(command).Trim());
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = 'DISKRESP'", "N"), "1");

    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(
        "vantrel:///viewinfo1[type=CVantrelShowDfnSheet,comp=GV,sys=" + system + ",dfn=PGMSTATS]", "Trace definition"));
    ASSERT_TRUE(PumpUntil([&] { return (sheet = ShownSheet()) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(ReadOnly(sheet->m_page, IDC_SHOW_DFN_COMMAND)) << "a trace definition, though not a supplied one";
    EXPECT_GE(Text(sheet->m_page, IDC_SHOW_DFN_COMMAND).Find("DFN(PGMSTATS)"), 0)
        << Text(sheet->m_page, IDC_SHOW_DFN_COMMAND).GetString();
    EXPECT_FALSE(Text(sheet->m_page, IDC_SHOW_DFN_SUMMARY).IsEmpty());
}
