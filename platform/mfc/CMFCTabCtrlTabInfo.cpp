// The tab control's tabs one by one: their labels, icons and image list, their visibility
// and order, where they lie, and their colours.
#include "CMFCTabCtrl.h"

#include "AfxMessages.h"
#include "CDC.h"
#include "CEdit.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "CToolTipCtrl.h"
#include "GdiImages.h"
#include "QtColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <functional>

BOOL CMFCTabCtrl::GetTabLabel(int tab, CString& label) const
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    label = info->m_strText;
    return TRUE;
}

BOOL CMFCTabCtrl::SetTabLabel(int tab, const CString& label)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_strText = label;
    RecalcLayout();
    return TRUE;
}

UINT CMFCTabCtrl::GetTabIcon(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_uiIcon : static_cast<UINT>(-1);
}

BOOL CMFCTabCtrl::SetTabIcon(int tab, UINT icon)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_uiIcon = icon;
    return TRUE;
}

BOOL CMFCTabCtrl::SetTabHicon(int tab, HICON icon)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    if (info->m_hIcon && info->m_hIcon != icon)
        DestroyIcon(info->m_hIcon);
    info->m_hIcon = icon;
    RecalcLayout();
    return TRUE;
}

HICON CMFCTabCtrl::GetTabHicon(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_hIcon : nullptr;
}

BOOL CMFCTabCtrl::SetImageList(UINT bitmapId, int cx, COLORREF transparent)
{
    CBitmap bitmap;
    if (cx <= 0 || !bitmap.LoadBitmap(bitmapId))
        return FALSE;
    m_images.DeleteImageList();
    if (!m_images.Create(cx, bitmap.GetSize().cy, ILC_COLOR32 | ILC_MASK, 0, 0) ||
        m_images.Add(&bitmap, transparent) < 0)
    {
        m_images.DeleteImageList();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::SetImageList(const CImageList& images)
{
    if (!images.GetSafeHandle())
        return FALSE;
    m_images.DeleteImageList();
    const CSize size = images.GetImageSize();
    m_images.Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 0, 0);
    for (int i = 0; i < images.GetImageCount(); ++i)
        m_images.Add(images.GetImage(i));
    RecalcLayout();
    return TRUE;
}

int CMFCTabCtrl::AddIcon(HICON icon)
{
    if (!icon)
        return -1;
    if (!m_images.GetSafeHandle() && !m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 0))
        return -1;
    const int index = m_images.Add(icon);
    RecalcLayout();
    return index;
}

void CMFCTabCtrl::RemoveAllImages()
{
    m_images.DeleteImageList();
    for (CMFCTabInfo* info : TabRecords())
        info->m_uiIcon = static_cast<UINT>(-1);
    RecalcLayout();
}

CSize CMFCTabCtrl::GetImageSize() const
{
    return m_images.GetSafeHandle() ? m_images.GetImageSize() : CSize(0, 0);
}

BOOL CMFCTabCtrl::DrawTabImage(CDC* dc, int tab, CPoint point) const
{
    CMFCTabInfo* info = Record(tab);
    if (!info || !dc)
        return FALSE;
    if (info->m_hIcon)
    {
        QImage image;
        if (!dc->Painter() || !platform::GetIconImage(info->m_hIcon, image))
            return FALSE;
        const CSize size = GetImageSize();
        const QSize cell = size.cx > 0 ? QSize(size.cx, size.cy) : QSize(16, 16);
        dc->Painter()->drawImage(QRect(QPoint(point.x, point.y), cell), image);
        return TRUE;
    }
    if (info->m_uiIcon == static_cast<UINT>(-1) || static_cast<int>(info->m_uiIcon) >= m_images.GetImageCount())
        return FALSE;
    return m_images.Draw(dc, static_cast<int>(info->m_uiIcon), point, ILD_TRANSPARENT);
}

BOOL CMFCTabCtrl::ShowTab(int tab, BOOL show, BOOL recalcLayout, BOOL activate)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_bVisible = show;
    if (show && (activate || !IsTabVisible(m_iActiveTab)))
        SetActiveTab(tab);
    else if (!show && tab == m_iActiveTab)
    {
        // The next visible tab, else the one before, takes the hidden one's place.
        int next = -1;
        for (int i = tab + 1; i < GetTabsNum() && next < 0; ++i)
            if (Record(i)->m_bVisible)
                next = i;
        for (int i = tab - 1; i >= 0 && next < 0; --i)
            if (Record(i)->m_bVisible)
                next = i;
        if (next >= 0)
            SetActiveTab(next);
    }
    if (recalcLayout)
        RecalcLayout();
    else
        ShowActiveWindow();
    return TRUE;
}

BOOL CMFCTabCtrl::IsTabVisible(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info && info->m_bVisible;
}

BOOL CMFCTabCtrl::MoveTab(int source, int dest)
{
    auto& tabs = TabRecords();
    if (!Record(source) || !Record(dest))
        return FALSE;
    const int activeId = GetTabID(m_iActiveTab);
    CMFCTabInfo* info = tabs[static_cast<size_t>(source)];
    tabs.erase(tabs.begin() + source);
    tabs.insert(tabs.begin() + dest, info);
    m_iActiveTab = GetTabByID(activeId);
    RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::SwapTabs(int first, int second)
{
    auto& tabs = TabRecords();
    if (!Record(first) || !Record(second))
        return FALSE;
    const int activeId = GetTabID(m_iActiveTab);
    std::swap(tabs[static_cast<size_t>(first)], tabs[static_cast<size_t>(second)]);
    m_iActiveTab = GetTabByID(activeId);
    RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::GetTabRect(int tab, CRect& rect) const
{
    CMFCTabInfo* info = Record(tab);
    if (!info || !info->m_bVisible)
        return FALSE;
    rect = info->m_rect;
    return TRUE;
}

int CMFCTabCtrl::GetTabFromPoint(const CPoint& point) const
{
    return FindTab([&point](const CMFCTabInfo& info) { return info.m_bVisible && info.m_rect.PtInRect(point); });
}

COLORREF CMFCTabCtrl::GetTabBkColor(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_clrBack : static_cast<COLORREF>(-1);
}

BOOL CMFCTabCtrl::SetTabBkColor(int tab, COLORREF color)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_clrBack = color;
    return TRUE;
}

COLORREF CMFCTabCtrl::GetTabTextColor(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_clrText : static_cast<COLORREF>(-1);
}

BOOL CMFCTabCtrl::SetTabTextColor(int tab, COLORREF color)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_clrText = color;
    return TRUE;
}
