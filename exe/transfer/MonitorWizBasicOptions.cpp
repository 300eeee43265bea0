#include "MonitorWizBasicOptions.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "MonitorWizData.h"
#include "MonitorWizIds.h"
#include "MonitorWizScheduling.h"
#include "MonitorWizSheet.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <memory>

IMPLEMENT_DYNAMIC(CMonitorWizBasicOptions, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizBasicOptions, CMonitorWizStartPage)
ON_BN_CLICKED(MonitorWizIds::kCollectVK, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kCollectQX, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kCollectGV, OnUpdateState)
ON_BN_CLICKED(MonitorWizIds::kResubmit, OnUpdateState)
END_MESSAGE_MAP()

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
    for (const int id : {kResubmit, kVKDefinition})
        ShowControl(id, vk);
    ShowControl(kRunActiveSummary, vk && data->m_bActiveSummarySupported);
    for (const int id : {kMaxResubmits, kMaxResubmitsLabel, kMaxResubmitsUnit})
        ShowControl(id, vk && data->m_iResubmit);
    ShowControl(kQXDefinition, data->m_iCollectQX);
    for (const int id : {kGVDefinition, kDataOptionLabel, kDataOption})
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

BOOL CMonitorWizBasicOptions::PreparePartition(const CString& partition)
{
    CMonitorWizData& data = *GetData();
    using namespace MonitorWizIds;
    const CString ownRelease = CSystemCache::GetOSVRM(GetRPCConnection(data.m_strSystem));
    const CString libraryRelease = CSystemCache::GetLibVRM(1, partition, data.m_strMonitorLibrary, this);
    if (!libraryRelease.IsEmpty() && libraryRelease != ownRelease)
    {
        ShowError("Library " + data.m_strMonitorLibrary +
                      " contains collections of a release different than the current release.  Choose a different "
                      "library.",
                  kLibrary);
        return FALSE;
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
    }
    const CString library = ResolveLibrary(data.m_strMonitorLibrary, partition);
    if (!CreateLibrary_CRTLIB(session, library, "1", TRUE, this))
        return FALSE;
    if (session->RunCommand(partition, "QSYS/CHGDTAARA DTAARA(ROVADEZ/QMONASPLMT) VALUE('" + data.m_strASPLimit +
                                           "')") != 0)
        session->DisplayHostError("Unable to set ASP limit data area QMONASPLMT", FALSE);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!session->InitProgramCall("QZKMCHKLMT", CMonitorWizData::kServerLibrary, 2,
                                      "CMonitorWizBasicOptions::OnWizardNext"))
            return TRUE;
        session->AddParm(CVantrelRPC::kParmText, 10, 0, data.m_strMonitorLibrary, TRUE);
        session->AddParm(CVantrelRPC::kParmText, 1, 1, CString(), TRUE);
        if (!session->CallProgram())
            continue;
        if (session->GetParm(1, TRUE) == "1")
        {
            ShowMessageBox(GetSafeHwnd(),
                           "The ASP limit has been exceeded for library " + data.m_strMonitorLibrary +
                               "'s ASP. Increase this limit or free disk space in order to continue.  The monitor will "
                               "end if this limit is exceeded during collection.",
                           0x40, "ASP limit exceeded on " + partition, 2, kASPLimit, FALSE);
            if (CWnd* field = GetDlgItem(kASPLimit))
                field->SetFocus();
            return FALSE;
        }
        return TRUE;
    }
    return FALSE;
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
    struct Collector
    {
        const char* code;
        int combo;
        int componentType;
        const char* routine;
    };
    static const Collector kCollectors[] = {{"VK", MonitorWizIds::kVKDefinition, 1, "QZKMVKCDFN"},
                                            {"QX", MonitorWizIds::kQXDefinition, 7, "QZKMQXCDFN"},
                                            {"GV", MonitorWizIds::kGVDefinition, 0, "QZKMGVCDFN"}};
    CMonitorWizData* data = GetData();
    const Collector* collector = nullptr;
    for (const Collector& c : kCollectors)
        if (CString(c.code) == code)
            collector = &c;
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
