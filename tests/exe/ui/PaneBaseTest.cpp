// The docking pane base in a docking test frame, by real events: the tabbed container's
// style by the floating preferences, the Ctrl keys on the pane's edit and combo boxes, a
// pane that lets the mouse through until it is ready, and where an auto-hidden pane's
// slide ends.
#include "CComboBox.h"
#include "CDockingManager.h"
#include "CMFCAutoHideBar.h"
#include "NonClientMessages.h"
#include "DockingTestFrame.h"
#include "PumpUntil.h"
#include "ResourceLibraryEnvironment.h"
#include "Screen.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelTabbedPane.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr UINT kFilterTemplate = 4709;
constexpr int kSystemList = 1295;
constexpr int kLibrariesBox = 1207;
constexpr int kNameEdit = 4022;

// A pane of the filter template with a drop-down list, an editable combo box and an edit
// box registered with its resizer.
class TestPane : public CVantrelPane
{
public:
    explicit TestPane(bool late = false, bool keepsRow = false) : m_bLate(late), m_bKeepsRow(keepsRow) {}
    void InitResizeLayout(BOOL firstPass) override
    {
        CVantrelPane::InitResizeLayout(firstPass);
        for (const int id : {kSystemList, kLibrariesBox, kNameEdit})
            PlaceControl(id, 0, 0, 0, 0, firstPass);
    }
    BOOL InitPane() override
    {
        CVantrelPane::InitPane();
        m_bReadyInInitPane = IsPaneReady();
        ++m_nInits;
        return TRUE;
    }
    void OnActiveViewChanged(CView* view) override { m_vecActiveViews.push_back(view); }
    bool m_bLate;
    bool m_bKeepsRow;
    BOOL m_bReadyInInitPane = TRUE;
    int m_nInits = 0;
    std::vector<CView*> m_vecActiveViews;

protected:
    bool ReadiesAfterInitPane() const override { return m_bLate; }
    bool KeepsMessageRow() const override { return m_bKeepsRow; }
};

struct PreferenceSet
{
    int floating;
    int grippers;
    int msgBar;
};

class PaneBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* key : {"Float", "Grippers", "PaneMsgBar"})
            m_kept.push_back(CVantrelPreferences::GetInt(key, 0));
        ASSERT_TRUE(m_frame.CreateWithView("panes"));
        m_frame.EnableDocking(CBRS_ALIGN_ANY);
        m_frame.ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        const char* keys[] = {"Float", "Grippers", "PaneMsgBar"};
        for (size_t i = 0; i < m_kept.size(); ++i)
            CVantrelPreferences::SetInt(keys[i], m_kept[i], FALSE);
    }
    static void SetPreferences(const PreferenceSet& set)
    {
        CVantrelPreferences::SetInt("Float", set.floating, FALSE);
        CVantrelPreferences::SetInt("Grippers", set.grippers, FALSE);
        CVantrelPreferences::SetInt("PaneMsgBar", set.msgBar, FALSE);
    }
    // A pane of the template docked at the frame's top; it deletes itself with its window.
    TestPane* MakePane(UINT id, bool late = false, bool keepsRow = false, BOOL gripper = TRUE)
    {
        auto* pane = new TestPane(late, keepsRow);
        if (!pane->CreateFromTemplate(kFilterTemplate, "Filter", &m_frame, gripper, id,
                                      WS_CHILD | WS_VISIBLE | CBRS_TOP))
        {
            delete pane;
            return nullptr;
        }
        pane->EnableDocking(CBRS_ALIGN_ANY);
        m_frame.DockPane(pane);
        return pane;
    }
    static QComboBox* Combo(CVantrelPane& pane, int id)
    {
        CWnd* control = pane.GetDlgItem(id);
        return control ? qobject_cast<QComboBox*>(control->GetWidget()) : nullptr;
    }
    static QLineEdit* Edit(CVantrelPane& pane, int id)
    {
        CWnd* control = pane.GetDlgItem(id);
        return control ? qobject_cast<QLineEdit*>(control->GetWidget()) : nullptr;
    }
    static void Focus(QWidget* widget)
    {
        widget->activateWindow();
        widget->setFocus();
        PumpUntil([&] { return widget->hasFocus(); }, 5000);
    }

    DockingTestFrame m_frame;
    std::vector<int> m_kept;
};

