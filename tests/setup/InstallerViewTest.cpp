// The installer's dialog base and its view part on real windows: closing refused while
// busy, worker texts that only reach the log, the progress mark of a related list, the
// windows the view recognises, and "Copy Screen" from the dialog's popup menu.
#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "CMenu.h"
#include "InstallerLinks.h"
#include "InstallerMessages.h"
#include "InstallerTemplates.h"
#include "InstallerTestFiles.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RedrawLock.h"
#include "RightClick.h"
#include "VantrelButton.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "VantrelToolTipCtrl.h"
#include "VantrelUtilities.h"
#include "VantrelView.h"
#include "VantrelWizSheet.h"
#include "WindowStyles.h"
#include "globals.h"

#include "ResourceSet.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kViewTestCaption = "Vantrel installer test";

class TestDialog : public CVantrelDlg
{
public:
    explicit TestDialog(BOOL modeless) : CVantrelDlg(0, "SimHost", nullptr, modeless) {}
    BOOL Open()
    {
        resources::DialogTemplate dialog;
        dialog.rect = RECT{0, 0, 200, 90};
        dialog.caption = QString::fromLatin1(kViewTestCaption);
        dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
        dialog.controls.push_back(resources::DialogControlTemplate{
            IDOK, QStringLiteral("Button"), QStringLiteral("OK"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
            RECT{90, 50, 140, 64}});
        dialog.controls.push_back(resources::DialogControlTemplate{
            IDCANCEL, QStringLiteral("Button"), QStringLiteral("Cancel"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
            RECT{145, 50, 195, 64}});
        dialog.controls.push_back(resources::DialogControlTemplate{
            1001, QStringLiteral("SysListView32"), QString(), WS_CHILD | WS_VISIBLE, 0, RECT{5, 5, 195, 45}});
        return CreateFromTemplate(dialog, nullptr, !m_bModeless);
    }
    BOOL DoInit() override
    {
        ++inits;
        return TRUE;
    }
    INT_PTR RunModal() { return Open() ? RunModalLoop() : -1; }
    int inits = 0;
};

class RecordingList : public IInstallerOwnerDataList
{
public:
    void SetWorking(BOOL value) override { working = value; }
    void RedrawList() override { ++redraws; }
    BOOL working = FALSE;
    int redraws = 0;
};

void ClickButton(CWnd& dialog, int id)
{
    CWnd* button = dialog.GetDlgItem(id);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
}

class InstallerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("view.log"))));
    }
    void TearDown() override
    {
        installer_links::SetWindowKindRunner({});
        installer_links::SetSheetViewRunner({});
        g_strLogFilePath.Set(CString());
    }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(InstallerViewTest, ClosingIsRefusedWhileBusyOrWhileTheStatementRuns)
{
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    const HWND handle = dialog.GetSafeHwnd();
    EXPECT_EQ(dialog.inits, 1);
    EXPECT_TRUE(ReadDebugLog().contains(QByteArray(" DEBUG Creating ") + kViewTestCaption));
    EXPECT_EQ(dialog.m_view.GetDialog(), &dialog);

    enum class Way
    {
        WindowClose,
        Cancel,
        OK
    };
    for (const bool statement : {false, true})
    {
        if (statement)
            dialog.SetStatementRunning(TRUE);
        else
            dialog.m_view.SetBusy(TRUE);
        for (const Way way : {Way::WindowClose, Way::Cancel, Way::OK})
        {
            dialog.ClearMessageBar();
            if (way == Way::WindowClose)
                dialog.GetWidget()->window()->close();
            else
                ClickButton(dialog, way == Way::OK ? IDOK : IDCANCEL);
            EXPECT_TRUE(::IsWindow(handle)) << statement << static_cast<int>(way);
            EXPECT_EQ(dialog.GetMessageText(), CString(CVantrelDlg::kInUse)) << statement << static_cast<int>(way);
            CString shown;
            dialog.GetDlgItem(CVantrelDlg::kMessageLineId)->GetWindowText(shown);
            EXPECT_EQ(shown, CString(CVantrelDlg::kInUse));
        }
        dialog.SetStatementRunning(FALSE);
        dialog.m_view.SetBusy(FALSE);
    }
    dialog.GetWidget()->window()->close();
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(handle); }, 5000));
    EXPECT_TRUE(ReadDebugLog().contains(QByteArray(kViewTestCaption) + " - OnClose"));
}

