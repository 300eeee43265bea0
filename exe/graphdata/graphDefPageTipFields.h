#pragma once
// The Flyover page of the graph definition sheet: the fields whose values the tip over a
// bar shows, each with the description used as its label. Add takes at most ten; a save
// keeps at most twenty.
#include "AppPropertyPage.h"
#include "VirtualCheckBoxListCtrl.h"

class CVantrelGraphDefinition;
class CVantrelQueryDefinition;

inline constexpr UINT IDD_GRAPHDEF_TIPFIELDS = 3306;
inline constexpr int IDC_GRAPHDEF_FIELD_CHOICE = 1205;
inline constexpr int IDC_GRAPHDEF_ADD = 1480;
inline constexpr int IDC_GRAPHDEF_DESCRIPTION = 4073;
inline constexpr int IDC_GRAPHDEF_UPDATE = 1164;
inline constexpr int IDC_GRAPHDEF_REMOVE = 1137;
inline constexpr int IDC_GRAPHDEF_FIELD_LIST = 2348;

class CGraphDefPageTipFields : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CGraphDefPageTipFields)
public:
    CGraphDefPageTipFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void UpdateButtons();
    void OnFieldChoiceChange();
    void OnAdd();
    void OnUpdate();
    void OnRemove();
    void OnFieldListItemChanged(NMHDR* notify, LRESULT* result);

    CVantrelQueryDefinition* m_pQueryDef;
    CVantrelGraphDefinition* m_pGraphDef;
    CVirtualCheckBoxListCtrl m_list;
    CString m_strDesc;
    BOOL m_bFilling = FALSE;
    BOOL m_bShown = FALSE;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox* FieldChoice();
    // The chosen field entry; empty (and said so) without one.
    CString ChosenEntry();
    int RowOf(const CString& name);
};
