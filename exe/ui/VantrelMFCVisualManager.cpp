#include "VantrelMFCVisualManager.h"

#include "CDC.h"
#include "CMFCTabCtrl.h"
#include "DrawingObjects.h"
#include "Screen.h"
#include "SysColorIndexes.h"
#include "UxTheme.h"
#include "VantrelCaptionBar.h"
#include "VantrelMsgBar.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelMFCVisualManager, CMFCVisualManagerWindows7)

namespace
{
constexpr int kLargeCloseDpi = 168;
constexpr COLORREF kWhite = RGB(255, 255, 255);

void FillWith(CDC* dc, const CRect& rect, COLORREF colour)
{
    if (dc)
        dc->FillSolidRect(&rect, colour);
}

bool IsDark(COLORREF colour)
{
    return GetRValue(colour) < 129 || GetGValue(colour) < 129 || GetBValue(colour) < 129;
}
} // namespace

CVantrelMFCVisualManager::CVantrelMFCVisualManager()
{
    m_penThinBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_penThickBlack.CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    m_penNull.CreatePen(PS_NULL, 0, 0);
    m_penThickWhite.CreatePen(PS_SOLID, 2, kWhite);
    m_bAlwaysFillTab = TRUE;
}

double CVantrelMFCVisualManager::CaptionGlyphSize(int nWidth, int nHeight)
{
    for (const double factor : {0.34, 0.3})
        if (factor * nWidth <= nHeight)
            return factor * nWidth;
    return 0.2 * nWidth;
}

int CVantrelMFCVisualManager::TabCloseButtonPart(int nIcons, int nDpi)
{
    return nIcons == 1 || (nIcons == 0 && nDpi >= kLargeCloseDpi) ? kCloseButtonPart : kSmallCloseButtonPart;
}

void CVantrelMFCVisualManager::OnFillBarBackground(CDC* dc, CBasePane* bar, CRect client, CRect clip, BOOL)
{
    if (auto* caption = dynamic_cast<CMFCCaptionBar*>(bar))
    {
        const COLORREF colour = caption->m_clrBarBackground;
        FillWith(dc, client, colour != static_cast<COLORREF>(-1) ? colour : GetSysColor(COLOR_BTNFACE));
        return;
    }
    FillWith(dc, clip.IsRectEmpty() ? client : clip, GetSysColor(COLOR_BTNFACE));
}

void CVantrelMFCVisualManager::OnDrawButtonBorder(CDC* dc, CMFCToolBarButton*, CRect rect, AFX_BUTTON_STATE state)
{
    if (!dc)
        return;
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    if (state == ButtonsIsPressed)
        dc->Draw3dRect(&rect, dark, g_crHighlight2);
    else if (state == ButtonsIsHighlighted)
        dc->Draw3dRect(&rect, g_crHighlight2, dark);
}

