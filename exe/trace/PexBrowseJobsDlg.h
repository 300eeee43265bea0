#pragma once
// The jobs and threads a trace collection recorded (the catalogue's report 400 of the
// collection category), of which the analyst picks one or several for an analysis: OK
// writes them into the caller's record.
#include "ListBrowseDlg.h"
#include "TraceResourceIds.h"

class CPexBrowseJobsParms;

class CPexBrowseJobsDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CPexBrowseJobsDlg)
public:
    static constexpr UINT kTemplate = IDD_PEX_BROWSE_JOBS;
    static constexpr const char* kJobsReport = "400";
    static constexpr const char* kSelectJob = "Please select a job before continuing.";

    CPexBrowseJobsDlg(CWnd* owner, CPexBrowseJobsParms* parms, const CString& library, const CString& collection,
                      const CString& dataSource, BOOL flag);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    CString Cell(const char* column, long row);

    CPexBrowseJobsParms* m_pParms = nullptr;
    CString m_strLibrary;
    CString m_strCollection;
    CString m_strDataSource;
};
