#pragma once
// The drill-down submenus of a report's row menu: the rows of the component's QAZKMDD
// table that apply to the report's category and to the clicked row, each filled with
// the catalogue's reports under its own command range, then the default drill-down
// item and its rankings popup.
#include "Win32Types.h"

#include <vector>

class CString;
class CVantrelQueryDefinition;
class CVirtualDataManager;

class CReportDrillDownMenu
{
public:
    static constexpr int kFirstDrillDownId = 40000;

    static void Build(CVantrelQueryDefinition& definition, HMENU menu, CVirtualDataManager* rows, int& position);
    // The drill-down statement of the definition's category, subtype and release.
    static CString Statement(const CVantrelQueryDefinition& definition);
    // Whether the clicked row passes the row's SREQFIELDS; the required columns
    // ("IN_" kept) are appended to the list either way.
    static bool RequiredFieldsPass(const CString& fields, CVantrelQueryDefinition& definition,
                                   CVirtualDataManager* rows, std::vector<CString>& required);
};
