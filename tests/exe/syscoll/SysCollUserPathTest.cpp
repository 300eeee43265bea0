// The user's way to a system-collection report on the real main window and the demo host,
// by real events only: the connection list's row opens the components dialog, its system
// collections row is launched, the tree is opened down to the collector's library, and a
// catalogue report chosen from a collection's menu in the list opens in a data viewer; a
// management collection's row of "CS objects" opens the create dialog from its menu.
#include "ComponentWindowUserPath.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "Transfer.h"
#include "WizardLinks.h"
#include "SheetFactories.h"

#include "AltViewsPaneOpening.h"
#include "AppWndTestSupport.h"
#include "Bookmarks.h"
#include "CButton.h"
#include "CComboBox.h"
#include "FramesResourceIds.h"
#include "VantrelALTVIEWPane.h"
#include "VantrelPane.h"
#include "CListCtrl.h"
#include "CodeLookups.h"
#include "VantrelCopyCollectionDlg.h"
#include "CopyCollectionIds.h"
#include "ComponentsDlgIds.h"
#include "ConnectionListHost.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "FieldRegistry.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FolderZYVCol.h"
#include "FolderZYVHstCol.h"
#include "FolderZYVLib.h"
#include "FolderZYVSection.h"
#include "FoldersResourceIds.h"
#include "FolderVantrelReport.h"
#include "GraphBarPoint.h"
#include "CEdit.h"
#include "GraphDefSheet.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "GraphCommandIds.h"
#include "ListRowMouse.h"
#include "MainFrm.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "QuerySheetClicks.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "SysCollResourceIds.h"
#include "MessageBarYes.h"
#include "ReportCatalog.h"
#include "ServerRoutineMgr.h"
#include "StartupSnapshot.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "SysCollIds.h"
#include "SysCollTestSupport.h"
#include "Search.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TreeViews.h"
#include "VantrelComponentsDlg.h"
#include "VantrelConnectionListView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelFieldSelectionDlg.h"
#include "ColumnDialogIds.h"
#include "VantrelSaveGraphDlg.h"
#include "ViewerDialogSteps.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelCSGraphView.h"
#include "VantrelLegendView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSQLView.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphView.h"
#include "VantrelSplitterChildWnd.h"
#include "ZYVCollectionSheet.h"
#include "ZYVCreateColDlg.h"
#include "ZYVCreateColIds.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"
#include "CDC.h"
#include "DrawingObjects.h"
#include "CMDIClientAreaWnd.h"
#include "ImageMatch.h"
#include "SRGCompoundDisplay.h"
#include "SRGTickMarks.h"

#include <algorithm>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <set>

namespace
{
constexpr int kSysCollFolderType = 5;

// The drawn graph as a user sees it: no other window stands over its plot, its upright Y
// title is clear of every value label, and the X title lies inside the view (with
// footInSight, its foot in the part of the view that is in sight).
void ExpectPlotUncoveredAndTitlesClear(CVantrelSRGraphView* view, bool footInSight)
{
    auto* compound = dynamic_cast<SRGCompoundDisplay*>(view->GetCompoundDisplay());
    ASSERT_NE(compound, nullptr);
    QWidget* widget = view->GetWidget();
    const CRect plot = compound->GetPlotRect();
    int covered = 0;
    std::string coveredBy;
    for (int y = plot.top + 2; y < plot.bottom - 1; y += 4)
        for (int x = plot.left + 2; x < plot.right - 1; x += 16)
        {
            const QWidget* top = widget->window()->childAt(widget->mapTo(widget->window(), QPoint(x, y)));
            if (top && top != widget && !widget->isAncestorOf(top) && covered++ == 0)
            {
                CWnd* over = top ? CWnd::FromWidget(top) : nullptr;
                coveredBy = std::string(over ? typeid(*over).name() : "?") + " at " + std::to_string(x) + "," +
                            std::to_string(y);
            }
        }
    EXPECT_EQ(covered, 0) << "points of the plot under another window: " << coveredBy;
    SRGraphLabel* yTitle = compound->GetYAxisA()->GetTitle();
    ASSERT_NE(yTitle, nullptr);
    const CRect title = yTitle->GetTextRect();
    EXPECT_GT(title.Height(), title.Width()) << "upright";
    EXPECT_GE(title.left, 0);
    SRGraphLabelBlock* values = compound->GetYAxisA()->GetLabelBlock();
    ASSERT_NE(values, nullptr);
    for (int i = 0; i < values->GetLabelCount(); ++i)
    {
        CRect both;
        EXPECT_FALSE(both.IntersectRect(title, values->GetLabel(i)->GetTextRect()))
            << values->GetLabel(i)->GetAnnotation().ToStdString();
    }
    SRGraphLabel* xTitle = compound->GetXAxisA()->GetTitle();
    ASSERT_NE(xTitle, nullptr);
    const CRect below = xTitle->GetTextRect();
    EXPECT_LE(below.bottom, widget->height());
    if (footInSight)
    {
        EXPECT_LE(below.bottom, widget->visibleRegion().boundingRect().bottom() + 1) << "the X title's foot out of sight";
    }
}

// Maximised in the tabbed area, the window's client area is the area beside the tabs at
// its first show: the graph is in sight down to its foot, its X title with it.
void ExpectMaximisedInSight(CWnd* window, CVantrelSRGraphView* view)
{
    CWnd* client = window->GetParent();
    ASSERT_NE(dynamic_cast<CMDIClientWnd*>(client), nullptr);
    CRect area;
    client->GetClientRect(area);
    CRect inside;
    window->GetClientRect(inside);
    window->ClientToScreen(inside);
    client->ScreenToClient(inside);
    EXPECT_EQ(inside, area);
    // No row of tabs lies under the window.
    auto* tabbed = dynamic_cast<CMDIClientAreaWnd*>(client);
    ASSERT_NE(tabbed, nullptr);
    std::vector<CWnd*> rows;
    if (tabbed->AreMDITabs())
        rows.push_back(&tabbed->GetMDITabs());
    for (CMFCTabCtrl* group : tabbed->GetMDITabGroups())
        rows.push_back(group);
    ASSERT_FALSE(rows.empty());
    for (CWnd* row : rows)
    {
        CRect tabs;
        row->GetWindowRect(tabs);
        client->ScreenToClient(tabs);
        CRect both;
        EXPECT_FALSE(both.IntersectRect(tabs, inside)) << "tabs " << tabs.top << "-" << tabs.bottom;
    }
    QWidget* shown = view->GetWidget();
    EXPECT_EQ(shown->visibleRegion().boundingRect().bottom(), shown->height() - 1) << "the graph's foot in sight";
    // The titles are laid out by the graph's first paint, which a loaded machine may still owe.
    auto* compound = dynamic_cast<SRGCompoundDisplay*>(view->GetCompoundDisplay());
    ASSERT_NE(compound, nullptr);
    ASSERT_NE(compound->GetYAxisA()->GetTitle(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return !compound->GetYAxisA()->GetTitle()->GetTextRect().IsRectEmpty(); }, 30000));
    ExpectPlotUncoveredAndTitlesClear(view, true);
}

// No title of the graph's window, definition or drawn axes keeps a "<<...>>" substitution.
void ExpectTitlesResolved(CWnd* window, CVantrelSRGraphView* view)
{
    CString caption;
    window->GetWindowText(caption);
    std::vector<std::pair<const char*, CString>> titles = {{"window", caption}};
    if (CVantrelGraphDefinition* graph = view->GetGraphDefinition())
    {
        titles.emplace_back("graph", graph->m_strTitle);
        titles.emplace_back("X", graph->m_strXTitle);
        titles.emplace_back("Y1", graph->m_strY1Title);
        titles.emplace_back("Y2", graph->m_strY2Title);
    }
    if (auto* compound = dynamic_cast<SRGCompoundDisplay*>(view->GetCompoundDisplay()))
        for (auto [name, axis] : {std::pair<const char*, SRGAxisManager*>{"drawn X", compound->GetXAxisA()},
                                  {"drawn Y", compound->GetYAxisA()}, {"drawn Y2", compound->GetYAxisB()}})
            if (SRGraphLabel* title = axis->GetTitle())
                titles.emplace_back(name, title->GetAnnotation());
    for (const auto& [name, text] : titles)
        EXPECT_EQ(text.Find("<<"), -1) << name << " title: " << text.ToStdString();
}

class SysCollUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    SysCollUserPathTest() : ComponentWindowUserPath(kSysCollFolderType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }

    // A right click at the point of the graph view and the command chosen in its menu; the
    // click again while a busy view has not opened it. Whether the menu offered it enabled.
    static void ChooseInGraph(CVantrelSRGraphView* view, const QPoint& at, UINT command, bool* enabled = nullptr)
    {
        QWidget* graphWidget = view->GetWidget();
        PopupItemStates states;
        for (int attempt = 0; attempt < 6 && !states.enabled.count(command); ++attempt)
        {
            ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !QApplication::activePopupWidget(); }, 60000));
            ChooseFromPopupWhenShown(command, &states);
            QTest::mouseClick(graphWidget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              graphWidget->mapTo(graphWidget->window(), at));
            PumpUntil([&] { return states.enabled.count(command) > 0 && !QApplication::activePopupWidget(); }, 60000);
        }
        ASSERT_TRUE(states.enabled.count(command)) << "the graph's menu offers " << command;
        if (enabled)
            *enabled = states.enabled.at(command);
    }

    // From the component window to the running collection's graph of that menu text (the first
    // that begins with it), drawn in a graph window of a data viewer.
    void OpenCpuGraph(CVantrelGraphWnd*& window, CVantrelSRGraphView*& view, CFolderCollection*& collection,
                      const QString& wanted = "CPU by interval", bool exact = true)
    {
        collection = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenRunningCollection(collection));
        OpenRowGraph(collection, wanted, exact, window, view);
    }
    // The component window with the graphs installed as the program's start installs them,
    // opened down to the collector's library: its running collection's row.
    void OpenRunningCollection(CFolderCollection*& collection)
    {
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        LaunchComponentWindow();
        if (::testing::Test::HasFatalFailure())
            return;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && found->IsActive())
                        collection = found;
                return collection != nullptr;
            },
            60000));
    }

    // A double click on the legend's primary-axis heading: the graph's definition sheet once
    // its primary page is up (null if it did not show).
    CGraphDefSheet* OpenDefinitionSheet(CVantrelGraphWnd* window, CVantrelSRGraphView* view)
    {
        CWnd* legend = window->GetLegendView(0);
        auto* legendView = dynamic_cast<CVantrelLegendView*>(legend);
        EXPECT_NE(legendView, nullptr);
        if (!legendView)
            return nullptr;
        legend->UpdateWindow();
        EXPECT_TRUE(PumpUntil([&] { return legendView->m_yY1 > legendView->m_cyRow; }, 15000))
            << "the legend lays out its rows";
        QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(20, legendView->m_yY1 - legendView->m_cyRow / 2));
        CGraphDefSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (const auto& [handle, opened] : view->m_mapSheets)
                    if (auto* found = dynamic_cast<CGraphDefSheet*>(opened); found && IsWindow(handle))
                        sheet = found;
                return sheet && sheet->GetActivePage() && sheet->m_pageY1.m_bInitDone;
            },
            15000))
            << "the definition sheet shows; primary heading at " << legendView->m_yY1 << ", initialized "
            << legendView->m_bInitialized << ", graph view " << (legendView->GetGraphView() != nullptr);
        return sheet && sheet->m_pageY1.m_bInitDone ? sheet : nullptr;
    }
    // A click on the sheet's Secondary Y-axis tab, once that page is up.
    void ShowSecondaryPage(CGraphDefSheet& sheet)
    {
        CTabCtrl* tabs = sheet.GetTabControl();
        ASSERT_NE(tabs, nullptr);
        CRect tab;
        ASSERT_TRUE(tabs->GetItemRect(CGraphDefSheet::kSecondaryPage, &tab));
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        ASSERT_TRUE(PumpUntil([&] { return sheet.m_pageY2.m_bInitDone != FALSE; }, 15000));
        EXPECT_EQ(sheet.GetActiveIndex(), CGraphDefSheet::kSecondaryPage);
    }

    // The list's graph row of that name, opened by a click and a double click; its view once
    // its rows are in (and, with drawn, its first bar placed), not one of those opened before:
    // those are known by their handles, as a closed view's address can come back for the next.
    CVantrelSRGraphView* OpenListedGraph(const CString& graphName, std::vector<HWND>& opened,
                                         bool drawn)
    {
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = -1;
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (CFolder::IsValidFolder(shown[i]) && shown[i]->GetValue(0) == graphName)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000));
        if (row < 0)
            return nullptr;
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
        CVantrelSRGraphView* view = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                view = nullptr;
                for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                {
                    std::vector<CVantrelMDIChildWndEx*> children;
                    viewer->GetChildWnds(&children);
                    for (CVantrelMDIChildWndEx* child : children)
                        if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                            if (auto* shown = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
                                shown && std::find(opened.begin(), opened.end(), shown->GetSafeHwnd()) == opened.end())
                                view = shown;
                }
                if (view)
                    view->GetWidget()->repaint();
                return view && view->m_bResultReady && !view->IsSQLRunning() && !view->IsBusy() &&
                       (!drawn || GraphBarPoint(*view, 0).x >= 0);
            },
            60000))
            << graphName.GetString() << "\n"
            << Logged().right(3000).toStdString();
        if (view)
            opened.push_back(view->GetSafeHwnd());
        return view;
    }
};
} // namespace

