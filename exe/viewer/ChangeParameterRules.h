#pragma once
// The report parameters an analyst may change: which markers of a template are listed,
// how each value is checked, and the text a browse selection puts into the statement.
#include "CString.h"

#include <vector>

// Up to this many parameters are shown, checked and applied.
inline constexpr int kMaxChangeableParameters = 10;

// The markers the program fills itself; never listed.
bool IsSystemParameter(const CString& marker);
// The changeable markers of the statement (comments removed), each once in order of
// first appearance, at most ten; the generic-job markers are added after them when
// addGenericJob holds and the statement has neither.
std::vector<CString> ListChangeableParameters(const CString& sql, bool addGenericJob);
// The message that follows "The " + marker when the value fails its check; "" when it passes.
CString CheckParameterValue(const CString& marker, CString value);
// The chosen first-column values for a statement: numbers bare, other values as SQL
// literals, separated by ", ".
CString JoinBrowseSelection(const std::vector<CString>& values, bool numeric);
// The collection kind a browse statement reads, else the given one.
int BrowseComponentType(const CString& sql, int current);
