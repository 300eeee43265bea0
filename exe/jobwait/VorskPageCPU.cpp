#include "VorskPageCPU.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "CHeaderCtrl.h"
#include "HostApiWrappers.h"
#include "JobWaitResourceIds.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "RedrawLock.h"
#include "VantrelQueryDefinition.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "VorskPageGen.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVorskPageCPU, CColPage)

BEGIN_MESSAGE_MAP(CVorskPageCPU, CColPage)
ON_BN_CLICKED(IDC_VK_REFRESH, OnRefreshPage)
END_MESSAGE_MAP()

CVorskPageCPU::CVorskPageCPU(CVorskDataDefinition* pDefinition) : CColPage(pDefinition), m_pCollection(pDefinition)
{
    m_nTemplateID = IDD_VK_PAGE_CPU;
}

UINT CVorskPageCPU::GetTemplateID() const
{
    return IDD_VK_PAGE_CPU;
}

void CVorskPageCPU::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    if (GetDlgItem(IDC_VK_INTERVAL_COUNT))
        DDX_Text(pDX, IDC_VK_INTERVAL_COUNT, m_strIntervalCount);
}

void CVorskPageCPU::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_VK_CPU_LABEL, 0, Break(2), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_VK_INTERVAL_COUNT, Break(2), Break(4), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_VK_REFRESH, Break(6), 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_VK_PROPERTIES_LIST, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVorskPageCPU::OnInitDialog()
{
    // The list is the resizer's before the base lays the page out.
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(IDC_VK_PROPERTIES_LIST, this);
    return CColPage::OnInitDialog();
}

