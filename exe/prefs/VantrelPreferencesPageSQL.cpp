#include "VantrelPreferencesPageSQL.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CoreMessages.h"
#include "HostNames.h"
#include "PreferenceDefaults.h"
#include "PreferencesIds.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferencesSQLConfigureDlg.h"
#include "VirtualDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageSQL, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageSQL, CVantrelPreferencesPage)
ON_BN_CLICKED(kSQLOverrideCCSID, OnEnableChange)
ON_BN_CLICKED(kSQLOptionsReplace, OnEnableChange)
ON_BN_CLICKED(kSQLConfigure, OnConfigureOptions)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kAttributesTip = "Each QZDASOINIT job that Vantrel starts will run command CHGQRYA with any "
                                       "options specified that are not the defaults.";
constexpr const char* kCCSIDTip = "In some DBCS environments it may be necessary to change this value to 1252 "
                                  "(Windows English code page).  GUI must be restarted.";
constexpr long long kMostQueryLimit = 2147352578;
constexpr long long kMostFetchBytes = 512 * 1024;

constexpr PreferenceField kSQLFields[] = {
    {"SQLRowSetSizeHalvos3", PreferenceField::Text, kSQLRowSetSizeHalvos, kSQLRowSetSizeHalvosLabel,
     "For Halvos, this is the maximum number of rows to load per ODBC fetch.", 0, "200"},
    {"SQLRowSetSizeAccess2", PreferenceField::Text, kSQLRowSetSizeAccess, kSQLRowSetSizeAccessLabel,
     "For MS Access this value is the maximum number of rows to load per ODBC fetch.", 0, "500"},
    {"SQLCompViewFetchSize2", PreferenceField::Text, kSQLFetchSize, kSQLFetchSizeLabel,
     "For Halvos, this is the minimum number of rows to load per ODBC fetch.", 0, "200"},
    {"ODBCDebug", PreferenceField::Check, kODBCDebug, 0,
     "This includes all ODBC API calls in Messages View.  This results in worse performance.", 0, nullptr},
    {"ShowSQLScriptsAtStartup", PreferenceField::Check, kShowSQLScripts, 0,
     "If stored procedures are not installed, the GUI will try to create them.  If checked, you will see the status "
     "of these operations, otherwise you will wait until all completed before seeing the desired component.",
     PreferenceDefaults::kShowSQLScriptsAtStartup, nullptr},
    {"SystemSQL", PreferenceField::Check, kSystemSQL, 0,
     "If checked all SQL ran from QZDA* jobs will be System SQL.  Otherwise only stored procedures calls are flagged "
     "as System SQL.",
     1, nullptr},
    {"SQLOverrideCCSID", PreferenceField::Check, kSQLOverrideCCSID, 0, kCCSIDTip, 0, nullptr},
    {"SQLCCSID", PreferenceField::Text, kSQLCCSID, 0, kCCSIDTip, 0, "0"},
    {"SQLMaxFieldBytes3", PreferenceField::Text, kSQLMaxFieldBytes, kSQLMaxFieldBytesLabel,
     "The max bytes to retrieve for any text field in an SQL statement (32K max).  Large values will result in worse "
     "performance.",
     0, "265"},
    {"SQLTimeLimit", PreferenceField::Text, kSQLTimeLimit, kSQLTimeLimitLabel, kAttributesTip, 0, ""},
    {"SQLStorageLimit", PreferenceField::Text, kSQLStorageLimit, kSQLStorageLimitLabel, kAttributesTip, 0, ""},
    {"SQLDegree", PreferenceField::Text, kSQLDegree, kSQLDegreeLabel, kAttributesTip, 0, ""},
    {"SQLOptionsLib", PreferenceField::Text, kSQLOptionsLib, kSQLOptionsLibLabel,
     "Specifies the library that contains the QAQQINI file Vantrel should use.  The default is QSYS.", 0, ""},
    {"SQLODBCConnectOptions", PreferenceField::Text, kODBCConnectOptions, kODBCConnectOptionsLabel,
     "Options relating to the Ferrolink ODBC driver.  Must begin with a semicolon and options like UID, PWD, SYSTEM, "
     "NAMING should not be specified.  The driver's documentation lists the connection string keywords.",
     0, PreferenceDefaults::kODBCConnectOptions},
    {"SQLOptionsReplace", PreferenceField::Check, kSQLOptionsReplace, 0,
     "If checked, then a copy of QAQQINI from QSYS will be created in the desired library with any changes "
     "specified from this inteface.",
     0, nullptr},
    {"EnableEXTCOLINFO", PreferenceField::Check, kEnableEXTCOLINFO, 0,
     "Uncheck this option to improve performance when running queries but this will mean some reports, especially "
     "if opening tables under server-side output files, will not show field descriptions for some fields.",
     1, nullptr},
    {"MaxCacheSize", PreferenceField::NumberText, kMaxCacheSize, kMaxCacheSizeLabel,
     "When scrolling tables, indicates how many rows of data to save in memory before the cache is cleared (per "
     "table.)  If the Find Pane is visible, then no limit applies.",
     2000, nullptr},
};

