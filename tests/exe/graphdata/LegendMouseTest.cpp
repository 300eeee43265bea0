// The legend under real mouse, key and wheel events: click selection by section, the
// keyboard's focus movement, double clicks, drops of its own drag onto a section, and
// the context menu with its enable rules and field commands.
#include "LegendFieldsFixture.h"

#include "CCmdUI.h"
#include "COleDataSource.h"
#include "DocumentOpener.h"
#include "FrameSettings.h"
#include "KnowledgeBaseLink.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "Screen.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelGraphDataManager.h"
#include "VantrelPreferences.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

class LegendMouseTest : public LegendFieldsTest
{
protected:
    void SetUp() override
    {
        LegendFieldsTest::SetUp();
        // A press and release without a move: the drag ends with no effect.
        COleDataSource::DragHook().Set([](const QMimeData&, DROPEFFECT, CWnd*) -> DROPEFFECT
                                       { return DROPEFFECT_NONE; });
    }
    void TearDown() override
    {
        COleDataSource::DragHook().Set(nullptr);
        platform::SetWheelScrollSettings(-2, -2);
        FrameSettings().nMouseWheel = 1;
        LegendFieldsTest::TearDown();
    }
    static QPoint Row(CVantrelLegendView* legend, int top, int row)
    {
        return QPoint(60, top + row * legend->m_cyRow + legend->m_cyRow / 2);
    }
    static void Click(CVantrelLegendView* legend, QPoint point, Qt::KeyboardModifiers keys = {},
                      Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(legend->GetWidget(), button, keys, point);
    }
    static void Key(CVantrelLegendView* legend, Qt::Key key, Qt::KeyboardModifiers keys = {})
    {
        QTest::keyClick(legend->GetWidget(), key, keys);
    }
    // Drags the legend's selection from a press at the start to a drop at the target, as
    // the drag loop delivers the events; whether the legend took the drop.
    static bool Drag(CVantrelLegendView* legend, QPoint start, QPoint target, const QMimeData* foreign = nullptr)
    {
        bool taken = false;
        QWidget* widget = legend->GetWidget();
        COleDataSource::DragHook().Set(
            [&](const QMimeData& data, DROPEFFECT, CWnd*) -> DROPEFFECT
            {
                const QMimeData* carried = foreign ? foreign : &data;
                QDragEnterEvent entered(start, Qt::MoveAction, carried, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &entered);
                QDragMoveEvent moved(target, Qt::MoveAction, carried, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &moved);
                if (!moved.isAccepted())
                    return DROPEFFECT_NONE;
                QDropEvent dropped(target, Qt::MoveAction, carried, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &dropped);
                taken = dropped.isAccepted();
                return taken ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
            });
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start);
        COleDataSource::DragHook().Set([](const QMimeData&, DROPEFFECT, CWnd*) -> DROPEFFECT
                                       { return DROPEFFECT_NONE; });
        return taken;
    }
    static void SevenPrimaryFields(LegendGraph& g)
    {
        g.graph->m_vecY1Fields.clear();
        for (int i = 0; i < 7; ++i)
            g.graph->m_vecY1Fields.push_back(DataField(CString::Formatted("F%d", i)));
    }
};

TEST_F(LegendMouseTest, ClicksSelectWithinOneSection)
{
    CVantrelLegendView* legend = Legend("VBAR", [](LegendGraph& g) { g.graph->m_vecY1Fields.push_back(DataField("THIRD")); });
    Click(legend, Row(legend, legend->m_yX, 0));
    EXPECT_EQ(legend->m_vecSelX, std::vector<int>{0});
    EXPECT_EQ(legend->m_iCurX, 0);

    // Another section drops the first one's selection; Shift extends from the anchor.
    Click(legend, Row(legend, legend->m_yY1, 0));
    EXPECT_TRUE(legend->m_vecSelX.empty());
    Click(legend, Row(legend, legend->m_yY1, 2), Qt::ShiftModifier);
    EXPECT_EQ(legend->m_vecSelY1, (std::vector<int>{0, 1, 2}));

    // Ctrl on a selected row deselects it and leaves no focus row.
    Click(legend, Row(legend, legend->m_yY1, 1), Qt::ControlModifier);
    EXPECT_EQ(legend->m_vecSelY1, (std::vector<int>{0, 2}));
    EXPECT_EQ(legend->m_iCurY1, -1);

    // Two pixels below the last X row is no row.
    Click(legend, QPoint(60, legend->m_yX + legend->m_nXRows * legend->m_cyRow + 1));
    EXPECT_EQ(legend->GetSelectionCount(), 0);
    EXPECT_EQ(legend->m_iCurX, -1);
}

