// VantrelFTPHelper: FTP over explicit TLS for the transfer engine and the partition helper.
//   VantrelFTPHelper SYSTEM PORT USER OUTPUT 1 PASSIVE PROTOCOLBITS INPUT [KEEPRUNNING]
// Standard input gives three lines: the password, the server's address and the file of
// trusted certificates (may be empty); the password is never on the command line. INPUT
// holds one operation a line, fields separated by commas: "0,local,remote,binary"
// downloads, "1,local,remote[,binary]" uploads, "2" signs on only, "6,command" sends a raw
// command (its report line is the command and the server's reply), "4,"dir","file"" writes
// the directory's long listing to the file. The helper deletes INPUT once it has read it
// and writes its report to OUTPUT; every failure is a line "Exception: ..." followed by
// "ERROR=<code>". A batch line
// "direction,local,remote,size,type" (direction 0 download, 1 upload; type 1 binary; the
// size is only carried) moves one file, or every file of a local folder given as
// "folder/*" (a download of "folder/*" takes every regular file of the remote folder into
// the local folder); after each that moved the report is rewritten with
// "PROGRESS=percent,remote,local", and each file that failed gives "ERROR=file,text". With KEEPRUNNING
// "1" it stays signed on afterwards, sending NOOP every 60 seconds, until it is ended or
// the server drops it. Exit code 0 when every operation succeeded, 1 otherwise. In tests
// $VANTREL_READ_FAILURE_AFTER_BYTES cuts each download after that many bytes.
#include "InternetErrors.h"
#include "KernelObjects.h"
#include "WinInet.h"

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Secure-channel protocol bits: SSL 2.0 (12) and SSL 3.0 (48) are refused.
constexpr int kSsl2Bits = 12;
constexpr int kSsl3Bits = 48;

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    return fields;
}

std::string ErrorText(DWORD code)
{
    std::string text = platform::inet::ErrorDescription(code);
    char response[1024] = {};
    DWORD error = 0;
    DWORD length = sizeof response;
    if (InternetGetLastResponseInfo(&error, response, &length) && response[0])
        text += (text.empty() ? "" : " - ") + std::string(response);
    return text.empty() ? "error " + std::to_string(code) : text;
}

class Report
{
public:
    void Ok(const std::string& text) { m_text += text + "\r\n"; }
    void Fail(const std::string& text, DWORD code)
    {
        m_text += "Exception: " + text + "\r\n" + "ERROR=" + std::to_string(code) + "\r\n";
        m_failed = true;
    }
    // A file of a batch that did not move.
    void FailFile(const std::string& file, const std::string& text)
    {
        m_text += "ERROR=" + file + "," + text + "\r\n";
        m_failed = true;
    }
    bool Failed() const { return m_failed; }
    // The whole report at once, so that a reader never sees half of it.
    bool Write(const std::string& path) const
    {
        const std::string partial = path + ".part";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out << m_text;
            if (!out.flush())
                return false;
        }
        return std::rename(partial.c_str(), path.c_str()) == 0;
    }

private:
    std::string m_text;
    bool m_failed = false;
};

bool IsBatchLine(const std::vector<std::string>& fields)
{
    return fields.size() == 5 && (fields[0] == "0" || fields[0] == "1");
}

