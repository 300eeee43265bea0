#include "HostSubsystem.h"

#include "HostBinary.h"

#include "VantrelRPC.h"
#include "WindowStyles.h"
#include "fklrc.h"
#include "globals.h"

#include <cstring>
#include <vector>

namespace
{
constexpr const char* kSpace = "ACTSBS    QTEMP     ";
constexpr int kSpaceSize = 65536;
// The generic list header: offset of the entries, their count and size.
constexpr int kListOffset = 124;
constexpr int kEntryNameLength = 10;

// The bytes of the space from the 1-based position; empty when the read failed.
std::vector<BYTE> ReadSpace(CVantrelRPC* session, int start, int length)
{
    if (!session->InitProgramCall("QUSRTVUS", "QSYS", 5, CString()))
        return {};
    std::vector<BYTE> first = HostBinary4(start);
    std::vector<BYTE> size = HostBinary4(length);
    std::vector<BYTE> receiver(static_cast<size_t>(length), 0);
    std::vector<BYTE> error(8, 0);
    session->AddParm(kHostTextParm, 20, 0, kSpace, FALSE);
    session->AddParmBytes(kHostBinaryParm, 4, 1, first.data());
    session->AddParmBytes(kHostBinaryParm, 4, 2, size.data());
    session->AddParmBytes(kHostBinaryParm, static_cast<ULONG>(length), 3, receiver.data());
    session->AddParmBytes(kHostBinaryParm, 8, 4, error.data());
    // The receiver is the caller's buffer: the call writes into it.
    if (!session->CallProgram())
        return {};
    return receiver;
}

// The active subsystems as "LIBRARY/NAME"; false when the host's list could not be read.
bool ListActiveSubsystems(CVantrelRPC* session, std::vector<CString>& active)
{
    if (!session->InitProgramCall("QUSCRTUS", "QSYS", 8, CString()))
        return false;
    std::vector<BYTE> size = HostBinary4(kSpaceSize);
    std::vector<BYTE> initial(1, 0);
    std::vector<BYTE> error(8, 0);
    session->AddParm(kHostTextParm, 20, 0, kSpace, FALSE);
    session->AddParm(kHostTextParm, 10, 1, CString(), FALSE);
    session->AddParmBytes(kHostBinaryParm, 4, 2, size.data());
    session->AddParmBytes(kHostBinaryParm, 1, 3, initial.data());
    session->AddParm(kHostTextParm, 10, 4, "*ALL", FALSE);
    session->AddParm(kHostTextParm, 50, 5, CString(), FALSE);
    session->AddParm(kHostTextParm, 10, 6, "*YES", FALSE);
    session->AddParmBytes(kHostBinaryParm, 8, 7, error.data());
    if (!session->CallProgram())
        return false;
    if (!session->InitProgramCall("QWCLASBS", "QSYS", 3, CString()))
        return false;
    session->AddParm(kHostTextParm, 20, 0, kSpace, FALSE);
    session->AddParm(kHostTextParm, 8, 1, "SBSL0100", FALSE);
    session->AddParmBytes(kHostBinaryParm, 8, 2, error.data());
    if (!session->CallProgram())
        return false;
    const std::vector<BYTE> header = ReadSpace(session, kListOffset + 1, 16);
    if (header.size() < 16)
        return false;
    const int offset = ReadHostBinary4(header, 0);
    const int count = ReadHostBinary4(header, 8);
    const int entrySize = ReadHostBinary4(header, 12);
    if (count <= 0)
        return true;
    if (offset < 0 || entrySize < 2 * kEntryNameLength || count > kSpaceSize / entrySize)
        return false;
    const std::vector<BYTE> entries = ReadSpace(session, offset + 1, count * entrySize);
    if (entries.size() < static_cast<size_t>(count * entrySize))
        return false;
    for (int i = 0; i < count; ++i)
    {
        char text[2 * kEntryNameLength + 1] = {};
        const char* entry = reinterpret_cast<const char*>(&entries[static_cast<size_t>(i * entrySize)]);
        session->ConvertToASCII(text, sizeof text - 1, entry, 2 * kEntryNameLength, TRUE);
        CString name(text, kEntryNameLength);
        CString library(text + kEntryNameLength, kEntryNameLength);
        active.push_back(library.Trim() + "/" + name.Trim());
    }
    return true;
}
} // namespace

BOOL StartSubsystemIfInactive(CVantrelRPC* session, const CString& library, const CString& name, HWND owner)
{
    if (!session)
        return FALSE;
    std::vector<CString> active;
    if (!ListActiveSubsystems(session, active))
        return FALSE;
    CString wanted = library + "/" + name;
    wanted.Trim().MakeUpper();
    for (const CString& each : active)
        if (each.CompareNoCase(wanted) == 0)
            return TRUE;
    if (MsgBoxHWnd(owner, "The subsystem '" + wanted + "' is not active.  Start it?", MB_YESNO | MB_ICONQUESTION,
                   "KVD Vantrel for Halvos") != IDYES)
        return FALSE;
    return session->RunCommand(session->GetSystem(), "QSYS/STRSBS SBSD(" + wanted + ")") == 0 ? TRUE : FALSE;
}
