#include "CEdit.h"

#include "EditCaretMessages.h"
#include "EditLinesView.h"
#include "ScrollCodes.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QIntValidator>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace
{
EditLinesView* LinesOf(QWidget* widget)
{
    return dynamic_cast<EditLinesView*>(widget);
}

QTextDocument* DocumentOf(QWidget* widget)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->document();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->document();
    return nullptr;
}

QTextCursor CursorOf(QWidget* widget)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->textCursor();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->textCursor();
    return QTextCursor();
}

void SetCursorOf(QWidget* widget, const QTextCursor& cursor)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setTextCursor(cursor);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setTextCursor(cursor);
}

// The cursor at a position of the widget's text, for its geometry.
QRect CursorRectAt(QWidget* widget, int position)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
    {
        QTextCursor cursor(plain->document());
        cursor.setPosition(position);
        return plain->cursorRect(cursor).translated(plain->viewport()->pos());
    }
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
    {
        QTextCursor cursor(rich->document());
        cursor.setPosition(position);
        return rich->cursorRect(cursor).translated(rich->viewport()->pos());
    }
    if (EditLinesView* lines = LinesOf(widget))
        return lines->CharRect(position).translated(lines->viewport()->pos());
    return QRect();
}

// A plain text edit's vertical bar counts lines; the other bars count pixels.
int StepOf(QWidget* widget, bool vertical)
{
    if (vertical && (qobject_cast<QPlainTextEdit*>(widget) || LinesOf(widget)))
        return 1;
    const QFontMetrics metrics(widget->font());
    return vertical ? metrics.lineSpacing() : std::max(1, metrics.averageCharWidth());
}

// "\r\n" becomes "\n" in one pass over the text.
void DropCarriageReturnsBeforeNewLines(QString& text)
{
    const qsizetype size = text.size();
    qsizetype first = text.indexOf(QLatin1String("\r\n"));
    if (first < 0)
        return;
    QChar* data = text.data();
    qsizetype out = first;
    for (qsizetype in = first; in < size; ++in)
        if (data[in] != QLatin1Char('\r') || in + 1 >= size || data[in + 1] != QLatin1Char('\n'))
            data[out++] = data[in];
    text.truncate(out);
}

bool IsReadOnly(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->isReadOnly();
    return true;
}

} // namespace

QWidget* CEdit::CreateWidget(QWidget* parent)
{
    if ((m_dwStyle & ES_MULTILINE) && m_bShowOnly)
        return new EditLinesView(parent);
    if (m_dwStyle & ES_MULTILINE)
    {
        auto* edit = new QPlainTextEdit(parent);
        const bool wrap = !(m_dwStyle & (WS_HSCROLL | ES_AUTOHSCROLL));
        edit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        return edit;
    }
    return new QLineEdit(parent);
}

void CEdit::OnWidgetCreated()
{
    QWidget* widget = GetWidget();
    // Mouse, wheel and context-menu events of a multi-line edit reach its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        ConnectWidget(area->viewport());
    auto notify = [widget](WORD code) {
        if (CWnd* window = CWnd::FromWidget(widget))
            window->NotifyParentCommand(code);
    };
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        QObject::connect(line, &QLineEdit::textChanged, line, [notify] { notify(EN_CHANGE); });
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [notify] { notify(EN_CHANGE); });
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        QObject::connect(rich, &QTextEdit::textChanged, rich, [notify] { notify(EN_CHANGE); });
    else if (EditLinesView* lines = LinesOf(widget))
        lines->m_onTextChanged = [notify] { notify(EN_CHANGE); };
    // A multi-line edit tells its parent when its text scrolls up or down. A plain text edit
    // moves its bar with the bar's signals blocked: its update request carries the scroll.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(plain, &QPlainTextEdit::updateRequest, plain, [notify](const QRect&, int dy) {
            if (dy != 0)
                notify(EN_VSCROLL);
        });
    else if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area, [notify] { notify(EN_VSCROLL); });
}

