// The legend's field commands on a painted legend: moves between the axes with their
// limits and refusals, the changed marks of the titles, graphs sharing the legend, and
// the colour commands answered through the real colour dialog.
#include "LegendFieldsFixture.h"

#include "ColumnDescriptions.h"
#include "ReportCatalog.h"
#include "VantrelGraphDataManager.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <sqlite3.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include "ColorDialogAnswer.h"
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include <functional>

namespace
{
} // namespace

TEST_F(LegendFieldsTest, PrimaryAxisLimitCountsTheDrawnRows)
{
    for (const int selected : {2, 3})
    {
        SCOPED_TRACE(selected);
        CVantrelLegendView* legend = Legend("VBAR",
                                            [](LegendGraph& graph)
                                            {
                                                for (int i = 3; i <= 30; ++i)
                                                    graph.graph->m_vecY1Fields.push_back(
                                                        DataField(CString::Formatted("F%02d", i)));
                                                // Not drawn: does not count.
                                                CGraphField empty = DataField("JOBCNT");
                                                empty.m_bHasData = 0;
                                                graph.graph->m_vecY1Fields.push_back(empty);
                                            });
        ASSERT_EQ(legend->m_nY1Rows, 30);
        for (int i = 0; i < selected; ++i)
            legend->m_vecSelAvail.push_back(AvailRow(legend, CString::Formatted("AVAIL%d", i + 1)));
        legend->SendMessage(WM_COMMAND, 33148, 0);
        const auto& y1 = m_graphs.back()->graph->m_vecY1Fields;
        if (selected == 2)
        {
            ASSERT_EQ(y1.size(), 33u);
            EXPECT_EQ(y1[31].m_strName, CString("AVAIL1"));
            EXPECT_EQ(y1[32].m_strName, CString("AVAIL2"));
            EXPECT_TRUE(y1[32].m_bHasData);
            EXPECT_EQ(m_view->m_iRebuilds, 1);
            EXPECT_TRUE(legend->m_vecSelAvail.empty());
        }
        else
        {
            EXPECT_EQ(LastShown(), CString("Unable to move field(s) to the primary y-axis because this would add greater "
                                           "than the maximum (32) fields allowed for this axis."));
            EXPECT_EQ(y1.size(), 31u);
            EXPECT_EQ(m_view->m_iRebuilds, 0);
            EXPECT_EQ(legend->m_vecSelAvail.size(), 3u);
        }
        ClearWindow();
    }
}

