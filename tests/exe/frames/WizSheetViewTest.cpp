// Collection wizards hosted by a real main frame: the child window the frame opens, the
// pages driven through real clicks, the layout over the view's size, the close rule while
// a page runs SQL, reconnect, the status-bar panes, the reconnect before a page's refresh,
// the end of a run and the tab preview of a hosted page.
#include "AppWndLink.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "LocalFileHelpers.h"
#include "ODBCDataManager.h"
#include "ReportWindowClasses.h"
#include "SheetViewIds.h"
#include "SqlTestSupport.h"
#include "UiIds.h"
#include "VantrelChildWnd.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWizPage.h"
#include "VantrelWizSheet.h"
#include "VantrelWizSheetView.h"
#include "WizIds.h"

#include "CButton.h"
#include "CStatusBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A manager whose running and connection states the test sets; it records what the
// view asks of it.
class HostedWizViewManager : public CODBCDataManager
{
public:
    explicit HostedWizViewManager(CVantrelQueryDefinition* definition, std::vector<std::string>* calls)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE),
          m_pCalls(calls)
    {
        m_strSystemName = "SYSWIZ";
    }
    void SetRunning(bool running) { m_bRunning = running; }
    void CancelSQL(BOOL cancel) override
    {
        if (cancel)
            m_bCancelRequested = true;
        m_pCalls->push_back("cancel");
    }
    BOOL HasConnection() const override { return m_bConnected; }
    void Reset() override { m_pCalls->push_back("reset"); }
    void ReconnectIfLost(int) override { m_pCalls->push_back("reconnect"); }
    BOOL m_bConnected = TRUE;
    std::vector<std::string>* m_pCalls;
};

class HostedWizViewPage : public CVantrelWizPage
{
public:
    const CRuntimeClass* GetNextPage() override { return m_pNext; }
    BOOL IsFirstPage() const override { return m_bFirst; }
    BOOL IsLastPage() const override { return m_bLast; }
    BOOL Refresh() override
    {
        const BOOL refreshed = CVantrelWizPage::Refresh();
        m_pCalls->push_back("refresh");
        return refreshed;
    }
    BOOL UpdateControls(BOOL bSave) override
    {
        if (!bSave)
            ++m_nLoads;
        return CVantrelWizPage::UpdateControls(bSave);
    }

    // A manager of the page's own; the page frees it with its data.
    HostedWizViewManager* GiveManager()
    {
        m_pDefinition = new CVantrelQueryDefinition("SYSWIZ", CString(), CString(), CString());
        auto* manager = new HostedWizViewManager(m_pDefinition, m_pCalls);
        m_pDataManager = manager;
        return manager;
    }

    const CRuntimeClass* m_pNext = nullptr;
    BOOL m_bFirst = FALSE;
    BOOL m_bLast = FALSE;
    int m_nLoads = 0;
    std::vector<std::string>* m_pCalls = nullptr;
};

class HostedWizViewFirst : public HostedWizViewPage
{
    DECLARE_DYNAMIC(HostedWizViewFirst)
};
class HostedWizViewLast : public HostedWizViewPage
{
    DECLARE_DYNAMIC(HostedWizViewLast)
};
IMPLEMENT_DYNAMIC(HostedWizViewFirst, CVantrelWizPage)
IMPLEMENT_DYNAMIC(HostedWizViewLast, CVantrelWizPage)

// A two-page wizard that tells the test when it is deleted.
class HostedWizViewSheet : public CVantrelWizSheet
{
public:
    HostedWizViewSheet(bool* deleted, std::vector<std::string>* calls)
        : CVantrelWizSheet(0, nullptr, "", "Hosted wizard", nullptr), m_pDeleted(deleted)
    {
        m_pFirst = new HostedWizViewFirst;
        m_pLast = new HostedWizViewLast;
        for (HostedWizViewPage* page : {m_pFirst, m_pLast})
            page->m_pCalls = calls;
        m_pFirst->m_bFirst = TRUE;
        m_pFirst->m_pNext = RUNTIME_CLASS(HostedWizViewLast);
        m_pFirst->m_strPageTitle = "Choose the data";
        m_pLast->m_bLast = TRUE;
        AddPages();
    }
    ~HostedWizViewSheet() override { *m_pDeleted = true; }
    // What the hosting window answers while the sheet is sized.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE && m_pHost)
            m_vecHostLayingOut.push_back(m_pHost->QuerySheetView() != FALSE);
        return CVantrelWizSheet::WindowProc(message, wParam, lParam);
    }
    void AddPages() override
    {
        AddWizardPage(m_pFirst, 4739);
        AddWizardPage(m_pLast, 2302);
    }
    HostedWizViewPage* m_pFirst;
    HostedWizViewPage* m_pLast;
    bool* m_pDeleted;
    CVantrelMDIChildWndEx* m_pHost = nullptr;
    std::vector<bool> m_vecHostLayingOut;
};

