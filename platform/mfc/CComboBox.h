#pragma once
// The combo box ("ComboBox") on QComboBox: a drop-down list (CBS_DROPDOWNLIST) or an
// editable combo (CBS_DROPDOWN, CBS_SIMPLE). CBN_SELCHANGE follows the user's choice
// only, as on Windows; SetCurSel sends nothing. The edit part of an editable combo is
// an "Edit" child window with id 1001.
#include "CWnd.h"

#include <vector>

constexpr UINT kComboEditId = 1001;

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CString GetWindowClassName() const override { return "ComboBox"; }

    int AddString(const char* text);
    // AddString for each text, in one insertion unless the box sorts.
    void AddStrings(const std::vector<CString>& texts);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, const char* text) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* text);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int maxChars);
    BOOL SetEditSel(int start, int end);
    int SetDroppedWidth(UINT width);
    UINT ControlColorKind() const override { return CTLCOLOR_EDIT; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
    CString GetWidgetText() const override;
    void SetWidgetText(const CString& text) override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
