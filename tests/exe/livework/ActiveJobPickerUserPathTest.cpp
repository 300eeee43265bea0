// The add-jobs dialogs' live lists over the host explorer's job source, on the real main window
// and the demo host by real events: the trace definition wizard's and the job-wait wizard's job
// pages → their dialogs → Refresh with every filter empty lists each active job of the host; the
// job-queue kind lists a job waiting on a held queue. And the source's statement for the
// dialog's filters.
#include "ActiveJobPickerSource.h"
#include "HostObjects.h"
#include "PexDfnWizSteps.h"
#include "PexWizJobSteps.h"
#include "Trace.h"
#include "VKWizAddJobsDlg.h"
#include "VKWizData.h"
#include "VKWizSelectionSteps.h"

#include <QtCore/QSet>

namespace
{
class ActiveJobPickerUserPathTest : public PexWizJobSteps<PexDfnWizSelectionTest>
{
protected:
    void SetUp() override
    {
        PexWizJobSteps::SetUp();
        // As the program's start: the explorer registers the dialogs' job source.
        InstallHostObjects();
    }
    // The definition wizard from its menu, on to the job page of a new definition of the name,
    // and its add-jobs dialog; null, with the failure noted, else.
    CPexWizAddJobsDlg* OpenAddJobsDialog(const char* name)
    {
        CPexDfnWizSheet* sheet = OpenFromDefinitionsMenu();
        EXPECT_NE(sheet, nullptr);
        CPexDfnWizJobSelection* page = sheet ? ToJobSelection(*sheet, name) : nullptr;
        EXPECT_NE(page, nullptr);
        return page ? ShownDialog(*page) : nullptr;
    }
    // "NUMBER/USER/NAME" of each row of the list, as a set.
    static QSet<QString> ListedJobs(CListCtrl& list)
    {
        QSet<QString> jobs;
        for (int row = 0; row < list.GetItemCount(); ++row)
            jobs << (list.GetItemText(row, 2) + "/" + list.GetItemText(row, 1) + "/" + list.GetItemText(row, 0)).Q();
        return jobs;
    }
    // The host's job names of the statement, as a set.
    QSet<QString> HostJobs(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 0, m_window.get(), rows)) << sql.GetString();
        QSet<QString> jobs;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            jobs << CString(rows.Value(i, "JOB_NAME")).Trim().Q();
        return jobs;
    }
    // Refreshes the dialog's list with empty filters until it shows what the host lists at
    // that moment (server jobs come and go with the connections).
    bool ListsWhatTheHostHas(CPexWizAddJobsDlg& dialog, const CString& hostSql, QSet<QString>& host,
                             QSet<QString>& listed)
    {
        for (int attempt = 0; attempt < 10; ++attempt)
        {
            Filter(dialog, {}, PexWizJobIds::kRefresh);
            PumpUntil([&] { return !dialog.IsBusy(); }, 30000);
            listed = ListedJobs(*dialog.GetLiveList());
            host = HostJobs(hostSql);
            if (!host.isEmpty() && listed == host)
                return true;
        }
        return false;
    }
};
} // namespace

TEST_F(ActiveJobPickerUserPathTest, TheAddJobsDialogListsEveryActiveJobAndTheJobsOnAHeldQueue)
{
    CPexWizAddJobsDlg* dialog = OpenAddJobsDialog("pickjobs");
    ASSERT_NE(dialog, nullptr);

    QSet<QString> host;
    QSet<QString> listed;
    EXPECT_TRUE(ListsWhatTheHostHas(*dialog, "SELECT JOB_NAME FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X", host, listed))
        << "host: " << QStringList(host.values()).join(", ").toStdString()
        << "\nlisted: " << QStringList(listed.values()).join(", ").toStdString() << "\n"
        << DialogLine(*dialog).GetString();
    EXPECT_GT(host.size(), 5) << "the demo's subsystems, server and user jobs";
    // The current user, subsystem and status columns carry the host's values.
    CListCtrl& live = *dialog->GetLiveList();
    bool subsystems = false;
    for (int row = 0; row < live.GetItemCount(); ++row)
    {
        EXPECT_FALSE(live.GetItemText(row, 5).IsEmpty()) << live.GetItemText(row, 0).GetString();
        subsystems = subsystems || live.GetItemText(row, 4) == "QUSRWRK";
    }
    EXPECT_TRUE(subsystems) << "the server jobs run in QUSRWRK";

    // A job submitted to the held night queue waits there; the job-queue kind lists it.
    ASSERT_EQ(Run("QSYS/SBMJOB CMD(DLYJOB DLY(1)) JOB(PICKME) JOBQ(QGPL/QZKMNIGHT)"), 0);
    Choose(dialog->GetDlgItem(PexWizJobIds::kJobKind), 1);
    EXPECT_TRUE(ListsWhatTheHostHas(*dialog,
                                    "SELECT JOB_NAME FROM TABLE(QSYS2.JOB_INFO('*JOBQ', '*ALL', '*ALL', '*ALL', "
                                    "'*ALL')) X",
                                    host, listed))
        << "listed: " << QStringList(listed.values()).join(", ").toStdString() << "\n"
        << DialogLine(*dialog).GetString();
    bool waiting = false;
    for (const QString& job : listed)
        waiting = waiting || job.endsWith("/PICKME");
    EXPECT_TRUE(waiting) << QStringList(listed.values()).join(", ").toStdString();
    EXPECT_EQ(CVantrelPreferences::GetString("ActiveJobsStatus", ""), "*JOBQ");
    Run("QSYS/CLRJOBQ JOBQ(QGPL/QZKMNIGHT)");
}

