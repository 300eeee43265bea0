#include "PexColData.h"

#include "HostTimestamps.h"
#include "TextHelpers.h"

#include <array>

namespace
{
// The mark that escapes the next character of a dumped value; old dumps never hold it.
constexpr char kEscape = '\x1A';
const CString kLineEnd = ">*;";

using TextMember = CString CPexColData::*;
using FlagMember = BOOL CPexColData::*;

struct NamedText
{
    const char* name;
    TextMember member;
};
struct NamedFlag
{
    const char* name;
    FlagMember member;
};

#define PEX_TEXT(m)                                                                                                    \
    NamedText                                                                                                          \
    {                                                                                                                  \
#m, &CPexColData::m                                                                                            \
    }
#define PEX_FLAG(m)                                                                                                    \
    NamedFlag                                                                                                          \
    {                                                                                                                  \
#m, &CPexColData::m                                                                                            \
    }
// Members 1 to 30 and 32 to 62 of the record, in the order they are dumped.
const std::array kTexts = {PEX_TEXT(m_strSystemName),
                           PEX_TEXT(m_strLibraryName),
                           PEX_TEXT(m_strCollectionName),
                           PEX_TEXT(m_strCollectionJob),
                           PEX_TEXT(m_strDefinitionName),
                           PEX_TEXT(m_strCollectionDesc),
                           PEX_TEXT(m_strCollectSystemInfo),
                           PEX_TEXT(m_strCollectionVRM),
                           PEX_TEXT(m_strCollectionType),
                           PEX_TEXT(m_strCollectionSubType),
                           PEX_TEXT(m_strDataOrganization),
                           PEX_TEXT(m_strAddThreadTask),
                           PEX_TEXT(m_strSampleMode),
                           PEX_TEXT(m_strListAllJobs),
                           PEX_TEXT(m_strType),
                           PEX_TEXT(m_strAdditionalEvents),
                           PEX_TEXT(m_strDefinitionType),
                           PEX_TEXT(m_strFilterName),
                           PEX_TEXT(m_strEndPexFormat),
                           PEX_TEXT(m_strEndPexFormatDesc),
                           PEX_TEXT(m_strEndPexPriority),
                           PEX_TEXT(m_strEndPexThreads),
                           PEX_TEXT(m_strColDuration),
                           PEX_TEXT(m_strMaxData),
                           PEX_TEXT(m_strCPUInterval),
                           PEX_TEXT(m_strStandbyIndicator),
                           PEX_TEXT(m_strBreakMsgIndicator),
                           PEX_TEXT(m_strOverwriteIndicator),
                           PEX_TEXT(m_strStartTime),
                           PEX_TEXT(m_strEndTime),
                           PEX_TEXT(m_strSuspendTimeTotal),
                           PEX_TEXT(m_strSuspendStartTime),
                           PEX_TEXT(m_strSuspendEndTime),
                           PEX_TEXT(m_strWrapCount),
                           PEX_TEXT(m_strStrKelvStartTime),
                           PEX_TEXT(m_strRestartTime),
                           PEX_TEXT(m_strResumeTime),
                           PEX_TEXT(m_strEndPexStartTime),
                           PEX_TEXT(m_strEndPexCompleteTime),
                           PEX_TEXT(m_strSysCollectedOn),
                           PEX_TEXT(m_strSysMemory),
                           PEX_TEXT(m_strSysVersion),
                           PEX_TEXT(m_strSysModel),
                           PEX_TEXT(m_strSysType),
                           PEX_TEXT(m_strSysSerial),
                           PEX_TEXT(m_strTotalJobs),
                           PEX_TEXT(m_strTotalSecondaryThreads),
                           PEX_TEXT(m_strTotalTasks),
                           PEX_TEXT(m_strJobsInCollection),
                           PEX_TEXT(m_strThreadsInCollection),
                           PEX_TEXT(m_strTasksInCollection),
                           PEX_TEXT(m_strJobsNotInCollection),
                           PEX_TEXT(m_strThreadsNotInCollection),
                           PEX_TEXT(m_strTasksNotInCollection),
                           PEX_TEXT(m_strTotalEvents),
                           PEX_TEXT(m_strEventsMissed),
                           PEX_TEXT(m_strEventsFiltered),
                           PEX_TEXT(m_strPMCOIntervals),
                           PEX_TEXT(m_strStatus),
                           PEX_TEXT(m_strStatusCode),
                           PEX_TEXT(m_strFirstValidQRECN)};
const std::array kFlags = {PEX_FLAG(m_bIsActive),
                           PEX_FLAG(m_bIsSuspended),
                           PEX_FLAG(m_bIsEndPexRunning),
                           PEX_FLAG(m_bIsCompleteButNoDataFound),
                           PEX_FLAG(m_bIsCompleteInError),
                           PEX_FLAG(m_bIsEndingPrematurely),
                           PEX_FLAG(m_bIsMessageWaitStatus),
                           PEX_FLAG(m_bIsServiceFile)};
#undef PEX_TEXT
#undef PEX_FLAG

void AddLine(CString& dump, const char* name, const CString& value)
{
    if (!value.IsEmpty())
        dump += CString("<") + name + "=" + CPexColData::EscapeValue(value) + kLineEnd + "\r\n";
}
} // namespace

