// The trace definition wizard's job selection page and its add-jobs dialog on the demo
// host, by real events: the user's path from the Definitions menu through a list of jobs
// picked live and typed to a definition the host stores; the dialog's filter checks as
// one table; the all-jobs question; the maximum of 8 jobs; the live list unregistered;
// closing and reopening the dialog.
#include "BusyGuard.h"
#include "PexDfnWizSteps.h"
#include "PexWizJobSteps.h"

namespace
{
using PexDfnWizJobSelectionHostTest = PexWizJobSteps<PexDfnWizSelectionTest>;
} // namespace

TEST_F(PexDfnWizJobSelectionHostTest, TheDefinitionsMenuLeadsThroughPickedAndTypedJobsToADefinitionTheHostStores)
{
    Run("QSYS/RMVPEXDFN DFN(WIZJOBS)");
    CPexDfnWizSheet* sheet = OpenFromDefinitionsMenu();
    ASSERT_NE(sheet, nullptr);

    CPexDfnWizJobSelection* page = ToJobSelection(*sheet, "wizjobs");
    ASSERT_NE(page, nullptr);
    // An empty list opens the dialog at once; the live list waits for a refresh.
    CPexWizAddJobsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetLiveList()->GetItemCount(), 0);
    CString name;
    dialog->GetDlgItemText(PexWizJobIds::kJobName, name);
    EXPECT_EQ(name, "QZ*");
    EXPECT_FALSE(dialog->GetDlgItem(PexWizJobIds::kAddSelected)->IsWindowEnabled());

    // The host's QZ* server jobs, one picked.
    ASSERT_GE(RefreshLive(*dialog), 1) << DialogLine(*dialog).GetString();
    CListCtrl& live = *dialog->GetLiveList();
    EXPECT_EQ(live.GetItemText(0, 0).Left(2), "QZ");
    EXPECT_EQ(m_double->lastFilter.jobName, "QZ*");
    EXPECT_EQ(m_double->lastFilter.jobUser, "*ALL");
    ClickRow(live, 0);
    EXPECT_TRUE(dialog->GetDlgItem(PexWizJobIds::kAddSelected)->IsWindowEnabled());
    Click(dialog->GetDlgItem(PexWizJobIds::kAddSelected));
    CListCtrl& jobs = *page->GetList();
    ASSERT_EQ(jobs.GetItemCount(), 1) << DialogLine(*dialog).GetString();
    const CString pickedName = live.GetItemText(0, 0), pickedUser = live.GetItemText(0, 1),
                  pickedNumber = live.GetItemText(0, 2);
    EXPECT_EQ(Row(jobs, 0), (std::vector<CString>{pickedName, pickedUser, pickedNumber, "", "*ALLSBS"}));

    // And a typed filter of a generic name and a user.
    Filter(*dialog, {"qpadev*", "qsecofr", "", "", "qinter"}, PexWizJobIds::kAddFilter);
    ASSERT_EQ(jobs.GetItemCount(), 2) << DialogLine(*dialog).GetString();
    EXPECT_EQ(Row(jobs, 1), (std::vector<CString>{"QPADEV*", "QSECOFR", "*ALL", "", "QINTER"}));
    Click(dialog->GetDlgItem(PexWizJobIds::kClose));
    EXPECT_FALSE(dialog->IsWindowVisible());

    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*page).GetString();
    CPexDfnData* data = sheet->GetDefinitionData();
    ASSERT_EQ(data->m_arrJobs.size(), 2u);
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();

    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "WIZJOBS"));
    ASSERT_EQ(stored.m_arrJobs.size(), 2u);
    EXPECT_EQ(stored.m_arrJobs[0].m_strJobName, pickedName);
    EXPECT_EQ(stored.m_arrJobs[0].m_strJobUser, pickedUser);
    EXPECT_EQ(stored.m_arrJobs[0].m_strJobNumber, pickedNumber);
    EXPECT_EQ(stored.m_arrJobs[1].m_strJobName, "QPADEV*");
    EXPECT_EQ(stored.m_arrJobs[1].m_strJobUser, "QSECOFR");
    EXPECT_EQ(stored.m_arrJobs[1].m_strSubsystem, "QINTER");
    Run("QSYS/RMVPEXDFN DFN(WIZJOBS)");
}

