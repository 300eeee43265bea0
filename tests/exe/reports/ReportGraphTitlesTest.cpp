// A report's graph definition through the graph link: loading it for a catalogue entry and
// giving it the entry's titles, description and fields. A recording link stands in for
// the graph definitions.
#include "ReportTitles.h"

#include "ColumnDescriptions.h"
#include "DiskGroupTypes.h"
#include "GroupTypes.h"
#include "NumberReleaseText.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionLink.h"
#include "ReportDefinitionServices.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct RecordedGraph
{
    std::map<CString, CString> texts;
    std::vector<CGraphField> x, y1, y2, flyovers;
    CString description;
    CString xTitle;
    std::vector<CString> bucketExpansions;
};

CGraphField GraphFieldNamed(const char* name, const char* description = "")
{
    CGraphField field;
    field.m_strName = name;
    field.m_strDesc = description;
    return field;
}

// Graph definitions as records the test reads; Load hands out a copy of the template.
class RecordingGraphLink : public GraphDefinitionLink
{
public:
    RecordedGraph m_template;
    std::vector<CString> m_loads; // graph id and data source of each load
    int m_deleted = 0;
    std::map<const CVantrelGraphDefinition*, std::unique_ptr<RecordedGraph>> m_graphs;

    static CVantrelGraphDefinition* Handle(RecordedGraph* graph)
    {
        return reinterpret_cast<CVantrelGraphDefinition*>(graph);
    }
    RecordedGraph& Of(const CVantrelGraphDefinition* graph) { return *m_graphs.at(graph); }

    CGraphDefinitionIds GetIds(const CVantrelGraphDefinition*) override { return {}; }
    void Delete(CVantrelGraphDefinition* graph) override
    {
        ++m_deleted;
        m_graphs.erase(graph);
    }
    CVantrelGraphDefinition* Copy(const CVantrelGraphDefinition* graph) override
    {
        auto copy = std::make_unique<RecordedGraph>(Of(graph));
        CVantrelGraphDefinition* handle = Handle(copy.get());
        m_graphs[handle] = std::move(copy);
        return handle;
    }
    CString GetText(const CVantrelGraphDefinition* graph, const CString& member) override
    {
        if (member == "m_strXTitle")
            return Of(graph).xTitle;
        auto found = Of(graph).texts.find(member);
        return found == Of(graph).texts.end() ? CString() : found->second;
    }
    CVantrelGraphDefinition* Load(IVantrelWindow*, CReportCatalogEntry& entry, const CString& dataSource) override
    {
        m_loads.push_back(entry.m_strGraphID + " " + dataSource);
        auto graph = std::make_unique<RecordedGraph>(m_template);
        CVantrelGraphDefinition* handle = Handle(graph.get());
        m_graphs[handle] = std::move(graph);
        return handle;
    }
    void SetText(CVantrelGraphDefinition* graph, const CString& member, const CString& value) override
    {
        Of(graph).texts[member] = value;
    }
    void SetGraphDesc(CVantrelGraphDefinition* graph, const CString& description) override
    {
        Of(graph).description = description;
    }
    void SetXAxisTitle(CVantrelGraphDefinition* graph, const CString& title) override { Of(graph).xTitle = title; }
    std::vector<CGraphField>* GetFields(CVantrelGraphDefinition* graph, GraphFieldList list) override
    {
        RecordedGraph& g = Of(graph);
        switch (list)
        {
        case GraphFieldList::X:
            return &g.x;
        case GraphFieldList::Y1:
            return &g.y1;
        case GraphFieldList::Y2:
            return &g.y2;
        case GraphFieldList::Flyover:
            return &g.flyovers;
        }
        return nullptr;
    }
    void ExpandWaitBucketFields(CVantrelGraphDefinition* graph, CVantrelQueryDefinition*, const CString& bucketID,
                                bool waitSignature, const CString&) override
    {
        Of(graph).bucketExpansions.push_back(bucketID + (waitSignature ? " signature" : ""));
    }
};

class ReportGraphTitlesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
        m_link = std::make_shared<RecordingGraphLink>();
        SetGraphDefinitionLink(m_link);
        m_link->m_template.xTitle = "Jobs by <<OBJTYPEDESC>>";
        m_link->m_template.x = {GraphFieldNamed("OBJNAME", "Group"), GraphFieldNamed("INTENDSTR", "Interval")};
        m_link->m_template.y1 = {GraphFieldNamed("Y0"), GraphFieldNamed("Y1")};
        m_link->m_template.texts["m_strStackedField"] = "<<STACKFIELD>>";
        m_link->m_template.texts["m_strStackedFilter"] = "JBTYPE = 'B'";
    }
    void TearDown() override
    {
        m_definition.reset(); // it deletes its graph through the link
        SetGraphDefinitionLink(nullptr);
        SetReportDefinitionLink(nullptr);
        CColumnDescriptions::ClearCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }

    static CReportCatalogEntry Entry(const char* component)
    {
        CReportCatalogEntry entry;
        entry.m_strComponent = component;
        entry.m_strReportCategory = "SUM";
        entry.m_strGraphID = "10";
        entry.m_strReportOSVRM = "750";
        entry.m_strTitle = "CPU of the jobs";
        entry.m_strStoredTitle = "CPU by <<OBJTYPE>>";
        return entry;
    }
    CVantrelQueryDefinition& Definition(int componentType)
    {
        m_definition = std::make_unique<CVantrelQueryDefinition>("SYS", "PERFLIB", "", "Q001");
        m_definition->m_iComponentType = componentType;
        return *m_definition;
    }
    RecordedGraph& Graph() { return m_link->Of(m_definition->m_pGraphDefinition); }

    std::unique_ptr<SqlTestAppWnd> m_app;
    std::shared_ptr<RecordingGraphLink> m_link;
    std::unique_ptr<CVantrelQueryDefinition> m_definition;
};

TEST_F(ReportGraphTitlesTest, LoadingAttachesTheEntrysGraphForTheDefinitionsCollection)
{
    CVantrelQueryDefinition& d = Definition(11);
    const CReportCatalogEntry entry = Entry("CS");
    ASSERT_TRUE(d.LoadGraphDefinition(nullptr, &entry));
    const CVantrelGraphDefinition* first = d.m_pGraphDefinition;
    EXPECT_EQ(m_link->m_loads, std::vector<CString>{"10 LOCAL_VANTREL_CS"});
    EXPECT_EQ(Graph().texts["m_strLibrary"], "PERFLIB");
    EXPECT_EQ(Graph().texts["m_strMember"], "Q001");

    // A second load replaces the graph and destroys the first; a user catalogue's entry
    // reads its own data source.
    CReportCatalogEntry user = entry;
    user.m_strDataSource = "LOCAL_VANTREL_USER";
    ASSERT_TRUE(d.LoadGraphDefinition(nullptr, &user));
    EXPECT_EQ(m_link->m_loads.back(), "10 LOCAL_VANTREL_USER");
    EXPECT_EQ(m_link->m_deleted, 1);
    EXPECT_EQ(m_link->m_graphs.count(first), 0u);

    // Without a graph id nothing is loaded and the graph stays.
    const CVantrelGraphDefinition* kept = d.m_pGraphDefinition;
    CReportCatalogEntry none = entry;
    none.m_strGraphID.Empty();
    g_bGeneratingReports = true; // logged, not shown
    EXPECT_FALSE(d.LoadGraphDefinition(nullptr, &none));
    g_bGeneratingReports = false;
    EXPECT_EQ(m_link->m_loads.size(), 2u);
    EXPECT_EQ(d.m_pGraphDefinition, kept);

    // Titles of a graph report put its stacked filter into the statement.
    d.SetSQL("SELECT JBNAME FROM QGPL/T WHERE <<STACKEDFILTER>>");
    d.FormatTitle("Jobs of <<MBRNAME>>", nullptr);
    EXPECT_EQ(d.GetParameterValue("<<STACKEDFILTER>>"), "JBTYPE = 'B'");
    EXPECT_EQ(d.m_strSQL, "SELECT JBNAME FROM QGPL/T WHERE JBTYPE = 'B'");
}