TEST_F(SysCollUserPathTest, ACatalogueReportOfACollectionChosenInTheListOpensWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;

    // Zyvanth, its libraries, the collector's library.
    ASSERT_NE(Find({"Zyvanth"}), nullptr);
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});

    // The list shows its collections newest first, the running one active.
    std::vector<CFolderCollection*> collections;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            collections.clear();
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
                    collections.push_back(collection);
            return collections.size() >= 2;
        },
        60000))
        << "list folder " << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).ToStdString() : "none")
        << ", rows " << m_list->GetFolderArray().size() << ", selected " << (TreeWidget()->currentItem() ? TreeWidget()->currentItem()->text(0).toStdString() : "");
    EXPECT_TRUE(collections.front()->IsActive());
    for (size_t i = 1; i < collections.size(); ++i)
    {
        EXPECT_FALSE(collections[i]->IsActive());
        EXPECT_LE(collections[i]->m_strCollectionStart, collections[i - 1]->m_strCollectionStart);
    }

    // A catalogue report from the running collection's menu in the list.
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(collections.front(), report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_iMenuID, static_cast<int>(report));
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, collections.front()->m_strCollectionName);
    EXPECT_GT(Model(*view)->rowCount(), 0);
    // The opening made the server library's routines on the host, or found them there: the bar
    // never said of one that it could not.
    const QString logged = Logged();
    for (const char* routine :
         {"QZKMNMCRT2", "QZKMRUNSQ2", "QZKMCNVKF4", "QZKMCNCSF4", "QZKMCNQXF", "QZKMCNGVF2", "QZKMRUNDFU",
          "QZKMDRPTBL", "QZKMVKCRTA", "QZKMRUNQSH", "QZKMVKDLTM", "QZKMQXDLTM", "QZKMGVDLTM", "QZKMVKGRIA",
          "QZKMVKGMN3", "QZKMGFTPD", "QZKMQXGRI9", "QZKMCSGRIA", "QZKMGVGRI9", "VAVEROVEVI", "QZKMWRKLBF",
          "QZKMVKSUM3", "QZKMCSCRT1", "QZKMQXCRTA", "QZKMCSSUM2"})
    {
        SCOPED_TRACE(routine);
        for (const CString& text : m_window->GetMessageBarTexts())
            EXPECT_EQ(text.Find(routine), -1) << text.ToStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("routine %1 is neither").arg(QLatin1String(routine))));
    }
    for (const char* made : {"QZKMNMCRT2", "QZKMCNVKF4", "QZKMGFTPD"})
        EXPECT_TRUE(logged.contains(QStringLiteral("routine %1 version 001 created").arg(QLatin1String(made))))
            << made;

    // A row's Properties > Collection opens the system collection's own sheet for it.
    CListCtrl& rows = view->GetListCtrl();
    ListRowMouse::ClickRow(rows, 0);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_ZYV_PROPERTIES_COLLECTION, &states);
    ListRowMouse::RightClickRow(rows, 0);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_ZYV_PROPERTIES_COLLECTION) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_ZYV_PROPERTIES_COLLECTION]);
    EXPECT_GT(states.enabled.count(ID_ZYV_PROPERTIES_REPORT_SQL), 0u) << "the system collection's Properties items";
    CZYVCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CZYVCollectionSheet*>(open))
                    sheet = found;
            return sheet && sheet->GetSafeHwnd();
        },
        30000))
        << Logged().right(2000).toStdString();
    ASSERT_NE(sheet->m_pZYVDefinition, nullptr);
    EXPECT_EQ(CString(sheet->m_pZYVDefinition->m_strCollectionName).Trim(),
              CString(collections.front()->m_strCollectionName).Trim());
    sheet->DestroyWindow();
}

// The pointer moves down the running collection's row menu from the open Job reports to
// Disk reports: Job reports closes, Disk reports opens and the menu stays; a click on its
// Disk operations by interval draws that graph with the host's rows.
TEST_F(SysCollUserPathTest, TheRowMenuStaysOpenFromJobReportsToDiskReportsAndAClickThereOpensItsReport)
{
    CFolderCollection* running = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenRunningCollection(running));
    const auto& shown = m_list->GetFolderArray();
    const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), running) - shown.begin());
    ASSERT_LT(listRow, static_cast<int>(shown.size()));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);

    const auto actionOf = [](QMenu* menu, const QString& text) -> QAction*
    {
        for (QAction* action : menu->actions())
            if (QString(action->text()).remove(QChar('&')) == text)
                return action;
        return nullptr;
    };
    const auto pointAt = [](QMenu* menu, QAction* action)
    { QTest::mouseMove(menu, menu->actionGeometry(action).center()); };
    QPointer<QMenu> root;
    QPointer<QMenu> jobs;
    QPointer<QMenu> disks;
    QAction* report = nullptr;
    UINT chosen = 0;
    std::vector<std::string> steps;
    int step = 0;
    QElapsedTimer waited;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         const bool late = waited.isValid() && waited.elapsed() > 15000;
                         if (step == 0)
                         {
                             root = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             QAction* jobsTitle = root ? actionOf(root, "Job reports") : nullptr;
                             QAction* disksTitle = root ? actionOf(root, "Disk reports") : nullptr;
                             if (!jobsTitle || !disksTitle || !jobsTitle->menu() || !disksTitle->menu())
                                 return;
                             jobs = jobsTitle->menu();
                             disks = disksTitle->menu();
                             pointAt(root, jobsTitle);
                             waited.start();
                             step = 1;
                         }
                         else if (step == 1 && jobs && jobs->isVisible())
                         {
                             steps.push_back("Job reports open");
                             // Down the root's titles to the next submenu.
                             pointAt(root, actionOf(root, "Disk reports"));
                             waited.start();
                             step = 2;
                         }
                         else if (step == 2 && disks && disks->isVisible())
                         {
                             steps.push_back("Disk reports open");
                             steps.push_back(root && root->isVisible() ? "menu open" : "menu closed");
                             steps.push_back(jobs && jobs->isVisible() ? "Job reports open" : "Job reports closed");
                             report = actionOf(disks, "Disk operations by interval");
                             if (!report || !report->isEnabled())
                             {
                                 step = 4;
                                 return;
                             }
                             chosen = report->data().toUInt();
                             pointAt(disks, report);
                             waited.start();
                             step = 3;
                         }
                         else if (step == 3 && disks && disks->activeAction() == report)
                         {
                             QTest::mouseClick(disks, Qt::LeftButton, Qt::NoModifier,
                                               disks->actionGeometry(report).center());
                             step = 5;
                         }
                         else if (step == 4 || (step < 5 && late))
                         {
                             // Something above did not come: the menu is closed and the case fails.
                             if (root)
                                 root->hide();
                             step = 5;
                         }
                     });
    timer.start();
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return step == 5 && !QApplication::activePopupWidget(); }, 60000));
    timer.stop();
    EXPECT_EQ(steps, (std::vector<std::string>{"Job reports open", "Disk reports open", "menu open",
                                               "Job reports closed"}));
    ASSERT_NE(chosen, 0u) << "Disk reports offers the graph";
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(WaitForGraphWindow(window, view));
    ASSERT_NE(view->GetReportDefinition(), nullptr);
    EXPECT_EQ(view->GetReportDefinition()->m_iMenuID, static_cast<int>(chosen));
    ASSERT_NE(view->GetDataManager(), nullptr);
    EXPECT_GT(view->GetDataManager()->GetGraphRecordCount(), 0);
}

TEST_F(SysCollUserPathTest, AGraphHistoryLibraryWithoutDiskSummariesOffersItsConfigurationReportWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    CFolderZYVHstCol* history = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* found = dynamic_cast<CFolderZYVHstCol*>(folder); found && found->GetValue(0) == "Graph History - HIST2")
                    history = found;
            return history != nullptr;
        },
        30000))
        << Logged().right(2000).toStdString();

    // Its row's menu offers the configuration section's reports though the library keeps no
    // disk summary; the chosen one opens with the host's rows.
    const auto& rows = m_list->GetFolderArray();
    const int listRow = static_cast<int>(std::find(rows.begin(), rows.end(), history) - rows.begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    std::vector<std::pair<UINT, QString>> reports;
    ReadRowMenu(listRow, 49000, 55999, reports);
    UINT report = 0;
    QStringList offered;
    for (const auto& [id, text] : reports)
    {
        offered << text;
        if (QString(text).remove(QChar('&')) == "Configuration of the history")
            report = id;
    }
    ASSERT_NE(report, 0u) << offered.join(" | ").toStdString();
    PopupItemStates states;
    ChooseFromPopupWhenShown(report, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(report) > 0; }, 60000));
    CVantrelSQLChildWnd* window = LoadedViewerWindow();
    ASSERT_NE(window, nullptr)
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetDefinition()->m_strSQL.Find("HIST2/QAPMHCONF"), -1) << view->GetDefinition()->m_strSQL.ToStdString();
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT GKEY, GRES FROM HIST2/QAPMHCONF", {}, 100,
                                            m_window.get(), host));
    ASSERT_FALSE(host.rows.empty());
    QAbstractItemModel* model = Model(*view);
    ASSERT_EQ(model->rowCount(), static_cast<int>(host.rows.size()));
    bool shown = false;
    for (int column = 0; column < model->columnCount(); ++column)
        shown = shown || model->index(0, column).data().toString().trimmed() == CString(host.Value(0, "GRES")).Trim().Q();
    EXPECT_TRUE(shown) << "the host's value is in the first row";

    // Its Properties is greyed, and Copy... takes the dialog's target and then only says
    // that graph-history data is not copied.
    PopupItemStates copyStates;
    const size_t textsBefore = m_window->GetMessageBarTexts().size();
    const bool asked = AnswerModalDuring<CVantrelCopyCollectionDlg>(
        [&](CVantrelCopyCollectionDlg& dialog)
        {
            QWidget* name = dialog.GetDlgItem(IDC_CC_NAME)->GetWidget();
            QTest::mouseClick(name, Qt::LeftButton);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, "histcopy");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
            ChooseFromPopupWhenShown(ID_COLLECTION_COPY, &copyStates);
            RightClickRow(listRow);
            PumpUntil([&] { return copyStates.enabled.count(ID_COLLECTION_COPY) > 0; }, 15000);
        });
    EXPECT_TRUE(asked) << "the copy dialog came first";
    ASSERT_EQ(copyStates.enabled.count(ID_ZYV_FOLDER_PROPERTIES), 1u);
    EXPECT_FALSE(copyStates.enabled[ID_ZYV_FOLDER_PROPERTIES]);
    // Other texts (a connection's progress) may come after it: look among the new ones.
    const auto saysNotAvailable = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        for (size_t i = std::min(textsBefore, texts.size()); i < texts.size(); ++i)
            if (texts[i].Find("This option is not yet available") >= 0)
                return true;
        return false;
    };
    EXPECT_TRUE(PumpUntil(saysNotAvailable, 15000)) << Logged().right(2000).toStdString();
}

TEST_F(SysCollUserPathTest, TheTreesRootAndFoldersOpenTheirOwnMenus)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "CS objects"}) && !m_list->IsListBusy(); }, 30000));
    struct Case
    {
        std::vector<QString> path;
        UINT command;
    };
    constexpr UINT kStartCollectionServices = 33539;
    constexpr UINT kNewLibrary = 32954;
    for (const Case& c : {Case{{"Zyvanth"}, kStartCollectionServices}, Case{{"Zyvanth", "Libraries"}, kNewLibrary},
                          Case{{"Zyvanth", "CS objects"}, ID_FOLDER_EDIT_FIELDS}})
    {
        // The menu is read and closed again without a command.
        PopupItemStates states;
        ChooseFromPopupWhenShown(0, &states);
        RightClickTreeItem(c.path);
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(c.command) > 0; }, 60000))
            << c.path.back().toStdString() << " has its menu";
        EXPECT_TRUE(states.enabled.count(ID_FOLDER_EXPLORE)) << c.path.back().toStdString();
        ASSERT_TRUE(PumpUntil([] { return QApplication::activePopupWidget() == nullptr; }, 15000));
    }
}

namespace
{
// The host's schedule entries of the job in entry order, less those numbered in before.
std::vector<ScheduleEntryRow> NewScheduleEntries(CVantrelRPC* session, const CString& job,
                                                 const std::set<CString>& before)
{
    std::vector<ScheduleEntryRow> rows;
    EXPECT_EQ(CScheduleEntryList::ReadEntries(session, rows), CScheduleEntryList::Result::Read);
    std::erase_if(rows, [&](const ScheduleEntryRow& row)
                  { return CString(row.m_strJob).Trim() != job || before.count(row.m_strEntryNumber) > 0; });
    return rows;
}

std::set<CString> EntryNumbers(const std::vector<ScheduleEntryRow>& rows)
{
    std::set<CString> numbers;
    for (const ScheduleEntryRow& row : rows)
        numbers.insert(row.m_strEntryNumber);
    return numbers;
}

// The real scheduling options, and the ASP choice installed with them, while the scope lives.
struct RealScheduleOptions
{
    RealScheduleOptions() { InstallTransfer(); }
    ~RealScheduleOptions() { UninstallTransfer(); }
};
} // namespace

// The daily 3 AM refresh of the collections database from the root's menu, with the real
// scheduling options: four new QZKMREPOS entries on the host at 030000, their scripts in
// the order VK, CS, GV, QX.
TEST_F(SysCollUserPathTest, TheRootsDailyRefreshAt3AMLeavesFourScheduleEntriesOnTheHost)
{
    const RealScheduleOptions options;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    const std::set<CString> before = EntryNumbers(NewScheduleEntries(Session(), "QZKMREPOS", {}));
    constexpr UINT kRefreshDailyAt3AM = 37172;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kRefreshDailyAt3AM, &states);
    RightClickTreeItem({"Zyvanth"});
    std::vector<ScheduleEntryRow> rows;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows = NewScheduleEntries(Session(), "QZKMREPOS", before);
            return rows.size() >= 4 && !m_tree->IsBusy();
        },
        30000))
        << rows.size() << " " << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[kRefreshDailyAt3AM]);
    ASSERT_EQ(rows.size(), 4u);
    const char* const order[] = {"VK", "CS", "GV", "QX"};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].m_strTime.Left(6), "030000") << order[i];
        EXPECT_GE(rows[i].m_strCommand.Find("coln_repos_refresh" + CString(order[i]) + ".txt"), 0)
            << rows[i].m_strCommand.GetString();
        Run("QSYS/RMVJOBSCDE JOB(QZKMREPOS) ENTRYNBR(" + rows[i].m_strEntryNumber + ")");
    }
}

