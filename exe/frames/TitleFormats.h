#pragma once
// The report-title templates a frame's title-format codes stand for, and the frame's
// caption built from its template.
#include "CString.h"

// The template of the code (1 … 15), as exe/constants keeps them; "" for any other code.
CString GetTitleFormatText(int code);
// The code of the template; -1 when it matches none.
int GetTitleFormatCode(const CString& text);

// The caption: the template with "<<ACTIVEVIEW>>" replaced by "[" + the active view's
// frame text + "]" (by "" without an active view), every earlier prefix and mode word
// removed, then prefix ("(ADMIN) " when elevated), the report mode's word and "- ".
CString ComposeFrameTitle(const CString& strTemplate, bool hasActiveView, const CString& activeFrameText,
                          bool elevated, int reportMode);
