#include "RoutineVersionCache.h"

#include "NumberText.h"
#include "TextHelpers.h"

#include <map>
#include <mutex>
#include <set>

namespace
{
constexpr int kVersionsFrom = 207;
constexpr int kEntryLength = 14;
constexpr int kVersionLength = 3;
constexpr int kNameLength = 10;
constexpr int kLongestWithoutVersions = 250;

std::mutex g_mutex;
std::map<CString, CString> g_versions;
std::set<CString> g_prepared;

CString SystemKey(const CString& system)
{
    CString key = system;
    return TrimUpper(key);
}
} // namespace

CString CRoutineVersionCache::Key(const CString& system, const CString& routine)
{
    CString key = system + "_" + routine;
    key.Trim();
    key.MakeUpper();
    return key;
}

int CRoutineVersionCache::Version(const CString& system, const CString& routine)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    const auto found = g_versions.find(Key(system, routine));
    return found == g_versions.end() ? -1 : TextToInt(found->second);
}

void CRoutineVersionCache::SetVersion(const CString& system, const CString& routine, const CString& version)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    g_versions[Key(system, routine)] = NormalizedRoutineVersion(version);
}

void CRoutineVersionCache::AddVersion(const CString& system, const CString& routine, const CString& version)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    g_versions.emplace(Key(system, routine), NormalizedRoutineVersion(version));
}

bool CRoutineVersionCache::MarkPrepared(const CString& system)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_prepared.insert(SystemKey(system)).second;
}

bool CRoutineVersionCache::IsPrepared(const CString& system)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_prepared.count(SystemKey(system)) > 0;
}

CString CRoutineVersionCache::Report(const CString& system)
{
    const CString prefix = SystemKey(system) + "_";
    CString report = "\r\nStored procedure versions:\r\n";
    std::lock_guard<std::mutex> guard(g_mutex);
    for (const auto& [key, version] : g_versions)
        if (key.Find(prefix) >= 0)
            report += "  " + key + " " + version + "\r\n";
    return report;
}

void CRoutineVersionCache::Clear()
{
    std::lock_guard<std::mutex> guard(g_mutex);
    g_versions.clear();
    g_prepared.clear();
}

CString NormalizedRoutineVersion(const CString& version)
{
    CString text = version;
    text.Trim();
    bool digits = !text.IsEmpty() && text.GetLength() <= kVersionLength;
    for (int i = 0; digits && i < text.GetLength(); ++i)
        digits = text[i] >= '0' && text[i] <= '9';
    if (!digits || TextToInt(text) <= 0)
        text.Empty();
    return PadLeftZeros(text, kVersionLength);
}

std::vector<std::pair<CString, CString>> InstallTextVersions(const CString& text)
{
    std::vector<std::pair<CString, CString>> versions;
    if (text.GetLength() <= kLongestWithoutVersions)
        return versions;
    for (int at = kVersionsFrom; at < text.GetLength(); at += kEntryLength)
    {
        CString name = text.Mid(at + kVersionLength, kNameLength);
        TrimUpper(name);
        if (name.IsEmpty())
            break;
        CString version = text.Mid(at, kVersionLength);
        versions.emplace_back(name, NormalizedRoutineVersion(TrimUpper(version)));
    }
    return versions;
}

void ClearAnalysisProcedureCache()
{
    CRoutineVersionCache::Clear();
}
