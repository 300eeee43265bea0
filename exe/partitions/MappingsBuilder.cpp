#include "MappingsBuilder.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CoreMessages.h"
#include "ESStrWizSelectSysMgrDlg.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "IFSFiles.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PartitionTexts.h"
#include "ProgramRunner.h"
#include "Registry.h"
#include "RemoteCommand.h"
#include "ServerLibraryValues.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include <climits>

namespace
{
struct RuntimeKey
{
    const char* path;
    REGSAM view;
};
const RuntimeKey kRuntimeKeys[] = {
    {"SOFTWARE\\JavaSoft\\Java Runtime Environment", KEY_WOW64_64KEY},
    {"SOFTWARE\\WOW6432Node\\JavaSoft\\Java Runtime Environment", KEY_WOW64_32KEY},
    {"SOFTWARE\\Ombrin\\JRE", KEY_WOW64_64KEY},
};
constexpr DWORD kNameChars = 256;
constexpr const char* kCaption = "KVD Vantrel for Halvos";
// The direct call's text buffer: the text and its zero byte.
constexpr int kParmBuffer = 255;
// USRI0300: the offset and length of the home directory's structure; in it the path's
// byte length and its first character.
constexpr int kHomeOffset = 600;
constexpr int kHomeLength = 604;
constexpr int kPathLength = 16;
constexpr int kPathStart = 32;
constexpr int kHomeMaxBytes = 999;
constexpr int kLoadStateOffset = 63;
// A line of the system-manager list holds at most this many bytes and its line feed.
constexpr int kManagerLineSpan = 500;

CString Quoted(const CString& word)
{
    return "'" + word + "'";
}

CString Doubled(CString text)
{
    text.Replace("'", "''");
    return text;
}

CString TrimUpperText(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}

// True when the candidate's numbers are greater than the best's at the first place they differ.
bool IsNewer(const CString& candidate, const CString& best)
{
    const std::array<int, 4> a = ParseVersionNumbers(candidate);
    const std::array<int, 4> b = ParseVersionNumbers(best);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] > b[i];
    return false;
}
} // namespace

std::array<int, 4> ParseVersionNumbers(const CString& version)
{
    std::array<int, 4> numbers{0, 0, 0, 0};
    size_t stored = 0;
    long long buffer = 0;
    bool digits = false;
    const auto store = [&]
    {
        numbers[stored++] = static_cast<int>(buffer);
        buffer = 0;
        digits = false;
    };
    for (int i = 0; i < version.GetLength() && stored < numbers.size(); ++i)
    {
        const char c = version[i].toLatin1();
        if (c >= '0' && c <= '9')
        {
            // A run of digits too long for a number stays at the largest one.
            buffer = buffer * 10 + (c - '0');
            if (buffer > INT_MAX)
                buffer = INT_MAX;
            digits = true;
        }
        else if ((c == '.' || c == '_') && digits)
            store();
    }
    if (digits && stored < numbers.size())
        store();
    return numbers;
}

void CMappingsBuilder::AddToLog(const CString& text)
{
    CVantrelLog::AddToLog(text, LOG_DEBUG, "mappingsBuilder", __LINE__, "CMappingsBuilder::AddToLog");
    m_strRunLog += text + "\r\n";
}

BOOL CMappingsBuilder::RunAndLog(const CString& command, int* exitCode, const CString& logText, const CString& input)
{
    int code = -1;
    if (exitCode)
        *exitCode = -1;
    if (!m_process.Run(command, CString(), SW_HIDE, &code, TRUE, input))
        return FALSE;
    if (exitCode)
        *exitCode = code;
    AddToLog(logText.IsEmpty() ? command : logText);
    AddToLog(CString::Formatted("rc=%d", code));
    AddToLog(m_process.m_strOutput);
    return TRUE;
}

CString CMappingsBuilder::KeyToolExitText(int code, const CString& managerHost)
{
    switch (code)
    {
    case 1:
        return "Internal error: Incorrect number of parameters passed to ViVaroZuvi.jar or unhandled java exception "
               "in ViVaroZuvi.jar.";
    case 2:
        return "Unable to connect to the system manager " + managerHost +
               ".\r\nProbable causes:\r\n1.  The System manager is not really connected.\r\n"
               "2.  A firewall is blocking access.\r\n3.  You may need to reconfigure your Halvos so that the primary "
               "host name for the System Manager is fully qualified in the TCP configuration records.\r\n"
               "4.  You may need to add the domain of the System Manager to your PC's TCP/IP list of DNS suffixes.";
    case 3:
        return "Authentication failed.  The user id and/or password are not correct.";
    case 4:
        return "Internal error: Error opening session for remote command execution in ViVaroZuvi.jar.";
    case 5:
        return "Internal error: Error issuing the mkauthkeys ?r command.";
    case 6:
        return "Internal error: Error issuing the mkauthkeys ?a command.";
    default:
        return CString::Formatted("Internal error: Unexpected return code %d when calling ViVaroZuvi.jar.", code);
    }
}

