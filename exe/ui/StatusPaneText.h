#pragma once
// The two-part text of a status-bar pane: "value\nlabel[\tnote]" shows the label in bold
// with its separator, then the value.
#include "CString.h"

struct StatusPaneText
{
    bool m_bTwoPart = false;
    // The label as drawn, with its separator and note ("Rows: ", "CPU% ", "Rows: (all) ").
    CString m_strLabel;
    CString m_strValue;
};

// A text without a line break is one part, drawn whole.
StatusPaneText SplitStatusPaneText(const CString& text);