// A library's default analyses from its tree menu: the scheduling dialog cancelled adds
// nothing; its OK adds one QZKMSTRSUM entry, and once the host's clock passes its time the
// host runs it: the job summary of the library's newest system collection is made again.
TEST_F(SysCollUserPathTest, ScheduleDefaultAnalysesFromALibrarysTreeMenuAddsOneEntryOnlyAfterOK)
{
    const RealScheduleOptions options;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"}, false);
    const std::set<CString> before = EntryNumbers(NewScheduleEntries(Session(), "QZKMSTRSUM", {}));
    constexpr UINT kScheduleDefaultAnalyses = 39119;
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        bool answered = false;
        PopupItemStates states;
        const bool shown = AnswerModalDuring<CSchedulingOptionsDlg>(
            [&](CSchedulingOptionsDlg& dialog)
            {
                answered = true;
                if (ok)
                    ClickDialogControl(dialog, IDOK);
            },
            [&]
            {
                ChooseFromPopupWhenShown(kScheduleDefaultAnalyses, &states);
                RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata"});
                EXPECT_TRUE(PumpUntil([&] { return answered && !m_tree->IsBusy(); }, 60000));
            });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(states.enabled[kScheduleDefaultAnalyses]);
        // The entry reaches the host after the dialog has closed.
        std::vector<ScheduleEntryRow> rows;
        if (ok)
            PumpUntil(
                [&]
                {
                    rows = NewScheduleEntries(Session(), "QZKMSTRSUM", before);
                    return !rows.empty() && !m_tree->IsBusy();
                },
                60000);
        else
            rows = NewScheduleEntries(Session(), "QZKMSTRSUM", before);
        ASSERT_EQ(rows.size(), ok ? 1u : 0u) << Logged().right(2000).toStdString();
        if (!ok)
            continue;
        EXPECT_GE(rows[0].m_strCommand.Find("QZKMGUI/STRZKMSUM LIB(QPFRDATA) COL(*LATEST) COLTYPE(*CS)"), 0)
            << rows[0].m_strCommand.GetString();
        EXPECT_EQ(CString(rows[0].m_strText).Trim(), "Run all default analyses (newest collection only)");
        // A week on the host's clock passes the entry's next time.
        struct ClockBack
        {
            std::function<void()> run;
            ~ClockBack() { run(); }
        } clockBack{[this] { Control("clock 0"); }};
        // The library's job summaries emptied first: the run fills the newest collection's again.
        LookupRows tables;
        ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = "
                                                "'QPFRDATA' AND TABLE_NAME LIKE 'QAZKMCSJ%' AND TABLE_TYPE = 'T'",
                                                {}, 100, m_window.get(), tables));
        ASSERT_FALSE(tables.rows.empty());
        const auto summarised = [&]
        {
            int rows = 0;
            for (size_t i = 0; i < tables.rows.size(); ++i)
                rows += TextToInt(HostValue(
                    "SELECT COUNT(*) AS N FROM QPFRDATA/" + CString(tables.Value(i, "TABLE_NAME")).Trim(), "N"));
            return rows;
        };
        for (size_t i = 0; i < tables.rows.size(); ++i)
            ASSERT_TRUE(ExecuteOnHost("DELETE FROM QPFRDATA/" + CString(tables.Value(i, "TABLE_NAME")).Trim()));
        ASSERT_EQ(summarised(), 0);
        ASSERT_EQ(Control("clock 604920"), "ok");
        EXPECT_TRUE(PumpUntil([&] { return summarised() > 0; }, 60000)) << Logged().right(2000).toStdString();
        Run("QSYS/RMVJOBSCDE JOB(QZKMSTRSUM) ENTRYNBR(" + rows[0].m_strEntryNumber + ")");
    }
}

// The server's two cache tables from a library's tree menu: each opens in a Data Viewer
// with every row of its QUSRSYS table in the cache's order, the view's system lower case.
TEST_F(SysCollUserPathTest, TheCacheTablesFromALibrarysTreeMenuOpenWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"}, false);
    const struct
    {
        UINT id;
        const char* table;
        const char* order;
        const char* title;
    } reports[] = {{37365, "QAZKMCOLS", "COLTYPE, LIBNAME, COLNAME", "Vantrel collections cache"},
                   {37364, "QAZKMLIBS", "COLTYPE, LIBNAME", "Vantrel libraries cache"}};
    for (const auto& report : reports)
    {
        SCOPED_TRACE(report.title);
        CloseDataViewers();
        PopupItemStates states;
        ChooseFromPopupWhenShown(report.id, &states);
        RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata"});
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(report.id) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[report.id]);
        CVantrelSQLChildWnd* window = LoadedViewerWindow();
        ASSERT_NE(window, nullptr)
            << Logged().right(3000).toStdString();
        CVantrelDataView* view = window->GetDataView();
        ASSERT_NE(view, nullptr);
        const CString sql = CString("SELECT * FROM QUSRSYS/") + report.table + " ORDER BY " + report.order;
        EXPECT_EQ(view->GetDefinition()->m_strSQL, sql);
        EXPECT_EQ(view->GetDefinition()->m_strReportDesc, report.title);
        EXPECT_EQ(m_tree->m_strSystemName, CString(kSystem).MakeLower());
        LookupRows host;
        ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COLTYPE, LIBNAME FROM QUSRSYS/" + CString(report.table) +
                                                             " ORDER BY " + report.order,
                                                {}, 1000, m_window.get(), host));
        ASSERT_FALSE(host.rows.empty());
        QAbstractItemModel* model = Model(*view);
        ASSERT_EQ(model->rowCount(), static_cast<int>(host.rows.size()));
        // Both tables begin with COLTYPE and LIBNAME.
        for (size_t row = 0; row < host.rows.size(); ++row)
        {
            EXPECT_EQ(CString(model->index(static_cast<int>(row), 0).data().toString()).Trim(),
                      host.Value(row, "COLTYPE").Trim())
                << row;
            EXPECT_EQ(CString(model->index(static_cast<int>(row), 1).data().toString()).Trim(),
                      host.Value(row, "LIBNAME").Trim())
                << row;
        }
    }
    CloseDataViewers();
}

// "Edit fields..." from the Libraries folder's menu in the tree: the dialog lists the
// libraries' fields ticked as shown; one unticked by a click and OK stores the rest under
// the folder's key, and the list shows the libraries without that column.
TEST_F(SysCollUserPathTest, EditFieldsFromTheTreeLeavesTheUntickedFieldOutOfTheLibrariesList)
{
    CVantrelFieldSelectionDlg::Install();
    struct Uninstall
    {
        ~Uninstall() { FieldSelectionDialogLink().Set(nullptr); }
    } uninstall;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    CFolder* libraries = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            libraries = m_list->GetCurrentFolder();
            return libraries && !m_list->IsListBusy() && m_list->GetListCtrl().GetItemCount() > 0;
        },
        30000));
    const int columnsBefore = m_list->GetListCtrl().GetHeaderCtrl()->GetItemCount();
    const CString key = libraries->GetColumnSetKey();
    ASSERT_FALSE(key.IsEmpty());

    std::vector<CString> listed;
    CString unticked;
    PopupItemStates states;
    const bool shown = AnswerModalDuring<CVantrelFieldSelectionDlg>(
        [&](CVantrelFieldSelectionDlg& dialog)
        {
            for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
                if (dialog.m_list.GetCheck(row))
                    listed.push_back(dialog.m_list.GetItemText(row, CVantrelFieldSelectionDlg::kFieldColumn));
            if (listed.size() < 2)
                return;
            unticked = listed.front();
            ClickBox(dialog.m_list, 0);
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ChooseFromPopupWhenShown(ID_FOLDER_EDIT_FIELDS, &states);
            RightClickTreeItem({"Zyvanth", "Libraries"});
            PumpUntil([&] { return states.enabled.count(ID_FOLDER_EDIT_FIELDS) > 0; }, 60000);
        });
    ASSERT_TRUE(shown) << "the menu opened the dialog";
    ASSERT_GE(listed.size(), 2u) << "the libraries' shown fields are ticked";
    const CString stored = CFieldRegistry::GetFieldList(key, CFieldRegistry::kCurrentList);
    EXPECT_LT((", " + stored + ",").Find(", " + unticked + ","), 0) << stored.ToStdString();
    EXPECT_GE(stored.Find(listed[1]), 0) << stored.ToStdString();
    // The list shows the folder again with one column less.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return !m_list->IsListBusy() && m_list->GetListCtrl().GetItemCount() > 0 &&
                   m_list->GetListCtrl().GetHeaderCtrl()->GetItemCount() == columnsBefore - 1;
        },
        30000))
        << m_list->GetListCtrl().GetHeaderCtrl()->GetItemCount() << " of " << columnsBefore;
}

TEST_F(SysCollUserPathTest, CreateDatabaseFilesFromAManagementCollectionsRowOpensTheDialogForIt)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "CS objects"}, false);

    // The list's row of PERFLIB's kept object.
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* object = dynamic_cast<CFolderZYVCol*>(shown[i]);
                    object && object->m_strCollectionLib == "PERFLIB" && object->m_strCollectionName == "Q020000000")
                    listRow = static_cast<int>(i);
            return listRow >= 0 && !m_list->IsListBusy();
        },
        60000))
        << "rows " << m_list->GetFolderArray().size();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    ASSERT_EQ(m_list->SelectedObjectEntries(), (std::vector<CString>{"PERFLIB   Q020000000"}));

    // Its menu's "Create database files..." opens the dialog for the object, also on a host whose
    // date separator is a blank; Cancel queues nothing.
    ASSERT_EQ(Run("CHGSYSVAL SYSVAL(QDATSEP) VALUE(' ')"), 0);
    CString names;
    PopupItemStates states;
    const bool shown = AnswerModalDuring<CZYVCreateColDlg>(
        [&](CZYVCreateColDlg& dialog)
        { names = dialog.m_strMgtColLibrary + "/" + dialog.m_strMgtColName + " " + dialog.m_strCollectionStart; },
        [&]
        {
            ChooseFromPopupWhenShown(SysCollIds::ID_CREATE_DATABASE_FILES, &states);
            QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
            QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              viewport->mapTo(viewport->window(), ListRowMouse::RowCenter(m_list->GetListCtrl(), listRow)));
            PumpUntil([&] { return states.enabled.count(SysCollIds::ID_CREATE_DATABASE_FILES) > 0; }, 60000);
        });
    ASSERT_EQ(Run("CHGSYSVAL SYSVAL(QDATSEP) VALUE('/')"), 0);
    EXPECT_TRUE(states.enabled[SysCollIds::ID_CREATE_DATABASE_FILES]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(names.Left(19), "PERFLIB/Q020000000 ");
    EXPECT_EQ(names.GetLength(), 19 + 26) << "the object's own start from the host";
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    // Again with a target typed in, on the program's own command queue: OK queues the host's
    // command, and the worker it starts makes the collection's configuration member in the
    // new library.
    CRemoteCommandQueue::Install();
    struct Uninstall
    {
        ~Uninstall()
        {
            PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
            CRemoteCommand::SetQueue(nullptr);
        }
    } uninstall;
    auto typeInto = [](CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    };
    PopupItemStates again;
    CString refused;
    const bool created = AnswerModalDuring<CZYVCreateColDlg>(
        [&](CZYVCreateColDlg& dialog)
        {
            typeInto(dialog.GetDlgItem(IDC_ZYVCC_TARGET_LIBRARY), "uplib");
            typeInto(dialog.GetDlgItem(IDC_ZYVCC_TARGET_MEMBER), "upcol");
            ClickDialogControl(dialog, IDOK);
            refused = dialog.GetSafeHwnd() ? dialog.m_strLastError : CString();
        },
        [&]
        {
            ChooseFromPopupWhenShown(SysCollIds::ID_CREATE_DATABASE_FILES, &again);
            QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
            QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              viewport->mapTo(viewport->window(), ListRowMouse::RowCenter(m_list->GetListCtrl(), listRow)));
            PumpUntil([&] { return again.enabled.count(SysCollIds::ID_CREATE_DATABASE_FILES) > 0; }, 15000);
        });
    ASSERT_TRUE(created);
    ASSERT_TRUE(refused.IsEmpty()) << refused.ToStdString();
    // The menu command goes on once the dialog has ended; the queue's worker runs the host's
    // command, which makes the collection's configuration member in the new library.
    int configured = 0;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            LookupRows rows;
            if (RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM UPLIB/QAPMCONF (UPCOL)", {}, 1,
                                            m_window.get(), rows) &&
                rows.rows.size() == 1)
                configured = TextToInt(CString(rows.Value(0, "N")).Trim());
            return configured > 0;
        },
        120000))
        << Logged().right(3000).toStdString();
}

// The legend of the CPU graph with situations lists each situation with the host's count of
// its intervals, its name on the window colour, and a clicked row in the highlight.
// At 20 bars a page, "CPU by interval with situations" draws each analysed interval's
// situation in its colour behind that interval's bar; with the legend's "None" it draws none.
TEST_F(SysCollUserPathTest, TheSituationsGraphMarksEachAnalysedIntervalInItsSituationsColour)
{
    CVantrelPreferences::SetString("BarsPerPageVert", "20", FALSE);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection, "CPU by interval with situations");
    CVantrelPreferences::SetString("BarsPerPageVert", "288", FALSE);
    if (HasFatalFailure())
        return;
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_TRUE(manager && display);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            legend->GetWidget()->update();
            QApplication::processEvents();
            return legend->m_nSituationRows > 2 &&
                   static_cast<int>(legend->m_vecSituationIDs.size()) == legend->m_nSituationRows;
        },
        30000));
    const auto clickSituation = [&](int id)
    {
        const auto found = std::find(legend->m_vecSituationIDs.begin(), legend->m_vecSituationIDs.end(), id);
        ASSERT_NE(found, legend->m_vecSituationIDs.end()) << id;
        const int row = static_cast<int>(found - legend->m_vecSituationIDs.begin());
        if (legend->m_iCurSituation != row)
            QTest::mouseClick(legend->GetWidget(), Qt::LeftButton, {},
                              QPoint(60, legend->m_ySituations + row * legend->m_cyRow + legend->m_cyRow / 2));
        ASSERT_TRUE(PumpUntil([&] { return legend->m_iCurSituation == row && !view->IsBusy(); }, 30000));
        view->GetWidget()->repaint();
    };
    // The colours of the bars' own series are no marks.
    std::set<QRgb> series;
    for (int group = 0; group < view->GetGraph()->GetGroupCount(); ++group)
        if (SRGraphStyle* style = view->GetGraph()->GetGroupStyle(group))
            for (COLORREF colour : {style->GetFillColor(), style->GetFrameColor()})
                series.insert(qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    const int bars = manager->GetPageBarCount();
    ASSERT_EQ(bars, 20);
    const CRect plot = display->GetPlotRect();
    const double slot = static_cast<double>(plot.Width()) / bars;
    // The colours in the bar's slot, above the plot's floor.
    const auto slotColours = [&](const QImage& image, int bar)
    {
        std::set<QRgb> colours;
        const int left = static_cast<int>(plot.left + slot * (bar - 1) + 1);
        const int right = static_cast<int>(plot.left + slot * bar - 1);
        for (int x = left; x < right; ++x)
            for (int y = plot.top + 2; y < plot.bottom - 2; ++y)
                colours.insert(image.pixel(x, y));
        return colours;
    };

    clickSituation(-1);
    QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int marked = 0;
    std::set<QRgb> markColours;
    for (int bar = 1; bar <= bars; ++bar)
    {
        CSituationRecord record;
        if (!manager->GetSituation(manager->GetFieldText(bar, "INTENDSTR"), record) || record.m_strID.GetLength() < 3)
            continue;
        const COLORREF colour = RGBFromText(record.m_strColor);
        const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        if (series.count(wanted))
            continue;
        markColours.insert(wanted);
        ++marked;
        EXPECT_TRUE(slotColours(image, bar).count(wanted))
            << "bar " << bar << " " << record.m_strID.ToStdString() << " in " << record.m_strColor.ToStdString();
    }
    ASSERT_GT(marked, 0) << "the demo plants situations in the first page's intervals";

    clickSituation(0);
    image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int bar = 1; bar <= bars; ++bar)
        for (QRgb colour : markColours)
            EXPECT_FALSE(slotColours(image, bar).count(colour)) << "bar " << bar << " with None";
}

