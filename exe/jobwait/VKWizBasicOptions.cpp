#include "VKWizBasicOptions.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CCmdUI.h"
#include "Cursor.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "FolderLinks.h"
#include "JobWaitLinks.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VKWizAdvOptionsSheet.h"
#include "VKWizAdvancedOptions.h"
#include "VKWizIds.h"
#include "VKWizJobOptions.h"
#include "VKWizStartOptions.h"
#include "VKWizV6Data.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVKWizBasicOptions, CVKWizV6Page)

BEGIN_MESSAGE_MAP(CVKWizBasicOptions, CVKWizV6Page)
ON_BN_CLICKED(VKWizIds::kFullSpeed, OnFullSpeedClicked)
ON_BN_CLICKED(VKWizIds::kDataConfigure, OnDataConfigureClicked)
ON_BN_CLICKED(VKWizIds::kDefinitionActions, OnVKDfnActions)
ON_CBN_SELCHANGE(VKWizIds::kDefinitionCombo, OnDefinitionChanged)
ON_CBN_DROPDOWN(VKWizIds::kDefinitionCombo, OnDefinitionDropDown)
ON_COMMAND(VKWizIds::kMenuView, OnDefinitionView)
ON_COMMAND(VKWizIds::kMenuDeleteBasic, OnDefinitionDelete)
ON_COMMAND(VKWizIds::kMenuSaveAs, OnDefinitionSaveAs)
ON_UPDATE_COMMAND_UI(VKWizIds::kMenuView, OnUpdateNamedDefinition)
ON_UPDATE_COMMAND_UI(VKWizIds::kMenuDeleteBasic, OnUpdateNamedDefinition)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kBasicSource = "VKWizBasicOptions";
constexpr int kBasicComponent = 1;
} // namespace

bool CVKWizBasicOptions::IsValidUserDefinitionName(const CString& name)
{
    return IsValidObjectName(name, false) && name.GetLength() <= 10 && name.Left(1) != "Q";
}

UINT CVKWizBasicOptions::GetTitleID() const
{
    return VKWizIds::kTitleBasic;
}

const CRuntimeClass* CVKWizBasicOptions::GetNextPage()
{
    const CVKWizV6Data* data = GetVKData();
    if (!data)
        return nullptr;
    return data->m_bShowAdvancedOptions ? RUNTIME_CLASS(CVKWizAdvancedOptions) : RUNTIME_CLASS(CVKWizJobOptions);
}

BOOL CVKWizBasicOptions::OnInitDialog()
{
    if (!CVKWizV6Page::OnInitDialog())
        return FALSE;
    CVKWizV6Data* data = GetVKData();
    AddTips({{{VKWizIds::kDefinitionLabel, VKWizIds::kDefinitionCombo},
              "The name of the definition.  Type a name here or select a value from the drop down list to load its "
              "settings into this interface."},
             {{VKWizIds::kDescriptionLabel, VKWizIds::kDescription}, "The description to give the definition."},
             {{VKWizIds::kIntervalLabel, VKWizIds::kInterval, VKWizIds::kIntervalUnit},
              "The size of each sample of data in seconds.  This value is ignored if the 'Collect as fast as "
              "possible' option is checked."},
             {{VKWizIds::kFullSpeed},
              "Check this option to have Vorsker collect data as fast as possible.  In some cases this could be "
              "resource intensive and will consume a large amount of disk space."},
             {{VKWizIds::kShowAdvanced}, "Check this box to show an additional screen with more options."},
             {{VKWizIds::kDataOptionsLabel, VKWizIds::kDataSummary, VKWizIds::kDataConfigure},
              "Data collection options are for things like call stacks, activation groups and SQL statements.  Click "
              "the Configure button if you need to change these settings."}});
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(VKWizIds::kDescription)))
        edit->LimitText(50);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(VKWizIds::kInterval)))
        edit->LimitText(6);
    m_strDataSummary = data->GetDataOptionsSummary();
    UpdateControls(FALSE);
    return TRUE;
}

BOOL CVKWizBasicOptions::DoInit()
{
    Refresh();
    if (const CVKWizV6Data* data = GetVKData())
        EnableControl(VKWizIds::kInterval, !data->m_bNoDelay);
    return TRUE;
}

