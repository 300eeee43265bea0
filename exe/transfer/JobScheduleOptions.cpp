#include "JobScheduleOptions.h"

#include "ApiFormats.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostInfoQueries.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "SchedulingOptionsDlg.h"
#include "ServerLibraryValues.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"
#include "VantrelWizData.h"
#include "WindowRouting.h"

#include <QtCore/QDateTime>

#include <vector>

namespace
{
constexpr const char* kServerLibrary = "QZKMGUI";
constexpr const char* kCommandFile = "QAZKMJBSCD";
constexpr const char* kExplorerHint =
    "\r\nUse the Halvos Explorer -> Work management -> Scheduled jobs folder to work with this scheduled job.\r\n";
constexpr const char* const kDayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
constexpr const char* const kDayKeywords[] = {"*MON", "*TUE", "*WED", "*THU", "*FRI", "*SAT", "*SUN"};

// Entries by kind, and the hours between them for the hourly kinds.
struct Kind
{
    int entries;
    int hoursApart;
};
constexpr Kind kKinds[] = {{1, 0}, {1, 0}, {24, 1}, {12, 2}, {8, 3}, {4, 6}, {1, 0}, {1, 0}};

bool IsHourly(int frequency)
{
    return frequency >= CSchedulingOptionsDlg::kEveryHour && frequency <= CSchedulingOptionsDlg::kEvery6Hours;
}

int DayIndex(int day)
{
    return day >= 0 && day < 7 ? day : 0;
}

CString TwoDigits(int value)
{
    return PadLeftZeros(CString::Formatted("%d", value), 2);
}

IVantrelWindow* WindowOf(CWnd* owner)
{
    return dynamic_cast<IVantrelWindow*>(owner);
}

void Say(CWnd* owner, const CString& text, const CString& caption)
{
    if (IVantrelWindow* window = WindowOf(owner))
        MsgBox(window, text, MB_OK, caption);
    else
        MsgBoxAppWnd(text, MB_OK, caption);
}
} // namespace

CJobScheduleOptions::CJobScheduleOptions(CWnd* owner) : m_pOwner(owner ? owner : dynamic_cast<CWnd*>(GetAppWnd()))
{
    using Option = CVantrelWizData::SubmitOption;
    const auto& preferences = CVantrelWizData::SubmitOptionPreferences();
    const auto read = [&](Option option)
    {
        const auto& preference = preferences[option];
        return CVantrelPreferences::GetString(preference.m_pszName, preference.m_pszDefault);
    };
    m_strJobD = read(Option::kJobDescription);
    m_strJobDLib = read(Option::kJobDescriptionLibrary);
    m_strUser = read(Option::kUser);
    m_strJobName = read(Option::kJob);
    m_strSysLibl = read(Option::kSysLibl);
    m_strCurLib = read(Option::kCurLib);
    m_strInlLibl = read(Option::kInlLibl);
    m_strAlwMltThd = read(Option::kAllowMultipleThreads);
    m_strSplfAcn = read(Option::kSpooledFileAction);
}

void CJobScheduleOptions::Initialize(const CString& system, const CString& label, BOOL useDefaultLead, int minutes)
{
    m_strSystem = system;
    m_strActionLabel = label;
    std::vector<CString> words;
    if (ReadJobQueueDataArea(system, WindowOf(m_pOwner), &words) && words.size() == 4)
    {
        m_strSubsystemLib = words[0];
        m_strSubsystem = words[1];
        m_strJobQueueLib = words[2];
        m_strJobQueue = words[3];
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, m_pOwner, error, 0);
    if (!session)
        return;
    m_tmDate = m_tmTime = static_cast<std::time_t>(GetHostScheduleTime(session, useDefaultLead, minutes));
    namespace values = hostfmt::SystemValues;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveSystemValue_QWCRSVAL(session, PadOrTruncate("QDATFMT", 10), &text, &raw) ||
        ReadBinary4(raw, static_cast<int>(values::Count.offset)) != 1)
        return;
    const int offset = ReadBinary4(raw, static_cast<int>(values::kOffsetsStart));
    const int length = ReadBinary4(raw, offset + static_cast<int>(values::Length.offset));
    if (length > 0)
        m_strDateFormat = ReadFixedText(text, offset + static_cast<int>(values::kDataStart), length).Trim();
}