struct ContainerStyleCase
{
    PreferenceSet set;
    DWORD style;
};

// The first container made for a pane takes 0x47 only while panes may float: Float alone,
// without captions or message bars, keeps 0x46. A later attachment leaves the style.
TEST_F(PaneBaseTest, TheTabbedContainerTakesItsStyleOnceByTheFloatingPreferences)
{
    const ContainerStyleCase cases[] = {
        {{0, 1, 1}, 0x46},
        {{1, 1, 1}, 0x47},
        {{1, 0, 1}, 0x46},
        {{1, 1, 0}, 0x46},
    };
    UINT id = 0xE800;
    for (const ContainerStyleCase& row : cases)
    {
        SetPreferences(row.set);
        TestPane* first = MakePane(id++);
        TestPane* second = MakePane(id++);
        ASSERT_TRUE(first && second);
        CDockablePane* made = nullptr;
        second->AttachToTabWnd(first, DM_SHOW, TRUE, &made);
        auto* container = dynamic_cast<CVantrelTabbedPane*>(made);
        ASSERT_NE(container, nullptr) << "of the pane's container class";
        EXPECT_EQ(second->GetTabbedPane(), container);
        EXPECT_EQ(first->GetTabbedPane(), container) << "the pane it replaced remembers it";
        EXPECT_EQ(container->GetDockExtent(), first->GetDockExtent());
        EXPECT_EQ(container->GetCurrentAlignment(), first->GetCurrentAlignment());
        CString caption;
        container->GetWindowText(caption);
        EXPECT_EQ(caption, "Filter") << "made without a caption, it shows its active tab's";
        // Once initialised, a pane's tab is fixed: it does not float out.
        ASSERT_TRUE(PumpUntil([&] { return first->m_nInits == 1 && second->m_nInits == 1; }, 5000));
        EXPECT_FALSE(container->FloatTab(second, -1, DM_UNKNOWN, CRect(300, 200, 500, 400)));
        EXPECT_EQ(second->GetParentTabbedPane(), container);
        EXPECT_EQ(GetPaneControlBarStyle(*container), row.style)
            << "Float " << row.set.floating << " Grippers " << row.set.grippers << " PaneMsgBar " << row.set.msgBar;
        EXPECT_EQ((second->GetTabbedPaneStyle() & 0x0080) != 0, row.set.floating != 0) << "CBRS_FLOAT_MULTI by Float";

        SetPaneControlBarStyle(*container, 0x4);
        TestPane* third = MakePane(id++);
        ASSERT_NE(third, nullptr);
        third->AttachToTabWnd(first, DM_SHOW, TRUE);
        EXPECT_EQ(GetPaneControlBarStyle(*container), 0x4u) << "a container that was there keeps its style";
        EXPECT_EQ(container->GetTabsNum(), 3);

        // Only the first container a pane makes is styled; later ones keep the made style.
        CTabbedPane* again = third->CreateTabbedPane();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(GetPaneControlBarStyle(*again), row.style) << "the third pane's first container";
        again->DestroyWindow();
        again = third->CreateTabbedPane();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(GetPaneControlBarStyle(*again), 15u);
        m_frame.RemovePaneFromDockManager(again);
        again->DestroyWindow();
    }
}

struct ControlKeyCase
{
    const char* what;
    std::function<void(PaneBaseTest&, TestPane&, QClipboard&)> run;
};

