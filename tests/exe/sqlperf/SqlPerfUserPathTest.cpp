// The user's way to a plan-cache report on the real main window and the demo host, by real
// events only: the connection list's row opens the components dialog, its plan-cache row
// is launched, the tree is opened down to the snapshot list, a catalogue report chosen from
// a snapshot's menu in the list opens in a data viewer with the snapshot's rows, and the
// snapshot list's menu opens the create-snapshot dialog.
#include "ComponentWindowUserPath.h"

#include "CButton.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "PCCreateSnapshotDlg.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "PopupChooser.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelSQLChildWnd.h"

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
