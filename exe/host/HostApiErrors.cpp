// The error-code parameter and the host message text of a failed API call.
#include "HostApi.h"

#include "CoreMessages.h"
#include "MessageCore.h"

#include "ApiFormats.h"
#include "HostReceivers.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "VantrelRPC.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
namespace rtvm = hostfmt::RTVM0300;
namespace error = hostfmt::ErrorCode;

constexpr int kMessageReceiver = 5000;
constexpr int kMostVariables = 49;

// A field of the message description that lies inside its receiver.
CString DescriptionText(const BYTE* text, int offset, int length)
{
    if (offset < 0 || length < 1 || offset >= kMessageReceiver)
        return CString();
    return ReadFixedText(text, offset, std::min(length, kMessageReceiver - offset));
}

BOOL ReportAPIError(CVantrelRPC* session, const std::vector<BYTE>& text, const std::vector<BYTE>& raw,
                    const CString& callerText, BOOL quiet, bool hexVariables)
{
    CString id = ReadText(text.data(), error::ExceptionId);
    id.TrimLeft();
    if (id.GetLength() != 7)
        return TRUE;
    if (quiet)
        return FALSE;
    BYTE* descriptionText = nullptr;
    BYTE* descriptionRaw = nullptr;
    const BYTE blank = ' ';
    if (!RetrieveMessage_QMHRTVM(session, "RTVM0300", id, &blank, 1, &descriptionText, &descriptionRaw))
        return TRUE;
    const CString full = callerText + BuildAPIErrorText(id, text.data() + error::ExceptionData.offset,
                                                        raw.data() + error::ExceptionData.offset, descriptionText,
                                                        descriptionRaw, hexVariables);
    PostMessageBarText(full, IsWindow(session->m_hOwner) ? session->m_hOwner : nullptr, 0);
    session->SetPendingError(full);
    return FALSE;
}
} // namespace

CString BuildAPIErrorText(const CString& messageId, const BYTE* dataText, const BYTE* dataRaw,
                          const BYTE* descriptionText, const BYTE* descriptionRaw, bool hexVariables)
{
    if (!descriptionText || !descriptionRaw)
        return CString();
    const CString message = DescriptionText(descriptionText, ReadInt(descriptionRaw, rtvm::TextOffset),
                                            ReadInt(descriptionRaw, rtvm::TextReturned));
    const CString help = DescriptionText(descriptionText, ReadInt(descriptionRaw, rtvm::HelpOffset),
                                         ReadInt(descriptionRaw, rtvm::HelpReturned));
    CString built = message + "\r\n\r\n" + "Message ID:  " + messageId + "\r\n" + help;
    built.Replace("&N", "\r\n");
    built.Replace("&P", "\r\n     ");
    built.Replace("&B", "\r\n   ");

    const int count = ReadInt(descriptionRaw, rtvm::VariableCount);
    if (count < 1 || count > kMostVariables || !dataText || !dataRaw)
        return built;
    const int formats = ReadInt(descriptionRaw, rtvm::FormatsOffset);
    const int elementLength = ReadInt(descriptionRaw, rtvm::FormatLength);
    std::map<int, CString> values;
    int offset = 0;
    for (int k = 1; k <= count; ++k)
    {
        const int element = formats + (k - 1) * elementLength;
        if (formats < 0 || elementLength < 1 || element + static_cast<int>(rtvm::kFormatSize) > kMessageReceiver)
            break;
        const int length = ReadBinary4(descriptionRaw, element + static_cast<int>(rtvm::VariableLength.offset));
        CString type = ReadFixedText(descriptionText, element + static_cast<int>(rtvm::VariableType.offset),
                                     static_cast<int>(rtvm::VariableType.length));
        // The exception data holds 234 bytes; a variable beyond them stays a marker.
        if (length < 1 || offset + length > static_cast<int>(error::ExceptionData.length))
            break;
        if (type == "*BIN" && length == 2)
            values[k] = IntToString(ReadBinary2(dataRaw, offset));
        else if (type == "*BIN" && length == 4)
            values[k] = IntToString(ReadBinary4(dataRaw, offset));
        else if (type == "*CHAR" || type == "*QTDCHAR" || (type == "*HEX" && hexVariables))
            values[k] = ReadFixedText(dataText, offset, length);
        else
            break;
        offset += length;
    }
    // From the highest variable down, so that "&1" does not take the start of "&12".
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        built.Replace("&" + IntToString(it->first), it->second);
    return built;
}

BOOL CheckAPIError(CVantrelRPC* session, int index, const CString& callerText, BOOL quiet)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const BYTE* text = session->GetParmBuffer(index, TRUE);
    const BYTE* raw = session->GetParmBuffer(index, FALSE);
    if (!text || !raw)
        return FALSE;
    // The message retrieve that follows is a call of its own: it replaces these views.
    const size_t length = std::min<size_t>(session->m_parms[static_cast<size_t>(index)].m_ulLength, error::kSize);
    std::vector<BYTE> copy(error::kSize, 0);
    std::copy_n(text, length, copy.begin());
    return ReportAPIError(session, copy, copy, callerText, quiet, true);
}

BOOL CheckAPIErrorBuffer(CVantrelRPC* session, const BYTE* errorCode, const CString& callerText, BOOL quiet)
{
    if (!CVantrelRPC::IsValid(session) || !errorCode)
        return FALSE;
    std::vector<BYTE> raw(errorCode, errorCode + error::kSize);
    std::vector<BYTE> text(error::kSize, 0);
    session->ConvertToASCII(raw.data(), error::kSize, text.data(), error::kSize, TRUE);
    return ReportAPIError(session, text, raw, callerText, quiet, false);
}

BOOL RetrieveMessage_QMHRTVM(CVantrelRPC* session, const CString& format, const CString& messageId,
                             const BYTE* replacement, int replacementLength, BYTE** textView, BYTE** rawView)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "QMHRTVM");
    const int receiver = call.Receiver(kMessageReceiver);
    call.Binary(kMessageReceiver);
    call.Text(format, 8);
    call.Text(messageId, 7);
    call.Text(PadOrTruncate("Q" + messageId.Left(3) + "MSG", 10) + "*LIBL", 29);
    const int length = std::max(replacementLength, 0);
    call.Bytes(replacement ? std::vector<BYTE>(replacement, replacement + length) : std::vector<BYTE>());
    call.Binary(length);
    call.Text("*NO", 10);
    call.Text("*YES", 10);
    const int errorCode = call.ErrorCode();
    if (!call.Call())
        return FALSE;
    // A description the host could not find leaves the receiver empty: no description.
    CString id = ReadText(call.TextView(errorCode), error::ExceptionId);
    if (!id.Trim().IsEmpty())
        return FALSE;
    if (textView)
        *textView = call.TextView(receiver);
    if (rawView)
        *rawView = call.RawView(receiver);
    return TRUE;
}
