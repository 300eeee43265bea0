// The alternate-views pane on a data viewer frame beside a graph window with test views:
// the choices it lists, the graph it recognises by title, refills, a table ordering picked
// with the keyboard re-running the graph's SQL, and the busy refusal.
#include "GraphFrameFixture.h"
#include "GraphWindowDoubles.h"

#include "DockingPaneClasses.h"
#include "FramesResourceIds.h"
#include "GraphDefinitions.h"
#include "Globals.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"
#include "NumberText.h"
#include "VantrelALTVIEWPane.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

namespace
{
using graphwndtest::CVantrelLegendView;
using graphwndtest::GraphViewDouble;

std::vector<CString> Texts(const std::vector<CAltViewChoice>& choices)
{
    std::vector<CString> texts;
    for (const CAltViewChoice& choice : choices)
        texts.push_back(choice.strText + "=" + IntToString(choice.nNumber));
    return texts;
}

// The pane's error line keeps what it is told.
class RecordingAltViewPane : public CVantrelALTVIEWPane
{
public:
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecErrors.push_back(text);
        return CVantrelALTVIEWPane::SetError(text, kind, value, type, wait, cursor);
    }
    std::vector<CString> m_vecErrors;
};

// A graph view double that restarts its graph by recording the report's SQL.
class RestartingManager : public TestDataManager
{
};

struct AltViewPaneTest : GraphFrameTest
{
    CVantrelGraphWnd* OpenGraph(const CString& sql, const CString& title)
    {
        auto* definition = new CVantrelQueryDefinition("SYS1", "", "", "");
        definition->SetSQL(sql);
        definition->m_strDescription = "Waits";
        definition->m_iComponentType = 1;
        definition->m_bGraphMode = true;
        definition->m_ReportRecord.m_vecAltSQL = {{"7", "Waits first", "A, B", ""}, {"9", "Jobs first", "B, A", ""}};
        definition->SetGraphDefinition(new CVantrelGraphDefinition);
        definition->m_pGraphDefinition->m_strTitle = title;
        manager.m_pDefinition = definition;
        GraphViewDouble::s_pNextManager = &manager;
        auto* window = dynamic_cast<CVantrelGraphWnd*>(frame->CreateReportWindow(definition));
        GraphViewDouble::s_pNextManager = nullptr;
        QCoreApplication::processEvents();
        return window;
    }
    RecordingAltViewPane* MakePane()
    {
        auto* made = new RecordingAltViewPane;
        if (!made->CreatePane("Alternate Views", frame.get(), ID_FRAME_ALT_VIEWS, WS_CHILD | WS_VISIBLE, TRUE))
        {
            delete made;
            return nullptr;
        }
        QCoreApplication::processEvents();
        return made;
    }
    static std::vector<CString> BoxTexts(CComboBox* box)
    {
        std::vector<CString> texts;
        for (int i = 0; box && i < box->GetCount(); ++i)
        {
            CString text;
            box->GetLBText(i, text);
            texts.push_back(text);
        }
        return texts;
    }

    RestartingManager manager;
};
} // namespace

TEST(AltViewChoicesTest, TheTableChoicesAreTheReportsListsThenTheBuiltInOrders)
{
    CReportCatalogEntry entry;
    entry.m_vecAltSQL = {{"7", "Waits first", "A", ""}, {"12", "Jobs first", "B", ""}};
    EXPECT_EQ(Texts(AltViewTableChoices(entry, false)),
              (std::vector<CString>{"Waits first=7", "Jobs first=12", "All fields (SQL ordering)=3"}));
    EXPECT_EQ(Texts(AltViewTableChoices(entry, true)),
              (std::vector<CString>{"Waits first=7", "Jobs first=12", "All fields (SQL ordering)=3",
                                    "X, Y1, Y2, Flyovers, All others=1", "X, Y2, Y1, Flyovers, All others=2",
                                    "X, Flyovers, Y1, Y2, All others=4"}));
    const std::vector<CAltViewChoice> choices = AltViewTableChoices(entry, true);
    struct Case
    {
        const char* stored;
        int index;
    };
    for (const Case& c : {Case{"", 2}, Case{"12", 1}, Case{"4", 5}, Case{"99", 0}})
        EXPECT_EQ(AltViewTableIndex(choices, c.stored), c.index) << c.stored;
}

TEST(AltViewChoicesTest, TheGraphIsFoundByItsTitleAndTheRestOfTheTitleNamesTheGrouping)
{
    const std::vector<CString> graphs{"CPU utilisation", "Disk waits"};
    const std::vector<CString> groupings{"by job", "by pool"};
    struct Case
    {
        const char* title;
        int graph;
        int grouping;
    };
    for (const Case& c : {Case{"Disk waits", 1, -1}, Case{"Disk waits by pool and job", 1, 1},
                          Case{"CPU utilisation by job", 0, 0}, Case{"CPU utilisation hourly", 0, -1},
                          Case{"Memory", -1, -1}})
    {
        SCOPED_TRACE(c.title);
        const CAltViewGraphMatch match = MatchAltViewGraph(c.title, graphs, groupings);
        EXPECT_EQ(match.iGraph, c.graph);
        EXPECT_EQ(match.iGrouping, c.grouping);
    }
}

