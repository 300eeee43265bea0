// The live-job sheet from the host explorer's active jobs on the main window and the demo host
// (seed 1): a job row's Properties open it on the details page, whose header and rows say what
// the host's job information says; a second refresh while the first is read is refused and the
// first's rows still come; a format the host refuses leaves out only its rows; an ended job's
// refresh shows the host's message and the sheet never counts as loaded again.
#include "SystemPaneUserPath.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "CComboBox.h"
#include "ComboDropDown.h"
#include "FolderJob.h"
#include "LinkSearch.h"
#include "ListCtrlView.h"
#include "ListRowMouse.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ObjectLockSearch.h"
#include "ObjectSearch.h"
#include "ReportWindowClasses.h"
#include "SheetUserEvents.h"
#include "TableSearch.h"
#include "VantrelDataView.h"
#include "VantrelMergedWnd.h"
#include "VantrelObjectPageIle.h"
#include "VantrelObjectPropertiesSheet.h"
#include "VantrelPreferences.h"
#include "VantrelPropSheetView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelWRKOBJ2Pane.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{
// A job the tests may give call stacks and open files: a new host gives it none of its own.
constexpr const char* kJobWithoutActivity = "QSYSWRK   QSYS      000003";

class ActiveJobSheetUserPathTest : public SystemPaneUserPath
{
protected:
    void TearDown() override
    {
        Control("refuse none");
        Control("delay 0");
        CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
        // By handle: a sheet's end can take the sheets opened from it along.
        std::vector<HWND> sheets;
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CActiveJobSheet*>(sheet) && sheet->GetSafeHwnd())
                sheets.push_back(sheet->GetSafeHwnd());
        for (HWND handle : sheets)
            if (auto* sheet = IsWindow(handle) ? dynamic_cast<CActiveJobSheet*>(CWnd::FromHandlePermanent(handle))
                                               : nullptr)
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
        const int row = ListedJobRow(qualified);
        CActiveJobSheet* sheet = row >= 0 ? OpenedJobSheet(row) : nullptr;
        EXPECT_TRUE(sheet && sheet->m_strJobNumber == number);
        return sheet;
    }
    // The active jobs of the job's name: the job's row once the list shows it; -1 else.
    int ListedJobRow(const CString& qualified)
    {
        const CString number = CString(qualified.Mid(20)).Trim();
        CVantrelPreferences::SetString("ActiveJobsJobName", CString(qualified.Left(10)).Trim(), TRUE);
        OpenWorkList("Active jobs");
        if (HasFatalFailure())
            return -1;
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
        return row;
    }
    // Work management → Active JVM jobs, a demo JVM job's Properties: its sheet.
    CActiveJobSheet* OpenJvmJob(const CString& name = "QJVACMDSRV")
    {
        OpenWorkList("Active JVM jobs");
        if (HasFatalFailure())
            return nullptr;
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; RowsSettled() && i < shown.size() && row < 0; ++i)
                    if (auto* job = dynamic_cast<CFolderJob*>(shown[i]); job && job->GetValue(0) == name)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            60000));
        return row >= 0 ? OpenedJobSheet(row) : nullptr;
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
    void CloseSheet(CAppPropertySheet& sheet)
    {
        CWnd* host = sheet.GetHostWindow();
        CWnd* frame = host ? host->GetParentFrame() : nullptr;
        ASSERT_NE(frame, nullptr);
        const HWND sheetHandle = sheet.GetSafeHwnd();
        ::SendMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(sheetHandle); }, 30000));
    }
    // The button clicked: the properties sheet whose caption starts with the text, once its pages
    // have read the object (a busy sheet refuses to close), closed again; FALSE when none opened.
    bool SheetOpensFrom(CWnd& button, const CString& caption,
                        const std::function<void(CAppPropertySheet&)>& check = nullptr)
    {
        QTest::mouseClick(button.GetWidget(), Qt::LeftButton);
        CAppPropertySheet* opened = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (open->GetSafeHwnd() && open->GetCaptionText().Find(caption) == 0)
                        opened = open;
                return opened != nullptr;
            },
            30000))
            << caption.GetString() << " " << Logged().right(1500).toStdString();
        if (!opened)
            return false;
        EXPECT_TRUE(PumpUntil([&] { return !opened->IsBusy(); }, 30000));
        if (check)
            check(*opened);
        CloseSheet(*opened);
        return !HasFatalFailure();
    }
    // The sheet's cases by the record its opener fills, on a host of the release: its title,
    // its tabs and the page it opens on.
    void ExpectSheetCases(int release);
    // The list's window made large enough to show the whole list, as a user enlarges it; its
    // size comes back when the result goes.
    static std::shared_ptr<void> Enlarged(CWnd& list)
    {
        QWidget* top = ListRowMouse::Table(list)->viewport()->window();
        std::shared_ptr<void> restore(nullptr, [top, before = top->size()](void*) { top->resize(before); });
        top->resize(1200, 1000);
        return restore;
    }
    // The sheet's tabs, in order.
    static QStringList PageCaptions(CActiveJobSheet& sheet)
    {
        QStringList captions;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            captions << sheet.GetPage(i)->GetCaption().Q();
        return captions;
    }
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
    // The pane a work-with button opens when clicked, once its control is up; null when none
    // opened in time.
    static CWnd* PaneFrom(CWnd& button, CMainFrame::CFramePanePair& pair, int control)
    {
        QTest::mouseClick(button.GetWidget(), Qt::LeftButton);
        PumpUntil([&] { return pair.Get() && pair.Get()->GetDlgItem(control); }, 30000);
        return pair.Get() && pair.Get()->GetDlgItem(control) ? pair.Get() : nullptr;
    }
    CVantrelWRKOBJ2Pane* ObjectsPaneFrom(CWnd& button)
    {
        return dynamic_cast<CVantrelWRKOBJ2Pane*>(PaneFrom(button, m_window->m_ObjectsPane, IDC_OBJPANE_NAME));
    }
    // The list's rows as it shows them, every column.
    static std::vector<QStringList> ListRows(CVirtualListCtrl& list, int columns)
    {
        std::vector<QStringList> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
        {
            QStringList row;
            for (int column = 0; column < columns; ++column)
                row << list.GetItemText(i, column).Q();
            rows.push_back(row);
        }
        return rows;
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

// The sheet opened from a live report's row is the report's, not the explorer row's: the job
// ended from its Active jobs row (End job..., the question answered OK) leaves the sheet up,
// and its refresh shows the host's message; the sheet never counts as loaded again.
TEST_F(ActiveJobSheetUserPathTest, AnEndedJobsRefreshShowsTheHostsMessageAndTheSheetStaysUnloaded)
{
    // A job of its own that this test may end: a second program-call session's server job.
    CString error;
    CVantrelRPC* other = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 7);
    ASSERT_NE(other, nullptr) << error.GetString();
    const CString qualified = other->m_strJob;
    const CString name = CString(qualified.Left(10)).Trim();
    const CString number = CString(qualified.Mid(20)).Trim();
    const CString slashed = number + "/" + CString(qualified.Mid(10, 10)).Trim() + "/" + name;
    ASSERT_GE(ListedJobRow(qualified), 0);

    // View → Panes → Active jobs: the job's name, its results in a data viewer.
    CVantrelWRKACTJOBPane* pane = ShowJobsPane();
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_ACTJOBPANE_JOB_NAME, name.Q());
    pane->UpdateData(TRUE);
    if (!pane->m_criteria.resultsInViewer)
        ClickCheck(*pane, IDC_ACTJOBPANE_RESULTS_DV);
    ASSERT_FALSE(HasFatalFailure());
    Click(*pane, IDC_SYSPANE_SEARCH);
    CVantrelDataView* view = LoadedDataView(LoadedViewerWindow());
    ASSERT_NE(view, nullptr);
    const int column = view->GetManager() ? view->GetManager()->FindColumn("JOB_NAME") : -1;
    ASSERT_GE(column, 0);
    QAbstractItemModel& model = *Model(*view);
    int reportRow = -1;
    for (int i = 0; i < model.rowCount() && reportRow < 0; ++i)
        if (model.data(model.index(i, column), Qt::DisplayRole).toString().trimmed() == slashed.Q())
            reportRow = i;
    ASSERT_GE(reportRow, 0) << slashed.GetString() << " is listed in the report";

    // The row's Active job options → Properties...: the sheet on the job.
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    table->scrollTo(model.index(reportRow, 0));
    ASSERT_TRUE(ReportWindowHostSuite::ChooseFromRowMenu(
        *table, "Active job options", [](QAction* action) { return action->text().remove('&') == "Properties..."; },
        nullptr, reportRow));
    CActiveJobSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* job = dynamic_cast<CActiveJobSheet*>(open);
                    job && job->GetSafeHwnd() && job->m_strJobNumber == number)
                    sheet = job;
            return sheet != nullptr;
        },
        30000))
        << Logged().right(2000).toStdString();
    ShowDetails(*sheet);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(sheet->IsGeneralInfoLoaded()) << sheet->m_strLastError.GetString();
    const HWND sheetHandle = sheet->GetSafeHwnd();

    // The explorer's row of the job: End job..., the question answered OK; the host ends it.
    const int row = ListedJobRow(qualified);
    ASSERT_GE(row, 0);
    CString command;
    CString answer;
    EXPECT_TRUE(DeleteRowFromMenu(row, command, answer)) << answer.GetString();
    EXPECT_EQ(command, CFolderJob::EndJobCommand(qualified, false));
    CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
    // The list shows the job's end; the report's sheet stays up.
    EXPECT_TRUE(RefreshedUntil(
        [&]
        {
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* job = dynamic_cast<CFolderJob*>(shown); job && job->GetJobNumber().Trim() == number)
                    return false;
            return RowsSettled();
        }));
    ASSERT_TRUE(IsWindow(sheetHandle)) << "the explorer's refresh closed a sheet it did not open";

    // Refreshed twice: the host's message each time, and the sheet stays unloaded.
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        ClickRefresh(sheet->m_pageDetails);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(PumpUntil([&] { return !sheet->m_pageDetails.IsWorkerRunning(); }, 30000));
        EXPECT_NE(MessageOf(sheet->m_pageDetails).Find("CPF3C53"), -1) << MessageOf(sheet->m_pageDetails).GetString();
        EXPECT_FALSE(sheet->IsGeneralInfoLoaded());
    }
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
    CActiveJobSheet* sheet = OpenJob(kJobWithoutActivity);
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
        {"2", "ILE", "APPLIB/PGMA", "APPLIB/MODA", "main", "42, 43, 0", "", "", "Yes"},
        {"3", "ILE", "APPLIB/SRVA", "APPLIB/SRVM2", "PriceOf", "18", "", "", "Yes"},
        {"4", "ILE", "QWCRDTAA", "QWCRDTAA", "QWCRDTAA", "7", "", "", "Yes"},
        {"5", "PASE 64", "/start", "crt0", "__start", "12", "000000001000023C", "0000003C", ""},
        {"6", "PASE 32", "/usr/lib", "crt0", "__start", "12", "000000001000023C", "0000003C", ""},
        {"7", "JVA", "com/example/Main", "", "run(([Ljava/lang/String;)V)", "27", "", "5", ""},
        {"8", "", "", "", "", "", "", "", ""},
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
    const std::shared_ptr<void> enlarged = Enlarged(serviced.m_list);
    std::vector<QStringList> rows = StackRows(serviced);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[6], (QStringList{"7", "LIC", "", "", "#cfmir", "", "", "000001A4", ""}));
    EXPECT_EQ(rows[8][0], "9");
    EXPECT_TRUE(serviced.GetDlgItem(CActiveJobPageCallStack::kIncludeLic)->IsWindowVisible());

    // The option off by its check box: the LIC level goes, the numbers stay consecutive.
    CWnd* box = serviced.GetDlgItem(CActiveJobPageCallStack::kIncludeLic);
    QTest::mouseClick(box->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !serviced.IsWorkerRunning() && serviced.m_list.GetItemCount() == 8; }, 30000))
        << MessageOf(serviced).GetString() << " " << serviced.m_iIncludeLIC << " " << serviced.m_list.GetItemCount();
    EXPECT_EQ(serviced.m_iIncludeLIC, 0);
    EXPECT_EQ(StackRows(serviced), expected);

    // Work with program: for one selected ILE or OPM level only; it opens the objects pane on the
    // program, in QSYS for a level that names no library.
    CWnd* workWith = serviced.GetDlgItem(CActiveJobPageCallStack::kWorkWithProgram);
    ASSERT_NE(workWith, nullptr);
    EXPECT_FALSE(workWith->IsWindowEnabled());
    ListRowMouse::ClickRow(serviced.m_list, 6);
    ASSERT_TRUE(PumpUntil([&] { return serviced.m_list.GetSelectedCount() == 1; }, 10000));
    EXPECT_FALSE(workWith->IsWindowEnabled()) << "a Java level";
    ListRowMouse::ClickRow(serviced.m_list, 3);
    ASSERT_TRUE(PumpUntil([&] { return workWith->IsWindowEnabled(); }, 10000));
    CVantrelWRKOBJ2Pane* objects = ObjectsPaneFrom(*workWith);
    ASSERT_NE(objects, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*objects, IDC_OBJPANE_LIBRARY) + "/" + Shown(*objects, IDC_OBJPANE_NAME), "QSYS/QWCRDTAA");
    // Its properties: the program's object sheet, the program found in QSYS.
    CWnd* properties = serviced.GetDlgItem(CActiveJobPageCallStack::kProgramProperties);
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->IsWindowEnabled());
    ASSERT_TRUE(SheetOpensFrom(*properties, "QWCRDTAA *PGM Properties"));
    // A service program's level: no *PGM of the name, so its *SRVPGM's sheet.
    ListRowMouse::ClickRow(serviced.m_list, 2);
    ASSERT_TRUE(
        PumpUntil([&] { return serviced.m_list.GetSelectedCount() == 1 && properties->IsWindowEnabled(); }, 10000));
    // It belongs to the explorer's job node, as the job's sheet does.
    ASSERT_NE(sheet->m_pOwnerFolder, nullptr);
    auto* node = dynamic_cast<CFolderJob*>(sheet->m_pOwnerFolder);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetJobNumber().Trim(), sheet->m_strJobNumber);
    ASSERT_TRUE(SheetOpensFrom(*properties, "APPLIB/SRVA *SRVPGM Properties",
                               [&](CAppPropertySheet& opened)
                               {
                                   EXPECT_EQ(opened.m_pOwnerFolder, sheet->m_pOwnerFolder);
                                   EXPECT_TRUE(opened.m_bOwnerManaged);
                               }));
    ListRowMouse::ClickRow(serviced.m_list, 4);
    ASSERT_TRUE(PumpUntil([&] { return !properties->IsWindowEnabled(); }, 10000)) << "a PASE level";
    EXPECT_FALSE(workWith->IsWindowEnabled());

    // A call the host refuses: the list is emptied.
    ASSERT_EQ(Control("refuse QWVRCSTK CSTK0300"), "ok");
    ClickRefresh(serviced);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !serviced.IsWorkerRunning(); }, 30000));
    EXPECT_EQ(serviced.m_list.GetItemCount(), 0);
    Control("special TESTUSER");
    Control("callstack " + sheet->m_strJobNumber.ToStdString() + " none");
}

