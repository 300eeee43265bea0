// The server library's file transfer, QZKMGUI/FTPFILE, and the support tools' upload,
// QZGTOOLS/SNDSUPFIL: a file of the host's IFS put by the host's own FTP client, the
// exchange kept as the rows of QZKMGUI/FTPLOG (column FTPLOG), replaced at each run.
#include "CommandInterpreter.h"

#include "HostClock.h"
#include "HostFtpClient.h"
#include "HostSaveFiles.h"
#include "HostSql.h"
#include "HostStore.h"
#include "QshInterpreter.h"

#include <set>
#include <sstream>

namespace
{
const char* const kFtpLogTable = "\"QZKMGUI/FTPLOG\"";
const char* const kSupportServerPrefix = "SUPPORTSERVER:";

bool HoldsLineBreak(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (value.raw.find_first_of("\r\n") != std::string::npos)
            return true;
    return false;
}

std::string ClientUnquoted(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string FtpTrim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void WriteFtpLog(HostJob& job, const std::string& remoteSystem, const std::string& localFile,
                 const std::string& remoteFile, const HostFtpResult& result, const std::vector<std::string>& lines)
{
    if (!job.store || !HostCatalog::LibraryExists(job.db, "QZKMGUI"))
        return;
    const std::string now = HostClock::Now(*job.store).toString("yyyy-MM-dd-HH.mm.ss.zzz000").toStdString();
    const std::string jobName = FtpTrim(job.number) + "/" + FtpTrim(job.user) + "/" + FtpTrim(job.name);
    HostSql(job.db, (std::string("DELETE FROM ") + kFtpLogTable).c_str()).Run();
    for (const std::string& line : lines)
    {
        const bool error = line.rfind("ERROR", 0) == 0;
        HostSql(job.db, (std::string("INSERT INTO ") + kFtpLogTable +
                         "(LOGTIME, JOBNAME, RMTSYS, DIRECTION, LOCALFILE, REMOTEFILE, BYTES, STATUS, MESSAGE, FTPLOG) "
                         "VALUES(?, ?, ?, 'PUT', ?, ?, ?, ?, ?, ?)")
                            .c_str())
            .Bind(1, now)
            .Bind(2, jobName)
            .Bind(3, remoteSystem.substr(0, 10))
            .Bind(4, localFile.substr(0, 256))
            .Bind(5, remoteFile.substr(0, 256))
            .Bind(6, static_cast<int64_t>(result.bytes))
            .Bind(7, error ? "ERROR" : result.sent ? "OK" : "FAILED")
            .Bind(8, result.reason.substr(0, 256))
            .Bind(9, line.substr(0, 512))
            .Run();
    }
}

// Sends and logs; the outcome names the file and, when it failed, the reason.
CommandOutcome SendAndLog(HostJob& job, HostFtpPut put, const std::string& remoteSystem, const std::string& hostFile,
                          const std::vector<std::string>& subcommands)
{
    std::vector<std::string> lines;
    for (const std::string& subcommand : subcommands)
    {
        if (FtpTrim(subcommand).empty())
            continue;
        const std::string command = HostFtpClient::ProtocolCommand(subcommand, put.binary);
        if (command.empty())
            lines.push_back("ERROR: Subcommand " + FtpTrim(subcommand) + " is not valid; it was not run.");
        else
            put.commands.push_back(command);
    }
    const HostFtpResult result = HostFtpClient::Put(*job.store, put);
    lines.insert(lines.end(), result.log.begin(), result.log.end());
    lines.push_back(result.sent ? "Transfer of " + hostFile + " to " + put.remoteFile + " completed: " +
                                      std::to_string(result.bytes) + " bytes sent."
                                : "ERROR: Transfer of " + hostFile + " to " + put.remoteFile + " failed: " +
                                      result.reason);
    WriteFtpLog(job, remoteSystem, hostFile, put.remoteFile, result, lines);
    if (!result.sent)
    {
        std::string reason = result.reason;
        while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
            reason.pop_back();
        return EscapeOutcome("CPF9898", {"FTP of " + hostFile + " to " + remoteSystem + " failed: " + reason});
    }
    return Completed("CPC9801", {"File " + hostFile + " sent to " + remoteSystem + ", " +
                                 std::to_string(result.bytes) + " bytes"});
}

bool LocalFileOf(HostJob& job, const std::string& hostPath, std::string& local)
{
    std::string error;
    return job.store && QshInterpreter(job.store->IfsRoot()).LocalPath(hostPath, local, error);
}
} // namespace

CommandOutcome CommandInterpreter::FtpFileCommand(const ClCommand& command)
{
    static const std::set<std::string> kKnown = {"RMTSYS", "LCLFIL", "RMTFIL", "USR",  "PWD",    "CMD1", "CMD2",
                                                 "CMD3",   "CMD4",   "CMD5",   "PORT", "SECCNN", "APPID"};
    for (const auto& [keyword, value] : command.keywords)
        if (!kKnown.count(keyword))
            return ParameterError("CPD0043", {keyword});
    for (const char* required : {"RMTSYS", "LCLFIL", "RMTFIL", "USR", "PWD"})
        if (FtpTrim(command.Value(required)).empty())
            return ParameterError("CPD0074", {required});
    if (HoldsLineBreak(command))
        return EscapeOutcome("CPF9898", {"A value of the command holds a line break"});
    HostFtpPut put;
    const std::string security = command.Value("SECCNN").empty() ? "*DFT" : command.Value("SECCNN");
    if (security == "*SSL")
        put.security = HostFtpPut::Security::Explicit;
    else if (security == "*IMPLICIT")
        put.security = HostFtpPut::Security::Implicit;
    else if (security != "*DFT" && security != "*NONE")
        return ParameterError("CPD0071", {security, "SECCNN"});
    const std::string port = command.Value("PORT");
    if (port.empty() || port == "*DFT")
        put.port = put.security == HostFtpPut::Security::Implicit ? 990 : 21;
    else if (port.find_first_not_of("0123456789") != std::string::npos || port.size() > 5 || std::stoi(port) < 1 ||
             std::stoi(port) > 65535)
        return ParameterError("CPD0071", {port, "PORT"});
    else
        put.port = std::stoi(port);
    const std::string remoteSystem = FtpTrim(command.Value("RMTSYS"));
    const std::string hostFile = ClientUnquoted(FtpTrim(command.Value("LCLFIL")));
    if (!LocalFileOf(m_job, hostFile, put.localFile))
        return EscapeOutcome("CPF9898", {"Local file " + hostFile + " not found"});
    put.address = remoteSystem;
    put.remoteFile = ClientUnquoted(FtpTrim(command.Value("RMTFIL")));
    put.user = command.Value("USR");
    put.password = command.Value("PWD");
    std::vector<std::string> subcommands;
    for (const char* keyword : {"CMD1", "CMD2", "CMD3", "CMD4", "CMD5"})
        subcommands.push_back(command.Value(keyword));
    return SendAndLog(m_job, put, remoteSystem, hostFile, subcommands);
}

CommandOutcome CommandInterpreter::SupportFileCommand(const ClCommand& command)
{
    static const std::set<std::string> kKnown = {"FTPTYPE", "INPUT", "SAVEFILE", "IFSFILE",
                                                 "CASENBR", "KVDID", "KVDPWD"};
    for (const auto& [keyword, value] : command.keywords)
        if (!kKnown.count(keyword))
            return ParameterError("CPD0043", {keyword});
    if (HoldsLineBreak(command))
        return EscapeOutcome("CPF9898", {"A value of the command holds a line break"});
    const std::string type = command.Value("FTPTYPE").empty() ? "*SFTP" : command.Value("FTPTYPE");
    if (type != "*SFTP" && type != "*KOLBFTP")
        return ParameterError("CPD0071", {type, "FTPTYPE"});
    const std::string caseNumber = FtpTrim(command.Value("CASENBR"));
    if (caseNumber.empty())
        return ParameterError("CPD0074", {"CASENBR"});
    if (caseNumber.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos)
        return ParameterError("CPD0071", {caseNumber, "CASENBR"});
    const std::string input = command.Value("INPUT").empty() ? "*SAVF" : command.Value("INPUT");
    std::string hostFile;
    std::string name;
    if (input == "*SAVF")
    {
        const ClQualifiedName file = ParseQualifiedName(command.Value("SAVEFILE"));
        const std::string library = file.library == "*LIBL" ? FindObject(file, "*FILE") : file.library;
        if (file.name.empty())
            return ParameterError("CPD0074", {"SAVEFILE"});
        if (library.empty() || !m_job.store || !HostSaveFiles::Exists(*m_job.store, library, file.name))
            return EscapeOutcome("CPF9812", {file.name, library.empty() ? file.library : library});
        hostFile = "/QSYS.LIB/" + library + ".LIB/" + file.name + ".SAVF";
        name = file.name + ".SAVF";
    }
    else if (input == "*IFS")
    {
        hostFile = FtpTrim(command.Value("IFSFILE"));
        if (hostFile.empty())
            return ParameterError("CPD0074", {"IFSFILE"});
        name = hostFile.substr(hostFile.rfind('/') + 1);
    }
    else
        return ParameterError("CPD0071", {input, "INPUT"});
    HostFtpPut put;
    if (!LocalFileOf(m_job, hostFile, put.localFile))
        return EscapeOutcome("CPF9898", {"Local file " + hostFile + " not found"});
    // The server of the type: "address port security" (none, ssl or implicit), the stored
    // id and password after it.
    std::istringstream server(m_job.store->SystemValue(kSupportServerPrefix + type));
    std::string securityWord, storedUser, storedPassword;
    server >> put.address >> put.port >> securityWord >> storedUser;
    std::getline(server >> std::ws, storedPassword);
    if (put.address.empty() || put.port <= 0)
        return EscapeOutcome("CPF9898", {"No support server is configured for " + type});
    put.security = securityWord == "ssl"        ? HostFtpPut::Security::Explicit
                   : securityWord == "implicit" ? HostFtpPut::Security::Implicit
                                                : HostFtpPut::Security::None;
    const std::string id = FtpTrim(command.Value("KVDID"));
    if (id.empty() || id == "*STORED")
    {
        put.user = storedUser;
        put.password = storedPassword;
    }
    else
    {
        put.user = id;
        put.password = command.Value("KVDPWD");
    }
    if (put.user.empty())
        return EscapeOutcome("CPF9898", {"No support id is stored on this system"});
    put.remoteFile = caseNumber + "_" + name;
    return SendAndLog(m_job, put, type, hostFile, {"bin"});
}
