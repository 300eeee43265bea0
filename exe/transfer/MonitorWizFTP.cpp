#include "MonitorWizFTP.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "Cursor.h"
#include "FTPDefinitionRules.h"
#include "HostApiWrappers.h"
#include "MessageMap.h"
#include "MonitorWizBasicOptions.h"
#include "MonitorWizData.h"
#include "MonitorWizFinish.h"
#include "MonitorWizIds.h"
#include "RemoteCommand.h"
#include "VantrelShowFTPDefinitionDlg.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CMonitorWizFTP, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizFTP, CMonitorWizStartPage)
ON_CBN_SELCHANGE(MonitorWizIds::kFTPDefinition, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kTransferCS, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kCSOnly, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kMgtColOnly, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kCreateDBFiles, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kFTPActions, OnActions)
ON_COMMAND(MonitorWizIds::kDfnView, OnDfnView)
ON_COMMAND(MonitorWizIds::kDfnAdd, OnDfnAdd)
ON_COMMAND(MonitorWizIds::kDfnChange, OnDfnChange)
ON_COMMAND(MonitorWizIds::kDfnDelete, OnDfnDelete)
END_MESSAGE_MAP()

BOOL CMonitorWizFTP::OnInitDialog()
{
    m_strText = CString("Collections in a monitor can be sent to another LPAR using an FTP definition.  The oldest "
                        "collection in each monitor will also be removed.\r\n\r\n") +
                "This wizard can also start a Collection Services Monitor (STRCSMON) to handle the transfer of data to "
                "another partition after each cycle completes.  Data is removed from the remote LPAR based on the "
                "current LPAR's rentention settings.";
    const BOOL result = CMonitorWizStartPage::OnInitDialog();
    using namespace MonitorWizIds;
    for (const int id : {kFTPLabel, kFTPDefinition})
        AddToolTip(id, "An FTP definition can be used to send the monitor data to another LPAR.", 0);
    AddToolTip(kTransferCS, "Check this box to transfer Collection Services data to another LPAR.", 0);
    AddToolTip(kCSOnly,
               "This option indicates that only Collection Services data will be transferred to another LPAR and no "
               "other data types will be collected.",
               0);
    AddToolTip(kMgtColOnly, "This will only transfer the *MGTCOL object and will not transfer the QAPM* files.", 0);
    AddToolTip(kCreateDBFiles,
               "If the transfer *MGTCOL object option is checked, this will optionally create the database (QAPM*) "
               "files.",
               0);
    FillDefinitionList();
    OnUpdateState();
    return result;
}

void CMonitorWizFTP::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizStartPage::DoDataExchange(pDX);
    CMonitorWizData* data = GetData();
    if (!data || !GetDlgItem(MonitorWizIds::kFTPDefinition))
        return;
    // The entry of that very name, whatever its case: one name may begin another.
    DDX_CBStringExact(pDX, MonitorWizIds::kFTPDefinition, data->m_strFTPDefinition);
    DDX_Text(pDX, MonitorWizIds::kTransferNote, data->m_strNote);
    DDX_Check(pDX, MonitorWizIds::kTransferCS, data->m_iTransferCS);
    DDX_Check(pDX, MonitorWizIds::kCSOnly, data->m_iCSOnly);
    DDX_Check(pDX, MonitorWizIds::kMgtColOnly, data->m_iMgtColOnly);
    DDX_Check(pDX, MonitorWizIds::kCreateDBFiles, data->m_iCreateDBFiles);
}

