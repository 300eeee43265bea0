#pragma once
// The parameters of an opened report that the analyst may change: one row each with its
// label from PARMPROMPTER, its value and, when the table has a browse statement for it,
// a browse button. OK checks the values, puts them into the definition and prepares it anew.
#include "VantrelCStatic.h"
#include "VantrelDlg.h"

#include <array>
#include <vector>

class CVantrelQueryDefinition;

class CVantrelChangeParametersDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelChangeParametersDlg)
public:
    // promptMissingOnly: the dialog shows only when a listed parameter has no value.
    CVantrelChangeParametersDlg(CVantrelQueryDefinition* definition, int componentType, CWnd* parent,
                                bool promptMissingOnly);

    struct ParameterRow
    {
        CString label;
        CString value;
        CString browseSQL;
        CString browseTitle;
        CString browseNumeric;
        CString browseSingle;
        CVantrelCStatic labelCtrl;
    };
    // Control ids of a row: label, edit, browse button.
    static UINT LabelID(int row);
    static UINT EditID(int row);
    static UINT BrowseID(int row);
    static constexpr UINT kShowNamesID = 1350;

    CVantrelQueryDefinition* m_pDefinition;
    int m_iComponentType;
    BYTE m_bPromptMissingOnly;
    int m_bShowParameterNames = FALSE;
    BYTE m_bClosedAtInit = FALSE;
    std::vector<CString> m_arrParameters;
    std::array<ParameterRow, 10> m_rows;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInitStart() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void LoadParameters();
    void OnShowNames() { LoadParameters(); }
    void OnBtn1() { Browse(0, "CVantrelChangeParametersDlg::OnBtn1"); }
    void OnBtn2() { Browse(1, "CVantrelChangeParametersDlg::OnBtn2"); }
    void OnBtn3() { Browse(2, "CVantrelChangeParametersDlg::OnBtn3"); }
    void OnBtn4() { Browse(3, "CVantrelChangeParametersDlg::OnBtn4"); }
    void OnBtn5() { Browse(4, "CVantrelChangeParametersDlg::OnBtn5"); }
    void OnBtn6() { Browse(5, "CVantrelChangeParametersDlg::OnBtn6"); }
    void OnBtn7() { Browse(6, "CVantrelChangeParametersDlg::OnBtn7"); }
    void OnBtn8() { Browse(7, "CVantrelChangeParametersDlg::OnBtn8"); }
    void OnBtn9() { Browse(8, "CVantrelChangeParametersDlg::OnBtn9"); }
    void OnBtn10() { Browse(9, "CVantrelChangeParametersDlg::OnBtn10"); }
    DECLARE_MESSAGE_MAP()

private:
    void Browse(int row, const char* function);
    void ApplyPrompterRows();
    int ShownCount() const;
    bool m_bLoading = false;
    bool m_bInitPending = false;
    // Loading ended the dialog before it showed.
    void CloseAtInit();
};
