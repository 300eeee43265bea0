#include "CMFCCaptionBar.h"

#include "CDC.h"
#include "CMFCVisualManager.h"
#include "GdiImages.h"
#include "QtColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCCaptionBar, CControlBar)

BEGIN_MESSAGE_MAP(CMFCCaptionBar, CControlBar)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace
{
constexpr int kIconSize = 16;
}

BOOL CMFCCaptionBar::Create(DWORD style, CWnd* parent, UINT id, int height, BOOL messageBarMode)
{
    m_nDefaultHeight = height;
    m_bIsMessageBarMode = messageBarMode;
    m_dwBarStyle |= CBRS_ALIGN_TOP;
    if (!CWnd::Create(nullptr, "", (style & ~CBRS_ALIGN_ANY) | WS_CHILD, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    // Buttons light up under the mouse without a button held.
    GetWidget()->setMouseTracking(true);
    return TRUE;
}

void CMFCCaptionBar::SetButton(const char* label, UINT id, BarElementAlignment alignment, BOOL hasDropDownArrow)
{
    m_strBtnText = label ? label : "";
    m_uiBtnID = id;
    m_btnAlignment = alignment;
    m_bBtnHasDropDownArrow = hasDropDownArrow;
    RecalcLayout();
}

void CMFCCaptionBar::EnableButton(BOOL enable)
{
    m_bBtnEnabled = enable;
    Invalidate();
}

void CMFCCaptionBar::SetIcon(HICON icon, BarElementAlignment alignment)
{
    m_hIcon = icon;
    m_iconAlignment = alignment;
    RecalcLayout();
}

void CMFCCaptionBar::SetText(const CString& text, BarElementAlignment alignment)
{
    m_strText = text;
    m_textAlignment = alignment;
    RecalcLayout();
}

CSize CMFCCaptionBar::CalcFixedLayout(BOOL, BOOL)
{
    if (m_nDefaultHeight > 0)
        return CSize(m_nDefaultHeight, m_nDefaultHeight);
    const QFontMetrics metrics(GetWidget() ? GetWidget()->font() : QFont());
    m_nCurrentHeight = std::max(metrics.height(), kIconSize) + 2 * (m_nMargin + m_nBorderSize);
    return CSize(m_nCurrentHeight, m_nCurrentHeight);
}

void CMFCCaptionBar::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(client);
    client.DeflateRect(m_nMargin, m_nBorderSize);
    const QFontMetrics metrics(GetWidget()->font());
    int left = client.left;
    int right = client.right;
    m_rectImage.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    const int middle = client.top + client.Height() / 2;
    if (m_hIcon)
    {
        m_rectImage = CRect(left, middle - kIconSize / 2, left + kIconSize, middle + kIconSize / 2);
        left = m_rectImage.right + m_nHorzElementOffset;
    }
    if (m_uiBtnID)
    {
        const int width =
            metrics.horizontalAdvance(m_strBtnText.Q()) + 2 * m_nHorzElementOffset + (m_bBtnHasDropDownArrow ? 10 : 0);
        const int height = std::min<int>(client.Height(), metrics.height() + 6);
        if (m_btnAlignment == ALIGN_RIGHT)
        {
            m_rectButton = CRect(right - width, middle - height / 2, right, middle - height / 2 + height);
            right = m_rectButton.left - m_nHorzElementOffset;
        }
        else
        {
            m_rectButton = CRect(left, middle - height / 2, left + width, middle - height / 2 + height);
            left = m_rectButton.right + m_nHorzElementOffset;
        }
    }
    m_rectText = CRect(left, client.top, std::max(left, right), client.bottom);
    m_rectInfo = m_bIsMessageBarMode ? m_rectText : CRect();
    Invalidate();
}

void CMFCCaptionBar::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CMFCCaptionBar::OnDrawBackground(CDC* dc, CRect rect)
{
    if (m_clrBarBackground != static_cast<COLORREF>(-1))
        dc->FillSolidRect(&rect, m_clrBarBackground);
    else
        CMFCVisualManager::GetInstance()->OnFillBarBackground(dc, this, rect, rect);
}

void CMFCCaptionBar::OnDrawBorder(CDC* dc, CRect rect)
{
    if (m_bFlatBorder || m_nBorderSize <= 0)
        return;
    const COLORREF color = m_clrBarBorder != static_cast<COLORREF>(-1) ? m_clrBarBorder : GetSysColor(COLOR_BTNSHADOW);
    dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, color);
}

void CMFCCaptionBar::OnDrawImage(CDC* dc, CRect rect)
{
    QPainter* painter = dc->Painter();
    QImage image;
    if (!painter || !m_hIcon || rect.IsRectEmpty() || !platform::GetIconImage(m_hIcon, image))
        return;
    painter->drawImage(QRect(rect.left, rect.top, rect.Width(), rect.Height()), image);
}

void CMFCCaptionBar::OnDrawText(CDC* dc, CRect rect, const CString& text)
{
    const COLORREF color = m_clrBarText != static_cast<COLORREF>(-1) ? m_clrBarText : GetSysColor(COLOR_BTNTEXT);
    dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(text, &rect,
                 DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX |
                     (m_textAlignment == ALIGN_CENTER  ? DT_CENTER
                      : m_textAlignment == ALIGN_RIGHT ? DT_RIGHT
                                                       : DT_LEFT));
}

void CMFCCaptionBar::OnDrawButton(CDC* dc, CRect rect, const CString& label, BOOL enabled)
{
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    const COLORREF text = manager->OnFillCaptionBarButton(dc, this, rect, m_bIsBtnPressed, m_bIsBtnHighlighted,
                                                          !enabled, m_bBtnHasDropDownArrow, FALSE);
    manager->OnDrawCaptionBarButtonBorder(dc, this, rect, m_bIsBtnPressed, m_bIsBtnHighlighted, !enabled,
                                          m_bBtnHasDropDownArrow, FALSE);
    dc->SetTextColor(text != static_cast<COLORREF>(-1) ? text : GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc->SetBkMode(TRANSPARENT);
    CRect labelRect = rect;
    dc->DrawText(label, &labelRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
}

void CMFCCaptionBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    OnDrawBackground(&dc, client);
    OnDrawBorder(&dc, client);
    if (m_bIsMessageBarMode && !m_rectInfo.IsRectEmpty())
        CMFCVisualManager::GetInstance()->OnDrawCaptionBarInfoArea(&dc, this, m_rectInfo);
    OnDrawImage(&dc, m_rectImage);
    OnDrawText(&dc, m_rectText, m_strText);
    if (m_uiBtnID && !m_rectButton.IsRectEmpty())
        OnDrawButton(&dc, m_rectButton, m_strBtnText, m_bBtnEnabled);
}

void CMFCCaptionBar::OnLButtonDown(UINT, CPoint point)
{
    if (m_uiBtnID && m_bBtnEnabled && m_rectButton.PtInRect(point))
    {
        m_bIsBtnPressed = TRUE;
        Invalidate();
    }
}

void CMFCCaptionBar::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bIsBtnPressed)
        return;
    m_bIsBtnPressed = FALSE;
    Invalidate();
    if (m_rectButton.PtInRect(point))
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_COMMAND, m_uiBtnID, 0);
}

void CMFCCaptionBar::OnMouseMove(UINT, CPoint point)
{
    const BOOL highlighted = m_uiBtnID && m_rectButton.PtInRect(point);
    if (highlighted != m_bIsBtnHighlighted)
    {
        m_bIsBtnHighlighted = highlighted;
        Invalidate();
    }
}
