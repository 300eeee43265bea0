#pragma once
// The wizard's "Options" page: what is installed, server and client, server only or
// client only; leaving it sets the run's install type.
#include "VantrelWizPage.h"

class CInstallOptionsPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallOptionsPage)
public:
    explicit CInstallOptionsPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL OnSetActive() override;
    const CRuntimeClass* GetNextPage() override;
    void OnLeavingPage() override { SaveToWizData(); }
    BOOL SaveData() override { return SaveToWizData(); }
    BOOL SaveToWizData();
    void DoDataExchange(CDataExchange* dx) override;

    // 0 server and client, 1 server only, 2 client only.
    int m_nChoice = 0;

    DECLARE_MESSAGE_MAP()
};
