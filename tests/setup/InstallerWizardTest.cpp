// The installer's wizard on its real host dialog and sheet, with test pages in the page
// table's places, driven by real clicks, keys and resizes.
#include "InstallerWizardFixture.h"

#include "CButton.h"
#include "InstallerTestFiles.h"
#include "Screen.h"
#include "VantrelWizData.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <QtCore/QTemporaryDir>

#include <future>

namespace
{
struct ButtonState
{
    bool enabled;
    bool visible;
};

ButtonState StateOf(CWnd& sheet, UINT id)
{
    CWnd* button = sheet.GetDlgItem(static_cast<int>(id));
    return {button && button->IsWindowEnabled(), button && button->IsWindowVisible()};
}

CRect RectOf(CWnd& parent, UINT id)
{
    CRect rect;
    if (CWnd* control = parent.GetDlgItem(static_cast<int>(id)))
    {
        control->GetWindowRect(rect);
        parent.ScreenToClient(rect);
    }
    return rect;
}

int CountOf(const QByteArray& text, const char* line)
{
    return static_cast<int>(text.count(line));
}

class InstallerWizardTest : public InstallerWizardFixture
{
protected:
    void SetUp() override
    {
        InstallerWizardFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("debug.log"))));
    }
    void TearDown() override
    {
        g_strLogFilePath.Set(CString());
        InstallerWizardFixture::TearDown();
    }
    QTemporaryDir m_dir;
    CVantrelCmdLineInfo m_commandLine;
};
} // namespace

TEST_F(InstallerWizardTest, NextAndBackWalkThePagesThroughTheHistoryWithEachPagesButtons)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    bool stepped = false;
    const INT_PTR result = RunWizard(
        dialog,
        [&](CInstallWizardSheetDlg& host)
        {
            CInstallWizardSheet& sheet = *host.GetSheet();
            // The header row: Back from x 300, Next beside it, Finish exactly on Next.
            const CRect back = RectOf(sheet, ID_WIZBACK);
            EXPECT_EQ(back.left, 300);
            EXPECT_EQ(back.top, 0);
            EXPECT_EQ(RectOf(sheet, ID_WIZNEXT).left, back.right + 10);
            EXPECT_EQ(RectOf(sheet, ID_WIZFINISH), RectOf(sheet, ID_WIZNEXT));
            EXPECT_EQ(RectOf(sheet, ID_WIZARD_TITLE), CRect(0, 0, 300, back.Height()));

            struct Row
            {
                const char* page;
                bool back, next, finish;
                size_t history;
            };
            const auto check = [&](const Row& row)
            {
                SCOPED_TRACE(row.page);
                // A page shown the first time finishes its initialisation in the loop.
                ASSERT_TRUE(PumpUntil([&] { return sheet.GetActivatedPage()->IsInitDone(); }));
                EXPECT_EQ(ActiveTitle(host), row.page);
                EXPECT_EQ(StateOf(sheet, ID_WIZBACK).enabled, row.back);
                EXPECT_EQ(StateOf(sheet, ID_WIZNEXT).enabled, row.next);
                EXPECT_EQ(StateOf(sheet, ID_WIZNEXT).visible, !row.finish);
                EXPECT_EQ(StateOf(sheet, ID_WIZFINISH).enabled, row.finish);
                EXPECT_EQ(StateOf(sheet, ID_WIZFINISH).visible, row.finish);
                EXPECT_EQ(sheet.GetHistoryCount(), row.history);
                CString caption;
                host.GetWindowText(caption);
                EXPECT_EQ(caption, CString("Vantrel for Halvos Setup - ") + row.page);
                CWnd* title = sheet.GetDlgItem(static_cast<int>(ID_WIZARD_TITLE));
                CString titleText;
                title->GetWindowText(titleText);
                EXPECT_EQ(titleText, row.page);
                // The page stands below the header row.
                CRect page;
                sheet.GetActivatedPage()->GetWindowRect(page);
                sheet.ScreenToClient(page);
                EXPECT_EQ(page.top, sheet.GetHeaderHeight());
            };
            check({"First", false, true, false, 0});
            Click(sheet, ID_WIZNEXT);
            check({"Middle", true, true, false, 1});
            Click(sheet, ID_WIZNEXT);
            check({"Last", true, false, true, 2});
            Click(sheet, ID_WIZBACK);
            check({"Middle", true, true, false, 1});
            Click(sheet, ID_WIZBACK);
            check({"First", false, true, false, 0});
            // Back on an empty history keeps the wizard on its page.
            sheet.GoBack();
            check({"First", false, true, false, 0});
            stepped = true;
            Click(sheet, IDCANCEL);
            EXPECT_FALSE(host.IsWindowVisible());
        });
    EXPECT_TRUE(stepped);
    EXPECT_EQ(result, IDCANCEL);
    const QByteArray log = ReadDebugLog();
    for (const char* line : {"CVantrelWizPage::OnDeferredInit start", "CVantrelWizPage::DoInitStart end",
                             "CVantrelWizPage::DoInitEnd() end ", "CVantrelWizPage::OnSetActive()  - end",
                             "CVantrelWizSheet::ShowButtons - end", "CVantrelWizSheet::EndHelper() - calling EndDialog(0)",
                             "CInstallWizardSheet::OnWndMsg message=2", "CVantrelWizPage::OnDestroy()"})
        EXPECT_TRUE(log.contains(line)) << line;
    // Each page is initialised once, however often it was shown.
    EXPECT_EQ(CountOf(log, "CVantrelWizPage::OnDeferredInit start"), 3);
}

