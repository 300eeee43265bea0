#include "CMFCToolBarButton.h"

#include "CDC.h"
#include "QtColors.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolButton>

IMPLEMENT_DYNCREATE(CMFCToolBarButton, CObject)

CMFCToolBarButton::CMFCToolBarButton(UINT id, int image, const char* text, BOOL userImage, BOOL locked)
    : m_nID(id), m_iImage(image), m_strText(text ? text : ""), m_bUserButton(userImage), m_bLocked(locked)
{
}

void CMFCToolBarButton::CopyFrom(const CMFCToolBarButton& source)
{
    m_nID = source.m_nID;
    m_iImage = source.m_iImage;
    m_strText = source.m_strText;
    m_nStyle = source.m_nStyle;
    m_bUserButton = source.m_bUserButton;
    m_bLocked = source.m_bLocked;
    m_bDisableFill = source.m_bDisableFill;
    m_bText = source.m_bText;
    m_bImage = source.m_bImage;
}

SIZE CMFCToolBarButton::OnCalculateSize(CDC*, const CSize& sizeDefault, BOOL)
{
    return sizeDefault;
}

BOOL CMFCToolBarButton::OnClick(CWnd*, BOOL)
{
    return FALSE;
}

BOOL CMFCToolBarButton::OnUpdateToolTip(CWnd*, int, CToolTipCtrl&, CString&)
{
    return FALSE;
}

void CMFCToolBarButton::OnChangeParentWnd(CWnd* parent)
{
    m_pWndParent = parent;
}

void CMFCToolBarButton::SetRect(const CRect& rect)
{
    m_rect = rect;
    OnMove();
}

void CMFCToolBarButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages*, BOOL, BOOL customizeMode, BOOL highlight,
                               BOOL drawBorder, BOOL)
{
    if (!m_bDisableFill)
    {
        CMFCVisualManager::AFX_BUTTON_STATE state = CMFCVisualManager::ButtonsIsRegular;
        if (!customizeMode && (m_nStyle & TBBS_PRESSED))
            state = CMFCVisualManager::ButtonsIsPressed;
        else if (!customizeMode && highlight)
            state = CMFCVisualManager::ButtonsIsHighlighted;
        CMFCVisualManager::GetInstance()->OnFillButtonInterior(dc, this, rect, state);
    }
    DrawLabel(dc, rect);
    if (drawBorder && !customizeMode && (highlight || (m_nStyle & TBBS_PRESSED)))
        CMFCVisualManager::GetInstance()->OnDrawButtonBorder(
            dc, this, rect,
            (m_nStyle & TBBS_PRESSED) ? CMFCVisualManager::ButtonsIsPressed : CMFCVisualManager::ButtonsIsHighlighted);
}

void CMFCToolBarButton::DrawLabel(CDC* dc, const CRect& rect)
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    auto* button = painter ? dynamic_cast<QToolButton*>(painter->device()) : nullptr;
    if (!button)
    {
        if (!painter || m_strText.IsEmpty())
            return;
        painter->save();
        painter->setPen(QColorFromColorRef(dc->GetTextColor()));
        const QString label = m_strText.Q().section(QLatin1Char('\t'), 0, 0);
        painter->drawText(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                          Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, label);
        painter->restore();
        return;
    }
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = QRect(rect.left, rect.top, rect.Width(), rect.Height());
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.toolButtonStyle = button->toolButtonStyle();
    option.features = QStyleOptionToolButton::None;
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
    button->style()->drawControl(QStyle::CE_ToolButtonLabel, &option, painter, button);
}
