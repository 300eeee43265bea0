#include "CMFCToolBarEditBoxButton.h"

#include "AfxGlobalData.h"
#include "CDC.h"
#include "CEdit.h"
#include "CMFCToolBar.h"
#include "CMFCToolBarEditCtrl.h"
#include "CToolTipCtrl.h"
#include "QtColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNCREATE(CMFCToolBarEditBoxButton, CMFCToolBarButton)

namespace
{
constexpr int kDefaultWidth = 150;
constexpr int kInsetX = 3;
constexpr int kInsetY = 1;
} // namespace

CMFCToolBarEditBoxButton::CMFCToolBarEditBoxButton() = default;

CMFCToolBarEditBoxButton::CMFCToolBarEditBoxButton(UINT id, int image, DWORD style, int width)
    : CMFCToolBarButton(id, image), m_dwStyle(style), m_iWidth(width > 0 ? width : kDefaultWidth)
{
}

CMFCToolBarEditBoxButton::~CMFCToolBarEditBoxButton()
{
    DeleteEdit();
}

void CMFCToolBarEditBoxButton::DeleteEdit()
{
    if (!m_pWndEdit)
        return;
    CEdit* edit = m_pWndEdit;
    m_pWndEdit = nullptr;
    if (edit->GetSafeHwnd())
        edit->DestroyWindow();
    delete edit;
}

void CMFCToolBarEditBoxButton::CopyFrom(const CMFCToolBarButton& source)
{
    CMFCToolBarButton::CopyFrom(source);
    if (const auto* box = dynamic_cast<const CMFCToolBarEditBoxButton*>(&source))
    {
        m_dwStyle = box->m_dwStyle;
        m_iWidth = box->m_iWidth;
        m_strContents = box->GetContents();
    }
}

SIZE CMFCToolBarEditBoxButton::OnCalculateSize(CDC*, const CSize& sizeDefault, BOOL horizontal)
{
    if (!horizontal)
        return sizeDefault;
    return CSize(m_iWidth, sizeDefault.cy);
}

int CMFCToolBarEditBoxButton::GetEditHeightAdjustment(int height)
{
    CFont& font = GetGlobalData()->fontRegular;
    LOGFONT logFont{};
    const int line = font.GetLogFont(&logFont) ? std::abs(static_cast<int>(logFont.lfHeight)) : 13;
    // The line plus the edit's frame and margins.
    return std::max(0, line + 6 - height);
}

CRect CMFCToolBarEditBoxButton::GetEditRect() const
{
    CRect rect = m_rect;
    rect.DeflateRect(kInsetX, kInsetY);
    rect.bottom += GetEditHeightAdjustment(rect.Height());
    return rect;
}

CEdit* CMFCToolBarEditBoxButton::CreateEdit(CWnd* parent, const CRect& rect)
{
    auto* edit = new CMFCToolBarEditCtrl(*this);
    if (!edit->Create(nullptr, "", m_dwStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, m_nID))
    {
        delete edit;
        return nullptr;
    }
    return edit;
}

void CMFCToolBarEditBoxButton::OnChangeParentWnd(CWnd* parent)
{
    CMFCToolBarButton::OnChangeParentWnd(parent);
    if (m_pWndEdit && m_pWndEdit->GetSafeHwnd() && m_pWndEdit->GetParent() != parent)
    {
        m_pWndEdit->GetWindowText(m_strContents);
        DeleteEdit();
    }
    if (!parent || !parent->GetSafeHwnd())
        return;
    if (!m_pWndEdit)
    {
        m_pWndEdit = CreateEdit(parent, GetEditRect());
        if (!m_pWndEdit)
            return;
    }
    // The bar may have laid the button out again while the edit was made.
    const CRect rect = GetEditRect();
    m_pWndEdit->MoveWindow(&rect);
    m_pWndEdit->SetFont(&GetGlobalData()->fontRegular);
    CString text;
    m_pWndEdit->GetWindowText(text);
    if (!text.IsEmpty())
        m_strContents = text;
    else
    {
        m_bChangingText = TRUE;
        m_pWndEdit->SetWindowText(m_strContents);
        m_bChangingText = FALSE;
    }
}

