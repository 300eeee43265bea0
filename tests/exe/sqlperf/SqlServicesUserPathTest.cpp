// The host's SQL services from the real main window on the demo host, by real events only:
// Nesquor → "Halvos Explorer" → "Jovane for Halvos" → "Halvos SQL Services", a section's report
// opened by a double click in a data viewer with the rows the host answers; a live job's row's
// Properties open the live-job sheet, whose Details page shows what the host says of that job.
#include "ComponentWindowUserPath.h"

#include "ActiveJobSheet.h"
#include "CodeLookups.h"
#include "ListCtrlView.h"
#include "LiveWork.h"
#include "ODBCDataManager.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "SQLServicesDataDefinition.h"
#include "HostObjects.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "VantrelDataView.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLChildWnd.h"

#include <QtGui/QAction>
#include <QtTest/QTest>

#include <algorithm>
#include <map>

namespace
{
class SqlServicesUserPathTest : public ComponentWindowUserPath<CPlanCacheTreeView, CPlanCacheListView>
{
protected:
    SqlServicesUserPathTest() : ComponentWindowUserPath(SqlPerfIds::kPlanCacheComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSqlPerf();
        InstallLiveWork();
        InstallHostObjects();
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CActiveJobSheet*>(sheet) && sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        ComponentWindowUserPath::TearDown();
    }
    // The section's report opened by a double click on its row; its loaded data viewer window.
    CVantrelSQLChildWnd* OpenServicesReport(const QString& section, const CString& report)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        Open({"Nesquor"});
        EXPECT_TRUE(PumpUntil([&] { return Find({"Nesquor", "Halvos Explorer"}) != nullptr; }, 30000));
        Open({"Nesquor", "Halvos Explorer"});
        Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos"});
        Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Halvos SQL Services"});
        Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Halvos SQL Services", section}, false);
        if (HasFatalFailure())
            return nullptr;
        return OpenListedReport(report);
    }
    LookupRows HostRows(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows)) << sql.GetString();
        return rows;
    }
    // The shown cell of a row in the result column of that name.
    static QString Cell(CVantrelDataView& view, int row, const CString& name)
    {
        const int column = view.GetManager() ? view.GetManager()->FindColumn(name) : -1;
        QAbstractItemModel& model = *Model(view);
        return column < 0 ? QString("no column ") + name.Q()
                          : model.data(model.index(row, column), Qt::DisplayRole).toString().trimmed();
    }
    static CActiveJobSheet* OpenJobSheet()
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (auto* job = dynamic_cast<CActiveJobSheet*>(sheet); job && job->GetSafeHwnd())
                return job;
        return nullptr;
    }
};
} // namespace

