#include "SaveFileTransfer.h"

#include "LastErrorText.h"
#include "Processes.h"
#include "VantrelPreferences.h"
#include "WizardData.h"
#include "WinInet.h"
#include "globals.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// Method names as the settings hold them.
const char* const kWinInet = "WININET (unsecure)";
const char* const kSslActive = "SSL (active)";
const char* const kPscp = "SSH (PSCP.exe)";
const char* const kScp = "SSH (SCP.exe)";

constexpr UINT kIconWarning = 0x30; // MB_ICONWARNING
constexpr UINT kIconError = 0x10;   // MB_ICONERROR

struct Files
{
    CString output;
    CString password;
};

bool WriteText(const CString& path, const CString& text)
{
    QFile file(path.Q());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.ToUtf8()) >= 0;
}

// A file only the user can read, made new so that no earlier file's mode or link is used.
bool WritePrivateFile(const CString& path, const CString& text)
{
    ::unlink(path.GetString());
    const int descriptor = ::open(path.GetString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const QByteArray bytes = text.ToUtf8() + "\n";
    const bool written = ::write(descriptor, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    ::close(descriptor);
    return written;
}

CString Joined(const std::string& program, const std::vector<std::string>& arguments)
{
    CString line(program);
    for (const std::string& argument : arguments)
        line += (argument.find(' ') != std::string::npos ? " \"" + argument + "\"" : " " + argument);
    return line;
}

SaveFileTransferResult Failure(const CString& text, const CString& caption = CString(), UINT icon = 0)
{
    SaveFileTransferResult result;
    result.text = text;
    result.caption = caption;
    result.icon = icon;
    return result;
}

SaveFileTransferResult Success(const CString& text)
{
    SaveFileTransferResult result;
    result.ok = true;
    result.text = text;
    return result;
}

void Log(const SaveFileTransferRequest& request, const CString& line)
{
    if (request.log)
        request.log(line);
}

CString HostAddress(const CString& system)
{
    CString address = CVantrelPreferences::GetConnectionString(system, "IP Address");
    address.Trim();
    return address.IsEmpty() ? system : address;
}

// Runs a secure-copy program to its end with its output in the output file.
bool RunCopy(const std::string& program, const std::vector<std::string>& arguments, const CString& folder,
             const CString& outputPath, CString& output, DWORD& exitCode, CString& startError)
{
    std::string captured;
    exitCode = 0;
    if (program.empty())
    {
        startError = "The program could not be found.";
        return false;
    }
    if (!platform::CaptureProcessOutput(program, arguments, folder.ToStdString(), captured, exitCode))
    {
        startError = GetLastErrorText();
        return false;
    }
    output = CString(captured);
    WriteText(outputPath, output);
    return true;
}

SaveFileTransferResult ByPscp(const SaveFileTransferRequest& request, const CString& localPath, int port)
{
    const CString temp = GetTempDir();
    const bool test = request.threadNumber == 0;
    const CString stem = test ? CString("VantrelRunPSCP") : "RunPSCP" + request.system +
                                                                CString::Formatted("%d", request.threadNumber);
    const CString outputPath = temp + "/" + stem + ".out";
    const CString passwordPath = temp + "/" + stem + ".pw";
    const CString puttyFolder = MapInstallerPath(request.puttyDir);
    const std::string program = platform::FindProgram("pscp", puttyFolder.ToStdString());

    std::vector<std::string> arguments = {"-batch", "-scp"};
    if (port != 0)
        arguments.insert(arguments.end(), {"-P", std::to_string(port)});
    CString hostKey = CVantrelPreferences::GetConnectionString(request.system, "SSHHostKey");
    hostKey.Trim();
    if (!hostKey.IsEmpty())
        arguments.insert(arguments.end(), {"-hostkey", hostKey.ToStdString()});
    CString keyFile = CVantrelPreferences::GetConnectionString(request.system, "SSHKeyFile");
    keyFile.Trim();
    const bool withPassword = keyFile.IsEmpty();
    if (withPassword)
    {
        if (!WritePrivateFile(passwordPath, request.password))
            return Failure("Unable to create batch file " + passwordPath, "SSH connection failed", kIconWarning);
        arguments.insert(arguments.end(), {"-pwfile", passwordPath.ToStdString()});
    }
    else
        arguments.insert(arguments.end(), {"-i", MapInstallerPath(keyFile).ToStdString()});
    arguments.push_back(localPath.ToStdString());
    arguments.push_back((request.user + "@" + request.system + ":" +
                         SaveFileRemotePath(SaveFileRoute::Pscp, request.library, request.saveFile))
                            .ToStdString());

    CString output;
    CString startError;
    DWORD exitCode = 0;
    const bool ran = RunCopy(program, arguments, puttyFolder, outputPath, output, exitCode, startError);
    if (withPassword)
        QFile::remove(passwordPath.Q());
    output = MaskPassword(output, request.password);
    if (!ran)
        return Failure(MaskPassword("Unable to run the batch file " + CString(program.empty() ? "pscp" : program) +
                                        "\r\n\r\n" + startError + ReadLocalTextFile(outputPath),
                                    request.password),
                       "SSH connection failed", kIconWarning);
    // A copy that ended with an error is judged failed too, whatever its output says.
    if (PscpOutputFailed(output) || exitCode != 0)
        return Failure("Transfer failed with: " + output, "SSH transfer failed", kIconWarning);
    Log(request, output);
    return Success(output);
}

SaveFileTransferResult ByScp(const SaveFileTransferRequest& request, const CString& localPath, int port,
                             const CString& sshKeyFile)
{
    const CString temp = GetTempDir();
    const bool test = request.threadNumber == 0;
    const CString stem =
        test ? CString("RunSCP") : "RunSCP" + request.system + CString::Formatted("%d", request.threadNumber);
    const CString outputPath = temp + "/" + stem + ".out";
    const CString remote = SaveFileRemotePath(SaveFileRoute::Scp, request.library, request.saveFile);
    if (request.runHostCommand)
        request.runHostCommand("QSH CMD('rm " + remote + "')");

    std::vector<std::string> arguments = {"-B"};
    if (port != 0)
        arguments.insert(arguments.end(), {"-P", std::to_string(port)});
    CString key = MapInstallerPath(sshKeyFile);
    if (key.Right(4).CompareNoCase(".pub") == 0)
        key = key.Left(key.GetLength() - 4);
    if (!key.IsEmpty())
        arguments.insert(arguments.end(), {"-i", key.ToStdString()});
    arguments.push_back(localPath.ToStdString());
    arguments.push_back((request.user + "@" + request.system + ":" + remote).ToStdString());

    const CString puttyFolder = MapInstallerPath(request.puttyDir);
    CString output;
    CString startError;
    DWORD exitCode = 0;
    const std::string program = platform::FindProgram("scp", puttyFolder.ToStdString());
    if (!RunCopy(program, arguments, puttyFolder, outputPath, output, exitCode, startError))
        return Failure("Unable to run the batch file " + CString(program.empty() ? "scp" : program) + "\r\n\r\n" +
                           startError + ReadLocalTextFile(outputPath),
                       "SSH connection failed", kIconWarning);
    // scp that ended with an error (a refused or unverified host) failed whatever it printed.
    // A copy that worked prints nothing when its output is a file, so an empty output is no
    // failure of its own, also for the test file.
    if (output.Find("Connection refused") >= 0 || exitCode != 0)
        return Failure("Unable to establish SSH connection to system " + request.system + "\r\n\r\n" + output,
                       "SSH connection failed", kIconWarning);
    return Success(output);
}

SaveFileTransferResult ByHelper(const SaveFileTransferRequest& request, const CString& name, int port)
{
    const bool active = IsActiveFtpMethod(request.method);
    const CString mode = active ? "ACTIVE" : "PASSIVE";
    const CString status = "Transferring " + request.localFile + " to " + request.library + "/" + request.saveFile +
                           " on system '" + request.system + "'.  This may take several minutes.  Please wait...";
    if (request.showStatus)
        request.showStatus(status);
    Log(request, "Attempting to establish a " + mode + " mode FTP connection to system " + request.system +
                     " on port " + request.portText);

    const CString temp = GetTempDir();
    const CString suffix =
        request.system + "_" + request.portText + "_" + request.library + "_" + request.saveFile + ".txt";
    const CString inputPath = temp + "/VantrelFTPIn_" + suffix;
    const CString outputPath = temp + "/VantrelFTPOut_" + suffix;
    SaveFileTransferResult failure;
    failure.outputFile = outputPath;
    // The line's fields are split at commas and the lines at line ends: a local path with
    // either would name another remote file.
    if (name.FindOneOf(",\r\n") >= 0 ||
        !WriteText(inputPath,
                   "1," + name + ",/QSYS.LIB/" + request.library + ".LIB/" + request.saveFile + ".SAVF,1\r\n"))
    {
        failure.text = "Unable to create FTP input file " + inputPath;
        failure.caption = "FTP connection failed";
        failure.icon = kIconError;
        return failure;
    }
    QFile::remove(outputPath.Q());

    const std::string program = platform::FindProgram("VantrelFTPHelper", GetProgramDirectory().ToStdString());
    const std::vector<std::string> arguments = {request.system.ToStdString(),
                                                std::to_string(port),
                                                request.user.ToStdString(),
                                                outputPath.ToStdString(),
                                                "1",
                                                active ? "0" : "1",
                                                request.sslProtocolValue.ToStdString(),
                                                inputPath.ToStdString()};
    const CString commandLine =
        MaskPassword("Unable to perform file transfer using the command " +
                         Joined(program.empty() ? "VantrelFTPHelper" : program, arguments) + ". \r\n",
                     request.password);
    const CString trusted = CVantrelPreferences::GetConnectionString(request.system, "SSLTrustedCertificates");
    PROCESS_INFORMATION information;
    if (program.empty() ||
        !platform::StartProcessWithInput(program, arguments, GetProgramDirectory().ToStdString(),
                                         (request.password + "\n" + HostAddress(request.system) + "\n" + trusted + "\n")
                                             .ToStdString(),
                                         information))
    {
        failure.text = commandLine;
        failure.caption = "FTP connection failed";
        failure.icon = kIconError;
        return failure;
    }
    WaitForSingleObject(information.hProcess, INFINITE);
    CloseHandle(information.hProcess);
    const CString output = MaskPassword(ReadLocalTextFile(outputPath), request.password);
    if (HelperOutputFailed(output))
    {
        failure.text = commandLine + output;
        return failure;
    }
    Log(request, output);
    SaveFileTransferResult result = Success(output);
    result.outputFile = outputPath;
    return result;
}

SaveFileTransferResult ByWinInet(const SaveFileTransferRequest& request, const CString& name, int port)
{
    HINTERNET session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    Log(request, "Attempting to establish a PASSIVE mode FTP connection to system " + request.system + " on port " +
                     request.portText);
    HINTERNET connection =
        session ? InternetConnect(session, HostAddress(request.system).GetString(),
                                  static_cast<INTERNET_PORT>(port != 0 ? port : INTERNET_DEFAULT_FTP_PORT),
                                  request.user.GetString(), request.password.GetString(), INTERNET_SERVICE_FTP,
                                  INTERNET_FLAG_PASSIVE, 1)
                : nullptr;
    if (!connection)
    {
        if (session)
            InternetCloseHandle(session);
        return Failure("FATAL ERROR:  FTP connection attempt failed...", "FTP connection failed", kIconError);
    }
    Log(request, "Connection established");
    const CString remote = SaveFileRemotePath(SaveFileRoute::WinInet, request.library, request.saveFile);
    const BOOL put = FtpPutFile(connection, name.GetString(), remote.GetString(), FTP_TRANSFER_TYPE_BINARY, 1);
    const DWORD error = put ? 0 : GetLastError();
    InternetCloseHandle(connection);
    InternetCloseHandle(session);
    if (!put)
    {
        SaveFileTransferResult failure =
            Failure("Unable to send file " + name + " to remote path " + remote + " \r\n" +
                        CString(platform::inet::LastErrorText(error)),
                    "Transfer failed", kIconError);
        failure.putFailed = true;
        return failure;
    }
    const CString done = "File transferred successfully";
    if (request.showStatus)
        request.showStatus(done);
    Log(request, done);
    return Success(done);
}
} // namespace

SaveFileRoute SaveFileRouteOf(const CString& method)
{
    if (method == kPscp)
        return SaveFileRoute::Pscp;
    if (method == kScp)
        return SaveFileRoute::Scp;
    if (method == kWinInet)
        return SaveFileRoute::WinInet;
    return SaveFileRoute::FtpsHelper;
}

bool IsActiveFtpMethod(const CString& method)
{
    return method == kSslActive;
}

int TransferPortNumber(const CString& portText)
{
    bool ok = false;
    const int port = portText.Q().trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : 0;
}

CString SaveFileRemotePath(SaveFileRoute route, const CString& library, const CString& saveFile)
{
    switch (route)
    {
    case SaveFileRoute::Pscp:
        return "/qsys.lib/" + library + ".lib/" + saveFile + ".file";
    case SaveFileRoute::Scp:
    {
        CString path = "/qsys.lib/" + library + ".lib/" + saveFile + ".file";
        return path.MakeUpper();
    }
    case SaveFileRoute::FtpsHelper:
        return "/QSYS.LIB/" + library + ".LIB/" + saveFile + ".SAVF";
    case SaveFileRoute::WinInet:
        break;
    }
    return "/QSYS.LIB/" + library + ".LIB/" + saveFile + ".savf";
}

bool IsTransferObjectName(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > 10)
        return false;
    for (const QChar ch : name.Q())
        if (ch.isSpace() || ch == '\'' || ch == '"' || ch == '/' || ch == '\\' || ch == ':' || ch == '@' ||
            ch.category() == QChar::Other_Control || (ch == '-' && name.Q().startsWith(ch)))
            return false;
    return true;
}

