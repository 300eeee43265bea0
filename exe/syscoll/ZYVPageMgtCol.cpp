#include "ZYVPageMgtCol.h"

#include "ApiFormats.h"
#include "CDataExchange.h"
#include "CollectionAttributes.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "RedrawLock.h"
#include "SheetResourceIds.h"
#include "VantrelRPC.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNAMIC(CZYVPageMgtCol, CColPage)

namespace
{
struct LabelledValue
{
    UINT label;
    UINT value;
    const char* tip;
};
const LabelledValue kFields[] = {
    {2215, IDC_ZYV_MGT_TEXT, "The text given to the *MGTCOL."},
    {1503, IDC_ZYV_MGT_SIZE, "Disk space consumed by the management collection object."},
    {2135, IDC_ZYV_MGT_RETENTION, "How long the management collection object will remain on the system."},
    {2166, IDC_ZYV_MGT_INTERVAL, "The default duration of each collected time period within the collection."},
    {3771, IDC_ZYV_MGT_SERIAL, "The system serial number of the system where this collection was created on."},
    {3072, IDC_ZYV_MGT_RUNNING, "This indicates whether the collection is currently running or not."},
    {3802, IDC_ZYV_MGT_CREATED, "The time when the management collection object was created."},
    {3814, IDC_ZYV_MGT_SUMMARY,
     "This value indicates if the management collection object contains summary data or not."},
    {3740, IDC_ZYV_MGT_REPAIRED, "This value indicates if the object was repaired due to abnormal termination."},
    {3803, IDC_ZYV_MGT_CHANGED, "The time when the collection was last changed."},
};
constexpr UINT kCategoryLabel = 2132;
constexpr const char* kCategoryTip = "This contains a list of data collection categories that exist within the "
                                     "management collection and the time period of each.";
constexpr const char* kHeaderTip = "The library and collection name of the *MGTCOL.";

CString MgtColYesNo(BOOL flag)
{
    return flag ? "Yes" : "No";
}
} // namespace

CZYVPageMgtCol::CZYVPageMgtCol(CVantrelQueryDefinition* pDefinition) : CColPage(pDefinition)
{
    m_nTemplateID = kTemplate;
}

void CZYVPageMgtCol::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZYV_SYSTEM_LIST, m_list);
    DDX_Text(pDX, IDC_ZYV_MGT_TEXT, m_strText);
    DDX_Text(pDX, IDC_ZYV_MGT_SIZE, m_strSize);
    DDX_Text(pDX, IDC_ZYV_MGT_RETENTION, m_strRetention);
    DDX_Text(pDX, IDC_ZYV_MGT_INTERVAL, m_strInterval);
    DDX_Text(pDX, IDC_ZYV_MGT_SERIAL, m_strSerialNumber);
    DDX_Text(pDX, IDC_ZYV_MGT_RUNNING, m_strRunning);
    DDX_Text(pDX, IDC_ZYV_MGT_CREATED, m_strCreated);
    DDX_Text(pDX, IDC_ZYV_MGT_SUMMARY, m_strSummary);
    DDX_Text(pDX, IDC_ZYV_MGT_REPAIRED, m_strRepaired);
    DDX_Text(pDX, IDC_ZYV_MGT_CHANGED, m_strChanged);
}

CString CZYVPageMgtCol::GetCategoryDescription(const CString& keyword)
{
    static const std::map<CString, const char*> descriptions = {
        {"*APPN", "APPN"},
        {"*CMNBASE", "Communications (base)"},
        {"*CMNSAP", "Communications (SAP)"},
        {"*CMNSTN", "Communications (station)"},
        {"*DISK", "Disk storage"},
        {"*LISVAN", "KVD Lisvan for Halvos"},
        {"*DPS", "Data port services"},
        {"*EXTSTG", "External storage"},
        {"*HDWCFG", "Hardware configuration"},
        {"*HTTP", "KVD HTTP Server for Halvos (powered by Apache)"},
        {"*IOPBASE", "Input/output processors (base)"},
        {"*IPCS", "Network server"},
        {"*JOBMI", "Jobs (MI tasks and threads)"},
        {"*JOBOS", "Jobs (operating system)"},
        {"*JAVA", "Java"},
        {"*LCLRSP", "Local response time"},
        {"*LPAR", "Logical partition"},
        {"*POOL", "Memory pool"},
        {"*POOLTUNE", "Memory pool tuning"},
        {"*RMVSTG", "Removable storage"},
        {"*SNA", "SNA"},
        {"*SNADS", "SNADS"},
        {"*SUBSYSTEM", "Subsystem"},
        {"*SYSBUS", "System bus"},
        {"*SYSCPU", "System CPU"},
        {"*SYSINT", "System internal data"},
        {"*SYSLVL", "System-level data"},
        {"*TCPBASE", "TCP/IP (base)"},
        {"*TCPIFC", "TCP/IP (interface)"},
        {"*USRTNS", "User-defined transaction data"},
        {"*TKV", "Teskvar Application Server"},
    };
    const auto found = descriptions.find(keyword);
    return found == descriptions.end() ? CString() : CString(found->second);
}

