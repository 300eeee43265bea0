// The collection wizard's event-group page on the demo host, by real events from a trace
// library's menu: a supplied trace type's groups ticked in the list, stored in list order,
// and Finish starting the collection with their events.
#include "PexSessionInfo.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionEvents.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionTraceOptions.h"

namespace
{
class PexWizCollectionEventsHostTest : public PexWizCollectionTest
{
protected:
    static int RowOf(CListCtrl& list, const char* keyword)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemText(row, 1) == keyword)
                return row;
        return -1;
    }
};
} // namespace

TEST_F(PexWizCollectionEventsHostTest, ATraceTypesTickedGroupsAreStoredInListOrderAndReachTheCollection)
{
    using namespace PexWizCollectionIds;
    Run("QSYS/RMVPEXDFN DFN(QDB_OPEN)");
    CPexWizCollectionSheet* sheet = OpenFromLibraryMenu();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ChooseSuppliedType(*sheet, "*DB_OPEN", "wizevt"));
    auto* page = Shown<CPexWizCollectionEvents>(*sheet);
    ASSERT_NE(page, nullptr) << MessageLine(*sheet->GetActivePage()).GetString();
    CPexWizCollectionData& data = *sheet->GetCollectionData();
    CListCtrl& list = *page->GetList();
    ASSERT_EQ(list.GetItemCount(), 34);
    EXPECT_EQ(list.GetItemText(0, 0), "CPU switch");
    EXPECT_EQ(list.GetItemText(33, 1), "*LOCK");
    for (int row = 0; row < list.GetItemCount(); ++row)
        EXPECT_FALSE(list.GetCheck(row)) << row;

    // None ticked stores none and goes on to the jobs and tasks.
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* options = Shown<CPexWizCollectionTraceOptions>(*sheet);
    ASSERT_NE(options, nullptr) << MessageLine(*page).GetString();
    EXPECT_TRUE(data.m_vecEventGroups.empty());

    // Ticked out of order, stored in list order.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Shown<CPexWizCollectionEvents>(*sheet), page);
    TickRow(list, RowOf(list, "*MTXCLNUP"));
    TickRow(list, RowOf(list, "*DISK"));
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_EQ(Shown<CPexWizCollectionTraceOptions>(*sheet), options);
    EXPECT_EQ(data.m_vecEventGroups, (std::vector<CString>{"*DISK", "*MTXCLNUP"}));
    EXPECT_TRUE(data.IsEventGroupSelected("*MTXCLNUP"));

    // All jobs and no tasks; the mutex cleanup group brings its service task along.
    Click(options->GetDlgItem(kAllJobs));
    Click(options->GetDlgItem(kNoTasks));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*options).GetString();
    const CString add = data.BuildAddDefinitionCommand();
    EXPECT_EQ(add.Find("QSYS/ADDPEXDFN DFN(QDB_OPEN) "), 0) << add.GetString();
    EXPECT_GE(add.Find("JOB(*ALL) TASK(MASOSERVICETASK ) "), 0) << add.GetString();
    // The demo host samples at another interval: Yes takes it over.
    const CString question =
        AnswerInline(*finish, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZFINISH)); });
    EXPECT_EQ(question.Find("An active PEX collection is already running on this system"), 0) << question.GetString();
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    EXPECT_TRUE(SessionRunning("WIZEVT", "QDB_OPEN"));
}
