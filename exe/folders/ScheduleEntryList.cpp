#include "ScheduleEntryList.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"

using namespace hostfmt;

CScheduleEntryList::Result CScheduleEntryList::ReadEntries(CVantrelRPC* session, std::vector<ScheduleEntryRow>& rows)
{
    rows.clear();
    UserSpaceList list;
    if (!ListScheduleEntries_QWCLSCDE(session, list, "SCDL0200", "QZKM*", CString()))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return Result::NotListed;
    }
    // Within a slice an entry without a job name ends the slice: the entries after it up
    // to the next slice are not read.
    const int perSlice = UserSpaceSliceEntries(list.m_iSize);
    int index = 0;
    int skipUntil = 0;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                        [&](const BYTE* text, const BYTE* raw)
                                        {
                                            (void)raw;
                                            const int entry = index++;
                                            if (entry < skipUntil)
                                                return true;
                                            ScheduleEntryRow row;
                                            row.m_strJob = ReadText(text, SCDL0200::Job);
                                            if (row.m_strJob.IsEmpty())
                                            {
                                                skipUntil = (entry / perSlice + 1) * perSlice;
                                                return true;
                                            }
                                            row.m_strEntryNumber = ReadText(text, SCDL0200::EntryNumber);
                                            row.m_strDate = ReadText(text, SCDL0200::ScheduledDate);
                                            row.m_strDays = ReadText(text, SCDL0200::ScheduledDays);
                                            row.m_strTime = ReadText(text, SCDL0200::ScheduledTime);
                                            row.m_strFrequency = ReadText(text, SCDL0200::Frequency);
                                            row.m_strNextDate = ReadText(text, SCDL0200::NextSubmission);
                                            row.m_strStatus = ReadText(text, SCDL0200::Status);
                                            row.m_strText = ReadText(text, SCDL0200::Text);
                                            row.m_strUser = ReadText(text, SCDL0200::User);
                                            row.m_strCommand = ReadText(text, SCDL0200::Command);
                                            rows.push_back(row);
                                            return true;
                                        });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return read ? Result::Read : Result::Unreadable;
}

CString CScheduleEntryList::EffectiveCommand(const ScheduleEntryRow& row, const StoredCommandMap& stored)
{
    const auto found = stored.find(row.m_strEntryNumber);
    if (found != stored.end() && row.m_strCommand.Left(23) == "CALL QZKMGUI/QZKMSTRSCD")
        return found->second;
    return row.m_strCommand;
}

StoredCommandMap CScheduleEntryList::StoredCommands(CODBCDataManager* manager)
{
    StoredCommandMap stored;
    for (manager->MoveFirstRow(); !manager->IsEOF(); manager->MoveNextRow())
    {
        CString entry;
        CString command;
        manager->GetFieldValue("ENTRY", entry);
        manager->GetFieldValue("COMMAND", command);
        entry.Trim();
        command.TrimRight();
        stored[entry] = command;
    }
    return stored;
}

CString CScheduleEntryList::RemoveEntryCommand(const CString& job, const CString& entryNumber)
{
    return "QSYS/RMVJOBSCDE JOB(" + ClWord(job) + ") ENTRYNBR(" + ClWord(entryNumber) + ") ";
}

CString CScheduleEntryList::DeleteStoredCommandStatement(const CString& entryNumber)
{
    return "DELETE FROM QGPL/QAZKMJBSCD WHERE ENTRY = " + SqlLiteral(PadLeftZeros(entryNumber, 6));
}

bool CScheduleEntryList::StartsMonitor(const CString& command, const CString& componentCode, const CString& monitor)
{
    return command.Find(componentCode + "MON") >= 0 && command.Find("MONITOR(" + monitor + ")") >= 0;
}