TEST_F(LegendMouseTest, KeysMoveTheFocusAcrossSections)
{
    CVantrelLegendView* legend = Legend("VBAR",
                                        [](LegendGraph& g)
                                        {
                                            // The first primary field is not drawn.
                                            g.graph->m_vecY1Fields.insert(g.graph->m_vecY1Fields.begin(),
                                                                          DataField("NODATA"));
                                            g.graph->m_vecY1Fields.front().m_bHasData = 0;
                                        });
    Click(legend, Row(legend, legend->m_yX, 0));
    Key(legend, Qt::Key_Down);
    EXPECT_EQ(legend->m_iCurX, -1);
    EXPECT_EQ(legend->m_iCurY1, 1);
    EXPECT_EQ(legend->m_vecSelY1, std::vector<int>{1});
    Key(legend, Qt::Key_Up);
    EXPECT_EQ(legend->m_iCurX, 0);
    EXPECT_EQ(legend->m_iCurY1, -1);
    EXPECT_EQ(legend->m_vecSelX, std::vector<int>{0});

    Key(legend, Qt::Key_Down);
    Key(legend, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(legend->m_vecSelY1, (std::vector<int>{1, 2}));

    // The last Available row keeps the focus.
    const int last = legend->m_nAvailRows - 1;
    Click(legend, Row(legend, legend->m_yAvail, last));
    Key(legend, Qt::Key_Down);
    EXPECT_EQ(legend->m_iCurAvail, last);
    EXPECT_EQ(legend->m_vecSelAvail, std::vector<int>{last});

    // A letter without Ctrl or Shift empties the selection.
    Key(legend, Qt::Key_A);
    EXPECT_EQ(legend->GetSelectionCount(), 0);
    EXPECT_EQ(legend->m_iCurAvail, -1);
}

TEST_F(LegendMouseTest, WheelScrollsByNotchesLinesAndPages)
{
    CVantrelLegendView* legend = Legend("VBAR",
                                        [](LegendGraph& g)
                                        {
                                            for (int i = 0; i < 150; ++i)
                                                g.report->AddFieldDef(CFieldDefCriteria(
                                                    CString::Formatted("FIELD%d", i), CString::Formatted("Field %d", i)));
                                        });
    const int line = legend->VerticalBar()->singleStep();
    ASSERT_GT(line, 0);
    const auto wheel = [&](int delta)
    {
        const QPoint at(60, 60);
        QWheelEvent event(at, legend->GetWidget()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(legend->GetWidget(), &event);
        return legend->GetScrollPosition().y;
    };
    platform::SetWheelScrollSettings(1, 3);
    EXPECT_EQ(wheel(-60), 0);
    EXPECT_EQ(wheel(-120), line);
    FrameSettings().nMouseWheel = 3;
    EXPECT_EQ(wheel(-120), 4 * line);
    EXPECT_EQ(wheel(240), 0);
    platform::SetWheelScrollSettings(-1, 3);
    EXPECT_EQ(wheel(-120), legend->VerticalBar()->pageStep());
}

TEST_F(LegendMouseTest, DoubleClicksOpenTheSheetPageOrTheColumnOptions)
{
    CVantrelLegendView* legend = Legend("LINE",
                                        [](LegendGraph& g)
                                        {
                                            g.graph->m_bHasY2Axis = 1;
                                            g.graph->m_vecY2Fields = {DataField("JOBCNT")};
                                        });
    // The heading line just above each section's first row.
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, {}, QPoint(60, legend->m_yY2 - legend->m_cyRow / 2));
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, {}, QPoint(60, legend->m_yY1 - legend->m_cyRow / 2));
    EXPECT_EQ(m_view->m_vecDefinitionPages, (std::vector<int>{3, 2}));
}