CString CMappingsBuilder::FindNewestJavaVersion()
{
    CString best;
    for (const RuntimeKey& runtime : kRuntimeKeys)
    {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, runtime.path, 0, KEY_READ | runtime.view, &key) != ERROR_SUCCESS)
            continue;
        for (DWORD index = 0;; ++index)
        {
            char name[kNameChars] = {};
            DWORD length = kNameChars;
            if (RegEnumKeyEx(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            const CString candidate(name);
            if (best.IsEmpty())
                best = candidate;
            else if (candidate != best && IsNewer(candidate, best))
                best = candidate;
        }
        RegCloseKey(key);
    }
    return best;
}

CString CMappingsBuilder::GetLocalJavaVersion()
{
    static CString version("UNKNOWN");
    static bool looked = false;
    if (looked)
        return version;
    looked = true;
    const CString best = FindNewestJavaVersion();
    if (best.IsEmpty())
    {
        VANTREL_LOG("No Java version found in any registry path", LOG_DEBUG, "CMappingsBuilder::GetLocalJavaVersion");
        return version;
    }
    version = best;
    VANTREL_LOG("Found Java version in registry: " + best, LOG_DEBUG, "CMappingsBuilder::GetLocalJavaVersion");
    return version;
}

CMappingsBuilder::CMappingsBuilder(CWnd* owner, const CString& system) : m_pOwnerWnd(owner), m_strSystem(system)
{
    if (!m_pOwnerWnd)
        m_pOwnerWnd = dynamic_cast<CWnd*>(GetAppWnd());
    m_strJobD = CVantrelPreferences::GetString("SBMJOB_JOBD", "RUZEDUD");
    m_strJobDLib = CVantrelPreferences::GetString("SBMJOB_JOBD_LIB2", "QZKMGUI");
    m_strSbmUser = CVantrelPreferences::GetString("SBMJOB_USER", "*CURRENT");
    m_strSysLibl = CVantrelPreferences::GetString("SBMJOB_SYSLIBL", "*CURRENT");
    m_strCurLib = CVantrelPreferences::GetString("SBMJOB_CURLIB", "*CURRENT");
    m_strInlLibl = CVantrelPreferences::GetString("SBMJOB_INLLIBL", "*CURRENT");
    m_strAlwMltThd = CVantrelPreferences::GetString("SBMJOB_ALWMLTTHD", "*JOBD");
    m_strSplfAcn = CVantrelPreferences::GetString("SBMJOB_SPLFACN", "*CURRENT");
    if (m_strSystem.IsEmpty())
        return;
    m_strUserID = CVantrelPreferences::GetConnectionString(m_strSystem, "User ID", FALSE);
    std::vector<CString> words;
    if (ReadJobQueueDataArea(m_strSystem, Window(), &words) && words.size() == 4)
    {
        m_strJobQueueLib = words[2];
        m_strJobQueue = words[3];
    }
}

IVantrelWindow* CMappingsBuilder::Window() const
{
    if (auto* window = dynamic_cast<IVantrelWindow*>(m_pOwnerWnd))
        return window;
    return dynamic_cast<IVantrelWindow*>(GetAppWnd());
}

CVantrelRPC* CMappingsBuilder::Connection()
{
    CString error;
    return CVantrelRPCMgr::GetConnection(m_strSystem, m_pOwnerWnd, error, 0);
}

CString CMappingsBuilder::QualifiedTable() const
{
    return m_strLibrary + "/QAZKMCORR_" + m_strTableName;
}

