#pragma once
// The product's job schedule entries (job names "QZKM*") as the host lists them in format
// SCDL0200, and the commands stored behind the wrapper entries (QGPL/QAZKMJBSCD).
#include "CString.h"

#include <map>
#include <vector>

class CODBCDataManager;
class CVantrelRPC;

struct ScheduleEntryRow
{
    CString m_strJob;
    CString m_strEntryNumber;
    CString m_strDate;
    CString m_strDays;
    CString m_strTime;
    CString m_strFrequency;
    CString m_strNextDate;
    CString m_strStatus;
    CString m_strText;
    CString m_strUser;
    CString m_strCommand;
};

// Stored commands by entry number; a later row of an entry replaces an earlier one.
using StoredCommandMap = std::map<CString, CString>;

class CScheduleEntryList
{
public:
    enum class Result
    {
        Read,       // the entries are in the list
        NotListed,  // the list API failed: nothing to do
        Unreadable  // a piece of the user space could not be read
    };
    // The entries of the job name, the space deleted after the last piece.
    static Result ReadEntries(CVantrelRPC* session, std::vector<ScheduleEntryRow>& rows);
    // The wrapper's stored command where the map holds the entry, else the entry's own.
    static CString EffectiveCommand(const ScheduleEntryRow& row, const StoredCommandMap& stored);
    // The rows of the manager's last result (ENTRY, COMMAND) as the map.
    static StoredCommandMap StoredCommands(CODBCDataManager* manager);
    static CString RemoveEntryCommand(const CString& job, const CString& entryNumber);
    static CString DeleteStoredCommandStatement(const CString& entryNumber);
    // The entry starts the monitor of the collector: its command names both "VKMON" (for
    // VK) and "MONITOR(" name ")".
    static bool StartsMonitor(const CString& command, const CString& componentCode, const CString& monitor);
};
