// The disk-collection wizard without a host: its page flow, the checks its pages make on
// Next, the selection wizard's proposal and the texts of its first and last pages.
#include "QXStrWizAdvancedOptions.h"
#include "QXStrWizBasicOptions.h"
#include "QXStrWizData.h"
#include "QXStrWizDiskSelectionOptions.h"
#include "QXStrWizFinish.h"
#include "QXStrWizSheet.h"
#include "QXStrWizTermination.h"
#include "QXStrWizWelcome.h"

#include <gtest/gtest.h>

TEST(QXStrWizPages, TheFlowDependsOnTheModeAndTheAdvancedCheck)
{
    struct Case
    {
        const CRuntimeClass* from;
        BOOL definition;
        BOOL advanced;
        const CRuntimeClass* to;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQXStrWizWelcome), TRUE, FALSE, RUNTIME_CLASS(CQXStrWizBasicOptions)},
        {RUNTIME_CLASS(CQXStrWizBasicOptions), TRUE, FALSE, RUNTIME_CLASS(CQXStrWizDiskSelectionOptions)},
        {RUNTIME_CLASS(CQXStrWizBasicOptions), TRUE, TRUE, RUNTIME_CLASS(CQXStrWizAdvancedOptions)},
        {RUNTIME_CLASS(CQXStrWizAdvancedOptions), TRUE, TRUE, RUNTIME_CLASS(CQXStrWizDiskSelectionOptions)},
        {RUNTIME_CLASS(CQXStrWizDiskSelectionOptions), TRUE, FALSE, RUNTIME_CLASS(CQXStrWizFinish)},
        {RUNTIME_CLASS(CQXStrWizBasicOptions), FALSE, FALSE, RUNTIME_CLASS(CQXStrWizTermination)},
        {RUNTIME_CLASS(CQXStrWizTermination), FALSE, FALSE, RUNTIME_CLASS(CQXStrWizFinish)},
        {RUNTIME_CLASS(CQXStrWizFinish), FALSE, FALSE, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQXStrWizPage::NextPageClass(c.from, c.definition, c.advanced), c.to)
            << c.from->m_lpszClassName << " " << c.definition << c.advanced;
}

TEST(QXStrWizPages, NextRefusesWhatTheCollectorCannotTake)
{
    const CString interval = "The interval duration must be between 1 and 3600 seconds.";
    for (const auto& [text, refused] : {std::pair{"0", true}, {"3601", true}, {"10s", true}, {"", true},
                                        {"3600", false}, {"1", false}})
        EXPECT_EQ(CQXStrWizBasicOptions::CheckInterval(FALSE, text), refused ? interval : CString()) << text;
    EXPECT_EQ(CQXStrWizBasicOptions::CheckInterval(TRUE, "10s"), "") << "a dynamic interval is not tested";

    for (const auto& [name, refused] : {std::pair{"QSTATS", true}, {"QTRC", true}, {"1DISK", true},
                                        {"TOOLONGNAME1", true}, {"DSKSTATS", false}, {"DSK1_2_3", false}})
        EXPECT_EQ(CQXStrWizBasicOptions::CheckDefinitionName(name).IsEmpty(), !refused) << name;

    const CString percent = "Provide a valid override percentage from 1 to 99.";
    for (const auto& [text, refused] : {std::pair{"99.5", true}, {"0", true}, {"5-0", true}, {"-5", true}, {"50", false},
                                        {"99", false}, {"12.5", false}})
        EXPECT_EQ(CQXStrWizAdvancedOptions::CheckThreshold(TRUE, text), refused ? percent : CString()) << text;
    EXPECT_EQ(CQXStrWizAdvancedOptions::CheckThreshold(FALSE, "0"), "");

    CQXStrWizData data(nullptr, "SYS1", "QQXDATA", TRUE);
    struct Selection
    {
        int pools;
        const char* device;
        const char* poolList;
        int units;
        const char* unitList;
        int memory;
        const char* memoryPool;
        const char* message;
    };
    const Selection selections[] = {
        {2, " ", "None", 0, "None", 0, "", "Selected IASP device cannot be blank."},
        {3, "", "None", 0, "None", 0, "", "Selected ASPs is invalid"},
        {3, "", "", 0, "None", 0, "", "Selected ASPs is invalid"},
        {3, "", "1,2", 0, "None", 0, "", "Selected ASPs is invalid"},
        {3, "", "1, 2, ", 0, "None", 0, "", "Selected ASPs is invalid"},
        {3, "", "1, 2, 33", 0, "None", 0, "", ""},
        {0, "", "None", 1, "None", 0, "", "Selected disk units is invalid"},
        {0, "", "None", 1, "1, x", 0, "", "Selected disk units is invalid"},
        {0, "", "None", 1, "1, 2, 3", 0, "", ""},
        {0, "", "None", 0, "None", 1, "None", "Selected memory pools is invalid"},
        {0, "", "None", 0, "None", 1, "2x", "Selected memory pools is invalid"},
        {0, "", "None", 0, "None", 1, "2", ""},
        {2, "IASP1", "None", 0, "None", 0, "", ""},
    };
    for (const Selection& s : selections)
    {
        data.m_nDiskPoolChoice = s.pools;
        data.m_strPoolDevice = s.device;
        data.m_strPoolList = s.poolList;
        data.m_nDiskUnitChoice = s.units;
        data.m_strUnitList = s.unitList;
        data.m_nMemoryPoolChoice = s.memory;
        data.m_strMemoryPool = s.memoryPool;
        EXPECT_EQ(CQXStrWizDiskSelectionOptions::CheckSelection(data).message, s.message)
            << s.poolList << " " << s.unitList << " " << s.memoryPool;
    }
}

