#include "SWIntervalReportPageJVM.h"

#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SWIntervalReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageJVM, CSWIntervalReportValuesPage)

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
    : CSWIntervalReportValuesPage(pDataManager, kJobWaitTemplateID, "CSWIntervalReportPageJVM", LVCFMT_LEFT)
{
    m_nTemplateID = GetTemplateID();
}

UINT CSWIntervalReportPageJVM::GetTemplateID() const
{
    return m_pParentQD && m_pParentQD->m_iComponentType == kSystemComponentType ? kSystemTemplateID
                                                                                : kJobWaitTemplateID;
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
    // A task count that is no number never enters the statement.
    const BOOL found = IsDecimalDigits(m_strPageTaskCount) && ReadIntervalRow(BuildStatement(m_strPageTaskCount));
    if (!m_listCtrl.GetSafeHwnd())
        return TRUE;
    BeginFill();
    for (const JVMRow& entry : kJVMRows)
    {
        CString value = found ? m_rows.Field(entry.column) : CString();
        if (entry.kind == JVMValue::Size)
            value = SizeText(value);
        else if (entry.kind == JVMValue::MaximumHeap)
            value = MaximumHeapText(value);
        AddValueRow(entry.name, value);
    }
    EndFill();
    return TRUE;
}