void CEdit::ApplyStyle()
{
    CWnd::ApplyStyle();
    QWidget* widget = GetWidget();
    const bool readOnly = (m_dwStyle & ES_READONLY) != 0;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
    {
        line->setReadOnly(readOnly);
        line->setEchoMode((m_dwStyle & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        const Qt::Alignment align = (m_dwStyle & ES_RIGHT)    ? Qt::AlignRight
                                    : (m_dwStyle & ES_CENTER) ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
        line->setAlignment(align | Qt::AlignVCenter);
        if (m_dwStyle & ES_NUMBER)
        {
            if (!line->validator())
                line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
        }
        else if (line->validator())
            line->setValidator(nullptr);
    }
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setReadOnly(readOnly);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setReadOnly(readOnly);
}

UINT CEdit::ControlColorKind() const
{
    // Read-only and disabled edits ask for the static colours, as on Windows.
    return (m_dwStyle & (ES_READONLY | WS_DISABLED)) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
}

QString CEdit::PlainText() const
{
    QWidget* widget = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (QTextDocument* document = DocumentOf(widget))
        return document->toPlainText();
    if (EditLinesView* lines = LinesOf(widget))
        return lines->Text();
    return QString();
}

CString CEdit::GetWidgetText() const
{
    QString text = PlainText();
    if (m_dwStyle & ES_MULTILINE)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return CString(text);
}

void CEdit::SetWidgetText(const CString& text)
{
    QString plain = text.Q();
    QWidget* widget = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
    {
        line->setText(plain);
        return;
    }
    DropCarriageReturnsBeforeNewLines(plain);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->setPlainText(plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setPlainText(plain);
    else if (EditLinesView* lines = LinesOf(widget))
        lines->SetText(plain);
}

int CEdit::ToWidgetPosition(int position) const
{
    const QString text = PlainText();
    if (position < 0)
        return static_cast<int>(text.size());
    if (!(m_dwStyle & ES_MULTILINE))
        return std::min(position, static_cast<int>(text.size()));
    int counted = 0;
    for (int i = 0; i < text.size(); ++i)
    {
        const int width = text.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (counted + width > position)
            return i;
        counted += width;
    }
    return static_cast<int>(text.size());
}

int CEdit::FromWidgetPosition(int position) const
{
    if (!(m_dwStyle & ES_MULTILINE))
        return position;
    const QString text = PlainText();
    const int end = std::min(position, static_cast<int>(text.size()));
    return end + static_cast<int>(QStringView(text).left(end).count(QLatin1Char('\n')));
}

void CEdit::SetText(const CString& text)
{
    if (m_hWnd)
        SetWidgetText(text);
}

void CEdit::SetReadOnly(BOOL readOnly) { SendMessage(EM_SETREADONLY, readOnly, 0); }

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    QWidget* widget = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
    {
        if (line->hasSelectedText())
        {
            start = line->selectionStart();
            end = line->selectionEnd();
        }
        else
            start = end = line->cursorPosition();
        return;
    }
    if (EditLinesView* lines = LinesOf(widget))
    {
        start = FromWidgetPosition(lines->SelectionStart());
        end = FromWidgetPosition(lines->SelectionEnd());
        return;
    }
    const QTextCursor cursor = CursorOf(widget);
    start = FromWidgetPosition(cursor.selectionStart());
    end = FromWidgetPosition(cursor.selectionEnd());
}

DWORD CEdit::GetSel() const
{
    int start = 0, end = 0;
    GetSel(start, end);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

void CEdit::SetSel(int start, int end, BOOL)
{
    QWidget* widget = GetWidget();
    // -1 as the start removes the selection; 0, -1 selects everything.
    const int length = static_cast<int>(PlainText().size());
    int from = start < 0 ? -1 : ToWidgetPosition(start);
    int to = end < 0 ? length : ToWidgetPosition(end);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
    {
        if (from < 0)
            line->deselect();
        else
        {
            line->setCursorPosition(from);
            line->setSelection(from, to - from);
        }
        return;
    }
    if (EditLinesView* lines = LinesOf(widget))
    {
        const int at = lines->CursorPosition();
        lines->Select(from < 0 ? at : from, from < 0 ? at : to);
        return;
    }
    QTextCursor cursor = CursorOf(widget);
    if (from < 0)
    {
        cursor.clearSelection();
        SetCursorOf(widget, cursor);
        return;
    }
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    SetCursorOf(widget, cursor);
}

void CEdit::ReplaceSel(const char* text, BOOL) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }

int CEdit::GetLineCount() const
{
    if (QTextDocument* document = DocumentOf(GetWidget()))
        return std::max(1, document->blockCount());
    if (EditLinesView* lines = LinesOf(GetWidget()))
        return lines->LineCount();
    return 1;
}

int CEdit::LineIndex(int line) const
{
    if (EditLinesView* lines = LinesOf(GetWidget()))
    {
        const int start = lines->LineStart(line < 0 ? lines->LineOf(lines->CursorPosition()) : line);
        return start < 0 ? -1 : FromWidgetPosition(start);
    }
    QTextDocument* document = DocumentOf(GetWidget());
    if (!document)
        return line <= 0 ? 0 : -1;
    if (line < 0)
        line = CursorOf(GetWidget()).blockNumber();
    const QTextBlock block = document->findBlockByNumber(line);
    return block.isValid() ? FromWidgetPosition(block.position()) : -1;
}

int CEdit::LineFromChar(int index) const
{
    if (EditLinesView* lines = LinesOf(GetWidget()))
        return lines->LineOf(index < 0 ? lines->SelectionStart() : ToWidgetPosition(index));
    QTextDocument* document = DocumentOf(GetWidget());
    if (!document)
        return 0;
    const int position = index < 0 ? CursorOf(GetWidget()).selectionStart() : ToWidgetPosition(index);
    return document->findBlock(position).blockNumber();
}

int CEdit::LineLength(int index) const
{
    if (EditLinesView* lines = LinesOf(GetWidget()))
        return lines->LineLength(lines->LineOf(index < 0 ? lines->SelectionStart() : ToWidgetPosition(index)));
    QTextDocument* document = DocumentOf(GetWidget());
    if (!document)
        return static_cast<int>(PlainText().size());
    const int position = index < 0 ? CursorOf(GetWidget()).selectionStart() : ToWidgetPosition(index);
    return document->findBlock(position).length() - 1;
}

void CEdit::LimitText(int maxChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0); }

BOOL CEdit::GetModify() const
{
    QWidget* widget = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isModified();
    QTextDocument* document = DocumentOf(widget);
    return document && document->isModified();
}

void CEdit::SetModify(BOOL modified)
{
    QWidget* widget = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setModified(modified != FALSE);
    else if (QTextDocument* document = DocumentOf(widget))
        document->setModified(modified != FALSE);
}

void CEdit::Clear() { ReplaceSel(""); }

void CEdit::Copy()
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget()))
        plain->copy();
    else if (auto* rich = qobject_cast<QTextEdit*>(GetWidget()))
        rich->copy();
    else if (EditLinesView* lines = LinesOf(GetWidget()))
        lines->CopySelection();
}