TEST_F(SqlServicesUserPathTest, AnActiveJobsRowsPropertiesOpenTheLiveJobSheetWithTheHostsValues)
{
    // The host's active jobs by name, with subsystem and function, before and after the
    // report ran (connections made meanwhile start or end server jobs).
    auto hostJobs = [&]
    {
        std::map<CString, CString> jobs;
        const LookupRows rows = HostRows("SELECT JOB_NAME, SUBSYSTEM, FUNCTION FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A");
        for (size_t i = 0; i < rows.rows.size(); ++i)
            jobs[CString(rows.Value(i, "JOB_NAME")).Trim()] =
                CString(rows.Value(i, "SUBSYSTEM")).Trim() + " " + CString(rows.Value(i, "FUNCTION")).Trim();
        return jobs;
    };
    const std::map<CString, CString> before = hostJobs();
    CVantrelSQLChildWnd* window = OpenServicesReport("Work management", "Active jobs");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<CSQLServicesDataDefinition*>(view->GetDefinition()), nullptr);
    const std::map<CString, CString> after = hostJobs();
    QAbstractItemModel& rows = *Model(*view);
    std::map<CString, CString> shown;
    for (int i = 0; i < rows.rowCount(); ++i)
        shown[CString(Cell(*view, i, "JOB_NAME"))] =
            CString(Cell(*view, i, "SUBSYSTEM")) + " " + CString(Cell(*view, i, "FUNCTION"));
    ASSERT_EQ(shown.size(), static_cast<size_t>(rows.rowCount())) << "one row per job";
    for (const auto& [name, where] : before)
    {
        if (after.count(name))
        {
            EXPECT_EQ(shown[name], where) << name.GetString() << " is listed as the host has it";
        }
    }
    for (const auto& [name, where] : shown)
        EXPECT_TRUE(before.count(name) || after.count(name)) << name.GetString() << " is a job of the host";
    int row = -1;
    for (int i = 0; i < rows.rowCount() && row < 0; ++i)
        if (Cell(*view, i, "FUNCTION") == "QZRCSRVS")
            row = i;
    ASSERT_GE(row, 0) << "a server job is listed";
    const CString jobName = Cell(*view, row, "JOB_NAME");
    const CString subsystem = Cell(*view, row, "SUBSYSTEM");
    CSQLServicesDataDefinition::QualifiedJob job;
    ASSERT_TRUE(CSQLServicesDataDefinition::SplitJobName(jobName, job)) << jobName.GetString();

    // The row's menu offers the active job options; its Properties open the live-job sheet.
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    table->scrollTo(rows.index(row, 0));
    std::vector<unsigned> ids;
    ASSERT_TRUE(ChooseFromRowMenu(
        *table, "Properties", [](QAction* action) { return action->text().remove('&') == "Record Quick View"; },
        &ids, row));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 38411u), ids.end()) << "the menu has the active job options";
    CActiveJobSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            sheet = OpenJobSheet();
            return sheet && sheet->m_pageCallStack.m_bInitDone && !sheet->m_pageCallStack.IsWorkerRunning();
        },
        30000))
        << Logged().right(3000).toStdString();
    // The Details page by a click on its tab.
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect tab;
    ASSERT_TRUE(tabs->GetItemRect(sheet->GetPageIndex(&sheet->m_pageDetails), &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return sheet->m_pageDetails.m_list.GetSafeHwnd() && !sheet->m_pageDetails.IsWorkerRunning() &&
                   sheet->m_pageDetails.m_list.GetItemCount() > 0;
        },
        30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(sheet->m_strJobName, job.name);
    EXPECT_EQ(sheet->m_strJobUser, job.user);
    EXPECT_EQ(sheet->m_strJobNumber, job.number);
    ASSERT_TRUE(sheet->IsGeneralInfoLoaded()) << sheet->m_strLastError.GetString();
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageDetails), 1);
    EXPECT_EQ(sheet->GetActivePage(), &sheet->m_pageDetails);

    // The Details page lists the job as the host's job information gives it, which agrees
    // with the report's row.
    std::map<CString, CString> details;
    CVirtualListCtrl& list = sheet->m_pageDetails.m_list;
    for (int i = 0; i < list.GetItemCount(); ++i)
        details[list.GetItemText(i, 0)] = list.GetItemText(i, 1);
    EXPECT_EQ(sheet->GetJobText(), job.name + " / " + job.user + " / " + job.number);
    EXPECT_EQ(details["Subsystem description name"], subsystem);
    EXPECT_EQ(sheet->m_info.m_strFunction, "QZRCSRVS");
    EXPECT_EQ(details["Job entered system"].GetLength(), 26) << details["Job entered system"].GetString();
    EXPECT_EQ(details["Status of job"], "*ACTIVE");
    window->DestroyWindow();
}

// An active job's row's job options: "Properties..." opens the job's live-job sheet, and
// "Display job log" the job's log in a data viewer with the messages the host's log holds.
TEST_F(SqlServicesUserPathTest, AnActiveJobsOptionsOpenItsSheetAndItsLog)
{
    CVantrelSQLChildWnd* window = OpenServicesReport("Work management", "Active jobs");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel& rows = *Model(*view);
    // The first listed job whose log holds messages.
    int row = -1;
    size_t messages = 0;
    for (int i = 0; i < rows.rowCount() && row < 0; ++i)
    {
        messages = HostRows("SELECT MESSAGE_ID FROM TABLE(QSYS2.JOBLOG_INFO('" + CString(Cell(*view, i, "JOB_NAME")) +
                            "')) A")
                       .rows.size();
        if (messages > 0)
            row = i;
    }
    ASSERT_GE(row, 0) << "a listed job has messages in its log";
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    table->scrollTo(rows.index(row, 0));
    CSQLServicesDataDefinition::QualifiedJob job;
    ASSERT_TRUE(CSQLServicesDataDefinition::SplitJobName(Cell(*view, row, "JOB_NAME"), job));
    ASSERT_TRUE(ChooseFromRowMenu(
        *table, "Active job options", [](QAction* action) { return action->text().remove('&') == "Properties..."; },
        nullptr, row));
    CActiveJobSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            sheet = OpenJobSheet();
            return sheet && sheet->m_pageCallStack.m_list.GetSafeHwnd() &&
                   sheet->m_pageCallStack.m_list.GetItemCount() > 0;
        },
        30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(sheet->m_strJobName + "/" + sheet->m_strJobUser + "/" + sheet->m_strJobNumber,
              job.name + "/" + job.user + "/" + job.number);
    EXPECT_TRUE(sheet->IsGeneralInfoLoaded()) << sheet->m_strLastError.GetString();
    sheet->DestroyWindow();

    ASSERT_TRUE(ChooseFromRowMenu(
        *table, "Active job options",
        [](QAction* action) { return action->text().remove('&') == "Display job log"; }, nullptr, row));
    CVantrelSQLChildWnd* log = OtherLoadedWindow(window);
    ASSERT_NE(log, nullptr) << Logged().right(3000).toStdString();
    ASSERT_NE(log->GetDataView(), nullptr);
    EXPECT_EQ(Model(*log->GetDataView())->rowCount(), static_cast<int>(messages));
    EXPECT_NE(dynamic_cast<CSQLServicesDataDefinition*>(log->GetDataView()->GetDefinition()), nullptr)
        << "the catalogue's SQL-services report is a services definition";
    EXPECT_NE(CString(log->GetDataView()->GetDefinition()->m_strSQL).Find(Cell(*view, row, "JOB_NAME")), -1)
        << log->GetDataView()->GetDefinition()->m_strSQL.GetString();
    log->DestroyWindow();
    window->DestroyWindow();
}

