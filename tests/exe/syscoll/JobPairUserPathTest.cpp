// The job-pair dialog on the real main window and the demo host, by real events only: the
// system collections' window is launched from the connection list, a collection's tree menu
// opens the dialog for that collection, and OK without a browsed job is refused.
#include "ComponentWindowUserPath.h"

#include "AppWndTestSupport.h"
#include "FolderCollection.h"
#include "FolderZYVLib.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelJobPairDlg.h"
#include "ViewerDialogSteps.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
constexpr int kSysCollType = 5;
constexpr UINT kGraphJobPairs = 37203;
constexpr int kGraph2 = 7162;

class JobPairUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    JobPairUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        CVantrelJobPairDlg::Install();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        ComponentWindowUserPath::TearDown();
        JobPairLinks() = CJobPairLinks();
    }

    // The collector library's collections, newest first, as its list shows them; the tree item
    // of the newest is returned.
    QTreeWidgetItem* OpenCollectorLibrary(std::vector<CFolderCollection*>& collections)
    {
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                collections.clear();
                if (!m_list || !dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
                        collections.push_back(collection);
                return collections.size() >= 2;
            },
            60000));
        if (collections.empty())
            return nullptr;
        const QString name = collections.front()->m_strCollectionName.GetString();
        QTreeWidgetItem* item = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (item = Find({"Zyvanth", "Libraries", "Qpfrdata", name})) != nullptr; }, 30000))
            << "the collection " << name.toStdString() << " shows in the tree";
        return item;
    }

    // A right click on the tree item and "Graph job pairs..." from its menu, while the step
    // answers the dialog.
    bool GraphJobPairsFromMenu(QTreeWidgetItem* item, const std::function<void(CVantrelJobPairDlg&)>& step)
    {
        QTreeWidget* tree = TreeWidget();
        tree->scrollToItem(item);
        QWidget* viewport = tree->viewport();
        PopupItemStates states;
        const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
            step,
            [&]
            {
                ChooseFromPopupWhenShown(kGraphJobPairs, &states);
                // The pointer rests on the item as the button goes down and up.
                QCursor::setPos(viewport->mapToGlobal(tree->visualItemRect(item).center()));
                QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                  viewport->mapTo(viewport->window(), tree->visualItemRect(item).center()));
                PumpUntil([&] { return states.enabled.count(kGraphJobPairs) > 0; }, 15000);
            });
        EXPECT_TRUE(states.enabled.count(kGraphJobPairs) && states.enabled[kGraphJobPairs])
            << "the collection's menu offers the command enabled (" << states.enabled.size() << " items seen)";
        return shown;
    }
};
} // namespace

TEST_F(JobPairUserPathTest, ACollectionsTreeMenuOpensTheDialogForItAndOKRefusesAJobWithoutATaskCount)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    std::vector<CFolderCollection*> collections;
    QTreeWidgetItem* item = OpenCollectorLibrary(collections);
    ASSERT_NE(item, nullptr);
    const CString library = collections.front()->m_strCollectionLib;
    const CString collection = collections.front()->m_strCollectionName;

    CString library1;
    CString collection1;
    bool compareVisible = true;
    bool stillShown = false;
    CString refusal;
    std::vector<CString> graphs;
    const bool shown = GraphJobPairsFromMenu(
        item,
        [&](CVantrelJobPairDlg& dialog)
        {
            library1 = dialog.m_strLibrary1;
            collection1 = dialog.m_strCollection1;
            compareVisible = dialog.GetDlgItem(kGraph2)->IsWindowVisible() != FALSE;
            for (int i = 0; i < dialog.m_cbGraph1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbGraph1.GetLBText(i, text);
                graphs.push_back(text);
            }
            // Thread grouping without a browsed task count is refused and the dialog stays.
            ClickDialogControl(dialog, IDOK);
            refusal = DialogMessage(dialog);
            stillShown = dialog.IsWindowVisible() != FALSE;
        });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_EQ(library1, library);
    EXPECT_EQ(collection1, collection);
    EXPECT_FALSE(compareVisible) << "side 2 stays hidden with compare off";
    // The collection's "ODG" graphs (the found job's, then the selection's, by graph id),
    // their object type from the grouping.
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0].Left(28), "CPU and reads of the found T") << graphs[0].ToStdString();
    EXPECT_EQ(graphs[1].Left(21), "CPU of the selected T") << graphs[1].ToStdString();
    EXPECT_EQ(refusal, "Taskcount is not set.  Click Browse to select a job for job 1 before continuing.");
    EXPECT_TRUE(stillShown);
}
