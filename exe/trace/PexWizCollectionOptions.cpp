#include "PexWizCollectionOptions.h"
#include "PexWizCollectionOptionsAdvDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostInfoQueries.h"
#include "HostNames.h"
#include "PathTemplates.h"
#include "PexDfnData.h"
#include "PexDfnSheet.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionIds.h"
#include "TextHelpers.h"
#include "TracePageMakers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionOptions, CPexWizCollectionPage)

using namespace PexWizCollectionIds;

BEGIN_MESSAGE_MAP(CPexWizCollectionOptions, CPexWizCollectionPage)
ON_BN_CLICKED(kShipped, OnDefinitionSource)
ON_BN_CLICKED(kUserDefined, OnDefinitionSource)
ON_CBN_SELCHANGE(kDefinition, UpdateControls)
ON_BN_CLICKED(kIntervalSampling, UpdateControls)
ON_BN_CLICKED(kViewDefinition, OnViewDefinition)
ON_BN_CLICKED(kSchedule, OnSchedule)
ON_BN_CLICKED(kAdvanced, OnAdvanced)
END_MESSAGE_MAP()

namespace
{
constexpr int kMaxInterval = 10000;
constexpr int kOldMaxInterval = 200;
constexpr int kLongIntervalRelease = 720;
constexpr double kQuestionedInterval = 500;
constexpr LONGLONG kMaxEventsLimit = 2147483647;
} // namespace

const std::vector<const char*>& CPexWizCollectionOptions::ShippedDefinitions()
{
    static const std::vector<const char*> names = {
        "*ASM",       "*COM",       "*CPU",      "*CPUSWT",     "*DB_OPEN", "*DB_LDIO",   "*DTAQ",      "*DTAARA",
        "*DISK",      "*TSKSWT",    "*TSKSWTC",  "*TSKSWTDISK", "*PROFILE", "*STATSFLAT", "*STATSHIER", "*MGTC",
        "*STATSOPEN", "*MUTEX",     "*MTXCLNUP", "*TAPE",       "*SAVRST",  "*ILEACTGRP", "*HEAPALL",   "*TESKVAR",
        "*IFSEVTS",   "*LISVANTRC", "*FAULTS",   "*SAR",        "*XSM"};
    return names;
}

UINT CPexWizCollectionOptions::GetTitleID() const
{
    return kTitleOptions;
}

BOOL CPexWizCollectionOptions::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    if (!m_pColData)
        return FALSE;
    CPexWizCollectionData& data = *m_pColData;
    AddToolTip(kShipped,
               "These definitions are included with Vantrel and allow you to create a collection without "
               "needing to define a PEX definition first.",
               0);
    AddToolTip(kUserDefined,
               "These definitions were pre-created by a user either by the ADDPEXDFN command or the Add "
               "PEX Definition Wizard in the Vantrel GUI.",
               0);
    for (int id : {kDefinitionLabel, kDefinition})
        AddToolTip(id, "Definitions define the type of data you wish to collect as well as other options.", 0);
    AddToolTip(kViewDefinition, "This option allows you to view the PEX definition selected from the drop-down list.",
               0);
    AddToolTip(kStandby,
               "Check this box if you don't want the PEX collection to start collecting data right away.  If "
               "this option is used, then the collection can be started later from the Active collections "
               "folder.",
               0);
    for (int id : {kNameLabel, kName})
        AddToolTip(id,
                   "This is the name to give the PEX collection.  A member matching this name is created in each "
                   "of the QAYPE* files created based on the PEX events specified in your PEX definition.",
                   0);
    for (int id : {kLibraryLabel, kLibrary})
        AddToolTip(id, "This is the library name the PEX collection will be created in (QAYPE* files.)", 0);
    for (int id : {kDescriptionLabel, kDescription})
        AddToolTip(id, "This is an optional description to give the PEX collection.", 0);
    for (int id : {kDurationLabel, kDuration})
        AddToolTip(id,
                   "This is how long the collection should capture data.  Depending on the number and type of "
                   "events you collect you may need to drastically limit this value to avoid capturing too much "
                   "data that could overwhelm your system.",
                   0);
    for (int id : {kMaxDataLabel, kMaxData})
        AddToolTip(id,
                   "This is the maximum amount data to capture.  If this is reached the collection will either end "
                   "or be suspeneded depending on the wrap trace setting on the PEX definition.",
                   0);
    for (int id : {kIntervalLabel, kInterval})
        AddToolTip(id,
                   "This is the frequency that data is sampled when capturing the PMCO events.  Typically this is "
                   "used for TPROF (CPU) related analysis.",
                   0);
    for (int id : {kAdvancedLabel, kAdvanced})
        AddToolTip(id, "Additional configuration options are available under this interface.", 0);
    for (int id : {kScheduleLabel, kSchedule})
        AddToolTip(id, "This option allows you to schedule the PEX collection to start at a later date/time.", 0);
    for (int id : {kMaxEventsLabel, kMaxEvents})
        AddToolTip(id,
                   "This option allows you to terminate the collection when the specified number of events has "
                   "been captured.  Note: This option does NOT apply when scheduling the collection.",
                   0);
    if (data.m_scheduleOptions)
        data.m_scheduleOptions->Initialize(data.m_strSystem, "collection start");
    SetLimit(kName, 10);
    SetLimit(kLibrary, 10);
    SetLimit(kDescription, 50);
    SetLimit(kDuration, 5);
    SetLimit(kMaxData, 10);
    SetLimit(kInterval, 7);
    if (data.m_bPresetDefinition)
    {
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kDefinition)))
        {
            list->ResetContent();
            list->SetCurSel(list->AddString(data.m_strName.GetString()));
        }
        for (int id : {kShipped, kUserDefined})
            if (CWnd* radio = GetDlgItem(id))
                radio->EnableWindow(FALSE);
        if (CWnd* name = GetDlgItem(kName))
            name->SetFocus();
    }
    else
        FillDefinitionList();
    SetDlgItemText(kIntervalRange, data.HostRelease() >= kLongIntervalRelease ? "0.1 - 1000.0 ms" : "0.1 - 200.0 ms");
    UpdateControls();
    CVantrelWizPage::UpdateControls(FALSE);
    return TRUE;
}

