#include "CRichEditCtrl.h"

#include "CDC.h"
#include "CPrintInfo.h"

#include "ClipboardFormats.h"

#include <algorithm>
#include <optional>

#include <QtCore/QRegularExpression>
#include <QtGui/QTextCursor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CEdit)

namespace
{
// Web, mail and file links as the rich edit detects them, up to the first blank.
void RichEditMarkLinks(QTextEdit& edit)
{
    static const QRegularExpression link(QStringLiteral(R"((?:https?://|ftp://|file:///|mailto:|www\.)[^\s<>"]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QTextDocument* document = edit.document();
    QTextCharFormat format;
    format.setAnchor(true);
    format.setFontUnderline(true);
    format.setForeground(edit.palette().link());
    // Block by block, so that a long text is never copied whole.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    {
        const QString text = block.text();
        for (auto match = link.globalMatch(text); match.hasNext();)
        {
            const QRegularExpressionMatch found = match.next();
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + static_cast<int>(found.capturedStart()));
            cursor.setPosition(block.position() + static_cast<int>(found.capturedEnd()), QTextCursor::KeepAnchor);
            format.setAnchorHref(found.captured());
            cursor.mergeCharFormat(format);
        }
    }
}
} // namespace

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

BOOL CRichEditCtrl::CanPaste(UINT format) const
{
    if (!GetSafeHwnd() || (GetStyle() & ES_READONLY))
        return FALSE;
    return IsClipboardFormatAvailable(format ? format : CF_TEXT);
}

void CRichEditCtrl::PasteSpecial(UINT format)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (!edit || format != CF_TEXT || edit->isReadOnly() || !QApplication::clipboard())
        return;
    edit->insertPlainText(QApplication::clipboard()->text());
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
    case EM_AUTOURLDETECT:
        m_bAutoUrlDetect = wParam ? TRUE : FALSE;
        if (auto* edit = qobject_cast<QTextEdit*>(GetWidget()); edit && m_bAutoUrlDetect)
            RichEditMarkLinks(*edit);
        *result = 0;
        return TRUE;
    default:
        return CEdit::HandleControlMessage(message, wParam, lParam, result);
    }
}

long CRichEditCtrl::FindText(DWORD flags, FINDTEXTEX* find) const
{
    if (!find || !find->lpstrText || !*find->lpstrText)
        return -1;
    CString text;
    GetWindowText(text);
    const QString whole = text.Q();
    const QString needle = QString::fromLocal8Bit(find->lpstrText);
    const int from = std::max<LONG>(0, find->chrg.cpMin);
    const int to = find->chrg.cpMax < 0 ? static_cast<int>(whole.size())
                                        : std::min(static_cast<int>(whole.size()), static_cast<int>(find->chrg.cpMax));
    const Qt::CaseSensitivity sensitivity = (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto wordChar = [&whole](int at)
    { return at >= 0 && at < whole.size() && (whole.at(at).isLetterOrNumber() || whole.at(at) == QLatin1Char('_')); };
    for (int at = static_cast<int>(whole.indexOf(needle, from, sensitivity));
         at >= 0 && at + needle.size() <= to; at = static_cast<int>(whole.indexOf(needle, at + 1, sensitivity)))
    {
        if ((flags & FR_WHOLEWORD) && (wordChar(at - 1) || wordChar(at + static_cast<int>(needle.size()))))
            continue;
        find->chrgText.cpMin = at;
        find->chrgText.cpMax = at + static_cast<LONG>(needle.size());
        return at;
    }
    find->chrgText.cpMin = find->chrgText.cpMax = -1;
    return -1;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& format)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (!edit || !(format.dwMask & CFM_COLOR))
        return edit != nullptr;
    QTextCursor cursor = edit->textCursor();
    QTextCharFormat colour;
    if (format.dwEffects & CFE_AUTOCOLOR)
        colour.setForeground(edit->palette().text());
    else
        colour.setForeground(QColor(GetRValue(format.crTextColor), GetGValue(format.crTextColor),
                                    GetBValue(format.crTextColor)));
    cursor.mergeCharFormat(colour);
    return TRUE;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& format) const
{
    format.dwMask = 0;
    format.dwEffects = 0;
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (!edit)
        return 0;
    const QTextCursor selection = edit->textCursor();
    const auto colourAt = [edit](int position)
    {
        QTextCursor at(edit->document());
        at.setPosition(position + 1);
        const QTextCharFormat charFormat = at.charFormat();
        return charFormat.hasProperty(QTextFormat::ForegroundBrush) ? std::optional<QColor>(charFormat.foreground().color())
                                                                    : std::nullopt;
    };
    const int start = selection.selectionStart();
    const int end = std::max(start + 1, selection.selectionEnd());
    const std::optional<QColor> first = colourAt(start);
    for (int position = start + 1; position < end; ++position)
        if (colourAt(position) != first)
            return 0;
    format.dwMask = CFM_COLOR;
    format.crTextColor = 0;
    if (!first)
        format.dwEffects = CFE_AUTOCOLOR;
    else
        format.crTextColor = RGB(first->red(), first->green(), first->blue());
    return format.dwMask;
}

int CRichEditCtrl::PrintRange(CDC* dc, CPrintInfo* info, const RECT& marginsTwips)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    QPainter* painter = dc ? dc->Painter() : nullptr;
    if (!edit || !painter || !info || !info->m_pPD)
        return 0;
    QPrinter& printer = info->m_pPD->Printer();
    const double dpi = printer.resolution();
    const auto toDevice = [dpi](LONG twips) { return twips * dpi / 1440.0; };
    // The printable area in device units, its origin where the painter's is.
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF body(toDevice(marginsTwips.left), toDevice(marginsTwips.top),
                      paper.width() - toDevice(marginsTwips.left) - toDevice(marginsTwips.right),
                      paper.height() - toDevice(marginsTwips.top) - toDevice(marginsTwips.bottom));
    if (body.width() <= 0 || body.height() <= 0)
        return 0;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(edit->font());
    document.setPlainText(edit->toPlainText());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    // Pages of the body's size: a line that would cross a page's end starts the next one.
    document.setPageSize(body.size());
    const int pages = std::max(1, document.pageCount());
    for (int page = 0; page < pages && info->m_bContinuePrinting; ++page)
    {
        if (page > 0 && !printer.newPage())
            return page;
        info->m_nCurPage = static_cast<UINT>(page + 1);
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        painter->save();
        painter->translate(body.left(), body.top() - shown.top());
        document.drawContents(painter, shown);
        painter->restore();
        info->m_nPagesPrinted = static_cast<UINT>(page + 1);
    }
    return pages;
}
