// The user's way to a plan-cache report on the real main window and the demo host, by real
// events only: the connection list's row opens the components dialog, its plan-cache row
// is launched, the tree is opened down to the snapshot list, a catalogue report chosen from
// a snapshot's menu in the list opens in a data viewer with the snapshot's rows, and the
// snapshot list's menu opens the create-snapshot dialog.
#include "ComponentWindowUserPath.h"

#include "BusyGuard.h"
#include "CButton.h"
#include "CodeLookups.h"
#include "DBMONDataDefinition.h"
#include "DeleteObjectDlg.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSection.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderRAZOVCol.h"
#include "FoldersResourceIds.h"
#include "GraphBarPoint.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "LinkVorskerCollectionDlg.h"
#include "ListCtrlView.h"
#include "MainFrameLink.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PCColPropertiesSheet.h"
#include "PCCreateSnapshotDlg.h"
#include "PCSearchBrowseDlg.h"
#include "PCSearchCollectionDlg.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheListView.h"
#include "PlanCacheReportPropSheet.h"
#include "PlanCacheTreeView.h"
#include "PopupChooser.h"
#include "QueueRuns.h"
#include "RemoteDBCommand.h"
#include "ReportIds.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "UiResourceIds.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelImportPCSnapDlg.h"
#include "VantrelInputDlg.h"
#include "LibFilterIds.h"
#include "LibraryFilterRecords.h"
#include "VantrelLibFilterDlg.h"
#include "VantrelPreferences.h"
#include "VantrelPCExtractDlg.h"
#include "VantrelPCGraphView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportPageSQLStmt.h"
#include "VantrelSQLChildWnd.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <functional>

namespace
{
class SqlPerfUserPathTest : public ComponentWindowUserPath<CPlanCacheTreeView, CPlanCacheListView>
{
protected:
    SqlPerfUserPathTest() : ComponentWindowUserPath(SqlPerfIds::kPlanCacheComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSqlPerf();
        CVantrelLibFilterDlg::Install();
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            sheet->DestroyWindow();
        QCoreApplication::processEvents();
        ComponentWindowUserPath::TearDown();
    }

    // Nesquor opened down to the snapshot list; the demo's recorded snapshot PCSNAP2.
    CFolderPlanCacheCol* OpenNightlySnapshot()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        Open({"Nesquor"});
        EXPECT_TRUE(PumpUntil([&] { return Find({"Nesquor", "System plan cache"}) != nullptr; }, 30000));
        Open({"Nesquor", "Plan cache snapshots"});
        for (CFolderPlanCacheCol* snapshot : ListedSnapshots())
            if (snapshot->m_strSnapshotTable == "PCSNAP2")
                return snapshot;
        ADD_FAILURE() << "the demo's recorded snapshot is listed";
        return nullptr;
    }
    // Nesquor opened down to the nightly snapshot's "Statement reports"; the names its list shows.
    QStringList NightlyStatementReports()
    {
        if (!OpenNightlySnapshot())
            return {};
        Open({"Nesquor", "Plan cache snapshots", "Nightly plan cache"});
        Open({"Nesquor", "Plan cache snapshots", "Nightly plan cache", "Statement reports"}, false);
        QStringList names;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                names.clear();
                if (!dynamic_cast<CFolderPlanCacheSection*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (CFolder::IsValidFolder(folder))
                        names << folder->GetValue(0).Q();
                return !names.isEmpty();
            },
            30000))
            << Logged().right(2000).toStdString();
        return names;
    }
    // The nightly snapshot's "Advised indexes" report opened from its advice section; null when
    // it does not open.
    CVantrelSQLChildWnd* OpenAdvisedIndexes()
    {
        if (!OpenNightlySnapshot())
            return nullptr;
        Open({"Nesquor", "Plan cache snapshots", "Nightly plan cache"});
        Open({"Nesquor", "Plan cache snapshots", "Nightly plan cache", "Advice reports"}, false);
        return HasFatalFailure() ? nullptr : OpenListedReport("Advised indexes");
    }
    // The listed name that reads as the report's once trimmed (a title token leaves its blank).
    static QString ListedName(const QStringList& names, const QString& report)
    {
        for (const QString& name : names)
            if (name.trimmed() == report)
                return name;
        return QString();
    }
    void ChooseFromRowMenu(int listRow, UINT command)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[command]);
    }
    static void Click(CWnd& dialog, UINT id, QPoint at = QPoint(-1, -1))
    {
        QWidget* control = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(control, Qt::LeftButton, {}, at.x() < 0 ? control->rect().center() : at);
    }

    // The snapshot folders the list shows, once the snapshot list has loaded.
    std::vector<CFolderPlanCacheCol*> ListedSnapshots()
    {
        std::vector<CFolderPlanCacheCol*> snapshots;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                snapshots.clear();
                if (!dynamic_cast<CFolderPlanCacheSubRoot*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(folder))
                        snapshots.push_back(snapshot);
                return !snapshots.empty();
            },
            60000))
            << Logged().right(3000).toStdString();
        return snapshots;
    }
    // The collection properties sheet once its General page lists facts; null when none shows.
    // The view's frame says a launch of Run SQL Scripts failed, and why.
    static bool ShowsLaunchFailure(CVantrelDataView* view)
    {
        auto* frame = dynamic_cast<CMainFrame*>(view->GetMainFrame());
        return frame && frame->GetMsgBar().GetMessageText().Find("Error opening Run SQL Scripts: ") == 0;
    }
    static CPCColPropertiesSheet* ShownPropertiesWithFacts()
    {
        CPCColPropertiesSheet* sheet = nullptr;
        const bool shown = PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<CPCColPropertiesSheet*>(open))
                        sheet = found;
                return sheet && sheet->m_pageGeneral.m_list.GetSafeHwnd() &&
                       sheet->m_pageGeneral.m_list.GetItemCount() > 0;
            },
            30000);
        return shown ? sheet : nullptr;
    }
    static CString Fact(CPCColPropertiesSheet& sheet, const char* heading)
    {
        CVirtualListCtrl& facts = sheet.m_pageGeneral.m_list;
        for (int row = 0; row < facts.GetItemCount(); ++row)
            if (GetListCellText(&facts, row, 0).Trim() == heading)
                return GetListCellText(&facts, row, 1).Trim();
        return CString();
    }
    // The row of the list's folder of that kind, once the list is idle; -1 when none shows.
    template <class Folder> int ListedRow(const std::function<bool(Folder&)>& wanted = {})
    {
        int row = -1;
        PumpUntil(
            [&]
            {
                row = -1;
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (auto* folder = dynamic_cast<Folder*>(shown[i]); folder && (!wanted || wanted(*folder)))
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000);
        return row;
    }
    // The edit's text replaced by keys, as a user types it.
    static void TypeInto(CWnd& dialog, UINT id, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(static_cast<int>(id))->GetWidget());
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // A right click on the graph's widget at the point, as the mouse gives it.
    static void RightClickGraph(CVantrelSRGraphView& view, CPoint at)
    {
        QWidget* widget = view.GetWidget();
        QCursor::setPos(widget->mapToGlobal(QPoint(at.x, at.y)));
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), QPoint(at.x, at.y)));
    }
    // The SQL monitors are listed on a workstation in internal mode: on for the test's time.
    struct InternalMode
    {
        CString before = g_strInternalMode;
        InternalMode() { g_strInternalMode = "1"; }
        ~InternalMode() { g_strInternalMode = before; }
    };
    // The component window launched and Nesquor opened down to its list of that name.
    bool OpenNesquorList(const QString& list)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return false;
        Open({"Nesquor"});
        if (!PumpUntil([&] { return Find({"Nesquor", list}) != nullptr; }, 30000))
            return false;
        Open({"Nesquor", list});
        return !HasFatalFailure();
    }
    // The monitor of that table once the shown monitor list is idle; null when not listed.
    CFolderRAZOVCol* ListedMonitor(const CString& table)
    {
        CFolderRAZOVCol* found = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderPlanCacheSubRoot*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* monitor = dynamic_cast<CFolderRAZOVCol*>(folder);
                        monitor && monitor->m_strMonitorTable == table)
                        found = monitor;
                return found != nullptr;
            },
            60000))
            << Logged().right(3000).toStdString();
        return found;
    }
    int RowOf(CFolder* folder)
    {
        const auto& shown = m_list->GetFolderArray();
        return static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
    }
};
} // namespace

