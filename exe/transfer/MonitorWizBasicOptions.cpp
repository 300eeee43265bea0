#include "MonitorWizBasicOptions.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CPropertySheet.h"
#include "Clock.h"
#include "Cursor.h"
#include "FolderLinks.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "MonitorWizData.h"
#include "MonitorWizIds.h"
#include "MonitorWizScheduling.h"
#include "MonitorWizSheet.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "PexDfnData.h"
#include "PexDfnWizSheet.h"
#include "QXStrWizData.h"
#include "QXStrWizSheet.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VKWizSheet.h"
#include "VKWizV6Data.h"
#include "WindowRouting.h"

#include <memory>
#include <tuple>

IMPLEMENT_DYNAMIC(CMonitorWizBasicOptions, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizBasicOptions, CMonitorWizStartPage)
ON_BN_CLICKED(MonitorWizIds::kCollectVK, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kCollectQX, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kCollectGV, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kResubmit, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kVKActions, OnVKActions)
ON_BN_CLICKED(MonitorWizIds::kQXActions, OnQXActions)
ON_BN_CLICKED(MonitorWizIds::kGVActions, OnGVActions)
ON_COMMAND(MonitorWizIds::kVKDfnNew, OnVKDfnNew)
ON_COMMAND(MonitorWizIds::kQXDfnNew, OnQXDfnNew)
ON_COMMAND(MonitorWizIds::kGVDfnNew, OnGVDfnNew)
ON_COMMAND(MonitorWizIds::kVKDfnChange, OnVKDfnChange)
ON_COMMAND(MonitorWizIds::kQXDfnChange, OnQXDfnChange)
ON_COMMAND(MonitorWizIds::kGVDfnChange, OnGVDfnChange)
ON_COMMAND(MonitorWizIds::kVKDfnReload, OnVKDfnReload)
ON_COMMAND(MonitorWizIds::kQXDfnReload, OnQXDfnReload)
ON_COMMAND(MonitorWizIds::kGVDfnReload, OnGVDfnReload)
ON_COMMAND(MonitorWizIds::kVKDfnView, OnVKDfnView)
ON_COMMAND(MonitorWizIds::kQXDfnView, OnQXDfnView)
ON_COMMAND(MonitorWizIds::kGVDfnView, OnGVDfnView)
END_MESSAGE_MAP()

struct CMonitorWizBasicOptions::Collector
{
    const char* code;
    int combo;
    int actions;
    unsigned int menu;
    int componentType;
    const char* routine;
};

const CMonitorWizBasicOptions::Collector* CMonitorWizBasicOptions::FindCollector(const char* code)
{
    using namespace MonitorWizIds;
    static const Collector kCollectors[] = {{"VK", kVKDefinition, kVKActions, kVKActionsMenu, 1, "QZKMVKCDFN"},
                                            {"QX", kQXDefinition, kQXActions, kQXActionsMenu, 7, "QZKMQXCDFN"},
                                            {"GV", kGVDefinition, kGVActions, kGVActionsMenu, 0, "QZKMGVCDFN"}};
    for (const Collector& collector : kCollectors)
        if (CString(collector.code) == code)
            return &collector;
    return nullptr;
}

namespace
{
struct Tip
{
    int id;
    const char* text;
};
const Tip kTips[] = {
    {MonitorWizIds::kMonitorName,
     "The name of the monitor to create.  This can be up to 7 characters long.  The collection names are created "
     "using the monitor name with a number between 001 and 999 appended to the end of the monitor name.  Monitor "
     "names must be unique.  You cannot create two monitors with the same name even into different libraries."},
    {MonitorWizIds::kLibrary,
     "The name of the library to create collections in for this monitor.  If the value shown is <LPAR> this means you "
     "are collecting data on multiple LPARs, and this will be the name of the current LPAR and cannot be changed."},
    {MonitorWizIds::kASPLimit,
     "The ASP limit is designed to avoid collecting too much data on the system and applies only to Vorsker or Quexil "
     "monitors.  This value will modify the applicable definitions ASP threshold values."},
    {MonitorWizIds::kDescription, "This is an optional 50 character description to give the monitor."},
    {MonitorWizIds::kCollectVK, "Check this option to collect Vorsker data with the STRVKMON command."},
    {MonitorWizIds::kCollectQX, "Check this option to collect Quexil data with the STRQXMON command."},
    {MonitorWizIds::kCollectGV, "Check this option to collect PEX data with the STRGVMON command."},
    {MonitorWizIds::kVKDefinition,
     "Select the desired Vorsker definition or click the Actions button for more options."},
    {MonitorWizIds::kVKActions, "Select the desired Vorsker definition or click the Actions button for more options."},
    {MonitorWizIds::kQXDefinition,
     "Select the desired Quexil definition or click the Actions button for more options."},
    {MonitorWizIds::kQXActions, "Select the desired Quexil definition or click the Actions button for more options."},
    {MonitorWizIds::kGVDefinition, "Select the desired PEX definition or click the Actions button for more options."},
    {MonitorWizIds::kGVActions, "Select the desired PEX definition or click the Actions button for more options."},
};
} // namespace

