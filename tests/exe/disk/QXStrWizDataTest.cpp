// The disk-collection wizard's record without a host: the commands it builds in both
// modes, its summary, and a stored definition read back.
#include "QXStrWizData.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
CString After(const CString& text, const CString& start)
{
    const int at = text.Find(start);
    return at < 0 ? CString() : text.Mid(at);
}

struct CommandCase
{
    const char* name;
    BOOL definitionMode;
    int release;
    std::function<void(CQXStrWizData&)> set;
    const char* expected; // a piece the command holds
    const char* absent;   // a piece it must not hold, or null
};

class QXStrWizDataTest : public ::testing::Test
{
protected:
    static CString Command(const CommandCase& c)
    {
        CQXStrWizData data(nullptr, CString(), "QXLIB", c.definitionMode);
        data.m_strName = "DSKDFN";
        data.m_nHostRelease = c.release;
        c.set(data);
        return data.GetCommand();
    }
};
} // namespace

TEST_F(QXStrWizDataTest, CommandsHoldEachOptionAsTheCollectorReadsIt)
{
    const CommandCase cases[] = {
        {"scheduled short name keeps the suffix marker", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nNameChoice = 1;
             d.m_strCollectionName = "ABCDEFGH";
             d.m_bScheduled = TRUE;
         },
         "COL(ABCDEFGH<<NN>>) ", nullptr},
        {"scheduled long name has no marker", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nNameChoice = 1;
             d.m_strCollectionName = "ABCDEFGHI";
             d.m_bScheduled = TRUE;
         },
         "COL(ABCDEFGHI) ", "<<NN>>"},
        {"immediate short name has no marker", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nNameChoice = 1;
             d.m_strCollectionName = "ABC";
         },
         "COL(ABC) ", "<<NN>>"},
        {"generated name", FALSE, 750, [](CQXStrWizData&) {}, "COL(*GEN) LIB(QXLIB) ", nullptr},
        {"gigabytes are thousands of megabytes", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_bEndOnDiskSpace = TRUE;
             d.m_nDiskSpaceUnit = 1;
             d.m_strDiskSpace = "2";
         },
         "ENDCOL((*DASDMB 2000) (*NBRITV 100) )) JOB(QPYQXCOL) ", nullptr},
        {"minutes in seconds", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_bEndOnIntervals = FALSE;
             d.m_bEndOnTime = TRUE;
             d.m_nTimeUnit = 1;
             d.m_strTime = "90";
         },
         "ENDCOL((*NBRSEC 5400) )) ", "*NBRITV"},
        {"hours in seconds", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_bEndOnTime = TRUE;
             d.m_nTimeUnit = 2;
             d.m_strTime = "2";
         },
         "(*NBRSEC 7200) ", nullptr},
        {"empty interval takes the definition's", FALSE, 750, [](CQXStrWizData& d) { d.m_bDynamicInterval = FALSE; },
         "RPLDTA(*YES) COLITV(*DFN) HDWF(*YES) ", nullptr},
        {"fixed interval", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_bDynamicInterval = FALSE;
             d.m_strInterval = "30";
         },
         "COLITV(30) ", nullptr},
        {"no hardware file", FALSE, 750, [](CQXStrWizData& d) { d.m_nHardwareFile = 1; }, "HDWF(*NO) ", nullptr},
        {"description doubles its apostrophes and loses trailing blanks", FALSE, 750,
         [](CQXStrWizData& d) { d.m_strDescription = "it's  "; }, "TEXT('it''s') RPLDTA", nullptr},
        {"pool list without commas", TRUE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nDiskPoolChoice = 3;
             d.m_strPoolList = "1, 2, 3";
         },
         "ASP(1 2 3) DSKUNIT(*ALL) ", nullptr},
        {"independent pool device", TRUE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nDiskPoolChoice = 2;
             d.m_strPoolDevice = "IASP1";
         },
         "ASP(*ASPDEV) ASPDEV(IASP1) ", nullptr},
        {"statistics have no trace keywords", TRUE, 750, [](CQXStrWizData&) {}, "POOLID(*ALL) FRCRCD(*CALC) ",
         "OBJINF"},
        {"statistics have no condition", TRUE, 750, [](CQXStrWizData& d) { d.m_nConditional = 1; }, "FRCRCD(*CALC) ",
         "COLCOND"},
        {"old release spells response time short", TRUE, 540,
         [](CQXStrWizData& d)
         {
             d.m_nCollectionType = 1;
             d.m_nConditional = 1;
             d.m_strValue = "50";
         },
         "OBJINF(*ALL) COLCOND(*RSPTIME *GT 50) COLRNG(*NONE) ", nullptr},
        {"new release spells response time long", TRUE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nCollectionType = 2;
             d.m_nConditional = 1;
             d.m_nOperator = 3;
             d.m_strValue = "5";
         },
         "COLCOND(*RESPTIME *LE 5) ", nullptr},
        {"old release service time short", TRUE, 540,
         [](CQXStrWizData& d)
         {
             d.m_nCollectionType = 1;
             d.m_nConditional = 1;
             d.m_nConditionKind = 2;
             d.m_strValue = "9";
         },
         "COLCOND(*SRVTIME *GT 9) ", nullptr},
        {"a range is long on every release", TRUE, 540,
         [](CQXStrWizData& d)
         {
             d.m_nCollectionType = 1;
             d.m_nConditional = 2;
             d.m_nConditionKind = 2;
             d.m_strRangeLow = "10";
             d.m_strValue = "20";
         },
         "COLCOND(*NONE) COLRNG(*SERVTIME 10 20) ", nullptr},
        {"the intervals limit is the number typed, nothing after it", FALSE, 750,
         [](CQXStrWizData& d) { d.m_strIntervals = "10) )) QSYS/DLTLIB LIB(X"; }, "ENDCOL((*NBRITV 10) )) JOB(",
         "DLTLIB"},
        {"a name that is no object name stays one value", FALSE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nNameChoice = 1;
             d.m_strCollectionName = "A) LIB(Z";
         },
         "COL('A) LIB(Z') LIB(QXLIB)", nullptr},
        {"thresholds and data at interval end", TRUE, 750,
         [](CQXStrWizData& d)
         {
             d.m_nDataAvailability = 1;
             d.m_bFilePoolThreshold = TRUE;
             d.m_strFilePoolThreshold = "80";
         },
         "FRCRCD(*ITVEND) TOASPTHLD(80) SYSASPTHLD(*SYSTEM) ", nullptr},
    };
    for (const CommandCase& c : cases)
    {
        const CString command = Command(c);
        EXPECT_NE(command.Find(c.expected), -1) << c.name << ": " << command.ToStdString();
        if (c.absent)
        {
            EXPECT_EQ(command.Find(c.absent), -1) << c.name << ": " << command.ToStdString();
        }
    }
}

