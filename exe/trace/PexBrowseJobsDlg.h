#pragma once
// The jobs and threads a trace collection recorded (the catalogue's report 400 of the
// collection category), of which the analyst picks one or several for an analysis: OK
// writes them into the caller's record.
#include "ODBCDialogDataSource.h"
#include "TraceResourceIds.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <memory>

class CODBCDataManager;
class CPexBrowseJobsParms;
class CPexDataDefinition;

class CPexBrowseJobsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexBrowseJobsDlg)
public:
    static constexpr UINT kTemplate = IDD_PEX_BROWSE_JOBS;
    static constexpr const char* kJobsReport = "400";
    static constexpr const char* kSelectJob = "Please select a job before continuing.";

    CPexBrowseJobsDlg(CWnd* owner, CPexBrowseJobsParms* parms, const CString& library, const CString& collection,
                      const CString& dataSource, BOOL flag);
    ~CPexBrowseJobsDlg() override;

    CODBCDataManager* GetListDataManager() const { return m_pManager.get(); }
    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    IDialogDataSource* GetDataManager() override { return m_pManager ? &m_source : nullptr; }
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    LRESULT OnRowsArrived(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString Cell(const char* column, long row);

    CPexBrowseJobsParms* m_pParms = nullptr;
    CString m_strLibrary;
    CString m_strCollection;
    CString m_strDataSource;
    std::unique_ptr<CPexDataDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
    CODBCDialogDataSource m_source{nullptr};
};