// Ctrl and a letter on the pane's own controls.
TEST_F(PaneBaseTest, CtrlKeysActOnThePanesEditAndComboBoxes)
{
    TestPane* pane = MakePane(0xE900);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_nInits == 1; }, 5000));
    QClipboard* clipboard = QGuiApplication::clipboard();
    const ControlKeyCase cases[] = {
        {"Ctrl+C on a drop-down list without a selection leaves the clipboard",
         [](PaneBaseTest&, TestPane& pane, QClipboard& clipboard)
         {
             QComboBox* list = Combo(pane, kSystemList);
             ASSERT_NE(list, nullptr);
             pane.GetComboBox(kSystemList)->AddString("HALVOS1");
             pane.GetComboBox(kSystemList)->SetCurSel(-1);
             clipboard.setText("kept");
             Focus(list);
             QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
             EXPECT_EQ(clipboard.text(), "kept");
         }},
        {"Ctrl+C on a drop-down list copies the selected entry",
         [](PaneBaseTest&, TestPane& pane, QClipboard& clipboard)
         {
             QComboBox* list = Combo(pane, kSystemList);
             pane.GetComboBox(kSystemList)->SetCurSel(0);
             clipboard.setText("kept");
             Focus(list);
             QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
             EXPECT_EQ(clipboard.text(), "HALVOS1");
         }},
        {"Ctrl+V in a combo box's edit part pastes once, by the edit's own handling",
         [](PaneBaseTest&, TestPane& pane, QClipboard& clipboard)
         {
             QLineEdit* edit = Combo(pane, kLibrariesBox)->lineEdit();
             ASSERT_NE(edit, nullptr);
             edit->clear();
             clipboard.setText("QGPL");
             Focus(edit);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
             EXPECT_EQ(edit->text(), "QGPL");
         }},
        {"Ctrl+A then Ctrl+X in a combo box's edit part cut the whole text",
         [](PaneBaseTest&, TestPane& pane, QClipboard& clipboard)
         {
             QLineEdit* edit = Combo(pane, kLibrariesBox)->lineEdit();
             edit->setText("QSYS,QGPL");
             edit->setCursorPosition(3);
             Focus(edit);
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
             EXPECT_EQ(clipboard.text(), "QSYS,QGPL");
             EXPECT_TRUE(edit->text().isEmpty());
         }},
        {"Ctrl+V then Ctrl+Z in an edit box paste and undo",
         [](PaneBaseTest&, TestPane& pane, QClipboard& clipboard)
         {
             QLineEdit* edit = Edit(pane, kNameEdit);
             ASSERT_NE(edit, nullptr);
             edit->setText("Q1");
             edit->setCursorPosition(2);
             clipboard.setText("23");
             Focus(edit);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
             EXPECT_EQ(edit->text(), "Q123");
             QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(edit->text(), "Q1");
         }},
    };
    for (const ControlKeyCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        row.run(*this, *pane, *clipboard);
        if (HasFatalFailure())
            return;
    }
}

// A click into the pane's edit box or combo box tells the pane the frame's active view; the
// frame's own view taking the focus back tells it nothing.
TEST_F(PaneBaseTest, TheFocusComingToThePanesBoxesTellsItTheFramesActiveView)
{
    TestPane* pane = MakePane(0xEA00);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_nInits == 1; }, 5000));
    auto* view = dynamic_cast<CView*>(m_frame.GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    m_frame.SetActiveView(view);
    QLineEdit* edit = Edit(*pane, kNameEdit);
    QLineEdit* comboEdit = Combo(*pane, kLibrariesBox)->lineEdit();
    ASSERT_TRUE(edit && comboEdit);
    m_frame.GetWidget()->activateWindow();
    view->GetWidget()->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return view->GetWidget()->hasFocus(); }, 5000));
    pane->m_vecActiveViews.clear();

    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !pane->m_vecActiveViews.empty(); }, 5000));
    EXPECT_EQ(pane->m_vecActiveViews.back(), view);

    QTest::mouseClick(comboEdit, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_vecActiveViews.size() >= 2; }, 5000));
    EXPECT_EQ(pane->m_vecActiveViews.back(), view);

    const size_t told = pane->m_vecActiveViews.size();
    view->GetWidget()->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return view->GetWidget()->hasFocus(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->m_vecActiveViews.size(), told);
}

