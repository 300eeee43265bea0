#include "ZYVColInfo.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "NumberText.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <map>

namespace
{
constexpr int kSystemCollections = 5;
constexpr int kKeyOffset = 4;
constexpr int kDataOffset = 6;
constexpr int kDataLength = 10;
constexpr double kSecondsPerDay = 86400.0;

// "V7R4M0" from "740".
CString VersionOfRelease(const CString& release)
{
    return "V" + release.Mid(0, 1) + "R" + release.Mid(1, 1) + "M" + release.Mid(2, 1);
}

// CYYMMDD with the century last (as the collector writes it) and HHMMSS as a timestamp.
CString DateRuleTimestamp(const CString& date, const CString& time)
{
    if (date.GetLength() != 7)
        return CString();
    const CString text = date.Right(1) + date.Left(6) + time;
    const std::vector<BYTE> bytes = TextToAnsiBytes(text);
    std::vector<BYTE> terminated(bytes);
    terminated.push_back(0);
    return ReadDateTimeAsTimestamp(terminated.data(), 0);
}

CString NextDay(const CString& start)
{
    const std::time_t parsed = ParseTimestampText(start);
    if (!parsed)
        return CString();
    return FormatHostTimestamp(parsed + static_cast<std::time_t>(kSecondsPerDay), true, true);
}

CString Percent(const BYTE* raw)
{
    const int wide = ReadBinary4(raw, 2);
    const double value = wide != 0 ? wide / 100.0 : ReadBinary2(raw, 0) / 10.0;
    return FormatDouble(value, 2) + "%";
}

CString YesWhenOne(const CString& value)
{
    return value == "1" ? "Yes" : "No";
}
} // namespace

CZYVColInfo::CZYVColInfo(IVantrelWindow* owner, const CString& system, const CString& library,
                         const CString& collection)
    : m_strSystem(system), m_strLibrary(library), m_strMember(collection)
{
    if (owner && IsWindow(owner->GetWindowHandle()))
    {
        m_pOwner = owner;
        m_hOwner = owner->GetWindowHandle();
    }
    const int slash = collection.Find('/');
    if (slash >= 0)
    {
        m_strLibrary = collection.Left(slash);
        m_strMember = collection.Mid(slash + 1);
    }
}

IVantrelWindow* CZYVColInfo::GetOwnerWindow() const
{
    if (IVantrelWindow* owner = GetValidWnd(m_pOwner, m_hOwner, TRUE))
        return owner;
    return GetAppWnd();
}

bool CZYVColInfo::Load(const CString& release, const CString& fileLevel, const CString& intervalMinutes,
                       const CString& start, const CString& end, const CString& systemName, bool readHost)
{
    IVantrelWindow* owner = GetOwnerWindow();
    if (!owner)
        return false;
    CString error;
    if (!CVantrelRPCMgr::GetConnection(m_strSystem, owner->GetWindowHandle(), error, 0))
        return false;
    if (!m_strSystem.IsEmpty() && !m_strLibrary.IsEmpty())
    {
        m_strLibVersion = release;
        if (m_strLibVersion.IsEmpty())
            m_strLibVersion = CSystemCache::GetLibVRM(kSystemCollections, m_strSystem, m_strLibrary, owner);
        if (m_strLibVersion.GetLength() == 3)
        {
            m_strLibRelease = m_strLibVersion;
            m_strLibVersion = VersionOfRelease(m_strLibRelease);
        }
    }
    if (!release.IsEmpty() && !systemName.IsEmpty())
        return FillFromCaller(release, fileLevel, intervalMinutes, start, end, systemName);
    if (!readHost)
        return false;
    return ReadFromHost();
}

