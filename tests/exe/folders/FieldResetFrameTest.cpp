// The main window's field-selection reset over the folders' column sets: after Yes the
// next folder of a key shows every column, in this process and in a new one.
#include "ChildProcess.h"
#include "FieldRegistry.h"
#include "FolderTestSupport.h"
#include "FrameCommandHooks.h"
#include "FrameTestSupport.h"
#include "MessageBarAnswer.h"
#include "Registry.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kRestoreFieldSelections = 37228;

struct FieldResetFrameTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        // The second process reads the default store of this test's XDG folders.
        platform::SetRegistryFile("");
        CFieldRegistry::FreeFieldRegistry();
        CFieldRegistry::ClearCurrentLists();
        CFieldRegistry::RegisterResetHook();
    }
    void TearDown() override
    {
        SetFieldSelectionResetHook(nullptr);
        FrameTest::TearDown();
    }
    static std::unique_ptr<TestFolder> Libraries()
    {
        auto folder = std::make_unique<TestFolder>(nullptr, "SYS1", 77, "Libraries");
        folder->SetComponentType(kSessionHistory, CString());
        folder->m_classFields = LibraryFieldSet();
        folder->InitFieldDefinitions();
        return folder;
    }
    static int ShownCount(const CFolder& folder)
    {
        int shown = 0;
        for (const CFolderField& field : *folder.GetFieldDefinitionsPointer())
            shown += field.m_bShown ? 1 : 0;
        return shown;
    }
};
} // namespace

TEST_F(FieldResetFrameTest, YesShowsEveryColumnOfTheNextFolderHereAndInANewProcess)
{
    auto first = Libraries();
    const CString key = first->GetColumnSetVersion();
    CFieldRegistry::SetFieldList(key, "ASP", CFieldRegistry::kCurrentList);
    EXPECT_EQ(ShownCount(*Libraries()), 1);

    std::unique_ptr<TestMainFrame> frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    // The question is answered Yes by a click on the message bar.
    ClickMessageBarYesWhenAsked(*frame);
    frame->SendMessage(WM_COMMAND, kRestoreFieldSelections, 0);

    EXPECT_EQ(ShownCount(*Libraries()), 3) << "the cached choice went with the key";
    const ChildResult read = RunChild(ProgramPath("vantrel_regtool"),
                                      {"get-string", CFieldRegistry::GetListKeyPath(key).GetString(), "Current"});
    EXPECT_NE(read.exitCode, 0) << "a new process finds no saved choice: " << read.out.toStdString();
    frame->DestroyWindow();
}