void CVantrelMFCVisualManager::OnDrawSeparator(CDC* dc, CBasePane*, CRect rect, BOOL horizontal)
{
    if (!dc)
        return;
    const int inset = horizontal ? 1 : 4;
    const CRect line(rect.left - 1, rect.top + inset, rect.left + 1, rect.bottom - inset);
    dc->Draw3dRect(&line, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CVantrelMFCVisualManager::OnDrawCaptionBarInfoArea(CDC* dc, CMFCCaptionBar* bar, CRect rect)
{
    if (auto* message = dynamic_cast<CVantrelMsgBar*>(bar))
    {
        FillWith(dc, rect, message->GetInfoBackground());
        return;
    }
    FillWith(dc, rect, GetSysColor(COLOR_INFOBK));
    if (dc)
        dc->Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
}

COLORREF CVantrelMFCVisualManager::OnFillCaptionBarButton(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed,
                                                          BOOL highlighted, BOOL disabled, BOOL hasDropDownArrow,
                                                          BOOL isSystemButton)
{
    if (bar && bar->IsMessageBarMode())
    {
        if (disabled)
            return static_cast<COLORREF>(-1);
        if (highlighted)
        {
            FillWith(dc, rect, g_crHighlight);
            return IsDark(g_crHighlight) ? kWhite : RGB(0, 0, 0);
        }
        if (isSystemButton)
            return GetSysColor(COLOR_BTNTEXT);
        FillWith(dc, rect, GetSysColor(COLOR_BTNFACE));
        return GetSysColor(COLOR_BTNTEXT);
    }
    auto* caption = dynamic_cast<CVantrelMFCCaptionBar*>(bar);
    if (!caption || !dc)
        return CMFCVisualManagerWindows7::OnFillCaptionBarButton(dc, bar, rect, pressed, highlighted, disabled,
                                                                 hasDropDownArrow, isSystemButton);
    const int element = caption->m_nCurrentElement;
    const UINT command = caption->GetCaptionButtonCommand(element);
    CBrush fill;
    fill.CreateSolidBrush(highlighted ? (element == 0 ? g_crRed : g_crHighlight) : g_crWindow);
    CBrush* oldBrush = dc->SelectObject(&fill);
    CPen* oldPen = dc->GetCurrentPen();
    if (highlighted)
    {
        dc->SelectObject(&m_penNull);
        FillWith(dc, rect, element == 0 ? g_crRed : g_crHighlight);
    }
    const int width = rect.Width();
    const int height = rect.Height();
    const double size = CaptionGlyphSize(width, height);
    const int x0 = static_cast<int>(rect.left + (width - size) / 2);
    const int y0 = static_cast<int>(rect.top + (height - size) / 2);
    const int y1 = static_cast<int>(rect.bottom - (height - size) / 2);
    COLORREF result = static_cast<COLORREF>(-1);
    switch (command)
    {
    case 2:
    case 32804:
    case 57665:
    {
        dc->SelectObject(highlighted ? &m_penThickWhite : &m_penThickBlack);
        const int x1 = x0 + (y1 - y0);
        dc->MoveTo(x0, y0);
        dc->LineTo(x1, y1);
        dc->MoveTo(x1, y0);
        dc->LineTo(x0, y1);
        break;
    }
    case CVantrelMFCCaptionBar::kMaximizeCommand:
    {
        dc->SelectObject(&m_penThinBlack);
        CRect square(x0, y0, static_cast<int>(rect.right - (width - size) / 2), y1);
        if (square.Width() != square.Height())
            square.right = square.left + square.Height();
        dc->Rectangle(&square);
        const CWnd* owner = caption->GetParent();
        if (owner && (owner->GetStyle() & WS_MAXIMIZE))
        {
            CRect restore = square;
            restore.InflateRect(-2, -2);
            restore.top -= 3;
            restore.right += 3;
            restore.bottom -= 3;
            restore.left += 3;
            dc->Rectangle(&restore);
        }
        break;
    }
    case CVantrelMFCCaptionBar::kMinimizeCommand:
    {
        dc->SelectObject(&m_penThinBlack);
        const int x = static_cast<int>(rect.left + 0.34 * width);
        const int y = rect.top + height / 2;
        dc->Rectangle(x, y, static_cast<int>(x + 0.34 * width), y + 2);
        break;
    }
    default:
        result = CMFCVisualManagerWindows7::OnFillCaptionBarButton(dc, bar, rect, pressed, highlighted, disabled,
                                                                   hasDropDownArrow, isSystemButton);
        break;
    }
    dc->SelectObject(oldBrush);
    if (oldPen)
        dc->SelectObject(oldPen);
    return result;
}

void CVantrelMFCVisualManager::OnDrawCaptionBarButtonBorder(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed,
                                                            BOOL highlighted, BOOL, BOOL, BOOL isSystemButton)
{
    if (!dc || !bar || !bar->IsMessageBarMode())
        return;
    COLORREF frame = static_cast<COLORREF>(-1);
    if (highlighted)
        frame = isSystemButton && pressed ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_HOTLIGHT);
    else if (!isSystemButton)
        frame = GetSysColor(COLOR_BTNSHADOW);
    if (frame != static_cast<COLORREF>(-1))
        dc->Draw3dRect(&rect, frame, frame);
}

void CVantrelMFCVisualManager::OnFillTab(CDC* dc, CRect fillRect, CBrush* fill, int tab, BOOL active,
                                         const CMFCBaseTabCtrl* tabWnd)
{
    if (!tabWnd)
        return;
    const COLORREF own = tabWnd->GetTabBkColor(tab);
    if (own != static_cast<COLORREF>(-1) && !active)
    {
        FillWith(dc, fillRect, own);
        return;
    }
    const bool rounded = tabWnd->IsOneNoteStyle() || tabWnd->IsVS2005Style() || tabWnd->IsLeftRightRounded();
    if (!rounded)
    {
        if (active)
            FillWith(dc, fillRect, g_crHighlight);
        return;
    }
    if (!active)
    {
        if (fill && dc)
            dc->FillRect(&fillRect, fill);
        return;
    }
    auto* window = dynamic_cast<IVantrelWindow*>(tabWnd->GetTabWnd(tab));
    const bool hidden = window && window->GetWindowKind() == WindowKind::MDIChildWndEx && window->IsHiddenWindow();
    FillWith(dc, fillRect, hidden ? kHiddenTabColor : g_crHighlight);
}

void CVantrelMFCVisualManager::OnDrawTabCloseButton(CDC* dc, CRect rect, const CMFCBaseTabCtrl* tabWnd,
                                                    BOOL highlighted, BOOL pressed, BOOL disabled)
{
    m_nLastClosePart = TabCloseButtonPart(CVantrelPreferences::GetInt("Icons", 0), GetScreenDPI());
    HTHEME theme = OpenThemeData(tabWnd ? tabWnd->GetSafeHwnd() : nullptr, "WINDOW");
    if (!theme || !dc)
    {
        CMFCVisualManagerWindows7::OnDrawTabCloseButton(dc, rect, tabWnd, highlighted, pressed, disabled);
        return;
    }
    const int state = disabled ? CBS_DISABLED : pressed ? CBS_PUSHED : highlighted ? CBS_HOT : CBS_NORMAL;
    DrawThemeBackground(theme, dc->GetSafeHdc(), m_nLastClosePart, state, &rect, nullptr);
    CloseThemeData(theme);
}

void CVantrelMFCVisualManager::OnDrawPopupBorder(CDC* dc, CRect rect)
{
    if (dc)
        dc->Draw3dRect(&rect, GetSysColor(COLOR_ACTIVEBORDER), GetSysColor(COLOR_ACTIVEBORDER));
}
