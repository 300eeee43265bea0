#include "TipDescriptionLayout.h"

#include <algorithm>

namespace
{
const char* const kHeadingMarkers[] = {
    "X1:", "Y1:", "Y2:", "TIP:", "SELECTED:", "Problem:", "Resolution:", "Performance situation(s) detected:"};
constexpr int kLabelGap = 6;
constexpr int kEmptyLabelExtra = 30;
constexpr int kWrappedExtra = 10;
constexpr int kPieceSlack = 5;

std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    while (start < text.GetLength())
    {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        lines.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    return lines;
}
} // namespace

CString TipHeadingOf(const CString& line)
{
    for (const char* marker : kHeadingMarkers)
        if (line.Find(marker) >= 0)
            return line.Left(line.Find(':') + 1);
    return CString();
}

int TipChunkCount(int descriptionWidth, int widestLine, int maxWidth)
{
    const int size = maxWidth > 0 ? std::min(maxWidth, widestLine) : widestLine;
    return size > 0 ? descriptionWidth / size + 1 : 1;
}

std::vector<CString> WrapTipDescription(const CString& description, int per)
{
    std::vector<CString> lines;
    const CString text = description + "\n";
    per = std::max(1, per);
    int i = 0;
    while (i < text.GetLength())
    {
        CString piece = text.Mid(i, per);
        int next = i + per;
        const int lastBlank = piece.ReverseFind(' ');
        const int lastBreak = piece.ReverseFind('\n');
        if (const int lastReturn = piece.ReverseFind('\r'); lastReturn >= 0)
        {
            piece = piece.Left(lastReturn);
            next = i + lastReturn + 2;
        }
        else if (lastBlank >= 0 && lastBreak < lastBlank)
        {
            if (lastBlank == 0)
            {
                i += 1;
                continue;
            }
            piece = piece.Left(lastBlank);
            piece.Replace("\n", "  ");
            next = i + lastBlank;
        }
        else if (lastBreak >= 0)
        {
            if (lastBreak == 0)
            {
                i += 1;
                continue;
            }
            piece = piece.Left(lastBreak);
            next = i + lastBreak;
        }
        piece.Trim();
        if (!piece.IsEmpty())
            lines.push_back(piece);
        i = next;
    }
    return lines;
}

TipDescriptionLayout LayoutTipDescription(const CString& description, const TipTextMeasure& measure, int maxWidth,
                                          CPoint margin, bool hasLabel)
{
    TipDescriptionLayout layout;
    const CSize whole = measure.plain(description);
    layout.lines = SplitLines(description);
    int widest = 0;
    int lineHeight = whole.cy;
    for (const CString& line : layout.lines)
    {
        const CSize extent = measure.plain(line);
        widest = std::max(widest, static_cast<int>(extent.cx));
        lineHeight = extent.cy;
    }
    const bool fits = maxWidth <= 0 || (whole.cx <= maxWidth && widest <= maxWidth);
    if (fits && layout.lines.size() <= 1)
    {
        const int y = margin.y + (hasLabel ? whole.cy + kLabelGap : 0);
        layout.runs.push_back(TipTextRun{description, margin.x, y, false});
        layout.width = whole.cx + (hasLabel ? 0 : kEmptyLabelExtra);
        layout.bottom = y + whole.cy + margin.y;
        return layout;
    }

    layout.wrapped = true;
    const int size = maxWidth > 0 ? std::min(maxWidth, widest) : widest;
    const int chunks = TipChunkCount(whole.cx, widest, maxWidth);
    if (static_cast<int>(layout.lines.size()) < chunks)
        layout.lines = WrapTipDescription(description, description.GetLength() / chunks + kPieceSlack);
    const int x = margin.x;
    int y = margin.y + (hasLabel ? lineHeight + kLabelGap : 0);
    int widestPlain = 0;
    for (const CString& line : layout.lines)
    {
        const CString heading = TipHeadingOf(line);
        if (!heading.IsEmpty())
        {
            layout.runs.push_back(TipTextRun{heading, x, y, true});
            const int rest = static_cast<int>(measure.bold(heading).cx);
            layout.runs.push_back(TipTextRun{line.Mid(heading.GetLength()), x + rest, y, false});
        }
        else
        {
            const CSize extent = measure.plain(line);
            widestPlain = std::max(widestPlain, static_cast<int>(extent.cx));
            lineHeight = extent.cy;
            layout.runs.push_back(TipTextRun{line, x, y, false});
        }
        y += lineHeight;
    }
    layout.width = std::max(size, widestPlain) + kWrappedExtra;
    layout.bottom = y + lineHeight;
    return layout;
}
