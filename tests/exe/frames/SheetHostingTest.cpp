// Modeless property sheets hosted by a real main frame: the child window and its view,
// the layout over the view's size, the close rule while a page runs SQL, reconnect, the
// status-bar panes and the modal sheets the frame lists.
#include "AppPropertySheet.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "ODBCDataManager.h"
#include "SheetViewIds.h"
#include "VantrelChildWnd.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelPropSheetView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportListPage.h"

#include "CSplitterWnd.h"
#include "CTabCtrl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <atomic>

namespace
{
// A manager whose running and connection states the test sets; cancels are counted.
class HostedSheetManager : public CODBCDataManager
{
public:
    explicit HostedSheetManager(CVantrelQueryDefinition* definition)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
    }
    void SetRunning(bool running) { m_bRunning = running; }
    void CancelSQL(BOOL) override { ++m_nCancels; }
    BOOL HasConnection() const override { return m_bConnected; }
    int m_nCancels = 0;
    BOOL m_bConnected = TRUE;
};

// A page over the program's result-columns template; with a manager of its own (the
// page owns it and frees it with its data) when asked.
class HostedTestPage : public CVantrelReportListPage
{
public:
    explicit HostedTestPage(bool withManager) : CVantrelReportListPage(nullptr, 2305, "HostedTestPage")
    {
        if (!withManager)
            return;
        m_pDefinition = new CVantrelQueryDefinition("SYS1", CString(), CString(), CString());
        m_pManager = new HostedSheetManager(m_pDefinition);
        m_pDataManager = m_pManager;
    }
    BOOL Refresh() override
    {
        ++m_nRefreshes;
        return CVantrelReportListPage::Refresh();
    }
    void InitResizeLayout(BOOL bFirstPass) override
    {
        ++m_nLayouts;
        CVantrelReportListPage::InitResizeLayout(bFirstPass);
    }
    HostedSheetManager* m_pManager = nullptr;
    int m_nRefreshes = 0;
    int m_nLayouts = 0;
};

// A one-page sheet that, hosted, deletes itself with its window; the test learns that.
class HostedTestSheet : public CAppPropertySheet
{
public:
    HostedTestSheet(bool withManager, bool* deleted)
        : CAppPropertySheet("Hosted", nullptr, nullptr, 0, nullptr, CString(), nullptr), m_page(withManager),
          m_pDeleted(deleted)
    {
        AddPages();
    }
    ~HostedTestSheet() override
    {
        while (GetPageCount() > 0)
            RemovePage(0);
        ReleaseReportPages();
        if (m_pDeleted)
            *m_pDeleted = true;
        if (m_pOwnerManagedAtEnd)
            *m_pOwnerManagedAtEnd = m_bOwnerManaged != FALSE;
    }
    void AddPages() override
    {
        AddPropertyPage(&m_page, 0, "Page");
        CAppPropertySheet::AddPages();
    }
    HostedTestPage m_page;
    bool* m_pDeleted;
    bool* m_pOwnerManagedAtEnd = nullptr;
};

// The folder a sheet was opened from; counts the sheets that leave it on their own.
class HostedSheetFolder : public IPropertySheetOwner
{
public:
    void RemoveOpenedSheet(HWND) override { ++m_nRemoved; }
    int m_nRemoved = 0;
};

struct SheetHostingTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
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
        FrameTest::TearDown();
    }
    // Opens a new sheet in the frame and waits for its first layout.
    CVantrelPropSheetView* Open(bool withManager = false, SheetMap* owners = nullptr)
    {
        sheet = new HostedTestSheet(withManager, &deleted);
        if (!sheet->OpenPropertySheet(frame.get(), owners ? owners : &map))
            return nullptr;
        child = dynamic_cast<CVantrelChildWnd*>(frame->GetActiveChild());
        auto* view = child ? dynamic_cast<CVantrelPropSheetView*>(child->GetActiveView()) : nullptr;
        if (view)
            PumpUntil(
                [&]
                {
                    CAppPropertyPage* current = sheet->GetCurrentPage();
                    return view->IsInitialised() && current && current->m_bInitDone && SheetSize(*view).cx > 0;
                });
        return view;
    }
    static CSize SheetSize(CVantrelPropSheetView& view)
    {
        CRect rect;
        if (CAppPropertySheet* hosted = view.GetSheet())
            hosted->GetWindowRect(&rect);
        return rect.Size();
    }
    // A real resize of the child window to give its view that client size.
    static void ResizeViewTo(CVantrelChildWnd& window, CVantrelPropSheetView& view, int width, int height)
    {
        CRect frameRect;
        window.GetWindowRect(&frameRect);
        CRect viewRect;
        view.GetWindowRect(&viewRect);
        window.GetWidget()->resize(frameRect.Width() - viewRect.Width() + width,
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

    std::unique_ptr<CountingFrame> frame;
    HostedTestSheet* sheet = nullptr;
    CVantrelChildWnd* child = nullptr;
    SheetMap map;
    bool deleted = false;
};
} // namespace