// An ILE level's module command, by a right click on its row: the module's object sheet opens
// on its Module Details page, read from the host (MODA's entry point is main).
TEST_F(ActiveJobSheetUserPathTest, AnIleLevelsModuleCommandOpensTheModulesDetailsPage)
{
    CActiveJobSheet* sheet = OpenJob(kJobWithoutActivity);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("callstack " + sheet->m_strJobNumber.ToStdString() + " mixed"), "ok");
    CActiveJobPageCallStack& page = sheet->m_pageCallStack;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning() && page.m_list.GetItemCount() > 1; }, 30000));
    ASSERT_EQ(page.m_list.GetItemText(1, 3), "APPLIB/MODA");
    ListRowMouse::ClickRow(page.m_list, 1);
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetSelectedCount() == 1; }, 10000));
    // The window made large enough to show the whole page, as a user enlarges it.
    QWidget* viewport = ListRowMouse::Table(page.m_list)->viewport();
    QWidget* top = viewport->window();
    const QSize before = top->size();
    top->resize(1200, 1000);
    ASSERT_TRUE(PumpUntil(
        [&] { return top->rect().contains(QRect(viewport->mapTo(top, QPoint(0, 0)), viewport->size())); }, 10000));
    ListRowMouse::ChooseOnRow(page.m_list, 1, ID_LIST_CALL_STACK_MODULE);
    CVantrelObjectPropertiesSheet* opened = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CVantrelObjectPropertiesSheet*>(open); found && found->GetSafeHwnd())
                    opened = found;
            return opened != nullptr;
        },
        30000))
        << Logged().right(1500).toStdString();
    EXPECT_EQ(opened->m_strObjectType, "*MODULE");
    EXPECT_EQ(opened->m_strObjectName, "MODA");
    CVantrelObjectPageModule& details = opened->m_pageModule;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return opened->GetActivePage() == &details && details.m_bInitDone && !details.IsBusy() &&
                   details.m_list.GetItemCount() > 0;
        },
        30000));
    EXPECT_EQ(details.GetCaption(), "Module Details");
    bool entryMain = false;
    for (int i = 0; i < details.m_list.GetItemCount(); ++i)
        if (details.m_list.GetItemText(i, 0).Trim() == "Program entry procedure name")
            entryMain = details.m_list.GetItemText(i, 1) == "main";
    EXPECT_TRUE(entryMain);
    CloseSheet(*opened);
    top->resize(before);
    Control("callstack " + sheet->m_strJobNumber.ToStdString() + " none");
}