BOOL CPexWizCollectionOptions::OnSetActive()
{
    if (m_pColData && !m_pColData->m_bPresetDefinition && GetSafeHwnd())
    {
        FillDefinitionList();
        UpdateControls();
    }
    return CPexWizCollectionPage::OnSetActive();
}

BOOL CPexWizCollectionOptions::FillDefinitionList()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kDefinition));
    if (!m_pColData || !list)
        return FALSE;
    CPexWizCollectionData& data = *m_pColData;
    if (data.m_bUseExistingDefinition)
    {
        CVantrelRPC* session = GetRPCConnection(data.m_strSystem);
        if (!session || !FileExists(session, CPexDfnData::kLibrary, CPexDfnData::kFile))
            return FALSE;
        CWaitCursorOnUIThread cursor(this);
        list->ResetContent();
        if (!FillMemberComboBox(session, list, CPexDfnData::kLibrary, CPexDfnData::kFile, FALSE))
            return FALSE;
        list->SetCurSel(-1);
    }
    else
    {
        list->ResetContent();
        for (const char* name : ShippedDefinitions())
            list->AddString(name);
    }
    if (data.m_strName.IsEmpty())
        list->SetCurSel(0);
    else if (const int found = list->FindString(-1, data.m_strName.GetString()); found >= 0)
        list->SetCurSel(found);
    return TRUE;
}

void CPexWizCollectionOptions::OnDefinitionSource()
{
    CVantrelWizPage::UpdateControls(TRUE);
    FillDefinitionList();
    UpdateControls();
}

void CPexWizCollectionOptions::UpdateControls()
{
    if (!m_pColData)
        return;
    CPexWizCollectionData& data = *m_pColData;
    CVantrelWizPage::UpdateControls(TRUE);
    for (int id : {kMaxData, kMaxEventsLabel, kMaxEvents, kMaxEventsRange})
        ShowControl(id, true);
    SetDlgItemText(kNameLabel, "Collection name:");
    SetDlgItemText(kDurationLabel, "Duration:");
    SetDlgItemText(kDurationRange, "1 - 1440 minutes");
    SetDlgItemText(kMaxDataRange, "1 - 250 GB");
    const bool stats = data.m_strName.Find("*STATS") >= 0;
    if (data.m_bUseExistingDefinition)
    {
        if (CWnd* field = GetDlgItem(kMaxData))
            field->EnableWindow(FALSE);
        for (int id :
             {kMaxDataLabel, kMaxData, kMaxDataRange, kIntervalSampling, kIntervalLabel, kInterval, kIntervalRange})
            ShowControl(id, false);
    }
    else
    {
        if (CWnd* field = GetDlgItem(kMaxData))
            field->EnableWindow(TRUE);
        const bool dataRow = !stats && data.m_strName != "*PROFILE";
        for (int id : {kMaxDataLabel, kMaxData, kMaxDataRange})
            ShowControl(id, dataRow);
        ShowControl(kIntervalSampling, !stats);
        for (int id : {kIntervalLabel, kInterval, kIntervalRange})
            ShowControl(id, data.m_bIntervalSampling && !stats);
        data.m_strInterval = data.m_strName == "*CPU" || data.m_strName == "*PROFILE" ? "1" : "200";
        if (data.m_strName == "*STATSOPEN")
            data.m_strPexFilter = "QSTATSOPEN";
    }
    if (CWnd* view = GetDlgItem(kViewDefinition))
        view->EnableWindow(data.m_bUseExistingDefinition);
    const bool immediate = data.m_strScheduleText == "Immediate";
    if (!immediate)
        data.m_strMaxEvents.Empty();
    for (int id : {kMaxEventsLabel, kMaxEvents, kMaxEventsRange})
        ShowControl(id, immediate);
    CVantrelWizPage::UpdateControls(FALSE);
}