TEST_F(InstallerViewTest, AModalDialogEndsWithTheButtonClickedOnceFree)
{
    TestDialog dialog(FALSE);
    dialog.SetTitleWithSystem("Install");
    int clicks = 0;
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (!::IsWindow(dialog.GetSafeHwnd()) || clicks > 1)
            return;
        dialog.m_view.SetBusy(clicks == 0);
        ++clicks;
        ClickButton(dialog, IDOK);
    });
    clicker.start();
    EXPECT_EQ(dialog.RunModal(), IDOK);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(dialog.IsClosing());
}

TEST_F(InstallerViewTest, TheTitleNamesTheSystemUnlessSystemNamesAreExcluded)
{
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    dialog.SetTitleWithSystem("Libraries");
    CString title;
    dialog.GetWindowText(title);
    EXPECT_EQ(title, CString("Libraries - SimHost"));
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    dialog.SetTitleWithSystem("Libraries");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
    dialog.GetWindowText(title);
    EXPECT_EQ(title, CString("Libraries"));
    dialog.DestroyWindow();
}

TEST_F(InstallerViewTest, AWorkersMessageBarTextIsOneErrorLineOfTheLogAndNothingOnScreen)
{
    CVantrelSetupApp app;
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    std::atomic<bool> sent{false};
    std::thread worker([&] {
        SendMessageBarText("Library QZKMGUI is locked", dialog.GetSafeHwnd(), 0);
        sent = true;
    });
    // The send blocks the worker until this thread handles it.
    EXPECT_TRUE(PumpUntil([&] { return sent.load(); }));
    worker.join();
    const QByteArray log = ReadDebugLog();
    EXPECT_EQ(log.count(" ERROR Library QZKMGUI is locked"), 1);
    EXPECT_TRUE(dialog.GetMessageText().IsEmpty());
    CString shown;
    dialog.GetDlgItem(CVantrelDlg::kMessageLineId)->GetWindowText(shown);
    EXPECT_TRUE(shown.IsEmpty());

    // A view whose owner is gone logs nothing and still frees the record.
    CVantrelView orphan;
    EXPECT_EQ(orphan.OnMessageBarText(0, reinterpret_cast<LPARAM>(new MessageBarText{"Not for anyone", 0})), 0);
    EXPECT_EQ(orphan.OnPostedMsgBox(0, reinterpret_cast<LPARAM>(new PostedMsgBox{"Nor this", 64, "c", 0, 0, 0})), 0);
    EXPECT_FALSE(ReadDebugLog().contains("Not for anyone"));
    dialog.DestroyWindow();
}

TEST_F(InstallerViewTest, TheProgressMarkReachesTheRelatedListWhileItsControlLasts)
{
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    // No related list: nothing happens.
    EXPECT_EQ(::SendMessage(dialog.GetSafeHwnd(), WM_INSTALLER_PROGRESS, 1, 0), 0);

    RecordingList list;
    CWnd* control = dialog.GetDlgItem(1001);
    dialog.m_view.SetRelatedList(control, &list);
    ::PostMessage(dialog.GetSafeHwnd(), WM_INSTALLER_PROGRESS, 1, 0);
    EXPECT_TRUE(PumpUntil([&] { return list.redraws == 1; }));
    EXPECT_TRUE(list.working);
    ::PostMessage(dialog.GetSafeHwnd(), WM_INSTALLER_PROGRESS, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return list.redraws == 2; }));
    EXPECT_FALSE(list.working);

    control->DestroyWindow();
    EXPECT_EQ(dialog.m_view.GetRelatedList(FALSE), nullptr);
    ::SendMessage(dialog.GetSafeHwnd(), WM_INSTALLER_PROGRESS, 1, 0);
    EXPECT_EQ(list.redraws, 2);
    dialog.DestroyWindow();
}