void CMonitorWizFTP::FillDefinitionList()
{
    CMonitorWizData* data = GetData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(MonitorWizIds::kFTPDefinition));
    if (!data || !combo)
        return;
    CWaitCursorOnUIThread cursor(this);
    combo->ResetContent();
    combo->AddString("*NONE");
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    LookupRows rows;
    if (session && FileExists(session, "QUSRSYS", "QAZKMXDFN") &&
        RunLookupQueryOnDataManager(data->m_strSystem, "SELECT DFN, CHGTIME FROM QUSRSYS/QAZKMXDFN ORDER BY CHGTIME DESC",
                                    {}, 10000, this, rows))
        for (size_t row = 0; row < rows.rows.size(); ++row)
            combo->AddString(CString(rows.Value(row, "DFN")).Trim().GetString());
    const int found = combo->FindStringExact(-1, data->m_strFTPDefinition.GetString());
    combo->SetCurSel(found >= 0 ? found : 0);
}

void CMonitorWizFTP::OnUpdateState()
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return;
    using namespace MonitorWizIds;
    data->m_strNote.Empty();
    const bool none = data->m_strFTPDefinition == "*NONE";
    if (none)
        data->m_iTransferCS = 0;
    else if (data->m_iTransferCS)
        data->m_strNote = "If OS VRM of target LPAR is older than the current LPAR then 'Transfer *MGTCOL object only' "
                          "option must be unchecked.";
    if (CWnd* actions = GetDlgItem(kFTPActions))
        actions->EnableWindow(!none);
    ShowControl(kTransferCS, !none);
    ShowControl(kMgtColOnly, data->m_iTransferCS);
    ShowControl(kCSOnly, data->m_iTransferCS);
    ShowControl(kCreateDBFiles, data->m_iTransferCS && data->m_iMgtColOnly);
    UpdateControls(FALSE);
}

const CRuntimeClass* CMonitorWizFTP::GetNextPage()
{
    CMonitorWizData* data = GetData();
    if (!data)
        return nullptr;
    return data->m_iTransferCS && data->m_iCSOnly ? RUNTIME_CLASS(CMonitorWizFinish)
                                                   : RUNTIME_CLASS(CMonitorWizBasicOptions);
}

void CMonitorWizFTP::OnActions()
{
    CMenu menu;
    if (!menu.LoadMenu(MonitorWizIds::kFTPActionsMenu))
        return;
    POINT point{};
    GetCursorPos(&point);
    if (CMenu* popup = menu.GetSubMenu(0))
        TrackContextMenu(popup, this, point.x, point.y, FALSE, FALSE);
}

void CMonitorWizFTP::ShowDefinition(const char* handler, const CString& name, BOOL viewOnly)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "exe/MonitorWizFTP", __LINE__, handler);
    CVantrelShowFTPDefinitionDlg dialog(GetData()->m_strSystem, name, viewOnly, this);
    if (dialog.DoModal() == IDOK && !viewOnly)
        FillDefinitionList();
    UpdateControls(FALSE);
}

void CMonitorWizFTP::OnDfnView()
{
    UpdateControls(TRUE);
    if (CMonitorWizData* data = GetData())
        ShowDefinition("CMonitorWizFTP::OnDfnView", data->m_strFTPDefinition, TRUE);
}

void CMonitorWizFTP::OnDfnAdd()
{
    UpdateControls(TRUE);
    if (GetData())
        ShowDefinition("CMonitorWizFTP::OnDfnAdd", CString(), FALSE);
}

void CMonitorWizFTP::OnDfnChange()
{
    UpdateControls(TRUE);
    if (CMonitorWizData* data = GetData())
        ShowDefinition("CMonitorWizFTP::OnDfnChange", data->m_strFTPDefinition, FALSE);
}

void CMonitorWizFTP::OnDfnDelete()
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return;
    CRemoteCommand::AddCommand(data->m_strSystem, FTPDefinitionRules::RemoveCommand(data->m_strFTPDefinition),
                               "Definition deleted successfully");
    CRemoteCommand::StartThread();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(MonitorWizIds::kFTPDefinition)))
        if (const int found = combo->FindStringExact(-1, data->m_strFTPDefinition.GetString()); found >= 0)
            combo->DeleteString(found);
    UpdateControls(FALSE);
}
