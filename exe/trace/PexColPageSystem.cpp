#include "PexColPageSystem.h"

#include "CDataExchange.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PexDataDefinition.h"
#include "RedrawLock.h"
#include "SheetIds.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CPexColPageSystem, CColPage)

namespace
{
CString Words(const CString& value, std::initializer_list<std::pair<const char*, const char*>> table,
              const char* otherwise)
{
    for (const auto& [code, word] : table)
        if (value == code)
            return word;
    return otherwise ? CString(otherwise) : value;
}
} // namespace

CPexColPageSystem::CPexColPageSystem(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CColPage(pDefinition), m_record(record)
{
    m_nTemplateID = IDD_TWO_PANE_PAGE_WIDE;
    m_strLibrary = record.m_strLibraryName;
    m_strCollection = record.m_strCollectionName;
}

CPexColPageSystem::~CPexColPageSystem()
{
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

UINT CPexColPageSystem::GetTemplateID() const
{
    return IDD_TWO_PANE_PAGE_WIDE;
}

void CPexColPageSystem::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
}

BOOL CPexColPageSystem::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_TWO_PANE_BODY, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 260);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 260);
    }
    CColPage::OnInitDialog();
    return TRUE;
}

std::vector<CPexColPageSystem::Row> CPexColPageSystem::RecordRows(const CPexColData& r)
{
    const LONGLONG memory = TextToInt64(r.m_strSysMemory) * 1000;
    return {
        {"System information:", CString(), true},
        {"  Partition collected on", CapitalizeFirst(r.m_strSysCollectedOn)},
        {"  Halvos version", r.m_strSysVersion},
        {"  Frestel type", r.m_strFrestelType},
        {"  Type-Model", r.m_strSysType + "-" + r.m_strSysModel},
        {"  Serial number", r.m_strSysSerial},
        {"  Memory", FormatByteSize(memory, true, false, true)},
    };
}

std::vector<CPexColPageSystem::Row> CPexColPageSystem::RunRows(const CString& release, const ColumnValue& value)
{
    std::vector<Row> rows = {
        {"  Partition ID", value("QRNLPI")},
        {"  User who started collection", value("QRNUSR")},
        {"  Maximum processors during collection", value("QRNNOP")},
        {"  Active processors at collection start", value("QRNAPS")},
        {"  Active processors at collection end", value("QRNAPE")},
        {"  Configured ASPs", value("QRNASP")},
        {"  Configured logical DASD", value("QRNLDS")},
        {"  Processor mode", Words(value("QRNPRC"), {{"0", "Dedicated"}}, "Shared")},
        {"  Processor multithreading", Words(value("QRNTHD"), {{"0", "Off"}}, "On")},
    };
    const int vrm = TextToInt(release);
    if (vrm >= 540)
    {
        const std::vector<Row> more = {
            {"  FrestelPC MMCR0 register", value("QRNCR0")},
            {"  FrestelPC MMCR1 register", value("QRNCR1")},
            {"  FrestelPC MMCRA register", value("QRNCRA")},
            {"  FrestelPC IMR or IMC register", value("QRNIMR")},
            {"  Calibration state", Words(value("QRNCAL"), {{"0", "None"}, {"1", "Complete"}}, "Error")},
            {"  Affinity balancer state",
             Words(value("QRNAFNSTT"), {{"1", "CHK"}, {"2", "VFY"}, {"3", "ANZ"}, {"4", "CHGTSK"}}, nullptr)},
        };
        rows.insert(rows.end(), more.begin(), more.end());
    }
    if (vrm >= 710)
    {
        const auto folding = [&](const char* column) {
            return Words(value(column), {{"0", "Disabled"}, {"1", "Enabled"}}, nullptr);
        };
        const auto sw = [&](const char* column) {
            return Words(value(column), {{"0", "Off"}, {"1", "On"}, {"2", "System controlled"}}, nullptr);
        };
        const std::vector<Row> more = {
            {"  Effective processor version", value("QRNEPV")},
            {"  Effective processor compatibility", value("QRNEPC")},
            {"  Current partition index", value("QRNCURPAR")},
            {"  Partitions active ", value("QRNACTPAR")},
            {"  Mobility action ", value("QRNMOB")},
            {"  Processor folding action", value("QRNFLD")},
            {"  Processors at start", value("QRNPSTR")},
            {"  Processors at end ", value("QRNPEND")},
            {"  Processor folding status at start", folding("QRNPFSTR")},
            {"  Processor folding status at end", folding("QRNPFEND")},
            {"  Processor folding switch at start", sw("QRNPFSSTR")},
            {"  Processor folding switch at end", sw("QRNPFSEND")},
            {"  Power save mode at start", value("QRNPSVSTR")},
            {"  Power save mode at end  ", value("QRNPSVEND")},
            {"  Power draw limit at start ", value("QRNPDLSTR")},
            {"  Power draw limit at end  ", value("QRNPDLEND")},
        };
        rows.insert(rows.end(), more.begin(), more.end());
    }
    const std::vector<Row> features = {
        {CString(), CString(), true},
        {"Feature codes:", CString(), true},
        {"  Processor feature", value("QRNPFC")},
        {"  Processor order feature", value("QRNPOF")},
        {"  Interactive order feature", value("QRNIOF")},
    };
    rows.insert(rows.end(), features.begin(), features.end());
    return rows;
}

BOOL CPexColPageSystem::DoInit()
{
    CWaitCursorOnUIThread wait(this);
    {
        CRedrawLock lock(&m_list);
        m_strSystemName = CapitalizeFirst(m_record.m_strSysCollectedOn);
        std::vector<Row> rows = RecordRows(m_record);
        delete m_pDataManager;
        m_pDataManager = nullptr;
        delete m_pDefinition;
        auto* definition =
            new CPexDataDefinition(m_record.m_strSystemName, m_record.m_strLibraryName, m_record.m_strCollectionName);
        definition->SetCollectionAndLibrary(m_record.m_strCollectionName, m_record.m_strLibraryName);
        definition->SetOwnerWnd(this);
        m_pDefinition = definition;
        if (!SetReportSQL(kStatement))
            definition->SetSQL(kStatement);
        definition->PrepareDefinition();
        m_pDataManager =
            new CODBCDataManager(definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !m_pDataManager->IsEOF())
        {
            CODBCDataManager* manager = m_pDataManager;
            const std::vector<Row> run = RunRows(m_record.m_strCollectionVRM,
                                                 [manager](const char* column)
                                                 {
                                                     CString value;
                                                     if (manager->FindColumn(column) >= 0)
                                                         manager->GetFieldValue(column, value);
                                                     return value.Trim();
                                                 });
            rows.insert(rows.end(), run.begin(), run.end());
        }
        for (const Row& row : rows)
            AddPropertyRow(row.name, row.value, !row.keepEmpty, FALSE);
        UpdateData(FALSE);
        m_list.EndFill(TRUE);
    }
    return TRUE;
}

void CPexColPageSystem::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_TWO_PANE_BODY, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
