#pragma once
// The rewrites that apply a report's filters, sorts and relative record numbers without
// editing its template: the statement is wrapped as a derived table named "GUI_FILTER "
// and only the part after that marker is replaced on later passes.
#include "CString.h"

class CVantrelQueryDefinition;

class CReportSqlWrappers
{
public:
    static void ApplyFilterAndSort(CVantrelQueryDefinition& definition, bool useAlternateFieldList);
    static BOOL WrapFilterSQL(CVantrelQueryDefinition& definition);
    static void ResetFilterSQL(CVantrelQueryDefinition& definition);
    static CString WrapRelativeRecordNumbers(CVantrelQueryDefinition& definition, const CString& sql, bool appendFetch,
                                             bool useRRN, bool useRowNumber);
    static BOOL BuildTableSQL(CVantrelQueryDefinition& definition);
};
