#pragma once
// Turns a report definition's SQL template into the statement that is run: the
// grouping, time-range, table, union and selection parameters from the definition's
// state, the preferences and the values it remembers, then the titles.
#include "CString.h"

class CVantrelQueryDefinition;

class CReportParameterSubstitution
{
public:
    // FALSE, with "Report parameter <<X>> has an invalid value" in the owner's error
    // line, when a value was refused; the token then stays in the statement.
    static BOOL PrepareDefinition(CVantrelQueryDefinition& definition);
    // The title step alone.
    static void SetTitles(CVantrelQueryDefinition& definition);
    // The time filter a ranking report without a range drops, for the definition's type.
    static void RemoveRankingTimeFilter(CVantrelQueryDefinition& definition);
};
