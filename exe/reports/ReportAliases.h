#pragma once
// The QTEMP aliases that the server library's routines make over one collection's
// members, made once per connection before a report reads them.
#include "CString.h"

class CVantrelQueryDefinition;
class CODBCDataManager;

class CReportAliases
{
public:
    // TRUE when the aliases are there or not needed; FALSE when a routine failed, a name
    // is not a host object name, or no program-call connection is to be had.
    static BOOL PrepareAliases(CVantrelQueryDefinition& definition, CODBCDataManager* manager,
                               const CString& componentCode);
    // "QZKM" + code + "CRT1" for CS, "CRTA" for the others.
    static CString RoutineName(const CString& componentCode);
    // The file whose member tells that a single collection exists.
    static CString RunInformationFile(const CString& componentCode);
};