bool PscpOutputFailed(const CString& output)
{
    return (output.Find("The server's host key is not cached") >= 0 && output.Find("100%") < 0) ||
           output.Find("Connection abandoned") >= 0 || output.Find("is not recognized") >= 0;
}

bool HelperOutputFailed(const CString& output)
{
    return output.IsEmpty() || output.Find("Exception") >= 0;
}

CString MaskPassword(CString text, const CString& password)
{
    if (!password.IsEmpty())
        text.Replace(password, CString("<password>"));
    return text;
}

bool CheckSaveFileDigest(const CString& folder, const CString& name, CString& reason)
{
    QFile sums(folder.Q() + QStringLiteral("/SHA256SUMS"));
    if (!sums.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        reason = "The save file " + name + " cannot be checked: " + folder + " holds no SHA256SUMS";
        return false;
    }
    QByteArray expected;
    QTextStream lines(&sums);
    while (!lines.atEnd())
    {
        const QString line = lines.readLine().trimmed();
        const int blank = line.indexOf(QLatin1Char(' '));
        if (blank <= 0)
            continue;
        QString listed = line.mid(blank).trimmed();
        if (listed.startsWith(QLatin1Char('*')))
            listed.remove(0, 1);
        if (listed.compare(name.Q(), Qt::CaseInsensitive) == 0)
            expected = line.left(blank).toLatin1().toLower();
    }
    if (expected.isEmpty())
    {
        reason = "The save file " + name + " is not listed in the image's SHA256SUMS";
        return false;
    }
    QFile file(folder.Q() + QLatin1Char('/') + name.Q());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
    {
        reason = "The save file " + name + " cannot be read in " + folder;
        return false;
    }
    if (hash.result().toHex() != expected)
    {
        reason = "The save file " + name + " does not match the image's SHA256SUMS";
        return false;
    }
    return true;
}