// The main window, which records the systems it is asked to reconnect.
class HostedWizViewAppWnd : public SqlTestAppWnd
{
public:
    explicit HostedWizViewAppWnd(std::vector<std::string>* calls) : SqlTestAppWnd("USER1", "PASS1"), m_pCalls(calls) {}
    BOOL Reconnect(const CString& system) override
    {
        m_pCalls->push_back("reconnect " + system.ToStdString());
        return TRUE;
    }
    std::vector<std::string>* m_pCalls;
};

namespace
{
struct WizSheetViewTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        InstallWizSheetWindows();
        frame = std::make_unique<CountingFrame>();
        ASSERT_TRUE(frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1400, 1000);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        RegisterReportWindowClass(kWizSheetWndClass, {});
        SetReconnectPending(false);
        FrameTest::TearDown();
    }
    // A new wizard in a child of the frame, once its view has laid out the first page.
    CVantrelWizSheetView* Open()
    {
        sheet = new HostedWizViewSheet(&deleted, &calls);
        child = dynamic_cast<CVantrelChildWnd*>(frame->CreateWizSheetView(sheet));
        auto* view = child ? dynamic_cast<CVantrelWizSheetView*>(child->GetActiveView()) : nullptr;
        if (view && !PumpUntil([&] { return view->IsInitialised() && sheet->m_pFirst->m_bInitDialogDone; }))
            return nullptr;
        return view;
    }
    static CRect RectIn(CWnd& window, CWnd& parent)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }
    static void Click(CVantrelWizSheet& wizard, UINT id)
    {
        CButton* button = wizard.GetButton(id);
        ASSERT_TRUE(button && button->IsWindowVisible()) << "button " << id;
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    }
    // A real resize of the child window to give its view that client size.
    void ResizeViewTo(CVantrelWizSheetView& view, int width, int height)
    {
        CRect frameRect;
        child->GetWindowRect(&frameRect);
        CRect viewRect;
        view.GetWindowRect(&viewRect);
        child->GetWidget()->resize(frameRect.Width() - viewRect.Width() + width,
                                   frameRect.Height() - viewRect.Height() + height);
        PumpUntil(
            [&]
            {
                CRect now;
                view.GetWindowRect(&now);
                return now.Width() == width && now.Height() == height;
            },
            3000);
        QCoreApplication::processEvents();
    }
    bool FrameShowed(const CString& text) const
    {
        return std::find(frame->m_vecTexts.begin(), frame->m_vecTexts.end(), text) != frame->m_vecTexts.end();
    }
    void CloseAndWait()
    {
        const HWND handle = child->GetSafeHwnd();
        child->GetWidget()->close();
        PumpUntil([&] { return !IsWindow(handle) && deleted; }, 5000);
    }

    std::unique_ptr<CountingFrame> frame;
    HostedWizViewSheet* sheet = nullptr;
    CVantrelChildWnd* child = nullptr;
    bool deleted = false;
    std::vector<std::string> calls;
};
} // namespace

TEST_F(WizSheetViewTest, TheFrameHostsTheWizardAndRealClicksWalkItsPagesToTheEnd)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSheet(), sheet);
    EXPECT_EQ(sheet->GetParent(), view) << "the wizard is a child of the view";
    EXPECT_FALSE(sheet->GetStyle() & WS_CAPTION);
    EXPECT_EQ(sheet->GetHostingView(), view);
    CString title;
    child->GetWindowText(title);
    EXPECT_EQ(title, "1 " + sheet->GetCaptionText());
    CString viewText;
    view->GetWindowText(viewText);
    EXPECT_EQ(viewText, "Start Monitor");

    // The first page sits below the band of buttons, across the whole sheet.
    CRect client;
    sheet->GetClientRect(&client);
    CRect back = RectIn(*sheet->GetButton(ID_WIZNEXT), *sheet);
    CRect page = RectIn(*sheet->m_pFirst, *sheet);
    EXPECT_GE(page.top, back.bottom);
    EXPECT_EQ(page.Width(), client.Width());

    Click(*sheet, ID_WIZNEXT);
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActivePage() == sheet->m_pLast && sheet->m_pLast->m_bInitDialogDone; }));
    // The page change has the view lay the new page out.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const CRect placed = RectIn(*sheet->m_pLast, *sheet);
            return placed.Width() == client.Width() && placed.top >= back.bottom;
        },
        3000));
    EXPECT_FALSE(sheet->GetButton(ID_WIZNEXT)->IsWindowVisible());

    Click(*sheet, ID_WIZBACK);
    EXPECT_EQ(sheet->GetActivePage(), sheet->m_pFirst);
    Click(*sheet, ID_WIZNEXT);
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActivePage() == sheet->m_pLast; }));

    // Finish ends the wizard with its window.
    const HWND childHandle = child->GetSafeHwnd();
    Click(*sheet, ID_WIZFINISH);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(childHandle) && deleted; }, 5000));
}

