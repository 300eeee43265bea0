#include "CComboBox.h"

#include "CEdit.h"

#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <functional>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace
{
QComboBox* Combo(QWidget* widget)
{
    return qobject_cast<QComboBox*>(widget);
}
constexpr int kComboDataRole = Qt::UserRole + 1;

// A drop-down combo box is one line high closed, whatever height it is given: as on
// Windows, the height of its template or of a move is its list's.
class ComboWidget final : public QComboBox
{
public:
    ComboWidget(QWidget* parent, bool simple) : QComboBox(parent), m_bSimple(simple) {}

    void KeepClosedHeight()
    {
        if (!m_bSimple)
            setFixedHeight(sizeHint().height());
    }

    void showPopup() override
    {
        if (CWnd* window = CWnd::FromWidget(this))
            window->NotifyParentCommand(CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (CWnd* window = CWnd::FromWidget(this))
            window->NotifyParentCommand(CBN_CLOSEUP);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QComboBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            KeepClosedHeight();
    }

private:
    bool m_bSimple;
};
} // namespace

QWidget* CComboBox::CreateWidget(QWidget* parent)
{
    const DWORD type = m_dwStyle & 0x3;
    auto* combo = new ComboWidget(parent, type == CBS_SIMPLE);
    combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->KeepClosedHeight();
    return combo;
}

void CComboBox::OnWidgetCreated()
{
    QComboBox* combo = Combo(GetWidget());
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo](int)
                     {
                         if (CWnd* window = CWnd::FromWidget(combo))
                             window->NotifyParentCommand(CBN_SELCHANGE);
                     });
    if (QLineEdit* line = combo->lineEdit())
    {
        QObject::connect(line, &QLineEdit::textEdited, combo,
                         [combo](const QString&)
                         {
                             if (CWnd* window = CWnd::FromWidget(combo))
                                 window->NotifyParentCommand(CBN_EDITCHANGE);
                         });
        // The edit part is a window of its own, as on Windows; it goes with the combo.
        auto* edit = new CEdit;
        edit->SetDeleteWithWindow(true);
        if (!edit->CreateOnWidget(line, kComboEditId, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL))
            delete edit;
    }
}

namespace
{
// Adding items selects none of them, unlike QComboBox, which selects the first item of an
// empty box; an editable box keeps its text.
void AddKeepingNoSelection(QComboBox* combo, const std::function<void()>& add)
{
    const QSignalBlocker block(combo);
    const int current = combo->currentIndex();
    const QString editText = current < 0 && combo->count() == 0 ? combo->currentText() : QString();
    add();
    if (current < 0 && combo->currentIndex() >= 0)
    {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(editText);
    }
}
} // namespace

int CComboBox::AddString(const char* text)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const QString item = QString::fromUtf8(text ? text : "");
    int index = combo->count();
    if (m_dwStyle & CBS_SORT)
        for (index = 0; index < combo->count(); ++index)
            if (QString::compare(combo->itemText(index), item, Qt::CaseInsensitive) > 0)
                break;
    AddKeepingNoSelection(combo, [&] { combo->insertItem(index, item); });
    return index;
}

void CComboBox::AddStrings(const std::vector<CString>& texts)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || texts.empty())
        return;
    if (m_dwStyle & CBS_SORT)
    {
        for (const CString& text : texts)
            AddString(text.GetString());
        return;
    }
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const CString& text : texts)
        items.push_back(text.Q());
    AddKeepingNoSelection(combo, [&] { combo->insertItems(combo->count(), items); });
}

int CComboBox::InsertString(int index, const char* text)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const int at = index < 0 || index > combo->count() ? combo->count() : index;
    const QSignalBlocker block(combo);
    const int current = combo->currentIndex();
    combo->insertItem(at, QString::fromUtf8(text ? text : ""));
    if (current < 0 && combo->currentIndex() >= 0)
        combo->setCurrentIndex(-1);
    return at;
}

int CComboBox::DeleteString(UINT index)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    const QSignalBlocker block(combo);
    combo->removeItem(static_cast<int>(index));
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* combo = Combo(GetWidget()))
    {
        const QSignalBlocker block(combo);
        combo->clear();
    }
}

