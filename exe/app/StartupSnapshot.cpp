#include "StartupSnapshot.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "ChildFrameViews.h"
#include "GraphDisplayFactory.h"
#include "GraphViewHost.h"
#include "SRGDisplayBase.h"
#include "SRGraph.h"
#include "TopLevelWindows.h"
#include "VantrelAppWnd.h"
#include "VantrelConnectionListView.h"
#include "VantrelMDIChildWndEx.h"

#include <QtCore/QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <set>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace
{
constexpr int kShowWaitMs = 10000;

QJsonObject RectObject(const QRect& rect)
{
    return QJsonObject{{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

// A rectangle of the window in the main window's own coordinates, as the picture has them.
QRect InFrame(const CWnd& window, const RECT& client, const QWidget* frame)
{
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    window.ClientToScreen(&topLeft);
    window.ClientToScreen(&bottomRight);
    const QPoint origin = frame->mapToGlobal(QPoint(0, 0));
    return QRect(QPoint(topLeft.x - origin.x(), topLeft.y - origin.y()),
                 QPoint(bottomRight.x - origin.x() - 1, bottomRight.y - origin.y() - 1));
}

QJsonObject ConnectionList(CVantrelAppWnd& window, const QWidget* frame)
{
    QJsonObject result;
    auto* view = dynamic_cast<CVantrelConnectionListView*>(CWnd::FromHandle(window.GetConnectionListWindow()));
    if (!view)
        return result;
    CListCtrl& list = view->GetListCtrl();
    QJsonArray rows;
    QJsonArray rowRects;
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        QJsonObject cells;
        for (int column = 0; column < view->GetColumnCount(); ++column)
            cells.insert(view->GetColumnHeading(column).Q(), list.GetItemText(row, column).Q());
        rows.append(cells);
        CRect bounds;
        list.GetItemRect(row, &bounds, 0);
        rowRects.append(RectObject(InFrame(list, bounds, frame)));
    }
    CRect client;
    list.GetClientRect(&client);
    result.insert("rows", rows);
    result.insert("rowRects", rowRects);
    result.insert("listRect", RectObject(InFrame(list, client, frame)));
    return result;
}
QJsonObject GraphViewState(CWnd& view, IGraphViewHost& host, const QWidget* frame)
{
    QJsonObject graph;
    graph.insert("class", QString::fromLatin1(view.GetRuntimeClass()->m_lpszClassName));
    auto* display = dynamic_cast<SRGDisplayBase*>(host.GetPrimaryDisplay());
    const CString text = host.GetLoadStateText();
    const bool drawn = display && text.IsEmpty() && !host.IsRunning();
    graph.insert("loadState", drawn ? QStringLiteral("drawn") : text.Q());
    if (display)
        graph.insert("plotRect", RectObject(InFrame(view, display->GetPlotRect(), frame)));
    QJsonArray colours;
    if (SRGraph* chart = host.GetGraph())
        for (int group = 0; group < chart->GetGroupCount(); ++group)
            if (SRGraphStyle* style = chart->GetGroupStyle(group))
            {
                const COLORREF colour = style->GetFrameColor();
                colours.append(QString::asprintf("%d,%d,%d", GetRValue(colour), GetGValue(colour), GetBValue(colour)));
            }
    graph.insert("seriesColours", colours);
    return graph;
}

constexpr int kMostRows = 500;

void AddShownTreeItems(const CTreeCtrl& tree, HTREEITEM item, int level, const QWidget* frame, QJsonArray& rows)
{
    for (; item && rows.size() < kMostRows; item = tree.GetNextSiblingItem(item))
    {
        CRect line;
        if (tree.GetItemRect(item, &line, TRUE))
        {
            QJsonObject row = RectObject(InFrame(tree, line, frame));
            row.insert("text", tree.GetItemText(item).Q());
            row.insert("level", level);
            row.insert("selected", tree.GetSelectedItem() == item);
            rows.append(row);
        }
        AddShownTreeItems(tree, tree.GetChildItem(item), level + 1, frame, rows);
    }
}

// The shown rows of the window's trees and lists (text, rectangle in the frame's picture).
void AddTreesAndLists(CWnd& window, QJsonObject& entry, const QWidget* frame)
{
    QJsonArray trees;
    QJsonArray lists;
    // A control's inner widgets (its viewport, scroll bars) answer as the control too.
    std::set<CWnd*> seen;
    for (QWidget* widget : window.GetWidget()->findChildren<QWidget*>())
    {
        CWnd* control = widget->isVisible() ? CWnd::FromWidget(widget) : nullptr;
        if (!control || !seen.insert(control).second)
            continue;
        if (auto* tree = dynamic_cast<CTreeCtrl*>(control))
        {
            QJsonArray rows;
            AddShownTreeItems(*tree, tree->GetRootItem(), 0, frame, rows);
            trees.append(QJsonObject{{"rows", rows}});
        }
        else if (auto* list = dynamic_cast<CListCtrl*>(control))
        {
            CRect client;
            list->GetClientRect(&client);
            QJsonArray rows;
            for (int item = 0; item < list->GetItemCount() && rows.size() < kMostRows; ++item)
            {
                CRect bounds;
                if (!list->GetItemRect(item, &bounds, 0) || !CRect().IntersectRect(bounds, client))
                    continue;
                QJsonObject row = RectObject(InFrame(*list, bounds, frame));
                row.insert("text", list->GetItemText(item, 0).Q());
                QJsonArray cells;
                for (int column = 0; column < list->GetColumnCount(); ++column)
                    cells.append(list->GetItemText(item, column).Q());
                row.insert("cells", cells);
                rows.append(row);
            }
            lists.append(QJsonObject{{"rows", rows}, {"listRect", RectObject(InFrame(*list, client, frame))}});
        }
    }
    if (!trees.isEmpty())
        entry.insert("trees", trees);
    if (!lists.isEmpty())
        entry.insert("lists", lists);
}

// A frame's MDI children (class, title, rectangle in the frame's picture) and its status panes.
void AddFrameState(CMainFrame& mainFrame, QJsonObject& entry, const QWidget* frame)
{
    QJsonArray children;
    std::vector<CVantrelMDIChildWndEx*> windows;
    mainFrame.GetChildWnds(&windows);
    for (CVantrelMDIChildWndEx* child : windows)
    {
        if (!child || !child->GetWidget())
            continue;
        CString title;
        child->GetWindowText(title);
        CRect client;
        child->GetClientRect(client);
        QJsonObject row = RectObject(InFrame(*child, client, frame));
        row.insert("class", QString::fromLatin1(child->GetRuntimeClass()->m_lpszClassName));
        row.insert("title", title.Q());
        CWnd* graph = child->GetFrameView(FrameViewRole::GraphView);
        if (auto* host = dynamic_cast<IGraphViewHost*>(graph))
            row.insert("graphView", GraphViewState(*graph, *host, frame));
        AddTreesAndLists(*child, row, frame);
        children.append(row);
    }
    entry.insert("mdiChildren", children);
    entry.insert("statusPanes", QJsonArray{mainFrame.GetPaneText0().Q(), mainFrame.GetPaneText1().Q(),
                                           mainFrame.GetPaneText2().Q(), mainFrame.GetPaneText3().Q()});
}

int g_signalPipe[2] = {-1, -1};
int g_generation = 0;

void OnSnapshotSignal(int)
{
    const char byte = 1;
    // Only the pipe: the loop does the work.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}
} // namespace

CString CStartupSnapshot::OtherGrabPath(const CString& grabPath, int n)
{
    CString stem = grabPath;
    CString extension;
    if (const int dot = grabPath.ReverseFind('.'); dot > grabPath.ReverseFind('/'))
    {
        stem = grabPath.Left(dot);
        extension = grabPath.Mid(dot);
    }
    return stem + CString::Formatted("_%d", n) + extension;
}

BOOL CStartupSnapshot::RewriteOnSignal(CVantrelAppWnd& window, const CString& statePath, const CString& grabPath)
{
    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return FALSE;
    struct sigaction action = {};
    action.sa_handler = OnSnapshotSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGUSR1, &action, nullptr) != 0)
        return FALSE;
    const HWND handle = window.GetSafeHwnd();
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [handle, statePath, grabPath]
                     {
                         char bytes[64];
                         while (::read(g_signalPipe[0], bytes, sizeof(bytes)) > 0)
                         {
                         }
                         auto* main = IsWindow(handle) ? dynamic_cast<CVantrelAppWnd*>(CWnd::FromHandle(handle)) : nullptr;
                         if (!main)
                             return;
                         CString error;
                         if (!Write(*main, statePath, grabPath, error))
                             VANTREL_LOG(error, LOG_WARN, "CStartupSnapshot::RewriteOnSignal");
                     });
    return TRUE;
}

