#include "CMFCVisualManager.h"

#include "CDC.h"
#include "CMFCTabCtrl.h"
#include "CMFCToolTipCtrl.h"
#include "GdiObjects.h"
#include "QtColors.h"

#include <QtGui/QPainter>

#include <memory>

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOfficeXP, CMFCVisualManager)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManagerOfficeXP)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows7, CMFCVisualManagerWindows)

namespace
{
CMFCVisualManager g_defaultManager;
CMFCVisualManager* g_manager = &g_defaultManager;
std::unique_ptr<CMFCVisualManager> g_ownedManager;

void Frame(QPainter* painter, const CRect& rect, COLORREF color)
{
    painter->save();
    painter->setPen(QColorFromColorRef(color));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    painter->restore();
}

void Fill(CDC* dc, const CRect& rect, COLORREF color)
{
    if (dc && !rect.IsRectEmpty())
        dc->FillSolidRect(&rect, color);
}
} // namespace

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    return g_manager;
}

void CMFCVisualManager::SetInstance(CMFCVisualManager* manager)
{
    g_manager = manager ? manager : &g_defaultManager;
    if (g_ownedManager && g_manager != g_ownedManager.get())
        g_ownedManager.reset();
}

BOOL CMFCVisualManager::SetDefaultManager(const CRuntimeClass* managerClass)
{
    if (!managerClass || !managerClass->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager)))
        return FALSE;
    std::unique_ptr<CObject> object(managerClass->CreateObject());
    auto* manager = dynamic_cast<CMFCVisualManager*>(object.get());
    if (!manager)
        return FALSE;
    object.release();
    std::unique_ptr<CMFCVisualManager> previous = std::move(g_ownedManager);
    g_ownedManager.reset(manager);
    g_manager = manager;
    return TRUE;
}

void CMFCVisualManager::OnFillBarBackground(CDC* dc, CBasePane*, CRect client, CRect clip, BOOL)
{
    Fill(dc, clip.IsRectEmpty() ? client : clip, GetSysColor(COLOR_BTNFACE));
}

void CMFCVisualManager::OnFillButtonInterior(CDC* dc, CMFCToolBarButton*, CRect rect, AFX_BUTTON_STATE state)
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!painter || state == ButtonsIsRegular)
        return;
    Frame(painter, rect, RGB(0x33, 0x99, 0xFF));
}

void CMFCVisualManager::OnDrawButtonBorder(CDC*, CMFCToolBarButton*, CRect, AFX_BUTTON_STATE) {}

void CMFCVisualManager::OnDrawSeparator(CDC* dc, CBasePane*, CRect rect, BOOL horizontal)
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!painter)
        return;
    const int inset = horizontal ? 1 : 4;
    Fill(dc, CRect(rect.left - 1, rect.top + inset, rect.left, rect.bottom - inset), GetSysColor(COLOR_BTNSHADOW));
    Fill(dc, CRect(rect.left, rect.top + inset, rect.left + 1, rect.bottom - inset), RGB(255, 255, 255));
}

void CMFCVisualManager::OnDrawCaptionBarInfoArea(CDC* dc, CMFCCaptionBar*, CRect rect)
{
    Fill(dc, rect, GetSysColor(COLOR_INFOBK));
    if (dc && dc->Painter())
        Frame(dc->Painter(), rect, GetSysColor(COLOR_BTNSHADOW));
}

