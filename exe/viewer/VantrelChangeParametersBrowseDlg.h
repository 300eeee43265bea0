#pragma once
// Picks the value of a report parameter from the rows of its browse statement, run on
// the report's collection: the first column of the chosen rows as one text for SQL.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CVantrelChangeParametersBrowseDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelChangeParametersBrowseDlg)
public:
    CVantrelChangeParametersBrowseDlg(CWnd* parent, const CString& systemName, const CString& library,
                                      const CString& collection, const CString& sql, const CString& title,
                                      bool numeric, bool singleSelection);
    ~CVantrelChangeParametersBrowseDlg() override;

    CString GetSelection() const { return m_strSelection; }

    static constexpr UINT kListID = 2348;
    CVirtualListCtrl m_lstBrowse;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pDataManager;
    CString m_strLibrary, m_strCollection, m_strSQL, m_strTitle;
    BYTE m_bNumeric;
    BYTE m_bSingleSelection;
    CString m_strSelection;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void PostNcDestroy() override;
    LRESULT OnBrowseFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FreeData();
};
