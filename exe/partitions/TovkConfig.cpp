#include "TovkConfig.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "ConnectionListHost.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PartitionTexts.h"
#include "QueueMessages.h"
#include "QueueViewLink.h"
#include "ShutdownEvent.h"
#include "ThreadHelpers.h"
#include "TovkDialogIds.h"
#include "TovkRebuildDBDlg.h"
#include "TovkTables.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <memory>

std::atomic<bool> CTovkConfig::m_bCaptureRunning{false};

namespace
{
constexpr int kCaptureComponent = 3;

const char* const kConsoleCommands[] = {"lssyscfg -r sys", "lstovk -v", "lstovk  -V", "lstovk -b",
                                        "lstovk -l",       "lstovk -n", "lstovk -r"};
// Each managed system's commands: the text before and after its name.
const struct
{
    const char* before;
    const char* after;
} kSystemCommands[] = {
    {"lshwres -r mem -m ", " --level sys"},
    {"lshwres -r proc -m ", " --level sys"},
    {"lslic -t syspower -m ", ""},
    {"lshwres -r mempool -m ", ""},
    {"lshwres -r mem -m ", " --level lpar"},
    {"lshwres -r proc -m ", " --level lpar"},
    {"lssyscfg -r lpar -m ", ""},
    {"lshwres -r procpool -m ", ""},
    {"lshwres -r io --rsubtype slot -m ", ""},
    {"lshwres -r virtualio --rsubtype vswitch -m ", ""},
    {"lshwres -r virtualio --rsubtype scsi -m ", ""},
    {"lshwres -r virtualio --rsubtype fc -m ", " --level lpar"},
    {"lshwres -r virtualio --rsubtype eth -m ", " --level lpar"},
};
} // namespace

CTovkConfig::CTovkConfig(const CString& system) : CPartitionHelper(nullptr, system, kCaptureComponent, FALSE) {}

TovkCaptureParms& CTovkConfig::Parameters()
{
    static TovkCaptureParms parms;
    return parms;
}

CString CTovkConfig::HostProgramText(const CString& console, const CString& filter)
{
    return PadOrTruncate(console, 65) + PadOrTruncate(filter, 200);
}

CString CTovkConfig::HostProgramCall(const TovkCaptureParms& parms)
{
    return "CALL QZKMHWCRTC (" + TovkTables::Literal(parms.m_strSchema) + ", " +
           TovkTables::Literal(parms.m_strCollection) + ", " +
           TovkTables::Literal(HostProgramText(parms.m_strConsole, parms.m_strFilter)) + ")";
}

CString CTovkConfig::ConsoleWord(const CString& name)
{
    if (name.FindOneOf(" \t\"'\\;|&$`()<>*?[]{}~#!") < 0)
        return name;
    CString word = "\"";
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const QChar ch = name[i];
        // Within double quotes the shell still reads these.
        if (ch == '"' || ch == '\\' || ch == '$' || ch == '`')
            word += '\\';
        word += ch;
    }
    return word + "\"";
}

CString CTovkConfig::ImportCommand(const CString& folder, const CString& collection)
{
    return "import " + folder + ", " + collection;
}

void CTovkConfig::BuildCommandList(std::vector<CString>& commands) const
{
    for (const char* command : kConsoleCommands)
        commands.emplace_back(command);
    for (const CString& system : m_vecManagedSystems)
        for (const auto& command : kSystemCommands)
            commands.push_back(CString(command.before) + ConsoleWord(system) + command.after);
}

bool CTovkConfig::BuildTovkDB(const TovkCaptureParms& parms)
{
    SetSystem(parms.m_strConsole);
    m_iAnalysisDBType = parms.m_iAnalysisDBType;
    if (parms.m_iAnalysisDBType != 0)
        return false;
    CVantrelQueryDefinition definition(parms.m_strAnalysisSystem, CString(), CString(), CString());
    {
        CODBCDataManager manager(&definition, nullptr, TRUE, parms.m_iAnalysisDBType, parms.m_strSchema, FALSE, FALSE,
                                 nullptr, nullptr, TRUE);
        if (!manager.ExecuteSQLStatement(HostProgramCall(parms), FALSE))
            return false;
    }
    SetManagedSystems(parms.m_strFilter, false);
    const CString folder = GetTovkDir();
    CString inputFile = GetTempDir() + "BuildTovkDB.txt";
    CString outputFile = inputFile;
    const bool connected = GetConnectionListHost().IsSSHConnectionAvailable(parms.m_strConsole) != nullptr;
    std::vector<CString> commands;
    BuildCommandList(commands);
    if (!connected)
        return false;
    SetConsoleCaptureFolder(folder);
    RunSSHCommands(commands, inputFile, outputFile, false, false, false, 2, false, true);
    CRemoteCommand::AddCommand(parms.m_strConsole, ImportCommand(folder, parms.m_strCollection),
                               "Collection " + parms.m_strCollection + " created", COMMAND_KIND_IMPORT);
    return true;
}

void CTovkConfig::CollectTovkConfig(const CString& system)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (m_bCaptureRunning)
    {
        MsgBox(appWnd,
               "The Tovk rebuild process is already running.  Cannot start another rebuild until it has finished.",
               MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CTovkConfig::CollectTovkConfig");
    CTovkRebuildDBDlg dialog(system, GetComponentType(), dynamic_cast<CWnd*>(appWnd), TovkDialogIds::kRebuildDBDialog);
    if (dialog.DoModal() != IDOK)
        return;
    CRemoteCommand::AddCommand(system, CString(), "Started Tovk configuration capture... please wait.",
                               COMMAND_KIND_NOTE);
    CRemoteCommand::StartThread();
    dialog.GetCaptureParameters(&Parameters());
    if (IQueueViewLink* link = GetQueueViewLink(); appWnd && link && !link->GetRemoteCmdStatusFrame())
        link->CreateRemoteCmdStatusView();
    StartAutoDeleteThread(&CTovkConfig::CaptureThread, &Parameters());
}

UINT CTovkConfig::CaptureThread(LPVOID parameters)
{
    const auto* parms = static_cast<const TovkCaptureParms*>(parameters);
    if (!parms || WaitForShutdown(0))
        return 1;
    const ULONGLONG start = GetTickCount64();
    m_bCaptureRunning = true;
    auto helper = std::make_unique<CTovkConfig>(parms->m_strConsole);
    const bool built = helper->BuildTovkDB(*parms);
    CString text =
        built ? "The Tovk configuration capture has been queued for system " + parms->m_strConsole + " to collection " +
                    parms->m_strCollection + "."
              : "Errors occurred while building the Tovk configuration for system " + parms->m_strConsole + ".";
    text += " (" + FormatDouble(static_cast<double>(GetTickCount64() - start) / 1000.0, 2) + " seconds)";
    CRemoteCommand::AddCommand(parms->m_strConsole, CString(), text, COMMAND_KIND_NOTE);
    CRemoteCommand::StartThread();
    // The worker starts only on the user-interface thread: the main window starts it for
    // the entries left waiting.
    if (const HWND appWnd = GetAppWndHwnd())
        PostMessage(appWnd, WM_VANTREL_QUEUE_ENDED, 1, 0);
    m_bCaptureRunning = false;
    return 0;
}
