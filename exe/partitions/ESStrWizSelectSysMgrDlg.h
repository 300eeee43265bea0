#pragma once
// Asks for the host library and table of a disk mapping and, when the caller gives the
// host's system managers, which connected one to use. OK checks the names (the library
// is created on consent), keeps them for the next run and closes.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CESStrWizSelectSysMgrDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CESStrWizSelectSysMgrDlg)
public:
    static constexpr unsigned kDialog = 803;
    static constexpr unsigned kIcon = 4845;
    static constexpr unsigned kManagerLabel = 2750;
    static constexpr unsigned kManagerList = 2348;
    static constexpr unsigned kTableEdit = 2663;
    static constexpr unsigned kLibraryEdit = 4178;
    static constexpr unsigned kTableLabel = 2664;
    static constexpr unsigned kLibraryLabel = 4179;

    CESStrWizSelectSysMgrDlg(CWnd* parent, const CString& system, const CString& table, const CString& library);

    // "HOST,TYPE,STATUS,USER" each; none leaves the list out.
    std::vector<CString> m_vecSystemManagers;
    CString m_strTableName;
    CString m_strLibName;
    CString m_strSelectedHost;
    CString m_strSelectedUser;

    // The type and status codes' texts; other codes as they are.
    static CString TypeText(const CString& code);
    static CString StatusText(const CString& code);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    void Refuse(const CString& text, unsigned control);

    CVirtualListCtrl m_list;
};
