#include "TovkConfigTexts.h"

#include <QtCore/QString>

namespace TovkConfigTexts
{
namespace
{
const char* const kBuildLabel = "Tovk Buil";
const char* const kBuildLine = "Tovk Build level ";
} // namespace

CString VpdValue(const CString& vpd, const char* keyword)
{
    const int at = vpd.Find(keyword);
    if (at < 0)
        return CString();
    const int start = at + 3;
    const int end = vpd.Find('*', start);
    if (end < 0)
        return CString();
    CString value = vpd.Mid(start, end - start);
    value.Trim();
    value.MakeUpper();
    return value;
}

CString VpdSize(const CString& vpd)
{
    const CString size = VpdValue(vpd, "*SZ");
    bool ok = false;
    const double bytes = size.Q().toDouble(&ok);
    if (size.IsEmpty())
        return CString();
    return CString(QString::number(ok ? bytes / 1048576.0 : 0.0, 'f', 2));
}

CString VersionLine(const CString& version, const char* label, int offset)
{
    const int at = version.Find(label);
    if (at < 0)
        return CString();
    const int end = version.Find('\n', at);
    if (end < 0 || end < at + offset)
        return CString();
    CString value = version.Mid(at + offset, end - at - offset);
    value.TrimRight("\r");
    return value;
}

CString BuildLevel(const CString& version)
{
    return VersionLine(version, kBuildLabel, CString(kBuildLine).GetLength());
}

CString Fixes(const CString& version)
{
    const int at = version.Find(kBuildLabel);
    const int end = at < 0 ? -1 : version.Find('\n', at);
    return end < 0 ? CString() : version.Mid(end + 1);
}
} // namespace TovkConfigTexts
