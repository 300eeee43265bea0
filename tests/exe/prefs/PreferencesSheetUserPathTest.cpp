// The main window's Preferences menu opens the preferences sheet modeless in a window of
// the frame: a second choice brings that sheet forward, and the page's OK writes its values,
// re-arms the keep-alive timer from the stored settings and closes the sheet.
#include "AppWndTestSupport.h"
#include "CoreTestSupport.h"
#include "MenuBarClick.h"
#include "ViewerDialogSteps.h"

#include "AppPropertySheet.h"
#include "CMDIChildWnd.h"
#include "ConfirmPrompt.h"
#include "Globals.h"
#include "PreferencesIds.h"
#include "PumpUntil.h"
#include "ShutdownEvent.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelPreferencesPageReport.h"
#include "VantrelPreferencesSheet.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

namespace
{
constexpr UINT kEditPreferences = 32974;

class PreferencesSheetUserPathTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        g_bMainWndClosing = false;
        ResetShutdown();
        ProgramTestApp();
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        CVantrelPreferencesSheet::Install();
        ASSERT_TRUE(m_reports.isValid());
        // The page's OK checks that its report folder can be used.
        CVantrelPreferences::SetString("RGReportDir", CString(m_reports.path()), FALSE);
        m_window = std::make_unique<CVantrelAppWnd>();
    }
    void TearDown() override
    {
        m_window.reset();
        SetConfirmPrompt(nullptr);
        g_bMainWndClosing = false;
        ResetShutdown();
        CoreTest::TearDown();
    }

    static CVantrelPreferencesPageReport& ReportPage(CVantrelPreferencesSheet& sheet)
    {
        return *sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex);
    }
    // The open preferences sheets of the frame.
    static std::vector<CVantrelPreferencesSheet*> OpenSheets()
    {
        std::vector<CVantrelPreferencesSheet*> sheets;
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (auto* found = dynamic_cast<CVantrelPreferencesSheet*>(sheet); found && found->GetSafeHwnd())
                sheets.push_back(found);
        return sheets;
    }
    // The sheet once the menu's choice has opened it and its page shows.
    CVantrelPreferencesSheet* ChoosePreferences()
    {
        EXPECT_TRUE(ClickMenuBarCommand(*m_window, "&Preferences", kEditPreferences));
        CVantrelPreferencesSheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                const std::vector<CVantrelPreferencesSheet*> sheets = OpenSheets();
                sheet = sheets.empty() ? nullptr : sheets.front();
                // A click before the page's deferred start is refused as loading.
                return sheet && ReportPage(*sheet).GetSafeHwnd() && ReportPage(*sheet).IsWindowVisible() &&
                       ReportPage(*sheet).m_bInitDone && !ReportPage(*sheet).IsBusy();
            },
            10000);
        return sheet;
    }
    // A click on the page's own OK, and the sheet closed by it.
    static void ClickPageOK(CVantrelPreferencesSheet& sheet)
    {
        const HWND handle = sheet.GetSafeHwnd();
        CWnd* ok = ReportPage(sheet).GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr) << "the modeless page has its own OK";
        QWidget* button = ok->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000))
            << ReportPage(sheet).m_strLastMessage.GetString();
    }
    UINT KeepAlivePeriod() const
    {
        return platform::GetTimerElapse(m_window->GetSafeHwnd(), CVantrelAppWnd::kKeepAliveTimer);
    }

    QTemporaryDir m_reports;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(PreferencesSheetUserPathTest, TheMenuOpensOneModelessSheetWhosePagesOKWritesItAndRearmsTheKeepAlive)
{
    using namespace PreferencesIds;
    CVantrelPreferences::SetString("RGPages", "3", FALSE);
    CVantrelPreferences::SetInt("KeepAlive", 1, FALSE);
    CVantrelPreferences::SetString("KeepAliveN", "15", FALSE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    ASSERT_EQ(KeepAlivePeriod(), 15u * 60000u);

    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    EXPECT_FALSE(sheet->IsModal());
    CWnd* host = sheet->GetHostWindow();
    ASSERT_NE(host, nullptr) << "hosted in a window of the frame";
    auto* child = dynamic_cast<CMDIChildWnd*>(host->GetParentFrame());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetMDIFrame(), m_window.get());
    EXPECT_EQ(ControlText(ReportPage(*sheet), kPages), "3");

    // Another window in front, then the menu again: the same sheet comes forward, no second one.
    auto* other = new CMDIChildWnd;
    other->m_bDeleteWithWindow = TRUE;
    ASSERT_TRUE(other->Create(nullptr, "Other window", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                              RECT{0, 0, 400, 300}, m_window.get()));
    other->MDIActivate();
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == other; }, 10000));
    EXPECT_TRUE(ClickMenuBarCommand(*m_window, "&Preferences", kEditPreferences));
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == child; }, 10000));
    EXPECT_EQ(OpenSheets().size(), 1u);

    // Another part of the program changed the keep-alive minutes meanwhile; OK takes them up.
    CVantrelPreferences::SetString("KeepAliveN", "3", FALSE);
    TypeKeysInto(ReportPage(*sheet), kPages, "4");
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*sheet));
    EXPECT_EQ(CVantrelPreferences::GetString("RGPages", "1"), "4");
    EXPECT_EQ(KeepAlivePeriod(), 3u * 60000u);
    EXPECT_TRUE(OpenSheets().empty());

    // Opened again, the sheet is a new one and shows what OK stored.
    sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(ReportPage(*sheet), kPages), "4");
}

// The sheet's bookmark names its page; opened as a bookmark link, it opens the sheet, and
// with the sheet open it brings that one forward instead of a second.
TEST_F(PreferencesSheetUserPathTest, TheSheetsBookmarkOpensTheSheetAndFindsAnOpenOne)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    const CString link = sheet->GetBookmarkText();
    EXPECT_EQ(link, "vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=16]");
    EXPECT_EQ(sheet->DumpViewInfo(), "CVantrelPreferencesSheet\r\n<page=16>*;\r\n");

    CVantrelApp& app = ProgramTestApp();
    CWnd* const mainWindow = app.m_pMainWnd;
    app.m_pMainWnd = m_window.get();
    EXPECT_TRUE(app.OpenBookmarkLink(link, "Preferences"));
    EXPECT_EQ(OpenSheets().size(), 1u) << "the open sheet serves the link";

    // Closed by its OK, the link opens a new sheet on its page.
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*sheet));
    ASSERT_TRUE(OpenSheets().empty());
    EXPECT_TRUE(app.OpenBookmarkLink(link, "Preferences"));
    app.m_pMainWnd = mainWindow;
    ASSERT_TRUE(PumpUntil([&] { return OpenSheets().size() == 1u; }, 10000));
    EXPECT_EQ(OpenSheets().front()->GetActivePageNumber(), 16);
}

// On a profile that never chose one, the page shows the reports folder under this user's
// data folder, where the reports are written, not a Windows drive path.
TEST_F(PreferencesSheetUserPathTest, TheDefaultReportFolderIsShownUnderTheDataFolder)
{
    // The set-up's folder was only cached, never stored.
    CVantrelPreferences::Cleanup();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChoosePreferences();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    const CString shown = ControlText(ReportPage(*sheet), PreferencesIds::kReportDir);
    EXPECT_EQ(shown.Find(":\\"), -1) << shown.GetString();
    EXPECT_EQ(shown.Find(CVantrelPaths::KvdDataDir()), 0) << shown.GetString();
    EXPECT_EQ(shown.Right(16), "/Vantrel/reports") << shown.GetString();
}