// A pane that readies in its own InitPane lets a click on its close button through to the
// frame until then; a ready pane takes it.
TEST_F(PaneBaseTest, APaneLetsTheMouseThroughUntilItIsReady)
{
    TestPane* ready = MakePane(0xEA00);
    TestPane* late = MakePane(0xEA01, true);
    ASSERT_TRUE(ready && late);
    EXPECT_TRUE(ready->IsPaneReady()) << "ready once its controls exist";
    EXPECT_FALSE(late->IsPaneReady());
    m_frame.RecalcLayout();
    QWidget* top = m_frame.GetWidget();
    const auto pressClose = [&](TestPane& pane)
    {
        const CPoint button = pane.GetCloseButtonRect().CenterPoint();
        const QPoint at = pane.GetWidget()->mapTo(top, QPoint(button.x, button.y));
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    };
    CPoint screen = late->GetCloseButtonRect().CenterPoint();
    late->ClientToScreen(&screen);
    EXPECT_EQ(late->HitTest(screen, TRUE), HTNOWHERE);
    EXPECT_EQ(late->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), static_cast<LRESULT>(HTTRANSPARENT));
    pressClose(*late);
    EXPECT_TRUE(m_frame.m_vecCloseAsked.empty()) << "the press went through the pane";

    ASSERT_TRUE(PumpUntil([&] { return late->m_nInits == 1; }, 5000));
    EXPECT_FALSE(late->m_bReadyInInitPane) << "not ready while its InitPane runs";
    EXPECT_TRUE(late->IsPaneReady());
    EXPECT_EQ(late->HitTest(screen, TRUE), HTCLOSE);
    pressClose(*late);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.m_vecCloseAsked.empty(); }, 5000));
    EXPECT_EQ(m_frame.m_vecCloseAsked.front(), late);
}

struct MessageRowCase
{
    int msgBar;
    bool keepsRow;
    BOOL gripper;
    bool movedUp;
};

TEST_F(PaneBaseTest, WithoutMessageBarsAPanesControlsStartOverTheMessageLinesRow)
{
    const auto clientRect = [](CVantrelPane& pane, int id)
    {
        CRect rect;
        pane.GetDlgItem(id)->GetWindowRect(&rect);
        pane.ScreenToClient(&rect);
        return rect;
    };
    constexpr int kSystemLabel = 3823;
    constexpr int kMessageLine = 1491;
    const int shift = MulDiv(23, platform::Screen().LogicalDpiY(), 96);
    SetPreferences({0, 0, 1});
    TestPane* withBar = MakePane(0xEA10, false, false, FALSE);
    ASSERT_TRUE(withBar);
    const CRect label = clientRect(*withBar, kSystemLabel);
    const CRect system = clientRect(*withBar, kSystemList);
    const CRect line = clientRect(*withBar, kMessageLine);
    const MessageRowCase cases[] = {{0, false, FALSE, true}, {0, true, FALSE, false}, {1, true, FALSE, false},
                                    {1, false, TRUE, false}};
    UINT id = 0xEA11;
    for (const MessageRowCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "PaneMsgBar " << c.msgBar << ", keeps row " << c.keepsRow);
        SetPreferences({0, 0, c.msgBar});
        TestPane* pane = MakePane(id++, false, c.keepsRow, c.gripper);
        ASSERT_TRUE(pane);
        const int dy = c.movedUp ? -shift : 0;
        EXPECT_EQ(clientRect(*pane, kSystemLabel).top, label.top + dy) << "a control the resizer does not place";
        EXPECT_EQ(clientRect(*pane, kSystemList).top, system.top + dy) << "a control the resizer places";
        EXPECT_EQ(clientRect(*pane, kMessageLine), line) << "the message line stays";
        EXPECT_EQ(pane->GetExStyle() & (WS_EX_COMPOSITED | 0x04000000), WS_EX_COMPOSITED | 0x04000000);
    }
    // With its own caption the controls rise only to just below it.
    SetPreferences({0, 0, 0});
    TestPane* captioned = MakePane(id++);
    ASSERT_TRUE(captioned);
    // The system list is among the highest controls of the template.
    const int rise = std::min(shift, std::max(0, static_cast<int>(system.top) - captioned->GetCaptionHeight()));
    EXPECT_LT(rise, shift) << "the caption is taller than the template's first row leaves";
    EXPECT_EQ(clientRect(*captioned, kSystemList).top, system.top - rise);
    // Later layouts keep the shift: a resize of the pane moves nothing back.
    TestPane* shifted = MakePane(id, false, false, FALSE);
    ASSERT_TRUE(shifted);
    m_frame.RecalcLayout();
    shifted->SetWindowPos(nullptr, 0, 0, 700, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    QCoreApplication::processEvents();
    EXPECT_EQ(clientRect(*shifted, kSystemList).top, system.top - shift);
}

