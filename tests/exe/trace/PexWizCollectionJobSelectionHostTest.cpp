// The collection wizard's job selection page and its add-jobs dialog on the demo host, by
// real events from a trace library's menu: a statistics collection's jobs typed and picked
// live up to the maximum, then Finish starts the collection with them; the dialog's
// collection rules for the all-jobs filter as a table.
#include "PexSessionInfo.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionJobSelection.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionTraceOptions.h"
#include "PexWizJobSteps.h"

#include <QtCore/QRegularExpression>

namespace
{
class PexWizCollectionJobSelectionHostTest : public PexWizJobSteps<PexWizCollectionTest>
{
protected:
    // The supplied type's job selection page, reached through a list of jobs on the trace
    // options page; the add-jobs dialog opens over it.
    CPexWizCollectionJobSelection* ToJobSelection(const char* type, const char* name)
    {
        CPexWizCollectionSheet* sheet = OpenFromLibraryMenu();
        if (!sheet || !ChooseSuppliedType(*sheet, type, name))
            return nullptr;
        auto* options = Shown<CPexWizCollectionTraceOptions>(*sheet);
        if (!options)
            return nullptr;
        Click(options->GetDlgItem(PexWizCollectionIds::kListOfJobs));
        Click(sheet->GetButton(ID_WIZNEXT));
        return Shown<CPexWizCollectionJobSelection>(*sheet);
    }
};
} // namespace

TEST_F(PexWizCollectionJobSelectionHostTest, TypedAndPickedJobsReachTheCollectionTheHostStarts)
{
    const PexWizJobRules& rules = PexWizJobRuleSets::kCollection;
    Run("QSYS/RMVPEXDFN DFN(QSTATSFLAT)");
    CPexWizCollectionJobSelection* page = ToJobSelection("*STATSFLAT", "wizjob");
    ASSERT_NE(page, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    CPexWizAddJobsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr) << "an empty list opens the dialog";
    CString title;
    dialog->GetWindowText(title);
    EXPECT_NE(CString(title).MakeUpper().Find(CString(kSystem).MakeUpper()), -1) << title.GetString();
    CListCtrl& jobs = *page->GetList();
    EXPECT_EQ(jobs.GetHeaderCtrl()->GetItemCount(), 3);

    // Typed filters: empty fields read as *ALL, current user and subsystem play no part.
    struct Case
    {
        std::vector<QString> fields;
        const char* message;
        std::vector<CString> row;
    };
    const Case cases[] = {
        {{"*"}, rules.jobNameText, {}},
        {{"A*B"}, rules.jobNameText, {}},
        {{"QZ*", "Q*Z"}, rules.jobUserText, {}},
        {{"QZ*", "", "12345"}, rules.jobNumberText, {}},
        {{"", " qsecofr "}, "", {"*ALL", "QSECOFR", "*ALL"}},
        {{"qz*", "", "abcdef", "1USER", "9SBS"}, "", {"QZ*", "*ALL", "ABCDEF"}},
        {{"qz*", "", "abcdef"}, "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields.front().toStdString());
        const int before = jobs.GetItemCount();
        Filter(*dialog, c.fields, PexWizJobIds::kAddFilter);
        EXPECT_EQ(DialogLine(*dialog), c.message);
        ASSERT_EQ(jobs.GetItemCount(), before + (c.row.empty() ? 0 : 1));
        if (!c.row.empty())
        {
            EXPECT_EQ(Row(jobs, before, 3), c.row);
        }
    }
    Click(page->GetDlgItem(PexWizJobIds::kRemove));
    EXPECT_EQ(MessageLine(*page), "") << "nothing selected, nothing said";
    EXPECT_EQ(jobs.GetItemCount(), 2);

    // The live list: a refresh says when; with 6 rows three picks add two, then the maximum.
    Type(dialog->GetDlgItem(PexWizJobIds::kJobName), "QZ*");
    Type(dialog->GetDlgItem(PexWizJobIds::kJobNumber), QString());
    ASSERT_GE(RefreshLive(*dialog), 3);
    EXPECT_TRUE(QString(DialogLine(*dialog).GetString())
                    .contains(QRegularExpression("^List refreshed on \\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{3}$")))
        << DialogLine(*dialog).GetString();
    for (int i = 0; i < 4; ++i)
        Filter(*dialog, {QString("JOB%1").arg(i), "QUSER"}, PexWizJobIds::kAddFilter);
    ASSERT_EQ(jobs.GetItemCount(), 6);
    CListCtrl& live = *dialog->GetLiveList();
    ClickRow(live, 0);
    ClickRow(live, 1, Qt::ControlModifier);
    ClickRow(live, 2, Qt::ControlModifier);
    ASSERT_EQ(live.GetSelectedCount(), 3u);
    Click(dialog->GetDlgItem(PexWizJobIds::kAddSelected));
    EXPECT_EQ(DialogLine(*dialog), rules.maximumSelectedText);
    ASSERT_EQ(jobs.GetItemCount(), 8);
    EXPECT_EQ(jobs.GetItemText(6, 0), live.GetItemText(0, 0));
    Filter(*dialog, {"NINTH"}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(MessageLine(*page), "Cannot add job NINTH/*ALL/*ALL to the list.  The maximum is 8.");

    // Next writes the rows; Finish adds the definition with them and starts it.
    Click(dialog->GetDlgItem(PexWizJobIds::kClose));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*page).GetString();
    CPexWizCollectionData& data = *sheet->GetCollectionData();
    ASSERT_EQ(data.m_vecJobs.size(), 8u);
    EXPECT_EQ(data.m_vecJobs[1].m_strJobNumber, "ABCDEF");
    EXPECT_GE(finish->m_strText.Find("JOB(*ALL/QSECOFR/*ALL ABCDEF/*ALL/QZ* "), 0) << finish->m_strText.GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    EXPECT_TRUE(SessionRunning("WIZJOB", "QSTATSFLAT"));
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) MBR(QSTATSFLAT)"), 0);
}