TEST_F(InstallerWizardTest, EscapeWhileAStatementRunsCancelsItAndASecondOneClosesTheWizard)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CVantrelWizPage& page = *host.GetSheet()->GetActivatedPage();
                  page.SetSQLRunning(TRUE);
                  KeyOnPage(host, Qt::Key_Escape);
                  EXPECT_TRUE(page.IsCancellingSQL());
                  EXPECT_EQ(host.GetMessageText(), "Interface already in use.");
                  EXPECT_TRUE(host.IsWindowVisible());
                  // Still cancelling: a second Escape does not close either.
                  KeyOnPage(host, Qt::Key_Escape);
                  EXPECT_TRUE(host.IsWindowVisible());
                  // The run's end arrives as the statement's runner posts it.
                  page.PostMessage(WM_INSTALLER_SQL_FINISHED, 0, 0);
                  ASSERT_TRUE(PumpUntil([&] { return !page.IsRunningSQL(); }));
                  KeyOnPage(host, Qt::Key_Escape);
                  EXPECT_FALSE(host.IsWindowVisible());
              });
    EXPECT_TRUE(ReadDebugLog().contains("CVantrelWizPage::CloseSheet()"));
}

TEST_F(InstallerWizardTest, F5RefreshesThePageAndIsRefusedWhileItIsBusy)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  auto& page = dynamic_cast<CTestWizardPage&>(*host.GetSheet()->GetActivatedPage());
                  const int before = page.m_refreshes;
                  page.m_view.SetBusy(TRUE);
                  KeyOnPage(host, Qt::Key_F5);
                  EXPECT_EQ(host.GetMessageText(), "Interface already in use");
                  EXPECT_EQ(page.m_refreshes, before);
                  // Next does nothing while the page is busy.
                  Click(*host.GetSheet(), ID_WIZNEXT);
                  EXPECT_EQ(ActiveTitle(host), "First");
                  page.m_view.SetBusy(FALSE);
                  KeyOnPage(host, Qt::Key_F5);
                  EXPECT_EQ(page.m_refreshes, before + 1);
                  EXPECT_FALSE(page.m_view.IsBusy());
              });
}

