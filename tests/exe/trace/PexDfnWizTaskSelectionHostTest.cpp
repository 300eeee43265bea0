// The trace definition wizard's task selection page and its add-tasks dialog on the demo
// host, by real events: the dialog's name checks as one table, a repeated task ignored,
// the remove buttons, "*ALL" ending the choice on the finish page, a stored definition's
// tasks listed and kept, and a list of tasks the host stores.
#include "PexDfnWizSteps.h"
#include "PexWizTaskSteps.h"
#include "PexDfnWizAddTasksDlg.h"
#include "PexDfnWizTaskSelection.h"
#include "PexWizJobIds.h"

namespace
{
class PexDfnWizTaskSelectionHostTest : public PexWizTaskSteps<PexDfnWizSelectionTest>
{
protected:
    static std::vector<CString> Tasks(CListCtrl& list)
    {
        std::vector<CString> names;
        for (int row = 0; row < list.GetItemCount(); ++row)
            names.push_back(list.GetItemText(row, 0));
        return names;
    }
    // A statistics definition of the name for all jobs and a list of tasks, on its task page.
    CPexDfnWizTaskSelection* ToTaskSelection(CPexDfnWizSheet& sheet, const char* name)
    {
        Click(sheet.GetButton(ID_WIZNEXT));
        if (!Showing<CPexDfnWizType>(sheet))
            return nullptr;
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* stats = Showing<CPexDfnWizStatsOptions>(sheet);
        if (!stats)
            return nullptr;
        if (name)
            Type(stats->GetDlgItem(PexDfnWizIds::kName), name);
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* jobs = Showing<CPexDfnWizJobTaskOptions>(sheet);
        if (!jobs)
            return nullptr;
        Choose(jobs->GetDlgItem(PexDfnWizIds::kJobOption), 0);
        Choose(jobs->GetDlgItem(PexDfnWizIds::kTaskOption), 1);
        Click(sheet.GetButton(ID_WIZNEXT));
        return Showing<CPexDfnWizTaskSelection>(sheet);
    }
};
} // namespace

TEST_F(PexDfnWizTaskSelectionHostTest, TaskNamesAreCheckedARepeatIsIgnoredAndAllTasksEndsTheChoice)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizTaskSelection* page = ToTaskSelection(*sheet, "tasks1");
    ASSERT_NE(page, nullptr);
    CPexWizAddTasksDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr) << "an empty list opens the dialog";
    CListCtrl& list = *page->GetList();
    struct Case
    {
        QString name;
        const char* message;
        std::vector<CString> rows;
    };
    const Case cases[] = {
        {"", CPexDfnWizAddTasksDlg::kNameText, {}},
        {"sixteen_chars_ok", "", {"SIXTEEN_CHARS_OK"}},
        {"task-one", "", {"SIXTEEN_CHARS_OK", "TASK-ONE"}},
        // The same name again, and with trailing blanks, is the same task.
        {"TASK-ONE", "", {"SIXTEEN_CHARS_OK", "TASK-ONE"}},
        {"task-one  ", "", {"SIXTEEN_CHARS_OK", "TASK-ONE"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name.toStdString());
        AddTask(*dialog, c.name);
        EXPECT_EQ(DialogLine(*dialog), c.message);
        EXPECT_EQ(Tasks(list), c.rows);
    }
    // The field takes 16 characters, so a 17th is never typed.
    AddTask(*dialog, "seventeen_chars_x");
    EXPECT_EQ(Tasks(list).back(), "SEVENTEEN_CHARS_");

    // Remove with nothing selected says so; Remove All empties the list.
    Click(page->GetDlgItem(PexWizTaskIds::kRemoveAll));
    EXPECT_TRUE(Tasks(list).empty());
    Click(page->GetDlgItem(PexWizTaskIds::kRemoveAll));
    EXPECT_EQ(MessageLine(*page), CPexDfnWizTaskSelection::kRemoveNothingText);
    // A removed task can be added again; at 8 the dialog refuses more.
    for (int i = 0; i < 8; ++i)
        AddTask(*dialog, QString("T%1").arg(i));
    EXPECT_EQ(list.GetItemCount(), 8);
    AddTask(*dialog, "T9");
    EXPECT_EQ(DialogLine(*dialog), CPexDfnWizAddTasksDlg::kFullText);
    EXPECT_EQ(list.GetItemCount(), 8);
    Click(page->GetDlgItem(PexWizTaskIds::kRemoveAll));

    // "*ALL" with two tasks listed leaves one row, all tasks, and the finish page.
    AddTask(*dialog, "T1");
    AddTask(*dialog, "T2");
    AddTask(*dialog, "*all");
    ASSERT_NE(Showing<CPexDfnWizFinish>(*sheet), nullptr) << DialogLine(*dialog).GetString();
    EXPECT_EQ(Tasks(list), std::vector<CString>{"*ALL"});
    EXPECT_FALSE(dialog->IsWindowVisible());
    CPexDfnData* data = sheet->GetDefinitionData();
    EXPECT_EQ(data->m_iTaskOption, 0);
    ASSERT_EQ(data->m_arrTasks.size(), 1u);
    EXPECT_EQ(data->m_arrTasks[0].m_strTaskName, "*ALL");
    // Back retraces the pages the user saw.
    Click(sheet->GetButton(ID_WIZBACK));
    EXPECT_EQ(Showing<CPexDfnWizTaskSelection>(*sheet), page);
    Click(sheet->GetButton(ID_WIZBACK));
    EXPECT_NE(Showing<CPexDfnWizJobTaskOptions>(*sheet), nullptr);
}

TEST_F(PexDfnWizTaskSelectionHostTest, NoTasksListedIsReplacedOnOpeningAndAListOfTasksReachesTheHost)
{
    Run("QSYS/RMVPEXDFN DFN(WIZTASKS)");
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizTaskSelection* page = ToTaskSelection(*sheet, "wiztasks");
    ASSERT_NE(page, nullptr);
    CPexWizAddTasksDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    CListCtrl& list = *page->GetList();
    AddTask(*dialog, "*NONE");
    ASSERT_NE(Showing<CPexDfnWizFinish>(*sheet), nullptr);
    EXPECT_EQ(sheet->GetDefinitionData()->m_iTaskOption, 2);
    // Back to the options, a list of tasks again: the lone *NONE row goes when the dialog opens.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Showing<CPexDfnWizTaskSelection>(*sheet), page);
    Click(sheet->GetButton(ID_WIZBACK));
    auto* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobs, nullptr);
    Choose(jobs->GetDlgItem(PexDfnWizIds::kTaskOption), 1);
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_EQ(Showing<CPexDfnWizTaskSelection>(*sheet), page);
    Click(page->GetDlgItem(PexWizTaskIds::kAddTasks));
    EXPECT_TRUE(Tasks(list).empty());
    ASSERT_EQ(ShownDialog(*page), dialog);
    AddTask(*dialog, "smapp");
    AddTask(*dialog, "lic-task");
    EXPECT_EQ(DialogLine(*dialog), "");
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*page).GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "WIZTASKS"));
    ASSERT_EQ(stored.m_arrTasks.size(), 2u);
    EXPECT_EQ(stored.m_arrTasks[0].m_strTaskName, "SMAPP");
    EXPECT_EQ(stored.m_arrTasks[1].m_strTaskName, "LIC-TASK");
    Run("QSYS/RMVPEXDFN DFN(WIZTASKS)");
}
