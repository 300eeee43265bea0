#pragma once
// One library of a host picked from the host's schemas, filtered by a generic name typed in
// the dialog. The create-table dialog opens it from its library field.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CVantrelBrowseLibrariesDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelBrowseLibrariesDlg)
public:
    static constexpr UINT kTemplate = 4653;
    static constexpr int kFilterField = 4106;
    static constexpr int kListButton = 2391;
    static constexpr int kList = 2348;
    static constexpr const char* kInvalidFilter = "The filter provided is invalid.  It must be either be blank to show "
                                                  "all libraries or a generic library name.";
    static constexpr const char* kNoneSelected = "Please select a library before closing this window.";

    CVantrelBrowseLibrariesDlg(const CString& system, const CString& filter, CWnd* parent);
    ~CVantrelBrowseLibrariesDlg() override;

    // The dialogs below the host actions browse libraries through this dialog.
    static void Install();
    // A blank or generic filter (trimmed, upper case); false for any other text.
    static bool IsValidFilter(const CString& filter);
    // The schemas whose names begin with the filter's text before its "*", in the order given.
    static CString LibrariesStatement(const CString& filter, const CString& orderBy);
    const CString& GetSelectedLibrary() const { return m_strSelected; }

    CVirtualListCtrl m_list;
    CString m_strFilter;

protected:
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnApply();
    LRESULT OnRowsArrived(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strSelected;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
};
