#include "VantrelPreferencesPageMisc.h"

#include "CDataExchange.h"
#include "ErrorTexts.h"
#include "NumberReleaseText.h"
#include "PreferencesIds.h"
#include "ReportCatalog.h"
#include "Shell.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <cstdlib>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageMisc, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageMisc, CVantrelPreferencesPage)
ON_BN_CLICKED(kDebugLog, OnDebugLogClicked)
ON_BN_CLICKED(kDebugLogSQL, OnDebugLogClicked)
ON_BN_CLICKED(kOpenLogFolder, OnOpenLogFolder)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kDebugLogKey = "DebugLog";

CString PreCreateDefault()
{
    return UseDataViewerConnections() ? "10" : "3";
}

constexpr PreferenceField kMiscFields[] = {
    {"ExcludeSystemNames", PreferenceField::Check, kExcludeSystemNames, 0,
     "If checked, system names will not be shown on window titles.", 0, nullptr},
    {"ShowUpdateHistory", PreferenceField::Check, kShowUpdateHistory, 0,
     "If checked, the history of changes to the program is shown at startup.", 1, nullptr},
    {"ShowSplash", PreferenceField::Check, kShowSplash, 0, "If checked, the splash screen is shown at startup.", 1,
     nullptr},
    {"Reopen", PreferenceField::Check, kReopen, 0,
     "If checked, startup skips the splash and update history screens and reopens the last used component and "
     "system.",
     0, nullptr},
    {"RunAnalysesInBatch", PreferenceField::Check, kRunAnalysesInBatch, 0,
     "If checked, analyses run as one batch job on the Halvos (this needs a working FTP connection to it).  "
     "Otherwise each SQL statement or command runs one at a time.",
     0, nullptr},
    {"MaxCollectionsVK", PreferenceField::Text, kMaxCollectionsVK, kMaxCollectionsVKLabel,
     "The most collections listed per library for Vorsker (the most recent ones).", 0, "500"},
    {"MaxCollectionsCS", PreferenceField::Text, kMaxCollectionsCS, kMaxCollectionsCSLabel,
     "The most collections listed per library for Zyvanth (the most recent ones).", 0, "500"},
    {"MaxCollectionsGV", PreferenceField::Text, kMaxCollectionsGV, kMaxCollectionsGVLabel,
     "The most collections listed per library for Gavrex (the most recent ones).", 0, "500"},
    {"MaxCollectionsQX", PreferenceField::Text, kMaxCollectionsQX, kMaxCollectionsQXLabel,
     "The most collections listed per library for Quexil (the most recent ones).", 0, "500"},
    {"LimitCollections2", PreferenceField::Text, kLimitCollections, kLimitCollectionsLabel,
     "If you wish to limit the maximum number of folders or objects returned enter it in the text box.", 0, "5000"},
    {"KeepAlive", PreferenceField::Check, kKeepAlive, 0,
     "If checked, remote command and database server connections get a keep-alive command every N minutes.  When "
     "unchecked, a fetch on a database connection older than N minutes runs the statement again instead, to avoid a "
     "hang.",
     1, nullptr},
    {"KeepAliveN", PreferenceField::Text, kKeepAliveN, kKeepAliveNUnit, "N of the keep-alive option, in minutes.", 0,
     "15"},
    {"KeepAlive2", PreferenceField::Check, kKeepAlive2, 0,
     "If checked, connections idle for N minutes are destroyed and created again without a disconnect attempt (for "
     "hosts whose TCP keep-alive is set too high).",
     0, nullptr},
    {"KeepAlive2N", PreferenceField::Text, kKeepAlive2N, kKeepAlive2NUnit,
     "N of the idle connection option, in minutes.  The minimum value allowed is 30 minutes.", 0, "60"},
    {"Timeout", PreferenceField::Text, kTimeout, kTimeoutLabel,
     "When creating FRK connections in a worker thread this indicates a timeout value.  Default is 30 seconds.", 0,
     "30"},
    {"VerifyConnections", PreferenceField::Check, kVerifyConnections, 0,
     "If checked, connecting to a system also checks that its database, ODBC and remote command servers are ready "
     "(better error messages, slightly slower).",
     0, nullptr},
    {"PreCreate", PreferenceField::Text, kPreCreate, kPreCreateLabel,
     "The number of Data Viewer connections created in advance.", 0, nullptr, &PreCreateDefault},
    {"DebugFRK", PreferenceField::Check, kDebugFRK, 0,
     "Forces a connection per Data Viewer window whatever the client access version.  DO NOT USE unless you are OK "
     "with crashing a lot.  KVD debug use only.",
     0, nullptr},
    {"DeveloperMode", PreferenceField::Check, kDeveloperMode, 0,
     "Features for the program's developers, including changing the reports in the local catalogue databases.", 0,
     nullptr},
    {"MaximizeMain", PreferenceField::Check, kMaximizeMain, 0,
     "Check this option if you wish to have the Main Window maximized at Vantrel startup.", 0, nullptr},
    {"UpdateQZKMGUIOwner", PreferenceField::Check, kUpdateQZKMGUIOwner, 0, nullptr, 0, nullptr},
    {"DebugLogSQL", PreferenceField::Check, kDebugLogSQL, 0,
     "If checked, every SQL statement except those to the local catalogue databases is logged (running several "
     "graphs or queries at once can then crash the program).",
     0, nullptr},
    {"DebugLogLocalSQL", PreferenceField::Check, kDebugLogLocalSQL, 0,
     "If checked, the statements to the local catalogue databases are logged too.", 0, nullptr},
    {"AnalSort", PreferenceField::Check, kAnalSort, 0,
     "If checked then analyses listed in the Analyses menu will be sorted by analysis name instead of popularity.", 0,
     nullptr},
    {"CrashCopy", PreferenceField::Check, kCrashCopy, 0,
     "If checked, crash dumps of the program found on the PC are copied at the next start to the crash dump folder.",
     1, nullptr},
    {"TrackGDI", PreferenceField::Check, kTrackGDI, 0,
     "If checked, GDI use and memory figures are logged to files in the crash dump folder and kept 14 days.", 0,
     nullptr},
    {"CrashCopyN", PreferenceField::Text, kCrashCopyN, 0, "How many copied crash dumps to keep.", 0, "3"},
};
} // namespace