TEST_F(LegendMouseTest, ASituationClickWithIdZeroHidesTheBackground)
{
    m_graphs.push_back(MakeGraph("VBAR"));
    LegendTestGraphView* view = AddView(*m_graphs.back());
    CSituationRecord none, seize;
    none.m_strID = "CS0";
    none.m_strName = "None";
    seize.m_strID = "CS12";
    seize.m_strName = "Seize waits";
    view->m_situations = {{"CS0", none}, {"CS12", seize}};
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    ASSERT_EQ(legend->m_nSituationRows, 2);
    CVantrelGraphDefinition& graph = *m_graphs.back()->graph;
    Click(legend, Row(legend, legend->m_ySituations, 1));
    EXPECT_FALSE(graph.m_bHideBackground);
    EXPECT_EQ(graph.m_iSelectedSituation, 12);
    Click(legend, Row(legend, legend->m_ySituations, 0));
    EXPECT_TRUE(graph.m_bHideBackground);
    EXPECT_EQ(graph.m_iSelectedSituation, 0);
    EXPECT_GE(view->m_iRebuilds, 2);
}

TEST_F(LegendMouseTest, DropsReorderAppendAndMoveBetweenSections)
{
    struct Case
    {
        const char* name;
        std::vector<int> selected;
        int dropRow;  // -1: 2 px below the last row
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"down", {1, 2}, 5, {"F0", "F3", "F4", "F1", "F2", "F5", "F6"}},
        {"up", {4, 5}, 1, {"F0", "F4", "F5", "F1", "F2", "F3", "F6"}},
        {"append", {0}, -1, {"F1", "F2", "F3", "F4", "F5", "F6", "F0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelLegendView* legend = Legend("VBAR", SevenPrimaryFields);
        legend->m_vecSelY1 = c.selected;
        legend->m_iCurY1 = c.selected.back();
        const QPoint target = c.dropRow < 0 ? QPoint(60, legend->m_yY1 + 7 * legend->m_cyRow + 2)
                                            : Row(legend, legend->m_yY1, c.dropRow);
        EXPECT_TRUE(Drag(legend, Row(legend, legend->m_yY1, c.selected.front()), target));
        EXPECT_EQ(Names(m_graphs.back()->graph->m_vecY1Fields), c.order);
        EXPECT_TRUE(legend->m_bY1Changed);
        EXPECT_EQ(m_view->m_iRebuilds, 1);
        ClearWindow();
    }

    // A primary field dropped on Available leaves the axis and is listed there.
    CVantrelLegendView* legend = Legend("VBAR", SevenPrimaryFields);
    legend->m_vecSelY1 = {3};
    legend->m_iCurY1 = 3;
    EXPECT_TRUE(Drag(legend, Row(legend, legend->m_yY1, 3), Row(legend, legend->m_yAvail, 0)));
    EXPECT_EQ(Names(m_graphs.back()->graph->m_vecY1Fields), (std::vector<std::string>{"F0", "F1", "F2", "F4", "F5", "F6"}));

    // Available onto Available is no drop; the selection stays.
    Paint(legend);
    legend->m_vecSelAvail = {0};
    legend->m_iCurAvail = 0;
    EXPECT_FALSE(Drag(legend, Row(legend, legend->m_yAvail, 0), Row(legend, legend->m_yAvail, 1)));
    EXPECT_EQ(legend->m_vecSelAvail, std::vector<int>{0});
}

TEST_F(LegendMouseTest, DropsOntoAFullXAxisAndForeignDataAreRefused)
{
    CVantrelLegendView* legend = Legend("VBAR",
                                        [](LegendGraph& g)
                                        {
                                            for (const char* name : {"X2", "X3", "X4"})
                                                g.graph->m_vecXFields.push_back(DataField(name));
                                            g.graph->m_vecY1Fields.push_back(DataField("THIRD"));
                                        });
    ASSERT_EQ(legend->m_nXRows, 4);
    legend->m_vecSelY1 = {0, 1};
    legend->m_iCurY1 = 1;
    EXPECT_FALSE(Drag(legend, Row(legend, legend->m_yY1, 0), Row(legend, legend->m_yX, 1)));
    EXPECT_EQ(LastShown(), CString("Unable to move field(s) to the x-axis because this would add greater than the "
                                   "maximum (5) fields allowed for this axis."));
    EXPECT_EQ(m_graphs.back()->graph->m_vecXFields.size(), 4u);

    legend->m_vecSelY1 = {0};
    legend->m_iCurY1 = 0;
    EXPECT_TRUE(Drag(legend, Row(legend, legend->m_yY1, 0), Row(legend, legend->m_yX, 1)));
    EXPECT_EQ(Names(m_graphs.back()->graph->m_vecXFields),
              (std::vector<std::string>{"DTETIM", "SYSPTU", "X2", "X3", "X4"}));

    // Data another program or legend drags carries no private format.
    Paint(legend);
    legend->m_vecSelY1 = {0};
    legend->m_iCurY1 = 0;
    QMimeData foreign;
    foreign.setText("SYSIFUS");
    EXPECT_FALSE(Drag(legend, Row(legend, legend->m_yY1, 0), Row(legend, legend->m_yY1, 1), &foreign));
    EXPECT_EQ(Names(m_graphs.back()->graph->m_vecY1Fields), (std::vector<std::string>{"SYSIFUS", "THIRD"}));
}

TEST_F(LegendMouseTest, TheContextMenuFollowsTheSectionAndItsLimits)
{
    CVantrelLegendView* legend = Legend("VBAR",
                                        [](LegendGraph& g)
                                        {
                                            for (const char* name : {"X2", "X3", "X4", "X5"})
                                                g.graph->m_vecXFields.push_back(DataField(name));
                                        });
    ASSERT_EQ(legend->m_nXRows, 5);
    // A right click on a primary row while X rows are selected: the primary menu, no move to X.
    Click(legend, Row(legend, legend->m_yX, 0));
    PopupItemStates states;
    ChooseFromNextPopup(0, &states);
    Click(legend, Row(legend, legend->m_yY1, 1), {}, Qt::RightButton);
    EXPECT_EQ(legend->ContextMenuId(), 5223u);
    EXPECT_TRUE(legend->m_vecSelX.empty());
    ASSERT_TRUE(states.enabled.count(33150));
    EXPECT_FALSE(states.enabled[33150]);
    EXPECT_TRUE(states.enabled[33146]);
    EXPECT_TRUE(states.enabled[33147]);

    // On a flattened graph the primary menu has no moves; the type command goes to the host.
    m_graphs.back()->graph->m_bFlattened = 1;
    ChooseFromNextPopup(0);
    Click(legend, Row(legend, legend->m_yY1, 0), {}, Qt::RightButton);
    EXPECT_EQ(legend->ContextMenuId(), 5229u);
    m_graphs.back()->graph->m_bFlattened = 0;

    ChooseFromNextPopup(33360);
    Click(legend, Row(legend, legend->m_yY1, 0), {}, Qt::RightButton);
    EXPECT_EQ(m_view->m_vecGraphTypeCommands, std::vector<UINT>{33360});
    EXPECT_TRUE(legend->m_bY1Changed);
}

TEST_F(LegendMouseTest, SearchItemsFollowTheirServices)
{
    CVantrelLegendView* legend = Legend();
    std::vector<CString> opened;
    SetDocumentOpener([&](const CString& target) -> DWORD
                      {
                          opened.push_back(target);
                          return 0;
                      });
    CVantrelPreferences::SetString("WebSearchAddress", "", TRUE);
    PopupItemStates states;
    ChooseFromNextPopup(33647, &states);
    Click(legend, Row(legend, legend->m_yY1, 0), {}, Qt::RightButton);
    EXPECT_FALSE(states.enabled[33647]);
    EXPECT_FALSE(states.enabled[33648]);
    EXPECT_TRUE(opened.empty());

    CVantrelPreferences::SetString("WebSearchAddress", "https://search.example", TRUE);
    ChooseFromNextPopup(33648);
    Click(legend, Row(legend, legend->m_yY1, 0), {}, Qt::RightButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], CString("https://search.example/search?q=CPU+utilisation&oq=CPU+utilisation"));
    CVantrelPreferences::SetString("WebSearchAddress", "", TRUE);
    SetDocumentOpener(nullptr);
}

