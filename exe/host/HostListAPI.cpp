#include "HostListAPI.h"

#include "CoreMessages.h"
#include "MessageCore.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "OpenListFormats.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

namespace
{
namespace sort = hostfmt::SortInformation;
namespace selection = hostfmt::JobSelection;
namespace info = hostfmt::ListInformation;

constexpr int kTypeBinary = 9;
constexpr int kTypeDateTime = 17;
constexpr int kTypeCharacter = 5;
constexpr int kJobReceiver = 1280000;
constexpr int kRecordsToReturn = 10000;
constexpr int kKeysArray = 200;
constexpr int kMostKeys = 50;

// Cut to whole entries of the width; a text up to one entry long is padded first.
CString WholeEntries(CString text, int width)
{
    if (text.IsEmpty())
        return text;
    if (text.GetLength() <= width)
        text = PadOrTruncate(text, width);
    return text.Left(text.GetLength() / width * width);
}

std::vector<BYTE> KeysArray(const std::vector<int>& keys)
{
    std::vector<BYTE> array(kKeysArray, 0x40);
    if (keys.empty())
        WriteBinary4(array.data(), 0);
    for (size_t i = 0; i < keys.size() && i < kMostKeys; ++i)
        WriteBinary4(array.data() + 4 * i, keys[i]);
    return array;
}

} // namespace

CHostListAPI::CHostListAPI(const CString& system, IVantrelWindow* owner) : m_strSystem(system), m_pOwner(owner) {}

CVantrelRPC* CHostListAPI::Session()
{
    CString error;
    const HWND owner = m_pOwner ? m_pOwner->GetWindowHandle() : nullptr;
    return CVantrelRPCMgr::GetConnection(m_strSystem, owner, error, 0);
}

void CHostListAPI::ReadListInformation(const BYTE* raw, COpenListResult& result) const
{
    result.m_iTotalRecords = ReadInt(raw, info::TotalRecords);
    result.m_iRecordsReturned = ReadInt(raw, info::RecordsReturned);
    result.m_iHandle =
        raw ? static_cast<int>(uint32_t(raw[8]) << 24 | uint32_t(raw[9]) << 16 | uint32_t(raw[10]) << 8 | raw[11]) : 0;
    result.m_iRecordLength = ReadInt(raw, info::RecordLength);
}

std::vector<BYTE> CHostListAPI::MakeSortInformation(CVantrelRPC* session, const std::vector<CListSortColumn>* columns,
                                                    int defaultLength, int defaultType)
{
    std::vector<BYTE> bytes(sort::kSize, 0);
    int start = 1;
    int length = defaultLength;
    int type = defaultType;
    CString order = "1";
    const bool useColumn =
        columns && !columns->empty() && !(columns->size() == 1 && columns->front().m_strType == "CUSTOM");
    if (useColumn)
    {
        const CListSortColumn& column = columns->front();
        start = column.m_iOffset + 1;
        length = column.m_iLength;
        type = column.m_strType == "B" ? kTypeBinary : column.m_strType == "DATE13" ? kTypeDateTime : kTypeCharacter;
        order = column.m_bAscending ? "1" : "2";
    }
    WriteBinary4(bytes.data() + sort::KeyCount.offset, 1);
    WriteBinary4(bytes.data() + sort::KeyStart.offset, start);
    WriteBinary4(bytes.data() + sort::KeyLength.offset, length);
    WriteBinary2(bytes.data() + sort::KeyType.offset, type);
    WriteHostText(session, bytes.data() + sort::Order.offset, order, 1);
    return bytes;
}

