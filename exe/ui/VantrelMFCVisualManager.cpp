#include "VantrelMFCVisualManager.h"

#include "CDC.h"
#include "CMFCTabCtrl.h"
#include "CMFCToolTipCtrl.h"
#include "DrawingObjects.h"
#include "GdiImages.h"
#include "Screen.h"
#include "SysColorIndexes.h"
#include "UxTheme.h"
#include "VantrelCaptionBar.h"
#include "VantrelMsgBar.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"
#include "WinMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelMFCVisualManager, CMFCVisualManagerWindows7)

namespace
{
constexpr int kLargeCloseDpi = 168;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr int kAccentHeight = 2;
constexpr int kTabIconLeft = 4;
constexpr int kTabImageMargin = 4;
constexpr int kTabTextGap = 6;
constexpr int kFlatTabSlant = 4;
constexpr UINT kRightToLeftReading = 0x20000;
constexpr UINT kHelpCommand = 0xF180;

void FillWith(CDC* dc, const CRect& rect, COLORREF colour)
{
    if (dc)
        dc->FillSolidRect(&rect, colour);
}

// The tab's window is an MDI child frame that is hidden now.
bool IsHiddenChildTab(const CMFCBaseTabCtrl* tabWnd, int tab)
{
    auto* window = tabWnd ? dynamic_cast<IVantrelWindow*>(tabWnd->GetTabWnd(tab)) : nullptr;
    return window && window->GetWindowKind() == WindowKind::MDIChildWndEx && window->IsHiddenWindow();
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
    FillWith(dc, fillRect, IsHiddenChildTab(tabWnd, tab) ? kHiddenTabColor : g_crHighlight);
}

CRect CVantrelMFCVisualManager::AccentStrip(const CRect& tab, BOOL tabsOnTop, BOOL oneNote, BOOL vs2005)
{
    CRect strip = tabsOnTop ? CRect(tab.left, tab.bottom - kAccentHeight, tab.right, tab.bottom)
                            : CRect(tab.left, tab.top - kAccentHeight, tab.right, tab.top);
    if (vs2005)
        strip.left += 3;
    else if (oneNote)
    {
        strip.OffsetRect(1, 0);
        strip.left += 1;
    }
    return strip;
}

void CVantrelMFCVisualManager::OnDrawTab(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd)
{
    if (!dc || !tabWnd)
        return;
    const COLORREF own = tabWnd->GetTabBkColor(tab);
    const BOOL oneNote = tabWnd->IsOneNoteStyle();
    const BOOL vs2005 = tabWnd->IsVS2005Style();
    CPen shadow;
    shadow.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen* oldPen = dc->SelectObject(&shadow);
    if (tabWnd->IsFlatTab())
    {
        // A trapezoid narrowing away from the window.
        const BOOL top = tabWnd->GetLocation() == CMFCBaseTabCtrl::LOCATION_TOP;
        const int outer = top ? tabRect.top : tabRect.bottom - 1;
        const int inner = top ? tabRect.bottom - 1 : tabRect.top;
        const POINT points[] = {{tabRect.left, inner},
                                {tabRect.left + kFlatTabSlant, outer},
                                {tabRect.right - 1 - kFlatTabSlant, outer},
                                {tabRect.right - 1, inner}};
        CBrush ownBrush;
        CBrush* oldBrush = nullptr;
        if (own != kNoColor && !active)
        {
            ownBrush.CreateSolidBrush(own);
            oldBrush = dc->SelectObject(&ownBrush);
        }
        dc->Polygon(points, 4);
        if (oldBrush)
            dc->SelectObject(oldBrush);
    }
    else
    {
        OnFillTab(dc, tabRect, nullptr, tab, active, tabWnd);
        CRect outline = tabRect;
        dc->Draw3dRect(&outline, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    }
    if (oldPen)
        dc->SelectObject(oldPen);
    if (active)
    {
        const CRect strip =
            AccentStrip(tabRect, tabWnd->GetLocation() == CMFCBaseTabCtrl::LOCATION_TOP, oneNote, vs2005);
        COLORREF colour = GetSysColor(COLOR_HIGHLIGHT);
        if (oneNote || vs2005 || own != kNoColor)
            colour = IsHiddenChildTab(tabWnd, tab) ? kHiddenTabColor : g_crHighlight;
        FillWith(dc, strip, colour);
    }
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&tabRect);
    OnDrawTabContent(dc, tabRect, tab, active, tabWnd, tabWnd->GetTabTextColor(tab));
    dc->RestoreDC(saved);
}

void CVantrelMFCVisualManager::OnDrawTabContent(CDC* dc, CRect tabRect, int tab, BOOL active,
                                                const CMFCBaseTabCtrl* tabWnd, COLORREF textColor)
{
    if (!dc || !tabWnd)
        return;
    if (active && tabWnd->IsActiveTabCloseButton())
    {
        const CRect close = tabWnd->GetTabCloseButtonRect();
        OnDrawTabCloseButton(dc, close, tabWnd, FALSE, FALSE, FALSE);
        if (!close.IsRectEmpty())
            tabRect.right = std::min<int>(tabRect.right, close.left);
    }
    CString label;
    tabWnd->GetTabLabel(tab, label);
    CSize icon = tabWnd->GetImageSize();
    QImage own;
    if (HICON handle = tabWnd->GetTabHicon(tab); handle && platform::GetIconImage(handle, own) && icon.cx <= 0)
        icon = CSize(own.width(), own.height());
    CRect text = tabRect;
    text.left += kTabTextGap;
    if (icon.cx > 0 && tabRect.Width() >= icon.cx + 2 * kTabImageMargin &&
        tabWnd->DrawTabImage(dc, tab,
                             CPoint(tabRect.left + kTabIconLeft, tabRect.top + (tabRect.Height() - icon.cy) / 2)))
    {
        text.left = tabRect.left + kTabIconLeft + icon.cx + kTabTextGap;
        if (text.Width() < 2 * icon.cx && !tabWnd->IsLeftRightRounded())
            text.right -= 3;
    }
    COLORREF colour = textColor == kNoColor ? GetSysColor(COLOR_BTNTEXT) : textColor;
    const COLORREF previousBack = dc->GetBkColor();
    if (active)
    {
        dc->SetBkColor(g_crHighlight);
        colour = g_crActiveTabText;
    }
    else if (textColor != kNoColor)
        colour = g_crInactiveTabText;
    const COLORREF previous = dc->SetTextColor(colour);
    const int mode = dc->SetBkMode(TRANSPARENT);
    UINT format = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (tabWnd->IsOneNoteStyle() || tabWnd->IsVS2005Style())
        format |= DT_CENTER;
    dc->DrawText(label, &text, format);
    dc->SetBkMode(mode);
    dc->SetTextColor(previous);
    dc->SetBkColor(previousBack);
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

void CVantrelMFCVisualManager::OnFillToolTip(CDC* dc, CMFCToolTipCtrl* toolTip, CRect rect, COLORREF& textColor,
                                             COLORREF& lineColor)
{
    if (!dc)
        return;
    HTHEME theme = OpenThemeData(toolTip ? toolTip->GetSafeHwnd() : nullptr, "TOOLTIP");
    if (!theme)
    {
        FillWith(dc, rect, GetSysColor(COLOR_INFOBK));
        return;
    }
    DrawThemeBackground(theme, dc->GetSafeHdc(), TTP_STANDARD, 0, &rect, nullptr);
    GetThemeColor(theme, TTP_STANDARD, 0, TMT_TEXTCOLOR, &textColor);
    GetThemeColor(theme, TTP_STANDARD, 0, TMT_EDGEDKSHADOWCOLOR, &lineColor);
    CloseThemeData(theme);
}

int CVantrelMFCVisualManager::NcButtonPart(UINT systemCommand, BOOL small, BOOL mdi)
{
    switch (systemCommand)
    {
    case SC_MINIMIZE:
        return small ? 0 : mdi ? WP_MDIMINBUTTON : WP_MINBUTTON;
    case SC_MAXIMIZE:
        return mdi || small ? 0 : WP_MAXBUTTON;
    case SC_CLOSE:
        return mdi ? WP_MDICLOSEBUTTON : small ? WP_SMALLCLOSEBUTTON : WP_CLOSEBUTTON;
    case SC_RESTORE:
        return mdi ? WP_MDIRESTOREBUTTON : WP_RESTOREBUTTON;
    case kHelpCommand:
        return small ? 0 : mdi ? WP_MDIHELPBUTTON : WP_HELPBUTTON;
    default:
        return -1;
    }
}

int CVantrelMFCVisualManager::NcButtonState(AFX_BUTTON_STATE state, BOOL active)
{
    if (state == ButtonsIsPressed)
        return CBS_PUSHED;
    if (state == ButtonsIsHighlighted)
        return CBS_HOT;
    return active ? CBS_NORMAL : CBS_DISABLED;
}

void CVantrelMFCVisualManager::DrawNcBtn(CDC* dc, const CRect& rect, UINT systemCommand, AFX_BUTTON_STATE state,
                                         BOOL small, BOOL active, BOOL mdi)
{
    const int part = NcButtonPart(systemCommand, small, mdi);
    HTHEME theme = part < 0 ? nullptr : OpenThemeData(nullptr, "WINDOW");
    // Buttons that are no caption command (a pane's pin) keep the library's look.
    if (!theme || !dc)
    {
        CMFCVisualManagerWindows7::DrawNcBtn(dc, rect, systemCommand, state, small, active, mdi);
        return;
    }
    if (part > 0)
        DrawThemeBackground(theme, dc->GetSafeHdc(), part, NcButtonState(state, active), &rect, nullptr);
    CloseThemeData(theme);
}

void CVantrelMFCVisualManager::DrawNcText(CDC* dc, CRect& rect, const CString& title, BOOL active, BOOL rightToLeft,
                                          BOOL centred, BOOL glass, int, COLORREF glassTextColor)
{
    if (!dc || title.IsEmpty() || rect.IsRectEmpty())
        return;
    const int mode = dc->SetBkMode(TRANSPARENT);
    const int width = dc->GetTextExtent(title).cx;
    if (centred && width < rect.Width())
        rect.left += (rect.Width() - width) / 2;
    rect.right = std::min<int>(rect.right, rect.left + width);
    UINT format = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
    if (rightToLeft)
        format |= kRightToLeftReading;
    // No glass here: the glass text is drawn in its colour like any other.
    const COLORREF colour = glass && glassTextColor != kNoColor ? glassTextColor
                            : active                            ? GetSysColor(COLOR_BTNTEXT)
                                                                : GetSysColor(COLOR_GRAYTEXT);
    const COLORREF previous = dc->SetTextColor(colour);
    dc->DrawText(title, &rect, format);
    dc->SetTextColor(previous);
    dc->SetBkMode(mode);
}