void CVKWizBasicOptions::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (combo && pDX->m_bSaveAndValidate)
    {
        combo->GetWindowText(data->m_strName);
        data->m_strName.TrimRight();
    }
    else if (combo)
    {
        const int index = combo->FindStringExact(-1, data->m_strName.GetString());
        if (index >= 0 && !data->m_strName.IsEmpty())
            combo->SetCurSel(index);
        else
            combo->SetWindowText(data->m_strName);
    }
    DDX_Text(pDX, VKWizIds::kDescription, data->m_strDescription);
    DDX_Text(pDX, VKWizIds::kInterval, data->m_strInterval);
    DDX_Check(pDX, VKWizIds::kFullSpeed, data->m_bNoDelay);
    DDX_Check(pDX, VKWizIds::kShowAdvanced, data->m_bShowAdvancedOptions);
    DDX_Text(pDX, VKWizIds::kDataSummary, m_strDataSummary);
    if (pDX->m_bSaveAndValidate)
    {
        data->m_strDescription.TrimRight();
        data->m_strInterval.TrimRight();
    }
}

void CVKWizBasicOptions::SelectName(const CString& name)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (!combo)
        return;
    const int index = combo->FindStringExact(-1, name.GetString());
    if (index >= 0)
        combo->SetCurSel(index);
}

BOOL CVKWizBasicOptions::Refresh()
{
    CVKWizV6Data* data = GetVKData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (!GetVKSheet() || !data || !combo || !CVKWizV6Page::Refresh())
        return FALSE;
    const CString remembered = data->m_strName;
    combo->ResetContent();
    combo->AddString("");
    m_mapCommands.clear();
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    if (!session || !FileExists(session, "QUSRSYS", "QAPYVKDFN"))
    {
        ShowError("File QUSRSYS/QAPYVKDFN not found.  Run the command ADDVKDFN TEST to resolve.");
        combo->SetWindowText(remembered);
        return FALSE;
    }
    // User definitions only: the supplied ones begin with Q.
    if (!FillDefinitions("SELECT VKDFNNAME, VKDFNCMD FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME NOT LIKE 'Q%' ORDER BY "
                         "VKDFNNAME",
                         *combo, m_mapCommands))
    {
        ShowError("SQL statement to fill definition list failed.");
        UpdateControls(FALSE);
        if (combo->GetCurSel() < 0)
            combo->SetCurSel(0);
        return FALSE;
    }
    if (combo->GetCurSel() < 0)
        combo->SetCurSel(0);
    if (combo->FindStringExact(-1, remembered.GetString()) > 0)
        SelectName(remembered);
    else
        combo->SetWindowText(remembered);
    data->m_strName = remembered;
    return TRUE;
}

