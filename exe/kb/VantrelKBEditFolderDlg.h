#pragma once
// The choice of one of the system's knowledge-base folders, to move documents into.
#include "VantrelDlg.h"

class CVantrelKBEditFolderDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelKBEditFolderDlg)
public:
    static constexpr UINT kTemplate = 4695;
    static constexpr UINT kFolderCombo = 1318;

    CVantrelKBEditFolderDlg(const CString& systemName, CWnd* parent);

    // The chosen name: the combo box's text after OK.
    CString m_strFolder;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
