// The live-job sheet from the host explorer's active jobs on the main window and the demo host
// (seed 1): a job row's Properties open it on the details page, whose header and rows say what
// the host's job information says; a second refresh while the first is read is refused and the
// first's rows still come; a format the host refuses leaves out only its rows; an ended job's
// refresh shows the host's message and the sheet never counts as loaded again.
#include "HostObjectsUserPath.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "CComboBox.h"
#include "FolderJob.h"
#include "LiveWork.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <map>

namespace
{
class ActiveJobSheetUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        InstallLiveWork();
    }
    void TearDown() override
    {
        Control("refuse none");
        Control("delay 0");
        CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CActiveJobSheet*>(sheet) && sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        HostObjectsUserPath::TearDown();
    }

    // Work management → Active jobs, the first job's Properties: its sheet, once the details
    // page has its rows.
    CActiveJobSheet* OpenFirstJob()
    {
        OpenWorkList("Active jobs");
        if (HasFatalFailure())
            return nullptr;
        EXPECT_TRUE(PumpUntil([&] { return RowsSettled() && !m_list->GetFolderArray().empty(); }, 60000));
        if (m_list->GetFolderArray().empty() || !dynamic_cast<CFolderJob*>(m_list->GetFolderArray().front()))
            return nullptr;
        CActiveJobSheet* sheet = OpenedJobSheet(0);
        if (sheet)
        {
            EXPECT_TRUE(PumpUntil([&] { return DetailRows(*sheet).size() > 10; }, 30000))
                << Logged().right(2000).toStdString();
        }
        return sheet;
    }
    static std::multimap<CString, CString> DetailRows(CActiveJobSheet& sheet)
    {
        std::multimap<CString, CString> rows;
        CVirtualListCtrl& list = sheet.m_pageDetails.m_list;
        if (!list.GetSafeHwnd() || sheet.m_pageDetails.IsBusy())
            return rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.emplace(list.GetItemText(i, 0), list.GetItemText(i, 1));
        return rows;
    }
    static CString Shown(CWnd& page, UINT id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
    static CString MessageOf(CAppPropertyPage& page)
    {
        CString text;
        if (CWnd* bar = page.GetMessageBarWnd())
            bar->GetWindowText(text);
        return text;
    }
    static void ClickRefresh(CAppPropertyPage& page)
    {
        CWnd* button = page.GetDlgItem(ActiveJobIds::kRefresh);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    }
    // The host's active-jobs row of the sheet's job: column to value.
    std::map<CString, CString> HostRow(CActiveJobSheet& sheet)
    {
        LookupRows rows;
        const CString job = sheet.m_strJobNumber + "/" + sheet.m_strJobUser + "/" + sheet.m_strJobName;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT SUBSYSTEM, RUN_PRIORITY, FUNCTION, JOB_STATUS FROM "
                                                "TABLE(QSYS2.ACTIVE_JOB_INFO()) A WHERE JOB_NAME = '" +
                                                    job + "'",
                                                {}, 10, m_window.get(), rows));
        std::map<CString, CString> row;
        if (rows.rows.size() == 1)
            for (const char* column : {"SUBSYSTEM", "RUN_PRIORITY", "FUNCTION", "JOB_STATUS"})
                row[column] = CString(rows.Value(0, column)).Trim();
        return row;
    }
};
} // namespace