CString CMonitorWizBasicOptions::ResolveLibrary(const CString& library, const CString& partition)
{
    if (library.Find("<LPAR>") < 0)
        return library;
    CString name = partition;
    if (name.Find('.') >= 0)
    {
        name.Replace(".", "");
        name = name.Left(8);
    }
    CString resolved = library;
    resolved.Replace("<LPAR>", name);
    return resolved;
}

BOOL CMonitorWizBasicOptions::OnInitDialog()
{
    const BOOL result = CMonitorWizStartPage::OnInitDialog();
    CMonitorWizData* data = GetData();
    if (!data)
        return FALSE;
    using namespace MonitorWizIds;
    for (const Tip& tip : kTips)
        AddToolTip(tip.id, tip.text, 0);
    LimitText(kMonitorName, 7);
    LimitText(kLibrary, 10);
    LimitText(kASPLimit, 2);
    LimitText(kMaxSize, 9);
    LimitText(kDescription, 50);
    // A collector without saved definitions gets its supplied ones.
    for (const auto& [code, id] :
         {std::pair<const char*, int>{"VK", kVKDefinition}, {"QX", kQXDefinition}, {"GV", kGVDefinition}})
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
        {
            FillDefinitionCombo(code, *combo);
            if (combo->GetCount() == 0)
                ReloadSuppliedDefinitions(code);
        }
    if (auto* option = dynamic_cast<CComboBox*>(GetDlgItem(kDataOption)); option && option->GetCount() == 0)
        for (const char* item : {"None", "*MGTCOL", "*SUSPEND"})
            option->AddString(item);
    if (data->m_vecPartitions.empty())
        data->m_vecPartitions.push_back(data->m_strSystem);
    UpdateControls(FALSE);
    OnUpdateState();
    return result;
}

void CMonitorWizBasicOptions::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizStartPage::DoDataExchange(pDX);
    CMonitorWizData* data = GetData();
    if (!data || !GetDlgItem(MonitorWizIds::kMonitorName))
        return;
    using namespace MonitorWizIds;
    DDX_Text(pDX, kMonitorName, data->m_strMonitorName);
    DDX_Text(pDX, kLibrary, data->m_strMonitorLibrary);
    DDX_Text(pDX, kASPLimit, data->m_strASPLimit);
    DDX_Text(pDX, kDuration, data->m_strDuration);
    DDX_Text(pDX, kMaxSize, data->m_strMaxSize);
    DDX_Text(pDX, kMaxCollections, data->m_strMaxCollections);
    DDX_Check(pDX, kResubmit, data->m_iResubmit);
    DDX_Text(pDX, kMaxResubmits, data->m_strMaxResubmits);
    DDX_Text(pDX, kOverlap, data->m_strOverlap);
    DDX_Check(pDX, kRunAnalyses, data->m_iRunAnalyses);
    DDX_Check(pDX, kRunActiveSummary, data->m_iRunActiveSummary);
    DDX_Check(pDX, kCollectVK, data->m_iCollectVK);
    DDX_Check(pDX, kCollectQX, data->m_iCollectQX);
    DDX_Check(pDX, kCollectGV, data->m_iCollectGV);
    DDX_CBStringExact(pDX, kVKDefinition, data->m_strVKDefinition);
    DDX_CBStringExact(pDX, kQXDefinition, data->m_strQXDefinition);
    DDX_CBStringExact(pDX, kGVDefinition, data->m_strGVDefinition);
    DDX_Text(pDX, kDescription, data->m_strDescription);
    DDX_CBIndex(pDX, kDataOption, data->m_iDataOption);
    if (pDX->m_bSaveAndValidate)
        for (CString* text : {&data->m_strVKDefinition, &data->m_strQXDefinition, &data->m_strGVDefinition,
                              &data->m_strDescription})
            text->TrimRight();
}