TEST_F(LegendMouseTest, FieldCommandsOfTheMenu)
{
    CVantrelLegendView* legend = Legend("LINE",
                                        [](LegendGraph& g)
                                        {
                                            g.graph->m_vecXFields.push_back(DataField("X2"));
                                            g.graph->m_bHasY2Axis = 1;
                                            g.graph->m_vecY2Fields = {DataField("JOBCNT")};
                                            for (const char* name : {"FLY2", "FLY3", "FLY4"})
                                            {
                                                g.report->AddFieldDef(CFieldDefCriteria(name, name));
                                                g.graph->m_vecFlyoverFields.push_back(DataField(name));
                                            }
                                        });
    CVantrelGraphDefinition& graph = *m_graphs.back()->graph;
    // All X fields selected: refused.
    legend->m_vecSelX = {0, 1};
    legend->m_iCurX = 1;
    legend->SendMessage(WM_COMMAND, 33145, 0);
    EXPECT_EQ(LastShown(), CString("Unable to remove field(s) because the X-axis must contain at least one field."));
    EXPECT_EQ(graph.m_vecXFields.size(), 2u);

    // Keep one of four flyover fields.
    Click(legend, Row(legend, legend->m_yFlyover, 2));
    legend->SendMessage(WM_COMMAND, 37024, 0);
    EXPECT_EQ(Names(graph.m_vecFlyoverFields), std::vector<std::string>{"FLY3"});
    EXPECT_FALSE(legend->m_bXChanged || legend->m_bY1Changed || legend->m_bY2Changed);

    // Width, style and symbol of the selected line.
    Paint(legend);
    Click(legend, Row(legend, legend->m_yY2, 0));
    legend->SendMessage(WM_COMMAND, 37062, 0);
    legend->SendMessage(WM_COMMAND, 37028, 0);
    legend->SendMessage(WM_COMMAND, 37046, 0);
    EXPECT_EQ(graph.m_vecY2Fields[0].m_strLineWidth, CString("0"));
    EXPECT_EQ(graph.m_vecY2Fields[0].m_iLineStyle, 2);
    EXPECT_EQ(graph.m_vecY2Fields[0].m_strWidget, CString("SQUARE"));

    // The border switch twice restores the code.
    graph.m_vecY1Fields[0].m_iBorderColor = 3;
    Click(legend, Row(legend, legend->m_yY1, 0));
    legend->SendMessage(WM_COMMAND, 33188, 0);
    EXPECT_EQ(graph.m_vecY1Fields[0].m_iBorderColor, 1);
    legend->SendMessage(WM_COMMAND, 33188, 0);
    EXPECT_EQ(graph.m_vecY1Fields[0].m_iBorderColor, 3);
}

