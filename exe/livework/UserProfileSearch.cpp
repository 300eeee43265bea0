#include "UserProfileSearch.h"

#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr int kUserNameLength = 10;

// The name as the statement matches it: "%" for "*" in a generic name, nothing for every
// profile, else the name.
CString SearchedProfiles(CString name, bool& generic)
{
    generic = name.GetLength() >= 2 && name.Right(1) == "*";
    if (generic)
        name.Replace('*', '%');
    else if (name == "*ALL")
        name.Empty();
    return name;
}
} // namespace

UserProfileFilter ReadUserProfileFilter()
{
    return {CVantrelPreferences::GetString(UserProfileKeys::kUserName, ""),
            CVantrelPreferences::GetString(UserProfileKeys::kSqlFilter, "")};
}

CString CheckUserProfileFilter(UserProfileFilter& filter)
{
    TrimUpper(filter.userName);
    return filter.userName.GetLength() > kUserNameLength ? CString("The user name value is invalid.") : CString();
}

CString UserProfileStatement(const UserProfileFilter& filter, const CString& orderBy)
{
    CString sql = "SELECT * FROM QSYS2/USER_INFO WHERE 1=1 ";
    bool generic = false;
    if (const CString name = SearchedProfiles(filter.userName, generic); !name.IsEmpty())
        sql +=
            CString(generic ? " AND AUTHORIZATION_NAME LIKE " : " AND AUTHORIZATION_NAME = ") + SqlLiteral(name) + " ";
    if (!filter.sqlFilter.IsEmpty())
        sql += " AND " + filter.sqlFilter + " ";
    return sql + "ORDER BY " + orderBy;
}

CString UserProfileReportDescription(const UserProfileFilter& filter)
{
    CString description = "User profiles report";
    bool generic = false;
    if (const CString name = SearchedProfiles(filter.userName, generic); !name.IsEmpty())
        description += " " + name;
    if (!filter.sqlFilter.IsEmpty())
        description += " " + filter.sqlFilter;
    return description;
}

CString UserProfileBookmark(const CString& system, const UserProfileFilter& filter, CString& description)
{
    description = "User profiles Pane - " + system;
    if (filter.userName != "*ALL")
        description += ", user=" + filter.userName;
    return "type=CVantrelWRKUSRPRFPane,sys=" + system + ",user=" + filter.userName;
}
