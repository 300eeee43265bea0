#pragma once
// The base of the graph definition sheet's field-list pages: the report and graph they
// edit, the field choice, the page's field list and the description of the chosen field.
#include "GraphDefPage.h"
#include "VirtualCheckBoxListCtrl.h"

#include <initializer_list>

class CComboBox;

inline constexpr int IDC_GRAPHDEF_FIELD_CHOICE = 1205;
inline constexpr int IDC_GRAPHDEF_ADD = 1480;
inline constexpr int IDC_GRAPHDEF_UPDATE = 1164;
inline constexpr int IDC_GRAPHDEF_REMOVE = 1137;
inline constexpr int IDC_GRAPHDEF_FIELD_LIST = 2348;

class CGraphDefFieldPage : public CGraphDefPage
{
    DECLARE_DYNAMIC(CGraphDefFieldPage)
public:
    CGraphDefFieldPage(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph, UINT templateId,
                       const CString& className);

    // The description becomes the chosen entry's caption.
    void OnFieldChoiceChange();
    // Every selected row goes, from the last to the first.
    void OnRemove();
    virtual void UpdateButtons();

    CVirtualCheckBoxListCtrl m_list;
    CString m_strDesc;
    BOOL m_bFilling = FALSE;

protected:
    CComboBox* FieldChoice();
    // The page's field list, without check boxes, with its columns (once).
    void InitFieldList(std::initializer_list<const char*> columns, int width);
    // The field choice filled from the report's offered fields, its first entry chosen.
    void FillFieldChoice();
    // The chosen field entry; empty (and said so) without one.
    CString ChosenEntry();
    int FirstSelectedRow() const;
    // The row whose field (column 0) is the name; -1 when none.
    int RowOf(const CString& name) const;
    // An axis range's check: a refusal goes to the message line naming its control, a
    // minimum above the maximum asks to swap them. FALSE when refused or not swapped.
    BOOL CheckAxisRange(CString& minimum, CString& maximum, bool primary);
    // Remove needs a selected row, Update exactly one.
    void EnableRowButtons();
    // The page's columns of the field written into the row.
    virtual void WriteRow(int row, const CString& name) = 0;
    // Add: the chosen field written into its row, inserted when the list lacks it; the row,
    // -1 without a chosen field. existed: the list held the field already.
    int AddChosenField(bool& existed);
    // Update: the chosen field written over the first selected row; the row, -1 without a
    // chosen field, -2 without a selected row.
    int UpdateSelectedRow();
};
