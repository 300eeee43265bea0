#pragma once
// What the collection library statement asks of the host: whether the server library's
// description functions (GETLIBDESC, GETLIBASP) exist on a system. The system cache
// answers unless a check is set in its place (tests); without the functions the
// statement reads descriptions through the host catalogue instead.
#include "CString.h"

#include <functional>

using LibraryDescriptionCheck = std::function<BOOL(const CString& system)>;
void SetLibraryDescriptionCheck(LibraryDescriptionCheck check);
BOOL HasLibraryDescriptionFunction(const CString& system);

// The age limit of old collections from "MonthsOld": "12 MONTHS", or "1 MONTH" for 1 or
// less and for a text that is no number.
CString GetCollectionAgeText();
