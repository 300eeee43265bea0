#pragma once
// A report picked from a row menu: the drill-down range its id belongs to, the catalogue
// entry, and a copy of the report carrying the selected rows' values, handed to a data
// viewer frame to open.
#include "Win32Types.h"

#include <vector>

class CString;
class CVantrelQueryDefinition;
class CVirtualDataManager;
struct CReportMenuRange;

class CReportInstantiation
{
public:
    static constexpr int kFirstMenuId = 1000;

    static BOOL Instantiate(CVantrelQueryDefinition& definition, int id, const std::vector<int>& rows,
                            CVirtualDataManager* manager);
    // Hands the child to the data viewer of the parent's collection; TRUE when posted, the
    // child then belongs to the frame.
    static BOOL OpenChild(CVantrelQueryDefinition& parent, CVantrelQueryDefinition* child);
    // The report-open error of a required column without a value (quiet while reports
    // are generated).
    static void RequiredFieldError(CVantrelQueryDefinition& definition, const CString& column);
    // The "<<name>>" / "<<name_SELECTION…>>" pairs of the child's SQL from the rows' values;
    // FALSE (after the required-field error) when a hexadecimal value is not hex digits.
    static BOOL ApplySQLTokens(CVantrelQueryDefinition& parent, CVantrelQueryDefinition& child,
                               CVirtualDataManager* manager, const std::vector<int>& rows, bool listPath);
};
