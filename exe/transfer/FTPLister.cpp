#include "FTPLister.h"

#include "AppWndLink.h"
#include "Clock.h"
#include "CoreMessages.h"
#include "FTPTransfer.h"
#include "HelperProcesses.h"
#include "HtmlHelpers.h"
#include "KernelObjects.h"
#include "LocalFileHelpers.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "RemoteFileFolders.h"
#include "SecureFtpHelper.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "WindowStyles.h"
#include "Workstation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <string>

namespace
{
constexpr DWORD kListReadPiece = 16383;
constexpr int kListerWaitStepMs = 10;
const char* const kListerCaption = "KVD Vantrel for Halvos";

bool CommandHoldsLineBreak(const CString& text)
{
    return text.Find('\r') >= 0 || text.Find('\n') >= 0;
}

// The system's key of the lister's helper: the secure check keeps its own under "_0".
CString ListerHelperKey(const CString& system)
{
    CString key = system + "_1";
    return TrimUpper(key);
}

std::vector<CString> SplitListingText(const CString& text, const CString& separator)
{
    std::vector<CString> parts;
    int start = 0;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, start))
    {
        parts.push_back(text.Mid(start, at - start));
        start = at + separator.GetLength();
    }
    parts.push_back(text.Mid(start));
    return parts;
}

// The second, case-insensitive test of a name against the filter.
bool PassesListingFilter(CString name, CString filter)
{
    name.Trim();
    filter.Trim();
    name.MakeUpper();
    filter.MakeUpper();
    const int star = filter.Find('*');
    if (star < 0)
        return WildcardMatch(filter, name) != FALSE;
    const CString head = filter.Left(star);
    if (name.GetLength() < head.GetLength() || name.Left(head.GetLength()) != head)
        return false;
    const int nameDot = name.ReverseFind('.');
    const int filterDot = filter.ReverseFind('.');
    if (nameDot < 0 || filterDot < 0)
        return true;
    const CString filterExtension = filter.Mid(filterDot);
    return filterExtension == ".*" || name.Mid(nameDot) == filterExtension;
}

CString ListedSizeText(const CString& bytesText)
{
    const double bytes = bytesText.Q().trimmed().toDouble();
    return FormatDouble(bytes / 1024.0, bytes >= 1024.0 ? 0 : 2);
}

// One line of a long listing: the name and the eight fields before it (permissions,
// links, owner, group, size and three date fields). A line of fewer fields is read as
// its words in the columns' order: name first, then the fields.
struct ListedLine
{
    CString name;
    std::vector<CString> fields = std::vector<CString>(8);
    // The time of a date listed day first with its seconds ("05 Jan 2019 12:30:45").
    CString time;
    CString sortKey;
    bool isLong = false;
};

// The name keeps its blanks as listed, so that it names the entry on the server.
bool SplitListedLine(const CString& raw, ListedLine& line)
{
    const QString text = raw.Q();
    std::vector<CString> words;
    int at = 0;
    while (at < text.size() && words.size() < 8)
    {
        while (at < text.size() && text[at] == QLatin1Char(' '))
            ++at;
        const int start = at;
        while (at < text.size() && text[at] != QLatin1Char(' '))
            ++at;
        if (at > start)
            words.emplace_back(text.mid(start, at - start));
    }
    if (words.size() == 8 && at < text.size())
    {
        QString rest = text.mid(at + 1);
        // A date listed day first carries its time as a fourth word, which is not the name's.
        static const QRegularExpression dayFirst(QStringLiteral("^[0-9]{1,2},[A-Za-z]{3},[0-9]{4}$"));
        static const QRegularExpression timeWord(QStringLiteral("^ *([0-9]{2}:[0-9]{2}:[0-9]{2}) (.+)$"));
        const QRegularExpressionMatch time = timeWord.match(rest);
        if (dayFirst.match((words[5] + "," + words[6] + "," + words[7]).Q()).hasMatch() && time.hasMatch())
        {
            line.time = CString(time.captured(1));
            rest = time.captured(2);
        }
        line.name = CString(rest);
        line.fields = words;
        line.isLong = true;
    }
    else
    {
        if (words.empty())
            return false;
        line.name = words[0];
        for (size_t i = 1; i < words.size(); ++i)
            line.fields[i - 1] = words[i];
    }
    line.sortKey = line.name;
    for (const CString& field : line.fields)
        line.sortKey += "," + field;
    return true;
}

// A listed name without a link's " -> target".
CString EntryName(const CString& name)
{
    const int arrow = name.Find("->");
    CString entry = arrow >= 0 ? name.Left(arrow) : name;
    entry.TrimRight();
    return entry;
}