constexpr std::initializer_list<const char*> kTimeLimitWords = {"Default", "No max", "Use system value",
                                                                "*SAME",   "*NOMAX", "*SYSVAL"};
constexpr std::initializer_list<const char*> kStorageLimitWords = {"Default", "No max", "*SAME", "*NOMAX"};
constexpr std::initializer_list<const char*> kDegreeWords = {"Default", "None", "IO",
                                                             "Optimize", "Max", "System value"};

// atoi's reading, saturated where atoi's would be undefined.
long long Number(const CString& text)
{
    return std::strtoll(text.GetString(), nullptr, 10);
}

bool IsWord(const CString& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return text == word; });
}
} // namespace

CVantrelPreferencesPageSQL::CVantrelPreferencesPageSQL()
    : CVantrelPreferencesPage(kSQLTemplate, "CVantrelPreferencesPageSQL", kSQLFields)
{
}

UINT CVantrelPreferencesPageSQL::GetTemplateID() const
{
    return kSQLTemplate;
}

void CVantrelPreferencesPageSQL::FillControls()
{
    FillCombo(kSQLTimeLimit, kTimeLimitWords);
    FillCombo(kSQLStorageLimit, kStorageLimitWords);
    FillCombo(kSQLDegree, kDegreeWords);
    FillCombo(kSQLOptionsLib, {"Default"});
    // An empty stored value shows as the list's first item.
    for (const char* key : {"SQLTimeLimit", "SQLStorageLimit", "SQLDegree", "SQLOptionsLib"})
        if (TextValue(key).IsEmpty())
            TextValue(key) = "Default";
}

void CVantrelPreferencesPageSQL::RefreshControlStates()
{
    UpdateData(TRUE);
    EnableControl(kSQLCCSID, IntValue("SQLOverrideCCSID") == 1);
    EnableControl(kSQLConfigure, IntValue("SQLOptionsReplace") == 1);
}

void CVantrelPreferencesPageSQL::OnEnableChange()
{
    RefreshControlStates();
}

void CVantrelPreferencesPageSQL::OnConfigureOptions()
{
    UpdateData(TRUE);
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "VantrelPreferencesPageSQL", __LINE__,
                          "CVantrelPreferencesPageSQL::OnConfigureOptions");
    CVantrelPreferencesSQLConfigureDlg dialog(this);
    dialog.DoModal();
}

