#pragma once
// The QRO hashes a plan-cache snapshot and a job-wait collection both hold, with the
// collection's processor time and asynchronous reads per hash, most processor time first;
// OK returns the selected hashes joined by ", ".
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <memory>

class CODBCDataManager;
class CPlanCacheDataDefinition;

class CLinkBrowseDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CLinkBrowseDlg)
public:
    CLinkBrowseDlg(const CString& system, const CString& library, const CString& collection,
                   const CString& snapshotLibrary, const CString& snapshotTable, CWnd* parent);
    ~CLinkBrowseDlg() override;

    CString m_strVKLibrary;
    CString m_strVKCollection;
    CString m_strSnapshotLibrary;
    CString m_strSnapshotTable;
    CString m_strSelectedQROHashes;
    CString m_strDescription = "Select the QRO hashes to link.";
    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void RunQuery();
    void OnSelectAll();
    void OnOK() override;
    LRESULT OnRowsArrived(WPARAM wParam, LPARAM lParam);
    void InitResizeLayout(BOOL bFirstPass) override;
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CPlanCacheDataDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
};
