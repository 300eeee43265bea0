// The criteria dialogs' lists, filled into real controls: which fields the combo box
// offers for each mode and flag, and the filter rows in both column variants.
#include "ListHostWindow.h"
#include "CComboBox.h"
#include "CWnd.h"
#include "CriteriaLists.h"
#include "FilterCriteria.h"
#include "VantrelQueryDefinition.h"
#include "VirtualListCtrl.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
CFieldDefCriteria CriteriaField(const char* name, const char* caption, int numeric, int hidden, const char* alternate)
{
    CFieldDefCriteria field(name, caption);
    field.m_bNumeric = numeric;
    field.m_bHidden = hidden;
    field.m_strShortName = alternate;
    return field;
}

class CriteriaListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "criteria", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400), nullptr, 0));
        m_definition.AddFieldDef(CriteriaField("INTNUM", "Interval", 1, 0, ""));
        m_definition.AddFieldDef(CriteriaField("JBNAME", "Job name", 0, 0, ""));
        m_definition.AddFieldDef(CriteriaField("SYSPTU", "CPU", 1, 1, ""));
        m_definition.AddFieldDef(CriteriaField("A.JBCPU", "Job CPU", 1, 0, "JBCPU"));
        m_definition.AddFieldDef(CriteriaField("B.JBDBR", "Reads", 0, 0, "JBDBR"));
        m_definition.m_strDefaultFieldList = "INTNUM, A.JBCPU";
    }
    void TearDown() override
    {
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow();
    }

    ListHostWindow m_parent;
    CVantrelQueryDefinition m_definition;
};

TEST_F(CriteriaListsTest, FieldComboOffersTheFieldsOfItsModeAndFlags)
{
    struct Case
    {
        int mode;
        BOOL allFields;
        BOOL includeExcluded;
        std::vector<DWORD_PTR> indexes;
    };
    const Case cases[] = {
        {0, FALSE, FALSE, {0, 1, 3}}, // an alternate name outside the default list, an excluded field: out
        {1, FALSE, FALSE, {0, 3}},    // numeric fields only
        {1, FALSE, TRUE, {0, 2, 3}},
        {0, TRUE, TRUE, {0, 1, 2, 3, 4}},
        {1, TRUE, FALSE, {0, 3, 4}}, // with all fields an alternate name is listed whatever its type
        {2, FALSE, FALSE, {}},
        {2, TRUE, FALSE, {3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.allFields << " " << c.includeExcluded);
        CComboBox combo;
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &m_parent, 101));
        EXPECT_EQ(CriteriaLists::FillFieldCombo(m_definition, combo, c.mode, c.allFields, c.includeExcluded),
                  static_cast<int>(c.indexes.size()));
        std::vector<DWORD_PTR> indexes;
        for (int item = 0; item < combo.GetCount(); ++item)
            indexes.push_back(combo.GetItemData(item));
        EXPECT_EQ(indexes, c.indexes);
        combo.DestroyWindow();
    }
    CComboBox combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &m_parent, 102));
    CriteriaLists::FillFieldCombo(m_definition, combo, 1, FALSE, FALSE);
    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "Job CPU (A.JBCPU)");
}

TEST_F(CriteriaListsTest, FilterListShowsEachFilterInBothColumnForms)
{
    CFilterCriteria named;
    named.m_strOpenParens = "(";
    named.m_strFieldName = "JBNAME";
    named.m_strDescription = "Job name";
    named.m_strOperator = CFilterCriteria::GetOperatorCaption(CFilterCriteria::OpEqual);
    named.m_bCaseSensitive = 1;
    named.m_strValue = "'Night''s'";
    named.m_strCloseParens = ")";
    named.m_strAndOr = "OR";
    CFilterCriteria bare;
    bare.m_strFieldName = " a.jbcpu ";
    bare.m_strOperator = CFilterCriteria::GetOperatorCaption(CFilterCriteria::OpGreater);
    bare.m_strValue = "5";
    m_definition.GetFilters() = {named, bare};

    CVirtualListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | LVS_REPORT, CRect(0, 0, 480, 300), &m_parent, 103));
    ASSERT_EQ(list.Init(&m_parent), 1);
    for (const char* heading : {"(", "Column", "Operator", "Value", ")", "And/Or"})
        list.AddColumn(heading, LVCFMT_LEFT);
    list.InsertItem(0, "left from before");

    CriteriaLists::FillFilterList(m_definition, list, FALSE);
    ASSERT_EQ(list.GetItemCount(), 2);
    const CString equal = CFilterCriteria::GetOperatorCaption(CFilterCriteria::OpEqual);
    const std::vector<CString> first = {"(", "Job name", equal + " *match case*", "'Night''s'", ")", "OR"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(list.GetItemText(0, column), first[static_cast<size_t>(column)]) << column;
    EXPECT_EQ(list.GetItemText(1, 1), " a.jbcpu ") << "without a caption the name as it stands";
    EXPECT_EQ(list.GetItemText(1, 2), CFilterCriteria::GetOperatorCaption(CFilterCriteria::OpGreater));
    EXPECT_EQ(list.GetItemText(1, 3), "5");

    CriteriaLists::FillFilterList(m_definition, list, TRUE);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 1), "JBNAME");
    EXPECT_EQ(list.GetItemText(1, 1), "A.JBCPU");
}
} // namespace