void CMFCToolBarEditBoxButton::OnMove()
{
    if (m_pWndEdit && m_pWndEdit->GetSafeHwnd())
    {
        const CRect rect = GetEditRect();
        m_pWndEdit->MoveWindow(&rect);
    }
}

void CMFCToolBarEditBoxButton::OnSize(int width)
{
    m_iWidth = width > 0 ? width : m_iWidth;
    OnMove();
}

void CMFCToolBarEditBoxButton::OnShow(BOOL show)
{
    if (m_pWndEdit && m_pWndEdit->GetSafeHwnd())
        m_pWndEdit->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

BOOL CMFCToolBarEditBoxButton::OnUpdateToolTip(CWnd*, int, CToolTipCtrl& toolTip, CString& text)
{
    if (!m_pWndEdit || !m_pWndEdit->GetSafeHwnd() || !toolTip.GetSafeHwnd())
        return FALSE;
    toolTip.DelTool(m_pWndEdit);
    if (!text.IsEmpty())
        toolTip.AddTool(m_pWndEdit, text.GetString());
    return TRUE;
}

BOOL CMFCToolBarEditBoxButton::HasFocus() const
{
    return m_pWndEdit && m_pWndEdit->GetSafeHwnd() && CWnd::GetFocus() == m_pWndEdit;
}

void CMFCToolBarEditBoxButton::SetContents(const CString& text)
{
    m_strContents = text;
    if (m_pWndEdit && m_pWndEdit->GetSafeHwnd())
    {
        m_bChangingText = TRUE;
        m_pWndEdit->SetWindowText(text);
        m_bChangingText = FALSE;
    }
}

CString CMFCToolBarEditBoxButton::GetContents() const
{
    if (!m_pWndEdit || !m_pWndEdit->GetSafeHwnd())
        return m_strContents;
    CString text;
    m_pWndEdit->GetWindowText(text);
    return text;
}

BOOL CMFCToolBarEditBoxButton::NotifyCommand(int notifyCode)
{
    if (notifyCode != EN_CHANGE || !m_pWndEdit)
        return FALSE;
    if (!m_bChangingText)
        m_pWndEdit->GetWindowText(m_strContents);
    return TRUE;
}

void CMFCToolBarEditBoxButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages*, BOOL, BOOL, BOOL highlight, BOOL,
                                      BOOL)
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!painter)
        return;
    CRect frame = GetEditRect();
    frame.OffsetRect(rect.left - m_rect.left, rect.top - m_rect.top);
    frame.InflateRect(1, 1);
    painter->save();
    painter->setPen(
        QColorFromColorRef(highlight || HasFocus() ? GetGlobalData()->clrHilite : GetGlobalData()->clrBarShadow));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.left, frame.top, frame.Width() - 1, frame.Height() - 1);
    painter->restore();
    if (m_bText && !m_strText.IsEmpty())
        DrawLabel(dc, rect);
}

CMFCToolBarEditBoxButton* CMFCToolBarEditBoxButton::GetByCmd(UINT id)
{
    for (CMFCToolBar* toolbar : CMFCToolBar::GetAllToolbars())
        for (int i = 0; i < toolbar->GetCount(); ++i)
            if (auto* box = dynamic_cast<CMFCToolBarEditBoxButton*>(toolbar->GetButton(i)); box && box->m_nID == id)
                return box;
    return nullptr;
}

BOOL CMFCToolBarEditBoxButton::SetContentsAll(UINT id, const CString& text)
{
    BOOL found = FALSE;
    for (CMFCToolBar* toolbar : CMFCToolBar::GetAllToolbars())
        for (int i = 0; i < toolbar->GetCount(); ++i)
            if (auto* box = dynamic_cast<CMFCToolBarEditBoxButton*>(toolbar->GetButton(i)); box && box->m_nID == id)
            {
                box->SetContents(text);
                found = TRUE;
            }
    return found;
}

CString CMFCToolBarEditBoxButton::GetContentsAll(UINT id)
{
    CMFCToolBarEditBoxButton* box = GetByCmd(id);
    return box ? box->GetContents() : CString();
}