TEST_F(SysCollUserPathTest, TheSituationsLegendCountsTheHostsIntervalsAndHighlightsOnlyTheClickedRow)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection, "CPU by interval with situations");
    if (HasFatalFailure())
        return;
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    LookupRows counted;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT ID, COUNT(DISTINCT INTERVAL) AS TOTAL FROM " +
                                                definition->m_strLibraryName + "/QAZKMCSANL_" +
                                                definition->m_strMemberName +
                                                " WHERE ID NOT IN(11, 12) GROUP BY ID ORDER BY ID",
                                            {}, 100, m_window.get(), counted));
    std::map<int, int> hostCounts;
    for (size_t r = 0; r < counted.rows.size(); ++r)
        hostCounts[TextToInt(CString(counted.Value(r, "ID")).Trim())] = TextToInt(CString(counted.Value(r, "TOTAL")).Trim());
    ASSERT_FALSE(hostCounts.empty()) << "the demo plants situations in the collection";

    std::map<CString, CSituationRecord> situations;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            legend->GetWidget()->update();
            QApplication::processEvents();
            return view->GetSituations(situations) && legend->m_nSituationRows > 2 &&
                   static_cast<int>(legend->m_vecSituationIDs.size()) == legend->m_nSituationRows;
        },
        30000));
    std::vector<CString> texts;
    for (int i = 0; i < legend->GetRowTextCount(); ++i)
        texts.push_back(legend->GetRowText(i));
    int counts = 0;
    for (const auto& [key, record] : situations)
    {
        const int number = TextToInt(key.Mid(2));
        if (number < 1)
            continue;
        ASSERT_TRUE(hostCounts.count(number)) << "only situations that occurred are listed: " << key.ToStdString();
        const CString wanted = "(" + IntToString(hostCounts[number]) + ") " + record.m_strName;
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted.ToStdString();
        ++counts;
    }
    EXPECT_GT(counts, 0);

    // The situations marked on the graph's intervals, as its flyovers read them, carry the
    // maker's texts once, without their own "Problem:" and "Resolution:".
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    const int end = manager->FindColumn("INTENDSTR");
    ASSERT_GE(end, 0);
    int marked = 0;
    for (long row = 0; row < manager->GetRecordCount(); ++row)
    {
        CSituationRecord found;
        if (!manager->GetSituation(manager->GetCachedValue(row, end), found))
            continue;
        ++marked;
        EXPECT_FALSE(found.m_strProblem.IsEmpty()) << found.m_strID.ToStdString();
        EXPECT_EQ(found.m_strProblem.Find("Problem:"), -1) << found.m_strProblem.ToStdString();
        EXPECT_EQ(found.m_strResolution.Find("Resolution:"), -1) << found.m_strResolution.ToStdString();
    }
    EXPECT_GT(marked, 0);

    // Each row's text stands on the window colour beside its swatch; a clicked row alone
    // takes the highlight.
    const QRgb windowRgb = qRgb(GetRValue(g_crWindow), GetGValue(g_crWindow), GetBValue(g_crWindow));
    const auto rowBackground = [&](const QImage& image, int row)
    {
        // The commonest colour of the row's text band, right of its swatch.
        const int top = legend->m_ySituations + row * legend->m_cyRow;
        std::map<QRgb, int> colours;
        for (int y = top + 1; y < top + legend->m_cyRow - 1; ++y)
            for (int x = 40; x < image.width() - 4; ++x)
                ++colours[image.pixel(x, y)];
        return colours.empty() ? QRgb(0)
                               : std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b)
                                                  { return a.second < b.second; })
                                     ->first;
    };
    int target = -1;
    for (int row = 0; row < legend->m_nSituationRows; ++row)
        if (legend->m_vecSituationIDs[static_cast<size_t>(row)] >= 1 && row != legend->m_iCurSituation)
            target = row;
    ASSERT_GE(target, 0);
    QImage before = legend->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < legend->m_nSituationRows; ++row)
    {
        // "None" is too short a text to fill the band.
        if (row == legend->m_iCurSituation || legend->m_vecSituationIDs[static_cast<size_t>(row)] == 0)
            continue;
        EXPECT_EQ(rowBackground(before, row), windowRgb) << "row " << row;
    }
    QTest::mouseClick(legend->GetWidget(), Qt::LeftButton, {},
                      QPoint(60, legend->m_ySituations + target * legend->m_cyRow + legend->m_cyRow / 2));
    ASSERT_TRUE(PumpUntil([&] { return legend->m_iCurSituation == target && !view->IsBusy(); }, 30000));
    legend->GetWidget()->repaint();
    const QImage after = legend->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The highlight as the focused legend has it.
    const COLORREF highlight = CVantrelPreferences::GetHighlightColor(legend->GetSafeHwnd());
    EXPECT_EQ(rowBackground(after, target), qRgb(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)));
    for (int row = 0; row < legend->m_nSituationRows; ++row)
    {
        if (row == target || legend->m_vecSituationIDs[static_cast<size_t>(row)] == 0)
            continue;
        EXPECT_EQ(rowBackground(after, row), windowRgb) << "row " << row;
    }
}

