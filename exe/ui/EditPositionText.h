#pragma once
// The caret and line positions of an edit or rich edit control as the status bar shows
// them: "Ch: 5 - 10" and "1 - 20 of 250 (7-9)", all counted from 1.
#include "CString.h"

class CEdit;

struct EditPositions
{
    int firstVisibleLine = 0;
    int lastVisibleLine = 0;
    int lineCount = 0;
    int selStartLine = -1;
    int selEndLine = -1;
    CString charText;
    CString lineText;
};

// "first - last of count (start)", or "(start-end)" when the selection spans lines.
CString FormatEditLineText(int firstLine, int lastLine, int lineCount, int startLine, int endLine);
// "Ch: " and the selection start from 1, then " - " and the end from 1 when they differ.
CString FormatEditCharText(int start, int end);
// Reads the positions from the control's messages: the edit control's packed forms, or
// the rich edit's (EM_EXLINEFROMCHAR, the point form of EM_POSFROMCHAR). A line is in
// view while the top of its first character lies above the formatting rectangle's
// height.
EditPositions ReadEditPositions(CEdit& edit, bool richEdit);
