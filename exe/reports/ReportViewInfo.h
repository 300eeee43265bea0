#pragma once
// The saved text form of a report definition: one "<key=value>*;" entry per member.
#include "CString.h"

class CVantrelQueryDefinition;

class CReportViewInfo
{
public:
    static CString DumpViewInfo(CVantrelQueryDefinition& definition);
    static BOOL RestoreViewInfo(CVantrelQueryDefinition& definition, const CString& text);
};
