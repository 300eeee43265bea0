// The filter dialog's rules: operators by field kind, examples, host pool numbers, values
// picked from the data, and the statement a script's filters go into.
#include "FilterCriteria.h"
#include "FilterDialogRules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace FilterDialogRules;

TEST(FilterDialogRules, NumericFieldsOfferElevenOperatorsAndTheirExamples)
{
    EXPECT_EQ(OperatorCount(true), 11);
    EXPECT_EQ(OperatorCount(false), 17);
    struct Case
    {
        int code;
        bool numeric;
        bool expression;
        const char* example;
    };
    const Case cases[] = {{0, true, false, "57"},          {5, false, false, "QSYS"},
                          {6, true, false, ""},            {8, true, false, "1 10"},
                          {8, false, false, "MYPGM QPGM"}, {10, true, false, "1 3 6 8 10"},
                          {9, false, false, "QSYS TSTLIB MYLIB"},
                          {16, false, false, "MYSTRING"},  {2, true, true, "depends on expression type"}};
    for (const Case& c : cases)
        EXPECT_EQ(ExampleText(c.code, c.numeric, c.expression), c.example) << c.code << c.numeric;
}

TEST(FilterDialogRules, PoolNumbersBecomeZeroFilledText)
{
    struct Case
    {
        const char* field;
        const char* value;
        const char* padded;
        int numeric;
    };
    const Case cases[] = {{"JBPOOL", "2", "'02'", 0},
                          {"PONBR", "2", "'002'", 0},
                          {"jbpool", "12", "'12'", 0},
                          {"JBPOOL", "'2'", "'2'", 1},
                          {"JOBNBR", "2", "2", 1}};
    for (const Case& c : cases)
    {
        CFilterCriteria filter;
        filter.m_strFieldName = c.field;
        filter.m_strValue = c.value;
        filter.m_bNumeric = 1;
        PadPoolValue(filter);
        EXPECT_EQ(filter.m_strValue, c.padded) << c.field << " " << c.value;
        EXPECT_EQ(filter.m_bNumeric, c.numeric) << c.field << " " << c.value;
    }
}

TEST(FilterDialogRules, PickedValuesFillARangeFromTheFirstAndGrowALists)
{
    // Range: 3, then 7, then 9 gives 3, "3 7", "3 9".
    PickState state;
    state.nOperator = CFilterCriteria::OpRange;
    std::vector<CString> values;
    for (const char* picked : {"3", "7", "9"})
    {
        state.strPicked = picked;
        state.strPickedNormalised = picked;
        state.strCurrentNormalised = state.strCurrent;
        const PickResult result = PickValue(state);
        values.push_back(result.strValue);
        state.strCurrent = result.strValue;
        state.nPicked = result.nPicked;
        state.strFirstPicked = result.strFirstPicked;
    }
    EXPECT_EQ(values, (std::vector<CString>{"3", "3 7", "3 9"}));

    PickState list;
    list.nOperator = CFilterCriteria::OpList;
    list.strCurrent = list.strCurrentNormalised = "'A'";
    list.strPicked = "B";
    list.strPickedNormalised = "'B'";
    EXPECT_EQ(PickValue(list).strValue, "'A' 'B'");
    list.strCurrentNormalised.Empty();
    EXPECT_EQ(PickValue(list).strValue, "") << "a current value that builds no filter";
    PickState equal = list;
    equal.nOperator = CFilterCriteria::OpEqual;
    EXPECT_EQ(PickValue(equal).strValue, "'B'") << "other operators take the picked value";
}

TEST(FilterDialogRules, OnlyTheLastStatementOfAScriptTakesTheFilters)
{
    const auto wrap = [](const CString& sql) { return "W[" + sql + "]"; };
    EXPECT_EQ(FilteredSQL("SELECT * FROM T", wrap), "W[SELECT * FROM T]");
    EXPECT_EQ(FilteredSQL("SET SCHEMA X; SELECT * FROM T;  ", wrap), "SET SCHEMA X;\r\nW[ SELECT * FROM T]\r\n");
    EXPECT_EQ(FilteredSQL("SELECT * FROM T;", wrap), "SELECT * FROM T") << "one statement stays unwrapped";
}
