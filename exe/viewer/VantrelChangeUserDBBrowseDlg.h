#pragma once
// The libraries of one host that hold a user-defined report catalogue, for the choice of
// the user-defined reports database. The server library is never listed.
#include "ListBrowseDlg.h"

class CVantrelChangeUserDBBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CVantrelChangeUserDBBrowseDlg)
public:
    static constexpr UINT kTemplate = 4759;
    static constexpr UINT kIcon = 5943;
    static constexpr int kRowLimit = 200;

    CVantrelChangeUserDBBrowseDlg(CWnd* parent, const CString& system, const CString& library);

    static CString LibrariesStatement();
    const CString& GetChosenLibrary() const { return m_strLibrary; }

protected:
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    // The rows are in: a single library is the choice.
    LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strLibrary;
};
