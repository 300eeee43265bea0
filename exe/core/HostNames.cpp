#include "HostNames.h"

#include "TextVariables.h"

CString GetViewInfoValue(const CString& viewInfo, const CString& key)
{
    int at = viewInfo.Find("," + key + "=");
    if (at < 0)
        at = viewInfo.Find("[" + key + "=");
    if (at < 0)
        return CString();
    const int start = at + key.GetLength() + 2;
    int end = viewInfo.Find(',', start);
    if (end < 0)
        end = viewInfo.Find(']', start);
    if (end < 0)
        end = viewInfo.GetLength();
    CString value = viewInfo.Mid(start, end - start);
    value.Replace("%20", " ");
    return value;
}

bool IsInternalMode()
{
    return g_strInternalMode == "1";
}
