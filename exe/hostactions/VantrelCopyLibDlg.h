#pragma once
// The library a whole host library is copied into. The opener queues the copy, which
// makes the library when it is missing, so the dialog only checks the typed name.
#include "CComboBox.h"
#include "LibraryDropDown.h"
#include "VantrelDlg.h"

class CVantrelCopyLibDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCopyLibDlg)
public:
    CVantrelCopyLibDlg(const CString& system, const CString& library, CWnd* parent);

    // A library folder's copy-library command opens this dialog over the main window.
    static void Install();

    CString m_strLibrary;
    CString m_strTargetLibrary;
    CString m_strInstructions;
    CLibraryDropDown m_libraries;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnDropDownLibrary();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_cbLibrary;
};
