#include "FolderASP.h"

#include "FolderDiskUnit.h"
#include "HostListAPI.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "NumberText.h"
#include "OpenListFormats.h"
#include "TextHelpers.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <cstdint>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderASP, CFolderSubRoot)

namespace
{
constexpr const char* kFormat = "YASP0300";

std::shared_ptr<FolderFieldList> UnitFields()
{
    static const HostListColumn columns[] = {
        {"SPACE", "Size (GB)", true},
        {"PCTUSED", "Percent used (%)", true},
        {"PCTBUSY", "Percent busy (%)", true},
        {"IOSPERSEC", "I/Os per second", true},
        {"AVGIOSIZE", "Avg I/O size (KB)", true},
        {"AVGRDRATE", "Reads per second", true},
        {"AVGWRTRATE", "Writes per second", true},
        {"AVGRDSIZE", "Avg read size (KB)", true},
        {"AVGWRTSIZE", "Avg write size (KB)", true},
        {"IOTOTAL", "I/Os", true},
        {"IOTOTALSIZE", "I/O size (KB)", true},
        {"RDTOTAL", "Reads", true},
        {"WRTTOTAL", "Writes", true},
        {"RDSIZE", "Read size (KB)", true},
        {"WRTSIZE", "Write size (KB)", true},
        {"YASPTYPE", "Disk type", false},
        {"YASPMODEL", "Disk model", false},
        {"YASPSERIAL", "Disk serial number", false},
        {"YASPRSRC", "Resource name", false},
        {"CMPSTATUS", "Compression", false},
        {"PROTTYPE", "Protection type", false},
        {"MIRSTATUS", "Mirrored unit status", false},
        {"MIRREPORT", "Mirrored unit reported", false},
        {"MIRPROT", "Mirrored unit protected", false},
        {"RAIDTYPE", "RAID type", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}

// The local time as a full host timestamp, its milliseconds in the fraction.
CString SampleTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return CString::Formatted("%04d-%02d-%02d-%02d.%02d.%02d.%03d000", date.year(), date.month(), date.day(),
                              time.hour(), time.minute(), time.second(), time.msec());
}

AspUnitSample ReadEntry(const BYTE* text, const BYTE* raw)
{
    using namespace hostfmt;
    AspUnitSample unit;
    unit.diskType = ReadText(text, YASP0300::DiskType);
    unit.model = ReadText(text, YASP0300::DiskModel);
    unit.serial = ReadText(text, YASP0300::SerialNumber);
    unit.resource = ReadText(text, YASP0300::ResourceName);
    unit.unit = ReadInt(raw, YASP0300::UnitNumber);
    unit.capacity = ReadInt(raw, YASP0300::Capacity);
    unit.available = ReadInt(raw, YASP0300::Available);
    unit.mirroredProtected = ReadText(text, YASP0300::MirroredProtected);
    unit.mirroredReported = ReadText(text, YASP0300::MirroredReported);
    unit.mirroredStatus = ReadText(text, YASP0300::MirroredStatus);
    unit.raidType = ReadText(text, YASP0300::RaidType);
    unit.blocksRead = ReadInt(raw, YASP0300::BlocksRead);
    unit.blocksWritten = ReadInt(raw, YASP0300::BlocksWritten);
    unit.reads = ReadInt(raw, YASP0300::ReadRequests);
    unit.writes = ReadInt(raw, YASP0300::WriteRequests);
    unit.samples = ReadInt(raw, YASP0300::SampleCount);
    unit.notBusy = ReadInt(raw, YASP0300::NotBusyCount);
    unit.compression = ReadText(text, YASP0300::CompressionStatus);
    unit.protection = ReadText(text, YASP0300::ProtectionType);
    return unit;
}

CDiskUnitStatistics Statistics(const AspUnitSample& unit)
{
    CDiskUnitStatistics statistics;
    statistics.m_iUnit = unit.unit;
    statistics.m_iReads = unit.reads;
    statistics.m_iWrites = unit.writes;
    statistics.m_iBlocksRead = unit.blocksRead;
    statistics.m_iBlocksWritten = unit.blocksWritten;
    statistics.m_iSamples = unit.samples;
    statistics.m_iNotBusy = unit.notBusy;
    return statistics;
}
} // namespace

CFolderASP::CFolderASP(CFolder* parent, const CString& asp)
    : CFolderSubRoot(parent, kFolderType, FALSE, CString()), m_strAsp(asp)
{
    SetValue(0, asp);
    InitFieldDefinitions();
}

UINT CFolderASP::GetMenuId()
{
    return IDR_ASP_MENU;
}

FolderFieldList* CFolderASP::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = UnitFields();
    return m_pFieldDefs.get();
}

CString CFolderASP::GetListTitle()
{
    CString title = (GetParent() ? GetParent()->GetListTitle() : CString()) + "\\" + GetValue(0);
    if (!m_strBaselineTime.IsEmpty())
        title += "\\Start " + FormatTimestampForDisplay(m_strBaselineTime, false, false, CString()) +
                 ", Last refresh " + FormatTimestampForDisplay(m_strLastSampleTime, false, false, CString());
    return title;
}

