// The trace job browser over TRACE1 on the demo host, run for real and clicked: no row,
// one job thread, the task of no job (type X) and three rows chosen, each written into the
// record as the analysis parameters read it; a catalogue without the jobs report leaves
// the list empty.
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PexAnalysisParameters.h"
#include "PexBrowseJobsDlg.h"
#include "PexBrowseJobsParms.h"
#include "TraceHostSuite.h"
#include "ViewerDialogSteps.h"

#include <gtest/gtest.h>

namespace
{
class TraceJobBrowserHostTest : public TraceHostSuite
{
protected:
    // The dialog run with the rows clicked (the first plainly, the others with Ctrl) and OK
    // clicked: its result, the rows it listed and its message line after OK.
    struct Outcome
    {
        INT_PTR result = 0;
        int listed = -1;
        CString message;
    };
    Outcome Choose(CPexBrowseJobsParms& parms, const std::vector<int>& rows, const CString& dataSource = CString())
    {
        Outcome outcome;
        CPexBrowseJobsDlg dialog(m_window.get(), &parms, "PEXLAB", "TRACE1", dataSource, FALSE);
        outcome.result = RunModalWithStep<CPexBrowseJobsDlg>(
            dialog,
            [&](CPexBrowseJobsDlg& shown)
            {
                if (dataSource.IsEmpty())
                {
                    EXPECT_TRUE(PumpUntil(
                        [&] {
                            return shown.GetListDataManager() && !shown.IsSQLRunning() &&
                                   shown.m_list.GetItemCount() == 4;
                        },
                        30000))
                        << shown.m_list.GetItemCount();
                }
                outcome.listed = shown.m_list.GetItemCount();
                for (size_t i = 0; i < rows.size(); ++i)
                    ListRowMouse::ClickRow(shown.m_list, rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
                ClickDialogControl(shown, IDOK);
                if (shown.GetSafeHwnd() && shown.IsWindowVisible())
                    outcome.message = DialogMessage(shown);
            });
        return outcome;
    }
};
} // namespace

TEST_F(TraceJobBrowserHostTest, OneJobIsWrittenIntoTheRecordWithItsThreadType)
{
    // The report's order: the job threads by job and thread, then the task of no job.
    const struct
    {
        int row;
        const char* job;
        const char* user;
        const char* number;
        const char* thread;
        const char* taskCount;
        int notX;
    } cases[] = {
        {0, "ORDENTRY", "ANALYST", "012345", "0000002A", "0000000000000000", 1},
        {2, "QZDASOINIT", "QUSER", "012350", "00000010", "0000000000000002", 1},
        {3, "", "", "", "00000000", "0000000000000003", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        CPexBrowseJobsParms parms;
        parms.m_strSystem = kSystem;
        parms.m_strLibrary = "PEXLAB";
        parms.m_bMultipleJobs = 1;
        const Outcome outcome = Choose(parms, {c.row});
        ASSERT_EQ(outcome.result, IDOK) << outcome.message.GetString();
        EXPECT_EQ(parms.m_bMultipleJobs, 0);
        EXPECT_EQ(parms.m_strJobName, c.job);
        EXPECT_EQ(parms.m_strJobUser, c.user);
        EXPECT_EQ(parms.m_strJobNumber, c.number);
        EXPECT_EQ(parms.m_strThreadID, c.thread);
        EXPECT_EQ(parms.m_strTaskCount, c.taskCount);
        EXPECT_EQ(parms.m_bThreadTypeNotX, c.notX);
        EXPECT_TRUE(parms.m_jobs.empty());
    }
    CPexBrowseJobsParms parms;
    parms.m_strSystem = kSystem;
    ASSERT_EQ(Choose(parms, {0}).result, IDOK);
    EXPECT_EQ(PexAnalysisParameters::SelectedJobs(parms),
              "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '0000000000000000', "
              "'ORDENTRY  ANALYST   0123450000002A        0000000000000000'");
}

TEST_F(TraceJobBrowserHostTest, SeveralRowsReplaceTheRecordsJobsInListOrderAndNoRowKeepsTheDialogOpen)
{
    CPexBrowseJobsParms parms;
    parms.m_strSystem = kSystem;
    CJobData stale;
    stale.m_strJobName = "OLDJOB";
    parms.m_jobs.push_back(stale);
    const Outcome none = Choose(parms, {});
    EXPECT_EQ(none.result, IDCANCEL);
    EXPECT_EQ(none.message, CPexBrowseJobsDlg::kSelectJob);
    ASSERT_EQ(parms.m_jobs.size(), 1u) << "a cancelled browse leaves the record";

    ASSERT_EQ(Choose(parms, {3, 0, 1}).result, IDOK);
    EXPECT_EQ(parms.m_bMultipleJobs, 1);
    ASSERT_EQ(parms.m_jobs.size(), 3u);
    const char* const names[] = {"ORDENTRY", "ORDENTRY", ""};
    const char* const threads[] = {"0000002A", "0000002B", "00000000"};
    const char* const types[] = {"T", "T", "X"};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(parms.m_jobs[i].m_strJobName, names[i]);
        EXPECT_EQ(parms.m_jobs[i].m_strThreadIDs, threads[i]);
        EXPECT_EQ(parms.m_jobs[i].m_strThreadType, types[i]);
    }
    EXPECT_EQ(parms.m_jobs[1].m_strTaskCount, "0000000000000001");
    // One call's line a job, in the list's order.
    const CString lines = PexAnalysisParameters::SelectedJobs(parms);
    CString counted = lines;
    EXPECT_EQ(counted.Replace("\r\n", "\n"), 3) << lines.GetString();
    EXPECT_EQ(lines.Right(19), "0000000000000003'\r\n") << "the rows clicked last to first come in list order";
    EXPECT_NE(lines.Find("\r\n'<<LIBRARYXYZ>>', '<<COLLECTION>>', '0000000000000001', "
                         "'ORDENTRY  ANALYST   0123450000002B        0000000000000001'\r\n"),
              -1)
        << lines.GetString();
}

TEST_F(TraceJobBrowserHostTest, WithoutTheJobsReportTheListStaysEmptyAndOkAsksForAJob)
{
    CPexBrowseJobsParms parms;
    parms.m_strSystem = kSystem;
    const Outcome outcome = Choose(parms, {}, "LOCAL_VANTREL_NOSUCH");
    EXPECT_EQ(outcome.listed, 0);
    EXPECT_EQ(outcome.result, IDCANCEL);
    EXPECT_EQ(outcome.message, CPexBrowseJobsDlg::kSelectJob);
}
