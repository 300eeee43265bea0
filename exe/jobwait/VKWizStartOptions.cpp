#include "VKWizStartOptions.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CoreMessages.h"
#include "Cursor.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "FolderLinks.h"
#include "JobWaitLinks.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VKWizIds.h"
#include "VKWizSheet.h"
#include "VKWizTermOptions.h"
#include "VKWizV6Data.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVKWizStartOptions, CVKWizV6Page)

BEGIN_MESSAGE_MAP(CVKWizStartOptions, CVKWizV6Page)
ON_BN_CLICKED(VKWizIds::kFullSpeed, OnFullSpeedClicked)
ON_BN_CLICKED(VKWizIds::kScheduleConfigure, OnScheduleConfigureClicked)
ON_CBN_SELCHANGE(VKWizIds::kDefinitionCombo, OnDefinitionChanged)
ON_BN_CLICKED(VKWizIds::kGeneratedName, OnColTypeChanged)
ON_BN_CLICKED(VKWizIds::kSpecificName, OnColTypeChanged)
ON_BN_CLICKED(VKWizIds::kDefinitionActions, OnVKDfnActions)
ON_COMMAND(VKWizIds::kMenuView, OnVKDfnView)
ON_COMMAND(VKWizIds::kMenuAdd, OnVKDfnAdd)
ON_COMMAND(VKWizIds::kMenuChange, OnVKDfnChange)
ON_COMMAND(VKWizIds::kMenuReloadSupplied, OnVKDfnReloadKVD)
ON_COMMAND(VKWizIds::kMenuDeleteStart, OnDefinitionDelete)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kStartSource = "VKWizStartOptions";
constexpr int kStartComponent = 1;

// Yes from a message box or from the page's own line.
bool AnsweredYes(int answer)
{
    return answer == IDYES || answer == ID_MESSAGE_BAR_YES;
}
} // namespace

bool CVKWizStartOptions::IsValidInterval(const CString& text)
{
    if (text.IsEmpty() || !IsNumericText(text))
        return false;
    const double seconds = TextToDouble(text);
    return seconds >= 0.1 && seconds <= 3600;
}

UINT CVKWizStartOptions::GetTitleID() const
{
    return IsAddDefinition() ? VKWizIds::kTitleBasic : VKWizIds::kTitleStart;
}

const CRuntimeClass* CVKWizStartOptions::GetNextPage()
{
    return RUNTIME_CLASS(CVKWizTermOptions);
}

void CVKWizStartOptions::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (pDX->m_bSaveAndValidate)
    {
        if (combo && combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), data->m_strName);
        data->m_strName.TrimRight();
    }
    else if (combo)
    {
        const int index = combo->FindStringExact(-1, data->m_strName.GetString());
        if (index >= 0)
            combo->SetCurSel(index);
    }
    DDX_Radio(pDX, VKWizIds::kGeneratedName, data->m_iCollectionNameKind);
    DDX_Text(pDX, VKWizIds::kCollectionName, data->m_strCollectionName);
    DDX_Text(pDX, VKWizIds::kLibrary, data->m_strLibrary);
    DDX_Text(pDX, VKWizIds::kDescription, data->m_strDescription);
    DDX_Text(pDX, VKWizIds::kInterval, data->m_strInterval);
    DDX_Check(pDX, VKWizIds::kFullSpeed, data->m_bNoDelay);
    DDX_Text(pDX, VKWizIds::kScheduleText, data->m_strScheduleText);
    if (pDX->m_bSaveAndValidate)
    {
        data->m_strDescription.TrimRight();
        data->m_strInterval.TrimRight();
    }
}

void CVKWizStartOptions::EnableNameAndInterval()
{
    if (const CVKWizV6Data* data = GetVKData())
    {
        EnableControl(VKWizIds::kCollectionName, data->m_iCollectionNameKind == 1);
        EnableControl(VKWizIds::kInterval, !data->m_bNoDelay);
    }
}

