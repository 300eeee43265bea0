#include "NMONPageGen.h"

#include "CDataExchange.h"
#include "HostNames.h"
#include "NmonStatements.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <functional>
#include <memory>

IMPLEMENT_DYNAMIC(CNMONPageGen, CAppPropertyPage)

namespace
{
constexpr UINT kTemplate = 4591;
constexpr int kLibraryLabel = 2180;
constexpr int kLibrary = 3556;
constexpr int kCollection = 3178;
constexpr int kCpuGroup = 1710;
constexpr int kCpuList = 3116;
constexpr int kFirstDiskText = 3886;

struct AttributeControl
{
    int id;
    const char* column;
};
const AttributeControl kAttributeControls[] = {
    {4073, "COLDESC"},    {3826, "HOST"},      {3822, "VERSION"},  {4016, "COMMAND"},
    {7029, "IMPORTTIME"}, {3180, "STARTTIME"}, {2454, "DURATION"}, {2456, "SNAPSHOTS"},
};
const char* const kAttributeColumns[] = {"HOST",    "STARTTIME", "SNAPSHOTS", "DURATION", "VFCFILE",  "COLDESC",
                                         "NODENAME", "USER",     "BUILD",     "ZEBRUN",   "SRLNBR",   "VERSION",
                                         "COMMAND", "DISKS",     "IOADAPT",   "JFSFILE",  "NET",      "MAPPING",
                                         "IMPORTTIME", "IMPORTFILE", "MBRNAME"};

// The statement run at once for at most that many rows; the first row's values through read.
void RunFirstRow(const CString& system, const CString& library, const CString& sql, int rows, CWnd* owner,
                 const std::function<void(CODBCDataManager&)>& read)
{
    auto definition = std::make_unique<CVantrelQueryDefinition>(system, library, CString(), CString());
    definition->SetSQL(sql);
    CODBCDataManager manager(definition.get(), dynamic_cast<IVantrelWindow*>(owner), FALSE, 0, CString(), FALSE,
                             FALSE, nullptr, nullptr, TRUE);
    if (manager.RetrieveAllRecordsIntoCache(FALSE, rows, FALSE, FALSE, FALSE, -1) && !manager.IsEOF())
        read(manager);
}

CString FieldOf(CODBCDataManager& manager, const char* column)
{
    CString value;
    if (manager.FindColumn(column) >= 0)
        manager.GetFieldValue(column, value);
    return value.Trim();
}
} // namespace

CNMONPageGen::CNMONPageGen(const CString& system, const CString& library, const CString& collection,
                           int analysisDBType)
    : CAppPropertyPage(nullptr, kTemplate, system, "CNMONPageGen", "Halvos"), m_strLibrary(library),
      m_strCollection(collection), m_iAnalysisDBType(analysisDBType)
{
}

CNMONPageGen::~CNMONPageGen()
{
    Release();
}

void CNMONPageGen::Release()
{
    ReleaseListReport(m_list);
}

CString CNMONPageGen::Attribute(const char* column) const
{
    const auto found = m_attributes.find(CString(column));
    return found == m_attributes.end() ? CString() : found->second;
}

void CNMONPageGen::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kLibrary, m_strLibrary);
    DDX_Text(pDX, kCollection, m_strCollection);
    for (const AttributeControl& control : kAttributeControls)
    {
        CString value = Attribute(control.column);
        DDX_Text(pDX, control.id, value);
    }
    for (int i = 0; i < 6; ++i)
        DDX_Text(pDX, kFirstDiskText + i, m_strDisk[i]);
    DDX_Control(pDX, kCpuList, m_list);
}

BOOL CNMONPageGen::DoInit()
{
    TrimUpper(m_strLibrary);
    TrimUpper(m_strCollection);
    const int shown = m_strLibrary.IsEmpty() ? SW_HIDE : SW_SHOW;
    for (const int id : {kLibraryLabel, kLibrary})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(shown);
    const bool local = m_iAnalysisDBType == 1;
    // The names go into the statements: only object names are looked for.
    if (IsHostObjectName(m_strCollection) && (local || IsHostObjectName(m_strLibrary)))
    {
        ReadAttributes();
        Release();
        m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, m_strLibrary, CString(), CString());
        m_pDefinition->SetOwnerWnd(this);
        m_pDefinition->SetSQL(NmonStatements::CpuSummary(m_strLibrary, m_strCollection, local));
        m_pDataManager =
            new CODBCDataManager(m_pDefinition, this, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
        m_list.AttachDataManager(m_pDataManager, &m_list, this);
        m_list.EndFill(TRUE);
        ReadDiskTotals();
    }
    UpdateData(FALSE);
    return TRUE;
}

void CNMONPageGen::ReadAttributes()
{
    m_attributes.clear();
    RunFirstRow(m_strSystemName, m_strLibrary,
                NmonStatements::Attributes(m_strLibrary, m_strCollection, m_iAnalysisDBType == 1), 3, this,
                [this](CODBCDataManager& manager)
                {
                    for (const char* column : kAttributeColumns)
                        m_attributes[CString(column)] = FieldOf(manager, column);
                });
}

void CNMONPageGen::ReadDiskTotals()
{
    RunFirstRow(m_strSystemName, m_strLibrary,
                NmonStatements::DiskTotals(m_strLibrary, m_strCollection, m_iAnalysisDBType == 1), 1, this,
                [this](CODBCDataManager& manager)
                {
                    m_strDisk[0] = FormatNumberText(FieldOf(manager, "DISKXFER"), FALSE);
                    m_strDisk[1] = FormatNumberText(FieldOf(manager, "MAX_DISKXFER"), FALSE);
                    m_strDisk[3] = FormatNumberText(FieldOf(manager, "MB_READ"), FALSE);
                    m_strDisk[4] = FormatNumberText(FieldOf(manager, "MB_WRITTEN"), FALSE);
                    m_strDisk[5] = FieldOf(manager, "MB_RATIO");
                });
}

// The list and its group grow with the page below the attribute rows.
void CNMONPageGen::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 20;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceInRows(kCpuGroup, 0, 1, 10, m_grid.m_dRows, bFirstPass);
    PlaceInRows(kCpuList, 0.02, 0.98, 10.8, m_grid.m_dRows - 0.3, bFirstPass);
}
