#pragma once
// Names the table a new plan-cache snapshot is written to: its library (remembered for the
// next time), table and text. OK checks the names, makes sure the library exists and asks
// before an existing table is replaced; the caller then dumps the plan cache into it.
#include "VantrelDlg.h"

class CPCCreateSnapshotDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPCCreateSnapshotDlg)
public:
    static constexpr const char* kLibraryPreference = "PCSnapshotLib";

    CPCCreateSnapshotDlg(CWnd* owner, const CString& system);

    CString m_strLibrary;
    CString m_strTable;
    CString m_strInfo = "This creates a plan cache snapshot into the desired table.  If the table already exists, it "
                        "will be replaced.";
    CString m_strText = "PLAN CACHE";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