void CVKWizBasicOptions::OnFullSpeedClicked()
{
    if (!BeginHandler("CVKWizBasicOptions::OnFullSpeedClicked", kBasicSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    UpdateControls(TRUE);
    if (const CVKWizV6Data* data = GetVKData())
        EnableControl(VKWizIds::kInterval, !data->m_bNoDelay);
}

void CVKWizBasicOptions::OnDataConfigureClicked()
{
    if (!BeginHandler("CVKWizBasicOptions::OnDataConfigureClicked", kBasicSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    UpdateControls(TRUE);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    {
        CVKWizAdvOptionsSheet sheet(this, data);
        sheet.DoModal();
    }
    m_strDataSummary = data->GetDataOptionsSummary();
    UpdateControls(FALSE);
}

void CVKWizBasicOptions::OnVKDfnActions()
{
    if (!BeginHandler("CVKWizBasicOptions::OnVKDfnActions", kBasicSource))
        return;
    CMenu menu;
    if (!menu.LoadMenu(VKWizIds::kBasicActionsMenu))
        return;
    POINT point{};
    GetCursorPos(&point);
    if (CMenu* popup = menu.GetSubMenu(0))
        TrackContextMenu(popup, this, point.x, point.y, FALSE, FALSE);
}

void CVKWizBasicOptions::OnDefinitionDropDown()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (combo && combo->GetCount() == 0)
        Refresh();
}

void CVKWizBasicOptions::OnDefinitionChanged()
{
    if (!BeginHandler("CVKWizBasicOptions::OnDefinitionChanged", kBasicSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    CVKWizV6Data* data = GetVKData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (!data || !combo || combo->GetCurSel() < 0)
        return;
    CString name;
    combo->GetLBText(combo->GetCurSel(), name);
    name.TrimRight();
    if (name.IsEmpty())
        return;
    const auto found = m_mapCommands.find(name);
    if (found == m_mapCommands.end())
    {
        ShowError("Error:  Unable to retrieve definition.");
        return;
    }
    if (!data->LoadDefinition(found->second, TRUE))
    {
        ShowError("Unable to load definition " + name);
        return;
    }
    ShowInformation("Definition " + name + " loaded");
    data->m_strName = name;
    m_strDataSummary = data->GetDataOptionsSummary();
    UpdateControls(FALSE);
    CVKWizV6Page::OnSetActive();
    EnableControl(VKWizIds::kInterval, !data->m_bNoDelay);
}

CString CVKWizBasicOptions::ActionName()
{
    UpdateControls(TRUE);
    CVKWizV6Data* data = GetVKData();
    CString name = data ? data->m_strName : CString();
    TrimUpper(name);
    if (name == "*NONE" || name.IsEmpty())
    {
        ShowError("Nothing selected", VKWizIds::kDefinitionCombo);
        return CString();
    }
    return name;
}

void CVKWizBasicOptions::OnDefinitionView()
{
    if (!BeginHandler("CVKWizBasicOptions::OnDefinitionView", kBasicSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    const CString name = ActionName();
    CVKWizV6Data* data = GetVKData();
    if (name.IsEmpty() || !data)
        return;
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, __FILE__, __LINE__, "CVKWizBasicOptions::OnDefinitionView");
    if (const auto sheet = DefinitionSheetLink().Get())
        sheet(this, data->m_strSystem, kBasicComponent, name, nullptr);
}

void CVKWizBasicOptions::OnDefinitionDelete()
{
    if (!BeginHandler("CVKWizBasicOptions::OnDefinitionDelete", kBasicSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    const CString name = ActionName();
    CVKWizV6Data* data = GetVKData();
    if (name.IsEmpty() || !data)
        return;
    if (data->DeleteDefinition(name))
        ShowInformation("Definition " + name + " deleted");
    else
        ShowError("Definition " + name + " could NOT be deleted");
    data->m_strName.Empty();
    Refresh();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo)))
        combo->SetCurSel(0);
    UpdateControls(FALSE);
}

void CVKWizBasicOptions::OnDefinitionSaveAs()
{
    if (!BeginHandler("CVKWizBasicOptions::OnDefinitionSaveAs", kBasicSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    const CString name = ActionName();
    CVKWizV6Data* data = GetVKData();
    if (name.IsEmpty() || !data)
        return;
    if (data->SaveDefinition(name))
        ShowInformation("Definition " + name + " was saved successfully");
    else
        ShowError("Unable to save definition " + name);
    Refresh();
    SelectName(name);
    UpdateControls(FALSE);
}

void CVKWizBasicOptions::OnUpdateNamedDefinition(CCmdUI* pCmdUI)
{
    const CVKWizV6Data* data = GetVKData();
    pCmdUI->Enable(data && !data->m_strName.IsEmpty());
}

LRESULT CVKWizBasicOptions::OnWizardNext()
{
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return -1;
    UpdateControls(TRUE);
    TrimUpper(data->m_strName);
    if (!IsValidUserDefinitionName(data->m_strName))
    {
        ShowError("Definition name is invalid.  User-defined definition names cannot begin with Q.",
                  VKWizIds::kDefinitionCombo);
        return -1;
    }
    data->m_strInterval.TrimRight();
    if (!data->m_bNoDelay && !CVKWizStartOptions::IsValidInterval(data->m_strInterval))
    {
        ShowError("Interval duration is invalid.  It must be between .1 and 3600 seconds.", VKWizIds::kInterval);
        return -1;
    }
    return CVKWizV6Page::OnWizardNext();
}
