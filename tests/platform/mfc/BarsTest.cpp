// Toolbars, status bars and accelerators of a frame: buttons by command id, an edit
// box, panes by id, the idle update of their state and keys turned into commands.
#include "CCmdUI.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CImageList.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "ImageMatch.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include <gmock/gmock.h>

namespace
{
constexpr UINT ID_PANE_STATE = 9701;

class CBarsFrame : public CFrameWnd
{
public:
    std::vector<UINT> m_vecCommands;
    bool m_bRefreshEnabled = false;
    CString m_strState = "Ready";

protected:
    void OnOpen() { m_vecCommands.push_back(ID_SAMPLE_OPEN); }
    void OnRefresh() { m_vecCommands.push_back(ID_SAMPLE_REFRESH); }
    void OnUpdateRefresh(CCmdUI* ui)
    {
        ui->Enable(m_bRefreshEnabled);
        ui->SetCheck(m_bRefreshEnabled ? 1 : 0);
    }
    void OnUpdateState(CCmdUI* ui) { ui->SetText(m_strState.GetString()); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBarsFrame, CFrameWnd)
ON_COMMAND(ID_SAMPLE_OPEN, OnOpen)
ON_COMMAND(ID_SAMPLE_REFRESH, OnRefresh)
ON_UPDATE_COMMAND_UI(ID_SAMPLE_REFRESH, OnUpdateRefresh)
ON_UPDATE_COMMAND_UI(ID_PANE_STATE, OnUpdateState)
END_MESSAGE_MAP()

struct BarsTest : ::testing::Test
{
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(toolbar.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 30), &frame, 0xE800));
        ASSERT_TRUE(status.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 270, 500, 300), &frame, 0xE801));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        resources::UnloadResourceLibrary();
    }
    CBarsFrame frame;
    CToolBar toolbar;
    CStatusBar status;
};
} // namespace

TEST_F(BarsTest, ToolbarButtonsByCommandIdTakeTheirStateOnTheIdleTimer)
{
    ASSERT_TRUE(toolbar.LoadToolBar(IDR_SAMPLE_TOOLBAR));
    EXPECT_EQ(toolbar.GetCount(), 3);
    EXPECT_EQ(toolbar.GetItemID(0), ID_SAMPLE_OPEN);
    EXPECT_EQ(toolbar.GetItemID(1), 0u) << "separator";
    EXPECT_EQ(toolbar.CommandToIndex(ID_SAMPLE_REFRESH), 2);

    EXPECT_TRUE(toolbar.IsButtonEnabled(ID_SAMPLE_REFRESH));
    EXPECT_TRUE(PumpUntil([&] { return !toolbar.IsButtonEnabled(ID_SAMPLE_REFRESH); }))
        << "its update handler disabled it";
    EXPECT_TRUE(toolbar.IsButtonEnabled(ID_SAMPLE_OPEN));
    toolbar.PressButton(ID_SAMPLE_REFRESH);
    EXPECT_TRUE(frame.m_vecCommands.empty());

    frame.m_bRefreshEnabled = true;
    frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(toolbar.IsButtonEnabled(ID_SAMPLE_REFRESH));
    EXPECT_TRUE(toolbar.IsButtonChecked(ID_SAMPLE_REFRESH));
    toolbar.PressButton(ID_SAMPLE_REFRESH);
    toolbar.PressButton(ID_SAMPLE_OPEN);
    EXPECT_THAT(frame.m_vecCommands, ::testing::ElementsAre(ID_SAMPLE_REFRESH, ID_SAMPLE_OPEN));

    CEdit* edit = toolbar.InsertEditBox(-1, ID_SAMPLE_SAVE, 80);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(toolbar.GetEditBox(ID_SAMPLE_SAVE), edit);
    EXPECT_EQ(toolbar.CommandToIndex(ID_SAMPLE_SAVE), 3);
    edit->SetWindowText("filter");
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "filter");
}

TEST_F(BarsTest, EachToolbarButtonShowsItsCellOfTheStrip)
{
    frame.m_bRefreshEnabled = true; // a disabled button would show its cell greyed
    ASSERT_TRUE(toolbar.LoadToolBar(IDR_SAMPLE_TOOLBAR));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDR_SAMPLE_TOOLBAR));
    CImageList cells;
    ASSERT_TRUE(cells.Create(16, 15, ILC_COLOR32, 2, 0));
    ASSERT_EQ(cells.Add(&strip, CToolBar::kStripMask), 0);
    ASSERT_EQ(cells.GetImageCount(), 2);
    auto* bar = qobject_cast<QToolBar*>(toolbar.GetWidget());
    ASSERT_NE(bar, nullptr);
    bar->adjustSize();
    const QImage grab = bar->grab().toImage();
    int cell = 0;
    for (QAction* action : bar->actions())
    {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(cell);
        QWidget* button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        const QImage shown = grab.copy(button->geometry());
        EXPECT_NE(FindOpaqueImage(shown, cells.GetImage(cell)), QPoint(-1, -1));
        EXPECT_EQ(FindOpaqueImage(shown, cells.GetImage(1 - cell)), QPoint(-1, -1)) << "not the other cell";
        ++cell;
    }
    EXPECT_EQ(cell, 2);
}

TEST_F(BarsTest, StatusPanesById)
{
    const UINT panes[] = {0, ID_PANE_STATE};
    ASSERT_TRUE(status.SetIndicators(panes, 2));
    EXPECT_EQ(status.GetCount(), 2);
    EXPECT_EQ(status.CommandToIndex(ID_PANE_STATE), 1);
    status.SetPaneText(0, "first pane");
    EXPECT_EQ(status.GetPaneText(0), "first pane");
    frame.m_strState = "Busy";
    frame.OnIdleUpdateCmdUI();
    EXPECT_EQ(status.GetPaneText(1), "Busy");
    EXPECT_EQ(status.GetPaneText(0), "first pane") << "a pane without an id keeps its text";
}

TEST_F(BarsTest, PaneTextsShowAsTheyAreSet)
{
    const UINT panes[] = {0, ID_PANE_STATE};
    ASSERT_TRUE(status.SetIndicators(panes, 2));
    auto* pane = status.GetWidget()->findChildren<QLabel*>().value(1);
    ASSERT_NE(pane, nullptr);

    // A two-part text is the program's to draw; the layer shows every text plain.
    for (const char* text : {"1234\nRows", "<b>Ready</b>", "A&B"})
    {
        status.SetPaneText(1, text);
        EXPECT_EQ(status.GetPaneText(1), text);
        EXPECT_EQ(pane->textFormat(), Qt::PlainText);
        EXPECT_EQ(pane->text(), QString::fromUtf8(text));
    }
}

TEST_F(BarsTest, AcceleratorKeysBecomeCommandsBeforeTheFocusedControl)
{
    ASSERT_TRUE(frame.LoadAccelTable(IDR_SAMPLE_ACCEL));
    CEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 40, 200, 60), &frame, 77));
    edit.SetFocus();
    QTest::keyClick(edit.GetWidget(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(edit.GetWidget(), Qt::Key_O);
    frame.m_bRefreshEnabled = true;
    QTest::keyClick(edit.GetWidget(), Qt::Key_F5);
    EXPECT_THAT(frame.m_vecCommands, ::testing::ElementsAre(ID_SAMPLE_OPEN, ID_SAMPLE_REFRESH));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "o") << "only the plain key reached the edit";
}