TEST_F(SqlPerfUserPathTest, ASnapshotsCatalogueReportOpensWithItsRowsAndTheListOpensTheCreateDialog)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;

    // Nesquor: the live plan cache, then the snapshot list.
    ASSERT_NE(Find({"Nesquor"}), nullptr);
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "System plan cache"}) != nullptr; }, 30000));
    Open({"Nesquor", "Plan cache snapshots"});
    const std::vector<CFolderPlanCacheCol*> snapshots = ListedSnapshots();
    ASSERT_FALSE(snapshots.empty());
    CFolderPlanCacheCol* nightly = nullptr;
    for (CFolderPlanCacheCol* snapshot : snapshots)
        if (snapshot->m_strSnapshotTable == "PCSNAP2")
            nightly = snapshot;
    ASSERT_NE(nightly, nullptr) << "the demo's recorded snapshot is listed";
    EXPECT_EQ(nightly->GetValueByName("TABLE_TEXT"), "Nightly plan cache");
    EXPECT_EQ(nightly->GetValueByName("STATUS"), "Ready");

    // A catalogue report from the snapshot's menu in the list.
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(nightly, report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr) << "a plan-cache report is a plan-cache definition";
    EXPECT_EQ(definition->m_strFileName, "PCSNAP2");
    EXPECT_TRUE(definition->m_bSnapshotCollection);
    EXPECT_FALSE(definition->m_bLivePlanCache);
    EXPECT_GT(Model(*view)->rowCount(), 0);
    window->DestroyWindow();

    // Back at the root's list, the snapshot list's own menu opens the create-snapshot dialog.
    Open({"Nesquor"});
    int listRowOfSnapshots = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (dynamic_cast<CFolderPlanCacheSubRoot*>(shown[i]))
                    listRowOfSnapshots = static_cast<int>(i);
            return listRowOfSnapshots >= 0;
        },
        30000));
    bool dialogShown = false;
    CString dialogLibrary;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         auto* dialog = dynamic_cast<CPCCreateSnapshotDlg*>(CWnd::FromWidget(modal));
                         if (!dialog || dialogShown)
                             return;
                         dialogShown = true;
                         dialogLibrary = dialog->m_strLibrary;
                         QWidget* cancel = dialog->GetDlgItem(IDCANCEL)->GetWidget();
                         QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
                     });
    timer.start();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRowOfSnapshots);
    PopupItemStates createStates;
    ChooseFromPopupWhenShown(SqlPerfIds::kCreateSnapshot, &createStates);
    RightClickRow(listRowOfSnapshots);
    EXPECT_TRUE(PumpUntil([&] { return dialogShown && !QApplication::activeModalWidget(); }, 30000));
    timer.stop();
    EXPECT_TRUE(createStates.enabled[SqlPerfIds::kCreateSnapshot]);
    EXPECT_TRUE(dialogShown) << "the snapshot list's menu opens the create-snapshot dialog";
}

TEST_F(SqlPerfUserPathTest, ASnapshotsSearchFindsItsStatementsAndItsPropertiesShowTheHostsValues)
{
    CFolderPlanCacheCol* nightly = OpenNightlySnapshot();
    ASSERT_NE(nightly, nullptr);
    const int listRow = RowOf(nightly);

    // Search...: the current-user kind, a value picked in the browse list, then the search.
    bool searched = false;
    bool browsed = false;
    CString picked;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         CWnd* modal = CWnd::FromWidget(QApplication::activeModalWidget());
                         if (auto* browse = dynamic_cast<CPCSearchBrowseDlg*>(modal);
                             browse && browse->m_bInitDone && browse->m_list.GetItemCount() > 0 && !browsed)
                         {
                             browsed = true;
                             ListRowMouse::ClickRow(browse->m_list, 0);
                             QTimer::singleShot(0, [browse] { Click(*browse, IDOK); });
                         }
                         else if (auto* search = dynamic_cast<CPCSearchCollectionDlg*>(modal);
                                  search && search->m_bInitDone)
                         {
                             if (search->m_iRadioType != 4)
                             {
                                 QWidget* radio = search->GetDlgItem(IDC_PCF_KIND4)->GetWidget();
                                 Click(*search, IDC_PCF_KIND4, QPoint(6, radio->height() / 2));
                             }
                             else if (!browsed)
                                 QTimer::singleShot(0, [search] { Click(*search, IDC_PCF_BROWSE); });
                             // The browse's pick reaches the value once the browse's DoModal has
                             // returned, which can be after its window has gone.
                             else if (!searched && !search->m_strSearchValue.IsEmpty())
                             {
                                 searched = true;
                                 picked = search->m_strSearchValue;
                                 QTimer::singleShot(0, [search] { Click(*search, IDOK); });
                             }
                         }
                     });
    answer.start();
    ChooseFromRowMenu(listRow, SqlPerfIds::kSearch);
    if (HasFatalFailure())
        return;
    CVantrelSQLChildWnd* window = LoadedViewerWindow(60000);
    ASSERT_NE(window, nullptr)
        << Logged().right(3000).toStdString();
    answer.stop();
    EXPECT_TRUE(browsed) << "the browse list gave the value";
    EXPECT_EQ(picked.Left(1), "'") << picked.GetString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strFileName, "PCSNAP2");
    EXPECT_NE(definition->m_strOriginalSQL.Find("CHAR(B.QVC102) IN(" + picked.MakeUpper() + ")"), -1)
        << definition->m_strOriginalSQL.GetString();
    EXPECT_GT(Model(*view)->rowCount(), 0) << "the search found the user's statements";
    window->DestroyWindow();

    // Properties: the General page lists the snapshot's facts from the host.
    Open({"Nesquor", "Plan cache snapshots"});
    CFolderPlanCacheCol* again = nullptr;
    for (CFolderPlanCacheCol* snapshot : ListedSnapshots())
        if (snapshot->m_strSnapshotTable == "PCSNAP2")
            again = snapshot;
    ASSERT_NE(again, nullptr);
    ChooseFromRowMenu(RowOf(again), ID_FOLDER_PROPERTIES);
    if (HasFatalFailure())
        return;
    CPCColPropertiesSheet* sheet = ShownPropertiesWithFacts();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_pageGeneral.m_strLibraryTable, "SQLPERF/PCSNAP2");
    EXPECT_EQ(sheet->m_pageGeneral.m_strDescription, "Nightly plan cache");
    const CString runs = Fact(*sheet, "Statements run");
    EXPECT_GT(TextToInt(runs), 0) << "the snapshot's runs, counted by the host";
}

TEST_F(SqlPerfUserPathTest, TheRootsPlanCachePropertiesShowTheHostsAnalysis)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    QTreeWidgetItem* root = Find({"Nesquor"});
    ASSERT_NE(root, nullptr);
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "System plan cache"}) != nullptr; }, 30000));
    root = Find({"Nesquor"});
    QTreeWidget* tree = TreeWidget();
    QWidget* viewport = tree->viewport();
    PopupItemStates states;
    ChooseFromPopupWhenShown(SqlPerfIds::kPlanCacheProperties, &states);
    // The pointer rests on the item as the button goes down and up.
    QCursor::setPos(viewport->mapToGlobal(tree->visualItemRect(root).center()));
    QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      viewport->mapTo(viewport->window(), tree->visualItemRect(root).center()));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(SqlPerfIds::kPlanCacheProperties) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[SqlPerfIds::kPlanCacheProperties]);

    CVantrelSQLChildWnd* window = LoadedViewerWindow(60000);
    ASSERT_NE(window, nullptr)
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = Model(*view);
    ASSERT_GT(model->rowCount(), 0) << "the host analysed its plan cache";
    bool threshold = false;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            threshold = threshold || model->index(row, column).data().toString().trimmed() ==
                                         QStringLiteral("Plan cache size threshold");
    EXPECT_TRUE(threshold) << "one row per fact, headed";
    window->DestroyWindow();
}

TEST_F(SqlPerfUserPathTest, TheSnapshotListsMenuOpensOneImportDialogAtATime)
{
    CVantrelPreferences::SetInt("LibFilterAll", 1, TRUE);
    CVantrelPreferences::SetString(LibraryFilterRecordsKey(kSystem, ""), CString(), TRUE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* subRoot = dynamic_cast<CFolderPlanCacheSubRoot*>(shown[i]);
                    subRoot && !subRoot->IsMonitorList())
                    listRow = static_cast<int>(i);
            return listRow >= 0;
        },
        30000));
    ChooseFromRowMenu(listRow, SqlPerfIds::kImport);
    if (HasFatalFailure())
        return;
    CVantrelImportPCSnapDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            dialog = m_list->GetImportDialog(false);
            return dialog && dialog->GetSafeHwnd() && dialog->IsWindowVisible();
        },
        15000));
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title.Left(26), "Import Plan Cache Snapshot");
    // A second request brings the same dialog forward.
    ChooseFromRowMenu(listRow, SqlPerfIds::kImport);
    EXPECT_EQ(m_list->GetImportDialog(false), dialog);
    // Its filter button opens the library filter; a generic name typed there with Enter and
    // OK is the filter the import dialog then shows.
    EXPECT_EQ(dialog->m_strFilterText, "*ALL");
    Click(*dialog, IDC_PCI_FILTER_BUTTON);
    auto* filter = dynamic_cast<CVantrelLibFilterDlg*>(dialog->GetLibraryFilterDialog());
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return filter->m_bInitDone && filter->IsWindowVisible(); }, 15000));
    auto* name = qobject_cast<QComboBox*>(filter->GetDlgItem(IDC_LIBF_NAME)->GetWidget());
    ASSERT_TRUE(name && name->lineEdit());
    EXPECT_EQ(name->currentText(), "All libraries");
    QTest::mouseClick(name->lineEdit(), Qt::LeftButton);
    QTest::keyClick(name->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name->lineEdit(), "qzkm*");
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(filter->m_listCtrl.GetItemCount(), 1);
    Click(*filter, IDOK);
    EXPECT_TRUE(PumpUntil([&] { return !filter->GetSafeHwnd() || !filter->IsWindowVisible(); }, 15000));
    // The user comes back to the import dialog, which reads the filter when it is active
    // again: from the main window when it already was active, as a click on it does.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (dialog->m_strFilterText == "QZKM*")
                return true;
            QWidget* shown = dialog->GetWidget();
            if (!dialog->IsBusy())
                (QApplication::activeWindow() == shown->window() ? m_window->GetWidget() : shown)->activateWindow();
            return false;
        },
        15000))
        << dialog->m_strFilterText.ToStdString();
    CVantrelPreferences::SetString(LibraryFilterRecordsKey(kSystem, ""), CString(), TRUE);
    Click(*dialog, IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return !dialog->GetSafeHwnd() || !dialog->IsWindowVisible(); }, 15000));
}