CVantrelPreferencesPageSQL::Refusal CVantrelPreferencesPageSQL::FirstRefusal(
    const CString& fetchSize, const CString& rowsHalvos, const CString& rowsAccess, const CString& fieldBytes,
    const CString& timeLimit, const CString& storageLimit, const CString& degree, const CString& cacheSize,
    CString& optionsLib, bool fetchSizeAccepted)
{
    const long long least = Number(fetchSize);
    const long long mostHalvos = Number(rowsHalvos);
    const long long mostAccess = Number(rowsAccess);
    const long long bytes = Number(fieldBytes);
    if (least < 30 || least > 2000)
        return {kSQLFetchSize, "Thie minimum rows per fetch must be a number between 30 and 2000."};
    if (least > mostAccess)
        return {kSQLFetchSize,
                "Thie minimum rows per fetch cannot be greater than the MS Access maximum rows per fetch."};
    if (least > mostHalvos)
        return {kSQLFetchSize, "Thie minimum rows per fetch cannot be greater than the maximum rows per fetch."};
    if ((mostHalvos > 200 || least > 200) && !fetchSizeAccepted)
        return {0,
                "Due to a bug in the FRK ODBC driver (as of September 22nd, 2023), using a minimum/maximum fetch size "
                "> 200 is not recommended, may cause unpredictable results, crashing and/or no data.  Continue "
                "anyway?",
                true};
    // Both factors bounded, so that the product cannot overflow.
    const auto bounded = [](long long value) { return std::min(value, 1LL << 31); };
    if (bounded(mostAccess) * bounded(bytes) >= kMostFetchBytes)
        return {kSQLRowSetSizeAccess, "The max field bytes to retrieve multiplied by MS Access max rowset size "
                                      "cannot exceed 512K bytes.  Decrease one or both values."};
    if (bounded(mostHalvos) * bounded(bytes) >= kMostFetchBytes)
        return {kSQLRowSetSizeHalvos, "The max field bytes to retrieve multiplied by Halvos max rowset size cannot "
                                      "exceed 512K bytes.  Decrease one or both values."};
    if (bytes > 32768 || bytes < 265)
        return {kSQLMaxFieldBytes, "The maximum text field bytes to retrieve must be between 265 and 32768."};
    if (Number(timeLimit) > kMostQueryLimit)
        return {0, "The query estimated time limit value is greater than 2147352578."};
    if (!IsWord(timeLimit, kTimeLimitWords) && Number(timeLimit) == 0)
        return {0, "The query estimated time limit value is invalid."};
    if (Number(storageLimit) > kMostQueryLimit)
        return {0, "The query estimated temp storage limit value is greater than 2147352578."};
    if (!IsWord(storageLimit, kStorageLimitWords) && Number(storageLimit) == 0)
        return {0, "The query estimated temp storage limit value is invalid."};
    if (!IsWord(degree, kDegreeWords) && Number(degree) == 0)
        return {0, "The parallel processing degree value is invalid."};
    const long long cache = Number(cacheSize);
    if (cache < 2000 || cache > 100000)
        return {0, "The maximum rows cached must be between 2000 and 100000. Larger values will consume more memory "
                   "on your PC."};
    if (optionsLib != "Default")
    {
        TrimUpper(optionsLib);
        if (optionsLib.IsEmpty() || !IsValidObjectName(optionsLib, false))
            return {0, "The query options file library is invalid."};
    }
    return {};
}

BOOL CVantrelPreferencesPageSQL::CheckValues()
{
    bool fetchSizeAccepted = false;
    for (;;)
    {
        const Refusal refusal =
            FirstRefusal(TextValue("SQLCompViewFetchSize2"), TextValue("SQLRowSetSizeHalvos3"),
                         TextValue("SQLRowSetSizeAccess2"), TextValue("SQLMaxFieldBytes3"), TextValue("SQLTimeLimit"),
                         TextValue("SQLStorageLimit"), TextValue("SQLDegree"), TextValue("MaxCacheSize"),
                         TextValue("SQLOptionsLib"), fetchSizeAccepted);
        if (refusal.message.IsEmpty())
            return TRUE;
        if (!refusal.askFetchSize)
            return RefuseSave(refusal.control, refusal.message, false);
        if (CAppPropertySheet* sheet = GetPropertySheet())
            sheet->SetActivePage(this);
        if (ShowMessageBox(GetSafeHwnd(), refusal.message, MB_YESNO, CString(), 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
            return FALSE;
        fetchSizeAccepted = true;
    }
}

void CVantrelPreferencesPageSQL::AfterSave()
{
    CVirtualDataManager::SetMaxCacheSize(IntValue("MaxCacheSize"));
    LoadClientJobOptions();
}

PreferencesPageLayout CVantrelPreferencesPageSQL::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kSQLMaxFieldBytesLabel, kSQLMaxFieldBytes, kSQLMaxFieldBytesUnit},
                   {kSQLRowSetSizeHalvosLabel, kSQLRowSetSizeHalvos, kSQLRowSetSizeAccessLabel, kSQLRowSetSizeAccess},
                   {kSQLFetchSizeLabel, kSQLFetchSize, kMaxCacheSizeLabel, kMaxCacheSize},
                   {kShowSQLScripts},
                   {kSQLOverrideCCSID, kSQLCCSID},
                   {kEnableEXTCOLINFO},
                   {kODBCDebug},
                   {kODBCConnectOptionsLabel, kODBCConnectOptions},
                   {kSystemSQL},
                   {kSQLQueryCaption},
                   {kSQLTimeLimitLabel, kSQLTimeLimit, kSQLTimeLimitUnit},
                   {kSQLStorageLimitLabel, kSQLStorageLimit, kSQLStorageLimitUnit},
                   {kSQLDegreeLabel, kSQLDegree},
                   {kSQLOptionsLibLabel, kSQLOptionsLibNote, kSQLOptionsLib, kSQLOptionsReplace, kSQLConfigure}};
    return layout;
}
