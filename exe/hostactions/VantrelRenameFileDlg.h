#pragma once
// A new name for a stream file or directory of a host's or a partition's file system. The
// name keeps its case (those file systems tell cases apart) and must be a file name, not a
// path; the opener renames with m_strNewName after IDOK.
#include "VantrelDlg.h"

class CVantrelRenameFileDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelRenameFileDlg)
public:
    CVantrelRenameFileDlg(const CString& system, const CString& name, CWnd* parent);

    // Whether the trimmed text can name a file in a folder: not empty, ".", ".." or a path.
    static bool IsFileName(const CString& name);

    CString m_strOldName;
    CString m_strNewName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
