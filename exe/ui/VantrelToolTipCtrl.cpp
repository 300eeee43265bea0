#include "VantrelToolTipCtrl.h"

#include "DrawingObjects.h"
#include "MFCToolBarEx.h"
#include "ThreadHelpers.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"

#include "CDC.h"
#include "CMenu.h"
#include "FontConversion.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelToolTipCtrl, CMFCToolTipCtrl)

BEGIN_MESSAGE_MAP(CVantrelToolTipCtrl, CMFCToolTipCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr int kMarginX = 6;
constexpr int kMarginY = 4;
constexpr int kToolbarDescriptionWidth = 200;
const char* const kTipTitle = "KVD Vantrel for Halvos";

int ToolTipDelayPreference(const char* name, const char* defaultValue)
{
    // The control takes 16-bit delays.
    return static_cast<WORD>(std::atoi(CVantrelPreferences::GetString(name, defaultValue).GetString()));
}

QFont ProgramFont()
{
    return QFontFromHandle(*CVantrelPreferences::GetFont());
}
QFont BoldFont()
{
    return QFontFromHandle(*CVantrelPreferences::GetBoldFont());
}

CSize Extent(const QFont& font, const CString& text)
{
    const QFontMetrics metrics(font);
    return CSize(metrics.horizontalAdvance(text.Q()), metrics.height());
}
} // namespace

CVantrelToolTipCtrl::CVantrelToolTipCtrl()
{
    m_ptMargin = CPoint(kMarginX, kMarginY);
}

BOOL CVantrelToolTipCtrl::IsDialogParent(CWnd* parent)
{
    auto* window = dynamic_cast<IVantrelWindow*>(parent);
    if (!window)
        return FALSE;
    switch (window->GetWindowKind())
    {
    case WindowKind::Dialog:
    case WindowKind::PropertyPage:
    case WindowKind::PropertySheet:
    case WindowKind::Pane:
    case WindowKind::WizardPage:
    case WindowKind::WizardSheet:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CVantrelToolTipCtrl::AfterCreate(BOOL created, CWnd* parent)
{
    if (!created)
        return FALSE;
    ApplySettings(dynamic_cast<CMFCToolBarEx*>(parent) != nullptr);
    m_bDialogParent = IsDialogParent(parent);
    return TRUE;
}

BOOL CVantrelToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return AfterCreate(CMFCToolTipCtrl::Create(parent, style), parent);
}

BOOL CVantrelToolTipCtrl::CreateEx(CWnd* parent, DWORD style, DWORD exStyle)
{
    return AfterCreate(CMFCToolTipCtrl::CreateEx(parent, style, exStyle), parent);
}

void CVantrelToolTipCtrl::SetTitle(UINT icon, const CString& text)
{
    m_strLabel = text;
    CToolTipCtrl::SetTitle(icon, text.GetString());
}

void CVantrelToolTipCtrl::SetLabel(const CString& text)
{
    m_strLabel = text.Left(2) == "\r\n" ? text.Mid(2) : text;
}

void CVantrelToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect)
{
    CToolTipCtrl::SetToolRect(window, id, rect);
}

void CVantrelToolTipCtrl::ApplyDelays(CToolTipCtrl& tip)
{
    tip.SetDelayTime(TTDT_INITIAL, ToolTipDelayPreference("TipInitialDelay", "1000"));
    tip.SetDelayTime(TTDT_AUTOPOP, ToolTipDelayPreference("TipVisibleDelay", "10000"));
    tip.SetDelayTime(TTDT_RESHOW, ToolTipDelayPreference("TipReshowDelay", "400"));
}

void CVantrelToolTipCtrl::ApplySettings(BOOL toolbar)
{
    m_ptMargin = CPoint(kMarginX, kMarginY);
    SetTitle(TTI_INFO, kTipTitle);
    SetTipBkColor(g_crTip2);
    SetTipTextColor(g_crTipText);
    if (toolbar)
        m_Params.m_nMaxDescrWidth = kToolbarDescriptionWidth;
    else
    {
        RECT margin{kMarginX, kMarginX, kMarginX, kMarginX};
        SetMargin(&margin);
        CMFCToolTipInfo params;
        params.m_clrFill = g_crTip2;
        params.m_clrText = g_crTipText;
        params.m_clrBorder = g_crBlack;
        params.m_bBalloonTooltip = FALSE;
        params.m_bDrawIcon = TRUE;
        params.m_bDrawDescription = TRUE;
        params.m_bDrawSeparator = TRUE;
        params.m_bVislManagerTheme = FALSE;
        params.m_nMaxDescrWidth = CVantrelPreferences::GetTipMaxWidth();
        SetParams(&params);
        SetMaxTipWidth(params.m_nMaxDescrWidth);
    }
    ApplyDelays(*this);
}

void CVantrelToolTipCtrl::RemoveAllTools(BOOL destroy)
{
    if (!GetSafeHwnd())
        return;
    KillTimer(kShowTimer);
    Activate(FALSE);
    const int count = static_cast<int>(SendMessage(TTM_GETTOOLCOUNT, 0, 0));
    for (int i = count - 1; i >= 0; --i)
    {
        TOOLINFO info;
        if (SendMessage(TTM_ENUMTOOLS, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info)))
            SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
    }
    if (destroy)
        DestroyWindow();
}

void CVantrelToolTipCtrl::RelayEvent(LPMSG message)
{
    if (!GetSafeHwnd() || CMenu::IsPopupMenuActive())
        return;
    if (m_bDialogParent && CVantrelPreferences::GetInt("HideGUITips", 0) == 1)
        return;
    CMFCToolTipCtrl::RelayEvent(message);
}

BOOL CVantrelToolTipCtrl::PreTranslateMessage(MSG* message)
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return FALSE;
    return CMFCToolTipCtrl::PreTranslateMessage(message);
}

