// The list view in a child frame of a test frame, driven by real key, wheel, mouse and
// scroll-bar events: the keys and the wheel reach the list's helpers, a wheel scroll that
// was interrupted holds the scroll bar for a second, a mouse drag selects a block of
// cells, cut cells show their tip after the delay and hide it again, and typing goes to
// the find pane, which searches once the typing has paused.
#include "CFrameWnd.h"
#include "ChildFrameViews.h"
#include "Clock.h"
#include "CodeLookups.h"
#include "FindPaneLink.h"
#include "ListCtrlView.h"
#include "ListHostWindow.h"
#include "LocalFileHelpers.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "PendingSnapshot.h"
#include "PumpUntil.h"
#include "Screen.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "VirtualListCtrl.h"
#include "VirtualListView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionSlider>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class InputTestMainFrame : public CFrameWnd, public CMainFrameLink
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override
    {
        m_vecMessages.push_back(text.ToStdString());
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
        {
            std::unique_ptr<CMessageBarText> record(reinterpret_cast<CMessageBarText*>(lParam));
            if (record)
                m_vecMessages.push_back(record->m_strText.ToStdString());
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}
    std::vector<std::string> m_vecMessages;
};

class InputTestChildFrame : public CFrameWnd, public IVantrelWindow, public IChildFrameViews
{
public:
    explicit InputTestChildFrame(InputTestMainFrame* main) : m_pMain(main) {}
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::ChildWnd; }
    CWnd* GetChildMainFrame() override { return m_pMain; }
    CWnd* GetFrameView(FrameViewRole) override { return nullptr; }

private:
    InputTestMainFrame* m_pMain;
};

// The dialog a list control sits on.
class InputTestListHost : public CWnd, public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
};

// The frame's find pane: what the list told it.
class InputTestFindPane : public IFindPane
{
public:
    BOOL IsPaneVisible() const override { return TRUE; }
    void Reset() override {}
    void SetSearchText(const CString& text) override { m_strText = text; }
    void SetSearchedWindow(int, const CString&) override {}
    void SetSearchColumn(int column, const CString&) override { m_nColumn = column; }
    void SearchEditText() override
    {
        ++m_nSearches;
        m_nSearchTick = GetTickCount64();
    }
    void FindNext() override { ++m_nFindNexts; }
    CString m_strText;
    int m_nColumn = -2;
    int m_nSearches = 0;
    int m_nFindNexts = 0;
    ULONGLONG m_nSearchTick = 0;
};

class ListViewInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700),
                                    nullptr, 0));
        m_pChild = new InputTestChildFrame(&m_main);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CVirtualListView);
        ASSERT_TRUE(m_pChild->CreateEx(0, nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                       CRect(0, 0, 800, 600), &m_main, 0, &context));
        m_pView = dynamic_cast<CVirtualListView*>(m_pChild->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_pView);
        m_pChild->InitialUpdateFrame(nullptr, TRUE);
    }
    void TearDown() override
    {
        SetFindPaneSource(nullptr);
        platform::SetWheelScrollSettings(-2, -2);
        QCoreApplication::processEvents();
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        delete m_pChild;
        m_pChild = nullptr;
    }
    // Rows of numbers: cell (r, c) holds r * 10 + c.
    void FillNumbers(int rows, int columns)
    {
        CListCtrl& list = m_pView->GetListCtrl();
        for (int column = 0; column < columns; ++column)
            list.InsertColumn(column, CString::Formatted("C%d", column).GetString(), LVCFMT_RIGHT, 100);
        for (int row = 0; row < rows; ++row)
        {
            list.InsertItem(row, CString::Formatted("%d", row * 10).GetString());
            for (int column = 1; column < columns; ++column)
                list.SetItemText(row, column, CString::Formatted("%d", row * 10 + column).GetString());
        }
        QCoreApplication::processEvents();
    }
    ListCtrlView* Table() { return dynamic_cast<ListCtrlView*>(m_pView->GetListCtrl().GetWidget()); }
    QWidget* Viewport() { return Table()->viewport(); }
    QPoint CellCenter(int row, int column)
    {
        return Table()->visualRect(Table()->model()->index(row, column)).center();
    }
    void Wheel(int delta) { WheelListTopRow(*Table(), delta); }
    void MoveMouse(const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &move);
    }
    // A click on the scroll bar's page-down area below the slider.
    void ClickPageDown()
    {
        QScrollBar* bar = Table()->verticalScrollBar();
        ASSERT_TRUE(PumpUntil([bar] { return bar->isVisible() && bar->height() > 100; }, 5000));
        ClickListPageDown(*Table());
    }

    InputTestMainFrame m_main;
    InputTestChildFrame* m_pChild = nullptr;
    CVirtualListView* m_pView = nullptr;
};

