#include "SWIntervalReportPageCSJVM.h"

#include "ODBCDataManager.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageCSJVM, CSWIntervalReportValuesPage)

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
    : CSWIntervalReportValuesPage(pDataManager, kTemplateID, "CSWIntervalReportPageCSJVM", LVCFMT_RIGHT)
{
}

BOOL CSWIntervalReportPageCSJVM::OnInitDialog()
{
    m_strHeading = "JVM statistics:";
    if (!CSWIntervalReportValuesPage::OnInitDialog())
        return FALSE;
    if (CWnd* heading = GetDlgItem(kHeading))
        heading->SetWindowText(m_strHeading);
    return TRUE;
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
    if (!CSWIntervalReportPage::Refresh() || !m_listJVM.GetSafeHwnd())
        return FALSE;
    BeginFill();
    // The TDE list is the sheet's own quoted hexadecimal text, never typed input.
    const BOOL found = ReadIntervalRow(BuildStatement(m_strPageTaskCount));
    if (found)
        for (const auto& [name, column] : kJVMStatistics)
            if (const CString value = m_rows.Field(column); !value.IsEmpty() && value != "0")
                AddValueRow(name, value);
    EndFill();
    return found;
}
