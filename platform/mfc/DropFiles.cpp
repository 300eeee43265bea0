#include "DropFiles.h"

#include "CWnd.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

struct DropFilesList
{
    std::vector<std::string> files;
    POINT point{0, 0};
    bool inClient = false;
};

namespace
{
constexpr UINT kFileCountQuery = 0xFFFFFFFF;
constexpr const char* kFilterName = "vantrel-drop-files";

std::vector<std::string> LocalFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    return files;
}

// The drag events over the window's widget (or its viewport) as WM_DROPFILES.
class DropFilesFilter : public QObject
{
public:
    DropFilesFilter(HWND hWnd, QWidget* widget) : QObject(widget), m_hWnd(hWnd) { setObjectName(kFilterName); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        CWnd* window = CWnd::FromHandle(m_hWnd);
        QWidget* own = window ? window->GetWidget() : nullptr;
        auto* area = qobject_cast<QAbstractScrollArea*>(own);
        if (!own || (watched != own && (!area || watched != area->viewport())))
            return false;
        switch (event->type())
        {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        {
            auto* drag = static_cast<QDropEvent*>(event);
            if (LocalFiles(drag->mimeData()).empty())
                drag->ignore();
            else
            {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            }
            return true;
        }
        case QEvent::Drop:
        {
            auto* drag = static_cast<QDropEvent*>(event);
            DropFilesList list;
            list.files = LocalFiles(drag->mimeData());
            if (list.files.empty())
            {
                drag->ignore();
                return true;
            }
            const QPoint global = static_cast<QWidget*>(watched)->mapToGlobal(drag->position().toPoint());
            CPoint point(global.x(), global.y());
            window->ScreenToClient(&point);
            CRect client;
            window->GetClientRect(&client);
            list.point = point;
            list.inClient = client.PtInRect(point) != FALSE;
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            // The list lives until the handler returns, as the handle's users expect.
            window->DispatchWidgetMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&list), 0);
            return true;
        }
        default:
            return false;
        }
    }

private:
    HWND m_hWnd;
};

void SetAccepting(QWidget* widget, bool accept)
{
    if (!widget)
        return;
    widget->setAcceptDrops(accept);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->setAcceptDrops(accept);
}
} // namespace

void DragAcceptFiles(HWND hWnd, BOOL accept)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget)
        return;
    auto* filter = widget->findChild<DropFilesFilter*>(kFilterName, Qt::FindDirectChildrenOnly);
    if (accept && !filter)
    {
        filter = new DropFilesFilter(hWnd, widget);
        widget->installEventFilter(filter);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            area->viewport()->installEventFilter(filter);
    }
    else if (!accept && filter)
        delete filter;
    SetAccepting(widget, accept != FALSE);
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    ::DragAcceptFiles(GetSafeHwnd(), accept);
}

UINT DragQueryFile(HDROP drop, UINT index, char* file, UINT size)
{
    if (!drop)
        return 0;
    if (index == kFileCountQuery)
        return static_cast<UINT>(drop->files.size());
    if (index >= drop->files.size())
        return 0;
    const std::string& name = drop->files[index];
    if (!file)
        return static_cast<UINT>(name.size());
    if (size == 0)
        return 0;
    const size_t copied = std::min<size_t>(name.size(), size - 1);
    std::memcpy(file, name.data(), copied);
    file[copied] = '\0';
    return static_cast<UINT>(copied);
}

BOOL DragQueryPoint(HDROP drop, POINT* point)
{
    if (!drop || !point)
        return FALSE;
    *point = drop->point;
    return drop->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP)
{
    // The drop's list belongs to the event that delivered it.
}
