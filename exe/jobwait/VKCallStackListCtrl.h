#pragma once
// The call-stack list of the interval detail sheet: one row per call level of a thread's
// stack in one interval. Its menu runs the call-stack reports of the selected levels,
// shows a procedure's full name and, in internal mode, looks the program up on the web.
#include "VirtualListCtrl.h"

#include <memory>
#include <vector>

class CVKCallStackProcNameDlg;
class CVorskDataDefinition;

class CVKCallStackListCtrl : public CVirtualListCtrl
{
    DECLARE_DYNCREATE(CVKCallStackListCtrl)
public:
    static constexpr UINT kMenuID = 5015;
    static constexpr UINT kDisplayProcName = 33097;
    static constexpr UINT kLookupProgram = 37874;
    // Columns the menu reads.
    static constexpr int kLevelColumn = 0;
    static constexpr int kProgramColumn = 2;
    static constexpr int kModuleColumn = 3;
    static constexpr int kProcedureColumn = 4;
    static constexpr int kOffsetColumn = 5;
    static constexpr int kTBTColumn = 10;
    // The address of the program lookup page up to and including "CmdOrPgm=".
    static constexpr const char* kLookupSetting = "ProgramLookupAddress";

    CVKCallStackListCtrl();
    ~CVKCallStackListCtrl() override;

    // A copy of the definition, once.
    void EnsureDefinition(CVantrelQueryDefinition* pDefinition);
    CVorskDataDefinition* GetDefinition() const { return m_pDefinition.get(); }
    void SetProcNames(const std::vector<CString>* pNames) { m_pProcNames = pNames; }
    // The name window shows the selected row's procedure while it is open.
    void RefreshProcNameDlg();
    CVKCallStackProcNameDlg* GetProcNameDlg() const { return m_pProcNameDlg.get(); }
    // The selection into the definition and the menu's state, as the menu opens.
    void PrepareMenu(CMenu* pPopup);

    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnDisplayProcName();
    void OnLookupProgram();
    void OnCallStackReport(UINT nId);

    CString m_strInterval;
    CString m_strTBTAddress, m_strPgmName, m_strModName, m_strProcName, m_strOffset;
    BOOL m_bMenuOpen = FALSE;

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CVorskDataDefinition> m_pDefinition;
    const std::vector<CString>* m_pProcNames = nullptr;
    std::unique_ptr<CVKCallStackProcNameDlg> m_pProcNameDlg;
};