SaveFileTransferRequest TransferRequestFromSettings(const CWizardData& settings, const CString& system,
                                                    const CString& localFile, const CString& library,
                                                    const CString& saveFile, int threadNumber)
{
    SaveFileTransferRequest request;
    request.system = system;
    request.localFile = localFile;
    request.library = library;
    request.saveFile = saveFile;
    request.threadNumber = threadNumber;
    request.user = settings.m_strUser;
    request.password = settings.m_strPassword;
    request.method = settings.m_strTransferMethod;
    request.portText = settings.m_strTransferPort;
    request.sslProtocolValue = settings.GetSSLProtocolValue();
    request.puttyDir = settings.m_strPuttyDir;
    request.sshKeyFile = settings.m_strSSHKeyFile;
    request.installFrom = settings.m_nInstallFrom;
    request.installFromPath = settings.m_strInstallFromPath;
    return request;
}

SaveFileTransferResult TransferSaveFileByMethod(const SaveFileTransferRequest& request)
{
    // These enter the copy programs' arguments and the host paths: a blank, quote, "/", ":",
    // "@" or a leading "-" could change what runs or where the file goes.
    for (const CString* name : {&request.system, &request.library, &request.saveFile, &request.user})
        if (!IsTransferObjectName(*name))
            return Failure("Unable to transfer the save file: '" + *name + "' is not a valid name",
                           "FTP connection failed", kIconError);
    const bool test = request.localFile.Find("FTPTEST") >= 0;
    const CString folder =
        request.installFrom == 0 || request.installFrom == 4 ? GetTempDir() : MapInstallerPath(request.installFromPath);
    // An absolute path, so that no name can read as an option of the copy programs.
    const CString localPath(QFileInfo(test ? request.localFile.Q() : (folder + "/" + request.localFile).Q())
                                .absoluteFilePath());
    if (!test && request.installFrom != 0 && request.installFrom != 4)
    {
        CString reason;
        if (!CheckSaveFileDigest(folder, request.localFile, reason))
            return Failure(reason, "Transfer failed", kIconError);
    }
    const int port = TransferPortNumber(request.portText);
    switch (SaveFileRouteOf(request.method))
    {
    case SaveFileRoute::Pscp:
        return ByPscp(request, localPath, port);
    case SaveFileRoute::Scp:
        return ByScp(request, localPath, port, request.sshKeyFile);
    case SaveFileRoute::WinInet:
        return ByWinInet(request, localPath, port);
    case SaveFileRoute::FtpsHelper:
        break;
    }
    return ByHelper(request, localPath, port);
}
