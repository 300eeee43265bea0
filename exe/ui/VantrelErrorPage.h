#pragma once
// The page of the error sheet: the message, the system or local data source it
// concerns, a detail text and, for an error of a host job, the job's job log.
#include "AppPropertyPage.h"
#include "VantrelEditCtrl.h"

class CVantrelErrorPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelErrorPage)
public:
    // A qualified job name: name, user and number, 10 + 10 + 6 characters.
    static constexpr int kQualifiedJobLength = 26;

    CVantrelErrorPage(const CString& strMessage, const CString& strDetail, UINT nIconID, const CString& strSystemName,
                      const CString& strJob);

    void InitResizeLayout(BOOL bFirstPass) override;
    // The message with the line of its system or data source, unless it names it already.
    static CString MessageWithSource(const CString& strMessage, const CString& strSystemName);

    CVantrelEditCtrl m_editDetail;
    CString m_strMessage;
    CString m_strDetail;
    CString m_strJob;
    UINT m_nIconID;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnJobLog();
    DECLARE_MESSAGE_MAP()
};
