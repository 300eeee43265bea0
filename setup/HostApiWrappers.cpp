#include "HostApiWrappers.h"

#include "ApiFormats.h"
#include "ConnectionRecords.h"
#include "HostApiFrame.h"
#include "ListFormats.h"
#include "VantrelRPC.h"
#include "WindowStyles.h"
#include "globals.h"

#include <vector>

namespace
{
using namespace hostfmt;

constexpr int kSystemValueReceiverLength = 1000;
constexpr int kLibraryReceiverLength = 200;
} // namespace

BOOL CheckObject_CHKOBJ(CVantrelRPC* session, CString library, CString object, CString type, CString member)
{
    if (!session)
        return FALSE;
    library = TrimUpper(library);
    object = TrimUpper(object);
    type = TrimUpper(type);
    member = TrimUpper(member);
    if (object.GetLength() > 10)
    {
        if (type != "*FILE")
            return FALSE;
        object = RetrieveShortName_QDBRTVSN(session, library, object);
    }
    // Only names reach the command: no value may add a keyword to it.
    if (!IsCommandName(library, {"*LIBL", "*CURLIB"}) || !IsCommandName(object) || type.GetLength() < 2 ||
        type[0] != '*' || !IsHostObjectName(type.Mid(1)) ||
        (!member.IsEmpty() && !IsCommandName(member, {"*FIRST", "*ALL"})))
        return FALSE;
    CString command = "QSYS/CHKOBJ OBJ(" + library + "/" + object + ") OBJTYPE(" + type + ")";
    if (type == "*FILE" && !member.IsEmpty())
        command += " MBR(" + member + ")";
    CString key = session->GetSystem() + "___" + command;
    key.MakeUpper();
    bool exists = false;
    if (CConnectionRecords::FindObjectCheck(key, exists))
        return exists ? TRUE : FALSE;
    if (session->RunCommand(session->GetSystem(), command) != 0)
        return FALSE;
    CConnectionRecords::PutObjectCheck(key, true);
    return TRUE;
}

BOOL FileExists(CVantrelRPC* session, const CString& library, const CString& file)
{
    return CheckObject_CHKOBJ(session, library, file, "*FILE", CString());
}

BOOL MemberExists(CVantrelRPC* session, const CString& library, const CString& file, const CString& member)
{
    return CheckObject_CHKOBJ(session, library, file, "*FILE", member);
}

CString RetrieveShortName_QDBRTVSN(CVantrelRPC* session, const CString& library, const CString& longName)
{
    std::vector<BYTE> nameLength = Binary4(128);
    const BOOL called = CallHostApi(session, "QDBRTVSN", 5,
                                    [&]
                                    {
                                        session->AddParm(kApiBytes, 20, 0, CString(), TRUE);
                                        session->AddParm(kApiTextIn, 128, 1, TrimUpper(longName), FALSE);
                                        session->AddParmBytes(kApiBytes, 4, 2, nameLength.data());
                                        session->AddParm(kApiTextIn, 10, 3, TrimUpper(library), FALSE);
                                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 4, CString(), FALSE);
                                    });
    // A name the host does not know leaves the receiver as it was sent.
    if (!called || !CheckAPIError(session, 4, CString(), TRUE))
        return CString();
    const CString text = TrimUpper(ReadFixedText(session->GetParmBuffer(0, TRUE), 20, 0, 20));
    if (text.GetLength() < 10)
        return CString();
    CString name = text.Left(10);
    name.TrimRight();
    return name;
}

namespace
{
// The list API's call into a new space: the space, the format, the qualified file, then the
// rest; these APIs take no error code, so a failure is the call's own.
BOOL ListFileInto(CVantrelRPC* session, const CString& program, CString& userSpace, const CString& format,
                  const CString& qualifiedFile, const CString& recordFormat, int& start, int& count, int& size)
{
    start = count = size = 0;
    if (!session || !CreateUserSpace_QUSCRTUS(session, userSpace, "QTEMP"))
        return FALSE;
    const CString space = PadOrTruncate(userSpace.Q().toUpper(), 20);
    const CString file = PadOrTruncate(TrimUpper(qualifiedFile.Left(10)), 10) + TrimUpper(qualifiedFile.Mid(10));
    const bool withFormat = !recordFormat.IsEmpty();
    const BOOL called = CallHostApi(session, program, withFormat ? 5 : 4,
                                    [&]
                                    {
                                        session->AddParm(kApiTextIn, 20, 0, space, FALSE);
                                        session->AddParm(kApiTextIn, 8, 1, format, FALSE);
                                        session->AddParm(kApiTextIn, 20, 2, PadOrTruncate(file, 20), FALSE);
                                        int next = 3;
                                        if (withFormat)
                                            session->AddParm(kApiTextIn, 10, next++, TrimUpper(recordFormat), FALSE);
                                        session->AddParm(kApiTextIn, 1, next, "0", FALSE);
                                    });
    if (called && GetUserSpaceListInfo(session, space, start, count, size))
        return TRUE;
    DeleteUserSpace_DLTUSRSPC(session, space);
    return FALSE;
}
} // namespace