void SetListedValue(CFolder* folder, const CString& column, const CString& value)
{
    folder->SetValueByName(column, value);
    if (auto* entry = dynamic_cast<CFolderRemoteEntry*>(folder))
        entry->SetRowValue(column, value);
}
} // namespace

BOOL CFTPLister::Open(const CString& system, BOOL nonHost)
{
    m_strSystemName = system;
    m_bNonHost = nonHost;
    if (!Connect())
        return FALSE;
    m_commands.clear();
    m_replies.clear();
    SendCommand("syst", FALSE);
    m_strSystemType = m_strReplyText;
    if (m_iTransferMethod == TRANSFER_WININET)
    {
        SendCommand("site namefmt 1", FALSE);
        SendCommand("site listfmt 1", FALSE);
    }
    return TRUE;
}

BOOL CFTPLister::Connect(const CString& system)
{
    const CString name = system.IsEmpty() ? m_strSystemName : system;
    m_bConnected = FALSE;
    m_hInternet = nullptr;
    m_hConnection = nullptr;
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return FALSE;
    DWORD error = 0;
    CString details;
    m_record = appWnd->IsFTPConnectionAvailable(name, FALSE, &error, details, m_iTransferMethod, FALSE, m_bNonHost);
    if (!m_record || !m_record->m_pTransferSession)
    {
        m_record.reset();
        return FALSE;
    }
    const CFTPTransfer& transfer = *m_record->m_pTransferSession;
    m_iTransferMethod = transfer.GetMethod();
    if (m_iTransferMethod == TRANSFER_WININET)
    {
        m_hInternet = transfer.GetSession();
        m_hConnection = transfer.GetConnection();
    }
    m_bConnected = TRUE;
    return TRUE;
}

DWORD_PTR CFTPLister::SendCommand(const CString& command, BOOL dataExpected)
{
    if (!m_bConnected)
        return 0;
    m_strErrorText.Empty();
    m_strLastCommand = command;
    m_commands.push_back(command);
    if (dataExpected)
        m_strLastData.Empty();
    // A line break would end the command early and start another.
    if (CommandHoldsLineBreak(command))
    {
        m_strErrorText = "The FTP command holds a line break and was not sent.";
        return 0;
    }
    if (m_iTransferMethod == TRANSFER_WININET)
        return SendWinInet(command, dataExpected);
    if (m_iTransferMethod == TRANSFER_SSL_PASSIVE || m_iTransferMethod == TRANSFER_SSL_ACTIVE)
        return SendThroughHelper(command);
    return 0;
}

DWORD_PTR CFTPLister::SendWinInet(const CString& command, BOOL dataExpected)
{
    HINTERNET data = nullptr;
    const std::string text = command.GetString();
    if (!FtpCommand(m_hConnection, dataExpected, FTP_TRANSFER_TYPE_ASCII, text.c_str(), 0,
                    dataExpected ? &data : nullptr))
    {
        ReadWinInetReply();
        return 0;
    }
    if (dataExpected && data)
    {
        QByteArray bytes;
        char piece[kListReadPiece];
        DWORD read = 0;
        BOOL complete = TRUE;
        while ((complete = InternetReadFile(data, piece, kListReadPiece, &read)) && read > 0)
            bytes.append(piece, static_cast<int>(read));
        InternetCloseHandle(data);
        // A listing cut off by a failed read is no listing.
        if (!complete)
        {
            m_strErrorText = "The FTP data connection failed after " +
                             CString::Formatted("%d", static_cast<int>(bytes.size())) + " bytes.";
            ReadWinInetReply();
            return 0;
        }
        m_strLastData = CString(QString::fromUtf8(bytes));
    }
    ReadWinInetReply();
    return data ? reinterpret_cast<DWORD_PTR>(data) : 1;
}

void CFTPLister::ReadWinInetReply()
{
    char buffer[8192] = {};
    DWORD error = 0;
    DWORD length = sizeof buffer - 1;
    if (!InternetGetLastResponseInfo(&error, buffer, &length))
        return;
    CString reply(QString::fromUtf8(buffer, static_cast<int>(length)));
    if (reply.GetLength() > 2 && reply.Right(2) == "\r\n")
        reply = reply.Left(reply.GetLength() - 2);
    const int lineFeed = reply.ReverseFind('\n');
    if (lineFeed >= 0)
        reply = reply.Mid(lineFeed + 1);
    KeepReply(reply);
}

void CFTPLister::KeepReply(const CString& reply)
{
    if (reply.GetLength() <= 3)
        return;
    m_strReplyCode = reply.Left(3);
    // The text after the code and its separating blank.
    m_strReplyText = reply.Mid(reply[3] == QLatin1Char(' ') ? 4 : 3);
    m_replies.push_back(m_strReplyCode + " " + m_strReplyText);
}