// The filter of all job names and users: refused for the hierarchical statistics types,
// otherwise the all-jobs row, after which every filter is refused. The type is read each
// time the dialog opens.
TEST_F(PexWizCollectionJobSelectionHostTest, TheAllJobsFilterFollowsTheTypeAndStopsEveryLaterFilter)
{
    CPexWizCollectionJobSelection* page = ToJobSelection("*STATSHIER", "wizhier");
    ASSERT_NE(page, nullptr);
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    CPexWizAddJobsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    CListCtrl& jobs = *page->GetList();

    Filter(*dialog, {"", "", "123456"}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(DialogLine(*dialog), CPexWizAddJobsDlg::kAllJobsRefusedText);
    EXPECT_EQ(jobs.GetItemCount(), 0);
    Click(dialog->GetDlgItem(PexWizJobIds::kClose));
    // An empty list cannot go on.
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), page);
    EXPECT_EQ(MessageLine(*page), PexWizJobRuleSets::kCollection.emptyText);
    ASSERT_EQ(ShownDialog(*page), dialog) << "and opens the dialog again";

    sheet->GetCollectionData()->m_strName = "*STATSFLAT";
    Click(dialog->GetDlgItem(PexWizJobIds::kClose));
    Click(page->GetDlgItem(PexWizJobIds::kAddJobs));
    ASSERT_EQ(ShownDialog(*page), dialog);
    Filter(*dialog, {}, PexWizJobIds::kAddFilter);
    ASSERT_EQ(jobs.GetItemCount(), 1);
    EXPECT_EQ(Row(jobs, 0, 3), (std::vector<CString>{"*ALL", "*ALL", "*ALL"}));
    for (const std::vector<QString>& fields : {std::vector<QString>{"QZ*"}, std::vector<QString>{}})
    {
        Filter(*dialog, fields, PexWizJobIds::kAddFilter);
        EXPECT_EQ(DialogLine(*dialog), CPexWizAddJobsDlg::kAllJobsListedText);
        EXPECT_EQ(jobs.GetItemCount(), 1);
    }
    // Removed, the same job can be added again.
    Click(page->GetDlgItem(PexWizJobIds::kRemoveAll));
    EXPECT_EQ(jobs.GetItemCount(), 0);
    Filter(*dialog, {}, PexWizJobIds::kAddFilter);
    EXPECT_EQ(jobs.GetItemCount(), 1);
}
