#pragma once
// Lists the client-access environments and makes the chosen one current; where the
// product allows it, also creates and deletes environments.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

struct NMHDR;

class CVantrelChangeEnvDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelChangeEnvDlg)
public:
    explicit CVantrelChangeEnvDlg(CWnd* parent);

    // Empty, longer than 250 characters or holding a backslash: not an environment name.
    static BOOL IsValidEnvironmentName(const CString& name);

    void FillEnvironmentList();
    void OnCreate();
    void OnDelete();

    CVirtualListCtrl m_listCtrl;
    // The name OK made current.
    CString m_strSelected;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
