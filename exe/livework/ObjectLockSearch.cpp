#include "ObjectLockSearch.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr const char* kAll = "*ALL";

CString Preference(const char* name, const char* defaultValue)
{
    CString value = CVantrelPreferences::GetString(name, defaultValue);
    return TrimUpper(value);
}

// " AND COLUMN = 'VALUE' ", or LIKE with "%" for a generic value; a special value such as
// "*LIBL" starts with its "*" and is compared as it stands.
CString Condition(const char* column, CString value)
{
    if (value.Find('*') < 0 || value.Left(1) == "*")
        return CString(" AND ") + column + " = " + SqlLiteral(value) + " ";
    value.Replace('*', '%');
    return CString(" AND ") + column + " LIKE " + SqlLiteral(value) + " ";
}

// A name, a generic name (one trailing "*") or, where allowed, "*ALL".
bool IsNameOrGeneric(CString name, bool allowAll)
{
    if (name.Right(1) == "*")
        name = name.Left(name.GetLength() - 1);
    if (allowAll && name == kAll)
        return true;
    return IsValidObjectName(name, false);
}

// The name as the "*ALL" checks see it: without its trailing "*".
CString WithoutTrailingStar(CString name)
{
    if (name.Right(1) == "*")
        name = name.Left(name.GetLength() - 1);
    return name;
}
} // namespace

void NormaliseObjectLockFilter(ObjectLockFilter& filter)
{
    for (CString* value :
         {&filter.object, &filter.library, &filter.type, &filter.member, &filter.aspGroup, &filter.sqlFilter})
        TrimUpper(*value);
    for (CString* name : {&filter.object, &filter.library, &filter.type})
        if (name->IsEmpty())
            *name = kAll;
    if (filter.aspGroup.IsEmpty())
        filter.aspGroup = "*";
    if (const int blank = filter.type.Find(' '); blank >= 0)
        filter.type = filter.type.Left(blank);
}

ObjectLockFilter ReadObjectLockFilter()
{
    ObjectLockFilter filter;
    filter.object = Preference(ObjectLockKeys::kObject, "QAZKMCOLS");
    filter.library = Preference(ObjectLockKeys::kLibrary, "*LIBL");
    filter.type = Preference(ObjectLockKeys::kType, "*FILE");
    filter.member = Preference(ObjectLockKeys::kMember, "");
    filter.aspGroup = Preference(ObjectLockKeys::kAspDevice, "*");
    filter.sqlFilter = Preference(ObjectLockKeys::kSqlFilter, "");
    NormaliseObjectLockFilter(filter);
    return filter;
}

bool IsObjectLockFilterRefused(const ObjectLockFilter& filter)
{
    return WithoutTrailingStar(filter.object) == kAll && WithoutTrailingStar(filter.library) == kAll &&
           filter.sqlFilter.IsEmpty();
}

CString CheckObjectLockFilter(const ObjectLockFilter& filter, int& focus)
{
    focus = 0;
    if (!IsNameOrGeneric(filter.library, true))
    {
        focus = IDC_LOCKPANE_LIBRARY;
        return "The library name is not valid.  It must be *ALL, a specific library name or a generic library name";
    }
    if (!IsNameOrGeneric(filter.object, true))
    {
        focus = IDC_LOCKPANE_OBJECT;
        return "The object name is not valid.  It must be *ALL, a specific object name or a generic object name";
    }
    if (!filter.member.IsEmpty() && !IsNameOrGeneric(filter.member, false))
    {
        focus = IDC_LOCKPANE_MEMBER;
        return "The member name is not valid.  It must be *blank, a specific name or a generic name";
    }
    if (IsObjectLockFilterRefused(filter))
    {
        focus = IDC_LOCKPANE_OBJECT;
        return "*ALL cannot be used for both object name and library name (if SQL filter is left blank).  Change "
               "the filtering used and try again.";
    }
    return CString();
}

CString ObjectLockStatement(const ObjectLockFilter& filter, const CString& orderBy)
{
    CString sql = "SELECT * FROM (SELECT SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JOBNAME, SUBSTR(JOB_NAME, "
                  "8, INSTR(JOB_NAME, '/', 8) - 8 ) AS JOBUSER, LEFT(JOB_NAME, 6) AS JOBNBR, X.* FROM "
                  "QSYS2/OBJECT_LOCK_INFO X where 1=1 ";
    if (filter.object != kAll)
        sql += Condition("SYSTEM_OBJECT_NAME", filter.object);
    if (filter.library != kAll)
        sql += Condition("SYSTEM_OBJECT_SCHEMA", filter.library);
    if (filter.type != kAll)
        sql += " AND OBJECT_TYPE = " + SqlLiteral(filter.type) + " ";
    if (!filter.member.IsEmpty() && filter.member != kAll && filter.member != "*NONE")
        sql += Condition("SYSTEM_TABLE_MEMBER", filter.member);
    if (filter.aspGroup != "*")
        sql += " AND ASPGRP = " + SqlLiteral(filter.aspGroup) + " ";
    sql += ") X  WHERE 1=1 ";
    // The condition is the user's own SQL over the lock rows, run on the user's connection.
    if (!filter.sqlFilter.IsEmpty())
        sql += " AND " + filter.sqlFilter + " ";
    return sql + " order by " + orderBy;
}

CString ObjectLockReportDescription(const ObjectLockFilter& filter)
{
    CString text = "Object lock info report " + filter.object + " " + filter.library + " " + filter.type;
    if (!filter.member.IsEmpty() && filter.member != kAll && filter.member != "*NONE")
        text += " " + filter.member;
    if (filter.aspGroup != "*")
        text += " " + filter.aspGroup;
    return text;
}

CString ObjectLockBookmark(const ObjectLockBookmarkFields& fields, CString& description)
{
    const std::pair<const char*, const CString*> pairs[] = {
        {"lib", &fields.library},     {"obj", &fields.object},       {"objtype", &fields.type},
        {"mbr", &fields.member},      {"asp", &fields.aspDevice},    {"job", &fields.jobName},
        {"jobuser", &fields.jobUser}, {"jobnbr", &fields.jobNumber},
    };
    CString text = "type=CVantrelWRKOBJLCKPane,sys=" + fields.system;
    description = "Object lock info Pane - " + fields.system;
    for (const auto& [key, value] : pairs)
    {
        text += CString(",") + key + "=" + *value;
        if (*value != kAll)
            description += CString(", ") + (CString(key) == "objtype" ? "type" : key) + "=" + *value;
    }
    return text;
}
