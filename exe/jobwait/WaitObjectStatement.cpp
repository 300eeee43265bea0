#include "WaitObjectStatement.h"

#include "VorskDataDefinition.h"

#include <cstring>

namespace
{
constexpr const char* kObjectTypeJoin = " A LEFT OUTER JOIN QZKMGUI/QAZKMOT B ON A.WOOBJTYP = B.HEXSOBJYP ";
constexpr int kFirstReleaseWithLibrary = 720;

struct CommandRange
{
    int base;
    int kind;
    bool selectedInterval;
    bool thisJob;
};
constexpr CommandRange kCommands[] = {
    {kWaitObjectTotalInterval, kTotalOccurrences, true, false},
    {kWaitObjectTotalAll, kTotalOccurrences, false, false},
    {kWaitObjectJobsInterval, kJobsWithOccurrence, true, false},
    {kWaitObjectJobsAll, kJobsWithOccurrence, false, false},
    {kWaitObjectByIntervalAll, kOccurrencesByInterval, false, false},
    {kWaitObjectByIntervalJob, kOccurrencesByInterval, false, true},
};

CString QuotedWaitObject(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}

void CutTail(CString& text, const char* tail)
{
    const int length = static_cast<int>(std::strlen(tail));
    if (text.GetLength() >= length && text.Right(length) == tail)
        text = text.Left(text.GetLength() - length);
}
} // namespace

BOOL DecodeWaitObjectCommand(int id, const CString& selectedInterval, CWaitObjectQuery& query, int& subChoice)
{
    for (const CommandRange& range : kCommands)
    {
        if (id < range.base || id > range.base + 4)
            continue;
        subChoice = id - range.base;
        if (subChoice < kByObjectName)
            return FALSE;
        query.iKind = range.kind;
        query.bThisJob = range.thisJob;
        query.strFromInterval = range.selectedInterval ? selectedInterval : CString();
        query.strToInterval = range.selectedInterval ? selectedInterval : CString();
        if (subChoice != kByObjectName && subChoice != kByUserCriteria)
            query.strName.Empty();
        if (subChoice != kByObjectType && subChoice != kByUserCriteria)
            query.strType.Empty();
        if (subChoice != kByObjectHandle && subChoice != kByUserCriteria)
            query.strHandle.Empty();
        return TRUE;
    }
    return FALSE;
}

BOOL BuildWaitObjectStatement(const CWaitObjectQuery& query, const CString& table, int release,
                              const CString& taskCount, CString& sql, CString& title, CString& refused)
{
    const bool range = !query.strFromInterval.IsEmpty();
    if (range && (!IsDecimalDigits(query.strFromInterval) || !IsDecimalDigits(query.strToInterval)))
        refused = "The interval range is not a pair of numbers: " + query.strFromInterval + " to " +
                  query.strToInterval;
    else if (query.bThisJob && !IsDecimalDigits(taskCount))
        refused = "The task count is not a number: " + taskCount;
    else if (!query.strHandle.IsEmpty() && !IsHexDigits(query.strHandle))
        refused = "The object handle is not hexadecimal: " + query.strHandle;
    else if ((!query.strEnum.IsEmpty() && !IsDecimalDigits(query.strEnum)) ||
             (!query.strBucket.IsEmpty() && !IsDecimalDigits(query.strBucket)))
        refused = "The wait enum or bucket is not a number: " + query.strEnum + " " + query.strBucket;
    if (!refused.IsEmpty())
        return FALSE;

    const CString library = release >= kFirstReleaseWithLibrary ? CString("WOOBJLIB, ") : CString();
    CString groups;
    if (query.iKind == kJobsWithOccurrence)
    {
        title = "Jobs having ";
        sql = "SELECT INTERVAL, TASKCOUNT, TDEJOBNAME, THREADID, THRDSTATUS, CURRUP, " + library +
              "WOOBJNAM, OBJDESC, WOOBJTYP, LICWOHNDL, BLOCKBCKT, BLOCKENUM, LICWO, CURRWTDUR FROM " + table +
              kObjectTypeJoin;
    }
    else
    {
        if (!query.strHandle.IsEmpty())
            groups = "LICWOHNDL, " + library + "WOOBJNAM, OBJDESC, WOOBJTYP, ";
        else if (!query.strType.IsEmpty())
            groups = "OBJDESC, WOOBJTYP, ";
        else if (!query.strName.IsEmpty())
            groups = library + "WOOBJNAM, ";
        CutTail(groups, ", ");
        title = query.iKind == kOccurrencesByInterval ? "Occurrences by interval having " : "Total occurrences having ";
        sql = "SELECT " + CString(query.iKind == kOccurrencesByInterval ? "INTERVAL, " : "") + "COUNT(*) AS total" +
              (groups.IsEmpty() ? CString() : ", " + groups) + " FROM " + table +
              (groups.Find("OBJDESC") >= 0 ? CString(kObjectTypeJoin) : CString(" "));
    }

    CString conditions;
    if (range)
        conditions += "INTERVAL >= " + query.strFromInterval + " AND INTERVAL <= " + query.strToInterval + " AND ";
    if (query.bThisJob)
        conditions += "TASKCOUNT = " + taskCount + " AND ";
    if (!query.strName.IsEmpty())
        conditions += "WOOBJNAM = " + QuotedWaitObject(query.strName) + " AND ";
    if (!query.strType.IsEmpty())
        conditions += "WOOBJTYP = " + QuotedWaitObject(query.strType) + " AND ";
    if (!query.strHandle.IsEmpty())
        conditions += "LICWOHNDL = x'" + query.strHandle + "' AND ";
    if (!query.strEnum.IsEmpty())
        conditions += "BLOCKENUM = " + query.strEnum + " AND ";
    if (!query.strBucket.IsEmpty())
        conditions += "BLOCKBCKT = " + query.strBucket + " AND ";
    CutTail(conditions, " AND ");
    if (!conditions.IsEmpty())
    {
        sql += " WHERE " + conditions;
        title += conditions;
    }

    if (query.iKind == kTotalOccurrences && !groups.IsEmpty())
        sql += " GROUP BY " + groups;
    else if (query.iKind == kJobsWithOccurrence)
        sql += " ORDER BY INTERVAL, TASKCOUNT";
    else if (query.iKind == kOccurrencesByInterval)
        sql += " GROUP BY INTERVAL" + (groups.IsEmpty() ? CString() : ", " + groups) + " ORDER BY INTERVAL";
    return TRUE;
}