bool CZYVColInfo::FillFromCaller(const CString& release, const CString& fileLevel, const CString& intervalMinutes,
                                 const CString& start, const CString& end, const CString& systemName)
{
    m_strRelease = release;
    m_iFileLevel = TextToInt(fileLevel);
    m_strVersion = VersionOfRelease(release);
    m_strIntervalMinutes = intervalMinutes;
    // A 13-character value is the collector's CYYMMDDHHMMSS with the century last in the date.
    auto timestamp = [](const CString& value)
    { return value.GetLength() == 13 ? DateRuleTimestamp(value.Left(7), value.Mid(7)) : value; };
    m_strStart = timestamp(start);
    if (!end.IsEmpty())
        m_strEnd = timestamp(end);
    else if (!m_strStart.IsEmpty())
        m_strEnd = NextDay(m_strStart);
    if (!m_strStart.IsEmpty() && !m_strEnd.IsEmpty())
        m_strDuration = FormatDurationDHMS(TimestampDiffMicrosecondsRaw(m_strStart, m_strEnd));
    m_strSystemName = systemName;
    return true;
}

bool CZYVColInfo::ReadFromHost()
{
    IVantrelWindow* owner = GetOwnerWindow();
    CString error;
    CVantrelRPC* session =
        owner ? CVantrelRPCMgr::GetConnection(m_strSystem, owner->GetWindowHandle(), error, 0) : nullptr;
    if (!session)
        return false;
    CString space;
    if (!CopyMemberToUserSpace_QZKMCPYMBR(session, m_strLibrary + "/" + m_strFile + "(" + m_strMember + ")",
                                          IntToString(kRecordLength), "    100000", space))
        return false;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, 1, kCountWidth, &text, &raw) || !text)
    {
        DeleteUserSpace_DLTUSRSPC(session, space);
        return false;
    }
    // The copy holds no more records than its size; a larger count reads only those.
    const int count = std::min(TextToInt(ReadFixedText(text, 0, kCountWidth).Trim()), kMostRecords);
    bool loaded = false;
    if (count > 0 &&
        RetrieveUserSpace_QUSRTVUS(session, space, kCountWidth + 1, count * kRecordLength, &text, &raw) && text)
    {
        ReadRecords(text, raw, count, count * kRecordLength);
        FinishTimes();
        loaded = true;
    }
    DeleteUserSpace_DLTUSRSPC(session, space);
    return loaded;
}

void CZYVColInfo::ReadRecords(const BYTE* text, const BYTE* raw, int count, int availableBytes)
{
    const int present = std::min(count, availableBytes / kRecordLength);
    for (int i = 0; i < present; ++i)
    {
        const int at = i * kRecordLength;
        CString key = ReadFixedText(text, at + kKeyOffset, 2).Trim();
        key.MakeUpper();
        ReadRecord(key, text + at + kDataOffset, raw + at + kDataOffset);
    }
}

