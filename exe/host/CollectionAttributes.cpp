#include "CollectionAttributes.h"

#include "CollectorFormats.h"
#include "HostApi.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

#include <cstdlib>

namespace
{
using namespace hostfmt;

constexpr int kAttributesReceiver = 1000;
constexpr int kCollectionReceiver100 = 100;
constexpr int kCollectionReceiver200 = 4000;

const char* const kStandardCategories[] = {"*SYSLVL", "*POOL", "*DISK", "*JOBMI", "*JOBOS", "*CMNBASE", "QHTTP"};
constexpr int kStandardInterval = 60;

int Number(const BYTE* raw, const Field& field, uint32_t section)
{
    return ReadInt(raw, field.At(section));
}

CString Text(const BYTE* text, const Field& field, uint32_t section)
{
    return ReadText(text, field.At(section));
}

bool IsStandard(const CColSrvAttributes& attributes)
{
    if (attributes.m_vecCategories.size() != std::size(kStandardCategories))
        return false;
    for (size_t i = 0; i < attributes.m_vecCategories.size(); ++i)
        if (attributes.m_vecCategories[i] != kStandardCategories[i] ||
            attributes.m_vecCategoryIntervals[i] != kStandardInterval)
            return false;
    return true;
}

void ReadCategories(const BYTE* text, const BYTE* raw, uint32_t section, CColSrvAttributes& attributes)
{
    attributes.m_vecCategories.clear();
    attributes.m_vecCategoryIntervals.clear();
    const int offset = Number(raw, SCAI0400::CategoryOffset, section);
    const int count = Number(raw, SCAI0400::CategoryCount, section);
    const int length = Number(raw, SCAI0400::CategoryLength, section);
    for (int k = 0; k < count && length > 0; ++k)
    {
        const long long entry = static_cast<long long>(section) + offset + static_cast<long long>(k) * length;
        if (entry < 0 || entry + SCAI0400::kCategorySize > kAttributesReceiver)
            break;
        const auto at = static_cast<uint32_t>(entry);
        attributes.m_vecCategories.push_back(Text(text, SCAI0400::CategoryName, at));
        attributes.m_vecCategoryIntervals.push_back(Number(raw, SCAI0400::CategoryInterval, at));
    }
    attributes.m_bStandardCategories = IsStandard(attributes) ? TRUE : FALSE;
}
} // namespace

void ParseCollectionServicesAttributes(const BYTE* text, const BYTE* raw, int hostRelease,
                                       CColSrvAttributes& attributes)
{
    if (!text || !raw)
        return;
    const int sections = ReadInt(raw, SCAI1000::SectionCount);
    for (int i = 0; i < sections; ++i)
    {
        const auto entry = SCAI1000::kDirectoryStart + static_cast<uint32_t>(i) * SCAI1000::kDirectoryEntrySize;
        if (entry + SCAI1000::kDirectoryEntrySize > kAttributesReceiver)
            break;
        const CString format = ReadText(text, SCAI1000::SectionFormat.At(entry));
        const int offset = ReadInt(raw, SCAI1000::SectionOffset.At(entry));
        if (offset < 0 || offset >= kAttributesReceiver)
            continue;
        const auto section = static_cast<uint32_t>(offset);
        if (format == "SCAI0010")
        {
            attributes.m_strField1 = Text(text, SCAI0010::CollectionObject, section);
            attributes.m_strCurrentLibrary = Text(text, SCAI0010::CurrentLibrary, section);
            attributes.m_strProfile = Text(text, SCAI0010::ProfileInUse, section);
            attributes.m_strCollectionStart = Text(text, SCAI0010::CollectionStarted, section);
            attributes.m_iField7 = Number(raw, SCAI0010::CollectionActive, section);
        }
        else if (format == "SCAI0100")
        {
            attributes.m_strNextLibrary = Text(text, SCAI0100::NextLibrary, section);
            attributes.m_strDefaultProfile = Text(text, SCAI0100::DefaultProfile, section);
            attributes.m_iDefaultInterval = Number(raw, SCAI0100::DefaultInterval, section);
            attributes.m_iField9 = Number(raw, SCAI0100::CycleTime, section);
            attributes.m_iField10 = Number(raw, SCAI0100::CycleInterval, section);
            attributes.m_iField11 = Number(raw, SCAI0100::CreateDatabaseFiles, section);
            attributes.m_iField14 = Number(raw, SCAI0100::RetentionPeriod, section);
            if (hostRelease > 729)
                attributes.m_iField13 = Number(raw, SCAI0100::GraphHistory, section);
            if (hostRelease > 719)
                attributes.m_iField16 = Number(raw, SCAI0100::CollectMoreOften, section);
        }
        else if (format == "SCAI0200")
        {
            attributes.m_iField12 = Number(raw, SCAI0200::CreateSummary, section);
            attributes.m_iField15 = Number(raw, SCAI0200::FileRetention, section);
            if (hostRelease > 719)
                attributes.m_iField17 = Number(raw, SCAI0200::FileInterval, section);
        }
        else if (format == "SCAI0300")
        {
            const Field limits[] = {SCAI0300::Limit1, SCAI0300::Limit2, SCAI0300::Limit3, SCAI0300::Limit4};
            for (int k = 0; k < 4; ++k)
                attributes.m_iFields18To21[k] = Number(raw, limits[k], section);
        }
        else if (format == "SCAI0400")
        {
            attributes.m_iField22 = Number(raw, SCAI0400::Retention, section);
            ReadCategories(text, raw, section, attributes);
        }
    }
}

