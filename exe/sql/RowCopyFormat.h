#pragma once
// The one markup routine behind every copy and export of rows: lists and data managers
// hand it a row's cell texts and it writes them in the copy options' format (comma- or
// tab-separated text, HTML or RTF table markup), leaving out hidden columns, quoting text
// columns and cleaning values for the format. Taken from the copy options of a list.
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
        RTF,
        Other,
    };

    // What the list shows of a column: its width in pixels (0: hidden) and whether it
    // holds numbers (right-aligned, or numeric in the definition).
    struct Column
    {
        int width = 1;
        bool numeric = false;
    };

    // RTF rows end at the column whose right edge passes this many twips.
    static constexpr int kMaxRtfTwips = 28500;
    static constexpr int kMaxCaptionChars = 255;
    static constexpr int kMaxHeadingLines = 4;

    // Tab-separated, with a header line.
    CRowCopyFormat();
    explicit CRowCopyFormat(const CCopyOptions& options);

    // The list's columns; without them every column is shown, as text, with no width.
    void SetColumns(std::vector<Column> columns, int pixelsPerInch);
    bool HasColumns() const { return m_bHasColumns; }
    int GetColumnCount() const { return static_cast<int>(m_vecColumns.size()); }
    bool IsShown(int column) const;
    bool IsNumeric(int column) const;

    // One row, the cells indexed by column, for columns first..last (-1: the first or the
    // last column). single gives the bare value of the one cell. Empty with
    // m_bSkipEmptyRows when every cell is empty.
    CString BuildRow(const std::vector<CString>& cells, int first, int last, bool single) const;
    // The heading block for first..last: one line, or up to four when multi-line captions
    // are split.
    CString BuildHeading(const std::vector<CString>& captions, int first, int last) const;
    // Every column.
    CString FormatRow(const std::vector<CString>& values) const { return BuildRow(values, 0, -1, false); }
    CString FormatHeader(const std::vector<CString>& captions) const { return BuildHeading(captions, 0, -1); }
    // The value as the format holds it inside a row of several columns or of one.
    CString CleanValue(const CString& value, bool severalColumns) const;

    Kind m_kind = Kind::Text;
    CString m_strFormatName;
    CString m_strRowStart;
    CString m_strRowEnd = "\r\n";
    CString m_strCellStart;
    CString m_strCellEnd = "\t";
    CString m_strHeadingStart;
    CString m_strHeadingEnd = "\t";
    CString m_strCellDefinition;
    // Before the header line and after the last row (the options' prefix and suffix, and
    // an HTML table's tags).
    CString m_strHeaderPrefix;
    CString m_strTrailer;
    BOOL m_bHeaderWanted = TRUE;
    BOOL m_bQuotes = FALSE;
    BOOL m_bMultilines = FALSE;
    // Commas in values become blanks whatever the format (an export to a file named *csv*).
    BOOL m_bCommasToBlanks = FALSE;
    // A row whose cells are all empty gives no line (the list's own rows).
    BOOL m_bSkipEmptyRows = FALSE;

private:
    // The last column of a range: -1 means the last one there is; RTF rows stop where
    // their right edge passes kMaxRtfTwips. The cell borders go to borders.
    int RangeEnd(int first, int last, int cells, CString* borders) const;
    CString Finish(CString line) const;

    std::vector<Column> m_vecColumns;
    bool m_bHasColumns = false;
    int m_nPixelsPerInch = 96;
};
