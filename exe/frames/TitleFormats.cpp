#include "TitleFormats.h"

#include "PathTemplates.h"

namespace
{
const char* const kModeWords[] = {"BASIC ", "INTERMEDIATE ", "ADVANCED "};
} // namespace

CString GetTitleFormatText(int code)
{
    return GetTitleFormat(code);
}

int GetTitleFormatCode(const CString& text)
{
    return GetTitleFormatNumber(text);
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