TEST_F(SysCollUserPathTest, AGraphChosenFromACollectionsMenuIsDrawnInAGraphWindowWithItsLegend)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    if (HasFatalFailure())
        return;
    ExpectMaximisedInSight(window, view);
    EXPECT_EQ(view->GetReportDefinition()->m_strCollectionName, collection->m_strCollectionName);
    EXPECT_EQ(view->GetGraphDefinition()->m_strGraphType, "LINE");
    EXPECT_NE(dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0)), nullptr) << "the program's own legend";
    EXPECT_TRUE(window->GetLegendView(0)->IsWindowVisible());
    QApplication::processEvents();
    const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(view->m_strStateText.IsEmpty()) << view->m_strStateText.ToStdString();
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr) << view->m_strStateText.ToStdString();
    const CRect plot = display->GetPlotRect();
    ASSERT_GT(plot.Width(), 50);
    // The compound's axes carry the scales: the plot is the one its layout gives (inside
    // the frame's pen), and no value label stands twice.
    auto* compound = dynamic_cast<SRGCompoundDisplay*>(view->GetCompoundDisplay());
    ASSERT_NE(compound, nullptr);
    CRect laidOut = compound->GetPlotRect();
    laidOut.DeflateRect(1, 1);
    EXPECT_EQ(plot, laidOut);
    EXPECT_GT(plot.Width(), image.width() / 2);
    SRGraphLabelBlock* values = compound->GetYAxisA()->GetLabelBlock();
    ASSERT_NE(values, nullptr);
    int standingOnce = 0;
    // The value labels stand left of the plot; a one-figure label ("0") matches the figures
    // of the others and says nothing.
    const QImage valueSide = image.copy(0, 0, plot.left, image.height());
    for (int a = 0; a < values->GetLabelCount(); ++a)
    {
        if (CString(values->GetLabel(a)->GetAnnotation()).Trim().GetLength() < 2)
            continue;
        QImage alone(image.size(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            CDC dc(&painter);
            values->GetLabel(a)->Draw(&dc, nullptr);
        }
        const QImage ink = CropToInk(alone);
        if (ink.isNull())
            continue;
        const int matches = CountInkMatches(valueSide, ink);
        EXPECT_LE(matches, 1) << values->GetLabel(a)->GetAnnotation().ToStdString();
        standingOnce += matches == 1 ? 1 : 0;
    }
    EXPECT_GE(standingOnce, 3);
    ExpectPlotUncoveredAndTitlesClear(view, false);
    // The interval axis shows the report's time labels ("[n] MM/DD hh:mm:ss" at the collected
    // interval size), not the raw DTETIM texts.
    SRGraphLabelBlock* times = compound->GetXAxisA()->GetLabelBlock();
    ASSERT_NE(times, nullptr);
    ASSERT_GE(times->GetLabelCount(), 2);
    // No X tick mark reaches into a label's text: the labels start below the longest tick.
    const SRGTickMarks* xTicks = compound->GetXAxisA()->GetTickMarks();
    ASSERT_NE(xTicks, nullptr);
    for (int a = 0; a < times->GetLabelCount(); ++a)
    {
        EXPECT_GT(times->GetLabel(a)->GetTextRect().top, compound->GetPlotRect().bottom + xTicks->GetMajorSize())
            << times->GetLabel(a)->GetAnnotation().ToStdString();
    }
    const QRegularExpression timeLabel(R"(^\s*\[\d+\] \d\d/\d\d \d\d:\d\d:\d\d\s*$)");
    for (int a = 0; a < times->GetLabelCount(); ++a)
        EXPECT_TRUE(timeLabel.match(times->GetLabel(a)->GetAnnotation().Q()).hasMatch())
            << times->GetLabel(a)->GetAnnotation().ToStdString();
    // The first series' line crosses at least half of the plot's columns in its colour.
    SRGraphStyle* style = view->GetGraph()->GetGroupStyle(0);
    ASSERT_NE(style, nullptr);
    const COLORREF colour = style->GetFrameColor();
    const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    int columns = 0;
    for (int x = plot.left; x < plot.right && x < image.width(); ++x)
        for (int y = plot.top; y < plot.bottom && y < image.height(); ++y)
            if (image.pixel(x, y) == wanted)
            {
                ++columns;
                break;
            }
    EXPECT_GE(columns, plot.Width() / 2);
    // The value scale starts below the lowest point: no point of the line lies on the frame.
    double lowest = 1e300;
    for (int group = 0; group < view->GetGraph()->GetGroupCount(); ++group)
        for (int index = 0; index < view->GetGraph()->GetIndexCount(); ++index)
            if (!view->GetGraph()->IsNull(index, group))
                lowest = std::min(lowest, view->GetGraph()->GetValue(index, group));
    ASSERT_LT(lowest, 1e300);
    if (lowest > 0)
    {
        EXPECT_LT(display->GetScaleY().GetMin(), lowest);
    }

    // The state file of a run with a display lists the graph window with its drawn plot and
    // its series' colours.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    CString error;
    ASSERT_TRUE(CStartupSnapshot::Write(*m_window, out.path() + "/state.json", out.path() + "/grab.png", error))
        << error.ToStdString();
    QFile stateFile(out.path() + "/state.json");
    ASSERT_TRUE(stateFile.open(QIODevice::ReadOnly));
    QJsonObject graphState;
    QStringList treeRows;
    int listRows = 0;
    for (const QJsonValue& top : QJsonDocument::fromJson(stateFile.readAll()).object()["windows"].toArray())
        for (const QJsonValue& child : top.toObject()["mdiChildren"].toArray())
        {
            if (child.toObject()["class"].toString() == "CVantrelGraphWnd")
                graphState = child.toObject()["graphView"].toObject();
            for (const QJsonValue& tree : child.toObject()["trees"].toArray())
                for (const QJsonValue& row : tree.toObject()["rows"].toArray())
                    treeRows << row.toObject()["text"].toString();
            for (const QJsonValue& list : child.toObject()["lists"].toArray())
                listRows += static_cast<int>(list.toObject()["rows"].toArray().size());
        }
    EXPECT_TRUE(treeRows.contains("Qpfrdata", Qt::CaseInsensitive)) << treeRows.join(" | ").toStdString();
    EXPECT_GT(listRows, 0) << "the component window's list rows";
    // A system collection's report gets the system-collection graph view.
    EXPECT_EQ(graphState["class"].toString(), "CVantrelCSGraphView");
    EXPECT_EQ(graphState["loadState"].toString(), "drawn");
    EXPECT_EQ(graphState["plotRect"].toObject()["width"].toInt(), plot.Width());
    EXPECT_TRUE(graphState["seriesColours"].toArray().contains(
        QString::asprintf("%d,%d,%d", GetRValue(colour), GetGValue(colour), GetBValue(colour))));

    // A double click on the legend's primary-axis heading opens the graph's definition sheet
    // on its primary page, in a sheet view of the data viewer; its OK closes it.
    CWnd* legend = window->GetLegendView(0);
    CGraphDefSheet* sheet = OpenDefinitionSheet(window, view);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(QApplication::activeModalWidget()) << "the sheet is modeless";
    EXPECT_EQ(sheet->GetActiveIndex(), CGraphDefSheet::kPrimaryPage);
    // A click on the Secondary Y-axis tab shows the graph's line fields.
    {
        ShowSecondaryPage(*sheet);
        if (HasFatalFailure())
            return;
        CGraphDefPageY2Fields& secondary = sheet->m_pageY2;
        const auto& lines = window->GetPaneDefinition(0)->m_pGraphDefinition->m_vecY2Fields;
        EXPECT_EQ(secondary.m_list.GetItemCount(), static_cast<int>(lines.size()));
        if (!lines.empty())
        {
            EXPECT_EQ(secondary.m_list.GetItemText(0, CGraphDefPageY2Fields::kField), lines.front().m_strName);
        }
    }
    // A click on the SQL tab: the report's parameterised statement, read only (no catalogue entry).
    {
        CTabCtrl* tabs = sheet->GetTabControl();
        ASSERT_NE(tabs, nullptr);
        CRect tab;
        ASSERT_TRUE(tabs->GetItemRect(CGraphDefSheet::kSQLPage, &tab));
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageSQL.m_bInitDone != FALSE; }, 15000));
        EXPECT_EQ(sheet->GetActiveIndex(), CGraphDefSheet::kSQLPage);
        CWnd* statement = sheet->m_pageSQL.GetDlgItem(IDC_USER_SQL_TEXT);
        ASSERT_NE(statement, nullptr);
        CString shown;
        statement->GetWindowText(shown);
        CString parameterised = window->GetPaneDefinition(0)->m_strParameterizedSQL;
        EXPECT_FALSE(parameterised.IsEmpty());
        shown.Replace("\r\n", "\n");
        parameterised.Replace("\r\n", "\n");
        EXPECT_EQ(shown, parameterised);
        EXPECT_TRUE(statement->GetStyle() & ES_READONLY);
    }
    // The page's own OK: the sheet's buttons are hidden.
    CWnd* ok = sheet->GetActivePage()->GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return view->m_mapSheets.empty(); }, 15000)) << "the closed sheet leaves the view's map";


    // Resized, the window keeps the legend at its share (DefaultLegendPct, 20 %): the
    // graph view takes the rest, whichever size the window had before.
    for (const int width : {900, 640})
    {
        SCOPED_TRACE(width);
        QWidget* frame = window->GetWidget();
        frame->resize(width, frame->height());
        CRect outer;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                window->GetWindowRect(outer);
                return outer.Width() == width;
            },
            15000))
            << outer.Width();
        const int share = GetLegendPaneWidth(width);
        ASSERT_TRUE(PumpUntil([&] { return view->GetWidget()->width() == width - share; }, 15000))
            << "graph " << view->GetWidget()->width() << ", legend " << legend->GetWidget()->width();
        EXPECT_LE(legend->GetWidget()->width(), share);
        EXPECT_GT(legend->GetWidget()->width(), share * 3 / 4);
        QApplication::processEvents();
        SCOPED_TRACE("resized");
        ExpectPlotUncoveredAndTitlesClear(view, true);
    }

    // A right click in the graph opens its menu; "Vertical bars" there draws the line's
    // intervals as filled bars.
    const auto fillPixels = [](const QImage& drawn, const CRect& area, QRgb fill)
    {
        int pixels = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                pixels += drawn.pixel(x, y) == fill;
        return pixels;
    };
    PopupItemStates menu;
    ChooseFromPopupWhenShown(ID_GRAPH_TYPE_VBAR, &menu);
    QWidget* graphWidget = view->GetWidget();
    QTest::mouseClick(graphWidget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      graphWidget->mapTo(graphWidget->window(), QPoint(plot.left + 3, plot.top + 3)));
    ASSERT_TRUE(PumpUntil([&] { return menu.enabled.count(ID_GRAPH_TYPE_VBAR) > 0 && !QApplication::activePopupWidget(); },
                          15000))
        << "the graph's menu offers its types";
    EXPECT_TRUE(menu.enabled.at(ID_GRAPH_TYPE_VBAR));
    ASSERT_TRUE(PumpUntil([&] { return view->GetGraphDefinition()->m_iGraphType == 1 && !view->IsSQLRunning(); }, 15000));
    QApplication::processEvents();
    auto* bars = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(bars, nullptr);
    const CRect barPlot = bars->GetPlotRect();
    const QImage redrawn = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The fill of the bars: the commonest colour of the plot.
    std::map<QRgb, int> lowColours;
    for (int y = barPlot.top; y < barPlot.bottom; ++y)
        for (int x = barPlot.left; x < barPlot.right; ++x)
            ++lowColours[redrawn.pixel(x, y)];
    const QRgb background = redrawn.pixel(barPlot.left + 1, barPlot.top + 1);
    QRgb fill = background;
    int most = 0;
    for (const auto& [colour, count] : lowColours)
        if (colour != background && count > most)
            fill = colour, most = count;
    EXPECT_GT(fillPixels(redrawn, barPlot, fill), barPlot.Width() * barPlot.Height() / 10) << "the bars are filled";
    EXPECT_GT(fillPixels(redrawn, barPlot, fill), 2 * fillPixels(image, plot, fill));

    // From the same menu: the frozen legend freed and hidden, then frozen at 25 % of the
    // window's width.
    const auto chooseInGraph = [&](UINT command)
    {
        ChooseInGraph(view, QPoint(barPlot.left + 3, barPlot.top + 3), command);
        QApplication::processEvents();
    };
    auto* viewer = dynamic_cast<CMainFrame*>(view->GetMainFrame());
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(CVantrelSRGraphView::Settings().bEnforceLegendWidth, 1);
    chooseInGraph(ID_GRAPH_LEGEND_FREEZE);
    EXPECT_TRUE(viewer->ShowsMessageBarText("Set freeze legend disabled"));
    chooseInGraph(ID_GRAPH_LEGEND_TOGGLE);
    int legendWidth = -1;
    int minimum = 0;
    window->m_wndGraphSplitter.GetColumnInfo(1, legendWidth, minimum);
    EXPECT_EQ(legendWidth, 0) << "the legend is hidden";
    EXPECT_FALSE(view->m_bShowLegend);
    chooseInGraph(ID_GRAPH_LEGEND_WIDTH_10 + 3);
    CRect outer;
    window->GetWindowRect(&outer);
    int graphWidth = 0;
    window->m_wndGraphSplitter.GetColumnInfo(0, graphWidth, minimum);
    window->m_wndGraphSplitter.GetColumnInfo(1, legendWidth, minimum);
    // The graph column gets the window's width less the legend's share; the legend the rest.
    EXPECT_EQ(graphWidth, outer.Width() - outer.Width() * 25 / 100);
    EXPECT_GT(legendWidth, 0);
    EXPECT_TRUE(view->m_bShowLegend);
    EXPECT_EQ(CVantrelSRGraphView::Settings().bEnforceLegendWidth, 1);
    EXPECT_TRUE(viewer->ShowsMessageBarText("Set freeze legend enabled and width to 25%"));
    EXPECT_EQ(CVantrelPreferences::GetInt("DefaultLegendPct", 0), 25);

    // The graph's time grouping from the same menu: its popup offers the default and the
    // groupings of the collection's interval; "1 hour intervals" runs the regrouped report.
    const long intervals = view->GetDataManager()->GetGraphRecordCount();
    ASSERT_GE(intervals, 8);
    // The grouping popup opens once the graph's menu is gone; the hour is chosen in it.
    PopupItemStates groupings;
    bool grouped = false;
    QTimer second;
    second.setInterval(10);
    QObject::connect(&second, &QTimer::timeout,
                     [&]
                     {
                         auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!popup || grouped)
                             return;
                         for (QAction* action : popup->actions())
                             if (action->data().isValid() && action->data().toUInt() == ID_GRAPH_TIME_RANGE_HOUR)
                             {
                                 grouped = true;
                                 second.stop();
                                 ChooseFromNextPopup(ID_GRAPH_TIME_RANGE_HOUR, &groupings);
                                 return;
                             }
                     });
    second.start();
    chooseInGraph(ID_GRAPH_TIME_RANGE_MENU);
    ASSERT_TRUE(PumpUntil([&] { return grouped && groupings.enabled.count(ID_GRAPH_TIME_RANGE_HOUR) > 0; }, 15000))
        << "the grouping popup shows";
    EXPECT_TRUE(groupings.enabled.count(ID_GRAPH_TIME_RANGE_DEFAULT));
    EXPECT_TRUE(groupings.enabled.count(ID_GRAPH_TIME_RANGE_FIRST));
    ASSERT_TRUE(PumpUntil([&] { return view->m_bResultReady && !view->IsSQLRunning() && !QApplication::activePopupWidget(); },
                          60000));
    EXPECT_EQ(view->GetGraphDefinition()->m_iTimeRangeGroupBy, 13);
    EXPECT_EQ(view->GetReportDefinition()->m_vecSeriesTokens,
              (std::vector<CString>{"<<TIMERANGEGRPBY>>", "<<TIMERANGEX>>", "<<MULTICOL>>"}))
        << "the regrouped report keeps the time-range tokens";
    // The run's own texts follow in the bar; its history keeps the confirmation.
    EXPECT_GE(viewer->GetMsgBar().GetHistory().CopyText().Find("Set time grouping to 1 hour intervals"), 0);
    const long hours = view->GetDataManager()->GetGraphRecordCount();
    EXPECT_GT(hours, 0);
    EXPECT_LE(hours, intervals / 4 + 1) << intervals << " intervals of 15 minutes";

    // The running collection is the library's newest: "Next collection" changes nothing,
    // "Previous collection" shows the one before it.
    const CString running = view->GetReportDefinition()->GetCollectionName();
    chooseInGraph(ID_GRAPH_NEXT_COLLECTION);
    EXPECT_EQ(view->GetReportDefinition()->GetCollectionName(), running);
    chooseInGraph(ID_GRAPH_PREVIOUS_COLLECTION);
    ASSERT_TRUE(PumpUntil([&] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    const CString previous = view->GetReportDefinition()->GetCollectionName();
    EXPECT_NE(previous, running);
    // Names follow the start within a year only: the previous one started before.
    const auto startOf = [&](const CString& name)
    {
        return HostValue("SELECT STARTTOD FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND COLNAME = '" + name +
                             "'",
                         "STARTTOD");
    };
    EXPECT_LT(startOf(previous), startOf(running)) << previous.GetString() << " before " << running.GetString();
    EXPECT_GE(view->GetReportDefinition()->m_strSQL.Find(previous), 0) << view->GetReportDefinition()->m_strSQL.ToStdString();

    // The data table below the graph, shown and hidden again from the menu.
    ASSERT_TRUE(window->IsTableHidden());
    chooseInGraph(ID_GRAPH_DATA_TABLE);
    EXPECT_FALSE(window->IsTableHidden());
    chooseInGraph(ID_GRAPH_DATA_TABLE);
    EXPECT_TRUE(window->IsTableHidden());

    // Properties, Collection: the system collection's sheet is made for the view and its report.
    const TypedSheetFactory installed = GetTypedSheetFactory("CZYVPropertiesSheet");
    CWnd* sheetOwner = nullptr;
    CVantrelQueryDefinition* sheetDefinition = nullptr;
    RegisterTypedSheetFactory("CZYVPropertiesSheet",
                              [&](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  sheetOwner = owner;
                                  sheetDefinition = request.m_pDefinition;
                                  return nullptr;
                              });
    chooseInGraph(ID_GRAPH_COLLECTION);
    RegisterTypedSheetFactory("CZYVPropertiesSheet", installed);
    EXPECT_EQ(sheetOwner, view);
    EXPECT_EQ(sheetDefinition, view->GetReportDefinition());
}

// The graph's statement edited in its SQL editor to name the library's previous collection,
// then "Change collection" from the graph's menu: the report takes that collection and the
// graph shows that collection's intervals, the ones "Previous collection" showed.
TEST_F(SysCollUserPathTest, ChangeCollectionRunsTheGraphOverTheCollectionItsEditedStatementNames)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    if (HasFatalFailure())
        return;
    CVantrelQueryDefinition* report = view->GetReportDefinition();
    ASSERT_NE(report, nullptr);
    QWidget* graphWidget = view->GetWidget();
    const QPoint inGraph = graphWidget->rect().center();
    const auto chooseInGraph = [&](UINT command)
    {
        bool enabled = false;
        ASSERT_NO_FATAL_FAILURE(ChooseInGraph(view, inGraph, command, &enabled));
        EXPECT_TRUE(enabled) << command;
    };
    const auto runFinished = [&] { return view->m_bResultReady && !view->IsSQLRunning() && !view->IsBusy(); };
    // The interval labels the graph shows, with their count.
    const auto shownIntervals = [&]
    {
        CVantrelGraphNewDataManager* manager = view->GetDataManager();
        std::vector<CString> labels;
        const long bars = manager ? manager->GetGraphRecordCount() : 0;
        CString count;
        count.Format("%ld", bars);
        labels.push_back(count);
        for (int bar = 1; bar <= bars && bar <= 8; ++bar)
            labels.push_back(manager->GetXLabel(bar).Trim());
        return labels;
    };

    // What the previous collection's graph shows, then the running one's again.
    const CString running = report->GetCollectionName();
    view->m_bResultReady = FALSE;
    ASSERT_NO_FATAL_FAILURE(chooseInGraph(ID_GRAPH_PREVIOUS_COLLECTION));
    ASSERT_TRUE(PumpUntil([&] { return runFinished() && report->GetCollectionName() != running; }, 60000))
        << "the library has a collection before " << running.GetString();
    const CString previous = report->GetCollectionName();
    const std::vector<CString> previousIntervals = shownIntervals();
    ASSERT_GT(previousIntervals.size(), 1u) << "the previous collection has intervals";
    view->m_bResultReady = FALSE;
    ASSERT_NO_FATAL_FAILURE(chooseInGraph(ID_GRAPH_NEXT_COLLECTION));
    ASSERT_TRUE(PumpUntil([&] { return runFinished() && report->GetCollectionName() == running; }, 60000));
    ASSERT_NE(shownIntervals(), previousIntervals) << "the two collections cover other times";

    // The statement in the SQL editor, the running collection's name typed over by the
    // previous one's.
    ASSERT_NO_FATAL_FAILURE(chooseInGraph(ID_GRAPH_VIEW_SQL));
    auto* editor = dynamic_cast<CVantrelSQLView*>(window->GetSQLView());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !window->IsSQLEditorHidden(); }, 15000));
    CString statement = editor->GetSQLText();
    ASSERT_GE(statement.Find("_QPFRDATA_" + running), 0) << statement.GetString();
    statement.Replace(running, previous);
    QWidget* text = editor->GetEditor().GetWidget();
    ASSERT_NE(text, nullptr);
    // Under a window manager the click activates its window. The offscreen platform does not,
    // and the graph menu's popup, which it made the active window, leaves none active.
    text->window()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == text->window(); }, 15000));
    QTest::mouseClick(text->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      text->mapTo(text->window(), QPoint(10, 10)));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == text || text->isAncestorOf(focus));
        },
        15000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), statement.Q());
    ASSERT_EQ(editor->GetSQLText(), statement);
    EXPECT_EQ(report->GetCollectionName(), running) << "an edit alone leaves the report";

    view->m_bResultReady = FALSE;
    ASSERT_NO_FATAL_FAILURE(chooseInGraph(ID_GRAPH_CHANGE_COLLECTION));
    ASSERT_TRUE(PumpUntil(runFinished, 60000)) << Logged().right(3000).toStdString();
    // The running text goes once the result has been drawn.
    EXPECT_TRUE(PumpUntil([&] { return view->m_strStateText.IsEmpty(); }, 60000)) << view->m_strStateText.GetString();
    EXPECT_EQ(report->GetCollectionName(), previous);
    EXPECT_EQ(report->GetLibraryName(), "QPFRDATA");
    EXPECT_EQ(report->m_vecOfCollections, std::vector<CString>{"QPFRDATA/" + previous});
    EXPECT_EQ(shownIntervals(), previousIntervals) << "the graph shows the previous collection's intervals";
    ASSERT_NE(view->GetLastRunDefinition(), nullptr);
    EXPECT_EQ(view->GetLastRunDefinition()->GetCollectionName(), previous) << "the last run's copy follows";
}

