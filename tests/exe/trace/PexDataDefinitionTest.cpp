// The trace report definition without a host: the trace parameters' defaults, titles,
// the task-switch graph, the row menu's call stack, the "Properties" popup and copies.
#include "PexDataDefinition.h"

#include "CMenu.h"
#include "PexQueries.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"
#include "Trace.h"
#include "TraceResourceIds.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// One row of named values.
class RowManager : public CVirtualDataManager
{
public:
    explicit RowManager(std::map<CString, CString> row) : CVirtualDataManager(nullptr, 0), m_row(std::move(row)) {}
    BOOL GetFieldValue(const CString& column, CString& value, long, int) override
    {
        auto found = m_row.find(column);
        if (found == m_row.end())
            return FALSE;
        value = found->second;
        return TRUE;
    }
    int FindColumn(CString name) const override
    {
        int index = 0;
        for (const auto& entry : m_row)
        {
            if (entry.first == name)
                return index;
            ++index;
        }
        return -1;
    }
    std::map<CString, CString> m_row;
};

std::unique_ptr<CPexDataDefinition> Trace1()
{
    auto definition = std::make_unique<CPexDataDefinition>("SIMHOST", "PEXLAB", "TRACE1");
    definition->m_strReportDesc = "Events by type";
    return definition;
}
} // namespace

class PexDataDefinitionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallReportDefinitions();
        InstallTrace();
    }
    void TearDown() override { CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE); }
};

TEST_F(PexDataDefinitionTest, TheTraceTokensTakeTheirDefaultsUnlessAValueIsRemembered)
{
    auto definitionOwned = Trace1();
        CPexDataDefinition& definition = *definitionOwned;
    definition.m_strQTITY = "1";
    definition.m_strQTISTY = "3";
    definition.m_strSQL = "SELECT * FROM X WHERE<<QTITY_SELECTION>> AND<<QTISTY_SELECTION>> AND T IN(<<PERM_OR_TEMP>>) "
                          "AND A = <<SHOW_ALL_OBJECTS>> AND N BETWEEN <<MINQTITIMN>> AND <<MAXQTITIMN>> AND "
                          "O IN(<<IOTYPEFILTER>>) AND Y = <<QTITY>>";
    ASSERT_TRUE(definition.PrepareDefinition());
    EXPECT_EQ(definition.m_strSQL, "SELECT * FROM X WHERE QTITY = 1 AND QTISTY = 3 AND T IN('P', 'T') AND A = 1 AND N "
                                   "BETWEEN 0 AND " + CString(QChar('9'), 36) +
                                   " AND O IN('FT', 'RS', 'WS', 'PO', 'RA', 'WA') AND Y = 1");

    auto rememberedOwned = Trace1();
        CPexDataDefinition& remembered = *rememberedOwned;
    remembered.m_strSQL = "SELECT * FROM X WHERE N >= <<MINQTITIMN>>";
    remembered.SetParameter("<<MINQTITIMN>>", "500", 1);
    remembered.m_strSQL = "SELECT * FROM X WHERE N >= <<MINQTITIMN>>";
    ASSERT_TRUE(remembered.PrepareDefinition());
    EXPECT_EQ(remembered.m_strSQL, "SELECT * FROM X WHERE N >= 500");
    EXPECT_TRUE(remembered.GetParameterValue("<<SHOW_ALL_OBJECTS>>").IsEmpty()) << "a token not in the SQL";

    auto emptyOwned = Trace1();
        CPexDataDefinition& empty = *emptyOwned;
    ASSERT_TRUE(empty.PrepareDefinition());
    EXPECT_TRUE(empty.m_strSQL.IsEmpty());
    EXPECT_GE(empty.m_strDescription.Find("PEXLAB"), 0) << "the title is made all the same";
    EXPECT_TRUE(empty.GetParameterValue("<<MINQTITIMN>>").IsEmpty());
}