// The regular files of a local folder, by name.
std::vector<std::string> FolderFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
        {
            struct stat info = {};
            const std::string name = entry->d_name;
            if (::stat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One file of a batch; false with the failure in the report.
bool MoveFile(HINTERNET connection, bool download, const std::string& local, const std::string& remote, bool binary,
              Report& report)
{
    const DWORD flags = INTERNET_FLAG_RELOAD | (binary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
    if (download ? FtpGetFile(connection, remote.c_str(), local.c_str(), FALSE, FILE_ATTRIBUTE_NORMAL, flags, 0)
                 : FtpPutFile(connection, local.c_str(), remote.c_str(), flags, 0))
        return true;
    const DWORD code = GetLastError();
    const std::string reason = ErrorText(code);
    if (!download && code != ERROR_FILE_NOT_FOUND)
        FtpDeleteFile(connection, remote.c_str());
    report.FailFile(download ? remote : local, reason);
    return false;
}

// The regular files of a remote folder, by the names of its long listing (the rest of a
// line after its eight fields, blanks kept); the server's current folder stays as it was.
bool RemoteFolderFiles(HINTERNET connection, const std::string& folder, std::vector<std::string>& names, DWORD& code)
{
    char current[2048] = {};
    DWORD length = sizeof current;
    const bool known = FtpGetCurrentDirectory(connection, current, &length) != FALSE;
    if (!folder.empty() &&
        !FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, ("CWD " + folder).c_str(), 0, nullptr))
    {
        code = GetLastError();
        return false;
    }
    HINTERNET data = nullptr;
    std::string listing;
    bool listed = FtpCommand(connection, TRUE, FTP_TRANSFER_TYPE_ASCII, "LIST", 0, &data) != FALSE;
    if (listed)
    {
        char buffer[16383];
        DWORD read = 0;
        while ((listed = InternetReadFile(data, buffer, sizeof buffer, &read) != FALSE) && read > 0)
            listing.append(buffer, read);
        InternetCloseHandle(data);
    }
    if (!listed)
        code = GetLastError();
    if (known && !folder.empty())
        FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, (std::string("CWD ") + current).c_str(), 0, nullptr);
    std::stringstream lines(listing);
    for (std::string line; listed && std::getline(lines, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] != '-')
            continue;
        size_t at = 0;
        for (int field = 0; field < 8 && at != std::string::npos; ++field)
        {
            at = line.find_first_not_of(' ', at);
            at = at == std::string::npos ? at : line.find(' ', at);
        }
        if (at != std::string::npos && at + 1 < line.size())
            names.push_back(line.substr(at + 1));
    }
    return listed;
}

// A batch line; the report is rewritten after it with the batch's progress.
void RunBatchLine(HINTERNET connection, const std::vector<std::string>& fields, size_t index, size_t count,
                  Report& report)
{
    const bool download = fields[0] == "0";
    const std::string& local = fields[1];
    const std::string& remote = fields[2];
    const bool binary = fields[4] != "0";
    const std::string percent = std::to_string(count ? (index + 1) * 100 / count : 100);
    const auto isWildcard = [](const std::string& path) { return !path.empty() && path.back() == '*'; };
    bool moved = false;
    if (download && isWildcard(remote))
    {
        const std::string folder = remote.substr(0, remote.size() - 1);
        std::vector<std::string> names;
        DWORD code = 0;
        if (!RemoteFolderFiles(connection, folder, names, code))
            report.FailFile(remote, ErrorText(code));
        else if (names.empty())
            report.FailFile(remote, "no file found");
        for (const std::string& name : names)
            moved = MoveFile(connection, true, local + name, folder + name, binary, report) || moved;
    }
    else if (!download && isWildcard(local))
    {
        const std::string folder = local.substr(0, local.size() - 1);
        const std::string target = FolderOf(remote);
        const std::vector<std::string> names = FolderFiles(folder);
        if (names.empty())
            report.FailFile(local, "no file found");
        for (const std::string& name : names)
            moved = MoveFile(connection, false, folder + name, target + name, binary, report) || moved;
    }
    else
        moved = MoveFile(connection, download, local, remote, binary, report);
    if (moved)
        report.Ok("PROGRESS=" + percent + "," + remote + "," + local);
}

