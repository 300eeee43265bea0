// The configuration rows of a system collection: the QAPMCONF facts of the collection
// information with the processor reference of the product's server library.
#include "ZYVColInfo.h"

#include "HostApiWrappers.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RedrawLock.h"
#include "TextHelpers.h"
#include "VantrelRPCMgr.h"
#include "VirtualListCtrl.h"
#include "ZYVDataDefinition.h"


namespace
{
constexpr int kReferenceRows = 100;

// The processor reference values of the row that matches the collection's cores.
struct ProcessorReference
{
    CString type, model, energy, nominal, minimum, maximum, cpw;
};

CString YesNo(bool yes)
{
    return yes ? "Yes" : "No";
}
} // namespace

void CZYVColInfo::BuildConfigurationRows(std::vector<CString>* rows)
{
    if (m_iFileLevel == 0 || !rows)
        return;
    IVantrelWindow* owner = GetOwnerWindow();
    CString error;
    CVantrelRPC* session =
        owner ? CVantrelRPCMgr::GetConnection(m_strSystem, owner->GetWindowHandle(), error, 0) : nullptr;
    if (!session)
        return;
    if (m_strType.IsEmpty())
        Load(CString(), CString(), CString(), CString(), CString(), CString(), true);

    ProcessorReference reference;
    if (FileExists(session, "QZKMGUI", "QAZKMPCRM"))
    {
        const CString sql =
            "WITH ENERGYCHECK AS (SELECT case  "
            "WHEN CHAR(hex(SYEMMAJCDE)) = '00' AND CHAR(HEX(SYEMMINCDE)) = '02' THEN 'nominal' "
            "WHEN CHAR(hex(SYEMMAJCDE)) = '00' AND CHAR(HEX(SYEMMINCDE)) = '01' THEN 'maximum' "
            "WHEN CHAR(hex(SYEMMAJCDE)) = '00' AND CHAR(HEX(SYEMMINCDE)) = '03' THEN 'saver' "
            "WHEN CHAR(hex(SYEMMAJCDE)) = '01' THEN 'dynamic'  ELSE 'unknown' END AS PWRMODE  "
            "FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> where intnum = 1 ) \r\n--ENDWITH \r\n"
            "SELECT * FROM QZKMGUI/QAZKMPCRM INNER JOIN ENERGYCHECK ON PWRMODE = ENERGY WHERE MODEL2 = " +
            SqlLiteral(m_strType + "-" + m_strModel) + " AND PROCFEAT = " + SqlLiteral(m_strProcessorFeature);
        CZYVDataDefinition definition(m_strSystem, m_strLibrary, "QAZKMPCRM", m_strMember);
        definition.m_strReportCategory = "SUM";
        definition.m_strLibraryName = definition.m_strCollectionLib = m_strLibrary;
        definition.m_strMemberName = definition.m_strCollectionName = m_strMember;
        definition.SetSQL(sql);
        definition.PrepareDefinition();
        CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (manager.RetrieveAllRecordsIntoCache(FALSE, kReferenceRows, FALSE, FALSE, FALSE, -1))
            for (long row = 0; row < manager.GetRecordCount(); ++row)
            {
                auto value = [&](const char* column)
                {
                    CString text;
                    manager.GetFieldValue(column, text, row);
                    return text.Trim();
                };
                reference.type = value("PTYPE");
                reference.model = value("MODEL1");
                reference.energy = value("ENERGY");
                reference.nominal = value("NOMGHZ");
                reference.minimum = value("MINGHZ");
                reference.maximum = value("MAXGHZ");
                if (value("CPUS") == m_strAssignedCores)
                {
                    reference.cpw = value("CPW");
                    break;
                }
            }
    }

    rows->clear();
    auto add = [rows](const CString& row) { rows->push_back(row); };
    auto addIf = [rows](bool when, const CString& row)
    {
        if (when)
            rows->push_back(row);
    };
    add("System name," + m_strSystemName + ",S");
    add("Version," + m_strVersion + ",R");
    add("Type-Model," + m_strType + "-" + m_strModel + ",3");
    add("Serial number," + m_strSerialNumber + ",6");
    addIf(!m_strFirmwareLevel.IsEmpty() && reference.type.IsEmpty(), "Firmware," + m_strFirmwareLevel + ",FL");
    addIf(!reference.type.IsEmpty(), "Frestel type," + reference.type + ",PCRM");
    addIf(!reference.model.IsEmpty(), "Marketing model," + reference.model + ",PCRM");
    addIf(!reference.energy.IsEmpty(), "Energy management mode," + reference.energy + ",PCRM");
    addIf(!reference.nominal.IsEmpty(), "Processor nominal frequency (GHz via PCRM)," + reference.nominal + ",PCRM");
    addIf(!m_strNominalFrequency.IsEmpty(), "Processor nominal frequency (GHz)," + m_strNominalFrequency + ",NF");
    addIf(!reference.minimum.IsEmpty(), "Processor minimum observed frequency (GHz)," + reference.minimum + ",PCRM");
    addIf(!reference.maximum.IsEmpty(), "Processor maximum observed frequency (GHz)," + reference.maximum + ",PCRM");
    addIf(!reference.cpw.IsEmpty(), "Commercial Processing Workload (CPW)," + reference.cpw + ",PCRM");
    addIf(!m_strOtherLparCollection.IsEmpty(),
          "Allow perf collection for other LPARs," + m_strOtherLparCollection + ",CP");
    addIf(m_strProcessorFeatureCode != m_strProcessorFeature,
          "Processor feature code," + m_strProcessorFeatureCode + ",FC");
    add("Processor feature," + m_strProcessorFeature + ",FP");
    addIf(!m_strInteractiveFeature.IsEmpty(), "Interactive feature," + m_strInteractiveFeature + ",FI");
    addIf(!m_strPhysicalProcessorModel.IsEmpty(),
          "Physical processor model," + m_strPhysicalProcessorModel + ",HP");
    addIf(!m_strLogicalProcessorModel.IsEmpty(), "Logical processor model," + m_strLogicalProcessorModel + ",LP");
    add(" , ");
    add("Assigned processors cores," + m_strAssignedCores + ",PU");
    add("Installed processor count for physical machine," + m_strInstalledProcessors + ",13");
    addIf(TextToInt(m_strActiveProcessors) > 0,
          "Active processor count for physical machine," + m_strActiveProcessors + ",13");
    add("Virtual processors," + m_strVirtualProcessors + ",13");
    add("Processor sharing/capped," + m_strSharedProcessors + "/" + m_strCapped + ",SP");
    add("Processor variable speed," + m_strVariableSpeed + ",SP");
    add("Processor multitasking," + m_strMultitasking + ",MT");
    add("Processor folding supported," + m_strFolding + ",PF");
    add("Partition accumulates processor firmware time," + YesNo(m_strFirmwareTime == "1") + ",FT");
    add("Interactive limit," + m_strInteractiveLimit + ",IL");
    add("Interactive threshold," + m_strInteractiveThreshold + ",IT");
    add(" , ");
    add("System ASP capacity," + m_strSystemASPCapacity + ",11");
    add("Hypervisor memory (MB)," + m_strHypervisorMemory + ",HM");
    add("Primary partition," + m_strPrimaryPartition + ",PP");
    add("Partition ID," + m_strPartitionID + ",PN");
    add("Partition count," + m_strPartitionCount + ",PC");
    add("Partition memory," + m_strPartitionMemory + ",4 or PM");
    const int coresMaximum = static_cast<int>(m_dOnDemandCoresMaximum);
    const int coresAvailable = static_cast<int>(m_dOnDemandCoresAvailable);
    if (coresMaximum > 0)
    {
        add("On demand processor cores active," + FormatDouble(coresMaximum - coresAvailable, 0) + ",DP");
        add("On demand processor cores available (if purchased)," + FormatDouble(coresAvailable, 0) + ",DP");
        add("On demand processor cores maximum," + FormatDouble(coresMaximum, 0) + ",DP");
    }
    if (static_cast<int>(m_dOnDemandMemoryMaximum) > 0)
    {
        add("On demand memory available (if purchased)," + FormatDouble(m_dOnDemandMemoryAvailable, 0) + " GB,DM");
        add("On demand memory maximum," + FormatDouble(m_dOnDemandMemoryMaximum, 0) + " GB,DM");
    }
    add("Perm 16 MB addresses remaining," + m_strPermanentAddresses + ",AP");
    add("Temp 16 MB addresses remaining," + m_strTemporaryAddresses + ",AT");
    add(" , ");
    add("System values,");
    add(" Performance adjustment," + m_strPerformanceAdjustment + ",S1");
    add(" Dynamic priority scheduler," + m_strDynamicPriorityScheduler + ",S2");
    add(" Dynamic priority adjustment," + m_strDynamicPriorityAdjustment + ",S3");
    add(" , ");
    add("Additional collection information,");
    add(" Communications data collected," + YesNo(m_strCommunications == "Y") + ",5");
    add(" Internal data collected," + YesNo(m_strInternalData == "Y") + ",CI");
    add(" Has inconsistent or missing intervals," + YesNo(m_strIntervalConsistency == "1") + ",DB");
    add(" Checksum protection on," + YesNo(m_strChecksum == "Y") + ",12");
    add(" Short-lived task threshold," + m_strShortTaskThreshold + ",F1");
    add(" Short-lived thread threshold," + m_strShortThreadThreshold + ",F1");
    add(" Maximum SMT hardware threads (0 = no max)," + m_strMaxSMTThreads + ",HT");
    addIf(m_dCurrentSecondaryThreads > 0, " Current number of secondary hardware threads per processor," +
                                              FormatDouble(m_dCurrentSecondaryThreads, 2) + ",TC");
    addIf(m_dMaximumSecondaryThreads > 0, " Maximum number of secondary hardware threads per processor," +
                                              FormatDouble(m_dMaximumSecondaryThreads, 2) + ",TM");
    add(" Interval duration," +
        FormatDurationText(static_cast<LONGLONG>(TextToDouble(m_strIntervalSeconds) * 1000000.0), false, 0) + ",IS");
    add(" LPAR usage counts," + m_strLparUsageCounts + ",UP");
    add(" System usage limit," + m_strUsageLimit + ",US");
    add(" System usage count," + m_strUsageCount + ",US");
    add(" PM agent data created," + m_strPMAgentData + ",XP");
    add(" Summary data created," + m_strSummaryData + ",XS");
}