TEST_F(SheetHostingTest, ARealFrameHostsTheSheetInANumberedChildAndTheCloseEndsBoth)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->HostsSheetView());
    EXPECT_EQ(view->GetSheet(), sheet);
    EXPECT_EQ(sheet->GetParent(), view) << "the sheet is a child of the view";
    EXPECT_FALSE(sheet->GetStyle() & WS_CAPTION);
    CString title;
    child->GetWindowText(title);
    EXPECT_EQ(title, "1 Hosted");
    EXPECT_EQ(map.count(sheet->GetSafeHwnd()), 1u);
    EXPECT_TRUE(child->IsInitialised()) << "the window's first update initialised it";
    EXPECT_TRUE(child->QuerySheetView()) << "no layout the sheet asked for has run yet";
    // The sheet fills the view.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_GE(SheetSize(*view).cx, client.Width());
    EXPECT_GE(SheetSize(*view).cy, client.Height());

    const HWND childHandle = child->GetSafeHwnd();
    child->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(childHandle); }, 3000));
    EXPECT_TRUE(deleted) << "a hosted sheet goes with its window";
}

TEST_F(SheetHostingTest, TheSheetsOwnCloseTakesTheChildWindowWithIt)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    const HWND childHandle = child->GetSafeHwnd();
    sheet->CloseSheetWindow();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(childHandle); }, 3000)) << "no empty child stays behind";
    EXPECT_TRUE(deleted);
}

TEST_F(SheetHostingTest, AViewBelowTheDesignSizeScrollsAndALargerOneStretchesTheSheet)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    const CRect design = sheet->m_page.m_rectDesign;
    ASSERT_GT(design.Width(), 200);
    ASSERT_GT(design.Height(), 150);

    ResizeViewTo(*child, *view, 200, 150);
    ASSERT_TRUE(PumpUntil([&] { return view->HorizontalBar()->isVisible() && view->VerticalBar()->isVisible(); }, 3000));
    EXPECT_GE(SheetSize(*view).cx, design.Width()) << "never below the design size";
    EXPECT_GE(SheetSize(*view).cy, design.Height());
    CRect client;
    view->GetClientRect(&client);
    EXPECT_LT(client.Width(), 200) << "the bars take their room";
    EXPECT_EQ(view->HorizontalBar()->pageStep(), client.Width()) << "a page is the view";
    EXPECT_EQ(view->VerticalBar()->pageStep(), client.Height());
    EXPECT_EQ(view->HorizontalBar()->singleStep(), client.Width() / 10) << "a line is a tenth of it";
    EXPECT_EQ(view->GetTotalSize().cx, SheetSize(*view).cx);

    // Scrolling moves the sheet, not only the painting.
    view->HorizontalBar()->setValue(view->HorizontalBar()->maximum());
    CRect sheetRect;
    sheet->GetWindowRect(&sheetRect);
    view->ScreenToClient(&sheetRect);
    EXPECT_EQ(sheetRect.left, -view->HorizontalBar()->maximum());

    const int wide = design.Width() + 120;
    const int tall = design.Height() + 60;
    ResizeViewTo(*child, *view, wide, tall);
    ASSERT_TRUE(PumpUntil([&] { return SheetSize(*view).cx == wide; }, 3000))
        << SheetSize(*view).cx << " for a view " << wide << " wide";
    EXPECT_EQ(SheetSize(*view).cy, tall);
    EXPECT_FALSE(view->HorizontalBar()->isVisible());
    EXPECT_FALSE(view->VerticalBar()->isVisible());
    sheet->GetWindowRect(&sheetRect);
    view->ScreenToClient(&sheetRect);
    EXPECT_EQ(sheetRect.TopLeft(), CPoint(0, 0));
}

TEST_F(SheetHostingTest, ACloseWhileAPageRunsSQLCancelsItAndTheNextCloseCloses)
{
    CVantrelPropSheetView* view = Open(true);
    ASSERT_NE(view, nullptr);
    const HWND childHandle = child->GetSafeHwnd();
    HostedSheetManager& manager = *sheet->m_page.m_pManager;
    manager.SetRunning(true);

    child->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return manager.m_nCancels > 0; }, 3000)) << "the statement is cancelled";
    EXPECT_TRUE(IsWindow(childHandle)) << "and the window stays";
    EXPECT_FALSE(view->DestroyWindow()) << "the view refuses to go while the statement runs";
    EXPECT_TRUE(IsWindow(view->GetSafeHwnd()));

    manager.SetRunning(false);
    child->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(childHandle); }, 3000));
    EXPECT_TRUE(deleted);
}