// A sheet opened on a thread the host no longer lists, as a thread row's Properties after the
// thread ended: the selector shows the job's first thread, the sheet keeps the old text, and
// the call stack is the one of the job's initial thread.
TEST_F(ActiveJobSheetUserPathTest, AThreadTheHostNoLongerListsShowsTheInitialThreadsStack)
{
    const CString qualified = kJobWithoutActivity;
    const CString number = CString(qualified.Mid(20)).Trim();
    ASSERT_EQ(Control("callstack " + number.ToStdString() + " mixed"), "ok");
    CVantrelPreferences::SetString("ActiveJobsJobName", CString(qualified.Left(10)).Trim(), TRUE);
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    CFolderJob* job = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            job = RowsSettled() && !m_list->GetFolderArray().empty()
                      ? dynamic_cast<CFolderJob*>(m_list->GetFolderArray().front())
                      : nullptr;
            return job && job->GetJobNumber().Trim() == number;
        },
        60000));
    CActiveJobRecord record = CActiveJobSheet::RecordOf(job->GetJobName(), job->GetJobUser(), job->GetJobNumber(), FALSE);
    record.m_strThread = "0000002A";
    job->OpenJobSheet(record);
    CActiveJobSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* live = dynamic_cast<CActiveJobSheet*>(open); live && live->GetSafeHwnd() &&
                                                                       live->m_strThread == "0000002A")
                    sheet = live;
            return sheet != nullptr;
        },
        30000));
    CActiveJobPageCallStack& stack = sheet->m_pageCallStack;
    EXPECT_TRUE(PumpUntil(
        [&] { return stack.m_bInitDone && !stack.IsWorkerRunning() && stack.m_list.GetItemCount() == 8; }, 30000))
        << stack.m_list.GetItemCount();
    EXPECT_EQ(sheet->m_strThread, "0000002A");
    EXPECT_EQ(sheet->FindThreadEntry(), nullptr);
    auto* threads = dynamic_cast<CComboBox*>(stack.GetDlgItem(ActiveJobIds::kThread));
    ASSERT_NE(threads, nullptr);
    ASSERT_EQ(threads->GetCount(), 1);
    CString shown;
    threads->GetLBText(threads->GetCurSel(), shown);
    EXPECT_EQ(shown, "00000001");
    Control("callstack " + number.ToStdString() + " none");
}

// The demo's collector runs three threads: the sheet's selector lists them as the host does, and
// a thread picked from it shows that thread's own call stack; the initial thread's again after.
TEST_F(ActiveJobSheetUserPathTest, AThreadPickedFromTheSelectorShowsItsOwnCallStack)
{
    CActiveJobSheet* sheet = OpenJob("QYPSPFRCOLQSYS      000006");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageCallStack& page = sheet->m_pageCallStack;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<QStringList> initial = {{"1", "ILE", "QYPSCOLL", "QYPSCOLL", "QYPSCOLL", "1", "", "", "Yes"}};
    EXPECT_TRUE(PumpUntil([&] { return StackRows(page) == initial; }, 30000));
    EXPECT_EQ(sheet->m_strThread, "00000001");
    const std::vector<CString> listed = ComboDropDown::DropDown(page, ActiveJobIds::kThread);
    EXPECT_EQ(listed, (std::vector<CString>{"00000001", "00000011", "00000012"}));
    ComboDropDown::CloseDropDown(page, ActiveJobIds::kThread);
    ASSERT_FALSE(HasFatalFailure());

    const struct
    {
        const char* thread;
        QStringList level;
    } cases[] = {
        {"00000011", {"1", "ILE", "QYPSDSKCOL", "QYPSDSKCOL", "CollectDiskData", "214", "", "", "Yes"}},
        {"00000012", {"1", "ILE", "QYPSSYSCOL", "QYPSSYSCOL", "CollectSystemData", "87", "", "", "Yes"}},
        {"00000001", initial.front()},
    };
    for (const auto& c : cases)
    {
        ComboDropDown::Pick(page, ActiveJobIds::kThread, c.thread);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning() && StackRows(page) == std::vector{c.level}; }, 30000))
            << c.thread << ": " << (StackRows(page).empty() ? "" : StackRows(page).front().join("|").toStdString());
        EXPECT_EQ(sheet->m_strThread, c.thread);
    }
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
    // The main window's Join horizontally, once the user has closed the connections window:
    // the explorer and the sheet's window become one merged window, which shows a new sheet of
    // the same job on the same page.
    std::vector<CVantrelMDIChildWndEx*> windows;
    m_window->GetChildWnds(&windows);
    for (CVantrelMDIChildWndEx* window : windows)
        if (window->GetActiveView() &&
            CString(window->GetActiveView()->GetRuntimeClass()->m_lpszClassName) == "CVantrelConnectionListView")
        {
            const HWND closed = window->GetSafeHwnd();
            ::SendMessage(closed, WM_CLOSE, 0, 0);
            ASSERT_TRUE(PumpUntil([&] { return !IsWindow(closed); }, 10000));
        }
    windows.clear();
    m_window->GetChildWnds(&windows);
    ASSERT_EQ(windows.size(), 2u);
    const CString name = sheet->m_strJobName;
    const CString number = sheet->m_strJobNumber;
    const int pages = sheet->GetPageCount();
    const HWND original = sheet->GetSafeHwnd();
    m_window->SendMessage(WM_COMMAND, ID_FRAME_JOIN_HORZ, 0);
    CVantrelMergedWnd* merged = nullptr;
    CActiveJobSheet* job = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            m_window->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* found = dynamic_cast<CVantrelMergedWnd*>(child))
                    merged = found;
            // The merged window's panes, in the joined windows' order: the explorer's, then the sheet's.
            for (int row = 0; merged && !job && row < 2; ++row)
                for (int column = 0; !job && column < 2; ++column)
                    if (auto* view = dynamic_cast<CVantrelPropSheetView*>(merged->m_wndSplitter.GetPane(row, column)))
                        job = dynamic_cast<CActiveJobSheet*>(view->GetSheet());
            return merged && job && job->GetSafeHwnd() && !IsWindow(original);
        },
        30000))
        << [&]
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        std::string text = std::to_string(children.size()) + " children:";
        for (CVantrelMDIChildWndEx* child : children)
            text += std::string(" ") + child->GetRuntimeClass()->m_lpszClassName;
        return text + (job ? " a sheet" : " no sheet") + (IsWindow(original) ? ", the original open" : "");
    }();
    EXPECT_NE(static_cast<void*>(job), static_cast<void*>(sheet));
    EXPECT_EQ(job->m_strJobName, name);
    EXPECT_EQ(job->m_strJobNumber, number);
    EXPECT_TRUE(job->IsGeneralInfoLoaded()) << job->m_strLastError.GetString();
    EXPECT_EQ(job->GetPageCount(), pages);
    EXPECT_EQ(job->GetActiveIndex(), 1);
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
    // Library properties, by the same rule: the library's sheet.
    CWnd* properties = page.GetDlgItem(CActiveJobPageLibList::kLibraryProperties);
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->IsWindowEnabled());
    ASSERT_TRUE(SheetOpensFrom(*properties, "Library QGPL Properties"));

    // A refused format: the list is emptied.
    ASSERT_EQ(Control("refuse QUSRJOBI JOBI0750"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning(); }, 30000));
    EXPECT_EQ(page.m_list.GetItemCount(), 0);
}

