#include "VantrelCaptionBar.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CVantrelMFCCaptionBar, CWnd)

BOOL CVantrelMFCCaptionBar::CreateBar(CWnd* parent, UINT id)
{
    if (!parent || !parent->GetSafeHwnd())
        return FALSE;
    CRect client;
    parent->GetClientRect(&client);
    return Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, client.Width(), kLayoutHeight),
                  parent, id);
}

void CVantrelMFCCaptionBar::SetText(const CString& text)
{
    m_strText = text;
    SetWindowText(text);
}

void CVantrelMFCCaptionBar::SetBackColor(COLORREF color)
{
    m_crBackground = color;
    if (QWidget* widget = GetWidget())
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
        widget->update();
    }
}

void CVantrelMFCCaptionBar::AddButton(const CString& text, UINT command)
{
    m_vecButtons.push_back({text, command});
}

void CVantrelMFCCaptionBar::ClickButton(size_t slot)
{
    if (slot >= m_vecButtons.size())
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_vecButtons[slot].m_nCommand), BN_CLICKED), 0);
}
