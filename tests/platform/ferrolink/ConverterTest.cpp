#include "fklnl.h"
#include "fklsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

struct ConversionCase
{
    const char* name;
    ULONG source;
    ULONG target;
    ULONG shiftInOut;
    std::string pad;
    std::string input;
    ULONG targetLength;
    std::string expected; // the whole target buffer afterwards
    UINT rc;
    ULONG needed;
};
} // namespace

TEST(Converter, TableOfCases)
{
    const std::string sel = "\xA7"; // section sign: double-byte in 939
    const std::string pm = "\xB1";  // plus-minus: double-byte in 939
    const std::vector<ConversionCase> cases = {
        {"37 to host", 1252, 37, 0, "", "Hello, World!", 13,
         Bytes({0xC8, 0x85, 0x93, 0x93, 0x96, 0x6B, 0x40, 0xE6, 0x96, 0x99, 0x93, 0x84, 0x5A}), 0, 13},
        {"37 to PC", 37, 1252, 0, "", Bytes({0xC8, 0x85, 0x5A, 0x4F, 0x6A}), 5, "He!|\xA6", 0, 5},
        {"500 differs from 37", 1252, 500, 0, "", "![]|", 4, Bytes({0x4F, 0x4A, 0x5A, 0x6A}), 0, 4},
        {"500 to PC", 500, 1252, 0, "", Bytes({0x4F, 0x4A, 0x5A, 0x6A}), 4, "![]|", 0, 4},
        {"euro missing in 37", 1252, 37, 0, "", "\x80", 1, Bytes({0x6F}), 0, 1},
        {"no pad leaves the rest", 1252, 37, 0, "", "AB", 4, Bytes({0xC1, 0xC2, '#', '#'}), 0, 2},
        {"pad fills the rest", 1252, 37, 0, Bytes({0x40}), "AB", 4, Bytes({0xC1, 0xC2, 0x40, 0x40}), 0, 2},
        {"SBCS cut is 6107", 37, 1252, 0, "", Bytes({0xC1, 0xC2, 0xC3}), 2, "AB", 6107, 3},
        {"same page copies", 1252, 1252, 0, "", "x\xE9", 2, "x\xE9", 0, 2},
        {"939 shift-out/shift-in", 1252, 939, 1, "", "a" + sel + "b", 6, Bytes({0x81, 0x0E, 0x44, 0x6A, 0x0F, 0x82}), 0,
         6},
        {"939 run closed at the end", 1252, 939, 1, "", sel + pm, 6, Bytes({0x0E, 0x44, 0x6A, 0x44, 0x4B, 0x0F}), 0, 6},
        {"939 zero pad", 1252, 939, 1, std::string(1, '\0'), "a" + sel, 7,
         Bytes({0x81, 0x0E, 0x44, 0x6A, 0x0F, 0x00, 0x00}), 0, 5},
        {"939 cut closes the run", 1252, 939, 1, "", "a" + sel + pm + "b", 5, Bytes({0x81, 0x0E, 0x44, 0x6A, 0x0F}),
         6107, 8},
        {"939 cut before a run", 1252, 939, 1, "", "a" + sel, 4, Bytes({0x81, '#', '#', '#'}), 6107, 5},
        {"939 without shifts", 1252, 939, 0, "", "a" + sel + "b", 4, Bytes({0x81, 0x44, 0x6A, 0x82}), 0, 4},
        {"939 to PC", 939, 1252, 1, "", Bytes({0x81, 0x0E, 0x44, 0x6A, 0x44, 0x4B, 0x0F, 0x82}), 4,
         "a" + sel + pm + "b", 0, 4},
        {"939 kanji is ?", 939, 1252, 1, "", Bytes({0xC1, 0x0E, 0x45, 0x41, 0x0F}), 2, "A?", 0, 2},
    };
    FKLHANDLE messages = 0;
    ASSERT_EQ(fklSV_CreateErrHandle(&messages), FKL_SV_OK);
    for (const ConversionCase& c : cases)
    {
        FKLHANDLE converter = 0;
        ASSERT_EQ(fklNL_CreateConverter(c.source, c.target, &converter, messages, c.shiftInOut,
                                        static_cast<ULONG>(c.pad.size()), c.pad.data()),
                  FKL_NL_OK)
            << c.name;
        std::string target(c.targetLength, '#');
        ULONG needed = 0;
        EXPECT_EQ(fklNL_Convert(converter, static_cast<ULONG>(c.input.size()), c.targetLength, c.input.data(),
                                target.data(), &needed, messages),
                  c.rc)
            << c.name;
        EXPECT_EQ(target, c.expected) << c.name;
        EXPECT_EQ(needed, c.needed) << c.name;
        EXPECT_EQ(fklNL_DeleteConverter(converter, messages), FKL_NL_OK);
    }
    ULONG count = 1;
    EXPECT_EQ(fklSV_GetErrCount(messages, &count), FKL_SV_OK);
    EXPECT_EQ(count, 0u);
    fklSV_DeleteErrHandle(messages);
}

