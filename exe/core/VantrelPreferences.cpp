#include "VantrelPreferences.h"

#include "CWnd.h"
#include "Globals.h"
#include "ModalOwner.h"
#include "ProgramCaches.h"
#include "ResourceIds.h"
#include "ResourceLibrary.h"
#include "TextHelpers.h"
#include "TimeRangeGroupNames.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "VantrelReg.h"

#include "Screen.h"
#include "fklco.h"

#include <QtWidgets/QFileDialog>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

bool CVantrelPreferences::m_bFrozen = false;

std::map<CString, CString> g_mapPrefStrings;
std::map<CString, DWORD> g_mapPrefDWORDs;

namespace
{
constexpr DWORD kNotCached = 0xFFFFFFFF;
constexpr const char* kProductKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";
constexpr const char* kDefaultEnvironment = "Halvos Connections";

// Where each cached entry of a root other than HKCU and HKLM came from.
struct Origin
{
    CString path;
    CString name;
};
std::map<CString, Origin> g_prefOrigins;

std::mutex g_hookMutex;

// Bumped after the caches change, so a reader that saw the old count reads again.
std::atomic<unsigned> g_prefChanges{0};
void NoteChange()
{
    g_prefChanges.fetch_add(1, std::memory_order_acq_rel);
}
CVantrelPreferences::SaveFileDialog g_saveFileDialog;

// The first entry of either cache makes the clear-caches command empty them.
void RegisterCaches()
{
    static std::once_flag registered;
    std::call_once(registered, [] { CProgramCaches::Register("Preferences", [] { CVantrelPreferences::Cleanup(); }); });
}
std::function<void()> g_fontCleanup;

CString RootCode(HKEY root)
{
    if (root == HKEY_CURRENT_USER)
        return "1";
    if (root == HKEY_LOCAL_MACHINE)
        return "2";
    return "0";
}

void RememberOrigin(const CString& key, const CString& path, const CString& name)
{
    if (key.Left(1) == "0")
        g_prefOrigins[key] = Origin{CString(path).MakeLower(), CString(name).MakeLower()};
}

int PreferenceAtoI(const CString& text)
{
    const std::string bytes = text.ToStdString();
    return std::atoi(bytes.c_str());
}

CString ResourceFormat(UINT id)
{
    CString format;
    format.LoadString(id);
    return format;
}

CString QtSaveFileDialog(const CString& title, const CString& button, const CString& filter,
                         const CString& defaultExtension, const CString& proposedName, CWnd* parent)
{
    // "name|*.csv|name|*.tsv|" → Qt's "name (*.csv);;name (*.tsv)"
    QStringList parts = filter.Q().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList qtFilters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        qtFilters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QStringLiteral(")");
    CWnd* owner = platform::ModalOwnerOf(parent);
    QFileDialog dialog(owner ? owner->GetWidget()->window() : nullptr, title.Q(), QString(),
                       qtFilters.join(QStringLiteral(";;")));
    dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, button.Q());
    dialog.setDefaultSuffix(defaultExtension.Q());
    dialog.selectFile(proposedName.Q());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return CString();
    return CString(dialog.selectedFiles().first());
}
} // namespace

CString CVantrelPreferences::ProductKeyPath()
{
    return kProductKey;
}

CString CVantrelPreferences::GeneralSettingsPath()
{
    // Every preference read asks for it: the string is loaded again only when other
    // resources come in.
    static std::mutex mutex;
    static unsigned loadedFor = 0; // the resources' generation + 1; 0 before the first load
    static CString* path = new CString;
    const unsigned generation = resources::ResourcesGeneration() + 1;
    std::lock_guard<std::mutex> lock(mutex);
    if (loadedFor != generation)
    {
        if (!path->LoadString(IDS_GENERAL_SETTINGS_KEY))
            *path = CString(kProductKey) + "\\General Settings";
        loadedFor = generation;
    }
    return *path;
}

unsigned CVantrelPreferences::GetChangeCount()
{
    // Other resources change the settings path every read goes to.
    return g_prefChanges.load(std::memory_order_acquire) + resources::ResourcesGeneration();
}

CString CVantrelPreferences::MakeCacheKey(HKEY& root, CString& path, const CString& name)
{
    if (!root)
        root = HKEY_CURRENT_USER;
    if (path.IsEmpty())
        path = GeneralSettingsPath();
    CString key = RootCode(root) + "_" + path + "_" + (name.IsEmpty() ? CString("Default") : name);
    // Keys are read for every preference: an ASCII key is lowered letter by letter, any
    // other by the full case rules.
    QString text = key.Q();
    for (QChar& c : text)
    {
        const char16_t unit = c.unicode();
        if (unit >= 0x80)
            return key.MakeLower();
        if (unit >= 'A' && unit <= 'Z')
            c = QChar(static_cast<char16_t>(unit + ('a' - 'A')));
    }
    return CString(std::move(text));
}