// The files a job has open: database files in the default and in a named activation group and
// a device file, each open option, the counters as the host keeps them; the buttons follow the
// selection and open the object-locks and tables panes on the file; a refused list is empty.
TEST_F(ActiveJobSheetUserPathTest, TheOpenFilesAreTheJobsWithTheirScopesAndCounters)
{
    CActiveJobSheet* sheet = OpenJob(kJobWithoutActivity);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("jobfiles " + sheet->m_strJobNumber.ToStdString() + " mixed"), "ok");
    CActiveJobPageOpenFiles& page = sheet->m_pageOpenFiles;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetItemCount() > 0; }, 30000));
    const std::vector<QStringList> expected = {
        {"QAZKMCOLS", "QUSRSYS", "QAZKMCOLS", "PF", "QAZKMCOLR", "Input", "*ACTGRPDFN", "*DFTACTGRP", "1", "17", "42", "0",
         "3", "0"},
        {"ORDHIST", "APPLIB", "ORDHIST", "LF", "HISTREC", "Output", "*JOB", "APPGRP", "5", "0", "0", "12", "0", "2"},
        {"QPRINT", "QSYS", "PRT01", "PRTF", "QPRINT", "Update", "*ACTGRPDFN", "*DFTACTGRP", "1", "0", "0", "0", "0",
         "0"},
    };
    EXPECT_EQ(ListRows(page.m_list, 14), expected);

    CWnd* locks = page.GetDlgItem(CActiveJobPageOpenFiles::kWorkWithObjectLocks);
    CWnd* tables = page.GetDlgItem(CActiveJobPageOpenFiles::kWorkWithTable);
    CWnd* properties = page.GetDlgItem(CActiveJobPageOpenFiles::kFileProperties);
    ASSERT_TRUE(locks && tables && properties);
    for (CWnd* button : {locks, tables, properties})
        EXPECT_FALSE(button->IsWindowEnabled()) << "no row selected";
    ListRowMouse::ClickRow(page.m_list, 1);
    ASSERT_TRUE(PumpUntil([&] { return locks->IsWindowEnabled(); }, 10000));
    EXPECT_TRUE(tables->IsWindowEnabled());
    EXPECT_TRUE(properties->IsWindowEnabled());
    CWnd* lockPane = PaneFrom(*locks, m_window->m_ObjectLocksPane, IDC_LOCKPANE_OBJECT);
    ASSERT_NE(lockPane, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*lockPane, IDC_LOCKPANE_LIBRARY) + "/" + Shown(*lockPane, IDC_LOCKPANE_OBJECT), "APPLIB/ORDHIST");
    EXPECT_EQ(Shown(*lockPane, IDC_LOCKPANE_MEMBER), "");
    CWnd* tablePane = PaneFrom(*tables, m_window->m_TablesPane, IDC_TABLESPANE_FILE);
    ASSERT_NE(tablePane, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*tablePane, IDC_TABLESPANE_LIBRARY) + "/" + Shown(*tablePane, IDC_TABLESPANE_FILE),
              "APPLIB/ORDHIST");

    // The properties of a file the host has: its object sheet.
    ListRowMouse::ClickRow(page.m_list, 0);
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetSelectedCount() == 1 && properties->IsWindowEnabled(); }, 10000));
    ASSERT_TRUE(SheetOpensFrom(*properties, "QUSRSYS/QAZKMCOLS *FILE Properties"));

    // A list the host refuses: the page is emptied.
    ASSERT_EQ(Control("refuse QDMLOPNF OPNF0100"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning() && page.m_list.GetItemCount() == 0; }, 30000));
    Control("jobfiles " + sheet->m_strJobNumber.ToStdString() + " none");
}

// The integrated-file-system objects a job references: the usage of each as one text (its
// reference, its check-out and locks, then its mode), the file system by name or number, the
// identifiers in hexadecimal; a path keeps its blank, and the links button opens the links
// pane at it.
TEST_F(ActiveJobSheetUserPathTest, TheIfsObjectsShowTheirUsageAndKeepTheirPathsWhole)
{
    CActiveJobSheet* sheet = OpenJob(kJobWithoutActivity);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("jobfiles " + sheet->m_strJobNumber.ToStdString() + " mixed"), "ok");
    CActiveJobPageOpenIFSFiles& page = sheet->m_pageOpenIFSFiles;
    EXPECT_EQ(sheet->GetPageIndex(&page), sheet->GetPageIndex(&sheet->m_pageOpenFiles) + 1);
    EXPECT_EQ(page.GetCaption(), "Open IFS objects") << "the caption of its template";
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetItemCount() > 0; }, 30000));
    const std::vector<QStringList> expected = {
        {"/home/TESTUSER", "Current directory, Read only, Share (readers)", "Root"},
        {"/home/a b/report.txt", ", save lock, Read/write, Share (all)", "Root"},
        {"/QSYS.LIB/QGPL.LIB/QCLSRC.FILE", ", checked out by TESTUSER, attribute lock, Execute, Share (none)",
         "QSYS.LIB"},
        {"/dev/null", "Root directory", "13"},
        {"/tmp/plain.log", "", "QOpenSys"},
    };
    EXPECT_EQ(ListRows(page.m_list, 3), expected);
    const QRegularExpression hex("^[0-9A-F]*$");
    for (int i = 0; i < page.m_list.GetItemCount(); ++i)
    {
        const QStringList row = ListRows(page.m_list, 7)[static_cast<size_t>(i)];
        EXPECT_EQ(row[3].size(), 16) << row.join('|').toStdString();
        EXPECT_EQ(row[4].size(), 32);
        EXPECT_EQ(row[5].size(), 8);
        EXPECT_EQ(row[6].size(), 8);
        for (int column = 3; column < 7; ++column)
            EXPECT_TRUE(hex.match(row[column]).hasMatch()) << row[column].toStdString();
    }

    CWnd* links = page.GetDlgItem(CActiveJobPageOpenIFSFiles::kWorkWithLink);
    ASSERT_NE(links, nullptr);
    EXPECT_FALSE(links->IsWindowEnabled());
    ListRowMouse::ClickRow(page.m_list, 1);
    ASSERT_TRUE(PumpUntil([&] { return links->IsWindowEnabled(); }, 10000));
    CWnd* linkPane = PaneFrom(*links, m_window->m_LinksPane, IDC_LNKPANE_PATH);
    ASSERT_NE(linkPane, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*linkPane, IDC_LNKPANE_PATH), "/home/a b/report.txt");

    ASSERT_EQ(Control("refuse QP0LRRO RROO0100"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !page.IsWorkerRunning() && page.m_list.GetItemCount() == 0; }, 30000));
    Control("jobfiles " + sheet->m_strJobNumber.ToStdString() + " none");
}

// The SQL pages of the database server job that the pages' own query runs in: its last
// statement is the job-information query of the SQL page, completed, over the job's trimmed
// name, with the client's address and the prestart job's counts; the cursors page lists the
// cursors the job has open, one fewer once a query's cursor is closed.
TEST_F(ActiveJobSheetUserPathTest, TheSqlPagesShowTheStatementAndCursorsOfTheServerJob)
{
    // A query whose cursor stays open: one row of many is read.
    CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
    definition.SetSQL("SELECT TABLE_NAME FROM QSYS2.SYSTABLES");
    auto manager = std::make_unique<CODBCDataManager>(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE,
                                                      nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager->RetrieveAllRecordsIntoCache(1, 1, FALSE, FALSE, FALSE, -1));
    const CString job = manager->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26) << job.GetString();
    CActiveJobSheet* sheet = OpenJob(job);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageSQL& page = sheet->m_pageSQL;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    std::map<CString, CString> rows;
    QStringList names;
    for (int i = 0; i < page.m_list.GetItemCount(); ++i)
    {
        rows[page.m_list.GetItemText(i, 0)] = page.m_list.GetItemText(i, 1);
        names << page.m_list.GetItemText(i, 0).Q();
    }
    ASSERT_FALSE(names.isEmpty()) << MessageOf(page).GetString();
    EXPECT_EQ(names.front(), "Environment");
    EXPECT_LT(names.indexOf("Environment"), names.indexOf("Statement"));
    EXPECT_LT(names.indexOf("Statement"), names.indexOf("Resources"));
    const CString number = job.Mid(20);
    const CString expected = "GET_JOB_INFO(''" + number + "/QUSER/QZDASOINIT'')";
    EXPECT_NE(page.m_strStatement.Find(expected), -1) << page.m_strStatement.GetString();
    EXPECT_EQ(Shown(page, CActiveJobPageSQL::kStatementText), page.m_strStatement);
    for (const auto& [name, value] : std::map<CString, CString>{{" -Client IP address", "127.0.0.1"},
                                                                {" -Prestart job times reused", "0"},
                                                                {" -Prestart job max reuse count", "200"},
                                                                {" -Current status", "Completed"},
                                                                {" -Object name", "QZDASOINIT"},
                                                                {" -Library name", "QSYS"},
                                                                {" -Object type", "*PGM"},
                                                                {" -Length", IntToString(page.m_strStatement.GetLength())}})
        EXPECT_EQ(rows[name], value) << name.GetString();
    EXPECT_EQ(rows[" -Active SQL start time"].GetLength(), 26);
    EXPECT_EQ(rows.count(" -Routine type"), 0u) << "no routine ran";
    const int open = rows[" -Open SQL cursors"].IsEmpty() ? 0 : std::atoi(rows[" -Open SQL cursors"].GetString());
    ASSERT_GE(open, 1) << "the test's own query keeps its cursor";

    // The cursors: each by its name and statement, in the server's program.
    CActiveJobPageSQLCursors& cursors = sheet->m_pageSQLCursors;
    ShowPage(*sheet, cursors);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return cursors.m_list.GetItemCount() == open; }, 30000));
    for (const QStringList& row : ListRows(cursors.m_list, 5))
    {
        EXPECT_TRUE(row[0].startsWith("CRSR") && row[1].startsWith("STMT")) << row.join('|').toStdString();
        EXPECT_EQ(row.mid(2), (QStringList{"QZDASOINIT", "QSYS", "*PGM"}));
    }
    EXPECT_EQ(cursors.m_strStatement, page.m_strStatement);
    EXPECT_EQ(Shown(cursors, CActiveJobPageSQLCursors::kStatementText), page.m_strStatement);

    // The test's query closed: one cursor fewer.
    manager.reset();
    ClickRefresh(cursors);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !cursors.IsWorkerRunning() && cursors.m_list.GetItemCount() == open - 1; },
                          30000))
        << cursors.m_list.GetItemCount();
}

