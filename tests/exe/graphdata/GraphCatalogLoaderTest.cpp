// The graph catalogue loader over a fixture catalogue, its cache, and the report side's
// graph link as the program installs it.
#include "GraphCatalogFixture.h"

#include "GraphCatalogLoader.h"
#include "GraphDefinitions.h"
#include "GroupTypes.h"
#include "NumberText.h"
#include "ProgramCaches.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionLink.h"
#include "ReportDefinitionServices.h"
#include "SituationCatalog.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

namespace
{
// One table as the loader reads it: every row releases 710 on.
const char* const kFixture = R"(
CREATE TABLE QAZKMGPH(SQRYCAT TEXT, GRAPHID INTEGER, MINVRM INTEGER, MAXVRM INTEGER, GRAPHDESC TEXT,
    GRAPHTYPE TEXT, XFIELDS TEXT, XTITLE TEXT, Y1FIELDS TEXT, YFIELD1 TEXT, YDESC1 TEXT, YCOLOR1 TEXT,
    YFIELD2 TEXT, YDESC2 TEXT, YCOLOR2 TEXT, Y2FIELDS TEXT, Y2FIELD TEXT, Y2DESC TEXT, Y2COLOR TEXT,
    Y2FIELD1 TEXT, Y2FIELD2 TEXT, Y2DESC2 TEXT, Y2COLOR2 TEXT, BARSPERPAGE INTEGER, ALTGPHID INTEGER,
    FORCEPATTERNS TEXT, FILE TEXT, SREFNO INTEGER, FLYOVERS TEXT, STACKEDFIELD TEXT);
INSERT INTO QAZKMGPH(SQRYCAT, GRAPHID, MINVRM, MAXVRM, GRAPHDESC, GRAPHTYPE, XFIELDS, YFIELD1, YDESC1, YCOLOR1,
    YFIELD2, YDESC2, YCOLOR2, Y2FIELD, Y2DESC, Y2COLOR, Y2FIELD2, Y2DESC2, Y2COLOR2, BARSPERPAGE, FILE, SREFNO,
    FLYOVERS) VALUES
    ('SUM', 1, 710, 0, 'Waits', '', 'A, B,A', 'CPU', 'Processor', '255,0,0-213', 'IO', 'Disk', '0,0,255-9',
     'LINEF', 'Line', '0,128,0-3', 'LINE2', 'Second', '1,2,3', 0, 'QAPMJOBMI', 12, 'F1, ,F2');
INSERT INTO QAZKMGPH(SQRYCAT, GRAPHID, MINVRM, MAXVRM, GRAPHTYPE, XFIELDS, Y1FIELDS, Y2FIELDS, BARSPERPAGE) VALUES
    ('SUM', 2, 710, 0, 'STEP', 'A', 'CPU', 'LINEF', 24),
    ('SUM', 3, 710, 0, 'PIE', 'A', 'CPU', 'LINEF', 0),
    ('SUM', 4, 710, 0, 'GANTT', 'A', 'CPU', 'LINEF', 0),
    ('SUM', 5, 710, 0, 'LINE', 'A', 'CPU', 'LINEF', 0),
    ('SUM', 8, 750, 0, 'VBAR', 'A', 'CPU', '', 0),
    ('SUM', 9, 710, 740, 'HBAR', 'A', 'CPU', '', 0),
    ('SUM', 11, 710, 0, 'STRATAVBAR', 'A', 'CPU', '', 0),
    ('SUM', 12, 710, 0, 'STRATAHBAR', 'A', 'CPU', '', 0);
INSERT INTO QAZKMGPH(SQRYCAT, GRAPHID, MINVRM, MAXVRM, GRAPHDESC, XFIELDS, XTITLE, Y1FIELDS, ALTGPHID) VALUES
    ('SUM', 6, 710, 0, 'Jobs by <<OBJTYPE>>', 'OBJNAME', '<<OBJTYPE>>', 'JBCPU', 1),
    ('SUM', 7, 710, 0, 'Layout', 'ZGCOLUMN', '', 'ZGVALUE', 0);
CREATE TABLE QAZKMALTGPH(ALTGPHID INTEGER, ALTID INTEGER, MINVRM INTEGER, MAXVRM INTEGER, PARM1 TEXT,
    PARM1VAL TEXT, PARM2 TEXT, PARM2VAL TEXT);
INSERT INTO QAZKMALTGPH VALUES (1, 2, 710, 0, '<<JOBGRPTYPE>>', '2  ', '<<Y1TITLE>>', 'Seconds'),
    (1, 3, 710, 0, '<<JOBGRPTYPE>>', '3', NULL, NULL);
)";

