#pragma once
// The values a plan-cache snapshot or SQL monitor collection holds for one search kind,
// from the catalogue's browse query of that kind, to pick instead of typing. OK returns the
// first column of the selected rows: quoted and joined by ", ", or for the statement-text
// kind the one row's text.
#include "ListBrowseDlg.h"

class CPCSearchBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CPCSearchBrowseDlg)
public:
    static constexpr const char* kNoQuery =
        "The query to produce the browse function could not be found on this system.";
    static constexpr const char* kNothingSelected = "Select a value from the list and try again.";

    CPCSearchBrowseDlg(const CString& system, const CString& library, const CString& release,
                       const CString& snapshotName, const CString& table, int kind, const CString& filter, CWnd* owner,
                       BOOL monitor);

    // The result without its single quotes, as the extract dialog takes it.
    CString ResultWithoutQuotes() const;

    CString m_strLibrary;
    CString m_strRelease;
    CString m_strSnapshotName;
    CString m_strTable;
    CString m_strFilter;
    CString m_strResult;
    CString m_strInfo;
    int m_iKind = 0;
    BOOL m_bMonitor = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // A double click takes the selected rows, and does nothing without one.
    void OnListDoubleClicked() override;
};