TEST_F(LegendMouseTest, HoverNamesTheFieldInTheStatusBarAndTheKeypadReachesTheGraph)
{
    CVantrelLegendView* legend = Legend();
    const std::vector<CString>& status = m_appWnd.m_vecStatusTexts;
    QTest::mouseMove(legend->GetWidget(), Row(legend, legend->m_yY1, 0));
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), CString("SYSPTU: CPU utilisation"));
    // An Available row names no field of the graph.
    QTest::mouseMove(legend->GetWidget(), Row(legend, legend->m_yAvail, 0));
    EXPECT_EQ(status.back(), CString());

    // The keypad's plus goes to the graph (its threshold line); other keys only on release.
    m_view->m_vecKeys.clear();
    Key(legend, Qt::Key_Plus, Qt::KeypadModifier);
    Key(legend, Qt::Key_Down);
    const std::vector<std::pair<UINT, UINT>> keys = {{WM_KEYDOWN, VK_ADD}, {WM_KEYUP, VK_ADD}, {WM_KEYUP, VK_DOWN}};
    EXPECT_EQ(m_view->m_vecKeys, keys);
}

TEST_F(LegendMouseTest, GraphCommandsAndTheirMenuStateComeFromTheGraphView)
{
    CVantrelLegendView* legend = Legend();
    // A frame routes its menu's command to the active legend, as a menu bar pick does.
    legend->SendMessage(WM_COMMAND, LegendTestGraphView::kNextPage, 0);
    EXPECT_EQ(m_view->m_nNextPages, 1);
    legend->SendMessage(WM_COMMAND, 33276, 0);
    EXPECT_EQ(m_view->m_nParameterChanges, 1) << "the report's parameters are the graph's to change";
    CCmdUI state;
    state.m_nID = LegendTestGraphView::kNextPage;
    EXPECT_TRUE(state.DoUpdate(legend, TRUE));
    EXPECT_EQ(state.m_nCheck, 1);
    // A graph command without an update handler of the legend's list is left to the frame.
    CCmdUI plain;
    plain.m_nID = 33129;
    EXPECT_FALSE(legend->OnCmdMsg(plain.m_nID, CN_UPDATE_COMMAND_UI, &plain, nullptr));
    // A passed-on id the graph view does not take (the application's time grouping, the frame's
    // compare mode) is not claimed, so the frame's routing reaches its owner.
    for (const UINT frameCommand : {33219u, 33379u, 37892u})
    {
        AFX_CMDHANDLERINFO taker{};
        EXPECT_FALSE(legend->OnCmdMsg(frameCommand, CN_COMMAND, nullptr, &taker)) << frameCommand;
        EXPECT_FALSE(legend->OnCmdMsg(frameCommand, CN_COMMAND, nullptr, nullptr)) << frameCommand;
        CCmdUI frameState;
        frameState.m_nID = frameCommand;
        EXPECT_FALSE(legend->OnCmdMsg(frameCommand, CN_UPDATE_COMMAND_UI, &frameState, nullptr)) << frameCommand;
    }
    AFX_CMDHANDLERINFO taker{};
    EXPECT_TRUE(legend->OnCmdMsg(LegendTestGraphView::kNextPage, CN_COMMAND, nullptr, &taker));
    EXPECT_EQ(taker.pTarget, m_view);
    EXPECT_EQ(m_view->m_nNextPages, 1) << "a probe runs nothing";
}

