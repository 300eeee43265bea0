// The field-definition registry: the user's column order over a column set, the lists
// kept in the registry between processes, shared ownership of a set that the registry
// drops, the reset hook, and the job-list field tables.
#include "FieldRegistry.h"
#include "ChildProcess.h"
#include "CoreTestSupport.h"
#include "FolderTestSupport.h"
#include "FrameCommandHooks.h"
#include "Registry.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class FieldRegistryTest : public CoreTest
{
public:
    struct Column
    {
        CString name;
        BOOL shown;
    };

protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // A second process reads the default store of this test's XDG folders.
        platform::SetRegistryFile("");
        CFieldRegistry::FreeFieldRegistry();
        CFieldRegistry::ClearCurrentLists();
    }
    std::unique_ptr<TestFolder> MakeLibraries(int folderType)
    {
        auto folder = std::make_unique<TestFolder>(nullptr, "SYS1", folderType, "Libraries");
        folder->SetComponentType(kSessionHistory, CString());
        folder->m_classFields = LibraryFieldSet();
        return folder;
    }
    static std::vector<Column> Columns(const CFolder& folder)
    {
        std::vector<Column> columns;
        if (const FolderFieldList* defs = folder.GetFieldDefinitionsPointer())
            for (const CFolderField& field : *defs)
                columns.push_back({field.m_strColumn, field.m_bShown});
        return columns;
    }
};

bool operator==(const std::vector<FieldRegistryTest::Column>& a, const std::vector<FieldRegistryTest::Column>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].shown != b[i].shown)
            return false;
    return true;
}
} // namespace