DWORD_PTR CFTPLister::SendThroughHelper(const CString& command)
{
    if (!m_record || !m_record->m_pTransferSession)
        return 0;
    const CFTPTransfer& transfer = *m_record->m_pTransferSession;
    const bool listing = command == "LIST";
    // The helper's listing line carries the directory in double quotes.
    if (listing && m_strCurrentDirectory.Find('"') >= 0)
    {
        m_strErrorText = "The directory " + m_strCurrentDirectory + " holds a double quote and cannot be listed.";
        return 0;
    }
    const CString key = m_strSystemName + "_0_T" + MakeUseStamp();
    const CString input = MakeFreshLocalFileName(GetTempDir(), "VantrelRunCommand_" + key + "_In", ".txt");
    const CString output = MakeFreshLocalFileName(GetTempDir(), "VantrelRunCommand_" + key + "_Out", ".txt");
    const CString listFile = MakeFreshLocalFileName(GetTempDir(), "VantrelRunCommandFTPListOut_" + key, ".txt");
    const CString script =
        listing ? "6,site listfmt 1\r\n4,\"" + m_strCurrentDirectory + "\",\"" + listFile + "\"" : "6," + command;
    if (QFile::exists(output.Q()) && !QFile::remove(output.Q()))
    {
        m_strErrorText = "Unable to delete existing logfile " + output + ".  Unable to complete request.";
        return 0;
    }
    if (QFile::exists(input.Q()) && !QFile::remove(input.Q()))
    {
        m_strErrorText = "Unable to delete existing file " + input + ".  Unable to complete request.";
        return 0;
    }
    {
        QFile file(input.Q());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.Q().toUtf8() + "\r\n") <= 0)
        {
            m_strErrorText = "Unable to create FTP input file " + input + "\r\n";
            return 0;
        }
    }
    HANDLE process = nullptr;
    CString commandLine;
    if (!SecureFtpHelper::StartBatch(transfer, input, output, process, commandLine))
    {
        QFile::remove(input.Q());
        m_strErrorText =
            "RUNDOSCommand returned FALSE\r\nUnable to run FTP command using the command " + commandLine + ". \r\n";
        return 0;
    }
    const CString helperKey = ListerHelperKey(m_strSystemName);
    KeepHelperProcess(helperKey, process);
    // The helper reads its input at once: the wait is for the helper to end.
    for (bool waiting = true; waiting;)
    {
        const ULONGLONG started = GetTickCount64();
        while (IsHelperProcessRunning(helperKey) && GetTickCount64() - started < kHelperQuestionMs)
        {
            QCoreApplication::processEvents();
            QThread::msleep(kListerWaitStepMs);
        }
        if (!IsHelperProcessRunning(helperKey))
            break;
        const int answer =
            MsgBoxAppWnd("The FTP process is running longer than expected.  Command issued was: " + commandLine +
                             ".  Continue waiting?",
                         MB_YESNO | MB_ICONQUESTION, kListerCaption);
        waiting = answer != IDNO && answer != ID_MESSAGE_BAR_NO;
    }
    QFile::remove(input.Q());
    const CString report = ReadLocalTextFile(output);
    QFile::remove(output.Q());
    if (listing)
    {
        m_strLastData = ReadLocalTextFile(listFile);
        QFile::remove(listFile.Q());
    }
    else
    {
        m_strLastData = report;
        const int at = report.Find(command);
        if (at >= 0)
        {
            CString reply = report.Mid(at + command.GetLength() + 1);
            for (const char end : {'\r', '\n'})
                if (reply.Find(end) >= 0)
                    reply = reply.Left(reply.Find(end));
            KeepReply(reply);
        }
    }
    // A listing is judged by the helper's report: a listed name may read "Exception".
    const CString& judged = listing ? report : m_strLastData;
    if (!judged.IsEmpty() && judged.Find("Exception") < 0)
        return 1;
    CString shown = listing && m_strLastData.IsEmpty() ? report : m_strLastData;
    const CString password = m_record->m_strPassword;
    if (!password.IsEmpty())
        shown.Replace(password, "<password>");
    m_strErrorText = "Unable to run FTP command using the command " + commandLine + ". \r\n" + shown;
    return 0;
}

