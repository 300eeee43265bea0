#include "HostApiFrame.h"

#include "ApiFormats.h"
#include "ListFormats.h"
#include "LogLevels.h"
#include "VantrelRPC.h"
#include "VantrelSetupApp.h"
#include "fkldt.h"
#include "globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
using namespace hostfmt;

constexpr size_t kLongestField = 65000;
constexpr int kMessageReceiverLength = 5000;
constexpr int kUserSpaceSize = 1600000;
constexpr int kApiErrorKind = 0;

bool Inside(size_t size, size_t offset, size_t length)
{
    return offset <= size && length <= size - offset;
}

int ReadBinary(const BYTE* receiver, size_t size, size_t offset, ULONG length)
{
    if (!receiver || !Inside(size, offset, length))
        return 0;
    const BYTE* field = receiver + offset;
    if (std::all_of(field, field + length, [](BYTE b) { return b == 0x40; }))
        return 0;
    char text[24] = {};
    if (fklDT_BinaryToASCII(field, length, text, sizeof text) != FKL_DT_OK)
        return 0;
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

void ApiLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

// The variables' values put into the text, from the replacement data in the order of the
// message's formats; a value the data cannot hold ends the substitution.
void Substitute(CString& text, const BYTE* data, size_t dataLength, const BYTE* formatsText, const BYTE* formatsBytes,
                size_t size, int count, size_t first, size_t step)
{
    std::vector<CString> values;
    size_t position = 0;
    for (int i = 0; i < count; ++i)
    {
        const size_t element = first + static_cast<size_t>(i) * step;
        if (step < RTVM0300::kFormatSize || !Inside(size, element, RTVM0300::kFormatSize))
            break;
        const int length = ReadBinary4(formatsBytes, size, element + RTVM0300::VariableLength.offset);
        const CString type =
            ReadFixedText(formatsText, size, element + RTVM0300::VariableType.offset, RTVM0300::VariableType.length);
        if (length <= 0 || !Inside(dataLength, position, static_cast<size_t>(length)))
            break;
        CString value;
        if (type == "*BIN" && length == 2)
            value = CString(std::to_string(ReadBinary2(data, dataLength, position)));
        else if (type == "*BIN" && length == 4)
            value = CString(std::to_string(ReadBinary4(data, dataLength, position)));
        else if (type == "*CHAR" || type == "*QTDCHAR" || type == "*HEX")
            value = ReadFixedText(data, dataLength, position, static_cast<size_t>(length));
        else
            break;
        values.push_back(value);
        position += static_cast<size_t>(length);
    }
    // "&" and one or two digits name a variable: "&1" never takes the start of "&12".
    static const QRegularExpression variable(QStringLiteral("&([0-9]{1,2})"));
    QString result;
    qsizetype from = 0;
    const QString source = text.Q();
    for (QRegularExpressionMatchIterator it = variable.globalMatch(source); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        const int n = match.captured(1).toInt();
        result += source.mid(from, match.capturedStart() - from);
        result += n >= 1 && static_cast<size_t>(n) <= values.size() ? values[static_cast<size_t>(n) - 1].Q()
                                                                    : match.captured(0);
        from = match.capturedEnd();
    }
    text = CString(result + source.mid(from));
}
} // namespace

void WriteBinary4(BYTE* buffer, int value)
{
    const auto bits = static_cast<unsigned>(value);
    buffer[0] = static_cast<BYTE>(bits >> 24);
    buffer[1] = static_cast<BYTE>(bits >> 16);
    buffer[2] = static_cast<BYTE>(bits >> 8);
    buffer[3] = static_cast<BYTE>(bits);
}

std::vector<BYTE> Binary4(int value)
{
    std::vector<BYTE> bytes(4);
    WriteBinary4(bytes.data(), value);
    return bytes;
}

int ReadBinary4(const BYTE* receiver, size_t size, size_t offset)
{
    return ReadBinary(receiver, size, offset, 4);
}

