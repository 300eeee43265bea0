// The collection wizard's task selection page and its add-tasks dialog on the demo host,
// by real events from a trace library's menu: task names checked, repeated and capped at
// 8, a list of tasks in the definition, and "*ALL" ending the choice before Finish starts
// the collection.
#include "PexSessionInfo.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionTaskSelection.h"
#include "PexWizCollectionTraceOptions.h"
#include "PexWizTaskSteps.h"

namespace
{
class PexWizCollectionTaskSelectionHostTest : public PexWizTaskSteps<PexWizCollectionTest>
{
};
} // namespace

TEST_F(PexWizCollectionTaskSelectionHostTest, TaskNamesAreCheckedCappedAndAllTasksEndsTheChoiceBeforeFinish)
{
    using namespace PexWizCollectionIds;
    const PexWizTaskRules& rules = PexWizTaskRuleSets::kCollection;
    CPexWizCollectionSheet* sheet = OpenFromLibraryMenu();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ChooseSuppliedType(*sheet, "*STATSFLAT", "wiztsk"));
    auto* options = Shown<CPexWizCollectionTraceOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    Click(options->GetDlgItem(kAllJobs));
    Click(options->GetDlgItem(kListOfTasks));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* page = Shown<CPexWizCollectionTaskSelection>(*sheet);
    ASSERT_NE(page, nullptr) << MessageLine(*options).GetString();
    CPexWizAddTasksDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr) << "an empty list opens the dialog";
    CString title;
    dialog->GetWindowText(title);
    EXPECT_NE(CString(title).MakeUpper().Find(CString(kSystem).MakeUpper()), -1) << title.GetString();
    CListCtrl& tasks = *page->GetList();

    // Checked, trimmed, a repeat ignored silently; Remove with nothing selected says so.
    AddTask(*dialog, "");
    EXPECT_EQ(DialogLine(*dialog), CPexWizAddTasksDlg::kNameText);
    AddTask(*dialog, " smtask ");
    ASSERT_EQ(tasks.GetItemCount(), 1);
    EXPECT_EQ(tasks.GetItemText(0, 0), "SMTASK");
    AddTask(*dialog, "smtask");
    EXPECT_EQ(tasks.GetItemCount(), 1);
    EXPECT_EQ(DialogLine(*dialog), "");
    Click(page->GetDlgItem(PexWizTaskIds::kRemove));
    EXPECT_EQ(MessageLine(*page), rules.removeNothingText);
    AddTask(*dialog, "abcdefghijklmnop");
    for (int i = 3; i <= 8; ++i)
        AddTask(*dialog, QString("TASK%1").arg(i));
    ASSERT_EQ(tasks.GetItemCount(), 8);
    AddTask(*dialog, "NINTH");
    EXPECT_EQ(DialogLine(*dialog), CPexWizAddTasksDlg::kFullText);

    // Next: the list of tasks goes into the definition.
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*page).GetString();
    CPexWizCollectionData& data = *sheet->GetCollectionData();
    ASSERT_EQ(data.m_vecTasks.size(), 8u);
    EXPECT_GE(data.BuildAddDefinitionCommand().Find("TASK(SMTASK ABCDEFGHIJKLMNOP TASK3 "), 0);

    // Back: emptied, a removed task comes back; "*ALL" then ends the choice at once.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Shown<CPexWizCollectionTaskSelection>(*sheet), page);
    Click(page->GetDlgItem(PexWizTaskIds::kRemoveAll));
    EXPECT_EQ(tasks.GetItemCount(), 0);
    Click(page->GetDlgItem(PexWizTaskIds::kAddTasks));
    ASSERT_EQ(ShownDialog(*page), dialog);
    AddTask(*dialog, "smtask");
    AddTask(*dialog, "other");
    ASSERT_EQ(tasks.GetItemCount(), 2);
    AddTask(*dialog, "*all");
    ASSERT_EQ(Shown<CPexWizCollectionFinish>(*sheet), finish) << MessageLine(*page).GetString();
    EXPECT_FALSE(dialog->IsWindowVisible());
    ASSERT_EQ(tasks.GetItemCount(), 1);
    EXPECT_EQ(data.m_iTaskSelection, CPexWizCollectionTraceOptions::kAll);
    ASSERT_EQ(data.m_vecTasks.size(), 1u);
    EXPECT_EQ(data.m_vecTasks[0].m_strTaskName, "*ALL");

    // With *ALL listed, every further name is refused.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Shown<CPexWizCollectionTaskSelection>(*sheet), page);
    Click(page->GetDlgItem(PexWizTaskIds::kAddTasks));
    ASSERT_EQ(ShownDialog(*page), dialog);
    AddTask(*dialog, "smtask");
    EXPECT_EQ(DialogLine(*dialog), CPexWizAddTasksDlg::kAllListedText);
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_EQ(Shown<CPexWizCollectionFinish>(*sheet), finish);
    EXPECT_GE(data.BuildAddDefinitionCommand().Find("JOB(*ALL) TASK(*ALL) "), 0);
    Run("QSYS/RMVPEXDFN DFN(QSTATSFLAT)");
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    EXPECT_TRUE(SessionRunning("WIZTSK"));
}
