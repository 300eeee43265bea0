#pragma once
// The tab control ("SysTabControl32") on QTabBar. A change by the user sends
// TCN_SELCHANGING then TCN_SELCHANGE; SetCurSel sends neither. With TCS_OWNERDRAWFIXED the
// control draws the tabs' frames and the parent each tab's inside (WM_DRAWITEM, which
// comes back to DrawItem unless the parent handles it).
#include "CWnd.h"

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CString GetWindowClassName() const override { return "SysTabControl32"; }
    using CWnd::Create;
    using CWnd::CreateEx;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, const char* text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    CString GetItemText(int index) const;
    BOOL SetItemText(int index, const char* text);
    BOOL GetItemRect(int index, LPRECT rect) const;
    // TCM_GETITEM: the text (TCIF_TEXT) into the caller's buffer, cut to cchTextMax - 1 bytes.
    BOOL GetItem(int index, TCITEM* item) const;
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
    void ApplyStyle() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
