// The docking pane base in a docking test frame, by real events: the tabbed container's
// style by the floating preferences, the Ctrl keys on the pane's edit and combo boxes, and
// a pane that lets the mouse through until it is ready.
#include "CComboBox.h"
#include "DockingTestFrame.h"
#include "PumpUntil.h"
#include "ResourceLibraryEnvironment.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"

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
    explicit TestPane(bool late = false) : m_bLate(late) {}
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
    BOOL m_bReadyInInitPane = TRUE;
    int m_nInits = 0;
    std::vector<CView*> m_vecActiveViews;

protected:
    bool ReadiesAfterInitPane() const override { return m_bLate; }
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
    TestPane* MakePane(UINT id, bool late = false)
    {
        auto* pane = new TestPane(late);
        if (!pane->CreateFromTemplate(kFilterTemplate, "Filter", &m_frame, TRUE, id,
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
        auto* container = dynamic_cast<CTabbedPane*>(made);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(second->GetTabbedPane(), container);
        EXPECT_EQ(GetPaneControlBarStyle(*container), row.style)
            << "Float " << row.set.floating << " Grippers " << row.set.grippers << " PaneMsgBar " << row.set.msgBar;
        EXPECT_EQ((second->GetTabbedPaneStyle() & 0x0080) != 0, row.set.floating != 0) << "CBRS_FLOAT_MULTI by Float";

        SetPaneControlBarStyle(*container, 0x4);
        TestPane* third = MakePane(id++);
        ASSERT_NE(third, nullptr);
        third->AttachToTabWnd(first, DM_SHOW, TRUE);
        EXPECT_EQ(GetPaneControlBarStyle(*container), 0x4u) << "a container that was there keeps its style";
        EXPECT_EQ(container->GetTabsNum(), 3);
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
} // namespace