class GraphCatalogLoaderTest : public GraphCatalogFixture
{
protected:
    void SetUp() override
    {
        GraphCatalogFixture::SetUp();
        ASSERT_TRUE(MakeCatalogue("ZG", kFixture));
    }

    static CReportCatalogEntry Entry(const char* graphID, const char* release = "750")
    {
        CReportCatalogEntry entry;
        entry.m_strComponent = "ZG";
        entry.m_strReportCategory = "SUM";
        entry.m_strGraphID = graphID;
        entry.m_strReportOSVRM = release;
        entry.m_strReportRankings = "0";
        return entry;
    }
    std::unique_ptr<CVantrelGraphDefinition> Load(CReportCatalogEntry& entry,
                                                  const CString& source = "LOCAL_VANTREL_ZG")
    {
        return std::unique_ptr<CVantrelGraphDefinition>(LoadGraphDefinition(m_app.get(), source, entry));
    }
    std::unique_ptr<CVantrelGraphDefinition> Load(const char* graphID)
    {
        CReportCatalogEntry entry = Entry(graphID);
        return Load(entry);
    }
};

std::vector<CString> Names(const std::vector<CGraphField>& fields)
{
    std::vector<CString> names;
    for (const CGraphField& field : fields)
        names.push_back(field.m_strName);
    return names;
}
} // namespace