// Restores the slide settings a test changes.
struct SlideSettings
{
    AFX_AUTOHIDE_SLIDE_MODE mode = CDockingManager::m_ahSlideMode;
    int steps = CDockablePane::m_nSlideSteps;
    int timeOut = CDockablePane::m_nTimeOutBeforeAutoHide;
    ~SlideSettings()
    {
        CDockingManager::m_ahSlideMode = mode;
        CDockablePane::m_nSlideSteps = steps;
        CDockablePane::m_nTimeOutBeforeAutoHide = timeOut;
    }
};

struct SlideStopCase
{
    DWORD alignment;
    AFX_AUTOHIDE_SLIDE_MODE mode;
    BOOL slideOut;
    // Moving: pixels the pane lies back toward its strip from fully out; stretching: its
    // extent away from the strip.
    int amount;
    BOOL stops;
};

// The slide's end by the pane's place against its strip, at each edge and in both modes.
TEST_F(PaneBaseTest, AnAutoHiddenPanesSlideEndsWhereItsStripSays)
{
    const SlideSettings kept;
    m_frame.EnableAutoHidePanes(CBRS_ALIGN_ANY);
    TestPane* pane = MakePane(0xEB00);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->CheckStopSlideCondition(TRUE)) << "docked, a slide ends at once";
    EXPECT_TRUE(pane->CheckStopSlideCondition(FALSE));

    constexpr int kFar = 100000;
    const SlideStopCase cases[] = {
        {CBRS_ALIGN_LEFT, AFX_AHSM_MOVE, TRUE, 0, TRUE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_MOVE, TRUE, 3, FALSE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_MOVE, FALSE, kFar, TRUE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_MOVE, FALSE, -1, FALSE},
        {CBRS_ALIGN_RIGHT, AFX_AHSM_MOVE, TRUE, 0, TRUE},
        {CBRS_ALIGN_RIGHT, AFX_AHSM_MOVE, TRUE, 3, FALSE},
        {CBRS_ALIGN_RIGHT, AFX_AHSM_MOVE, FALSE, kFar, TRUE},
        {CBRS_ALIGN_RIGHT, AFX_AHSM_MOVE, FALSE, -1, FALSE},
        {CBRS_ALIGN_TOP, AFX_AHSM_MOVE, TRUE, 0, TRUE},
        {CBRS_ALIGN_TOP, AFX_AHSM_MOVE, TRUE, 3, FALSE},
        {CBRS_ALIGN_TOP, AFX_AHSM_MOVE, FALSE, kFar, TRUE},
        {CBRS_ALIGN_BOTTOM, AFX_AHSM_MOVE, TRUE, 0, TRUE},
        {CBRS_ALIGN_BOTTOM, AFX_AHSM_MOVE, FALSE, -1, FALSE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_STRETCH, TRUE, kFar, TRUE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_STRETCH, TRUE, -1, FALSE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_STRETCH, FALSE, 0, TRUE},
        {CBRS_ALIGN_LEFT, AFX_AHSM_STRETCH, FALSE, 1, FALSE},
        {CBRS_ALIGN_RIGHT, AFX_AHSM_STRETCH, TRUE, -1, FALSE},
        {CBRS_ALIGN_TOP, AFX_AHSM_STRETCH, TRUE, kFar, TRUE},
        {CBRS_ALIGN_TOP, AFX_AHSM_STRETCH, FALSE, 1, FALSE},
        {CBRS_ALIGN_BOTTOM, AFX_AHSM_STRETCH, TRUE, -1, FALSE},
        {CBRS_ALIGN_BOTTOM, AFX_AHSM_STRETCH, FALSE, 0, TRUE},
    };
    CDockablePane::m_nSlideSteps = 1;
    for (const SlideStopCase& row : cases)
    {
        SCOPED_TRACE(::testing::Message() << "alignment " << std::hex << row.alignment << std::dec << " mode "
                                          << row.mode << " out " << row.slideOut << " amount " << row.amount);
        CDockingManager::m_ahSlideMode = row.mode;
        ASSERT_TRUE(pane->DockToFrameWindow(row.alignment));
        pane->SetAutoHideMode(TRUE, row.alignment);
        ASSERT_TRUE(pane->IsAutoHideMode());
        pane->Slide(TRUE);
        const CRect full = pane->GetSlideRect();
        const bool horizontal = row.alignment == CBRS_ALIGN_TOP || row.alignment == CBRS_ALIGN_BOTTOM;
        const int extent = horizontal ? full.Height() : full.Width();
        ASSERT_GT(extent, 3);
        // kFar and -1 stand for the whole extent and one pixel short of it.
        const int amount = row.amount == kFar ? extent : row.amount == -1 ? extent - 1 : row.amount;
        CRect rect = full;
        if (row.mode == AFX_AHSM_MOVE)
        {
            const int back = row.alignment == CBRS_ALIGN_LEFT || row.alignment == CBRS_ALIGN_TOP ? -amount : amount;
            rect.OffsetRect(horizontal ? 0 : back, horizontal ? back : 0);
        }
        else if (row.alignment == CBRS_ALIGN_LEFT)
            rect.right = rect.left + amount;
        else if (row.alignment == CBRS_ALIGN_RIGHT)
            rect.left = rect.right - amount;
        else if (row.alignment == CBRS_ALIGN_TOP)
            rect.bottom = rect.top + amount;
        else
            rect.top = rect.bottom - amount;
        pane->MoveWindow(rect);
        EXPECT_EQ(pane->CheckStopSlideCondition(row.slideOut), row.stops);
        pane->SetAutoHideMode(FALSE, row.alignment);
    }
}