TEST_F(ActiveJobSheetUserPathTest, AJobsPropertiesShowItsHeaderAndDetailsAsTheHostHasThem)
{
    CActiveJobSheet* sheet = OpenFirstJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_TRUE(sheet->IsGeneralInfoLoaded()) << sheet->m_strLastError.GetString();
    EXPECT_EQ(sheet->GetActivePage(), &sheet->m_pageDetails);
    const std::map<CString, CString> host = HostRow(*sheet);
    ASSERT_FALSE(host.empty());

    // The header: the job, its only thread selected, and the host's subsystem, function and priority.
    CActiveJobPageDetails& page = sheet->m_pageDetails;
    EXPECT_EQ(Shown(page, ActiveJobIds::kJob),
              sheet->m_strJobName + " / " + sheet->m_strJobUser + " / " + sheet->m_strJobNumber);
    EXPECT_EQ(Shown(page, ActiveJobIds::kSubsystem), host.at("SUBSYSTEM"));
    EXPECT_EQ(Shown(page, ActiveJobIds::kFunction), host.at("FUNCTION"));
    EXPECT_EQ(Shown(page, ActiveJobIds::kPriority), host.at("RUN_PRIORITY"));
    EXPECT_EQ(Shown(page, ActiveJobIds::kCurrentUser).IsEmpty(), false);
    EXPECT_EQ(Shown(page, ActiveJobIds::kLastRefresh).GetLength(), 26);
    EXPECT_NE(Shown(page, ActiveJobIds::kCpu).Find(" ms"), -1);
    EXPECT_NE(Shown(page, ActiveJobIds::kTempStorage).Find(" MBs"), -1);
    auto* threads = dynamic_cast<CComboBox*>(page.GetDlgItem(ActiveJobIds::kThread));
    ASSERT_NE(threads, nullptr);
    EXPECT_EQ(threads->GetCount(), 1);
    EXPECT_EQ(threads->GetCurSel(), 0);
    ASSERT_EQ(sheet->m_vecThreads.size(), 1u);
    EXPECT_EQ(sheet->m_strThread, sheet->m_vecThreads.front().m_strText);
    EXPECT_EQ(sheet->m_strThread.GetLength(), 8);

    // The rows: the sheet's first, then the five formats'; empty values are left out.
    const std::multimap<CString, CString> rows = DetailRows(*sheet);
    const auto value = [&](const char* name)
    {
        const auto found = rows.find(name);
        return found == rows.end() ? CString("<none>") : found->second;
    };
    EXPECT_EQ(page.m_list.GetItemText(0, 0), "Job entered system");
    EXPECT_EQ(value("Job entered system").GetLength(), 26);
    EXPECT_EQ(value("Status of job"), "*ACTIVE");
    EXPECT_EQ(value("Run priority"), host.at("RUN_PRIORITY"));
    EXPECT_EQ(value("Subsystem description name"), host.at("SUBSYSTEM"));
    EXPECT_EQ(value("Date and time job entered system").GetLength(), 13);
    EXPECT_EQ(value("Threads count"), "1");
    EXPECT_EQ(rows.count("CPU time used"), 2u) << "both CPU fields of JOBI0150";
    EXPECT_EQ(rows.count("Job accounting code"), 0u) << "the host gives the job no accounting code";
    for (const auto& [name, shown] : rows)
        EXPECT_FALSE(shown.IsEmpty()) << name.GetString();
}

TEST_F(ActiveJobSheetUserPathTest, ASecondRefreshWhileTheFirstIsReadIsRefusedAndTheFirstStillComes)
{
    CActiveJobSheet* sheet = OpenFirstJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageDetails& page = sheet->m_pageDetails;
    const CString before = Shown(page, ActiveJobIds::kLastRefresh);
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    // Nothing has run the first worker's answer yet: the page is busy until it does.
    ASSERT_TRUE(page.IsWorkerRunning());
    ClickRefresh(page);
    EXPECT_EQ(MessageOf(page), "Page already in use.");
    EXPECT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning(); }, 30000));
    EXPECT_EQ(MessageOf(page), "");
    EXPECT_GT(DetailRows(*sheet).size(), 10u);
    EXPECT_EQ(Shown(page, ActiveJobIds::kLastRefresh).GetLength(), 26);
    EXPECT_GE(Shown(page, ActiveJobIds::kLastRefresh), before);
}

