#include "MonitorWizWelcome.h"

#include "CDataExchange.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "MessageMap.h"
#include "MonitorWizBasicOptions.h"
#include "MonitorWizData.h"
#include "MonitorWizFTP.h"
#include "MonitorWizIds.h"
#include "MonitorWizSystemList.h"
#include "Quoting.h"

IMPLEMENT_DYNAMIC(CMonitorWizWelcome, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizWelcome, CMonitorWizStartPage)
ON_BN_CLICKED(MonitorWizIds::kSeveralPartitions, OnChoice)
ON_BN_CLICKED(MonitorWizIds::kCurrentSystemOnly, OnChoice)
END_MESSAGE_MAP()

CString CMonitorWizWelcome::WelcomeText()
{
    return CString("Welcome to the Monitor Wizard.\r\n\r\n") +
           "This wizard will guide you through the process of starting (or restarting) a Vantrel Monitor on the "
           "desired partitions.\r\n\r\n" +
           "A Vantrel Monitor is a set of collections under a common name that are continuously collecting data over "
           "a system.  A monitor runs until ended by the user.  As it runs the oldest collections are deleted as new "
           "collections are created.\r\n\r\n" +
           "Monitors can collect either Vorsker, Quexil and/or PEX data.  Monitors require the use of a definition.  "
           "The definition defines the parameters to use during collection.";
}

BOOL CMonitorWizWelcome::OnInitDialog()
{
    m_strText = WelcomeText();
    const BOOL result = CMonitorWizStartPage::OnInitDialog();
    const char* const several = "This option runs the same monitor commands on several partitions.  The product must "
                                "be installed on all of them, and their system clocks should agree for best results.";
    AddToolTip(MonitorWizIds::kWhereLabel, several, 0);
    AddToolTip(MonitorWizIds::kSeveralPartitions, several, 0);
    AddToolTip(MonitorWizIds::kCurrentSystemOnly, "Data will only be collected on the current system.", 0);
    return result;
}

void CMonitorWizWelcome::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizStartPage::DoDataExchange(pDX);
    if (CMonitorWizData* data = GetData(); data && GetDlgItem(MonitorWizIds::kSeveralPartitions))
        DDX_Radio(pDX, MonitorWizIds::kSeveralPartitions, data->m_iCurrentSystemOnly);
}

const CRuntimeClass* CMonitorWizWelcome::GetNextPage()
{
    CMonitorWizData* data = GetData();
    if (!data)
        return nullptr;
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    const BOOL listed = session && FileExists(session, "QUSRSYS", CMonitorWizData::kSystemsFile);
    if (!data->m_iCurrentSystemOnly &&
        !(session && FileExists(session, CMonitorWizData::kServerLibrary, CMonitorWizData::kSystemsFile)))
    {
        ShowMessageBox(GetSafeHwnd(),
                       "The Vorsker server builds must be reinstalled in order to provide the ability to collect "
                       "over multiple partitions.",
                       MB_OK, CString(), 2, 0, FALSE);
        data->m_iCurrentSystemOnly = 1;
    }
    if (listed && !data->m_strMonitorName.IsEmpty())
    {
        data->m_vecPartitions.clear();
        LookupRows rows;
        if (RunLookupQueryOnDataManager(data->m_strSystem,
                                        CString("SELECT SYSTEM FROM QUSRSYS/") + CMonitorWizData::kSystemsFile +
                                            " WHERE MONITOR = " + SqlLiteral(data->m_strMonitorName) + " ORDER BY 1",
                                        {}, 100, this, rows))
            for (size_t row = 0; row < rows.rows.size(); ++row)
                if (const CString system = CString(rows.Value(row, "SYSTEM")).Trim(); !system.IsEmpty())
                    data->m_vecPartitions.push_back(system);
        if (data->m_vecPartitions.empty())
            data->m_vecPartitions.push_back(data->m_strSystem);
    }
    if (!data->m_iCurrentSystemOnly)
        return RUNTIME_CLASS(CMonitorWizSystemList);
    data->m_vecPartitions = {data->m_strSystem};
    return data->m_bTransferSupported ? RUNTIME_CLASS(CMonitorWizFTP) : RUNTIME_CLASS(CMonitorWizBasicOptions);
}
