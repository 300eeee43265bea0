// The columns of a folder's children list on a real list control: headings by mode, the
// column limit, descriptors of the list view, the sort column and ORDER BY, and row values
// from a host list record.
#include "CoreTestSupport.h"
#include "FieldRegistry.h"
#include "FolderCollection.h"
#include "FolderTestSupport.h"
#include "ListHostWindow.h"
#include "VantrelPreferences.h"
#include "VirtualListCtrl.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

class FolderColumnsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        CFieldRegistry::FreeFieldRegistry();
        CFieldRegistry::ClearCurrentLists();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 200), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 580, 180), &host, 2360));
        list.AttachListWindow(&list);
    }
    void TearDown() override
    {
        list.DetachListWindow();
        if (host.GetSafeHwnd())
            host.DestroyWindow();
        CVantrelPreferences::SetInt("ApplyHeadingToMW", 0, FALSE);
        CoreTest::TearDown();
    }
    std::vector<CString> Headings()
    {
        std::vector<CString> headings;
        for (int column = 0; column < list.CVirtualList::GetColumnCount(); ++column)
            headings.push_back(list.GetColumnHeading(column));
        return headings;
    }
    std::unique_ptr<TestFolder> MakeLibraries(int folderType = 12)
    {
        auto folder = std::make_unique<TestFolder>(nullptr, "SYS1", folderType, "Libraries");
        folder->SetComponentType(kSessionHistory, CString());
        folder->m_classFields = LibraryFieldSet();
        folder->m_strNameCaption = "Library";
        folder->m_strKey = "LIB";
        return folder;
    }

    ListHostWindow host;
    CVirtualListCtrl list;
};
} // namespace

TEST_F(FolderColumnsTest, HeadingsFollowTheModeOnlyWhenApplied)
{
    struct Case
    {
        int apply;
        int mode;
        std::vector<CString> headings;
    };
    const Case cases[] = {
        {0, 3, {"Library", "Description", "ASP", "Owner"}},
        {1, 0, {"LIB", "DESC", "ASP", "OWNER"}},
        {1, 1, {"Library", "Description", "ASP", "Owner"}},
        {1, 2, {"Library (LIB)", "Description (DESC)", "ASP (ASP)", "Owner (OWNER)"}},
        {1, 3, {"LIB - Library", "DESC - Description", "ASP - ASP", "OWNER - Owner"}},
    };
    for (const Case& c : cases)
    {
        while (list.CVirtualList::GetColumnCount() > 0)
            list.DeleteColumn(0);
        CVantrelPreferences::SetInt("ApplyHeadingToMW", c.apply, FALSE);
        list.m_nHeadingType = c.mode;
        auto folder = MakeLibraries();
        folder->SetupListColumns(static_cast<CVirtualList*>(&list));
        EXPECT_EQ(Headings(), c.headings) << c.apply << " " << c.mode;
    }
}

// A collection lists its report sections, a section its reports: each by name and description.
TEST_F(FolderColumnsTest, ACollectionListsItsTwoResourceColumnsOnly)
{
    class Collection : public CFolderCollection
    {
    public:
        using CFolderCollection::CFolderCollection;
        BOOL BuildList() override { return TRUE; }
    };
    auto parent = MakeLibraries();
    Collection collection(parent.get(), "QPFRDATA", "Q1");
    collection.SetupListColumns(static_cast<CVirtualList*>(&list));
    EXPECT_EQ(Headings(), (std::vector<CString>{"Name", "Description"}));
}

TEST_F(FolderColumnsTest, NoCaptionGivesNameAndDescriptionOnly)
{
    auto folder = MakeLibraries();
    folder->m_strNameCaption.Empty();
    folder->SetupListColumns(static_cast<CVirtualList*>(&list));
    EXPECT_EQ(Headings(), (std::vector<CString>{"Folder Name", "Description"}));
}

TEST_F(FolderColumnsTest, EmptyColumnNameKeepsCaptionAndBinaryIsRightAligned)
{
    CVantrelPreferences::SetInt("ApplyHeadingToMW", 1, FALSE);
    list.m_nHeadingType = 3;
    auto folder = MakeLibraries();
    folder->m_classFields = {CFolderField("", "Plain", FALSE, CString(), TRUE),
                             CFolderField("CNT", "Count", "OLJB0100", 0, "B", 4, FALSE, TRUE, CString()),
                             CFolderField("HIDDEN", "Hidden", FALSE, CString(), FALSE)};
    TestListView view;
    folder->SetListView(&view);
    EXPECT_EQ(folder->InsertFieldColumns(&list), 3);
    EXPECT_EQ(Headings(), (std::vector<CString>{"Plain", "CNT - Count"}));
    EXPECT_TRUE(list.IsColumnRightAligned(1));
    EXPECT_FALSE(list.IsColumnRightAligned(0));
    ASSERT_EQ(view.m_descriptors.size(), 2u);
    EXPECT_EQ(view.m_descriptors[1].m_strColumn, "CNT");
}