// A job that waits for a member another job holds: the header shows the object it waits for
// as library/object and the holding job's 26 characters, both as links; a job that waits for
// nothing shows neither; a job waiting for a lock space's lock shows the lock space.
TEST_F(ActiveJobSheetUserPathTest, AWaitingJobShowsItsWaitObjectAndTheHoldingJob)
{
    CActiveJobSheet* sheet = OpenJob("QPFRADJ   QSYS      000005");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ShowDetails(*sheet);
    ASSERT_FALSE(HasFatalFailure());
    CActiveJobPageDetails& page = sheet->m_pageDetails;
    EXPECT_EQ(sheet->m_info.m_strWaitObject, "QUSRSYS/QAZKMCOLS");
    EXPECT_EQ(sheet->m_info.m_strHolder, "QPADEV0001QSECOFR   000007");
    EXPECT_EQ(Shown(page, ActiveJobIds::kWaitObjectLink), "QUSRSYS/QAZKMCOLS");
    EXPECT_EQ(Shown(page, ActiveJobIds::kHolderLink), "QPADEV0001QSECOFR   000007");
    EXPECT_TRUE(page.GetDlgItem(ActiveJobIds::kWaitObjectLink)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(ActiveJobIds::kWaitObjectText)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(ActiveJobIds::kHolderLink)->IsWindowVisible());

    // The holder's own sheet: it holds, it waits for nothing.
    CActiveJobSheet* holder = OpenJob("QPADEV0001QSECOFR   000007");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(holder, nullptr) << Logged().right(2000).toStdString();
    EXPECT_TRUE(holder->IsGeneralInfoLoaded()) << holder->m_strLastError.GetString();
    EXPECT_EQ(holder->m_info.m_strWaitObject, "");
    EXPECT_EQ(holder->m_info.m_strHolder, "");
    // The holder has the file open that it locks, as a new host has it, and its IFS objects.
    ShowPage(*holder, holder->m_pageOpenFiles);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return holder->m_pageOpenFiles.m_list.GetItemCount() == 3; }, 30000));
    EXPECT_EQ(holder->m_pageOpenFiles.m_list.GetItemText(0, 0) + "/" + holder->m_pageOpenFiles.m_list.GetItemText(0, 1),
              "QAZKMCOLS/QUSRSYS");
    ShowPage(*holder, holder->m_pageOpenIFSFiles);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return holder->m_pageOpenIFSFiles.m_list.GetItemCount() == 5; }, 30000));
    // A lock that a lock space holds: its 20-character identifier is the holder.
    CActiveJobSheet* collector = OpenJob("QYPSPFRCOLQSYS      000006");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(collector, nullptr) << Logged().right(2000).toStdString();
    EXPECT_TRUE(collector->IsGeneralInfoLoaded()) << collector->m_strLastError.GetString();
    EXPECT_EQ(collector->m_info.m_strWaitObject, "QGPL/ORDENTRY");
    EXPECT_EQ(collector->m_info.m_strHolder, "UDB_0100000000000A1F");
}

// A job that runs no SQL: the SQL page shows its three groups alone, with no prestart rows; when
// the page's query loses its link, the page says so, reconnects and asks once more.
TEST_F(ActiveJobSheetUserPathTest, AJobWithoutSqlShowsTheGroupsAloneAndALostQueryIsAskedAgain)
{
    CActiveJobSheet* sheet = OpenJob("QPFRADJ   QSYS      000005");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageSQL& page = sheet->m_pageSQL;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<QStringList> groups = {{"Environment", ""}, {"Statement", ""}, {"Resources", ""}};
    EXPECT_EQ(ListRows(page.m_list, 2), groups) << MessageOf(page).GetString();
    EXPECT_EQ(page.m_strStatement, "");

    ASSERT_EQ(Control("dropstatement 1 GET_JOB_INFO"), "ok");
    ClickRefresh(page);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return ListRows(page.m_list, 2) == groups; }, 30000)) << MessageOf(page).GetString();
    // The first attempt's failure stays in the message line; the second's rows are shown.
    EXPECT_NE(MessageOf(page).Find("the link to system"), -1) << MessageOf(page).GetString();
}

// The locks pages of a job that holds locks: the job page lists what the host's JOB_LOCK_INFO
// gives outside the thread scope, the thread page what it gives inside; a selected file
// enables all four commands and its Work with table opens the tables pane on it.
TEST_F(ActiveJobSheetUserPathTest, TheLocksPagesListTheHostsLocksOfTheJobByScope)
{
    // The collector waits for a file another job holds.
    CActiveJobSheet* sheet = OpenJob("QYPSPFRCOLQSYS      000006");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    const auto hostRows = [&](const char* scope)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT OBJECT_NAME, OBJECT_LIBRARY, OBJECT_TYPE, LOCK_STATE, "
                                                "LOCK_STATUS FROM TABLE(QSYS2.JOB_LOCK_INFO('000006/QSYS/QYPSPFRCOL')) "
                                                "X WHERE " +
                                                    CString(scope) + " ORDER BY OBJECT_NAME",
                                                {}, 100, m_window.get(), rows));
        QStringList texts;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            texts << (CString(rows.Value(i, "OBJECT_NAME")).Trim() + " " +
                      CString(rows.Value(i, "OBJECT_LIBRARY")).Trim() + " " +
                      CString(rows.Value(i, "OBJECT_TYPE")).Trim() + " " + CString(rows.Value(i, "LOCK_STATE")).Trim() +
                      " " + CString(rows.Value(i, "LOCK_STATUS")).Trim())
                         .Q();
        return texts;
    };
    const auto pageRows = [](CActiveJobPageLocks& page)
    {
        QStringList texts;
        for (int i = 0; i < page.m_list.GetItemCount(); ++i)
        {
            CString row;
            for (int column : {0, 1, 2, 4, 5})
                row += (column ? " " : "") + CString(GetListCellText(&page.m_list, i, column)).Trim();
            texts << row.Q();
        }
        return texts;
    };
    const QStringList jobLocks = hostRows("LOCK_SCOPE <> 'THREAD'");
    ASSERT_GE(jobLocks.size(), 2) << jobLocks.join(", ").toStdString();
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

    const UINT buttons[] = {CActiveJobPageLocks::kProperties, CActiveJobPageLocks::kWorkWithObject,
                            CActiveJobPageLocks::kWorkWithTable, CActiveJobPageLocks::kWorkWithLocks};
    const auto enabled = [&](CActiveJobPageLocks& page)
    {
        QString states;
        for (UINT id : buttons)
            states += page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() ? "1" : "0";
        return states;
    };
    // The buttons by the one selected row's type (properties, objects, tables, locks), over the
    // rows of the waiting job and of the job that holds its locks; two rows selected: none.
    const auto expectedFor = [](const CString& type) {
        return type == "*MEM" || type == "QDDS" ? "0000" : type == "*FILE" ? "1111" : "1101";
    };
    QStringList types;
    // The window made large enough to show the whole list, as a user enlarges it, until the
    // next sheet opens or the case ends.
    std::shared_ptr<void> enlarged;
    const auto checkEnabling = [&](CActiveJobPageLocks& page)
    {
        QWidget* viewport = ListRowMouse::Table(page.m_list)->viewport();
        QWidget* top = viewport->window();
        enlarged = Enlarged(page.m_list);
        EXPECT_TRUE(PumpUntil(
            [&] { return top->rect().contains(QRect(viewport->mapTo(top, QPoint(0, 0)), viewport->size())); }, 10000));
        for (int row = 0; row < page.m_list.GetItemCount(); ++row)
        {
            const CString type = CString(GetListCellText(&page.m_list, row, 2)).Trim();
            types << type.Q();
            ListRowMouse::ClickRow(page.m_list, row);
            EXPECT_TRUE(PumpUntil(
                [&] { return page.m_list.GetSelectedCount() == 1 && enabled(page) == expectedFor(type); }, 10000))
                << type.GetString() << ": " << enabled(page).toStdString();
        }
        ListRowMouse::ClickRow(page.m_list, 0);
        ListRowMouse::ClickRow(page.m_list, 1, Qt::ControlModifier);
        EXPECT_TRUE(PumpUntil([&] { return page.m_list.GetSelectedCount() == 2 && enabled(page) == "0000"; }, 10000))
            << enabled(page).toStdString();
    };
    ShowPage(*sheet, job);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !job.IsBusy() && job.m_list.GetItemCount() == jobLocks.size(); }, 30000));
    checkEnabling(job);

    // The object the job waits for: each command opens its pane, or its sheet, on that object.
    const int waited = static_cast<int>(pageRows(job).indexOf(QRegularExpression(".* WAITING")));
    ASSERT_GE(waited, 0) << pageRows(job).join(", ").toStdString();
    const CString object = CString(GetListCellText(&job.m_list, waited, 0)).Trim();
    const CString library = CString(GetListCellText(&job.m_list, waited, 1)).Trim();
    const CString type = CString(GetListCellText(&job.m_list, waited, 2)).Trim();
    ListRowMouse::ClickRow(job.m_list, waited);
    ASSERT_TRUE(
        PumpUntil([&] { return job.m_list.GetSelectedCount() == 1 && enabled(job) == expectedFor(type); }, 10000));
    CWnd* objects = PaneFrom(*job.GetDlgItem(static_cast<int>(CActiveJobPageLocks::kWorkWithObject)),
                             m_window->m_ObjectsPane, IDC_OBJPANE_NAME);
    ASSERT_NE(objects, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*objects, IDC_OBJPANE_LIBRARY) + "/" + Shown(*objects, IDC_OBJPANE_NAME) + " " +
                  Shown(*objects, IDC_OBJPANE_TYPE),
              library + "/" + object + " " + type);
    CWnd* locks = PaneFrom(*job.GetDlgItem(static_cast<int>(CActiveJobPageLocks::kWorkWithLocks)),
                           m_window->m_ObjectLocksPane, IDC_LOCKPANE_OBJECT);
    ASSERT_NE(locks, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*locks, IDC_LOCKPANE_LIBRARY) + "/" + Shown(*locks, IDC_LOCKPANE_OBJECT), library + "/" + object);
    EXPECT_EQ(Shown(*locks, IDC_LOCKPANE_MEMBER), "");
    ASSERT_TRUE(SheetOpensFrom(*job.GetDlgItem(static_cast<int>(CActiveJobPageLocks::kProperties)),
                               library + "/" + object + " " + type + " Properties"));

    // The holding job's file: Work with table opens the tables pane on it. Its sheet opens in
    // the window of the size it had, which is then enlarged again.
    CloseSheet(*sheet);
    ASSERT_FALSE(HasFatalFailure());
    enlarged.reset();
    ASSERT_FALSE(HasFatalFailure());
    CActiveJobSheet* holder = OpenJob("QPADEV0001QSECOFR   000007");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(holder, nullptr);
    CActiveJobPageLocks& held = holder->m_pageJobLocks;
    ShowPage(*holder, held);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !held.IsBusy() && held.m_list.GetItemCount() >= 2; }, 30000));
    checkEnabling(held);
    EXPECT_TRUE(types.contains("*FILE")) << types.join(",").toStdString();
    const int file = static_cast<int>(pageRows(held).indexOf(QRegularExpression("QAZKMCOLS QUSRSYS \\*FILE .*")));
    ASSERT_GE(file, 0) << pageRows(held).join(", ").toStdString();
    ListRowMouse::ClickRow(held.m_list, file);
    ASSERT_TRUE(PumpUntil([&] { return held.m_list.GetSelectedCount() == 1 && enabled(held) == "1111"; }, 10000));
    CWnd* tables = PaneFrom(*held.GetDlgItem(static_cast<int>(CActiveJobPageLocks::kWorkWithTable)),
                            m_window->m_TablesPane, IDC_TABLESPANE_FILE);
    ASSERT_NE(tables, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(Shown(*tables, IDC_TABLESPANE_LIBRARY) + "/" + Shown(*tables, IDC_TABLESPANE_FILE), "QUSRSYS/QAZKMCOLS")
        << held.m_strLastMessage.GetString();
}