TEST_F(SqlPerfUserPathTest, AnSqlMonitorsSearchFindsItsStatementsAndItsPropertiesSayTheyAreNotThere)
{
    const InternalMode internal;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "DBMONs"}) != nullptr; }, 30000));
    const auto openMonitor = [&]() -> CFolderRAZOVCol*
    {
        Open({"Nesquor", "DBMONs"});
        return ListedMonitor("DBMON1");
    };
    CFolderRAZOVCol* monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);

    // Search...: the current-user kind, the user typed, then the search; each step once the
    // dialog shows the one before.
    bool okClicked = false;
    CString lastError;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         auto* search =
                             dynamic_cast<CPCSearchCollectionDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                         if (!search || !search->m_bInitDone)
                             return;
                         lastError = search->m_strLastError;
                         auto* combo = qobject_cast<QComboBox*>(search->GetDlgItem(IDC_PCF_VALUE)->GetWidget());
                         if (search->m_iRadioType != 4)
                         {
                             QWidget* radio = search->GetDlgItem(IDC_PCF_KIND4)->GetWidget();
                             Click(*search, IDC_PCF_KIND4, QPoint(6, radio->height() / 2));
                         }
                         else if (combo && combo->lineEdit() && combo->currentText() != QStringLiteral("analyst"))
                         {
                             combo->lineEdit()->selectAll();
                             QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
                             QTest::keyClicks(combo->lineEdit(), "analyst");
                             okClicked = false;
                         }
                         else if (!okClicked)
                         {
                             okClicked = true;
                             QTimer::singleShot(0, [search] { Click(*search, IDOK); });
                         }
                     });
    answer.start();
    ChooseFromRowMenu(RowOf(monitor), SqlPerfIds::kSearch);
    if (HasFatalFailure())
        return;
    CVantrelSQLChildWnd* window = LoadedViewerWindow(60000);
    ASSERT_NE(window, nullptr)
        << "OK clicked " << okClicked << ", dialog's error: " << lastError.GetString() << ", modal: "
        << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle().toStdString() : "none")
        << "\n"
        << Logged().right(3000).toStdString();
    answer.stop();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CDBMONDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr) << "a monitor's search is a monitor definition";
    EXPECT_EQ(definition->m_strFileName, "DBMON1");
    EXPECT_NE(definition->m_strOriginalSQL.Find("CHAR(B.QVC102) IN('ANALYST')"), -1)
        << definition->m_strOriginalSQL.GetString();
    QAbstractItemModel* model = Model(*view);
    ASSERT_GT(model->rowCount(), 0) << "the search found the user's statements";
    int userColumn = -1;
    for (int column = 0; column < model->columnCount(); ++column)
    {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        if (heading.contains(QStringLiteral("QVC102")))
            userColumn = column;
        // A column headed by its name alone shows it once.
        const QStringList lines = heading.split('\n');
        for (const QString& line : lines)
            EXPECT_FALSE(lines.contains("(" + line.trimmed() + ")")) << heading.toStdString();
    }
    ASSERT_GE(userColumn, 0);
    for (int row = 0; row < model->rowCount(); ++row)
    {
        EXPECT_EQ(model->index(row, userColumn).data().toString().trimmed(), QStringLiteral("ANALYST"));
    }
    window->DestroyWindow();

    // Properties: a monitor has no sheet; its row says so in the message bar.
    monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    const auto notImplemented = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::count(texts.begin(), texts.end(), CString("This function not yet implemented."));
    };
    const auto before = notImplemented();
    ChooseFromRowMenu(RowOf(monitor), ID_FOLDER_PROPERTIES);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PumpUntil([&] { return notImplemented() > before; }, 30000)) << Logged().right(2000).toStdString();
    for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
        EXPECT_EQ(dynamic_cast<CPCColPropertiesSheet*>(open), nullptr) << "no sheet opens for a monitor";
}

// Nesquor → the snapshot list's "Create snapshot...": the dump, its fix-up and the new text
// run on the host, the list then shows the new snapshot, and its Delete from the row's menu
// drops the table and its record on the host and takes the row from the list.
TEST_F(SqlPerfUserPathTest, ASnapshotMadeFromTheListsMenuIsListedAndItsDeleteLeavesTheHostAndTheList)
{
    CRemoteDBCommand::Clear();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    const int snapshotsRow =
        ListedRow<CFolderPlanCacheSubRoot>([](CFolderPlanCacheSubRoot& list) { return !list.IsMonitorList(); });
    ASSERT_GE(snapshotsRow, 0);
    const CString tables = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND "
                           "TABLE_NAME = 'PCUSER1'";
    const CString records = "SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'PCUSER1'";
    ASSERT_EQ(HostValue(tables, "N"), "0");

    // The dialog's three fields typed, then OK.
    const bool shown = AnswerModalDuring<CPCCreateSnapshotDlg>(
        [&](CPCCreateSnapshotDlg& dialog)
        {
            TypeInto(dialog, IDC_PCS_LIBRARY, "sqlperf");
            TypeInto(dialog, IDC_PCS_TABLE, "pcuser1");
            TypeInto(dialog, IDC_PCS_TEXT, "Ann's plans");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), snapshotsRow);
            ListRowMouse::ChooseOnRow(m_list->GetListCtrl(), snapshotsRow, SqlPerfIds::kCreateSnapshot);
        });
    ASSERT_TRUE(shown) << "the snapshot list's menu opens the create dialog";
    ExpectQueueRan<CRemoteDBCommand>();
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 3) << "the dump, its fix-up and the new text";
    EXPECT_EQ(HostValue(tables, "N"), "1");
    EXPECT_EQ(HostValue("SELECT TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = "
                        "'PCUSER1'",
                        "TABLE_TEXT"),
              "Anns plans");
    const CString first = HostValue("SELECT MIN(QQTIME) AS T FROM SQLPERF/PCUSER1", "T");
    ASSERT_GE(first.GetLength(), 19);
    EXPECT_EQ(HostValue("SELECT DATE_00001 FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'PCUSER1'", "DATE_00001"),
              first.Left(4) + first.Mid(5, 2) + first.Mid(8, 2))
        << "the fix-up wrote the first statement's day";

    // The list shows it; its row's Delete, confirmed, leaves neither table nor record.
    Open({"Nesquor", "Plan cache snapshots"});
    const auto isNew = [](CFolderPlanCacheCol& snapshot) { return snapshot.m_strSnapshotTable == "PCUSER1"; };
    const int row = ListedRow<CFolderPlanCacheCol>(isNew);
    ASSERT_GE(row, 0) << Logged().right(3000).toStdString();
    EXPECT_EQ(m_list->GetFolderArray()[row]->GetValueByName("TABLE_TEXT"), "Anns plans");
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { ChooseFromRowMenu(row, ID_FOLDER_DELETE); }));
    ExpectQueueRan<CRemoteDBCommand>();
    EXPECT_EQ(HostValue(tables, "N"), "0");
    EXPECT_EQ(HostValue(records, "N"), "0");
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = 'PCSNAP2'", "N"), "2")
        << "the other snapshots' records stay";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || !dynamic_cast<CFolderPlanCacheSubRoot*>(m_list->GetCurrentFolder()))
                return false;
            bool listed = false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(folder))
                    listed = listed || isNew(*snapshot);
            return !listed;
        },
        60000))
        << "the list drops the deleted snapshot";
}