void CMonitorWizBasicOptions::OnUpdateState()
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return;
    using namespace MonitorWizIds;
    const BOOL vk = data->m_iCollectVK;
    for (const int id : {kResubmit, kVKDefinition, kVKActions})
        ShowControl(id, vk);
    ShowControl(kRunActiveSummary, vk && data->m_bActiveSummarySupported);
    for (const int id : {kMaxResubmits, kMaxResubmitsLabel, kMaxResubmitsUnit})
        ShowControl(id, vk && data->m_iResubmit);
    for (const int id : {kQXDefinition, kQXActions})
        ShowControl(id, data->m_iCollectQX);
    for (const int id : {kGVDefinition, kGVActions, kDataOptionLabel, kDataOption})
        ShowControl(id, data->m_iCollectGV);
    EnableControl(kMaxSize, vk || data->m_iCollectQX);
}

BOOL CMonitorWizBasicOptions::OnSetActive()
{
    if (CMonitorWizData* data = GetData())
    {
        EnableControl(MonitorWizIds::kLibrary, data->m_iCurrentSystemOnly);
        if (!data->m_iCurrentSystemOnly)
        {
            data->m_strMonitorLibrary = "<LPAR>";
            UpdateControls(FALSE);
        }
    }
    return CMonitorWizStartPage::OnSetActive();
}

CString CMonitorWizBasicOptions::CheckFields(int& control)
{
    using namespace MonitorWizIds;
    CMonitorWizData& data = *GetData();
    control = 0;
    if (!data.m_iCollectVK && !data.m_iCollectQX && !data.m_iCollectGV)
        return "At least one type of collection must be checked in order to continue.";
    for (CString* text : {&data.m_strMonitorName, &data.m_strMonitorLibrary, &data.m_strVKDefinition,
                          &data.m_strQXDefinition, &data.m_strGVDefinition, &data.m_strDuration,
                          &data.m_strMaxCollections, &data.m_strMaxSize})
        TrimUpper(*text);
    const struct
    {
        int chosen;
        const CString& name;
        int id;
        const char* text;
    } definitions[] = {{data.m_iCollectVK, data.m_strVKDefinition, kVKDefinition, "Vorsker definition name is invalid"},
                       {data.m_iCollectQX, data.m_strQXDefinition, kQXDefinition, "Quexil definition name is invalid"},
                       {data.m_iCollectGV, data.m_strGVDefinition, kGVDefinition, "PEX definition is invalid"}};
    for (const auto& definition : definitions)
        if (definition.chosen && !IsValidObjectName(definition.name, false))
        {
            control = definition.id;
            return definition.text;
        }
    control = kMonitorName;
    if (!IsValidObjectName(data.m_strMonitorName, true) || data.m_strMonitorName.GetLength() > 7)
        return "Monitor name is invalid.  It can be up to 7 characters long.";
    control = kLibrary;
    if (data.m_iCurrentSystemOnly && !IsValidObjectName(data.m_strMonitorLibrary, true))
        return "Monitor library name is invalid";
    if (IsSystemLibrary(data.m_strMonitorLibrary))
        return "The library specified cannot be used because it is an KVD library.";
    if (IsProductLibrary(data.m_strMonitorLibrary))
        return "The library specified cannot be used because it is an Vantrel library.";
    const int duration = TextToInt(data.m_strDuration);
    const int collections = TextToInt(data.m_strMaxCollections);
    const int size = TextToInt(data.m_strMaxSize);
    control = kDuration;
    if (duration < 1 || duration > 1440)
        return "The maximum collection duration must be between 1 and 1440 minutes.";
    control = kMaxSize;
    if (size < 1)
        return "The maximum collection size must be between 1 and 999,999,999 megabytes.";
    if (data.m_iCollectGV && size != kDefaultMaxSize)
        ShowSizeNote();
    control = kMaxCollections;
    if (collections < 2 || collections > 499)
        return "The maximum collections value must be between 2 and 499.";
    control = kMaxResubmits;
    if (data.m_iResubmit && (TextToInt(data.m_strMaxResubmits) < 1 || TextToInt(data.m_strMaxResubmits) > 99))
        return "The number of resubmits must be between 1 and 99.  (Default 5)";
    control = kOverlap;
    if (TextToInt(data.m_strOverlap) < 10 || TextToInt(data.m_strOverlap) > 600)
        return "Collection overlap must be between 10 and 600 seconds. (Default 30)";
    control = 0;
    data.m_strDescription.TrimRight();
    data.m_strDescription = RemoveApostrophes(data.m_strDescription);
    return CString();
}