int CComboBox::GetCount() const
{
    QComboBox* combo = Combo(GetWidget());
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    // An editable combo whose text no longer matches its item has no selection.
    if (combo->isEditable() && combo->currentIndex() >= 0 &&
        combo->currentText() != combo->itemText(combo->currentIndex()))
        return CB_ERR;
    return combo->currentIndex();
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const QSignalBlocker block(combo);
    if (index < 0 || index >= combo->count())
    {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    QComboBox* combo = Combo(GetWidget());
    text = combo && index >= 0 && index < combo->count() ? CString(combo->itemText(index)) : CString();
}

int CComboBox::GetLBTextLen(int index) const
{
    QComboBox* combo = Combo(GetWidget());
    return combo && index >= 0 && index < combo->count() ? static_cast<int>(combo->itemText(index).size()) : CB_ERR;
}

int CComboBox::FindString(int startAfter, const char* text) const
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const QString prefix = QString::fromUtf8(text ? text : "");
    const int n = combo->count();
    for (int step = 1; step <= n; ++step)
    {
        const int i = (startAfter + step + n) % n;
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, const char* text) const
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return CB_ERR;
    const QString wanted = QString::fromUtf8(text ? text : "");
    const int n = combo->count();
    for (int step = 1; step <= n; ++step)
    {
        const int i = (startAfter + step + n) % n;
        if (QString::compare(combo->itemText(i), wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int startAfter, const char* text)
{
    const int index = FindString(startAfter, text);
    return index == CB_ERR ? CB_ERR : SetCurSel(index);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data), kComboDataRole);
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(index, kComboDataRole).toULongLong());
}

void CComboBox::ShowDropDown(BOOL show)
{
    if (QComboBox* combo = Combo(GetWidget()))
        show ? combo->showPopup() : combo->hidePopup();
}

BOOL CComboBox::GetDroppedState() const
{
    QComboBox* combo = Combo(GetWidget());
    return combo && combo->view() && combo->view()->isVisible() ? TRUE : FALSE;
}

BOOL CComboBox::LimitText(int maxChars)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || !combo->lineEdit())
        return FALSE;
    // The limit holds for what the user types; an item picked from the list shows whole,
    // as on Windows (a validator is not applied to the text the box sets itself).
    QLineEdit* edit = combo->lineEdit();
    edit->setMaxLength(32767);
    if (maxChars > 0)
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^.{0,%1}$").arg(maxChars),
                               QRegularExpression::DotMatchesEverythingOption),
            edit));
    else
        edit->setValidator(nullptr);
    return TRUE;
}

BOOL CComboBox::SetEditSel(int start, int end)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || !combo->lineEdit())
        return FALSE;
    QLineEdit* edit = combo->lineEdit();
    if (start < 0)
        edit->deselect();
    else
        edit->setSelection(start, (end < 0 ? static_cast<int>(edit->text().size()) : end) - start);
    return TRUE;
}

int CComboBox::SetDroppedWidth(UINT width)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo || !combo->view())
        return CB_ERR;
    combo->view()->setMinimumWidth(static_cast<int>(width));
    return static_cast<int>(width);
}

CString CComboBox::GetWidgetText() const
{
    QComboBox* combo = Combo(GetWidget());
    return combo ? CString(combo->currentText()) : CString();
}

void CComboBox::SetWidgetText(const CString& text)
{
    QComboBox* combo = Combo(GetWidget());
    if (!combo)
        return;
    if (combo->isEditable())
        combo->setEditText(text.Q());
    else
        SetCurSel(combo->findText(text.Q(), Qt::MatchFixedString));
}

BOOL CComboBox::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case CB_GETCOUNT:
        *result = GetCount();
        return TRUE;
    case CB_GETCURSEL:
        *result = GetCurSel();
        return TRUE;
    case CB_SETCURSEL:
        *result = SetCurSel(static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return TRUE;
    case CB_ADDSTRING:
        *result = AddString(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case CB_RESETCONTENT:
        ResetContent();
        *result = 0;
        return TRUE;
    case CB_SETMINVISIBLE:
        if (QComboBox* combo = Combo(GetWidget()); combo && static_cast<int>(wParam) > 0)
        {
            combo->setMaxVisibleItems(static_cast<int>(wParam));
            *result = TRUE;
        }
        else
            *result = FALSE;
        return TRUE;
    case CB_GETMINVISIBLE:
        *result = Combo(GetWidget()) ? Combo(GetWidget())->maxVisibleItems() : 0;
        return TRUE;
    case WM_SETFOCUS:
        NotifyParentCommand(CBN_SETFOCUS);
        return FALSE;
    case WM_KILLFOCUS:
        NotifyParentCommand(CBN_KILLFOCUS);
        return FALSE;
    default:
        return FALSE;
    }
}