TEST_F(PexDataDefinitionTest, TitlesLeaveOutTheSystemWhenAskedAndFillTheTracePlaceholders)
{
    for (int exclude : {0, 1})
    {
        CVantrelPreferences::SetInt("ExcludeSystemNames", exclude, FALSE);
        auto definitionOwned = Trace1();
        CPexDataDefinition& definition = *definitionOwned;
        definition.PrepareDefinition();
        EXPECT_EQ(definition.m_strDescription.Find("SIMHOST") >= 0 || definition.m_strDescription.Find("Simhost") >= 0,
                  exclude == 0)
            << definition.m_strDescription.ToStdString();
    }
    auto definitionOwned = Trace1();
        CPexDataDefinition& definition = *definitionOwned;
    definition.m_strQTITY = "6";
    definition.m_strQTISTY = "2";
    EXPECT_EQ(definition.FormatTitle("Events <<QTITY>>/<<QTISTY>>", nullptr), "Events 6/2");
}

TEST_F(PexDataDefinitionTest, TheTaskSwitchGraphGetsTheRawProcessorTimeOfItsOnlyY2Field)
{
    for (size_t fields : {size_t{1}, size_t{2}})
    {
        SCOPED_TRACE(fields);
        auto definitionOwned = Trace1();
        CPexDataDefinition& definition = *definitionOwned;
        // The test keeps the graph: the graph definitions' link that deletes it is not installed here.
        auto owned = std::make_unique<CVantrelGraphDefinition>();
        CVantrelGraphDefinition* graph = owned.get();
        graph->m_strGraphDesc = "Taskswitch events for <<OBJTYPE>> <<OBJDESC>>";
        graph->m_strY2ScaleMin = "0";
        graph->m_strY2ScaleMax = "100";
        graph->m_strY2Title = "CPU";
        for (size_t i = 0; i < fields; ++i)
        {
            CGraphField field;
            field.m_strName = CString::Formatted("CPU%d", static_cast<int>(i));
            field.m_strDesc = "CPU";
            field.m_strColor = "1 2 3";
            graph->m_vecY2Fields.push_back(field);
        }
        definition.SetGraphDefinition(graph);
        const BOOL prepared = definition.PrepareDefinition();
        definition.SetGraphDefinition(nullptr);
        ASSERT_TRUE(prepared);
        EXPECT_TRUE(graph->m_strY2ScaleMin.IsEmpty());
        EXPECT_TRUE(graph->m_strY2ScaleMax.IsEmpty());
        if (fields == 1)
        {
            EXPECT_EQ(graph->m_vecY2Fields[0].m_strName, "RAW_CPU_USECS");
            EXPECT_EQ(graph->m_vecY2Fields[0].m_strDesc, "Raw CPU (us)");
            EXPECT_EQ(graph->m_vecY2Fields[0].m_strColor, "1 2 3") << "a copy of the field";
            EXPECT_EQ(graph->m_strY2Title, "Raw CPU (us)");
        }
        else
        {
            EXPECT_EQ(graph->m_vecY2Fields[1].m_strName, "CPU1");
            EXPECT_EQ(graph->m_strY2Title, "CPU");
        }
    }
}