TEST_F(WizSheetViewTest, TheWindowAnswersItsSheetQueryWhileThePageChangeIsLaidOut)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(child->IsInitialised()) << "the window's first update initialised it";
    EXPECT_FALSE(child->QuerySheetView()) << "no layout under way";
    // A sheet that no longer fits its view; the page change has the view fit it again.
    sheet->SetWindowPos(nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    sheet->m_pHost = child;
    const std::vector<bool>& seen = sheet->m_vecHostLayingOut;
    Click(*sheet, ID_WIZNEXT);
    EXPECT_TRUE(PumpUntil([&] { return std::find(seen.begin(), seen.end(), true) != seen.end(); }, 3000))
        << "the view's layout of the new page";
    EXPECT_FALSE(child->QuerySheetView()) << "the layout has ended";
    sheet->m_pHost = nullptr;
    CloseAndWait();
}

TEST_F(WizSheetViewTest, TheFramesFontReachesTheWizardAndItsPage)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    CVantrelFont large;
    ASSERT_TRUE(large.CreatePointFont(180, "DejaVu Sans"));
    frame->ApplyFontToAllFrames(&large);
    EXPECT_EQ(sheet->GetResizerFont(), &large);
    EXPECT_EQ(sheet->m_pFirst->GetResizerFont(), &large) << "the page shown lays out for it";
    CloseAndWait();
}

TEST_F(WizSheetViewTest, AViewBelowTheDesignSizeScrollsAndALargerOneStretchesTheWizard)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    const CSize design = sheet->m_rectDesign.Size();
    ASSERT_GT(design.cx, 220);
    ASSERT_GT(design.cy, 170);
    const auto sheetSize = [&]
    {
        CRect rect;
        sheet->GetWindowRect(&rect);
        return rect.Size();
    };

    ResizeViewTo(*view, 220, 170);
    ASSERT_TRUE(PumpUntil([&] { return view->HorizontalBar()->isVisible() && view->VerticalBar()->isVisible(); }, 3000));
    EXPECT_GE(sheetSize().cx, design.cx) << "never below the design size";
    EXPECT_GE(sheetSize().cy, design.cy);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_LT(client.Width(), 220) << "the bars take their room";
    EXPECT_EQ(view->HorizontalBar()->pageStep(), client.Width()) << "a page is the view";
    EXPECT_EQ(view->VerticalBar()->pageStep(), client.Height());
    EXPECT_EQ(view->HorizontalBar()->singleStep(), client.Width() / 10) << "a line is a tenth of it";
    EXPECT_EQ(view->VerticalBar()->singleStep(), client.Height() / 10);
    // Scrolling moves the sheet, buttons and all.
    view->VerticalBar()->setValue(view->VerticalBar()->maximum());
    EXPECT_EQ(RectIn(*sheet, *view).top, -view->VerticalBar()->maximum());

    const int wide = design.cx + 150;
    const int tall = design.cy + 80;
    ResizeViewTo(*view, wide, tall);
    ASSERT_TRUE(PumpUntil([&] { return sheetSize().cx == wide && sheetSize().cy == tall; }, 3000))
        << sheetSize().cx << " × " << sheetSize().cy << " for a view " << wide << " × " << tall;
    EXPECT_FALSE(view->HorizontalBar()->isVisible());
    EXPECT_FALSE(view->VerticalBar()->isVisible());
    EXPECT_EQ(RectIn(*sheet, *view).TopLeft(), CPoint(0, 0));
    EXPECT_EQ(RectIn(*sheet->m_pFirst, *sheet).Width(), wide) << "the page grows with the sheet";
    CloseAndWait();
}

TEST_F(WizSheetViewTest, ACloseWhileAPageRunsSQLCancelsItAndTheNextCloseCloses)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    HostedWizViewManager* manager = sheet->m_pFirst->GiveManager();
    manager->SetRunning(true);
    const HWND childHandle = child->GetSafeHwnd();

    child->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return manager->m_bCancelRequested.load(); }, 3000)) << "the statement is cancelled";
    EXPECT_TRUE(IsWindow(childHandle)) << "and the window stays";
    EXPECT_FALSE(view->DestroyWindow()) << "the view refuses to go while the statement runs";
    EXPECT_TRUE(IsWindow(view->GetSafeHwnd()));

    manager->SetRunning(false);
    manager->m_bCancelRequested = false;
    child->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(childHandle) && deleted; }, 5000));
}