TEST_F(QXStrWizDataTest, TheStartCommandIsASubmittedJobOfTheCollector)
{
    CQXStrWizData data(nullptr, CString(), "QXLIB", FALSE);
    data.m_strName = "NIGHTLY";
    data.m_strJobQueueLibrary = "QZKMGUI";
    data.m_strJobQueue = "QZKMJOBQ";
    const CString command = data.GetCommand();
    EXPECT_EQ(command.Left(44), "QSYS/SBMJOB CMD(QSYS/STRQX DFN(NIGHTLY) COL(");
    EXPECT_NE(command.Find(") JOB(QPYQXCOL) JOBD(QZKMGUI/RUZEDUD) JOBQ(QZKMGUI/QZKMJOBQ) RTGDTA(*JOBD) "
                           "CNTRYID(US) CCSID(37)  USER("),
              -1)
        << command.ToStdString();
    EXPECT_EQ(data.Option(CVantrelWizData::kJob), "QPYQXCOL");
}

TEST_F(QXStrWizDataTest, TheDefinitionCommandReadsBackWithTheSameOptions)
{
    CQXStrWizData source(nullptr, CString(), "QXLIB", TRUE);
    source.m_strName = "ROUND";
    source.m_strDescription = "Round trip";
    source.m_nCollectionType = 2;
    source.m_bDynamicInterval = FALSE;
    source.m_strInterval = "15";
    source.m_nDiskPoolChoice = 3;
    source.m_strPoolList = "1, 2, 3";
    source.m_nDiskUnitChoice = 1;
    source.m_strUnitList = "4, 5";
    source.m_nMemoryPoolChoice = 1;
    source.m_strMemoryPool = "2";
    source.m_nObjectInformation = 2;
    source.m_nConditional = 1;
    source.m_nConditionKind = 1;
    source.m_nOperator = 2;
    source.m_strValue = "7";
    source.m_bSystemPoolThreshold = TRUE;
    source.m_strSystemPoolThreshold = "95";
    const CString command = source.GetCommand();

    CQXStrWizData read(nullptr, CString(), "QXLIB", TRUE);
    read.m_strName = "ROUND";
    ASSERT_TRUE(read.ParseDefinitionCommand(After(command, "ADDQXDFN")));
    EXPECT_EQ(read.GetCommand(), command);
    EXPECT_EQ(read.m_strPoolList, "1, 2, 3");
    EXPECT_EQ(read.m_strUnitList, "4, 5");
}

