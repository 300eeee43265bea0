// VantrelFTPHelper: FTP over explicit TLS for the transfer engine.
//   VantrelFTPHelper SYSTEM PORT USER OUTPUT 1 PASSIVE PROTOCOLBITS INPUT [KEEPRUNNING]
// Standard input gives three lines: the password, the server's address and the file of
// trusted certificates (may be empty); the password is never on the command line. INPUT
// holds one operation a line, fields separated by commas: "0,local,remote,binary"
// downloads, "1,local,remote[,binary]" uploads, "2" signs on only, "6,command" sends a raw
// command. The helper deletes INPUT once it has read it and writes its report to OUTPUT;
// every failure is a line "Exception: ..." followed by "ERROR=<code>". With KEEPRUNNING
// "1" it stays signed on afterwards, sending NOOP every 60 seconds, until it is ended or
// the server drops it. Exit code 0 when every operation succeeded, 1 otherwise.
#include "InternetErrors.h"
#include "KernelObjects.h"
#include "WinInet.h"

#include <chrono>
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
    if (operation == "6")
    {
        const std::string command = line.size() > 2 ? line.substr(2) : std::string();
        if (FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, command.c_str(), 0, nullptr))
            report.Ok("Command accepted");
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
    for (const std::string& line : lines)
        RunOperation(connection, line, report);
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
