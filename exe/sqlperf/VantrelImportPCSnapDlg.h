#pragma once
// Records an existing table of a host library as a plan-cache snapshot or a database
// monitor under a name: the library from those the saved library filter passes (its
// generic names and owner, edited from the filter button), a table of the record length
// of a snapshot or monitor table, and the name. OK makes sure the host routine exists,
// queues its call and the summary fix-up, and closes.
#include "CComboBox.h"
#include "LibraryFilterRecords.h"
#include "VantrelDlg.h"

#include <memory>

class CUtil;

class CVantrelImportPCSnapDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelImportPCSnapDlg)
public:
    static constexpr int kNameLength = 30;
    static constexpr const char* kBadName = "The name specified is invalid.  It must be 30 characters or less.";

    CVantrelImportPCSnapDlg(const CString& system, CWnd* owner, BOOL monitor);
    ~CVantrelImportPCSnapDlg() override;

    // The statement that lists the tables of a library with a snapshot's or monitor's record length.
    static CString TableListStatement(const CString& library);
    // The name rule of OK: 1 to 30 characters without an apostrophe.
    static bool IsValidName(const CString& name);
    CString RoutineName() const { return m_bMonitor ? "QZKMDBIMPT" : "QZKMPCIMPT"; }
    int GetLibraryFetches() const { return m_nLibraryFetches; }
    CVantrelDlg* GetLibraryFilterDialog() const { return m_pLibFilterDlg.get(); }
    // The filter as the dialog shows it: the names' list, then the owner when one is set.
    static CString FilterText(const SavedLibraryFilter& filter);

    CString m_strLibrary;
    CString m_strFilterText;
    CString m_strLastFilterText;
    CString m_strFile;
    CString m_strSnapshot;
    CString m_strNameLabel;
    CString m_strComponentCode = "PC";
    CComboBox m_cbLibrary;
    CComboBox m_cbFile;
    BOOL m_bMonitor = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnFilterLibraries();
    void OnLibraryDropDown();
    void OnFileDropDown();
    DECLARE_MESSAGE_MAP()

private:
    bool RefuseWhenBusy(const char* function);
    // Reads the saved filter again; its text into m_strFilterText.
    void ReadFilter();

    std::unique_ptr<CUtil> m_pUtil;
    std::unique_ptr<CVantrelDlg> m_pLibFilterDlg;
    SavedLibraryFilter m_filter;
    int m_nLibraryFetches = 0;
};