void CPexWizCollectionOptions::OnViewDefinition()
{
    if (!m_pColData)
        return;
    CVantrelWizPage::UpdateControls(TRUE);
    m_pColData->m_strName.TrimRight();
    const CString name = m_pColData->m_strName;
    if (name.IsEmpty())
    {
        ShowError("Select a definition and try again.", kDefinition);
        return;
    }
    CPexDfnData definition(this, m_pColData->m_strSystem);
    if (!definition.ReadDefinition(m_pColData->m_strSystem, name))
    {
        ShowError("Unable to load PEX definition " + name);
        return;
    }
    CPexDfnSheet sheet(&definition, this);
    sheet.DoModal();
}

void CPexWizCollectionOptions::OnAdvanced()
{
    if (!m_pColData)
        return;
    CPexWizCollectionOptionsAdvDlg dialog(*m_pColData, this);
    dialog.DoModal();
}

void CPexWizCollectionOptions::OnSchedule()
{
    if (!m_pColData)
        return;
    CVantrelWizPage::UpdateControls(TRUE);
    if (!m_pColData->m_scheduleOptions)
    {
        // Without the job scheduler the collection starts at once.
        ShowError(kScheduleUnavailable, kSchedule);
        return;
    }
    m_pColData->m_strScheduleText = m_pColData->m_scheduleOptions->GetScheduleText(this, m_pColData->m_bScheduled);
    CVantrelWizPage::UpdateControls(FALSE);
    UpdateControls();
}

void CPexWizCollectionOptions::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    if (!m_pColData)
        return;
    CPexWizCollectionData& data = *m_pColData;
    int source = data.m_bUseExistingDefinition ? 1 : 0;
    DDX_Radio(pDX, kShipped, source);
    data.m_bUseExistingDefinition = source == 1;
    DDX_CBString(pDX, kDefinition, data.m_strName);
    DDX_Check(pDX, kStandby, data.m_bStandby);
    DDX_Text(pDX, kName, data.m_strCollectionName);
    DDX_Text(pDX, kLibrary, data.m_strLibrary);
    DDX_Text(pDX, kDescription, data.m_strDescription);
    DDX_Text(pDX, kDuration, data.m_strDuration);
    DDX_Text(pDX, kMaxData, data.m_strMaxDataGB);
    DDX_Text(pDX, kMaxEvents, data.m_strMaxEvents);
    DDX_Check(pDX, kIntervalSampling, data.m_bIntervalSampling);
    DDX_Text(pDX, kInterval, data.m_strInterval);
    DDX_Text(pDX, kScheduleText, data.m_strScheduleText);
}