CString CVantrelPreferences::GetString(const CString& name, const CString& defaultValue, HKEY root, CString path,
                                       BOOL forceRead)
{
    RegisterCaches();
    const CString key = MakeCacheKey(root, path, name);
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        auto it = g_mapPrefStrings.find(key);
        if (it != g_mapPrefStrings.end() && !forceRead && (!it->second.IsEmpty() || defaultValue.IsEmpty()))
            return it->second;
    }
    CString value;
    const CString result = CVantrelReg::ReadString(root, path, name, value) && !value.IsEmpty() ? value : defaultValue;
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        auto [it, added] = g_mapPrefStrings.try_emplace(key, result);
        if (!added && it->second != result)
        {
            it->second = result;
            NoteChange();
        }
        RememberOrigin(key, path, name);
    }
    return result;
}

int CVantrelPreferences::GetInt(const CString& name, int defaultValue, HKEY root, CString path)
{
    const CString text = GetString(name, CString::Formatted("%d", defaultValue), root, path, FALSE);
    return text.IsEmpty() ? defaultValue : PreferenceAtoI(text);
}

DWORD CVantrelPreferences::GetDWORD(const CString& name, DWORD defaultValue, HKEY root, CString path, BOOL forceRead)
{
    RegisterCaches();
    const CString key = MakeCacheKey(root, path, name);
    if (!forceRead)
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        auto it = g_mapPrefDWORDs.find(key);
        if (it != g_mapPrefDWORDs.end() && it->second != kNotCached)
            return it->second;
    }
    DWORD value = defaultValue;
    if (!CVantrelReg::ReadDWORD(root, path, name, value))
        value = defaultValue;
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        auto [it, added] = g_mapPrefDWORDs.try_emplace(key, value);
        if (!added && it->second != value)
        {
            it->second = value;
            NoteChange();
        }
        RememberOrigin(key, path, name);
    }
    return value;
}

void CVantrelPreferences::SetString(const CString& name, const CString& value, BOOL write, HKEY root, CString path)
{
    RegisterCaches();
    const CString key = MakeCacheKey(root, path, name);
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        g_mapPrefStrings[key] = value;
        RememberOrigin(key, path, name);
        NoteChange();
    }
    if (write && !m_bFrozen)
    {
        LONG status = 0;
        CVantrelReg::WriteString(root, path, name, value, status);
    }
}

void CVantrelPreferences::SetInt(const CString& name, int value, BOOL write, HKEY root, CString path)
{
    SetString(name, CString::Formatted("%d", value), write, root, path);
}

void CVantrelPreferences::SetDWORD(const CString& name, DWORD value, BOOL write, HKEY root, CString path)
{
    RegisterCaches();
    const CString key = MakeCacheKey(root, path, name);
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        g_mapPrefDWORDs[key] = value;
        RememberOrigin(key, path, name);
        NoteChange();
    }
    if (write && !m_bFrozen)
    {
        LONG status = 0;
        CVantrelReg::WriteDWORD(root, path, name, value, status);
    }
}

CString CVantrelPreferences::GetActiveEnvironmentName()
{
    char buffer[100] = {};
    ULONG length = sizeof buffer;
    // Any failure falls back to the product's default environment name.
    if (fklCO_GetActiveEnvironment(buffer, &length) != FKL_OK)
        return kDefaultEnvironment;
    return CString(buffer);
}

CString CVantrelPreferences::GetConnectionKeyPath(const CString& system, BOOL own)
{
    if (own)
        return CString::Formatted(ResourceFormat(IDS_OWN_CONNECTION_KEY), system);
    return CString::Formatted(ResourceFormat(IDS_SYSTEM_CONNECTION_KEY), GetActiveEnvironmentName() + "\\" + system);
}

CString CVantrelPreferences::GetConnectionString(const CString& system, const CString& valueName, BOOL own)
{
    CString value = GetString(valueName, "", HKEY_CURRENT_USER, GetConnectionKeyPath(system, own), FALSE);
    if (valueName == "FTPPort")
    {
        // Blank and "Default" are the transfer's own port, 0.
        CString port = value;
        port.Trim();
        if (port.IsEmpty() || port == "Default")
            value = "0";
    }
    return value;
}

DWORD CVantrelPreferences::GetConnectionDWORD(const CString& system, const CString& valueName, BOOL own)
{
    return GetDWORD(valueName, 0, HKEY_CURRENT_USER, GetConnectionKeyPath(system, own), FALSE);
}

void CVantrelPreferences::SetConnectionString(const CString& system, const CString& valueName, const CString& value,
                                              BOOL own)
{
    SetString(valueName, value, TRUE, HKEY_CURRENT_USER, GetConnectionKeyPath(system, own));
}

void CVantrelPreferences::SetConnectionDWORD(const CString& system, const CString& valueName, DWORD value, BOOL own)
{
    SetDWORD(valueName, value, TRUE, HKEY_CURRENT_USER, GetConnectionKeyPath(system, own));
}