TEST_F(FieldRegistryTest, SavedChoiceOrdersTheSet)
{
    struct Case
    {
        const char* saved;
        std::vector<Column> columns;
    };
    const Case cases[] = {
        {"", {{"DESC", TRUE}, {"ASP", TRUE}, {"OWNER", TRUE}}},
        {"DESC, OWNER", {{"DESC", TRUE}, {"OWNER", TRUE}, {"ASP", FALSE}}},
        {"OWNER, GONE, , DESC, ", {{"OWNER", TRUE}, {"DESC", TRUE}, {"ASP", FALSE}}},
        {"ASP, ASP", {{"ASP", TRUE}, {"DESC", FALSE}, {"OWNER", FALSE}}},
    };
    int folderType = 100;
    for (const Case& c : cases)
    {
        auto folder = MakeLibraries(++folderType);
        CFieldRegistry::SetFieldList(folder->GetColumnSetVersion(), c.saved, CFieldRegistry::kCurrentList);
        folder->InitFieldDefinitions();
        EXPECT_TRUE(Columns(*folder) == c.columns) << c.saved;
        // The index gives each column its list position, from 1.
        TestFolder child(folder.get(), CString());
        for (size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ(child.GetColumnIndex(c.columns[i].name), static_cast<int>(i) + 1) << c.saved;
        EXPECT_EQ(child.GetColumnIndex("GONE"), -1);
    }
}

TEST_F(FieldRegistryTest, ChangedSetIgnoresTheSavedChoice)
{
    auto folder = MakeLibraries(60);
    const CString key = folder->GetColumnSetVersion();
    CFieldRegistry::SetFieldList(key, "OWNER", CFieldRegistry::kCurrentList);
    ASSERT_TRUE(CFieldRegistry::GetFieldsByName(folder.get()));
    // The class gained a column after its by-name map was built.
    folder->m_classFields.emplace_back("LIBSTATUS", "Status", FALSE, CString(), TRUE);
    folder->InitFieldDefinitions();
    EXPECT_TRUE(Columns(*folder) == (std::vector<Column>{{"DESC", TRUE}, {"ASP", TRUE}, {"OWNER", TRUE}}));
}

TEST_F(FieldRegistryTest, NewChoiceShowsOnNextInitWhileOldSetStaysUsable)
{
    auto folder = MakeLibraries(61);
    auto other = MakeLibraries(61);
    folder->InitFieldDefinitions();
    other->InitFieldDefinitions();
    ASSERT_EQ(folder->m_pFieldDefs, other->m_pFieldDefs) << "one set for the key";
    const std::shared_ptr<FolderFieldList> held = other->m_pFieldDefs;

    CFieldRegistry::SetFieldList(folder->GetColumnSetVersion(), "OWNER, DESC", CFieldRegistry::kCurrentList);
    folder->InitFieldDefinitions();
    EXPECT_TRUE(Columns(*folder) == (std::vector<Column>{{"OWNER", TRUE}, {"DESC", TRUE}, {"ASP", FALSE}}));
    // The other folder still reads its own, intact set.
    EXPECT_TRUE(Columns(*other) == (std::vector<Column>{{"DESC", TRUE}, {"ASP", TRUE}, {"OWNER", TRUE}}));

    CFieldRegistry::RemoveFieldDefinitions(folder->GetColumnSetVersion());
    CFieldRegistry::FreeFieldRegistry();
    ASSERT_EQ(folder->GetFieldDefinitionsPointer()->size(), 3u);
    EXPECT_EQ(folder->GetFieldDefinition(0).m_strColumn, "OWNER");
    EXPECT_EQ(other->GetFieldDefinition(2).m_strColumn, "OWNER");
}

TEST_F(FieldRegistryTest, ARowFindsItsColumnsAfterTheSetIsReorderedInPlace)
{
    auto parent = MakeLibraries(63);
    auto otherParent = MakeLibraries(64);
    parent->InitFieldDefinitions();
    otherParent->InitFieldDefinitions();
    CFieldRegistry::SetFieldList(otherParent->GetColumnSetVersion(), "ASP", CFieldRegistry::kCurrentList);
    otherParent->InitFieldDefinitions();
    TestFolder row(parent.get(), CString());
    TestFolder otherRow(otherParent.get(), CString());
    // One name text asked again and again, as a row fill asks, and the same text made anew.
    static const CString owner("OWNER");
    struct Case
    {
        const CFolder* row;
        CString column;
        int place;
    };
    const auto expect = [](const std::vector<Case>& cases, const char* when)
    {
        for (const Case& c : cases)
            EXPECT_EQ(c.row->GetColumnIndex(c.column), c.place) << when << ": " << c.column.GetString();
    };
    expect({{&row, owner, 3},
            {&row, CString("OWNER"), 3},
            {&row, "DESC", 1},
            {&otherRow, owner, 3},
            {&otherRow, "ASP", 1},
            {&row, "GONE", -1},
            {&row, owner, 3}},
           "as registered");
    ASSERT_EQ(parent->m_pFieldIndex, CFieldRegistry::GetRegisteredFieldIndex(parent->GetColumnSetVersion()));
    const std::shared_ptr<FolderFieldIndex> held = parent->m_pFieldIndex;
    // The registry refills the index the parent holds.
    CFieldRegistry::SetFieldList(parent->GetColumnSetVersion(), "OWNER, DESC", CFieldRegistry::kCurrentList);
    parent->InitFieldDefinitions();
    ASSERT_EQ(parent->m_pFieldIndex, held);
    expect({{&row, owner, 1}, {&row, CString("OWNER"), 1}, {&row, "DESC", 2}, {&row, "ASP", 3}, {&otherRow, owner, 3}},
           "reordered");
}

// The folders of one key (a list's rows) ask one after another: each answer follows what
// changed the registry in between.
TEST_F(FieldRegistryTest, RepeatedLookUpsOfOneKeyFollowEachChange)
{
    auto folder = MakeLibraries(65);
    const CString key = folder->GetColumnSetVersion();
    EXPECT_FALSE(CFieldRegistry::GetRegisteredFieldIndex(key));
    folder->InitFieldDefinitions();
    const std::shared_ptr<FolderFieldIndex> index = CFieldRegistry::GetRegisteredFieldIndex(key);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->at("ASP"), 2);
    EXPECT_EQ(CFieldRegistry::GetRegisteredFieldDefinitions(folder.get(), key), folder->m_pFieldDefs);

    CFieldRegistry::RemoveFieldDefinitions(key);
    EXPECT_FALSE(CFieldRegistry::GetRegisteredFieldIndex(key));
    CFieldRegistry::SetFieldList(key, "OWNER", CFieldRegistry::kCurrentList);
    auto next = MakeLibraries(65);
    next->InitFieldDefinitions();
    EXPECT_TRUE(Columns(*next) == (std::vector<Column>{{"OWNER", TRUE}, {"DESC", FALSE}, {"ASP", FALSE}}));
    ASSERT_TRUE(CFieldRegistry::GetRegisteredFieldIndex(key));
    EXPECT_EQ(CFieldRegistry::GetRegisteredFieldIndex(key)->at("OWNER"), 1);
    EXPECT_NE(CFieldRegistry::GetRegisteredFieldDefinitions(next.get(), key), folder->m_pFieldDefs);

    CFieldRegistry::FreeFieldRegistry();
    EXPECT_FALSE(CFieldRegistry::GetRegisteredFieldIndex(key));
}

