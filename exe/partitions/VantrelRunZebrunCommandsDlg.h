#pragma once
// The shell commands about to run on a partition, one per line, for the analyst to change,
// add or remove. OK hands the edited list back in the caller's list; Cancel leaves it.
#include "VantrelDlg.h"

#include <vector>

class CVantrelRunZebrunCommandsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelRunZebrunCommandsDlg)
public:
    // The list stays the caller's; it is read at start and replaced on OK.
    CVantrelRunZebrunCommandsDlg(const CString& system, std::vector<CString>* commands, CWnd* parent);

    // One command per line of the text: blanks and empty lines at its end go, an empty line
    // inside is skipped.
    static std::vector<CString> CommandsOf(CString text);

    CString m_strCommands;
    std::vector<CString>* m_pvecCommands;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
