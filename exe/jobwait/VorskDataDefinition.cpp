#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "JobWaitLinks.h"
#include "ModuleTexts.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "WaitBuckets.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

IMPLEMENT_DYNCREATE(CVorskDataDefinition, CVantrelQueryDefinition)

namespace
{
constexpr const char* kZeroThread = "0000000000000000";

// Never an index outside the text: a negative count gives "".
CString Between(const CString& text, int from, int to)
{
    if (from < 0 || to <= from || from >= text.GetLength())
        return CString();
    return text.Mid(from, to - from);
}

CString Trimmed(CString text)
{
    return TrimUpper(text);
}
} // namespace

bool IsDecimalDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (const QChar c : text.Q())
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsHexDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (const QChar c : text.Q())
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

CVorskDataDefinition::CVorskDataDefinition()
{
    InitialiseOwn();
}

CVorskDataDefinition::CVorskDataDefinition(IVantrelWindow* owner) : CVantrelQueryDefinition(owner)
{
    InitialiseOwn();
}

CVorskDataDefinition::CVorskDataDefinition(const CString& system, const CString& library, const CString& file,
                                           const CString& member)
    : CVantrelQueryDefinition(system, library, file, member)
{
    InitialiseOwn();
}

CVorskDataDefinition::CVorskDataDefinition(const CVantrelQueryDefinition& source)
    : CVantrelQueryDefinition(const_cast<CVantrelQueryDefinition*>(&source))
{
    InitialiseOwn();
    const auto* s = dynamic_cast<const CVorskDataDefinition*>(&source);
    if (!s)
        return;
    m_strCurInterval = s->m_strCurInterval;
    m_strSelectedInterval = s->m_strSelectedInterval;
    m_strCurTimeStart = s->m_strCurTimeStart;
    m_strCurTimeEnd = s->m_strCurTimeEnd;
    m_strJobInfo = s->m_strJobInfo;
    SetJobDesc(const_cast<CVorskDataDefinition*>(s)->GetJobDesc());
    m_strTaskCount = s->m_strTaskCount;
    m_strStackRRN = s->m_strStackRRN;
    m_strThreadID = s->m_strThreadID;
    m_strTBTAddress = s->m_strTBTAddress;
    m_strPgmName = s->m_strPgmName;
    m_strModName = s->m_strModName;
    m_strProcName = s->m_strProcName;
    m_strOffset = s->m_strOffset;
    m_strCollectingJob = s->m_strCollectingJob;
    m_strCollectionDesc = s->m_strCollectionDesc;
    m_strCollectionStatus = s->m_strCollectionStatus;
    m_bIsRunning = s->m_bIsRunning;
    m_strTDEType = s->m_strTDEType;
}

void CVorskDataDefinition::InitialiseOwn()
{
    m_iComponentType = kComponentType;
    m_bCallStackAvailable = 1;
}

IVantrelWindow* CVorskDataDefinition::MessageOwner()
{
    IVantrelWindow* owner = GetValidOwnerWnd();
    return owner ? owner : GetAppWnd();
}

CVorskDataDefinition* CVorskDataDefinition::Clone() const
{
    return new CVorskDataDefinition(*this);
}

void CVorskDataDefinition::SetJobDesc(const CString& text)
{
    m_strJobDesc = text;
    SetGroupName(text);
    if (text.Find(" / ") >= 0)
    {
        const int p1 = text.Find(" / ");
        const int p2 = text.Find(" / ", p1 + 1);
        const int colon = text.Find(':');
        if (p2 < 0 || colon < 0)
        {
            m_strJobInfo = text;
            return;
        }
        const CString name = text.Left(p1);
        const CString user = Between(text, p1 + 3, p2);
        const CString number = Between(text, p2 + 3, colon);
        const CString thread = Between(text, colon + 2, text.GetLength());
        m_strJobInfo = PadOrTruncate(name, 16) + PadOrTruncate(user, 10) + number;
        m_strThreadID = "00000000" + thread;
    }
    else if (text.Find(':') >= 0)
    {
        m_strJobInfo = text.Left(text.Find(':'));
        m_strThreadID = kZeroThread;
        m_strTDEType = "T";
    }
}

