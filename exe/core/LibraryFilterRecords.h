#pragma once
// The saved library filter of a system: fixed records of 61 characters ("1" for an entry
// in use, "0" for a name only remembered; the generic name padded to 10; the description
// padded to 50) under system + component code + "LibraryFilterNew", and the owner under
// system + code + "LibraryOwner". The code is empty while "LibFilterAll" is 1 (the
// default), so one set then serves every component.
#include "CString.h"

#include <vector>

constexpr int kLibraryFilterRecordLength = 61;
constexpr int kLibraryFilterNameLength = 10;
constexpr int kLibraryFilterDescriptionLength = 50;

// The code the keys carry for a component: "" while one set serves all components.
CString LibraryFilterCode(int componentType);
CString LibraryFilterRecordsKey(const CString& system, const CString& code);
CString LibraryFilterOwnerKey(const CString& system, const CString& code);
// "1" or "0", the name and the description, each padded or cut to its width.
CString LibraryFilterRecord(bool active, const CString& name, const CString& description);
// "*", or the start of a host name (at most nine characters) followed by "*".
bool IsGenericLibraryName(const CString& name);

struct SavedLibraryFilter
{
    // The generic names in use, in saved order, each once; only names that pass
    // IsGenericLibraryName, so a hand-edited setting never reaches a statement.
    std::vector<CString> names;
    // Upper case; "" when it is not a host name.
    CString owner;
    // The names as a comma list for the library lists, "*ALL" without any.
    CString LibraryList() const;
};
SavedLibraryFilter ReadSavedLibraryFilter(const CString& system, int componentType);