void CMonitorWizBasicOptions::ShowSizeNote()
{
    constexpr ULONGLONG kNoteMs = 2000;
    SetError("The maximum collection size parameter does not apply to PEX monitors.  To specify the maximum "
             "collection size, modify the PEX definition.",
             0, 0, 0, FALSE, FALSE);
    // Long enough to be read; the window stays live meanwhile.
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < kNoteMs)
    {
        PeekAndPump();
        Sleep(10);
    }
}

std::vector<std::pair<CString, int>> CMonitorWizBasicOptions::PartitionLibraries(const CMonitorWizData& data,
                                                                                 const CString& partition)
{
    if (data.m_iCurrentSystemOnly)
        return {{ResolveLibrary(data.m_strMonitorLibrary, partition), 1}};
    // On several partitions the host names each kind's library after the partition, as the
    // start command's COLLIB does: the kind code and the partition's name.
    std::vector<std::pair<CString, int>> libraries;
    for (const auto& [chosen, code, type] : {std::tuple<int, const char*, int>{data.m_iCollectVK, "VK", 1},
                                             {data.m_iCollectQX, "QX", 7},
                                             {data.m_iCollectGV, "GV", 0}})
        if (chosen)
            libraries.emplace_back(ResolveLibrary(CString(code) + "<LPAR>", partition), type);
    return libraries;
}

