#include "DQCommandTexts.h"

#include "HostNames.h"
#include "Quoting.h"

#include <QtCore/QString>

#include <algorithm>
#include <set>

namespace DQCommandTexts
{
CString ChangeMode(const CString& option, const CString& path)
{
    return option + " " + ShellWord(path);
}

CString Remove(const CString& path)
{
    return "rm -r " + ShellWord(path);
}

CString Copy(const CString& path, const CString& target)
{
    return "cp -r " + ShellWord(path) + " " + ShellWord(target);
}

CString HostShell(const CString& command)
{
    return "QSYS/QSH CMD(" + ClQuotedValue(command) + ")";
}

bool IsLibraryTarget(bool host, const CString& target)
{
    return host && IsHostObjectName(target);
}

namespace
{
CString FileName(const CString& localPath)
{
    const int slash = std::max(localPath.ReverseFind('\\'), localPath.ReverseFind('/'));
    return slash < 0 ? localPath : localPath.Mid(slash + 1);
}

CString MemberPath(CString name, const CString& library, int nameOption, int position)
{
    name.Trim();
    name.MakeUpper();
    const int dot = name.Find('.');
    CString base = dot < 0 ? name : name.Left(dot);
    const CString type = name.Find(".SAVF") >= 0 ? ".SAVF" : ".FILE";
    if (base.GetLength() > 10)
    {
        if (nameOption == 0)
            base = base.Left(10);
        else if (nameOption == 1)
            base = base.Right(10);
        else if (nameOption == 2)
            base = base.Left(7) + CString::Formatted("%03d", position);
    }
    return "/QSYS.LIB/" + library + ".LIB/" + base + type;
}
} // namespace

CString MakeDirectory(const CString& path)
{
    return "mkdir -p " + ShellWord(path);
}

namespace
{
CString WithoutTrailingSlash(CString path)
{
    if (path.Right(1) == "/")
        path = path.Left(path.GetLength() - 1);
    return path;
}

// The search path with the data path (no trailing "/") added when it lacks it.
CString SearchPathWith(CString searchPath, const CString& dataPath)
{
    if (searchPath.Find(dataPath) < 0)
        searchPath += " " + dataPath;
    return WithoutTrailingSlash(searchPath);
}

std::vector<CString> StartScript(const CString& dataPath, const CString& scriptDir, const CString& searchPath,
                                 const CString& kind, const CString& arguments)
{
    std::vector<CString> commands = {MakeDirectory(dataPath), MakeDirectory(dataPath + kind + "/")};
    commands.push_back(StartScriptCommand(scriptDir, kind, arguments, WithoutTrailingSlash(dataPath) + "/" + kind + "/"));
    commands.push_back(FindScriptCommand(scriptDir, kind, searchPath, dataPath));
    return commands;
}
} // namespace

CString StartScriptCommand(const CString& scriptDir, const CString& kind, const CString& arguments,
                           const CString& directory)
{
    // The script runs its last argument as a command: the directory is a word inside it.
    return scriptDir + "start" + kind + ".sh " + arguments + " " + ShellWord("cd " + ShellWord(directory));
}

CString FindScriptCommand(const CString& scriptDir, const CString& kind, const CString& searchPath,
                          const CString& dataPath)
{
    return scriptDir + "find" + kind + ".sh " + ShellWord(SearchPathWith(searchPath, WithoutTrailingSlash(dataPath)));
}

std::vector<CString> StartNmon(const CString& dataPath, const CString& scriptDir, const CString& searchPath,
                               const CString& interval, const CString& snapshots)
{
    return StartScript(dataPath, scriptDir, searchPath, "nmon", interval + " " + snapshots);
}

std::vector<CString> StartAdvisor(const CString& dataPath, const CString& scriptDir, const CString& searchPath,
                                  const CString& interval, int option)
{
    return StartScript(dataPath, scriptDir, searchPath, "advisor", interval + (option == 1 ? " 2" : " 1"));
}

bool UploadPaths(const std::vector<CString>& localFiles, CString target, bool library, int nameOption,
                 std::vector<CString>& remotePaths, CString& error)
{
    remotePaths.clear();
    if (!library && target.Right(1) != "/")
        target += "/";
    std::set<QString> taken;
    for (size_t i = 0; i < localFiles.size(); ++i)
    {
        const CString name = FileName(localFiles[i]);
        const CString remote =
            library ? MemberPath(name, target, nameOption, static_cast<int>(i)) : target + name;
        if (!taken.insert(remote.Q()).second)
        {
            error = "The files " + name + " and another of the list would both be uploaded as " + remote + ".";
            remotePaths.clear();
            return false;
        }
        remotePaths.push_back(remote);
    }
    return true;
}
} // namespace DQCommandTexts