CString CJobScheduleOptions::GetScheduleText(BOOL* scheduled, CWnd* parent, BOOL interactive)
{
    if (m_bFirstPrompt && !*scheduled)
    {
        *scheduled = TRUE;
        m_bFirstPrompt = FALSE;
    }
    CSchedulingOptionsDlg dialog(m_strSystem, *scheduled, m_tmDate, m_tmTime, m_strDateFormat, m_iFrequency,
                                 m_iDayOfWeek, m_strActionLabel, parent, interactive, FALSE);
    if (dialog.DoModal() != IDOK)
    {
        *scheduled = FALSE;
        return "Immediate";
    }
    dialog.GetResults(*scheduled, m_strScheduleDate, m_strScheduleTime, m_tmDate, m_tmTime, m_iFrequency, m_iDayOfWeek);
    if (!*scheduled)
        return "Immediate";
    CString date;
    CString time;
    FormatSchedule(date, time, FALSE);
    static const char* const kHourly[] = {"Every hour at nn", "Every 2 hours at nn", "Every 3 hours at nn",
                                          "Every 6 hours at nn"};
    switch (m_iFrequency)
    {
    case CSchedulingOptionsDlg::kOnce:
        return date.IsEmpty() ? CString("Immediate") : date + " at " + time;
    case CSchedulingOptionsDlg::kDaily:
        return "Daily at " + time;
    case CSchedulingOptionsDlg::kWeekly:
        return CString("Every ") + kDayNames[DayIndex(m_iDayOfWeek)] + " at " + time;
    case CSchedulingOptionsDlg::kMonthly:
        return date + " at " + time;
    default:
        return IsHourly(m_iFrequency) ? kHourly[m_iFrequency - CSchedulingOptionsDlg::kEveryHour] + time.Right(2)
                                      : CString();
    }
}

void CJobScheduleOptions::SetDailyAt(const CString& time)
{
    m_iFrequency = CSchedulingOptionsDlg::kDaily;
    m_strScheduleTime = time;
}

void CJobScheduleOptions::FormatSchedule(CString& date, CString& time, BOOL raw) const
{
    if (raw)
    {
        date = m_strScheduleDate;
        time = m_strScheduleTime;
        return;
    }
    static const char* const kDates[] = {nullptr,         "Daily",         "Every hour",
                                         "Every 2 hours", "Every 3 hours", "Every 6 hours"};
    if (m_iFrequency == CSchedulingOptionsDlg::kOnce)
        date = m_strScheduleDate.GetLength() == 6
                   ? m_strScheduleDate.Left(2) + "/" + m_strScheduleDate.Mid(2, 2) + "/" + m_strScheduleDate.Mid(4, 2)
                   : m_strScheduleDate;
    else if (m_iFrequency > 0 && m_iFrequency <= CSchedulingOptionsDlg::kEvery6Hours)
        date = kDates[m_iFrequency];
    else if (m_iFrequency == CSchedulingOptionsDlg::kWeekly)
        date = CString(kDayNames[DayIndex(m_iDayOfWeek)]) + "'s";
    else
        date = "Monthly on day " + TwoDigits(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_tmDate)).date().day());
    if (m_strScheduleTime.GetLength() == 4 || m_strScheduleTime.GetLength() == 6)
        time = m_strScheduleTime.Left(2) + ":" + m_strScheduleTime.Mid(2, 2);
}

CString CJobScheduleOptions::GetConfirmationText() const
{
    CString date;
    CString time;
    FormatSchedule(date, time, FALSE);
    return CString("Job is scheduled to begin ") + (date == "Daily" ? "" : "on ") + date + " at " + time +
           kExplorerHint;
}

