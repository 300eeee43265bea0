// User spaces in QTEMP of the session's job and the lists the list APIs write into them.
#include "HostApi.h"

#include "ApiFormats.h"
#include "HostCommandText.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "VantrelRPC.h"

#include <algorithm>

namespace
{
namespace header = hostfmt::ListHeader;
namespace change = hostfmt::UserSpaceChange;

constexpr int kSpaceSize = 1600000;
constexpr int kLargestSlice = 50000;
// The create and change calls take a short error code: their errors end the call.
constexpr ULONG kShortErrorCode = 10;
} // namespace

BOOL CreateUserSpace_QUSCRTUS(CVantrelRPC* session, CString& qualifiedName, const CString& library)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    if (qualifiedName.Trim().IsEmpty())
        qualifiedName = PadOrTruncate(MakeTimeBasedObjectName("T", FALSE), 10) + PadOrTruncate(library, 10);
    qualifiedName.MakeUpper();
    CHostApiCall call(session, "QUSCRTUS");
    call.Text(qualifiedName, 20);
    call.Text(CString(), 10);
    call.Binary(kSpaceSize);
    call.Text(" ", 1);
    call.Text("*ALL", 10);
    call.Text(CString(), 50);
    call.Text("*YES", 10);
    call.ErrorCode(kShortErrorCode);
    return call.Call() && ChangeUserSpaceAttributes_QUSCUSAT(session, qualifiedName);
}

BOOL ChangeUserSpaceAttributes_QUSCUSAT(CVantrelRPC* session, const CString& qualifiedName)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    std::vector<BYTE> attributes(change::kSize, 0);
    WriteBinary4(attributes.data() + change::RecordCount.offset, 1);
    WriteBinary4(attributes.data() + change::Key.offset, change::kKeyAutoExtend);
    WriteBinary4(attributes.data() + change::DataLength.offset, 1);
    WriteHostText(session, attributes.data() + change::Data.offset, "1",
                  static_cast<int>(change::kSize - change::Data.offset));
    CHostApiCall call(session, "QUSCUSAT");
    call.Output(10);
    call.Text(qualifiedName, 20);
    call.Bytes(std::move(attributes));
    call.ErrorCode(kShortErrorCode);
    return call.Call();
}

int DeleteUserSpace_DLTUSRSPC(CVantrelRPC* session, const CString& qualifiedName)
{
    if (!CVantrelRPC::IsValid(session) || qualifiedName.GetLength() <= 10)
        return 0;
    CString name = qualifiedName.Left(10);
    CString library = qualifiedName.Mid(10);
    name.Trim();
    library.Trim();
    if (!AreHostNames({name, library}))
        return -1;
    return session->RunCommand(session->m_strSystem, "QSYS/DLTUSRSPC USRSPC(" + library + "/" + name + ")");
}

BOOL RetrieveUserSpace_QUSRTVUS(CVantrelRPC* session, const CString& qualifiedName, int start, int length,
                                BYTE** textView, BYTE** rawView)
{
    if (!CVantrelRPC::IsValid(session) || length < 1)
        return FALSE;
    CHostApiCall call(session, "QUSRTVUS");
    call.Text(qualifiedName, 20);
    call.Binary(start);
    call.Binary(length);
    const int receiver = call.Receiver(static_cast<ULONG>(length));
    call.ErrorCode();
    if (!call.Run("Retrieve user space (QUSRTVUS) failed."))
        return FALSE;
    if (textView)
        *textView = call.TextView(receiver);
    if (rawView)
        *rawView = call.RawView(receiver);
    return TRUE;
}

BOOL GetUserSpaceListInfo(CVantrelRPC* session, const CString& qualifiedName, int& start, int& count, int& size)
{
    start = count = size = 0;
    BYTE* raw = nullptr;
    const int first = static_cast<int>(header::ListOffset.offset);
    if (!RetrieveUserSpace_QUSRTVUS(session, qualifiedName, first + 1, 16, nullptr, &raw))
        return FALSE;
    start = ReadBinary4(raw, 0) + 1;
    count = ReadBinary4(raw, static_cast<int>(header::EntryCount.offset) - first);
    size = ReadBinary4(raw, static_cast<int>(header::EntrySize.offset) - first);
    return count > 0 ? TRUE : FALSE;
}

int UserSpaceSliceEntries(int size)
{
    return std::max(1, kLargestSlice / std::max(1, size));
}

BOOL ReadUserSpaceList(CVantrelRPC* session, const CString& qualifiedName, int start, int count, int size,
                       const ListEntryVisitor& visit)
{
    if (count < 1 || size < 1)
        return TRUE;
    const int perSlice = UserSpaceSliceEntries(size);
    for (int done = 0; done < count;)
    {
        const int entries = std::min(perSlice, count - done);
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveUserSpace_QUSRTVUS(session, qualifiedName, start + done * size, entries * size, &text, &raw))
            return FALSE;
        // The views go with the next call: the slice is copied before the visitor runs.
        const std::vector<BYTE> textCopy(text, text + entries * size);
        const std::vector<BYTE> rawCopy(raw, raw + entries * size);
        for (int i = 0; i < entries; ++i)
            if (!visit(textCopy.data() + i * size, rawCopy.data() + i * size))
                return TRUE;
        done += entries;
    }
    return TRUE;
}
