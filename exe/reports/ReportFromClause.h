#pragma once
// The table references of one FROM or join clause: recorded in the definition's table
// list, checked once per analysis as collection members on the host, and qualified with
// the collection library where the statement leaves them unqualified.
#include "CString.h"

class CVantrelQueryDefinition;
class CVantrelRPC;

class CReportFromClause
{
public:
    // TRUE when the walk reaches the end of the clause.
    static BOOL AnalyseFromClause(CVantrelQueryDefinition& definition, CVantrelRPC* session, CString clause);
};
