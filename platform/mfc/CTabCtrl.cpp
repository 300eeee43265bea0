#include "CTabCtrl.h"

#include <QtWidgets/QTabBar>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace
{
QTabBar* Tabs(QWidget* widget) { return qobject_cast<QTabBar*>(widget); }
} // namespace

QWidget* CTabCtrl::CreateWidget(QWidget* parent)
{
    auto* tabs = new QTabBar(parent);
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    return tabs;
}

void CTabCtrl::OnWidgetCreated()
{
    QTabBar* tabs = Tabs(GetWidget());
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [tabs](int index) {
        CWnd* window = CWnd::FromWidget(tabs);
        if (window && index >= 0 && index != tabs->currentIndex())
            window->NotifyParent(TCN_SELCHANGING);
    });
    QObject::connect(tabs, &QTabBar::currentChanged, tabs, [tabs](int) {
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
