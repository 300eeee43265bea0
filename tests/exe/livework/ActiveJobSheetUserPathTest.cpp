// The live-job sheet from the host explorer's active jobs on the main window and the demo host
// (seed 1): a job row's Properties open it on the details page, whose header and rows say what
// the host's job information says; a second refresh while the first is read is refused and the
// first's rows still come; a format the host refuses leaves out only its rows; an ended job's
// refresh shows the host's message and the sheet never counts as loaded again.
#include "SystemPaneUserPath.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "CComboBox.h"
#include "FolderJob.h"
#include "ListRowMouse.h"
#include "ObjectSearch.h"
#include "ReportWindowClasses.h"
#include "SheetUserEvents.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelWRKOBJ2Pane.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
class ActiveJobSheetUserPathTest : public SystemPaneUserPath
{
protected:
    void TearDown() override
    {
        Control("refuse none");
        Control("delay 0");
        CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CActiveJobSheet*>(sheet) && sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        SystemPaneUserPath::TearDown();
    }

    // Work management → Active jobs, the first job's Properties: its sheet, once the call stack
    // it opens on has its rows and the details page, chosen by its tab, has its own.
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
            ShowDetails(*sheet);
        return sheet;
    }
    // The active jobs of the job's name, its row's Properties: the sheet on that job.
    CActiveJobSheet* OpenJob(const CString& qualified)
    {
        const CString number = CString(qualified.Mid(20)).Trim();
        CVantrelPreferences::SetString("ActiveJobsJobName", CString(qualified.Left(10)).Trim(), TRUE);
        OpenWorkList("Active jobs");
        if (HasFatalFailure())
            return nullptr;
        int row = -1;
        EXPECT_TRUE(PumpUntil(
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
        CActiveJobSheet* sheet = row >= 0 ? OpenedJobSheet(row) : nullptr;
        EXPECT_TRUE(sheet && sheet->m_strJobNumber == number);
        return sheet;
    }
    void ShowPage(CActiveJobSheet& sheet, CActiveJobPage& page)
    {
        CActiveJobPageCallStack& stack = sheet.m_pageCallStack;
        ASSERT_TRUE(PumpUntil([&] { return stack.m_bInitDone && !stack.IsWorkerRunning(); }, 30000));
        ClickSheetTab(sheet, page);
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && !page.IsWorkerRunning(); }, 30000))
            << Logged().right(2000).toStdString();
    }
    void ShowDetails(CActiveJobSheet& sheet)
    {
        ShowPage(sheet, sheet.m_pageDetails);
        EXPECT_TRUE(PumpUntil([&] { return DetailRows(sheet).size() > 10; }, 30000))
            << Logged().right(2000).toStdString();
    }
    // The sheet's window closed as a user closes it.
    void CloseSheet(CActiveJobSheet& sheet) { CloseSheetFrame(sheet); }
    // The call stack's rows as the page shows them: level, then the eight texts.
    static std::vector<QStringList> StackRows(CActiveJobPageCallStack& page)
    {
        std::vector<QStringList> rows;
        for (int i = 0; i < page.m_list.GetItemCount(); ++i)
        {
            QStringList row;
            for (int column = 0; column <= 8; ++column)
                row << page.m_list.GetItemText(i, column).Q();
            rows.push_back(row);
        }
        return rows;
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
    // The objects pane a work-with button opens when clicked; null when none opened in time.
    CVantrelWRKOBJ2Pane* ObjectsPaneFrom(CWnd& button)
    {
        QTest::mouseClick(button.GetWidget(), Qt::LeftButton);
        CVantrelWRKOBJ2Pane* objects = nullptr;
        PumpUntil(
            [&]
            {
                objects = dynamic_cast<CVantrelWRKOBJ2Pane*>(m_window->m_ObjectsPane.Get());
                return objects && objects->GetDlgItem(IDC_OBJPANE_NAME);
            },
            30000);
        return objects && objects->GetDlgItem(IDC_OBJPANE_NAME) ? objects : nullptr;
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
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageCallStack), 0);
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
    for (const char* kept :
         {"Job entered system", "Current user profile", "Logging severity", "Run priority", "Threads count"})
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
    CActiveJobSheet* sheet = OpenJob(qualified);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ShowDetails(*sheet);
    ASSERT_FALSE(HasFatalFailure());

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
    const HWND pageHandle = page.GetSafeHwnd();
    CloseSheet(*sheet);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(IsWindow(pageHandle));
    EXPECT_FALSE(Logged().contains("the worker did not end")) << Logged().right(2000).toStdString();
}

