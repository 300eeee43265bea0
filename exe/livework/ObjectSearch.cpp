#include "ObjectSearch.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr const char* kObjectsAll = "*ALL";

bool IsObjectNameOrGeneric(CString value)
{
    if (value == kObjectsAll)
        return true;
    if (value.Right(1) == "*")
        value = value.Left(value.GetLength() - 1);
    return IsValidObjectName(value, false);
}
} // namespace

CString ObjectTypeWord(CString type)
{
    TrimUpper(type);
    if (const int blank = type.Find(' '); blank >= 0)
        type = type.Left(blank);
    return type.IsEmpty() ? CString(kObjectsAll) : type;
}

ObjectSearchCriteria ReadObjectSearch()
{
    using namespace ObjectSearchKeys;
    return {CVantrelPreferences::GetString(kLibrary, "QUSRSYS"), CVantrelPreferences::GetString(kName, "QAZKM*"),
            CVantrelPreferences::GetString(kType, "*FILE"), CVantrelPreferences::GetString(kSqlFilter, "")};
}

void SaveObjectSearch(const ObjectSearchCriteria& criteria)
{
    using namespace ObjectSearchKeys;
    CVantrelPreferences::SetString(kLibrary, criteria.library, TRUE);
    CVantrelPreferences::SetString(kName, criteria.name, TRUE);
    CVantrelPreferences::SetString(kType, ObjectTypeWord(criteria.type), TRUE);
    CVantrelPreferences::SetString(kSqlFilter, criteria.sqlFilter, TRUE);
}

void NormaliseObjectSearch(ObjectSearchCriteria& criteria)
{
    for (CString* name : {&criteria.library, &criteria.name})
        if (TrimUpper(*name).IsEmpty())
            *name = kObjectsAll;
    criteria.sqlFilter.TrimRight();
}

CString CheckObjectSearchNames(const ObjectSearchCriteria& criteria, int& focus)
{
    focus = 0;
    if (!IsObjectNameOrGeneric(criteria.library))
    {
        focus = IDC_OBJPANE_LIBRARY;
        return "Library name is not valid.   It must be blank (*ALL), a specific library name or a generic library "
               "name";
    }
    if (!IsObjectNameOrGeneric(criteria.name))
    {
        focus = IDC_OBJPANE_NAME;
        return "The object name is not valid.   It must be blank (*ALL), a specific object name or a generic object "
               "name";
    }
    return CString();
}

bool IsEveryObject(const ObjectSearchCriteria& criteria)
{
    return criteria.library == kObjectsAll && criteria.name == kObjectsAll &&
           ObjectTypeWord(criteria.type) == kObjectsAll;
}

CString ObjectSearchStatement(const ObjectSearchCriteria& criteria)
{
    return "SELECT * FROM TABLE(VAVEROVEVI(" + SqlLiteral(criteria.name) + ", " +
           SqlLiteral(ObjectTypeWord(criteria.type)) + ", " + SqlLiteral(criteria.library) +
           ", '')) X ORDER BY OBJNAME";
}

CString ObjectSearchReportDescription(const ObjectSearchCriteria& criteria)
{
    return "Objects report " + criteria.name + " " + ObjectTypeWord(criteria.type) + " " + criteria.library;
}

CString ObjectSearchBookmark(const CString& system, const ObjectSearchCriteria& criteria, const CString& orderBy,
                             CString& description)
{
    description = "Objects Pane - " + system;
    if (criteria.library != kObjectsAll)
        description += ", lib=" + criteria.library;
    if (criteria.name != kObjectsAll)
        description += ", obj=" + criteria.name;
    if (criteria.type != kObjectsAll)
        description += ", type=" + criteria.type;
    return "type=CVantrelWRKOBJ2Pane,sys=" + system + ",lib=" + criteria.library + ",obj=" + criteria.name +
           ",objtype=" + criteria.type + ",orderby=" + orderBy;
}
