#include "VantrelEndSubsystemDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "DeleteObjectDlg.h"
#include "ExplorerLinks.h"
#include "Folder.h"
#include "GridPlacement.h"
#include "ObjectInputIds.h"
#include "TextHelpers.h"
#include "TreeLinks.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelEndSubsystemDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelEndSubsystemDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_ENDSBS_OPTION, OnOptionChange)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kNoLimit = "No limit";

// The command of the dialog's choices after OK; empty after Cancel.
bool RunEndSubsystemDialog(CWnd* parent, std::vector<IFolderListItem*> rows, CString& command)
{
    CVantrelEndSubsystemDlg dialog(std::move(rows), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    command = dialog.BuildCommand();
    return true;
}
} // namespace

CVantrelEndSubsystemDlg::CVantrelEndSubsystemDlg(std::vector<IFolderListItem*> subsystems, CWnd* parent)
    : CVantrelDlg(IDD_END_SUBSYSTEM, parent), m_subsystems(std::move(subsystems))
{
}

void CVantrelEndSubsystemDlg::Install()
{
    EndSubsystemsDialogLink().Set(
        [](CWnd* parent, const CString&, const std::vector<CFolder*>& subsystems, CString& command)
        {
            return RunEndSubsystemDialog(parent, std::vector<IFolderListItem*>(subsystems.begin(), subsystems.end()),
                                         command);
        });
}

bool CVantrelEndSubsystemDlg::IsValidDelay(const CString& delay)
{
    if (delay == kNoLimit)
        return true;
    if (delay.IsEmpty() || !IsNumericText(delay))
        return false;
    const long seconds = std::atol(delay.GetString());
    return seconds >= 0 && seconds < 100000;
}

CString CVantrelEndSubsystemDlg::BuildCommand(int option, const CString& delay, BOOL jobLog, BOOL changePriority,
                                              BOOL changeTimeSlice)
{
    const bool immediate = option == kImmediate;
    CString shownDelay = delay;
    TrimUpper(shownDelay);
    CString command = CString("QSYS/ENDSBS SBS(<<NAME>>) OPTION(") + (immediate ? "*IMMED" : "*CNTRLD") + ") DELAY(" +
                      (shownDelay == "NO LIMIT" ? CString("*NOLIMIT") : shownDelay) + ") ENDSBSOPT(";
    CString options;
    if (!jobLog)
        options += "*NOJOBLOG ";
    if (changePriority && immediate)
        options += "*CHGPTY ";
    if (changeTimeSlice && immediate)
        options += "*CHGTSL ";
    // The host refuses an empty list: no option is the default's.
    return command + (options.IsEmpty() ? CString("*DFT") : options) + ")";
}

BOOL CVantrelEndSubsystemDlg::OnInitDialog()
{
    SetSmallIcon(IDI_END_SUBSYSTEM);
    CVantrelDlg::OnInitDialog();
    m_listCtrl.Init(this);
    CDeleteObjectDlg::FillRows(m_listCtrl, m_subsystems);
    if (auto* option = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_ENDSBS_OPTION))))
    {
        option->AddString("Controlled");
        option->AddString("Immediate");
    }
    if (auto* delay = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_ENDSBS_DELAY))))
        delay->AddString(kNoLimit);
    m_iOption = kControlled;
    m_strDelay = kNoLimit;
    UpdateData(FALSE);
    OnOptionChange();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelEndSubsystemDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_ENDSBS_LIST), m_listCtrl);
    DDX_CBIndex(dx, static_cast<int>(IDC_ENDSBS_OPTION), m_iOption);
    DDX_CBStringExact(dx, static_cast<int>(IDC_ENDSBS_DELAY), m_strDelay);
    DDX_Check(dx, static_cast<int>(IDC_ENDSBS_JOB_LOG), m_bJobLog);
    DDX_Check(dx, static_cast<int>(IDC_ENDSBS_CHANGE_PRIORITY), m_bChangePriority);
    DDX_Check(dx, static_cast<int>(IDC_ENDSBS_CHANGE_TIME_SLICE), m_bChangeTimeSlice);
}

// An immediate end has no delay to choose; only it can lower priority and time slice.
void CVantrelEndSubsystemDlg::OnOptionChange()
{
    UpdateData(TRUE);
    const int show = m_iOption == kImmediate ? SW_HIDE : SW_SHOW;
    for (const UINT id : {IDC_ENDSBS_DELAY_LABEL, IDC_ENDSBS_DELAY, IDC_ENDSBS_DELAY_UNIT})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(show);
    for (const UINT id : {IDC_ENDSBS_CHANGE_PRIORITY, IDC_ENDSBS_CHANGE_TIME_SLICE})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(m_iOption == kImmediate);
}

void CVantrelEndSubsystemDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (!IsValidDelay(m_strDelay))
    {
        ShowMessageBox(GetSafeHwnd(),
                       "The value specified for the controlled end time limit is not valid.  It must be 'No limit' or "
                       "a value between 0 and 99999",
                       MB_OK, CString(), 0, static_cast<int>(IDC_ENDSBS_DELAY), FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

// The heading, the list, the option and delay rows, the end options in their frame, and OK
// and Cancel at the bottom right.
void CVantrelEndSubsystemDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 12;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_HEADING), 0, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_LIST), 0, 8, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_OPTION_LABEL), 0, 2, r + 5, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_OPTION), 2, 5, r + 5, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_DELAY_LABEL), 0, 2, r + 6, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_DELAY), 2, 5, r + 6, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_DELAY_UNIT), 5, 6.5, r + 6, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_OPTIONS_FRAME), 0, 8, r + 7, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_JOB_LOG), 0.25, 8, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_CHANGE_PRIORITY), 0.25, 8, r + 9, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_ENDSBS_CHANGE_TIME_SLICE), 0.25, 8, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, r + 11, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, r + 11, bFirstPass);
}
