// The graph field record as a value (copies, assignment, its defaults) and the limits the
// column-description store puts on what it reads and writes.
#include "ColumnDescriptions.h"
#include "GraphField.h"

#include <gtest/gtest.h>

namespace
{
CGraphField Filled()
{
    CGraphField field;
    field.m_strName = "JBCPU";
    field.m_strDesc = "CPU (ms)";
    field.m_strColor = "10,20,30";
    field.m_strFlatField = "JBNAME";
    field.m_strFlatValue = "QZDASOINIT";
    field.m_nSeries = 4;
    field.m_iStackedKey1 = 7;
    field.m_iStackedKey2 = 8;
    field.m_iStackedValue = 9;
    field.m_bUserDefined = true;
    field.m_strExtra1 = "one";
    field.m_iExtra2 = 2;
    field.m_strExtra3 = "three";
    field.m_iExtra4 = 4;
    field.m_dExtra5 = 5.5;
    return field;
}
} // namespace

TEST(GraphField, DefaultsAndEveryMemberTravelWithCopiesAndAssignment)
{
    const CGraphField empty;
    const CGraphField copied(empty);
    EXPECT_TRUE(copied.m_strName.IsEmpty());
    EXPECT_EQ(copied.m_iBorderWidth, 1);
    EXPECT_EQ(copied.m_nSeries, -1);
    EXPECT_EQ(copied.m_iStackedValue, -1);
    EXPECT_EQ(copied.m_iExtra2, -1);
    EXPECT_FALSE(copied.m_bUserDefined);

    const CGraphField source = Filled();
    CGraphField copy(source);
    EXPECT_EQ(copy, source);
    CGraphField assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    EXPECT_EQ(assigned.m_iStackedKey2, 8);
    EXPECT_EQ(assigned.m_dExtra5, 5.5);
    EXPECT_EQ(assigned.m_strExtra3, "three");

    CGraphField& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, source) << "assigning a record to itself changes nothing";

    copy.m_strName.Append("X");
    copy.m_strExtra1 = "changed";
    EXPECT_EQ(source.m_strName, "JBCPU") << "a copy's texts are its own";
    EXPECT_EQ(source.m_strExtra1, "one");
}

struct StoreLimitCase
{
    int borderColor;
    int borderWidth;
    int pattern;
    const char* lineWidth;
    // The written BORDERCOLOR, BORDERWIDTH, LINEWIDTH and PATTERNINDEX values.
    const char* written[4];
};

TEST(GraphField, TheStoreWritesOnlyValuesInsideTheirLimits)
{
    const StoreLimitCase cases[] = {
        {0, 0, 0, "3", {"0", "0", "3", "0"}},
        {50, 10, 100, "", {"50", "10", "2", "100"}},
        {51, 11, 101, "1", {"0", "1", "2", "0"}},
        {-1, -1, -1, "4", {"0", "1", "4", "0"}},
    };
    for (const StoreLimitCase& row : cases)
    {
        CGraphField field = Filled();
        field.m_iBorderColor = row.borderColor;
        field.m_iBorderWidth = row.borderWidth;
        field.m_iPattern = row.pattern;
        field.m_strLineWidth = row.lineWidth;
        const std::vector<CString> values = CColumnDescriptions::ColumnDescriptionValues(field);
        ASSERT_EQ(values.size(), 11u);
        SCOPED_TRACE(testing::Message() << row.borderColor << "/" << row.borderWidth << "/" << row.pattern << "/"
                                        << row.lineWidth);
        EXPECT_EQ(values[4], row.written[0]);
        EXPECT_EQ(values[5], row.written[1]);
        EXPECT_EQ(values[6], row.written[2]);
        EXPECT_EQ(values[7], row.written[3]);
    }
}

TEST(GraphField, ARowReadWidensAThinLineAndGivesAWidgetColour)
{
    struct ReadCase
    {
        const char* lineWidth;
        const char* widgetColor;
        const char* readWidth;
        const char* readColor;
    };
    const ReadCase cases[] = {
        {"1", "", "2", "0,0,255"},
        {"", "255,0,0", "2", "255,0,0"},
        {"3", "1,2,3", "3", "1,2,3"},
    };
    for (const ReadCase& row : cases)
    {
        const CGraphField read = CColumnDescriptions::ReadRecord("JBCPU", "CPU", "1,2,3", "", row.lineWidth, "0", "1",
                                                                 "0", "0", "", row.widgetColor);
        EXPECT_EQ(read.m_strLineWidth, row.readWidth) << row.lineWidth;
        EXPECT_EQ(read.m_strWidgetColor, row.readColor) << row.widgetColor;
    }
}
