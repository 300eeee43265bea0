#pragma once
// Picks one or more systems: the host systems of the client-access environment with
// their releases, or the program's own connections of one type. After OK the System(s)
// text holds the picked names joined with ", "; every picked host system has a
// connection by then.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

struct NMHDR;

class CVantrelSystemSelectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSystemSelectionDlg)
public:
    CVantrelSystemSelectionDlg(CWnd* owner, const CString& systems, const CString& prompt, const CString& title,
                               BOOL multiSelect, const CString& type);

    // Registers the dialog as the report windows' system picker.
    static void InstallAsSystemPrompt();

    CString m_strSystems;
    CString m_strPrompt;
    CString m_strTitle;
    BOOL m_bMultiSelect;
    CString m_strType;
    CVirtualListCtrl m_listCtrl;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnListChanged(NMHDR* header, LRESULT* result);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillHostSystems();
    void FillConnectionsOfType();
    void UpdateSystemsField();
};