BOOL CPexWizCollectionOptions::CheckFields()
{
    CPexWizCollectionData& data = *m_pColData;
    CVantrelWizPage::UpdateControls(TRUE);
    for (CString* text : {&data.m_strName, &data.m_strCollectionName, &data.m_strLibrary})
    {
        text->TrimRight();
        text->MakeUpper();
    }
    for (CString* text : {&data.m_strDescription, &data.m_strDuration, &data.m_strMaxDataGB, &data.m_strInterval})
        text->TrimRight();
    CVantrelWizPage::UpdateControls(FALSE);
    if (data.m_strName.IsEmpty())
    {
        ShowError("The definition name is invalid.", kDefinition);
        return FALSE;
    }
    if (!IsValidObjectName(data.m_strCollectionName, false))
    {
        ShowError("The collection name is invalid.", kName);
        return FALSE;
    }
    if (data.m_bScheduled && data.m_strScheduleText.Find("hour") >= 0 && data.m_strCollectionName.GetLength() > 8)
    {
        if (!Ask("The collection name when scheduling hourly collections must be 8 characters or less.  Truncate it?",
                 kName))
            return FALSE;
        data.m_strCollectionName = data.m_strCollectionName.Left(8);
        CVantrelWizPage::UpdateControls(FALSE);
    }
    if (!IsValidObjectName(data.m_strLibrary, false))
    {
        ShowError("The collection library is invalid.", kLibrary);
        return FALSE;
    }
    if (IsSystemLibrary(data.m_strLibrary) || IsProductLibrary(data.m_strLibrary))
    {
        ShowError("The collection library cannot be a system or Vantrel library name.", kLibrary);
        return FALSE;
    }
    if (const int duration = TextToInt(data.m_strDuration); duration < 1 || duration > 1440)
    {
        ShowError("The duration must be between 1 and 1440.", kDuration);
        return FALSE;
    }
    const double maxData = TextToDouble(data.m_strMaxDataGB);
    if (maxData < 1 || maxData > 250)
    {
        ShowError("The maximum data value must be between 1 and 250 GBs.", kMaxData);
        return FALSE;
    }
    if (maxData > 10)
    {
        ShowError("WARNING! A maximum data value greater than 10 GB is not recommended.  Be sure space is available.",
                  kMaxData);
        data.m_strCvtPex = "N";
    }
    if (const LONGLONG events = TextToInt64(data.m_strMaxEvents); events > 0 && events > kMaxEventsLimit)
    {
        ShowError("The maximum events value specified is greater than the maximum allowed. (2147483647)", kMaxEvents);
        return FALSE;
    }
    const int limit = data.HostRelease() < kLongIntervalRelease ? kOldMaxInterval : kMaxInterval;
    const double interval = TextToDouble(data.m_strInterval);
    if (interval < 0.1 || interval > limit)
    {
        ShowError(CString::Formatted("The CPU interval sample must be between .1 and %d milliseconds.  Note: <= 200 ms "
                                     "is highly recommended.",
                                     limit),
                  kInterval);
        return FALSE;
    }
    if (interval > kQuestionedInterval &&
        !Ask("CPU interval sample values > 500 ms may not work (depending on hardware.)  Continue anyway?", kInterval))
        return FALSE;
    CVantrelRPC* session = GetRPCConnection(data.m_strSystem);
    if (!session || !CreateLibrary_CRTLIB(session, data.m_strLibrary, "1", TRUE, this))
        return FALSE;
    // Trace files of another release cannot take this host's collection.
    if (const CString traceRelease = GetCollectionVRM(session, data.m_strLibrary, this);
        !traceRelease.IsEmpty() && TextToInt(traceRelease) != data.HostRelease())
    {
        CString pattern;
        pattern.LoadString(kReleaseMismatch);
        ShowError(CString::Formatted(pattern, "Gavrex"), kLibrary);
        return FALSE;
    }
    if (MemberExists(session, data.m_strLibrary, "QAYPERUNI", data.m_strCollectionName) &&
        !Ask("A collection named '" + data.m_strCollectionName +
                 "' already exists in the library specified.  Overwrite the existing collection?",
             kName))
        return FALSE;
    if (!CheckObject_CHKOBJ(session, data.m_strJobQueueLibrary, data.m_strJobQueue, "*JOBQ", CString(), FALSE))
    {
        ShowError("The job queue name and library specified on the advanced option dialog does not exist. (" +
                  data.m_strJobQueueLibrary + "/" + data.m_strJobQueue + ")");
        OnAdvanced();
        return FALSE;
    }
    return TRUE;
}

LRESULT CPexWizCollectionOptions::OnWizardNext()
{
    if (!m_pColData || !CheckFields())
        return -1;
    return CPexWizCollectionPage::OnWizardNext();
}

void CPexWizCollectionOptions::SaveToWizData()
{
    if (!m_pColData)
        return;
    CPexWizCollectionData& data = *m_pColData;
    data.m_strName.TrimRight();
    data.m_strName.MakeUpper();
    const bool stats = data.m_strName.Find("*STATS") >= 0;
    if (data.m_bUseExistingDefinition)
        data.m_iDefinitionType = 3;
    else
        data.m_iDefinitionType = data.m_strName == "*PROFILE" ? 1 : stats ? 2 : 0;
    data.m_vecTasks.clear();
    data.m_vecPrograms.clear();
    if (stats || data.m_strName == "*PROFILE")
    {
        data.m_iJobSelection = 1;
        data.m_iTaskSelection = 2;
    }
}

const CRuntimeClass* CPexWizCollectionOptions::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    SaveToWizData();
    const CPexWizCollectionData& data = *m_pColData;
    if (!data.m_bUseExistingDefinition && data.m_strName.Left(1) == "*")
    {
        if (data.m_iDefinitionType == 1)
            return PageNamed(TracePages::kColPgmSelection);
        if (data.m_iDefinitionType == 0)
            return PageNamed(TracePages::kColEvents);
        return PageNamed(TracePages::kColTraceOptions);
    }
    return RUNTIME_CLASS(CPexWizCollectionFinish);
}
