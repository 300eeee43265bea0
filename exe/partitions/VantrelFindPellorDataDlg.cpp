#include "VantrelFindPellorDataDlg.h"

#include "CDataExchange.h"
#include "NumberText.h"
#include "PartitionDialogIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVantrelFindPellorDataDlg, CVantrelDlg)

using namespace PartitionDialogIds;

CVantrelFindPellorDataDlg::CVantrelFindPellorDataDlg(const CString& system, const CString& systemType, int dataKind,
                                                     CWnd* parent)
    : CVantrelDlg(static_cast<UINT>(dataKind), system, parent, FALSE),
      m_strPath(CVantrelPreferences::GetString(PathKey(dataKind, system), kDefaultPath)),
      m_iBatch(CVantrelPreferences::GetInt(kBatchKey, 0)), m_iDataKind(dataKind), m_strSystemType(systemType)
{
}

CString CVantrelFindPellorDataDlg::PathKey(int dataKind, const CString& system)
{
    return "CVantrelFindPellorDataDlg_m_strPath_" + IntToString(dataKind) + "_" + system;
}

BOOL CVantrelFindPellorDataDlg::OnInitDialog()
{
    SetSmallIcon(kSetAnalysisDBIcon);
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelFindPellorDataDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kFindSystemText), m_strSystemName);
    DDX_Text(dx, static_cast<int>(kFindPathEdit), m_strPath);
    DDX_Check(dx, static_cast<int>(kFindBatchCheck), m_iBatch);
}

void CVantrelFindPellorDataDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !UpdateData(TRUE))
        return;
    CVantrelPreferences::SetString(PathKey(m_iDataKind, m_strSystemName), m_strPath, TRUE);
    CVantrelPreferences::SetInt(kBatchKey, m_iBatch, TRUE);
    CVantrelDlg::OnOK();
}
