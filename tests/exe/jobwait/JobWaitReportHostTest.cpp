// Job-wait reports of the demo host through the real main window: the data viewer's table
// gets the job-wait data manager and the collection's rows, and the definition's host
// look-ups answer from the collection's files.
#include "ReportWindowHostSuite.h"

#include "ComponentTypes.h"
#include "JobWait.h"
#include "JobWaitIds.h"
#include "ListCtrlView.h"
#include "MessageRouting.h"
#include "ModalDialogRun.h"
#include "ReportCatalog.h"
#include "SingleValueQuery.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelSQLChildWnd.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "VirtualDataManager.h"
#include "VorskDataManager.h"

#include <QtCore/QAbstractItemModel>
#include <QtTest/QTest>
#include <QtGui/QAction>

#include <algorithm>

namespace
{
class JobWaitReportHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallJobWait();
    }
    CString Collection()
    {
        CString member;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                       "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND "
                                       "COLTYPE = 'VK' ORDER BY COLNAME",
                                       1, "COLNAME", member));
        return member.Trim();
    }
    CString First(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }
    std::unique_ptr<CVorskDataDefinition> Definition(const CString& member)
    {
        auto definition = std::make_unique<CVorskDataDefinition>(m_window.get());
        definition->m_strSystemName = kSystem;
        definition->m_strLibraryName = definition->m_strCollectionLib = "VKDATA1";
        definition->m_strMemberName = definition->m_strCollectionName = member;
        return definition;
    }    // A detail report of one thread over the collection, opened in the collection's data
    // viewer; its window once its rows are in (null when none came).
    CVantrelSQLChildWnd* OpenThreadReport(const CString& member, const CString& taskCount, const CString& sql,
                                          const CString& title)
    {
        std::unique_ptr<CVorskDataDefinition> definition = Definition(member);
        definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
        definition->m_strReportCategory = "DTL";
        definition->m_strTaskCount = taskCount;
        definition->m_strSelectedInterval = "1";
        definition->SetParameterizedSQL(sql);
        definition->SetSQL(sql);
        definition->SetReportDesc(title);
        CMainFrameLink* link = m_window->GetDataViewerForReport(kSystem, 0, CString(), "VKDATA1", member, 1);
        auto* frame = dynamic_cast<CVantrelDataViewerFrm*>(link);
        if (!frame || !PostOpenReportWindow(link->GetWindowHandle(), m_window->GetSafeHwnd(), definition.get()))
            return nullptr;
        definition.release();
        return LoadedWindow(*frame);
    }    // The intervals of the collection's last thread, a row menu's call-stack entry each.
    CVantrelSQLChildWnd* OpenLastThreadsIntervals()
    {
        const CString member = Collection();
        if (member.IsEmpty())
            return nullptr;
        return OpenThreadReport(member, First("SELECT MAX(TASKCOUNT) AS TC FROM VKDATA1/QAPYVKTDE", "TC"),
                                "SELECT TASKCOUNT, INTERVAL, TDEJOBNAME, '' AS TBTADDR FROM "
                                "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = <<TASKCOUNT>> ORDER BY "
                                "INTERVAL",
                                "Intervals of one thread");
    }
};

TEST_F(JobWaitReportHostTest, AThreadReportOpensOnTheJobWaitManagerWithTheCollectionsRows)
{
    const CString member = Collection();
    ASSERT_FALSE(member.IsEmpty());
    std::unique_ptr<CVorskDataDefinition> definition = Definition(member);
    definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
    CReportCatalogFilter filter = definition->GetReportCatalogFilter();
    filter.m_strCategory = "SUM";
    filter.m_strReportID = "3";
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    ASSERT_FALSE(entries->empty());
    const CReportCatalogEntry& entry = *entries->front();
    definition->SetReportRecord(&entry);
    definition->SetParameterizedSQL(entry.m_strSQL);
    definition->SetSQL(entry.m_strSQL);
    definition->SetReportDesc(entry.m_strTitle.IsEmpty() ? entry.m_strDescription : entry.m_strTitle);

    CMainFrameLink* link = m_window->GetDataViewerForReport(kSystem, 0, CString(), "VKDATA1", member, 1);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(PostOpenReportWindow(link->GetWindowHandle(), m_window->GetSafeHwnd(), definition.get()));
    definition.release();
    auto* frame = dynamic_cast<CVantrelDataViewerFrm*>(link);
    ASSERT_NE(frame, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*frame);
    ASSERT_NE(window, nullptr) << frame->m_strNotice.ToStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<CVorskDataManager*>(view->GetManager()), nullptr);
    QAbstractItemModel* model = Model(*view);
    ASSERT_NE(model, nullptr);

    // As many rows as the collection has threads and tasks.
    const CString threads = First(
        "SELECT COUNT(*) AS N FROM (SELECT DISTINCT TDEJOBNAME, THREADID, TDETYPE FROM VKDATA1/QAPYVKTDE) X", "N");
    EXPECT_GT(model->rowCount(), 0);
    EXPECT_LE(model->rowCount(), TextToInt(threads));
}