int ReadBinary2(const BYTE* receiver, size_t size, size_t offset)
{
    return ReadBinary(receiver, size, offset, 2);
}

CString ReadFixedText(const BYTE* receiver, size_t size, size_t offset, size_t length)
{
    if (!receiver || length > kLongestField || offset >= size)
        return CString();
    length = std::min(length, size - offset);
    const char* start = reinterpret_cast<const char*>(receiver + offset);
    const size_t end = std::find(start, start + length, '\0') - start;
    CString text(QString::fromLatin1(start, static_cast<qsizetype>(end)));
    text.TrimRight();
    return text;
}

CString MakeTimeBasedObjectName(const CString& prefix, BOOL keepWhole)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const CString name = prefix + CString(now.toString(QStringLiteral("ddHHmmsszzz")));
    return keepWhole ? name : name.Left(10);
}

CString PadLeftZeros(const CString& text, int width)
{
    CString trimmed = text;
    trimmed.TrimLeft();
    if (trimmed.GetLength() >= width)
        return trimmed;
    return CString(QString(width - trimmed.GetLength(), QLatin1Char('0'))) + trimmed;
}

CString PadOrTruncate(const CString& text, int width)
{
    if (text.GetLength() >= width)
        return text.Left(width);
    return text + CString(QString(width - text.GetLength(), QLatin1Char(' ')));
}

CString TrimUpper(const CString& text)
{
    CString result = text;
    result.Trim().MakeUpper();
    return result;
}

bool IsCommandName(const CString& name, std::initializer_list<const char*> specials)
{
    for (const char* special : specials)
        if (name == special)
            return true;
    return IsHostObjectName(name);
}

BOOL CallHostApi(CVantrelRPC* session, const CString& program, int count, const std::function<void()>& addParms)
{
    if (!session)
        return FALSE;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!session->InitProgramCall(program, "QSYS", count, CString()))
            return FALSE;
        addParms();
        if (session->CallProgram())
            return TRUE;
        if (!session->WasReconnected())
            return FALSE;
    }
    return FALSE;
}

CString BuildAPIErrorText(const CString& messageId, const BYTE* data, size_t dataLength, const BYTE* descriptionText,
                          const BYTE* descriptionBytes, size_t descriptionSize)
{
    const auto field = [&](const Field& offset, const Field& length)
    {
        return ReadFixedText(
            descriptionText, descriptionSize,
            static_cast<size_t>(std::max(0, ReadBinary4(descriptionBytes, descriptionSize, offset.offset))),
            static_cast<size_t>(std::max(0, ReadBinary4(descriptionBytes, descriptionSize, length.offset))));
    };
    CString text = field(RTVM0300::TextOffset, RTVM0300::TextReturned) + "\r\n\r\nMessage ID:  " + messageId + "\r\n" +
                   field(RTVM0300::HelpOffset, RTVM0300::HelpReturned);
    text.Replace("&N", "\r\n");
    text.Replace("&P", "\r\n     ");
    text.Replace("&B", "\r\n   ");
    const int count = ReadBinary4(descriptionBytes, descriptionSize, RTVM0300::VariableCount.offset);
    if (count >= 1 && count <= 49)
        Substitute(text, data, dataLength, descriptionText, descriptionBytes, descriptionSize, count,
                   static_cast<size_t>(
                       std::max(0, ReadBinary4(descriptionBytes, descriptionSize, RTVM0300::FormatsOffset.offset))),
                   static_cast<size_t>(
                       std::max(0, ReadBinary4(descriptionBytes, descriptionSize, RTVM0300::FormatLength.offset))));
    return text;
}

