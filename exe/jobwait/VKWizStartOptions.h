#pragma once
// The job-wait start wizard's choice of a stored definition, the collection's name and
// library, its description, interval and schedule, checked against the host at Next.
#include "VKWizV6Page.h"

#include <map>

class CVKWizStartOptions : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizStartOptions)
public:
    // The interval a collection may have: a number text from 0.1 to 3600 seconds.
    static bool IsValidInterval(const CString& text);

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    LRESULT OnWizardNext() override;
    void FillDefinitionList();

    // Each listed definition's stored command.
    std::map<CString, CString> m_mapCommands;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFullSpeedClicked();
    void OnScheduleConfigureClicked();
    void OnDefinitionChanged();
    void OnColTypeChanged();
    void OnVKDfnActions();
    void OnVKDfnView();
    void OnVKDfnAdd();
    void OnVKDfnChange();
    void OnVKDfnReloadKVD();
    void OnDefinitionDelete();
    DECLARE_MESSAGE_MAP()

private:
    void OpenDefinitionWizard(const char* handler, bool change);
    void EnableNameAndInterval();
};