TEST_F(QXStrWizDataTest, StoredCommandsParseByTheirKeywords)
{
    CQXStrWizData range(nullptr, CString(), "QXLIB", TRUE);
    range.ParseDefinitionCommand("ADDQXDFN DFN(R) TYPE(*TRACE) COLRNG(*QTIME 10 20) OBJINF(*NONE) FRCRCD(*CALC)");
    EXPECT_EQ(range.m_nConditional, 2);
    EXPECT_EQ(range.m_nConditionKind, 1);
    EXPECT_EQ(range.m_strRangeLow, "10");
    EXPECT_EQ(range.m_strValue, "20");
    EXPECT_EQ(range.m_nCollectionType, 1);
    EXPECT_EQ(range.m_nObjectInformation, 2);
    EXPECT_EQ(range.m_nDataAvailability, 0);

    // A command without keywords loads the defaults; the wizard's own choices stay.
    CQXStrWizData empty(nullptr, CString(), "QXLIB", TRUE);
    empty.m_nDiskPoolChoice = 3;
    empty.m_bDynamicInterval = FALSE;
    empty.m_strIntervals = "12";
    ASSERT_TRUE(empty.ParseDefinitionCommand(CString()));
    EXPECT_TRUE(empty.m_bDynamicInterval);
    EXPECT_EQ(empty.m_nDiskPoolChoice, 0);
    EXPECT_EQ(empty.m_nDiskUnitChoice, 0);
    EXPECT_EQ(empty.m_nCollectionType, 0);
    EXPECT_EQ(empty.m_nObjectInformation, 1);
    EXPECT_EQ(empty.m_nDataAvailability, 1);
    EXPECT_EQ(empty.m_strIntervals, "12");

    // Apostrophes go before the keywords are read; a condition without kind or operator
    // keeps them; unbalanced parentheses read as missing.
    CQXStrWizData odd(nullptr, CString(), "QXLIB", TRUE);
    odd.m_nConditionKind = 2;
    odd.m_nOperator = 1;
    odd.ParseDefinitionCommand("ADDQXDFN DFN(O) TEXT('it''s') TYPE(*ALL) COLCOND(25) ASP(*SYS");
    EXPECT_EQ(odd.m_strDescription, "it's");
    EXPECT_EQ(odd.m_nConditional, 1);
    EXPECT_EQ(odd.m_nConditionKind, 2);
    EXPECT_EQ(odd.m_nOperator, 1);
    EXPECT_EQ(odd.m_strValue, "25");
    EXPECT_EQ(odd.m_nDiskPoolChoice, 0);
}

