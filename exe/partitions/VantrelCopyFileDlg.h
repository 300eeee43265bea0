#pragma once
// The target of a copy of the selected partition or IFS files: one file shows its path as
// source and target, several "Multiple selections" and no target. After IDOK the target is
// trimmed and keeps its case (the file systems tell cases apart).
#include "VantrelDlg.h"

#include <vector>

class CFolder;

class CVantrelCopyFileDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCopyFileDlg)
public:
    // The folders are the caller's.
    CVantrelCopyFileDlg(const CString& system, const std::vector<CFolder*>& folders, CWnd* parent);

    CString m_strSource;
    CString m_strTarget;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    std::vector<CFolder*> m_folders;
};