int CVantrelPreferences::GetConnectionFTPMethod(const CString& system, BOOL own)
{
    return GetTransferMethodNumber(GetConnectionString(system, "FTPMethod", own));
}

void CVantrelPreferences::SetConnectionFTPMethod(const CString& system, int method, BOOL own)
{
    SetConnectionString(system, "FTPMethod", GetTransferMethodName(method), own);
}

void CVantrelPreferences::ListConnectionsOfType(const CString& type, std::vector<CString>& names, bool capitalize)
{
    names.clear();
    CString connections = GetConnectionKeyPath("", TRUE);
    connections = connections.Left(connections.GetLength() - 1);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, connections.GetString(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return;
    DWORD count = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    for (DWORD i = 0; i < count; ++i)
    {
        char name[255] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            continue;
        const CString subKey(name);
        if (GetString("Type", "", HKEY_CURRENT_USER, GetConnectionKeyPath(subKey, TRUE), FALSE) == type)
            names.push_back(capitalize ? CapitalizeFirst(subKey) : subKey);
    }
    RegCloseKey(key);
}

CString CVantrelPreferences::BuildExportFilter(const CString& rememberedType, CString& defaultExtension)
{
    const CString csv = ResourceFormat(IDS_FORMAT_CSV) + "|*.csv|";
    const CString tsv = ResourceFormat(IDS_FORMAT_TSV) + "|*.tsv|";
    const CString html = ResourceFormat(IDS_FORMAT_HTML) + "|*.html|";
    if (rememberedType == "TSV")
    {
        defaultExtension = "tsv";
        return tsv + csv + html;
    }
    if (rememberedType == "HTM")
    {
        defaultExtension = "html";
        return html + csv + tsv;
    }
    defaultExtension = rememberedType == "CSV" ? "csv" : "";
    return csv + tsv + html;
}

CString CVantrelPreferences::ChooseExportFile(BOOL selection, CWnd* parent)
{
    const CString type = GetString("DefaultExportFileType", "CSV");
    const CString name = GetString("DefaultExportFileName", "output");
    CString extension;
    const CString filter = BuildExportFilter(type, extension);
    SaveFileDialog dialog;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        dialog = g_saveFileDialog ? g_saveFileDialog : SaveFileDialog(QtSaveFileDialog);
    }
    const CString path = dialog(selection ? "Export Selection" : "Export", "Export", filter, extension, name, parent);
    if (path.IsEmpty())
        return CString();
    const CString fileName = CVantrelPaths::FileNamePart(path);
    const int dot = fileName.ReverseFind('.');
    const CString chosenType = dot >= 0 ? fileName.Mid(dot + 1).MakeUpper().Left(3) : CString();
    SetString("DefaultExportFileType", chosenType, TRUE);
    SetString("DefaultExportFileName", fileName, TRUE);
    return path;
}

CString CVantrelPreferences::GetDefaultTimeRangeGrouping()
{
    return GetTimeRangeGroupName(GetInt("VKTimeRangeGroupBy", 0));
}

CString CVantrelPreferences::GetLocalReportsDB()
{
    return GetString("LocalReportsDB", CVantrelPaths::JoinPath(CVantrelPaths::AppDataDir(), "VantrelUserDefined.mdb"));
}

int CVantrelPreferences::GetTipMaxWidth()
{
    const double percent = std::atof(GetString("TipMaxWidth5", "50").GetString()) / 100.0;
    const RECT desktop = platform::Screen().Desktop();
    return static_cast<int>(percent * (desktop.right - desktop.left));
}

void CVantrelPreferences::Cleanup()
{
    {
        CSingleLock lock(&g_csPreferences, TRUE);
        g_mapPrefStrings.clear();
        g_mapPrefDWORDs.clear();
        g_prefOrigins.clear();
        NoteChange();
    }
    if (g_bMainWndClosing)
    {
        std::function<void()> cleanup;
        {
            std::lock_guard<std::mutex> lock(g_hookMutex);
            cleanup = g_fontCleanup;
        }
        if (cleanup)
            cleanup();
    }
}

void CVantrelPreferences::WriteBackAtExit()
{
    CSingleLock lock(&g_csPreferences, TRUE);
    const auto strings = g_mapPrefStrings;
    const auto numbers = g_mapPrefDWORDs;
    const auto origins = g_prefOrigins;
    for (const auto& [key, value] : strings)
        if (auto it = origins.find(key); it != origins.end())
            SetString(it->second.name, value, TRUE, HKEY_CURRENT_USER, it->second.path);
    for (const auto& [key, value] : numbers)
        if (auto it = origins.find(key); it != origins.end())
            SetDWORD(it->second.name, value, TRUE, HKEY_CURRENT_USER, it->second.path);
}

void CVantrelPreferences::SetSaveFileDialog(SaveFileDialog dialog)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_saveFileDialog = std::move(dialog);
}

void CVantrelPreferences::SetFontCleanup(std::function<void()> cleanup)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_fontCleanup = std::move(cleanup);
}