// The CPU graph's bar, right-clicked: its menu's Properties offer the interval's waits,
// and Waits opens the interval sheet of the system collection for that bar's interval.
// "Save graph definition..." from the graph's own menu: the name typed, without its
// apostrophe, keeps the graph and its report in the user reports database with the
// graph's fields.
TEST_F(SysCollUserPathTest, SaveGraphDefinitionFromTheGraphsMenuKeepsTheGraphAsAUserGraph)
{
    for (const char* table : {"QAZKMSQL", "QAZKMGPH"})
        RunStatementOnDataManager("LOCAL_VANTREL_USER", CString("DELETE FROM ") + table, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    if (HasFatalFailure())
        return;
    CString xFields;
    for (const CGraphField& field : view->GetGraphDefinition()->m_vecXFields)
        xFields += (xFields.IsEmpty() ? "" : ", ") + field.m_strName;

    CString started;
    CString saved;
    PopupItemStates menu;
    const bool shown = AnswerModalDuring<CVantrelSaveGraphDlg>(
        [&](CVantrelSaveGraphDlg& dialog)
        {
            started = ControlText(dialog, IDC_SAVE_QUERY_NAME);
            TypeKeysInto(dialog, IDC_SAVE_QUERY_NAME, "The path's CPU");
            ClickDialogControl(dialog, IDOK);
            saved = DialogMessage(dialog);
        },
        [&]
        {
            ChooseFromPopupWhenShown(ID_GRAPH_SAVE_DEFINITION, &menu);
            QWidget* graphWidget = view->GetWidget();
            QTest::mouseClick(graphWidget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              graphWidget->mapTo(graphWidget->window(), graphWidget->rect().center()));
            PumpUntil([&] { return menu.enabled.count(ID_GRAPH_SAVE_DEFINITION) > 0; }, 15000);
        });
    ASSERT_TRUE(shown) << "the graph's menu opens the dialog";
    EXPECT_TRUE(menu.enabled[ID_GRAPH_SAVE_DEFINITION]);
    EXPECT_FALSE(started.IsEmpty()) << "the report's name to start with";
    LookupRows graphs;
    ASSERT_TRUE(RunLookupQueryOnDataManager("LOCAL_VANTREL_USER",
                                            "SELECT GRAPHID, SREFNO, XFIELDS FROM QAZKMGPH WHERE GRAPHDESC = "
                                            "'The paths CPU'",
                                            {}, 10, m_window.get(), graphs));
    ASSERT_EQ(graphs.rows.size(), 1u) << saved.ToStdString() << "\n" << Logged().right(2000).toStdString();
    EXPECT_EQ(CString(graphs.Value(0, "XFIELDS")).Trim(), xFields);
    LookupRows reports;
    ASSERT_TRUE(RunLookupQueryOnDataManager("LOCAL_VANTREL_USER",
                                            "SELECT SQRYCAT, SDESC FROM QAZKMSQL WHERE SREFNO = " +
                                                CString(graphs.Value(0, "SREFNO")).Trim() + " AND SQRYCAT = 'SUM'",
                                            {}, 10, m_window.get(), reports));
    ASSERT_EQ(reports.rows.size(), 1u) << "the graph's report row";
    EXPECT_EQ(CString(reports.Value(0, "SDESC")).Trim(), "The paths CPU");

    // The collection's "User defined reports" → "Graphs" lists it, and a double click opens it
    // in a graph window over the collection.
    std::vector<QString> path{"Zyvanth", "Libraries", "Qpfrdata"};
    const QString member = ChildNamed(path, collection->m_strCollectionName);
    ASSERT_FALSE(member.isEmpty());
    path.push_back(member);
    Open(path);
    path.push_back("User defined reports");
    Open(path);
    path.push_back("Graphs");
    Open(path, false);
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (CString(shown[i]->GetValue(0)).Trim() == "The paths CPU")
                    row = static_cast<int>(i);
            return row >= 0;
        },
        30000))
        << m_list->GetFolderArray().size();
    std::set<CVantrelGraphWnd*> before;
    for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        viewer->GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* graph = dynamic_cast<CVantrelGraphWnd*>(child))
                before.insert(graph);
    }
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    CVantrelSRGraphView* opened = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* graph = dynamic_cast<CVantrelGraphWnd*>(child); graph && !before.count(graph))
                        opened = dynamic_cast<CVantrelSRGraphView*>(graph->GetGraphView(0));
            }
            return opened && opened->m_bResultReady && !opened->IsSQLRunning() && opened->GetDataManager() &&
                   opened->GetDataManager()->GetRecordCount() > 0;
        },
        60000))
        << Logged().right(3000).toStdString();
    if (opened)
    {
        EXPECT_EQ(opened->GetReportDefinition()->m_strCollectionName, collection->m_strCollectionName);
        EXPECT_EQ(opened->GetGraphDefinition()->m_vecXFields.size(), view->GetGraphDefinition()->m_vecXFields.size());
    }
}

TEST_F(SysCollUserPathTest, ABarsWaitsPropertiesOpenTheIntervalSheetOfItsInterval)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* shown = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, shown, collection);
    if (HasFatalFailure())
        return;
    auto* view = dynamic_cast<CVantrelCSGraphView*>(shown);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            return view->m_strStateText.IsEmpty() && !view->IsBusy() && !view->IsSQLRunning() &&
                   GraphBarPoint(*view, 2).x >= 0;
        },
        30000));
    const CPoint bar = GraphBarPoint(*view, 2);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    const CString interval = view->GetIntervalText(manager->BarToRecord(3));
    ASSERT_FALSE(interval.IsEmpty());

    // The interval sheet's maker notes what it is asked for (then makes the real one, if any).
    const TypedSheetFactory installed = GetTypedSheetFactory("CSWIntervalSumReportPropSheet");
    SheetRequest asked;
    int calls = 0;
    RegisterTypedSheetFactory("CSWIntervalSumReportPropSheet",
                              [&](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  ++calls;
                                  asked = request;
                                  return installed ? installed(owner, request) : nullptr;
                              });
    QWidget* widget = view->GetWidget();
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_ZYV_PROPERTIES_WAITS, &states);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), QPoint(bar.x, bar.y)));
    const bool offered = PumpUntil([&] { return states.enabled.count(ID_ZYV_PROPERTIES_WAITS) > 0; }, 60000);
    if (offered)
        PumpUntil([&] { return calls > 0; }, 15000);
    RegisterTypedSheetFactory("CSWIntervalSumReportPropSheet", installed);
    for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
        if (open->GetSafeHwnd())
            open->DestroyWindow();
    ASSERT_TRUE(offered) << "Properties, Waits for the bar of interval " << interval.ToStdString();
    EXPECT_TRUE(states.enabled[ID_ZYV_PROPERTIES_WAITS]);
    ASSERT_EQ(calls, 1) << Logged().right(2000).toStdString();
    EXPECT_EQ(asked.m_strObject, interval);
    EXPECT_EQ(asked.m_pDefinition, view->GetReportDefinition());
    EXPECT_EQ(asked.m_pDataManager, manager);
    EXPECT_EQ(view->GetReportDefinition()->m_strSelectedInterval, interval);
    EXPECT_FALSE(view->IsBusy()) << "the guards clear the busy mark";
}

// The graph's bookmark command, as the frame routes it to the graph, while the focus is in
// the frame's first pane (the Alternate Views pane, shown from the View menu): the pane's
// bookmark is taken, and it has none to give; with the focus on the graph, the graph's own.
// Each graph chosen by its menu text opens its own definition and draws the host's rows:
// two graphs of one report category once shared an id, and the menu opened the other one.
TEST_F(SysCollUserPathTest, EachGraphOfTheMenuOpensItsOwnDefinitionWithTheHostsRows)
{
    struct Case
    {
        const char* menuText;
        const char* xField;
        const char* y1Field;
        const char* type;
    };
    const Case cases[] = {
        {"Database reads by interval", "DTETIM", "SYDBR", "LINE"},
        // Its id once fell among the jobs graph's alternates, which the menu opened instead.
        {"Work by job type", "JBTYPE", "JBCPU", "PIE"},
        // Offered by its own sub-folder of the disk reports; its two faults stand as strata.
        {"Pool faults", "DTETIM", "PODBF", "STRATAVBAR"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.menuText);
        CVantrelGraphWnd* window = nullptr;
        CVantrelSRGraphView* view = nullptr;
        CFolderCollection* collection = nullptr;
        if (!m_tree)
            OpenCpuGraph(window, view, collection, c.menuText);
        else
        {
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && found->IsActive())
                    collection = found;
            ASSERT_NE(collection, nullptr);
            OpenRowGraph(collection, c.menuText, true, window, view);
        }
        if (HasFatalFailure())
            return;
        ASSERT_NE(view, nullptr);
        CVantrelGraphDefinition* graph = view->GetGraphDefinition();
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->m_strXFieldName, c.xField);
        ASSERT_FALSE(graph->m_vecY1Fields.empty());
        EXPECT_EQ(graph->m_vecY1Fields.front().m_strName, c.y1Field);
        EXPECT_EQ(graph->m_strGraphType, c.type);
        EXPECT_TRUE(view->m_strStateText.IsEmpty()) << view->m_strStateText.ToStdString();
        EXPECT_GT(view->GetDataManager()->GetRecordCount(), 0);
        ExpectTitlesResolved(window, view);
        // The next graph's window is the only one open.
        const HWND handle = window->GetSafeHwnd();
        window->SendMessage(WM_CLOSE, 0, 0);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
        m_frame->MDIActivate();
        QCoreApplication::processEvents();
    }
}

// A threshold typed on the definition sheet's Secondary Y-axis page of a graph with a line
// field: after the page's OK the graph is drawn again with the flat line in its colour.
TEST_F(SysCollUserPathTest, AThresholdTypedOnTheSecondaryPageIsDrawnAcrossTheGraph)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection, "Disk reads and writes");
    if (HasFatalFailure())
        return;
    ASSERT_NE(view, nullptr);
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_TRUE(graph && !graph->m_vecY2Fields.empty());
    EXPECT_LT(graph->m_dY2Threshold, 0) << "none until one is typed";
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    double highest = 0;
    for (int bar = 1; bar <= manager->GetPageBarCount(); ++bar)
        highest = std::max(highest, manager->GetY2Value(0, bar));
    ASSERT_GT(highest, 0) << "the writes line has values";
    const int threshold = std::max(1, static_cast<int>(highest / 2));

    CGraphDefSheet* sheet = OpenDefinitionSheet(window, view);
    ASSERT_NE(sheet, nullptr);
    ShowSecondaryPage(*sheet);
    if (HasFatalFailure())
        return;
    CWnd* edit = sheet->m_pageY2.GetDlgItem(IDC_GRAPHDEF_Y2_THRESHOLD);
    ASSERT_NE(edit, nullptr);
    QWidget* field = edit->GetWidget();
    QTest::mouseDClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::number(threshold));
    CWnd* ok = sheet->m_pageY2.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            return view->m_mapSheets.empty() && graph->m_dY2Threshold == threshold && view->m_bResultReady &&
                   !view->IsSQLRunning() && !view->IsBusy();
        },
        30000))
        << "threshold " << graph->m_dY2Threshold;

    // The threshold series holds the value at every bar, and its colour runs across the plot.
    const int y1Count = graph->m_iY1FieldsWithData;
    const int series = y1Count + static_cast<int>(graph->m_vecY2Fields.size());
    EXPECT_EQ(view->GetGraph()->GetValue(0, series), threshold);
    const COLORREF colour = RGBFromText(graph->m_strY2ThresholdColor);
    const QRgb line = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    auto* display = dynamic_cast<CVantrelSRGraphDisplay*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    bool across = false;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // The plot as it is laid out now: the view may still take its size from the closed sheet.
            const CRect plot = display->GetPlotRect();
            const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = plot.top + 1; y < plot.bottom && !across; ++y)
            {
                int columns = 0;
                for (int x = plot.left + 1; x < plot.right; ++x)
                    columns += image.pixel(x, y) == line;
                across = columns > plot.Width() * 3 / 4;
            }
            return across;
        },
        60000))
        << "a row of the plot in the threshold's colour " << graph->m_strY2ThresholdColor.GetString();
}

TEST_F(SysCollUserPathTest, TheGraphsBookmarkCommandTakesTheFocusedFirstPanesBookmark)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    if (HasFatalFailure())
        return;
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(window->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    CVantrelPane* pane = ShowAltViewsPane(*viewer);
    ASSERT_NE(pane, nullptr);
    CWnd* graphs = pane->GetDlgItem(IDC_ALTVIEW_GRAPH);
    ASSERT_NE(graphs, nullptr);
    // A click into its graph box, whose list is closed again by Escape.
    QTest::mouseClick(graphs->GetWidget(), Qt::LeftButton);
    if (PumpUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000))
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([&] { return GetFocusedFirstPane(viewer) == pane && !QApplication::activePopupWidget(); },
                          10000))
        << (CWnd::GetFocus() ? CWnd::GetFocus()->GetRuntimeClass()->m_lpszClassName : "no focus");
    EXPECT_EQ(viewer->GetFirstVisiblePane(), pane);
    CString description;
    ASSERT_FALSE(view->GetBookmarkText(description).IsEmpty()) << "the graph has a bookmark of its own";
    viewer->ResetMessageBar();
    view->SendMessage(WM_COMMAND, ID_GRAPH_COPY_BOOKMARK, 0);
    EXPECT_TRUE(pane->GetBookmarkText().IsEmpty());
    EXPECT_EQ(pane->m_strLastError, "No bookmark available for this interface");

    pane->m_strLastError.Empty();
    viewer->ResetMessageBar();
    view->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return GetFocusedFirstPane(viewer) == nullptr; }, 10000));
    g_vecBookmarks.clear();
    view->SendMessage(WM_COMMAND, ID_GRAPH_COPY_BOOKMARK, 0);
    EXPECT_TRUE(pane->m_strLastError.IsEmpty()) << "the graph's own bookmark, not the pane's";
    // The pane's refusal went to the viewer's bar too; the graph's bookmark is the one saved.
    CString graphText = view->GetBookmarkText(description);
    graphText.Replace(" ", "%20");
    EXPECT_TRUE(std::any_of(g_vecBookmarks.begin(), g_vecBookmarks.end(),
                            [&](const BookmarkEntry& entry) { return entry.m_strLink.Find(graphText) >= 0; }))
        << graphText.GetString();
}

// A library row's "Fix CCSIDs..." from the list asks in the main window's message bar; Yes
// queues both column changes, which the host takes.
TEST_F(SysCollUserPathTest, AGraphOpenedInTheTabStripIsInSightDownToItsXTitleAtOnce)
{
    // The data viewer comes up with one tab strip instead of tab groups.
    CVantrelPreferences::SetInt("TabbedMDIMode", 1, FALSE);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    CVantrelPreferences::SetInt("TabbedMDIMode", 2, FALSE);
    if (HasFatalFailure())
        return;
    auto* area = dynamic_cast<CMDIClientAreaWnd*>(window->GetParent());
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->AreMDITabs());
    QApplication::processEvents();
    ExpectMaximisedInSight(window, view);
}