void CEdit::Cut()
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->cut();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget()))
        plain->cut();
    else if (auto* rich = qobject_cast<QTextEdit*>(GetWidget()))
        rich->cut();
}

void CEdit::Paste()
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->paste();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget()))
        plain->paste();
    else if (auto* rich = qobject_cast<QTextEdit*>(GetWidget()))
        rich->paste();
}

BOOL CEdit::Undo()
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
    {
        line->undo();
        return TRUE;
    }
    if (QTextDocument* document = DocumentOf(GetWidget()))
    {
        document->undo();
        return TRUE;
    }
    return FALSE;
}

BOOL CEdit::CanUndo() const
{
    QWidget* widget = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isUndoAvailable();
    QTextDocument* document = DocumentOf(widget);
    return document && document->isUndoAvailable();
}

int CEdit::GetFirstVisibleLine() const
{
    QWidget* widget = GetWidget();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->cursorForPosition(QPoint(0, 0)).blockNumber();
    if (EditLinesView* lines = LinesOf(widget))
        return lines->FirstVisibleLine();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
    {
        // The block under the top of the view, inside the document's margins.
        QTextDocument* document = rich->document();
        const qreal margin = document->documentMargin();
        const QPointF top(margin + 1, rich->verticalScrollBar()->value() + margin + 1);
        const int position = document->documentLayout()->hitTest(top, Qt::FuzzyHit);
        return position < 0 ? 0 : document->findBlock(position).blockNumber();
    }
    return 0;
}

void CEdit::GetRect(LPRECT rect) const
{
    if (!rect)
        return;
    QWidget* widget = GetWidget();
    QRect area;
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(widget))
        area = scroll->viewport()->geometry();
    else if (widget)
        area = widget->contentsRect();
    *rect = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

CPoint CEdit::PosFromChar(UINT index) const
{
    QWidget* widget = GetWidget();
    const QString text = PlainText();
    const int length = FromWidgetPosition(static_cast<int>(text.size()));
    if (!widget || static_cast<int>(index) < 0 || static_cast<int>(index) > length)
        return CPoint(-1, -1);
    const int position = ToWidgetPosition(static_cast<int>(index));
    if (auto* line = qobject_cast<QLineEdit*>(widget))
    {
        const QFontMetrics metrics(line->font());
        return CPoint(line->contentsRect().left() + metrics.horizontalAdvance(text.left(position)),
                      line->contentsRect().top());
    }
    const QRect cursor = CursorRectAt(widget, position);
    return CPoint(cursor.left(), cursor.top());
}

void CEdit::ScrollLines(int lines)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    if (!area || lines == 0)
        return;
    QScrollBar* bar = area->verticalScrollBar();
    auto* rich = qobject_cast<QTextEdit*>(area);
    if (!rich)
    {
        // A plain text edit's vertical bar counts lines.
        bar->setValue(bar->value() + lines);
        return;
    }
    // The rich edit scrolls by pixels: its first line in view starts at the top.
    QTextDocument* document = rich->document();
    const int last = std::max(0, document->blockCount() - 1);
    const int target = std::clamp(GetFirstVisibleLine() + lines, 0, last);
    const QTextBlock block = document->findBlockByNumber(target);
    const int top = target == 0 ? 0 : static_cast<int>(document->documentLayout()->blockBoundingRect(block).top());
    bar->setValue(top);
}

