#pragma once
// "Display Save File": a host save file's save header, its saved objects and, for a
// selected database file, the members saved of it. Modal; it only shows what the host lists.
#include "SaveFileContents.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CSaveFileDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CSaveFileDlg)
public:
    static constexpr const char* kNoMembers = "No members in file or save file cannot be accessed.";

    CSaveFileDlg(const CString& system, const CString& library, const CString& name, const CString& command,
                 CWnd* parent);

    // The save-file folders display their files through this dialog.
    static void Install();
    // The member list of the first selected object row.
    void FillMemberList();

    CString m_strSaveFileName;
    CString m_strSaveFileLibrary;
    CString m_strSaveCommand;
    SaveFileHeader m_header;
    std::vector<SaveFileObject> m_objects;
    CVirtualListCtrl m_objectList;
    CVirtualListCtrl m_memberList;
    // Why the dialog closed by itself; empty when it did not.
    CString m_strClosedWith;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnObjectChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void CloseWith(const CString& message);
};