// Graphs of fewer rows than a page holds, opened from their collection's section by a double
// click, draw one bar slot for each row, across the whole plot, under their grouping's name.
TEST_F(SysCollUserPathTest, AGraphOfAFewRowsOpenedFromItsSectionSpreadsItsBarsOverThePlot)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    QString name;
    int intervals = 0;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && !found->IsActive())
                {
                    name = found->GetValue(0).GetString();
                    intervals = TextToInt(found->GetValueByName("INTERVALS"));
                }
            return !name.isEmpty();
        },
        60000));
    Open({"Zyvanth", "Libraries", "Qpfrdata", name});
    Open({"Zyvanth", "Libraries", "Qpfrdata", name, "Disk reports"}, false);
    std::vector<HWND> opened;
    // The section lists each graph with its description.
    for (CFolder* shown : m_list->GetFolderArray())
    {
        if (auto* report = dynamic_cast<CFolderVantrelReport*>(shown))
        {
            EXPECT_FALSE(report->GetValue(1).IsEmpty()) << report->GetValue(0).GetString();
        }
    }
    for (const CString& graphName : {CString("Disk response time"), CString("Disk operations by disk unit")})
    {
        SCOPED_TRACE(graphName.GetString());
        CVantrelSRGraphView* view = OpenListedGraph(graphName, opened, true);
        ASSERT_NE(view, nullptr);
        CVantrelGraphNewDataManager* manager = view->GetDataManager();
        // The host's disk units that did any work: the statement's rows.
        const long rows = manager->GetGraphRecordCount();
        EXPECT_EQ(rows, manager->GetCachedRowCount()) << "every bar slot holds a row the host returned";
        ASSERT_GT(rows, 1);
        ASSERT_LT(rows, manager->GetBarsPerPage()) << "one page holds every row";
        EXPECT_LT(rows, intervals) << "the graph has a row for each unit, not for each interval";
        EXPECT_EQ(manager->GetPageBarCount(), rows);
        auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
        ASSERT_NE(display, nullptr);
        const CRect plot = display->GetPlotRect();
        EXPECT_EQ(display->IndexAt(plot.right - 1), rows - 1) << "the last row's slot ends the plot";
        EXPECT_GT(GraphBarPoint(*view, static_cast<int>(rows) - 1).x, plot.CenterPoint().x);
        EXPECT_EQ(view->GetGraphDefinition()->m_strXTitle, "Disk unit");
    }
}

// Every graph row of a collection's sections, opened by a double click, names and shows its
// titles with their substitutions made: none keeps a "<<...>>" in its row, window, graph or
// axes.
TEST_F(SysCollUserPathTest, EveryGraphOfACollectionsSectionsShowsItsTitlesResolved)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    QString name;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && !found->IsActive())
                    name = found->GetValue(0).GetString();
            return !name.isEmpty();
        },
        60000));
    const std::vector<QString> collection = {"Zyvanth", "Libraries", "Qpfrdata", name};
    Open(collection);
    struct Case
    {
        std::vector<QString> section;
        std::vector<const char*> graphs; // among the section's graph rows
    };
    const Case cases[] = {
        {{"System reports"}, {"CPU by interval", "Database reads by interval", "CPU share of the interval"}},
        {{"Job reports"}, {"Work by job type", "Job ranking by CPU"}},
        {{"Disk reports"}, {"Disk response time", "Disk operations by interval", "Disk reads and writes"}},
        {{"Disk reports", "Memory pool graphs"}, {"Pool faults", "Database faults stacked by pool"}},
    };
    std::vector<HWND> opened;
    for (const Case& c : cases)
    {
        std::vector<QString> path = collection;
        path.insert(path.end(), c.section.begin(), c.section.end());
        SCOPED_TRACE(c.section.back().toStdString());
        if (c.section.size() > 1)
            Open(std::vector<QString>(path.begin(), path.end() - 1));
        Open(path, false);
        std::vector<CString> graphs;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                graphs.clear();
                auto* section = dynamic_cast<CFolderZYVSection*>(m_list->GetCurrentFolder());
                if (!section || section->GetValue(0) != CString(c.section.back().toStdString().c_str()) ||
                    m_list->IsListBusy())
                    return false;
                for (CFolder* shown : m_list->GetFolderArray())
                    if (auto* report = dynamic_cast<CFolderVantrelReport*>(shown); report && report->m_bIsGraph)
                        graphs.push_back(report->GetValue(0));
                return !graphs.empty();
            },
            30000))
            << "list folder "
            << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).ToStdString() : "none") << ", rows "
            << m_list->GetFolderArray().size();
        for (const char* wanted : c.graphs)
            EXPECT_NE(std::find(graphs.begin(), graphs.end(), CString(wanted)), graphs.end()) << wanted;
        for (const CString& graphName : graphs)
        {
            SCOPED_TRACE(graphName.GetString());
            EXPECT_EQ(graphName.Find("<<"), -1);
            CVantrelSRGraphView* view = OpenListedGraph(graphName, opened, false);
            ASSERT_NE(view, nullptr);
            CWnd* window = view->GetParentFrame();
            ASSERT_NE(window, nullptr);
            ExpectTitlesResolved(window, view);
            const HWND handle = window->GetSafeHwnd();
            window->SendMessage(WM_CLOSE, 0, 0);
            EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
            m_frame->MDIActivate();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(SysCollUserPathTest, FixCCSIDsFromALibrarysRowAsksInTheMessageBarAndTheHostTakesBothChanges)
{
    m_window->m_bAskInMessageBar = true;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* library = dynamic_cast<CFolderZYVLib*>(shown[i]); library && library->GetLibraryName() == "QPFRDATA")
                    listRow = static_cast<int>(i);
            return listRow >= 0 && !m_list->IsListBusy();
        },
        60000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);

    const CString question = "This option will run ALTER TABLE SQL statements in the current library to fix CCSID "
                             "65535 problems that tend to break several Vantrel graphs and reports at 7.2 in ZYV.  "
                             "Specifically this will convert to CCSID 37 from CCSID 65535 in table QAPMSYSTEM field "
                             "DTETIM and others.  Continue?";
    // The bar's later texts (the precreation's report) would replace the question.
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    QCoreApplication::sendPostedEvents();
    MessageBarYes clicker(m_window->GetMsgBar(), question);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_ZYV_FIX_CCSIDS, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return clicker.Clicked() && CRemoteDBCommand::GetCommandCount() == 2; }, 15000))
        << "offered " << states.enabled[ID_ZYV_FIX_CCSIDS] << ", asked " << m_window->m_questions.size();
    EXPECT_TRUE(m_window->m_questions.empty()) << "the question went to the message bar";
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteDBCommand::m_bRunning && !CRemoteDBCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty(); },
        60000));
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_strCommand.Left(36), "ALTER TABLE QPFRDATA/QAPMSYSTEM ALTE");
        EXPECT_EQ(info.m_bSucceeded, 1) << info.m_strCommand.GetString() << ": " << info.m_strErrorText.GetString();
    }
    CRemoteDBCommand::Clear();
}

TEST_F(SysCollUserPathTest, AnAlternateViewChosenFromTheLegendOrTheAlternateViewsPaneRedrawsTheGraph)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    if (HasFatalFailure())
        return;
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    legend->UpdateWindow();
    ASSERT_TRUE(PumpUntil([&] { return legend->m_yY1 > legend->m_cyRow; }, 15000)) << "the legend lays out its rows";
    const auto plotImage = [view]
    {
        QApplication::processEvents();
        return view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage line = plotImage();
    const long rows = view->GetDataManager()->GetRecordCount();
    // A changed graph and a page length of the analyst's, which a switch keeps up to 300.
    view->GetGraphDefinition()->m_iBarsPerPage = 50;
    legend->m_bY1Changed = true;
    legend->RefreshSharedGraphs(FALSE);
    ASSERT_GE(view->GetGraphDefinition()->m_strTitle.Find(" [CHANGED]"), 0);

    // A right click on a primary row: the menu starts with "Reset" and "Alternate views", which
    // lists the graphs over the same report, the shown one the default and no favourite's copy.
    PopupItemStates states;
    ChooseFromPopupWhenShown(10024, &states);
    QTest::mouseClick(legend->GetWidget(), Qt::RightButton, Qt::NoModifier,
                      QPoint(60, legend->m_yY1 + legend->m_cyRow / 2));
    ASSERT_TRUE(PumpUntil([&] { return view->GetGraphDefinition() && view->GetGraphDefinition()->m_lGraphID == 24; },
                          15000))
        << "offered: " << states.enabled.size();
    EXPECT_TRUE(states.enabled[10001]) << "the graph shown, also the Reset command";
    EXPECT_TRUE(states.enabled[10025]);
    EXPECT_EQ(states.enabled.count(10026), 0u) << "favourites are not alternates";
    EXPECT_EQ(states.defaultItem, 10001u);

    // The same rows drawn as bars: no new run, a different picture.
    EXPECT_EQ(view->GetGraphDefinition()->m_strGraphType, "VBAR");
    EXPECT_FALSE(view->IsSQLRunning());
    EXPECT_EQ(view->GetDataManager()->GetRecordCount(), rows);
    EXPECT_EQ(legend->m_pGraphDef, view->GetGraphDefinition()) << "the legend shows the new definition";
    EXPECT_EQ(view->GetGraphDefinition()->m_iBarsPerPage, 50);
    EXPECT_EQ(view->GetGraphDefinition()->m_strTitle.Find(" [CHANGED]"), -1) << "a switched graph starts unchanged";
    EXPECT_FALSE(legend->m_bY1Changed);
    ASSERT_TRUE(PumpUntil([&] { return view->m_strStateText.IsEmpty(); }, 15000)) << view->m_strStateText.ToStdString();
    const QImage bars = plotImage();
    const QSize common = bars.size().boundedTo(line.size());
    int changed = 0;
    for (int y = 0; y < common.height(); ++y)
        for (int x = 0; x < common.width(); ++x)
            changed += bars.pixel(x, y) != line.pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, common.width() * common.height() / 50) << "the bars replace the lines";

    // The data viewer's View menu shows the Alternate Views pane, which follows the graph; a
    // pick in its graph box switches the graph through the legend.
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(window->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    CVantrelPane* pane = ShowAltViewsPane(*viewer);
    ASSERT_NE(pane, nullptr);
    auto* graphs = dynamic_cast<CComboBox*>(pane->GetDlgItem(IDC_ALTVIEW_GRAPH));
    ASSERT_NE(graphs, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return graphs->GetCount() == 3; }, 15000)) << graphs->GetCount();
    const int target = graphs->FindStringExact(-1, "by interval, interactive work");
    ASSERT_GE(target, 0);
    EXPECT_EQ(graphs->GetItemData(target), 10025u);
    auto* table = dynamic_cast<CComboBox*>(pane->GetDlgItem(IDC_ALTVIEW_TABLE));
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->FindStringExact(-1, "All fields (SQL ordering)"), 0);
    EXPECT_GE(table->FindStringExact(-1, "Processor time only"), 0) << "the report's own field lists";
    // A comparison window keeps its caption; a page length above 300 is not kept.
    window->SetWindowText("Comparison view of two collections");
    view->GetGraphDefinition()->m_iBarsPerPage = 400;
    // The keyboard moves the box's choice one entry at a time; each pick switches at once.
    graphs->GetWidget()->setFocus();
    const auto shownGraph = [view] { return view->GetGraphDefinition() ? view->GetGraphDefinition()->m_lGraphID : -1; };
    for (int presses = 0; presses < 6 && shownGraph() != 25; ++presses)
    {
        const int now = graphs->GetCurSel();
        QTest::keyClick(graphs->GetWidget(), now < target ? Qt::Key_Down : Qt::Key_Up);
        PumpUntil([&] { return graphs->GetCurSel() != now || shownGraph() == 25; }, 5000);
    }
    ASSERT_EQ(shownGraph(), 25);
    EXPECT_EQ(view->GetGraphDefinition()->m_strGraphType, "AREA");
    EXPECT_EQ(view->GetGraphDefinition()->m_vecY1Fields.size(), 1u);
    EXPECT_NE(view->GetGraphDefinition()->m_iBarsPerPage, 400);
    CString caption;
    window->GetWindowText(caption);
    EXPECT_EQ(caption, "Comparison view of two collections");
}

TEST_F(SysCollUserPathTest, AnAlternateGroupingOfOtherSQLRunsTheGraphOnceMore)
{
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection, "Jobs by ", false);
    if (HasFatalFailure())
        return;
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    legend->UpdateWindow();
    ASSERT_TRUE(PumpUntil([&] { return legend->m_yY1 > legend->m_cyRow; }, 15000));
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    const CString before = definition->m_strSQL;
    const long shownAlternate = view->GetGraphDefinition()->m_lAltID;
    ASSERT_GT(shownAlternate, 0) << "the jobs graph is one grouping of its set";
    const long other = shownAlternate == 2 ? 3 : 2;
    const UINT command = 10000 + 10 + static_cast<UINT>(other);
    const int runs = static_cast<int>(Logged().count("SQL finished in"));

    // The other grouping from the legend's menu: its statement runs, once.
    PopupItemStates states;
    ChooseFromPopupWhenShown(command, &states);
    QTest::mouseClick(legend->GetWidget(), Qt::RightButton, Qt::NoModifier,
                      QPoint(60, legend->m_yY1 + legend->m_cyRow / 2));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return view->GetGraphDefinition() && view->GetGraphDefinition()->m_lAltID == other &&
                   view->m_bResultReady && !view->IsSQLRunning() &&
                   Logged().count("SQL finished in") > runs;
        },
        60000))
        << "offered: " << states.enabled.size() << " " << Logged().right(2000).toStdString();
    EXPECT_NE(definition->m_strSQL, before) << "the grouping's own statement";
    EXPECT_EQ(definition->m_ReportRecord.m_strAltID.Trim(), CString::Formatted("%ld", other));
    EXPECT_EQ(Logged().count("SQL finished in"), runs + 1) << "one run";
    EXPECT_TRUE(PumpUntil([&] { return view->m_strStateText.IsEmpty(); }, 15000)) << view->m_strStateText.ToStdString();
}

TEST_F(SysCollUserPathTest, ARightClickOnACollectionOpensThatCollectionsMenuInCachedAndUncachedLibraries)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    // NEWCOLS's collections are not in the collections cache; QPFRDATA's are. NEWCOLS is
    // right-clicked with no row selected, as it opens; in QPFRDATA another row is selected first.
    for (const auto& [shownLibrary, selectOther] : {std::pair{"Newcols", false}, std::pair{"Qpfrdata", true}})
    {
        const char* library = shownLibrary;
        SCOPED_TRACE(library);
        Open({"Zyvanth", "Libraries", library});
        std::vector<int> rows;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                rows.clear();
                auto* shownLib = dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder());
                if (!shownLib || shownLib->GetLibraryName().CompareNoCase(library) != 0 || m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (dynamic_cast<CFolderCollection*>(shown[i]))
                        rows.push_back(static_cast<int>(i));
                return !rows.empty() && rows.front() > 0;
            },
            60000))
            << "rows " << m_list->GetFolderArray().size();
        // The list's first row is a folder of the library's; the right click goes to its last
        // collection, and the menu shows for that collection.
        if (selectOther)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), 0);
        const int clicked = rows.back();
        std::vector<std::pair<UINT, QString>> reports;
        ReadRowMenu(clicked, 49000, 55999, reports);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(reports.empty()) << "the menu offers catalogue reports";
        std::vector<int> selected;
        m_list->GetSelectedRows(selected);
        EXPECT_EQ(selected, std::vector<int>{clicked});
        // A right click on the row that is selected keeps it so.
        reports.clear();
        ReadRowMenu(clicked, 49000, 55999, reports);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(reports.empty());
        m_list->GetSelectedRows(selected);
        EXPECT_EQ(selected, std::vector<int>{clicked});
    }
}

