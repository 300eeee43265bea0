#include "CView.h"

#include "CDC.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"

#include <QtCore/QEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
// The mouse activation of views, for every press the application delivers: the innermost
// view among the pressed window and its parents (up to its top-level window) becomes its
// frame's active view before the press is handled. The active view pressed while the focus
// is outside it is activated again. A window inside it that takes the focus on a click
// keeps it, as its own press would take it back from the view.
class ViewActivation : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            NoteFocusChange(watched, static_cast<QFocusEvent*>(event));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched->isWidgetType() && IsNewPress(static_cast<QMouseEvent*>(event)))
            {
                // The click gave the focus before the press reached us: the view tests the focus it had.
                QWidget* focus = QApplication::focusWidget();
                QWidget* before = focus && focus == m_mouseFocusGained ? m_mouseFocusLeft.data() : focus;
                m_mouseFocusGained = m_mouseFocusLeft = nullptr;
                ActivateViewOf(static_cast<QWidget*>(watched), before);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The focus a click moved: from which window to which.
    QPointer<QWidget> m_mouseFocusLeft;
    QPointer<QWidget> m_mouseFocusGained;
    // The press last handled; its copies sent on to the parents are the same press.
    QEvent::Type m_lastPressType = QEvent::None;
    quint64 m_ulLastPressTime = 0;
    QPointF m_lastPressAt;

    void NoteFocusChange(QObject* watched, const QFocusEvent* event)
    {
        if (!watched->isWidgetType())
            return;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->reason() != Qt::MouseFocusReason)
            m_mouseFocusGained = m_mouseFocusLeft = nullptr;
        else if (event->type() == QEvent::FocusOut)
        {
            m_mouseFocusLeft = widget;
            m_mouseFocusGained = nullptr;
        }
        else
            m_mouseFocusGained = widget;
    }

    bool IsNewPress(const QMouseEvent* event)
    {
        if (event->type() == m_lastPressType && event->timestamp() == m_ulLastPressTime &&
            event->globalPosition() == m_lastPressAt)
            return false;
        m_lastPressType = event->type();
        m_ulLastPressTime = event->timestamp();
        m_lastPressAt = event->globalPosition();
        return true;
    }

    static CView* InnermostViewOf(QWidget* widget)
    {
        for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            if (auto* view = dynamic_cast<CView*>(CWnd::FromWidget(widget)); view && view->GetWidget() == widget)
                return view;
        return nullptr;
    }

    // The window a click gives the focus to: the first of the pressed window and its parents
    // that takes the focus on a click.
    static QWidget* ClickFocusOf(QWidget* widget)
    {
        for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            if ((widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && widget->isEnabled())
                return widget;
        return nullptr;
    }

    static bool Holds(const QWidget* outer, const QWidget* inner)
    {
        return inner && (inner == outer || outer->isAncestorOf(inner));
    }

    static void ActivateViewOf(QWidget* pressed, QWidget* focusBefore)
    {
        CView* view = InnermostViewOf(pressed);
        auto* frame = view ? dynamic_cast<CFrameWnd*>(view->GetParentFrame()) : nullptr;
        QWidget* widget = view ? view->GetWidget() : nullptr;
        if (!frame || !widget)
            return;
        QPointer<QWidget> clicked = ClickFocusOf(pressed);
        if (clicked && (!Holds(widget, clicked) || QApplication::focusWidget() != clicked))
            clicked = nullptr;
        if (frame->GetActiveView() != view)
            frame->SetActiveView(view);
        else if (Holds(widget, focusBefore))
            return;
        else
        {
            view->OnActivateView(TRUE, view, view);
            if (!Holds(widget, QApplication::focusWidget()))
                view->SetFocus();
        }
        if (clicked && QApplication::focusWidget() != clicked)
            clicked->setFocus(Qt::MouseFocusReason);
    }
};

bool g_bViewActivationWatched = false;
} // namespace

namespace platform
{
void WatchViewActivation()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (g_bViewActivationWatched || !qobject_cast<QApplication*>(application))
        return;
    g_bViewActivationWatched = true;
    auto* filter = new ViewActivation(application);
    application->installEventFilter(filter);
    QObject::connect(filter, &QObject::destroyed, [] { g_bViewActivationWatched = false; });
}
} // namespace platform

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, handlerInfo);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

BOOL CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    if (!info)
        return FALSE;
    if (!info->m_pPD)
        info->m_pPD = std::make_unique<CPrintDialog>(this);
    return info->m_pPD->DoModal() == IDOK ? TRUE : FALSE;
}

