#include "WindowSetFile.h"

namespace
{
struct Markers
{
    const char* start;
    const char* end;
};
constexpr Markers kSetMarkers[] = {{"<<CVantrelDataViewerFrm_Start>>", "<<CVantrelDataViewerFrm_End>>"},
                                   {"<<CVantrelAppWnd_Start>>", "<<CVantrelAppWnd_End>>"}};
constexpr const char* kEndOfView = "<<ENDOFVIEW>>";
} // namespace

CWindowSetFile ParseWindowSetFile(CString text)
{
    CWindowSetFile file;
    text.Replace("\r\n", "\n");
    text.Trim();
    const Markers* markers = nullptr;
    for (const Markers& candidate : kSetMarkers)
        if (text.Left(static_cast<int>(strlen(candidate.start))) == candidate.start)
            markers = &candidate;
    if (!markers)
    {
        // One report's bookmark text.
        if (text.Find("<m_") >= 0 && text.Find("<<") < 0)
            file.vecBlocks.push_back(text);
        else
            file.strProblem = "The file holds no window set";
        return file;
    }
    CString body = text.Mid(static_cast<int>(strlen(markers->start)));
    const int end = body.Find(markers->end);
    if (end < 0)
        file.strProblem = CString("The window set has no end marker ") + markers->end;
    else
        body = body.Left(end);
    int from = 0;
    for (int found = body.Find(kEndOfView, from); found >= 0; found = body.Find(kEndOfView, from))
    {
        CString block = body.Mid(from, found - from);
        block.Trim();
        if (!block.IsEmpty())
            file.vecBlocks.push_back(block);
        from = found + static_cast<int>(strlen(kEndOfView));
    }
    CString rest = body.Mid(from);
    rest.Trim();
    if (!rest.IsEmpty() && file.strProblem.IsEmpty())
        file.strProblem = "The last window of the set is cut off";
    return file;
}
