#include "MonitorWizSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "MainFrm.h"
#include "MonitorWizBasicOptions.h"
#include "MonitorWizData.h"
#include "MonitorWizFTP.h"
#include "MonitorWizFinish.h"
#include "MonitorWizIds.h"
#include "MonitorWizScheduling.h"
#include "MonitorWizSystemList.h"
#include "MonitorWizWelcome.h"
#include "NumberText.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CMonitorWizSheet, CVantrelWizSheet)

BOOL CMonitorWizSheet::IsSupported(const CString& buildStamp, int release, const char* since)
{
    return CString(buildStamp).Left(10) >= CString(since) && release >= 730;
}

CMonitorWizSheet::CMonitorWizSheet(CWnd* parent, const CString& system, const CString& monitor,
                                   const CString& library, const CString& vkDefinition, const CString& qxDefinition,
                                   const CString& gvDefinition, int componentType, const CString& dataOption,
                                   CString partitionCount, const CString& buildStamp, CString ftpDefinition)
    : CVantrelWizSheet(MonitorWizIds::kCaption, parent, system, kTitle, nullptr), m_iComponentType(componentType)
{
    m_nHostRelease = TextToInt(CSystemCache::GetOSVRM(GetRPCConnection()));
    m_bActiveSummarySupported = IsSupported(buildStamp, m_nHostRelease, "2023-01-16");
    m_bTransferSupported = IsSupported(buildStamp, m_nHostRelease, "2023-07-17");
    if (m_bTransferSupported && ftpDefinition.IsEmpty())
        ftpDefinition = "*NONE";
    if (partitionCount.IsEmpty())
        partitionCount = CVantrelPreferences::GetString(kPartitionCountPreference, "");
    m_pWizData = new CMonitorWizData(this, system, monitor, library, vkDefinition, qxDefinition, gvDefinition,
                                     componentType, dataOption, partitionCount, m_bActiveSummarySupported,
                                     ftpDefinition, m_bTransferSupported);
    AddPages();
}

CMonitorWizSheet::~CMonitorWizSheet()
{
    if (CMonitorWizData* data = GetMonitorData())
        CVantrelPreferences::SetString(kPartitionCountPreference, data->m_iCurrentSystemOnly ? "1" : "2", TRUE);
    delete m_pWizData;
    m_pWizData = nullptr;
}

CMonitorWizData* CMonitorWizSheet::GetMonitorData() const
{
    return dynamic_cast<CMonitorWizData*>(m_pWizData);
}

void CMonitorWizSheet::AddPages()
{
    AddWizardPage(new CMonitorWizWelcome, MonitorWizIds::kWelcomeTemplate);
    AddWizardPage(new CMonitorWizSystemList, MonitorWizIds::kSystemListTemplate);
    AddWizardPage(new CMonitorWizFTP, MonitorWizIds::kFTPTemplate);
    AddWizardPage(new CMonitorWizBasicOptions, MonitorWizIds::kBasicOptionsTemplate);
    AddWizardPage(new CMonitorWizScheduling, MonitorWizIds::kSchedulingTemplate);
    AddWizardPage(new CMonitorWizFinish, MonitorWizIds::kFinishTemplate);
}

BOOL CMonitorWizSheet::CanFinish()
{
    CMonitorWizData* data = GetMonitorData();
    if (!data || !data->CheckHost())
        return FALSE;
    if (data->m_iCurrentSystemOnly)
        return TRUE;
    CString remembered;
    bool compared = false;
    for (const CString& partition : data->m_vecPartitions)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(partition, this, error, 0);
        if (!session)
            return FALSE;
        if (!FileExists(session, CMonitorWizData::kServerLibrary, CMonitorWizData::kSystemsFile))
        {
            ShowMessageBox(GetSafeHwnd(),
                           "The Vorsker server builds are too old on system '" + partition +
                               "' and must be updated in order to use this feature.  ROVADEZ/DURIREZAZ *FILE does "
                               "not exist!",
                           MB_OK, "Update server builds on " + partition, 2, 0, FALSE);
            return FALSE;
        }
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        const CString names = PadOrTruncate("QDATFMT", 10) + PadOrTruncate("QDATSEP", 10) + PadOrTruncate("QTIMSEP", 10);
        if (!RetrieveSystemValue_QWCRSVAL(session, names, &text, &raw) || ReadBinary4(raw, 0) != 3)
            continue;
        CString joined;
        for (int i = 0; i < 3; ++i)
        {
            const int offset = ReadBinary4(raw, 4 + 4 * i);
            const int length = ReadBinary4(raw, offset + 12);
            joined += length > 0 ? ReadFixedText(text, offset + 16, length) : CString();
        }
        if (!compared)
        {
            remembered = joined;
            compared = true;
        }
        else if (joined != remembered)
        {
            ShowMessageBox(GetSafeHwnd(),
                           "System values (QDATFMT, QDATSEP, QTIMSEP) must be identical on all LPARs included if you "
                           "wish to use this feature.",
                           MB_OK, CString(), 2, 0, FALSE);
            return FALSE;
        }
    }
    return TRUE;
}

CMonitorWizSheet* CMonitorWizSheet::Open(CWnd* parent, const CString& system, const CString& monitor,
                                         const CString& library, const CString& vkDefinition,
                                         const CString& qxDefinition, const CString& gvDefinition, int componentType,
                                         const CString& dataOption, const CString& partitionCount,
                                         const CString& buildStamp, const CString& ftpDefinition)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (!frame)
        return nullptr;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CMonitorWizSheet::Open");
    auto* sheet = new CMonitorWizSheet(parent, system, monitor, library, vkDefinition, qxDefinition, gvDefinition,
                                       componentType, dataOption, partitionCount, buildStamp, ftpDefinition);
    if (!sheet->CanFinish() || !frame->CreateWizSheetView(sheet))
    {
        if (!sheet->GetSafeHwnd())
            delete sheet;
        return nullptr;
    }
    return sheet;
}
