#pragma once
// The directory a partition's console changes to, starting from the current one. The text is
// trimmed and keeps its case; blank is refused. The opener reads m_strDirectory after IDOK.
#include "VantrelCreateDirDlg.h"

class CVantrelChangeDirDlg : public CVantrelCreateDirDlg
{
    DECLARE_DYNAMIC(CVantrelChangeDirDlg)
public:
    CVantrelChangeDirDlg(const CString& directory, const CString& system, CWnd* parent);

protected:
    // The template's positions stand.
    void InitResizeLayout(BOOL bFirstPass) override { CVantrelDlg::InitResizeLayout(bFirstPass); }
};
