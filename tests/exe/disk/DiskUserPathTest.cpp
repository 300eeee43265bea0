// The user's way to a disk-collection report on the real main window and the demo host, by
// real events only: the connection list's row opens the components dialog, its disk
// collections row is launched, the tree is opened down to the collector's library, whose
// list shows the running collection active, and a catalogue report chosen from a
// collection's menu in the list opens in a data viewer with the host's rows.
#include "ComponentWindowUserPath.h"

#include "Disk.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "PopupChooser.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "AppPropertySheet.h"
#include "GraphCommandIds.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "SheetFactories.h"
#include "VantrelGraphWnd.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQXGraphView.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace
{
constexpr int kDiskType = 7;

class DiskUserPathTest : public ComponentWindowUserPath<CQuexilTreeView, CQuexilListView>
{
protected:
    DiskUserPathTest() : ComponentWindowUserPath(kDiskType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallDisk();
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_QX_") + kSystem, "*ALL", TRUE);
        CFolderCollection::FreeMenuCache();
    }
    // The log's lines that name the text.
    QString LoggedLines(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : Logged().split(QLatin1Char('\n')))
            if (line.contains(text))
                lines << line;
        return lines.join(QLatin1Char('\n')).right(3000);
    }
};
} // namespace

TEST_F(DiskUserPathTest, ACatalogueReportOfTheRunningDiskCollectionOpensWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;

    // Quexil, its libraries and definitions, the collector's library.
    ASSERT_NE(Find({"Quexil"}), nullptr);
    Open({"Quexil"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});

    std::vector<CFolderQuexilCol*> collections;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            collections.clear();
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(folder))
                    collections.push_back(collection);
            return !collections.empty() && !m_list->IsListBusy();
        },
        60000))
        << "list folder "
        << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).ToStdString() : "none") << "\n"
        << LoggedLines("QZKMQXGRI9").toStdString();
    CFolderQuexilCol* running = nullptr;
    for (CFolderQuexilCol* collection : collections)
        if (collection->IsActive())
            running = collection;
    ASSERT_NE(running, nullptr) << "the demo's running disk collection is listed active";
    EXPECT_EQ(running->GetValueByName("STATUS").Left(15), "Active (RUN) - ");
    EXPECT_EQ(running->GetValueByName("CALLJOB").Left(14), "Qpyqxcol/Qsys/");

    // A catalogue report from the running collection's menu in the list.
    const auto& shown = m_list->GetFolderArray();
    const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), running) - shown.begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    std::vector<std::pair<UINT, QString>> reports;
    ReadRowMenu(listRow, 49000, 55999, reports);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(reports.empty()) << "the menu offers catalogue reports";
    const UINT report = reports.front().first;
    PopupItemStates states;
    ChooseFromPopupWhenShown(report, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(report) > 0; }, 15000));

    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_iComponentType, kDiskType);
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, running->m_strCollectionName);
    EXPECT_GT(Model(*view)->rowCount(), 0);
}

TEST_F(DiskUserPathTest, AGraphOfTheRunningDiskCollectionOpensInTheDiskWaitViewAndItsCollectionCommandReachesTheSheet)
{
    // As the program's start installs them; the disk-wait collection's sheet is a double
    // that notes what it was opened with.
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CWnd* sheetOwner = nullptr;
    CVantrelQueryDefinition* sheetDefinition = nullptr;
    int sheetCalls = 0;
    RegisterTypedSheetFactory("CQXColPropertiesSheet",
                              [&](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  ++sheetCalls;
                                  sheetOwner = owner;
                                  sheetDefinition = request.m_pDefinition;
                                  return nullptr;
                              });
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Quexil"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});
    CFolderQuexilCol* running = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(folder); collection && collection->IsActive())
                    running = collection;
            return running != nullptr;
        },
        60000));
    const auto& shown = m_list->GetFolderArray();
    const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), running) - shown.begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    std::vector<std::pair<UINT, QString>> graphs;
    ReadRowMenu(listRow, 40000, 48999, graphs);
    if (HasFatalFailure())
        return;
    UINT graph = 0;
    for (const auto& [id, text] : graphs)
        if (QString(text).remove(QChar('&')) == "Operations by disk unit")
            graph = id;
    ASSERT_NE(graph, 0u) << "the collection's menu offers its graph";
    PopupItemStates states;
    ChooseFromPopupWhenShown(graph, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(graph) > 0; }, 15000));

    // The graph window makes the disk-wait view, which draws the host's rows.
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child))
                        window = found;
            }
            view = window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
            return view && view->m_bResultReady && !view->IsSQLRunning();
        },
        60000))
        << Logged().right(3000).toStdString();
    ASSERT_NE(dynamic_cast<CVantrelQXGraphView*>(view), nullptr)
        << view->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(view->GetReportDefinition()->m_strCollectionName, running->m_strCollectionName);
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_GT(view->GetDataManager()->m_lRecordCount, 0);
    EXPECT_TRUE(view->m_strStateText.IsEmpty()) << view->m_strStateText.ToStdString();
    ASSERT_NE(view->GetPrimaryDisplay(), nullptr);

    // The graph's menu: Properties, Collection.
    QWidget* graphWidget = view->GetWidget();
    const auto chooseInGraph = [&](UINT command)
    {
        PopupItemStates chosen;
        ChooseFromPopupWhenShown(command, &chosen);
        QTest::mouseClick(graphWidget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          graphWidget->mapTo(graphWidget->window(), graphWidget->rect().center()));
        EXPECT_TRUE(PumpUntil([&] { return chosen.enabled.count(command) > 0 && !QApplication::activePopupWidget(); },
                              15000))
            << command;
        QApplication::processEvents();
    };
    chooseInGraph(ID_GRAPH_COLLECTION);
    ASSERT_TRUE(PumpUntil([&] { return sheetCalls > 0; }, 10000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheetCalls, 1);
    EXPECT_EQ(sheetOwner, view);
    EXPECT_EQ(sheetDefinition, view->GetReportDefinition());
    EXPECT_FALSE(view->IsBusy()) << "the guard clears the busy mark";
    EXPECT_TRUE(Logged().contains("OpenPropertySheet"));

    // While the view is busy (its menu is refused then) the command, as the frame routes
    // it, is refused by name and opens nothing.
    view->SetBusy(TRUE, FALSE);
    view->SendMessage(WM_COMMAND, ID_GRAPH_COLLECTION, 0);
    view->SetBusy(FALSE, FALSE);
    EXPECT_EQ(sheetCalls, 1);
    EXPECT_TRUE(Logged().contains("Interface already in use.CVantrelQXGraphView::OnCollectionProperties"));
    RegisterTypedSheetFactory("CQXColPropertiesSheet", TypedSheetFactory());
}
