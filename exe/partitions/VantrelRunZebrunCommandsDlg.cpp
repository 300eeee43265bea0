#include "VantrelRunZebrunCommandsDlg.h"

#include "CDataExchange.h"
#include "GridPlacement.h"
#include "PartitionDialogIds.h"

IMPLEMENT_DYNAMIC(CVantrelRunZebrunCommandsDlg, CVantrelDlg)

using namespace PartitionDialogIds;

CVantrelRunZebrunCommandsDlg::CVantrelRunZebrunCommandsDlg(const CString& system, std::vector<CString>* commands,
                                                           CWnd* parent)
    : CVantrelDlg(kRunCommandsDialog, system, parent, FALSE), m_pvecCommands(commands)
{
}

std::vector<CString> CVantrelRunZebrunCommandsDlg::CommandsOf(CString text)
{
    text.TrimRight();
    text.Replace("\r\n", "\n");
    std::vector<CString> commands;
    int start = 0;
    while (start <= text.GetLength() && !text.IsEmpty())
    {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(start, end - start);
        if (!CString(line).Trim().IsEmpty())
            commands.push_back(line);
        start = end + 1;
    }
    return commands;
}

BOOL CVantrelRunZebrunCommandsDlg::OnInitDialog()
{
    SetSmallIcon(kChangeDirIcon);
    CVantrelDlg::OnInitDialog();
    m_strCommands.Empty();
    if (m_pvecCommands)
        for (const CString& command : *m_pvecCommands)
            m_strCommands += command + "\r\n";
    SetWindowText("Run commands on " + m_strSystemName);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelRunZebrunCommandsDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kRunCommandsEdit), m_strCommands);
}

void CVantrelRunZebrunCommandsDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !UpdateData(TRUE))
        return;
    m_strCommands.TrimRight();
    if (m_pvecCommands)
        *m_pvecCommands = CommandsOf(m_strCommands);
    CVantrelDlg::OnOK();
}

// The commands fill the dialog above OK and Cancel.
void CVantrelRunZebrunCommandsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 10;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    PlaceInRows(static_cast<int>(kRunCommandsEdit), 0, 1, m_dCurrentRow, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 7, 8.5, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, rows - 1, bFirstPass);
}