// The environment page of a job with variables of its own: its Job view lists the job's
// printed variables (a long value joined from its listing lines), Compare marks each name by
// the sides that have it, and System shows the host's system variables; switching views reads
// the job listing again but the system view only once; a dropped link is tried once more.
TEST_F(ActiveJobSheetUserPathTest, TheEnvironmentPageListsAndComparesTheJobsAndTheSystemsVariables)
{
    CActiveJobSheet* sheet = OpenJob("QPADEV0001QSECOFR   000007");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    const auto count = [&](const char* text)
    {
        const QString log = QString::fromStdString(Control("statements"));
        return log.count(QString::fromLatin1(text));
    };
    const int systemReads = count("ENVIRONMENT_VARIABLE_INFO");
    const int jobReads = count("SPOOLED_FILE_DATA");
    CActiveJobPageEnvVars& page = sheet->m_pageEnvVars;
    const qsizetype lostLinks = Logged().count("link to system");
    // Another job's listing, printed by the user a second before the page prints its own: the
    // page reads the newer of the two.
    ASSERT_EQ(Run("QSYS/DSPJOB JOB(000003/QSYS/QSYSWRK) OUTPUT(*PRINT) OPTION(*ENVVAR)"), 0);
    LookupRows printed;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT CREATION_TIMESTAMP FROM TABLE(QSYS2.SPOOLED_FILE_INFO(USER_NAME "
                                            "=> '*CURRENT')) X WHERE SPOOLED_FILE_NAME = 'QPDSPJOB' ORDER BY "
                                            "CREATION_TIMESTAMP DESC",
                                            {}, 10, m_window.get(), printed));
    ASSERT_FALSE(printed.rows.empty());
    const QString otherPrinted = CString(printed.Value(0, "CREATION_TIMESTAMP")).Q().left(19);
    ASSERT_TRUE(
        PumpUntil([&] { return QDateTime::currentDateTime().toString("yyyy-MM-dd-hh.mm.ss") > otherPrinted; }, 5000))
        << otherPrinted.toStdString();
    ASSERT_EQ(Control("dropstatement 1 SPOOLED_FILE_DATA"), "ok");
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_list.GetItemCount() > 0; }, 30000))
        << MessageOf(page).GetString();
    const auto rows = [&](int columns)
    {
        std::map<QString, QStringList> byName;
        for (int i = 0; i < page.m_list.GetItemCount(); ++i)
        {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << CString(GetListCellText(&page.m_list, i, c)).Q();
            byName[cells[1]] = cells;
        }
        return byName;
    };
    const CString classPath =
        "/QIBM/ProdData/OS400/jt400/lib/jt400Native.jar:/QIBM/UserData/Vantrel/lib/collector-services.jar:"
        "/QIBM/UserData/Vantrel/lib/analysis-engine.jar:/QIBM/UserData/Vantrel/lib/reports.jar:/home/QSECOFR/classes";
    auto job = rows(4);
    ASSERT_EQ(job.size(), 5u) << QStringList(job.begin()->second).join("|").toStdString();
    EXPECT_EQ(job["CLASSPATH"][2], classPath.Q());
    EXPECT_EQ(job["CLASSPATH"][3], "1208");
    EXPECT_EQ(job["QUOTE"][2], "");
    EXPECT_EQ(job["Lang"][2], "de");
    EXPECT_FALSE(job["CLASSPATH"][0].isEmpty());
    // The dropped statement never ran: the retry is the one read the host logged.
    EXPECT_EQ(count("SPOOLED_FILE_DATA") - jobReads, 1);
    EXPECT_GT(Logged().count("link to system"), lostLinks) << Logged().right(1500).toStdString();

    const auto click = [&](UINT id)
    {
        CWnd* button = page.GetDlgItem(static_cast<int>(id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    };
    click(CActiveJobPageEnvVars::kCompareMode);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_iViewMode == 2 && page.m_list.GetItemCount() > 5; },
                          30000))
        << MessageOf(page).GetString();
    const auto compared = rows(4);
    const std::vector<std::pair<const char*, const char*>> types = {
        {"JAVA_HOME", "Match"}, {"LANG", "Changed"}, {"Lang", "Added"},
        {"CLASSPATH", "Added"}, {"TZ", "Removed"},  {"QIBM_MULTI_THREADED", "Removed"}};
    for (const auto& [name, type] : types)
        EXPECT_EQ(compared.count(name) ? compared.at(name)[0] : QString(), type) << name;
    EXPECT_EQ(compared.at("LANG")[2], "/QSYS.LIB/DE_DE.LOCALE");
    EXPECT_EQ(compared.at("LANG")[3], "/QSYS.LIB/EN_US.LOCALE");

    click(CActiveJobPageEnvVars::kSystemMode);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_iViewMode == 0 && rows(4).count("TZ"); }, 30000));
    EXPECT_EQ(rows(4).count("CLASSPATH"), 0u);
    EXPECT_EQ(rows(4).at("TZ")[2], "UTC");
    EXPECT_EQ(count("ENVIRONMENT_VARIABLE_INFO") - systemReads, 1);
    EXPECT_EQ(count("SPOOLED_FILE_DATA") - jobReads, 2);
}

