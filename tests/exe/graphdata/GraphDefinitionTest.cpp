// The graph definition record: its member text, copy rules, field finds and sorts, and
// the colours it takes from palettes and the random generator.
#include "VantrelGraphDefinition.h"

#include "FieldDefCriteria.h"
#include "GraphPalettes.h"
#include "GraphQueries.h"
#include "ProgramCaches.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// A data manager whose current row is a map of column values.
class RowManager : public CVirtualDataManager
{
public:
    RowManager() : CVirtualDataManager(nullptr, 5) {}
    std::map<CString, CString> m_row;
    BOOL GetFieldValue(const CString& column, CString& value, long, int) override
    {
        auto found = m_row.find(column);
        value = found == m_row.end() ? CString() : found->second;
        return found != m_row.end();
    }
};

CGraphField Field(const char* name, const char* flatValue = "")
{
    CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, "");
    field.m_strFlatValue = flatValue;
    return field;
}

std::vector<CString> FieldNames(const std::vector<CGraphField>& fields)
{
    std::vector<CString> names;
    for (const CGraphField& field : fields)
        names.push_back(field.m_strName);
    return names;
}

class GraphDefinitionTest : public ::testing::Test
{
protected:
    void SetUp() override { CVantrelPreferences::Cleanup(); }
    void TearDown() override
    {
        SetGraphQueryRunner(nullptr);
        FreePalettes();
        CVantrelPreferences::Cleanup();
    }
};
} // namespace

TEST_F(GraphDefinitionTest, MemberTextOfANewDefinitionListsNumbersAndLeavesEmptyTextsOut)
{
    CVantrelGraphDefinition g;
    const CString text = g.GetMemberText();
    EXPECT_EQ(text.Left(20), "m_lGraphID=-1<*;>\r\nm");
    EXPECT_EQ(text, g.m_strMemberText);
    for (const char* entry : {"m_lAltID=0<*;>", "m_lSQLRefNbr=-1<*;>", "m_iBarsPerPage=-1<*;>",
                              "m_iNumberOfY1DataSets=3<*;>", "m_iAnalysisNum=0<*;>\r\n"})
        EXPECT_GE(text.Find(entry), 0) << entry;
    for (const char* absent : {"m_strFile", "m_strMember", "m_strGraphType", "m_strOptions"})
        EXPECT_LT(text.Find(absent), 0) << absent;

    g.m_strMember = "Q001";
    const CString withMember = g.GetMemberText();
    const int first = withMember.Find("m_strMember=Q001<*;>\r\n");
    EXPECT_GE(first, 0);
    EXPECT_LT(withMember.Find("m_strMember=", first + 1), 0) << "listed once";
    EXPECT_LT(withMember.Find("m_strFile"), withMember.Find("m_strMember")) << "in declaration order";
}

