#include "PexWizCollectionTypeSelection.h"

#include "CDataExchange.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionTypeSelection, CPexWizCollectionPage)

namespace
{
constexpr const char* kFlat =
    "Your PEX Statistical Flat collection will capture CPU and IO statistics for the jobs and tasks on the system you "
    "specify.\r\n\r\nNOTE: These statistics are only provided for programs and service programs with an ENBPFRCOL "
    "value other than* NONE or *PEP.  \r\n\r\nOne count of both CPU and IO in - line and cumulative values is stored "
    "for every program/procedure that was called within the jobs being collected.  These stats are stored separately "
    "for each individual job/task/thread.\r\n\r\n";
constexpr const char* kHier =
    "Your PEX Statistical Hierarchical collection will capture CPU and IO statistics within call flow.  \r\n\r\nNOTE: "
    "Statistics are only provided for programs and service programs with an ENBPFRCOL value other than * NONE or "
    "*PEP.\r\n\r\nOne count of both CPU and IO inline and cumulative values is stored for every program/procedure that "
    "was called by the jobs being collected.\r\n\r\nWe recommend that you try to keep the number of jobs in a "
    "collection of this type to less than 10.\r\n\r\n";
constexpr const char* kCpu =
    "This PEX Trace collection type helps identify system-wide CPU 'hot spots' within application programs and/or "
    "service programs, OS programs/procedures.\r\n\r\nFor this collection type you do not need to specify program "
    "names.  \r\n\r\nThe ENBPFRCOL setting is NOT used to determine whether a program/procedure will be recorded.";
constexpr const char* kProfile =
    "Your PEX Profile collection captures CPU profiling information for up to 16 programs that you specify.  "
    "\r\n\r\nThis collection type helps identify CPU 'hot spots' within the selected programs / service programs. "
    "\r\n\r\nThe user specified pane size(default of 4) is used to logically divide each program into sections for "
    "granularity of analysis.  ";
constexpr const char* kDisk =
    "You have selected to create a PEX Trace collection.\r\n\r\nYour PEX Trace collection will capture physical I/O "
    "events.  These events allow you to determine the counts, rates and times of physical I/O's for jobs, objects and "
    "disk units.  \r\n\r\nSuggested maximum value for the DURATION parameter : 10 minutes";

const PexCollectionChoice kAreas[] = {
    {}, // CPU: by its follow-up answers
    {}, // disk: by its follow-up answers
    {0, "*DB_OPEN", "30",
     "Your PEX Trace collection will contain database file open events.  The information provided by this collection "
     "can be used to determine jobs or programs that are performing excessive file opens.  This does not include IFS "
     "files.\r\n\r\nSuggested maximum value for the DURATION parameter : 30 minutes"},
    {0, "*ASM", "240",
     "Your PEX Trace collection will capture events related to disk space consumption.  This information allows you to "
     "determine where storage is being used within the system during the collection interval. \r\n\r\nSuggested "
     "maximum value for the DURATION parameter : 4 hours"},
    {0, "*HEAPALL", "5",
     "Your PEX Trace collection will capture events related to the creation and destruction of heap allocations.  This "
     "option can collect many events in a short period of time, particularly on systems running newer "
     "workloads.\r\n\r\nSuggested maximum value for the DURATION parameter : 5 minutes"},
    {0, "*ILEACTGRP", "30",
     "Your PEX Trace collection will capture events related to the creation and destruction of activation groups which "
     "will aid you in determining if there are performance issues within your jobs creation or destruction process. "
     "\r\n\r\nSuggested maximum value for the DURATION parameter : 30 minutes"},
    {0, "*DTAQ", "30",
     "Your PEX Trace collection will capture logical I/O events for data queues.  These events can be used to "
     "determine the rates of logical I/Os for your data queues.\r\n\r\nSuggested maximum value for the DURATION "
     "parameter: 30 minutes"},
    {0, "*DTAARA", "30",
     "Your PEX Trace collection will capture logical I/O events for data areas.  These events can be used to determine "
     "the rates of logical I/Os for your data areas.\r\n\r\nSuggested maximum value for the DURATION parameter : 30 "
     "minutes"},
    {0, "*DB_LDIO", "10",
     "Your PEX Trace collection will capture logical I/O events.  Suggested maximum value for the DURATION parameter : "
     "10 minutes"},
    {0, "*TESKVAR", "10",
     "Your PEX Trace collection will capture Teskvar events.  These events are for WebApp / Servlets, Container "
     "Transactions, EJB / EJB methods, Database Connection Pool, EJB Object Pool, and ORB Thread Pool.\r\n\r\nThis "
     "option could collect a lot of events in a very short period of time.  \r\n\r\nIt is advisable to only run this "
     "trace for short periods of time, 5 - 10 minutes."},
};
} // namespace

UINT CPexWizCollectionTypeSelection::GetTitleID() const
{
    return PexWizCollectionIds::kTitleTypeSelection;
}

PexCollectionChoice CPexWizCollectionTypeSelection::Choose(int problemArea, int cpuOption, int hotspotOption,
                                                           int diskOption)
{
    if (problemArea == 0)
    {
        if (cpuOption == 0)
            return {2, "*STATSFLAT", "10", kFlat};
        if (cpuOption == 1)
            return {2, "*STATSHIER", "10", kHier};
        return hotspotOption == 0 ? PexCollectionChoice{1, "*PROFILE", "10", kProfile}
                                  : PexCollectionChoice{0, "*CPU", "10", kCpu};
    }
    if (problemArea == 1)
    {
        if (diskOption == 1)
            return {2, "*STATSFLAT", "10", kFlat};
        if (diskOption == 2)
            return {2, "*STATSHIER", "10", kHier};
        return {0, "*DISK", "10", kDisk};
    }
    if (problemArea >= 2 && problemArea < static_cast<int>(std::size(kAreas)))
        return kAreas[problemArea];
    return {0, "", "", ""};
}

BOOL CPexWizCollectionTypeSelection::OnSetActive()
{
    if (m_pColData)
    {
        CPexWizCollectionData& data = *m_pColData;
        const PexCollectionChoice choice =
            Choose(data.m_iProblemArea, data.m_iCPUOption, data.m_iHotspotOption, data.m_iDiskOption);
        data.m_iDefinitionType = choice.type;
        data.m_strName = choice.definition;
        data.m_strDuration = choice.duration;
        m_strText = CString(choice.explanation) + "\r\n\r\n";
        UpdateControls(FALSE);
    }
    return CPexWizCollectionPage::OnSetActive();
}

void CPexWizCollectionTypeSelection::SaveToWizData()
{
    if (m_pColData)
        m_pColData->m_bUseExistingDefinition = FALSE;
}

const CRuntimeClass* CPexWizCollectionTypeSelection::GetNextPage()
{
    return m_pColData ? RUNTIME_CLASS(CPexWizCollectionOptions) : nullptr;
}

void CPexWizCollectionTypeSelection::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizCollectionIds::kText, m_strText);
}
