#include "ProcessUtil.h"

#include "AppLog.h"
#include "WindowStyles.h"
#include "WindowRouting.h"

#include "ProcessHandles.h"

#include <vector>

namespace
{
constexpr DWORD kProcessRoom = 36024;
constexpr UINT kEndedExitCode = 12;
constexpr DWORD kPathRoom = 260;
const char* const kFunction = "CProcessUtil::EndProcesses";

bool ListProcesses(std::vector<DWORD>& ids)
{
    ids.assign(kProcessRoom, 0);
    DWORD bytes = 0;
    if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes))
        return false;
    ids.resize(bytes / sizeof(DWORD));
    return true;
}

// The upper-cased path of the process's program, "<UNKNOWN>" when none can be read.
CString ImagePath(HANDLE process)
{
    char path[kPathRoom] = {};
    if (GetProcessImageFileName(process, path, kPathRoom) == 0)
        return "<UNKNOWN>";
    CString text(path);
    text.MakeUpper();
    return text;
}

CString FileNameOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// A helper whose parent still runs belongs to a run that goes on; a leftover has lost its
// parent to init or to the user's service manager, which adopts orphans.
bool ParentStillRuns(DWORD processId)
{
    const DWORD parent = platform::GetParentProcessId(processId);
    if (parent <= 1)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, parent);
    if (!process)
        return true;
    const CString name = FileNameOf(ImagePath(process));
    CloseHandle(process);
    return name != "SYSTEMD";
}
} // namespace

CProcessUtil::CProcessUtil(const CString& name) : m_strName(name) {}

CProcessUtil::~CProcessUtil() = default;

bool CProcessUtil::StaysRunning(const CString& fileName)
{
    // "VANTREL_" names the build and set-up tools here, as BUILDER does.
    return fileName == "VANTREL" || fileName.Find("VANTREL.EXE") >= 0 || fileName.Find("BUILDER") >= 0 ||
           fileName.Find("VANTREL_") == 0;
}

bool CProcessUtil::IsProcessRunning(const CString& imageName)
{
    CString name = imageName;
    name.MakeUpper();
    const CString stem = name.Right(4) == ".EXE" ? name.Left(name.GetLength() - 4) : CString();
    std::vector<DWORD> ids;
    if (!ListProcesses(ids))
        return true;
    for (const DWORD id : ids)
    {
        HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
        if (!process)
            continue;
        const CString path = ImagePath(process);
        CloseHandle(process);
        const bool shortForm = name == "VANTRE*.EXE" && path.Find("VANTRE~") >= 0;
        if (shortForm || path.Find(name) >= 0 || (!stem.IsEmpty() && FileNameOf(path) == stem))
            return true;
    }
    return false;
}

bool CProcessUtil::EndProcesses(const CString& pattern, BOOL showMessage)
{
    std::vector<DWORD> ids;
    if (!ListProcesses(ids))
        return true;
    const int star = pattern.Find('*');
    const CString cut = star < 0 ? pattern : pattern.Left(star);
    const DWORD self = GetCurrentProcessId();
    for (const DWORD id : ids)
    {
        if (id == self)
            continue;
        HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
        if (!process)
            continue;
        const CString fileName = FileNameOf(ImagePath(process));
        if (fileName.Find(cut) < 0 || StaysRunning(fileName) || ParentStillRuns(id))
        {
            CloseHandle(process);
            continue;
        }
        const BOOL ended = TerminateProcess(process, kEndedExitCode);
        CloseHandle(process);
        if (ended)
        {
            VANTREL_LOG("Ended leftover process " + CString::Formatted("%lu ", static_cast<unsigned long>(id)) +
                            fileName,
                        LOG_INFO, kFunction);
            continue;
        }
        const CString text = "Unable to end an active " + cut +
                             " instance already running.  To do this manually you can press Ctrl-Alt-Del and go to "
                             "the Task Manager -> processes tab, sort by image name and end any " +
                             cut + " processes listed.";
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        if (showMessage)
            MsgBoxAppWnd(text, MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return false;
    }
    return true;
}
