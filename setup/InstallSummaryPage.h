#pragma once
// The wizard's last page, "Summary": the client build, the selected server images and
// their systems, the run's thread limit, restore-error choice and log folder; Finish
// checks the limit and the hosts' releases before the install starts.
#include "VantrelWizPage.h"

class CInstallSummaryPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallSummaryPage)
public:
    explicit CInstallSummaryPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    BOOL IsLastPage() override { return TRUE; }
    void DoDataExchange(CDataExchange* dx) override;

    // The systems of the list that cannot take the selected images: "T (V7R4M0), \r\n"
    // each, and their count.
    CString UnsupportedSystems(int& count);
    // "V7R4M0" of a system text ("HOST" or "HOST (alias)"), "" without a release.
    static CString HostReleaseText(const CString& systemText);

    CString m_strText1;
    CString m_strText2;
    CString m_strClientText;
    int m_nInstallType = 0;

    DECLARE_MESSAGE_MAP()
};
