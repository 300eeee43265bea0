#pragma once
// The user-profile search: what the user-profiles pane checks and saves, and the statement
// over the host's user view that the pane's table view and the explorer's user-profile list
// both run.
#include "CString.h"

struct UserProfileFilter
{
    CString userName;
    // The user's own condition over the view's columns.
    CString sqlFilter;
};

namespace UserProfileKeys
{
inline constexpr const char* kSystem = "CVantrelWRKUSRPRFPane_m_strSystemName";
inline constexpr const char* kUserName = "CVantrelWRKUSRPRFPane_m_strUserName";
inline constexpr const char* kSqlFilter = "CVantrelWRKUSRPRFPane_m_strSQLFilter";
} // namespace UserProfileKeys

inline constexpr int IDC_USRPRFPANE_USER = 4390;
inline constexpr int IDC_USRPRFPANE_FILTER = 4106;

UserProfileFilter ReadUserProfileFilter();

// Trims and upper-cases the name; empty when the search can be saved, else the reason.
CString CheckUserProfileFilter(UserProfileFilter& filter);

// The profiles of the view: a name of two or more characters ending in "*" is generic, an
// empty one or "*ALL" matches every profile, any other is compared as it stands; the SQL
// condition is the user's own.
CString UserProfileStatement(const UserProfileFilter& filter, const CString& orderBy);

// "User profiles report", then the name as searched and the SQL condition, each after a blank.
CString UserProfileReportDescription(const UserProfileFilter& filter);

// The pane's bookmark text (the SQL condition is not part of it), with its description.
CString UserProfileBookmark(const CString& system, const UserProfileFilter& filter, CString& description);