// "Product file locks" on a collection's row, chosen by a right click in the list, asks the
// main window (a recorder of its panes) for its object-locks pane on the product's files of
// the collection's library.
TEST_F(SysCollUserPathTest, ProductFileLocksFromACollectionsRowAskForTheObjectLocksPaneOnItsLibrarysProductFiles)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    class RecordingPanes : public IConnectionListHost
    {
    public:
        BOOL OpenSystemPane(const SystemPaneRequest& request) override
        {
            m_requests.push_back(request);
            return TRUE;
        }
        std::vector<SystemPaneRequest> m_requests;
    };
    IConnectionListHost& window = GetConnectionListHost();
    RecordingPanes panes;
    SetConnectionListHost(&panes);
    struct Restore
    {
        IConnectionListHost& window;
        ~Restore() { SetConnectionListHost(&window); }
    } restore{window};

    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && row < 0; ++i)
                if (dynamic_cast<CFolderZYVCol*>(shown[i]))
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));
    auto* collection = dynamic_cast<CFolderCollection*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    const CString library = collection->m_strCollectionLib;
    constexpr UINT kProductFileLocks = 37602;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kProductFileLocks, &states);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return !panes.m_requests.empty(); }, 30000));
    EXPECT_TRUE(states.enabled[kProductFileLocks]);
    ASSERT_EQ(panes.m_requests.size(), 1u);
    const SystemPaneRequest& request = panes.m_requests.front();
    EXPECT_EQ(request.m_kind, SystemPaneKind::ObjectLocks);
    EXPECT_EQ(request.m_strSystem.CompareNoCase(kSystem), 0);
    EXPECT_EQ(library.CompareNoCase("QPFRDATA"), 0);
    EXPECT_EQ(request.m_strLibrary, library);
    EXPECT_EQ(request.m_strObject, "QAZKM*");
    EXPECT_EQ(request.m_strType, "*FILE");
    EXPECT_TRUE(request.m_strMember.IsEmpty());
}

TEST_F(SysCollUserPathTest, ClearingTheCollectionsCacheFromALibrarysMenuRemovesOnlyItsSystemCollectionRows)
{
    const auto count = [](const char* type)
    {
        LookupRows rows;
        RunLookupQueryOnDataManager(kSystem,
                                    CString("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'MIXEDLIB' "
                                            "AND COLTYPE = '") +
                                        type + "'",
                                    {}, 10, nullptr, rows);
        return rows.rows.size() == 1 ? TextToInt(rows.Value(0, "N")) : -1;
    };
    const int jobWait = count("VK");
    ASSERT_GT(count("CS"), 0);
    ASSERT_GT(jobWait, 0);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* library = dynamic_cast<CFolderZYVLib*>(shown[i]);
                    library && library->GetLibraryName() == "MIXEDLIB")
                    listRow = static_cast<int>(i);
            return listRow >= 0 && !m_list->IsListBusy();
        },
        60000));
    constexpr UINT kClearCollectionsCache = 37366;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kClearCollectionsCache, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kClearCollectionsCache) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[kClearCollectionsCache]);
    ASSERT_TRUE(PumpUntil([&] { return count("CS") == 0; }, 60000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(count("VK"), jobWait);
}

// The graph-history library's output files section lists the collector's history files of
// the library (and the server library's reference tables), not its other files.
TEST_F(SysCollUserPathTest, AGraphHistorysOutputFilesAreItsHistoryFiles)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    const std::vector<QString> history = {"Zyvanth", "Graph History - HIST2"};
    ASSERT_TRUE(PumpUntil([&] { return Find(history) != nullptr; }, 30000));
    Open(history);
    const std::vector<QString> output = {"Zyvanth", "Graph History - HIST2", "Server side output files"};
    ASSERT_TRUE(PumpUntil([&] { return Find(output) != nullptr; }, 30000));
    Open(output, false);
    std::set<CString> files;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            auto* shown = dynamic_cast<CFolderZYVSection*>(m_list->GetCurrentFolder());
            if (!shown || shown->GetValue(0) != "Server side output files" || m_list->IsListBusy() ||
                !shown->GetParent() || shown->GetParent()->GetValue(0) != "Graph History - HIST2")
                return false;
            files.clear();
            for (CFolder* file : m_list->GetFolderArray())
                if (file)
                    files.insert(CString(file->GetValue(0)).MakeUpper());
            return !files.empty();
        },
        30000))
        << Logged().right(3000).toStdString();
    std::string names;
    for (const CString& file : files)
        names += file.ToStdString() + " ";
    for (const char* file : {"QAPMHMSYS", "QAPMHBKTD", "QAPMHCONF"})
        EXPECT_EQ(files.count(file), 1u) << file << ": " << names;
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const CString& f) { return f.Left(6) == "QAPMHD"; }))
        << names;
    for (const CString& file : files)
        EXPECT_TRUE(file.Left(5) == "QAPMH" || file.Left(3) == "QAZ" || file.Left(3) == "QAP") << file.ToStdString();
}

namespace
{
// The command queue as a recorder: what the list queues is kept, nothing runs.
class RecordingCommandQueue : public IRemoteCommandQueue
{
public:
    std::uint64_t AddCommand(const CString&, const CString& command, const CString&, int, const TransferParms*,
                             BOOL) override
    {
        m_commands.push_back(command);
        return m_commands.size();
    }
    void StartThread(BYTE) override {}
    std::vector<CString> m_commands;
};
} // namespace

TEST_F(SysCollUserPathTest, CreateDatabaseFilesFromTwoManagementCollectionsAsksOnceAndYesCreatesBoth)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "CS objects"}, false);
    std::vector<int> rows;
    std::vector<CString> names;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows.clear();
            names.clear();
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && rows.size() < 2; ++i)
                if (auto* object = dynamic_cast<CFolderZYVCol*>(shown[i]);
                    object && object->GetFolderType() == CFolderZYVCol::kMgtCol)
                {
                    rows.push_back(static_cast<int>(i));
                    names.push_back(object->m_strCollectionLib + "/" + object->m_strCollectionName);
                }
            return rows.size() == 2;
        },
        60000))
        << "rows " << m_list->GetFolderArray().size();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[0]);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[1], Qt::ControlModifier);
    ASSERT_EQ(m_list->SelectedObjectEntries().size(), 2u);

    RecordingCommandQueue queue;
    CRemoteCommand::SetQueue(&queue);
    struct Uninstall
    {
        ~Uninstall() { CRemoteCommand::SetQueue(nullptr); }
    } uninstall;
    const CString question =
        "This option will create the Collection Services database file collections for all selected *MGTCOL objects "
        "with the default settings.  The resulting data will reside in the same library and collection as the "
        "existing *MGTCOL object.  Continue?";
    // No creates nothing; Yes hands both objects to the folder, each made with the defaults.
    for (const int answer : {ID_MESSAGE_BAR_NO, ID_MESSAGE_BAR_YES})
    {
        m_window->m_iAnswer = answer;
        m_window->m_questions.clear();
        ListRowMouse::ChooseOnRow(m_list->GetListCtrl(), rows[1], SysCollIds::ID_CREATE_DATABASE_FILES);
        const size_t expected = answer == ID_MESSAGE_BAR_YES ? 2 : 0;
        const auto asked = [&] { return !m_window->m_questions.empty() && queue.m_commands.size() == expected; };
        EXPECT_TRUE(PumpUntil(asked, 30000));
        EXPECT_EQ(m_window->m_questions, std::vector<CString>{question});
    }
    ASSERT_EQ(queue.m_commands.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(queue.m_commands[i].Find("QSYS/CRTPFRDTA FROMMGTCOL(" + names[i] + ") "), 0)
            << queue.m_commands[i].ToStdString();

    // A library of 11 characters is cut to 10 in the 20-character entry the folder gets: the
    // collection's name stays whole behind it.
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MGTCUTLIB1)"), 0);
    auto* second = dynamic_cast<CFolderZYVCol*>(m_list->GetFolderArray()[static_cast<size_t>(rows[1])]);
    ASSERT_NE(second, nullptr);
    second->m_strCollectionLib = "MGTCUTLIB1Z";
    const CString collection = second->m_strCollectionName;
    const std::vector<CString> entries = m_list->SelectedObjectEntries();
    ASSERT_EQ(entries.size(), 2u);
    for (const CString& entry : entries)
        EXPECT_EQ(entry.GetLength(), 20) << entry.ToStdString();
    EXPECT_EQ(entries[1], "MGTCUTLIB1" + PadOrTruncate(collection, 10));
    queue.m_commands.clear();
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    ListRowMouse::ChooseOnRow(m_list->GetListCtrl(), rows[1], SysCollIds::ID_CREATE_DATABASE_FILES);
    EXPECT_TRUE(PumpUntil([&] { return queue.m_commands.size() == 2; }, 30000));
    if (queue.m_commands.size() == 2)
    {
        EXPECT_EQ(queue.m_commands[1].Find("QSYS/CRTPFRDTA FROMMGTCOL(MGTCUTLIB1/" + collection + ") "), 0)
            << queue.m_commands[1].ToStdString();
    }
    EXPECT_EQ(Run("QSYS/DLTLIB LIB(MGTCUTLIB1)"), 0);
}

TEST_F(SysCollUserPathTest, RefreshCollectionCatalogueFromALibrarysRowRebuildsBothCatalogueKinds)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* library = dynamic_cast<CFolderZYVLib*>(shown[i]);
                    library && library->GetLibraryName() == "QPFRDATA")
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));
    RecordingCommandQueue queue;
    CRemoteCommand::SetQueue(&queue);
    struct Uninstall
    {
        ~Uninstall() { CRemoteCommand::SetQueue(nullptr); }
    } uninstall;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ListRowMouse::ChooseOnRow(m_list->GetListCtrl(), row, 37672);
    const std::vector<CString> expected{"CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ') ",
                                        "CALL PGM(QPMCCRBD) PARM('*CSFILE   ' X'00000000' '*ALL      ') "};
    EXPECT_TRUE(PumpUntil([&] { return queue.m_commands.size() >= 2; }, 30000));
    EXPECT_EQ(queue.m_commands, expected);
}

TEST_F(SysCollUserPathTest, RefreshCollectionCatalogueFromALibrarysTreeMenuRebuildsBothCatalogueKinds)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"}, false);
    RecordingCommandQueue queue;
    CRemoteCommand::SetQueue(&queue);
    struct Uninstall
    {
        ~Uninstall() { CRemoteCommand::SetQueue(nullptr); }
    } uninstall;
    ChooseFromPopupWhenShown(37672);
    RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata"});
    EXPECT_TRUE(PumpUntil([&] { return queue.m_commands.size() >= 2; }, 30000));
    EXPECT_EQ(queue.m_commands,
              (std::vector<CString>{"CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ') ",
                                    "CALL PGM(QPMCCRBD) PARM('*CSFILE   ' X'00000000' '*ALL      ') "}));
}

// A catalogue report chosen from a collection's menu opens in a new Data Viewer over the main
// window's client area, its panes hidden or at their small size: the report's list shows 20
// rows or more whole (half of a 640 x 500 viewer under an empty pane group showed 4 or 5).
TEST_F(SysCollUserPathTest, AReportInANewDataViewerShowsTwentyRowsOrMore)
{
    InstallSearch();
    m_window->MoveWindow(0, 0, 1400, 900);
    CFolderCollection* collection = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenRunningCollection(collection));
    for (const bool findShown : {false, true})
    {
        SCOPED_TRACE(findShown ? "the Find pane shown" : "the Find pane hidden");
        CloseDataViewers();
        CVantrelPreferences::SetInt("FindPane3", findShown ? 1 : 0, FALSE);
        UINT report = 0;
        CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(collection, report);
        ASSERT_NE(window, nullptr);
        CVantrelDataView* view = window->GetDataView();
        ASSERT_NE(view, nullptr);
        auto* viewer = dynamic_cast<CMainFrame*>(window->GetMDIFrame());
        ASSERT_NE(viewer, nullptr);
        ASSERT_NE(viewer, static_cast<CWnd*>(m_window.get())) << "the report opened in a Data Viewer";
        QAbstractItemModel* model = Model(*view);
        ASSERT_GE(model->rowCount(), 20) << "the report has rows enough to fill the window";
        ListCtrlView* table = ListRowMouse::Table(view->GetListCtrl());
        ASSERT_NE(table, nullptr);
        QApplication::processEvents();
        const int height = table->viewport()->height();
        int whole = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            if (table->rowViewportPosition(row) >= 0 &&
                table->rowViewportPosition(row) + table->rowHeight(row) <= height)
                ++whole;
        EXPECT_GE(whole, 20) << "rows shown whole in a viewport " << height << " px high, rows "
                             << table->rowHeight(0) << " px";
        CRect frame;
        viewer->GetClientRect(&frame);
        CVantrelPane* find = viewer->m_findPane.Get();
        ASSERT_NE(find, nullptr) << "the viewer made its Find pane";
        EXPECT_EQ(find->IsPaneShown() != FALSE, findShown);
        if (findShown)
        {
            CRect pane;
            find->GetWindowRect(&pane);
            EXPECT_LE(pane.Height(), frame.Height() / 4) << "the pane stands at its small size";
        }
        else
            EXPECT_GT(height, frame.Height() * 2 / 3) << "no empty pane group takes the list's room";
    }
    CVantrelPreferences::SetInt("FindPane3", 0, FALSE);
}

// A graph chosen from a collection's menu opens a new Data Viewer over the main window's
// client area, where the graph's legend (its share of the width) shows its rows whole; at
// the layer's default size it was cut off.
TEST_F(SysCollUserPathTest, ANewDataViewerOpensOverTheMainWindowAndShowsTheWholeLegend)
{
    // A main window of a usual desktop's size.
    m_window->MoveWindow(0, 0, 1400, 900);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    CFolderCollection* collection = nullptr;
    OpenCpuGraph(window, view, collection);
    if (HasFatalFailure())
        return;
    CMDIFrameWnd* viewer = window->GetMDIFrame();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer, static_cast<CWnd*>(m_window.get())) << "the graph opened in a Data Viewer";
    CRect client;
    m_window->GetClientRect(&client);
    m_window->ClientToScreen(&client);
    CRect shown;
    viewer->GetWindowRect(&shown);
    EXPECT_EQ(shown, client) << shown.Width() << "x" << shown.Height() << " at " << shown.left << "," << shown.top;

    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    // The legend's size is the one its last paint laid out.
    ASSERT_TRUE(PumpUntil([&] { return legend->GetTotalSize() != CSize(100, 100); }, 30000));
    QApplication::processEvents();
    CRect area;
    legend->GetClientRect(&area);
    const CSize total = legend->GetTotalSize();
    EXPECT_LE(total.cy, area.Height()) << "the legend's last rows are cut off";
    EXPECT_LE(total.cx, area.Width()) << "the legend's texts are cut off";
}
