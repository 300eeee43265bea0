#include "VantrelSetAnalysisDBDlg.h"

#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "PartitionDialogIds.h"
#include "ProgramCaches.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowStyles.h"
#include "Workstation.h"

IMPLEMENT_DYNAMIC(CVantrelSetAnalysisDBDlg, CVantrelDlg)

using namespace PartitionDialogIds;

namespace
{
constexpr int kKeyNotesComponent = 3;
constexpr const char* kAnalysisDBCaption = "KVD Vantrel for Halvos";
} // namespace

CVantrelSetAnalysisDBDlg::CVantrelSetAnalysisDBDlg(const CString& system, int componentType, CWnd* parent)
    : CVantrelDlg(kSetAnalysisDBDialog, system, parent, FALSE), m_iComponentType(componentType),
      m_iAnalysisDBType(CVantrelPreferences::GetInt(kTypeKey, 0)),
      m_iDontShow(CVantrelPreferences::GetInt(kDontShowKey, 0)),
      // Read without asking: an unset system leaves the edit empty.
      m_strAnalysisSystem(CVantrelPreferences::GetString(kSystemKey, CString()))
{
}

BOOL CVantrelSetAnalysisDBDlg::OnInitDialog()
{
    SetSmallIcon(kSetAnalysisDBIcon);
    CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(GetComponentName(m_iComponentType) + ": Set analysis database");
    if (CWnd* help = GetDlgItem(static_cast<int>(kSshKeyHelpButton)))
        help->ShowWindow(m_iComponentType == kKeyNotesComponent ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelSetAnalysisDBDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Check(dx, static_cast<int>(kDontShowCheck), m_iDontShow);
    DDX_Text(dx, static_cast<int>(kAnalysisDBSystemEdit), m_strAnalysisSystem);
}

BOOL CVantrelSetAnalysisDBDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kSshKeyHelpButton && HIWORD(wParam) == BN_CLICKED)
    {
        // The key set-up notes of the console's SSH sign-on; the dialog stays.
        OpenURLOrFile(this, CVantrelPaths::JoinPath(GetExeDir(), "ServerUpdates/IFSSupport_QShell/SSHKeyGen.txt"));
        return TRUE;
    }
    return CVantrelDlg::OnCommand(wParam, lParam);
}

void CVantrelSetAnalysisDBDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !UpdateData(TRUE))
        return;
    m_strSystemName.Trim();
    m_strSystemName.MakeUpper();
    m_strAnalysisSystem.Trim();
    m_strAnalysisSystem.MakeUpper();
    UpdateData(FALSE);
    if (m_iAnalysisDBType != 0)
    {
        ShowMessageBox(GetSafeHwnd(), "The analysis DB type is not yet supported.", MB_OK, kAnalysisDBCaption, 0, 0, FALSE);
        return;
    }
    if (m_strAnalysisSystem.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), "You must provide an Halvos analysis system to use.", MB_OK, kAnalysisDBCaption, 0,
                       static_cast<int>(kAnalysisDBSystemEdit), FALSE);
        return;
    }
    CVantrelPreferences::SetString(kSystemKey, m_strAnalysisSystem, TRUE);
    CVantrelPreferences::SetInt(kTypeKey, m_iAnalysisDBType, TRUE);
    CVantrelPreferences::SetInt(kDontShowKey, m_iDontShow, TRUE);
    // What was read for the former analysis system is read again.
    CProgramCaches::ClearAll();
    CVantrelDlg::OnOK();
}