TEST(Converter, RefusalsLeaveAMessageAndHandlesDie)
{
    FKLHANDLE messages = 0;
    ASSERT_EQ(fklSV_CreateErrHandle(&messages), FKL_SV_OK);
    FKLHANDLE converter = 99;
    EXPECT_EQ(fklNL_CreateConverter(37, 500, &converter, messages, 0, 0, nullptr), FKL_NL_UNSUPPORTED_CONVERSION);
    EXPECT_EQ(converter, 0u);
    EXPECT_EQ(fklNL_CreateConverter(1252, 54321, &converter, messages, 0, 0, nullptr), FKL_NL_UNSUPPORTED_CONVERSION);
    ULONG count = 0;
    fklSV_GetErrCount(messages, &count);
    EXPECT_EQ(count, 2u);
    char text[kFklMessageTextSize];
    EXPECT_EQ(fklSV_GetErrText(messages, 2, text, sizeof text, nullptr), FKL_SV_OK);
    EXPECT_STREQ(text, "Conversion from code page 1252 to code page 54321 is not supported.");

    ASSERT_EQ(fklNL_CreateConverter(1252, 37, &converter, messages, 0, 0, nullptr), FKL_NL_OK);
    EXPECT_EQ(fklNL_DeleteConverter(converter, messages), FKL_NL_OK);
    char out[4];
    EXPECT_EQ(fklNL_Convert(converter, 1, sizeof out, "A", out, nullptr, messages), FKL_NL_INVALID_HANDLE);
    EXPECT_EQ(fklNL_DeleteConverter(converter, messages), FKL_NL_INVALID_HANDLE);
    fklSV_DeleteErrHandle(messages);
}

TEST(Converter, HostCcsidCodePagesAndSetup)
{
    ULONG ccsid = 0;
    EXPECT_EQ(fklNL_GetHostCCSID("NEVERASKED", &ccsid), FKL_NL_HOST_CCSID_DEFAULTED);
    EXPECT_EQ(ccsid, 500u);
    fklNL_SetHostCCSID("Sys1", 5035);
    EXPECT_EQ(fklNL_GetHostCCSID("SYS1", &ccsid), FKL_NL_OK);
    EXPECT_EQ(ccsid, 5035u);
    fklNL_SetHostCCSID("sys1", 0);
    EXPECT_EQ(fklNL_GetHostCCSID("sys1", &ccsid), FKL_NL_HOST_CCSID_DEFAULTED);

    struct PageCase
    {
        ULONG ccsid;
        ULONG codePage;
    };
    for (const PageCase c :
         {PageCase{37, 37}, PageCase{1148, 500}, PageCase{273, 20273}, PageCase{939, 939}, PageCase{1252, 1252}})
    {
        ULONG page = 0;
        EXPECT_EQ(fklNL_CCSIDToCodePage(c.ccsid, &page, 0), FKL_NL_OK);
        EXPECT_EQ(page, c.codePage) << c.ccsid;
    }
    ULONG pc = 0;
    EXPECT_EQ(fklNL_GetCodePage(&pc, 0), FKL_NL_OK);
    EXPECT_EQ(pc, 1252u);

    const FklConverterSetup sbcs = fklNL_ConverterSetup(37, 37);
    EXPECT_EQ(sbcs.hostCodePage, 37u);
    EXPECT_FALSE(sbcs.hostPageReplaced);
    EXPECT_EQ(sbcs.shiftInOut, 0u);
    EXPECT_EQ(sbcs.padLength, 0u);
    EXPECT_EQ(sbcs.pad, nullptr);
    const FklConverterSetup replaced = fklNL_ConverterSetup(1252, 1252);
    EXPECT_EQ(replaced.hostCodePage, 37u);
    EXPECT_TRUE(replaced.hostPageReplaced);
    const FklConverterSetup mixed = fklNL_ConverterSetup(5035, 939);
    EXPECT_EQ(mixed.hostCodePage, 939u);
    EXPECT_EQ(mixed.shiftInOut, 1u);
    EXPECT_EQ(mixed.padLength, 1u);
    ASSERT_NE(mixed.pad, nullptr);
    EXPECT_EQ(mixed.pad[0], '\0');
    for (ULONG dbcs : {300u, 930u, 939u, 1200u, 13488u, 61952u})
        EXPECT_TRUE(fklNL_IsDoubleByteCCSID(dbcs)) << dbcs;
    for (ULONG sbcs37 : {37u, 500u, 1140u, 0u})
        EXPECT_FALSE(fklNL_IsDoubleByteCCSID(sbcs37)) << sbcs37;
}