// The last line of the server's last reply.
std::string LastReplyLine()
{
    char response[4096] = {};
    DWORD error = 0;
    DWORD length = sizeof response;
    if (!InternetGetLastResponseInfo(&error, response, &length))
        return std::string();
    std::string text(response, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t lineFeed = text.rfind('\n');
    return lineFeed == std::string::npos ? text : text.substr(lineFeed + 1);
}

// Fields in double quotes separated by commas ("a","b"); false when the text is not so.
bool QuotedFields(const std::string& text, std::vector<std::string>& fields)
{
    size_t at = 0;
    while (at < text.size())
    {
        if (text[at] != '"')
            return false;
        const size_t end = text.find('"', at + 1);
        if (end == std::string::npos)
            return false;
        fields.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
        if (at < text.size() && text[at++] != ',')
            return false;
    }
    return true;
}

// The long listing of the directory (the current one when empty) into the file.
void ListDirectory(HINTERNET connection, const std::string& directory, const std::string& file, Report& report)
{
    if (!directory.empty() &&
        !FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, ("CWD " + directory).c_str(), 0, nullptr))
    {
        const DWORD code = GetLastError();
        report.Fail("listing of " + directory + " failed - " + ErrorText(code), code);
        return;
    }
    HINTERNET data = nullptr;
    if (!FtpCommand(connection, TRUE, FTP_TRANSFER_TYPE_ASCII, "LIST", 0, &data))
    {
        const DWORD code = GetLastError();
        report.Fail("listing of " + directory + " failed - " + ErrorText(code), code);
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    char buffer[16383];
    DWORD read = 0;
    bool complete = true;
    while ((complete = InternetReadFile(data, buffer, sizeof buffer, &read) != FALSE) && read > 0)
        out.write(buffer, read);
    const DWORD code = complete ? ERROR_CANTWRITE : GetLastError();
    InternetCloseHandle(data);
    if (!complete || !out.flush())
    {
        report.Fail("listing of " + directory + " could not be written to " + file, code);
        return;
    }
    report.Ok("Listed " + directory + " to " + file);
}

void RunOperation(HINTERNET connection, const std::string& line, Report& report)
{
    const std::vector<std::string> fields = Fields(line);
    const std::string operation = fields.empty() ? std::string() : fields[0];
    if (operation == "2")
    {
        report.Ok("Signed on");
        return;
    }
    if (operation == "0" || operation == "1")
    {
        if (fields.size() < 3)
        {
            report.Fail("operation " + operation + " needs a local and a remote path", ERROR_INVALID_PARAMETER);
            return;
        }
        const std::string& local = fields[1];
        const std::string& remote = fields[2];
        const bool binary = fields.size() < 4 || fields[3] != "0";
        const DWORD flags = INTERNET_FLAG_RELOAD | (binary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
        if (operation == "0")
        {
            // The download replaces the local file only when it is complete.
            if (FtpGetFile(connection, remote.c_str(), local.c_str(), FALSE, FILE_ATTRIBUTE_NORMAL, flags, 0))
                report.Ok("Downloaded " + remote + " to " + local);
            else
            {
                const DWORD code = GetLastError();
                report.Fail("download of " + remote + " to " + local + " failed - " + ErrorText(code), code);
            }
            return;
        }
        if (FtpPutFile(connection, local.c_str(), remote.c_str(), flags, 0))
        {
            report.Ok("Uploaded " + local + " to " + remote);
            return;
        }
        const DWORD code = GetLastError();
        const std::string reason = ErrorText(code);
        // What reached the server of a cut upload goes.
        if (code != ERROR_FILE_NOT_FOUND)
            FtpDeleteFile(connection, remote.c_str());
        report.Fail("upload of " + local + " to " + remote + " failed - " + reason, code);
        return;
    }
    if (operation == "4")
    {
        std::vector<std::string> paths;
        if (!QuotedFields(line.substr(2), paths) || paths.size() != 2)
        {
            report.Fail("operation 4 needs a quoted directory and a quoted listing file", ERROR_INVALID_PARAMETER);
            return;
        }
        ListDirectory(connection, paths[0], paths[1], report);
        return;
    }
    if (operation == "6")
    {
        const std::string command = line.size() > 2 ? line.substr(2) : std::string();
        // The report names the command, then the server's reply to it.
        if (FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, command.c_str(), 0, nullptr))
            report.Ok(command + " " + LastReplyLine());
        else
        {
            const DWORD code = GetLastError();
            report.Fail("command refused - " + ErrorText(code), code);
        }
        return;
    }
    report.Fail("operation " + operation + " is not supported", ERROR_NOT_SUPPORTED);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 9)
    {
        std::fprintf(stderr, "usage: VantrelFTPHelper SYSTEM PORT USER OUTPUT 1 PASSIVE PROTOCOLBITS INPUT "
                             "[KEEPRUNNING]\n");
        return 2;
    }
    const std::string system = argv[1];
    const int port = std::atoi(argv[2]);
    const std::string user = argv[3];
    const std::string output = argv[4];
    const bool passive = std::string(argv[6]) == "1";
    const int bits = std::atoi(argv[7]);
    const std::string input = argv[8];
    const bool keepRunning = argc > 9 && std::string(argv[9]) == "1";
    std::string password;
    std::string address;
    std::string trusted;
    std::getline(std::cin, password);
    std::getline(std::cin, address);
    std::getline(std::cin, trusted);
    if (address.empty())
        address = system;
    // Tests cut the helper's downloads as they cut the workbench's own.
    if (const char* cut = std::getenv("VANTREL_READ_FAILURE_AFTER_BYTES"))
        platform::inet::SetReadFailureAfterBytes(std::atoll(cut));

    Report report;
    std::vector<std::string> lines;
    {
        std::ifstream in(input);
        for (std::string line; std::getline(in, line);)
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                lines.push_back(line);
        }
    }
    std::remove(input.c_str());
    if (bits & (kSsl2Bits | kSsl3Bits))
    {
        report.Fail("protocol bits " + std::to_string(bits) + " ask for SSL 2.0 or 3.0, which are not offered",
                    ERROR_NOT_SUPPORTED);
        report.Write(output);
        return 1;
    }
    HINTERNET session = InternetOpen("VantrelFTPHelper", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    if (session && !trusted.empty())
        InternetSetOption(session, INTERNET_OPTION_TRUSTED_CERTIFICATES, trusted.data(),
                          static_cast<DWORD>(trusted.size()));
    const DWORD flags = INTERNET_FLAG_SECURE | INTERNET_FLAG_NO_CACHE_WRITE | (passive ? INTERNET_FLAG_PASSIVE : 0);
    HINTERNET connection =
        session ? InternetConnect(session, address.c_str(),
                                  static_cast<INTERNET_PORT>(port > 0 && port <= 65535 ? port : INTERNET_DEFAULT_FTP_PORT),
                                  user.c_str(), password.c_str(), INTERNET_SERVICE_FTP, flags, 0)
                : nullptr;
    password.assign(password.size(), '\0');
    if (!connection)
    {
        const DWORD code = GetLastError();
        report.Fail("secure sign-on of " + user + " to " + system + " failed - " + ErrorText(code), code);
        report.Write(output);
        if (session)
            InternetCloseHandle(session);
        return 1;
    }
    report.Ok("Signed on to " + system + " as " + user + " (ssl=1, passive=" + (passive ? "1" : "0") + ")");
    size_t batchLines = 0;
    for (const std::string& line : lines)
        batchLines += IsBatchLine(Fields(line)) ? 1 : 0;
    size_t batchIndex = 0;
    for (const std::string& line : lines)
    {
        const std::vector<std::string> fields = Fields(line);
        if (!IsBatchLine(fields))
        {
            RunOperation(connection, line, report);
            continue;
        }
        RunBatchLine(connection, fields, batchIndex++, batchLines, report);
        if (batchIndex < batchLines)
            report.Write(output);
    }
    if (!report.Write(output))
        return 1;
    if (keepRunning && !report.Failed())
    {
        for (;;)
        {
            std::this_thread::sleep_for(std::chrono::seconds(60));
            if (!FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, "NOOP", 0, nullptr))
                break;
        }
    }
    InternetCloseHandle(connection);
    InternetCloseHandle(session);
    return report.Failed() ? 1 : 0;
}