std::vector<std::pair<CString, CString>> CFolderASP::UnitValues(const AspUnitSample& now,
                                                                const CDiskUnitStatistics& baseline, long long seconds)
{
    // The host keeps these counters in 32 unsigned bits: one that wrapped since the baseline
    // still counts forward.
    const auto since = [](int current, int base)
    { return static_cast<double>(static_cast<std::uint32_t>(current) - static_cast<std::uint32_t>(base)); };
    const double reads = since(now.reads, baseline.m_iReads);
    const double writes = since(now.writes, baseline.m_iWrites);
    const double blocksRead = since(now.blocksRead, baseline.m_iBlocksRead);
    const double blocksWritten = since(now.blocksWritten, baseline.m_iBlocksWritten);
    const double samples = since(now.samples, baseline.m_iSamples);
    const double notBusy = since(now.notBusy, baseline.m_iNotBusy);
    const double used = now.capacity > 0 && now.available > 0
                            ? (now.capacity - now.available) / static_cast<double>(now.capacity) * 100
                            : 0;
    const double busy = samples >= 1 ? 100 - notBusy / samples * 100 : 0;
    const double time = static_cast<double>(seconds);
    const bool timed = seconds > 0;
    const double requests = reads + writes;
    const auto number = [](double value) { return FormatDouble(value, 2); };
    const auto whole = [](double value) { return CString::Formatted("%lld", static_cast<long long>(value)); };
    const bool mirrored = !now.mirroredStatus.IsEmpty();
    CString raid = now.raidType;
    if (raid == "0")
        raid = "None";
    else if (raid == "5")
        raid = "RAID 5";
    else if (raid == "6")
        raid = "RAID 6";
    return {
        {"SPACE", number(now.capacity / 1000.0)},
        {"PCTUSED", FormatDouble(used, 1)},
        {"PCTBUSY", FormatDouble(busy, 1)},
        {"IOSPERSEC", number(timed ? requests / time : 0)},
        {"AVGIOSIZE", number(timed && requests > 0 ? (blocksRead + blocksWritten) * 0.5 / requests : 0)},
        {"AVGRDRATE", number(timed ? reads / time : 0)},
        {"AVGWRTRATE", number(timed ? writes / time : 0)},
        {"AVGRDSIZE", number(timed && reads > 0 ? blocksRead * 0.5 / reads : 0)},
        {"AVGWRTSIZE", number(timed && writes > 0 ? blocksWritten * 0.5 / writes : 0)},
        {"IOTOTAL", whole(requests)},
        {"IOTOTALSIZE", number((blocksRead + blocksWritten) * 0.5)},
        {"RDTOTAL", whole(reads)},
        {"WRTTOTAL", whole(writes)},
        {"RDSIZE", number(blocksRead * 0.5)},
        {"WRTSIZE", number(blocksWritten * 0.5)},
        {"YASPTYPE", now.diskType},
        {"YASPMODEL", now.model},
        {"YASPSERIAL", now.serial},
        {"YASPRSRC", now.resource},
        {"CMPSTATUS", now.compression == "0" ? "Not active" : "Active"},
        {"PROTTYPE", now.protection == "0"   ? "None"
                     : now.protection == "1" ? "Mirrored"
                                             : "Parity"},
        {"MIRSTATUS", mirrored ? now.mirroredStatus : CString("Not mirrored")},
        {"MIRREPORT", mirrored ? now.mirroredReported : CString()},
        {"MIRPROT", mirrored ? now.mirroredProtected : CString()},
        {"RAIDTYPE", raid},
    };
}

BOOL CFolderASP::BuildList()
{
    GetFieldDefinitions();
    const bool hadBaseline = !m_strBaselineTime.IsEmpty();
    if (!hadBaseline)
        m_arrBaseline.clear();
    const CString sampleTime = SampleTime();
    CHostListAPI api(m_strSystem, GetOwnerWindow());
    COpenListResult listed;
    if (!api.ListASPs(kFormat, TextToInt(m_strAsp), nullptr, listed) || !listed.m_pListInformation)
        return 1;
    const int records = ReadBinary4(listed.m_pListInformation, 0);
    const int length = ReadBinary4(listed.m_pListInformation, 12);
    const long long seconds = hadBaseline ? TimestampDiffMicroseconds(m_strBaselineTime, sampleTime) / 1000000 : 0;
    for (int i = 0; i < records && length > 0; ++i)
    {
        const AspUnitSample unit = ReadEntry(listed.m_pText + i * length, listed.m_pRaw + i * length);
        if (!hadBaseline)
        {
            m_arrBaseline.push_back(Statistics(unit));
            m_strBaselineTime = sampleTime;
            continue;
        }
        auto* child = new CFolderDiskUnit(this, CString::Formatted("%d", unit.unit));
        m_strLastSampleTime = sampleTime;
        const auto base = std::find_if(m_arrBaseline.begin(), m_arrBaseline.end(),
                                       [&](const CDiskUnitStatistics& s) { return s.m_iUnit == unit.unit; });
        // A unit added since the baseline counts from this sample.
        const CDiskUnitStatistics baseline = base != m_arrBaseline.end() ? *base : Statistics(unit);
        AddChild(child, -1);
        for (const auto& [column, value] : UnitValues(unit, baseline, seconds))
            child->SetValueByName(column, value);
    }
    api.CloseList(listed.m_iHandle);
    // The first build compares at once with the baseline it took; none taken ends it.
    if (!hadBaseline && !m_strBaselineTime.IsEmpty())
        return BuildList();
    return 1;
}