CString CJobScheduleOptions::PrepareCommand(const CString& jobName, const CString& command, BOOL wrapInSubmitJob) const
{
    CString prepared = command;
    if (prepared.Find("<LPAR>") >= 0)
    {
        CString partition = m_strSystem;
        if (partition.Find('.') >= 0)
        {
            partition.Remove('.');
            partition = partition.Left(8);
        }
        prepared.Replace("<LPAR>", partition);
    }
    if (!wrapInSubmitJob)
        return prepared;
    CString wrapped = "QSYS/SBMJOB CMD(" + prepared + ") JOB(" + jobName + ") " + "JOBD(" + m_strJobDLib + "/" +
                      m_strJobD + ") " + "JOBQ(" + m_strJobQueueLib + "/" + m_strJobQueue + ") " + "USER(" + m_strUser +
                      ") " + "CNTRYID(US) CCSID(37) " + " SYSLIBL(" + m_strSysLibl + ") CURLIB(" + m_strCurLib + ")" +
                      " INLLIBL(" + m_strInlLibl + ") ALWMLTTHD(" + m_strAlwMltThd + ") SPLFACN(" + m_strSplfAcn + ")";
    const CString aspGroup = GetSystemASPGroup(m_strSystem);
    if (!aspGroup.IsEmpty())
        wrapped += " INLASPGRP(" + aspGroup + ") ";
    return wrapped;
}

BOOL CJobScheduleOptions::SubmitCommand(const CString& jobName, const CString& command, const CString& description,
                                        const CString& extraParameters, BOOL showResult, BOOL wrapInSubmitJob)
{
    CString error;
    if (!CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwner, error, 0))
        return FALSE;
    const CString prepared = PrepareCommand(jobName, command, wrapInSubmitJob);
    // The server programs keep at most that much: a longer command would be stored cut.
    if (prepared.GetLength() > kStoredCommand)
    {
        Say(m_pOwner, CString(kScheduleError) + "\r\n" + kTooLongText, CString());
        return FALSE;
    }
    if (m_iFrequency == CSchedulingOptionsDlg::kOnce && OnceHasPassed())
    {
        Say(m_pOwner, kPastText, "Scheduled time is in the past");
        return FALSE;
    }
    ClearObjectCheckCache(TRUE);
    {
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwner, error, 0);
        if (!session)
            return FALSE;
        if (!MemberExists(session, "QGPL", kCommandFile, kCommandFile) &&
            !CreateDuplicateObject_CRTDUPOBJ(session, kCommandFile, kServerLibrary, "*FILE", kCommandFile, "QGPL",
                                             "*NO"))
            return FALSE;
    }
    const bool longCommand = prepared.GetLength() > kLongCommand;
    const Kind kind =
        m_iFrequency >= 0 && m_iFrequency < static_cast<int>(std::size(kKinds)) ? kKinds[m_iFrequency] : Kind{1, 0};
    CString result;
    // A schedule is made whole or not at all: what this call made goes again on a failure.
    std::vector<CString> made;
    const auto undo = [&]
    {
        for (const CString& number : made)
            RemoveScheduleEntry(jobName, number);
        return FALSE;
    };
    for (int i = 0; i < kind.entries; ++i)
    {
        CString entry =
            "QSYS/ADDJOBSCDE JOB(" + jobName + ") CMD(" +
            (longCommand ? CString("CALL PGM(") + kServerLibrary + "/QZKMSTRSCD) PARM('')) " : prepared + ") ");
        switch (m_iFrequency)
        {
        case CSchedulingOptionsDlg::kOnce:
            entry += "FRQ(*ONCE) SCDDATE(" + m_strScheduleDate + ") ";
            break;
        case CSchedulingOptionsDlg::kWeekly:
            entry += CString("FRQ(*WEEKLY) SCDDATE(*NONE) SCDDAY(") + kDayKeywords[DayIndex(m_iDayOfWeek)] + ") ";
            break;
        case CSchedulingOptionsDlg::kMonthly:
            entry += "FRQ(*MONTHLY) SCDDATE(" + m_strScheduleDate + ") ";
            break;
        default:
            entry += "FRQ(*WEEKLY) SCDDATE(*NONE) SCDDAY(*ALL) ";
            break;
        }
        if (IsHourly(m_iFrequency))
        {
            const CString hour = TwoDigits(i * kind.hoursApart);
            entry += "SCDTIME(" + hour + m_strScheduleTime.Right(2) + ") ";
            entry.Replace("<<NN>>", hour);
        }
        else
        {
            entry += "SCDTIME(" + m_strScheduleTime + ") ";
            entry.Replace("<<NN>>", "");
        }
        entry += "TEXT('" + RemoveApostrophes(description) + "')" + extraParameters;

        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwner, error, 0);
        if (!session)
            return undo();
        const int code = session->RunCommand(m_strSystem, entry);
        CString number = session->GetHostMessageCount() > 0 ? session->GetHostMessageData(0) : CString();
        number = number.GetLength() > 35 ? number.Mid(30, 6) : CString();
        number.TrimLeft();
        number = PadLeftZeros(number, 6);
        if (code != 0)
        {
            session->DisplayHostError(CString(kScheduleError) + "\r\n" + number, FALSE);
            return undo();
        }
        made.push_back(number);
        if (longCommand)
        {
            const int value = TextToInt(number);
            if (value < 1 || value > 999999)
            {
                session->DisplayHostError(kScheduleError, FALSE);
                return undo();
            }
            if (session->RunCommand(m_strSystem, "QSYS/CHGJOBSCDE JOB(" + jobName + ") ENTRYNBR(" + number + ") " +
                                                     "CMD(CALL PGM(" + kServerLibrary + "/QZKMSTRSCD) PARM('" + number +
                                                     "')) ") != 0)
            {
                session->DisplayHostError(kScheduleError, FALSE);
                return undo();
            }
            session->RunCommand(m_strSystem, CString("QSYS/OVRDBF FILE(") + kCommandFile + ") TOFILE(QGPL/" +
                                                 kCommandFile + ") MBR(*FIRST) OVRSCOPE(*JOB)");
            const BOOL stored = StoreLongCommand(number, prepared);
            session->RunCommand(m_strSystem, CString("QSYS/DLTOVR FILE(") + kCommandFile + ") LVL(*JOB)");
            if (!stored)
                return undo();
        }
        result += "Job scheduled entry# " + number + " created.\n";
    }
    if (showResult)
        Say(m_pOwner, result, CString());
    return TRUE;
}