void CEdit::LineScroll(int lines, int characters)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    if (!area)
        return;
    ScrollLines(lines);
    QScrollBar* horizontal = area->horizontalScrollBar();
    horizontal->setValue(horizontal->value() + characters * StepOf(area, false));
}

void CEdit::Scroll(bool vertical, UINT request)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    if (!area)
        return;
    // Vertical lines go by text lines; everything else moves the bar.
    if (vertical && (request == SB_LINEUP || request == SB_LINEDOWN))
    {
        ScrollLines(request == SB_LINEUP ? -1 : 1);
        return;
    }
    QScrollBar* bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    ApplyScrollCode(bar, request, StepOf(area, vertical), bar->pageStep());
}

BOOL CEdit::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    QWidget* widget = GetWidget();
    switch (message)
    {
    case EM_CANUNDO:
        *result = CanUndo();
        return TRUE;
    case EM_UNDO:
        *result = !IsReadOnly(widget) && CanUndo() ? Undo() : FALSE;
        return TRUE;
    case WM_CUT:
        if (!IsReadOnly(widget))
            Cut();
        *result = 0;
        return TRUE;
    case WM_COPY:
        Copy();
        *result = 0;
        return TRUE;
    case WM_PASTE:
        if (!IsReadOnly(widget))
            Paste();
        *result = 0;
        return TRUE;
    case WM_CLEAR:
        if (!IsReadOnly(widget))
            Clear();
        *result = 0;
        return TRUE;
    case EM_GETFIRSTVISIBLELINE:
        *result = GetFirstVisibleLine();
        return TRUE;
    case EM_GETRECT:
        GetRect(reinterpret_cast<LPRECT>(lParam));
        *result = 0;
        return TRUE;
    case EM_POSFROMCHAR:
    {
        const CPoint point = PosFromChar(static_cast<UINT>(wParam));
        *result = point.x < 0 ? -1 : MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
        return TRUE;
    }
    case EM_LINESCROLL:
        LineScroll(static_cast<int>(lParam), static_cast<int>(static_cast<LONG_PTR>(wParam)));
        *result = TRUE;
        return TRUE;
    case WM_VSCROLL:
    case WM_HSCROLL:
        Scroll(message == WM_VSCROLL, LOWORD(wParam));
        *result = 0;
        return TRUE;
    case EM_SETREADONLY:
        if (wParam)
            m_dwStyle |= ES_READONLY;
        else
            m_dwStyle &= ~ES_READONLY;
        ApplyStyle();
        *result = TRUE;
        return TRUE;
    case EM_GETSEL:
    {
        int start = 0, end = 0;
        GetSel(start, end);
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        *result = MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
        return TRUE;
    }
    case EM_SETSEL:
        SetSel(static_cast<int>(static_cast<LONG_PTR>(wParam)), static_cast<int>(lParam));
        *result = 0;
        return TRUE;
    case EM_REPLACESEL:
    {
        // A shown-only text takes no replacement.
        if (LinesOf(widget))
        {
            *result = 0;
            return TRUE;
        }
        QString text = QString::fromUtf8(lParam ? reinterpret_cast<const char*>(lParam) : "");
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->insert(text);
        else
        {
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QTextCursor cursor = CursorOf(widget);
            cursor.insertText(text);
            SetCursorOf(widget, cursor);
        }
        *result = 0;
        return TRUE;
    }
    case EM_GETLINECOUNT:
        *result = GetLineCount();
        return TRUE;
    case EM_SCROLLCARET:
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            plain->ensureCursorVisible();
        else if (auto* rich = qobject_cast<QTextEdit*>(widget))
            rich->ensureCursorVisible();
        else if (EditLinesView* lines = LinesOf(widget))
            lines->EnsureVisible(lines->CursorPosition());
        *result = TRUE;
        return TRUE;
    case EM_REQUESTRESIZE:
        *result = 0;
        return TRUE;
    case EM_LINEINDEX:
        *result = LineIndex(static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return TRUE;
    case EM_LINEFROMCHAR:
        *result = LineFromChar(static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return TRUE;
    case EM_LINELENGTH:
        *result = LineLength(static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return TRUE;
    case EM_LIMITTEXT:
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
        *result = 0;
        return TRUE;
    case EM_GETMODIFY:
        *result = GetModify();
        return TRUE;
    case EM_SETMODIFY:
        SetModify(static_cast<BOOL>(wParam));
        *result = 0;
        return TRUE;
    case WM_SETFOCUS:
        NotifyParentCommand(EN_SETFOCUS);
        return FALSE;
    case WM_KILLFOCUS:
        NotifyParentCommand(EN_KILLFOCUS);
        return FALSE;
    default:
        return FALSE;
    }
}