// The dialog's Reset asks the host to restart the elapsed statistics: an hour on, the host's
// elapsed time of the lists' connection is that hour; after Reset it starts again at 0.
TEST_F(ActiveJobPickerUserPathTest, ResetMakesTheHostsElapsedValuesStartAgainAtZero)
{
    CPexWizAddJobsDlg* dialog = OpenAddJobsDialog("resetjobs");
    ASSERT_NE(dialog, nullptr);
    Filter(*dialog, {}, PexWizJobIds::kRefresh);
    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsBusy(); }, 30000));
    const auto elapsed = [&]
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT MAX(ELAPSED_TIME) AS ELAPSED FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X", {}, 0,
            m_window.get(), rows));
        return rows.rows.empty() ? -1.0 : CString(rows.Value(0, "ELAPSED")).Trim().Q().toDouble();
    };
    ASSERT_EQ(Control("clock hold"), "ok");
    ASSERT_EQ(Control("clock 3600"), "ok");
    EXPECT_GE(elapsed(), 3600.0) << "counted from the list's first read";
    Filter(*dialog, {}, PexWizJobIds::kReset);
    EXPECT_TRUE(PumpUntil([&] { return !dialog->IsBusy(); }, 30000));
    EXPECT_GT(dialog->GetLiveList()->GetItemCount(), 0) << DialogLine(*dialog).GetString();
    EXPECT_EQ(elapsed(), 0.0) << "the host's clock stands still: a reset starts at 0";
    Control("clock 0");
}

namespace
{
class JobWaitPickerUserPathTest : public VKWizSelectionSteps
{
protected:
    void SetUp() override
    {
        VKWizSelectionSteps::SetUp();
        // As the program's start: the trace part hands the wizard its picker, the explorer the
        // picker's jobs.
        InstallTrace();
        InstallHostObjects();
    }
};
} // namespace

TEST_F(JobWaitPickerUserPathTest, TheJobWaitWizardsAddJobsDialogListsEveryActiveJob)
{
    CVKWizJobSelection* page = SelectionPage();
    ASSERT_NE(page, nullptr);
    auto* dialog = OpenDialog<CVKWizAddJobsDlg>(*page, CVKWizData::kSelectJob);
    ASSERT_NE(dialog, nullptr);
    auto* list = dynamic_cast<CListCtrl*>(dialog->GetDlgItem(VKWizIds::kJobsList));
    ASSERT_NE(list, nullptr);
    QSet<QString> host;
    QSet<QString> listed;
    bool same = false;
    for (int attempt = 0; attempt < 10 && !same; ++attempt)
    {
        for (int field : {VKWizIds::kJobsJobName, VKWizIds::kJobsJobUser, VKWizIds::kJobsJobNumber,
                          VKWizIds::kJobsCurrentUser, VKWizIds::kJobsSubsystem})
            TypeText(dialog->GetDlgItem(field), "");
        ClickControl(dialog->GetDlgItem(VKWizIds::kJobsRefresh));
        listed.clear();
        for (int row = 0; row < list->GetItemCount(); ++row)
        {
            CString number = list->GetItemText(row, 2);
            number.Remove(',');
            listed << (number + "/" + list->GetItemText(row, 1) + "/" + list->GetItemText(row, 0)).Q();
        }
        LookupRows rows;
        ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT JOB_NAME FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X", {}, 0,
                                                m_window.get(), rows));
        host.clear();
        for (size_t i = 0; i < rows.rows.size(); ++i)
            host << CString(rows.Value(i, "JOB_NAME")).Trim().Q();
        same = !host.isEmpty() && listed == host;
    }
    EXPECT_TRUE(same) << "host: " << QStringList(host.values()).join(", ").toStdString()
                      << "\nlisted: " << QStringList(listed.values()).join(", ").toStdString();
    ClickControl(dialog->GetDlgItem(VKWizIds::kJobsClose));
}

// The dialog's filters become the active-jobs list's in its picker form: an empty current user
// is any user, a reset asks the host to restart the elapsed statistics.
TEST(ActiveJobPickerSource, TheDialogsFiltersMakeThePickerStatement)
{
    ActiveJobFilter filter;
    filter.jobName = "QZ*";
    filter.jobUser = "*ALL";
    filter.jobNumber = "*ALL";
    const CString plain = CFolderWRKACTJOB::Statement(PickerJobFilter(filter), true, false, "CPUPCT DESC");
    EXPECT_LT(plain.Find("CURRENT_USER_LIST_FILTER"), 0) << plain.GetString();
    EXPECT_LT(plain.Find("RESET_STATISTICS"), 0);
    EXPECT_GE(plain.Find("JOB_NAME_FILTER => 'QZ*'"), 0) << plain.GetString();

    filter.reset = true;
    filter.currentUser = "QSECOFR";
    filter.subsystem = "QINTER";
    const CString reset = CFolderWRKACTJOB::Statement(PickerJobFilter(filter), true, filter.reset, "CPUPCT DESC");
    EXPECT_GE(reset.Find(", RESET_STATISTICS => 'YES'"), 0) << reset.GetString();
    EXPECT_GE(reset.Find("CURRENT_USER_LIST_FILTER => 'QSECOFR'"), 0);
    EXPECT_GE(reset.Find("SUBSYSTEM_LIST_FILTER => 'QINTER'"), 0);

    filter.fromJobQueues = true;
    EXPECT_EQ(PickerJobFilter(filter).status, "*JOBQ");
}
