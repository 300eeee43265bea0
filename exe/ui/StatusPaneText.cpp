#include "StatusPaneText.h"

StatusPaneText SplitStatusPaneText(const CString& text)
{
    StatusPaneText parts;
    const int lineBreak = text.Find('\n');
    if (lineBreak < 0)
        return parts;
    parts.m_bTwoPart = true;
    parts.m_strValue = text.Left(lineBreak);
    parts.m_strValue.Trim();
    CString label = text.Mid(lineBreak + 1);
    CString note;
    const int tab = label.Find('\t');
    if (tab >= 0)
    {
        note = label.Mid(tab + 1);
        label = label.Left(tab);
    }
    if (label.Right(1) == ":" || label.Right(1) == "%")
        label += " ";
    else if (!parts.m_strValue.IsEmpty() || !note.IsEmpty())
        label += ": ";
    if (!note.IsEmpty())
        label += "(" + note + ") ";
    label.Remove('&');
    parts.m_strLabel = label;
    return parts;
}