BOOL CFTPLister::ChangeDirectory(const CString& directory)
{
    if (!m_bConnected)
        return FALSE;
    m_strCurrentDirectory = directory;
    if (!SendCommand("CWD " + directory, FALSE) || m_strReplyCode != "250")
    {
        if (m_strErrorText.IsEmpty())
            m_strErrorText = "FTP - CWD FAILED " + m_strReplyCode + "-" + m_strReplyText;
        m_strCurrentDirectory = "/";
        return FALSE;
    }
    CString current = m_strReplyText;
    current.Replace(" is current directory.", "");
    current.Trim();
    const int lineFeed = current.Find('\n');
    if (lineFeed >= 0)
        current = current.Left(lineFeed);
    // A server that does not name the directory in quotes leaves the one asked for.
    if (current.GetLength() >= 2 && current.Left(1) == "\"")
        m_strCurrentDirectory = current.Mid(1, current.GetLength() - 2);
    return TRUE;
}

BOOL CFTPLister::ListDirectory(const CString& path, CFolder* parent, std::vector<CFolder*>* folders, CString filter)
{
    if (!Connect() || !folders)
        return FALSE;
    if (m_iTransferMethod != TRANSFER_WININET)
        m_strCurrentDirectory = path;
    else
    {
        CString directory = path;
        if (!directory.IsEmpty() && directory.Right(1) != "/")
        {
            const int slash = directory.ReverseFind('/');
            filter = directory.Mid(slash + 1);
            directory = directory.Left(slash + 1);
        }
        if (!ChangeDirectory(directory))
            return FALSE;
        SendCommand("site listfmt 1", FALSE);
    }
    SendCommand("LIST", TRUE);
    folders->clear();
    const int limit = CVantrelPreferences::GetInt("LimitCollections2", 5000);
    MakeFolders(m_strLastData, m_strCurrentDirectory, parent, *folders, filter, limit);
    return TRUE;
}

void CFTPLister::MakeFolders(const CString& listing, const CString& directory, CFolder* parent,
                             std::vector<CFolder*>& folders, const CString& filter, int limit)
{
    CString text = listing;
    if (text.Find("\r\n") < 0)
        text.Replace("\n", "\r\n");
    std::vector<ListedLine> lines;
    for (const CString& raw : SplitListingText(text, "\r\n"))
    {
        ListedLine line;
        if (!SplitListedLine(raw, line))
            continue;
        // The filter sees the entry's own name, not a link's target.
        if (line.isLong && !filter.IsEmpty() && !WildcardMatch(filter, EntryName(line.name)))
            continue;
        lines.push_back(line);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ListedLine& a, const ListedLine& b)
                     { return a.sortKey.Q().compare(b.sortKey.Q(), Qt::CaseInsensitive) < 0; });
    if (limit > 0 && lines.size() > static_cast<size_t>(limit) + 1)
        lines.resize(static_cast<size_t>(limit) + 1);
    CString listed = directory;
    if (listed.IsEmpty() || listed.Right(1) != "/")
        listed += "/";
    for (const ListedLine& line : lines)
    {
        CString name = line.name;
        name.TrimRight();
        if (name.IsEmpty())
            continue;
        CString linkTarget;
        const int arrow = name.Find("->");
        if (arrow >= 0)
        {
            linkTarget = name.Mid(arrow + 3);
            name = name.Left(arrow);
            const int slash = name.ReverseFind('/');
            if (slash >= 0)
                name = name.Mid(slash + 1);
        }
        name.TrimRight();
        if (!filter.IsEmpty() && !PassesListingFilter(name, filter))
            continue;
        if (name == "." || name == "...")
            continue;
        const CString& authorities = line.fields[0];
        const int type = authorities.Left(1) == "d"   ? RemoteFileFolders::kDirectory
                         : authorities.Left(1) == "l" ? RemoteFileFolders::kLink
                                                      : RemoteFileFolders::kFile;
        CFolder* folder = RemoteFileFolders::Make({parent, type, name, this, listed, linkTarget});
        if (!folder)
            continue;
        const bool isFile = type == RemoteFileFolders::kFile;
        CString objectType;
        const int dot = name.ReverseFind('.');
        if (isFile && dot >= 0)
        {
            objectType = name.Mid(dot + 1);
            objectType.MakeUpper();
        }
        folder->SetValue(0, name);
        SetListedValue(folder, "DATA_SIZE", isFile ? ListedSizeText(line.fields[4]) : CString());
        SetListedValue(folder, "MODIFIED_DATE",
                       line.time.IsEmpty()
                           ? FileListDateToTimestamp(line.fields[5] + " " + line.fields[6] + " " + line.fields[7])
                           : FileListDateToTimestamp(line.fields[5].Q().rightJustified(2, QLatin1Char('0')) + " " +
                                                     line.fields[6] + " " + line.fields[7] + " " + line.time));
        SetListedValue(folder, "OBJECT_TYPE", objectType);
        SetListedValue(folder, "ATTR", authorities);
        SetListedValue(folder, "OWNER", line.fields[2]);
        SetListedValue(folder, "SYMBOLIC_LINK", linkTarget);
        folders.push_back(folder);
    }
}
