// The report definition's field definitions as list columns: the keyed map with its
// shared captions, the rebuilt list columns with hidden fields and the grouping caption,
// and the filter lists' fixed columns.
#include "VantrelQueryDefinition.h"

#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "CWnd.h"
#include "ComponentTypes.h"
#include "ControlMessages.h"
#include "ReportCatalogLink.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace
{
CFieldDefCriteria FieldDefOf(const char* name, const char* caption, int hidden = 0, int numeric = 0)
{
    CFieldDefCriteria field(name, caption);
    field.m_bHidden = hidden;
    field.m_bNumeric = numeric;
    return field;
}

struct FieldDefColumnsTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | LVS_REPORT, CRect(0, 0, 480, 280), &parent, 103));
        definition.m_iComponentType = GetComponentType("CS");
    }
    void TearDown() override
    {
        SetGroupingCaptionMaker(nullptr);
        parent.DestroyWindow();
    }
    CString Shared(const CString& key) const
    {
        return LookupCachedColumnDescription("LOCAL_VANTREL_CS", key, CString());
    }

    CWnd parent;
    CListCtrl list;
    CVantrelQueryDefinition definition;
};

TEST_F(FieldDefColumnsTest, FieldDefinitionsAreKeyedByTableAndNameAndPublishTheirDescriptionKey)
{
    CFieldDefCriteria qualified = FieldDefOf("JBNAME", "Job name");
    qualified.m_strTableName = "QAPMJOBMI";
    qualified.m_strDescriptionKey = "FDCT_JOBNAME";
    definition.AddFieldDefCriteria(qualified);
    definition.AddFieldDefCriteria(FieldDefOf("JBCPU", "CPU"));
    ASSERT_EQ(definition.m_mapFieldDefs.count("QAPMJOBMI.JBNAME"), 1u);
    ASSERT_EQ(definition.m_mapFieldDefs.count("JBCPU"), 1u);
    EXPECT_EQ(definition.m_mapFieldDefs.count("JBNAME"), 0u);
    EXPECT_EQ(Shared("FDCT_JOBNAME"), "Job name") << "the description key publishes the caption";
    EXPECT_TRUE(definition.m_mapColumnDescs["FDCT_JOBNAME"].IsEmpty()) << "to the shared cache, not the definition";

    // The same key replaces the entry; an empty description key publishes nothing.
    CFieldDefCriteria again = FieldDefOf("JBNAME", "Name of the job");
    again.m_strTableName = "QAPMJOBMI";
    definition.AddFieldDefCriteria(again);
    EXPECT_EQ(definition.m_mapFieldDefs.size(), 2u);
    EXPECT_EQ(definition.m_mapFieldDefs["QAPMJOBMI.JBNAME"].m_strDescription, "Name of the job");
    EXPECT_EQ(Shared("FDCT_JOBNAME"), "Job name");
    EXPECT_TRUE(Shared("JBNAME").IsEmpty());
}

TEST_F(FieldDefColumnsTest, WithoutFieldDefinitionsTheListStaysAsItWas)
{
    list.InsertColumn(0, "kept", LVCFMT_LEFT, 70);
    ASSERT_TRUE(list.GetWidget()->updatesEnabled());
    EXPECT_EQ(definition.BuildListColumns(&list, TRUE, 0), 0);
    ASSERT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetColumnHeading(0), "kept");
    EXPECT_TRUE(list.GetWidget()->updatesEnabled()) << "redraw untouched";
}

