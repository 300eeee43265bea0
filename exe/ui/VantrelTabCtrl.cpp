#include "VantrelTabCtrl.h"

#include "CDC.h"
#include "DrawingObjects.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "WindowFont.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelTabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(CVantrelTabCtrl, CTabCtrl)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace
{
// Where a tab's text starts inside its rectangle.
constexpr int kTabTextInset = 5;
constexpr int kTabTextMax = 255;
} // namespace

CVantrelTabCtrl::CVantrelTabCtrl() : CVantrelResizer(this, 0) {}

BOOL CVantrelTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const BOOL created = CTabCtrl::Create(style, rect, parent, id);
    InitResizer(-1, -1);
    return created;
}

BOOL CVantrelTabCtrl::CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const BOOL created = CTabCtrl::CreateEx(exStyle, style, rect, parent, id);
    InitResizer(-1, -1);
    return created;
}

void CVantrelTabCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (!item)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    if (!dc)
        return;
    char text[kTabTextMax + 1] = {};
    TCITEM tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = text;
    tab.cchTextMax = kTabTextMax;
    GetItem(static_cast<int>(item->itemID), &tab);
    const CString label(text);
    const CRect rect(item->rcItem);
    if (item->itemAction & ODA_DRAWENTIRE)
    {
        CFont* old = dc->SelectObject(CVantrelPreferences::GetFont());
        dc->SetTextColor(g_crInactiveTabText);
        dc->TextOut(rect.left + kTabTextInset, rect.top + kTabTextInset, label);
        dc->SelectObject(old);
    }
    if ((item->itemState & ODS_SELECTED) && (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
    {
        CFont* old = dc->SelectObject(CVantrelPreferences::GetBoldFont());
        dc->SetBkColor(g_crHighlight);
        dc->SetTextColor(g_crActiveTabText);
        dc->Draw3dRect(&rect, g_crActiveTabText, g_crHighlight);
        dc->TextOut(rect.left + kTabTextInset, rect.top + kTabTextInset, label);
        dc->SelectObject(old);
    }
}

void CVantrelTabCtrl::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    SendFontToWindowTree(this, pFont);
}

int CVantrelTabCtrl::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

void CVantrelTabCtrl::OnSize(UINT, int, int)
{
    Default();
    RepositionControls(TRUE);
}

void CVantrelTabCtrl::OnGetMinMaxInfo(MINMAXINFO* info)
{
    GetMinTrackSize(info);
}

void CVantrelTabCtrl::OnMouseMove(UINT, CPoint)
{
    Default();
    HideTabPreviews();
}
