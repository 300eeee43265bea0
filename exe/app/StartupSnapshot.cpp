#include "StartupSnapshot.h"

#include "AppLog.h"
#include "TopLevelWindows.h"
#include "VantrelAppWnd.h"
#include "VantrelConnectionListView.h"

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
} // namespace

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
    for (CWnd* top : platform::TopLevelWindows())
    {
        if (!top || !top->GetWidget() || !top->GetWidget()->isVisible())
            continue;
        CString title;
        top->GetWindowText(title);
        QJsonObject entry = RectObject(top->GetWidget()->geometry());
        entry.insert("class", QString::fromLatin1(top->GetRuntimeClass()->m_lpszClassName));
        entry.insert("title", title.Q());
        windows.append(entry);
    }
    CString title;
    window.GetWindowText(title);
    QJsonObject main = RectObject(frame->geometry());
    main.insert("title", title.Q());
    const QJsonObject state{{"windows", windows},
                            {"mainWindow", main},
                            {"connectionList", ConnectionList(window, frame)},
                            {"grab", grabPath.Q()}};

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