TEST_F(FieldDefColumnsTest, HiddenFieldsLeaveNoColumnButTheirCaptionIsUpdated)
{
    list.InsertColumn(0, "old one", LVCFMT_LEFT, 70);
    list.InsertColumn(1, "old two", LVCFMT_LEFT, 70);
    list.InsertColumn(2, "old three", LVCFMT_LEFT, 70);
    definition.AddFieldDef(FieldDefOf("JBNAME", "Job"));
    definition.AddFieldDef(FieldDefOf("JBNBR", "Number", 1));
    definition.AddFieldDef(FieldDefOf("JBCPU", "CPU", 0, 1));
    definition.SetColumnDesc("JBNBR", "Job number", true);
    definition.SetColumnDesc("JBCPU", "CPU seconds", true);

    for (const auto& [captions, first, second] :
         {std::make_tuple(TRUE, "Job", "CPU seconds"), std::make_tuple(FALSE, "JBNAME", "JBCPU")})
    {
        EXPECT_EQ(definition.BuildListColumns(&list, captions, 0), 1);
        ASSERT_EQ(list.GetColumnCount(), 2) << captions;
        EXPECT_EQ(list.GetColumnHeading(0), first);
        EXPECT_EQ(list.GetColumnHeading(1), second);
        EXPECT_EQ(list.GetColumnWidth(0), 100);
        EXPECT_FALSE(list.GetWidget()->updatesEnabled()) << "redraw stays off for the caller";
        EXPECT_EQ(definition.GetFieldDef(1).m_strDescription, "Job number") << "the hidden field's caption too";
        EXPECT_EQ(definition.GetFieldDef(2).m_strDescription, "CPU seconds");
        list.SetRedraw(TRUE);
    }
    HDITEM item;
    item.mask = HDI_FORMAT;
    ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(1, &item));
    EXPECT_EQ(item.fmt & HDF_RIGHT, HDF_RIGHT) << "a numeric field is right-aligned";
    ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(0, &item));
    EXPECT_EQ(item.fmt & HDF_RIGHT, 0);
}

TEST_F(FieldDefColumnsTest, TheGroupingColumnIsCaptionedByTheDiskOrTheJobGrouping)
{
    std::vector<std::tuple<CString, int, bool>> asked;
    SetGroupingCaptionMaker(
        [&asked](const CString& code, int release, int type, bool disk)
        {
            asked.emplace_back(code, release, disk);
            return CString::Formatted("%s %d", disk ? "disk" : "job", type);
        });
    definition.m_iJobGroupType = 3;
    definition.m_ReportRecord.m_strReportOSVRM = "750";
    struct Case
    {
        const char* sql;
        const char* description;
        const char* caption;
    };
    const Case cases[] = {
        {"SELECT OBJNAME FROM QAPMDISK", "Disk units", "disk 3"},
        {"SELECT OBJNAME FROM QAPMDISK", "Disk units (temporary)", "job 3"},
        {"SELECT OBJNAME FROM QAPMJOBMI", "Jobs", "job 3"},
        {"SELECT X AS DSKGRPTYPE, OBJNAME FROM T", "Groups", "disk 3"},
        {"SELECT OBJNAME FROM NMDISK_ALL", "Nmon disks (temporary)", "disk 3"},
    };
    definition.AddFieldDef(FieldDefOf("OBJNAME", "Grouping"));
    definition.SetColumnDesc("OBJNAME", "never used", false);
    for (const Case& test : cases)
    {
        definition.m_strSQL = test.sql;
        definition.SetReportDesc(test.description);
        ASSERT_EQ(definition.BuildListColumns(&list, TRUE, 0), 1);
        EXPECT_EQ(list.GetColumnHeading(0), test.caption) << test.sql << " / " << test.description;
        EXPECT_EQ(definition.GetFieldDef(0).m_strDescription, test.caption);
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(std::get<0>(asked.front()), "CS");
    EXPECT_EQ(std::get<1>(asked.front()), 750) << "the report's release";
}

TEST_F(FieldDefColumnsTest, FilterListsGetTheirSixFixedColumns)
{
    definition.AddFilterListColumns(&list);
    ASSERT_EQ(list.GetColumnCount(), 6);
    const char* headings[] = {"", "Field", "Operator", "Value", "", "And/Or"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(list.GetColumnHeading(column), headings[column]) << column;
    EXPECT_LT(list.GetColumnWidth(0), list.GetColumnWidth(1)) << "as wide as the heading";
    EXPECT_LT(list.GetColumnWidth(3), list.GetColumnWidth(2));
}
} // namespace