bool CJobScheduleOptions::OnceHasPassed() const
{
    const QDate day = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_tmDate)).date();
    const QTime at = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_tmTime)).time();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwner, error, 0);
    // By the second, against the host's clock, which the schedule is in: a start at the
    // host's current second is still to come.
    return QDateTime(day, at).toSecsSinceEpoch() < GetHostScheduleTime(session, FALSE, 0);
}

BOOL CJobScheduleOptions::StoreLongCommand(const CString& entry, const CString& command)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwner, error, 0);
    if (!session)
        return FALSE;
    // What was kept under the number before goes first; a link just re-made is tried once more.
    for (int attempt = 0;; ++attempt)
    {
        if (!session->InitProgramCall("QZKMDLTSCD", kServerLibrary, 1, "CJobScheduleOptions::StoreLongCommand"))
            return FALSE;
        session->AddParm(CVantrelRPC::kParmTextInput, 6, 0, entry, FALSE);
        if (session->CallProgram())
            break;
        if (attempt > 0 || !session->m_bReconnected)
        {
            session->DisplayHostError(kScheduleError, FALSE);
            return FALSE;
        }
    }
    if (!session->InitProgramCall("QZKMADDSCD", kServerLibrary, 2, "CJobScheduleOptions::StoreLongCommand"))
        return FALSE;
    session->AddParm(CVantrelRPC::kParmTextInput, 6, 0, entry, FALSE);
    session->AddParm(CVantrelRPC::kParmTextInput, kStoredCommand, 1,
                     PadOrTruncate(command.Left(kStoredCommand), kStoredCommand), FALSE);
    if (!session->CallProgram())
    {
        session->DisplayHostError(kScheduleError, FALSE);
        return FALSE;
    }
    return TRUE;
}

void CJobScheduleOptions::RemoveScheduleEntry(const CString& jobName, const CString& entry)
{
    CString error;
    if (CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwner, error, 0))
        session->RunCommand(m_strSystem, "QSYS/RMVJOBSCDE JOB(" + jobName + ") ENTRYNBR(" + entry + ") ");
}
