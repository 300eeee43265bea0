#include "HelpTexts.h"
#include "PathTemplates.h"

#include <gtest/gtest.h>

TEST(TitleTemplates, NumbersAndTextsMapBothWays)
{
    EXPECT_EQ(GetTitleFormat(0), "");
    EXPECT_EQ(GetTitleFormat(16), "");
    EXPECT_EQ(GetTitleFormat(-1), "");
    for (int number = 1; number <= kTitleFormatCount; ++number)
    {
        const CString text = GetTitleFormat(number);
        EXPECT_FALSE(text.IsEmpty()) << number;
        EXPECT_EQ(GetTitleFormatNumber(text), number);
    }
    EXPECT_EQ(GetTitleFormat(8), "<report name>");
    EXPECT_EQ(GetTitleFormat(4), g_strTitleFormat4);
    EXPECT_EQ(GetTitleFormatNumber("<system>"), -1);
    EXPECT_EQ(GetTitleFormatNumber(""), -1);
}

TEST(SharedNames, LibrariesKeysAndSeparators)
{
    EXPECT_EQ(g_strServerLib, "QZKMGUI");
    EXPECT_EQ(g_strGeneralSettingsKey, g_strRegistryRoot + "\\General Settings");
    EXPECT_EQ(g_strHoskelStatusFile, g_strCrashDumpDir + "currentstatus.txt");
    EXPECT_EQ(g_strLocalUserDsn.Left(g_strLocalDsnPrefix.GetLength()), g_strLocalDsnPrefix);
    EXPECT_EQ(g_strCrLfCrLf, g_strCrLf + g_strCrLf);
    EXPECT_EQ(CString::Formatted(g_strSqlFinishedFormat, "DM", "CAppPropertyPage", 12),
              "DM - CAppPropertyPage SQL finished in 12 ms");
    EXPECT_TRUE(g_strFlyoverFieldsAll.Right(2) == ", ");
    EXPECT_EQ(g_strLibraryFilterMax, "5");
}

TEST(HelpTexts, StateTooltipsAndLineBreaks)
{
    EXPECT_EQ(GetJobStateToolTip("CPUQ"), g_strHelpJobState + "\r\n" + g_strHelpStateCpuq);
    EXPECT_EQ(GetJobStateToolTip("RUN"), g_strHelpJobState + "\r\n" + g_strHelpStateRun);
    EXPECT_EQ(GetJobStateToolTip("LCKW"), g_strHelpJobState + "\r\n" + g_strHelpStateWait);
    EXPECT_EQ(ToolTipLines("One.  Two.  Three."), "One.\r\nTwo.\r\nThree.");
    EXPECT_EQ(ToolTipLines(g_strHelpTotalCpu).Find("\r\nThis value"), 35);
    // The apostrophe of the RUN text is the right single quotation mark.
    EXPECT_GE(g_strHelpStateRun.Find(QChar(0x2019)), 0);
    EXPECT_TRUE(g_strHelpPriority.Right(2) == "23");
    EXPECT_EQ(g_strLabelSecondaryThread, "Secondary thread:");
}
