// The legend's alternate views over a catalogue of the test's: the context menu's "Reset"
// and "Alternate views" by real right-clicks, and the alternate-views pane's two boxes.
#include "LegendFieldsFixture.h"

#include "CComboBox.h"
#include "PopupChooser.h"
#include "ReportCatalogLink.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
struct Row
{
    const char* category;
    const char* graph;
    const char* title;
};

class LegendAltViewsTest : public LegendFieldsTest
{
protected:
    void TearDown() override
    {
        SetReportCatalogGetters({});
        LegendFieldsTest::TearDown();
    }
    // The graph lookups answer these entries and remember their filter.
    void UseCatalogue(const std::vector<Row>& rows)
    {
        auto list = std::make_shared<CReportCatalogList>();
        for (const Row& row : rows)
        {
            auto entry = std::make_unique<CReportCatalogEntry>();
            entry->m_strReportCategory = row.category;
            entry->m_strGraphID = row.graph;
            entry->m_strTitle = entry->m_strMenuText = row.title;
            list->push_back(std::move(entry));
        }
        ReportCatalogGetters getters;
        getters.graphs = [this, list](CReportCatalogFilter filter)
        {
            m_vecFilters.push_back(filter);
            return CReportCatalogListPtr(list);
        };
        SetReportCatalogGetters(getters);
    }
    CVantrelLegendView* CpuLegend()
    {
        return Legend("LINE",
                      [](LegendGraph& graph)
                      {
                          graph.graph->m_lGraphID = 1;
                          graph.graph->m_strGraphDesc = "CPU by interval";
                          graph.graph->m_strTitle = "CPU by interval for SYS1";
                          graph.report->m_ReportRecord.m_strReportID = "2";
                          graph.report->m_ReportRecord.m_strReportSubType = "SYS";
                      });
    }
    // The items of the menu a right click on the first primary row shows (its submenus' too,
    // when the command chosen is in one); the choice closes it.
    PopupItemStates RightClick(CVantrelLegendView* legend, UINT choose)
    {
        PopupItemStates states;
        ChooseFromNextPopup(choose, &states);
        QTest::mouseClick(legend->GetWidget(), Qt::RightButton, Qt::NoModifier,
                          QPoint(60, legend->m_yY1 + legend->m_cyRow / 2));
        return states;
    }
    std::vector<CReportCatalogFilter> m_vecFilters;
};

const std::vector<Row> kCpuGraphs = {{"SUM", "1", "CPU by interval"},
                                     {"SUM", "24", "CPU by interval as bars"},
                                     {"FAVS", "26", "CPU by interval (mine)"}};
} // namespace

TEST_F(LegendAltViewsTest, TheMenuStartsWithResetAndTheReportsOtherGraphs)
{
    UseCatalogue(kCpuGraphs);
    CVantrelLegendView* legend = CpuLegend();
    // A choice that is no catalogue graph: the menu's items are noted, nothing switches.
    PopupItemStates states = RightClick(legend, 10024);
    EXPECT_TRUE(states.enabled[10001]) << "Reset: the report's own graph";
    EXPECT_TRUE(states.enabled[10024]);
    EXPECT_EQ(states.enabled.count(10026), 0u) << "favourites are not listed";
    ASSERT_FALSE(m_vecFilters.empty());
    EXPECT_EQ(m_vecFilters.back().m_strReportID, "2") << "every graph over the report's statement";
    EXPECT_TRUE(m_vecFilters.back().m_strSubType.IsEmpty()) << "whatever its subtype";

    // One graph alone: "Reset" without "Alternate views".
    UseCatalogue({{"SUM", "1", "CPU by interval"}});
    PopupItemStates alone = RightClick(legend, 0);
    EXPECT_TRUE(alone.enabled.count(10001));
    CMenu menu;
    menu.CreatePopupMenu();
    legend->BuildAltViewsMenu(&menu, nullptr);
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
}

TEST_F(LegendAltViewsTest, GraphsSharingTheLegendGetNoAlternates)
{
    UseCatalogue(kCpuGraphs);
    m_window.m_bShared = true;
    m_graphs.push_back(MakeGraph("LINE"));
    AddView(*m_graphs.back());
    CVantrelLegendView* legend = CpuLegend();
    ASSERT_EQ(m_window.m_views.size(), 2u);
    PopupItemStates states = RightClick(legend, 0);
    EXPECT_FALSE(states.enabled.empty()) << "the menu showed";
    EXPECT_EQ(states.enabled.count(10001), 0u);
    EXPECT_EQ(states.enabled.count(10024), 0u);
    EXPECT_TRUE(m_vecFilters.empty()) << "the catalogue is not even asked";
}

TEST_F(LegendAltViewsTest, ThePanesBoxesListTheGraphsAndTheGroupingsOfTheShownOne)
{
    // Two categories make two groups; the shown graph's title begins with its group's name.
    UseCatalogue({{"SUM", "1", "CPU by interval"},
                  {"SUM", "2", "CPU by hour"},
                  {"DSK", "3", "Disk by unit"},
                  {"DSK", "4", "Disk by ASP"}});
    CVantrelLegendView* legend = CpuLegend();
    CComboBox graphs;
    CComboBox groupings;
    ASSERT_TRUE(graphs.Create(nullptr, "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &m_window, 101));
    ASSERT_TRUE(groupings.Create(nullptr, "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &m_window, 102));
    graphs.AddString("stale");
    legend->FillAltViewCombos(&graphs, &groupings);
    const auto texts = [](CComboBox& box)
    {
        std::vector<std::string> all;
        for (int i = 0; i < box.GetCount(); ++i)
        {
            CString text;
            box.GetLBText(i, text);
            all.push_back(text.ToStdString() + "=" + std::to_string(box.GetItemData(i)));
        }
        return all;
    };
    EXPECT_EQ(texts(graphs), (std::vector<std::string>{"CPU=10001", "Disk=10003"}));
    EXPECT_EQ(texts(groupings), (std::vector<std::string>{"by interval=10001", "by hour=10002"}));
    EXPECT_TRUE(groupings.GetWidget()->isVisibleTo(m_window.GetWidget())) << "groupings by \"by \" show the box";
    EXPECT_EQ(graphs.GetCurSel(), 0) << "the group of the shown graph";
}
