#pragma once
// A check-box list of the Collection Services data categories the host's release offers;
// after IDOK the chosen keywords, each followed by a blank, or "Default" for all.
#include "VantrelDlg.h"
#include "VirtualCheckBoxListCtrl.h"

#include <vector>

class CZYVCreateColSelectDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CZYVCreateColSelectDlg)
public:
    struct Category
    {
        const char* keyword;
        const char* description;
        int aboveRelease; // offered when the host's release number is above it; 0 always
    };
    static const std::vector<Category>& Categories();

    CZYVCreateColSelectDlg(CWnd* owner, const CString& system, const CString& categories);

    CString m_strCategories;
    CVirtualCheckBoxListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnCheckAll();
    void OnUncheckAll();
    void OnToggle();
    DECLARE_MESSAGE_MAP()

private:
    void CheckAll(BOOL check);
};
