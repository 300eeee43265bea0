#include "FieldRegistry.h"

#include "Folder.h"
#include "FrameCommandHooks.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>
#include <atomic>
#include <set>

namespace
{
constexpr UINT kFieldSelectionKeyString = 5738;

struct RegistryMaps
{
    std::map<CString, std::shared_ptr<CFieldRegistry::FieldList>> definitions;
    std::map<CString, std::shared_ptr<CFieldRegistry::FieldIndex>> index;
    std::map<CString, std::shared_ptr<CFieldRegistry::FieldsByName>> byName;
    std::map<CString, CString> currentLists;
    // Counts the changes of the three maps above, so that a kept look-up knows it still holds.
    std::atomic<unsigned> changes{0};
    // The last key's entries, found once for the many folders (a list's rows) that ask in a row;
    // each thread keeps its own.
    struct Found
    {
        unsigned changes = ~0u;
        CString key;
        decltype(definitions)::iterator definitionAt;
        decltype(index)::iterator indexAt;
        decltype(byName)::iterator byNameAt;
    };

    Found& Find(const CString& key)
    {
        thread_local Found found;
        const unsigned now = changes.load(std::memory_order_acquire);
        if (found.changes != now || found.key != key)
        {
            found.changes = now;
            found.key = key;
            found.definitionAt = definitions.find(key);
            found.indexAt = index.find(key);
            found.byNameAt = byName.find(key);
        }
        return found;
    }
};

RegistryMaps& Maps()
{
    static RegistryMaps maps;
    return maps;
}

const char* ValueName(int kind)
{
    if (kind == CFieldRegistry::kCurrentList)
        return "Current";
    return kind == CFieldRegistry::kAllList ? "All" : "Default";
}

CString ColumnSetKey(const CFolder* folder)
{
    return CFolder::IsValidFolder(folder) ? folder->GetColumnSetVersion() : CString();
}
} // namespace

CString CFieldRegistry::GetListKeyPath(const CString& key)
{
    CString path;
    path.LoadString(kFieldSelectionKeyString);
    return path + "\\" + key;
}

std::shared_ptr<CFieldRegistry::FieldsByName> CFieldRegistry::GetFieldsByName(CFolder* folder)
{
    return CFolder::IsValidFolder(folder) ? GetFieldsByName(folder, folder->GetColumnSetVersion()) : nullptr;
}

std::shared_ptr<CFieldRegistry::FieldsByName> CFieldRegistry::GetFieldsByName(CFolder* folder, const CString& key)
{
    if (!CFolder::IsValidFolder(folder))
        return nullptr;
    RegistryMaps& maps = Maps();
    if (const auto found = maps.Find(key).byNameAt; found != maps.byName.end())
        return found->second;
    const FieldList* defs = folder->GetFieldDefinitions();
    if (!defs)
        return nullptr;
    auto byName = std::make_shared<FieldsByName>();
    for (const CFolderField& field : *defs)
        (*byName)[field.m_strColumn] = field;
    maps.byName[key] = byName;
    ++maps.changes;
    return byName;
}

std::shared_ptr<CFieldRegistry::FieldList> CFieldRegistry::GetRegisteredFieldDefinitions(CFolder* folder)
{
    return CFolder::IsValidFolder(folder) ? GetRegisteredFieldDefinitions(folder, folder->GetColumnSetVersion())
                                          : nullptr;
}

