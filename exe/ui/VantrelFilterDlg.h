#pragma once
// The modeless dialog in which the user builds the row filter of an open report: a list
// of conditions (field, operator, value, AND/OR, parentheses) kept in the report
// definition, which turns them into the outer GUI_FILTER query when Apply runs the
// report again. The report list it serves selects fields and picks values into it.
#include "CComboBox.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <functional>

class CFilterCriteria;
class CVantrelQueryDefinition;
class CVirtualList;

class CVantrelFilterDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelFilterDlg)
public:
    static constexpr const char* kNoData =
        "The data behind this interface is no longer available.  Reopen and try again.";
    static constexpr const char* kUpdateNeedsOneRow =
        "The update option is only valid if a single selection is made in the list.";

    CVantrelFilterDlg(CWnd* pParent, CVantrelQueryDefinition* pDefinition, CVirtualList* pList,
                      const CString& strField);
    ~CVantrelFilterDlg() override;

    // Selects the field as the user would pick it, and the first filter row of it.
    void SelectField(CString strName);
    // A value picked from the data goes into the value field (ranges and lists grow).
    void AppendValue(const CString& strValue);
    // Unless a pick is under way: the value and the picked range are cleared.
    void ResetValue();
    // Stores the filters into the report's statement and runs the report again.
    void Apply();
    BOOL DestroyWindow() override;

    CVantrelQueryDefinition* m_pDefinition;
    CVirtualList* m_pList;
    // The window the dialog was opened for; a graph view runs its report after Apply.
    HWND m_hOpenedFor = nullptr;
    CString m_strField;
    // Set before creation by a window that offers its own fields (the graph legend); each
    // entry's item data is a field definition index. Without it every field definition is listed.
    std::function<void(CComboBox&)> m_fillFieldCombo;
    CVirtualListCtrl m_wndList;
    int m_iCaseSensitive;
    int m_nPickedCount = 0;
    CString m_strFirstPicked;
    int m_iAdvanced;
    CString m_strValue;
    int m_iRadioType;
    CComboBox m_wndField;
    CComboBox m_wndOperator;

protected:
    DECLARE_MESSAGE_MAP()
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;

    void OnAdd();
    void OnParentheses();
    void OnClearAll();
    void OnUpdate();
    void OnRemove();
    void OnAdvanced();
    void OnFieldChanged();
    void OnOperatorChanged();
    void OnListItemChanged(NMHDR* pHeader, LRESULT* pResult);
    void OnGetMinMaxInfo(MINMAXINFO* info);

private:
    bool IsDefinitionValid() const;
    void SavePreferences();
    // The field entry's definition index, -1 when no entry is chosen or none begins with
    // the typed text.
    int SelectedFieldIndex() const;
    bool IsSelectedFieldNumeric() const;
    void FillOperators(bool numeric);
    void RefreshOperatorTexts();
    void RefreshButtons();
    void FillList();
    void RedrawReport();
    // Add runs Update instead: simple mode, rows selected, a field entry chosen and the
    // first selected row's field equal to the field text.
    bool AddMeansUpdate();
    // The filter the controls describe; FALSE when none can be built. With a value given
    // that value is used; the selected row's parentheses only when asked for.
    BOOL BuildFilter(CFilterCriteria& filter, bool withRowParentheses, const CString* pValue);
    bool IsDuplicate(const CFilterCriteria& filter) const;
    std::vector<int> SelectedRows() const;
    // The window's height in a mode: in simple mode down to just below the top of the
    // example row, in advanced mode four times the example row's offset.
    int ModeHeight(bool advanced) const;

    BOOL m_bSuppress = FALSE;
    // Raised while the advanced check box moves the window's bottom edge.
    BOOL m_bModeMove = FALSE;
    CRect m_rectFull;
};