TEST_F(GraphCatalogLoaderTest, RowStepsReadTypesFieldsColoursAndTheSecondaryFallback)
{
    const auto g = Load("1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->m_strGraphType, "STRATAVBAR");
    EXPECT_EQ(g->m_strDefinedGraphType, "STRATAVBAR");
    EXPECT_EQ(g->m_iGraphType, 0);
    EXPECT_EQ(g->m_lGraphID, 1);
    EXPECT_EQ(g->m_lSQLRefNbr, 12);
    EXPECT_EQ(g->m_strFile, "Qapmjobmi");
    EXPECT_EQ(g->m_strGraphDesc, "Waits");
    EXPECT_EQ(g->m_iBarsPerPage, -1) << "BARSPERPAGE 0";
    EXPECT_EQ(Names(g->m_vecXFields), (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(g->m_strXFieldName, "A");
    EXPECT_EQ(Names(g->m_vecFlyoverFields), (std::vector<CString>{"F1", "F2"}));

    ASSERT_EQ(g->m_vecY1Fields.size(), 2u);
    const CGraphField& cpu = g->m_vecY1Fields[0];
    EXPECT_EQ(cpu.m_strColor, "255,0,0");
    EXPECT_EQ(cpu.m_strDesc, "Processor");
    EXPECT_EQ(cpu.m_iBorderColor, 2);
    EXPECT_EQ(cpu.m_strBorderColor, "255,0,0");
    EXPECT_EQ(cpu.m_iBorderWidth, 1);
    EXPECT_EQ(cpu.m_iPattern, 3);
    EXPECT_TRUE(g->m_bForcePatterns) << "a three-character suffix forces patterns";
    EXPECT_EQ(g->m_vecY1Fields[1].m_strColor, "0,0,255");
    EXPECT_EQ(g->m_vecY1Fields[1].m_iBorderColor, 0) << "suffix -9";
    EXPECT_EQ(g->m_vecY1Fields[1].m_strBorderColor, "0,0,0");

    // Y2FIELD1 empty: the unnumbered columns give the first field, Y2FIELD2 is still read.
    ASSERT_EQ(Names(g->m_vecY2Fields), (std::vector<CString>{"LINEF", "LINE2"}));
    EXPECT_EQ(g->m_vecY2Fields[0].m_strColor, "0,128,0");
    EXPECT_EQ(g->m_vecY2Fields[0].m_strLineWidth, "3");
    EXPECT_EQ(g->m_vecY2Fields[1].m_strDesc, "Second");
    EXPECT_TRUE(g->m_bHasY2Axis);
}

TEST_F(GraphCatalogLoaderTest, GraphTypesBarsPerPageAndTheSecondaryAxis)
{
    const struct
    {
        const char* id;
        const char* type;
        int index;
        int bars;
        bool y2;
    } cases[] = {{"2", "STEP", 5, 24, true}, {"3", "PIE", 4, -1, false}, {"4", "GANTT", 10, -1, false},
                 {"5", "LINE", 9, -1, true}};
    for (const auto& c : cases)
    {
        const auto g = Load(c.id);
        ASSERT_TRUE(g) << c.id;
        EXPECT_EQ(g->m_strGraphType, c.type);
        EXPECT_EQ(g->m_iGraphType, c.index) << c.type;
        EXPECT_EQ(g->m_iBarsPerPage, c.bars) << c.type;
        EXPECT_EQ(static_cast<bool>(g->m_bHasY2Axis), c.y2) << c.type;
        EXPECT_EQ(g->m_vecY2Fields.size(), 1u) << c.type << ": the fields are kept";
    }
    // The release window: graph 8 starts at 750, graph 9 ends at 740.
    CReportCatalogEntry early = Entry("8", "740");
    EXPECT_EQ(Load(early)->m_lGraphID, -1) << "no row: construction values";
    CReportCatalogEntry late = Entry("9", "750");
    EXPECT_EQ(Load(late)->m_lGraphID, -1);
    EXPECT_EQ(Load("9")->m_lGraphID, -1);
    CReportCatalogEntry within = Entry("9", "740");
    EXPECT_EQ(Load(within)->m_lGraphID, 9);
}

TEST_F(GraphCatalogLoaderTest, ProductGraphsAreCachedUserGraphsAreNot)
{
    const auto first = Load("1");
    EXPECT_EQ(m_statements, 1);
    const auto second = Load("1");
    ASSERT_TRUE(second);
    EXPECT_EQ(m_statements, 1) << "the cached master answers";
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetMemberText(), second->GetMemberText());
    EXPECT_EQ(first->m_vecY1Fields, second->m_vecY1Fields);
    EXPECT_EQ(first->m_vecXFields, second->m_vecXFields);

    // Another release is another key.
    CReportCatalogEntry other = Entry("1", "740");
    Load(other);
    EXPECT_EQ(m_statements, 2);
    EXPECT_EQ(CachedGraphDefinitionCount(), 2u);

    // The user database is read every time and never cached.
    const CString user = CString(std::getenv("VANTREL_TEST_ROOT")) + "/data/GraphUser.mdb";
    m_created.push_back(user);
    ASSERT_TRUE(BuildDatabase(user, "CREATE TABLE QAZKMGPH(SQRYCAT TEXT, GRAPHID INTEGER, MINVRM INTEGER, "
                                    "MAXVRM INTEGER, GRAPHTYPE TEXT, XFIELDS TEXT);"
                                    "INSERT INTO QAZKMGPH VALUES ('SUM', 1, 710, 0, 'LINE', 'MINE');"));
    CVantrelPreferences::SetString("LocalReportsDB", user, TRUE);
    for (int i = 0; i < 2; ++i)
    {
        CReportCatalogEntry entry = Entry("1");
        const auto mine = Load(entry, "LOCAL_VANTREL_USER");
        ASSERT_TRUE(mine);
        EXPECT_EQ(mine->m_strGraphType, "LINE");
    }
    EXPECT_EQ(m_statements, 4);
    EXPECT_EQ(CachedGraphDefinitionCount(), 2u);

    // Removing a cached master by the key its callers build, and the GUI cache clear.
    RemoveCachedGraphDefinition("LOCAL_VANTREL_ZG_QAZKMGPH_", Entry("1", "740"));
    EXPECT_EQ(CachedGraphDefinitionCount(), 1u);
    CProgramCaches::ClearAll();
    EXPECT_EQ(CachedGraphDefinitionCount(), 0u);
    Load("1");
    EXPECT_EQ(m_statements, 5) << "the next load runs its statement";
}

TEST_F(GraphCatalogLoaderTest, AlternateParametersAreSubstitutedIntoTheEntrysTexts)
{
    CReportCatalogEntry entry = Entry("6");
    entry.m_strAltID = "2";
    entry.m_strAltGraphID = "1";
    entry.m_strTitle = "CPU by <<OBJTYPEDESC>>";
    entry.m_strMenuText = "By <<OBJTYPE>>";
    const auto g = Load(entry);
    ASSERT_TRUE(g);
    const CString name = CGroupTypes::GetGroupTypeName(2);
    const CString description = CGroupTypes("ZG").GetGroupTypeDescription(2);
    ASSERT_FALSE(name.IsEmpty());
    EXPECT_EQ(entry.m_vecParmNames, (std::vector<CString>{"<<JOBGRPTYPE>>", "<<OBJTYPE>>", "<<OBJTYPEDESC>>",
                                                          "<<Y1TITLE>>"}));
    EXPECT_EQ(entry.m_vecParmValues, (std::vector<CString>{"2", name, description, "Seconds"}));
    EXPECT_EQ(g->m_strGraphDesc, "Jobs by " + name);
    EXPECT_EQ(g->m_strTitle, "Jobs by " + name);
    EXPECT_EQ(entry.m_strTitle, "CPU by " + description);
    EXPECT_EQ(entry.m_strMenuText, "By " + name);
    EXPECT_EQ(entry.m_strStoredTitle, "Jobs by <<OBJTYPE>>");
    EXPECT_EQ(g->m_lAltID, 2);
    EXPECT_EQ(g->m_lAltGphID, 1);
    EXPECT_GE(m_sql.back().Find("QAZKMALTGPH WHERE  ALTGPHID = 1 AND ALTID = 2 AND MINVRM <= 750"), 0);

    // An empty alternate id reads as "0" and no alternate statement runs.
    CReportCatalogEntry plain = Entry("6");
    const int before = m_statements;
    Load(plain);
    EXPECT_EQ(plain.m_strAltID, "0");
    EXPECT_EQ(m_statements, before) << "cached, and no alternate without an id";

    // A failing alternate statement skips the rest of the row.
    FreeGraphDefinitionCache();
    CReportCatalogEntry failing = Entry("6");
    failing.m_strAltID = "3";
    m_failures = 0;
    m_statements = 0;
    SetGraphQueryRunner(
        [this](const CString& source, const CString& sql, const std::vector<CString>& p, int limit,
               IVantrelWindow* owner, LookupRows& rows)
        {
            ++m_statements;
            return sql.Find("QAZKMALTGPH") < 0 && RunLookupQueryOnDataManager(source, sql, p, limit, owner, rows);
        });
    const auto skipped = Load(failing);
    ASSERT_TRUE(skipped);
    EXPECT_EQ(m_statements, 2);
    EXPECT_EQ(skipped->m_lGraphID, -1);
    EXPECT_TRUE(skipped->m_vecY1Fields.empty());
}

TEST_F(GraphCatalogLoaderTest, FormatToggleShowsBarsAsLinesOrTheOtherBar)
{
    CVantrelPreferences::SetString("ToggleFormat_ZG_SUM__0", "1", TRUE);
    CVantrelPreferences::SetString("ToggleFormat_ZG_SUM__1", "1", TRUE);
    const struct
    {
        const char* id;
        const char* rankings;
        const char* shown;
        int index;
    } cases[] = {{"11", "0", "LINE", 9},       {"5", "0", "STRATAVBAR", 0}, {"11", "1", "STRATAHBAR", 2},
                 {"12", "1", "STRATAVBAR", 0}, {"2", "0", "STEP", 5},       {"12", "0", "STRATAHBAR", 2}};
    for (const auto& c : cases)
    {
        CReportCatalogEntry entry = Entry(c.id);
        entry.m_strReportRankings = c.rankings;
        const auto g = Load(entry);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->m_strGraphType, c.shown) << c.id << " " << c.rankings;
        EXPECT_EQ(g->m_iGraphType, c.index) << c.id << " " << c.rankings;
    }
    CVantrelPreferences::SetString("ToggleFormat_ZG_SUM__0", "0", TRUE);
    EXPECT_EQ(Load("11")->m_strGraphType, "STRATAVBAR") << "the cached master was never toggled";
}

TEST_F(GraphCatalogLoaderTest, FieldLayoutDescribesColumnsWithoutDescriptions)
{
    CReportCatalogEntry entry = Entry("7");
    entry.m_strObjectText = PadOrTruncate("OTHER", 160) + PadOrTruncate("ZGCOLUMN", 30) +
                            PadOrTruncate("Column of the layout", 100) + PadOrTruncate(" 10,20,30 ", 20) +
                            PadOrTruncate(" dark", 10) + PadOrTruncate("ZGVALUE", 30) + PadOrTruncate("Value", 100);
    const auto g = Load(entry);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->m_vecXFields.size(), 1u);
    EXPECT_EQ(g->m_vecXFields[0].m_strDesc, "Column of the layout");
    EXPECT_EQ(g->m_vecXFields[0].m_strColor, "10,20,30");
    EXPECT_EQ(g->m_vecXFields[0].m_strPalette, "DARK");
    ASSERT_EQ(g->m_vecY1Fields.size(), 1u);
    EXPECT_EQ(g->m_vecY1Fields[0].m_strDesc, "Value") << "the layout's last record, cut at its end";
    EXPECT_TRUE(g->m_vecY1Fields[0].m_strColor.IsEmpty());

    // A described column keeps its column description.
    CGraphField described = CVantrelGraphDefinition::MakeGraphField("JBCPU", "");
    FillFieldDescription(described, Entry("7"));
    EXPECT_EQ(described.m_strDesc, "CPU (ms)");
}

