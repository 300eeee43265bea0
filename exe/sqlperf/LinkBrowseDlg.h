#pragma once
// The QRO hashes a plan-cache snapshot and a job-wait collection both hold, with the
// collection's processor time and asynchronous reads per hash, most processor time first;
// OK returns the selected hashes joined by ", ".
#include "ListBrowseDlg.h"

class CLinkBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CLinkBrowseDlg)
public:
    CLinkBrowseDlg(const CString& system, const CString& library, const CString& collection,
                   const CString& snapshotLibrary, const CString& snapshotTable, CWnd* parent);

    CString m_strVKLibrary;
    CString m_strVKCollection;
    CString m_strSnapshotLibrary;
    CString m_strSnapshotTable;
    CString m_strSelectedQROHashes;
    CString m_strDescription = "Select the QRO hashes to link.";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void RunQuery();
    void OnSelectAll();
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    DECLARE_MESSAGE_MAP()
};
