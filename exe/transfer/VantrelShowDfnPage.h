#pragma once
// The one page of a collector definition's sheet: a readable summary of the definition
// stored on the host and the add-definition command that makes it. The analyst's own
// job-wait and disk definitions can be changed here: OK removes the stored one and runs
// the edited command.
#include "AppPropertyPage.h"
#include "VantrelEditCtrl.h"

class CVantrelShowDfnPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelShowDfnPage)
public:
    // The parent decides whether the command may be changed; the page keeps no reference to it.
    CVantrelShowDfnPage(const CString& system, int componentType, const CString& definition, CWnd* parent);
    ~CVantrelShowDfnPage() override;

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;

    int m_iComponentType;
    CString m_strDefinitionName;
    BOOL m_bEditable = FALSE;
    CString m_strSummary;
    CString m_strCommand;
    CString m_strLoadedCommand;
    CVantrelEditCtrl m_wndSummary;
    CVantrelEditCtrl m_wndCommand;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The summary and command of the stored definition by its kind; false when it is not read.
    bool ReadDefinition();
};
