#include "HostCharData.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace
{
// Through the code page converter; false when neither the code page nor 37 is known.
bool ConvertThroughCodePage(const BYTE* source, int count, int codePage, std::vector<char32_t>& wide)
{
    iconv_t converter = OpenHostToUnicode(codePage);
    if (!IsOpen(converter))
        converter = OpenHostToUnicode(37);
    if (!IsOpen(converter))
        return false;
    wide.clear();
    char* in = reinterpret_cast<char*>(const_cast<BYTE*>(source));
    size_t inLeft = static_cast<size_t>(count);
    char32_t buffer[256];
    while (inLeft > 0)
    {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(converter, &in, &inLeft, &out, &outLeft);
        const size_t produced = (sizeof buffer - outLeft) / sizeof(char32_t);
        wide.insert(wide.end(), buffer, buffer + produced);
        if (rc == static_cast<size_t>(-1) && errno != E2BIG)
        {
            // A byte the code page does not define: shown as the default character.
            wide.push_back(U'?');
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return !wide.empty();
}
} // namespace

int ConvertHostCharData(const BYTE* source, int count, BYTE* target, int ccsid, int mode)
{
    if (count <= 0 || !source || !target)
        return 0;
    const int codePage = HostCcsidToCodePage(ccsid);
    const unsigned char* table = EbcdicToLatin1Table(codePage);
    if (mode == 2 && table)
    {
        for (int i = 0; i < count; ++i)
            target[i] = table[source[i]];
        return target[count - 1];
    }
    if (mode != 1 && mode != 2 && table)
        return 0;
    std::vector<char32_t> wide;
    if (!ConvertThroughCodePage(source, count, codePage, wide))
        return 0;
    const int written = std::min(count, static_cast<int>(wide.size()));
    for (int i = 0; i < written; ++i)
        target[i] = CodePointToAnsi(wide[static_cast<size_t>(i)]);
    return written;
}