TEST_F(FolderColumnsTest, MoreThanAThousandDefinitionsInsertNone)
{
    auto folder = MakeLibraries();
    folder->m_classFields.assign(1001, CFolderField("C", "C", FALSE, CString(), TRUE));
    EXPECT_EQ(folder->InsertFieldColumns(&list), 1001);
    EXPECT_EQ(list.CVirtualList::GetColumnCount(), 0);
}

TEST_F(FolderColumnsTest, ExistingColumnsBecomeDescriptorsFirst)
{
    list.AddColumn("First", LVCFMT_LEFT);
    auto folder = MakeLibraries();
    TestListView view;
    folder->SetListView(&view);
    folder->InsertFieldColumns(&list);
    ASSERT_EQ(view.m_descriptors.size(), 4u);
    EXPECT_EQ(view.m_descriptors[0].m_strColumn, "0");
    EXPECT_EQ(view.m_descriptors[0].m_strCaption, "First");
    EXPECT_EQ(view.m_descriptors[3].m_strColumn, "OWNER");
}

TEST_F(FolderColumnsTest, OrderByFollowsTheSortColumn)
{
    auto folder = MakeLibraries();
    folder->m_strKey = "OBJNAME";
    folder->m_classFields = {CFolderField("DESC", "Description", FALSE, CString(), TRUE),
                             CFolderField("OWNER", "Owner", FALSE, CString(), TRUE)};
    folder->InitFieldDefinitions();
    folder->SetSortAscending(FALSE);
    EXPECT_EQ(folder->GetOrderBy(), "OBJNAME ");
    EXPECT_TRUE(folder->IsSortAscending());
    folder->SetSortAscending(FALSE);
    folder->SetSortColumnByIndex(2);
    EXPECT_EQ(folder->GetOrderBy(), "OWNER DESC");
    EXPECT_EQ(folder->GetSortColumnIndex(), 2);
    // A column the set no longer has falls back to the key.
    folder->m_strSortColumn = "GONE";
    EXPECT_EQ(folder->GetSortColumn(), "OBJNAME");
    EXPECT_EQ(folder->GetSortColumnIndex(), -1);
    folder->SetSortColumnByIndex(7);
    EXPECT_EQ(folder->m_strSortColumn, "");
}

TEST_F(FolderColumnsTest, RecordValuesSkipNewerFieldsAndKeepOtherFormatsEmpty)
{
    auto parent = MakeLibraries(30);
    parent->m_classFields = {
        CFolderField("NAME", "Name", "OBJL0100", 0, "C", 10, FALSE, TRUE, CString()),
        CFolderField("NEWER", "Newer", "OBJL0100", 10, "C", 4, FALSE, TRUE, "730"),
        CFolderField("OTHER", "Other", "OLJB0200", 14, "C", 4, FALSE, TRUE, CString()),
        CFolderField("SIZE", "Size", "OBJL0100", 18, "B", 4, FALSE, TRUE, CString()),
        CFolderField("FLAG", "Flag", "OBJL0100", 22, "CYN", 1, FALSE, TRUE, CString()),
    };
    parent->InitFieldDefinitions();
    TestFolder child(parent.get(), CString(), 31);
    BYTE record[32] = {};
    std::memcpy(record, "QGPL      ", 10);
    std::memcpy(record + 10, "NEW ", 4);
    std::memcpy(record + 14, "OTH ", 4);
    record[18] = 0x00, record[19] = 0x00, record[20] = 0x01, record[21] = 0x02;
    record[22] = 'Y';
    // The session-history component has no host: its release reads as none, below 730.
    child.SetValuesFromRecord(record, record, "OBJL0100");
    ASSERT_EQ(child.GetValueCount(), 5);
    EXPECT_EQ(child.GetValue(1), "QGPL");
    EXPECT_EQ(child.GetValue(2), "") << "another format keeps its place, empty";
    EXPECT_EQ(child.GetValue(3), "258");
    EXPECT_EQ(child.GetValue(4), "*YES");
}
