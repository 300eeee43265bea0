#pragma once
// The sub-query blocks of a report's SQL in the row menu (ids 56900 + the block's
// number) and the report a chosen block opens about the selected rows.
#include "Win32Types.h"

#include <vector>

class CString;
class CVantrelQueryDefinition;
class CVirtualDataManager;

class CReportSubQueryReports
{
public:
    static constexpr int kFirstBlockId = 56900;
    static constexpr int kLastBlockId = 56998;

    // The blocks again from the SQL; a popup captioned by the first block holds the rest.
    static void BuildMenu(CVantrelQueryDefinition& definition, HMENU menu, int& position);
    // TRUE when the block's report was handed to a data viewer.
    static BOOL Display(CVantrelQueryDefinition& definition, int id, const std::vector<int>& rows,
                        CVirtualDataManager* manager);
    // The distinct values of the column over the rows, each between apostrophes (its own
    // doubled), separated by ", "; empty without a manager or values.
    // Each "<<name>>" of the text in order; the scan ends where no ">>" follows.
    static std::vector<CString> TokenNames(const CString& text);
    static CString InList(CVirtualDataManager* manager, const CString& column, const std::vector<int>& rows);
};
