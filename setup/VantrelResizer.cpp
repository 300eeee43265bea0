#include "VantrelResizer.h"

#include "VantrelToolTipCtrl.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace
{
// Holds a control's tip back while a popup menu is up, or, for a user-interface tip, while
// the program hides those.
class TipGate : public QObject
{
public:
    TipGate(QObject* parent, bool guiTip) : QObject(parent), m_guiTip(guiTip) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        return !CVantrelToolTipCtrl::MayShowTip(m_guiTip ? TRUE : FALSE);
    }
    bool m_guiTip;
};
} // namespace

void CVantrelResizer::AddToolTip(UINT id, const CString& text, int option)
{
    CWnd* control = m_pResizeWindow ? m_pResizeWindow->GetDlgItem(static_cast<int>(id)) : nullptr;
    QWidget* widget = control ? control->GetWidget() : nullptr;
    if (!widget)
        return;
    QString tip = text.Q();
    widget->setToolTip(tip.replace(QStringLiteral("  "), QStringLiteral("\n")));
    // The gate has no meta-object of its own: it is found by its C++ type.
    for (QObject* child : widget->children())
        if (auto* gate = dynamic_cast<TipGate*>(child))
        {
            gate->m_guiTip = option == 1;
            return;
        }
    widget->installEventFilter(new TipGate(widget, option == 1));
}

void CVantrelResizer::AnchorControl(UINT id, double left, double top, double right, double bottom)
{
    CWnd* control = m_pResizeWindow ? m_pResizeWindow->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!control)
        return;
    Anchor anchor;
    anchor.id = id;
    control->GetWindowRect(anchor.place);
    m_pResizeWindow->ScreenToClient(anchor.place);
    anchor.left = left;
    anchor.top = top;
    anchor.right = right;
    anchor.bottom = bottom;
    const auto same = std::find_if(m_anchors.begin(), m_anchors.end(), [id](const Anchor& a) { return a.id == id; });
    if (same != m_anchors.end())
        *same = anchor;
    else
        m_anchors.push_back(anchor);
}

void CVantrelResizer::PlaceInRows(UINT id, double left, double right, double topRow, double bottomRow, double rows)
{
    if (rows <= 0)
        return;
    AnchorControl(id, left, topRow / rows, right, bottomRow / rows);
    const auto placed = std::find_if(m_anchors.begin(), m_anchors.end(), [id](const Anchor& a) { return a.id == id; });
    if (placed != m_anchors.end())
        placed->grid = true;
}

void CVantrelResizer::InitResizer()
{
    if (!m_pResizeWindow || !::IsWindow(m_pResizeWindow->GetSafeHwnd()))
        return;
    m_anchors.clear();
    CRect client;
    m_pResizeWindow->GetClientRect(client);
    m_baseSize = CSize(client.Width(), client.Height());
    InitResizeLayout();
    m_bResizerInitialized = TRUE;
}

void CVantrelResizer::MoveControls(int cx, int cy)
{
    if (!m_bResizerInitialized || !::IsWindow(m_pResizeWindow->GetSafeHwnd()))
        return;
    const int dx = std::max(0, cx - static_cast<int>(m_baseSize.cx));
    const int dy = std::max(0, cy - static_cast<int>(m_baseSize.cy));
    const auto shifted = [](LONG edge, double factor, int by)
    { return edge + static_cast<LONG>(std::lround(factor * by)); };
    // The grid fills the larger of the window and its template, inside a margin.
    constexpr int kMargin = 8;
    constexpr int kGap = 2;
    const int width = std::max(cx, static_cast<int>(m_baseSize.cx)) - 2 * kMargin;
    const int height = std::max(cy, static_cast<int>(m_baseSize.cy)) - 2 * kMargin;
    const auto at = [](double share, int length) { return static_cast<LONG>(std::lround(share * length)); };
    for (const Anchor& anchor : m_anchors)
    {
        CWnd* control = m_pResizeWindow->GetDlgItem(static_cast<int>(anchor.id));
        if (!control)
            continue;
        if (anchor.grid)
        {
            control->MoveWindow(CRect(kMargin + at(anchor.left, width), kMargin + at(anchor.top, height),
                                      kMargin + at(anchor.right, width) - (anchor.right < 1 ? kGap : 0),
                                      kMargin + at(anchor.bottom, height) - kGap),
                                FALSE);
            continue;
        }
        const CRect place(shifted(anchor.place.left, anchor.left, dx), shifted(anchor.place.top, anchor.top, dy),
                          shifted(anchor.place.right, anchor.right, dx),
                          shifted(anchor.place.bottom, anchor.bottom, dy));
        control->MoveWindow(place, FALSE);
    }
}
