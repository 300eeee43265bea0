#include "VantrelStatusBar.h"

#include "CDC.h"
#include "CMFCVisualManager.h"
#include "GdiImages.h"
#include "Screen.h"
#include "StatusPaneText.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelStatusBar, CMFCStatusBar)

BEGIN_MESSAGE_MAP(CVantrelStatusBar, CMFCStatusBar)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
constexpr int kStatusLabelGap = 4;
constexpr int kIconGap = 4;
} // namespace

int CVantrelStatusBar::OnCreate(LPCREATESTRUCT)
{
    SetOwnerDrawnPanes(TRUE);
    return 0;
}

void CVantrelStatusBar::OnLButtonDown(UINT, CPoint)
{
    CloseActivePopupMenu();
    Default();
}

void CVantrelStatusBar::DoPaint(CDC* dc)
{
    QPainter* target = dc ? dc->Painter() : nullptr;
    if (!target)
        return;
    CRect client;
    GetClientRect(client);
    if (client.IsRectEmpty())
        return;
    // Into an image first, so that the panes never flicker through their background.
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        CDC memory(&painter);
        CMFCVisualManager::GetInstance()->OnFillBarBackground(&memory, this, client, client);
        if (CVantrelFont* font = CVantrelPreferences::GetFont())
            memory.SelectObject(font);
        memory.SetBkMode(TRANSPARENT);
        memory.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        for (int i = 0; i < GetCount(); ++i)
        {
            CMFCStatusBarPaneInfo* info = Info(i);
            GetItemRect(i, &info->rect);
            OnDrawPane(&memory, info);
        }
    }
    target->drawImage(0, 0, image);
}

void CVantrelStatusBar::OnDrawPane(CDC* dc, CMFCStatusBarPaneInfo* pane)
{
    if (!pane || pane->rect.IsRectEmpty())
        return;
    CRect rect = pane->rect;
    if (pane->clrBackground != static_cast<COLORREF>(-1))
        dc->FillSolidRect(&rect, pane->clrBackground);
    rect.DeflateRect(2, 1);
    CRect text = rect;
    QImage icon;
    if (pane->hImage && platform::GetIconImage(pane->hImage, icon) && icon.width() > 0)
    {
        // At the left, centred on the pane's height but never above its top.
        const int top = std::max<int>(rect.top, rect.top + (rect.Height() - icon.height()) / 2);
        DrawIconEx(dc->GetSafeHdc(), rect.left, top, pane->hImage, icon.width(), icon.height(), 0, nullptr, DI_NORMAL);
        text.left += icon.width() + kIconGap;
    }
    if (pane->nProgressCurr >= 0 && pane->nProgressTotal > 0)
    {
        CRect bar = text;
        bar.DeflateRect(1, 1);
        bar.right = bar.left +
                    static_cast<int>(static_cast<long long>(bar.Width()) * pane->nProgressCurr / pane->nProgressTotal);
        const COLORREF colour =
            pane->clrProgressBar != static_cast<COLORREF>(-1) ? pane->clrProgressBar : GetSysColor(COLOR_HIGHLIGHT);
        if (!bar.IsRectEmpty())
            dc->FillSolidRect(&bar, colour);
        return;
    }
    const CString& whole = pane->strText;
    if (whole.IsEmpty() || text.Width() <= 0)
        return;
    const COLORREF previous = dc->GetTextColor();
    if (pane->clrText != static_cast<COLORREF>(-1))
        dc->SetTextColor(pane->clrText);
    const StatusPaneText parts = SplitStatusPaneText(whole);
    if (!parts.m_bTwoPart)
        dc->DrawText(whole, &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    else
    {
        CFont* font = dc->GetCurrentFont();
        if (CVantrelFont* bold = CVantrelPreferences::GetBoldFont())
            dc->SelectObject(bold);
        dc->DrawText(parts.m_strLabel, &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        text.left += dc->GetTextExtent(parts.m_strLabel).cx + kStatusLabelGap;
        if (font)
            dc->SelectObject(font);
        dc->DrawText(parts.m_strValue, &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    }
    dc->SetTextColor(previous);
}