TEST_F(ListViewInputTest, KeysAndTheWheelReachTheListThroughRealEvents)
{
    FillNumbers(300, 3);
    CListCtrl& list = m_pView->GetListCtrl();
    Table()->setFocus();

    // Alt+A selects the rows in view, which the window alone never does.
    QTest::keyClick(Table(), Qt::Key_A, Qt::AltModifier);
    const int top = m_pView->GetTopIndex();
    const int bottom = m_pView->GetLastVisibleIndex();
    ASSERT_GT(bottom, top + 5);
    ASSERT_LT(bottom, 299);
    EXPECT_EQ(static_cast<int>(list.GetSelectedCount()), bottom - top + 1);
    // Ctrl+A selects every row and ends a block selection.
    m_pView->SetBlockSelection(0, 0, 1, 1);
    QTest::keyClick(Table(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.GetSelectedCount(), 300u);
    EXPECT_FALSE(m_pView->m_bBlockSelection);
    // F8 shows hidden columns again.
    list.SetColumnWidth(1, 0);
    QTest::keyClick(Table(), Qt::Key_F8);
    EXPECT_GT(list.GetColumnWidth(1), 0);

    // 30 lines a notch are 10 rows by the list's rule (the window's own would be 3).
    platform::SetWheelScrollSettings(30, 1);
    Wheel(-120);
    EXPECT_EQ(m_pView->GetTopRow(), 10);
    Wheel(120);
    EXPECT_EQ(m_pView->GetTopRow(), 0);
}

TEST_F(ListViewInputTest, WithOnlyTheHorizontalBarShownTheWheelScrollsSideways)
{
    FillNumbers(3, 60);
    QScrollBar* sideways = Table()->horizontalScrollBar();
    ASSERT_TRUE(PumpUntil([&] { return sideways->isVisible(); }, 5000));
    ASSERT_FALSE(Table()->verticalScrollBar()->isVisible());
    platform::SetWheelScrollSettings(3, 9);
    const int width = Viewport()->width();
    // Lists of 50 columns or more step three times as far.
    const int step = (width < 410 ? 40 : width / 10) * 3;
    Wheel(-120);
    EXPECT_EQ(sideways->value(), 3 * step) << "9 characters a notch are 3 steps";
    EXPECT_EQ(m_pView->GetTopRow(), 0);
    Wheel(5 * 120);
    EXPECT_EQ(sideways->value(), 0) << "never past the left end";
}

TEST_F(ListViewInputTest, AnInterruptedWheelScrollHoldsTheScrollBarForASecond)
{
    FillNumbers(300, 2);
    platform::SetWheelScrollSettings(30, 1);
    QScrollBar* bar = Table()->verticalScrollBar();
    // A page down on the bar scrolls a page of rows.
    const int page = m_pView->GetListCtrl().GetCountPerPage();
    ASSERT_GT(page, 1);
    ClickPageDown();
    EXPECT_EQ(bar->value(), page);

    // Escape during the scroll stops it.
    bar->setValue(0);
    QCoreApplication::postEvent(Table(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Wheel(-120);
    ASSERT_TRUE(m_pView->m_bWheelInterrupted);
    EXPECT_EQ(bar->value(), 0);
    const ULONGLONG interrupted = m_pView->m_nWheelInterruptTime;

    // The bar's clicks do nothing until the second has passed, then scroll again.
    ClickPageDown();
    if (GetTickCount64() - interrupted < 900)
    {
        EXPECT_EQ(bar->value(), 0) << "held";
    }
    QElapsedTimer waited;
    waited.start();
    while (bar->value() == 0 && waited.elapsed() < 10000)
    {
        ClickPageDown();
        platform::PumpEvents(nullptr, 10);
    }
    EXPECT_GE(GetTickCount64() - interrupted, 1000u);
    EXPECT_EQ(bar->value(), page);
}

TEST_F(ListViewInputTest, DraggingTheMouseSelectsTheBlockOfCellsBetweenPressAndRelease)
{
    FillNumbers(20, 4);
    const auto drag = [&](QPoint from, QPoint to, int moves)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= moves; ++step)
            QTest::mouseMove(Viewport(), from + (to - from) * step / moves);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    };
    // From row 2, column 1 to row 5, column 2: eight numbers.
    drag(CellCenter(2, 1), CellCenter(5, 2), 6);
    ASSERT_TRUE(m_pView->m_bBlockSelection);
    EXPECT_EQ(m_pView->m_nBlockFirstRow, 2);
    EXPECT_EQ(m_pView->m_nBlockLastRow, 5);
    EXPECT_EQ(m_pView->m_nBlockFirstColumn, 1);
    EXPECT_EQ(m_pView->m_nBlockLastColumn, 2);
    // 21 22 31 32 41 42 51 52
    EXPECT_EQ(m_pView->m_strTotalsText, "Sel: 3-6  Cnt: 8  Avg: 36.50  Sum: 292.00");

    // Dragged backwards the block is the same; three moves are a click.
    drag(CellCenter(5, 2), CellCenter(2, 1), 5);
    EXPECT_TRUE(m_pView->m_bBlockSelection);
    EXPECT_EQ(m_pView->m_nBlockFirstRow, 2);
    EXPECT_EQ(m_pView->m_nBlockFirstColumn, 1);
    drag(CellCenter(2, 1), CellCenter(5, 2), 3);
    EXPECT_FALSE(m_pView->m_bBlockSelection);
    // Ending beside the cells selects nothing.
    drag(CellCenter(2, 1), QPoint(Viewport()->width() - 2, CellCenter(5, 2).y()), 6);
    EXPECT_FALSE(m_pView->m_bBlockSelection);
}

TEST_F(ListViewInputTest, ACutCellShowsItsTipAfterTheDelayAndHidesItAfterTheVisibleTime)
{
    CVantrelPreferences::SetString("TipInitialDelay", "40", FALSE);
    CVantrelPreferences::SetString("TipVisibleDelay", "300", FALSE);
    CVantrelPreferences::SetString("TipReshowDelay", "20", FALSE);
    m_pView->LoadTipPreferences();
    CListCtrl& list = m_pView->GetListCtrl();
    // The cut cell is the last, so that widening it on a paint moves no other cell.
    list.InsertColumn(0, "Short", LVCFMT_LEFT, 200);
    list.InsertColumn(1, "Name", LVCFMT_LEFT, 60);
    // Wider than the list itself, so that no widening of the column can show it whole.
    const CString wide = CString::Formatted("%s- second part", QString("wide ").repeated(80).toUtf8().constData());
    list.InsertItem(0, "fits");
    list.SetItemText(0, 1, wide.GetString());
    QCoreApplication::processEvents();

    // A cell that fits its column has no tip.
    MoveMouse(CellCenter(0, 0));
    // The status tip read the cell on the move; the tip reads it again when its timer fires.
    m_pView->m_strLastTipCell.Empty();
    ASSERT_TRUE(PumpUntil([&] { return m_pView->m_strLastTipCell == "fits"; }, 5000));
    ASSERT_TRUE(m_pView->GetTipWindow());
    EXPECT_FALSE(m_pView->GetTipWindow()->IsTipShown());

    MoveMouse(CellCenter(0, 1));
    EXPECT_EQ(m_pView->m_strStatusHint, wide + "\nName")
        << "the status tip on one line, with the heading";
    CVantrelToolTipCtrl* tip = m_pView->GetTipWindow();
    ASSERT_TRUE(PumpUntil([&] { return tip->IsTipShown() != FALSE; }, 5000));
    EXPECT_EQ(tip->GetTipText(), CString(wide).Left(wide.GetLength() - 14) + "\n - second part");
    EXPECT_EQ(m_pView->m_nTipInitialDelay, 20) << "the following tips come sooner";
    ASSERT_TRUE(PumpUntil([&] { return tip->IsTipShown() == FALSE; }, 5000)) << "hidden after the visible time";

    // A click hides a tip at once.
    MoveMouse(CellCenter(0, 1) + QPoint(1, 0));
    ASSERT_TRUE(PumpUntil([&] { return tip->IsTipShown() != FALSE; }, 5000));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCenter(0, 1));
    EXPECT_FALSE(tip->IsTipShown());
}