TEST_F(SheetHostingTest, ReconnectOnAConnectedPageWithAValidCursorIsRefused)
{
    CVantrelPropSheetView* view = Open(true);
    ASSERT_NE(view, nullptr);
    HostedSheetManager& manager = *sheet->m_page.m_pManager;
    frame->m_vecTexts.clear();

    // The command reaches the view through the frame's routing to its active child.
    frame->SendMessage(WM_COMMAND, ID_LIST_RECONNECT, 0);
    const CString refused = "Reconnect NOT available unless either connection is lost or invalid cursor state";
    EXPECT_NE(std::find(frame->m_vecTexts.begin(), frame->m_vecTexts.end(), refused), frame->m_vecTexts.end());
    EXPECT_EQ(manager.m_nCancels, 0);

    // A lost connection is not refused.
    frame->m_vecTexts.clear();
    manager.m_bConnected = FALSE;
    frame->SendMessage(WM_COMMAND, ID_LIST_RECONNECT, 0);
    EXPECT_EQ(std::find(frame->m_vecTexts.begin(), frame->m_vecTexts.end(), refused), frame->m_vecTexts.end());
    child->GetWidget()->close();
    PumpUntil([&] { return deleted; }, 3000);
}

TEST_F(SheetHostingTest, F5RefreshesTheActivePageAndEscClosesTheWindow)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    const HWND childHandle = child->GetSafeHwnd();
    const int before = sheet->m_page.m_nRefreshes;
    QTest::keyClick(sheet->m_page.GetWidget(), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil([&] { return sheet->m_page.m_nRefreshes > before; }, 3000));

    QTest::keyClick(view->GetWidget(), Qt::Key_Escape);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(childHandle); }, 3000));
    EXPECT_TRUE(deleted);
}

TEST_F(SheetHostingTest, AModalSheetIsListedWithTheRealFrameWhileItRuns)
{
    HostedTestSheet modal(false, nullptr);
    modal.SetMainFramePointer(frame.get());
    size_t listedWhileRunning = 0;
    bool listedItself = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (!modal.GetSafeHwnd() || !modal.m_bInitDone)
                             return;
                         listedWhileRunning = frame->GetModalSheets().size();
                         listedItself = frame->GetModalSheets().count(modal.GetSafeHwnd()) == 1;
                         poll.stop();
                         modal.EndDialog(IDCANCEL);
                     });
    poll.start();
    modal.DoModal();
    EXPECT_EQ(listedWhileRunning, 1u);
    EXPECT_TRUE(listedItself);
    EXPECT_TRUE(frame->GetModalSheets().empty()) << "the list is emptied when the run ends";
}

TEST_F(SheetHostingTest, AViewInASplitterTakesTheSheetOfItsChildWindow)
{
    auto* window = new CVantrelChildWnd;
    window->m_bDeleteWithWindow = TRUE;
    auto hosted = std::make_unique<HostedTestSheet>(false, nullptr);
    window->m_pSheet = hosted.get();
    ASSERT_TRUE(window->Create(nullptr, "Split", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400),
                               frame.get(), nullptr));
    auto* splitter = new CSplitterWnd;
    splitter->SetDeleteWithWindow(true);
    ASSERT_TRUE(splitter->CreateStatic(window, 1, 2));
    CCreateContext context;
    ASSERT_TRUE(splitter->CreateView(0, 0, RUNTIME_CLASS(CVantrelPropSheetView), CSize(300, 300), &context));
    auto* view = dynamic_cast<CVantrelPropSheetView*>(splitter->GetPane(0, 0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSheet(), hosted.get());
    EXPECT_EQ(hosted->GetParent(), view);

    // Any other parent is refused.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame.get(), 0));
    CVantrelPropSheetView refused;
    EXPECT_FALSE(refused.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &plain, 1, &context));
    EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
    plain.DestroyWindow();
    window->DestroyWindow();
}

TEST_F(SheetHostingTest, ARealFrameCloseClosesItsOpenSheetsAsTheirOwner)
{
    CVantrelPropSheetView* view = Open(false, &frame->GetOpenSheets());
    ASSERT_NE(view, nullptr);
    HostedSheetFolder folder;
    sheet->m_pOwnerFolder = &folder;
    bool ownerManaged = false;
    sheet->m_pOwnerManagedAtEnd = &ownerManaged;
    ASSERT_EQ(frame->GetOpenSheets().count(sheet->GetSafeHwnd()), 1u);

    const HWND frameHandle = frame->GetSafeHwnd();
    frame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(frameHandle); }, 3000));
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(ownerManaged) << "the frame closed the sheet through its map";
    EXPECT_EQ(folder.m_nRemoved, 0) << "a sheet its owner closes is taken from the folder first";
    EXPECT_TRUE(frame->GetOpenSheets().empty());
}