BOOL ListRecordFormats_QUSLRCD(CVantrelRPC* session, CString& userSpace, const CString& qualifiedFile,
                               const CString& format, int& start, int& count, int& size)
{
    start = count = size = 0;
    if (!session || !FileExists(session, qualifiedFile.Mid(10), qualifiedFile.Left(10)))
        return FALSE;
    return ListFileInto(session, "QUSLRCD", userSpace, format, qualifiedFile, CString(), start, count, size);
}

BOOL ListFields_QUSLFLD(CVantrelRPC* session, CString& userSpace, const CString& qualifiedFile, const CString& format,
                        const CString& recordFormat, int& start, int& count, int& size)
{
    if (TrimUpper(recordFormat).IsEmpty())
        return FALSE;
    return ListFileInto(session, "QUSLFLD", userSpace, format, qualifiedFile, recordFormat, start, count, size);
}

BOOL RetrieveSystemValue_QWCRSVAL(CVantrelRPC* session, const CString& names, BYTE** text, BYTE** bytes)
{
    const CString upper = names.Q().toUpper();
    const int count = upper.GetLength() / 10;
    if (count < 1)
        return FALSE;
    std::vector<BYTE> length = Binary4(kSystemValueReceiverLength);
    std::vector<BYTE> number = Binary4(count);
    const BOOL called = CallHostApi(session, "QWCRSVAL", 5,
                                    [&]
                                    {
                                        session->AddParm(kApiBytes, kSystemValueReceiverLength, 0, CString(), TRUE);
                                        session->AddParmBytes(kApiBytes, 4, 1, length.data());
                                        session->AddParmBytes(kApiBytes, 4, 2, number.data());
                                        session->AddParm(kApiTextIn, static_cast<ULONG>(count * 10), 3, upper, FALSE);
                                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 4, CString(), FALSE);
                                    });
    if (!called || !CheckAPIError(session, 4, "Retrieve system value API (QWCRSVAL) failed.", FALSE))
        return FALSE;
    *text = session->GetParmBuffer(0, TRUE);
    *bytes = session->GetParmBuffer(0, FALSE);
    return TRUE;
}

BOOL RetrieveLibraryDescription(CVantrelRPC* session, const CString& library, CString& description)
{
    description.Empty();
    const CString name = TrimUpper(library);
    if (!IsHostObjectName(name))
        return FALSE;
    std::vector<BYTE> length = Binary4(kLibraryReceiverLength);
    std::vector<BYTE> keys = Binary4(LibraryKeyRecords::kKeyText);
    std::vector<BYTE> count = Binary4(1);
    const BOOL called = CallHostApi(session, "QLIRLIBD", 6,
                                    [&]
                                    {
                                        session->AddParm(kApiBytes, kLibraryReceiverLength, 0, CString(), TRUE);
                                        session->AddParmBytes(kApiBytes, 4, 1, length.data());
                                        session->AddParm(kApiTextIn, 10, 2, name, FALSE);
                                        session->AddParmBytes(kApiBytes, 4, 3, keys.data());
                                        session->AddParmBytes(kApiBytes, 4, 4, count.data());
                                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 5, CString(), FALSE);
                                    });
    if (!called || !CheckAPIError(session, 5, "Retrieve library description (QLIRLIBD) failed.", TRUE))
        return FALSE;
    const BYTE* text = session->GetParmBuffer(0, TRUE);
    const BYTE* bytes = session->GetParmBuffer(0, FALSE);
    const size_t size = kLibraryReceiverLength;
    const int records = ReadBinary4(bytes, size, LibraryKeyRecords::RecordsReturned.offset);
    size_t record = LibraryKeyRecords::kRecordsStart;
    for (int i = 0; i < records; ++i)
    {
        const int recordLength = ReadBinary4(bytes, size, record + LibraryKeyRecords::RecordLength.offset);
        if (ReadBinary4(bytes, size, record + LibraryKeyRecords::Key.offset) == LibraryKeyRecords::kKeyText)
        {
            const int dataSize = ReadBinary4(bytes, size, record + LibraryKeyRecords::DataSize.offset);
            description = ReadFixedText(text, size, record + LibraryKeyRecords::kDataStart,
                                        static_cast<size_t>(std::max(0, dataSize)));
            return TRUE;
        }
        if (recordLength <= 0)
            break;
        record += static_cast<size_t>(recordLength);
    }
    return TRUE;
}

