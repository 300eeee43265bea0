#include "LibraryFilterRecords.h"

#include "ComponentTypes.h"
#include "HostNames.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>

CString LibraryFilterCode(int componentType)
{
    return CVantrelPreferences::GetInt("LibFilterAll", 1) != 0 ? CString() : GetComponentCode(componentType);
}

CString LibraryFilterRecordsKey(const CString& system, const CString& code)
{
    return system + code + "LibraryFilterNew";
}

CString LibraryFilterOwnerKey(const CString& system, const CString& code)
{
    return system + code + "LibraryOwner";
}

CString LibraryFilterRecord(bool active, const CString& name, const CString& description)
{
    return CString(active ? "1" : "0") + PadOrTruncate(name, kLibraryFilterNameLength) +
           PadOrTruncate(description, kLibraryFilterDescriptionLength);
}

bool IsGenericLibraryName(const CString& name)
{
    if (name == "*")
        return true;
    if (name.GetLength() < 2 || name.GetLength() > kLibraryFilterNameLength || name.Right(1) != "*")
        return false;
    return IsHostObjectName(name.Left(name.GetLength() - 1));
}

CString SavedLibraryFilter::LibraryList() const
{
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? "" : ",") + name;
    return list.IsEmpty() ? CString("*ALL") : list;
}

SavedLibraryFilter ReadSavedLibraryFilter(const CString& system, int componentType)
{
    const CString code = LibraryFilterCode(componentType);
    const CString records = CVantrelPreferences::GetString(LibraryFilterRecordsKey(system, code), CString());
    SavedLibraryFilter filter;
    for (int at = 0; at + kLibraryFilterRecordLength <= records.GetLength(); at += kLibraryFilterRecordLength)
    {
        if (records.Mid(at, 1) != "1")
            continue;
        CString name = records.Mid(at + 1, kLibraryFilterNameLength);
        TrimUpper(name);
        if (IsGenericLibraryName(name) && std::find(filter.names.begin(), filter.names.end(), name) == filter.names.end())
            filter.names.push_back(name);
    }
    CString owner = CVantrelPreferences::GetString(LibraryFilterOwnerKey(system, code), CString());
    TrimUpper(owner);
    if (IsHostObjectName(owner))
        filter.owner = owner;
    return filter;
}