BOOL CVorskPageCPU::DoInit()
{
    auto* sheet = dynamic_cast<CVorskCollectionSheet*>(GetPropertySheet());
    if (!sheet)
        return FALSE;
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(IDC_VK_PROPERTIES_LIST, this);
    m_strIntervalCount = sheet->m_strIntervalCount;
    Refresh();
    if (CWnd* button = GetDlgItem(IDC_VK_REFRESH))
        button->ShowWindow(m_pCollection && m_pCollection->m_bIsRunning ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

CString CVorskPageCPU::BuildStatement()
{
    return CString("select AVG(DUSECS) * DOUBLE(.000001) AS AVGDELTATIME, ") +
           "MAX(DUSECS) * DOUBLE(.000001) AS MAXDELTATIME, " + "MIN(DUSECS) * DOUBLE(.000001) AS MINDELTATIME, " +
           "AVG(DCPU1) * DOUBLE(.001) AS AVGCPU, " + "MAX(DCPU1) * DOUBLE(.001) AS MAXCPU, " +
           "MIN(DCPU1) * DOUBLE(.001) AS MINCPU, " +
           "AVG(CPC) * DOUBLE(.01) AS AVGCPC, MAX(CPC) * DOUBLE(.01) AS MAXCPC, MIN(CPC) * DOUBLE(.01) AS MINCPC, " +
           "DEC(AVG(CPUUZ), 15, 2) AS AVGPCTUZ, " +
           "CASE WHEN MAX(CPUUZ) > 100 THEN 100 ELSE DEC(MAX(CPUUZ), 15, 2) END AS MAXPCTUZ, " +
           "DEC(MIN(CPUUZ), 15, 2) AS MINPCTUZ, " + "DEC(AVG(UCCPUUZ), 15, 2) AS AVGUCPCTUZ, " +
           "CASE WHEN MAX(UCCPUUZ) > 100 THEN 100 ELSE DEC(MAX(UCCPUUZ), 15, 2) END AS MAXUCPCTUZ, " +
           "DEC(MIN(UCCPUUZ), 15, 2) AS MINUCPCTUZ " + "from (" + "select SYS.INTERVAL AS INTERVAL, INTUSECS AS DUSECS, " +
           "JSTOTAL AS DCPU1, JSCFGAV AS DCPU2, JSUNCAV AS DCPU3, " +
           "JSCPC AS CPC, (JSTOTAL/DOUBLE(JSCFGAV)) * 100 AS CPUUZ, " + "(JSTOTAL/DOUBLE(JSUNCAV)) * 100 AS UCCPUUZ " +
           "from QTEMP/QAPYVKSYS_<<LIBNAME>>_<<MBRNAME>> SYS inner join " +
           "QTEMP/qapyvkinti_<<LIBNAME>>_<<MBRNAME>> INTI ON SYS.INTERVAL = INTI.INTERVAL) A";
}

void CVorskPageCPU::AddStatisticsRow(const CString& description, const CString& average, const CString& maximum,
                                     const CString& minimum)
{
    const int row = m_list.InsertItem(m_list.GetItemCount(), description.GetString());
    m_list.SetItemText(row, 1, average.GetString());
    m_list.SetItemText(row, 2, maximum.GetString());
    m_list.SetItemText(row, 3, minimum.GetString());
}

BOOL CVorskPageCPU::Refresh()
{
    if (!m_pCollection)
        return FALSE;
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(IDC_VK_PROPERTIES_LIST, this);
    BOOL result = FALSE;
    {
        CWaitCursorOnUIThread wait(this);
        CRedrawLock lock(&m_list);
        m_list.DeleteAllItems();
        if (CHeaderCtrl* header = m_list.GetHeaderCtrl())
            for (int column = header->GetItemCount() - 1; column >= 0; --column)
                m_list.DeleteColumn(column);
        const CString system = m_pCollection->m_strSystemName;
        const CString library = m_pCollection->GetLibraryName();
        const CString member = m_pCollection->GetMemberName();
        CVantrelRPC* session = GetRPCConnection(m_strSystemName);
        if (!session)
        {
            SetError("No connection", 0, 0, 0, FALSE, TRUE);
            return FALSE;
        }
        GetMemberRecordCount(session, library, "QAPYVKINTI", member, m_strIntervalCount);
        m_strIntervalCount.Trim();
        delete m_pDataManager;
        m_pDataManager = nullptr;
        delete m_pDefinition;
        m_pDefinition = new CVantrelQueryDefinition(system, library, "QAPYVKSYS", member);
        m_pDefinition->m_strLibraryName = m_pDefinition->m_strCollectionLib = library;
        m_pDefinition->m_strMemberName = m_pDefinition->m_strCollectionName = member;
        m_pDefinition->m_iComponentType = CVorskDataDefinition::kComponentType;
        m_pDefinition->m_strReportCategory = "SUM";
        if (!SetReportSQL(BuildStatement()))
            m_pDefinition->SetSQL(BuildStatement());
        m_pDefinition->SetOwnerWnd(this);
        m_pDefinition->PrepareDefinition();
        m_pDataManager =
            new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        CString error;
        if (!CVorskPageGen::RunWithReconnect(*m_pDataManager, 100, false, error))
        {
            SetError(error, 0, 0, 0, FALSE, TRUE);
            return FALSE;
        }
        if (!m_bListInit)
        {
            m_list.Init(this);
            m_bListInit = true;
        }
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 200);
        for (int column = 1; column <= 3; ++column)
            m_list.InsertColumn(column, column == 1 ? "Average" : column == 2 ? "Maximum" : "Minimum", LVCFMT_RIGHT,
                                100);
        if (!m_pDataManager->IsEOF())
        {
            const auto value = [&](const char* column, const char* suffix = "")
            {
                CString text;
                m_pDataManager->GetFieldValue(column, text);
                text.Trim();
                return text + suffix;
            };
            AddStatisticsRow("Interval delta time (seconds)", value("AVGDELTATIME"), value("MAXDELTATIME"),
                             value("MINDELTATIME"));
            AddStatisticsRow("Interval CPU time (seconds)", value("AVGCPU"), value("MAXCPU"), value("MINCPU"));
            AddStatisticsRow("System % CPU utilization", value("AVGPCTUZ", "%"), value("MAXPCTUZ", "%"),
                             value("MINPCTUZ", "%"));
            AddStatisticsRow("Uncapped % CPU utilization", value("AVGUCPCTUZ", "%"), value("MAXUCPCTUZ", "%"),
                             value("MINUCPCTUZ", "%"));
            AddStatisticsRow("Current processor capacity", value("AVGCPC"), value("MAXCPC"), value("MINCPC"));
            SetError(CString(), 0, 0, 0, FALSE, FALSE);
        }
        m_list.EndFill(TRUE);
        UpdateData(FALSE);
        result = TRUE;
    }
    CColPage::Refresh();
    return result;
}

void CVorskPageCPU::OnRefreshPage()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}