// A JVM job's sheet from Work management → Active JVM jobs: its JVM arguments page lists the
// JVM's creation options as type, name and value (a wrapped option joined), its PASE page the
// job's PASE variables, and its locks page the report's text; no page heading reaches them.
TEST_F(ActiveJobSheetUserPathTest, AJvmJobsSheetShowsItsJvmsOptionsVariablesAndReports)
{
    CActiveJobSheet* sheet = OpenJvmJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_TRUE(sheet->m_bJvm);
    ASSERT_GE(sheet->GetPageIndex(&sheet->m_pageJvmArgs), 0);
    // From release 7.3 the JVM's six pages stand between the job's variables and its SQL.
    EXPECT_EQ(PageCaptions(*sheet), (QStringList{"Call stack", "Details", "Library list", "Job locks", "Thread locks",
                                                 "Open files", "Open IFS objects", "Env vars", "PASE env vars",
                                                 "JVM arguments", "JVM properties", "JVM locks",
                                                 "JVM garbage collection", "JVM threads", "SQL info",
                                                 "SQL open cursors"}));
    // As a new host has it, the Java job's stack runs through programs, PASE and Java.
    CActiveJobPageCallStack& stack = sheet->m_pageCallStack;
    EXPECT_TRUE(PumpUntil([&] { return stack.m_bInitDone && !stack.IsWorkerRunning() && stack.m_list.GetItemCount() > 1; },
                          30000));
    QStringList models;
    for (const QStringList& level : StackRows(stack))
        models << level[1];
    EXPECT_TRUE(models.contains("ILE") && models.contains("PASE 64") && models.contains("JVA"))
        << sheet->m_strJobNumber.GetString() << ": " << models.join(", ").toStdString();

    CActiveJobPageJVMArgsList& options = sheet->m_pageJvmArgs;
    ShowPage(*sheet, options);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !options.IsBusy() && options.m_list.GetItemCount() > 0; }, 30000))
        << MessageOf(options).GetString();
    const std::vector<QStringList> expected = {
        {"-X", "mx", "512m"},
        {"-X", "shareclasses", "name=cache"},
        {"-X", "int", ""},
        {"-D", "file.encoding", "UTF-8"},
        {"-D", "os400.stdio.convert", ""},
        {"", "javaagent", "/home/QSECOFR/agent.jar=port:9000"},
        {"", "agentlib", "jdwp=transport=dt_socket"},
        {"-D", "java.ext.dirs",
         "/QIBM/ProdData/OS400/jt400/lib:/QIBM/UserData/Vantrel/lib:/QIBM/UserData/Vantrel/extensions"},
        {"", "-verbose:gc", ""},
    };
    EXPECT_EQ(ListRows(options.m_list, 3), expected);

    CActiveJobPageJVMArgsList& pase = sheet->m_pagePaseEnvVars;
    ShowPage(*sheet, pase);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !pase.IsBusy() && pase.m_list.GetItemCount() > 0; }, 30000));
    const std::vector<QStringList> variables = {
        {"PATH", "/QOpenSys/pkgs/bin:/QOpenSys/usr/bin:/usr/ccs/bin:/QOpenSys/usr/bin/X11:/usr/sbin:/usr/bin:/home/"
                 "QSECOFR/bin"},
        {"LANG", "C"},
        {"LIBPATH", "/QOpenSys/usr/lib"},
    };
    EXPECT_EQ(ListRows(pase.m_list, 2), variables);

    CActiveJobPageJVMArgs& locks = sheet->m_pageJvmLocks;
    ShowPage(*sheet, locks);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !locks.IsBusy() && locks.m_strReportText.Find("waits for") >= 0; }, 30000))
        << MessageOf(locks).GetString();
    EXPECT_EQ(locks.m_strReportText.Find("Page"), -1);
    EXPECT_NE(locks.m_strReportText.Find("Thread 00000017 holds monitor"), -1);
    CString shown;
    locks.GetDlgItem(static_cast<int>(CActiveJobPageJVMArgs::kReportText))->GetWindowText(shown);
    EXPECT_EQ(shown, locks.m_strReportText);
}

// The JVM properties page of the JVM job: the current properties, then by a click on Compare
// each property marked by the reports that have it (a changed one sorts the types descending);
// the view chosen survives closing and reopening the sheet.
// The demo runs two JVMs: the JVM jobs list shows both as the host lists them, and the second
// one's row opens its own sheet with its JVM's options.
TEST_F(ActiveJobSheetUserPathTest, TheJvmJobsListShowsBothDemoJvmsAndTheSecondOpensItsOwn)
{
    LookupRows jvms;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT JOB_NAME_SHORT FROM TABLE(QSYS2.JVM_INFO()) X", {}, 10,
                                            m_window.get(), jvms));
    QStringList hostNames;
    for (size_t i = 0; i < jvms.rows.size(); ++i)
        hostNames << CString(jvms.Value(i, "JOB_NAME_SHORT")).Trim().Q();
    hostNames.sort();
    EXPECT_EQ(hostNames, (QStringList{"QJVACMDSRV", "QJVAEXEC"}));

    CActiveJobSheet* sheet = OpenJvmJob("QJVAEXEC");
    ASSERT_FALSE(HasFatalFailure());
    QStringList shown;
    for (CFolder* row : m_list->GetFolderArray())
        if (auto* job = dynamic_cast<CFolderJob*>(row))
            shown << job->GetValue(0).Q();
    shown.sort();
    EXPECT_EQ(shown, hostNames);
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_strJobNumber, "000009");
    ASSERT_TRUE(sheet->m_bJvm);
    CActiveJobPageJVMArgsList& options = sheet->m_pageJvmArgs;
    ShowPage(*sheet, options);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !options.IsBusy() && options.m_list.GetItemCount() > 0; }, 30000))
        << MessageOf(options).GetString();
    const std::vector<QStringList> rows = ListRows(options.m_list, 3);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (QStringList{"-X", "mx", "512m"}));
    for (const QStringList& row : rows)
        EXPECT_NE(row.join(""), "-Xint") << "the other JVM's option";
}

TEST_F(ActiveJobSheetUserPathTest, TheJvmPropertiesPageComparesAndKeepsItsView)
{
    CVantrelPreferences::SetInt(CActiveJobPageJVMProps::kModePreference, 1, TRUE);
    CActiveJobSheet* sheet = OpenJvmJob();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CActiveJobPageJVMProps& page = sheet->m_pageJvmProps;
    ShowPage(*sheet, page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_list.GetItemCount() > 0; }, 30000))
        << MessageOf(page).GetString();
    EXPECT_EQ(page.m_iViewMode, 1);
    const std::vector<QStringList> current = {
        {"Os.Name", "other"},
        {"app.mode", "server"},
        {"java.class.path", "/QIBM/ProdData/OS400/jt400/lib/jt400Native.jar:/QIBM/UserData/Vantrel/lib/services.jar"},
        {"java.version", "17.0.2"},
        {"os.name", "OS/400"},
        {"user.dir", "/tmp"},
    };
    EXPECT_EQ(ListRows(page.m_list, 2), current);

    CWnd* compare = page.GetDlgItem(static_cast<int>(CActiveJobPageEnvVars::kCompareMode));
    ASSERT_NE(compare, nullptr);
    QTest::mouseClick(compare->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !page.IsBusy() && page.m_iViewMode == 2 && page.m_list.GetItemCount() == 6; },
                          30000));
    std::map<QString, QString> types;
    for (const QStringList& row : ListRows(page.m_list, 4))
        types[row[1]] = row[0];
    const std::map<QString, QString> expected = {{"Os.Name", "Added"},         {"app.mode", "Added"},
                                                 {"java.class.path", "Match"}, {"java.version", "Match"},
                                                 {"os.name", "Match"},         {"user.dir", "Changed"}};
    EXPECT_EQ(types, expected);
    EXPECT_EQ(ListRows(page.m_list, 1).front(), QStringList{"Match"}) << "types descending";
    EXPECT_EQ(ListRows(page.m_list, 1).back(), QStringList{"Added"});

    CloseSheetFrame(*sheet);
    ASSERT_TRUE(PumpUntil([] { return CVantrelPreferences::GetInt(CActiveJobPageJVMProps::kModePreference, 1) == 2; },
                          30000));
    CActiveJobSheet* again = OpenJvmJob();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_pageJvmProps.m_iViewMode, 2);
    CVantrelPreferences::SetInt(CActiveJobPageJVMProps::kModePreference, 1, TRUE);
}

