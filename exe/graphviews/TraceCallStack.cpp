#include "TraceCallStack.h"

#include "HostApi.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

namespace
{
constexpr int kStackHeaderSize = 128;
constexpr int kStackEntrySize = 384;
constexpr int kStackLineWidth = 90;

bool IsStackRecordDigits(const CString& text)
{
    return !text.IsEmpty() && text.SpanIncluding("0123456789") == text;
}

bool IsStackObjectName(const CString& name)
{
    return name.GetLength() <= 10 && IsValidObjectName(name, false);
}

CString QtempSpaceName(const CString& object)
{
    CString name = object;
    while (name.GetLength() < 10)
        name += " ";
    return name + "QTEMP";
}
} // namespace

void SplitEventSeries(const CString& fieldName, CString& eventType, CString& eventSubtype)
{
    if (fieldName.Left(4) != "EVT_")
        return;
    const CString rest = fieldName.Mid(4);
    const int split = rest.Find('_');
    if (split < 0)
    {
        eventType = rest;
        return;
    }
    eventType = rest.Left(split);
    eventSubtype = rest.Mid(split + 1);
}

BOOL StackRecordOfRow(const CString& iadRecord, const CString& qrecn, CString& record)
{
    CString iad = iadRecord;
    iad.Trim();
    record = qrecn;
    record.Trim();
    if (iad.IsEmpty())
        return TextToInt64(record) > 0;
    if (TextToInt64(iad) <= 0)
        return FALSE;
    record = iad;
    return TRUE;
}

CString FlyoverStackRecord(const CString& iadRecord, const CString& qrecn)
{
    CString iad = iadRecord;
    iad.Trim();
    CString record = qrecn;
    record.Trim();
    if (!IsStackRecordDigits(iad) || TextToInt64(iad) == 0 || record.IsEmpty())
        return CString();
    return record;
}

CString TraceCallStackCommand(const CString& collection, const CString& library, const CString& recordText)
{
    CString record = recordText;
    record.Trim();
    if (!IsStackObjectName(collection) || !IsStackObjectName(library) || !IsStackRecordDigits(record) ||
        record.GetLength() > 10)
        return CString();
    return "QZKMGUI/RTVSTKDTA WCHMBR(" + ClWord(collection) + ") WCHLIB(" + ClWord(library) +
           ") MODTYPE(GV) RCOUNT(" + ClWord(PadLeftZeros(record, 10)) + ") ";
}

CString TraceCallStackText(const std::vector<TraceStackEntry>& entries)
{
    CString text = "\r\n";
    for (const TraceStackEntry& entry : entries)
    {
        if (!IsStackRecordDigits(entry.level) || TextToInt(entry.level) == 0)
            break;
        const bool withLibrary = !entry.library.IsEmpty() && entry.library != "QSYS";
        CString line = entry.level + "  " + (withLibrary ? entry.library + "/" : CString()) + entry.program +
                       "::" + entry.module + "::" + entry.procedure;
        text += line.Left(kStackLineWidth) + "\r\n";
    }
    return text;
}

std::vector<TraceStackEntry> ReadTraceStackEntries(const BYTE* header, const BYTE* entries, int entryBytes)
{
    std::vector<TraceStackEntry> read;
    if (!header)
        return read;
    CString count = ReadFixedText(header, 0, 3);
    count.Trim();
    CString message = ReadFixedText(header, 60, 50);
    message.Trim();
    if (!message.IsEmpty() || !IsStackRecordDigits(count) || TextToInt(count) < 1 || !entries)
        return read;
    const int shown = std::min(TextToInt(count), entryBytes / kStackEntrySize);
    for (int n = 0; n < shown; ++n)
    {
        const BYTE* entry = entries + n * kStackEntrySize;
        TraceStackEntry one{ReadFixedText(entry, 0, 3), ReadFixedText(entry, 6, 10), ReadFixedText(entry, 16, 10),
                            ReadFixedText(entry, 38, 256), ReadFixedText(entry, 326, 10)};
        for (CString* field : {&one.level, &one.program, &one.module, &one.procedure, &one.library})
            field->TrimRight();
        read.push_back(one);
    }
    return read;
}

CString RetrieveTraceCallStack(CVantrelRPC* session, const CString& system, const CString& collection,
                               const CString& library, const CString& record)
{
    const CString command = TraceCallStackCommand(collection, library, record);
    if (!session || command.IsEmpty() || session->RunCommand(system, command) != 0)
        return CString();
    CString space;
    for (const char* name : {"QCALLSTACK", "$CALLSTACK"})
        if (space.IsEmpty() && CheckObject_CHKOBJ(session, "QTEMP", name, "*USRSPC", CString(), TRUE))
            space = QtempSpaceName(name);
    if (space.IsEmpty())
        return CString();
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, 1, kStackHeaderSize, &text, &raw) || !text)
        return CString();
    // The views belong to the session: the header is copied before the next read.
    const std::vector<BYTE> header(text, text + kStackHeaderSize);
    CString count = ReadFixedText(header.data(), 0, 3);
    count.Trim();
    if (!IsStackRecordDigits(count) || TextToInt(count) < 1)
        return CString();
    const int bytes = TextToInt(count) * kStackEntrySize;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, kStackHeaderSize + 1, bytes, &text, &raw) || !text)
        return CString();
    const std::vector<TraceStackEntry> entries = ReadTraceStackEntries(header.data(), text, bytes);
    return entries.empty() ? CString() : TraceCallStackText(entries);
}
