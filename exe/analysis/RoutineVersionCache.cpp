#include "RoutineVersionCache.h"

#include "NumberText.h"
#include "ServerRoutineMgr.h"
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
// (system, routine), each trimmed and upper-cased: a name that begins another's finds only its own.
std::map<std::pair<CString, CString>, CString> g_versions;
std::set<CString> g_prepared;

CString SystemKey(const CString& system)
{
    CString key = system;
    return TrimUpper(key);
}

std::pair<CString, CString> VersionKey(const CString& system, const CString& routine)
{
    CString name = routine;
    return {SystemKey(system), TrimUpper(name)};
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
    const auto found = g_versions.find(VersionKey(system, routine));
    return found == g_versions.end() ? -1 : TextToInt(found->second);
}

void CRoutineVersionCache::SetVersion(const CString& system, const CString& routine, const CString& version)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    g_versions[VersionKey(system, routine)] = NormalizedRoutineVersion(version);
}

void CRoutineVersionCache::AddVersion(const CString& system, const CString& routine, const CString& version)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    g_versions.emplace(VersionKey(system, routine), NormalizedRoutineVersion(version));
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
    const CString own = SystemKey(system);
    CString report = "\r\nStored procedure versions:\r\n";
    std::lock_guard<std::mutex> guard(g_mutex);
    for (const auto& [key, version] : g_versions)
        if (key.first == own)
            report += "  " + Key(key.first, key.second) + " " + version + "\r\n";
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
    CServerRoutineMgr::ClearBatchText();
}
