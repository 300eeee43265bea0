#include "ReportWindowHostSuite.h"

#include "AppPropertySheet.h"
#include "AppWndTestSupport.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "ListCtrlView.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "ReportPropSheetLink.h"
#include "ReportWindowClasses.h"
#include "SingleValueQuery.h"
#include "SqlDataManagerFactory.h"
#include "SheetViewIds.h"
#include "SystemCache.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelDataViewerEditCtrl.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportPropSheet.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>

#include <map>
#include <memory>

namespace
{
// Every command id of the menu and its submenus.
void CollectIds(QMenu* menu, std::vector<unsigned>& ids)
{
    for (QAction* action : menu->actions())
    {
        if (action->menu())
            CollectIds(action->menu(), ids);
        else if (action->data().isValid() && action->data().toUInt() != 0)
            ids.push_back(action->data().toUInt());
    }
}
} // namespace

void ReportWindowHostSuite::SetUpTestSuite()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    StartHost(options);
    CSqlDataManagerFactory::Install();
}

void ReportWindowHostSuite::SetUp()
{
    g_bMainWndClosing = false;
    // The program's application object keeps the data viewers, as in the program.
    ProgramTestApp();
    AppHostSuite::SetUp();
    InstallReportDefinitions();
    RegisterSQLChildWindowClass();
    // The report sheets as the program's start installs them.
    CVantrelReportPropSheet::Install();
    CVantrelPreferences::SetString("JobTitleFormat2", "<library>/<collection> <report name>", TRUE);
}

void ReportWindowHostSuite::CloseDataViewers()
{
    for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
    {
        for (CVantrelSQLChildWnd* window : SQLWindows(*frame))
            if (CVantrelDataView* view = window->GetDataView())
                PumpUntil([view] { return !view->IsListBusy(); });
        ProgramTestApp().RemoveDataViewerEntry(handle);
        delete frame;
    }
}

void ReportWindowHostSuite::TearDown()
{
    CloseDataViewers();
    RegisterReportWindowClass(kSQLChildWndClass, {});
    ReportPropSheetFactory().Set(nullptr);
    SetReportDefinitionLink(nullptr);
    AppHostSuite::TearDown();
}

std::vector<CVantrelSQLChildWnd*> ReportWindowHostSuite::SQLWindows(CMainFrame& frame)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    std::vector<CVantrelSQLChildWnd*> windows;
    for (CVantrelMDIChildWndEx* child : children)
        if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(child))
            windows.push_back(window);
    return windows;
}

CString ReportWindowHostSuite::RunningCollection()
{
    CString member;
    EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO", 1, "CURCOL", member));
    return member.Trim();
}

int ReportWindowHostSuite::JobsByCPURuns()
{
    const QString log = QString::fromStdString(Control("statements"));
    int count = 0;
    for (const QString& line : log.split('\n'))
        if (line.contains("GROUP BY JBNAME, JBUSER, JBNBR ORDER BY 4 DESC") && !line.contains("count(*)"))
            ++count;
    return count;
}

CVantrelDataViewerFrm* ReportWindowHostSuite::HandOver(const CString& reportId, int number,
                                                       const std::function<void(CVantrelQueryDefinition&)>& adjust,
                                                       const std::function<CVantrelQueryDefinition*()>& make)
{
    const CString member = RunningCollection();
    std::unique_ptr<CVantrelQueryDefinition> definition(make ? make()
                                                             : new CVantrelQueryDefinition(kSystem, "", "", ""));
    definition->m_iComponentType = GetComponentType("CS");
    definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
    CReportCatalogFilter filter = definition->GetReportCatalogFilter();
    filter.m_strCategory = "SUM";
    filter.m_strReportID = reportId;
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    if (entries->empty() || member.IsEmpty())
    {
        ADD_FAILURE() << "no report " << reportId.ToStdString() << " or no running collection";
        return nullptr;
    }
    const CReportCatalogEntry& entry = *entries->front();
    definition->SetReportRecord(&entry);
    definition->SetParameterizedSQL(entry.m_strSQL);
    definition->SetSQL(entry.m_strSQL);
    definition->SetReportDesc(entry.m_strTitle.IsEmpty() ? entry.m_strDescription : entry.m_strTitle);
    definition->m_strLibraryName = definition->m_strCollectionLib = "QPFRDATA";
    definition->m_strMemberName = definition->m_strCollectionName = member;
    definition->SetRunning(1);
    if (adjust)
        adjust(*definition);
    CMainFrameLink* frame = m_window->GetDataViewerForReport(kSystem, number, CString(), "QPFRDATA", member, 1);
    if (!frame || !PostOpenReportWindow(frame->GetWindowHandle(), m_window->GetSafeHwnd(), definition.get()))
    {
        ADD_FAILURE() << "no data viewer took the report";
        return nullptr;
    }
    definition.release();
    return dynamic_cast<CVantrelDataViewerFrm*>(frame);
}