// The call stack of a job with a level of every kind: programs with their libraries unless in
// QSYS and their statements read as numbers, PASE levels by directory and name, Java levels,
// an unknown level as a numbered blank row; LIC levels only for a user with *SERVICE, the
// levels numbered as rows; a failed call empties the list.
TEST_F(ActiveJobSheetUserPathTest, TheCallStackShowsTheHostsLevelsAndLicLevelsOnlyWithService)
{
    CActiveJobSheet* sheet = OpenFirstJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("callstack " + sheet->m_strJobNumber.ToStdString() + " mixed"), "ok");
    CActiveJobPageCallStack& page = sheet->m_pageCallStack;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning(); }, 30000));
    const std::vector<QStringList> expected = {
        {"1", "OLE", "QCMD", "QCMD", "", "114", "", "", "Yes"},
        {"2", "ILE", "APPLIB/APPSRV", "APPLIB/APPMOD", "ProcessOrder", "42, 43, 0", "", "", "Yes"},
        {"3", "ILE", "QWCRDTAA", "QWCRDTAA", "QWCRDTAA", "7", "", "", "Yes"},
        {"4", "PASE 64", "/start", "crt0", "__start", "12", "000000001000023C", "0000003C", ""},
        {"5", "PASE 32", "/usr/lib", "crt0", "__start", "12", "000000001000023C", "0000003C", ""},
        {"6", "JVA", "com/example/Main", "", "run(([Ljava/lang/String;)V)", "27", "", "5", ""},
        {"7", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(StackRows(page), expected) << "without *SERVICE no LIC level";
    CWnd* includeLic = page.GetDlgItem(CActiveJobPageCallStack::kIncludeLic);
    ASSERT_NE(includeLic, nullptr);
    EXPECT_FALSE(includeLic->IsWindowVisible());

    // With *SERVICE a new sheet offers the levels and shows the LIC one between PASE and Java.
    CloseSheet(*sheet);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Control("special TESTUSER *SERVICE"), "ok");
    CVantrelPreferences::SetInt(CActiveJobPageCallStack::kIncludeLicPreference, 1, TRUE);
    sheet = OpenedJobSheet(0);
    ASSERT_NE(sheet, nullptr);
    CActiveJobPageCallStack& serviced = sheet->m_pageCallStack;
    ASSERT_TRUE(PumpUntil([&] { return serviced.m_bInitDone && serviced.m_list.GetItemCount() > 0; }, 30000));
    std::vector<QStringList> rows = StackRows(serviced);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[5], (QStringList{"6", "LIC", "", "", "#cfmir", "", "", "000001A4", ""}));
    EXPECT_EQ(rows[7][0], "8");
    EXPECT_TRUE(serviced.GetDlgItem(CActiveJobPageCallStack::kIncludeLic)->IsWindowVisible());

    // The option off by its check box: the LIC level goes, the numbers stay consecutive.
    CWnd* box = serviced.GetDlgItem(CActiveJobPageCallStack::kIncludeLic);
    QTest::mouseClick(box->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !serviced.IsWorkerRunning() && serviced.m_list.GetItemCount() == 7; }, 30000))
        << MessageOf(serviced).GetString() << " " << serviced.m_iIncludeLIC << " " << serviced.m_list.GetItemCount();
    EXPECT_EQ(serviced.m_iIncludeLIC, 0);
    EXPECT_EQ(StackRows(serviced), expected);

    // Work with program: for one selected ILE or OPM level only; it opens the objects pane on the
    // program, in QSYS for a level that names no library.
    CWnd* workWith = serviced.GetDlgItem(CActiveJobPageCallStack::kWorkWithProgram);
    ASSERT_NE(workWith, nullptr);
    EXPECT_FALSE(workWith->IsWindowEnabled());
    ListRowMouse::ClickRow(serviced.m_list, 5);
    ASSERT_TRUE(PumpUntil([&] { return serviced.m_list.GetSelectedCount() == 1; }, 10000));
    EXPECT_FALSE(workWith->IsWindowEnabled()) << "a Java level";
    ListRowMouse::ClickRow(serviced.m_list, 2);
    ASSERT_TRUE(PumpUntil([&] { return workWith->IsWindowEnabled(); }, 10000));
    CVantrelWRKOBJ2Pane* objects = ObjectsPaneFrom(*workWith);
    ASSERT_NE(objects, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*objects, IDC_OBJPANE_LIBRARY) + "/" + Shown(*objects, IDC_OBJPANE_NAME), "QSYS/QWCRDTAA");

    // A call the host refuses: the list is emptied.
    ASSERT_EQ(Control("refuse QWVRCSTK CSTK0300"), "ok");
    ClickRefresh(serviced);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !serviced.IsWorkerRunning(); }, 30000));
    EXPECT_EQ(serviced.m_list.GetItemCount(), 0);
    Control("special TESTUSER");
    Control("callstack " + sheet->m_strJobNumber.ToStdString() + " none");
}

