#include "CRichEditCtrl.h"

#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QTextEdit>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CEdit)

QWidget* CRichEditCtrl::CreateWidget(QWidget* parent)
{
    // Rich edits are multi-line whatever their style says.
    m_dwStyle |= ES_MULTILINE;
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((m_dwStyle & (WS_HSCROLL | ES_AUTOHSCROLL)) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    return edit;
}

CString CRichEditCtrl::GetSelText() const
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (!edit)
        return CString();
    QString text = edit->textCursor().selection().toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return CString(text);
}

void CRichEditCtrl::SetBackgroundColor(BOOL useSystem, COLORREF color)
{
    m_crBackground = useSystem ? RGB(255, 255, 255) : color;
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, useSystem ? QApplication::palette().color(QPalette::Base)
                                               : QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    widget->setPalette(palette);
}

void CRichEditCtrl::HideSelection(BOOL hide, BOOL)
{
    if (auto* edit = qobject_cast<QTextEdit*>(GetWidget()); edit && hide)
    {
        QTextCursor cursor = edit->textCursor();
        cursor.clearSelection();
        edit->setTextCursor(cursor);
    }
}

BOOL CRichEditCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case EM_EXLINEFROMCHAR:
        *result = LineFromChar(static_cast<int>(lParam));
        return TRUE;
    case EM_POSFROMCHAR:
    {
        auto* point = reinterpret_cast<POINTL*>(wParam);
        const CPoint position = PosFromChar(static_cast<UINT>(lParam));
        if (point)
        {
            point->x = position.x;
            point->y = position.y;
        }
        *result = 0;
        return TRUE;
    }
    case EM_SETBKGNDCOLOR:
    {
        const COLORREF old = m_crBackground;
        SetBackgroundColor(static_cast<BOOL>(wParam), static_cast<COLORREF>(lParam));
        *result = static_cast<LRESULT>(old);
        return TRUE;
    }
    default:
        return CEdit::HandleControlMessage(message, wParam, lParam, result);
    }
}