BOOL RetrieveColSrvAttributes_QZRUCLSP(CVantrelRPC* session, const CString& format, BYTE** text, BYTE** raw)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CProcedureCall procedure(session, "QYPSCOLL  QSYS      ", "QypsRtvColSrvAttributes", false, {2, 2, 2, 2, 2});
    CHostApiCall& call = procedure.Api();
    call.Text("*PFR", 10);
    const int receiver = call.Receiver(kAttributesReceiver);
    call.Binary(kAttributesReceiver);
    call.Text(format, 8);
    procedure.ProcedureErrorCode();
    if (!procedure.Run("Retrieve Collection Services Attributes (QypsRtvColSrvAttributes) API failed (via QZRUCLSP)",
                       "Retrieve Collection Services Attributes (QypsRtvColSrvAttributes) API failed", FALSE))
        return FALSE;
    if (text)
        *text = call.TextView(receiver);
    if (raw)
        *raw = call.RawView(receiver);
    return TRUE;
}

BOOL GetCollectionServicesAttributes(CVantrelRPC* session, CColSrvAttributes& attributes)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveColSrvAttributes_QZRUCLSP(session, "SCAI1000", &text, &raw))
        return FALSE;
    // The release first: asking it is a call of its own, which ends these views.
    const std::vector<BYTE> textCopy(text, text + kAttributesReceiver);
    const std::vector<BYTE> rawCopy(raw, raw + kAttributesReceiver);
    const int release = TextToInt(CSystemCache::GetOSVRM(session));
    ParseCollectionServicesAttributes(textCopy.data(), rawCopy.data(), release, attributes);
    return TRUE;
}

BOOL ChangeColSrvAttributes_QZRUCLSP(CVantrelRPC* session, const CString& format, const BYTE* attributes, int length)
{
    if (!CVantrelRPC::IsValid(session) || !attributes || length < 1)
        return FALSE;
    CProcedureCall procedure(session, "QYPSCOLL  QSYS      ", "QypsChgColSrvAttributes", false, {2, 2, 2, 2, 2},
                             {true, false});
    CHostApiCall& call = procedure.Api();
    call.Text("*PFR", 10);
    call.Bytes(std::vector<BYTE>(attributes, attributes + length));
    call.Binary(length);
    call.Text(format, 8);
    procedure.ProcedureErrorCode();
    return procedure.Run("Change Collection Services Attributes (QypsChgColSrvAttributes) API failed (via QZRUCLSP)",
                         "Change Collection Services Attributes (QypsChgColSrvAttributes) API failed", FALSE);
}

std::unique_ptr<CMgtColAttributes> RetrieveMgtColAttributes_QZRUCLSP(CVantrelRPC* session, CString object,
                                                                     CString library, const CString& format)
{
    if (!CVantrelRPC::IsValid(session))
        return nullptr;
    TrimUpper(object);
    TrimUpper(library);
    const int length = format == "MCOA0200" ? kCollectionReceiver200 : kCollectionReceiver100;
    CProcedureCall procedure(session, "QPMAAPI   QSYS      ", "QpmRtvMgtcolAttrs", false, {2, 2, 2, 2, 2},
                             {false, true});
    CHostApiCall& call = procedure.Api();
    const int receiver = call.Receiver(static_cast<ULONG>(length));
    call.Binary(length);
    call.Text(format, 8);
    call.Text(PadOrTruncate(object, 10) + library, 20);
    procedure.ProcedureErrorCode();
    if (!procedure.Run("Retrieve Management Collection Object Attributes (QpmRtvMgtcolAttrs) API failed (via QZRUCLSP)",
                       "Retrieve Management Collection Object Attributes (QpmRtvMgtcolAttrs) API failed", FALSE))
        return nullptr;
    return std::make_unique<CMgtColAttributes>(call.TextView(receiver), call.RawView(receiver), format);
}

