#include "TreeHelperTexts.h"

#include "Quoting.h"

#include <algorithm>
#include <cmath>

namespace TreeHelperTexts
{
MonitorEndRequest MonitorEnd(const CString& componentCode, const CString& monitor, bool immediate)
{
    MonitorEndRequest request;
    if (componentCode == "CS")
    {
        request.clCommand = true;
        request.text = "ROVADEZ/ENDCSMON MONITOR(" + ClWord(monitor) + ")";
        request.expectedResult = "Ended successfully";
        return request;
    }
    const CString option = immediate ? "*IMMED" : "*DELAYED";
    request.text = "CALL QZKMGUI/QZKM" + componentCode + "ENDM (" + SqlLiteral(monitor) + ", '" + option + "', '*NO') ";
    request.expectedResult = "Monitor ended successfully";
    return request;
}

int CaptureZoom(int captureWidth)
{
    const int width = std::min(captureWidth, 1920);
    if (width <= 0)
        return 100;
    return static_cast<int>(std::lround(65000.0 / width));
}

int TipMaxLength(int configured)
{
    if (configured == 0)
        return 1000;
    return std::min(configured, 5000);
}

CString TipText(const CString& text, int configured)
{
    const int maximum = TipMaxLength(configured);
    if (text.GetLength() <= maximum)
        return text;
    return text.Left(std::max(0, maximum - 10)) + "<truncated";
}

CString LibraryAgeText(int months)
{
    if (months < 13)
        return "Data is at least 1 year old";
    CString text = CString::Formatted("Data is %d years", months / 12);
    if (months % 12 > 0)
        text += CString::Formatted(", %d months", months % 12);
    return text + " old";
}

CString TreeTextIndent(int left, bool html)
{
    CString indent;
    for (int i = 0; i < left / 10; ++i)
        indent += html ? "&nbsp;" : " ";
    return indent;
}
} // namespace TreeHelperTexts
