#pragma once
// The path of a new directory, starting from the directory it goes into. The text is trimmed
// and keeps its case (the file systems tell cases apart); the opener reads m_strDirectory after
// IDOK.
#include "VantrelDlg.h"

class CVantrelCreateDirDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCreateDirDlg)
public:
    CVantrelCreateDirDlg(const CString& directory, const CString& system, CWnd* parent);

    CString m_strDirectory;

protected:
    // A dialog of the same controls on another template and icon.
    CVantrelCreateDirDlg(UINT templateId, UINT iconId, const CString& directory, const CString& system,
                         CWnd* parent);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    UINT m_iIconId;
};