CMgtColAttributes::CMgtColAttributes(const BYTE* text, const BYTE* raw, const CString& format)
    : m_pText(text), m_pRaw(raw), m_iFormat(TextToInt(format.Right(3)))
{
    if (!text || !raw)
        return;
    m_llSize = ReadUInt64(static_cast<int>(MCOA0100::SizeKilobytes.offset)) * 1000;
    m_iRetention = ReadBinary4(static_cast<int>(MCOA0100::RetentionHours.offset));
    m_iInterval = ReadBinary4(static_cast<int>(MCOA0100::IntervalSeconds.offset));
    m_iValue24 = ReadBinary4(static_cast<int>(MCOA0100::RepositorySets.offset));
    m_strFirstTimestamp = ReadTimestamp(static_cast<int>(MCOA0100::Started.offset));
    m_strSecondTimestamp = ReadTimestamp(static_cast<int>(MCOA0100::Ended.offset));
    m_strName56 = ReadText(static_cast<int>(MCOA0100::Collector.offset), static_cast<int>(MCOA0100::Collector.length));
    m_bFlag1 = text[MCOA0100::Active.offset] == 1 ? TRUE : FALSE;
    if (m_iFormat != 200)
        return;
    const int count = ReadBinary4(static_cast<int>(MCOA0200::RepositoryCount.offset));
    for (int k = 0; k < count; ++k)
    {
        const int directory = static_cast<int>(MCOA0200::kDirectoryStart + k * MCOA0200::kDirectoryEntrySize);
        if (directory + 4 > kCollectionReceiver200)
            break;
        const int at = ReadBinary4(directory);
        if (at <= 0 || at + static_cast<int>(MCOA0200::kIntervalsStart) > kCollectionReceiver200)
            break;
        CMgtColRepository repository;
        repository.m_strFirstName = ReadText(at + static_cast<int>(MCOA0200::RepositoryName.offset), 10);
        repository.m_strSecondName = ReadText(at + static_cast<int>(MCOA0200::RepositoryCategory.offset), 10);
        const int intervals = ReadBinary4(at + static_cast<int>(MCOA0200::IntervalCount.offset));
        int entry = at + static_cast<int>(MCOA0200::kIntervalsStart);
        for (int i = 0; i < intervals && entry + static_cast<int>(MCOA0200::kIntervalSize) <= kCollectionReceiver200;
             ++i)
        {
            CMgtColInterval interval;
            interval.m_iLength = ReadBinary4(entry + static_cast<int>(MCOA0200::IntervalEntryLength.offset));
            interval.m_strStart = ReadTimestamp(entry + static_cast<int>(MCOA0200::IntervalStart.offset));
            interval.m_strEnd = ReadTimestamp(entry + static_cast<int>(MCOA0200::IntervalEnd.offset));
            interval.m_iValue = ReadBinary4(entry + static_cast<int>(MCOA0200::IntervalRecords.offset));
            repository.m_vecIntervals.push_back(interval);
            if (interval.m_iLength <= 0)
                break;
            entry += interval.m_iLength;
        }
        m_vecRepositories.push_back(repository);
    }
}

CString CMgtColAttributes::ReadTimestamp(int offset) const
{
    CString field = ReadText(offset, 14);
    field.Trim();
    if (field.GetLength() != 14)
        return CString();
    return field.Left(4) + "-" + field.Mid(4, 2) + "-" + field.Mid(6, 2) + "-" + field.Mid(8, 2) + "." +
           field.Mid(10, 2) + "." + field.Mid(12, 2) + ".000000";
}

CString CMgtColAttributes::ReadText(int offset, int length) const
{
    return ReadFixedText(m_pText, offset, length);
}

int CMgtColAttributes::ReadBinary4(int offset) const
{
    return ::ReadBinary4(m_pRaw, offset);
}

LONGLONG CMgtColAttributes::ReadUInt64(int offset) const
{
    const CString hex = ReadHexField(m_pRaw, offset, 8);
    return static_cast<LONGLONG>(std::strtoull(hex.GetString(), nullptr, 16));
}
