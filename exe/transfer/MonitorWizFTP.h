#pragma once
// The monitor wizard's transfer page: the FTP definition the monitor sends its collections
// by, and the Collection Services transfer monitor beside it.
#include "MonitorWizStartPage.h"

class CMonitorWizFTP : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizFTP)
public:
    const CRuntimeClass* GetNextPage() override;
    void FillDefinitionList();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateState();
    // The Actions menu of the selected definition, and its commands through the definition
    // dialog; a delete queues RMVFTPDFN and drops the entry from the list.
    void OnActions();
    void OnDfnView();
    void OnDfnAdd();
    void OnDfnChange();
    void OnDfnDelete();
    void ShowDefinition(const char* handler, const CString& name, BOOL viewOnly);
    DECLARE_MESSAGE_MAP()
};
