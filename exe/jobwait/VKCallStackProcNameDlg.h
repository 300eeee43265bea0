#pragma once
// The full name of one procedure of a call stack, in a small modeless window of its own
// over the call-stack list.
#include "VantrelDlg.h"
#include "VantrelEditCtrl.h"

class CVKCallStackProcNameDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVKCallStackProcNameDlg)
public:
    static constexpr UINT kTemplateID = 3276;
    static constexpr int kNameEdit = 1788;

    // Made modeless over the parent at once.
    CVKCallStackProcNameDlg(const CString& strProcName, CWnd* pParent);

    void SetProcName(const CString& strProcName);
    const CString& GetProcName() const { return m_strProcName; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strProcName;
    CVantrelEditCtrl m_editName;
};