TEST_F(InstallerWizardTest, APageLargerThanTheScreenScrollsOverItsSizeAndAMargin)
{
    AddTestPageTemplate(9110, 3000, 3000);
    CInstallWizardSheet::RegisterPage(
        1, [](CVantrelWizData* data) { return new CTestWizardFirstPage(data); }, 9110);
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CVantrelWizPage& large = *host.GetSheet()->GetActivatedPage();
                  EXPECT_TRUE(large.HasScrollBars());
                  EXPECT_EQ(large.GetScrollDisplaySize(),
                            CSize(large.GetInitialSize().cx + 150, large.GetInitialSize().cy + 150));
                  EXPECT_GT(large.GetScrollDisplaySize().cx, GetSystemMetrics(SM_CXSCREEN));
                  Click(*host.GetSheet(), ID_WIZNEXT);
                  EXPECT_FALSE(host.GetSheet()->GetActivatedPage()->HasScrollBars());
              });
}

TEST_F(InstallerWizardTest, FinishOpensTheStatusDialogOnceAndStaysWithoutOne)
{
    int opened = 0;
    int refusedWhileOpen = -1;
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CInstallWizardSheet& sheet = *host.GetSheet();
                  Click(sheet, ID_WIZNEXT);
                  Click(sheet, ID_WIZNEXT);
                  ASSERT_EQ(ActiveTitle(host), "Last");
                  // No status dialog registered: Finish leaves the wizard where it is.
                  Click(sheet, ID_WIZFINISH);
                  EXPECT_TRUE(host.IsWindowVisible());
                  EXPECT_EQ(ActiveTitle(host), "Last");
                  CInstallWizardSheet::SetStatusDialogRunner(
                      [&](CInstallWizardSheet& owner)
                      {
                          ++opened;
                          EXPECT_TRUE(CInstallWizardSheet::IsStatusDialogOpen());
                          refusedWhileOpen = owner.OnFinish();
                      });
                  Click(sheet, ID_WIZFINISH);
              });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(refusedWhileOpen, 0);
    EXPECT_FALSE(CInstallWizardSheet::IsStatusDialogOpen());
}

TEST_F(InstallerWizardTest, MaximiseAndRestoreLayTheSheetOutOnceEachBelowTheCaptionBar)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CInstallWizardSheet& sheet = *host.GetSheet();
                  auto& page = dynamic_cast<CTestWizardPage&>(*sheet.GetActivatedPage());
                  const auto fills = [&]
                  {
                      CRect client;
                      host.GetClientRect(client);
                      CRect place;
                      sheet.GetWindowRect(place);
                      host.ScreenToClient(place);
                      return place == CRect(0, host.GetCaptionBarHeight(), client.Width(), client.Height());
                  };
                  QWidget* window = host.GetWidget()->window();
                  const int before = page.m_refreshes;
                  window->resize(window->width() + 120, window->height() + 80);
                  ASSERT_TRUE(PumpUntil([&] { return page.m_refreshes > before && fills(); }));
                  CRect area;
                  sheet.GetClientRect(area);
                  CRect placed;
                  page.GetWindowRect(placed);
                  sheet.ScreenToClient(placed);
                  EXPECT_EQ(placed.Width(), area.Width());
                  EXPECT_EQ(placed.bottom, area.bottom);

                  const int resized = page.m_refreshes;
                  host.ShowWindow(SW_MAXIMIZE);
                  ASSERT_TRUE(PumpUntil([&] { return page.m_refreshes > resized && fills(); }));
                  const int maximised = page.m_refreshes;
                  host.ShowWindow(SW_RESTORE);
                  ASSERT_TRUE(PumpUntil([&] { return page.m_refreshes > maximised && fills(); }));
                  // The deferred synchronisation of the size just handled is refused.
                  const int restored = page.m_refreshes;
                  host.PostDeferredSyncSizes();
                  ASSERT_TRUE(PumpUntil(
                      [&] { return ReadDebugLog().contains("CInstallWizardSheetDlg::SyncSizes failed -  already handled"); }));
                  EXPECT_EQ(page.m_refreshes, restored);
                  EXPECT_EQ(maximised - resized, 1);
                  EXPECT_EQ(restored - maximised, 1);
              });
}