TEST_F(GraphDefinitionTest, CopiesLeaveStateBehindAndFollowTheTipsAndFlatteningRules)
{
    CVantrelGraphDefinition source;
    source.m_strXFieldName = "INTNUM";
    source.m_strXTitle = "TIMEINT";
    source.m_vecXFields = {Field("FLAGS")};
    source.m_vecFlyoverFields = {Field("F1"), Field("F2")};
    source.m_iColorBase = 2;
    source.m_iRandomColorSpan = 120;
    source.m_iFieldsAdded = 4;
    source.GetMemberText();
    source.m_bFlattened = TRUE;
    source.m_vecY1Fields = {Field("S1"), Field("S2"), Field("S3")};
    source.m_vecFlattenedY1Fields = {Field("JBCPU")};
    source.m_vecFlattenedY2Fields = {Field("JBIO")};

    CVantrelPreferences::SetInt("XAxisTips", 0, TRUE);
    const CVantrelGraphDefinition copy(source);
    EXPECT_EQ(copy.m_iColorBase, 0);
    EXPECT_EQ(copy.m_iRandomColorSpan, 0);
    EXPECT_EQ(copy.m_iFieldsAdded, 0);
    EXPECT_TRUE(copy.m_strMemberText.IsEmpty());
    ASSERT_EQ(copy.m_vecXFields.size(), 1u) << "FLAGS dropped, one made from the X field name";
    EXPECT_EQ(copy.m_vecXFields[0].m_strName, "INTNUM");
    EXPECT_EQ(copy.m_vecXFields[0].m_strDesc, "[Interval] - timestamp");
    EXPECT_EQ(FieldNames(copy.m_vecFlyoverFields), (std::vector<CString>{"F1", "F2"}));
    EXPECT_EQ(FieldNames(copy.m_vecY1Fields), std::vector<CString>{"JBCPU"}) << "the fields as defined";
    EXPECT_EQ(FieldNames(copy.m_vecY2Fields), std::vector<CString>{"JBIO"});
    EXPECT_TRUE(copy.m_vecFlattenedY1Fields.empty());

    CVantrelPreferences::SetInt("XAxisTips", 1, TRUE);
    source.m_bFlattened = FALSE;
    source.m_strXTitle = "TOTJOBS";
    const CVantrelGraphDefinition plain(source);
    EXPECT_EQ(FieldNames(plain.m_vecXFields), std::vector<CString>{"FLAGS"});
    EXPECT_EQ(FieldNames(plain.m_vecY1Fields), (std::vector<CString>{"S1", "S2", "S3"}));
    EXPECT_EQ(FieldNames(plain.m_vecFlattenedY1Fields), std::vector<CString>{"JBCPU"});
    source.m_vecXFields.clear();
    EXPECT_EQ(CVantrelGraphDefinition(source).m_vecXFields[0].m_strDesc, "Total collected threads/tasks");
}

TEST_F(GraphDefinitionTest, FindFieldMatchesFlatValuesBetweenSemicolonsAndTheColumnIndex)
{
    CVantrelGraphDefinition g;
    g.m_vecY1Fields = {Field("A", "IO"), Field("B", ";DISK;CPU;NET;"), Field("C", "CPU")};
    g.m_vecY1Fields[1].m_iFieldDefIndex = 4;
    g.m_vecY1Fields[2].m_iFieldDefIndex = 7;
    g.m_vecY2Fields = {Field("D", "cpu")};
    EXPECT_EQ(g.FindField("cpu", -1, true), 1);
    EXPECT_EQ(g.FindField("CPU", 7, true), 2) << "the column index picks the plain match";
    EXPECT_EQ(g.FindField("CPU", 5, true), -1);
    EXPECT_EQ(g.FindField("CPU", -1, false), 0);
    EXPECT_EQ(g.FindField("CP", -1, true), -1) << "no partial names";
}

TEST_F(GraphDefinitionTest, SortByValuePutsTheLargestAbsoluteValueFirst)
{
    RowManager manager;
    manager.m_row = {{"A", "3"}, {"B", "-7"}, {"C", "5"}, {"D", "5"}, {"E", "x"}};
    std::vector<CGraphField> fields = {Field("A"), Field("B"), Field("C")};
    CVantrelGraphDefinition::SortFieldsByValue(fields, manager);
    EXPECT_EQ(FieldNames(fields), (std::vector<CString>{"B", "C", "A"}));
    fields = {Field("E"), Field("D"), Field("A"), Field("C")};
    CVantrelGraphDefinition::SortFieldsByValue(fields, manager);
    EXPECT_EQ(FieldNames(fields), (std::vector<CString>{"D", "C", "A", "E"})) << "equal values keep their order";
}