// Moving out by clicks on its strip, the pane comes out from behind the strip at its full
// size and ends flush against it; a second click takes it back behind the strip, hidden.
TEST_F(PaneBaseTest, ClickedOnItsStripAPaneMovesOutFromBehindItAndBack)
{
    const SlideSettings kept;
    CDockingManager::m_ahSlideMode = AFX_AHSM_MOVE;
    CDockablePane::m_nSlideSteps = 8;
    CDockablePane::m_nTimeOutBeforeAutoHide = 60000;
    m_frame.EnableAutoHidePanes(CBRS_ALIGN_ANY);
    TestPane* pane = MakePane(0xEC00);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    pane->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT);
    CMFCAutoHideBar* strip = m_frame.GetAutoHideBar(CBRS_ALIGN_LEFT, FALSE);
    ASSERT_TRUE(strip && strip->IsWindowVisible());
    const auto rectOf = [&](CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(rect);
        m_frame.ScreenToClient(rect);
        return rect;
    };
    const CRect bar = rectOf(strip);
    const CPoint button = strip->GetButtonRect(0).CenterPoint();
    QTest::mouseClick(strip->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(button.x, button.y));
    ASSERT_TRUE(pane->IsSlidOut());
    const CRect full = pane->GetSlideRect();
    EXPECT_EQ(full.left, bar.right) << "flush against the strip";
    std::vector<CRect> seen{rectOf(pane)};
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            seen.push_back(rectOf(pane));
            return !pane->IsSliding();
        },
        20000));
    EXPECT_LT(seen.front().left, bar.right) << "it starts behind the strip";
    for (const CRect& rect : seen)
        EXPECT_EQ(rect.Width(), full.Width()) << "it moves at its full size";
    EXPECT_EQ(rectOf(pane), full);

    QTest::mouseClick(strip->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(button.x, button.y));
    EXPECT_FALSE(pane->IsSlidOut());
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsWindowVisible(); }, 20000));
    EXPECT_FALSE(pane->IsSliding());
    EXPECT_LE(rectOf(pane).right, bar.right) << "back behind the strip";
    pane->SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
}
} // namespace