TEST_F(QXStrWizDataTest, SummariesNameEveryOptionInOrder)
{
    CQXStrWizData definition(nullptr, CString(), "QXLIB", TRUE);
    definition.m_strName = "DSKDFN";
    definition.m_strDescription = "Units";
    definition.m_nCollectionType = 1;
    definition.m_nDiskPoolChoice = 2;
    definition.m_strPoolDevice = "IASP1";
    definition.m_nConditional = 2;
    definition.m_strConditionKindText = "Queue time";
    definition.m_strRangeLow = "1";
    definition.m_strValue = "9";
    EXPECT_EQ(definition.GetSummary(),
              "Definition name:  DSKDFN\r\nDescription:  Units\r\nCollection type:  Trace\r\n"
              "Collection interval:  Dynamic\r\nDisk pools:  Device description IASP1\r\nDisk units:  All\r\n"
              "Memory pools:  All\r\nObject and program information:  Include all\r\n"
              "Conditional collection:  Queue time between 1 and 9\r\nData availability:  At end of collection\r\n"
              "Collection file disk pool threshold:  System\r\nSystem disk pool threshold:  System\r\n");

    CQXStrWizData start(nullptr, CString(), "QXLIB", FALSE);
    start.m_strName = "NIGHTLY";
    start.m_bDynamicInterval = FALSE;
    start.m_strInterval = "60";
    start.m_nHardwareFile = 1;
    start.m_bEndOnDiskSpace = TRUE;
    start.m_nDiskSpaceUnit = 1;
    start.m_strDiskSpace = "3";
    start.m_bEndOnTime = TRUE;
    start.m_nTimeUnit = 2;
    start.m_strTime = "4";
    EXPECT_EQ(start.GetSummary(),
              "Definition name:  NIGHTLY\r\nCollection name:  Automatically generate\r\nLibrary name:  QXLIB\r\n"
              "Description:  \r\nCollection interval:  60 seconds\r\nHardware resource file:  Do not collect\r\n\r\n"
              "Termination options:  \r\n  Maximum disk space:  3 gigabytes\r\n  Maximum intervals:  100\r\n"
              "  Maximum time:  4 hours\r\n");
    EXPECT_EQ(CQXStrWizData::TypeText(2), "Full");
    EXPECT_EQ(CQXStrWizData::TypeText(3), "");
}

TEST_F(QXStrWizDataTest, ACopyTakesEveryOwnField)
{
    CQXStrWizData source(nullptr, CString(), "QXLIB", TRUE);
    source.m_strName = "COPYME";
    source.m_nCollectionType = 2;
    source.m_strUnitList = "1, 2";
    source.m_strJobText = "Qpyqxcol/Qsys/123456";
    source.m_strFlagsText = "111";
    const CQXStrWizData copy(nullptr, source);
    EXPECT_EQ(copy.m_strLibrary, "QXLIB");
    EXPECT_EQ(copy.m_strName, "COPYME");
    EXPECT_TRUE(copy.m_bDefinitionMode);
    EXPECT_EQ(copy.m_nCollectionType, 2);
    EXPECT_EQ(copy.m_strUnitList, "1, 2");
    EXPECT_EQ(copy.m_strJobText, "Qpyqxcol/Qsys/123456");
    EXPECT_EQ(copy.m_strFlagsText, "111");
}

TEST_F(QXStrWizDataTest, ARecordWritesBackOnlyTheOptionsItChanged)
{
    CVantrelPreferences::SetString("SBMJOB_USER", "FIRST", TRUE);
    CVantrelPreferences::SetString("SBMJOB_CURLIB", "FIRSTLIB", TRUE);
    {
        CQXStrWizData folderRecord(nullptr, CString(), "QXLIB", FALSE);
        CQXStrWizData wizard(nullptr, CString(), "QXLIB", FALSE);
        wizard.Option(CVantrelWizData::kCurLib) = "MYLIB";
        // Another wizard's choice in the meantime is not overwritten by a record that kept its own.
        CVantrelPreferences::SetString("SBMJOB_USER", "OTHER", TRUE);
    }
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_USER", "none", nullptr, CString(), TRUE), "OTHER");
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_CURLIB", "none", nullptr, CString(), TRUE), "MYLIB");
}