// PCSNAP2 → "Statements by elapsed time" opens in the plan-cache graph view: without a bar its
// statement commands are greyed, the copy leaves the clipboard alone and the extract starts
// empty, and a busy view refuses its menu; a clicked bar's "Copy SQL statement(s)" puts
// the host's text of that run on the clipboard, its extract starts from the bar's plan, and
// the bar's menu hands its plan hash to the definition, whose drill-down report then lists
// only that plan's runs.
TEST_F(SqlPerfUserPathTest, ASnapshotGraphsBarCopiesItsStatementAndRestrictsItsDrillDownToItsPlan)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CFolderPlanCacheCol* nightly = OpenNightlySnapshot();
    ASSERT_NE(nightly, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* shown = nullptr;
    OpenRowGraph(nightly, "Statements by elapsed time", true, window, shown);
    if (HasFatalFailure())
        return;
    auto* view = dynamic_cast<CVantrelPCGraphView*>(shown);
    ASSERT_NE(view, nullptr) << shown->GetRuntimeClass()->m_lpszClassName;
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetReportDefinition());
    ASSERT_NE(definition, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            return view->m_strStateText.IsEmpty() && GraphBarPoint(*view, 0).x >= 0;
        },
        15000));

    // No bar selected: the copy leaves the clipboard as it was and no plan hash is taken.
    const CString before = "before any copy";
    QGuiApplication::clipboard()->setText(before.GetString());
    PopupItemStates idle;
    ChooseFromPopupWhenShown(SqlPerfIds::kCopyStatement, &idle);
    RightClickGraph(*view, CPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return idle.enabled.count(SqlPerfIds::kCopyStatement) > 0; }, 15000))
        << Logged().right(2000).toStdString();
    EXPECT_FALSE(idle.enabled[SqlPerfIds::kCopyStatement]) << "no statement before a bar is clicked";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), before.GetString());
    EXPECT_TRUE(definition->m_strPlanHash.IsEmpty());
    // The hashes the extract dialog opened from the menu at the point starts from.
    const auto extractedHashes = [&](CPoint at)
    {
        CString hashes = "not shown";
        EXPECT_TRUE(AnswerModalDuring<CVantrelPCExtractDlg>(
            [&](CVantrelPCExtractDlg& dialog)
            {
                hashes = dialog.m_strQROHashes;
                ClickDialogControl(dialog, IDCANCEL);
            },
            [&]
            {
                PopupItemStates extract;
                ChooseFromPopupWhenShown(33423, &extract);
                RightClickGraph(*view, at);
                EXPECT_TRUE(PumpUntil([&] { return extract.enabled.count(33423) > 0; }, 15000));
            }))
            << "the menu opens the extract dialog";
        return hashes.Trim();
    };
    EXPECT_EQ(extractedHashes(CPoint(2, 2)), "") << "without a bar the extract starts from nothing";
    // While the view is busy its menu is refused, with the handler's name.
    {
        CBusyGuard<CVantrelSRGraphView> busy(view, FALSE);
        const QString refused = QStringLiteral("Interface already in use.CVantrelPCGraphView::OnContextMenu");
        const qsizetype before = Logged().count(refused);
        RightClickGraph(*view, CPoint(2, 2));
        EXPECT_TRUE(PumpUntil([&] { return Logged().count(refused) > before; }, 15000));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opens";
    }

    // The first bar with a plan hash: clicked, then its menu's copy.
    int bar = -1;
    CString hash;
    CString run;
    for (int i = 0; i < manager->GetPageBarCount() && bar < 0; ++i)
    {
        manager->GetFieldValue("PLANHASH", hash, manager->BarToRecord(i + 1));
        hash.Trim();
        if (!hash.IsEmpty() && GraphBarPoint(*view, i).x >= 0)
        {
            bar = i;
            manager->GetFieldValue("QQUCNT", run, manager->BarToRecord(i + 1));
            run.Trim();
        }
    }
    ASSERT_GE(bar, 0) << "a bar of a run with a plan hash";
    const CPoint at = GraphBarPoint(*view, bar);
    QTest::mouseClick(view->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    ASSERT_TRUE(PumpUntil([&] { return !view->m_strSQLStmt.IsEmpty(); }, 15000));
    PopupItemStates copy;
    ChooseFromPopupWhenShown(SqlPerfIds::kCopyStatement, &copy);
    RightClickGraph(*view, at);
    ASSERT_TRUE(PumpUntil([&] { return copy.enabled.count(SqlPerfIds::kCopyStatement) > 0; }, 15000));
    EXPECT_TRUE(copy.enabled[SqlPerfIds::kCopyStatement]);
    const CString text =
        HostValue("SELECT QQ1000L FROM SQLPERF/PCSNAP2 WHERE QQRID = 1000 AND QQUCNT = " + run, "QQ1000L");
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_TRUE(PumpUntil([&] { return QGuiApplication::clipboard()->text() == text.GetString(); }, 15000))
        << QGuiApplication::clipboard()->text().toStdString() << " is not run " << run.GetString() << "'s "
        << text.GetString();
    EXPECT_EQ(definition->m_strPlanHash, hash) << "the bar's menu handed its plan hash on";

    // The same menu's extract starts from the bar's plan.
    EXPECT_EQ(extractedHashes(at), hash);

    // The drill-down of the same menu: the statement report restricted to that plan.
    const int runs = TextToInt(HostValue("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP2 A INNER JOIN SQLPERF/PCSNAP2 B ON "
                                         "B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT AND B.QQJNUM = A.QQJNUM WHERE "
                                         "A.QQRID = 1000 AND TRIM(CHAR(B.QQC83)) = '" +
                                             hash + "'",
                                         "N"));
    ASSERT_GT(runs, 0);
    const int all = TextToInt(HostValue("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP2 WHERE QQRID = 1000", "N"));
    ASSERT_LT(runs, all) << "the demo's snapshot holds more than one plan";
    // The command of the drill-down's statement report, as the bar's menu builds it.
    UINT drill = 0;
    QStringList offered;
    {
        CMenu menu;
        menu.CreatePopupMenu();
        definition->AddComponentMenus(menu.GetSafeHmenu(), manager);
        const std::function<void(CMenu&)> walk = [&](CMenu& level)
        {
            for (int i = 0; i < level.GetMenuItemCount(); ++i)
            {
                CString item;
                level.GetMenuString(static_cast<UINT>(i), item, MF_BYPOSITION);
                item.Remove('&');
                offered << item.GetString();
                if (CMenu* sub = level.GetSubMenu(static_cast<int>(i)))
                    walk(*sub);
                else if (!drill && item.Left(26) == "Statements by elapsed time")
                    drill = level.GetMenuItemID(static_cast<int>(i));
            }
        };
        walk(menu);
    }
    ASSERT_NE(drill, 0u) << "the bar's menu offers the statement report: " << offered.join(" | ").toStdString();
    PopupItemStates drilled;
    ChooseFromPopupWhenShown(drill, &drilled);
    RightClickGraph(*view, at);
    ASSERT_TRUE(PumpUntil([&] { return drilled.enabled.count(drill) > 0; }, 15000));
    CVantrelSQLChildWnd* report = LoadedReportWindow(60000);
    ASSERT_NE(report, nullptr);
    CVantrelDataView* table = report->GetDataView();
    ASSERT_NE(table, nullptr);
    QAbstractItemModel* model = Model(*table);
    EXPECT_EQ(model->rowCount(), runs) << Logged().right(3000).toStdString();
    window->DestroyWindow();
    report->DestroyWindow();
}

// Nesquor → "Plan cache snapshots" with a limit below the demo's three snapshots: the list
// ends at the limit and the tree's item says so.
TEST_F(SqlPerfUserPathTest, ASnapshotListCutAtTheLimitSaysSoInItsName)
{
    struct RestoreLimit
    {
        ~RestoreLimit() { CVantrelPreferences::SetString("LimitCollections2", "5000", TRUE); }
    } restore;
    CVantrelPreferences::SetString("LimitCollections2", "2", TRUE);
    ASSERT_TRUE(OpenNesquorList("Plan cache snapshots"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(ListedSnapshots().size(), 2u);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find({"Nesquor", "Plan cache snapshots"});
            return item && item->text(0).endsWith(" (2 only)");
        },
        30000))
        << (Find({"Nesquor", "Plan cache snapshots"}) ? Find({"Nesquor", "Plan cache snapshots"})->text(0).toStdString()
                                                      : std::string("no item"));
}

// In internal mode, DBMONs → DBMON1 → "Statements by elapsed time": an SQL monitor's graph
// opens in the plan-cache graph view, over the monitor's table.
TEST_F(SqlPerfUserPathTest, AnSqlMonitorsGraphOpensInThePlanCacheGraphView)
{
    const InternalMode internal;
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    ASSERT_TRUE(OpenNesquorList("DBMONs"));
    if (HasFatalFailure())
        return;
    const int row =
        ListedRow<CFolderRAZOVCol>([](CFolderRAZOVCol& monitor) { return monitor.m_strMonitorTable == "DBMON1"; });
    ASSERT_GE(row, 0) << Logged().right(3000).toStdString();
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* shown = nullptr;
    OpenRowGraph(m_list->GetFolderArray()[row], "Statements by elapsed time", true, window, shown);
    if (HasFatalFailure())
        return;
    EXPECT_NE(dynamic_cast<CVantrelDBGraphView*>(shown), nullptr) << shown->GetRuntimeClass()->m_lpszClassName;
    auto* definition = dynamic_cast<CDBMONDataDefinition*>(shown->GetReportDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strFileName, "DBMON1");
    CVantrelGraphNewDataManager* manager = shown->GetDataManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->m_lRecordCount,
              TextToInt(HostValue("SELECT COUNT(*) AS N FROM SQLPERF/DBMON1 WHERE QQRID = 1000", "N")));
    window->DestroyWindow();
}

