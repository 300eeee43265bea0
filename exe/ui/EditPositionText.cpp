#include "EditPositionText.h"

#include "CEdit.h"

CString FormatEditLineText(int firstLine, int lastLine, int lineCount, int startLine, int endLine)
{
    CString text = CString::Formatted("%d - %d of %d ", firstLine, lastLine, lineCount);
    if (startLine == endLine)
        text.AppendFormat("(%d)", startLine);
    else
        text.AppendFormat("(%d-%d)", startLine, endLine);
    return text;
}

CString FormatEditCharText(int start, int end)
{
    if (start == end)
        return CString::Formatted("Ch: %d", start + 1);
    return CString::Formatted("Ch: %d - %d", start + 1, end + 1);
}

namespace
{
int LineOfChar(CEdit& edit, bool richEdit, int index)
{
    if (richEdit)
        return static_cast<int>(edit.SendMessage(EM_EXLINEFROMCHAR, 0, index));
    return static_cast<int>(edit.SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(index), 0));
}

int TopOfChar(CEdit& edit, bool richEdit, int index)
{
    if (richEdit)
    {
        POINTL point;
        edit.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), index);
        return static_cast<int>(point.y);
    }
    const LRESULT packed = edit.SendMessage(EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    return static_cast<SHORT>(HIWORD(static_cast<DWORD>(packed)));
}
} // namespace

EditPositions ReadEditPositions(CEdit& edit, bool richEdit)
{
    EditPositions positions;
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    positions.selStartLine = LineOfChar(edit, richEdit, start) + 1;
    positions.selEndLine = LineOfChar(edit, richEdit, end) + 1;
    positions.firstVisibleLine = static_cast<int>(edit.SendMessage(EM_GETFIRSTVISIBLELINE)) + 1;
    RECT format{0, 0, 0, 0};
    edit.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int height = format.bottom - format.top;
    const int lineCount = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
    int inView = 0;
    for (int line = positions.firstVisibleLine - 1; line < lineCount; ++line)
    {
        const int first = static_cast<int>(edit.SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line)));
        if (TopOfChar(edit, richEdit, first) >= height)
            break;
        ++inView;
    }
    positions.lastVisibleLine = positions.firstVisibleLine + inView - 1;
    positions.lineCount = lineCount;
    positions.lineText = FormatEditLineText(positions.firstVisibleLine, positions.lastVisibleLine, lineCount,
                                            positions.selStartLine, positions.selEndLine);
    positions.charText = FormatEditCharText(start, end);
    return positions;
}
