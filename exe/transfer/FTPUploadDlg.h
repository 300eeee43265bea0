#pragma once
// Collects workstation files and a target (a directory of a host's file system or of a
// partition, or a library of a host) for an upload to a system. OK checks the input and,
// for a system that transfers by WinINet, the FTP connection, keeps the choices as
// preferences and hands the files back; the caller queues the transfers.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <array>
#include <vector>

class CFTPUploadDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CFTPUploadDlg)
public:
    CFTPUploadDlg(CWnd* owner, const CString& system, const CString& targetDirectory, BOOL hostTarget);

    // The results once DoModal returned IDOK.
    std::vector<CString> m_files;
    CString m_strTargetDirectory;
    int m_iMethod = 0;
    int m_bBinary = TRUE;
    int m_iNameOption = 2;
    int m_bSaveList = FALSE;
    int m_bCommandPrompt = TRUE;
    int m_bPause = FALSE;
    BOOL m_bHostTarget = FALSE;

    // The entries of the name-option list, by index.
    static const std::vector<CString>& NameOptions();

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnAddFiles();
    void OnRemoveFiles();
    void OnClearFiles();
    void OnTakeValues() { UpdateData(TRUE); }
    void OnListChanged(NMHDR*, LRESULT* result);
    void UpdateControls();
    DECLARE_MESSAGE_MAP()

private:
    bool IsListed(const CString& path);
    void Refuse(const CString& text, int control);

    CVirtualListCtrl m_list;
    // The fields as the constructor set them: binary, name option, save list, command
    // prompt, pause; and the target.
    std::array<int, 5> m_initial = {};
    CString m_strInitialTarget;
};