// PCSNAP2's "Extract snapshot..." from its row menu: a QRO hash, a table and a name typed, OK;
// after the worker the new table holds the filter row and exactly that plan's executions, the
// host's catalogue lists it under the name, and the list shows it after F5.
TEST_F(SqlPerfUserPathTest, ASnapshotExtractedFromItsRowMenuHoldsOnlyItsPlansRunsOnTheHost)
{
    CRemoteDBCommand::Clear();
    CFolderPlanCacheCol* nightly = OpenNightlySnapshot();
    ASSERT_NE(nightly, nullptr);
    const CString hash = HostValue("SELECT MIN(TRIM(CHAR(QQC83))) AS H FROM SQLPERF/PCSNAP2 WHERE QQRID = 3014", "H");
    ASSERT_FALSE(hash.IsEmpty());
    const int row = RowOf(nightly);
    const bool shown = AnswerModalDuring<CVantrelPCExtractDlg>(
        [&](CVantrelPCExtractDlg& dialog)
        {
            EXPECT_EQ(dialog.m_strLibrary, "SQLPERF") << "the source's library by default";
            TypeInto(dialog, IDC_PCX_TABLE, "pcuser2");
            TypeInto(dialog, IDC_PCX_NAME, "Ann's split");
            TypeInto(dialog, IDC_PCX_QRO_HASHES, hash.GetString());
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ChooseFromRowMenu(row, SqlPerfIds::kExtract); });
    ASSERT_TRUE(shown) << "the row's menu opens the extract dialog";
    ExpectQueueRan<CRemoteDBCommand>();
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = 'Ann''s split' AND "
                        "\"Saved Data Files\" = 'PCUSER2'",
                        "N"),
              "1");
    const CString matching = HostValue(
        "SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP2 A WHERE A.QQRID = 3018 OR EXISTS (SELECT 1 FROM SQLPERF/PCSNAP2 C "
        "WHERE C.QQUCNT = A.QQUCNT AND C.QQJNUM = A.QQJNUM AND C.QQRID = 3014 AND TRIM(CHAR(C.QQC83)) = '" +
            hash + "')",
        "N");
    ASSERT_GT(TextToInt(matching), 1);
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM SQLPERF/PCUSER2", "N"), matching);
    EXPECT_LT(TextToInt(matching), TextToInt(HostValue("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP2", "N")));
    EXPECT_EQ(HostValue("SELECT QQ1000L FROM SQLPERF/PCUSER2 WHERE QQRID = 3018", "QQ1000L").Left(12), "PLAN CACHE: ");

    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || !dynamic_cast<CFolderPlanCacheSubRoot*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* snapshot = dynamic_cast<CFolderPlanCacheCol*>(folder);
                    snapshot && snapshot->m_strSnapshotTable == "PCUSER2")
                    return snapshot->m_strSnapshotName == "Ann's split";
            return false;
        },
        60000))
        << "the list shows the new snapshot under its name";
}

// PCSNAP2's "Link to Vorsker collection..." from its row menu: the job-wait collection of the
// snapshot's period chosen, its common hashes matched, OK; the host's table comment and link
// table name it, and after F5 the snapshot opens with that collection among its children.
TEST_F(SqlPerfUserPathTest, ASnapshotLinkedFromItsRowMenuOpensWithItsJobWaitCollection)
{
    ASSERT_TRUE(OpenNesquorList("Plan cache snapshots"));
    const auto isDemo = [](CFolderPlanCacheCol& snapshot) { return snapshot.m_strSnapshotTable == "PCSNAP2"; };
    const int row = ListedRow<CFolderPlanCacheCol>(isDemo);
    ASSERT_GE(row, 0) << Logged().right(3000).toStdString();
    CString library;
    CString collection;
    CString hashes;
    const bool shown = AnswerModalDuring<CLinkVorskerCollectionDlg>(
        [&](CLinkVorskerCollectionDlg& dialog)
        {
            ASSERT_TRUE(PumpUntil([&] { return dialog.m_list.GetItemCount() > 0; }, 30000))
                << "the dialog lists the collection of the snapshot's period";
            ListRowMouse::ClickRow(dialog.m_list, 0);
            ClickDialogControl(dialog, IDC_PCL_MATCH);
            ASSERT_TRUE(PumpUntil([&] { return !dialog.m_strQROHashes.IsEmpty(); }, 30000));
            library = dialog.m_strVKLibrary;
            collection = dialog.m_strVKCollection;
            hashes = dialog.m_strQROHashes;
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ChooseFromRowMenu(row, SqlPerfIds::kLink); });
    ASSERT_TRUE(shown) << "the row's menu opens the link dialog";
    ASSERT_FALSE(collection.IsEmpty());
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return HostValue("SELECT LONG_COMMENT AS C FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND "
                             "TABLE_NAME = 'PCSNAP2'",
                             "C") == "VK: " + library + "/" + collection;
        },
        30000));
    EXPECT_EQ(HostValue("SELECT QROHASH FROM " + library + "/QAZKMVKPC_" + collection, "QROHASH"), hashes);

    // F5 reads the list again; the snapshot then opens with the linked collection.
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    int again = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            again = ListedRow<CFolderPlanCacheCol>(
                [&](CFolderPlanCacheCol& snapshot)
                { return isDemo(snapshot) && snapshot.m_strLinkCollection == collection; });
            return again >= 0;
        },
        60000));
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, again);
    QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(list, again));
    QStringList children;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            children.clear();
            if (m_list->IsListBusy() || !dynamic_cast<CFolderPlanCacheCol*>(m_list->GetCurrentFolder()))
                return false;
            bool linked = false;
            for (CFolder* child : m_list->GetFolderArray())
            {
                children << QString("%1 | %2").arg(child->GetValue(0).GetString(), child->GetValue(1).GetString());
                auto* folder = dynamic_cast<CFolderCollection*>(child);
                linked = linked || (folder && folder->GetValue(1) == "Linked Vorsker collection" &&
                                    folder->m_strCollectionName.CompareNoCase(collection) == 0);
            }
            return linked;
        },
        60000))
        << children.join("; ").toStdString();
}

// The snapshot's "Advice reports" section, opened in the tree, lists its report, and the
// report opens with the host's advised indexes.
TEST_F(SqlPerfUserPathTest, ASnapshotsAdviceSectionListsItsReportAndItOpensWithTheHostsAdvice)
{
    CVantrelSQLChildWnd* window = OpenAdvisedIndexes();
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strFileName, "PCSNAP2");
    ASSERT_GT(TextToInt(HostValue("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP2 WHERE QQRID = 3020", "N")), 0);
    EXPECT_GT(Model(*view)->rowCount(), 0);
    window->DestroyWindow();
}