namespace
{
// The same sheets on a host of release 7.2, which prints no JVM job reports.
class ActiveJobSheetOlderHostTest : public ActiveJobSheetUserPathTest
{
protected:
    static void SetUpTestSuite() { StartDemoHostOfRelease("V7R2M0"); }
};

const QStringList kLivePages = {"Call stack",   "Details",    "Library list",     "Job locks",
                                "Thread locks", "Open files", "Open IFS objects", "Env vars"};
const QStringList kJvmPages = {"PASE env vars", "JVM arguments",          "JVM properties",
                               "JVM locks",     "JVM garbage collection", "JVM threads"};
const QStringList kSqlPages = {"SQL info", "SQL open cursors"};

void ActiveJobSheetUserPathTest::ExpectSheetCases(int release)
{
    const struct
    {
        int release; // 0: any
        const char* system;
        bool active;
        bool jvm;
        const char* messageId;
        int startPage;
        const char* title;
        QStringList pages;
        int shown;
    } cases[] = {
        {0, "simhost", true, false, "", 0, "Active Job QSYSWRK/QSYS/000003 Properties - simhost",
         kLivePages + kSqlPages, 0},
        {0, "simhost", true, false, "", 2, "Active Job QSYSWRK/QSYS/000003 Properties - simhost",
         kLivePages + kSqlPages, 2},
        // A message first: the opener's start page still names the page it meant.
        {0, "simhost", true, false, "CPF1124", 0, "Active Job QSYSWRK/QSYS/000003 Properties - simhost",
         QStringList{"Message"} + kLivePages + kSqlPages, 1},
        // An ended job: no live pages; its message alone, or nothing.
        {0, "simhost", false, false, "CPF1124", 0, "Job QSYSWRK/QSYS/000003 Properties - simhost",
         QStringList{"Message"}, 0},
        {0, "simhost", false, true, "", 0, "Job QSYSWRK/QSYS/000003 Properties - simhost", QStringList{}, 0},
        // The JVM's six pages from 7.3 on.
        {730, "simhost", true, true, "", 0, "Active Job QSYSWRK/QSYS/000003 Properties - simhost",
         kLivePages + kJvmPages + kSqlPages, 0},
        {720, "simhost", true, true, "", 0, "Active Job QSYSWRK/QSYS/000003 Properties - simhost",
         kLivePages + kSqlPages, 0},
        // A system named in upper case is named in lower case once the sheet has loaded.
        {0, "SIMHOST", true, false, "", 0, "Active Job QSYSWRK/QSYS/000003 Properties - SIMHOST",
         kLivePages + kSqlPages, 0},
    };
    for (const auto& c : cases)
    {
        if (c.release && (c.release >= 730) != (release >= 730))
            continue;
        SCOPED_TRACE(std::string(c.title) + " " + c.messageId + (c.jvm ? " jvm" : "") + " page " +
                     std::to_string(c.startPage));
        CActiveJobRecord record = CActiveJobSheet::RecordOf("QSYSWRK", "QSYS", "000003", c.jvm);
        record.m_bActive = c.active;
        record.m_strMessageId = c.messageId;
        if (*c.messageId)
        {
            record.m_strMessageQueueLibrary = "QSYS";
            record.m_strMessageQueue = "QSYSOPR";
        }
        SheetMap sheets;
        auto* sheet = new CActiveJobSheet(nullptr, c.system, record, m_window.get(), c.startPage, 0, CString());
        ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &sheets));
        const HWND handle = sheet->GetSafeHwnd();
        EXPECT_EQ(sheet->GetCaptionText(), c.title);
        EXPECT_EQ(PageCaptions(*sheet), c.pages);
        if (!c.pages.isEmpty())
        {
            EXPECT_EQ(sheet->GetActiveIndex(), c.shown);
        }
        EXPECT_EQ(sheet->m_strSystemName, "simhost");
        EXPECT_GE(sheet->DumpViewInfo().Find("<m_strSystemName=simhost>*;"), 0);
        PumpUntil([&] { return !sheet->IsBusy(); }, 30000);
        sheet->DestroyWindow();
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000));
    }
}

// The sheet's title, pages and first page by what its opener put in the job's record.
TEST_F(ActiveJobSheetUserPathTest, TheSheetsPagesFollowTheJobsRecord)
{
    ExpectSheetCases(750);
}

TEST_F(ActiveJobSheetOlderHostTest, TheSheetsPagesFollowTheJobsRecord)
{
    ExpectSheetCases(720);
}

// A JVM job's sheet there: the JVM flag is set, but the sheet offers none of the JVM's pages.
TEST_F(ActiveJobSheetOlderHostTest, AJvmJobsSheetHasNoJvmPagesBeforeReleaseSevenThree)
{
    CActiveJobSheet* sheet = OpenJvmJob();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_TRUE(sheet->m_bJvm);
    EXPECT_EQ(PageCaptions(*sheet), (QStringList{"Call stack", "Details", "Library list", "Job locks", "Thread locks",
                                                 "Open files", "Open IFS objects", "Env vars", "SQL info",
                                                 "SQL open cursors"}));
}
} // namespace

namespace
{
// The work-with buttons of the live pages by the rows the user selects: a call level's only for
// one ILE or OPM level naming its program, a library's and an open file's for one row, an IFS
// object's for one row with a path.
TEST_F(ActiveJobSheetUserPathTest, TheWorkWithButtonsFollowTheSelectedRows)
{
    // The job is given its levels and files before its sheet reads them.
    const std::string number = CString(CString(kJobWithoutActivity).Mid(20)).Trim().ToStdString();
    ASSERT_EQ(Control("callstack " + number + " mixed"), "ok");
    ASSERT_EQ(Control("jobfiles " + number + " mixed"), "ok");
    CActiveJobSheet* sheet = OpenJob(kJobWithoutActivity);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    const auto cleanUp = std::shared_ptr<void>(nullptr,
                                               [&](void*)
                                               {
                                                   Control("callstack " + number + " none");
                                                   Control("jobfiles " + number + " none");
                                               });
    struct PageButtons
    {
        CActiveJobPage* page;
        CVirtualListCtrl* list;
        std::vector<UINT> buttons;
    };
    const PageButtons stack{&sheet->m_pageCallStack,
                            &sheet->m_pageCallStack.m_list,
                            {CActiveJobPageCallStack::kWorkWithProgram, CActiveJobPageCallStack::kProgramProperties}};
    const PageButtons libraries{&sheet->m_pageLibList,
                                &sheet->m_pageLibList.m_list,
                                {CActiveJobPageLibList::kWorkWithObjects, CActiveJobPageLibList::kLibraryProperties}};
    const PageButtons files{&sheet->m_pageOpenFiles,
                            &sheet->m_pageOpenFiles.m_list,
                            {CActiveJobPageOpenFiles::kWorkWithObjectLocks, CActiveJobPageOpenFiles::kWorkWithTable,
                             CActiveJobPageOpenFiles::kFileProperties}};
    const PageButtons links{
        &sheet->m_pageOpenIFSFiles, &sheet->m_pageOpenIFSFiles.m_list, {CActiveJobPageOpenIFSFiles::kWorkWithLink}};
    const struct
    {
        const PageButtons& page;
        std::vector<int> rows; // selected, in order; empty: none
        bool enabled;
        const char* what;
    } cases[] = {
        {stack, {}, false, "no level"},
        {stack, {0}, true, "an OPM level"},
        {stack, {1}, true, "an ILE program's level"},
        {stack, {2}, true, "a service program's level"},
        {stack, {4}, false, "a PASE level"},
        {stack, {6}, false, "a Java level"},
        {stack, {7}, false, "a level of an unknown kind"},
        {stack, {0, 1}, false, "two levels"},
        {libraries, {}, false, "no library"},
        {libraries, {0}, true, "a library"},
        {libraries, {0, 1}, false, "two libraries"},
        {files, {}, false, "no file"},
        {files, {1}, true, "a file"},
        {files, {0, 1}, false, "two files"},
        {links, {}, false, "no object"},
        {links, {1}, true, "an object with a path"},
        {links, {0, 1}, false, "two objects"},
    };
    const CActiveJobPage* shown = nullptr;
    std::shared_ptr<void> restore;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CVirtualListCtrl& list = *c.page.list;
        if (shown != c.page.page)
        {
            ShowPage(*sheet, *c.page.page);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 1 && !c.page.page->IsBusy(); }, 30000));
            shown = c.page.page;
            if (!restore)
                restore = Enlarged(list);
        }
        for (size_t i = 0; i < c.rows.size(); ++i)
            ListRowMouse::ClickRow(list, c.rows[i], i ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (static_cast<size_t>(list.GetSelectedCount()) != c.rows.size())
                    return false;
                for (UINT id : c.page.buttons)
                    if ((c.page.page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE) != c.enabled)
                        return false;
                return true;
            },
            10000))
            << "selected " << list.GetSelectedCount();
    }
}
} // namespace