CVantrelPreferencesPageMisc::CVantrelPreferencesPageMisc()
    : CVantrelPreferencesPage(kMiscTemplate, "CVantrelPreferencesPageMisc", kMiscFields)
{
    m_nDebugLog = static_cast<int>(
        CVantrelPreferences::GetDWORD(kDebugLogKey, 0, HKEY_CURRENT_USER, CVantrelPreferences::ProductKeyPath()));
}

UINT CVantrelPreferencesPageMisc::GetTemplateID() const
{
    return kMiscTemplate;
}

CString CVantrelPreferencesPageMisc::Corrected(const CString& text, long long least, long long most,
                                                const char* fallback)
{
    // strtoll saturates where atoi's result would be undefined.
    const long long value = std::strtoll(text.GetString(), nullptr, 10);
    return value < least || (most >= 0 && value > most) ? CString(fallback) : text;
}

void CVantrelPreferencesPageMisc::DoDataExchange(CDataExchange* pDX)
{
    CVantrelPreferencesPage::DoDataExchange(pDX);
    if (GetDlgItem(kDebugLog))
        DDX_Check(pDX, kDebugLog, m_nDebugLog);
}

void CVantrelPreferencesPageMisc::RefreshControlStates()
{
    UpdateData(TRUE);
    int& logSQL = IntValue("DebugLogSQL");
    int& logLocal = IntValue("DebugLogLocalSQL");
    if (!m_nDebugLog)
        logSQL = 0;
    if (!logSQL)
        logLocal = 0;
    EnableControl(kDebugLogSQL, m_nDebugLog != 0);
    EnableControl(kDebugLogLocalSQL, m_nDebugLog != 0 && logSQL != 0);
    UpdateData(FALSE);
}

void CVantrelPreferencesPageMisc::OnDebugLogClicked()
{
    RefreshControlStates();
}

void CVantrelPreferencesPageMisc::OnOpenLogFolder()
{
    const CString folder = GetAppDataDir();
    if (ShellExecute(GetSafeHwnd(), "open", folder.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32)
        return;
    ShowMessageBox(GetSafeHwnd(),
                   "Unable to open " + folder + " in File Explorer.  \r\n\r\n" + GetLastErrorText(), MB_ICONWARNING,
                   "KVD Vantrel for Halvos", 0, 0, TRUE);
}

void CVantrelPreferencesPageMisc::BeforeWrite()
{
    for (const char* key : {"MaxCollectionsVK", "MaxCollectionsCS", "MaxCollectionsGV"})
        TextValue(key) = Corrected(TextValue(key), 1, 500, "500");
    TextValue("KeepAliveN") = Corrected(TextValue("KeepAliveN"), 1, -1, "15");
    TextValue("KeepAlive2N") = Corrected(TextValue("KeepAlive2N"), 30, -1, "30");
    TextValue("Timeout") = Corrected(TextValue("Timeout"), 1, -1, "30");
    TextValue("PreCreate") = Corrected(TextValue("PreCreate"), 1, 20, "3");
}

void CVantrelPreferencesPageMisc::AfterSave()
{
    CVantrelPreferences::SetDWORD(kDebugLogKey, static_cast<DWORD>(m_nDebugLog), TRUE, HKEY_CURRENT_USER,
                                  CVantrelPreferences::ProductKeyPath());
    CReportCatalog::SetDeveloperMode(IntValue("DeveloperMode"));
}

PreferencesPageLayout CVantrelPreferencesPageMisc::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kExcludeSystemNames, kDebugLog, kOpenLogFolder},
                   {kShowUpdateHistory, kDebugLogSQL},
                   {kShowSplash, kDebugLogLocalSQL},
                   {kRunAnalysesInBatch, kAnalSort},
                   {kReopen, kTrackGDI},
                   {kKeepAlive, kKeepAliveN, kKeepAliveNUnit, kCrashCopy, kCrashCopyN, kDumpsUnit},
                   {kKeepAlive2, kKeepAlive2N, kKeepAlive2NUnit, kMaxCollectionsCaption},
                   {kTimeoutLabel, kTimeout, kLogonTimeoutUnit, kMaxCollectionsVKLabel, kMaxCollectionsVK},
                   {kPreCreateLabel, kPreCreate, kMaxConnectionsUnit, kMaxCollectionsCSLabel, kMaxCollectionsCS},
                   {kDebugFRK, kMaxCollectionsGVLabel, kMaxCollectionsGV},
                   {kVerifyConnections, kMaxCollectionsQXLabel, kMaxCollectionsQX},
                   {kDeveloperMode, kLimitCollectionsLabel, kLimitCollections},
                   {kMaximizeMain},
                   {kUpdateQZKMGUIOwner}};
    return layout;
}
