#pragma once
// One change statement run at once on a data manager of its own for the system.
#include "CString.h"

#include <vector>

class IVantrelWindow;

// The host's error text in error when it failed.
bool RunKBStatement(const CString& system, IVantrelWindow* owner, const CString& sql, CString& error);

// The names typed one a line: carriage returns removed, trimmed, empty lines dropped.
std::vector<CString> TypedLines(const CString& text);

// A LIKE pattern of the text anywhere, "%" and "_" matching as themselves, with its ESCAPE.
CString ContainsPattern(const CString& text);