CString CMappingsBuilder::ReturnCodeText(int code)
{
    static const std::pair<int, const char*> kTexts[] = {
        {1, "The Version.Release.Modification was requested via the ?version? keyword."},
        {2, "No virtual disks were found that were connected."},
        {1001, "Incorrect syntax specified on the call of the program."},
        {1002, "The user?s home directory as specified in the user?s profile is not a directory."},
        {1003, "Could not create the user?s home directory."},
        {1004, "Could not create the ~/QKVD directory."},
        {1005, "Could not create the ~/QKVD/Vantrel directory."},
        {1006, "Could not make the ~/.ssh directory."},
        {1007, "OpenSSH is not installed."},
        {1008, "The OpenSSH key pair could not be created."},
        {1009, "No active System manager could be found."},
        {1010, "Could not create the SQL Table."},
        {1011, "An error occurred getting addressability to the user space."},
        {1012, "An error occurred creating the user space."},
        {10001, "Could not get the user?s UID."},
        {10002, "Could not get information on the user?s home directory from the user?s profile."},
        {10003, "Could not get information on the user?s home directory from the file system."},
        {10004, "Could not get information on the current directory from the file system."},
        {10005, "Could not get information on the ~/QKVD directory from the file system."},
        {10006, "Could not get information on the ~/QKVD/Vantrel directory from the file system."},
        {10007, "Could not get information about OpenSSH from the file system."},
        {10008, "Could not create the SQL Template Table."},
        {10009, "Could not create the SQL Table Alias."},
        {10010, "Could not insert a row into the SQL Table."},
        {10011, "Could not change the current directory to the user's home directory."},
        {10012, "Could not fetch a row from the SQL Table."},
    };
    for (const auto& [value, text] : kTexts)
        if (value == code)
            return text;
    return CString();
}

int CMappingsBuilder::AddCorrelation()
{
    CVantrelRPC* session = Connection();
    if (!CVantrelRPC::IsValid(session))
        return 0;
    if (!LibraryExists(session, "QICU"))
    {
        MsgBox(Window(),
               "Library QICU not found.  4105QH7 39 Halvos - International Components for Unicode must be installed "
               "on the Halvos before using this function.",
               MB_OK | MB_ICONINFORMATION, "Library QICU not found");
        return 0;
    }
    m_strRunLog.Empty();
    const int result = AddCorrelationHelper();
    const CString path = GetTempDir() + "GUI_AddCorrelation.txt";
    WriteStringToFile(path, m_strRunLog, false);
    if (result == 1)
        return 1;
    if (result == 2)
        return 0;
    const int answer =
        MsgBox(Window(),
               "The Create Disk Mapping function failed.  Would you like to view the logfile " + path + " now?",
               MB_YESNO | MB_ICONQUESTION, kCaption);
    if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
        return 0;
    return RunProcess("notepad.exe", {path}, CString(), SW_SHOW, nullptr) ? 1 : 0;
}

int CMappingsBuilder::AddCorrelationHelper()
{
    bool installed = false;
    for (const char* release : {"*CUR", "*PRV", "*ONLY"})
        if (GetProductLoadState(release) == "90")
        {
            installed = true;
            break;
        }
    if (!installed)
    {
        MsgBox(Window(),
               "A required LPP on the Halvos " + m_strSystem +
                   " was not found or not loaded correctly at the current or previous release.  'OpenSSH, OpenSSL, "
                   "zlib' - 4163NB3 option 1 is required.",
               MB_OK | MB_ICONINFORMATION, "OpenSSH not installed");
        return 0;
    }
    const CString prefix =
        CVantrelPreferences::GetInt("IncludeVerboseDiskMappingMessages", 0) == 1 ? "'verbose' " : "";
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CMappingsBuilder::AddCorrelationHelper");
    {
        CESStrWizSelectSysMgrDlg dialog(m_pOwnerWnd, m_strSystem, CString(), CString());
        if (dialog.DoModal() != IDOK)
            return 2;
        m_strTableName = TrimUpperText(dialog.m_strTableName);
        m_strLibrary = TrimUpperText(dialog.m_strLibName);
    }
    CVantrelRPC* session = Connection();
    if (!CVantrelRPC::IsValid(session))
        return 0;
    m_strRunLog.Empty();
    AddToLog("Entered CMappingsBuilder::AddCorrelation()");
    CString parms = prefix + "'prep' " + Quoted(QualifiedTable());
    const CString report = ReportFile();
    const CString remove = "RMVLNK OBJLNK('" + report + "')";
    if (session->RunCommand(m_strSystem, remove) == 0)
        AddToLog("SUCCESS: " + remove);
    else
    {
        AddToLog("ERROR: " + remove + " failed");
        for (int i = 0; i < session->GetHostMessageCount(); ++i)
            AddToLog("  " + session->GetHostMessageText(i));
    }
    for (;;)
    {
        const int rc = CallCorrPgm(parms, FALSE);
        if (rc == 101)
        {
            const int answer =
                MsgBox(Window(), "Home directory does not exist, create it now?", MB_YESNO | MB_ICONQUESTION, kCaption);
            if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
                return LogRemoteFile(report, 2);
            parms = prefix + "'prep' 'mkdir' " + Quoted(QualifiedTable());
            continue;
        }
        if (rc == -1)
            return LogRemoteFile(report, 0);
        if (rc <= 0)
        {
            const CString name = PadOrTruncate(MakeTimeBasedObjectName("T", FALSE), 10);
            m_strUserSpace = name + "QZKMGUI";
            parms.Replace("'prep' ", "'usrspc' 'QZKMGUI/" + name + "' ");
            CallCorrPgm(parms, TRUE);
            return LogRemoteFile(report, 1);
        }
        // Codes 102 to 105 ask for the user's key on a system manager: no key set-up here,
        // so they end the run as every other code does.
        const CString message = ReturnCodeText(rc);
        AddToLog(message);
        AddToLog("rc = " + IntToString(rc));
        MsgBox(Window(), message + "\r\n\r\nrc = " + IntToString(rc), MB_OK | MB_ICONINFORMATION, kCaption);
        return LogRemoteFile(report, 0);
    }
}

