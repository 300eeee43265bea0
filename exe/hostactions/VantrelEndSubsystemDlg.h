#pragma once
// The end of the chosen subsystems: controlled or immediate, the delay of a controlled end and
// the end options. The opener puts each subsystem's name for "<<NAME>>" in the command and
// queues one end a subsystem after IDOK.
#include "FolderListItem.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CVantrelEndSubsystemDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelEndSubsystemDlg)
public:
    static constexpr int kControlled = 0;
    static constexpr int kImmediate = 1;

    // The rows are shown with their list's columns; the caller keeps them.
    CVantrelEndSubsystemDlg(std::vector<IFolderListItem*> subsystems, CWnd* parent);

    // The explorer list's and the tree's end-subsystem commands open this dialog.
    static void Install();

    // "No limit" exactly, or a number from 0 to 99999.
    static bool IsValidDelay(const CString& delay);
    // The ENDSBS of the choices, the subsystem written "<<NAME>>".
    static CString BuildCommand(int option, const CString& delay, BOOL jobLog, BOOL changePriority,
                                BOOL changeTimeSlice);
    CString BuildCommand() const
    {
        return BuildCommand(m_iOption, m_strDelay, m_bJobLog, m_bChangePriority, m_bChangeTimeSlice);
    }

    int m_iOption = kControlled;
    CString m_strDelay = "No limit";
    BOOL m_bJobLog = TRUE;
    BOOL m_bChangePriority = FALSE;
    BOOL m_bChangeTimeSlice = FALSE;
    CVirtualListCtrl m_listCtrl;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOptionChange();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<IFolderListItem*> m_subsystems;
};