TEST_F(ListViewInputTest, ProgramListsDescribeTheProgramUnderTheMouse)
{
    CVantrelPreferences::SetString("TipInitialDelay", "40", FALSE);
    CVantrelPreferences::SetString("TipVisibleDelay", "3000", FALSE);
    m_pView->LoadTipPreferences();
    std::vector<CString> asked;
    SetLookupQueryRunner(
        [&asked](const CString&, const CString&, const std::vector<CString>& parameters, int, IVantrelWindow*,
                 LookupRows& result)
        {
            asked.push_back(parameters.empty() ? CString() : parameters[0]);
            result.columns = {"OBJDESC"};
            if (!parameters.empty() && parameters[0] == "QCMD")
                result.rows = {{"Command entry and command processor  "}};
            return true;
        });
    CListCtrl& list = m_pView->GetListCtrl();
    list.InsertColumn(0, "Program name", LVCFMT_LEFT, 150);
    list.InsertColumn(1, "Library", LVCFMT_LEFT, 150);
    list.InsertItem(0, "QCMD");
    list.SetItemText(0, 1, "QSYS");
    list.InsertItem(1, "NOSUCH");
    QCoreApplication::processEvents();
    CVantrelToolTipCtrl* tip = nullptr;

    struct Case
    {
        int kind, row, column;
        const char* statusTip;
        const char* tipText;
    };
    const Case cases[] = {
        {3, 0, 0, "Command entry and command processor\nProgram name", "QCMD: Command entry and command processor"},
        {9, 0, 0, "Command entry and command processor\nProgram name", "QCMD: Command entry and command processor"},
        // A program without a description, a column of another heading and another kind of list.
        {3, 1, 0, "", nullptr},
        {3, 0, 1, "", nullptr},
        {0, 0, 0, "", nullptr},
    };
    int step = 0;
    for (const Case& c : cases)
    {
        ClearLookupCaches();
        asked.clear();
        m_pView->m_nListKind = c.kind;
        MoveMouse(CellCenter(c.row, c.column) + QPoint(++step % 5, 0));
        EXPECT_EQ(m_pView->m_strStatusHint.ToStdString(), c.statusTip) << c.kind << " " << c.row << "," << c.column;
        EXPECT_EQ(asked.size(), c.kind != 0 && c.column == 0 ? 1u : 0u) << c.kind << " " << c.row << "," << c.column;
        if (!c.tipText)
            continue;
        tip = m_pView->GetTipWindow();
        ASSERT_TRUE(tip);
        ASSERT_TRUE(PumpUntil([&] { return tip->IsTipShown() != FALSE; }, 5000));
        EXPECT_EQ(tip->GetTipText().ToStdString(), c.tipText);
    }
    SetLookupQueryRunner(nullptr);
    ClearLookupCaches();
}