void CVantrelToolTipCtrl::OnFillBackground(CDC* dc, CRect rect, COLORREF&, COLORREF&)
{
    const int widest = CVantrelPreferences::GetTipMaxWidth();
    if (GetMaxTipWidth() != widest)
        SetMaxTipWidth(widest);
    m_Params.m_clrFill = g_crTip2;
    dc->FillSolidRect(&rect, g_crTip2);
}

CSize CVantrelToolTipCtrl::OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly)
{
    CString label = m_strLabel;
    label.Replace("\t", "    ");
    const bool withDescription = m_Params.m_bDrawDescription && !m_strDescription.IsEmpty();
    CFont* previous = dc->SelectObject(withDescription && m_Params.m_bBoldLabel
                                           ? static_cast<CFont*>(CVantrelPreferences::GetBoldFont())
                                           : static_cast<CFont*>(CVantrelPreferences::GetFont()));
    UINT flags = DT_NOCLIP | DT_SINGLELINE;
    if (!withDescription)
        flags |= DT_VCENTER;
    CSize size;
    if (label.Find('\n') >= 0)
    {
        CRect area = rect;
        const int height = dc->DrawText(label, &area, DT_NOPREFIX | (calcOnly ? DT_CALCRECT : 0));
        size = CSize(area.Width(), height);
    }
    else if (calcOnly)
        size = dc->GetTextExtent(label);
    else
    {
        CRect area = rect;
        const int height = dc->DrawText(label, &area, flags);
        size = CSize(area.Width() + 10, height);
    }
    dc->SelectObject(previous);
    return size;
}

TipDescriptionLayout CVantrelToolTipCtrl::LayoutDescription()
{
    const QFont plain = ProgramFont();
    const QFont bold = BoldFont();
    TipTextMeasure measure;
    measure.plain = [&plain](const CString& text) { return Extent(plain, text); };
    measure.bold = [&bold](const CString& text) { return Extent(bold, text); };
    return LayoutTipDescription(m_strDescription, measure, GetMaxTipWidth(), m_ptMargin, !m_strLabel.IsEmpty());
}

CSize CVantrelToolTipCtrl::OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly)
{
    if (!m_Params.m_bDrawDescription)
        return CSize(0, 0);
    const TipDescriptionLayout layout = LayoutDescription();
    if (!calcOnly && dc->Painter())
    {
        QPainter* painter = dc->Painter();
        const QFont plain = ProgramFont();
        const QFont bold = BoldFont();
        const QFont previous = painter->font();
        for (const TipTextRun& run : layout.runs)
        {
            painter->setFont(run.bold ? bold : plain);
            painter->drawText(run.x, run.y + QFontMetrics(painter->font()).ascent(), run.text.Q());
        }
        painter->setFont(previous);
    }
    return CSize(layout.width, layout.bottom - rect.top);
}

CSize CVantrelToolTipCtrl::GetTipSize()
{
    CClientDC dc(this);
    const CRect area(m_ptMargin.x, m_ptMargin.y, m_ptMargin.x + 10000, m_ptMargin.y + 10000);
    const CSize label = m_strLabel.IsEmpty() ? CSize(0, 0) : OnDrawLabel(&dc, area, TRUE);
    const bool withDescription = m_Params.m_bDrawDescription && !m_strDescription.IsEmpty();
    const CSize description = withDescription ? OnDrawDescription(&dc, CRect(0, 0, 0, 0), TRUE) : CSize(0, 0);
    const CSize icon = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
    const int iconWidth = icon.cx > 0 ? icon.cx + m_ptMargin.x : 0;
    const int width = std::max(label.cx + iconWidth, description.cx) + 2 * m_ptMargin.x;
    const int height = withDescription ? description.cy : label.cy + 2 * m_ptMargin.y;
    return CSize(width, height);
}

void CVantrelToolTipCtrl::OnPaint()
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return;
    CPaintDC dc(this);
    if (!dc.Painter())
        return;
    if (m_ptMargin.x == 0)
        m_ptMargin = CPoint(kMarginX, kMarginY);
    CRect client;
    GetClientRect(&client);
    CRect text(client.left + m_ptMargin.x, client.top + m_ptMargin.y, client.right - m_ptMargin.x,
               client.bottom - m_ptMargin.y);
    COLORREF line =
        m_Params.m_clrBorder == static_cast<COLORREF>(-1) ? GetSysColorSafe(COLOR_INFOTEXT) : m_Params.m_clrBorder;
    COLORREF textColor = g_crTipText;
    const CSize measured = OnDrawDescription(&dc, text, TRUE);
    if (measured.cx > text.Width())
        client = CRect(0, client.top, measured.cx + client.left, client.bottom);
    OnFillBackground(&dc, client, textColor, line);
    OnDrawBorder(&dc, client, line);
    const CSize icon = GetIconSize();
    if (icon.cx > 0 && m_Params.m_bDrawIcon)
    {
        OnDrawIcon(&dc, CRect(text.left, text.top, text.left + icon.cx, text.top + icon.cy));
        text.left += m_ptMargin.x + icon.cx;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(textColor);
    m_nLabelHeight = m_strLabel.IsEmpty() ? 0 : OnDrawLabel(&dc, text, FALSE).cy;
    if (!m_strDescription.IsEmpty() && m_Params.m_bDrawDescription)
    {
        CRect description = text;
        description.top = text.top + static_cast<int>(1.5 * m_ptMargin.y) + m_nLabelHeight;
        if (m_Params.m_bDrawSeparator && !m_strLabel.IsEmpty())
            OnDrawSeparator(&dc, description.left, description.right, description.top - m_ptMargin.y / 2);
        OnDrawDescription(&dc, description, FALSE);
    }
}
