#include "HostInfoTexts.h"

#include <gtest/gtest.h>

TEST(HostInfoTexts, PTFStatusLines)
{
    // Component 0 is the trace collections' Gavrex.
    EXPECT_EQ(FormatPTFStatusLine("SYSA", "", 0, " HIPER"), "SYSA: all Gavrex HIPER PTFs loaded and applied.\r\n");
    EXPECT_EQ(FormatPTFStatusLine("SYSA", "SI12345 SI23456", 0, " HIPER"),
              "SYSA: missing Gavrex HIPER PTFs are SI12345 SI23456\r\n");
    EXPECT_EQ(FormatPTFStatusLine("SYSA", "SI12345", 0, ""), "SYSA: missing Gavrex PTFs are SI12345\r\n");
    EXPECT_EQ(FormatPTFStatusLine("SYSA", "NOT INSTALLED", 0, " HIPER"), "SYSA: Gavrex not installed.\r\n");
}

TEST(HostInfoTexts, ProcessorGenerationSuffixOnlyForTheListedModels)
{
    EXPECT_EQ(GetProcessorGenerationSuffix("9117-MMD"), "+");
    EXPECT_EQ(GetProcessorGenerationSuffix("8246-L1T"), "+");
    for (const char* other : {"9117-MMC", "9009-42A", "9117-mmd", " 9117-MMD", "9117-MMD ", ""})
        EXPECT_EQ(GetProcessorGenerationSuffix(other), "") << other;
}