TEST_F(ListViewInputTest, TypingGoesToTheFindPaneWhichSearchesAfterThePause)
{
    FillNumbers(30, 2);
    InputTestFindPane pane;
    SetFindPaneSource([&](CMainFrameLink*, BOOL) -> IFindPane* { return &pane; });
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCenter(3, 1));
    EXPECT_EQ(pane.m_nColumn, 1) << "the clicked column is searched";
    const int selectedRow = m_pView->GetListCtrl().GetNextItem(-1, LVNI_SELECTED);

    // Row 5 begins with "50": typed into the list itself, the keys would select it.
    QTest::keyClick(Table(), Qt::Key_5);
    QTest::keyClick(Table(), Qt::Key_0);
    QTest::keyClick(Table(), Qt::Key_B);
    QTest::keyClick(Table(), Qt::Key_Backspace);
    const ULONGLONG typed = GetTickCount64();
    EXPECT_EQ(pane.m_strText, "50");
    EXPECT_EQ(m_pView->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), selectedRow) << "the keys never reached the list";
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(pane.m_nSearches, 0);
    ASSERT_TRUE(PumpUntil([&] { return pane.m_nSearches > 0; }, 15000));
    // The window timers are Qt's coarse timers, which may fire up to 5% early.
    EXPECT_GE(pane.m_nSearchTick - typed, 2300u) << "the search waits for 2.5 s without a key";
    EXPECT_EQ(pane.m_nSearches, 1);
    EXPECT_TRUE(m_pView->m_strTypeAhead.IsEmpty());

    // Enter runs the pane's find at once.
    QTest::keyClick(Table(), Qt::Key_X);
    QTest::keyClick(Table(), Qt::Key_Return);
    EXPECT_EQ(pane.m_nFindNexts, 1);
    EXPECT_EQ(pane.m_strText, "x");
}

