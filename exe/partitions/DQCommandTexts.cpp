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