std::vector<BYTE> CHostListAPI::MakeJobSelection(CVantrelRPC* session, const CString& qualifiedJob,
                                                 const CString& format, CString primaryStatuses, CString activeStatuses,
                                                 const CString& qualifiedJobQueue, CString activeSubsystems,
                                                 CString currentUsers, bool& extended)
{
    primaryStatuses = WholeEntries(primaryStatuses, 10);
    activeStatuses = WholeEntries(activeStatuses, 4);
    if (currentUsers == "*ALL")
        currentUsers.Empty();
    if (!currentUsers.IsEmpty() && currentUsers.GetLength() < 10)
        currentUsers = PadOrTruncate(currentUsers, 10);
    if (!activeSubsystems.IsEmpty() && activeSubsystems.GetLength() < 10)
        activeSubsystems = PadOrTruncate(activeSubsystems, 10);
    extended = primaryStatuses == "*ACTIVE   ";

    std::vector<BYTE> bytes(selection::kSize, 0);
    BYTE* record = bytes.data();
    WriteHostText(session, record + selection::QualifiedJob.offset, PadOrTruncate(qualifiedJob, 26), 26);
    WriteHostText(session, record + selection::JobType.offset, "*", 1);
    int next = static_cast<int>(selection::kArraysStart);
    auto place =
        [&](const CString& values, int width, const hostfmt::Field& offsetField, const hostfmt::Field& countField)
    {
        WriteBinary4(record + offsetField.offset, next);
        WriteBinary4(record + countField.offset, values.GetLength() / width);
        WriteHostText(session, record + next, values, values.GetLength());
        next += values.GetLength();
    };
    place(primaryStatuses, 10, selection::PrimaryStatusOffset, selection::PrimaryStatusCount);
    if (primaryStatuses.Find("*ACTIVE") >= 0 && !activeStatuses.IsEmpty())
        place(activeStatuses, 4, selection::ActiveStatusOffset, selection::ActiveStatusCount);
    if (qualifiedJobQueue.GetLength() == 20)
        place(qualifiedJobQueue, 20, selection::JobQueueOffset, selection::JobQueueCount);
    if (extended && !currentUsers.IsEmpty())
        place(currentUsers, 10, selection::CurrentUserOffset, selection::CurrentUserCount);
    if (extended && !activeSubsystems.IsEmpty())
        place(activeSubsystems, 10, selection::SubsystemOffset, selection::SubsystemCount);
    if (format == "OLJB0300")
    {
        std::fill(record + selection::PrimaryStatusOffset.offset, record + selection::ActiveStatusOffset.offset, 0);
        std::fill(record + selection::JobQueueStatusOffset.offset, record + selection::CurrentUserOffset.offset, 0);
    }
    return bytes;
}

