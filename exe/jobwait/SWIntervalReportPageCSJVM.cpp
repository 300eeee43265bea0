#include "SWIntervalReportPageCSJVM.h"

#include "CDataExchange.h"
#include "ODBCDataManager.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageCSJVM, CSWIntervalReportPage)

namespace
{
// Name and column; a value of "" or "0" has no row.
const std::pair<const char*, const char*> kJVMStatistics[] = {
    {"Process identifier", "JVPID"},
    {"Current heap allocated (KBs)", "JVHEAPC"},
    {"Heap in use (KBs)", "JVHEAPU"},
    {"Malloc memory size (KBs)", "JVMLCMEM"},
    {"Internal memory size (KBs)", "JVINTMEM"},
    {"JIT memory size (KBs)", "JVJITMEM"},
    {"Shared class size (KBs)", "JVSCLMEM"},
    {"Last garbage collection cycle number", "JVGCCNBR"},
    {"Last garbage collection cycle time (ms)", "JVGCCTME"},
    {"Interval garbage collection time (ms)", "JVGCITME"},
    {"Total garbage collection time (ms)", "JVGCTTME"},
};
} // namespace

CSWIntervalReportPageCSJVM::CSWIntervalReportPageCSJVM(CODBCDataManager* pDataManager)
    : CSWIntervalReportPage(pDataManager, kTemplateID, "CSWIntervalReportPageCSJVM")
{
}

void CSWIntervalReportPageCSJVM::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kList) && !m_listJVM.GetSafeHwnd())
        DDX_Control(pDX, kList, m_listJVM);
}

BOOL CSWIntervalReportPageCSJVM::OnInitDialog()
{
    m_strHeading = "JVM statistics:";
    if (!CSWIntervalReportPage::OnInitDialog())
        return FALSE;
    if (CWnd* heading = GetDlgItem(kHeading))
        heading->SetWindowText(m_strHeading);
    if (m_listJVM.GetSafeHwnd())
    {
        m_listJVM.Init(this);
        m_listJVM.AddColumn("Description", LVCFMT_LEFT);
        m_listJVM.AddColumn("Value", LVCFMT_RIGHT);
    }
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPageCSJVM::DoInit()
{
    if (!CSWIntervalReportPage::DoInit())
        return FALSE;
    return Refresh();
}

BOOL CSWIntervalReportPageCSJVM::IsSQLRunning()
{
    return CSWIntervalReportPage::IsSQLRunning() || m_rows.IsBusy();
}

CString CSWIntervalReportPageCSJVM::BuildStatement(const CString& tdes)
{
    return CString("SELECT QWT.INTNUM AS INTERVAL, '1' AS TDEAVAIL, ") +
           "CHAR(HEX(JVTDE)) AS JVTDE, JVTYPE, JVPID, JVHEAPC, JVHEAPU, " +
           "JVMLCMEM, JVINTMEM, JVJITMEM, JVSCLMEM, JVGCCNBR, JVGCCTME, JVGCITME, JVGCTTME " +
           " FROM QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> QWT LEFT OUTER JOIN QTEMP/QAPMJVM_<<LIBNAME>>_<<MBRNAME>> "
           "JVM ON QWT.INTNUM = JVM.INTNUM AND JWTDE = JVTDE " +
           " WHERE CHAR(HEX(JWTDE)) IN(" + tdes + ") " + " UNION ALL " +
           " SELECT INTNUM AS INTERVAL, '' AS TDEAVAIL, " +
           " '' AS JVTDE, '' AS JVTYPE, 0 AS JVPID, 0 AS JVHEAPC, 0 AS JVHEAPU, " +
           " 0 AS JVMLCMEM, 0 AS JVINTMEM, 0 AS JVJITMEM, 0 AS JVSCLMEM, 0 AS JVGCCNBR, 0 AS JVGCCTME, 0 AS "
           "JVGCITME, 0 AS JVGCTTME " +
           " FROM QTEMP/QAPMJOBWTG_<<LIBNAME>>_<<MBRNAME>> " + " WHERE CHAR(HEX(JWTDE)) IN(" + tdes + ") " +
           " ORDER BY 1 ASC";
}

BOOL CSWIntervalReportPageCSJVM::Refresh()
{
    if (!CSWIntervalReportPage::Refresh() || !m_pParentQD || !m_listJVM.GetSafeHwnd())
        return FALSE;
    m_listJVM.SetRedraw(FALSE);
    m_listJVM.DeleteAllItems();
    // The TDE list is the sheet's own quoted hexadecimal text, never typed input.
    BOOL found = FALSE;
    if (m_rows.Read(*m_pParentQD, this, BuildStatement(m_strPageTaskCount)))
    {
        found = m_rows.MoveToInterval(m_strInterval);
        if (!found)
            SetError("No data found", 0, 0, 0, FALSE, TRUE);
    }
    else
        SetError(m_rows.LastError(), 0, 0, 0, FALSE, TRUE);
    if (found)
        for (const auto& [name, column] : kJVMStatistics)
        {
            const CString value = m_rows.Field(column);
            if (value.IsEmpty() || value == "0")
                continue;
            const int row = m_listJVM.InsertItem(m_listJVM.GetItemCount(), name);
            m_listJVM.SetItemText(row, 1, value.GetString());
        }
    m_listJVM.AutoSizeColumns(TRUE, TRUE);
    m_listJVM.SetRedraw(TRUE);
    UpdatePageData(FALSE);
    return found;
}
