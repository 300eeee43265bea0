#include "TitleFormats.h"

#include <array>

namespace
{
const std::array<const char*, 15>& Templates()
{
    static const std::array<const char*, 15> templates = {
        "<system>/<library>/<collection> \n[<collection system>: <collection start> to <collection end>]\n<report name>",
        "<system>/<library>/<collection> \n[<collection system>: <collection start> to <collection end>]<report name>",
        "<system>/<library>/<collection> [<collection system>: <collection start> to <collection end>]<report name>",
        "<system>/<library>/<collection> \n[<collection system>]/<report name>",
        "<system>/<library>/<collection> [<collection system>]/<report name>",
        "<system>/<report name>",
        "<system>/<library>/<collection>/<report name>",
        "<report name>",
        "<collection>/<report name>",
        "<library>/<file>/<member>",
        "<system>/<library desc>/<collection>/<report name>",
        "<collection system>/<library>/<collection>\n[<collection start> to <collection end>]\n<report name>",
        "<collection system>/<library>/<collection>\n[<collection start> to <collection end>]/<report name>",
        "<library>/<collection> [<collection start> to <collection end>]/<report name>",
        "<library>/<collection>/<job/task/thread>/<report name>",
    };
    return templates;
}

const char* const kModeWords[] = {"BASIC ", "INTERMEDIATE ", "ADVANCED "};
} // namespace

CString GetTitleFormatText(int code)
{
    if (code < 1 || code > static_cast<int>(Templates().size()))
        return CString();
    return Templates()[static_cast<size_t>(code - 1)];
}

int GetTitleFormatCode(const CString& text)
{
    for (size_t i = 0; i < Templates().size(); ++i)
        if (text == Templates()[i])
            return static_cast<int>(i) + 1;
    return -1;
}

CString ComposeFrameTitle(const CString& strTemplate, bool hasActiveView, const CString& activeFrameText,
                          bool elevated, int reportMode)
{
    CString title = strTemplate;
    title.Replace("<<ACTIVEVIEW>>", hasActiveView ? "[" + activeFrameText + "]" : CString());
    const CString prefix = elevated ? "(ADMIN) " : "";
    for (const char* word : kModeWords)
        title.Replace(prefix + word + "- ", "");
    const char* word = reportMode == 0 ? kModeWords[0] : reportMode == 1 ? kModeWords[1] : kModeWords[2];
    return prefix + word + "- " + title;
}
