#include "fklnl.h"

#include "HostCodePages.h"
#include "fklsv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr BYTE kShiftOut = 0x0E;
constexpr BYTE kShiftIn = 0x0F;
constexpr BYTE kHostQuestionMark = 0x6F;

struct Converter
{
    int hostPage = 0;
    bool toHost = false;
    bool identity = false;
    bool shiftInOut = false;
    std::string pad;
    const unsigned char* table = nullptr; // 37 and 500
    std::array<BYTE, 256> fromLatin1{};   // inverse of the table
    std::mutex mutex;
    iconv_t iconv = reinterpret_cast<iconv_t>(-1);

    ~Converter()
    {
        if (IsOpen(iconv))
            iconv_close(iconv);
    }
};

FklHandleTable<Converter>& Converters()
{
    static FklHandleTable<Converter> table;
    return table;
}

std::mutex g_ccsidMutex;
std::map<std::string, ULONG>& HostCcsids()
{
    static std::map<std::string, ULONG> ccsids;
    return ccsids;
}

std::string SystemKey(const char* system)
{
    std::string key = system ? system : "";
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

void Report(FKLHANDLE messages, const std::string& text)
{
    if (messages)
        fklSV_AddMessage(messages, {"", text, ""});
}

// Host bytes to code points; bytes the page lacks read as "?".
std::vector<char32_t> DecodeHost(Converter& converter, const BYTE* source, size_t length)
{
    std::vector<char32_t> points;
    if (converter.table)
    {
        for (size_t i = 0; i < length; ++i)
            points.push_back(converter.table[source[i]]);
        return points;
    }
    iconv(converter.iconv, nullptr, nullptr, nullptr, nullptr);
    char* in = reinterpret_cast<char*>(const_cast<BYTE*>(source));
    size_t inLeft = length;
    char32_t buffer[256];
    while (inLeft > 0)
    {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(converter.iconv, &in, &inLeft, &out, &outLeft);
        points.insert(points.end(), buffer, buffer + (sizeof buffer - outLeft) / sizeof(char32_t));
        if (rc != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        if (errno == EINVAL)
            break; // a double-byte character cut off at the end
        points.push_back(U'?');
        ++in;
        --inLeft;
    }
    return points;
}

// The host bytes of one code point, with the shift bytes that iconv writes on a change of
// mode; "?" when the page lacks it.
std::string EncodeHost(Converter& converter, char32_t point)
{
    if (converter.table)
    {
        const BYTE byte = point <= 0xFF ? converter.fromLatin1[point] : kHostQuestionMark;
        return std::string(1, static_cast<char>(byte));
    }
    char buffer[16];
    for (char32_t candidate : {point, U'?'})
    {
        char* in = reinterpret_cast<char*>(&candidate);
        size_t inLeft = sizeof candidate;
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        if (iconv(converter.iconv, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            return std::string(buffer, sizeof buffer - outLeft);
    }
    return std::string(1, static_cast<char>(kHostQuestionMark));
}

std::shared_ptr<Converter> MakeConverter(ULONG source, ULONG target, bool shiftInOut, std::string pad)
{
    auto converter = std::make_shared<Converter>();
    converter->shiftInOut = shiftInOut;
    converter->pad = std::move(pad);
    if (source == target)
    {
        converter->identity = true;
        return converter;
    }
    if (source != kFklPcCodePage && target != kFklPcCodePage)
        return nullptr;
    converter->toHost = source == kFklPcCodePage;
    converter->hostPage = static_cast<int>(converter->toHost ? target : source);
    converter->table = EbcdicToLatin1Table(converter->hostPage);
    if (converter->table)
    {
        converter->fromLatin1.fill(kHostQuestionMark);
        for (int i = 255; i >= 0; --i)
            if (converter->table[i] != '?' || i == kHostQuestionMark)
                converter->fromLatin1[converter->table[i]] = static_cast<BYTE>(i);
        return converter;
    }
    converter->iconv =
        converter->toHost ? OpenUnicodeToHost(converter->hostPage) : OpenHostToUnicode(converter->hostPage);
    return IsOpen(converter->iconv) ? converter : nullptr;
}

// Converted bytes, cut to fit the target; *whole gets the size of the uncut result.
std::string ToHost(Converter& converter, const BYTE* source, size_t length, size_t limit, size_t* whole)
{
    if (!converter.table)
        iconv(converter.iconv, nullptr, nullptr, nullptr, nullptr);
    std::string result;
    size_t total = 0;
    bool cut = false;
    bool doubleByte = false;      // mode after the last character taken
    bool wholeDoubleByte = false; // mode after the last character of the source
    for (size_t i = 0; i < length; ++i)
    {
        std::string bytes = EncodeHost(converter, AnsiToCodePoint(source[i]));
        for (char byte : bytes)
            if (byte == kShiftOut || byte == kShiftIn)
                wholeDoubleByte = byte == kShiftOut;
        if (!converter.shiftInOut)
            std::erase_if(bytes, [](char byte) { return byte == kShiftOut || byte == kShiftIn; });
        total += bytes.size();
        const size_t closing = converter.shiftInOut && wholeDoubleByte ? 1 : 0;
        if (!cut && result.size() + bytes.size() + closing <= limit)
        {
            result += bytes;
            doubleByte = wholeDoubleByte;
        }
        else
        {
            cut = true;
        }
    }
    if (converter.shiftInOut && doubleByte)
        result += static_cast<char>(kShiftIn);
    *whole = total + (converter.shiftInOut && wholeDoubleByte ? 1 : 0);
    return result;
}
} // namespace

UINT fklNL_GetHostCCSID(const char* system, ULONG* ccsid)
{
    if (!system || !ccsid)
        return FKL_NL_INVALID_POINTER;
    std::lock_guard<std::mutex> guard(g_ccsidMutex);
    const auto it = HostCcsids().find(SystemKey(system));
    if (it == HostCcsids().end())
    {
        *ccsid = kFklDefaultHostCcsid;
        return FKL_NL_HOST_CCSID_DEFAULTED;
    }
    *ccsid = it->second;
    return FKL_NL_OK;
}

void fklNL_SetHostCCSID(const char* system, ULONG ccsid)
{
    std::lock_guard<std::mutex> guard(g_ccsidMutex);
    if (ccsid == 0)
        HostCcsids().erase(SystemKey(system));
    else
        HostCcsids()[SystemKey(system)] = ccsid;
}

UINT fklNL_CCSIDToCodePage(ULONG ccsid, ULONG* codePage, FKLHANDLE)
{
    if (!codePage)
        return FKL_NL_INVALID_POINTER;
    *codePage = static_cast<ULONG>(HostCcsidToCodePage(static_cast<int>(ccsid)));
    return FKL_NL_OK;
}

UINT fklNL_GetCodePage(ULONG* codePage, FKLHANDLE)
{
    if (!codePage)
        return FKL_NL_INVALID_POINTER;
    *codePage = kFklPcCodePage;
    return FKL_NL_OK;
}

UINT fklNL_CreateConverter(ULONG sourceCodePage, ULONG targetCodePage, FKLHANDLE* converter, FKLHANDLE messages,
                           ULONG shiftInOut, ULONG padLength, const char* pad)
{
    if (!converter || (padLength > 0 && !pad))
        return FKL_NL_INVALID_POINTER;
    *converter = 0;
    auto made = MakeConverter(sourceCodePage, targetCodePage, shiftInOut != 0,
                              padLength > 0 ? std::string(pad, padLength) : std::string());
    if (!made)
    {
        Report(messages, "Conversion from code page " + std::to_string(sourceCodePage) + " to code page " +
                             std::to_string(targetCodePage) + " is not supported.");
        return FKL_NL_UNSUPPORTED_CONVERSION;
    }
    *converter = Converters().Add(std::move(made));
    return FKL_NL_OK;
}

UINT fklNL_DeleteConverter(FKLHANDLE converter, FKLHANDLE)
{
    return Converters().Remove(converter) ? FKL_NL_OK : FKL_NL_INVALID_HANDLE;
}

UINT fklNL_Convert(FKLHANDLE handle, ULONG sourceLength, ULONG targetLength, const char* source, char* target,
                   ULONG* needed, FKLHANDLE messages)
{
    if ((sourceLength > 0 && !source) || (targetLength > 0 && !target))
        return FKL_NL_INVALID_POINTER;
    const auto converter = Converters().Find(handle);
    if (!converter)
    {
        Report(messages, "The converter handle is not valid.");
        return FKL_NL_INVALID_HANDLE;
    }
    std::lock_guard<std::mutex> guard(converter->mutex);
    const auto* bytes = reinterpret_cast<const BYTE*>(source);
    std::string result;
    size_t whole = 0;
    if (converter->identity)
    {
        whole = sourceLength;
        result.assign(source, std::min(sourceLength, targetLength));
    }
    else if (converter->toHost)
    {
        result = ToHost(*converter, bytes, sourceLength, targetLength, &whole);
    }
    else
    {
        for (char32_t point : DecodeHost(*converter, bytes, sourceLength))
            result += static_cast<char>(CodePointToAnsi(point));
        whole = result.size();
        result.resize(std::min<size_t>(result.size(), targetLength));
    }
    std::copy(result.begin(), result.end(), target);
    if (!converter->pad.empty())
        for (size_t i = result.size(); i < targetLength; ++i)
            target[i] = converter->pad[(i - result.size()) % converter->pad.size()];
    if (needed)
        *needed = static_cast<ULONG>(whole);
    return whole > targetLength ? FKL_NL_TRUNCATED : FKL_NL_OK;
}

bool fklNL_IsDoubleByteCCSID(ULONG ccsid)
{
    static constexpr ULONG kDoubleByte[] = {300,  834,  835,   837,   930,   933,   935,   937,  939,  1200,
                                            1364, 1388, 1399,  4396,  4930,  4931,  4933,  5026, 5035, 8492,
                                            9026, 9029, 12588, 13122, 13488, 16684, 17218, 61952};
    return std::find(std::begin(kDoubleByte), std::end(kDoubleByte), ccsid) != std::end(kDoubleByte);
}

FklConverterSetup fklNL_ConverterSetup(ULONG hostCcsid, ULONG hostCodePage)
{
    static constexpr char kZeroPad[1] = {'\0'};
    FklConverterSetup setup;
    setup.hostPageReplaced = hostCodePage == kFklPcCodePage;
    setup.hostCodePage = setup.hostPageReplaced ? 37 : hostCodePage;
    if (fklNL_IsDoubleByteCCSID(hostCcsid))
    {
        setup.shiftInOut = 1;
        setup.padLength = 1;
        setup.pad = kZeroPad;
    }
    return setup;
}
