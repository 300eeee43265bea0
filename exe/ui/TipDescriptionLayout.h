#pragma once
// Where the rich tooltip puts the lines of its description: a description that fits
// stays one line; a longer one is cut into pieces of about its length / chunks + 5
// characters at carriage returns, blanks or line breaks. A line holding one of the
// heading markers ("Problem:", "TIP:", …) is drawn bold up to its first colon. Pure
// arithmetic over a text measure, so that it is tested without a window.
#include "CPoint.h"
#include "CSize.h"
#include "CString.h"

#include <functional>
#include <vector>

// The width and height of a text in the program font, and in its bold companion.
struct TipTextMeasure
{
    std::function<CSize(const CString&)> plain;
    std::function<CSize(const CString&)> bold;
};

struct TipTextRun
{
    CString text;
    int x = 0;
    int y = 0;
    bool bold = false;
};

struct TipDescriptionLayout
{
    std::vector<CString> lines;   // the lines drawn, after any wrapping
    std::vector<TipTextRun> runs; // what is drawn where, in the tip's client coordinates
    int width = 0;                // the width the description reports
    int bottom = 0;               // the bottom of the description block
    bool wrapped = false;
};

// The heading of the line (up to and including its first colon) when the line holds a
// heading marker, else empty.
CString TipHeadingOf(const CString& line);
// The number of pieces the description is cut into: its width over the narrower of the
// widest line and the tip's maximum width, plus one; 1 when either width gives nothing
// to divide by.
int TipChunkCount(int descriptionWidth, int widestLine, int maxWidth);
// The description (with a line break appended) cut into trimmed, non-empty pieces of
// at most per characters.
std::vector<CString> WrapTipDescription(const CString& description, int per);
// The whole layout: maxWidth is the tip's maximum width (0 or less: none), margin its
// horizontal and vertical margin, hasLabel whether a label line stands above.
TipDescriptionLayout LayoutTipDescription(const CString& description, const TipTextMeasure& measure, int maxWidth,
                                          CPoint margin, bool hasLabel);
