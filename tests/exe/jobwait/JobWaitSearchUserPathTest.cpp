// The job search of a job-wait collection from the real main window and the demo host, by
// real events: the collection row's "Search..." opens the search dialog over the host's
// intervals, a typed value searches, and the report's rows are the host's own.
#include "JobWaitReportUserPath.h"

#include "DrawnGraphView.h"

#include "BrowseRowPick.h"
#include "CodeLookups.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "JobWaitIds.h"
#include "JobWaitResourceIds.h"
#include "ListRowMouse.h"
#include "NextModalDialog.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportWindowHostSuite.h"
#include "TextHelpers.h"
#include "VKJobSearchBrowseDlg.h"
#include "VKJobSearchCollectionDlg.h"
#include "VKSearchStatement.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphView.h"
#include "VantrelQueryDefinition.h"
#include "VorskDataDefinition.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace
{
class JobWaitSearchUserPathTest : public JobWaitReportUserPath
{
protected:
    // The library's list of collections by clicks; the row of a finished collection.
    CFolderVorsk* OpenFinishedCollection(int& row)
    {
        LaunchComponentWindow();
        if (HasFatalFailure() || !PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }))
            return nullptr;
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        Open({root, "Libraries"});
        const QString library = ChildNamed({root, "Libraries"}, "VKDATA1");
        if (library.isEmpty())
            return nullptr;
        Open({root, "Libraries", library}, false);
        CFolderVorsk* found = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                CFolder* current = m_list->GetCurrentFolder();
                if (m_list->IsListBusy() || !CFolder::IsValidFolder(current) ||
                    !dynamic_cast<CFolderVorskLib*>(current))
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && !found; ++i)
                    if (auto* vorsk =
                            CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVorsk*>(shown[i]) : nullptr;
                        vorsk && !vorsk->IsActive())
                    {
                        found = vorsk;
                        row = static_cast<int>(i);
                    }
                return found != nullptr;
            },
            60000));
        return found;
    }
    // The row's menu command chosen after a real right click on the row.
    void Choose(int row, UINT command)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states, 6000);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000)) << command;
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    CString Count(const CString& sql)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows) || rows.rows.empty())
            return CString("<failed>");
        return CString(rows.Value(0, "N")).Trim();
    }
    static QWidget* EditOf(CComboBox& combo)
    {
        auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
        return box && box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : combo.GetWidget();
    }
    // A click on the control; on its left end, where a check box or radio button has its box.
    static void Click(CWnd& dialog, UINT id)
    {
        QWidget* widget = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        const QPoint at = id == IDOK || id == IDCANCEL ? widget->rect().center() : QPoint(6, widget->height() / 2);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A dialog that refused its values would hold the test: it is cancelled after a while.
    static void CancelLater(CWnd& dialog)
    {
        const HWND handle = dialog.GetSafeHwnd();
        QTimer::singleShot(20000,
                           [handle]
                           {
                               if (auto* open = IsWindow(handle)
                                                    ? dynamic_cast<CVKJobSearchCollectionDlg*>(CWnd::FromHandle(handle))
                                                    : nullptr)
                                   open->EndDialog(IDCANCEL);
                           });
    }
};