void CZYVColInfo::ReadRecord(const CString& key, const BYTE* text, const BYTE* raw)
{
    auto field = [text](int offset, int length) { return ReadFixedText(text, offset, length); };
    const CString all = field(0, kDataLength);
    const CString first = field(0, 1);
    auto hex8 = [raw] { return HexToDecimalString(ReadHexField(raw, 0, 8), 0); };
    static const std::map<CString, CString CZYVColInfo::*> texts = {
        {"CD", &CZYVColInfo::m_strCD},
        {"CI", &CZYVColInfo::m_strInternalData},
        {"CL", &CZYVColInfo::m_strCL},
        {"CN", &CZYVColInfo::m_strCN},
        {"DB", &CZYVColInfo::m_strIntervalConsistency},
        {"FC", &CZYVColInfo::m_strProcessorFeatureCode},
        {"FI", &CZYVColInfo::m_strInteractiveFeature},
        {"FP", &CZYVColInfo::m_strProcessorFeature},
        {"OS", &CZYVColInfo::m_strOS},
        {"S", &CZYVColInfo::m_strSystemName},
        {"SJ", &CZYVColInfo::m_strSJ},
        {"5", &CZYVColInfo::m_strCommunications},
        {"6", &CZYVColInfo::m_strSerialNumber},
        {"12", &CZYVColInfo::m_strChecksum},
        {"1", &CZYVColInfo::m_strStartDate},
        {"2", &CZYVColInfo::m_strStartTime},
        {"ED", &CZYVColInfo::m_strEndDate},
        {"ET", &CZYVColInfo::m_strEndTime},
    };
    static const char* const numberedKeys[] = {"7", "8", "9", "10", "14", "15", "16", "17"};
    if (const auto found = texts.find(key); found != texts.end())
    {
        this->*(found->second) = all;
        return;
    }
    for (int i = 0; i < 8; ++i)
        if (key == numberedKeys[i])
        {
            m_dKeyValues[i] = ReadZonedDecimal(raw, 0, 10, 0);
            return;
        }
    if (key == "3")
    {
        m_strModel = field(0, 4).Trim();
        m_strModel.MakeUpper();
        m_strType = field(4, 4).Trim();
        m_strType.MakeUpper();
    }
    else if (key == "4")
    {
        if (m_strPartitionMemory.IsEmpty())
            m_strPartitionMemory =
                FormatByteSize(static_cast<LONGLONG>(ReadZonedDecimal(raw, 0, 10, 0)) * 1024, false, false, true);
    }
    else if (key == "PM")
        m_strPartitionMemory =
            FormatByteSize(static_cast<LONGLONG>(ReadZonedDecimal(raw, 0, 10, 0)) * 1048576, false, false, true);
    else if (key == "11")
        m_strSystemASPCapacity =
            FormatByteSize(static_cast<LONGLONG>(ReadZonedDecimal(raw, 0, 10, 0)) * 1000, false, false, false);
    else if (key == "13")
    {
        m_strVirtualProcessors = FormatDouble(ReadPackedDecimal(raw, 0, 2, 0), 0);
        m_strInstalledProcessors = ReadBinary2AsText(raw, 2);
        if (TextToInt(m_strRelease) >= 730)
            m_strActiveProcessors = ReadBinary2AsText(raw, 4);
    }
    else if (key == "21")
    {
        const CString value = hex8();
        if (TextToInt64(value) > 0)
            m_strSystemASPCapacity = FormatByteSize(TextToInt64(value) * 1000, false, false, false);
    }
    else if (key == "AP")
        m_strPermanentAddresses = hex8();
    else if (key == "AT")
        m_strTemporaryAddresses = hex8();
    else if (key == "DL")
        m_dDL = ReadBinary4(raw, 0);
    else if (key == "DT")
        m_dDT = ReadBinary4(raw, 0);
    else if (key == "DM")
    {
        m_dOnDemandMemoryMaximum = ReadBinary4(raw, 0);
        m_dOnDemandMemoryAvailable = ReadBinary4(raw, 4);
    }
    else if (key == "DP")
    {
        m_dOnDemandCoresMaximum = ReadBinary2(raw, 0);
        m_dOnDemandCoresAvailable = ReadBinary2(raw, 2);
    }
    else if (key == "F")
        m_iFileLevel = static_cast<int>(ReadPackedDecimal(raw, 0, 2, 0));
    else if (key == "FT")
        m_strFirmwareTime = first;
    else if (key == "F1")
    {
        m_strShortTaskThreshold = ReadBinary4AsText(raw, 0);
        m_strShortThreadThreshold = ReadBinary4AsText(raw, 4);
    }
    else if (key == "HM")
    {
        m_strHypervisorMemory = ReadBinary4AsText(raw, 0);
        if (m_strHypervisorMemory == "0")
            m_strHypervisorMemory.Empty();
    }
    else if (key == "HP")
        m_strPhysicalProcessorModel = ReadBinary2AsText(raw, 0);
    else if (key == "HT")
        m_strMaxSMTThreads = ReadBinary2AsText(raw, 0);
    else if (key == "LP")
        m_strLogicalProcessorModel = ReadBinary2AsText(raw, 0);
    else if (key == "IL")
        m_strInteractiveLimit = Percent(raw);
    else if (key == "IT")
        m_strInteractiveThreshold = Percent(raw);
    else if (key == "IS")
    {
        const double seconds = ReadPackedDecimal(raw, 0, 3, 0);
        m_strIntervalSeconds = FormatDouble(seconds, 0);
        if (seconds > 0)
            m_strIntervalMinutes = FormatDouble(seconds / 60.0, 2);
    }
    else if (key == "MT")
        m_strMultitasking = first == "2" ? "System controlled" : first == "1" ? "Yes" : "No";
    else if (key == "PC")
    {
        const int wide = ReadBinary4(raw, 2);
        m_strPartitionCount = wide > 0 ? IntToString(wide) : FormatDouble(ReadZonedDecimal(raw, 0, 2, 0), 0);
    }
    else if (key == "PF")
        m_strFolding = YesWhenOne(first);
    else if (key == "PN")
        m_strPartitionID = ReadBinary4AsText(raw, 1);
    else if (key == "PP")
        m_strPrimaryPartition = ReadBinary4AsText(raw, 1);
    else if (key == "PU")
        m_strAssignedCores = FormatDouble(ReadBinary4(raw, 0) / 100.0, 2);
    else if (key == "R")
    {
        const double version = ReadPackedDecimal(raw, 0, 2, 0);
        const double release = ReadPackedDecimal(raw, 2, 2, 1);
        m_dVersionNumber = version;
        m_dReleaseNumber = release;
        if (version > 0 && version < 10 && release > 0 && release < 100)
        {
            m_strRelease = FormatDouble(version, 0) + FormatDouble(release, 0) + "0";
            m_strVersion = VersionOfRelease(m_strRelease);
        }
    }
    else if (key == "SP")
    {
        m_strSharedProcessors = YesWhenOne(first);
        m_strCapped = field(1, 1) == "1" ? "No" : "Yes";
        m_strVariableSpeed = YesWhenOne(field(2, 1));
    }
    else if (key == "S1")
    {
        static const char* const adjustments[] = {"No adjustment", "Adjustment at IPL",
                                                  "Adjustment at IPL and automatic adjustment", "Automatic adjustment"};
        const int index = first.GetLength() == 1 ? first[0].unicode() - '0' : -1;
        m_strPerformanceAdjustment = index >= 0 && index < 4 ? CString(adjustments[index]) : first;
    }
    else if (key == "S2")
        m_strDynamicPriorityScheduler = first == "0" ? "Off" : "On";
    else if (key == "S3")
        m_strDynamicPriorityAdjustment = first == "0" ? "Off" : "On";
    else if (key == "T")
        m_strT = field(0, 5);
    else if (key == "TC")
        m_dCurrentSecondaryThreads = ReadBinary2(raw, 0);
    else if (key == "TM")
        m_dMaximumSecondaryThreads = ReadBinary2(raw, 0);
    else if (key == "UP")
        m_strLparUsageCounts = ReadBinary4AsText(raw, 0);
    else if (key == "US")
    {
        m_strUsageLimit = ReadBinary4AsText(raw, 0);
        m_strUsageCount = ReadBinary4AsText(raw, 4);
    }
    else if (key == "XP")
        m_strPMAgentData = first;
    else if (key == "XS")
        m_strSummaryData = first;
    else if (key == "FL")
        m_strFirmwareLevel = field(0, 9);
    else if (key == "CP")
        m_strOtherLparCollection = first == "0" ? "No" : first == "1" ? "Yes" : first;
    else if (key == "NF")
    {
        const int value = ReadBinary4(raw, 0);
        m_strNominalFrequency = value > 0 ? FormatDouble(value / 1000.0, 3) : ReadBinary4AsText(raw, 0);
    }
}

void CZYVColInfo::FinishTimes()
{
    if (m_strStartDate.GetLength() == 7)
        m_strStart = DateRuleTimestamp(m_strStartDate, m_strStartTime);
    if (m_strEndDate.GetLength() == 7)
        m_strEnd = DateRuleTimestamp(m_strEndDate, m_strEndTime);
    else if (!m_strStart.IsEmpty())
        m_strEnd = NextDay(m_strStart);
    if (!m_strStart.IsEmpty() && !m_strEnd.IsEmpty())
        m_strDuration = FormatDurationDHMS(TimestampDiffMicrosecondsRaw(m_strStart, m_strEnd));
}