CString CVorskDataDefinition::GetJobDesc()
{
    if (m_strJobInfo.Find(':') >= 0)
        m_strJobDesc = m_strJobInfo;
    else if (!m_strJobInfo.IsEmpty() || (!m_strTaskCount.IsEmpty() && m_strTaskCount != "0"))
    {
        const CString& key = m_strJobInfo;
        const int length = key.GetLength();
        CString text;
        if (key.Find('/') >= 0)
            text = key;
        else if (length == 32 || length == 28 || length == 26)
        {
            CString name, user, number;
            if (length == 32)
                name = key.Left(16), user = key.Mid(16, 10), number = key.Mid(26);
            else if (length == 28)
                name = key.Left(10), user = key.Mid(11, 10), number = key.Mid(21);
            else
                name = key.Left(10), user = key.Mid(10, 10), number = key.Right(6);
            text = Trimmed(name) + " / " + Trimmed(user) + " / " + number;
            if (!m_strThreadID.IsEmpty())
                text += ": " + (m_strThreadID.GetLength() == 16 ? m_strThreadID.Right(8) : m_strThreadID);
        }
        else if (key.IsEmpty())
            text = "Task count " + m_strTaskCount;
        else
            text = key + ": " + m_strTaskCount;
        m_strJobDesc = text;
    }
    else
        return CString();
    SetGroupName(m_strJobDesc);
    return m_strJobDesc;
}

void CVorskDataDefinition::PrepareJobIdentity(CString jobText, CString threadID)
{
    if (m_iJobGroupType != 0 && m_iJobGroupType != 1)
        return;
    if ((m_strTaskCount.IsEmpty() && !m_strStackRRN.IsEmpty()) ||
        (TextToInt(m_strTaskCount) > 0 && (jobText.IsEmpty() || threadID.IsEmpty())))
        LookupTaskInfo(m_strTaskCount, jobText, threadID);
    m_strThreadID = threadID;
    if (const int first = jobText.Find('/'); first >= 0)
    {
        const int second = jobText.Find('/', first + 1);
        const CString name = jobText.Left(first);
        const CString user = second < 0 ? jobText.Mid(first + 1) : Between(jobText, first + 1, second);
        const CString number = second < 0 ? CString() : jobText.Mid(second + 1);
        jobText = PadOrTruncate(name, 16) + PadOrTruncate(user, 10) + PadOrTruncate(number, 6);
    }
    else if (jobText.GetLength() == 26)
        jobText = PadOrTruncate(jobText.Left(10), 16) + jobText.Mid(10, 10) + jobText.Right(6);
    if (jobText.GetLength() == 32)
    {
        m_strJobInfo = jobText;
        m_strThreadID = threadID;
        SetJobDesc(GetJobDesc());
    }
    else if (!jobText.IsEmpty() && !m_strTaskCount.IsEmpty())
        SetJobDesc(jobText + ": " + m_strTaskCount);
    if (m_iJobGroupType == 0)
    {
        if (GetSelectedJobKey().IsEmpty())
            SetGroupValue(m_strTaskCount);
        if (GetGroupName().IsEmpty())
            SetGroupName(GetJobDesc());
    }
}

CString CVorskDataDefinition::GetReportVersionFilter() const
{
    if (!m_strCategoryVersionSQL.IsEmpty())
        return m_strCategoryVersionSQL;
    return m_bSummarized ? " AND (SQRYVER IS NULL OR SQRYVER IN(1, 3))" : " AND (SQRYVER IS NULL OR SQRYVER IN(0, 3))";
}

CString CVorskDataDefinition::GetSelectedJobKey() const
{
    return m_strGroupValue.IsEmpty() ? m_strTaskCount : m_strGroupValue;
}

