#pragma once
// The modal dialog that keeps a list's report, as changed in its window, as a user-defined
// report of the report catalogue: the name it is saved under, the component, and whether
// the catalogue entry the report came from is replaced. The catalogue's query save writes it.
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "VantrelDlg.h"

class CVantrelQueryDefinition;
class ReportDefinitionLink;

class CVantrelSaveQueryDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSaveQueryDlg)
public:
    static constexpr int kMaxNameLength = 250;

    CVantrelSaveQueryDlg(CVantrelQueryDefinition* pDefinition, CWnd* pParent);

    // The component types of the list, in their order; the last two in internal mode only.
    static std::vector<int> ComponentTypes(bool internalMode);
    // The name the definition starts the dialog with.
    static CString StartName(const CVantrelQueryDefinition& definition);

    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CString m_strName;
    int m_iReplace = 0;
    CString m_strCatalogText;
    CString m_strSystemText;
    int m_iReportRelease = 0;
    CEdit m_wndName;
    CComboBox m_wndComponent;

protected:
    // A dialog of the same controls on its own template and icon (the graph save's).
    CVantrelSaveQueryDlg(UINT templateId, UINT icon, CVantrelQueryDefinition* pDefinition, CWnd* pParent);
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    // What the save needs, the text without it, the save itself and its success text.
    virtual bool HasDefinitions() const { return m_pDefinition != nullptr; }
    virtual CString MissingText() const { return "Query definition is NULL"; }
    virtual BOOL Save(ReportDefinitionLink& link);
    virtual CString SavedText() const { return "Saved query definition '" + m_strName + "' successfully"; }

private:
    UINT m_nIcon;
};
