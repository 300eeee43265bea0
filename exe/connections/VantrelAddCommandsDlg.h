#pragma once
// Collects work for the background queues: SQL statements (separated by semicolons) or
// CL commands (one a line), and the systems to run them on (separated by commas). The
// status views split and queue the texts after OK; the last system text is remembered.
#include "VantrelDlg.h"

class CVantrelAddCommandsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelAddCommandsDlg)
public:
    CVantrelAddCommandsDlg(const CString& systems, BOOL sql, const CString& commands, CWnd* parent);
    ~CVantrelAddCommandsDlg() override;

    static constexpr const char* kSystemsPreference = "CVantrelAddCommandsDlg_m_strSystemName";

    CString m_strCommands;
    BOOL m_bSQL;

    void OnBrowseSystems();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnSystemsChanged();
    DECLARE_MESSAGE_MAP()
};
