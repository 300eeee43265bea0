#pragma once
// The choice of the user-defined reports database: the local file or a library on a
// host, made when needed, opened or cleared. The choice lives in four preferences that
// the report catalogue reads.
#include "CComboBox.h"
#include "VantrelDlg.h"

class CVantrelChangeUserDBDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelChangeUserDBDlg)
public:
    static constexpr UINT kTemplate = 4621;
    static constexpr UINT kIcon = 5992;

    explicit CVantrelChangeUserDBDlg(CWnd* parent);

    // The system text up to its release suffix.
    CString GetSystemName() override;
    // Drops and makes again the library's tables, asked first when ask is set; never a
    // product library.
    BOOL ClearHostReportsLibrary(BOOL ask);
    // The upper-cased file name of a path when it is a template's, else empty.
    static CString TemplateFileName(const CString& path);
    // Registers the dialog for the main window's command.
    static void Install();

    CComboBox m_cbSystems;
    CString m_strSystem;
    CString m_strLibrary;
    int m_bLocal = TRUE;
    CString m_strLocalPath;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnLocalDBChanged();
    void OnBrowse();
    void OnSelectReportsDB();
    void OnOpenReportsDB();
    void OnClearReportsDB();
    void OnClearHalvosReportsDB();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Ask(const CString& question);
    BOOL SetHostDatabase();
    BOOL SetLocalDatabase();
};