BOOL CStartupSnapshot::Write(CVantrelAppWnd& window, const CString& statePath, const CString& grabPath, CString& error)
{
    QWidget* frame = window.GetWidget();
    if (!frame)
    {
        error = "The main window has no window";
        return FALSE;
    }
    // The window manager maps the window and the first paint follows; both come as events.
    const QDeadlineTimer deadline(kShowWaitMs);
    while (!deadline.hasExpired() && !(frame->windowHandle() && frame->windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QJsonArray windows;
    int others = 0;
    for (CWnd* top : platform::TopLevelWindows())
    {
        if (!top || !top->GetWidget() || !top->GetWidget()->isVisible())
            continue;
        CString title;
        top->GetWindowText(title);
        QJsonObject entry = RectObject(top->GetWidget()->geometry());
        entry.insert("class", QString::fromLatin1(top->GetRuntimeClass()->m_lpszClassName));
        entry.insert("title", title.Q());
        if (auto* mainFrame = dynamic_cast<CMainFrame*>(top))
            AddFrameState(*mainFrame, entry, top->GetWidget());
        else
            AddTreesAndLists(*top, entry, top->GetWidget());
        // One picture per top-level window; the main window's under the name given.
        if (top != &window)
        {
            const CString path = OtherGrabPath(grabPath, ++others);
            if (top->GetWidget()->grab().save(path.Q(), "PNG"))
                entry.insert("grab", path.Q());
        }
        else
            entry.insert("grab", grabPath.Q());
        windows.append(entry);
    }
    CString title;
    window.GetWindowText(title);
    QJsonObject main = RectObject(frame->geometry());
    main.insert("title", title.Q());
    const QJsonObject state{{"windows", windows},
                            {"mainWindow", main},
                            {"connectionList", ConnectionList(window, frame)},
                            {"grab", grabPath.Q()},
                            {"pid", static_cast<qint64>(QCoreApplication::applicationPid())},
                            {"generation", ++g_generation}};

    const QPixmap picture = frame->grab();
    if (picture.isNull() || !picture.save(grabPath.Q(), "PNG"))
    {
        error = "Cannot write the picture " + grabPath;
        return FALSE;
    }
    QSaveFile file(statePath.Q());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(state).toJson()) < 0 || !file.commit())
    {
        error = "Cannot write the state file " + statePath;
        return FALSE;
    }
    VANTREL_LOG("Start-up state written to " + statePath, LOG_DEBUG, "CStartupSnapshot::Write");
    return TRUE;
}