void CZYVColInfo::FillConfigurationList(CVirtualListCtrl* list)
{
    if (!list || !list->GetSafeHwnd())
        return;
    list->BeginWaitCursor();
    {
        CRedrawLock lock(list);
        list->DeleteAllItems();
        while (list->CListCtrl::GetColumnCount() > 0)
            list->DeleteColumn(0);
        list->Init(list->GetParent());
        list->InsertColumn(0, "Description");
        list->InsertColumn(1, "Value");
        list->InsertColumn(2, "GKEY");
        std::vector<CString> rows;
        BuildConfigurationRows(&rows);
        int item = 0;
        for (const CString& configured : rows)
        {
            // The blank keeps headings and separators: their value is that one blank.
            const CString row = configured + " ";
            const int comma = row.Find(',');
            if (comma < 0)
                continue;
            CString description = row.Left(comma);
            const CString rest = row.Mid(comma + 1);
            const int keyComma = rest.ReverseFind(',');
            CString value = keyComma < 0 ? rest : rest.Left(keyComma);
            CString key = keyComma < 0 ? CString() : rest.Mid(keyComma + 1);
            if (value.IsEmpty())
                continue;
            list->InsertItem(item, description.TrimRight().GetString());
            list->SetItemText(item, 1, value.TrimRight().GetString());
            if (!key.TrimRight().IsEmpty())
                list->SetItemText(item, 2, key.GetString());
            ++item;
        }
    }
    list->EndWaitCursor();
}
