#include "CollectionTransferCommands.h"

#include "HostNames.h"
#include "Quoting.h"
#include "VantrelPaths.h"
#include "ZebrunHelper.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace
{
CString Quoted(CString value)
{
    value.Replace("'", "''");
    return value;
}

bool HasLineBreak(const CString& value)
{
    return value.Find('\r') >= 0 || value.Find('\n') >= 0;
}

int AspNumber(const CString& asp)
{
    bool ok = false;
    const int number = asp.Q().trimmed().toInt(&ok);
    return ok ? number : 0;
}
} // namespace

namespace CollectionTransfer
{
CString CheckPathWritable(const CString& path)
{
    const bool folder = path.Right(1) == "/" || QFileInfo(path.Q()).isDir();
    const QString directory = folder ? path.Q() : CVantrelPaths::FolderPart(path).Q();
    if (directory.isEmpty() || !QDir().mkpath(directory))
        return "The path specified does not exist and could not be created.";
    if (!QFileInfo(directory).isWritable())
        return CString::Formatted("User lacks authority to write to %s", directory.toLocal8Bit().constData());
    QFile probe(QDir(directory).filePath(QStringLiteral(".vantrel-write-check")));
    if (!probe.open(QIODevice::WriteOnly))
        return CString::Formatted("Unable to write to '%s'.  %s", directory.toLocal8Bit().constData(),
                                  probe.errorString().toLocal8Bit().constData());
    probe.close();
    probe.remove();
    return CString();
}

CString SavfPath(const CString& library, const CString& file)
{
    return "/QSYS.LIB/" + library + ".LIB/" + file + ".SAVF";
}

bool IsNumberASP(const CString& asp)
{
    return AspNumber(asp) != 0;
}

bool IsSystemASP(const CString& asp)
{
    const int number = AspNumber(asp);
    return number >= 1 && number <= 32;
}

bool IsUsableASP(const CString& asp)
{
    return AspNumber(asp) > 0 || IsValidObjectName(asp, false);
}

CString PortNumber(const CString& port)
{
    if (port == "Default")
        return "21";
    if (port == "Secure")
        return "990";
    return port;
}

CString SecurityValue(const CString& security)
{
    if (security == "None")
        return "*NONE";
    if (security == "SSL")
        return "*SSL";
    if (security == "Implicit")
        return "*IMPLICIT";
    return "*DFT";
}

CString FTPFileCommand(const FtpSettings& settings, const CString& remoteSystem, CString localFile,
                       CString remoteFile, const CString& user, const CString& password)
{
    for (const CString* value : std::initializer_list<const CString*>{&remoteSystem, &localFile, &remoteFile, &user,
                                                                     &password, &settings.port})
        if (HasLineBreak(*value))
            return CString();
    // The folder to make is the remote file's own, without the quotes a blank adds.
    const int slash = remoteFile.ReverseFind('/');
    const CString remoteFolder = slash >= 0 ? remoteFile.Left(slash) : CString();
    if (localFile.Find(' ') >= 0)
        localFile = "\"" + localFile + "\"";
    if (remoteFile.Find(' ') >= 0)
        remoteFile = "\"" + remoteFile + "\"";
    CString command = "QZKMGUI/FTPFILE RMTSYS('" + Quoted(remoteSystem) + "') LCLFIL('" + Quoted(localFile) +
                      "') RMTFIL('" + Quoted(remoteFile) + "') ";
    command += "USR('" + Quoted(user) + "') PWD('" + Quoted(password) + "') ";
    command += "CMD1('bin') CMD2('namefmt 1') ";
    if (settings.action != 1 && settings.action != 2 && settings.createSubDir && settings.action != 4)
        command += " CMD4('mkdir \"" + Quoted(remoteFolder) + "\"') ";
    if (settings.action == 3 || settings.action == 4)
        command += "PORT(21) SECCNN(*SSL) ";
    else
    {
        // The port goes in unquoted: only digits pass.
        const CString port = PortNumber(settings.port);
        if (port.IsEmpty() || !port.Q().trimmed().toUInt())
            return CString();
        command += "PORT(" + port.Q().trimmed() + ") SECCNN(" + SecurityValue(settings.security) + ") ";
        CString appId = settings.appId;
        appId.Trim();
        appId.MakeUpper();
        static const QRegularExpression plainName(QStringLiteral("^[A-Z0-9_#@$]+$"));
        if (settings.sourceRelease.Q().toInt() > 710 && plainName.match(appId.Q()).hasMatch())
            command += "APPID(" + appId + ") ";
    }
    if (!IsNumberASP(settings.asp))
        command += " CMD5('QUOTE RCMD SETASPGRP " + Quoted(settings.asp) + "') ";
    return command;
}

CString CreateLibraryCommand(const CString& library, const CString& asp)
{
    const CString form = IsSystemASP(asp) ? "CRTLIB " + library + " ASP(" + asp + ") ASPDEV(*ASP) "
                                          : "CRTLIB " + library + " ASP(*ASPDEV) ASPDEV(" + asp + ") ";
    return form + "  AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ";
}

CString RestoreParameters(const CString& asp)
{
    if (IsSystemASP(asp))
        return "RSTASP(" + asp + ") RSTASPDEV(*SAVASPDEV) ";
    return "RSTASP(*SAVASP) RSTASPDEV(" + asp + ") ";
}

CString TarCommand(const CString& tarFile, const std::vector<CString>& paths)
{
    if (HasLineBreak(tarFile))
        return CString();
    CString list;
    for (const CString& path : paths)
    {
        if (HasLineBreak(path))
            return CString();
        list += ShellWord(path) + " ";
    }
    return "tar -cvf " + ShellWord(tarFile) + " " + list;
}

std::vector<CString> PartitionFtpScript(const PartitionFtp& ftp)
{
    std::vector<CString> lines{"quote USER " + ftp.user, "quote PASS " + ftp.password, "quote site namefmt 1"};
    if (ftp.createSubDir)
        lines.push_back("mkdir " + ftp.path);
    lines.push_back("cd " + ftp.path);
    for (const auto& [fullPath, name] : ftp.files)
    {
        lines.push_back(CZebrunHelper::IsBinaryTransfer(name) ? "bin" : "ascii");
        lines.push_back("type");
        lines.push_back("put " + fullPath + " " + name);
    }
    lines.push_back("bye");
    return lines;
}

CString PartitionFtpCommand(const PartitionFtp& ftp)
{
    if (HasLineBreak(ftp.server))
        return CString();
    CString words;
    for (const CString& line : PartitionFtpScript(ftp))
    {
        if (HasLineBreak(line))
            return CString();
        words += " " + ShellWord(line);
    }
    const bool secure = ftp.port == "Secure" || ftp.port == "990" || ftp.security == "SSL";
    return "printf '%s\\n'" + words + " | ftp -n -v " + (secure ? "-s " : "") + ShellWord(ftp.server);
}
} // namespace CollectionTransfer