TEST_F(GraphCatalogLoaderTest, OnlyWholeNumbersAndQuotedCategoriesReachTheStatement)
{
    for (const auto& [id, release] : std::vector<std::pair<const char*, const char*>>{
             {"1 OR 1=1", "750"}, {"", "750"}, {"1;DROP TABLE QAZKMGPH", "750"}, {"1", "750 OR 1=1"}, {"x", ""}})
    {
        CReportCatalogEntry entry = Entry(id, release);
        EXPECT_FALSE(Load(entry)) << id << " / " << release;
    }
    EXPECT_EQ(m_statements, 0) << "nothing was sent";

    CReportCatalogEntry quoted = Entry(" 1 ");
    quoted.m_strReportCategory = "SUM' OR '1'='1";
    const auto g = Load(quoted);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->m_lGraphID, -1) << "the category is a text, so no row matches";
    EXPECT_GE(m_sql.back().Find("TRIM(SQRYCAT) = 'SUM'' OR ''1''=''1'"), 0);

    EXPECT_FALSE(LoadGraphDefinition(nullptr, "LOCAL_VANTREL_ZG", quoted)) << "no owner window";
    m_failures = 1;
    FreeGraphDefinitionCache();
    EXPECT_FALSE(Load("1")) << "a failing statement";
    EXPECT_EQ(CachedGraphDefinitionCount(), 0u);
}