BOOL CVorskDataDefinition::RunCollectionQuery(const CString& file, const CString& sql, std::vector<CString>& columns,
                                              std::vector<CString>& row, CString* errorText)
{
    CVorskDataDefinition query(m_strSystemName, m_strLibraryName, file, m_strMemberName);
    query.m_strLibraryName = query.m_strCollectionLib = m_strLibraryName;
    query.m_strMemberName = query.m_strCollectionName = m_strMemberName;
    query.SetOwnerWnd(GetValidOwnerWnd());
    query.SetSQL(sql);
    query.m_strReportCategory = "SUM";
    query.CVantrelQueryDefinition::PrepareDefinition();
    CODBCDataManager manager(&query, GetValidOwnerWnd(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
    {
        if (errorText)
            *errorText = manager.GetLastErrorText();
        return FALSE;
    }
    columns = manager.m_vecColumnNames;
    row.clear();
    if (!manager.m_mapRowCache.empty())
        row = manager.m_mapRowCache.begin()->second.Cells();
    return TRUE;
}

void CVorskDataDefinition::LookupTaskInfo(CString& taskCount, CString& jobText, CString& threadID)
{
    const CString from = "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> TDE ";
    CString sql;
    if (!m_strStackRRN.IsEmpty() && taskCount.IsEmpty())
    {
        if (!IsDecimalDigits(m_strStackRRN))
        {
            VANTREL_LOG("Stack record number is not a number: " + m_strStackRRN, LOG_ERROR,
                        "CVorskDataDefinition::LookupTaskInfo");
            return;
        }
        sql = "SELECT TDE.TASKCOUNT, TDETYPE, TDEJOBNAME, CHAR(HEX(THREADID)) AS THREADID FROM " + from +
              " INNER JOIN QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK ON TDE.INTERVAL = STK.INTERVAL AND "
              "TDE.TASKCOUNT = STK.TASKCOUNT WHERE RRN(STK) = " +
              m_strStackRRN;
    }
    else
    {
        if (!IsDecimalDigits(taskCount))
        {
            VANTREL_LOG("Task count is not a number: " + taskCount, LOG_ERROR, "CVorskDataDefinition::LookupTaskInfo");
            return;
        }
        sql = "SELECT TASKCOUNT, TDETYPE, TDEJOBNAME, CHAR(HEX(THREADID)) AS THREADID FROM " + from +
              " WHERE taskcount = " + taskCount;
    }
    sql += " FETCH FIRST 1 ROWS ONLY";
    std::vector<CString> columns, row;
    CString error;
    if (!RunCollectionQuery(from, sql, columns, row, &error))
    {
        MsgBox(MessageOwner(), error, MB_ICONINFORMATION, "Unable to determine job information");
        return;
    }
    for (size_t i = 0; i < columns.size() && i < row.size(); ++i)
    {
        CString value = row[i];
        value.TrimRight();
        const CString column = columns[i].Mid(columns[i].ReverseFind('.') + 1).MakeUpper();
        if (column == "TASKCOUNT")
            taskCount = value;
        else if (column == "TDETYPE")
            m_strTDEType = value;
        else if (column == "TDEJOBNAME")
            jobText = row[i];
        else if (column == "THREADID")
            threadID = value;
    }
}

BOOL CVorskDataDefinition::GetCollectionCommand(CString& command, CString& jobInfo, CString& taskInfo,
                                                IVantrelWindow* owner)
{
    if (owner)
        SetOwnerWnd(owner);
    std::vector<CString> columns, row;
    if (!RunCollectionQuery("QAPYVKRUNI", "SELECT STRCMD AS COMMAND FROM QTEMP/QAPYVKRUNI_<<LIBNAME>>_<<MBRNAME>>",
                            columns, row, nullptr))
        return FALSE;
    if (row.empty())
        return TRUE;
    command.Empty();
    jobInfo.Empty();
    taskInfo.Empty();
    for (size_t i = 0; i < columns.size() && i < row.size(); ++i)
    {
        const CString column = CString(columns[i]).MakeUpper();
        if (column == "COMMAND")
            command = row[i];
        else if (column == "JOBINFO")
            jobInfo = row[i];
        else if (column == "TASKINFO")
            taskInfo = row[i];
    }
    return TRUE;
}

CString CVorskDataDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    CString title = CVantrelQueryDefinition::FormatTitle(format, manager);
    if (title.Find('<') < 0 || title.Find('>') < 0)
        return title;
    ReplaceText(title, "<job/task/thread>", m_strJobInfo);
    if (title.Find("<<JTTHREAD>>") >= 0)
    {
        if (m_strJobDesc.IsEmpty())
            m_strJobDesc = GetParameterValue("<<JTTHREAD>>");
        if (!m_strJobDesc.IsEmpty())
            ReplaceText(title, "<<JTTHREAD>>", m_strJobDesc);
    }
    const CString bucket = GetParameterValue("<<BUCKETNUM>>");
    if (TextToInt(bucket) > 0 && m_strBucketID.IsEmpty())
        m_strBucketID = bucket;
    ReplaceText(title, "<<BUCKETDESC>>",
                TextToInt(m_strBucketID) > 0
                    ? GetWaitBucketName(m_ReportRecord.m_strReportOSVRM, m_strBucketID, GetValidOwnerWnd())
                    : CString("Dispatched CPU"));
    return title;
}

CString CVorskDataDefinition::DumpViewInfo()
{
    CVantrelQueryDefinition::DumpViewInfo();
    AddViewInfoField("m_strJobInfo", m_strJobInfo);
    AddViewInfoField("m_strJobInfo", m_strJobInfo);
    AddViewInfoField("m_strThreadID", m_strThreadID);
    AddViewInfoField("m_strJobDesc", m_strJobDesc);
    AddViewInfoField("m_strTaskCount", m_strTaskCount);
    AddViewInfoField("m_strUserSpace", m_strUserSpace);
    AddViewInfoField("m_strTBTAddress", m_strTBTAddress);
    AddViewInfoField("m_strCollectingJob", m_strCollectingJob);
    AddViewInfoField("m_strCollectionDesc", m_strCollectionDesc);
    AddViewInfoField("m_strPgmName", m_strPgmName);
    AddViewInfoField("m_strModName", m_strModName);
    AddViewInfoField("m_strProcName", m_strProcName);
    AddViewInfoField("m_strOffset", m_strOffset);
    AddViewInfoField("m_strIntervalTimeSlice", m_strIntervalTimeSlice);
    AddViewInfoField("m_bCallStackAvailable", m_bCallStackAvailable);
    AddViewInfoField("m_bSummarized", m_bSummarized ? "1" : "0");
    return m_strViewInfo;
}

BOOL CVorskDataDefinition::RestoreViewInfo(CString text)
{
    CVantrelQueryDefinition::RestoreViewInfo(text);
    m_strJobInfo = GetViewInfoField("m_strJobInfo");
    m_strThreadID = GetViewInfoField("m_strThreadID");
    m_strJobDesc = GetViewInfoField("m_strJobDesc");
    m_strTaskCount = GetViewInfoField("m_strTaskCount");
    m_strUserSpace = GetViewInfoField("m_strUserSpace");
    m_strTBTAddress = GetViewInfoField("m_strTBTAddress");
    m_strCollectingJob = GetViewInfoField("m_strCollectingJob");
    m_strCollectionDesc = GetViewInfoField("m_strCollectionDesc");
    m_strPgmName = GetViewInfoField("m_strPgmName");
    m_strModName = GetViewInfoField("m_strModName");
    m_strProcName = GetViewInfoField("m_strProcName");
    m_strOffset = GetViewInfoField("m_strOffset");
    m_strIntervalTimeSlice = GetViewInfoField("m_strIntervalTimeSlice");
    m_bCallStackAvailable = TextToInt(GetViewInfoField("m_bCallStackAvailable"));
    m_bSummarized = TextToInt(GetViewInfoField("m_bSummarized")) != 0;
    return TRUE;
}

UINT CVorskDataDefinition::GetContextMenuResourceID() const
{
    return m_strFileName.Left(9) == "QAZKMVKAJ" ? kAnalysisContextMenuID : kContextMenuResourceID;
}

CPropertySheet* CVorskDataDefinition::CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                                            const CString& strRecordKey,
                                                            const std::vector<int>* pSelectedRows,
                                                            const CString& strStartPageTitle, HWND hMainFrame)
{
    PrepareJobIdentity(m_strJobInfo, m_strThreadID);
    const CString interval = strRecordKey.IsEmpty() ? m_strSelectedInterval : strRecordKey;
    const CIntervalSheetRequest request{this,     pParent,       pManager,          nStartPage,
                                        interval, pSelectedRows, strStartPageTitle, hMainFrame};
    if ((TextToInt(m_strTaskCount) > 0 && !interval.IsEmpty()) || !m_strStackRRN.IsEmpty())
    {
        if (const auto maker = GetIntervalDetailSheetMaker())
            return maker(request);
    }
    else if (m_strReportCategory == "SUM" && !interval.IsEmpty())
    {
        if (const auto maker = GetIntervalSummarySheetMaker())
            return maker(request);
    }
    return CVantrelQueryDefinition::CreateReportPropSheet(pParent, pManager, nStartPage, strRecordKey, pSelectedRows,
                                                          strStartPageTitle, hMainFrame);
}
