#pragma once
// How result rows are written when they are copied or exported: the markup before a
// row and a value, between values and at the end of a line, the header line's markup,
// what comes before the header and after the last row, and how a value is cleaned for
// the format. Taken from the copy options of a list.
#include "CString.h"

#include <vector>

class CCopyOptions;

class CRowCopyFormat
{
public:
    enum class Kind
    {
        Text, // tab-separated
        CSV,
        HTML,
        Other,
    };

    // Tab-separated, with a header line.
    CRowCopyFormat();
    explicit CRowCopyFormat(const CCopyOptions& options);

    // One value: prefix, the cleaned value, the line end after the last one, the
    // separator otherwise.
    void AppendValue(CString& line, const CString& value, bool last) const;
    void AppendHeading(CString& line, const CString& caption, bool last) const;
    // The values as one line, with the row prefix.
    CString FormatRow(const std::vector<CString>& values) const;
    CString FormatHeader(const std::vector<CString>& captions) const;
    // The value as the format can hold it: separators and line breaks of the
    // separated formats become blanks, HTML gets its entities.
    CString CleanValue(const CString& value) const;

    Kind m_kind = Kind::Text;
    CString m_strRowPrefix;
    CString m_strValuePrefix;
    CString m_strValueSeparator;
    CString m_strLineEnd = "\r\n";
    CString m_strHeadingPrefix;
    CString m_strHeadingSeparator = "\t";
    CString m_strHeadingLineEnd = "\r\n";
    // Before the header line and after the last row (an HTML table's tags).
    CString m_strHeaderPrefix;
    CString m_strTrailer;
    BOOL m_bHeaderWanted = TRUE;
    // Commas in values become blanks (an export to a file named *csv*).
    BOOL m_bCommasToBlanks = FALSE;
};
