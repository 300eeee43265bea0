#pragma once
// The libraries of one host that hold a user-defined report catalogue, for the choice of
// the user-defined reports database. The server library is never listed.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CVantrelChangeUserDBBrowseDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelChangeUserDBBrowseDlg)
public:
    static constexpr UINT kTemplate = 4759;
    static constexpr UINT kIcon = 5943;
    static constexpr int kRowLimit = 200;

    CVantrelChangeUserDBBrowseDlg(CWnd* parent, const CString& system, const CString& library);
    ~CVantrelChangeUserDBBrowseDlg() override;

    static CString LibrariesStatement();
    const CString& GetChosenLibrary() const { return m_strLibrary; }

    CVirtualListCtrl m_list;

protected:
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    LRESULT OnRowsArrived(WPARAM wParam, LPARAM lParam);
    // The rows are in: a single library is the choice.
    LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strLibrary;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
};
