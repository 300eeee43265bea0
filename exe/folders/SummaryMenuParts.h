#pragma once
// What the collection's and the library's summary-graph menus share: menu tests and
// copies, the entries of one section's submenu, and the map the entries are filed in.
#include "CString.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CMenu;
class CFolderSection;
struct CReportCatalogEntry;

using CatalogEntryMap = std::map<CString, std::vector<CReportCatalogEntry*>>;
// The menu cache of one folder family: a key to the menu of the top level's sections.
using SummaryMenuCache = std::map<CString, std::unique_ptr<CMenu>>;

bool IsLiveMenu(const CMenu* menu);
// Just after the first separator, else the number of items.
int PositionAfterSeparator(const CMenu* menu);
CString MenuItemText(const CMenu* menu, int position);
// A new popup holding a copy of the menu's items; null when none can be made.
std::unique_ptr<CMenu> CopyOfMenu(const CMenu& source);
// Inserts the popup's items as a submenu at the position, which moves on.
void InsertPopupAt(CMenu* menu, int& position, CMenu* popup, const CString& title);
void FreeSummaryMenuCache(SummaryMenuCache& cache);
// Copies of the cached menu's submenus at the position, but for those of run sections;
// the number inserted.
int InsertCachedCopies(CMenu* menu, int& position, const CMenu& cached);

// Keeps the lookup's list while its entries are borrowed; the entries as a vector.
std::vector<CReportCatalogEntry*>* TakeCatalogEntries(
    std::shared_ptr<const std::vector<std::unique_ptr<CReportCatalogEntry>>> list,
    std::shared_ptr<const std::vector<std::unique_ptr<CReportCatalogEntry>>>& holder,
    std::vector<CReportCatalogEntry*>& entries);

// Graph entries under "G" + subcategory, then report entries under the subcategory.
void FileCatalogEntries(CatalogEntryMap& map, const std::vector<CReportCatalogEntry*>& graphs,
                        const std::vector<CReportCatalogEntry*>& reports);

// The section's graphs or reports from position 0, in catalogue order: names with the
// time range put in (in the entries themselves), menu texts with the bucket's text, and
// the command ids written into the entries.
void InsertSectionEntries(CMenu* menu, const CFolderSection& section, const CatalogEntryMap& map,
                          const CString& timeRange, const std::function<CString(const CString& bucket)>& bucketText,
                          const char* function);