// A merged window's copy of the sheet: the same job, loaded, on the page the sheet showed; the
// sheet's view information names the system, the job and the page.
TEST_F(ActiveJobSheetUserPathTest, AMergedWindowsCopyShowsTheSameJobOnTheSamePage)
{
    CActiveJobSheet* sheet = OpenFirstJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CString system = kSystem;
    system.MakeLower();
    EXPECT_EQ(sheet->DumpViewInfo(), "CActiveJobSheet\r\n<m_strSystemName=" + system + ">*;\r\n<m_strJobName=" +
                                         sheet->m_strJobName + ">*;\r\n<m_strJobUser=" + sheet->m_strJobUser +
                                         ">*;\r\n<m_strJobNumber=" + sheet->m_strJobNumber + ">*;\r\n<page=1>*;\r\n");
    const SheetJoiner* joiner = FindSheetJoiner("CActiveJobSheet");
    ASSERT_NE(joiner, nullptr);
    std::unique_ptr<CAppPropertySheet> copy((*joiner)(*sheet, m_window.get()));
    auto* job = dynamic_cast<CActiveJobSheet*>(copy.get());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->m_strJobName, sheet->m_strJobName);
    EXPECT_EQ(job->m_strJobNumber, sheet->m_strJobNumber);
    EXPECT_TRUE(job->IsGeneralInfoLoaded()) << job->m_strLastError.GetString();
    EXPECT_EQ(job->GetPageCount(), sheet->GetPageCount());
    EXPECT_EQ(job->m_nStartPage, 1);
}

// The library list of the session's own server job: its system part, then its user part, each
// library with the host's text for it; it has no product or current library.
TEST_F(ActiveJobSheetUserPathTest, TheLibraryListIsTheJobsInItsParts)
{
    CActiveJobSheet* sheet = OpenJob(CVantrelRPCMgr::GetHostJob(kSystem, 0));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageLibList& page = sheet->m_pageLibList;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetItemCount() > 0; }, 30000));
    QStringList rows;
    for (int i = 0; i < page.m_list.GetItemCount(); ++i)
        rows << page.m_list.GetItemText(i, 0).Q() + " " + page.m_list.GetItemText(i, 1).Q();
    EXPECT_EQ(rows, (QStringList{"QSYS System", "QSYS2 System", "QUSRSYS System", "QGPL User", "QTEMP User"}));
    LookupRows text;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB')) X WHERE OBJNAME = 'QGPL'", {}, 10,
        m_window.get(), text));
    ASSERT_EQ(text.rows.size(), 1u);
    EXPECT_EQ(page.m_list.GetItemText(3, 3), CString(text.Value(0, "OBJTEXT")).Trim());
    EXPECT_FALSE(page.m_list.GetItemText(3, 3).IsEmpty());

    // Work with objects: enabled by one selected row, it opens the objects pane on that library.
    CWnd* workWith = page.GetDlgItem(CActiveJobPageLibList::kWorkWithObjects);
    ASSERT_NE(workWith, nullptr);
    EXPECT_FALSE(workWith->IsWindowEnabled()) << "no row selected";
    ListRowMouse::ClickRow(page.m_list, 3);
    ASSERT_TRUE(PumpUntil([&] { return workWith->IsWindowEnabled(); }, 10000));
    CVantrelWRKOBJ2Pane* objects = ObjectsPaneFrom(*workWith);
    ASSERT_NE(objects, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*objects, IDC_OBJPANE_LIBRARY), "QGPL");

    // A refused format: the list is emptied.
    ASSERT_EQ(Control("refuse QUSRJOBI JOBI0750"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning(); }, 30000));
    EXPECT_EQ(page.m_list.GetItemCount(), 0);
}

