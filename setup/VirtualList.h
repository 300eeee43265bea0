#pragma once
// What the installer's own list controls add to a list: columns as wide as their headings,
// widths fitted to the rows, and how a copy of their rows is written (the column separator,
// the line end and, while a copy asks for it, quoted cells).
#include "CString.h"
#include "Win32Types.h"

class CListCtrl;

// A column at the list's end, as wide as its heading's text; its index, -1 without a list.
int AddHeadingColumn(CListCtrl* list, const char* heading, int format);

class CVirtualList
{
public:
    virtual ~CVirtualList() = default;

    int AddColumn(const char* heading, int format);
    // Each column as wide as its heading and its rows' texts; once, unless forced.
    void AutoSizeColumns(BOOL fit, BOOL force);

    const CString& GetColumnSeparator() const { return m_strSeparator; }
    const CString& GetLineEnd() const { return m_strLineEnd; }
    // A copy's cells in double quotes, their own quotes doubled, until the copy state is reset.
    void SetQuotedForm(BOOL quoted) { m_bQuoted = quoted; }
    BOOL IsQuotedForm() const { return m_bQuoted; }
    void ResetCopyState() { m_bQuoted = FALSE; }
    // The cell as a copy writes it.
    CString CopyCell(const CString& text) const;

protected:
    virtual CListCtrl* GetList() = 0;

private:
    CString m_strSeparator = "\t";
    CString m_strLineEnd = "\r\n";
    BOOL m_bQuoted = FALSE;
    BOOL m_bSized = FALSE;
};