TEST_F(AltViewPaneTest, ThePaneMadeByItsClassNameListsTheGraphsChoicesOnce)
{
    DockingPaneRequest request;
    request.strTitle = "Alternate Views";
    request.pParent = frame.get();
    request.nCommandId = ID_FRAME_ALT_VIEWS;
    request.dwStyle = WS_CHILD | WS_VISIBLE;
    auto* pane = dynamic_cast<CVantrelALTVIEWPane*>(CreateDockingPane("CVantrelALTVIEWPane", request));
    ASSERT_TRUE(pane);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->IsInitComplete()) << "the deferred start ran";

    CVantrelGraphWnd* window = OpenGraph("SELECT A, B FROM QGPL/WAITS", "Disk waits by pool");
    ASSERT_TRUE(window);
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_TRUE(legend);
    ASSERT_TRUE(pane->SetActiveView(window->GetGraphView(0), window->GetDataView()));
    EXPECT_EQ(BoxTexts(pane->GetComboBox(IDC_ALTVIEW_TABLE)),
              (std::vector<CString>{"Waits first", "Jobs first", "All fields (SQL ordering)",
                                    "X, Y1, Y2, Flyovers, All others", "X, Y2, Y1, Flyovers, All others",
                                    "X, Flyovers, Y1, Y2, All others"}));
    EXPECT_EQ(pane->GetComboBox(IDC_ALTVIEW_TABLE)->GetCurSel(), 2) << "no stored choice: the SQL's order";
    EXPECT_EQ(pane->GetComboBox(IDC_ALTVIEW_GRAPH)->GetCurSel(), 1);
    EXPECT_EQ(pane->GetComboBox(IDC_ALTVIEW_GROUPING)->GetCurSel(), 1);
    EXPECT_TRUE(pane->GetComboBox(IDC_ALTVIEW_GRAPH)->IsWindowVisible());

    EXPECT_TRUE(pane->SetActiveView(window->GetGraphView(0), window->GetDataView()));
    EXPECT_EQ(legend->m_nFills, 1) << "the same views and choices refill nothing";

    legend->m_bInitialized = FALSE;
    EXPECT_FALSE(pane->SetActiveView(window->GetGraphView(0), nullptr)) << "a legend not ready changes nothing";
    legend->m_bInitialized = TRUE;

    EXPECT_FALSE(pane->SetActiveView(nullptr, nullptr));
    EXPECT_EQ(pane->GetComboBox(IDC_ALTVIEW_GRAPH)->GetCount(), 0);
    EXPECT_FALSE(pane->GetComboBox(IDC_ALTVIEW_GRAPH)->IsWindowVisible());
    EXPECT_FALSE(pane->GetControl(IDC_ALTVIEW_GRAPH_LABEL)->IsWindowVisible());
}

TEST_F(AltViewPaneTest, AnOrderingPickedWithTheKeyboardReRunsTheGraphWithThatFieldList)
{
    RecordingAltViewPane* pane = MakePane();
    ASSERT_TRUE(pane);
    CVantrelGraphWnd* window = OpenGraph("SELECT A, B FROM QGPL/WAITS", "CPU utilisation");
    ASSERT_TRUE(window);
    auto* view = dynamic_cast<GraphViewDouble*>(window->GetGraphView(0));
    ASSERT_TRUE(view);
    ASSERT_TRUE(pane->SetActiveView(view, window->GetDataView()));
    CComboBox* tables = pane->GetComboBox(IDC_ALTVIEW_TABLE);
    tables->SetCurSel(0);
    auto* combo = qobject_cast<QComboBox*>(tables->GetWidget());
    ASSERT_TRUE(combo);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCoreApplication::processEvents();
    CVantrelQueryDefinition* definition = window->GetPaneDefinition(0);
    EXPECT_EQ(definition->m_ReportRecord.m_strAltFieldChoice, "9");
    EXPECT_EQ(view->m_nRestarts, 1);
    EXPECT_GE(definition->m_strSQL.Find("B, A"), 0) << definition->m_strSQL.GetString();

    // The graph choice switches through the legend.
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    auto* graphs = qobject_cast<QComboBox*>(pane->GetComboBox(IDC_ALTVIEW_GRAPH)->GetWidget());
    graphs->setFocus();
    QTest::keyClick(graphs, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(legend->m_vecSwitched, (std::vector<UINT>{10002}));

    pane->SetBusy(TRUE, FALSE);
    QTest::keyClick(combo, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->m_nRestarts, 1);
    ASSERT_FALSE(pane->m_vecErrors.empty());
    EXPECT_EQ(pane->m_vecErrors.back(), "Interface already in use.CVantrelALTVIEWPane::OnTableChanged");
    pane->SetBusy(FALSE, FALSE);
}

TEST_F(AltViewPaneTest, TheGraphsTableBecomingActiveHandsItsGraphToThePane)
{
    RecordingAltViewPane* pane = MakePane();
    ASSERT_TRUE(pane);
    frame->m_altViewsPane.Set(pane);
    CVantrelGraphWnd* window = OpenGraph("SELECT A, B FROM QGPL/WAITS", "CPU utilisation");
    ASSERT_TRUE(window);
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_TRUE(legend);
    const int fills = legend->m_nFills;
    auto* table = dynamic_cast<CView*>(window->GetDataView());
    ASSERT_TRUE(table);
    window->SetActiveView(table, TRUE);
    EXPECT_EQ(legend->m_nFills, fills + 1) << "the pane took the table's graph and refilled";
    EXPECT_EQ(BoxTexts(pane->GetComboBox(IDC_ALTVIEW_TABLE)).size(), 6u) << "the graph's orderings too";
    frame->m_altViewsPane.Set(nullptr);
}