BOOL CheckAPIError(CVantrelRPC* session, int index, const CString& callerText, BOOL quiet)
{
    if (!session)
        return FALSE;
    const BYTE* filled = session->GetParmBuffer(index, TRUE);
    const size_t size = session->GetParmLength(index);
    if (!filled || !session->GetParmBuffer(index, FALSE))
        return FALSE;
    CString id = ReadFixedText(filled, size, ErrorCode::ExceptionId.offset, ErrorCode::ExceptionId.length);
    id.TrimLeft();
    if (id.GetLength() != 7)
        return TRUE;
    if (quiet)
        return FALSE;
    // The description call replaces the session's parameters: the data goes first.
    const size_t dataStart = ErrorCode::ExceptionData.offset;
    const std::vector<BYTE> data(filled + std::min(dataStart, size), filled + size);
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    CString details = "Message ID:  " + id;
    if (RetrieveMessage_QMHRTVM(session, id, "RTVM0300", data.data(), static_cast<int>(data.size()), &text, &bytes) &&
        text && bytes)
        details = BuildAPIErrorText(id, data.data(), data.size(), text, bytes, kMessageReceiverLength);
    else
        // The host reported an exception all the same: the caller fails with the id alone.
        ApiLog("Message description of " + id + " could not be retrieved", LOG_ERROR, __LINE__, "CheckAPIError");
    ApiLog(callerText, LOG_ERROR, __LINE__, "CheckAPIError");
    ShowErrorDialog(callerText, details, kApiErrorKind, session ? session->GetSystem() : CString(),
                    session ? session->GetJob() : CString());
    return FALSE;
}

BOOL RetrieveMessage_QMHRTVM(CVantrelRPC* session, const CString& messageId, const CString& format,
                             const BYTE* replacement, int replacementLength, BYTE** text, BYTE** bytes)
{
    const CString id = TrimUpper(messageId);
    const CString file = PadOrTruncate("Q" + id.Left(3) + "MSG", 10) + "*LIBL";
    std::vector<BYTE> length = Binary4(kMessageReceiverLength);
    std::vector<BYTE> data(replacement, replacement + std::max(0, replacementLength));
    if (data.empty())
        data.push_back(0x40);
    std::vector<BYTE> dataLength = Binary4(static_cast<int>(data.size()));
    const BOOL called =
        CallHostApi(session, "QMHRTVM", 10,
                    [&]
                    {
                        session->AddParm(kApiBytes, kMessageReceiverLength, 0, CString(), TRUE);
                        session->AddParmBytes(kApiBytes, 4, 1, length.data());
                        session->AddParm(kApiTextIn, 8, 2, TrimUpper(format), FALSE);
                        session->AddParm(kApiTextIn, 7, 3, id, FALSE);
                        session->AddParm(kApiTextIn, 29, 4, file, FALSE);
                        session->AddParmBytes(kApiBytes, static_cast<ULONG>(data.size()), 5, data.data());
                        session->AddParmBytes(kApiBytes, 4, 6, dataLength.data());
                        session->AddParm(kApiTextIn, 10, 7, "*NO", FALSE);
                        session->AddParm(kApiTextIn, 10, 8, "*YES", FALSE);
                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 9, CString(), FALSE);
                    });
    if (!called)
        return FALSE;
    *text = session->GetParmBuffer(0, TRUE);
    *bytes = session->GetParmBuffer(0, FALSE);
    return TRUE;
}

BOOL CreateUserSpace_QUSCRTUS(CVantrelRPC* session, CString& qualifiedName, const CString& library)
{
    if (!session)
        return FALSE;
    if (TrimUpper(qualifiedName).IsEmpty())
        qualifiedName = PadOrTruncate(MakeTimeBasedObjectName("T", FALSE), 10) + PadOrTruncate(TrimUpper(library), 10);
    const CString name = PadOrTruncate(qualifiedName.Q().toUpper(), 20);
    std::vector<BYTE> size = Binary4(kUserSpaceSize);
    std::vector<BYTE> initial(1, 0x40);
    const BOOL created = CallHostApi(session, "QUSCRTUS", 8,
                                     [&]
                                     {
                                         session->AddParm(kApiTextIn, 20, 0, name, FALSE);
                                         session->AddParm(kApiTextIn, 10, 1, CString(), FALSE);
                                         session->AddParmBytes(kApiBytes, 4, 2, size.data());
                                         session->AddParmBytes(kApiBytes, 1, 3, initial.data());
                                         session->AddParm(kApiTextIn, 10, 4, "*ALL", FALSE);
                                         session->AddParm(kApiTextIn, 50, 5, CString(), FALSE);
                                         session->AddParm(kApiTextIn, 10, 6, "*YES", FALSE);
                                         session->AddParm(kApiTextInOut, 10, 7, CString(), FALSE);
                                     });
    return created && ChangeUserSpaceAttributes_QUSCUSAT(session, name);
}

