#pragma once
// The saves of a report or graph into the user-defined reports database: the report's
// SQL with its collection's values turned back into parameters, one row of QAZKMSQL and,
// for a graph, one row of QAZKMGPH, numbered after the rows of their category.
#include "CString.h"

class CVantrelQueryDefinition;
class IVantrelWindow;

class CUserDefinitionSaves
{
public:
    // Each user menu range holds this many ids.
    static constexpr int kNumberLimit = 2000;
    static constexpr const char* kNumbersExhausted = "User-defined report numbers are exhausted";

    static bool SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition, bool replace,
                                    bool summary);
    static bool SaveGraphDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition, bool replace);

    // The definition's SQL with library, member, run, time range and component values
    // replaced by their parameters, apostrophes doubled.
    static CString ParameterizeSQL(CVantrelQueryDefinition& definition);
    // The report file of the rows: the definition's main file, else the file of its one
    // work-file alias; graph rows write " " without exactly one table reference.
    static CString ReportFile(const CVantrelQueryDefinition& definition, bool graphRow);
};
