#pragma once
// The objects search: what the objects pane checks and saves, and the statement over the server
// library's object list that the pane's table view runs (the explorer's "Objects" list reads the
// same preferences).
#include "CString.h"

struct ObjectSearchCriteria
{
    CString library;
    CString name;
    // The type box's text as shown: "type  description" for an entry of its list.
    CString type;
    CString sqlFilter;
};

namespace ObjectSearchKeys
{
inline constexpr const char* kSystem = "CVantrelWRKOBJ2Pane_m_strSystemName";
inline constexpr const char* kLibrary = "CVantrelWRKOBJ2Pane_m_strLibraryName";
inline constexpr const char* kName = "CVantrelWRKOBJ2Pane_m_strObjectName";
inline constexpr const char* kType = "CVantrelWRKOBJ2Pane_m_strObjectType";
inline constexpr const char* kSqlFilter = "CVantrelWRKOBJ2Pane_m_strSQLFilter";
} // namespace ObjectSearchKeys

inline constexpr int IDC_OBJPANE_LIBRARY = 4176;
inline constexpr int IDC_OBJPANE_NAME = 4217;
inline constexpr int IDC_OBJPANE_TYPE = 1592;

// The type word of a type box's text, upper case; "*ALL" when blank.
CString ObjectTypeWord(CString type);

// The search as the pane saved it.
ObjectSearchCriteria ReadObjectSearch();
// Saves the criteria, the type as its word.
void SaveObjectSearch(const ObjectSearchCriteria& criteria);

// Trims and upper-cases the names, blank ones "*ALL", and trims the SQL condition's end.
void NormaliseObjectSearch(ObjectSearchCriteria& criteria);
// Empty when the normalised names can be searched, else the reason and, in focus, the control
// it names: each must be "*ALL", a name or a name with one "*" at its end.
CString CheckObjectSearchNames(const ObjectSearchCriteria& criteria, int& focus);
// Every object of every type in every library: refused outside a libraries window.
bool IsEveryObject(const ObjectSearchCriteria& criteria);
inline constexpr const char* kEveryObjectError =
    "Either a library name, object name, or object type filter must be defined before using this interface.";

// The server library's object list of the saved criteria; the SQL condition takes no part.
CString ObjectSearchStatement(const ObjectSearchCriteria& criteria);
// "Objects report NAME TYPE LIBRARY".
CString ObjectSearchReportDescription(const ObjectSearchCriteria& criteria);
// The pane's bookmark text with its order, and its description.
CString ObjectSearchBookmark(const CString& system, const ObjectSearchCriteria& criteria, const CString& orderBy,
                             CString& description);