int CMappingsBuilder::CallCorrPgm(const CString& parms, BOOL submit)
{
    AddToLog("Entered CMappingsBuilder::CallCorrPgm(" + parms + ")");
    IVantrelWindow* window = Window();
    BeginWaitCursorOnUIThread(window);
    struct WaitEnd
    {
        IVantrelWindow* window;
        ~WaitEnd() { EndWaitCursorOnUIThread(window); }
    } waitEnd{window};
    CVantrelRPC* session = Connection();
    if (!CVantrelRPC::IsValid(session))
        return -1;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    session->RunCommand(m_strSystem, "QSYS/CRTDTAARA DTAARA(QZKMGUI/DISKMAPCMD) TYPE(*CHAR) LEN(2000) TEXT('Saves "
                                     "the last executed disk mapping CL cmd')");
    CString command;
    if (submit)
    {
        const CString create = "CREATE TABLE " + QualifiedTable() + "( TEMP CHAR(1))";
        AddToLog(create);
        CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, window, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.ExecuteSQLStatement(create, TRUE))
            AddToLog(manager.m_strStatementError);
        const CString inner = "CALL PGM(QZKMGUI/QZKMESCORR) PARM(" + Doubled(parms) + ")";
        command = "QSYS/SBMJOB CMD(CALL PGM(QZKMGUI/QZKMESRUNC) PARM('" + PadOrTruncate(inner, 300) + "' '" +
                  PadOrTruncate(m_strUserSpace, 20) + "' '" + PadOrTruncate("QAZKMCORR_" + m_strTableName, 128) +
                  "' '" + PadOrTruncate(m_strLibrary, 10) + "')) JOB(" + m_strJobName + ") JOBD(" + m_strJobDLib +
                  "/" + m_strJobD + ") JOBQ(" + m_strJobQueueLib + "/" + m_strJobQueue +
                  ") RTGDTA(*JOBD) CNTRYID(US) CCSID(37)  USER(" + m_strSbmUser + ") SYSLIBL(" + m_strSysLibl +
                  ") CURLIB(" + m_strCurLib + ") INLLIBL(" + m_strInlLibl + ") ALWMLTTHD(" + m_strAlwMltThd +
                  ") SPLFACN(" + m_strSplfAcn + ")";
        if (const CString group = GetSystemASPGroup(m_strSystem); !group.IsEmpty())
            command += " INLASPGRP(" + group + ") ";
    }
    else
        command = "CALL PGM(QZKMGUI/QZKMESCORR) PARM(" + parms + ")";
    const CString save = "CHGDTAARA DTAARA(QZKMGUI/DISKMAPCMD) VALUE('" + Doubled(command) + "')";
    AddToLog(save);
    if (submit)
    {
        CRemoteCommand::AddCommand(m_strSystem, save, "Command saved for future use");
        CRemoteCommand::AddCommand(m_strSystem, command, "Disk mapping job " + m_strJobName + " submitted");
        CRemoteCommand::StartThread();
        return 0;
    }
    if (parms.GetLength() >= kParmBuffer)
    {
        const CString refusal = CString::Formatted(
            "The disk mapping parameters are too long (%d characters, 254 at most).", parms.GetLength());
        AddToLog(refusal);
        MsgBox(window, refusal, MB_OK | MB_ICONINFORMATION, kCaption);
        return -1;
    }
    session->RunCommand(m_strSystem, save);
    CHostApiCall call(session, "QZKMESCORR", "QZKMGUI");
    const int rc = call.Bytes(std::vector<BYTE>(4, 0));
    call.Output(kParmBuffer, parms);
    if (!call.Call())
    {
        session->DisplayHostError(CString(), FALSE);
        return -1;
    }
    AddToLog(CString::Formatted("Program call took %lld milliseconds", QDateTime::currentMSecsSinceEpoch() - started));
    return ReadBinary4Signed(call.Buffer(rc), 0);
}

