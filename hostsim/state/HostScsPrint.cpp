#include "HostScsPrint.h"

#include "HostBytes.h"

#include <algorithm>

namespace
{
constexpr int kScsDefaultPageLength = 66;
// The position order's column is one byte.
constexpr size_t kScsWidestPosition = 255;

std::string ScsLine(std::string line, int codePage)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    line.erase(line.find_last_not_of(' ') + 1);
    std::string bytes;
    const size_t blanks = std::min(line.find_first_not_of(' '), std::min(line.size(), kScsWidestPosition));
    if (blanks > 0 && blanks < line.size())
    {
        bytes += HostScsPrint::kPositionOrder;
        bytes += HostScsPrint::kHorizontalPosition;
        bytes += static_cast<char>(blanks);
        line.erase(0, blanks);
    }
    bytes += HostBytes::ToEbcdic(line, 0, codePage);
    bytes += HostScsPrint::kNull;
    bytes += HostScsPrint::kNewLine;
    return bytes;
}
} // namespace

namespace HostScsPrint
{
std::vector<std::string> Pages(const std::string& text, int pageLength, int codePage)
{
    if (pageLength <= 0)
        pageLength = kScsDefaultPageLength;
    std::vector<std::string> pages(1);
    int linesOnPage = 0;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (linesOnPage == pageLength)
        {
            pages.emplace_back(std::string{kFormFeed, kCarriageReturn});
            linesOnPage = 0;
        }
        pages.back() += ScsLine(text.substr(start, end - start), codePage);
        ++linesOnPage;
        start = end + 1;
    }
    return pages;
}
} // namespace HostScsPrint