// An ended job's log in QEZJOBLOG: the output queue report lists it; the row's menu has the
// output queue job options and no live-job commands, and its Properties open the report's
// own sheet, the job being no longer active.
TEST_F(SqlServicesUserPathTest, AnEndedJobsLogIsListedByTheOutputQueueReport)
{
    CString error;
    CVantrelRPC* other = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 7);
    ASSERT_NE(other, nullptr) << error.GetString();
    const CString qualified = other->m_strJob;
    ASSERT_EQ(Control("endjob " + qualified.ToStdString()), "ok");
    CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
    const CString job = CString(qualified.Mid(20)).Trim() + "/" + CString(qualified.Mid(10, 10)).Trim() + "/" +
                        CString(qualified.Left(10)).Trim();

    CVantrelSQLChildWnd* window = OpenServicesReport("Output queues", "Job logs of ended jobs");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel& rows = *Model(*view);
    int row = -1;
    for (int i = 0; i < rows.rowCount() && row < 0; ++i)
        if (Cell(*view, i, "JOB_NAME") == job.Q())
            row = i;
    ASSERT_GE(row, 0) << job.GetString() << " is listed";
    EXPECT_EQ(Cell(*view, row, "SPOOLED_FILE_NAME"), "QPJOBLOG");
    EXPECT_EQ(Cell(*view, row, "STATUS"), "READY");
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    table->scrollTo(rows.index(row, 0));
    std::vector<unsigned> ids;
    ASSERT_TRUE(ChooseFromRowMenu(
        *table, "Properties", [](QAction* action) { return action->text().remove('&') == "Record Quick View"; },
        &ids, row));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 33070u), ids.end()) << "the output queue job options";
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 38411u), ids.end()) << "no live-job commands for an ended job";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
                if (sheet->GetSafeHwnd() && !dynamic_cast<CActiveJobSheet*>(sheet))
                    return true;
            return false;
        },
        30000))
        << "the report's own sheet opens";
    EXPECT_EQ(OpenJobSheet(), nullptr);
    for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
        if (sheet->GetSafeHwnd())
            sheet->DestroyWindow();
    window->DestroyWindow();
}

// The library and PTF sections' reports open with what the host holds: over a table
// function and over plain views.
namespace
{
struct ServicesReportCase
{
    const char* section;
    const char* report;
    const char* heading;
    const char* hostSql;
};

class SqlServicesReportUserPathTest : public SqlServicesUserPathTest,
                                      public ::testing::WithParamInterface<ServicesReportCase>
{
};
} // namespace

TEST_P(SqlServicesReportUserPathTest, OpensWithTheHostsRows)
{
    const ServicesReportCase& c = GetParam();
    const LookupRows expected = HostRows(c.hostSql);
    ASSERT_GT(expected.rows.size(), 0u);
    CVantrelSQLChildWnd* window = OpenServicesReport(c.section, c.report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel& rows = *Model(*view);
    ASSERT_EQ(rows.rowCount(), static_cast<int>(expected.rows.size())) << Logged().right(3000).toStdString();
    for (int i = 0; i < rows.rowCount(); ++i)
        EXPECT_EQ(Cell(*view, i, c.heading), CString(expected.rows[static_cast<size_t>(i)].front()).Trim().Q())
            << "row " << i;
    window->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SqlServicesReportUserPathTest,
    ::testing::Values(
        ServicesReportCase{"Library information", "Libraries of the system", "LIBRARY",
                           "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB')) L ORDER BY OBJNAME"},
        ServicesReportCase{"Library information", "Schemas of the system", "SCHEMA_NAME",
                           "SELECT SCHEMA_NAME FROM QSYS2/SYSSCHEMAS ORDER BY SCHEMA_NAME"},
        ServicesReportCase{"PTF information", "PTFs of the system", "PTF_IDENTIFIER",
                           "SELECT PTF_IDENTIFIER FROM QSYS2/PTF_INFO ORDER BY PTF_IDENTIFIER"}));