TEST_F(InstallerWizardTest, TheSheetsTitleNamesTheSystemUnlessSystemNamesAreExcluded)
{
    struct Case
    {
        int exclude;
        const char* title;
    };
    for (const Case& each : {Case{0, "SIMHOST: Setup"}, Case{1, "Setup"}})
    {
        CVantrelPreferences::SetInt("ExcludeSystemNames", each.exclude, TRUE);
        CVantrelWizSheet sheet("", nullptr, "SIMHOST", "Setup", TRUE);
        EXPECT_EQ(sheet.GetTitleText(), each.title);
    }
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, TRUE);
    // A sheet without a command line has its title and nothing else.
    CInstallWizardSheet bare(nullptr, nullptr);
    EXPECT_EQ(bare.GetTitleText(), "Vantrel for Halvos Setup");
    EXPECT_EQ(bare.GetWizData(), nullptr);
    EXPECT_EQ(bare.GetPageCount(), 0);
}

TEST_F(InstallerWizardTest, TheProgramsWizardRunsFromInitInstanceUntilCancel)
{
    CVantrelSetupApp app;
    bool cancelled = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* host = dynamic_cast<CInstallWizardSheetDlg*>(CWnd::FromHandle(GetAppWnd()
                                                                                                 ? GetAppWnd()->GetSafeHwnd()
                                                                                                 : nullptr));
                         CVantrelWizPage* page = host && host->GetSheet() ? host->GetSheet()->GetActivatedPage() : nullptr;
                         if (cancelled || !page || !page->IsInitDone() || !host->IsWindowVisible())
                             return;
                         cancelled = true;
                         Click(*host->GetSheet(), ID_WIZNEXT);
                         EXPECT_EQ(ActiveTitle(*host), "Middle");
                         Click(*host->GetSheet(), IDCANCEL);
                     });
    watch.start();
    EXPECT_EQ(app.InitInstance(), TRUE);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(GetAppWnd(), nullptr);
}