std::shared_ptr<CFieldRegistry::FieldList> CFieldRegistry::GetRegisteredFieldDefinitions(CFolder* folder,
                                                                                         const CString& key)
{
    if (!CFolder::IsValidFolder(folder))
        return nullptr;
    RegistryMaps& maps = Maps();
    if (const auto found = maps.Find(key).definitionAt;
        found != maps.definitions.end() && found->second && !found->second->empty())
        return found->second;
    const std::shared_ptr<FieldsByName> byName = GetFieldsByName(folder, key);
    if (!byName || byName->empty())
        return nullptr;
    const FieldList* classDefs = folder->GetFieldDefinitions();
    CString allList;
    if (classDefs)
        for (const CFolderField& field : *classDefs)
            allList += field.m_strColumn + ", ";

    std::shared_ptr<FieldIndex> index = maps.index[key];
    ++maps.changes;
    if (!index)
        index = std::make_shared<FieldIndex>();
    index->clear();

    std::vector<CString> current = SplitDelimitedString(GetFieldList(key, kCurrentList), ',');
    std::vector<CString> all = SplitDelimitedString(allList, ',');
    // A set whose size changed since the by-name map was built ignores the saved choice.
    if (all.size() != byName->size())
        current = all;

    auto defs = std::make_shared<FieldList>();
    std::set<CString> taken;
    int position = 1;
    for (const CString& name : current)
    {
        auto field = byName->find(name);
        if (field == byName->end() || taken.count(name))
            continue;
        defs->push_back(field->second);
        defs->back().m_bShown = TRUE;
        (*index)[name] = position++;
        taken.insert(name);
    }
    const bool noneChosen = defs->empty();
    for (const CString& name : all)
    {
        auto field = byName->find(name);
        if (field == byName->end() || taken.count(name))
            continue;
        defs->push_back(field->second);
        defs->back().m_bShown = noneChosen ? TRUE : FALSE;
        (*index)[name] = position++;
        taken.insert(name);
    }
    maps.definitions[key] = defs;
    maps.index[key] = index;
    ++maps.changes;
    return defs;
}

unsigned CFieldRegistry::GetIndexChangeCount()
{
    return Maps().changes.load(std::memory_order_acquire);
}

std::shared_ptr<CFieldRegistry::FieldIndex> CFieldRegistry::GetRegisteredFieldIndex(const CFolder* folder)
{
    return GetRegisteredFieldIndex(ColumnSetKey(folder));
}

std::shared_ptr<CFieldRegistry::FieldIndex> CFieldRegistry::GetRegisteredFieldIndex(const CString& key)
{
    RegistryMaps& maps = Maps();
    const auto found = maps.Find(key).indexAt;
    return found != maps.index.end() ? found->second : nullptr;
}

CString CFieldRegistry::GetFieldList(const CString& key, int kind)
{
    RegistryMaps& maps = Maps();
    if (kind == kCurrentList)
        if (auto found = maps.currentLists.find(key); found != maps.currentLists.end())
            return found->second;
    const CString text =
        CVantrelPreferences::GetString(ValueName(kind), CString(), HKEY_CURRENT_USER, GetListKeyPath(key), TRUE);
    if (kind == kCurrentList)
        maps.currentLists[key] = text;
    return text;
}

void CFieldRegistry::SetFieldList(const CString& key, const CString& list, int kind)
{
    RegistryMaps& maps = Maps();
    if (kind == kCurrentList)
    {
        maps.currentLists[key] = list;
        // Folders of the key keep their shared vector; the next build makes the new order.
        maps.definitions.erase(key);
        ++maps.changes;
    }
    CVantrelPreferences::SetString(ValueName(kind), list, TRUE, HKEY_CURRENT_USER, GetListKeyPath(key));
}

void CFieldRegistry::ResetFieldList(const CString& key)
{
    SetFieldList(key, GetFieldList(key, kDefaultList), kCurrentList);
}

void CFieldRegistry::RemoveFieldDefinitions(const CString& key)
{
    RegistryMaps& maps = Maps();
    maps.byName.erase(key);
    maps.index.erase(key);
    maps.definitions.erase(key);
    ++maps.changes;
}

void CFieldRegistry::FreeFieldRegistry()
{
    RegistryMaps& maps = Maps();
    maps.byName.clear();
    maps.index.clear();
    maps.definitions.clear();
    ++maps.changes;
}

void CFieldRegistry::ClearCurrentLists()
{
    RegistryMaps& maps = Maps();
    maps.currentLists.clear();
    // The orders built from the old choices go too, so the next folder shows the defaults.
    maps.definitions.clear();
    ++maps.changes;
}

void CFieldRegistry::RegisterResetHook()
{
    SetFieldSelectionResetHook([] { ClearCurrentLists(); });
}
