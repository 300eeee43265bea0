#pragma once
// The job-wait definition's name (typed, or a stored user definition loaded), description,
// interval and data options, with the view, delete and save-as actions on the host.
#include "VKWizV6Page.h"

#include <map>

class CVKWizBasicOptions : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizBasicOptions)
public:
    // A user definition's name: a host object name that does not begin with Q.
    static bool IsValidUserDefinitionName(const CString& name);

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    LRESULT OnWizardNext() override;

    std::map<CString, CString> m_mapCommands;
    CString m_strDataSummary;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFullSpeedClicked();
    void OnDataConfigureClicked();
    void OnVKDfnActions();
    void OnDefinitionChanged();
    void OnDefinitionDropDown();
    void OnDefinitionView();
    void OnDefinitionDelete();
    void OnDefinitionSaveAs();
    void OnUpdateNamedDefinition(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The name for the actions, trimmed and upper-cased; empty after "Nothing selected".
    CString ActionName();
    void SelectName(const CString& name);
};