TEST_F(ReportGraphTitlesTest, AnAlternateGraphTakesTheEntrysTitlesAndFields)
{
    CVantrelQueryDefinition& d = Definition(5);
    d.m_strBucketID = "03";
    CReportCatalogEntry entry = Entry("CS");
    ASSERT_TRUE(d.LoadGraphDefinition(nullptr, &entry)); // no alternate: titles untouched
    EXPECT_EQ(Graph().xTitle, "Jobs by <<OBJTYPEDESC>>");
    EXPECT_EQ(Graph().bucketExpansions, std::vector<CString>{"03"});

    entry.m_strAltID = "2";
    entry.m_strJobGroupType = "6";
    entry.m_vecParmNames = {"<<Y1FIELD1>>", "<<Y1TITLE>>", "<<Y2TITLE>>", "<<Y1FIELD7>>", "<<STACKFIELD>>"};
    entry.m_vecParmValues = {"JBCPU", "Milliseconds", "Operations", "NOSUCH", "JBTYPE"};
    ASSERT_TRUE(d.LoadGraphDefinition(nullptr, &entry));
    RecordedGraph& g = Graph();
    const CString type = CGroupTypes("CS").GetGroupTypeDescription(6);
    ASSERT_FALSE(type.IsEmpty());
    EXPECT_EQ(g.xTitle, "Jobs by " + type);
    EXPECT_EQ(g.x[1].m_strDesc, "Jobs by " + type) << "INTENDSTR before OBJNAME";
    EXPECT_EQ(g.x[0].m_strDesc, "Group");
    EXPECT_EQ(g.description, "CPU of the jobs");
    EXPECT_EQ(g.texts["m_strGraphDesc2"], "CPU of the jobs");
    EXPECT_EQ(g.texts["m_strY1Title"], "Milliseconds");
    EXPECT_EQ(g.texts["m_strY2Title"], "Operations");
    EXPECT_EQ(g.y1[0].m_strName, "Y0");
    EXPECT_EQ(g.y1[1].m_strName, "JBCPU");
    EXPECT_EQ(g.y1[1].m_strDesc, "CPU (ms)") << "from the column descriptions";
    EXPECT_EQ(g.y1[1].m_strColor, "0,0,255");
    EXPECT_EQ(g.texts["m_strStackedField"], "JBTYPE");
    EXPECT_EQ(g.bucketExpansions, std::vector<CString>{"03"});
}

TEST_F(ReportGraphTitlesTest, GroupingNamesForDiskJobWaitAndParameterTypes)
{
    const struct
    {
        int componentType;
        const char* component;
        const char* sql;
        const char* menuText;
        const char* parameterType; // "<<OBJTYPEDESC>>" of the entry, or null
        const char* description;
        bool disk;
    } cases[] = {
        {5, "CS", "SELECT * FROM QTEMP/QAPMDISK_L_M", "", nullptr, "CPU of the jobs", true},
        {5, "CS", "SELECT * FROM QTEMP/QAPMSMDSK_L_M", "", nullptr, "CPU of the jobs", false},
        {1, "VK", "SELECT 1", "Waits by job user", nullptr, "CPU by job user", false},
        {1, "VK", "SELECT 1", "Waits", nullptr, "CPU of the jobs", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sql + std::string(" ") + c.menuText);
        CVantrelQueryDefinition& d = Definition(c.componentType);
        d.SetSQL(c.sql);
        d.m_iJobGroupType = 2;
        CReportCatalogEntry entry = Entry(c.component);
        entry.m_strAltID = "1";
        entry.m_strMenuText = c.menuText;
        ASSERT_TRUE(d.LoadGraphDefinition(nullptr, &entry));
        const CString type =
            c.disk ? GetDiskGroupTypeName(2) : CGroupTypes(c.component).GetGroupTypeDescription(2);
        EXPECT_EQ(Graph().xTitle, "Jobs by " + type);
        EXPECT_EQ(Graph().description, c.description);
    }

    // A grouping type without a name leaves the placeholder to the parameters.
    CVantrelQueryDefinition& d = Definition(5);
    d.m_iJobGroupType = 9999;
    CReportCatalogEntry entry = Entry("CS");
    entry.m_strAltID = "1";
    entry.m_vecParmNames = {"<<OBJTYPEDESC>>"};
    entry.m_vecParmValues = {"Workload group"};
    ASSERT_TRUE(d.LoadGraphDefinition(nullptr, &entry));
    EXPECT_EQ(Graph().xTitle, "Jobs by Workload group");

    // Releases before 710 and other data sources take nothing over.
    CVantrelQueryDefinition& old = Definition(5);
    CReportCatalogEntry early = Entry("CS");
    early.m_strAltID = "1";
    early.m_strReportOSVRM = "709";
    ASSERT_TRUE(old.LoadGraphDefinition(nullptr, &early));
    EXPECT_EQ(Graph().xTitle, "Jobs by <<OBJTYPEDESC>>");
    EXPECT_TRUE(Graph().bucketExpansions.empty());
}
} // namespace
