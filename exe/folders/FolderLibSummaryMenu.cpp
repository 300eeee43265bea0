// The library's catalogue list and summary-graph menu: the collection's algorithm over
// the library's lookup record, release and menu cache.
#include "FolderLib.h"

#include "CMenu.h"
#include "CatalogSections.h"
#include "FolderSection.h"
#include "ProgramCaches.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionLink.h"
#include "SummaryMenuParts.h"
#include "TextHelpers.h"

#include <algorithm>

namespace
{
constexpr char kLibFunction[] = "CFolderLib::LoadSummaryGraphMenu";
constexpr int kLibDefaultInsertPosition = 4;
const char* const kLibMenuComponents[] = {"CS", "QX", "VK", "FZ", "GV", "PC", "ZR", "DB", "SQ"};

SummaryMenuCache& LibMenuCache()
{
    static SummaryMenuCache cache;
    return cache;
}

// The first separator's position, else the fourth item's (or the end of a shorter menu).
int LibInsertPosition(const CMenu* menu)
{
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
        if (menu->GetMenuItemID(i) == 0)
            return i;
    return std::min(kLibDefaultInsertPosition, menu->GetMenuItemCount());
}
} // namespace

void CFolderLib::FreeMenuCache()
{
    FreeSummaryMenuCache(LibMenuCache());
}

BOOL CFolderLib::BuildReportCatalogList(CFolder* parent, std::vector<CFolder*>* children, const CString& category)
{
    m_strCategory = category;
    const CReportCatalogFilter filter = GetReportCatalogFilter(CReportCatalogFilter(), true);
    CatalogSectionSource source;
    source.owner = this;
    source.dataSource = "LOCAL_VANTREL_" + filter.m_strComponentCode;
    source.release = GetLibraryVRM();
    source.versionFilter = GetReportVersionFilter();
    if (source.versionFilter.IsEmpty())
        source.versionFilter = " AND SQRYVER = 999 ";
    source.libraryRunForm = true;
    source.makeSection = [this](CFolder* sectionParent) { return CreateSectionFolder(sectionParent); };
    const bool topLevel = parent && parent->IsKindOf(RUNTIME_CLASS(CFolderLib));
    return BuildCatalogSections(source, parent, topLevel, children, category);
}

int CFolderLib::LoadSummaryGraphMenu(CMenu* menu, CFolder* owner, BOOL fromTree,
                                     std::vector<CReportCatalogEntry*>* reports,
                                     std::vector<CReportCatalogEntry*>* graphs)
{
    CReportCatalogFilter filter = GetReportCatalogFilter(CReportCatalogFilter(), true);
    const CString code = filter.m_strComponentCode;
    if (code.IsEmpty() || std::none_of(std::begin(kLibMenuComponents), std::end(kLibMenuComponents),
                                       [&code](const char* accepted) { return code == accepted; }))
        return 0;
    if (!IsLiveMenu(menu))
        return 0;
    const CString category = m_strCategory;
    filter.m_strCategory = category;
    const bool fetched = !reports || !graphs;
    if (!graphs)
        graphs = TakeCatalogEntries(GetGraphCatalog(filter), m_spGraphEntries, m_vecGraphEntries);
    if (!reports)
        reports = TakeCatalogEntries(GetReportCatalog(filter), m_spReportEntries, m_vecReportEntries);
    m_pReportList = reports;
    m_pGraphList = graphs;
    const bool topLevel = owner && owner->IsKindOf(RUNTIME_CLASS(CFolderLib)) && fetched;
    const CString key = GetCatalogCacheKey();

    if (topLevel)
    {
        const auto cached = LibMenuCache().find(key);
        if (cached != LibMenuCache().end() && IsLiveMenu(cached->second.get()))
        {
            int position = LibInsertPosition(menu);
            menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_SEPARATOR);
            InsertCachedCopies(menu, position, *cached->second);
            return 1;
        }
    }

    int position = 0;
    if (owner == this)
    {
        position = LibInsertPosition(menu);
        menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_SEPARATOR);
    }
    if (topLevel)
        FileCatalogEntries(m_mapEntries, *graphs, *reports);
    std::vector<CFolder*> sections;
    if (!BuildReportCatalogList(owner ? owner : this, &sections, category))
        return 0;

    const CString release = GetLibraryVRM();
    const auto bucketText = [this, &release](const CString& bucket)
    {
        auto link = GetReportDefinitionLink();
        return link ? link->GetWaitBucketDescription(GetOwnerWindow(), m_strSystem, bucket, release) : CString();
    };
    std::vector<std::unique_ptr<CMenu>> submenus;
    for (CFolder* folder : sections)
    {
        auto submenu = std::make_unique<CMenu>();
        if (!submenu->CreatePopupMenu())
            submenu.reset();
        if (auto* section = dynamic_cast<CFolderSection*>(folder); section && submenu)
        {
            LoadSummaryGraphMenu(submenu.get(), section, fromTree, reports, graphs);
            InsertSectionEntries(submenu.get(), *section, m_mapEntries, CString(), bucketText, kLibFunction);
        }
        submenus.push_back(std::move(submenu));
    }

    std::unique_ptr<CMenu> cacheMenu;
    if (topLevel)
    {
        cacheMenu = std::make_unique<CMenu>();
        cacheMenu->CreatePopupMenu();
    }
    int cachePosition = 0;
    std::vector<std::pair<std::unique_ptr<CMenu>, CString>> copies;
    for (size_t i = 0; i < sections.size(); ++i)
    {
        auto* section = dynamic_cast<CFolderSection*>(sections[i]);
        CMenu* submenu = submenus[i].get();
        if (section && submenu)
        {
            CString title = section->GetValue(0);
            ReplaceText(title, "<<TIMERANGEDESC>>", CString());
            if (title.Find("<<BUCKETDESC>>") >= 0)
                ReplaceText(title, "<<BUCKETDESC>>", bucketText(section->m_strBucketID));
            if (submenu->GetMenuItemCount() > 0 && title.Find("run #") < 0)
            {
                if (topLevel)
                {
                    std::unique_ptr<CMenu> copy = CopyOfMenu(*submenu);
                    InsertPopupAt(cacheMenu.get(), cachePosition, submenu, title);
                    if (copy)
                        copies.emplace_back(std::move(copy), title);
                }
                else
                    InsertPopupAt(menu, position, submenu, title);
            }
        }
        delete sections[i];
    }
    for (auto& [copy, title] : copies)
        InsertPopupAt(menu, position, copy.get(), title);
    if (topLevel)
    {
        LibMenuCache()[key] = std::move(cacheMenu);
        CProgramCaches::Register("Library menus", &CFolderLib::FreeMenuCache);
    }
    return 1;
}