BOOL CVKWizStartOptions::DoInit()
{
    CVKWizV6Data* data = GetVKData();
    if (!GetVKSheet() || !data)
        return FALSE;
    UpdateControls(FALSE);
    const CString intervalTip = "This value is how long each Vorsker interval will be (in seconds.)  An interval in "
                                "Vorsker is the elapsed time between 2 Vorsker snapshots and is given a number.";
    CString descriptionTip;
    descriptionTip.LoadString(VKWizIds::kDescriptionTip);
    CString fullSpeedTip;
    fullSpeedTip.LoadString(VKWizIds::kFullSpeedTip);
    AddTips({{{VKWizIds::kDefinitionLabel, VKWizIds::kDefinitionCombo},
              "The definition provides most of the settings used to determine how the collection should be "
              "performed:  the jobs/tasks to include, the types of data to include and more."},
             {{VKWizIds::kDefinitionActions},
              "This button allows you to pick one of several options to perform related to the definition."},
             {{VKWizIds::kCollectionNameLabel, VKWizIds::kGeneratedName, VKWizIds::kSpecificName,
               VKWizIds::kCollectionName},
              "This is the member name given to all of the Vorsker database files (QAPYVK*) to create in the "
              "specified library.  The collection name may be either dynamically generated based on the current "
              "date/time or the user may specify an exact name to use."},
             {{VKWizIds::kLibraryLabel, VKWizIds::kLibrary},
              "The is the name of the library the collection will be created in.  It must NOT contain data from a "
              "different OS VRM."},
             {{VKWizIds::kDescriptionLabel, VKWizIds::kDescription}, descriptionTip},
             {{VKWizIds::kFullSpeed}, fullSpeedTip},
             {{VKWizIds::kIntervalLabel, VKWizIds::kInterval, VKWizIds::kIntervalUnit}, intervalTip},
             {{VKWizIds::kScheduleLabel, VKWizIds::kScheduleConfigure, VKWizIds::kScheduleText},
              "This option indicates when the collection is scheduled to start.  Press the Configure... button to set "
              "or remove the scheduled collection start time."}});
    const std::pair<int, int> limits[] = {{VKWizIds::kCollectionName, 10},
                                          {VKWizIds::kLibrary, 10},
                                          {VKWizIds::kDescription, 50},
                                          {VKWizIds::kInterval, 6}};
    for (const auto& [id, limit] : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(limit);
    FillDefinitionList();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (combo && combo->GetCount() == 0)
    {
        OnVKDfnReloadKVD();
        FillDefinitionList();
        if (combo->GetCount() == 0)
        {
            ShowError("No definitions exist.  Contact KVD support.", VKWizIds::kDefinitionCombo);
            UpdateControls(FALSE);
            return FALSE;
        }
    }
    EnableNameAndInterval();
    UpdateControls(FALSE);
    return TRUE;
}

BOOL CVKWizStartOptions::Refresh()
{
    if (!CVKWizV6Page::Refresh())
        return FALSE;
    UpdateControls(FALSE);
    FillDefinitionList();
    return TRUE;
}

void CVKWizStartOptions::FillDefinitionList()
{
    CVKWizV6Data* data = GetVKData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (!data)
    {
        ShowError("ERROR: pData is NULL");
        return;
    }
    if (!combo)
        return;
    const CString remembered = data->m_strName;
    combo->ResetContent();
    m_mapCommands.clear();
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    if (!session || !FileExists(session, "QUSRSYS", "QAPYVKDFN"))
    {
        ShowError("ERROR: FillDefinitionList failed QUSRSYS/QAPYVKDFN not found");
        return;
    }
    if (!FillDefinitions("SELECT VKDFNNAME, VKDFNCMD FROM QUSRSYS/QAPYVKDFN ORDER BY VKDFNNAME", *combo,
                         m_mapCommands))
        ShowError("ERROR: SQL error retrieving list of definitions");
    else
    {
        data->m_strName = remembered;
        UpdateControls(FALSE);
    }
    if (combo->GetCurSel() < 0 && combo->GetCount() > 0)
        combo->SetCurSel(0);
}

void CVKWizStartOptions::OnFullSpeedClicked()
{
    if (!BeginHandler("CVKWizStartOptions::OnFullSpeedClicked", kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    UpdateControls(TRUE);
    EnableNameAndInterval();
}

void CVKWizStartOptions::OnColTypeChanged()
{
    if (!BeginHandler("CVKWizStartOptions::OnColTypeChanged", kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    UpdateControls(TRUE);
    EnableNameAndInterval();
}

void CVKWizStartOptions::OnScheduleConfigureClicked()
{
    if (!BeginHandler("CVKWizStartOptions::OnScheduleConfigureClicked", kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    UpdateControls(TRUE);
    if (!data->ScheduleOptions())
    {
        ShowError("Scheduling a collection start is not available here.", VKWizIds::kScheduleConfigure);
        return;
    }
    data->m_strScheduleText = data->ScheduleOptions()->GetScheduleText(this, data->m_bScheduled);
    UpdateControls(FALSE);
}

void CVKWizStartOptions::OnDefinitionChanged()
{
    if (!BeginHandler("CVKWizStartOptions::OnDefinitionChanged", kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    CVKWizV6Data* data = GetVKData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDefinitionCombo));
    if (!data || !combo)
        return;
    UpdateControls(TRUE);
    CString name;
    if (combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), name);
    name.TrimRight();
    if (name.IsEmpty())
        return;
    const auto found = m_mapCommands.find(name);
    if (found == m_mapCommands.end())
    {
        ShowError("Error:  Unable to retrieve definition.");
        UpdateControls(FALSE);
        return;
    }
    if (!data->LoadDefinition(found->second, TRUE))
    {
        ShowError("Unable to load definition " + name);
        UpdateControls(FALSE);
        return;
    }
    ShowInformation("Definition " + name + " loaded");
    data->m_strName = name;
    UpdateControls(FALSE);
    CVKWizV6Page::OnSetActive();
    EnableNameAndInterval();
}

void CVKWizStartOptions::OnVKDfnActions()
{
    if (!BeginHandler("CVKWizStartOptions::OnVKDfnActions", kStartSource))
        return;
    CMenu menu;
    if (!menu.LoadMenu(VKWizIds::kStartActionsMenu))
        return;
    POINT point{};
    GetCursorPos(&point);
    if (CMenu* popup = menu.GetSubMenu(0))
        TrackContextMenu(popup, this, point.x, point.y, FALSE, FALSE);
}

void CVKWizStartOptions::OnVKDfnView()
{
    if (!BeginHandler("CVKWizStartOptions::OnVKDfnView", kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    UpdateControls(TRUE);
    CString name = data->m_strName;
    TrimUpper(name);
    if (name.IsEmpty())
    {
        ShowError("Definition cannot be blank", VKWizIds::kDefinitionCombo);
        return;
    }
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, __FILE__, __LINE__, "CVKWizStartOptions::OnVKDfnView");
    if (const auto sheet = DefinitionSheetLink().Get())
        sheet(this, data->m_strSystem, kStartComponent, name, nullptr);
}

void CVKWizStartOptions::OpenDefinitionWizard(const char* handler, bool change)
{
    if (!BeginHandler(handler, kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    UpdateControls(TRUE);
    CVKWizSheet::Open(this, data->m_strSystem, CString(), change ? data->m_strName : CString(), TRUE, FALSE);
    UpdateControls(FALSE);
}

void CVKWizStartOptions::OnVKDfnAdd()
{
    OpenDefinitionWizard("CVKWizStartOptions::OnVKDfnAdd", false);
}

void CVKWizStartOptions::OnVKDfnChange()
{
    OpenDefinitionWizard("CVKWizStartOptions::OnVKDfnChange", true);
}

void CVKWizStartOptions::OnVKDfnReloadKVD()
{
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    const CString release = CString::Formatted("%d", data->m_nHostRelease);
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.system = data->m_strSystem;
    request.release = release;
    request.componentType = kStartComponent;
    const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    // The manager says why when it cannot make the routine.
    if (!manager)
        return;
    if (!manager->CreateRoutine("QZKMVKCDFN"))
        return;
    CVantrelQueryDefinition definition(data->m_strSystem, CString(), CString(), CString());
    CODBCDataManager caller(&definition, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    manager->RunRoutineStatement(&caller, "QZKMVKCDFN", release);
    FillDefinitionList();
}

void CVKWizStartOptions::OnDefinitionDelete()
{
    if (!BeginHandler("CVKWizStartOptions::OnDefinitionDelete", kStartSource))
        return;
    CBusyGuard<CVantrelWizPage> guard(this, TRUE);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    UpdateControls(TRUE);
    CString name = data->m_strName;
    TrimUpper(name);
    if (name.IsEmpty())
        ShowError("Provide a definition name and try again.", VKWizIds::kDefinitionCombo);
    else if (data->DeleteDefinition(name))
    {
        ShowInformation("Definition " + name + " deleted successfully");
        FillDefinitionList();
        data->m_strName.Empty();
    }
    else
        ShowError("Definition " + name + " could not be deleted", VKWizIds::kDefinitionCombo);
    UpdateControls(FALSE);
}

LRESULT CVKWizStartOptions::OnWizardNext()
{
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return -1;
    UpdateControls(TRUE);
    TrimUpper(data->m_strCollectionName);
    TrimUpper(data->m_strLibrary);
    // The framework's Next saves the controls again: they show the names as checked.
    UpdateControls(FALSE);
    if (data->m_iCollectionNameKind == 1)
    {
        if (!IsValidObjectName(data->m_strCollectionName, false) || data->m_strCollectionName.GetLength() > 10)
        {
            ShowError("Collection name is invalid.", VKWizIds::kCollectionName);
            return -1;
        }
        if (data->m_bScheduled && data->m_strScheduleText.Find("hour") >= 0 &&
            data->m_strCollectionName.GetLength() > 8)
        {
            if (!AnsweredYes(ShowMessageBox(GetSafeHwnd(),
                                            "The collection name when scheduling hourly collections must be 8 "
                                            "characters or less.  Truncate it?",
                                            MB_YESNO | MB_ICONQUESTION, CVantrelWizData::kCaption, 0, 0, TRUE)))
                return -1;
            data->m_strCollectionName = data->m_strCollectionName.Left(8);
            UpdateControls(FALSE);
        }
    }
    const CString& library = data->m_strLibrary;
    if (!IsValidObjectName(library, false) || library.GetLength() > 10 || IsSystemLibrary(library) ||
        IsProductLibrary(library))
    {
        ShowError("Library name is invalid.", VKWizIds::kLibrary);
        return -1;
    }
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    if (!session)
        return -1;
    if (!CreateLibrary_CRTLIB(session, library, "1", TRUE, this))
        return -1;
    if (data->m_iCollectionNameKind == 1 && MemberExists(session, library, "QAPYVKTDE", data->m_strCollectionName))
    {
        const CString& name = data->m_strCollectionName;
        if (!AnsweredYes(ShowMessageBox(GetSafeHwnd(),
                                        "Collection " + name +
                                            " already exists.  If you create a new collection with the same name the "
                                            "existing one will be overwritten.  Are you sure you wish to overwrite "
                                            "collection " +
                                            name + "?",
                                        MB_YESNO | MB_ICONQUESTION, "Overwrite collection?", 0, 0, TRUE)))
            return -1;
    }
    const CString hostRelease = CSystemCache::GetOSVRM(session);
    const CString libraryRelease = CSystemCache::GetLibVRM(kStartComponent, data->m_strSystem, library, this);
    if (!libraryRelease.IsEmpty() && libraryRelease != hostRelease)
    {
        ShowError("Library " + library + " contains data from a prior release and cannot be used.", VKWizIds::kLibrary);
        return -1;
    }
    if (!data->m_bNoDelay && !IsValidInterval(data->m_strInterval))
    {
        ShowError("Interval duration must be between .1 - 3600 seconds.", VKWizIds::kInterval);
        return -1;
    }
    return CVKWizV6Page::OnWizardNext();
}