TEST_F(JobWaitReportHostTest, ARowMenuCallStackReportOpensInAViewerWithTheIntervalsStacks)
{
    CVantrelSQLChildWnd* report = OpenLastThreadsIntervals();
    ASSERT_NE(report, nullptr);
    ListCtrlView* table = Table(*report->GetDataView());
    ASSERT_NE(table, nullptr);

    std::vector<unsigned> ids;
    ASSERT_TRUE(ChooseFromRowMenu(
        *table, "Call stack reports", [](QAction* action) { return action->text() == "Call stacks of the interval"; },
        &ids));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 32945u), ids.end()) << "Display call stack of a thread row";
    CVantrelSQLChildWnd* stacks = OtherLoadedWindow(report);
    ASSERT_NE(stacks, nullptr) << "the call-stack report opened";
    auto* opened = dynamic_cast<CVorskDataDefinition*>(stacks->GetDataView()->GetDefinition());
    ASSERT_NE(opened, nullptr);
    EXPECT_GE(opened->m_strSQL.Find("WHERE INTERVAL = 1"), 0) << opened->m_strSQL.ToStdString();
    EXPECT_EQ(stacks->GetDataView()->GetListCtrl().GetItemCount(),
              TextToInt(First("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKSTK WHERE INTERVAL = 1", "N")));
}

TEST_F(JobWaitReportHostTest, HostLookUpsFillTheIdentityTheFirstIntervalAndTheCommand)
{
    const CString member = Collection();
    ASSERT_FALSE(member.IsEmpty());
    const CString taskCount = First("SELECT MAX(TASKCOUNT) AS TC FROM VKDATA1/QAPYVKTDE", "TC");
    const CString type = First(
        "SELECT TDETYPE FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " + taskCount + " FETCH FIRST 1 ROWS ONLY", "TDETYPE");
    const CString firstInterval =
        First("SELECT MIN(INTERVAL) AS I FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " + taskCount, "I");
    ASSERT_FALSE(taskCount.IsEmpty());

    std::unique_ptr<CVorskDataDefinition> definition = Definition(member);
    definition->m_strTaskCount = taskCount;
    definition->PrepareJobIdentity(CString(), CString());
    EXPECT_EQ(definition->m_strTDEType, type);
    EXPECT_FALSE(definition->m_strJobInfo.IsEmpty()) << "the task's job from its thread row";
    EXPECT_EQ(definition->GetSelectedJobKey(), taskCount);

    std::unique_ptr<CVorskDataDefinition> graph = Definition(member);
    graph->m_strReportCategory = "ODG";
    graph->m_strReportDesc = "Thread wait time signature";
    graph->m_strTaskCount = taskCount;
    graph->SetSQL("SELECT INTERVAL FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE INTERVAL = <<INTSELECTED>>");
    ASSERT_TRUE(graph->PrepareDefinition());
    EXPECT_EQ(graph->m_strSelectedInterval, firstInterval);

    CString command = "old", job, task;
    ASSERT_TRUE(definition->GetCollectionCommand(command, job, task, m_window.get()));
    EXPECT_EQ(command, First("SELECT STRCMD FROM VKDATA1/QAPYVKRUNI", "STRCMD"));
    EXPECT_TRUE(job.IsEmpty());

    // A collection that does not exist: the look-up fails on the host and nothing changes.
    std::unique_ptr<CVorskDataDefinition> missing = Definition("NOSUCHCOL");
    CString untouched = "kept";
    EXPECT_FALSE(missing->GetCollectionCommand(untouched, job, task, m_window.get()));
    EXPECT_EQ(untouched, "kept");
}
} // namespace

// The row menu's Properties, Collection: the job-wait collection's properties sheet opens
// over the data viewer for the report's collection.
TEST_F(JobWaitReportHostTest, TheRowMenusCollectionOpensTheCollectionsSheet)
{
    const CString member = Collection();
    ASSERT_FALSE(member.IsEmpty());
    std::unique_ptr<CVorskDataDefinition> definition = Definition(member);
    definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
    const CString sql = "SELECT INTERVAL, INTSTART FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTERVAL";
    definition->SetParameterizedSQL(sql);
    definition->SetSQL(sql);
    definition->SetReportDesc("Intervals");
    CMainFrameLink* link = m_window->GetDataViewerForReport(kSystem, 0, CString(), "VKDATA1", member, 1);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(PostOpenReportWindow(link->GetWindowHandle(), m_window->GetSafeHwnd(), definition.get()));
    definition.release();
    CVantrelSQLChildWnd* report = LoadedWindow(*dynamic_cast<CVantrelDataViewerFrm*>(link));
    ASSERT_NE(report, nullptr);
    ListCtrlView* table = Table(*report->GetDataView());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Properties", [](QAction* action) { return action->text() == "Collection"; }));
    CVorskCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CVorskCollectionSheet*>(open))
                    sheet = found;
            return sheet != nullptr;
        },
        30000));
    EXPECT_NE(sheet->GetCaptionText().Find(member), -1) << sheet->GetCaptionText().ToStdString();
    sheet->DestroyWindow();
}