TEST_F(PexDataDefinitionTest, TheSelectedRowDecidesTheCallStackRecord)
{
    struct Case
    {
        std::map<CString, CString> row;
        BOOL available;
        const char* record;
        int groupType;
        bool offered;
    };
    const Case cases[] = {
        {{{"IAD_QRECN", ""}, {"QRECN", "17"}}, TRUE, "17", 0, true},
        {{{"IAD_QRECN", "25"}, {"QRECN", "17"}}, TRUE, "25", 1, true},
        {{{"IAD_QRECN", "0"}, {"QRECN", "17"}}, FALSE, "17", 0, false},
        {{{"IAD_QRECN", "25"}, {"QRECN", "17"}}, TRUE, "25", 2, false},
        {{{"IAD_QRECN", "25"}}, TRUE, "25", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row.begin()->second.ToStdString() + " group " + std::to_string(c.groupType));
        auto definitionOwned = Trace1();
        CPexDataDefinition& definition = *definitionOwned;
        definition.m_iJobGroupType = c.groupType;
        RowManager manager(c.row);
        CMenu menu;
        menu.CreatePopupMenu();
        const std::vector<int> rows = {0};
        definition.PrepareContextMenu(menu.GetSafeHmenu(), nullptr, 0, &manager, &rows, false);
        EXPECT_EQ(definition.m_bCallStackAvailable, c.available);
        EXPECT_EQ(definition.m_strQRECN, c.record);
        CMenu drill;
        drill.CreatePopupMenu();
        definition.BuildDrillDownMenu(drill.GetSafeHmenu(), &manager);
        bool offered = false;
        for (int i = 0; i < drill.GetMenuItemCount(); ++i)
            offered = offered || drill.GetMenuItemID(i) == ID_PEX_DISPLAY_CALL_STACK;
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(PexDataDefinitionTest, ThePropertiesPopupListsItsEntriesInOrder)
{
    struct Case
    {
        BOOL sqlOnly;
        bool graph;
        BOOL stack;
        std::vector<std::pair<UINT, CString>> items;
    };
    const Case cases[] = {
        {FALSE, false, TRUE,
         {{32848, "Record Quick View"}, {32945, "Call stack"}, {32851, "Report SQL"}, {32845, "ODBC"},
          {32860, "Collection"}}},
        {FALSE, true, FALSE, {{32848, "Quick View"}, {32851, "Report SQL"}, {32845, "ODBC"}, {32860, "Collection"}}},
        {TRUE, true, TRUE, {{32851, "Report SQL"}, {32860, "Collection"}}},
    };
    for (const Case& c : cases)
    {
        auto definitionOwned = Trace1();
        CPexDataDefinition& definition = *definitionOwned;
        definition.m_bGraphMode = c.graph;
        definition.m_bCallStackAvailable = c.stack;
        CMenu menu;
        menu.CreatePopupMenu();
        definition.BuildPropertiesMenu(menu.GetSafeHmenu(), c.sqlOnly);
        ASSERT_EQ(menu.GetMenuItemCount(), 1);
        CString caption;
        menu.GetMenuString(0, caption, MF_BYPOSITION);
        EXPECT_EQ(caption, "Properties");
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        std::vector<std::pair<UINT, CString>> items;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        {
            CString text;
            popup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            items.emplace_back(popup->GetMenuItemID(i), text);
        }
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(PexDataDefinitionTest, CopiesCarryTheRecordAndRecordNumberButNotTheSelectedEvent)
{
    auto sourceOwned = Trace1();
        CPexDataDefinition& source = *sourceOwned;
    source.m_colData.m_strCollectionName = "TRACE1";
    source.m_colData.m_strCollectionVRM = "750";
    source.m_strQRECN = "17";
    source.m_strQTITY = "1";
    source.m_strQTISTY = "2";
    source.m_strSQL = "SELECT 1";
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(&source));
    auto* trace = dynamic_cast<CPexDataDefinition*>(copy.get());
    ASSERT_NE(trace, nullptr) << "copies are made by the trace class";
    EXPECT_EQ(trace->m_colData.m_strCollectionName, "TRACE1");
    EXPECT_EQ(trace->m_strQRECN, "17");
    EXPECT_TRUE(trace->m_strQTITY.IsEmpty());
    EXPECT_TRUE(trace->m_strQTISTY.IsEmpty());
    EXPECT_EQ(trace->m_iComponentType, 0);

    CVantrelQueryDefinition plain("SIMHOST", "L", "F", "M");
    CPexDataDefinition fromPlain(plain);
    EXPECT_TRUE(fromPlain.m_colData.m_strCollectionName.IsEmpty());
    EXPECT_EQ(fromPlain.m_iComponentType, 0);

    std::unique_ptr<CObject> made(RUNTIME_CLASS(CPexDataDefinition)->CreateObject());
    EXPECT_NE(dynamic_cast<CPexDataDefinition*>(made.get()), nullptr) << "creation by class name";
}

TEST_F(PexDataDefinitionTest, TheQueriesTakeTheCollectionsIdentityAndRelease)
{
    struct Case
    {
        const char* release;
        int flag;
    };
    CPexCPUTotalsQueries queries;
    for (const Case c : {Case{"520", 1}, Case{"519", 0}, Case{"", 0}, Case{"abc", 0}, Case{"1,000", 1}, Case{"750", 1}})
    {
        CPexColData record;
        record.m_strLibraryName = CString("LIB") + c.release;
        record.m_strCollectionName = "COL";
        record.m_strCollectionVRM = c.release;
        queries.SetCollection(record);
        EXPECT_EQ(queries.m_bVRM520, c.flag) << c.release;
        EXPECT_EQ(queries.m_strLibraryName, CString("LIB") + c.release);
        EXPECT_EQ(queries.m_colData.m_strCollectionVRM, c.release);
    }
}