BOOL ListActiveSubsystems_QWCLASBS(CVantrelRPC* session, CString& userSpace, int& start, int& count, int& size)
{
    start = count = size = 0;
    if (!CreateUserSpace_QUSCRTUS(session, userSpace, "QTEMP"))
        return FALSE;
    const CString name = PadOrTruncate(userSpace.Q().toUpper(), 20);
    const BOOL called = CallHostApi(session, "QWCLASBS", 3,
                                    [&]
                                    {
                                        session->AddParm(kApiTextIn, 20, 0, name, FALSE);
                                        session->AddParm(kApiTextIn, 8, 1, "SBSL0100", FALSE);
                                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 2, CString(), FALSE);
                                    });
    if (!called || !CheckAPIError(session, 2, "List active subsystems (QWCLASBS) failed.", FALSE))
        return FALSE;
    return GetUserSpaceListInfo(session, name, start, count, size);
}

BOOL StartSubsystemIfInactive(CVantrelRPC* session, const CString& library, const CString& name, HWND owner)
{
    if (!session)
        return FALSE;
    const CString wanted = TrimUpper(library) + "/" + TrimUpper(name);
    if (!IsHostObjectName(TrimUpper(library)) || !IsHostObjectName(TrimUpper(name)))
        return FALSE;
    CString space;
    int start = 0;
    int count = 0;
    int size = 0;
    const BOOL listed = ListActiveSubsystems_QWCLASBS(session, space, start, count, size);
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    const int entrySize = static_cast<int>(SBSL0100::kEntrySize);
    if (listed && size >= entrySize && count <= 1600000 / size &&
        RetrieveUserSpace_QUSRTVUS(session, space, start, count * size, &text, &bytes))
    {
        std::vector<BYTE> entries(text, text + static_cast<size_t>(count * size));
        for (int i = 0; i < count; ++i)
        {
            const size_t entry = static_cast<size_t>(i * size);
            const CString each = ReadFixedText(entries.data(), entries.size(), entry + SBSL0100::Library.offset, 10) +
                                 "/" +
                                 ReadFixedText(entries.data(), entries.size(), entry + SBSL0100::Subsystem.offset, 10);
            if (each == wanted)
            {
                DeleteUserSpace_DLTUSRSPC(session, space);
                return TRUE;
            }
        }
    }
    if (!space.IsEmpty())
        DeleteUserSpace_DLTUSRSPC(session, space);
    if (MsgBoxHWnd(owner, "The subsystem '" + wanted + "' is not active.  Start it?", MB_YESNO | MB_ICONQUESTION,
                   "KVD Vantrel for Halvos") != IDYES)
        return FALSE;
    return session->RunCommand(session->GetSystem(), "QSYS/STRSBS SBSD(" + wanted + ")") == 0 ? TRUE : FALSE;
}

BOOL CheckUserSpecialAuthority_QSYCUSRS(CVantrelRPC* session, const CString& user, const CString& authorities,
                                        int callLevel, CString& indicator)
{
    const CString names = authorities.Left(80).Q().toUpper();
    const int count = std::max((names.GetLength() + 9) / 10, 1);
    std::vector<BYTE> countBytes = Binary4(count);
    std::vector<BYTE> levelBytes = Binary4(callLevel);
    const BOOL called = CallHostApi(session, "QSYCUSRS", 6,
                                    [&]
                                    {
                                        session->AddParm(kApiTextOut, 1, 0, CString(), FALSE);
                                        session->AddParm(kApiTextIn, 10, 1, TrimUpper(user), FALSE);
                                        session->AddParm(kApiTextIn, static_cast<ULONG>(count * 10), 2, names, FALSE);
                                        session->AddParmBytes(kApiBytes, 4, 3, countBytes.data());
                                        session->AddParmBytes(kApiBytes, 4, 4, levelBytes.data());
                                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 5, CString(), FALSE);
                                    });
    if (!called ||
        !CheckAPIError(session, 5, "Unable to check user special authority for user " + TrimUpper(user), FALSE))
        return FALSE;
    indicator = session->GetParm(0, TRUE).Left(1);
    return TRUE;
}
