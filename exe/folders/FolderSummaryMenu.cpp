// The collection's summary-graph menu: one submenu per catalogue section with its graphs
// or reports, nested sections as submenus, built once per key into a process-wide cache.
#include "FolderCollection.h"

#include "CMenu.h"
#include "ComponentTypes.h"
#include "FolderSection.h"
#include "ProgramCaches.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionLink.h"
#include "SummaryMenuParts.h"
#include "TextHelpers.h"

#include <algorithm>
#include <map>
#include <memory>

namespace
{
constexpr char kFunction[] = "CFolderCollection::LoadSummaryGraphMenu";
const char* const kMenuComponents[] = {"CS", "QX", "VK", "JV", "TS", "FZ", "GV", "PC", "ZR", "DB", "SQ", "CM"};

SummaryMenuCache& MenuCache()
{
    static SummaryMenuCache cache;
    return cache;
}

CString BucketDescription(CFolder& folder, const CString& release, const CString& bucket)
{
    if (auto link = GetReportDefinitionLink())
        return link->GetWaitBucketDescription(folder.GetOwnerWindow(), folder.GetSystem(), bucket, release);
    return CString();
}
} // namespace

void CFolderCollection::FreeMenuCache()
{
    FreeSummaryMenuCache(MenuCache());
}

void CFolderCollection::FillSectionMenu(CMenu* menu, CFolderSection* section, BOOL fromTree, BOOL multiple)
{
    // Nested sections first; the entries go in front of them.
    Extras& extras = EditExtras();
    LoadSummaryGraphMenu(menu, section, fromTree, extras.m_pReportList, extras.m_pGraphList, FALSE, multiple);
    InsertSectionEntries(
        menu, *section, extras.m_mapTreeItems, m_strTimeRangeGroup,
        [this](const CString& bucket) { return BucketDescription(*this, m_strVRM, bucket); }, kFunction);
}

int CFolderCollection::LoadSummaryGraphMenu(CMenu* menu, CFolder* owner, BOOL fromTree, CatalogEntryList* reports,
                                            CatalogEntryList* graphs, BOOL ignoreCache, BOOL multiple)
{
    const CString code = GetComponentCode(static_cast<int>(m_doc->m_iComponentType));
    if (m_bMgtColObject || std::none_of(std::begin(kMenuComponents), std::end(kMenuComponents),
                                        [&code](const char* accepted) { return code == accepted; }))
        return 2;
    if (!IsLiveMenu(menu))
        return 3;

    // The report generator passes no owner: the collection itself is the catalogue parent.
    const bool nested = owner && !owner->IsKindOf(RUNTIME_CLASS(CFolderCollection));
    CFolder* parent = owner ? owner : this;
    CString category;
    if (m_bSQLTable || m_bSQLIndex)
        category = m_strCategory = "TOP";
    else if (m_pCatalogEntry && !m_pCatalogEntry->m_strReportCategory.IsEmpty())
        category = m_pCatalogEntry->m_strReportCategory;
    else
        category = m_strCategory;

    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, multiple);
    filter.m_strCategory = category;
    Extras& extras = EditExtras();
    if (!graphs)
        graphs = TakeCatalogEntries(GetGraphCatalog(filter), extras.m_spGraphEntries, extras.m_vecGraphEntries);
    if (!reports)
        reports = TakeCatalogEntries(GetReportCatalog(filter), extras.m_spReportEntries, extras.m_vecReportEntries);
    extras.m_pReportList = reports;
    extras.m_pGraphList = graphs;

    const CString key = m_doc->m_strComponentCode + "_" + m_strCategory + "_" + m_strVRM + "_" +
                        GetReportVersionFilter() + "_" + (multiple ? "1" : "0");
    int position = owner == this ? PositionAfterSeparator(menu) : 0;

    if (!nested && !ignoreCache)
    {
        const auto cached = MenuCache().find(key);
        if (cached != MenuCache().end() && IsLiveMenu(cached->second.get()))
        {
            if (InsertCachedCopies(menu, position, *cached->second) > 0)
                return 1;
        }
        if (cached != MenuCache().end())
            MenuCache().erase(cached);
    }

    if (!nested)
    {
        FileCatalogEntries(extras.m_mapTreeItems, *graphs, *reports);
    }
    std::unique_ptr<CMenu> cacheMenu;
    std::vector<std::pair<std::unique_ptr<CMenu>, CString>> copies;
    if (!nested)
    {
        cacheMenu = std::make_unique<CMenu>();
        cacheMenu->CreatePopupMenu();
    }
    std::vector<CFolder*> sections;
    if (!BuildReportCatalogList(parent, &sections, category))
        return 4;

    std::vector<std::unique_ptr<CMenu>> submenus;
    for (CFolder* folder : sections)
    {
        auto submenu = std::make_unique<CMenu>();
        if (!submenu->CreatePopupMenu())
            submenu.reset();
        if (submenu)
            if (auto* section = dynamic_cast<CFolderSection*>(folder))
                FillSectionMenu(submenu.get(), section, fromTree, multiple);
        submenus.push_back(std::move(submenu));
    }

    int cachePosition = 0;
    bool separated = false;
    for (size_t i = 0; i < sections.size(); ++i)
    {
        auto* section = dynamic_cast<CFolderSection*>(sections[i]);
        std::unique_ptr<CMenu>& submenu = submenus[i];
        if (section && submenu)
        {
            const CString release = m_strCreatedOnVRM.IsEmpty() ? m_strVRM : m_strCreatedOnVRM;
            CString title = section->GetValue(0);
            ReplaceText(title, "<<TIMERANGEDESC>>", m_strTimeRangeGroup);
            if (title.Find("<<BUCKETDESC>>") >= 0)
                ReplaceText(title, "<<BUCKETDESC>>", BucketDescription(*this, release, section->m_strBucketID));
            if (!nested)
            {
                if (!separated)
                {
                    menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_SEPARATOR);
                    separated = true;
                }
                // Run sections and empty ones are kept too: the cache serves them as built.
                std::unique_ptr<CMenu> copy = CopyOfMenu(*submenu);
                InsertPopupAt(cacheMenu.get(), cachePosition, submenu.get(), title);
                if (copy)
                    copies.emplace_back(std::move(copy), title);
            }
            else if (submenu->GetMenuItemCount() > 0 && title.Find("run #") < 0)
                InsertPopupAt(menu, position, submenu.get(), title);
        }
        delete sections[i];
    }
    for (auto& [copy, title] : copies)
        InsertPopupAt(menu, position, copy.get(), title);
    if (!nested)
    {
        MenuCache()[key] = std::move(cacheMenu);
        CProgramCaches::Register("Collection menus", &CFolderCollection::FreeMenuCache);
    }
    return 1;
}