TEST(QXStrWizPages, TheSelectionWizardProposesADefinitionOfTheSelectedUnitsOrPools)
{
    CQXStrWizSheet units(nullptr, "SYS1", "1, 2, 3, ", FALSE, TRUE);
    CQXStrWizData* data = units.GetQXData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(units.m_bDefinitionMode);
    EXPECT_EQ(data->m_strName, "DSK1_2_3");
    EXPECT_EQ(data->m_strUnitList, "1, 2, 3");
    EXPECT_EQ(data->m_nDiskUnitChoice, 1);
    EXPECT_EQ(data->m_strLibrary, "QQXDATA");
    EXPECT_EQ(units.GetPageCount(), 5);

    CQXStrWizSheet pools(nullptr, "SYS1", "33, 144, 145, ", TRUE, TRUE);
    EXPECT_EQ(pools.GetQXData()->m_strName, "ASP33_144_") << "cut to ten characters";
    EXPECT_EQ(pools.GetQXData()->m_strPoolList, "33, 144, 145");
    EXPECT_EQ(pools.GetQXData()->m_nDiskPoolChoice, 3);

    CQXStrWizSheet start(nullptr, "SYS1", "QQXDATA", CString(), FALSE, TRUE);
    EXPECT_FALSE(start.m_bDefinitionMode);
    EXPECT_EQ(start.GetPageCount(), 4);
}

TEST(QXStrWizPages, TheWelcomeAndFinishTextsFollowTheMode)
{
    EXPECT_EQ(CQXStrWizWelcome::WelcomeText(TRUE).Left(44), "Welcome to the Add Quexil Definition Wizard.");
    EXPECT_EQ(CQXStrWizWelcome::WelcomeText(FALSE).Find("\r\n\r\nData includes counts and durations of I/O operations."
                                                        "\r\n\r\nIn addition"),
              111)
        << "after the first paragraph";
    CQXStrWizData data(nullptr, "SYS1", "QXDISK", FALSE);
    data.m_strName = "NIGHTLY";
    const CString text = CQXStrWizFinish::BuildText(data);
    EXPECT_EQ(text.Left(58), "A collection will be started with the following options:\r\n");
    EXPECT_EQ(text.Right(data.GetCommand().GetLength()), data.GetCommand());
    EXPECT_GE(text.Find("\r\nRemote Command String:\r\n\r\n"), 0);
}

// The description's apostrophes are doubled: the text cannot end its quotes, and reads back whole.
TEST(QXStrWizPages, AnApostropheInTheDescriptionStaysInsideItsText)
{
    for (const BOOL definition : {TRUE, FALSE})
    {
        CQXStrWizData data(nullptr, "SYS1", "QXDISK", definition);
        data.m_strName = "NIGHTLY";
        data.m_strDescription = "Bob's run') ENDCOL((*NBRITV 1";
        const CString command = data.GetCommand();
        EXPECT_GE(command.Find("TEXT('Bob''s run'') ENDCOL((*NBRITV 1') "), 0) << command.ToStdString();
        CQXStrWizData back(nullptr, "SYS1", "QXDISK", definition);
        back.ParseDefinitionCommand(command);
        EXPECT_EQ(back.m_strDescription, "Bob's run') ENDCOL((*NBRITV 1");
    }
}
