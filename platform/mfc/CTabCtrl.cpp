#include "CTabCtrl.h"

#include "CDC.h"

#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace
{
QTabBar* Tabs(QWidget* widget)
{
    return qobject_cast<QTabBar*>(widget);
}

// Draws the tab frames itself and asks the parent for each tab's inside while the control
// has TCS_OWNERDRAWFIXED.
class OwnerDrawTabBar final : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CWnd* control = CWnd::FromWidget(this);
        CWnd* parent = control ? control->GetParent() : nullptr;
        if (!parent || !(control->GetStyle() & TCS_OWNERDRAWFIXED))
        {
            QTabBar::paintEvent(event);
            return;
        }
        const HWND hWnd = control->GetSafeHwnd();
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i)
        {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            option.text.clear();
            option.icon = QIcon();
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
        }
        for (int i = 0; i < count() && IsWindow(hWnd); ++i)
        {
            // Every item starts from a fresh context: no colours or fonts of the one before.
            painter.save();
            CDC dc(&painter);
            const QRect r = tabRect(i);
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_TAB;
            item.CtlID = static_cast<UINT>(control->GetDlgCtrlID());
            item.itemID = static_cast<UINT>(i);
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = i == currentIndex() ? ODS_SELECTED : 0;
            item.hwndItem = hWnd;
            item.hDC = dc.GetSafeHdc();
            item.rcItem = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
            parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            painter.restore();
        }
    }
};
} // namespace

QWidget* CTabCtrl::CreateWidget(QWidget* parent)
{
    auto* tabs = new OwnerDrawTabBar(parent);
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    return tabs;
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, "", style, rect, parent, id);
}

BOOL CTabCtrl::CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::CreateEx(exStyle, nullptr, "", style, rect, parent, id);
}

void CTabCtrl::OnWidgetCreated()
{
    QTabBar* tabs = Tabs(GetWidget());
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs,
                     [tabs](int index)
                     {
                         CWnd* window = CWnd::FromWidget(tabs);
                         if (window && index >= 0 && index != tabs->currentIndex())
                             window->NotifyParent(TCN_SELCHANGING);
                     });
    QObject::connect(tabs, &QTabBar::currentChanged, tabs,
                     [tabs](int)
                     {
                         if (CWnd* window = CWnd::FromWidget(tabs))
                             window->NotifyParent(TCN_SELCHANGE);
                     });
}

LONG CTabCtrl::InsertItem(int index, const char* text)
{
    QTabBar* tabs = Tabs(GetWidget());
    if (!tabs)
        return -1;
    const QSignalBlocker block(tabs);
    return tabs->insertTab(index, QString::fromUtf8(text ? text : ""));
}

BOOL CTabCtrl::DeleteItem(int index)
{
    QTabBar* tabs = Tabs(GetWidget());
    if (!tabs || index < 0 || index >= tabs->count())
        return FALSE;
    const QSignalBlocker block(tabs);
    tabs->removeTab(index);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    QTabBar* tabs = Tabs(GetWidget());
    if (!tabs)
        return FALSE;
    const QSignalBlocker block(tabs);
    while (tabs->count() > 0)
        tabs->removeTab(0);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    QTabBar* tabs = Tabs(GetWidget());
    return tabs ? tabs->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    QTabBar* tabs = Tabs(GetWidget());
    return tabs ? tabs->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    QTabBar* tabs = Tabs(GetWidget());
    if (!tabs || index < 0 || index >= tabs->count())
        return -1;
    const int old = tabs->currentIndex();
    const QSignalBlocker block(tabs);
    tabs->setCurrentIndex(index);
    return old;
}

CString CTabCtrl::GetItemText(int index) const
{
    QTabBar* tabs = Tabs(GetWidget());
    return tabs ? CString(tabs->tabText(index)) : CString();
}

BOOL CTabCtrl::SetItemText(int index, const char* text)
{
    QTabBar* tabs = Tabs(GetWidget());
    if (!tabs || index < 0 || index >= tabs->count())
        return FALSE;
    tabs->setTabText(index, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const
{
    QTabBar* tabs = Tabs(GetWidget());
    if (!tabs || !rect || index < 0 || index >= tabs->count())
        return FALSE;
    const QRect r = tabs->tabRect(index);
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

void CTabCtrl::ApplyStyle()
{
    CWnd::ApplyStyle();
    if (QWidget* widget = GetWidget())
        widget->update();
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const
{
    return const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETITEM, static_cast<WPARAM>(index),
                                                    reinterpret_cast<LPARAM>(item))
               ? TRUE
               : FALSE;
}

BOOL CTabCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != TCM_GETITEM)
        return CWnd::HandleControlMessage(message, wParam, lParam, result);
    auto* item = reinterpret_cast<TCITEM*>(lParam);
    const int index = static_cast<int>(wParam);
    *result = FALSE;
    if (!item || index < 0 || index >= GetItemCount())
        return TRUE;
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0)
    {
        const QByteArray text = GetItemText(index).Q().toUtf8();
        const size_t length =
            std::min<size_t>(static_cast<size_t>(text.size()), static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, text.constData(), length);
        item->pszText[length] = '\0';
    }
    *result = TRUE;
    return TRUE;
}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_DRAWITEM || !lParam || !(m_dwStyle & TCS_OWNERDRAWFIXED))
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result)
        *result = TRUE;
    return TRUE;
}
