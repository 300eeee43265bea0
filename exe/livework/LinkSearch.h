#pragma once
// The IFS links search: what the links pane checks, keeps in its history and saves, and the
// statement over the host's IFS object statistics that its table view runs.
#include "CString.h"

#include <vector>

namespace LinkSearchKeys
{
inline constexpr const char* kSystem = "CVantrelWRKLNKPane_m_strSystemName";
inline constexpr const char* kPath = "CVantrelWRKLNKPane_RootDir";
inline constexpr const char* kSqlFilter = "CVantrelWRKLNKPane_m_strSQLFilter";
// Followed by the position, 0 to 39.
inline constexpr const char* kHistory = "CVantrelWRKLNKPane_m_strObjectName";
} // namespace LinkSearchKeys

inline constexpr int kLinkHistorySize = 40;
inline constexpr int IDC_LNKPANE_PATH = 1254;
inline constexpr int IDC_LNKPANE_FILTER = 4106;

// The saved history: each non-empty position once, in order; position 0 is "/" by default.
std::vector<CString> ReadLinkHistory();
void SaveLinkHistory(const std::vector<CString>& history);

// The part of the path before its last "/", upper case; "/" for a path whose only "/" is its
// first character.
CString LinkDirectory(const CString& path);
// Empty when the path's directory may be searched, else the reason: only letters, digits and
// "/!@#$%^&()-_=+" are taken.
CString CheckLinkPath(const CString& path);

// The objects of the path's directory, one level, with the user's condition.
CString LinkStatement(const CString& path, const CString& condition);
// "IFS report " and the directory.
CString LinkReportDescription(const CString& path);
// The pane's bookmark text (the condition is not part of it), with its description.
CString LinkBookmark(const CString& system, const CString& path, CString& description);