TEST_F(LegendFieldsTest, RefusedMovesChangeNothing)
{
    struct Manager : CVantrelGraphDataManager
    {
        Manager() : CVantrelGraphDataManager(nullptr, nullptr, 0, "", 0, 0, nullptr, nullptr, 0, 0) {}
        void BuildGraph(IGraphViewHost*, BOOL, BOOL) override {}
        BOOL BuildSeries(IGraphViewHost*, int) override { return FALSE; }
    } normalised;
    normalised.m_bNormalize = TRUE;
    struct Case
    {
        const char* name;
        UINT command;
        std::function<void(LegendGraph&)> setup;
        std::function<void(CVantrelLegendView*)> select;
        const char* text;
    };
    const Case cases[] = {
        {"last X to Y1", 33148, {}, [](CVantrelLegendView* l) { l->m_vecSelX = {0}; },
         "Unable to move field because the x-axis must contain at least one field."},
        {"last X to flyover", 33151, {}, [](CVantrelLegendView* l) { l->m_vecSelX = {0}; },
         "Unable to move field because the x-axis must contain at least one field."},
        {"last primary to Y2", 33147, [](LegendGraph& g) { g.graph->m_vecY1Fields.resize(1); },
         [](CVantrelLegendView* l) { l->m_vecSelY1 = {0}; },
         "Unable to move field because the primary y-axis must contain at least one field."},
        {"flattened to Y1", 33148, [](LegendGraph& g) { g.graph->m_bFlattened = 1; },
         [](CVantrelLegendView* l) { l->m_vecSelAvail = {0}; },
         "This operation is not supported for this type of graph."},
        {"flattened to flyover with a focus row", 33151, [](LegendGraph& g) { g.graph->m_bFlattened = 1; },
         [](CVantrelLegendView* l)
         {
             l->m_vecSelY1 = {1};
             l->m_iCurY1 = 1;
         },
         "On this type of graph only fields from the list of 'Available fields' may be used when adding flyover "
         "fields."},
        {"normalised to X", 33150, {}, [](CVantrelLegendView* l) { l->m_vecSelAvail = {0}; },
         "Unable to add additional fields to the x-axis when the normalize and/or variable width graph options are "
         "enabled."},
        {"six X fields", 33150,
         [](LegendGraph& g)
         {
             for (const char* name : {"X2", "X3", "X4", "X5"})
                 g.graph->m_vecXFields.push_back(DataField(name));
         },
         [](CVantrelLegendView* l) { l->m_vecSelAvail = {0}; },
         "Unable to move field(s) to the x-axis because this would add greater than the maximum (5) fields allowed "
         "for this axis."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelLegendView* legend = Legend("VBAR", c.setup);
        if (c.command == 33150 && CString(c.name).Find("normalised") >= 0)
            m_view->m_pManager = &normalised;
        c.select(legend);
        const CVantrelGraphDefinition before = *m_graphs.back()->graph;
        legend->SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(LastShown(), CString(c.text));
        const CVantrelGraphDefinition& after = *m_graphs.back()->graph;
        EXPECT_EQ(Names(after.m_vecXFields), Names(before.m_vecXFields));
        EXPECT_EQ(Names(after.m_vecY1Fields), Names(before.m_vecY1Fields));
        EXPECT_EQ(Names(after.m_vecFlyoverFields), Names(before.m_vecFlyoverFields));
        EXPECT_FALSE(legend->m_bXChanged || legend->m_bY1Changed || legend->m_bY2Changed);
        EXPECT_EQ(m_view->m_iRebuilds, 0);
        ClearWindow();
    }
}

TEST_F(LegendFieldsTest, AnAvailableFieldAlreadyOnThePrimaryAxisIsExplained)
{
    CVantrelLegendView* legend = Legend("VBAR", [](LegendGraph& g) { g.graph->m_vecY1Fields[1].m_bHasData = 0; });
    const int row = AvailRow(legend, "SYSIFUS");
    ASSERT_GE(row, 0);
    legend->m_vecSelAvail = {row};
    legend->SendMessage(WM_COMMAND, 33148, 0);
    EXPECT_EQ(LastShown().Left(61), CString("This field already exists on the graph in the primary Y-axis,"));
    EXPECT_EQ(m_graphs.back()->graph->m_vecY1Fields.size(), 2u);
    EXPECT_EQ(legend->m_vecSelAvail, std::vector<int>{row});
    EXPECT_EQ(m_view->m_iRebuilds, 0);

    // To the secondary axis the field is simply added.
    legend->SendMessage(WM_COMMAND, 33147, 0);
    EXPECT_EQ(Names(m_graphs.back()->graph->m_vecY2Fields), std::vector<std::string>{"SYSIFUS"});
    EXPECT_EQ(m_graphs.back()->graph->m_strY2Title, CString("Interactive CPU"));
}

TEST_F(LegendFieldsTest, MovesMarkTheTitlesOnceAndKeepTheSourceOrder)
{
    CVantrelLegendView* legend = Legend("VBAR",
                                        [](LegendGraph& g)
                                        {
                                            g.graph->m_strTitle = "CPU";
                                            g.graph->m_vecY1Fields.push_back(DataField("THIRD"));
                                        });
    CVantrelGraphDefinition& graph = *m_graphs.back()->graph;

    // To the flyover fields: nothing is marked.
    legend->m_vecSelAvail = {AvailRow(legend, "AVAIL1")};
    legend->SendMessage(WM_COMMAND, 33151, 0);
    EXPECT_EQ(Names(graph.m_vecFlyoverFields), (std::vector<std::string>{"INTNUM", "AVAIL1"}));
    EXPECT_EQ(graph.m_strTitle, CString("CPU"));
    EXPECT_FALSE(legend->m_bXChanged || legend->m_bY1Changed || legend->m_bY2Changed);

    // Primary rows 0 and 2 (selected out of order) go to the secondary axis in their order.
    Paint(legend);
    legend->m_vecSelY1 = {2, 0};
    legend->SendMessage(WM_COMMAND, 33147, 0);
    EXPECT_EQ(Names(graph.m_vecY2Fields), (std::vector<std::string>{"SYSPTU", "THIRD"}));
    EXPECT_EQ(Names(graph.m_vecY1Fields), std::vector<std::string>{"SYSIFUS"});
    EXPECT_TRUE(legend->m_bY1Changed && legend->m_bY2Changed);
    Paint(legend);
    legend->m_vecSelY2 = {0};
    legend->SendMessage(WM_COMMAND, 33148, 0);
    EXPECT_EQ(graph.m_strTitle, CString("CPU [CHANGED]"));
    EXPECT_EQ(m_view->m_iRebuilds, 3);

    // The only secondary field moved away leaves its title empty.
    Paint(legend);
    graph.m_strY2Title = "Secondary";
    legend->m_vecSelY2 = {0};
    legend->SendMessage(WM_COMMAND, 33148, 0);
    EXPECT_TRUE(graph.m_vecY2Fields.empty());
    EXPECT_EQ(graph.m_strY2Title, CString(""));
    EXPECT_EQ(Names(graph.m_vecY1Fields), (std::vector<std::string>{"SYSIFUS", "SYSPTU", "THIRD"}));
}

TEST_F(LegendFieldsTest, GraphsSharingTheLegendEachGetTheMovedFields)
{
    m_window.m_bShared = true;
    for (int i = 0; i < 2; ++i)
    {
        m_graphs.push_back(MakeGraph("VBAR"));
        m_graphs.back()->report->AddFieldDef(CFieldDefCriteria("AVAIL1", "First extra"));
        AddView(*m_graphs.back());
    }
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    legend->m_vecSelAvail = {AvailRow(legend, "AVAIL1")};
    legend->m_vecSelY1 = {};
    legend->SendMessage(WM_COMMAND, 33147, 0);
    for (const auto& graph : m_graphs)
    {
        EXPECT_EQ(Names(graph->graph->m_vecY2Fields), std::vector<std::string>{"AVAIL1"});
        EXPECT_EQ(graph->graph->m_strTitle.Right(10), CString(" [CHANGED]"));
        EXPECT_EQ(graph->view->m_iRebuilds, 1);
    }
}

TEST_F(LegendFieldsTest, ColoursGoToTheFocusFieldAndRedrawWithoutARun)
{
    struct Case
    {
        const char* name;
        int curY1, curY2;
        QColor answer;
        const char* y1Colour;
        const char* y2Colour;
        bool y1Changed, y2Changed;
    };
    const Case cases[] = {
        {"red on a bar", 0, -1, QColor(255, 0, 0), "255,0,0", "255,255,0", true, false},
        {"both focus rows", 1, 0, QColor(0, 0, 255), "0,0,255", "255,255,0", true, false},
        {"secondary only", -1, 0, QColor(10, 20, 30), "0,128,0", "10,20,30", false, true},
        {"cancel", 0, -1, QColor(), "0,128,0", "255,255,0", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelLegendView* legend = Legend("VBAR",
                                            [](LegendGraph& g)
                                            {
                                                CGraphField line = DataField("JOBCNT");
                                                line.m_strColor = "255,255,0";
                                                g.graph->m_vecY2Fields = {line};
                                            });
        legend->m_iCurY1 = c.curY1;
        legend->m_iCurY2 = c.curY2;
        bool answered = false;
        AnswerColorDialog(c.answer, answered);
        legend->SendMessage(WM_COMMAND, 33146, 0);
        EXPECT_TRUE(answered);
        const CVantrelGraphDefinition& graph = *m_graphs.back()->graph;
        const size_t y1 = c.curY1 > 0 ? 1 : 0;
        EXPECT_EQ(graph.m_vecY1Fields[y1].m_strColor, CString(c.y1Colour));
        EXPECT_EQ(graph.m_vecY2Fields[0].m_strColor, CString(c.y2Colour));
        EXPECT_EQ(legend->m_bY1Changed, c.y1Changed);
        EXPECT_EQ(legend->m_bY2Changed, c.y2Changed);
        EXPECT_EQ(m_view->m_iRedraws, 1);
        EXPECT_EQ(m_view->m_iRefreshes, 0);
        EXPECT_EQ(m_view->m_iRebuilds, 0);
        ClearWindow();
    }
}

TEST_F(LegendFieldsTest, WidgetColourNeedsASecondaryFocusRow)
{
    CVantrelLegendView* legend = Legend("LINE", [](LegendGraph& g) { g.graph->m_vecY2Fields = {DataField("JOBCNT")}; });
    bool answered = false;
    AnswerColorDialog(QColor(0, 255, 0), answered);
    legend->SendMessage(WM_COMMAND, 37061, 0);
    EXPECT_TRUE(answered);
    EXPECT_EQ(m_view->m_iRedraws, 0);
    EXPECT_FALSE(legend->m_bY2Changed);

    legend->m_iCurY2 = 0;
    answered = false;
    AnswerColorDialog(QColor(0, 255, 0), answered);
    legend->SendMessage(WM_COMMAND, 37061, 0);
    EXPECT_TRUE(answered);
    EXPECT_EQ(m_graphs.back()->graph->m_vecY2Fields[0].m_strWidgetColor, CString("0,255,0"));
    EXPECT_TRUE(legend->m_bY2Changed);
    EXPECT_EQ(m_view->m_iRedraws, 1);
}

TEST_F(LegendFieldsTest, SortHandsTheSelectedNamesToTheGraphUnlessBusyOrShared)
{
    struct SortingView : LegendTestGraphView
    {
        using LegendTestGraphView::LegendTestGraphView;
        void ResortGraph(const CString& names, BOOL ascending) override
        {
            sorts.emplace_back(names, ascending);
            busyWhileSorting = busy;
        }
        BOOL IsViewBusy() override { return busy; }
        void SetViewBusy(BOOL state) override { busy = state != FALSE; }
        std::vector<std::pair<CString, BOOL>> sorts;
        bool busy = false;
        bool busyWhileSorting = false;
    };
    m_graphs.push_back(MakeGraph("VBAR"));
    LegendGraph& g = *m_graphs.back();
    auto view = std::make_unique<SortingView>(g.report.get());
    ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_window, 100));
    m_window.m_views.push_back(view.get());
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    legend->m_vecSelY1 = {0, 1};
    legend->SendMessage(WM_COMMAND, 33677, 0);
    ASSERT_EQ(view->sorts.size(), 1u);
    EXPECT_EQ(view->sorts[0].first, CString("SYSPTU, SYSIFUS"));
    EXPECT_FALSE(view->sorts[0].second);
    EXPECT_TRUE(view->busyWhileSorting) << "the graph view is held busy while it sorts";
    EXPECT_FALSE(view->busy) << "and free again after";

    view->busy = true;
    legend->SendMessage(WM_COMMAND, 33678, 0);
    EXPECT_EQ(LastShown(), CString("Interface already in use.CVantrelLegendView::OnSortAsc"));
    EXPECT_EQ(view->sorts.size(), 1u);

    // A second graph sharing the legend: no sort.
    view->busy = false;
    m_graphs.push_back(MakeGraph("VBAR"));
    AddView(*m_graphs.back());
    legend->SendMessage(WM_COMMAND, 33678, 0);
    EXPECT_EQ(LastShown(), CString("The ability to sort multiple graphs that share a single legend is not available."));
    EXPECT_EQ(view->sorts.size(), 1u);
    ClearWindow();
    view->DestroyWindow();
}