TEST_F(SheetHostingTest, ASheetThatClosesBeforeItsFrameLeavesTheFramesMap)
{
    CVantrelPropSheetView* view = Open(false, &frame->GetOpenSheets());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(frame->GetOpenSheets().size(), 1u);
    const HWND childHandle = child->GetSafeHwnd();
    child->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(childHandle); }, 3000));
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(frame->GetOpenSheets().empty());
    // A sheet registered after it was opened elsewhere is the frame's as well.
    CVantrelPropSheetView* second = Open();
    ASSERT_NE(second, nullptr);
    frame->RegisterSheet(sheet);
    EXPECT_EQ(frame->GetOpenSheets().count(sheet->GetSafeHwnd()), 1u);
    sheet->CloseSheetWindow();
    EXPECT_TRUE(frame->GetOpenSheets().empty());
}

TEST_F(SheetHostingTest, TheFramesFontReachesAHostedSheetAndLaysOutItsPages)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    const int layoutsBefore = sheet->m_page.m_nLayouts;
    CVantrelFont large;
    ASSERT_TRUE(large.CreatePointFont(180, "DejaVu Sans"));
    frame->ApplyFont(&large);
    EXPECT_EQ(sheet->GetResizerFont(), &large);
    EXPECT_EQ(sheet->m_page.GetResizerFont(), &large);
    EXPECT_GT(sheet->m_page.m_nLayouts, layoutsBefore) << "the page is laid out for the new font";
    ASSERT_NE(sheet->m_page.GetMessageBarWnd(), nullptr);
    EXPECT_EQ(sheet->m_page.GetMessageBarWnd()->GetFont(), CVantrelPreferences::GetBoldFont())
        << "the message line keeps its bold face";
}

TEST_F(SheetHostingTest, AQuestionOfTheSheetsPageKeepsTheWindowOpenAndBusyTheFramesDoesNot)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    frame->SetError("Delete the rows?", 0, 0, MB_YESNO, FALSE, TRUE);
    ASSERT_TRUE(frame->m_bWaitingForAnswer);
    EXPECT_FALSE(child->IsWaitingForAnswer()) << "the frame's question is not the sheet's";
    frame->OnNo();
    frame->m_bWaitingForAnswer = 0;

    // While the page waits for its answer the user closes the window, then answers No.
    CString during;
    bool stayed = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           during = child->GetStateText();
                           const HWND childHandle = child->GetSafeHwnd();
                           child->GetWidget()->close();
                           QCoreApplication::processEvents();
                           stayed = IsWindow(childHandle);
                           sheet->m_page.OnNo();
                       });
    sheet->m_page.SetError("Delete the member?", 0, 0, MB_YESNO, TRUE, TRUE);
    EXPECT_EQ(during.Left(4), "Busy");
    EXPECT_TRUE(stayed) << "the question keeps the window";
    EXPECT_EQ(child->GetStateText().Left(5), "Ready");
}

TEST_F(SheetHostingTest, TheFramesListRefreshReachesTheListOfTheActivePage)
{
    CVantrelPropSheetView* view = Open();
    ASSERT_NE(view, nullptr);
    CVirtualListCtrl* list = view->GetActivePageList();
    ASSERT_EQ(list, &sheet->m_page.m_list);
    ASSERT_EQ(frame->GetActiveView(), view);
    // A new column width redraws the rows; a new heading type refreshes the list.
    list->ClearFillStart();
    frame->SetMaxColumnWidth(60);
    EXPECT_EQ(list->GetFillStartTick(), 0u) << "the rows are only redrawn";
    frame->SetHeadingType(1);
    EXPECT_NE(list->GetFillStartTick(), 0u) << "the list's refresh command ran";
    list->ClearFillStart();
    list->SetBusy(TRUE, FALSE);
    frame->SetHeadingType(2);
    EXPECT_EQ(list->GetFillStartTick(), 0u) << "a busy list is left alone";
    list->SetBusy(FALSE, FALSE);
}

TEST_F(SheetHostingTest, TheStatusBarShowsTheConnectionOfTheSheetsPage)
{
    CVantrelPropSheetView* view = Open(true);
    ASSERT_NE(view, nullptr);
    const CString expected = sheet->m_page.GetStatusText();
    ASSERT_FALSE(expected.IsEmpty());
    // The frame's own idle update asks the active window for its panes.
    EXPECT_TRUE(PumpUntil([&] { return frame->GetStatusBar().GetPaneText(1) == expected; }, 5000))
        << frame->GetStatusBar().GetPaneText(1).GetString();
    child->GetWidget()->close();
    PumpUntil([&] { return deleted; }, 3000);
}
