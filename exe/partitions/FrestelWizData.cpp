#include "FrestelWizData.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "CoreMessages.h"
#include "DQCommandTexts.h"
#include "FrestelWizIds.h"
#include "NumberText.h"
#include "PartitionHelper.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelComponentDoc.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QElapsedTimer>

#include <array>
#include <cmath>

namespace
{
constexpr int kPellorConnectionKind = 10;

struct TextOption
{
    const char* name;
    CString CFrestelWizData::* member;
    const char* defaultValue;
    bool readBack;
};
const TextOption kTextOptions[] = {
    {"m_strDataPath", &CFrestelWizData::m_strDataPath, "/tmp/", true},
    {"m_strDuration", &CFrestelWizData::m_strDuration, "1", true},
    {"m_strIntervalDuration", &CFrestelWizData::m_strIntervalDuration, "60", true},
    {"m_strMaxIntervals", &CFrestelWizData::m_strMaxIntervals, "", false},
    {"m_strDescription", &CFrestelWizData::m_strDescription, "", true},
    {"m_strCPUFilter", &CFrestelWizData::m_strCPUFilter, "0.1", true},
};

struct NumberOption
{
    const char* name;
    int CFrestelWizData::* member;
    int defaultValue;
};
const NumberOption kNumberOptions[] = {
    {"m_iDurationUnits", &CFrestelWizData::m_iDurationUnits, 0},
    {"m_iShowAdvanced", &CFrestelWizData::m_iShowAdvanced, 0},
    {"m_iProcesses", &CFrestelWizData::m_iProcesses, 2},
    {"m_iIncludeDiskServiceTimes", &CFrestelWizData::m_iIncludeDiskServiceTimes, 1},
    {"m_iIncludeDiskVolumeGroups", &CFrestelWizData::m_iIncludeDiskVolumeGroups, 0},
    {"m_iUseDiskFilter", &CFrestelWizData::m_iUseDiskFilter, 0},
    {"m_iUseDiskGroups", &CFrestelWizData::m_iUseDiskGroups, 0},
    {"m_iUseUTCTime", &CFrestelWizData::m_iUseUTCTime, 0},
    {"m_iIncludeRaw", &CFrestelWizData::m_iIncludeRaw, 0},
    {"m_iIncludePaging", &CFrestelWizData::m_iIncludePaging, 0},
    {"m_iIncludeMemPages", &CFrestelWizData::m_iIncludeMemPages, 0},
    {"m_iIncludeNFS", &CFrestelWizData::m_iIncludeNFS, 0},
    {"m_iIncludeNFSv4", &CFrestelWizData::m_iIncludeNFSv4, 0},
    {"m_iIncludeWLM1", &CFrestelWizData::m_iIncludeWLM1, 0},
    {"m_iIncludeWLM2", &CFrestelWizData::m_iIncludeWLM2, 0},
    {"m_iIncludeFC", &CFrestelWizData::m_iIncludeFC, 1},
    {"m_iIncludeSEA", &CFrestelWizData::m_iIncludeSEA, 1},
    {"m_iIncludeLARGE", &CFrestelWizData::m_iIncludeLARGE, 0},
    {"m_iIncludeAsyncIO", &CFrestelWizData::m_iIncludeAsyncIO, 0},
};

// The section options of the advanced page: nmon's flag and the summary's line, in the
// order both are written.
struct SectionOption
{
    int CFrestelWizData::* member;
    const char* flag;
    const char* summary;
};
const SectionOption kSectionOptions[] = {
    {&CFrestelWizData::m_iUseUTCTime, " -G", "  Use UTC/GMT standard time\r\n"},
    {&CFrestelWizData::m_iIncludeRaw, " -K", "  Include RAW Kernel and LPAR sections\r\n"},
    {&CFrestelWizData::m_iIncludePaging, " -P", "  Include paging space section\r\n"},
    {&CFrestelWizData::m_iIncludeMemPages, " -M", "  Include MEMPAGES section\r\n"},
    {&CFrestelWizData::m_iIncludeNFS, " -N", "  Include NFS section\r\n"},
    {&CFrestelWizData::m_iIncludeNFSv4, " -NN", "  Include NFSv4 section\r\n"},
    {&CFrestelWizData::m_iIncludeWLM1, " -W", "  Include WLM section\r\n"},
    {&CFrestelWizData::m_iIncludeWLM2, " -S", "  Include WLM section with subclasses\r\n"},
    {&CFrestelWizData::m_iIncludeFC, " -^", "  Include FC section\r\n"},
    {&CFrestelWizData::m_iIncludeSEA, " -O", "  Include SEA section (Pellor only)\r\n"},
    {&CFrestelWizData::m_iIncludeLARGE, " -L", "  Include LARGE page section\r\n"},
    {&CFrestelWizData::m_iIncludeAsyncIO, " -A", "  Include Async I/O section\r\n"},
};

CString Key(const char* name)
{
    return CString(CFrestelWizData::kPreferencePrefix) + name;
}

// A decimal number as typed; false for anything else.
bool ReadDecimal(const CString& text, double& value)
{
    bool ok = false;
    value = text.Q().trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// A whole number as typed; 0 for anything else.
long long ReadWhole(const CString& text)
{
    bool ok = false;
    const long long value = text.Q().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

CString Joined(const std::vector<CString>& names, const char* separator)
{
    CString text;
    for (const CString& name : names)
        text += (text.IsEmpty() ? CString() : CString(separator)) + name;
    return text;
}
} // namespace

CFrestelWizData::CFrestelWizData(CWnd* pOwner, const CString& strSystem, int iStartMode, CVantrelComponentDoc* pDoc)
    // A partition has no host job queue: the base reads none for it.
    : CVantrelWizData(pOwner, CString(), CString(), CString(), CString()), m_iStartMode(iStartMode)
{
    m_strSystem = strSystem;
    m_iComponentType = pDoc ? static_cast<int>(pDoc->m_iComponentType) : 1;
    LoadOptions();
    m_bSystemGiven = strSystem.IsEmpty() ? FALSE : TRUE;
}

CFrestelWizData::~CFrestelWizData()
{
    SaveOptions();
}

void CFrestelWizData::LoadOptions()
{
    m_bCollectAdvisor = m_iStartMode == 1 ? TRUE : FALSE;
    m_bCollectNMON = m_iStartMode == 0 ? TRUE : FALSE;
    for (const TextOption& option : kTextOptions)
        if (option.readBack)
            this->*option.member = CVantrelPreferences::GetString(Key(option.name), option.defaultValue);
    for (const NumberOption& option : kNumberOptions)
        this->*option.member = CVantrelPreferences::GetInt(Key(option.name), option.defaultValue);
    m_strCommand = "nmon";
    m_iNameMode = 0;
}

void CFrestelWizData::SaveOptions() const
{
    for (const TextOption& option : kTextOptions)
        CVantrelPreferences::SetString(Key(option.name), this->*option.member, TRUE);
    for (const NumberOption& option : kNumberOptions)
        CVantrelPreferences::SetInt(Key(option.name), this->*option.member, TRUE);
}

CString CFrestelWizData::ScriptDir() const
{
    return CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
}

CString CFrestelWizData::DataDirectory() const
{
    CString directory = m_strDataPath;
    if (directory.Right(1) != "/")
        directory += "/";
    return directory;
}

CString CFrestelWizData::GetNMONCommand(const CString& osType) const
{
    // Typed values go in as single shell words: none can add a command or an option.
    CString command = m_strCommand;
    command += m_iNameMode == 1 ? " -F " + ShellWord(m_strFileName) : CString(" -f");
    command += " -s " + m_strIntervalDuration + " -c " + m_strMaxIntervals;
    if (m_iProcesses > 0)
        command += CString(m_iProcesses == 3 ? " -Y" : " -t") + " -I " + ShellWord(m_strCPUFilter);
    if (m_iIncludeDiskServiceTimes && osType != "Linux")
        command += " -d";
    if (m_iIncludeDiskVolumeGroups)
        command += " -V";
    if (m_iUseDiskFilter)
        command += " -k " + ShellWord(m_strDiskFilter);
    if (m_iUseDiskGroups)
        command += " -g " + ShellWord(m_strDiskGroupsFile);
    for (const SectionOption& option : kSectionOptions)
        if (this->*option.member)
            command += option.flag;
    return command;
}

double CFrestelWizData::DurationSeconds() const
{
    double value = 0;
    if (!ReadDecimal(m_strDuration, value))
        return 0;
    return m_iDurationUnits == 0 ? value * 3600 : m_iDurationUnits == 1 ? value * 60 : value;
}

CString CFrestelWizData::GetAdvisorCommand() const
{
    double minutes = DurationSeconds() / 60;
    minutes = std::min(60.0, std::max(5.0, minutes));
    return DQCommandTexts::StartScriptCommand(ScriptDir(), "advisor", FormatDouble(minutes, 0) + " 1",
                                              DataDirectory() + "advisor/");
}

std::vector<CString> CFrestelWizData::GetStartCommands(const CString& osType) const
{
    const CString directory = DataDirectory();
    std::vector<CString> commands = {DQCommandTexts::MakeDirectory(directory)};
    if (m_bCollectNMON)
    {
        commands.push_back(DQCommandTexts::MakeDirectory(directory + "nmon/"));
        commands.push_back(GetNMONCommand(osType));
    }
    if (m_bCollectAdvisor)
    {
        commands.push_back(DQCommandTexts::MakeDirectory(directory + "advisor/"));
        commands.push_back(GetAdvisorCommand());
    }
    return commands;
}

std::vector<CString> CFrestelWizData::GetFindCommands() const
{
    const CString searchPath = CVantrelPreferences::GetString("FindPellorDataSearchPath", "/tmp /home");
    std::vector<CString> commands;
    if (m_bCollectAdvisor)
        commands.push_back(DQCommandTexts::FindScriptCommand(ScriptDir(), "advisor", searchPath, m_strDataPath));
    if (m_bCollectNMON)
        commands.push_back(DQCommandTexts::FindScriptCommand(ScriptDir(), "nmon", searchPath, m_strDataPath));
    return commands;
}

CString CFrestelWizData::GetSummaryText()
{
    CString text = "Data to collect: \r\n";
    if (m_bCollectAdvisor)
        text += "  Pellor advisor\r\n";
    if (m_bCollectNMON)
        text += "  NMON\r\n";
    text += "\r\nSystems to collect on: " + Joined(m_vecSystems, ", ") + "\r\n";
    text += "Data directory:  " + m_strDataPath + "\r\n";
    static const char* const kUnits[] = {" hour(s)\r\n", " minute(s)\r\n", " second(s)\r\n"};
    text += "Collection duration:  " + m_strDuration + kUnits[m_iDurationUnits >= 0 && m_iDurationUnits < 3 ? m_iDurationUnits : 0];
    if (!m_bCollectNMON)
        return text;
    text += "Interval duration:  " + m_strIntervalDuration + "\r\n";
    text += "Description: " + m_strDescription + "\r\n";
    if (!m_iShowAdvanced)
        return text;
    text += "\r\nNMON-SPECIFIC ADVANCED OPTIONS\r\n";
    text += " Collection name:  " +
            (m_iNameMode == 1 ? m_strFileName + "\r\n" : CString("<hostname>_YYYYMMDD_HHMM.nmon\r\n"));
    text += "\r\n Data collection options:\r\n";
    if (m_iProcesses > 0)
        text += CString("  Include top processes") +
                (m_iProcesses == 2   ? " with command arguments"
                 : m_iProcesses == 3 ? " and add up like command statistics"
                                     : "") +
                " with min CPU filter of " + m_strCPUFilter + "%\r\n";
    if (m_iIncludeDiskServiceTimes)
        text += "  Include disk service times\r\n";
    if (m_iIncludeDiskVolumeGroups)
        text += "  Include disk volume groups section\r\n";
    if (m_iUseDiskFilter)
        text += "  Collect disks " + m_strDiskFilter + " only\r\n";
    if (m_iUseDiskGroups)
        text += "  Use disk groups file " + m_strDiskGroupsFile + "\r\n";
    for (const SectionOption& option : kSectionOptions)
        if (this->*option.member)
            text += option.summary;
    return text;
}

CFrestelWizData::Refusal CFrestelWizData::CheckCollectChoice() const
{
    if (!m_bCollectAdvisor && !m_bCollectNMON)
        return {"No data collection options have been checked.  Check 1 or more options in order to continue.", 0};
    return {};
}

CFrestelWizData::Refusal CFrestelWizData::TakeSystems(CString text)
{
    text.TrimRight();
    if (text.IsEmpty())
        return {"No systems have been selected yet.", FrestelWizIds::kSelectedSystems};
    m_vecSystems.clear();
    for (const QString& piece : text.Q().split(QLatin1Char(',')))
        m_vecSystems.push_back(CString(piece.trimmed()));
    return {};
}

CFrestelWizData::Refusal CFrestelWizData::CheckBasicOptions()
{
    // Paths on the partitions keep their case; the numbers are trimmed.
    m_strDataPath.Trim();
    m_strDuration.Trim();
    m_strIntervalDuration.Trim();
    double value = 0;
    const bool number = ReadDecimal(m_strDuration, value);
    static const struct
    {
        double low;
        double high;
        const char* text;
    } kRanges[] = {
        {0.1, 24, "Provide a valid collection duration (.1 - 24 hours)."},
        {1, 1440, "Provide a valid collection duration (1 - 1440 minutes)."},
        {1, 86400, "Provide a valid collection duration (1 - 86400 seconds)."},
    };
    const auto& range = kRanges[m_iDurationUnits >= 0 && m_iDurationUnits < 3 ? m_iDurationUnits : 0];
    if (!number || value < range.low || value > range.high)
        return {range.text, FrestelWizIds::kDuration};
    const double seconds = DurationSeconds();
    if (m_bCollectAdvisor && (seconds < 600 || seconds > 3600))
    {
        m_strDuration = "10";
        return {"When collecting Pellor advisor, the collection must be between 10 and 60 minutes in duration.",
                FrestelWizIds::kDuration};
    }
    const long long interval = ReadWhole(m_strIntervalDuration);
    if (interval > seconds)
        return {"The interval duration cannot be larger than the collection duration.", FrestelWizIds::kInterval};
    if (interval < 1 || interval > 86400)
        return {"Provide a valid interval duration before continuing (1 - 86400 seconds).", FrestelWizIds::kInterval};
    m_strMaxIntervals = CString::Formatted("%lld", static_cast<long long>(std::floor(seconds / interval)));
    return {};
}

CFrestelWizData::Refusal CFrestelWizData::CheckNMONOptions()
{
    m_strDiskFilter.TrimRight();
    m_strDiskGroupsFile.TrimRight();
    if (m_iNameMode == 1)
    {
        CString name = m_strFileName;
        name.Trim();
        name.MakeUpper();
        if (name.IsEmpty() || name.Find(".NMON") < 0)
            return {"Provide a valid collection name before continuing.  File name must end with .nmon",
                    FrestelWizIds::kFileName};
        // nmon writes into the shell's directory: a name is no path.
        if (name.Find('/') >= 0)
            return {"Provide a valid collection name before continuing.  The file name cannot hold a \"/\".",
                    FrestelWizIds::kFileName};
    }
    const long long interval = ReadWhole(m_strIntervalDuration);
    if (interval < 1 || interval > 3600)
        return {"Provide a valid interval duration before continuing (1 - 3600 seconds).", FrestelWizIds::kDuration};
    const long long count = ReadWhole(m_strMaxIntervals);
    if (count < 1 || count > 999999)
        return {"Provide a valid maximum number of intervals to collect (1 - 999,9999 intervals).",
                FrestelWizIds::kMaxIntervals};
    if (m_iUseDiskFilter && (m_strDiskFilter.IsEmpty() || m_strDiskFilter.Q().contains(QLatin1Char(' '))))
        return {"The disk filter is invalid, use a comma separated list with no spaces like: hdisk1,hdisk2,hdisk3.",
                FrestelWizIds::kDiskFilter};
    if (m_iUseDiskGroups && m_strDiskGroupsFile.IsEmpty())
        return {"The disk groups file is invalid.", FrestelWizIds::kDiskGroupsFile};
    return {};
}

BOOL CFrestelWizData::StartCollections()
{
    CWnd* owner = GetOwnerWnd();
    const HWND window = owner ? owner->GetSafeHwnd() : nullptr;
    CPartitionHelper helper(window, m_strSystem, m_iComponentType, FALSE);
    // A Pellor's commands need its root shell, whichever window opened the wizard.
    const auto kindOf = [this](const CString& system)
    {
        return CVantrelPreferences::GetConnectionString(system, "Type", TRUE) == "Pellor" ? kPellorConnectionKind
                                                                                            : m_iComponentType;
    };
    for (const CString& system : m_vecSystems)
    {
        helper.SetConnectionKind(kindOf(system));
        if (!helper.InstallServerScripts(system))
            return FALSE;
    }
    CVantrelAppWndLink* appWnd = GetAppWnd();
    for (const CString& system : m_vecSystems)
    {
        CString scriptFile = GetAppDataDir() + "/" + system + "_Collect.txt";
        CString outputFile = GetAppDataDir() + "/" + system + "_Collect.out";
        if (!appWnd || !appWnd->GetConnectionInfo(system))
            return FALSE;
        helper.SetSystem(system);
        helper.SetConnectionKind(kindOf(system));
        const CString type = CVantrelPreferences::GetConnectionString(system, "Type", TRUE);
        if (helper.RunSSHCommands(GetStartCommands(type), scriptFile, outputFile, false, true, false, 2, true, true))
            continue;
        VANTREL_LOG("The collection script did not start on " + system, LOG_ERROR, "CFrestelWizData::StartCollections");
        const int answer = MsgBox(dynamic_cast<IVantrelWindow*>(owner),
                                  "The script failed to start against system " + system + ".  Abort?",
                                  MB_YESNO | MB_ICONQUESTION, kCaption);
        if (answer == IDYES || answer == ID_MESSAGE_BAR_YES)
            return FALSE;
    }
    return TRUE;
}