TEST_F(FieldRegistryTest, RegisteredListsResetAndReachAnotherProcess)
{
    auto folder = MakeLibraries(62);
    folder->m_classFields[1].m_bShown = FALSE;
    folder->RegisterFieldLists();
    const CString key = folder->GetColumnSetVersion();
    EXPECT_EQ(CFieldRegistry::GetFieldList(key, CFieldRegistry::kAllList), "DESC, ASP, OWNER");
    EXPECT_EQ(CFieldRegistry::GetFieldList(key, CFieldRegistry::kDefaultList), "DESC, OWNER");
    EXPECT_EQ(CFieldRegistry::GetFieldList(key, CFieldRegistry::kCurrentList), "DESC, OWNER");

    CFieldRegistry::SetFieldList(key, "OWNER", CFieldRegistry::kCurrentList);
    const ChildResult read = RunChild(ProgramPath("vantrel_regtool"),
                                      {"get-string", CFieldRegistry::GetListKeyPath(key).GetString(), "Current"});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(read.out.trimmed(), "OWNER");

    CFieldRegistry::ResetFieldList(key);
    EXPECT_EQ(CFieldRegistry::GetFieldList(key, CFieldRegistry::kCurrentList), "DESC, OWNER");
}

TEST_F(FieldRegistryTest, ChoiceSavedByAnotherProcessShows)
{
    auto folder = MakeLibraries(63);
    const CString path = CFieldRegistry::GetListKeyPath(folder->GetColumnSetVersion());
    const ChildResult write =
        RunChild(ProgramPath("vantrel_regtool"), {"set-string", path.GetString(), "Current", "DESC, OWNER"});
    ASSERT_EQ(write.exitCode, 0);
    folder->InitFieldDefinitions();
    EXPECT_TRUE(Columns(*folder) == (std::vector<Column>{{"DESC", TRUE}, {"OWNER", TRUE}, {"ASP", FALSE}}));
}

TEST_F(FieldRegistryTest, FieldSelectionResetDropsTheCachedChoice)
{
    CFieldRegistry::RegisterResetHook();
    auto folder = MakeLibraries(64);
    const CString key = folder->GetColumnSetVersion();
    CFieldRegistry::SetFieldList(key, "ASP", CFieldRegistry::kCurrentList);
    folder->InitFieldDefinitions();
    ASSERT_EQ(folder->GetFieldDefinition(1).m_bShown, FALSE);
    // What the frame's reset does: the key goes, then the hook runs.
    ASSERT_EQ(RegDeleteTree(HKEY_CURRENT_USER, CFieldRegistry::GetListKeyPath(key).GetString()), ERROR_SUCCESS);
    ASSERT_TRUE(GetFieldSelectionResetHook());
    GetFieldSelectionResetHook()();
    auto next = MakeLibraries(64);
    next->InitFieldDefinitions();
    EXPECT_TRUE(Columns(*next) == (std::vector<Column>{{"DESC", TRUE}, {"ASP", TRUE}, {"OWNER", TRUE}}));
    SetFieldSelectionResetHook(nullptr);
}

TEST_F(FieldRegistryTest, JobFieldTablesByStatusAndPerspective)
{
    struct Case
    {
        const char* status;
        int perspective;
        bool jvm;
        size_t count;
        bool hasJobUser;
    };
    const Case cases[] = {
        {"*JOBQ", 11, false, 27, true},   {"*ACTIVE", 12, false, 20, true}, {"*ACTIVE", 3, true, 20, true},
        {"*ACTIVE", 11, false, 61, true}, {"*ACTIVE", 0, false, 16, false}, {"*ACTIVE", 1, false, 26, true},
    };
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetString("ActiveJobsStatus", c.status, FALSE);
        CVantrelPreferences::SetInt("CVantrelWRKACTJOBPane_m_iPerspective", c.perspective, FALSE);
        FolderFieldList fields;
        CFieldRegistry::BuildActiveJobFields(&fields, c.jvm, false);
        EXPECT_EQ(fields.size(), c.count) << c.status << " " << c.perspective;
        bool jobUser = false;
        for (const CFolderField& field : fields)
        {
            jobUser = jobUser || field.m_strColumn == "JBUSER";
            EXPECT_TRUE(field.m_bShown);
        }
        EXPECT_EQ(jobUser, c.hasJobUser) << c.status << " " << c.perspective;
    }
    CVantrelPreferences::SetString("ActiveJobsStatus", "*ACTIVE", FALSE);
    CVantrelPreferences::SetInt("CVantrelWRKACTJOBPane_m_iPerspective", 11, FALSE);
    FolderFieldList all;
    CFieldRegistry::BuildActiveJobFields(&all, false, false);
    ASSERT_EQ(all.size(), 61u);
    EXPECT_EQ(all[8].m_strColumn, "CPUPCT");
    EXPECT_TRUE(all[8].m_bFromRecord);
    EXPECT_EQ(all[8].m_iOffset, 120);
    EXPECT_TRUE(all[17].m_bRightAligned) << all[17].m_strColumn.GetString();
    EXPECT_FALSE(all[33].m_bRightAligned) << all[33].m_strColumn.GetString();
    EXPECT_EQ(all.back().m_strColumn, "POOL_NAME");
    FolderFieldList jvm;
    CFieldRegistry::BuildActiveJobFields(&jvm, true, false);
    EXPECT_EQ(jvm[2].m_strDataType, "DATE13");
}
