#include "CMFCToolBarButton.h"

#include "CDC.h"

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
}

void CMFCToolBarButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages*, BOOL, BOOL customizeMode, BOOL highlight,
                               BOOL, BOOL)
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
}

void CMFCToolBarButton::DrawLabel(CDC* dc, const CRect& rect)
{
    QPainter* painter = dc ? dc->Painter() : nullptr;
    auto* button = painter ? dynamic_cast<QToolButton*>(painter->device()) : nullptr;
    if (!button)
        return;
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