// The statement commands of a report's row menu follow its first selected row: a row of a report
// without statements disables them, and so does a click beside the rows, which leaves none
// selected; a command that finds no row selected says so in the data viewer's message bar.
TEST_F(SqlPerfUserPathTest, TheStatementCommandsNeedASelectedRowWithAStatement)
{
    CVantrelSQLChildWnd* window = OpenAdvisedIndexes();
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(Model(*view)->rowCount(), 0);
    CListCtrl& list = view->GetListCtrl();
    const UINT commands[] = {SqlPerfIds::kCopyStatement, SqlPerfIds::kCopyStatementWithValues,
                             SqlPerfIds::kRunStatement, SqlPerfIds::kRunStatementWithValues};

    ListRowMouse::ClickRow(list, 0);
    PopupItemStates row;
    ChooseFromPopupWhenShown(SqlPerfIds::kCopyStatement, &row);
    ListRowMouse::RightClickRow(list, 0);
    ASSERT_TRUE(PumpUntil([&] { return row.enabled.count(SqlPerfIds::kCopyStatement) > 0; }, 15000));
    for (UINT command : commands)
        EXPECT_FALSE(row.enabled[command]) << command << ": the row has no statement";

    // A right click beside the rows selects none.
    QWidget* viewport = ListRowMouse::Table(list)->viewport();
    const QPoint below(ListRowMouse::RowCenter(list, 0).x(), viewport->height() - 3);
    ASSERT_LT(ListRowMouse::Table(list)->indexAt(below).row(), 0) << "the rows leave room below them";
    PopupItemStates none;
    ChooseFromPopupWhenShown(SqlPerfIds::kCopyStatement, &none);
    QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      viewport->mapTo(viewport->window(), below));
    ASSERT_TRUE(PumpUntil([&] { return none.enabled.count(SqlPerfIds::kCopyStatement) > 0; }, 15000));
    ASSERT_EQ(list.GetSelectedCount(), 0u);
    for (UINT command : commands)
        EXPECT_FALSE(none.enabled[command]) << command << ": no row is selected";

    // The menu offers none of them now: the command as the frame routes it to the view.
    CMainFrameLink* viewer = view->GetMainFrame();
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(viewer->ShowsMessageBarText("Nothing selected"));
    QGuiApplication::clipboard()->setText("before the copy");
    view->SendMessage(WM_COMMAND, SqlPerfIds::kCopyStatement, 0);
    EXPECT_TRUE(PumpUntil([&] { return viewer->ShowsMessageBarText("Nothing selected"); }, 15000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before the copy");
    window->DestroyWindow();
}

// Once the advised-indexes report has loaded in its data viewer, the viewer's connection pane
// no longer says "Busy" and the report window's title is one line, also from a title format
// that breaks its line.
TEST_F(SqlPerfUserPathTest, ALoadedReportLeavesNoBusyPaneAndHasAOneLineTitle)
{
    const CString format = CVantrelPreferences::GetString("JobTitleFormat2", "");
    CVantrelPreferences::SetString("JobTitleFormat2", "<library>/<collection> \n[<collection system>]/<report name>",
                                   TRUE);
    struct Restore
    {
        CString format;
        ~Restore() { CVantrelPreferences::SetString("JobTitleFormat2", format, TRUE); }
    } restore{format};
    CVantrelSQLChildWnd* window = OpenAdvisedIndexes();
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    CMainFrame* viewer = nullptr;
    for (const auto& [handle, frame] : ProgramTestApp().GetDataViewers())
        for (CVantrelSQLChildWnd* shown : SQLWindows(*frame))
            if (shown == window)
                viewer = frame;
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy(); }, 30000));
    const auto pane = [viewer] { return viewer->GetStatusBar().GetPaneText(1); };
    EXPECT_TRUE(PumpUntil([&] { return !pane().IsEmpty() && pane() != "Busy"; }, 10000))
        << "the pane says \"" << pane().GetString() << "\"";
    CString title;
    window->GetWindowText(title);
    EXPECT_FALSE(title.IsEmpty());
    EXPECT_EQ(title.FindOneOf("\r\n"), -1) << title.GetString();
    EXPECT_NE(title.Find("2 /Advised indexes"), -1) << "the break became one blank: " << title.GetString();
    CString viewerTitle;
    viewer->GetWindowText(viewerTitle);
    EXPECT_EQ(viewerTitle.FindOneOf("\r\n"), -1) << viewerTitle.GetString();
    window->DestroyWindow();
}

// A snapshot's "Statement reports" section lists its catalogue reports by their titles with
// no token of the plan filter, and the report so named opens with the snapshot's statements.
TEST_F(SqlPerfUserPathTest, ASnapshotsStatementReportsAreListedWithoutTheirTitleTokens)
{
    const QStringList names = NightlyStatementReports();
    if (HasFatalFailure())
        return;
    for (const QString& name : names)
        EXPECT_FALSE(name.contains("<<")) << name.toStdString();
    const QString byElapsedTime = ListedName(names, "Statements by elapsed time");
    ASSERT_FALSE(byElapsedTime.isEmpty()) << names.join(" | ").toStdString();
    CVantrelSQLChildWnd* window = OpenListedReport(CString(byElapsedTime));
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strFileName, "PCSNAP2");
    EXPECT_GT(Model(*view)->rowCount(), 0);
    window->DestroyWindow();
}

// A snapshot's statement report in its data viewer: the row menu's statement commands copy the
// host's statement with its values put in, two rows copy nothing, and Collection opens the
// snapshot's sheet.
TEST_F(SqlPerfUserPathTest, AStatementReportsRowMenuCopiesTheStatementWithItsValuesAndOpensTheSnapshotsProperties)
{
    const QString listed = ListedName(NightlyStatementReports(), "Statements with their values");
    ASSERT_FALSE(listed.isEmpty());
    CVantrelSQLChildWnd* window = OpenListedReport(CString(listed));
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetContextMenuResourceID(), IDR_PC_CONTEXT_MENU);
    CODBCDataManager* manager = view->GetManager();
    ASSERT_NE(manager, nullptr);
    // The rows of the demo's two statements that logged values: ": H" markers and question marks.
    auto rowOf = [&](const char* start)
    {
        for (int row = 0; row < Model(*view)->rowCount(); ++row)
        {
            CString text;
            if (manager->GetFieldValue("SQLSTMT", text, row) && text.Left(static_cast<int>(strlen(start))) == start)
                return row;
        }
        return -1;
    };
    const int orders = rowOf("SELECT ORDNO, TOTAL");
    const int stock = rowOf("UPDATE APPLIB/STOCK");
    ASSERT_GE(orders, 0);
    ASSERT_GE(stock, 0);
    CListCtrl& list = view->GetListCtrl();

    struct Case
    {
        int row;
        UINT command;
        const char* clipboard;
    } cases[] = {
        {orders, SqlPerfIds::kCopyStatementWithValues,
         "SELECT ORDNO, TOTAL FROM APPLIB/ORDERS WHERE CUSTNO = 1042 AND STATUS = 'OPEN'"},
        {orders, SqlPerfIds::kCopyStatement, "SELECT ORDNO, TOTAL FROM APPLIB/ORDERS WHERE CUSTNO = : H AND STATUS = : H"},
        {stock, SqlPerfIds::kCopyStatementWithValues, "UPDATE APPLIB/STOCK SET QTY = QTY - 3 WHERE ITEM = 'A-100'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clipboard);
        QGuiApplication::clipboard()->setText("before the copy");
        ListRowMouse::ClickRow(list, c.row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(c.command, &states);
        ListRowMouse::RightClickRow(list, c.row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(c.command) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[SqlPerfIds::kRunStatementWithValues]) << "the row has values";
        EXPECT_TRUE(PumpUntil([&] { return QGuiApplication::clipboard()->text() == c.clipboard; }, 15000))
            << QGuiApplication::clipboard()->text().toStdString();
    }

    // Run SQL Scripts is not installed here: the launch fails and the viewer's message bar says so.
    ListRowMouse::ClickRow(list, orders);
    ASSERT_FALSE(ShowsLaunchFailure(view));
    PopupItemStates run;
    ChooseFromPopupWhenShown(SqlPerfIds::kRunStatement, &run);
    ListRowMouse::RightClickRow(list, orders);
    ASSERT_TRUE(PumpUntil([&] { return run.enabled.count(SqlPerfIds::kRunStatement) > 0; }, 15000));
    EXPECT_TRUE(run.enabled[SqlPerfIds::kRunStatement]);
    EXPECT_TRUE(PumpUntil([&] { return ShowsLaunchFailure(view); }, 15000));

    // Two rows selected: the copy gets no statement and says so in the message bar.
    QGuiApplication::clipboard()->setText("before the copy");
    ListRowMouse::ClickRow(list, orders);
    ListRowMouse::ClickRow(list, stock, Qt::ControlModifier);
    ASSERT_EQ(list.GetSelectedCount(), 2u);
    CMainFrameLink* viewer = view->GetMainFrame();
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(viewer->ShowsMessageBarText("Unable to retrieve SQL statement(s)"));
    PopupItemStates two;
    ChooseFromPopupWhenShown(SqlPerfIds::kCopyStatement, &two);
    ListRowMouse::RightClickRow(list, stock);
    ASSERT_TRUE(PumpUntil([&] { return two.enabled.count(SqlPerfIds::kCopyStatement) > 0; }, 15000));
    EXPECT_TRUE(PumpUntil([&] { return viewer->ShowsMessageBarText("Unable to retrieve SQL statement(s)"); }, 15000))
        << "the data viewer's message bar says why nothing was copied";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before the copy");

    // The row menu's Properties > Collection opens the snapshot's own properties sheet.
    ListRowMouse::ClickRow(list, orders);
    PopupItemStates collection;
    ChooseFromPopupWhenShown(ID_PROPERTIES_COLLECTION, &collection);
    ListRowMouse::RightClickRow(list, orders);
    ASSERT_TRUE(PumpUntil([&] { return collection.enabled.count(ID_PROPERTIES_COLLECTION) > 0; }, 15000));
    CPCColPropertiesSheet* sheet = ShownPropertiesWithFacts();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_pageGeneral.m_strLibraryTable, "SQLPERF/PCSNAP2");
    EXPECT_GT(TextToInt(Fact(*sheet, "Statements run")), 0);
    window->DestroyWindow();
}