TEST_F(JobWaitSearchUserPathTest, SearchFromACollectionsRowOpensTheThreadsWhoseJobNamesStartWithTheTypedValue)
{
    int row = -1;
    CFolderVorsk* collection = OpenFinishedCollection(row);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    const CString member = "VKDATA1/QAPYVKTDE (" + name + ")";
    LookupRows jobs;
    RunLookupQueryOnDataManager(kSystem,
                                "SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) AS J FROM " + member +
                                    " WHERE TDETYPE = 'P' ORDER BY DELTACPU DESC",
                                {}, 1, nullptr, jobs);
    ASSERT_FALSE(jobs.rows.empty());
    const CString prefix = CString(jobs.Value(0, "J")).Trim().Left(3);
    CString typed = prefix;
    typed.MakeLower();
    CVantrelPreferences::SetString("VKJobSearchCollectionDlg_0", CString(), TRUE);

    bool answered = false;
    CString total, firstShown;
    OnNextModal<CVKJobSearchCollectionDlg>(
        [](CVKJobSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CVKJobSearchCollectionDlg& dialog)
        {
            answered = true;
            total = dialog.m_strTotal;
            firstShown = dialog.m_strFirstInterval;
            Click(dialog, IDC_VKS_TYPE_JOB);
            if (dialog.IsDlgButtonChecked(static_cast<int>(IDC_VKS_STARTS_WITH)) == 0)
                Click(dialog, IDC_VKS_STARTS_WITH);
            if (dialog.IsDlgButtonChecked(static_cast<int>(IDC_VKS_INCLUDE_TASKS)) == 0)
                Click(dialog, IDC_VKS_INCLUDE_TASKS);
            if (dialog.IsDlgButtonChecked(static_cast<int>(IDC_VKS_INCLUDE_SECONDARIES)) != 0)
                Click(dialog, IDC_VKS_INCLUDE_SECONDARIES);
            QWidget* edit = EditOf(dialog.m_cbSearchValue);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, "*" + typed.Q() + "*");
            CancelLater(dialog);
            Click(dialog, IDOK);
        });
    Choose(row, ID_VK_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    // The dialog showed the collection's intervals as the host counts them.
    EXPECT_EQ(total, Count("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKINTI (" + name + ")"));
    EXPECT_EQ(firstShown, Count("SELECT MIN(INTERVAL) AS N FROM VKDATA1/QAPYVKINTI (" + name + ")"));

    CVantrelSQLChildWnd* window = LoadedReportWindow(60000);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->GetMemberName(), name);
    EXPECT_NE(view->GetDefinition()->m_strSQL.Find("LIKE '" + prefix + "%' ESCAPE"), -1)
        << view->GetDefinition()->m_strSQL.ToStdString();
    // One row per job and task thread whose name starts so, as the host finds them.
    const CString expected = Count("SELECT COUNT(DISTINCT TASKCOUNT) AS N FROM " + member + " WHERE TDEJOBNAME LIKE " +
                                   SqlLiteral(prefix + "%") + " AND TDETYPE IN ('P', 'T')");
    ASSERT_GT(TextToInt(expected), 0);
    EXPECT_EQ(IntToString(ReportWindowHostSuite::Model(*view)->rowCount()), expected);
    // The typed value is the type's newest history entry.
    EXPECT_EQ(CVantrelPreferences::GetString("VKJobSearchCollectionDlg_0", CString()), ";" + prefix);
}

// The task-count search's catalogue entry names a graph: the search draws the found thread in
// every interval it ran in, from the search's own statement.
TEST_F(JobWaitSearchUserPathTest, ATaskCountSearchDrawsTheFoundThreadInEveryIntervalItRanIn)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    int row = -1;
    CFolderVorsk* collection = OpenFinishedCollection(row);
    ASSERT_NE(collection, nullptr);
    const CString member = "VKDATA1/QAPYVKTDE (" + collection->m_strCollectionName + ")";
    LookupRows busiest;
    RunLookupQueryOnDataManager(kSystem,
                                "SELECT TASKCOUNT AS T, COUNT(*) AS N FROM " + member +
                                    " WHERE TDETYPE = 'P' GROUP BY TASKCOUNT ORDER BY 2 DESC, 1",
                                {}, 1, nullptr, busiest);
    ASSERT_FALSE(busiest.rows.empty());
    const CString task = CString(busiest.Value(0, "T")).Trim();

    bool answered = false;
    CString refused;
    OnNextModal<CVKJobSearchCollectionDlg>(
        [](CVKJobSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CVKJobSearchCollectionDlg& dialog)
        {
            answered = true;
            Click(dialog, IDC_VKS_TYPE_TASK_COUNT);
            QWidget* edit = EditOf(dialog.m_cbSearchValue);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, task.Q());
            CancelLater(dialog);
            Click(dialog, IDOK);
            if (IsWindow(dialog.GetSafeHwnd()))
                if (CWnd* bar = dialog.GetMessageBar())
                    bar->GetWindowText(refused);
        });
    Choose(row, ID_VK_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    CVantrelSRGraphView* view = DrawnGraphView();
    ASSERT_NE(view, nullptr) << refused.ToStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->m_bGraphMode);
    const CString sql = definition->m_strSQL;
    EXPECT_NE(sql.Find("TASKCOUNT  = " + task), -1) << sql.ToStdString();
    EXPECT_EQ(sql.Find("<<"), -1) << sql.ToStdString();
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_EQ(IntToString(static_cast<int>(view->GetDataManager()->GetRecordCount())),
              CString(busiest.Value(0, "N")).Trim())
        << "one point for every interval the thread ran in";
}