BOOL ChangeUserSpaceAttributes_QUSCUSAT(CVantrelRPC* session, const CString& qualifiedName)
{
    // One attribute: automatic extendibility (key 3) of length 1, "1".
    // Sent as text, so the value reaches the host as its "1".
    std::vector<BYTE> record(50, ' ');
    WriteBinary4(record.data(), 1);
    WriteBinary4(record.data() + 4, 3);
    WriteBinary4(record.data() + 8, 1);
    record[12] = '1';
    return CallHostApi(session, "QUSCUSAT", 4,
                       [&]
                       {
                           session->AddParm(kApiTextInOut, 10, 0, CString(), FALSE);
                           session->AddParm(kApiTextIn, 20, 1, PadOrTruncate(qualifiedName.Q().toUpper(), 20), FALSE);
                           session->AddParmBytes(kApiTextIn, 50, 2, record.data());
                           session->AddParm(kApiTextInOut, 10, 3, CString(), FALSE);
                       });
}

int DeleteUserSpace_DLTUSRSPC(CVantrelRPC* session, const CString& qualifiedName)
{
    if (!session || qualifiedName.GetLength() <= 10)
        return 0;
    CString name = qualifiedName.Left(10);
    CString library = qualifiedName.Mid(10);
    name.TrimRight().MakeUpper();
    library.TrimRight().MakeUpper();
    if (!IsCommandName(name) || !IsCommandName(library))
        return -1;
    return session->RunCommand(session->GetSystem(), "QSYS/DLTUSRSPC USRSPC(" + library + "/" + name + ")");
}

BOOL RetrieveUserSpace_QUSRTVUS(CVantrelRPC* session, const CString& qualifiedName, int start, int length, BYTE** text,
                                BYTE** bytes)
{
    if (length <= 0)
        return FALSE;
    std::vector<BYTE> first = Binary4(start);
    std::vector<BYTE> size = Binary4(length);
    const BOOL called =
        CallHostApi(session, "QUSRTVUS", 5,
                    [&]
                    {
                        session->AddParm(kApiTextIn, 20, 0, PadOrTruncate(qualifiedName.Q().toUpper(), 20), FALSE);
                        session->AddParmBytes(kApiBytes, 4, 1, first.data());
                        session->AddParmBytes(kApiBytes, 4, 2, size.data());
                        session->AddParm(kApiBytes, static_cast<ULONG>(length), 3, CString(), TRUE);
                        session->AddParm(kApiTextInOut, kApiErrorCodeLength, 4, CString(), FALSE);
                    });
    if (!called || !CheckAPIError(session, 4, "Retrieve user space (QUSRTVUS) failed.", FALSE))
        return FALSE;
    *text = session->GetParmBuffer(3, TRUE);
    *bytes = session->GetParmBuffer(3, FALSE);
    return TRUE;
}

BOOL GetUserSpaceListInfo(CVantrelRPC* session, const CString& qualifiedName, int& start, int& count, int& size)
{
    start = count = size = 0;
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    constexpr int kHeaderLength = 16;
    if (!RetrieveUserSpace_QUSRTVUS(session, qualifiedName, ListHeader::ListOffset.offset + 1, kHeaderLength, &text,
                                    &bytes))
        return FALSE;
    start = ReadBinary4(bytes, kHeaderLength, 0) + 1;
    count = ReadBinary4(bytes, kHeaderLength, 8);
    size = ReadBinary4(bytes, kHeaderLength, 12);
    return count > 0;
}
