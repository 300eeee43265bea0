// The user's way to a plan-cache report on the real main window and the demo host, by real
// events only: the connection list's row opens the components dialog, its plan-cache row
// is launched, the tree is opened down to the snapshot list, a catalogue report chosen from
// a snapshot's menu in the list opens in a data viewer with the snapshot's rows, and the
// snapshot list's menu opens the create-snapshot dialog.
#include "ComponentWindowUserPath.h"

#include "CButton.h"
#include "FoldersResourceIds.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderRAZOVCol.h"
#include "DBMONDataDefinition.h"
#include "PCColPropertiesSheet.h"
#include "PCCreateSnapshotDlg.h"
#include "PCSearchBrowseDlg.h"
#include "PCSearchCollectionDlg.h"
#include "VantrelImportPCSnapDlg.h"
#include "VantrelLibFilterDlg.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "PopupChooser.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "TextVariables.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelSQLChildWnd.h"

#include <QtGui/QCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>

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
    void ChooseFromRowMenu(int listRow, UINT command)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 15000));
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
    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        60000))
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
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(SqlPerfIds::kPlanCacheProperties) > 0; }, 15000));
    EXPECT_TRUE(states.enabled[SqlPerfIds::kPlanCacheProperties]);

    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        60000))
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
                if (auto* subRoot = dynamic_cast<CFolderPlanCacheSubRoot*>(shown[i]); subRoot && !subRoot->IsMonitorList())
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
    // Its filter button opens the library filter of the component.
    Click(*dialog, IDC_PCI_FILTER_BUTTON);
    CVantrelLibFilterDlg* filter = dialog->GetLibraryFilterDialog();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return filter->m_bInitDone && filter->IsWindowVisible(); }, 15000));
    EXPECT_EQ(filter->m_strLibraries, dialog->m_strFilterText);
    Click(*filter, IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return !filter->GetSafeHwnd() || !filter->IsWindowVisible(); }, 15000));
    Click(*dialog, IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return !dialog->GetSafeHwnd() || !dialog->IsWindowVisible(); }, 15000));
}

TEST_F(SqlPerfUserPathTest, AnSqlMonitorsSearchFindsItsStatementsAndItsPropertiesShowTheHostsValues)
{
    // The SQL monitors are listed on a workstation in internal mode.
    const CString mode = g_strInternalMode;
    g_strInternalMode = "1";
    struct Restore
    {
        CString mode;
        ~Restore() { g_strInternalMode = mode; }
    } restore{mode};
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "DBMONs"}) != nullptr; }, 30000));
    const auto openMonitor = [&]() -> CFolderRAZOVCol*
    {
        Open({"Nesquor", "DBMONs"});
        CFolderRAZOVCol* found = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderPlanCacheSubRoot*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* monitor = dynamic_cast<CFolderRAZOVCol*>(folder);
                        monitor && monitor->m_strMonitorTable == "DBMON1")
                        found = monitor;
                return found != nullptr;
            },
            60000))
            << Logged().right(3000).toStdString();
        return found;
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
                         auto* search = dynamic_cast<CPCSearchCollectionDlg*>(
                             CWnd::FromWidget(QApplication::activeModalWidget()));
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
    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        60000))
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
        if (model->headerData(column, Qt::Horizontal).toString().contains(QStringLiteral("QVC102")))
            userColumn = column;
    ASSERT_GE(userColumn, 0);
    for (int row = 0; row < model->rowCount(); ++row)
    {
        EXPECT_EQ(model->index(row, userColumn).data().toString().trimmed(), QStringLiteral("ANALYST"));
    }
    window->DestroyWindow();

    // Properties: the General page lists the monitor's facts from the host.
    monitor = openMonitor();
    ASSERT_NE(monitor, nullptr);
    ChooseFromRowMenu(RowOf(monitor), ID_FOLDER_PROPERTIES);
    if (HasFatalFailure())
        return;
    CPCColPropertiesSheet* sheet = ShownPropertiesWithFacts();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_pageGeneral.m_strLibraryTable, "SQLPERF/DBMON1");
    EXPECT_EQ(sheet->m_strSnapshotName, monitor->m_strMonitorName);
    const CString runs = Fact(*sheet, "Statements run");
    EXPECT_GT(TextToInt(runs), 0) << "the monitor's runs, counted by the host";
}
