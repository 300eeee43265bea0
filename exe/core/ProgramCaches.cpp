#include "ProgramCaches.h"

#include "AppLog.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace
{
struct Entry
{
    CString name;
    CProgramCaches::ClearFunction clear;
};

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void CProgramCaches::Register(const CString& name, ClearFunction clear)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (found != entries.end())
        found->clear = std::move(clear);
    else
        entries.push_back({name, std::move(clear)});
}

void CProgramCaches::Unregister(const CString& name)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }),
                  entries.end());
}

void CProgramCaches::ClearAll()
{
    // The owners take their own locks; none is held here while they run.
    std::vector<Entry> entries;
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        entries = Entries();
    }
    for (const Entry& entry : entries)
    {
        if (entry.clear)
            entry.clear();
    }
    VANTREL_LOG("GUI cache cleared", LOG_INFO, "CProgramCaches::ClearAll");
}

std::vector<CString> CProgramCaches::GetNames()
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    std::vector<CString> names;
    for (const Entry& entry : Entries())
        names.push_back(entry.name);
    return names;
}
