#pragma once
// The host commands that send a save file from one host to another: the server
// library's FTP command with its subcommands, and the library and restore forms that
// depend on the target's disk pool.
#include "CString.h"

#include <utility>
#include <vector>

namespace CollectionTransfer
{
constexpr const char* kPasswordMask = "<password>";

// What the FTP command takes from the dialog besides its files and credentials.
struct FtpSettings
{
    int action = 1;
    bool createSubDir = false;
    // The port and security texts of the dialog's lists.
    CString port = "Default";
    CString security = "Default";
    CString appId;
    // The source's release as a number text ("740").
    CString sourceRelease;
    // An ASP name adds the subcommand that moves the target's FTP job into its group.
    CString asp = "1";
};

// The ASP as the host's commands read it: a number converts to itself (a name to 0);
// 1 to 32 is a system or basic ASP, anything else independent.
// Why a local download path cannot take the files, "" when it can: a path ending in "/" or
// an existing folder is the folder, any other path a file in its folder; a missing folder
// is made.
CString CheckPathWritable(const CString& path);

// The IFS path of a host save file.
CString SavfPath(const CString& library, const CString& file);

bool IsNumberASP(const CString& asp);
bool IsSystemASP(const CString& asp);
// A number or a valid object name: the only texts that go into a command unquoted.
bool IsUsableASP(const CString& asp);

CString PortNumber(const CString& port);
CString SecurityValue(const CString& security);

// QZKMGUI/FTPFILE of one file; empty when a value holds a line break, which no
// parameter can carry. Names with a blank are put in double quotes, every value's
// apostrophes doubled.
CString FTPFileCommand(const FtpSettings& settings, const CString& remoteSystem, CString localFile,
                       CString remoteFile, const CString& user, const CString& password);

CString CreateLibraryCommand(const CString& library, const CString& asp);

// The partition's tar of the paths into the tar file, each a single-quoted shell word;
// empty when a path or the name holds a line break (the shell connection sends one line).
CString TarCommand(const CString& tarFile, const std::vector<CString>& paths);

// What the partition's own ftp client is told to send.
struct PartitionFtp
{
    CString server;
    CString user;
    CString password;
    CString path;
    CString port = "Default";
    CString security = "Default";
    bool createSubDir = false;
    // Full path and file name of each file.
    std::vector<std::pair<CString, CString>> files;
};
// The ftp script's lines: sign-on, the folder, then bin or ascii and a put per file.
std::vector<CString> PartitionFtpScript(const PartitionFtp& ftp);
// The script as one shell line for the partition: each line a single-quoted word that
// printf hands to ftp's input, so that the shell expands nothing of it; empty when a value
// holds a line break.
CString PartitionFtpCommand(const PartitionFtp& ftp);
// The restore parameters that put the objects into the ASP.
CString RestoreParameters(const CString& asp);
} // namespace CollectionTransfer