// The tree's link command: a snapshot whose collecting system is unknown gets the message and
// no dialog; a linked snapshot's children, read again after OK, hold the collection.
TEST_F(SqlPerfUserPathTest, TheTreesLinkAsksForTheCollectingSystemFirstAndShowsTheLinkedCollectionAfterOK)
{
    // Last year's snapshot without the system its summary record names.
    ASSERT_TRUE(ExecuteOnHost("UPDATE QUSRSYS/QAUGDBPMD2 SET DATA_00001 = '' WHERE SAVED00001 = 'PCOLD1'"));
    ASSERT_TRUE(OpenNesquorList("Plan cache snapshots"));
    // The list's row menu says so and opens nothing; so does the tree's, below.
    const auto saidSince = [&](size_t before)
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        for (size_t i = std::min(before, texts.size()); i < texts.size(); ++i)
            if (texts[i].Find("The data collection's system name is unknown.") >= 0)
                return true;
        return false;
    };
    const int row =
        ListedRow<CFolderPlanCacheCol>([](CFolderPlanCacheCol& snapshot) { return snapshot.m_strSnapshotTable == "PCOLD1"; });
    ASSERT_GE(row, 0) << Logged().right(3000).toStdString();
    const size_t listTextsBefore = m_window->GetMessageBarTexts().size();
    const bool askedFromList = AnswerModalDuring<CLinkVorskerCollectionDlg>(
        [](CLinkVorskerCollectionDlg&) {},
        [&]
        {
            ChooseFromRowMenu(row, SqlPerfIds::kLink);
            PumpUntil([&] { return saidSince(listTextsBefore); }, 15000);
        });
    EXPECT_FALSE(askedFromList) << "no link dialog opens from the list without the collecting system";
    EXPECT_TRUE(saidSince(listTextsBefore));
    ASSERT_FALSE(ChildNamed({"Nesquor", "Plan cache snapshots"}, "LAST YEAR").isEmpty());
    const std::vector<QString> lastYear = {"Nesquor", "Plan cache snapshots", "Last year"};
    const std::vector<QString> nightly = {"Nesquor", "Plan cache snapshots", "Nightly plan cache"};
    const size_t textsBefore = m_window->GetMessageBarTexts().size();
    const bool askedWithoutSystem = AnswerModalDuring<CLinkVorskerCollectionDlg>(
        [](CLinkVorskerCollectionDlg&) {},
        [&]
        {
            Open(lastYear, false);
            ChooseFromPopupWhenShown(SqlPerfIds::kLink);
            RightClickTreeItem(lastYear);
            PumpUntil([&] { return saidSince(textsBefore); }, 15000);
        });
    EXPECT_FALSE(askedWithoutSystem) << "no link dialog opens without the collecting system";
    bool said = false;
    for (const CString& text : m_window->GetMessageBarTexts())
        said = said || text.Find("Use the 'Fix Summary Record' option before using the 'Link Vorsker' option") >= 0;
    EXPECT_TRUE(said);

    ASSERT_TRUE(ExecuteOnHost("UPDATE QUSRSYS/QAUGDBPMD2 SET DATA_00001 = (SELECT MAX(QQSYS) FROM SQLPERF/PCOLD1) WHERE "
                        "SAVED00001 = 'PCOLD1'"));

    // The nightly snapshot linked from its tree item: its children, read again, hold the collection.
    CString collection;
    const bool shown = AnswerModalDuring<CLinkVorskerCollectionDlg>(
        [&](CLinkVorskerCollectionDlg& dialog)
        {
            ASSERT_TRUE(PumpUntil([&] { return dialog.m_list.GetItemCount() > 0; }, 30000));
            ListRowMouse::ClickRow(dialog.m_list, 0);
            ClickDialogControl(dialog, IDC_PCL_MATCH);
            ASSERT_TRUE(PumpUntil([&] { return !dialog.m_strQROHashes.IsEmpty(); }, 30000));
            collection = dialog.m_strVKCollection;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            Open(nightly, false);
            ChooseFromPopupWhenShown(SqlPerfIds::kLink);
            RightClickTreeItem(nightly);
        });
    ASSERT_TRUE(shown) << "the tree item's menu opens the link dialog";
    ASSERT_FALSE(collection.IsEmpty());
    EXPECT_FALSE(ChildNamed(nightly, collection.MakeUpper()).isEmpty())
        << "the snapshot's children show the linked collection";
}

// Nesquor's menu in the tree: the size threshold typed into its prompt reaches the host as the
// whole number it begins with, 50 and less is refused, and automatic sizing takes it back.
TEST_F(SqlPerfUserPathTest, TheRootsSizeCommandsChangeTheHostsThreshold)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "System plan cache"}) != nullptr; }, 30000));
    // The host's own analysis of its plan cache names the threshold.
    int analyses = 0;
    const auto threshold = [&]
    {
        const CString table = CString::Formatted("SQLPERF/PCSIZE%d", ++analyses);
        EXPECT_TRUE(
            ExecuteOnHost("CALL QSYS2/ANALYZE_PLAN_CACHE('0300000000011', 'SQLPERF', '" + table.Mid(8) + "', '%')"));
        const CString value =
            HostValue("SELECT VALUE FROM " + table + " WHERE HEADING = 'Plan cache size threshold'", "VALUE");
        EXPECT_TRUE(ExecuteOnHost("DROP TABLE " + table));
        return value;
    };
    const auto shown = [&](const CString& text)
    {
        return PumpUntil(
            [&]
            {
                const std::vector<CString> texts = m_window->GetMessageBarTexts();
                return std::find(texts.begin(), texts.end(), text) != texts.end();
            },
            30000);
    };

    const struct
    {
        const char* typed;
        const char* message;
        const char* threshold;
    } sizes[] = {{"51abc", "Plan Cache size threshold changed to 51 MBs successfully", "51"},
                 {"50", "Change plan cache size threshold value of 50 not valid.", "51"},
                 {"4096", "Plan Cache size threshold changed to 4096 MBs successfully", "4096"}};
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(size.typed);
        CString title;
        CString offered;
        EXPECT_TRUE(AnswerModalDuring<CVantrelInputDlg>(
            [&](CVantrelInputDlg& input)
            {
                input.GetWindowText(title);
                input.GetDlgItemText(IDC_VALUE, offered);
                input.SetDlgItemText(IDC_VALUE, size.typed);
                ClickDialogControl(input, IDOK);
            },
            [&]
            {
                PopupItemStates states;
                ChooseFromPopupWhenShown(SqlPerfIds::kSizeValue, &states);
                RightClickTreeItem({"Nesquor"});
                EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(SqlPerfIds::kSizeValue) > 0; }, 60000));
            }))
            << "the root's menu asks for the threshold";
        EXPECT_EQ(title.Left(32), "Change plan cache size threshold");
        EXPECT_EQ(offered, "4096");
        EXPECT_TRUE(shown(size.message)) << Logged().right(2000).toStdString();
        EXPECT_EQ(threshold(), size.threshold);
    }

    PopupItemStates states;
    ChooseFromPopupWhenShown(SqlPerfIds::kSizeToAuto, &states);
    RightClickTreeItem({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(SqlPerfIds::kSizeToAuto) > 0; }, 60000));
    EXPECT_TRUE(shown("Plan Cache size threshold changed to auto size successfully"));
    EXPECT_EQ(threshold(), "*AUTO");
}

// Verify from the snapshot list's and the SQL monitor list's menus: the host's directory
// loses the records whose table is gone, keeps the others, and the queue names the list.
TEST_F(SqlPerfUserPathTest, VerifyFromEitherListsMenuDropsTheRecordsWhoseTableIsGone)
{
    const InternalMode internal;
    const auto records = [&](const char* table) {
        return HostValue(CString("SELECT COUNT(*) AS N FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = '") + table + "'",
                         "N");
    };
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "DBMONs"}) != nullptr; }, 30000));
    const CString kept = records("PCSNAP2");
    ASSERT_NE(kept, "0");

    const struct
    {
        bool monitors;
        const char* table;
        const char* method;
        const char* label;
    } lists[] = {{false, "GONEPC", "PLAN", "Plan cache snapshots"}, {true, "GONEDB", "STRDBMON", "DBMONs"}};
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.label);
        ASSERT_TRUE(ExecuteOnHost(CString("CREATE TABLE SQLPERF/") + list.table + " (QQRID INTEGER)"));
        ASSERT_TRUE(ExecuteOnHost(CString("INSERT INTO QUSRSYS/QAUGDBPMD2 (NAME_00001, SAVED00001, SAVE_00001, FREE_00001) "
                                    "VALUES ('Gone', '") +
                            list.table + "', 'SQLPERF', '" + list.method + "')"));
        ASSERT_TRUE(ExecuteOnHost(CString("DROP TABLE SQLPERF/") + list.table));
        ASSERT_EQ(records(list.table), "1");
        CRemoteDBCommand::Clear();
        const int row = ListedRow<CFolderPlanCacheSubRoot>([&](CFolderPlanCacheSubRoot& subRoot)
                                                           { return subRoot.IsMonitorList() == list.monitors; });
        ASSERT_GE(row, 0);
        ChooseFromRowMenu(row, SqlPerfIds::kVerify);
        ExpectQueueRan<CRemoteDBCommand>();
        ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
        EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand, "CALL QZKMGUI/QZKMDBVFY()");
        EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strExpectedResult,
                  CString("Verify request completed.  Refresh the ") + list.label + " folder to see the results.");
        EXPECT_EQ(records(list.table), "0");
        EXPECT_EQ(records("PCSNAP2"), kept) << "a record whose table is there stays";
    }
    CRemoteDBCommand::Clear();
}

