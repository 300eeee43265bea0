#pragma once
// A report's row context menu: the row commands enabled by the selection and statement,
// the selected rows remembered in the definition, the report entries and "Properties".
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CVantrelQueryDefinition;
class CVirtualDataManager;

class CReportContextMenu
{
public:
    // 1 after preparing the menu, 0 when the handle is not a menu (nothing changes).
    static int Prepare(CVantrelQueryDefinition& definition, HMENU menu, HWND list, int listFlag,
                       CVirtualDataManager* manager, const std::vector<int>* rows, bool menuFlag);
    static void AddPropertiesMenu(const CVantrelQueryDefinition& definition, HMENU menu);
};