TEST_F(ActiveJobSheetUserPathTest, AFormatTheHostRefusesLeavesOutOnlyItsRows)
{
    CActiveJobSheet* sheet = OpenFirstJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageDetails& page = sheet->m_pageDetails;
    ASSERT_EQ(DetailRows(*sheet).count("Status of job"), 1u);
    ASSERT_EQ(Control("refuse QUSRJOBI JOBI0400"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    std::multimap<CString, CString> rows;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows = DetailRows(*sheet);
            return !page.IsWorkerRunning() && !rows.empty();
        },
        30000));
    EXPECT_EQ(rows.count("Status of job"), 0u);
    EXPECT_EQ(rows.count("Default CCSID"), 0u);
    for (const char* kept : {"Job entered system", "Current user profile", "Logging severity", "Run priority",
                             "Threads count"})
        EXPECT_EQ(rows.count(kept), 1u) << kept;
    EXPECT_TRUE(sheet->IsGeneralInfoLoaded()) << "the sheet read the job's entry date once, before";
}

TEST_F(ActiveJobSheetUserPathTest, AnEndedJobsRefreshShowsTheHostsMessageAndTheSheetStaysUnloaded)
{
    // A job of its own that this test may end: a second program-call session's server job.
    CString error;
    CVantrelRPC* other = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 7);
    ASSERT_NE(other, nullptr) << error.GetString();
    const CString qualified = other->m_strJob;
    const CString number = CString(qualified.Mid(20)).Trim();
    CVantrelPreferences::SetString("ActiveJobsJobName", CString(qualified.Left(10)).Trim(), TRUE);
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!RowsSettled())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && row < 0; ++i)
                if (auto* job = dynamic_cast<CFolderJob*>(shown[i]); job && job->GetJobNumber().Trim() == number)
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));
    CActiveJobSheet* sheet = OpenedJobSheet(row);
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_EQ(sheet->m_strJobNumber, number);
    ASSERT_TRUE(PumpUntil([&] { return DetailRows(*sheet).size() > 10; }, 30000));

    ASSERT_EQ(Control("endjob " + qualified.ToStdString()), "ok");
    CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
    ClickRefresh(sheet->m_pageDetails);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !sheet->m_pageDetails.IsWorkerRunning(); }, 30000));
    EXPECT_NE(MessageOf(sheet->m_pageDetails).Find("CPF3C53"), -1) << MessageOf(sheet->m_pageDetails).GetString();
    EXPECT_FALSE(sheet->IsGeneralInfoLoaded());
    // Again: the job stays ended, the sheet unloaded.
    ClickRefresh(sheet->m_pageDetails);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !sheet->m_pageDetails.IsWorkerRunning(); }, 30000));
    EXPECT_FALSE(sheet->IsGeneralInfoLoaded());
    EXPECT_NE(MessageOf(sheet->m_pageDetails).Find("CPF3C53"), -1) << MessageOf(sheet->m_pageDetails).GetString();
}

// The sheet's window closed while the details page's worker waits for the host: the sheet goes
// at once, the worker ends before its page window, and posts nothing to it.
TEST_F(ActiveJobSheetUserPathTest, ClosingTheSheetWhileItsWorkerReadsEndsTheWorkerFirst)
{
    CActiveJobSheet* sheet = OpenFirstJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageDetails& page = sheet->m_pageDetails;
    // The worker's third format waits at the host; the user interface asks for none of it.
    ASSERT_EQ(Control("delay 1500 CALL QUSRJOBI JOBI0300"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(page.IsWorkerRunning());
    CWnd* host = sheet->GetHostWindow();
    CWnd* frame = host ? host->GetParentFrame() : nullptr;
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame, static_cast<CWnd*>(m_window.get()));
    const HWND sheetHandle = sheet->GetSafeHwnd();
    const HWND pageHandle = page.GetSafeHwnd();
    ::SendMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(sheetHandle) && !IsWindow(pageHandle); }, 30000));
    EXPECT_FALSE(Logged().contains("the worker did not end")) << Logged().right(2000).toStdString();
}