TEST_F(JobWaitSearchUserPathTest, ASearchWithoutAValueStaysOpenWithItsMessage)
{
    int row = -1;
    ASSERT_NE(OpenFinishedCollection(row), nullptr);
    bool answered = false;
    CString message;
    bool stayedOpen = false;
    OnNextModal<CVKJobSearchCollectionDlg>([](CVKJobSearchCollectionDlg& dialog)
                                           { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
                                           [&](CVKJobSearchCollectionDlg& dialog)
                                           {
                                               answered = true;
                                               Click(dialog, IDC_VKS_TYPE_POOL);
                                               QWidget* edit = EditOf(dialog.m_cbSearchValue);
                                               QTest::mouseClick(edit, Qt::LeftButton);
                                               QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                                               QTest::keyClick(edit, Qt::Key_Delete);
                                               Click(dialog, IDOK);
                                               stayedOpen = IsWindow(dialog.GetSafeHwnd()) != FALSE;
                                               if (CWnd* bar = dialog.GetMessageBar())
                                                   bar->GetWindowText(message);
                                               Click(dialog, IDCANCEL);
                                           });
    Choose(row, ID_VK_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    EXPECT_TRUE(stayedOpen);
    EXPECT_NE(message.Find(CVKJobSearchCollectionDlg::kNoValue), -1) << message.ToStdString();
}
// The wait-object search's two Browse buttons: the collection's wait objects from the host,
// and the release's wait buckets and enums from the user-interface database.
TEST_F(JobWaitSearchUserPathTest, TheWaitObjectBrowsesListTheHostsObjectsAndTheReleasesEnums)
{
    int row = -1;
    CFolderVorsk* collection = OpenFinishedCollection(row);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    bool answered = false;
    BrowseRowPick objects, enums;
    CString value, module;
    std::vector<CString> captions;
    OnNextModal<CVKJobSearchCollectionDlg>(
        [](CVKJobSearchCollectionDlg& dialog) { return dialog.m_bInitDone && dialog.m_cbDataViewer.GetCount() > 0; },
        [&](CVKJobSearchCollectionDlg& dialog)
        {
            answered = true;
            Click(dialog, IDC_VKS_TYPE_WAIT_OBJECT);
            objects = PickBrowseRowDuring<CVKJobSearchBrowseDlg>([](int) { return 0; },
                                                                 [&] { Click(dialog, IDC_VKS_BROWSE_VALUE); });
            enums = PickBrowseRowDuring<CVKJobSearchBrowseDlg>(
                [&](int)
                {
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* browse = dynamic_cast<CVKJobSearchBrowseDlg*>(CWnd::FromWidget(top)))
                            for (int c = 0; c < 5; ++c)
                                captions.push_back(browse->m_list.GetColumnHeading(c));
                    return 0;
                },
                [&] { Click(dialog, IDC_VKS_BROWSE_MODULE); });
            dialog.UpdateData(TRUE);
            value = dialog.m_strSearchValue;
            module = dialog.m_strModuleOrEnum;
            Click(dialog, IDCANCEL);
        });
    Choose(row, ID_VK_SEARCH_COLLECTION);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return answered; }, 30000));
    ASSERT_TRUE(objects.shown);
    EXPECT_EQ(IntToString(objects.listed), Count("SELECT COUNT(DISTINCT TRIM(WOOBJNAM)) AS N FROM VKDATA1/QAPYVKTDE (" +
                                                 name + ") WHERE TRIM(WOOBJNAM) <> ''"));
    ASSERT_FALSE(objects.cells.empty());
    EXPECT_EQ(value, objects.cells[0]);
    ASSERT_TRUE(enums.shown);
    EXPECT_GT(enums.listed, 10);
    ASSERT_FALSE(enums.cells.empty());
    EXPECT_EQ(module, enums.cells[0]);
    // The list wraps its headings and names each column after its caption.
    const char* const expected[] = {"Bucket number", "Bucket description", "Wait type number (ENUM)", "Wait type code",
                                    "Wait type description"};
    ASSERT_EQ(captions.size(), std::size(expected));
    for (size_t c = 0; c < captions.size(); ++c)
    {
        CString heading = captions[c];
        heading.Replace("\n", " ");
        EXPECT_EQ(heading.Find(expected[c]), 0) << heading.ToStdString();
    }
}
// Every search type's catalogue statement, filled as the search fills it, runs on the host
// and finds the rows a direct query of the collection's files finds.
TEST_F(JobWaitSearchUserPathTest, EachSearchTypesStatementFindsTheHostsRowsForItsValue)
{
    int row = -1;
    CFolderVorsk* collection = OpenFinishedCollection(row);
    ASSERT_NE(collection, nullptr);
    const CString name = collection->m_strCollectionName;
    const auto file = [&name](const char* table) { return CString("VKDATA1/") + table + " (" + name + ")"; };
    const auto first = [&](const CString& sql)
    {
        LookupRows rows;
        RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows);
        return rows.rows.empty() ? CString() : CString(rows.Value(0, "V")).Trim();
    };
    const CString tde = file("QAPYVKTDE");
    const CString threads = "SELECT COUNT(DISTINCT TASKCOUNT) AS N FROM " + tde + " WHERE TDETYPE IN ('P', 'T') AND ";
    const CString job = first("SELECT TRIM(SUBSTR(TDEJOBNAME, 1, 16)) AS V FROM " + tde + " WHERE TDETYPE = 'P'");
    const CString subsystem = first("SELECT TRIM(JOBSBS) AS V FROM " + file("QAPYVKPRC") + " WHERE JOBSBS <> ''");
    const CString pool = first("SELECT POOL AS V FROM " + tde);
    const CString user = first("SELECT TRIM(CURRUP) AS V FROM " + tde + " WHERE CURRUP <> ''");
    const CString task = first("SELECT TASKCOUNT AS V FROM " + tde + " WHERE TDETYPE = 'P'");
    const CString object = first("SELECT TRIM(WOOBJNAM) AS V FROM " + tde + " WHERE WOOBJNAM <> ''");
    const CString plan = first("SELECT TRESERVE14 AS V FROM " + tde + " WHERE TRESERVE14 <> 0");
    ASSERT_FALSE(job.IsEmpty() || subsystem.IsEmpty() || pool.IsEmpty() || task.IsEmpty());
    struct Case
    {
        int type;
        CString value;
        CString second;
        CString procedure;
        CString direct;
    } cases[] = {
        {0, job.Left(2), "", "", threads + "TDEJOBNAME LIKE " + SqlLiteral("%" + job.Left(2) + "%")},
        {1, subsystem, "", "",
         threads + "ITASKCOUNT IN (SELECT TASKCOUNT FROM " + file("QAPYVKPRC") + " WHERE JOBSBS LIKE " +
             SqlLiteral("%" + subsystem + "%") + ")"},
        {2, pool, "", "", threads + "POOL = " + pool},
        {3, user, "", "", threads + "CURRUP LIKE " + SqlLiteral("%" + user + "%")},
        {4, "", "Q", "", "SELECT COUNT(*) AS N FROM " + file("QAPYVKPROC") + " WHERE MODNAME LIKE '%Q%'"},
        {5, "SELECT", "", "", "SELECT COUNT(*) AS N FROM " + file("QAPYVKSQL") + " WHERE SQLSTMT LIKE '%SELECT%'"},
        // The task-count search is a graph: a point for every interval the thread ran in.
        {6, task, "", "",
         "SELECT COUNT(*) AS N FROM " + tde + " WHERE TDETYPE IN ('P', 'T') AND TASKCOUNT = " + task},
        {7, object, "", "", threads + "WOOBJNAM LIKE " + SqlLiteral("%" + object + "%")},
        {8, "", "", "a", "SELECT COUNT(*) AS N FROM " + file("QAPYVKIJVS") + " WHERE JSJVMETHOD LIKE '%a%'"},
        {9, "", "", "", threads + "TRESERVE13 <> 0"},
        {10, plan, "", "", threads + "TRESERVE14 = " + (plan.IsEmpty() ? CString("0") : plan)},
    };
    std::unique_ptr<CVorskDataDefinition> lookup(dynamic_cast<CVorskDataDefinition*>(collection->CreateDefinition()));
    ASSERT_NE(lookup, nullptr);
    CReportCatalogFilter filter = lookup->GetReportCatalogFilter();
    filter.m_strCategory = "JFD";
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    ASSERT_TRUE(entries && !entries->empty());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CReportCatalogEntry* entry = nullptr;
        for (const auto& found : *entries)
            if (!entry && CString(found->m_strReportSubType).Trim() == IntToString(c.type))
                entry = found.get();
        ASSERT_NE(entry, nullptr);
        VKSearchRequest request;
        request.type = c.type;
        request.value = c.value;
        request.moduleOrEnum = c.second;
        request.procedure = c.procedure;
        CString title;
        std::unique_ptr<CVorskDataDefinition> definition(
            dynamic_cast<CVorskDataDefinition*>(collection->CreateDefinition()));
        ASSERT_TRUE(collection->PrepareCatalogReport(*std::make_unique<CReportCatalogEntry>(*entry), definition.get(),
                                                     CString()));
        definition->SetSQL(VKSearchStatement::Build(request, entry->m_strSQL, title));
        definition->PrepareDefinition();
        CODBCDataManager manager(definition.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, 100000, FALSE, FALSE, FALSE, -1))
            << definition->m_strSQL.ToStdString();
        EXPECT_EQ(IntToString(static_cast<int>(manager.GetRecordCount())), Count(c.direct))
            << definition->m_strSQL.ToStdString();
        manager.CloseCursor();
    }
}
} // namespace