// The locks pages of a job that holds locks: the job page lists what the host's JOB_LOCK_INFO
// gives outside the thread scope, the thread page what it gives inside; a selected file
// enables all four commands and its Work with table opens the tables pane on it.
TEST_F(ActiveJobSheetUserPathTest, TheLocksPagesListTheHostsLocksOfTheJobByScope)
{
    CActiveJobSheet* sheet = OpenJob("QPADEV0001QSECOFR   000007");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    const auto hostRows = [&](const char* scope)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT OBJECT_NAME, OBJECT_LIBRARY, OBJECT_TYPE, LOCK_STATE FROM "
                                                "TABLE(QSYS2.JOB_LOCK_INFO('000007/QSECOFR/QPADEV0001')) X WHERE " +
                                                    CString(scope) + " ORDER BY OBJECT_NAME",
                                                {}, 100, m_window.get(), rows));
        QStringList texts;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            texts << (CString(rows.Value(i, "OBJECT_NAME")).Trim() + " " + CString(rows.Value(i, "OBJECT_LIBRARY")).Trim() +
                      " " + CString(rows.Value(i, "OBJECT_TYPE")).Trim() + " " + CString(rows.Value(i, "LOCK_STATE")).Trim())
                         .Q();
        return texts;
    };
    const auto pageRows = [](CActiveJobPageLocks& page)
    {
        QStringList texts;
        for (int i = 0; i < page.m_list.GetItemCount(); ++i)
            texts << (CString(GetListCellText(&page.m_list, i, 0)).Trim() + " " +
                      CString(GetListCellText(&page.m_list, i, 1)).Trim() + " " +
                      CString(GetListCellText(&page.m_list, i, 2)).Trim() + " " +
                      CString(GetListCellText(&page.m_list, i, 4)).Trim())
                         .Q();
        return texts;
    };
    const QStringList jobLocks = hostRows("LOCK_SCOPE <> 'THREAD'");
    ASSERT_GE(jobLocks.size(), 3) << jobLocks.join(", ").toStdString();
    CActiveJobPageLocks& job = sheet->m_pageJobLocks;
    ShowPage(*sheet, job);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !job.IsBusy() && job.m_list.GetItemCount() == jobLocks.size(); }, 30000))
        << job.m_list.GetItemCount();
    EXPECT_EQ(pageRows(job), jobLocks);
    CActiveJobPageLocks& thread = sheet->m_pageThreadLocks;
    ShowPage(*sheet, thread);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !thread.IsBusy(); }, 30000));
    EXPECT_EQ(pageRows(thread), hostRows("LOCK_SCOPE = 'THREAD'"));

    // The file's row enables the four commands; Work with table opens the tables pane.
    ShowPage(*sheet, job);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !job.IsBusy() && job.m_list.GetItemCount() == jobLocks.size(); }, 30000));
    const int file = static_cast<int>(pageRows(job).indexOf(QRegularExpression("QAZKMCOLS QUSRSYS \\*FILE .*")));
    ASSERT_GE(file, 0);
    ListRowMouse::ClickRow(job.m_list, file);
    CWnd* tables = job.GetDlgItem(CActiveJobPageLocks::kWorkWithTable);
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return tables->IsWindowEnabled(); }, 10000));
    for (UINT id : {CActiveJobPageLocks::kProperties, CActiveJobPageLocks::kWorkWithObject,
                    CActiveJobPageLocks::kWorkWithLocks})
        EXPECT_TRUE(job.GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) << id;
    QTest::mouseClick(tables->GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return m_window->m_TablesPane.Get() != nullptr; }, 30000))
        << Logged().right(1500).toStdString();
}
