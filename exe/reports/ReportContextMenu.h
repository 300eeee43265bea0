#pragma once
// A report's row context menu: the row commands enabled by the selection and statement,
// the selected rows remembered in the definition, the report entries and "Properties".
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CMenu;
class CVantrelQueryDefinition;
class CVirtualDataManager;

class CReportContextMenu
{
public:
    // 1 after preparing the menu, 0 when the handle is not a menu (nothing changes).
    static int Prepare(CVantrelQueryDefinition& definition, HMENU menu, HWND list, int listFlag,
                       CVirtualDataManager* manager, const std::vector<int>* rows, bool menuFlag);
    static void AddPropertiesMenu(const CVantrelQueryDefinition& definition, HMENU menu);
    // The main window's report menu of resource 5281 appended as "Duplicate", then a
    // separator; nothing while the main window builds no menu.
    static void AddDuplicateMenu(HMENU menu);
    // The report menu's open entries read as duplicates: "Open Table(s)" becomes "as Table";
    // "Open Graph(s)" becomes "as Graph" and the two entries after it go.
    static void NameDuplicateEntries(CMenu& menu);
    static constexpr unsigned kDuplicateMenuResource = 5281;
};