TEST_F(GraphDefinitionTest, TitlesTypesAndFieldReplacement)
{
    CVantrelGraphDefinition g;
    g.m_strXTitle = "<<OBJTYPE>>";
    g.SetXAxisTitle("JOB NAME");
    EXPECT_EQ(g.m_strXTitle, "Job name");
    g.SetXAxisTitle("JOB NAME");
    EXPECT_EQ(g.m_strXTitle, "JOB NAME") << "no longer a placeholder";
    g.m_strXTitle = "<<OBJTYPE>> of jobs";
    g.SetXAxisTitle("USER");
    EXPECT_EQ(g.m_strXTitle, "USER");

    const struct
    {
        const char* type;
        int index;
        bool bar, horizontal;
    } types[] = {{"", 0, true, false},         {"STRATAHBAR", 2, true, true}, {"PIE", 4, false, true},
                 {"LINE", 9, false, false},    {"GANTT", 10, false, true},    {"STACKHBAR", 8, true, true},
                 {"NOSUCH", 0, false, false}};
    for (const auto& t : types)
    {
        g.m_strGraphType = t.type;
        g.m_iGraphType = CVantrelGraphDefinition::GraphTypeIndex(t.type);
        EXPECT_EQ(g.m_iGraphType, t.index) << t.type;
        EXPECT_EQ(g.IsBarGraph(), t.bar) << t.type;
        EXPECT_EQ(g.IsHorizontalGraph(), t.horizontal) << t.type;
    }

    g.m_vecXFields = {Field("CPU")};
    g.m_vecY1Fields = {Field("IO"), Field("CPU")};
    g.m_vecFlattenedY2Fields = {Field("CPU")};
    CGraphField red = Field("CPU");
    red.m_strColor = "255,0,0";
    g.ReplaceFieldEverywhere(red);
    EXPECT_EQ(g.m_vecXFields[0].m_strColor, "255,0,0");
    EXPECT_EQ(g.m_vecY1Fields[1].m_strColor, "255,0,0");
    EXPECT_TRUE(g.m_vecY1Fields[0].m_strColor.IsEmpty());
    EXPECT_EQ(g.m_vecFlattenedY2Fields[0].m_strColor, "255,0,0");
    g.ReplaceFieldEverywhere(g.m_vecY1Fields[1]); // an element of a list itself
    EXPECT_EQ(g.m_vecY1Fields[1].m_strName, "CPU");
}

TEST_F(GraphDefinitionTest, FieldsFromColumnsTakePaletteColoursAndUpdateTheirSeries)
{
    int statements = 0;
    SetGraphQueryRunner(
        [&statements](const CString& source, const CString&, const std::vector<CString>&, int, IVantrelWindow*,
                      LookupRows& rows)
        {
            ++statements;
            EXPECT_EQ(source, "LOCAL_VANTREL_UI");
            rows.columns = {"PALETTE", "SORDER", "COLOR"};
            rows.rows = {{"DARK", "1", "1,1,1"}, {"DARK", "2", "2,2,2"}};
            return true;
        });
    CVantrelGraphDefinition g;
    // The column's graph record: the stacked column and one of its values.
    CGraphField record = Field("JBTYPE", "B");
    record.m_strFlatField = "JBTYPE";
    record.m_strDesc = "Batch";
    CFieldDefCriteria column("JBCPU", "CPU TIME");
    g.AddFieldFromColumn(column, Field("JBTYPE", ""), true);
    g.AddFieldFromColumn(column, Field("JBTYPE", "-9999999"), true);
    EXPECT_TRUE(g.m_vecY1Fields.empty()) << "no flat value, or the none marker";
    g.AddFieldFromColumn(column, record, true);
    record.m_strFlatValue = "I";
    g.AddFieldFromColumn(column, record, true);
    ASSERT_EQ(g.m_vecY1Fields.size(), 2u);
    EXPECT_EQ(g.m_vecY1Fields[0].m_strDesc, "Cpu time");
    EXPECT_EQ(g.m_vecY1Fields[0].m_strFlatText, "Batch");
    EXPECT_EQ(g.m_vecY1Fields[0].m_strColor, "1,1,1");
    EXPECT_EQ(g.m_vecY1Fields[1].m_strColor, "2,2,2");
    EXPECT_EQ(g.m_vecY1Fields[1].m_nSeries, 1);

    // The same flat value again replaces its field and keeps its colour and series.
    g.m_vecY1Fields[0].m_bHidden = 1;
    record.m_strFlatValue = "B";
    record.m_iPattern = 6;
    g.AddFieldFromColumn(column, record, true);
    ASSERT_EQ(g.m_vecY1Fields.size(), 2u);
    EXPECT_EQ(g.m_vecY1Fields[0].m_iPattern, 6);
    EXPECT_EQ(g.m_vecY1Fields[0].m_strColor, "1,1,1");
    EXPECT_EQ(g.m_vecY1Fields[0].m_bHidden, 1);
    EXPECT_EQ(g.m_vecY1Fields[0].m_nSeries, 0);
    EXPECT_EQ(statements, 1) << "the palettes load once";
}