TEST_F(LegendMouseTest, AnOpenFilterDialogFollowsTheClickedField)
{
    CVantrelLegendView* legend = Legend();
    Click(legend, Row(legend, legend->m_yY1, 0));
    legend->SendMessage(WM_COMMAND, 33409, 0);
    ASSERT_NE(legend->m_pFilterDlg, nullptr);
    ASSERT_TRUE(PumpUntil([legend] { return legend->m_pFilterDlg->m_bInitDone; }, 10000));
    const auto field = [legend]
    {
        CComboBox& box = legend->m_pFilterDlg->m_wndField;
        CString text;
        if (box.GetCurSel() >= 0)
            box.GetLBText(box.GetCurSel(), text);
        return text;
    };
    EXPECT_EQ(field().Left(6), CString("SYSPTU"));
    Click(legend, Row(legend, legend->m_yY1, 1));
    EXPECT_EQ(field().Left(7), CString("SYSIFUS"));
}

TEST_F(LegendMouseTest, SearchItemsFollowTheKnowledgeBaseAndCutLongDescriptions)
{
    CVantrelLegendView* legend = Legend("VBAR",
                                        [](LegendGraph& g)
                                        {
                                            // 36 characters.
                                            g.graph->m_vecY1Fields[0].m_strDesc =
                                                "Processor time of all jobs, in total";
                                        });
    ASSERT_EQ(m_graphs.back()->graph->m_vecY1Fields[0].m_strDesc.GetLength(), 36);
    for (const bool available : {false, true})
    {
        SCOPED_TRACE(available);
        SetKnowledgeBaseAvailable(available);
        // The choice opens the search submenu, whose items are then read.
        PopupItemStates states;
        ChooseFromNextPopup(33650, &states);
        Click(legend, Row(legend, legend->m_yY1, 0), {}, Qt::RightButton);
        ASSERT_TRUE(states.enabled.count(33650));
        EXPECT_EQ(states.enabled[33650], available);
        EXPECT_EQ(states.enabled[33651], available);
        EXPECT_EQ(states.texts[33650], "Search KB for 'SYSPTU'");
        EXPECT_EQ(states.texts[33651], "Search KB for 'Processor time of all jobs, in tota...'");
    }
    SetKnowledgeBaseAvailable(false);
    EXPECT_EQ(legend->m_strClickedText, CString("Processor time of all jobs, in total")) << "the search takes it whole";
}