TEST_F(JobWaitReportHostTest, AHeldThreadsRowMenuLeadsWithItsHolderWhoseReportListsTheHoldersIntervals)
{
    const CString member = Collection();
    ASSERT_FALSE(member.IsEmpty());
    const CString where = " FROM VKDATA1/QAPYVKTDE WHERE HTASKCNT > 0";
    const CString taskCount = First("SELECT MIN(TASKCOUNT) AS TC" + where, "TC");
    const CString holder = First("SELECT MIN(HTASKCNT) AS H" + where + " AND TASKCOUNT = " + taskCount, "H");
    ASSERT_FALSE(holder.IsEmpty()) << "the busy collection holds a thread held by another";
    // The catalogue's report of the held threads; its first row is the first held interval.
    CReportCatalogFilter filter = Definition(member)->GetReportCatalogFilter();
    filter.m_strCategory = "SUM";
    filter.m_strReportID = "65";
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    ASSERT_FALSE(entries->empty());
    EXPECT_EQ(entries->front()->m_strTitle, "Held threads and their holders");
    CVantrelSQLChildWnd* report = OpenThreadReport(member, taskCount, entries->front()->m_strSQL,
                                                   entries->front()->m_strTitle);
    ASSERT_NE(report, nullptr);
    ListCtrlView* table = Table(*report->GetDataView());
    ASSERT_NE(table, nullptr);

    // The Holder submenu first: its own call stack, then the holder reports, then its graphs;
    // the row's own call stack follows; one row offers no split.
    std::vector<unsigned> ids;
    ASSERT_TRUE(ChooseFromRowMenu(
        *table, "Holder", [](QAction* action) { return action->data().toUInt() == kHolderReportBase + 40; }, &ids));
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), ID_VK_HOLDER_CALL_STACK);
    ASSERT_GE(ids.size(), 3u);
    EXPECT_GE(ids[1], kHolderReportBase);
    EXPECT_GE(ids[2], kHolderReportBase);
    const auto own = std::find(ids.begin(), ids.end(), static_cast<unsigned>(ID_VK_DISPLAY_CALL_STACK));
    ASSERT_NE(own, ids.end());
    EXPECT_TRUE(std::any_of(ids.begin(), own, [](unsigned id) { return id > 1000 && id < 3000; }))
        << "the holder's graphs stand in its submenu before the row's call stack";
    EXPECT_EQ(std::find(ids.begin(), ids.end(), static_cast<unsigned>(ID_VK_SPLIT_COLLECTION)), ids.end());

    // "Holder by interval" lists the holder's own rows, interval by interval.
    CVantrelSQLChildWnd* opened = OtherLoadedWindow(report);
    ASSERT_NE(opened, nullptr) << "the holder report opened";
    auto* holderDefinition = dynamic_cast<CVorskDataDefinition*>(opened->GetDataView()->GetDefinition());
    ASSERT_NE(holderDefinition, nullptr);
    EXPECT_EQ(holderDefinition->m_strReportDesc.Find("Holder by interval for interval "), 0)
        << holderDefinition->m_strReportDesc.ToStdString();
    EXPECT_EQ(opened->GetDataView()->GetListCtrl().GetItemCount(),
              TextToInt(First("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " + holder, "N")));
}

TEST_F(JobWaitReportHostTest, ARowMenusNLevelSummaryAsksTheDepthAndListsThatManyLevels)
{
    CVantrelSQLChildWnd* report = OpenLastThreadsIntervals();
    ASSERT_NE(report, nullptr);
    ListCtrlView* table = Table(*report->GetDataView());
    ASSERT_NE(table, nullptr);

    // Call stack reports → N level call stack summary; its prompt takes 10 levels.
    CVantrelSQLChildWnd* summary = nullptr;
    const bool asked = AnswerModalDuring<CVantrelInputDlg>(
        [](CVantrelInputDlg& prompt)
        {
            QWidget* edit = prompt.GetDlgItem(IDC_VALUE)->GetWidget();
            prompt.SetDlgItemText(IDC_VALUE, "");
            QTest::keyClicks(edit, "10");
            ClickDialogControl(prompt, IDOK);
        },
        [&]
        {
            ASSERT_TRUE(ChooseFromRowMenu(
                *table, "Call stack reports",
                [](QAction* action) { return action->text() == "N level call stack summary"; }));
            summary = OtherLoadedWindow(report);
        });
    ASSERT_TRUE(asked) << "the depth is asked";
    ASSERT_NE(summary, nullptr) << "the summary opened";
    QAbstractItemModel* model = Model(*summary->GetDataView());
    ASSERT_GT(model->rowCount(), 0);
    CVirtualDataManager* manager = summary->GetDataView()->GetManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->FindColumn("LEVEL"), 0);
    int deepest = 0;
    for (int r = 0; r < model->rowCount(); ++r)
    {
        CString value;
        manager->GetFieldValue("LEVEL", value, r);
        deepest = std::max(deepest, TextToInt(value.Trim()));
    }
    EXPECT_EQ(deepest, 10) << "the demo's deep stacks reach the chosen depth and no further";
}
