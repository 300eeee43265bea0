// The legend's pure rules: row texts by heading type, the filter mark, tip cuts, row
// selection, section bands, widget shapes, swatch corrections and time brackets.
#include "FilterCriteria.h"
#include "LegendRules.h"

#include <gmock/gmock.h>

using namespace legend_rules;

TEST(LegendRules, RowTextFollowsTheHeadingType)
{
    struct Case
    {
        const char* description;
        const char* name;
        int type;
        const char* text;
    };
    const Case cases[] = {
        {"CPU time", "CPUTIME", 0, "CPUTIME"},
        {"CPU time", "CPUTIME", 1, "CPU time"},
        {"CPU time", "CPUTIME", 2, "CPU time (CPUTIME)"},
        {"CPU time", "CPUTIME", 3, "CPUTIME - CPU time"},
        {"CPUTIME", "CPUTIME", 2, "CPUTIME"},
        {"CPUTIME", "CPUTIME", 3, "CPUTIME"},
        {"", "CPUTIME", 1, "CPUTIME"},
        {"", "CPUTIME", 2, "CPUTIME"},
        {"", "CPUTIME", 3, "CPUTIME"},
        // Outside 0 to 3 the description stands alone.
        {"CPU time", "CPUTIME", 7, "CPU time"},
        {"CPU time", "CPUTIME", -1, "CPU time"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldRowText(c.description, c.name, c.type), CString(c.text)) << c.type << " " << c.description;
}

TEST(LegendRules, FilterMarkShowsTheFirstFilterOfTheColumn)
{
    std::vector<CFilterCriteria> filters(3);
    filters[0].m_strFieldName = "WAITS";
    filters[0].m_strOperator = "=";
    filters[0].m_strValue = "1";
    filters[1].m_strFieldName = "CPU";
    filters[1].m_strOperator = ">";
    filters[1].m_strValue = "5";
    filters[2].m_strFieldName = "CPU";
    filters[2].m_strOperator = "<";
    filters[2].m_strValue = "9";
    EXPECT_EQ(FilterMark(filters, "CPU"), CString("  * > 5"));
    EXPECT_EQ(FilterMark(filters, "DISK"), CString());
    EXPECT_FALSE(HasFilter(filters, "DISK"));
}

TEST(LegendRules, TipsAreCutAtTheCorrectedLimit)
{
    EXPECT_EQ(CorrectTipMaxChars(0), 1000);
    EXPECT_EQ(CorrectTipMaxChars(9000), 5000);
    EXPECT_EQ(CorrectTipMaxChars(2500), 2500);
    const CString long3000(QString(3000, QChar('x')));
    const CString cut = CutTipText(long3000, 2500);
    EXPECT_EQ(cut.GetLength(), 2490 + 10);
    EXPECT_TRUE(cut.Right(10) == "<truncated");
    EXPECT_EQ(CutTipText(long3000, 0).GetLength(), 990 + 10);
    EXPECT_EQ(CutTipText(CString(QString(6000, QChar('x'))), 9000).GetLength(), 4990 + 10);
    EXPECT_EQ(CutTipText("short", 2500), CString("short"));
}

TEST(LegendRules, SelectionKeepsOrderAndShiftExtendsFromTheAnchor)
{
    std::vector<int> selection{5};
    EXPECT_TRUE(SelectRow(selection, 2, true));
    EXPECT_THAT(selection, testing::ElementsAre(5, 2, 3, 4));

    selection = {5};
    EXPECT_TRUE(SelectRow(selection, 7, true));
    EXPECT_THAT(selection, testing::ElementsAre(5, 6, 7));

    // Shift on the anchor changes nothing, so other sections keep their selections.
    selection = {5};
    EXPECT_FALSE(SelectRow(selection, 5, true));
    EXPECT_THAT(selection, testing::ElementsAre(5));

    // With two rows selected Shift acts as a plain click: sorted insert, no duplicates.
    selection = {1, 4};
    EXPECT_TRUE(SelectRow(selection, 3, true));
    EXPECT_THAT(selection, testing::ElementsAre(1, 3, 4));
    EXPECT_TRUE(SelectRow(selection, 3, false));
    EXPECT_THAT(selection, testing::ElementsAre(1, 3, 4));
    selection.clear();
    EXPECT_TRUE(SelectRow(selection, 6, true));
    EXPECT_THAT(selection, testing::ElementsAre(6));
}

TEST(LegendRules, SectionBandReachesTwoPixelsBelowItsRows)
{
    EXPECT_EQ(SectionRow(100, 100, 3, 16), 0);
    EXPECT_EQ(SectionRow(147, 100, 3, 16), 2);
    // The two pixels below the last row still hit the section, as row 3.
    EXPECT_EQ(SectionRow(150, 100, 3, 16), 3);
    EXPECT_EQ(SectionRow(151, 100, 3, 16), -1);
    EXPECT_EQ(SectionRow(99, 100, 3, 16), -1);
    EXPECT_EQ(SectionRow(100, 100, 3, 0), -1);
}

TEST(LegendRules, WidgetShapesAroundTheRowCentre)
{
    struct Case
    {
        const char* name;
        WidgetShape::Kind kind;
        std::vector<std::pair<int, int>> points;
        RECT rect;
    };
    const Case cases[] = {
        {"TRI", WidgetShape::Polygon, {{16, 99}, {7, 117}, {25, 117}, {16, 99}}, {}},
        {"SQUARE", WidgetShape::Rectangle, {}, {7, 99, 25, 117}},
        {"CIRCLE2", WidgetShape::Ellipse, {}, {7, 99, 25, 117}},
        {"DIAMOND", WidgetShape::Polygon, {{16, 117}, {7, 108}, {16, 99}, {25, 108}, {16, 117}}, {}},
        // 108 - 7.2 truncates to 100, 108 + 7.2 to 115.
        {"HEX", WidgetShape::Polygon, {{16, 100}, {23, 106}, {18, 115}, {13, 115}, {8, 106}, {16, 100}}, {}},
        {"GBM", WidgetShape::None, {}, {}},
        {"NONE", WidgetShape::None, {}, {}},
        {"", WidgetShape::None, {}, {}},
        {"BLOB", WidgetShape::None, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const WidgetShape shape = GetWidgetShape(c.name, 100, 16);
        EXPECT_EQ(shape.kind, c.kind);
        std::vector<std::pair<int, int>> points;
        for (const POINT& p : shape.points)
            points.emplace_back(p.x, p.y);
        EXPECT_EQ(points, c.points);
        if (c.kind == WidgetShape::Rectangle || c.kind == WidgetShape::Ellipse)
        {
            EXPECT_THAT((std::vector<LONG>{shape.rect.left, shape.rect.top, shape.rect.right, shape.rect.bottom}),
                        testing::ElementsAre(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom));
        }
    }
    for (const char* name : {"ARROWA", "TAILA", "CROSS", "PLUS", "STAR"})
    {
        const WidgetShape shape = GetWidgetShape(name, 100, 16);
        ASSERT_EQ(shape.kind, WidgetShape::Polygon) << name;
        EXPECT_EQ(shape.points.front().x, shape.points.back().x) << name;
        EXPECT_EQ(shape.points.front().y, shape.points.back().y) << name;
    }
}

TEST(LegendRules, SwatchCorrections)
{
    EXPECT_EQ(BorderColorText(0, "9,9,9"), CString("0,0,0"));
    EXPECT_EQ(BorderColorText(2, "9,9,9"), CString("255,0,0"));
    EXPECT_EQ(BorderColorText(1, "9,9,9"), CString("9,9,9"));
    EXPECT_EQ(SwatchPattern(0, 2), 3);
    EXPECT_EQ(SwatchPattern(0, -1), 0);
    EXPECT_EQ(SwatchPattern(5, 2), 5);
    EXPECT_EQ(CorrectLineStyle(7), 0);
    EXPECT_EQ(CorrectLineStyle(9), 0);
    EXPECT_EQ(CorrectLineStyle(2), 2);
    EXPECT_EQ(CorrectLineWidth("1"), CString("2"));
    EXPECT_EQ(CorrectLineWidth(""), CString("2"));
    EXPECT_EQ(CorrectLineWidth("4"), CString("4"));
    EXPECT_EQ(PrimaryHeadingWord("STACKHBAR"), CString("OVERLAPPING Bars"));
    EXPECT_EQ(PrimaryHeadingWord("STEP"), CString("Lines"));
    EXPECT_EQ(PrimaryHeadingWord("PIE"), CString("Pie"));
    EXPECT_EQ(PrimaryHeadingWord("VBAR"), CString("Bars"));
}

TEST(LegendRules, TimeBracketsJoinAdjacentDrawnRows)
{
    // TIME01E and TVPDLY_SEC adjacent: bracket A over rows 1 and 2.
    TimeBrackets b = FindTimeBrackets({"CPU", "TIME01E", "TVPDLY_SEC"}, {true, true, true}, {true, true, true});
    EXPECT_EQ(b.firstA, 1);
    EXPECT_EQ(b.secondA, 2);
    EXPECT_EQ(b.firstB, -1);
    // A drawn row between them: no bracket.
    b = FindTimeBrackets({"TIME01E", "CPU", "TVPDLY_SEC"}, {true, true, true}, {true, true, true});
    EXPECT_EQ(b.firstA, -1);
    // A row without data between them is not drawn, so they are adjacent.
    b = FindTimeBrackets({"TIME01E", "CPU", "TVPDLY_SEC", "TIME02A", "TIME02D"}, {true, false, true, true, true},
                         {true, false, true, true, true});
    EXPECT_EQ(b.firstA, 0);
    EXPECT_EQ(b.secondA, 1);
    EXPECT_EQ(b.firstB, 2);
    EXPECT_EQ(b.secondB, 3);
    // A later third member replaces the second.
    b = FindTimeBrackets({"TIME01E", "TVPDLY_SEC", "CPU", "JBVPDLY_SEC"}, {true, true, true, true},
                         {true, true, true, true});
    EXPECT_EQ(b.firstA, -1);
}