TEST_F(InstallerWizardTest, OneRunsPageAndSheetLogLines)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    // Each page's end of initialisation asks the host for one deferred layout, which sets
    // the buttons twice; the clicks wait for it.
    const auto deferredLayouts = [] { return ReadDebugLog().count("CInstallWizardSheetDlg::OnDeferredSyncSizes - end"); };
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ASSERT_TRUE(PumpUntil([&] { return deferredLayouts() == 1; }));
                  Click(*host.GetSheet(), ID_WIZNEXT);
                  ASSERT_TRUE(PumpUntil([&] { return deferredLayouts() == 2; }));
                  Click(*host.GetSheet(), IDCANCEL);
              });
    // The page base's and sheet base's lines, without their stamps (the host dialog's
    // layout lines follow the window system's events).
    QStringList lines;
    for (const QByteArray& line : ReadDebugLog().split('\n'))
    {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.contains(QStringLiteral(" CVantrelWiz")))
            lines << text.mid(24);
    }
    const QStringList firstPage = {
        "DEBUG CVantrelWizPage::OnDeferredInit start",
        "DEBUG CVantrelWizPage::DoInitStart start",
        "DEBUG CVantrelWizPage::DoInitStart end",
        "DEBUG CVantrelWizPage::OnDeferredInit - calling MoveControls()",
        "DEBUG CVantrelWizPage::OnDeferredInit - MoveControls() OK",
        "DEBUG CVantrelWizSheet::ShowButtons - start",
        "DEBUG CVantrelWizSheet::ShowButtons - end",
        "DEBUG CVantrelWizPage::DoInit()",
        "DEBUG CVantrelWizPage::DoInitEnd() start",
        "DEBUG CVantrelWizPage::DoInitEnd() end",
    };
    const QStringList activation = {
        "DEBUG CVantrelWizPage::OnSetActive()  - start",
        "DEBUG CVantrelWizPage::OnSetActive()  - pSheet->SetActivatedPage(this);",
        "DEBUG CVantrelWizSheet::ShowButtons - start",
        "DEBUG CVantrelWizSheet::ShowButtons - end",
        "DEBUG CVantrelWizPage::OnSetActive() - !m_bInitDialogDone",
        "DEBUG CVantrelWizPage::OnSetActive()  - end",
    };
    const QStringList deferredLayout = {
        "DEBUG CVantrelWizSheet::ShowButtons - start", "DEBUG CVantrelWizSheet::ShowButtons - end",
        "DEBUG CVantrelWizSheet::ShowButtons - start", "DEBUG CVantrelWizSheet::ShowButtons - end"};
    QStringList expected = activation;
    expected << "DEBUG CVantrelWizSheet::OnInitDialog"
             << "ERROR CVantrelWizSheet::Create - end";
    expected << firstPage << deferredLayout << activation << firstPage << deferredLayout;
    expected << "DEBUG CVantrelWizSheet::EndHelper() - calling EndDialog(0)"
             << "DEBUG CVantrelWizSheet::OnDestroy()"
             << "DEBUG CVantrelWizPage::OnDestroy()"
             << "DEBUG CVantrelWizPage::PostNcDestroy()"
             << "DEBUG CVantrelWizPage::OnDestroy()"
             << "DEBUG CVantrelWizPage::PostNcDestroy()"
             << "DEBUG CVantrelWizSheet::PostNcDestroy";
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(InstallerWizardTest, TheCommandLinesFoldersReplaceTheStoredOnesOnlyWhenTheInstallMayUseThem)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CString client = CString(root.filePath(QStringLiteral("client/a")));
    const CString logs = CString(root.filePath(QStringLiteral("logs/b")));
    struct Case
    {
        CString installDir;
        CString logDir;
        int installFrom;
        bool replaced;
    };
    const Case cases[] = {{client, logs, 3, true}, {"/", "/usr/lib/x", -1, false}, {"", "", -1, false}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.installDir.GetString());
        CVantrelCmdLineInfo commandLine;
        commandLine.m_strInstallDir = each.installDir;
        commandLine.m_strLogDir = each.logDir;
        commandLine.m_nInstallFrom = each.installFrom;
        CVantrelPreferences::SetInt("InstallFrom", 1, TRUE);
        CInstallWizardSheet sheet(&commandLine, nullptr);
        CVantrelWizData* data = sheet.GetWizData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_strClientDir == each.installDir, each.replaced);
        EXPECT_EQ(data->m_strLogDir == each.logDir, each.replaced);
        EXPECT_EQ(data->m_nInstallFrom, each.installFrom == -1 ? 1 : each.installFrom);
        if (each.replaced)
        {
            EXPECT_TRUE(QFileInfo(client.Q()).isDir());
            EXPECT_TRUE(QFileInfo(logs.Q()).isDir());
        }
        // The pages of the table's places, in their order.
        ASSERT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(static_cast<CVantrelWizPage*>(sheet.GetPage(2))->GetPageTitle(), "Last");
    }
    const QByteArray log = ReadDebugLog();
    EXPECT_TRUE(log.contains("installdir refused - The install path / is protected and cannot be used"));
    EXPECT_TRUE(log.contains("logdir refused - "));
}

TEST_F(InstallerWizardTest, WithoutRegisteredPagesTheWizardShowsItsHeaderAndCancelEndsIt)
{
    CInstallWizardSheet::ClearPages();
    CInstallWizardSheetDlg dialog(&m_commandLine);
    bool clicked = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (clicked || !dialog.GetSafeHwnd() || !dialog.IsWindowVisible() || !dialog.GetSheet())
                             return;
                         clicked = true;
                         EXPECT_EQ(dialog.GetSheet()->GetPageCount(), 0);
                         EXPECT_TRUE(StateOf(*dialog.GetSheet(), IDCANCEL).visible);
                         Click(*dialog.GetSheet(), IDCANCEL);
                     });
    watch.start();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(clicked);
}

TEST_F(InstallerWizardTest, APagesTextFromAWorkerReachesTheLogAndNotTheScreen)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CVantrelWizPage& page = *host.GetSheet()->GetActivatedPage();
                  page.SetError("Shown on the page", 2);
                  EXPECT_EQ(host.GetMessageText(), "Shown on the page");
                  auto worker = std::async(std::launch::async, [&] { page.SetError("Sent by a worker", 2); });
                  ASSERT_TRUE(PumpUntil([&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
                  EXPECT_EQ(host.GetMessageText(), "Shown on the page");
                  EXPECT_TRUE(ReadDebugLog().contains(" ERROR Sent by a worker"));
              });
}
