#include "VantrelCStatic.h"
#include "UiColors.h"

#include "DrawingObjects.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CVantrelCStatic, CStatic)

CVantrelCStatic::CVantrelCStatic()
    : m_crText(GetSysColorSafe(COLOR_BTNTEXT)), m_crBk(GetSysColorSafe(COLOR_BTNFACE)), m_brBk(m_crBk)
{
}

void CVantrelCStatic::SetBkColor(COLORREF color)
{
    m_crBk = color == static_cast<COLORREF>(-1) ? GetSysColorSafe(COLOR_BTNFACE) : color;
    m_brBk.DeleteObject();
    m_brBk.CreateSolidBrush(m_crBk);
    ApplyColors();
}

void CVantrelCStatic::SetTextColor(COLORREF color)
{
    m_crText = color == static_cast<COLORREF>(-1) ? GetSysColorSafe(COLOR_BTNTEXT) : color;
    ApplyColors();
}

CString CVantrelCStatic::GetText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CVantrelCStatic::OnWidgetCreated()
{
    CStatic::OnWidgetCreated();
    ApplyColors();
}

void CVantrelCStatic::ApplyColors()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorRefToQColor(m_crBk));
    palette.setColor(QPalette::WindowText, ColorRefToQColor(m_crText));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->update();
}

COLORREF MessageBarKindColor(int kind)
{
    switch (kind)
    {
    case 0:
        return g_crHighlight2;
    case 1:
        return g_crGrey;
    case 2:
        return GetSysColorSafe(COLOR_INFOBK);
    default:
        return g_crHighlight;
    }
}