BOOL CZYVPageMgtCol::DoInit()
{
    CVantrelRPC* connection = GetRPCConnection(m_strSystemName);
    if (!connection)
    {
        SetError("No connection", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (RetrieveObjectDescription_QUSROBJD(connection, PadOrTruncate(m_strCollection, 10) + m_strLibrary, "*MGTCOL",
                                           "OBJD0200", &text, &raw))
        m_strText = ReadFixedText(text, static_cast<int>(hostfmt::OBJD0200::Text.offset),
                                  static_cast<int>(hostfmt::OBJD0200::Text.length))
                        .TrimRight();
    const std::unique_ptr<CMgtColAttributes> attributes =
        RetrieveMgtColAttributes_QZRUCLSP(connection, m_strCollection, m_strLibrary, "MCOA0200");
    FillList(attributes.get());
    AddToolTips();
    UpdateData(FALSE);
    return CColPage::DoInit();
}

void CZYVPageMgtCol::AddToolTips()
{
    AddToolTip(IDC_PAGE_HEADER_LABEL, kHeaderTip, 0);
    AddToolTip(IDC_PAGE_HEADER_TEXT, kHeaderTip, 0);
    for (const LabelledValue& field : kFields)
    {
        AddToolTip(static_cast<int>(field.label), field.tip, 0);
        AddToolTip(static_cast<int>(field.value), field.tip, 0);
    }
    AddToolTip(static_cast<int>(kCategoryLabel), kCategoryTip, 0);
    AddToolTip(IDC_ZYV_SYSTEM_LIST, kCategoryTip, 0);
}

void CZYVPageMgtCol::FillList(const CMgtColAttributes* attributes)
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.BeginWaitCursor();
    {
        CRedrawLock lock(&m_list);
        m_list.DeleteAllItems();
        while (m_list.CListCtrl::GetColumnCount() > 0)
            m_list.DeleteColumn(0);
        m_list.Init(this);
        m_list.InsertColumn(0, "Category");
        m_list.InsertColumn(1, "Description");
        if (attributes)
        {
            m_strSize = FormatByteSize(attributes->m_llSize, true, false, true);
            m_strRetention = attributes->m_iRetention > 0 ? IntToString(attributes->m_iRetention) + " hours"
                                                          : CString("Permanent");
            m_strInterval = IntToString(attributes->m_iInterval) + " seconds";
            m_strCreated = attributes->m_strFirstTimestamp;
            m_strChanged = attributes->m_strSecondTimestamp;
            m_strRunning = MgtColYesNo(attributes->m_bFlag1);
            m_strRepaired = MgtColYesNo(attributes->m_bFlag2);
            m_strSummary = MgtColYesNo(attributes->m_bFlag3);
            size_t periods = 1;
            for (const CMgtColRepository& repository : attributes->m_vecRepositories)
                periods = std::max(periods, repository.m_vecIntervals.size());
            for (size_t k = 1; k <= periods; ++k)
            {
                const CString number = IntToString(static_cast<int>(k));
                m_list.InsertColumn(static_cast<int>(2 * k), ("Period " + number + " interval (seconds)").GetString());
                m_list.InsertColumn(static_cast<int>(2 * k + 1), ("Period " + number + " time range").GetString());
            }
            int row = 0;
            for (const CMgtColRepository& repository : attributes->m_vecRepositories)
            {
                const CString keyword = CString(repository.m_strFirstName).Trim();
                if (keyword.IsEmpty())
                    continue;
                m_list.InsertItem(row, keyword.GetString());
                m_list.SetItemText(row, 1, GetCategoryDescription(keyword).GetString());
                for (size_t i = 0; i < repository.m_vecIntervals.size(); ++i)
                {
                    const CMgtColInterval& period = repository.m_vecIntervals[i];
                    // The receiver gives each period its records, not an interval of its own:
                    // every period was collected at the object's interval.
                    if (attributes->m_iInterval > 0)
                        m_list.SetItemText(row, static_cast<int>(2 * i + 2), IntToString(attributes->m_iInterval).GetString());
                    m_list.SetItemText(row, static_cast<int>(2 * i + 3), (period.m_strStart + " - " + period.m_strEnd).GetString());
                }
                ++row;
            }
        }
    }
    m_list.EndFill(TRUE);
    m_list.EndWaitCursor();
}

void CZYVPageMgtCol::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    double row = m_dCurrentRow;
    for (const LabelledValue& field : kFields)
    {
        PlaceInRows(static_cast<int>(field.label), 0, Break(1), row, row + 1, bFirstPass);
        PlaceInRows(static_cast<int>(field.value), Break(1), 1, row, row + 1, bFirstPass);
        row += 1;
    }
    PlaceInRows(static_cast<int>(kCategoryLabel), 0, 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_ZYV_SYSTEM_LIST, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}