void ReportWindowHostSuite::TypeRecord(CVantrelDataViewerFrm& frame, const char* text)
{
    auto* box =
        dynamic_cast<CVantrelDataViewerEditBoxButton*>(frame.m_wndToolBar.GetButton(frame.m_nRecPositionButton));
    ASSERT_TRUE(box && box->GetRecordEdit());
    QWidget* edit = box->GetRecordEdit()->GetWidget();
    QTest::mouseDClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

CVantrelSQLChildWnd* ReportWindowHostSuite::LoadedWindow(CMainFrame& frame)
{
    CVantrelSQLChildWnd* loaded = nullptr;
    PumpUntil(
        [&]
        {
            const std::vector<CVantrelSQLChildWnd*> windows = SQLWindows(frame);
            CVantrelDataView* view = windows.empty() ? nullptr : windows.front()->GetDataView();
            if (view && view->GetManager() && !view->IsListBusy() && view->GetListCtrl().GetItemCount() > 0)
                loaded = windows.front();
            return loaded != nullptr;
        },
        30000);
    return loaded;
}

CVantrelSQLChildWnd* ReportWindowHostSuite::LoadedViewerWindow(int ms)
{
    CVantrelSQLChildWnd* window = nullptr;
    PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        ms);
    return window;
}

CVantrelSQLChildWnd* ReportWindowHostSuite::OtherLoadedWindow(CVantrelSQLChildWnd* report)
{
    CVantrelSQLChildWnd* other = nullptr;
    PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                    if (window != report && window->GetDataView() && !window->GetDataView()->IsListBusy() &&
                        window->GetDataView()->GetListCtrl().GetItemCount() > 0)
                        other = window;
            return other != nullptr;
        },
        30000);
    return other;
}

ListCtrlView* ReportWindowHostSuite::Table(CVantrelDataView& view)
{
    return dynamic_cast<ListCtrlView*>(view.GetListCtrl().GetWidget());
}

QAbstractItemModel* ReportWindowHostSuite::Model(CVantrelDataView& view)
{
    ListCtrlView* table = Table(view);
    return table ? table->model() : nullptr;
}

bool ReportWindowHostSuite::ChooseFromRowMenu(ListCtrlView& table, const QString& submenu,
                                              const std::function<bool(QAction*)>& target,
                                              std::vector<unsigned>* ids, int tableRow)
{
    const QPoint row = table.visualRect(table.model()->index(tableRow, 0)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, row);
    bool clicked = false;
    QTimer chooser;
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout,
                     [&]
                     {
                         auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!popup || !popup->isVisible())
                             return;
                         if (ids && ids->empty())
                             CollectIds(popup, *ids);
                         for (QAction* action : popup->actions())
                         {
                             const bool open =
                                 action->menu() && action->text() == submenu && !action->menu()->isVisible();
                             const bool pick = !action->menu() && target(action);
                             if (!open && !pick)
                                 continue;
                             const QPoint at = popup->actionGeometry(action).center();
                             popup->setActiveAction(action);
                             QTest::mouseMove(popup, at);
                             QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at);
                             if (pick)
                             {
                                 chooser.stop();
                                 clicked = true;
                             }
                             return;
                         }
                     });
    chooser.start();
    QTest::mouseClick(table.viewport(), Qt::RightButton, Qt::NoModifier, row);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, row, table.viewport()->mapToGlobal(row));
    QApplication::sendEvent(table.viewport(), &rightClick);
    return PumpUntil([&] { return clicked; });
}

CString ReportWindowHostSuite::ActiveWindowHtmlReport(CMainFrame& frame)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return DWORD{0};
        });
    struct OpenerBack
    {
        ~OpenerBack() { SetDocumentOpener(nullptr); }
    } back;
    CMFCMenuBar* bar = frame.m_Impl.GetMenuBar();
    if (!bar || bar->GetItemText(0) != "&File")
        return CString();
    bool clicked = false;
    const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown("Report of windows", ID_REPORT_HTML_ACTIVE_FULL, &clicked);
    const CRect file = bar->GetMenuItem(0)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(file.CenterPoint().x, file.CenterPoint().y));
    PumpUntil([&] { return !opened.empty(); }, 20000);
    return opened.empty() ? CString() : opened.front();
}

CAppPropertySheet* ReportWindowHostSuite::ShownSheet()
{
    CAppPropertySheet* sheet = nullptr;
    PumpUntil(
        [&]
        {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* found = dynamic_cast<CAppPropertySheet*>(CWnd::FromWidget(widget));
                    found && found->IsWindowVisible())
                    sheet = found;
            return sheet != nullptr;
        },
        15000);
    return sheet;
}

bool ReportWindowHostSuite::ClickSheetTabByCaption(CAppPropertySheet& sheet, const QString& caption)
{
    auto* tabs = sheet.GetWidget() ? sheet.GetWidget()->findChild<QTabBar*>() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
        {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            return true;
        }
    return false;
}