TEST_F(InstallerViewTest, TheViewRecognisesItsDialogSheetAndPages)
{
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    CWnd sheet;
    ASSERT_TRUE(sheet.CreateEx(0, nullptr, "Vantrel setup", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 100, 100), &sheet, 0));
    CWnd lonePage;
    ASSERT_TRUE(lonePage.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "Other window", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    CVantrelView sheetView;
    installer_links::SetWindowKindRunner([&](CWnd* window, InstallerWindowKind& kind) {
        if (window == &sheet)
            kind = {InstallerWindowKind::WizardSheet, nullptr, "Vantrel setup"};
        else if (window == &page)
            kind = {InstallerWindowKind::WizardPage, &sheet, CString()};
        else if (window == &lonePage)
            kind = {InstallerWindowKind::WizardPage, nullptr, CString()};
        return window != &other;
    });
    installer_links::SetSheetViewRunner([&](CWnd* window) { return window == &sheet ? &sheetView : nullptr; });

    // A list control inside the dialog remembers the dialog, not itself.
    CVantrelView listView;
    EXPECT_TRUE(listView.OnCreateHelper(dialog.GetDlgItem(1001)));
    EXPECT_EQ(listView.GetDialog(), &dialog);
    EXPECT_TRUE(listView.IsValid());

    CVantrelView pageView;
    EXPECT_TRUE(pageView.OnCreateHelper(&page));
    EXPECT_EQ(pageView.GetWizardSheet(FALSE), &sheet);
    sheetView.SetBusy(TRUE);
    EXPECT_EQ(pageView.GetWizardSheet(FALSE), nullptr);
    sheetView.SetBusy(FALSE);
    EXPECT_TRUE(sheetView.OnCreateHelper(&sheet));
    EXPECT_TRUE(ReadDebugLog().contains(" DEBUG Creating Vantrel setup"));

    CVantrelView loneView;
    EXPECT_FALSE(loneView.OnCreateHelper(&lonePage));
    CVantrelView otherView;
    EXPECT_FALSE(otherView.OnCreateHelper(&other));
    EXPECT_FALSE(ReadDebugLog().contains("Creating Other window"));
    EXPECT_FALSE(otherView.OnCreateHelper(nullptr));

    // The sheet gone, the page's view answers null.
    sheet.DestroyWindow();
    EXPECT_EQ(pageView.GetWizardSheet(FALSE), nullptr);
    dialog.DestroyWindow();
}

TEST_F(InstallerViewTest, CopyScreenFromTheDialogsPopupMenuPutsItsPictureOnTheClipboard)
{
    CVantrelSetupApp app;
    ASSERT_TRUE(app.InitContextMenuManager());
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    QGuiApplication::clipboard()->clear();
    PopupItemStates states;
    ChooseFromNextPopup(ID_INSTALLER_COPY_SCREEN, &states);
    RightClickThroughWindow(dialog.GetWidget(), QPoint(20, 20));
    EXPECT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->image().isNull(); }));
    EXPECT_EQ(states.texts[ID_INSTALLER_COPY_SCREEN], "Copy Screen");
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), dialog.GetWidget()->size());
    dialog.DestroyWindow();
}