TEST_F(ListViewInputTest, F3StepsThroughTheFoundCellsAndScrollsToEach)
{
    FillNumbers(300, 2);
    m_pView->GetFindHits() = {{50, 1}, {120, 0}};
    Table()->setFocus();
    QTest::keyClick(Table(), Qt::Key_F3);
    EXPECT_EQ(m_pView->GetFindIndex(), 0);
    EXPECT_EQ(m_pView->GetTopRow(), 50);
    EXPECT_EQ(m_pView->m_nFoundColumn, 1);
    QTest::keyClick(Table(), Qt::Key_F3);
    EXPECT_EQ(m_pView->GetTopRow(), 120);
    QTest::keyClick(Table(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(m_pView->GetFindIndex(), 0);
    EXPECT_EQ(m_pView->GetTopRow(), 50);
}

TEST_F(ListViewInputTest, ATabPreviewRequestSavesThePreviewTitledWithItsText)
{
    FillNumbers(5, 2);
    m_pView->SetWindowText("Rows");
    const CString path = MakeTabPreviewPath("Rows-preview", m_pView->m_nViewKind);
    QFile::remove(path.Q());
    BOOL pending = FALSE;
    PostPendingSnapshot(*m_pView, WM_VANTREL_SESSION_SNAPSHOT, "-preview", pending);
    ASSERT_TRUE(pending);
    EXPECT_TRUE(PumpUntil([&] { return QFile::exists(path.Q()); }, 5000)) << path.ToStdString();
    QFile::remove(path.Q());

    // A request still on its way when the frame closes saves nothing, and its text is freed
    // with the dropped message (the sanitizer build reports it lost otherwise).
    PostPendingSnapshot(*m_pView, WM_VANTREL_SESSION_SNAPSHOT, "-preview", pending);
    ASSERT_TRUE(pending);
    m_pChild->DestroyWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(path.Q()));
}

// The list control of dialogs hears the same keys, wheel and drags through its own map.
TEST(ListCtrlInputTest, TheControlTakesKeysTheWheelAndBlockDragsThroughItsMessageMap)
{
    InputTestListHost host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    CVirtualListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 380), &host, 2350));
    ASSERT_EQ(list.Init(&host), 1);
    for (int column = 0; column < 3; ++column)
        list.InsertColumn(column, CString::Formatted("C%d", column).GetString(), LVCFMT_RIGHT, 80);
    for (int row = 0; row < 200; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const CString text = CString::Formatted("%d", row * 10 + column);
            if (column == 0)
                list.InsertItem(row, text.GetString());
            else
                list.SetItemText(row, column, text.GetString());
        }
    auto* table = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_TRUE(table);
    QCoreApplication::processEvents();
    table->setFocus();

    QTest::keyClick(table, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(static_cast<int>(list.GetSelectedCount()), list.GetLastVisibleIndex() - list.CVirtualList::GetTopIndex() + 1);
    EXPECT_LT(list.GetSelectedCount(), 200u) << "only the rows in view";

    platform::SetWheelScrollSettings(30, 1);
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &wheel);
    platform::SetWheelScrollSettings(-2, -2);
    EXPECT_EQ(list.CListCtrl::GetTopIndex(), 10);

    const int top = list.CListCtrl::GetTopIndex();
    const QPoint from = table->visualRect(table->model()->index(top + 1, 0)).center();
    const QPoint to = table->visualRect(table->model()->index(top + 2, 1)).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(table->viewport(), from + (to - from) * step / 5);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, to);
    ASSERT_TRUE(list.m_bBlockSelection);
    EXPECT_EQ(list.m_nBlockFirstRow, top + 1);
    EXPECT_EQ(list.m_nBlockLastRow, top + 2);
    EXPECT_EQ(list.m_nBlockLastColumn, 1);
    host.DestroyWindow();
}
} // namespace