CString CPexColData::EscapeValue(const CString& value)
{
    if (value.Find(kEscape) < 0 && value.Find(kLineEnd) < 0)
        return value;
    CString out;
    for (int i = 0; i < value.GetLength(); ++i)
    {
        const QChar c = value.GetAt(i);
        if (c == QChar(kEscape))
            out += CString(QChar(kEscape));
        else if (c == QChar('*') && i > 0 && value.Mid(i - 1, 3) == kLineEnd)
            out += CString(QChar(kEscape));
        out += CString(c);
    }
    return out;
}

CString CPexColData::UnescapeValue(const CString& value)
{
    if (value.Find(kEscape) < 0)
        return value;
    CString out;
    for (int i = 0; i < value.GetLength(); ++i)
    {
        const QChar c = value.GetAt(i);
        if (c == QChar(kEscape) && i + 1 < value.GetLength())
            ++i;
        out += CString(value.GetAt(i));
    }
    return out;
}

CString CPexColData::LookupValue(const CString& text, const CString& name)
{
    const CString key = "<" + name + "=";
    const int at = text.Find(key);
    if (at < 0)
        return CString();
    const int start = at + key.GetLength();
    const int end = text.Find(kLineEnd, start);
    return UnescapeValue(end < 0 ? text.Mid(start) : text.Mid(start, end - start));
}

CString CPexColData::DumpViewInfo()
{
    m_strDumpText.Empty();
    for (const NamedText& entry : kTexts)
        AddLine(m_strDumpText, entry.name, this->*entry.member);
    AddLine(m_strDumpText, "m_iFolderType", CString::Formatted("%d", m_iFolderType));
    AddLine(m_strDumpText, "m_strFrestelType", m_strFrestelType);
    for (const NamedFlag& entry : kFlags)
        AddLine(m_strDumpText, entry.name, CString::Formatted("%d", this->*entry.member ? 1 : 0));
    return m_strDumpText;
}

BOOL CPexColData::RestoreViewInfo(const CString& text)
{
    m_strDumpText = text;
    for (const NamedText& entry : kTexts)
        this->*entry.member = LookupValue(m_strDumpText, entry.name);
    m_iFolderType = TextToInt(LookupValue(m_strDumpText, "m_iFolderType"));
    m_strFrestelType = LookupValue(m_strDumpText, "m_strFrestelType");
    for (const NamedFlag& entry : kFlags)
        this->*entry.member = TextToInt(LookupValue(m_strDumpText, entry.name)) != 0 ? TRUE : FALSE;
    return TRUE;
}

BOOL CPexColData::ComputeEndingPrematurely(const CString& start, const CString& restart, const CString& endPexStart,
                                           const CString& duration)
{
    if (endPexStart.IsEmpty())
        return FALSE;
    const CString from = restart.IsEmpty() ? start : restart;
    const long long began = static_cast<long long>(ParseTimestampText(from));
    const long long ending = static_cast<long long>(ParseTimestampText(endPexStart));
    // The duration is requested, and shown, in minutes.
    const long long requested = static_cast<long long>(TextToInt(duration)) * 60;
    return ending - began < requested ? TRUE : FALSE;
}

bool CPexColData::operator==(const CPexColData& other) const
{
    for (const NamedText& entry : kTexts)
        if (this->*entry.member != other.*entry.member)
            return false;
    for (const NamedFlag& entry : kFlags)
        if ((this->*entry.member != 0) != (other.*entry.member != 0))
            return false;
    return m_strFrestelType == other.m_strFrestelType && m_iFolderType == other.m_iFolderType &&
           m_llElapsedMicroseconds == other.m_llElapsedMicroseconds && m_strFlags == other.m_strFlags;
}