BOOL CMonitorWizBasicOptions::PreparePartition(const CString& partition)
{
    CMonitorWizData& data = *GetData();
    using namespace MonitorWizIds;
    const std::vector<std::pair<CString, int>> libraries = PartitionLibraries(data, partition);
    const CString ownRelease = CSystemCache::GetOSVRM(GetRPCConnection(data.m_strSystem));
    for (const auto& [library, type] : libraries)
    {
        const CString libraryRelease = CSystemCache::GetLibVRM(type, partition, library, this);
        if (!libraryRelease.IsEmpty() && libraryRelease != ownRelease)
        {
            ShowError("Library " + library +
                          " contains collections of a release different than the current release.  Choose a "
                          "different library.",
                      kLibrary);
            return FALSE;
        }
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(partition, this, error, 0);
    if (!session)
        return FALSE;
    CVantrelAppWndLink* app = GetAppWnd();
    for (const auto& [chosen, type] : {std::pair<int, int>{data.m_iCollectVK, 1}, {data.m_iCollectQX, 7},
                                       {data.m_iCollectGV, 0}})
    {
        CString result;
        if (chosen && (!app || !app->CheckPTFs(session, type, &result, 0, CString())))
            return FALSE;
        if (chosen)
            CopyDefinition(partition, type);
    }
    for (const auto& [library, type] : libraries)
        if (!CreateLibrary_CRTLIB(session, library, "1", TRUE, this))
            return FALSE;
    if (session->RunCommand(partition, "QSYS/CHGDTAARA DTAARA(ROVADEZ/QMONASPLMT) VALUE('" + data.m_strASPLimit +
                                           "')") != 0)
        session->DisplayHostError("Unable to set ASP limit data area QMONASPLMT", FALSE);
    for (const auto& [library, type] : libraries)
        if (!CheckASPLimit(session, partition, library))
            return FALSE;
    return TRUE;
}

BOOL CMonitorWizBasicOptions::CheckASPLimit(CVantrelRPC* session, const CString& partition, const CString& library)
{
    using namespace MonitorWizIds;
    // The flag tells this test's own reconnect apart from an earlier one.
    session->m_bReconnected = FALSE;
    for (int attempt = 0;; ++attempt)
    {
        if (!session->InitProgramCall("QZKMCHKLMT", CMonitorWizData::kServerLibrary, 2,
                                      "CMonitorWizBasicOptions::OnWizardNext"))
            return TRUE;
        session->AddParm(CVantrelRPC::kParmText, 10, 0, library, TRUE);
        session->AddParm(CVantrelRPC::kParmText, 1, 1, CString(), TRUE);
        if (session->CallProgram())
            break;
        if (attempt > 0 || !session->m_bReconnected)
            return FALSE;
    }
    if (session->GetParm(1, TRUE) != "1")
        return TRUE;
    ShowMessageBox(GetSafeHwnd(),
                   "The ASP limit has been exceeded for library " + library +
                       "'s ASP. Increase this limit or free disk space in order to continue.  The monitor will end if "
                       "this limit is exceeded during collection.",
                   0x40, "ASP limit exceeded on " + partition, 2, kASPLimit, FALSE);
    if (CWnd* field = GetDlgItem(kASPLimit))
        field->SetFocus();
    return FALSE;
}

void CMonitorWizBasicOptions::CopyDefinition(const CString& partition, int componentType)
{
    CMonitorWizData& data = *GetData();
    const CString& own = data.m_strSystem;
    const CString& limit = data.m_strASPLimit;
    if (componentType == 1)
    {
        const CString& name = data.m_strVKDefinition;
        CVKWizV6Data definition(this, partition, CString(), CString(), TRUE);
        // The partition's own copy first, else the wizard's system's, written to the partition.
        if (!definition.LoadDefinitionByName(name))
        {
            definition.m_strSystem = own;
            if (definition.LoadDefinitionByName(name))
                definition.m_strSystem = partition;
        }
        definition.m_bCollectionASPThreshold = TRUE;
        definition.m_strCollectionASPThreshold = limit;
        definition.m_bSystemASPThreshold = TRUE;
        definition.m_strSystemASPThreshold = limit;
        definition.SaveDefinition(name);
        return;
    }
    if (componentType == 7)
    {
        const CString& name = data.m_strQXDefinition;
        CQXStrWizData definition(this, partition, CQXStrWizData::kDefaultLibrary, TRUE);
        if (!definition.LoadDefinition(name))
        {
            definition.m_strSystem = own;
            if (definition.LoadDefinition(name))
                definition.m_strSystem = partition;
        }
        definition.m_bFilePoolThreshold = TRUE;
        definition.m_strFilePoolThreshold = limit;
        definition.m_bSystemPoolThreshold = TRUE;
        definition.m_strSystemPoolThreshold = limit;
        definition.SaveDefinition(name);
        return;
    }
    // A trace definition the partition holds stays as it is; its thresholds are its own.
    const CString& name = data.m_strGVDefinition;
    CPexDfnData definition(this, partition);
    definition.m_strSystem = partition;
    if (definition.ReadDefinition(partition, name))
        return;
    if (definition.ReadDefinition(own, name))
        definition.m_strSystem = partition;
    CString failure;
    if (!definition.SaveDefinition(name, failure))
        ShowError(failure);
}

LRESULT CMonitorWizBasicOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return -1;
    int control = 0;
    if (const CString refusal = CheckFields(control); !refusal.IsEmpty())
    {
        ShowError(refusal, control);
        return -1;
    }
    UpdateControls(FALSE);
    for (const CString& partition : data->m_vecPartitions)
        if (!PreparePartition(partition))
            return -1;
    return CMonitorWizStartPage::OnWizardNext();
}

const CRuntimeClass* CMonitorWizBasicOptions::GetNextPage()
{
    return RUNTIME_CLASS(CMonitorWizScheduling);
}

