#pragma once
// The page of the debug log sheet: the log file's path and its whole text, read once when
// the page opens, in a read-only rich edit that follows the user's font when asked to.
#include "AppPropertyPage.h"
#include "VantrelRichEditCtrl.h"

class CVantrelDebugLogPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelDebugLogPage)
public:
    explicit CVantrelDebugLogPage(const CString& path);
    ~CVantrelDebugLogPage() override;

    BOOL OnInitDialog() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void DoDataExchange(CDataExchange* pDX) override;
    CRichEditCtrl* GetRichEditCtrl() override { return &m_wndLog; }
    void OnOK() override;

    CString m_strPath;
    CString m_strText;
    CVantrelRichEditCtrl m_wndLog;
};
