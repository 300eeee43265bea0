// The interval detail sheet of a report row: the row names the thread or task (its task
// count, or its holder's at the group level) and the interval the sheet starts at, or a
// call-stack entry (STACK_RRN) whose thread and interval the sheet looks up.
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"

namespace
{
CString RowValue(CODBCDataManager& manager, const char* name, long row)
{
    CString value;
    if (manager.FindColumn(name) >= 0)
        manager.GetFieldValue(name, value, row);
    return value.Trim();
}
} // namespace

void CVorskDataDefinition::TakeRowForProperties(CODBCDataManager& manager, long row, BOOL groupLevel)
{
    // A call-stack row names its stack entry; the sheet finds the thread and interval from it.
    const CString stackRow = RowValue(manager, "STACK_RRN", row);
    if (IsDecimalDigits(stackRow))
    {
        m_strStackRRN = stackRow;
        m_strTaskCount.Empty();
        SetGroupValue(CString());
        m_strJobInfo.Empty();
        m_strJobDesc.Empty();
        m_strThreadID.Empty();
        return;
    }
    m_strStackRRN.Empty();
    const CString holder = RowValue(manager, "HTASKCNT", row);
    CString task = groupLevel && IsDecimalDigits(holder) && holder != "0" ? holder : RowValue(manager, "TASKCOUNT", row);
    if (IsDecimalDigits(task) && TextToInt(task) > 0)
    {
        if (task != m_strTaskCount)
        {
            // Another thread: its identity comes from its own rows.
            m_strJobInfo.Empty();
            m_strJobDesc.Empty();
            m_strThreadID = RowValue(manager, "THREADID", row);
        }
        m_strTaskCount = task;
    }
    const CString interval = RowValue(manager, "INTERVAL", row);
    if (IsDecimalDigits(interval))
        m_strSelectedInterval = interval;
}
