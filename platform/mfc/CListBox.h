#pragma once
// The list box ("ListBox") on QListWidget; LBN_SELCHANGE follows the user's choice only.
#include "CWnd.h"

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    CString GetWindowClassName() const override { return "ListBox"; }

    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, LPINT items) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, const char* text) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int GetTopIndex() const;
    UINT ControlColorKind() const override { return CTLCOLOR_LISTBOX; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