TEST_F(InstallerViewTest, TheInlineYesAndNoOfAQuestionAnswerSixAndSeven)
{
    CVantrelDlg::RegisterMessageLines();
    TestDialog dialog(TRUE);
    ASSERT_TRUE(dialog.Open());
    CWnd* yes = dialog.GetDlgItem(CVantrelDlg::kYesId);
    CWnd* no = dialog.GetDlgItem(CVantrelDlg::kNoId);
    ASSERT_TRUE(yes && no);
    EXPECT_FALSE(yes->GetWidget()->isVisible());

    struct Case
    {
        int button;
        int answer;
    };
    for (const Case& c : {Case{CVantrelDlg::kYesId, IDYES}, Case{CVantrelDlg::kNoId, IDNO}})
    {
        // The click comes once the buttons show, from inside the question's wait.
        QTimer clicker;
        clicker.setInterval(10);
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (yes->GetWidget()->isVisible())
            {
                clicker.stop();
                ClickButton(dialog, c.button);
            }
        });
        clicker.start();
        // Asked through the utility object for a control inside the dialog.
        CUtil util(&dialog);
        EXPECT_EQ(util.ShowMessage(dialog.GetDlgItem(1001), "Replace the library?", MB_YESNO), c.answer);
        EXPECT_EQ(dialog.GetMessageText(), CString("Replace the library?"));
        EXPECT_FALSE(yes->GetWidget()->isVisible());
        EXPECT_FALSE(no->GetWidget()->isVisible());
    }
    // A plain text answers at once, with no buttons.
    EXPECT_EQ(dialog.ShowMessageBox("Library saved", MB_OK), IDOK);
    EXPECT_FALSE(yes->GetWidget()->isVisible());
    installer_links::SetMessageLineRunner({});
    dialog.DestroyWindow();
}

namespace
{
class CommandRecorder : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        ids.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<int> ids;
};
} // namespace

namespace
{
constexpr UINT kCountingPageTemplate = 30917;

class CountingPage : public CAppPropertyPage
{
public:
    CountingPage() : CAppPropertyPage(kCountingPageTemplate) {}
    BOOL LoadData() override
    {
        ++loads;
        return TRUE;
    }
    BOOL Refresh() override
    {
        ++refreshes;
        return TRUE;
    }
    int loads = 0;
    int refreshes = 0;
};
} // namespace

TEST_F(InstallerViewTest, APropertyPageRefreshesThroughItsSheetUnlessItIsBusy)
{
    resources::DialogTemplate dialog;
    dialog.rect = RECT{0, 0, 200, 80};
    dialog.style = WS_CHILD | WS_CAPTION;
    dialog.caption = QStringLiteral("Libraries");
    dialog.controls.push_back(resources::DialogControlTemplate{CVantrelDlg::kMessageLineId, QStringLiteral("Static"),
                                                               QString(), WS_CHILD | WS_VISIBLE, 0,
                                                               RECT{5, 60, 195, 75}});
    AddInstallerDialogTemplate(kCountingPageTemplate, dialog);
    CVantrelWizSheet::RegisterWindowKinds();
    CountingPage lone;
    EXPECT_FALSE(lone.UpdateFromSheetAndRefresh());
    EXPECT_EQ(lone.loads, 0);
    EXPECT_TRUE(ReadDebugLog().contains("CAppPropertyPage::UpdateFromSheetAndRefresh() - pSheet is NULL!"));

    CAppPropertySheet sheet("Host libraries");
    CountingPage page;
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(::IsWindow(page.GetSafeHwnd()));
    EXPECT_EQ(page.m_view.GetPropertySheet(), &sheet);
    // A page's statements run on the dialogs' connection, a sheet's on its own.
    EXPECT_EQ(CODBCDataManager::ConnectionIndexForOwner(&page), 3);
    EXPECT_EQ(CODBCDataManager::ConnectionIndexForOwner(&sheet), 4);

    EXPECT_TRUE(page.UpdateFromSheetAndRefresh());
    EXPECT_EQ(page.loads, 1);
    EXPECT_EQ(page.refreshes, 1);
    page.m_view.SetBusy(TRUE);
    EXPECT_FALSE(page.UpdateFromSheetAndRefresh());
    EXPECT_EQ(page.refreshes, 1);
    EXPECT_EQ(page.GetMessageText(), CString("Page already in use."));
    CString shown;
    page.GetDlgItem(CVantrelDlg::kMessageLineId)->GetWindowText(shown);
    EXPECT_EQ(shown, CString("Page already in use."));
    page.m_view.SetBusy(FALSE);
    sheet.DestroyWindow();
    installer_links::SetWindowKindRunner({});
    installer_links::SetSheetViewRunner({});
}