int CMappingsBuilder::LogRemoteFile(const CString& path, int result)
{
    AddToLog("******" + path + " contents for this session");
    AddToLog(ReadHostFileViaSQL(Window(), m_strSystem, path));
    AddToLog("******");
    return result;
}

CString CMappingsBuilder::GetHomeDirectory(const CString& user)
{
    CVantrelRPC* session = Connection();
    BYTE* raw = nullptr;
    if (!CVantrelRPC::IsValid(session) ||
        !RetrieveUserInformation_QSYRUSRI(session, "USRI0300", PadOrTruncate(user, 10), nullptr, &raw) || !raw)
        return CString();
    const int offset = ReadBinary4(raw, kHomeOffset);
    const int length = ReadBinary4(raw, kHomeLength);
    // The receiver holds 1000 bytes: a structure past it is not read.
    if (offset <= 0 || length < kPathStart || offset + length > 1000)
        return CString();
    const int bytes = std::min({ReadBinary4(raw, offset + kPathLength), length - kPathStart, kHomeMaxBytes});
    CString home;
    for (int i = 0; i < bytes; ++i)
        if (const BYTE c = raw[offset + kPathStart + i]; c != 0)
            home += static_cast<char>(c);
    return home;
}

CString CMappingsBuilder::GetProductLoadState(const CString& release)
{
    CVantrelRPC* session = Connection();
    BYTE* text = nullptr;
    const CString product = "4163NB3" + PadOrTruncate(release, 6) + "0001" + PadOrTruncate("*CODE", 10);
    if (!CVantrelRPC::IsValid(session) ||
        !RetrieveProductInformation_QSZRTVPR(session, "PRDR0100", product, &text, nullptr, FALSE) || !text)
        return CString();
    return ReadFixedText(text, kLoadStateOffset, 2);
}

BOOL CMappingsBuilder::ReadSystemManagers(std::vector<CString>* lines, BOOL showError)
{
    const CString path = GetHomeDirectory(m_strUserID) + "/QKVD/Vantrel/SysMgrs";
    AddToLog("util::ReadRemoteTextFile(" + m_strSystem + ", " + path + ")");
    const CString text = ReadHostFileViaSQL(Window(), m_strSystem, path);
    if (text.IsEmpty())
    {
        if (showError)
            MsgBox(Window(),
                   "The attempt to read the IFS file at " + path + " failed on system " + m_strSystem +
                       ".  Please see the previous messages (if any or refer to the log files for more information.",
                   MB_OK | MB_ICONINFORMATION, kCaption);
        return FALSE;
    }
    const QString all = text.Q();
    // A line feed within the span ends a line; the first line is the heading.
    const auto lineEnd = [&all](int start) -> int
    {
        const int end = all.indexOf('\n', start);
        return end >= 0 && end - start < kManagerLineSpan ? end : -1;
    };
    int start = lineEnd(0);
    if (start < 0)
        return TRUE;
    ++start;
    for (int end = lineEnd(start); end >= 0; start = end + 1, end = lineEnd(start))
    {
        const CString line(all.mid(start, end - start));
        AddToLog(line);
        if (lines)
            lines->push_back(line);
    }
    return TRUE;
}

int CMappingsBuilder::ResetSystemManagers()
{
    std::vector<CString> lines;
    ReadSystemManagers(&lines, FALSE);
    for (const CString& line : lines)
    {
        const QStringList fields = line.Q().split(',');
        if (fields.size() < 2)
            continue;
        const CString host(fields[0]);
        const CString user = fields.size() >= 4 ? CString(fields.mid(3).join(',')) : m_strUserID;
        QFile::remove((GetTempDir() + host + "_" + user + ".info").Q());
    }
    for (const char* file : {"/QKVD/Vantrel/SysMgrs", "/vantrel-diskmapping.txt"})
        CRemoteCommand::AddCommand(m_strSystem, "RMVLNK OBJLNK('/home/" + m_strUserID + file + "')",
                                   "File removed successfully");
    CRemoteCommand::StartThread();
    return 1;
}
