#include "SWIntervalReportPageJVM.h"

#include "CDataExchange.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SWIntervalReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageJVM, CSWIntervalReportPage)

namespace
{
enum class JVMValue
{
    Plain,
    Size,
    MaximumHeap
};

struct JVMRow
{
    const char* name;
    const char* column;
    JVMValue kind;
};

// Every row is listed, in this order, whatever the interval holds.
const JVMRow kJVMRows[] = {
    {"Thread name", "THDNAME", JVMValue::Plain},
    {"Last object name", "JVAOBJN", JVMValue::Plain},
    {"JVM version", "JMVRSN", JVMValue::Plain},
    {"JVM type", "JMTYPE", JVMValue::Plain},
    {"Garbage collection policy", "JMPOLICY", JVMValue::Plain},
    {"Garbage collection cycle number", "JMGCLNBR", JVMValue::Plain},
    {"Garbage collection reason", "JMGCREASON", JVMValue::Plain},
    {"Garbage collection area", "JMGCAREA", JVMValue::Plain},
    {"Garbage collection compaction reason", "JMGCCMPRSN", JVMValue::Plain},
    {"Total GC time (ms)", "JMTGCTTME", JVMValue::Plain},
    {"GC time last cycle (ms)", "JMGCLTME", JVMValue::Plain},
    {"JVM start time", "JMSTRTIM", JVMValue::Plain},
    {"JVM process ID", "JMPID", JVMValue::Plain},
    {"PASE TID (hex)", "JTHKTID", JVMValue::Plain},
    {"PASE TID", "NUMID", JVMValue::Plain},
    {"Heap in use size", "JMHEAPU", JVMValue::Size},
    {"Maximum heap size", "JMMAXSZ", JVMValue::MaximumHeap},
    {"Initial heap size", "JMINITSZ", JVMValue::Size},
    {"Current heap allocated size", "JMHEAPC", JVMValue::Size},
    {"Memory malloc size", "JMMLCMEM", JVMValue::Size},
    {"Internal memory size", "JMINTMEM", JVMValue::Size},
    {"JIT memory size", "JMJITMEM", JVMValue::Size},
    {"Shared class size", "JMSCLMEM", JVMValue::Size},
};
} // namespace

CSWIntervalReportPageJVM::CSWIntervalReportPageJVM(CODBCDataManager* pDataManager)
    : CSWIntervalReportPage(pDataManager, kJobWaitTemplateID, "CSWIntervalReportPageJVM")
{
    m_nTemplateID = GetTemplateID();
}

UINT CSWIntervalReportPageJVM::GetTemplateID() const
{
    return m_pParentQD && m_pParentQD->m_iComponentType == kSystemComponentType ? kSystemTemplateID
                                                                                : kJobWaitTemplateID;
}

void CSWIntervalReportPageJVM::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kList) && !m_listCtrl.GetSafeHwnd())
        DDX_Control(pDX, kList, m_listCtrl);
}

BOOL CSWIntervalReportPageJVM::OnInitDialog()
{
    if (!CSWIntervalReportPage::OnInitDialog())
        return FALSE;
    if (m_listCtrl.GetSafeHwnd())
    {
        m_listCtrl.Init(this);
        m_listCtrl.AddColumn("Description", LVCFMT_LEFT);
        m_listCtrl.AddColumn("Value", LVCFMT_LEFT);
    }
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportPageJVM::DoInit()
{
    if (!CSWIntervalReportPage::DoInit())
        return FALSE;
    return Refresh();
}

BOOL CSWIntervalReportPageJVM::IsSQLRunning()
{
    return CSWIntervalReportPage::IsSQLRunning() || m_rows.IsBusy();
}

CString CSWIntervalReportPageJVM::BuildStatement(const CString& taskCount)
{
    return CString("SELECT DISTINCT INTI.INTERVAL AS INTERVAL, CASE WHEN TDE.TASKCOUNT IS NULL THEN '' ELSE '1' END "
                   "AS TDEAVAIL, ") +
           "J.*, HEX(JTHKTID) AS JTHKTID, JTHKTID AS NUMID, JTSTATE, JTOBJHCNT,   " +
           "SUBSTR(JTOBJWT, 1, 100) AS JVAOBJN, SUBSTR(JTTHDNAME, 1, 100) AS THDNAME " +
           "FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> INTI LEFT OUTER JOIN " +
           "QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> STS ON INTI.INTERVAL = STS.INTERVAL LEFT OUTER JOIN  " +
           "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> TDE ON STS.TASKCOUNT = TDE.TASKCOUNT AND STS.INTERVAL = "
           "TDE.INTERVAL LEFT OUTER JOIN " +
           "QTEMP/QAPYVKIJVM_<<LIBNAME>>_<<MBRNAME>> J ON J.TASKCOUNT = TDE.ITASKCOUNT AND J.INTERVAL = TDE.INTERVAL "
           "LEFT OUTER JOIN " +
           "QTEMP/QAPYVKIJVT_<<LIBNAME>>_<<MBRNAME>> JT ON INTI.INTERVAL = JT.INTERVAL AND STS.TASKCOUNT = "
           "JT.TASKCOUNT " +
           " WHERE STS.TASKCOUNT = " + taskCount + " ORDER BY 1";
}

CString CSWIntervalReportPageJVM::SizeText(const CString& kilobytes)
{
    if (TextToInt64(kilobytes) <= 0)
        return kilobytes;
    return FormatByteSize(TextToInt64(kilobytes) * 1024, false, true, true);
}

CString CSWIntervalReportPageJVM::MaximumHeapText(const CString& kilobytes)
{
    return kilobytes == kNoMaximum ? CString("No max") : SizeText(kilobytes);
}

BOOL CSWIntervalReportPageJVM::Refresh()
{
    if (!CSWIntervalReportPage::Refresh())
        return FALSE;
    BOOL found = FALSE;
    // A task count that is no number never enters the statement.
    if (m_pParentQD && IsDecimalDigits(m_strPageTaskCount))
    {
        if (m_rows.Read(*m_pParentQD, this, BuildStatement(m_strPageTaskCount)))
        {
            found = m_rows.MoveToInterval(m_strInterval);
            if (!found)
                SetError("No data found", 0, 0, 0, FALSE, TRUE);
        }
        else
            SetError(m_rows.LastError(), 0, 0, 0, FALSE, TRUE);
    }
    if (!m_listCtrl.GetSafeHwnd())
        return TRUE;
    m_listCtrl.SetRedraw(FALSE);
    m_listCtrl.DeleteAllItems();
    for (const JVMRow& entry : kJVMRows)
    {
        CString value = found ? m_rows.Field(entry.column) : CString();
        if (entry.kind == JVMValue::Size)
            value = SizeText(value);
        else if (entry.kind == JVMValue::MaximumHeap)
            value = MaximumHeapText(value);
        const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), entry.name);
        m_listCtrl.SetItemText(row, 1, value.GetString());
    }
    m_listCtrl.AutoSizeColumns(TRUE, TRUE);
    m_listCtrl.SetRedraw(TRUE);
    UpdatePageData(FALSE);
    return TRUE;
}
