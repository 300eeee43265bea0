#pragma once
// The parameter templates of analysis routines: one call's parameters a line ("\r\n"
// between lines) with the markers <<LIBRARYXYZ>>, <<COLLECTION>>, <<VRM>> and
// <<COLTYPE>>, and the 23-character analysis entries (library 10, collection 10,
// release 3) the calls are made for.
#include "CString.h"

#include <vector>

namespace AnalysisTemplate
{
std::vector<CString> Lines(const CString& parmList);
// The line with its markers filled (each value with its apostrophes doubled, as the
// markers stand inside string literals) and its trailing blanks removed.
CString FillLine(CString line, const CString& library, const CString& collection, const CString& release,
                 const CString& componentCode);
// The template a routine's CREATE PROCEDURE text declares: empty for the standard
// parameters (library and member); false when a parameter is none the template can fill.
bool FromRoutineText(const CString& contents, CString& parmList);
// Library, collection and release of a qualified entry (more than 19 characters); false
// for a plain collection name.
bool SplitEntry(const CString& entry, CString& library, CString& collection, CString& release);
} // namespace AnalysisTemplate