BOOL CHostListAPI::TakeOpenList(CHostApiCall& call, int receiver, int information, const CString& failureText,
                                const CString& warning, COpenListResult& result)
{
    if (!call.Run(failureText))
        return FALSE;
    result.m_pText = call.TextView(receiver);
    result.m_pRaw = call.RawView(receiver);
    ReadListInformation(call.RawView(information), result);
    // More records than the receiver holds: the caller still gets those that fit.
    if (result.m_iTotalRecords > result.m_iRecordsReturned)
        MsgBox(m_pOwner ? m_pOwner : GetAppWnd(), warning, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
    return TRUE;
}

BOOL CHostListAPI::CloseList(int handle)
{
    CVantrelRPC* session = Session();
    if (!session)
        return FALSE;
    CHostApiCall call(session, "QGYCLST");
    call.Binary(handle);
    call.ErrorCode();
    return call.Call();
}

BOOL CHostListAPI::ListASPs(const CString& format, int aspNumber, const std::vector<CListSortColumn>* sortColumns,
                            COpenListResult& result)
{
    CVantrelRPC* session = Session();
    if (!session)
        return FALSE;
    constexpr int kReceiver = 300000;
    std::vector<BYTE> filter(hostfmt::AspFilter::kSize, 0);
    WriteBinary4(filter.data() + hostfmt::AspFilter::EntrySize.offset, hostfmt::AspFilter::kSize);
    WriteBinary4(filter.data() + hostfmt::AspFilter::Key.offset, 1);
    WriteBinary4(filter.data() + hostfmt::AspFilter::DataSize.offset, 4);
    WriteBinary4(filter.data() + hostfmt::AspFilter::Data.offset, aspNumber);
    CHostApiCall call(session, "QYASPOL");
    const int receiver = call.Receiver(kReceiver);
    call.Binary(kReceiver);
    const int information = call.Receiver(info::kSize);
    call.Binary(-1);
    call.Binary(1);
    call.Bytes(std::move(filter));
    call.Text(format, 8);
    call.ErrorCode();
    call.Bytes(MakeSortInformation(session, sortColumns, 4, kTypeBinary));
    if (!call.Run("Open List of ASPs API failed"))
        return FALSE;
    result.m_pText = call.TextView(receiver);
    result.m_pRaw = call.RawView(receiver);
    result.m_pListInformation = call.RawView(information);
    ReadListInformation(result.m_pListInformation, result);
    return TRUE;
}

BOOL CHostListAPI::ListJobs(const CString& qualifiedJob, const CString& format, CString primaryStatuses,
                            CString activeStatuses, const CString& qualifiedJobQueue, const std::vector<int>& keys,
                            const std::vector<CListSortColumn>* sortColumns, const CString& resetStatistics,
                            CString activeSubsystems, CString currentUsers, COpenListResult& result)
{
    CVantrelRPC* session = Session();
    if (!session)
        return FALSE;
    bool extended = false;
    std::vector<BYTE> selected = MakeJobSelection(session, qualifiedJob, format, primaryStatuses, activeStatuses,
                                                  qualifiedJobQueue, activeSubsystems, currentUsers, extended);
    CHostApiCall call(session, "QGYOLJOB");
    const int receiver = call.Receiver(kJobReceiver);
    call.Binary(kJobReceiver);
    call.Text(format, 8);
    call.Receiver(600);
    call.Binary(600);
    const int information = call.Receiver(info::kSize);
    call.Binary(kRecordsToReturn);
    call.Bytes(MakeSortInformation(session, sortColumns, 10, kTypeCharacter));
    call.Bytes(std::move(selected));
    call.Binary(static_cast<int>(selection::kSize));
    call.Binary(static_cast<int>(std::min<size_t>(keys.size(), kMostKeys)));
    call.Bytes(KeysArray(keys));
    call.ErrorCode();
    if (extended)
    {
        call.Text("OLJS0200", 8);
        call.Text(resetStatistics, 1);
        call.Receiver(8);
        call.Binary(8);
    }
    return TakeOpenList(call, receiver, information, "Unable to open list of jobs.",
                        "Warning:  Total jobs exceeds maximum space allocated for receiver variable.", result);
}

BOOL CHostListAPI::ListThreads(const CString& qualifiedJob, const std::vector<int>& keys,
                               const std::vector<CListSortColumn>* sortColumns, const CString& resetStatistics,
                               COpenListResult& result)
{
    CVantrelRPC* session = Session();
    if (!session)
        return FALSE;
    CHostApiCall call(session, "QWCOLTHD");
    const int receiver = call.Receiver(kJobReceiver);
    call.Binary(kJobReceiver);
    call.Text("OLTH0100", 8);
    call.Receiver(500);
    call.Binary(500);
    call.Bytes(MakeJobIdentification(session, qualifiedJob, {}, 0));
    call.Text("JIDF0100", 8);
    const int information = call.Receiver(info::kSize);
    call.Binary(kRecordsToReturn);
    call.Bytes(MakeSortInformation(session, sortColumns, 10, kTypeCharacter));
    call.Binary(static_cast<int>(std::min<size_t>(keys.size(), kMostKeys)));
    call.Bytes(KeysArray(keys));
    call.Text(resetStatistics, 1);
    call.Receiver(8);
    call.Binary(8);
    call.ErrorCode();
    return TakeOpenList(call, receiver, information, "Unable to open list of threads.",
                        "Warning:  Total threads exceeds maximum space allocated for receiver variable.", result);
}

std::unique_ptr<std::vector<CHardwareResource>> CHostListAPI::ListHardwareResources()
{
    namespace rhrl = hostfmt::RHRL0100;
    CVantrelRPC* session = Session();
    if (!session)
        return nullptr;
    constexpr int kReceiver = 1000;
    constexpr int kProcessors = 4;
    CHostApiCall call(session, "QGYRHRL");
    const int receiver = call.Receiver(kReceiver);
    call.Binary(kReceiver);
    call.Text("RHRL0100", 8);
    call.Binary(kProcessors);
    call.ErrorCode();
    if (!call.Run("Retrieve Hardware Resource List  (QGYRHRL) API failed."))
        return nullptr;
    const BYTE* text = call.TextView(receiver);
    const BYTE* raw = call.RawView(receiver);
    const int count = ReadInt(raw, rhrl::ResourceCount);
    const int length = ReadInt(raw, rhrl::EntryLength);
    auto resources = std::make_unique<std::vector<CHardwareResource>>();
    for (int i = 0; i < count && length > 0; ++i)
    {
        const auto entry = static_cast<uint32_t>(rhrl::kEntriesStart + i * length);
        if (entry + rhrl::kEntrySize > kReceiver)
            break;
        CHardwareResource resource;
        resource.m_iCategory = ReadInt(raw, rhrl::Category.At(entry));
        resource.m_iFamilyLevel = ReadInt(raw, rhrl::FamilyLevel.At(entry));
        resource.m_iLineType = ReadInt(raw, rhrl::LineType.At(entry));
        resource.m_strName = ReadText(text, rhrl::ResourceName.At(entry));
        resource.m_strTypeNumber = ReadText(text, rhrl::TypeNumber.At(entry));
        resource.m_strModel = ReadText(text, rhrl::ModelNumber.At(entry));
        resource.m_strStatus = ReadText(text, rhrl::Status.At(entry));
        resource.m_strSystemAttached = ReadText(text, rhrl::SystemAttached.At(entry));
        resource.m_strSerialNumber = ReadText(text, rhrl::SerialNumber.At(entry));
        resource.m_strDescription = ReadText(text, rhrl::Description.At(entry));
        resource.m_strKind = ReadText(text, rhrl::ResourceKind.At(entry));
        resources->push_back(resource);
    }
    return resources;
}