TEST_F(GraphDefinitionTest, PalettesCycleColourTextsPassAndRandomColoursRotate)
{
    int statements = 0;
    bool fail = false;
    SetGraphQueryRunner(
        [&](const CString&, const CString& sql, const std::vector<CString>&, int, IVantrelWindow*, LookupRows& rows)
        {
            ++statements;
            EXPECT_EQ(sql, "select * from PALETTES ORDER BY PALETTE, SORDER");
            if (fail)
                return false;
            rows.columns = {"PALETTE", "SORDER", "COLOR"};
            rows.rows = {{"A", "1", "10,0,0"}, {"A", "2", "20,0,0"}, {"A", "3", "30,0,0"}, {"B", "1", "0,0,9"}};
            return true;
        });
    CVantrelGraphDefinition g;
    EXPECT_EQ(g.GetColor("0,128,0"), "0,128,0");
    EXPECT_EQ(statements, 0) << "a colour text loads nothing";
    std::vector<CString> colors;
    for (int i = 0; i < 4; ++i)
        colors.push_back(g.GetColor("A"));
    EXPECT_EQ(colors, (std::vector<CString>{"10,0,0", "20,0,0", "30,0,0", "10,0,0"}));
    EXPECT_EQ(g.GetColor("B"), "0,0,9");
    g.GetColor("A");
    ResetPaletteRotation();
    EXPECT_EQ(g.GetColor("A"), "10,0,0");
    EXPECT_EQ(statements, 1);

    // Clearing the program's caches frees the store; the next request reads the table again.
    CProgramCaches::ClearAll();
    EXPECT_EQ(g.GetColor("B"), "0,0,9");
    EXPECT_EQ(statements, 2);

    // Random colours: the strong component rotates red, green, blue (128).
    SetGraphColorSeed(42);
    CVantrelGraphDefinition fresh;
    const CString first = fresh.GetColor("");
    const CString second = fresh.GetColor("");
    const CString third = fresh.GetColor("");
    EXPECT_EQ(first.Left(4), "255,");
    EXPECT_EQ(second.Mid(second.Find(',') + 1, 4), "255,");
    EXPECT_EQ(third.Right(4), ",128");
    SetGraphColorSeed(42);
    CVantrelGraphDefinition again;
    EXPECT_EQ(again.GetColor(""), first) << "the seed fixes the sequence";

    // A name without a palette: a leading 0 becomes a number of the advancing range.
    const CString named = fresh.GetColor("0,x");
    EXPECT_EQ(named, "0,x") << "a comma makes it a colour text";
    const CString ranged = fresh.GetColor("0");
    EXPECT_LT(ranged.Q().toInt(), 60);
    EXPECT_EQ(fresh.m_iRandomColorSpan, 60);
    const CString next = fresh.GetColor("0");
    EXPECT_GE(next.Q().toInt(), 60);
    EXPECT_LT(next.Q().toInt(), 180);
    EXPECT_EQ(fresh.GetColor("NOPAL"), "NOPAL");

    // A failing table leaves only the marker: nothing names a palette, and no retry.
    FreePalettes();
    fail = true;
    const int before = statements;
    EXPECT_EQ(g.GetColor("A"), "A");
    EXPECT_EQ(g.GetColor("B"), "B");
    EXPECT_EQ(statements, before + 1);
}

TEST_F(GraphDefinitionTest, BorderColourCodes)
{
    const std::pair<int, const char*> codes[] = {{0, "0,0,0"}, {1, ""},        {2, "255,0,0"},     {3, "0,0,255"},
                                                 {4, "0,128,0"}, {5, "255,255,255"}, {9, ""}, {-1, ""}};
    for (const auto& [code, text] : codes)
        EXPECT_EQ(GetBorderColorText(code), text) << code;
}