TEST_F(LegendMouseTest, TheMoveToThePrimaryAxisIsGreyedWhenItIsFull)
{
    CVantrelLegendView* legend =
        Legend("VBAR",
               [](LegendGraph& g)
               {
                   for (int i = 3; i <= 32; ++i)
                       g.graph->m_vecY1Fields.push_back(DataField(CString::Formatted("F%02d", i)));
               });
    ASSERT_EQ(legend->m_nY1Rows, 32);
    PopupItemStates states;
    ChooseFromNextPopup(0, &states);
    Click(legend, Row(legend, legend->m_yX, 0), {}, Qt::RightButton);
    EXPECT_EQ(legend->ContextMenuId(), 5225u);
    ASSERT_TRUE(states.enabled.count(33148));
    EXPECT_FALSE(states.enabled[33148]);
    EXPECT_TRUE(states.enabled[33147]);
}

TEST_F(LegendMouseTest, ADoubleClickOnAnXRowOpensTheColumnOptions)
{
    // The manager finds the report's columns.
    struct Manager : CVantrelGraphDataManager
    {
        Manager() : CVantrelGraphDataManager(nullptr, nullptr, 0, "", 0, 0, nullptr, nullptr, 0, 0)
        {
            m_mapColumnIndex = {{"INTNUM", 0}, {"DTETIM", 1}, {"SYSPTU", 2}};
        }
        void BuildGraph(IGraphViewHost*, BOOL, BOOL) override {}
        BOOL BuildSeries(IGraphViewHost*, int) override { return FALSE; }
    } manager;
    CVantrelLegendView* legend = Legend();
    m_view->m_pManager = &manager;
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, {}, Row(legend, legend->m_yX, 0));
    ASSERT_NE(legend->m_pEditColumnDlg, nullptr);
    EXPECT_TRUE(legend->m_pEditColumnDlg->IsWindowVisible());
    EXPECT_TRUE(m_view->m_vecDefinitionPages.empty());
    legend->CloseChildWindows();
    m_view->m_pManager = nullptr;
}

TEST_F(LegendMouseTest, WithoutASecondarySectionNoClickReachesTheSecondaryFields)
{
    CVantrelLegendView* legend = Legend("PIE",
                                        [](LegendGraph& g)
                                        {
                                            g.graph->m_bHasY2Axis = 1;
                                            g.graph->m_vecY2Fields = {DataField("JOBCNT")};
                                        });
    // The sort line stands where a secondary section of no height would start.
    Click(legend, QPoint(60, legend->m_cyRow / 2));
    EXPECT_TRUE(legend->m_vecSelY2.empty());
    EXPECT_EQ(legend->m_iCurY2, -1);
    EXPECT_EQ(legend->m_nY2Rows, 0);
}
