#include "FieldDefaultColor.h"

#include "WaitBuckets.h"

CString GetFieldDefaultColor(const CString& column, const CString& release, IVantrelWindow* owner)
{
    // On an axis of its own the elapsed time is pale; bucket series keep the bucket's colour.
    if (column == "TIME01E" || column == "TVPDLY_SEC" || column == "JBVPDLY_SEC")
        return "255,255,175";
    return GetBucketColumnColor(column, release, owner);
}