TEST_F(GraphCatalogLoaderTest, ReportPathAttachesTheDemoGraphWithItsAlternateTitles)
{
    InstallReportDefinitions();
    InstallGraphDefinitions();
    CVantrelQueryDefinition d("SYS", "PERFLIB", "", "Q001");
    d.m_iComponentType = 5;
    d.SetOwnerWnd(m_app.get());
    CReportCatalogEntry entry;
    entry.m_strComponent = "CS";
    entry.m_strReportCategory = "SUM";
    entry.m_strGraphID = "10";
    entry.m_strAltGraphID = "1";
    entry.m_strAltID = "2";
    entry.m_strReportOSVRM = "750";
    entry.m_strTitle = entry.m_strStoredTitle = "Jobs by <<OBJTYPE>>";
    ASSERT_TRUE(d.LoadGraphDefinition(m_app.get(), &entry));
    auto* g = d.m_pGraphDefinition;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_lGraphID, 10);
    EXPECT_EQ(g->m_lAltID, 2);
    EXPECT_EQ(g->m_strLibrary, "PERFLIB");
    EXPECT_EQ(g->m_strMember, "Q001");
    EXPECT_EQ(Names(g->m_vecY1Fields), std::vector<CString>{"JBCPU"});
    const CString name = CGroupTypes::GetGroupTypeName(1);
    EXPECT_EQ(g->m_strGraphDesc2, "Jobs by " + name) << "the alternate's parameters reach the titles";
    EXPECT_EQ(g->m_strGraphDesc, "Jobs by " + name);
    EXPECT_EQ(entry.m_strAltID, "2");
    EXPECT_TRUE(entry.m_vecParmNames.empty()) << "the loader writes the definition's own copy";

    // A copy through the link, as a copied graph window takes it, is equal and separate.
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    CVantrelGraphDefinition* copy = link->Copy(g);
    ASSERT_NE(copy, g);
    EXPECT_EQ(copy->GetMemberText(), g->GetMemberText());
    EXPECT_EQ(copy->m_vecY1Fields, g->m_vecY1Fields);
    EXPECT_EQ(link->GetText(copy, "m_strXTitle"), g->m_strXTitle);
    EXPECT_EQ(link->GetText(copy, "m_strNoSuchMember"), "");
    const CGraphDefinitionIds ids = link->GetIds(copy);
    EXPECT_EQ(ids.graphID, 10);
    EXPECT_EQ(ids.alternateReportID, 2);
    link->Delete(copy);

    // The GUI cache clear empties the graph, palette and situation caches.
    LoadSituations();
    EXPECT_FALSE(LoadSituations().empty());
    EXPECT_EQ(CachedGraphDefinitionCount(), 1u);
    const int before = m_statements;
    CProgramCaches::ClearAll();
    EXPECT_EQ(CachedGraphDefinitionCount(), 0u);
    ASSERT_TRUE(d.LoadGraphDefinition(m_app.get(), &entry));
    EXPECT_GT(m_statements, before);
    SetGraphDefinitionLink(nullptr);
    SetReportDefinitionLink(nullptr);
    delete d.m_pGraphDefinition;
    d.m_pGraphDefinition = nullptr;
}
