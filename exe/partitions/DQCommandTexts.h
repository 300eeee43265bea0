#pragma once
// The command lines the partition-data views put together: change mode, remove and copy on
// a partition's shell or the host's QShell, and the remote paths of an upload from the PC.
// Every path and target is one single-quoted shell word; a shell command inside a host CL
// command is a CL literal, its apostrophes doubled.
#include "CString.h"

#include <vector>

namespace DQCommandTexts
{
// "chmod ug+r" and the path as one shell word.
CString ChangeMode(const CString& option, const CString& path);
// "rm -r" and the path.
CString Remove(const CString& path);
// "cp -r", the path and the target.
CString Copy(const CString& path, const CString& target);
// The shell command run by the host's QShell: QSYS/QSH CMD('...').
CString HostShell(const CString& command);

// A target of an upload to a host that is a library name (valid, upper case); any other
// target is a directory.
bool IsLibraryTarget(bool host, const CString& target);
// The remote path of each local file (a Windows or workstation path): in a directory the
// name keeps its case; in a library the name becomes a member ".FILE" (".SAVF" for a save
// file) whose base is cut to 10 characters by the name option (0 the first ten, 1 the last
// ten, 2 the first seven and the file's position written with three digits, other values
// keep it long). FALSE, with the reason, when two files would get the same remote path.
bool UploadPaths(const std::vector<CString>& localFiles, CString target, bool library, int nameOption,
                 std::vector<CString>& remotePaths, CString& error);
// The four commands that start nmon (interval seconds, snapshots) or the advisor script
// (interval, option 0 or 1) on a partition: the data directories made, the start script with
// the cd into its directory, the find script over the search path (which gains the data path
// when it lacks it).
std::vector<CString> StartNmon(const CString& dataPath, const CString& scriptDir, const CString& searchPath,
                               const CString& interval, const CString& snapshots);
std::vector<CString> StartAdvisor(const CString& dataPath, const CString& scriptDir, const CString& searchPath,
                                  const CString& interval, int option);
// "mkdir -p" and the path as one shell word.
CString MakeDirectory(const CString& path);
// A start script ("start" + kind + ".sh") with its arguments and, as its last word, the
// change into the directory it runs in.
CString StartScriptCommand(const CString& scriptDir, const CString& kind, const CString& arguments,
                           const CString& directory);
// The find script of the kind over the search path, which gains the data path (without
// its trailing "/") when it lacks it.
CString FindScriptCommand(const CString& scriptDir, const CString& kind, const CString& searchPath,
                          const CString& dataPath);
} // namespace DQCommandTexts
