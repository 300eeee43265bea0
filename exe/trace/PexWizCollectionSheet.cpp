#include "PexWizCollectionSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "MainFrm.h"
#include "PexWizCollectionCPU.h"
#include "PexWizCollectionCPUHotspots.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionDisk.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"
#include "PexWizCollectionType.h"
#include "PexWizCollectionTypeSelection.h"
#include "PexWizCollectionWelcome.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionSheet, CPexWizColBaseSheet)

CPexWizCollectionSheet::CPexWizCollectionSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                                               const CString& strDefinition)
    : CPexWizColBaseSheet(pParent, strSystem, strLibrary, strDefinition)
{
    AddPages();
}

void CPexWizCollectionSheet::AddPages()
{
    using namespace PexWizCollectionIds;
    const auto fromMaker = [this](const char* className)
    {
        const TracePageMaker* maker = FindTracePageMaker(className);
        if (!maker)
            return;
        if (auto* page = dynamic_cast<CPexWizCollectionPage*>(maker->make()))
            AddCollectionPage(page, maker->templateId);
    };
    AddCollectionPage(new CPexWizCollectionWelcome, kWelcomeTemplate);
    AddCollectionPage(new CPexWizCollectionType, kTypeTemplate);
    AddCollectionPage(new CPexWizCollectionCPU, kCPUTemplate);
    AddCollectionPage(new CPexWizCollectionCPUHotspots, kCPUHotspotsTemplate);
    AddCollectionPage(new CPexWizCollectionDisk, kDiskTemplate);
    AddCollectionPage(new CPexWizCollectionTypeSelection, kTypeSelectionTemplate);
    AddCollectionPage(new CPexWizCollectionOptions, kOptionsTemplate);
    fromMaker(TracePages::kColEvents);
    fromMaker(TracePages::kColTraceOptions);
    fromMaker(TracePages::kColJobSelection);
    fromMaker(TracePages::kColTaskSelection);
    fromMaker(TracePages::kColPgmSelection);
    AddCollectionPage(new CPexWizCollectionFinish, kFinishTemplate);
}

void CPexWizCollectionSheet::SetJobs(const CString& strJobs)
{
    if (!m_pColData)
        return;
    m_pColData->SetJobList(strJobs);
    m_pColData->m_iTaskSelection = 2;
}

CPexWizCollectionSheet* CPexWizCollectionSheet::Open(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                                                     const CString& strDefinition, const CString& strJobs)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (!frame)
        return nullptr;
    auto* sheet = new CPexWizCollectionSheet(pParent, strSystem, strLibrary, strDefinition);
    if (!strJobs.IsEmpty())
        sheet->SetJobs(strJobs);
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CPexWizCollectionSheet::Open");
    if (!frame->CreateWizSheetView(sheet))
    {
        if (!sheet->GetSafeHwnd())
            delete sheet;
        return nullptr;
    }
    return sheet;
}
