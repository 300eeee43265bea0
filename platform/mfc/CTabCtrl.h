#pragma once
// The tab control ("SysTabControl32") on QTabBar. A change by the user sends
// TCN_SELCHANGING then TCN_SELCHANGE; SetCurSel sends neither.
#include "CWnd.h"

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CString GetWindowClassName() const override { return "SysTabControl32"; }
    LONG InsertItem(int index, const char* text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    CString GetItemText(int index) const;
    BOOL SetItemText(int index, const char* text);
    BOOL GetItemRect(int index, LPRECT rect) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
};