TEST_F(InstallerViewTest, AUserInterfaceTipStaysHiddenWhileTheProgramHidesTips)
{
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "Tips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 80), nullptr, 0));
    CVantrelToolTipCtrl guiTip;
    CVantrelToolTipCtrl otherTip;
    otherTip.m_bGuiTip = FALSE;
    for (CVantrelToolTipCtrl* tip : {&guiTip, &otherTip})
    {
        ASSERT_TRUE(tip->Create(&window));
        ASSERT_TRUE(tip->AddTool(&window, "Where the logs go."));
        tip->SetDelayTime(TTDT_INITIAL, 1);
    }
    MSG move{};
    move.hwnd = window.GetSafeHwnd();
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(5, 5);
    g_bHideGUITips = 1;
    guiTip.RelayEvent(&move);
    otherTip.RelayEvent(&move);
    // Both wait the same delay: once the other tip shows, the hidden one would have too.
    ASSERT_TRUE(PumpUntil([&] { return otherTip.IsTipShown(); }));
    EXPECT_FALSE(guiTip.IsTipShown());
    g_bHideGUITips = 0;
    guiTip.RelayEvent(&move);
    EXPECT_TRUE(PumpUntil([&] { return guiTip.IsTipShown(); }));
    EXPECT_EQ(guiTip.GetTipText(), CString("Where the logs go."));
    window.DestroyWindow();
}

TEST_F(InstallerViewTest, AButtonOutsideADialogsQuestionSendsItsCommandOncePerClick)
{
    // Yes and No answer only a dialog's question; elsewhere they are buttons like the rest.
    CommandRecorder parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 80), nullptr, 0));
    CVantrelButton other;
    CVantrelButton yes;
    ASSERT_TRUE(
        other.Create("Button", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 60, 25), &parent, 1500));
    ASSERT_TRUE(yes.Create("Button", "Yes", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(70, 5, 125, 25), &parent,
                           CVantrelDlg::kYesId));
    QTest::mouseClick(other.GetWidget(), Qt::LeftButton);
    QTest::mouseClick(yes.GetWidget(), Qt::LeftButton);
    QTest::mouseClick(other.GetWidget(), Qt::LeftButton);
    EXPECT_EQ(parent.ids, (std::vector<int>{1500, static_cast<int>(CVantrelDlg::kYesId), 1500}));
    parent.DestroyWindow();
}

namespace
{
class RecordingWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETREDRAW || message == WM_INSTALLER_REFRESH_LIST)
            seen.push_back({message, wParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, WPARAM>> seen;
};
} // namespace

TEST_F(InstallerViewTest, ARedrawLockStopsDrawingForItsScopeOnAnyThread)
{
    RecordingWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "list", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    using Seen = std::vector<std::pair<UINT, WPARAM>>;
    {
        CRedrawLock lock(&window, TRUE);
        EXPECT_FALSE(window.GetWidget()->updatesEnabled());
    }
    EXPECT_TRUE(window.GetWidget()->updatesEnabled());
    EXPECT_EQ(window.seen, (Seen{{WM_SETREDRAW, FALSE}, {WM_INSTALLER_REFRESH_LIST, 0}, {WM_SETREDRAW, TRUE}}));

    // From a worker the messages are posted and arrive in their order.
    window.seen.clear();
    std::thread worker([&] { CRedrawLock lock(&window); });
    worker.join();
    EXPECT_TRUE(PumpUntil([&] { return window.seen.size() == 2; }));
    EXPECT_EQ(window.seen, (Seen{{WM_SETREDRAW, FALSE}, {WM_SETREDRAW, TRUE}}));
    EXPECT_TRUE(window.GetWidget()->updatesEnabled());

    // No window: nothing.
    { CRedrawLock lock(nullptr, TRUE); }
    window.DestroyWindow();
}