// The tree's menu of the snapshot list imports and verifies through the component's list view,
// as the list's own menu does.
TEST_F(SqlPerfUserPathTest, TheTreesSnapshotListImportsAndVerifiesThroughTheListView)
{
    ASSERT_TRUE(OpenNesquorList("Plan cache snapshots"));
    PopupItemStates states;
    ChooseFromPopupWhenShown(SqlPerfIds::kImport, &states);
    RightClickTreeItem({"Nesquor", "Plan cache snapshots"});
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(SqlPerfIds::kImport) > 0; }, 60000));
    CVantrelImportPCSnapDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            dialog = m_list->GetImportDialog(false);
            return dialog && dialog->GetSafeHwnd() && dialog->IsWindowVisible();
        },
        15000))
        << "the tree's Import opens the list's snapshot import dialog";
    Click(*dialog, IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return !dialog->GetSafeHwnd() || !dialog->IsWindowVisible(); }, 15000));

    CRemoteDBCommand::Clear();
    PopupItemStates verify;
    ChooseFromPopupWhenShown(SqlPerfIds::kVerify, &verify);
    RightClickTreeItem({"Nesquor", "Plan cache snapshots"});
    ASSERT_TRUE(PumpUntil([&] { return verify.enabled.count(SqlPerfIds::kVerify) > 0; }, 15000));
    ExpectQueueRan<CRemoteDBCommand>();
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strExpectedResult,
              "Verify request completed.  Refresh the Plan cache snapshots folder to see the results.");
    CRemoteDBCommand::Clear();
}

// End collection from the SQL monitor list's menu with two monitors selected: the active one's
// two jobs end on the host, the other's, not active, keep running.
TEST_F(SqlPerfUserPathTest, EndCollectionFromTheListEndsTheJobsOfTheActiveMonitorsOnly)
{
    const InternalMode internal;
    ASSERT_TRUE(OpenNesquorList("DBMONs"));
    // Batch jobs stand for the monitors' jobs; each by its qualified name (name, user, number).
    const char* const names[] = {"MONEND1", "MONEND2", "MONEND3", "MONEND4"};
    for (const char* name : names)
        ASSERT_EQ(Run(CString("QSYS/SBMJOB CMD(QSYS/DLYJOB DLY(600)) JOB(") + name + ")"), 0) << name;
    const auto active = [&]
    {
        std::map<CString, CString> found;
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT JOB_NAME FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A", {},
                                                10000, m_window.get(), rows));
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const QStringList parts = CString(rows.Value(row, "JOB_NAME")).Trim().Q().split(QLatin1Char('/'));
            if (parts.size() == 3 && parts[2].startsWith(QLatin1String("MONEND")))
                found[CString(parts[2])] = CString(parts[2].leftJustified(10) + parts[1].leftJustified(10) + parts[0]);
        }
        return found;
    };
    std::map<CString, CString> jobs;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            jobs = active();
            return jobs.size() == 4;
        },
        60000));
    const int first =
        ListedRow<CFolderRAZOVCol>([](CFolderRAZOVCol& monitor) { return monitor.m_strMonitorTable == "DBMON1"; });
    const int second =
        ListedRow<CFolderRAZOVCol>([](CFolderRAZOVCol& monitor) { return monitor.m_strMonitorTable == "DBMON2"; });
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    auto* running = dynamic_cast<CFolderRAZOVCol*>(m_list->GetFolderArray()[first]);
    auto* ended = dynamic_cast<CFolderRAZOVCol*>(m_list->GetFolderArray()[second]);
    ASSERT_TRUE(running && ended);
    running->SetActive(true);
    running->m_strJob1 = jobs["MONEND1"];
    running->m_strJob2 = jobs["MONEND2"];
    ended->m_strJob1 = jobs["MONEND3"];
    ended->m_strJob2 = jobs["MONEND4"];
    ASSERT_EQ(running->m_strJob1.GetLength(), 26) << running->m_strJob1.GetString();

    ListRowMouse::ClickRow(m_list->GetListCtrl(), second);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), first, Qt::ControlModifier);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_COLLECTION_STOP, &states);
    RightClickRow(first);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_COLLECTION_STOP) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_COLLECTION_STOP]);
    EXPECT_TRUE(PumpUntil([&] { return active().size() == 2; }, 60000));
    const std::map<CString, CString> left = active();
    EXPECT_EQ(left.count("MONEND3") + left.count("MONEND4"), 2u) << "the monitor that is not active keeps its jobs";
    for (const char* name : {"MONEND3", "MONEND4"})
        Run(CString("QSYS/ENDJOB JOB(") + name + ") OPTION(*IMMED)");
}

// A statement's record sheet from the report's row menu: its statement page opens the
// statement, its values in, for editing in a data viewer.
TEST_F(SqlPerfUserPathTest, AStatementRowsSheetOpensItsStatementForEditingInADataViewer)
{
    CFolderPlanCacheCol* nightly = OpenNightlySnapshot();
    ASSERT_NE(nightly, nullptr);
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(nightly, report, "Statements by elapsed time");
    ASSERT_NE(window, nullptr);
    auto* table = dynamic_cast<ListCtrlView*>(window->GetDataView()->GetListCtrl().GetWidget());
    ASSERT_NE(table, nullptr);
    const QPoint row = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(32848, &states);
    QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, row);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, row, table->viewport()->mapToGlobal(row));
    QApplication::sendEvent(table->viewport(), &rightClick);
    CPlanCacheReportPropSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* found = dynamic_cast<CPlanCacheReportPropSheet*>(CWnd::FromWidget(widget));
                    found && found->IsWindowVisible())
                    sheet = found;
            return sheet != nullptr;
        },
        15000));
    ASSERT_TRUE(sheet->m_bStatementPage) << "the row holds its statement";
    CVantrelReportPageSQLStmt& page = sheet->m_pageStatement;
    if (sheet->GetActivePage() != &page)
        sheet->SetActivePage(&page);
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone != FALSE && page.IsWindowVisible(); }));
    const CString statement = sheet->m_strStatementWithValues;
    ASSERT_FALSE(statement.IsEmpty());

    QWidget* open = page.GetDlgItem(CVantrelReportPageSQLStmt::kOpenInDataViewerID)->GetWidget();
    QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
    CVantrelSQLChildWnd* opened = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* candidate : SQLWindows(*viewer))
                    if (candidate != window && candidate->GetDefinition() &&
                        candidate->GetDefinition()->m_bIsEditMode)
                        opened = candidate;
            return opened != nullptr;
        },
        20000));
    EXPECT_EQ(opened->GetDefinition()->m_strSQL, statement);
    EXPECT_FALSE(opened->GetDefinition()->m_bGraphMode);
    sheet->DestroyWindow();
}

// The example user reports every user-defined reports database starts with: under a snapshot's
// and a monitor's "User defined reports" each opens over that collection's own table, by user.
TEST_F(SqlPerfUserPathTest, TheExampleUserReportsOpenOverTheSnapshotsAndTheMonitorsTable)
{
    const InternalMode internal;
    ASSERT_NE(OpenNightlySnapshot(), nullptr);
    const char* const byUser = "SELECT COUNT(DISTINCT QQUSER) AS N FROM SQLPERF/%s WHERE QQRID = 1000";
    const struct
    {
        std::vector<QString> path;
        const char* report;
        const char* table;
    } cases[] = {
        {{"Nesquor", "Plan cache snapshots", "Nightly plan cache"}, "Example: statement runs by user", "PCSNAP2"},
        {{"Nesquor", "DBMONs"}, "Example: monitored statement runs by user", "DBMON1"},
    };
    for (const auto& c : cases)
    {
        std::vector<QString> path = c.path;
        Open(path);
        if (path.back() == "DBMONs")
        {
            CFolderRAZOVCol* monitor = ListedMonitor(c.table);
            ASSERT_NE(monitor, nullptr);
            path.push_back(monitor->GetValue(0).Q());
            Open(path);
        }
        path.push_back("User defined reports");
        Open(path);
        path.push_back("Tables");
        Open(path, false);
        if (HasFatalFailure())
            return;
        CVantrelSQLChildWnd* window = OpenListedReport(c.report);
        ASSERT_NE(window, nullptr) << c.report;
        CVantrelDataView* view = window->GetDataView();
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->GetDefinition()->m_strSQL.Find(CString("SQLPERF/") + c.table), -1)
            << view->GetDefinition()->m_strSQL.GetString();
        const int users = TextToInt(HostValue(CString::Formatted(byUser, c.table), "N"));
        ASSERT_GT(users, 0);
        EXPECT_EQ(Model(*view)->rowCount(), users) << c.report;
        window->DestroyWindow();
    }
}
