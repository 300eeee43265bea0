#pragma once
// Takes a report statement apart again: the collection turned back into parameters, the
// WHERE, ORDER BY and select-list texts, the tables it reads, the filter and sort
// criteria of a wrapped statement; and the retargeting of a definition to another
// collection or statement.
#include "CString.h"

class CVantrelQueryDefinition;

class CReportSqlAnalysis
{
public:
    static BOOL ParameterizeSQL(CVantrelQueryDefinition& definition);
    static BOOL AnalyseSQL(CVantrelQueryDefinition& definition, const CString& sql);
    static BOOL DeriveLibraryFromTables(CVantrelQueryDefinition& definition, bool force);
    static BOOL RecoverSortCriteria(CVantrelQueryDefinition& definition);
    static BOOL RecoverFilterCriteria(CVantrelQueryDefinition& definition);
    static void ChangeCollection(CVantrelQueryDefinition& definition, const CString& oldLibrary,
                                 const CString& oldMember, const CString& newMember, const CString& newLibrary);
    static void SetNewSQL(CVantrelQueryDefinition& definition, const CString& sql);
};