COLORREF CMFCVisualManager::OnFillCaptionBarButton(CDC* dc, CMFCCaptionBar*, CRect rect, BOOL pressed, BOOL highlighted,
                                                   BOOL disabled, BOOL, BOOL)
{
    if (disabled)
        return static_cast<COLORREF>(-1);
    if (pressed || highlighted)
        Fill(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
    return static_cast<COLORREF>(-1);
}

void CMFCVisualManager::OnDrawCaptionBarButtonBorder(CDC* dc, CMFCCaptionBar*, CRect rect, BOOL, BOOL highlighted, BOOL,
                                                     BOOL, BOOL)
{
    if (highlighted && dc && dc->Painter())
        Frame(dc->Painter(), rect, GetSysColor(COLOR_BTNSHADOW));
}

void CMFCVisualManager::OnEraseTabsArea(CDC* dc, CRect rect, const CMFCBaseTabCtrl*)
{
    Fill(dc, rect, GetSysColor(COLOR_BTNFACE));
}

void CMFCVisualManager::OnDrawTab(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd)
{
    OnFillTab(dc, tabRect, nullptr, tab, active, tabWnd);
    if (dc && dc->Painter())
        Frame(dc->Painter(), tabRect, GetSysColor(COLOR_BTNSHADOW));
    const COLORREF text = tabWnd ? tabWnd->GetTabTextColor(tab) : static_cast<COLORREF>(-1);
    OnDrawTabContent(dc, tabRect, tab, active, tabWnd, text);
}

void CMFCVisualManager::OnFillTab(CDC* dc, CRect fillRect, CBrush*, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd)
{
    const COLORREF own = tabWnd ? tabWnd->GetTabBkColor(tab) : static_cast<COLORREF>(-1);
    if (own != static_cast<COLORREF>(-1) && !active)
        Fill(dc, fillRect, own);
    else if (active)
        Fill(dc, fillRect, GetSysColor(COLOR_WINDOW));
    else if (m_bAlwaysFillTab)
        Fill(dc, fillRect, GetSysColor(COLOR_BTNFACE));
}

void CMFCVisualManager::OnDrawTabContent(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd,
                                         COLORREF textColor)
{
    if (!dc || !tabWnd)
        return;
    if (active && tabWnd->IsActiveTabCloseButton())
    {
        const CRect close = tabWnd->GetTabCloseButtonRect();
        OnDrawTabCloseButton(dc, close, tabWnd, FALSE, FALSE, FALSE);
        tabRect.right = close.left;
    }
    CString label;
    tabWnd->GetTabLabel(tab, label);
    const COLORREF color = textColor == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_BTNTEXT) : textColor;
    const COLORREF previous = dc->SetTextColor(color);
    const int mode = dc->SetBkMode(TRANSPARENT);
    CRect text = tabRect;
    text.left += 6;
    // The icon 4 pixels from the left, vertically centred; the label 6 pixels after it.
    CSize image = tabWnd->GetImageSize();
    if (image.cx <= 0)
        image = CSize(16, 16);
    if (tabRect.Width() >= image.cx + 8 &&
        tabWnd->DrawTabImage(dc, tab, CPoint(tabRect.left + 4, tabRect.top + (tabRect.Height() - image.cy) / 2)))
        text.left = tabRect.left + 4 + image.cx + 6;
    dc->DrawText(label, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    dc->SetBkMode(mode);
    dc->SetTextColor(previous);
}

void CMFCVisualManager::OnDrawTabCloseButton(CDC* dc, CRect rect, const CMFCBaseTabCtrl*, BOOL highlighted,
                                             BOOL pressed, BOOL disabled)
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!painter)
        return;
    if ((highlighted || pressed) && !disabled)
        Fill(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
    // The small theme close glyph: a cross inset a quarter of the button.
    painter->save();
    painter->setPen(QPen(QColorFromColorRef(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT)), 1.5));
    const int dx = rect.Width() / 4;
    const int dy = rect.Height() / 4;
    painter->drawLine(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
    painter->drawLine(rect.right - dx, rect.top + dy, rect.left + dx, rect.bottom - dy);
    painter->restore();
}

void CMFCVisualManager::OnFillToolTip(CDC* dc, CMFCToolTipCtrl* toolTip, CRect rect, COLORREF&, COLORREF&)
{
    // The tip's own colour (TTM_SETTIPBKCOLOR) where it has one.
    Fill(dc, rect, toolTip ? toolTip->GetTipBkColor() : GetSysColor(COLOR_INFOBK));
}

void CMFCVisualManager::OnDrawPopupBorder(CDC* dc, CRect rect)
{
    if (dc && dc->Painter())
        Frame(dc->Painter(), rect, GetSysColor(COLOR_BTNSHADOW));
}

void CMFCVisualManager::DrawNcBtn(CDC* dc, const CRect& rect, UINT, AFX_BUTTON_STATE state, BOOL, BOOL, BOOL)
{
    if (state != ButtonsIsRegular)
        Fill(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
}

void CMFCVisualManager::DrawNcText(CDC* dc, CRect& rect, const CString& title, BOOL active, BOOL, BOOL centred, BOOL,
                                   int, COLORREF)
{
    if (!dc || title.IsEmpty() || rect.IsRectEmpty())
        return;
    const COLORREF previous = dc->SetTextColor(GetSysColor(active ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const int mode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(title, &rect,
                 DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | (centred ? DT_CENTER : DT_LEFT));
    dc->SetBkMode(mode);
    dc->SetTextColor(previous);
}
