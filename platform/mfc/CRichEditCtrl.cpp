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