namespace
{
// A user-defined reports database of our own holding the COLUMNDESCS row.
CString UserDatabaseWith(const char* script)
{
    const CString target = CString(std::getenv("VANTREL_TEST_ROOT")) + "/data/UserReports.mdb";
    QFile::remove(target.Q());
    if (!QFile::copy(CVantrelPaths::JoinPath(GetExeDir(), "VantrelUserDefinedTemplate.mdb").Q(), target.Q()))
        return CString();
    QFile::setPermissions(target.Q(), QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    sqlite3_open(target.ToStdString().c_str(), &db);
    const bool ok = sqlite3_exec(db, script, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    CVantrelPreferences::SetString("LocalReportsDB", target, TRUE);
    CReportCatalog::ClearCatalogCaches();
    return ok ? target : CString();
}

std::string StoredDescription(const CString& database, const char* column)
{
    sqlite3* db = nullptr;
    sqlite3_open(database.ToStdString().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = std::string("SELECT COUNT(*), MAX(RCDESC) FROM COLUMNDESCS WHERE RCNAM = '") + column + "'";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    std::string result;
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = std::to_string(sqlite3_column_int(statement, 0)) + ":" +
                 (sqlite3_column_text(statement, 1) ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))
                                                    : "");
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}
} // namespace

TEST_F(LegendFieldsTest, StoredColumnOptionsReachEverySharingReportOrNone)
{
    const CString database = UserDatabaseWith(
        "INSERT INTO COLUMNDESCS VALUES('SYSPTU', 'Processor busy', '255,0,0', '', 0, 0, '2', 0, '', '', '')");
    ASSERT_FALSE(database.IsEmpty());
    CColumnDescriptions::Install();
    const CColumnDescriptionMap* cache = CColumnDescriptions::GetUserColumnDescriptionMap();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(cache->count("SYSPTU"));

    struct Manager : CVantrelGraphDataManager
    {
        Manager() : CVantrelGraphDataManager(nullptr, nullptr, 0, "", 0, 0, nullptr, nullptr, 0, 0) {}
        void BuildGraph(IGraphViewHost*, BOOL, BOOL) override {}
        BOOL BuildSeries(IGraphViewHost*, int) override { return FALSE; }
    } manager;
    manager.m_vecColumnNames = {"INTNUM", "DTETIM", "SYSPTU"};
    m_window.m_bShared = true;
    for (int i = 0; i < 2; ++i)
    {
        m_graphs.push_back(MakeGraph("VBAR"));
        AddView(*m_graphs.back())->m_pManager = &manager;
    }
    // The second report lacks the column: neither report nor graph changes.
    m_graphs[1]->report->GetFieldDefs().erase(m_graphs[1]->report->GetFieldDefs().begin() + 2);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    EXPECT_EQ(legend->SendMessage(37561, 2, 0), -1);
    EXPECT_EQ(m_graphs[0]->report->FindFieldDef("SYSPTU", nullptr).m_strDescription, CString("CPU utilisation"));
    EXPECT_EQ(m_graphs[0]->graph->m_vecY1Fields[0].m_strColor, CString("0,128,0"));
    EXPECT_EQ(m_graphs[0]->view->m_iRebuilds, 0);

    m_graphs[1]->report->GetFieldDefs().insert(m_graphs[1]->report->GetFieldDefs().begin() + 2,
                                               CFieldDefCriteria("SYSPTU", "CPU utilisation"));
    EXPECT_EQ(legend->SendMessage(37561, 2, 0), 0);
    for (const auto& graph : m_graphs)
    {
        EXPECT_EQ(graph->report->FindFieldDef("SYSPTU", nullptr).m_strDescription, CString("Processor busy"));
        EXPECT_EQ(graph->graph->m_vecY1Fields[0].m_strColor, CString("255,0,0"));
        EXPECT_EQ(graph->view->m_iRebuilds, 1);
    }
    EXPECT_EQ(StoredDescription(database, "SYSPTU"), "1:Processor busy");
}