TEST_F(PexDfnWizJobSelectionHostTest, TypedFiltersAreCheckedFieldByFieldAndARepeatedJobIsIgnored)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizJobSelection* page = ToJobSelection(*sheet, "jobcheck");
    ASSERT_NE(page, nullptr);
    CPexWizAddJobsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    CListCtrl& jobs = *page->GetList();
    struct Case
    {
        std::vector<QString> fields;
        const char* message;
        int rows;
    };
    const Case cases[] = {
        {{"*"}, CPexDfnWizAddJobsDlg::kJobNameText, 0},
        {{"A*B"}, CPexDfnWizAddJobsDlg::kJobNameText, 0},
        {{"QZ*", "Q*Z"}, CPexDfnWizAddJobsDlg::kJobUserText, 0},
        {{"QZ*", "", "12345"}, CPexDfnWizAddJobsDlg::kJobNumberText, 0},
        {{"QZ*", "", "", "1USER"}, CPexDfnWizAddJobsDlg::kCurrentUserText, 0},
        {{"QZ*", "", "", "", "9SBS"}, CPexDfnWizAddJobsDlg::kSubsystemText, 0},
        // Six letters pass as a number; the current user is checked but not kept.
        {{"qz*", "", "abcdef", "qpgmr"}, "", 1},
        // A user alone names the job *N.
        {{"", "qpgmr"}, "", 2},
        // The same job in another subsystem is the same job.
        {{"QZ*", "", "ABCDEF", "", "QSYSWRK"}, "", 2},
        {{"*ALL", "QPGMR", "*ALL", "*ALL", "*ALLSBS"}, "", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields.front().toStdString() + " " + std::to_string(c.rows));
        Filter(*dialog, c.fields, PexWizJobIds::kAddFilter);
        EXPECT_EQ(DialogLine(*dialog), c.message);
        EXPECT_EQ(jobs.GetItemCount(), c.rows);
    }
    ASSERT_EQ(jobs.GetItemCount(), 2);
    EXPECT_EQ(Row(jobs, 0), (std::vector<CString>{"QZ*", "*ALL", "ABCDEF", "", "*ALLSBS"}));
    EXPECT_EQ(Row(jobs, 1), (std::vector<CString>{"*N", "QPGMR", "*ALL", "", "*ALLSBS"}));

    // All jobs over a list asks first: No keeps the rows, Yes leaves the all-jobs row alone.
    Type(dialog->GetDlgItem(PexWizJobIds::kSubsystem), QString());
    Type(dialog->GetDlgItem(PexWizJobIds::kJobUser), QString());
    Type(dialog->GetDlgItem(PexWizJobIds::kJobNumber), QString());
    Type(dialog->GetDlgItem(PexWizJobIds::kJobName), QString());
    EXPECT_EQ(AnswerDialog(*dialog, ID_MESSAGE_BAR_NO, [&] { Click(dialog->GetDlgItem(PexWizJobIds::kAddFilter)); }),
              CPexDfnWizAddJobsDlg::kReplaceQuestion);
    EXPECT_EQ(jobs.GetItemCount(), 2);
    EXPECT_EQ(AnswerDialog(*dialog, ID_MESSAGE_BAR_YES, [&] { Click(dialog->GetDlgItem(PexWizJobIds::kAddFilter)); }),
              CPexDfnWizAddJobsDlg::kReplaceQuestion);
    ASSERT_EQ(jobs.GetItemCount(), 1);
    EXPECT_EQ(Row(jobs, 0), (std::vector<CString>{"*ALL", "*ALL", "*ALL", "", "*ALLSBS"}));
    EXPECT_TRUE(page->IsAllJobsSelected());
    Filter(*dialog, {"QZ*"}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(DialogLine(*dialog), CPexDfnWizAddJobsDlg::kAllJobsSelectedText);
    EXPECT_EQ(jobs.GetItemCount(), 1);

    // A hierarchical statistics definition refuses the all-jobs row on Next; a flat one passes.
    CPexDfnData* data = sheet->GetDefinitionData();
    data->m_iDtaOrg = 1;
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), page);
    EXPECT_EQ(MessageLine(*page), CPexDfnWizJobSelection::kHierAllJobsText);
    data->m_iDtaOrg = 0;

    // Remove with nothing selected says so; a removed job can be added again.
    Click(page->GetDlgItem(PexWizJobIds::kRemoveAll));
    EXPECT_TRUE(page->IsJobListEmpty());
    Click(page->GetDlgItem(PexWizJobIds::kRemoveAll));
    EXPECT_EQ(MessageLine(*page), CPexDfnWizJobSelection::kRemoveNothingText);
    Filter(*dialog, {"QZ*"}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(jobs.GetItemCount(), 1);
    ClickRow(jobs, 0);
    EXPECT_TRUE(page->GetDlgItem(PexWizJobIds::kRemove)->IsWindowEnabled());
    Click(page->GetDlgItem(PexWizJobIds::kRemove));
    EXPECT_TRUE(page->IsJobListEmpty());
    EXPECT_FALSE(page->GetDlgItem(PexWizJobIds::kRemove)->IsWindowEnabled());
    Filter(*dialog, {"QZ*"}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(jobs.GetItemCount(), 1);

    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(Showing<CPexDfnWizFinish>(*sheet), nullptr) << MessageLine(*page).GetString();
    ASSERT_EQ(data->m_arrJobs.size(), 1u);
    EXPECT_EQ(data->m_arrJobs[0].m_strJobName, "QZ*");
    EXPECT_EQ(data->m_arrJobs[0].m_strSubsystem, "*ALLSBS");
}

TEST_F(PexDfnWizJobSelectionHostTest, PickedJobsStopAtEightTheDialogKeepsItsStateAndAnUnregisteredListSaysSo)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizJobSelection* page = ToJobSelection(*sheet, "jobmax");
    ASSERT_NE(page, nullptr);
    CPexWizAddJobsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    CListCtrl& jobs = *page->GetList();

    // Nothing picked yet.
    Click(dialog->GetDlgItem(PexWizJobIds::kAddSelected));
    EXPECT_EQ(jobs.GetItemCount(), 0);
    ASSERT_GE(RefreshLive(*dialog), 1);
    CListCtrl& live = *dialog->GetLiveList();
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(page->AddJob(CString::Formatted("JOB%d", i), "QUSER", "*ALL", "", ""));
    // With 7 rows one pick fits; the next finds the list full and says so.
    ClickRow(live, 0);
    Click(dialog->GetDlgItem(PexWizJobIds::kAddSelected));
    EXPECT_EQ(jobs.GetItemCount(), 8);
    EXPECT_TRUE(page->IsJobListFull());
    ASSERT_TRUE(page->AddJob("JOB0", "QUSER", "*ALL", "", "QBATCH") == FALSE) << "a repeat, not a ninth";
    Filter(*dialog, {"NINTH"}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(MessageLine(*page), "Cannot add job NINTH/*ALL/*ALL to the list of jobs.  The maximum is 8 jobs.");
    Type(dialog->GetDlgItem(PexWizJobIds::kJobName), "QZ*");
    Click(page->GetDlgItem(PexWizJobIds::kRemoveAll));
    EXPECT_TRUE(page->IsJobListEmpty());
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(page->AddJob(CString::Formatted("FULL%d", i), "QUSER", "*ALL", "", ""));
    ClickRow(live, 0);
    Click(dialog->GetDlgItem(PexWizJobIds::kAddSelected));
    EXPECT_EQ(DialogLine(*dialog), CPexDfnWizAddJobsDlg::kMaximumText);
    EXPECT_EQ(jobs.GetItemCount(), 8);

    // Closed and opened again: the same filters and live rows.
    const int liveRows = live.GetItemCount();
    Type(dialog->GetDlgItem(PexWizJobIds::kJobUser), "QUSER");
    Click(dialog->GetDlgItem(PexWizJobIds::kClose));
    EXPECT_FALSE(dialog->IsWindowVisible());
    Click(page->GetDlgItem(PexWizJobIds::kAddJobs));
    ASSERT_EQ(ShownDialog(*page), dialog);
    CString user;
    dialog->GetDlgItemText(PexWizJobIds::kJobUser, user);
    EXPECT_EQ(user, "QUSER");
    EXPECT_EQ(dialog->GetLiveList()->GetItemCount(), liveRows);

    // Without a live list behind it, a refresh shows the list's error text.
    ActiveJobListDouble::Remove();
    Type(dialog->GetDlgItem(PexWizJobIds::kJobUser), QString());
    Click(dialog->GetDlgItem(PexWizJobIds::kRefresh));
    EXPECT_EQ(DialogLine(*dialog), CActiveJobList::kBuildError);
    // Reset to defaults puts QZ* back.
    Type(dialog->GetDlgItem(PexWizJobIds::kJobName), "ABC");
    Click(dialog->GetDlgItem(PexWizJobIds::kResetDefaults));
    CString name;
    dialog->GetDlgItemText(PexWizJobIds::kJobName, name);
    EXPECT_EQ(name, "QZ*");
}

// While the dialog is busy (a refresh still running) each of its commands does nothing
// but say so, naming itself, in the dialog's line. (Adding the picked jobs waits for a
// pick, so its button is not enabled here.)
TEST_F(PexDfnWizJobSelectionHostTest, EveryCommandOfABusyDialogIsRefusedWithItsName)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizJobSelection* page = ToJobSelection(*sheet, "jobbusy");
    ASSERT_NE(page, nullptr);
    CPexWizAddJobsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    Type(dialog->GetDlgItem(PexWizJobIds::kJobName), "BUSYJOB");
    const std::pair<int, const char*> commands[] = {
        {PexWizJobIds::kAddFilter, "OnAddFilter"}, {PexWizJobIds::kRefresh, "OnRefresh"},
        {PexWizJobIds::kReset, "OnReset"},         {PexWizJobIds::kResetDefaults, "OnReset2"},
        {PexWizJobIds::kClose, "OnClose"},
    };
    {
        CBusyGuard<CVantrelDlg> busy(dialog, FALSE);
        for (const auto& command : commands)
        {
            SCOPED_TRACE(command.second);
            Click(dialog->GetDlgItem(command.first));
            EXPECT_EQ(DialogLine(*dialog),
                      CString(CPexWizAddJobsDlg::kBusyText) + "CPexDfnWizAddJobsDlg::" + command.second);
        }
    }
    EXPECT_TRUE(dialog->IsWindowVisible()) << "Close did nothing";
    EXPECT_EQ(page->GetList()->GetItemCount(), 0) << "nothing was added";
    CString typed;
    dialog->GetDlgItemText(PexWizJobIds::kJobName, typed);
    EXPECT_EQ(typed, "BUSYJOB") << "nothing was reset";
    Click(dialog->GetDlgItem(PexWizJobIds::kClose));
    EXPECT_FALSE(dialog->IsWindowVisible()) << "no longer busy, Close hides it";
}
