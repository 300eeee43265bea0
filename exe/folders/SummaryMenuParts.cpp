#include "SummaryMenuParts.h"

#include "CMFCToolBarMenuButton.h"
#include "CMenu.h"
#include "CatalogMenuIds.h"
#include "FolderSection.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"

bool IsLiveMenu(const CMenu* menu)
{
    return menu && CMenu::FromHandle(menu->GetSafeHmenu()) == menu;
}

int PositionAfterSeparator(const CMenu* menu)
{
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
        if (menu->GetMenuItemID(i) == 0)
            return i + 1;
    return menu->GetMenuItemCount();
}

CString MenuItemText(const CMenu* menu, int position)
{
    CString text;
    menu->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
    return text;
}

std::unique_ptr<CMenu> CopyOfMenu(const CMenu& source)
{
    auto copy = std::make_unique<CMenu>();
    if (!copy->CreatePopupMenu())
        return nullptr;
    CMFCToolBarMenuButton::CopyMenuItems(source, *copy);
    return copy;
}

void InsertPopupAt(CMenu* menu, int& position, CMenu* popup, const CString& title)
{
    menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                     title.GetString());
}

void FreeSummaryMenuCache(SummaryMenuCache& cache)
{
    for (auto& [key, menu] : cache)
        if (IsLiveMenu(menu.get()))
            menu->DestroyMenu();
    cache.clear();
}

int InsertCachedCopies(CMenu* menu, int& position, const CMenu& cached)
{
    int copies = 0;
    for (int i = 0; i < cached.GetMenuItemCount(); ++i)
    {
        const CString title = MenuItemText(&cached, i);
        const CMenu* submenu = cached.GetSubMenu(i);
        // Analysis runs show only in freshly built menus.
        if (title.Find("run #") >= 0 || !IsLiveMenu(submenu))
            continue;
        if (std::unique_ptr<CMenu> copy = CopyOfMenu(*submenu))
        {
            InsertPopupAt(menu, position, copy.get(), title);
            ++copies;
        }
    }
    return copies;
}

std::vector<CReportCatalogEntry*>* TakeCatalogEntries(
    std::shared_ptr<const std::vector<std::unique_ptr<CReportCatalogEntry>>> list,
    std::shared_ptr<const std::vector<std::unique_ptr<CReportCatalogEntry>>>& holder,
    std::vector<CReportCatalogEntry*>& entries)
{
    holder = std::move(list);
    entries.clear();
    if (holder)
        for (const auto& entry : *holder)
            entries.push_back(entry.get());
    return &entries;
}

void FileCatalogEntries(CatalogEntryMap& map, const std::vector<CReportCatalogEntry*>& graphs,
                        const std::vector<CReportCatalogEntry*>& reports)
{
    map.clear();
    for (CReportCatalogEntry* entry : graphs)
        if (entry)
            map["G" + entry->m_strReportSubType].push_back(entry);
    for (CReportCatalogEntry* entry : reports)
        if (entry)
            map[entry->m_strReportSubType].push_back(entry);
}

void InsertSectionEntries(CMenu* menu, const CFolderSection& section, const CatalogEntryMap& map,
                          const CString& timeRange, const std::function<CString(const CString& bucket)>& bucketText,
                          const char* function)
{
    const bool graphs = section.m_iSectionKind == 0;
    const auto found = map.find(graphs ? "G" + section.m_strSubCategory : section.m_strSubCategory);
    if (found == map.end())
        return;
    int position = 0;
    for (CReportCatalogEntry* entry : found->second)
    {
        if (!entry)
            continue;
        // The entry belongs to the catalogue cache: every later reader sees the filled name.
        ReplaceText(entry->m_strTitle, "<<TIMERANGEDESC>>", timeRange);
        CString text = entry->m_strMenuText.IsEmpty() ? entry->m_strTitle : entry->m_strMenuText;
        if (text.Find("<<BUCKETDESC>>") >= 0)
            ReplaceText(text, "<<BUCKETDESC>>", bucketText(section.m_strBucketID));
        const int id = CatalogMenuCommandId(graphs ? CatalogMenuKind::CatalogGraph : CatalogMenuKind::CatalogReport,
                                            *entry, function);
        if (id < 0)
            continue;
        entry->m_iEntryTag = id;
        if (entry->m_bHierarchical)
            text += " (Tree)";
        menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(id),
                         text.GetString());
    }
}