void CMonitorWizBasicOptions::ReloadSuppliedDefinitions(const char* code)
{
    CMonitorWizData* data = GetData();
    const Collector* collector = FindCollector(code);
    auto* combo = collector ? dynamic_cast<CComboBox*>(GetDlgItem(collector->combo)) : nullptr;
    if (!data || !combo)
        return;
    const CString release = CString::Formatted("%d", data->m_nHostRelease);
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.system = data->m_strSystem;
    request.release = release;
    request.componentType = collector->componentType;
    const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    // A missing routine ends the reload; the manager says why.
    if (!manager || !manager->CreateRoutine(collector->routine))
        return;
    CVantrelQueryDefinition definition(data->m_strSystem, CString(), CString(), CString());
    CODBCDataManager caller(&definition, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    manager->RunRoutineStatement(&caller, collector->routine, release);
    FillDefinitionCombo(code, *combo);
}

CString& CMonitorWizBasicOptions::DefinitionOf(const char* code)
{
    CMonitorWizData& data = *GetData();
    const CString kind = code;
    return kind == "VK" ? data.m_strVKDefinition : kind == "QX" ? data.m_strQXDefinition : data.m_strGVDefinition;
}

void CMonitorWizBasicOptions::RefillDefinitions(const char* code)
{
    const Collector* collector = FindCollector(code);
    if (auto* combo = collector ? dynamic_cast<CComboBox*>(GetDlgItem(collector->combo)) : nullptr)
        FillDefinitionCombo(code, *combo);
}

void CMonitorWizBasicOptions::ShowActions(const char* code)
{
    const Collector* collector = FindCollector(code);
    CMenu menu;
    if (!collector || !menu.LoadMenu(collector->menu))
        return;
    POINT point{};
    GetCursorPos(&point);
    if (CMenu* popup = menu.GetSubMenu(0))
        TrackContextMenu(popup, this, point.x, point.y, FALSE, FALSE);
}

namespace
{
// The collector's own wizard, modal over the page: new when the name is empty, else on that
// stored definition. The name it saved after Finish, else empty.
CString RunDefinitionWizard(CWnd* page, const CString& code, const CString& system, const CString& name)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "exe/MonitorWizBasicOptions", __LINE__,
                          "CMonitorWizBasicOptions::RunDefinitionWizard");
    if (code == "VK")
    {
        CVKWizSheet sheet(page, system, CString(), name, TRUE, TRUE, FALSE);
        return sheet.DoModal() == static_cast<INT_PTR>(ID_WIZFINISH) && sheet.GetVKData() ? sheet.GetVKData()->m_strName
                                                                                          : CString();
    }
    if (code == "QX")
    {
        CQXStrWizSheet sheet(page, system, CString(), name, TRUE, TRUE);
        return sheet.DoModal() == static_cast<INT_PTR>(ID_WIZFINISH) && sheet.GetQXData() ? sheet.GetQXData()->m_strName
                                                                                          : CString();
    }
    CPexDfnWizSheet sheet(page, system, name, TRUE);
    return sheet.DoModal() == static_cast<INT_PTR>(ID_WIZFINISH) && sheet.GetDefinitionData()
               ? sheet.GetDefinitionData()->m_strName
               : CString();
}
} // namespace

void CMonitorWizBasicOptions::NewDefinition(const char* code)
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return;
    CString saved = RunDefinitionWizard(this, code, data->m_strSystem, CString());
    RefillDefinitions(code);
    DefinitionOf(code) = TrimUpper(saved);
    UpdateControls(FALSE);
    // Cancelled, the list shows no definition chosen, as the data holds none.
    if (saved.IsEmpty())
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(FindCollector(code)->combo)))
            combo->SetCurSel(-1);
}

void CMonitorWizBasicOptions::ChangeDefinition(const char* code)
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return;
    CString& name = DefinitionOf(code);
    TrimUpper(name);
    const CString changed = name;
    RunDefinitionWizard(this, code, data->m_strSystem, changed);
    RefillDefinitions(code);
    UpdateControls(FALSE);
}

void CMonitorWizBasicOptions::ViewDefinition(const char* code, const char* handler)
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    const Collector* collector = FindCollector(code);
    if (!data || !collector)
        return;
    CString& name = DefinitionOf(code);
    name.MakeUpper();
    if (name.IsEmpty())
    {
        ShowError("Nothing selected");
        return;
    }
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, "exe/MonitorWizBasicOptions", __LINE__, handler);
    if (const auto sheet = DefinitionSheetLink().Get())
        sheet(this, data->m_strSystem, collector->componentType, name, nullptr);
}
