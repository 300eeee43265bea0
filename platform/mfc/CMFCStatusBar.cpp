#include "CMFCStatusBar.h"

#include "CDC.h"
#include "CMFCVisualManager.h"
#include "GdiImages.h"
#include "QtColors.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CMFCStatusBar, CStatusBar)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
// A pane image: 16 pixels square, 2 from the pane's left edge.
constexpr int kImageSize = 16;
constexpr int kImageMargin = 2;
QLabel* PaneLabel(QWidget* bar, int index)
{
    auto* layout = bar ? qobject_cast<QHBoxLayout*>(bar->layout()) : nullptr;
    if (!layout || index < 0 || index >= layout->count())
        return nullptr;
    return qobject_cast<QLabel*>(layout->itemAt(index)->widget());
}
} // namespace

CMFCStatusBarPaneInfo* CMFCStatusBar::Info(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    if (m_panes.size() != static_cast<size_t>(GetCount()))
        m_panes.resize(static_cast<size_t>(GetCount()));
    CMFCStatusBarPaneInfo& info = m_panes[static_cast<size_t>(index)];
    info.nID = GetItemID(index);
    info.strText = GetPaneText(index);
    return &info;
}

const CMFCStatusBarPaneInfo* CMFCStatusBar::GetPaneInfo(int index) const
{
    return const_cast<CMFCStatusBar*>(this)->Info(index);
}

BOOL CMFCStatusBar::SetPaneBackgroundColor(int index, COLORREF color, BOOL update)
{
    CMFCStatusBarPaneInfo* info = Info(index);
    if (!info)
        return FALSE;
    info->clrBackground = color;
    if (update)
        Invalidate();
    return TRUE;
}

COLORREF CMFCStatusBar::GetPaneBackgroundColor(int index) const
{
    const CMFCStatusBarPaneInfo* info = GetPaneInfo(index);
    return info ? info->clrBackground : static_cast<COLORREF>(-1);
}

BOOL CMFCStatusBar::SetPaneTextColor(int index, COLORREF color, BOOL update)
{
    CMFCStatusBarPaneInfo* info = Info(index);
    QLabel* label = PaneLabel(GetWidget(), index);
    if (!info || !label)
        return FALSE;
    info->clrText = color;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color == static_cast<COLORREF>(-1)
                                               ? GetWidget()->palette().color(QPalette::WindowText)
                                               : QColorFromColorRef(color));
    label->setPalette(palette);
    if (update)
        Invalidate();
    return TRUE;
}

BOOL CMFCStatusBar::EnablePaneProgressBar(int index, long total, BOOL displayText, COLORREF barColor,
                                          COLORREF barDestColor, COLORREF progressTextColor)
{
    CMFCStatusBarPaneInfo* info = Info(index);
    if (!info)
        return FALSE;
    info->nProgressTotal = std::max(0L, total);
    info->nProgressCurr = total > 0 ? 0 : -1;
    info->bProgressText = displayText;
    info->clrProgressBar = barColor;
    info->clrProgressBarDest = barDestColor;
    info->clrProgressText = progressTextColor;
    Invalidate();
    return TRUE;
}

BOOL CMFCStatusBar::SetPaneProgress(int index, long current, BOOL update)
{
    CMFCStatusBarPaneInfo* info = Info(index);
    if (!info || info->nProgressCurr < 0)
        return FALSE;
    info->nProgressCurr = std::clamp(current, 0L, info->nProgressTotal);
    if (update)
        Invalidate();
    return TRUE;
}

long CMFCStatusBar::GetPaneProgress(int index) const
{
    const CMFCStatusBarPaneInfo* info = GetPaneInfo(index);
    return info ? info->nProgressCurr : -1;
}

BOOL CMFCStatusBar::SetPaneIcon(int index, HICON icon, BOOL update)
{
    CMFCStatusBarPaneInfo* info = Info(index);
    if (!info)
        return FALSE;
    info->hImage = icon;
    // The pane's text starts after its image.
    if (QLabel* label = PaneLabel(GetWidget(), index))
    {
        label->setIndent(icon ? kImageSize + 2 * kImageMargin : -1);
        if (icon)
            label->setMinimumWidth(std::max(label->minimumWidth(), kImageSize + 2 * kImageMargin + 2));
    }
    if (update)
        Invalidate();
    return TRUE;
}

void CMFCStatusBar::GetItemRect(int index, LPRECT rect) const
{
    if (!rect)
        return;
    *rect = RECT{};
    if (QLabel* label = PaneLabel(GetWidget(), index))
    {
        const QRect geometry = label->geometry();
        *rect = RECT{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                     geometry.top() + geometry.height()};
    }
}

void CMFCStatusBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CMFCStatusBar::DoPaint(CDC* dc)
{
    CRect client;
    GetClientRect(client);
    CMFCVisualManager::GetInstance()->OnFillBarBackground(dc, this, client, client);
    for (int i = 0; i < GetCount(); ++i)
    {
        CMFCStatusBarPaneInfo* info = Info(i);
        GetItemRect(i, &info->rect);
        OnDrawPane(dc, info);
    }
}

void CMFCStatusBar::OnDrawPane(CDC* dc, CMFCStatusBarPaneInfo* pane)
{
    if (!pane || pane->rect.IsRectEmpty())
        return;
    if (pane->clrBackground != static_cast<COLORREF>(-1))
        dc->FillSolidRect(&pane->rect, pane->clrBackground);
    if (pane->nProgressCurr >= 0 && pane->nProgressTotal > 0)
    {
        CRect bar = pane->rect;
        bar.DeflateRect(1, 1);
        bar.right = bar.left +
                    static_cast<int>(static_cast<long long>(bar.Width()) * pane->nProgressCurr / pane->nProgressTotal);
        const COLORREF color =
            pane->clrProgressBar != static_cast<COLORREF>(-1) ? pane->clrProgressBar : GetSysColor(COLOR_HIGHLIGHT);
        if (!bar.IsRectEmpty())
            dc->FillSolidRect(&bar, color);
    }
    QImage image;
    if (pane->hImage && dc->Painter() && platform::GetIconImage(pane->hImage, image))
    {
        const int top = pane->rect.top + (pane->rect.Height() - kImageSize) / 2;
        dc->Painter()->drawImage(QRect(pane->rect.left + kImageMargin, top, kImageSize, kImageSize), image);
    }
}