TEST_F(WizSheetViewTest, ReconnectIsRefusedOnAConnectedPageAndRenewsALostConnection)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    HostedWizViewManager* manager = sheet->m_pFirst->GiveManager();
    const CString refused = "Reconnect NOT available unless either connection is lost or invalid cursor state";
    frame->m_vecTexts.clear();
    calls.clear();

    // The command reaches the view through the frame's routing to its active child.
    frame->SendMessage(WM_COMMAND, ID_LIST_RECONNECT, 0);
    EXPECT_TRUE(FrameShowed(refused));
    EXPECT_TRUE(calls.empty()) << "a working connection is left alone";

    const struct
    {
        BOOL connected;
        bool invalidCursor;
    } lost[] = {{FALSE, false}, {TRUE, true}};
    for (const auto& state : lost)
    {
        frame->m_vecTexts.clear();
        calls.clear();
        manager->m_bConnected = state.connected;
        manager->m_bInvalidCursor = state.invalidCursor;
        frame->SendMessage(WM_COMMAND, ID_LIST_RECONNECT, 0);
        EXPECT_FALSE(FrameShowed(refused));
        EXPECT_EQ(calls, (std::vector<std::string>{"reset", "reconnect", "refresh"})) << "connected " << state.connected;
    }
    manager->m_bInvalidCursor = false;
    CloseAndWait();
}

TEST_F(WizSheetViewTest, F5OnTheViewRefreshesThePageAndAPendingReconnectComesFirst)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    HostedWizViewAppWnd app(&calls);
    sheet->m_pFirst->GiveManager();
    calls.clear();

    QTest::keyClick(view->GetWidget(), Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); }, 3000));
    EXPECT_EQ(calls, std::vector<std::string>{"refresh"}) << "no reconnect without the flag";

    SetReconnectPending(true);
    calls.clear();
    QTest::keyClick(view->GetWidget(), Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); }, 3000));
    EXPECT_EQ(calls, (std::vector<std::string>{"reconnect SYSWIZ", "refresh"})) << "the page's system, first";
    CloseAndWait();
}

TEST_F(WizSheetViewTest, TheEndOfARunShowsTheResultsInTheControlsOnlyWhenTheManagerAsks)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    HostedWizViewPage& page = *sheet->m_pFirst;
    HostedWizViewManager* manager = page.GiveManager();
    for (const BOOL toControls : {FALSE, TRUE})
    {
        const int loadsBefore = page.m_nLoads;
        manager->m_bResultsToControls = toControls;
        manager->SetRunning(true);
        // As the SQL worker ends its run.
        page.PostMessage(WM_VANTREL_RUN_SQL_FINISHED, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return !manager->m_bRunning.load(); }, 3000));
        EXPECT_EQ(page.m_nLoads - loadsBefore, toControls ? 1 : 0) << "results to controls " << toControls;
    }
    CloseAndWait();
}

TEST_F(WizSheetViewTest, TheStatusBarShowsTheConnectionOfTheCurrentPage)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    HostedWizViewManager* manager = sheet->m_pFirst->GiveManager();
    const CString expected = manager->GetConnectionStatusText();
    ASSERT_FALSE(expected.IsEmpty());
    // The frame's own idle update asks the active window for its panes.
    EXPECT_TRUE(PumpUntil([&] { return frame->GetStatusBar().GetPaneText(1) == expected; }, 5000))
        << frame->GetStatusBar().GetPaneText(1).GetString();
    CloseAndWait();
}

TEST_F(WizSheetViewTest, AHostedPageAsksItsWindowForATabPreviewCarryingItsTitle)
{
    CVantrelWizSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    CVantrelPreferences::SetInt("IncludeFrames", 1, FALSE);
    CVantrelPreferences::SetInt("IncludeSheets", 1, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return !child->m_bPreviewPending; }, 3000));
    CString title;
    child->GetWindowText(title);
    const CString file = MakeTabPreviewPath(title + "-" + sheet->m_pFirst->m_strPageTitle, child->GetViewKind());
    QFile::remove(file.Q());

    sheet->m_pFirst->SetNoTabPreview(TRUE);
    sheet->m_pFirst->RequestTabPreview("not used");
    EXPECT_FALSE(child->m_bPreviewPending) << "a page that keeps out of previews asks nothing";

    sheet->m_pFirst->SetNoTabPreview(FALSE);
    sheet->m_pFirst->RequestTabPreview("not used");
    EXPECT_TRUE(child->m_bPreviewPending);
    EXPECT_TRUE(PumpUntil([&] { return QFileInfo::exists(file.Q()); }, 5000)) << file.GetString();
    QFile::remove(file.Q());
    CloseAndWait();
}
