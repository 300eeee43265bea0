#pragma once
// Adds a monitored directory of the host's nmon directory monitor, or edits one (a library
// given): checks the values, queues RMVDIRMON of the old entry when editing and ADDDIRMON
// of the new values, starts the queue and closes. An add keeps its values for the next.
#include "VantrelDlg.h"

class CVantrelAddMonitorDirDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelAddMonitorDirDlg)
public:
    CVantrelAddMonitorDirDlg(CWnd* parent, const CString& system, const CString& library, const CString& colPrefix,
                             const CString& ifsDir, const CString& ifsPrefix, const CString& mode,
                             const CString& ifsDays, const CString& dbDays, const CString& mapping);
    ~CVantrelAddMonitorDirDlg() override;

    CString m_strLibraryName;
    CString m_strColPrefix;
    CString m_strIFSDir;
    CString m_strIFSPrefix;
    CString m_strMode;
    CString m_strIFSDays;
    CString m_strDBDays;
    CString m_strMapping;
    BOOL m_bEdit = FALSE;
    CString m_strOldIFSDir;
    CString m_strOldIFSPrefix;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    // The refusal in the message line, the focus on the control.
    void Refuse(const CString& text, unsigned control);
};
