#pragma once
// The object lock search: what the locks pane checks and saves, and the statement over the
// host's lock view that the pane's table view and the explorer's lock list both run.
#include "CString.h"

struct ObjectLockFilter
{
    CString object;
    CString library;
    CString type;
    CString member;
    CString aspGroup;
    CString sqlFilter;
};

// The search as the pane saved it: each value trimmed and upper-cased, blank names
// "*ALL", a blank ASP group "*".
ObjectLockFilter ReadObjectLockFilter();

// Trims and upper-cases the values, gives blank names "*ALL" and a blank ASP group "*", and
// cuts the type before its first blank (the type box shows "type  description").
void NormaliseObjectLockFilter(ObjectLockFilter& filter);

// Object and library both "*ALL" with no SQL condition would list every lock of the host.
bool IsObjectLockFilterRefused(const ObjectLockFilter& filter);

// Empty when a normalised search can be saved; else the reason and, in focus, the
// control it names.
CString CheckObjectLockFilter(const ObjectLockFilter& filter, int& focus);

// The lock rows with the holder's job name split into JOBNAME, JOBUSER and JOBNBR; the
// values go in as SQL literals, the SQL condition as the user's own.
CString ObjectLockStatement(const ObjectLockFilter& filter, const CString& orderBy);

// "Object lock info report OBJECT LIBRARY TYPE", the member and ASP group when given.
CString ObjectLockReportDescription(const ObjectLockFilter& filter);

// The search fields the locks pane keeps, also those only bookmarks carry.
struct ObjectLockBookmarkFields
{
    CString system;
    CString library;
    CString object;
    CString type;
    CString member;
    CString aspDevice;
    CString jobName;
    CString jobUser;
    CString jobNumber;
};
// The pane's bookmark text, with its description.
CString ObjectLockBookmark(const ObjectLockBookmarkFields& fields, CString& description);

// The preference keys of the search.
namespace ObjectLockKeys
{
inline constexpr const char* kSystem = "CVantrelWRKOBJLCKPane_m_strSystemName";
inline constexpr const char* kLibrary = "CVantrelWRKOBJLCKPane_m_strLibraryName";
inline constexpr const char* kObject = "CVantrelWRKOBJLCKPane_m_strObjectName";
inline constexpr const char* kType = "CVantrelWRKOBJLCKPane_m_strObjectType";
inline constexpr const char* kMember = "CVantrelWRKOBJLCKPane_m_strMemberName2";
inline constexpr const char* kAspDevice = "CVantrelWRKOBJLCKPane_m_strASPDevice";
inline constexpr const char* kSqlFilter = "CVantrelWRKOBJLCKPane_m_strSQLFilter";
} // namespace ObjectLockKeys

// Control ids of the locks pane that its checks name.
inline constexpr int IDC_LOCKPANE_LIBRARY = 4176;
inline constexpr int IDC_LOCKPANE_OBJECT = 4217;
inline constexpr int IDC_LOCKPANE_MEMBER = 4198;