void CView::OnPrint(CDC* dc, CPrintInfo* info)
{
    OnPrepareDC(dc);
    OnDraw(dc);
    info->m_nPagesPrinted = 1;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || !info.m_pPD)
        return;
    QPainter painter;
    if (!painter.begin(&info.m_pPD->Printer()))
        return;
    CDC dc(&painter);
    OnBeginPrinting(&dc, &info);
    OnPrint(&dc, &info);
    OnEndPrinting(&dc, &info);
    painter.end();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CScrollView::OnWidgetCreated()
{
    QWidget* widget = GetWidget();
    m_pHorzBar = new QScrollBar(Qt::Horizontal, widget);
    m_pVertBar = new QScrollBar(Qt::Vertical, widget);
    for (QScrollBar* bar : {m_pHorzBar.data(), m_pVertBar.data()})
    {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) { OnBarMoved(); });
    }
    UpdateBars();
}

LRESULT CScrollView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CView::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE)
        UpdateBars();
    return result;
}

void CScrollView::AdjustClientRect(RECT& rect) const
{
    if (m_pVertBar && !m_pVertBar->isHidden())
        rect.right = std::max(rect.left, rect.right - m_pVertBar->sizeHint().width());
    if (m_pHorzBar && !m_pHorzBar->isHidden())
        rect.bottom = std::max(rect.top, rect.bottom - m_pHorzBar->sizeHint().height());
}

void CScrollView::UpdateBars()
{
    QWidget* widget = GetWidget();
    if (!widget || !m_pHorzBar || !m_pVertBar)
        return;
    const int barWidth = m_pVertBar->sizeHint().width();
    const int barHeight = m_pHorzBar->sizeHint().height();
    // A bar in one direction takes client space from the other: settle both together.
    bool needHorz = false;
    bool needVert = false;
    int clientWidth = widget->width();
    int clientHeight = widget->height();
    for (int pass = 0; pass < 3; ++pass)
    {
        clientWidth = std::max(0, widget->width() - (needVert ? barWidth : 0));
        clientHeight = std::max(0, widget->height() - (needHorz ? barHeight : 0));
        const bool horz = m_sizeTotal.cx > clientWidth;
        const bool vert = m_sizeTotal.cy > clientHeight;
        if (horz == needHorz && vert == needVert)
            break;
        needHorz = horz;
        needVert = vert;
    }
    m_pHorzBar->setGeometry(0, clientHeight, clientWidth, barHeight);
    m_pVertBar->setGeometry(clientWidth, 0, barWidth, clientHeight);
    m_pHorzBar->setVisible(needHorz);
    m_pVertBar->setVisible(needVert);
    const int pageX = m_sizePage.cx > 0 ? static_cast<int>(m_sizePage.cx) : clientWidth;
    const int pageY = m_sizePage.cy > 0 ? static_cast<int>(m_sizePage.cy) : clientHeight;
    const int lineX = m_sizeLine.cx > 0 ? static_cast<int>(m_sizeLine.cx) : std::max(1, pageX / 10);
    const int lineY = m_sizeLine.cy > 0 ? static_cast<int>(m_sizeLine.cy) : std::max(1, pageY / 10);
    m_bSyncing = true;
    m_pHorzBar->setRange(0, std::max(0, static_cast<int>(m_sizeTotal.cx) - clientWidth));
    m_pVertBar->setRange(0, std::max(0, static_cast<int>(m_sizeTotal.cy) - clientHeight));
    m_pHorzBar->setPageStep(std::max(1, pageX));
    m_pVertBar->setPageStep(std::max(1, pageY));
    m_pHorzBar->setSingleStep(lineX);
    m_pVertBar->setSingleStep(lineY);
    m_bSyncing = false;
    ScrollToPosition(m_ptScroll);
}

void CScrollView::SetScrollSizes(int, SIZE total, const SIZE& page, const SIZE& line)
{
    m_sizeTotal = total;
    m_sizePage = page;
    m_sizeLine = line;
    UpdateBars();
}

void CScrollView::ScrollToPosition(POINT point)
{
    CRect client;
    GetClientRect(client);
    m_ptScroll.x = std::clamp<LONG>(point.x, 0, std::max<LONG>(0, m_sizeTotal.cx - client.Width()));
    m_ptScroll.y = std::clamp<LONG>(point.y, 0, std::max<LONG>(0, m_sizeTotal.cy - client.Height()));
    SyncBars();
    Invalidate();
}

void CScrollView::SyncBars()
{
    if (!m_pHorzBar || !m_pVertBar)
        return;
    m_bSyncing = true;
    m_pHorzBar->setValue(static_cast<int>(m_ptScroll.x));
    m_pVertBar->setValue(static_cast<int>(m_ptScroll.y));
    m_bSyncing = false;
}

void CScrollView::OnBarMoved()
{
    if (m_bSyncing || !m_pHorzBar || !m_pVertBar)
        return;
    m_ptScroll = CPoint(m_pHorzBar->value(), m_pVertBar->value());
    Invalidate();
}

void CScrollView::OnPrepareDC(CDC* dc)
{
    if (dc)
        dc->SetViewportOrg(static_cast<int>(-m_ptScroll.x), static_cast<int>(-m_ptScroll.y));
}
