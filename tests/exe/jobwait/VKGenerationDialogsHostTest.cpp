// The job-wait analyses' prompting dialogs on the demo host, driven by clicks and keys: the
// call-stack dialog's levels, range, options and remembered choices; the job summary
// dialog's collections, range, output library and the conditions and parameters built
// from its fields.
#include "AppHostSuite.h"
#include "CDateTimeCtrl.h"
#include "HostTimestamps.h"
#include "JobWaitResourceIds.h"
#include "ModalDialogRun.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "JobSummaryFilters.h"
#include "JobWaitAnalysisPrompts.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VKGenerateCallStacksDlg.h"
#include "VantrelJobSummaryDlg.h"
#include "VantrelPreferences.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{
class VKGenerationDialogsHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        for (const char* name : {"CVKGenerateCallStacksDlg_m_iIncludeJobsTable",
                                 "CVKGenerateCallStacksDlg_m_iIncludeJobsTable2", "KelvStackGrpDefault",
                                 "CVKGenerateCallStacksDlg_m_iIncludeIntWaits"})
            CVantrelPreferences::SetInt(name, 0, TRUE);
        CVantrelPreferences::SetString("CVKGenerateCallStacksDlg_m_strCallLevels", "16", TRUE);
    }
    // A check box takes a click on its box, at its left.
    static void Tick(CWnd& dialog, int id)
    {
        QWidget* box = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static CString DialogText(CVantrelDlg& dialog) { return dialog.m_strLastError; }
    static void Retype(CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
};

const char* const kStart = "2024-03-01-08.00.00.123456";
const char* const kEnd = "2024-03-01-09.00.00.654321";
} // namespace

TEST_F(VKGenerationDialogsHostTest, CallLevelsAreWholeNumbersFromOneToFifty)
{
    struct Case
    {
        const char* levels;
        bool accepted;
    };
    // Typed into the combo box, whose list completes a typed prefix of its entries.
    for (const Case& c : {Case{"50", true}, Case{"7", true}, Case{"51", false}, Case{"0", false}, Case{"", false},
                          Case{"12); DROP", false}, Case{"4.5", false}})
    {
        CVKGenerateCallStacksDlg dialog(kSystem, kStart, kEnd, m_window.get());
        CString refusal;
        bool open = false;
        const INT_PTR result = RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                                         [&](CVKGenerateCallStacksDlg& d)
                                                                         {
                                                                             Retype(d.GetDlgItem(1217), c.levels);
                                                                             ClickDialogControl(d, IDOK);
                                                                             refusal = d.m_strLastError;
                                                                             open = d.IsWindowVisible();
                                                                         });
        EXPECT_EQ(result == IDOK, c.accepted) << c.levels;
        EXPECT_EQ(open, !c.accepted) << c.levels;
        EXPECT_EQ(refusal, c.accepted ? CString() : CString(CVKGenerateCallStacksDlg::kTooManyLevels)) << c.levels;
        if (c.accepted)
        {
            EXPECT_EQ(dialog.GetCallLevels(), c.levels);
        }
    }
    for (const auto& [levels, accepted] : {std::pair{"1", true}, {"01", true}, {" 9 ", true}, {"-1", false},
                                           {"100", false}, {"1e1", false}})
        EXPECT_EQ(CVKGenerateCallStacksDlg::IsAcceptedCallLevels(levels), accepted) << levels;
}

TEST_F(VKGenerationDialogsHostTest, TheRangeComesBackAsGivenUnlessTheAnalystChangesIt)
{
    struct Case
    {
        const char* what;
        CString start;
        CString end;
        std::time_t movedEnd;
        CString effectiveStart;
        CString effectiveEnd;
    };
    const Case cases[] = {
        {"untouched", kStart, kEnd, 0, kStart, kEnd},
        {"end moved", kStart, kEnd, ParseTimestampText("2024-03-01-09.30.00"), "2024-03-01-08.00.00.000000",
         "2024-03-01-09.30.00.999999"},
        {"no range", "", "", 0, CVKGenerateCallStacksDlg::kDefaultStart, CVKGenerateCallStacksDlg::kDefaultEnd}};
    for (const Case& c : cases)
    {
        CVKGenerateCallStacksDlg dialog(kSystem, c.start, c.end, m_window.get());
        const INT_PTR result =
            RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                       [&](CVKGenerateCallStacksDlg& d)
                                                       {
                                                           if (c.movedEnd)
                                                               dynamic_cast<CDateTimeCtrl*>(d.GetDlgItem(2478))
                                                                   ->SetTime(c.movedEnd);
                                                           ClickDialogControl(d, IDOK);
                                                       });
        ASSERT_EQ(result, IDOK) << c.what;
        EXPECT_EQ(dialog.m_strStart, c.effectiveStart) << c.what;
        EXPECT_EQ(dialog.m_strEnd, c.effectiveEnd) << c.what;
    }
}

TEST_F(VKGenerationDialogsHostTest, TheOptionsMakeTheParameterListAndAreRememberedForTheNextUse)
{
    {
        CVKGenerateCallStacksDlg dialog(kSystem, kStart, kEnd, m_window.get());
        bool groupingShown = false;
        CString untouched;
        ASSERT_EQ(RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                             [&](CVKGenerateCallStacksDlg& d)
                                                             {
                                                                 // The demo host's release has the stack grouping.
                                                                 groupingShown = d.GetDlgItem(1216)->IsWindowVisible();
                                                                 untouched = d.GetOptions();
                                                                 Tick(d, 2980);
                                                                 Tick(d, 2982);
                                                                 Retype(d.GetDlgItem(1217), "24");
                                                                 ClickDialogControl(d, IDOK);
                                                             }),
                  IDOK);
        EXPECT_TRUE(groupingShown);
        EXPECT_EQ(untouched, "NN00000000");
        EXPECT_EQ(dialog.GetOptions(), "YN01000000");
        EXPECT_EQ(BuildCallStackParameters(dialog), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 24, 'YN01000000', '" +
                                                        CString(kStart) + "', '" + CString(kEnd) + "'");
        EXPECT_EQ(dialog.GetHelpTopicID(), IDS_VK_GENERATE_CALL_STACKS_HELP);
    }
    // Cancelled, the next dialog still starts from the last choices.
    CVKGenerateCallStacksDlg next(kSystem, kStart, kEnd, m_window.get());
    EXPECT_EQ(next.GetCallLevels(), "24");
    EXPECT_EQ(next.GetOptions(), "YN01000000");
    EXPECT_EQ(RunModalWithStep<CVKGenerateCallStacksDlg>(next, [](CVKGenerateCallStacksDlg&) {}), IDCANCEL);
}

TEST(JobSummaryFilters, ClausesAndFilterTextFollowTheFields)
{
    using namespace JobSummaryFilters;
    JobSummaryChoices vk;
    vk.startTime = "2024-03-01-08.00.00.000000";
    vk.endTime = "2024-03-01-10.00.00.999999";
    JobSummaryChoices cs = vk;
    cs.componentType = JobSummaryChoices::kSystemCollections;

    // Two users typed in lower case, one condition each, upper-cased inside four-fold apostrophes.
    vk.users = "qpgmr,qsecofr";
    EXPECT_EQ(UserClause(vk), " TDE.CURRUP = ''''QPGMR'''' OR  TDE.CURRUP = ''''QSECOFR''''");
    cs.users = " qpgmr ";
    EXPECT_EQ(UserClause(cs), " MI.JBCUSR = ''''QPGMR''''");
    // A job name matched anywhere, not case-sensitive; its filter item padded to 15.
    vk.jobNames = "abcd";
    EXPECT_EQ(JobClause(vk), " UPPER(TL.TDEJOBNAME) LIKE ''''%ABCD%''''");
    EXPECT_EQ(FilterText(vk).Left(16), "%ABCD%          ");
    EXPECT_EQ(FilterText(vk).Mid(15).Trim().IsEmpty(), false);
    vk.caseSensitive = 1;
    vk.matchMode = 1;
    EXPECT_EQ(JobClause(vk), " TL.TDEJOBNAME LIKE ''''abcd%''''");
    cs.jobNames = "qz*";
    EXPECT_EQ(JobClause(cs), " UPPER(TL.JBNAME CONCAT ''''/'''' CONCAT TL.JBUSER CONCAT ''''/'''' CONCAT TL.JBNBR) "
                             "LIKE ''''%QZ*%''''");
    // Apostrophes of typed tokens: four times in the clauses, doubled in the filter text.
    JobSummaryChoices quoted = vk;
    quoted.jobNames = "o'brien";
    quoted.subsystems = "q'sbs";
    EXPECT_EQ(JobClause(quoted), " TL.TDEJOBNAME LIKE ''''o''''brien%''''");
    EXPECT_EQ(SubsystemClause(quoted), " TL.JOBSBS = ''''Q''''SBS''''");
    EXPECT_EQ(FilterText(quoted).Left(9), "o''brien%");
    EXPECT_EQ(FilterText(quoted).Mid(400, 6), "Q''SBS");
    // Blanks and empty items between commas are no tokens.
    EXPECT_EQ(Tokens(" a , ,b,,"), (std::vector<CString>{"a", "b"}));
    EXPECT_EQ(SubsystemClause(vk), "");

    // An empty user field: "*ALL" in its 100 characters and no clause.
    JobSummaryChoices plain = vk;
    plain.users.Empty();
    plain.jobNames.Empty();
    const CString filter = FilterText(plain);
    EXPECT_EQ(UserClause(plain), "");
    EXPECT_EQ(filter.Mid(0, 300), PadOrTruncate("*ALL", 300));
    EXPECT_EQ(filter.Mid(300, 100), PadOrTruncate("*ALL", 100));
    EXPECT_EQ(filter.Mid(500, 26), plain.startTime);
    EXPECT_EQ(filter.Mid(526, 26), plain.endTime);
    EXPECT_EQ(filter.GetLength(), 900);
    plain.description = "Month's end";
    EXPECT_EQ(FilterText(plain).Mid(900), "Months end");

    // 21 job patterns and 11 users: the filter text keeps 20 and 10, the clauses all.
    JobSummaryChoices many = vk;
    many.jobNames.Empty();
    many.users.Empty();
    for (int i = 1; i <= 21; ++i)
        many.jobNames += CString::Formatted("JOB%02d,", i);
    for (int i = 1; i <= 11; ++i)
        many.users += CString::Formatted("USR%02d,", i);
    EXPECT_GE(JobClause(many).Find("JOB21%"), 0);
    EXPECT_GE(UserClause(many).Find("USR11"), 0);
    const CString manyFilter = FilterText(many);
    EXPECT_EQ(manyFilter.Mid(19 * 15, 15), PadOrTruncate("JOB20%", 15));
    EXPECT_EQ(manyFilter.Find("JOB21"), -1);
    EXPECT_EQ(manyFilter.Mid(300 + 9 * 10, 10), PadOrTruncate("USR10", 10));
    EXPECT_EQ(manyFilter.Find("USR11"), -1);

    // Thresholds of 0 give no HAVING clause; each other one a condition.
    EXPECT_EQ(HavingClause(vk), "");
    cs.minHours = "2";
    EXPECT_EQ(HavingClause(cs), " HAVING SUM(DOUBLE(WT.INTSEC))/3600.0 >= 2 ");
    cs.minCPUSeconds = "5";
    EXPECT_EQ(HavingClause(cs), " HAVING SUM(DOUBLE(WT.INTSEC))/3600.0 >= 2 AND SUM(DOUBLE(JBCPU)) >= DOUBLE(5) * 1000 ");
    vk.minCPUSeconds = "1.5";
    EXPECT_EQ(HavingClause(vk), " HAVING SUM(DOUBLE(DELTACPU)) >= DOUBLE(1.5) * 1000000 ");
    EXPECT_EQ(TimeClause(vk), " (ISTARTTOD >= ''''2024-03-01-08.00.00.000000'''' AND ISTARTTOD <= "
                              "''''2024-03-01-10.00.00.999999'''') ");
    EXPECT_EQ(Options(vk), "1111006");
    vk.option2 = 0;
    vk.genericJobs = 1;
    vk.genericJobPrecision = "10";
    EXPECT_EQ(Options(vk), "1011110");

    // The routines' parameter lists: one combined condition, or the four apart.
    JobSummaryChoices routine;
    routine.startTime = vk.startTime;
    routine.endTime = vk.endTime;
    routine.users = "qpgmr";
    const std::vector<CString> keys = {"VKDATA1   VKV1716   750", "VKDATA1   VKV2001   750"};
    const CString tail = "'', '1111006', '" + FilterText(routine) + "'";
    for (const char* combinedRoutine : {"QZKMVKJSUM", "QZKMCSJSUM", "QZKMVKCJS"})
        EXPECT_EQ(BuildJobSummaryParameters(combinedRoutine, "750", "SUMLIB", keys, routine),
                  "'75', 'SUMLIB', 'VKDATA1   VKV1716   750VKDATA1   VKV2001   750', ' AND " + TimeClause(routine) +
                      " AND " + UserClause(routine) + "', " + tail)
            << combinedRoutine;
    EXPECT_EQ(BuildJobSummaryParameters("QZKMCSCJS1", "75", "SUMLIB", {keys.front()}, routine),
              "'75', 'SUMLIB', 'VKDATA1   VKV1716   750', '" + TimeClause(routine) + "', '', '" + UserClause(routine) +
                  "', '', " + tail);
}

TEST_F(VKGenerationDialogsHostTest, TheJobSummaryOfALibrarysCollectionsMakesItsMissingOutputLibrary)
{
    LookupRows collections;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_MEMBER AS M FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                            "SYSTEM_TABLE_SCHEMA = 'VKDATA1' AND SYSTEM_TABLE_NAME = 'QAPYVKRUNI' "
                                            "ORDER BY 1",
                                            {}, 100, m_window.get(), collections));
    ASSERT_FALSE(collections.rows.empty());
    CVantrelJobSummaryDlg dialog(kSystem, "VKDATA1", "750", m_window.get(), nullptr,
                                 CVantrelJobSummaryDlg::kJobWaitCollections);
    std::vector<CString> chosen;
    CString refusal;
    CString question;
    const INT_PTR result = RunModalWithStep<CVantrelJobSummaryDlg>(
        dialog,
        [&](CVantrelJobSummaryDlg& d)
        {
            for (int i = 0; i < d.m_listChosen.GetItemCount(); ++i)
                chosen.push_back(d.m_listChosen.GetItemText(i, 0));
            // Adding the same collections again leaves one entry each.
            for (int i = 0; i < d.m_listAvailable.GetItemCount(); ++i)
                d.m_listAvailable.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            ClickDialogControl(d, 1480);
            Retype(d.GetDlgItem(4053), "qpgmr, qsecofr");
            Retype(d.GetDlgItem(4168), "qz");
            Retype(d.GetDlgItem(1235), "ABCDEFGHIJK");
            ClickDialogControl(d, IDOK);
            refusal = DialogText(d);
            Retype(d.GetDlgItem(1235), "abc_1");
            // The question whether to make the library comes in the dialog's message bar: Yes.
            QTimer yes;
            yes.setInterval(20);
            QObject::connect(&yes, &QTimer::timeout,
                             [&]
                             {
                                 CWnd* button = d.GetDlgItem(ID_MESSAGE_BAR_YES);
                                 if (!d.m_bWaitingForAnswer || !button || !button->IsWindowVisible())
                                     return;
                                 yes.stop();
                                 question = DialogText(d);
                                 ClickDialogControl(d, ID_MESSAGE_BAR_YES);
                             });
            yes.start();
            ClickDialogControl(d, IDOK);
        });
    ASSERT_EQ(result, IDOK) << DialogText(dialog).ToStdString();
    EXPECT_EQ(refusal, "The library name ABCDEFGHIJK is not valid.");
    ASSERT_EQ(chosen.size(), collections.rows.size());
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(chosen[i], "VKDATA1/" + CString(collections.Value(i, "M")).Trim() + "(750)") << i;
    EXPECT_EQ(dialog.GetOutputLibrary(), "ABC_1");
    EXPECT_TRUE(LibraryExists(Session(), "ABC_1"));
    EXPECT_EQ(question, "Library ABC_1 does not exist on the host.  Create it now?");
    EXPECT_EQ(dialog.m_strEndTime.Right(7), ".999999");
    EXPECT_EQ(dialog.GetUserClause(), " TDE.CURRUP = ''''QPGMR'''' OR  TDE.CURRUP = ''''QSECOFR''''");
    EXPECT_EQ(dialog.GetJobClause(), " UPPER(TL.TDEJOBNAME) LIKE ''''%QZ%''''");
    // The range the chosen collections span, from the host's run information.
    LookupRows range;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT MIN(STARTTOD) AS S FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND "
                                            "LIBNAME = 'VKDATA1'",
                                            {}, 1, m_window.get(), range));
    EXPECT_EQ(dialog.m_strStartTime.Left(19), CString(range.Value(0, "S")).Left(19));
    std::vector<CJobSummaryCollection> records;
    dialog.GetCollections(records);
    ASSERT_EQ(records.size(), chosen.size());
    EXPECT_EQ(records.front().m_strVRM, "750");
    EXPECT_EQ(dialog.GetCollectionKeys().front().GetLength(), 23);
}

TEST_F(VKGenerationDialogsHostTest, APresetRangeLastsUntilTheCollectionsChange)
{
    const std::vector<CString> keys = {"VKDATA1   NOSUCHCOL 750"};
    CVantrelJobSummaryDlg dialog(kSystem, "VKDATA1", "750", m_window.get(), &keys,
                                 CVantrelJobSummaryDlg::kJobWaitCollections);
    dialog.SetInitialTimeRange("2024-03-01-08.00.00.000000", "2024-03-01-09.00.00.000000");
    std::time_t presetStart = 0;
    std::time_t changedStart = 0;
    std::time_t keptStart = 0;
    int chosenAfterOpen = -1;
    int chosenAtEnd = -1;
    CString noSelection;
    RunModalWithStep<CVantrelJobSummaryDlg>(dialog,
                                            [&](CVantrelJobSummaryDlg& d)
                                            {
                                                presetStart = d.m_timeStart;
                                                chosenAfterOpen = d.m_listChosen.GetItemCount();
                                                ClickDialogControl(d, 1480);
                                                noSelection = DialogText(d);
                                                // The first addition that adds anything ends the preset,
                                                // keeping its range; the next one follows the collections.
                                                d.m_listAvailable.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                                                ClickDialogControl(d, 1480);
                                                keptStart = d.m_timeStart;
                                                ClickDialogControl(d, 1480);
                                                changedStart = d.m_timeStart;
                                                chosenAtEnd = d.m_listChosen.GetItemCount();
                                            });
    EXPECT_EQ(presetStart, ParseTimestampText("2024-03-01-08.00.00"));
    // The preset key names no collection of the library: nothing was chosen while opening.
    EXPECT_EQ(chosenAfterOpen, 0);
    EXPECT_EQ(noSelection, CVantrelJobSummaryDlg::kNoSelection);
    EXPECT_EQ(keptStart, presetStart);
    EXPECT_NE(changedStart, presetStart);
    EXPECT_EQ(chosenAtEnd, 1) << "the same collection added twice is listed once";
}

// Over a library of system collections the collections' times and releases come from their
// information records (a double here): the chosen list names each collection with its
// record's release, the range spans the records, and the conditions are the system
// collections' own.
TEST_F(VKGenerationDialogsHostTest, OverSystemCollectionsTheInformationRecordsGiveTheEntriesAndTheRange)
{
    LookupRows members;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_MEMBER AS M FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                            "SYSTEM_TABLE_SCHEMA = 'QPFRDATA' AND SYSTEM_TABLE_NAME = 'QAPMCONF' "
                                            "ORDER BY 1",
                                            {}, 100, m_window.get(), members));
    ASSERT_GE(members.rows.size(), 1u);
    // Each collection a day of its own, the first on the release before.
    std::map<CString, CJobSummaryCollection> records;
    for (size_t i = 0; i < members.rows.size(); ++i)
    {
        const CString member = CString(members.Value(i, "M")).Trim();
        const CString day = CString::Formatted("2024-03-%02d", static_cast<int>(i) + 1);
        records[member] = {"QPFRDATA", member, day + "-08.00.00.000000", day + "-18.30.00.000000",
                           i == 0 ? "740" : "750", true};
    }
    std::vector<CString> asked;
    const auto previous = CVantrelJobSummaryDlg::CollectionInfo().Get();
    CVantrelJobSummaryDlg::CollectionInfo().Set(
        [&](const CString&, const CString& library, const CString& collection, CJobSummaryCollection& record)
        {
            asked.push_back(library + "/" + collection);
            const auto found = records.find(collection);
            if (found == records.end())
                return false;
            record = found->second;
            return true;
        });
    struct Restore
    {
        std::function<bool(const CString&, const CString&, const CString&, CJobSummaryCollection&)> previous;
        ~Restore() { CVantrelJobSummaryDlg::CollectionInfo().Set(previous); }
    } restore{previous};

    // No preset collections: every member of the library's configuration file, each record read.
    CVantrelJobSummaryDlg dialog(kSystem, "QPFRDATA", "750", m_window.get(), nullptr,
                                 CVantrelJobSummaryDlg::kSystemCollections);
    std::vector<CString> chosen;
    const INT_PTR result = RunModalWithStep<CVantrelJobSummaryDlg>(
        dialog,
        [&](CVantrelJobSummaryDlg& d)
        {
            for (int i = 0; i < d.m_listChosen.GetItemCount(); ++i)
                chosen.push_back(d.m_listChosen.GetItemText(i, 0));
            Retype(d.GetDlgItem(2563), "5");
            Retype(d.GetDlgItem(1235), "QGPL");
            ClickDialogControl(d, IDOK);
        });
    ASSERT_EQ(result, IDOK) << DialogText(dialog).ToStdString();
    EXPECT_EQ(dialog.m_strCollectionFile, "QAPMCONF");
    // Every member is chosen once, labelled with its own record's release.
    std::sort(chosen.begin(), chosen.end());
    std::vector<CString> expected;
    std::vector<CString> expectedKeys;
    for (const auto& [member, record] : records)
    {
        expected.push_back("QPFRDATA/" + member + "(" + record.m_strVRM + ")");
        expectedKeys.push_back("QPFRDATA  " + PadOrTruncate(member, 10) + record.m_strVRM);
        EXPECT_NE(std::find(asked.begin(), asked.end(), "QPFRDATA/" + member), asked.end()) << member.ToStdString();
    }
    EXPECT_EQ(chosen, expected);
    std::vector<CString> keys = dialog.GetCollectionKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, expectedKeys);
    // The range spans the records, its end to the last micro second.
    EXPECT_EQ(dialog.m_strStartTime, records.begin()->second.m_strStart);
    EXPECT_EQ(dialog.m_strEndTime, records.rbegin()->second.m_strEnd.Left(20) + "999999");
    EXPECT_EQ(dialog.GetTimeClause(), " (SYS.INTENDSTR >= ''''" + dialog.m_strStartTime +
                                          "'''' AND SYS.INTENDSTR <= ''''" + dialog.m_strEndTime + "'''') ");
    EXPECT_EQ(dialog.GetHavingClause(), " HAVING SUM(DOUBLE(JBCPU)) >= DOUBLE(5) * 1000 ");
}

namespace
{
// A host of release 7.1, whose call-stack analysis has no stack grouping.
class VKGenerationDialogs710HostTest : public VKGenerationDialogsHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.release = "V7R1M0";
        StartHost(options);
    }
};
} // namespace

TEST_F(VKGenerationDialogs710HostTest, TheStackGroupingIsHiddenAndItsPlaceInTheOptionsIsZero)
{
    // A grouping remembered from a newer host's analysis is not offered here.
    CVantrelPreferences::SetInt("KelvStackGrpDefault", 2, TRUE);
    CVKGenerateCallStacksDlg dialog(kSystem, kStart, kEnd, m_window.get());
    bool comboShown = true;
    bool labelShown = true;
    ASSERT_EQ(RunModalWithStep<CVKGenerateCallStacksDlg>(dialog,
                                                         [&](CVKGenerateCallStacksDlg& d)
                                                         {
                                                             comboShown = d.GetDlgItem(1216)->IsWindowVisible();
                                                             labelShown = d.GetDlgItem(3160)->IsWindowVisible();
                                                             ClickDialogControl(d, IDOK);
                                                         }),
              IDOK);
    EXPECT_FALSE(comboShown);
    EXPECT_FALSE(labelShown);
    EXPECT_EQ(dialog.GetOptions(), "NN00000000");
    EXPECT_EQ(BuildCallStackParameters(dialog), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 16, 'NN00000000', '" +
                                                    CString(kStart) + "', '" + CString(kEnd) + "'");
}

// The analysis manager's prompt for the call-stack routine: without asking, the preferences
// make the parameters; asked, the dialog's choices and range, and the run asks no more;
// Cancel runs nothing; other routines go to the prompter registered before.
TEST_F(VKGenerationDialogsHostTest, TheCallStackPromptTakesThePreferencesOrTheDialogsChoices)
{
    AnalysisPromptRequest request;
    request.system = kSystem;
    request.owner = m_window->GetSafeHwnd();
    request.routine = "QZKMVKSTKA";
    request.ask = FALSE;
    CVantrelPreferences::SetInt("KelvStackGrpDefault", 2, TRUE);
    // Unset (no case of the suite's process sets it before this one), the levels are 50.
    constexpr int kUnset = -1;
    for (const auto& [levelsDefault, levels] :
         {std::pair<int, const char*>{kUnset, "50"}, {1, "50"}, {0, "17"}, {2, "17"}})
    {
        if (levelsDefault != kUnset)
            CVantrelPreferences::SetInt("CallLevelsDefault", levelsDefault, TRUE);
        CString start = kStart;
        CString end = kEnd;
        AnalysisPromptResult result;
        ASSERT_TRUE(JobWaitAnalysisPrompts::Prompt(request, start, end, result));
        EXPECT_TRUE(result.handled);
        EXPECT_FALSE(result.rangeAccepted);
        EXPECT_EQ(result.parmList, CString("'<<LIBRARYXYZ>>', '<<COLLECTION>>', ") + levels + ", 'NN2NNN', '" + kStart +
                                       "', '" + kEnd + "'");
    }
    CVantrelPreferences::SetInt("CallLevelsDefault", 0, TRUE);
    CVantrelPreferences::SetInt("KelvStackGrpDefault", 0, TRUE);

    request.ask = TRUE;
    for (const UINT button : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(button);
        CString start;
        CString end;
        AnalysisPromptResult result;
        BOOL ran = FALSE;
        EXPECT_TRUE(AnswerModalDuring<CVKGenerateCallStacksDlg>(
            [&](CVKGenerateCallStacksDlg& dialog)
            {
                Tick(dialog, 2980);
                ClickDialogControl(dialog, button);
            },
            [&] { ran = JobWaitAnalysisPrompts::Prompt(request, start, end, result); }));
        EXPECT_EQ(ran, button == IDOK);
        if (button != IDOK)
            continue;
        EXPECT_TRUE(result.rangeAccepted);
        EXPECT_EQ(start, CVKGenerateCallStacksDlg::kDefaultStart);
        EXPECT_EQ(end, CVKGenerateCallStacksDlg::kDefaultEnd);
        EXPECT_EQ(result.parmList, CString("'<<LIBRARYXYZ>>', '<<COLLECTION>>', 16, 'YN00000000', '") +
                                       CVKGenerateCallStacksDlg::kDefaultStart + "', '" +
                                       CVKGenerateCallStacksDlg::kDefaultEnd + "'");
    }

    // Installed over another prompter, the job-wait prompt hands it the routines it does not know.
    std::vector<CString> passed;
    AnalysisPromptHook().Set(
        [&](const AnalysisPromptRequest& other, CString&, CString&, AnalysisPromptResult&)
        {
            passed.push_back(other.routine);
            return TRUE;
        });
    JobWaitAnalysisPrompts::Install();
    request.ask = FALSE;
    for (const char* routine : {"QZKMGVSTK1", "QZKMVKSTKA"})
    {
        request.routine = routine;
        CString start;
        CString end;
        AnalysisPromptResult result;
        EXPECT_TRUE(AnalysisPromptHook().Get()(request, start, end, result));
    }
    AnalysisPromptHook().Set(nullptr);
    EXPECT_EQ(passed, std::vector<CString>{"QZKMGVSTK1"});
}

// The host's call-stack analysis over a collection's own stacks: each stack counted once,
// cut to the levels asked; levels outside 1 to 50 are refused and write nothing.
TEST_F(VKGenerationDialogsHostTest, TheHostsCallStackAnalysisCountsTheCollectionsStacksCutToTheLevels)
{
    const auto count = [&](const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1, m_window.get(), rows)) << sql.ToStdString();
        return rows.rows.empty() ? CString("<none>") : CString(rows.Value(0, "N")).Trim();
    };
    const CString member = "VKVSUM1";
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H80STK", m_window.get());
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H80STK FOR VKDATA1/QAPYVKSTK(" + member + ")",
                                          m_window.get()));
    const CString stacks = count("SELECT COUNT(*) AS N FROM QGPL/H80STK");
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H80STK", m_window.get());
    ASSERT_NE(stacks, "0");
    const CString call = "CALL QZKMGUI/QZKMVKSTKA('VKDATA1', '" + member + "', ";
    const CString tail = ", 'NN00000000', '2000-01-01-00.00.00.000000', '2100-01-01-00.00.00.000000')";
    const CString where = " FROM VKDATA1/QAZKMVKSTK WHERE COLNAME = '" + member + "'";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, call + "2" + tail, m_window.get()));
    EXPECT_EQ(count("SELECT SUM(STACKS) AS N" + where), stacks);
    EXPECT_EQ(count("SELECT COUNT(*) AS N" + where + " AND (LEVELS > 2 OR LENGTH(STACKKEY) > 128)"), "0");
    const CString cutRows = count("SELECT COUNT(*) AS N" + where);
    // More levels tell more stacks apart; the count of stacks stays.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, call + "50" + tail, m_window.get()));
    EXPECT_EQ(count("SELECT SUM(STACKS) AS N" + where), stacks);
    EXPECT_GE(TextToInt(count("SELECT COUNT(*) AS N" + where)), TextToInt(cutRows));
    for (const char* levels : {"0", "51"})
    {
        EXPECT_FALSE(RunStatementOnDataManager(kSystem, call + levels + tail, m_window.get())) << levels;
        EXPECT_EQ(count("SELECT SUM(STACKS) AS N" + where), stacks) << levels;
    }
}

// The host's job summary of a job-wait collection from the parameters the dialog's choices
// make: every job of its threads once with their processor time; a user filter keeps that
// user's jobs only.
TEST_F(VKGenerationDialogsHostTest, TheHostsJobSummaryTotalsTheChosenJobsOfTheCollection)
{
    const auto value = [&](const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1, m_window.get(), rows)) << sql.ToStdString();
        return rows.rows.empty() ? CString("<none>") : CString(rows.Value(0, "N")).Trim();
    };
    const CString member = "VKVSUM1";
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H80TDE", m_window.get());
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H80TDE FOR VKDATA1/QAPYVKTDE(" + member + ")",
                                          m_window.get()));
    const CString threads = " FROM QGPL/H80TDE WHERE TDETYPE <> 'T'";
    const CString jobs = value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N" + threads);
    const CString cpu = value("SELECT SUM(DELTACPU) AS N" + threads);
    const CString user = value("SELECT MIN(CURRUP) AS N" + threads + " AND CURRUP <> ''");
    const CString userJobs = value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N" + threads + " AND CURRUP = '" + user + "'");
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H80TDE", m_window.get());
    ASSERT_NE(jobs, "0");

    JobSummaryChoices choices;
    choices.startTime = "2000-01-01-00.00.00.000000";
    choices.endTime = "2100-01-01-00.00.00.000000";
    const std::vector<CString> keys = {"VKDATA1   " + PadOrTruncate(member, 10) + "750"};
    const CString where = " FROM QGPL/QAZKMVKJSM WHERE LIBNAME = 'VKDATA1' AND COLNAME = '" + member + "'";
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CALL QZKMGUI/QZKMVKJSUM(" + BuildJobSummaryParameters("QZKMVKJSUM", "750", "QGPL", keys, choices) + ")",
        m_window.get()));
    EXPECT_EQ(value("SELECT COUNT(*) AS N" + where), jobs);
    EXPECT_EQ(value("SELECT SUM(CPUUSEC) AS N" + where), cpu);

    CString typed = user;
    choices.users = typed.MakeLower();
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CALL QZKMGUI/QZKMVKJSUM(" + BuildJobSummaryParameters("QZKMVKJSUM", "750", "QGPL", keys, choices) + ")",
        m_window.get()));
    EXPECT_EQ(value("SELECT COUNT(*) AS N" + where), userJobs);
    EXPECT_EQ(value("SELECT COUNT(*) AS N" + where + " AND CURRUP <> '" + user + "'"), "0");
}

// The combined job summary of two job-wait collections: each job once with the threads'
// processor time of both, counting the collections it ran in; a minimum of processor
// seconds keeps the jobs whose total over both reaches it.
TEST_F(VKGenerationDialogsHostTest, TheHostsCombinedJobSummaryTotalsEachJobOverTheCollections)
{
    const auto value = [&](const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1, m_window.get(), rows)) << sql.ToStdString();
        return rows.rows.empty() ? CString("<none>") : CString(rows.Value(0, "N")).Trim();
    };
    const CString members[] = {"VKVSUM1", "VKWORK1"};
    CString both;
    std::vector<CString> keys;
    for (int i = 0; i < 2; ++i)
    {
        const CString alias = "QGPL/H118T" + CString::Formatted("%d", i);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, m_window.get());
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKTDE(" + members[i] + ")", m_window.get()));
        both += CString(i ? " UNION ALL " : "") + "SELECT " + CString::Formatted("%d", i) +
                " AS C, TDEJOBNAME, DELTACPU FROM " + alias + " WHERE TDETYPE <> 'T'";
        keys.push_back("VKDATA1   " + PadOrTruncate(members[i], 10) + "750");
    }
    const CString jobs = value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N FROM (" + both + ") X");
    const CString cpu = value("SELECT SUM(DELTACPU) AS N FROM (" + both + ") X");
    const CString runs = value("SELECT COUNT(*) AS N FROM (SELECT DISTINCT C, TDEJOBNAME FROM (" + both + ") X) Y");
    // A threshold between the jobs' totals: the median job's processor seconds.
    const CString median = value("SELECT MIN(S) AS N FROM (SELECT SUM(DELTACPU) / 1000000 AS S FROM (" + both +
                                 ") X GROUP BY TDEJOBNAME ORDER BY 1 DESC FETCH FIRST " +
                                 CString::Formatted("%d", TextToInt(jobs) / 2) + " ROWS ONLY) Y");
    const CString busy = value("SELECT COUNT(*) AS N FROM (SELECT TDEJOBNAME FROM (" + both +
                               ") X GROUP BY TDEJOBNAME HAVING SUM(DELTACPU) >= " + median + " * 1000000) Y");
    for (int i = 0; i < 2; ++i)
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H118T" + CString::Formatted("%d", i), m_window.get());
    ASSERT_GT(TextToInt(jobs), 1);
    ASSERT_LT(TextToInt(busy), TextToInt(jobs)) << "the threshold leaves some jobs out";

    JobSummaryChoices choices;
    choices.startTime = "2000-01-01-00.00.00.000000";
    choices.endTime = "2100-01-01-00.00.00.000000";
    const auto run = [&]
    {
        return RunStatementOnDataManager(
            kSystem, "CALL QZKMGUI/QZKMVKCJS(" + BuildJobSummaryParameters("QZKMVKCJS", "750", "QGPL", keys, choices) + ")",
            m_window.get());
    };
    const CString table = " FROM QGPL/QAZKMVKCJS";
    ASSERT_TRUE(run());
    EXPECT_EQ(value("SELECT COUNT(*) AS N" + table), jobs);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT TDEJOBNAME) AS N" + table), jobs);
    EXPECT_EQ(value("SELECT SUM(CPUUSEC) AS N" + table), cpu);
    EXPECT_EQ(value("SELECT SUM(COLLECTIONS) AS N" + table), runs);
    // Each run replaces the last.
    choices.minCPUSeconds = median;
    ASSERT_TRUE(run());
    EXPECT_EQ(value("SELECT COUNT(*) AS N" + table), busy);
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMVKCJS", m_window.get());
}

// Every job summary routine refuses a collection list that is not whole keys, a threshold
// that is no number and a collection without the files it reads, and writes nothing.
TEST_F(VKGenerationDialogsHostTest, TheHostsJobSummariesRefuseWhatDoesNotReadAndWriteNothing)
{
    const auto value = [&](const CString& sql)
    {
        LookupRows rows;
        RunLookupQueryOnDataManager(kSystem, sql, {}, 1, m_window.get(), rows);
        return rows.rows.empty() ? CString("<none>") : CString(rows.Value(0, "N")).Trim();
    };
    struct Routine
    {
        const char* name;
        const char* table;
        bool readsJobWait;
    };
    const Routine routines[] = {{"QZKMVKJSUM", "QAZKMVKJSM", true},
                                {"QZKMVKCJS", "QAZKMVKCJS", true},
                                {"QZKMCSJSUM", "QAZKMCSJSM", false},
                                {"QZKMCSCJS1", "QAZKMCSCJS", false}};
    struct Bad
    {
        const char* what;
        const char* keys;
        const char* minCPUSeconds;
    };
    const Bad bad[] = {{"a key cut short", "VKDATA1   VKVSUM1   75", "0"},
                       {"a threshold that is no number", "VKDATA1   VKVSUM1   750", "abc"},
                       {"a collection that is not there", "VKDATA1   NOSUCH    750", "0"}};
    for (const Routine& routine : routines)
    {
        RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/" + CString(routine.table), m_window.get());
        for (const Bad& input : bad)
        {
            JobSummaryChoices choices;
            choices.startTime = "2000-01-01-00.00.00.000000";
            choices.endTime = "2100-01-01-00.00.00.000000";
            choices.minCPUSeconds = input.minCPUSeconds;
            EXPECT_FALSE(RunStatementOnDataManager(
                kSystem,
                CString("CALL QZKMGUI/") + routine.name + "(" +
                    BuildJobSummaryParameters(routine.name, "750", "QGPL", {input.keys}, choices) + ")",
                m_window.get()))
                << routine.name << ": " << input.what;
            // No table, or one without rows.
            const CString written = value("SELECT COUNT(*) AS N FROM QGPL/" + CString(routine.table));
            EXPECT_TRUE(written == "0" || written == "<none>") << routine.name << ": " << input.what;
        }
        // A system collection's routine cannot read a job-wait collection's files.
        if (!routine.readsJobWait)
        {
            JobSummaryChoices choices;
            choices.startTime = "2000-01-01-00.00.00.000000";
            choices.endTime = "2100-01-01-00.00.00.000000";
            EXPECT_FALSE(RunStatementOnDataManager(
                kSystem,
                CString("CALL QZKMGUI/") + routine.name + "(" +
                    BuildJobSummaryParameters(routine.name, "750", "QGPL", {"VKDATA1   VKVSUM1   750"}, choices) + ")",
                m_window.get()))
                << routine.name;
        }
        RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/" + CString(routine.table), m_window.get());
    }
}

// Generic jobs asked for in the options: the summaries group the jobs by the first characters
// of their names, as many as the precision gives, marked with "*".
TEST_F(VKGenerationDialogsHostTest, TheHostsJobSummariesGroupGenericJobsByTheirNamesFirstCharacters)
{
    const auto value = [&](const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1, m_window.get(), rows)) << sql.ToStdString();
        return rows.rows.empty() ? CString("<none>") : CString(rows.Value(0, "N")).Trim();
    };
    const CString system = value("SELECT MIN(TABLE_PARTITION) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                 "TABLE_SCHEMA = 'QPFRDATA' AND TABLE_NAME = 'QAPMJOBMI'");
    ASSERT_NE(system, "<none>");
    struct Case
    {
        const char* routine;
        CString library;
        CString member;
        const char* file;
        const char* threads;
        const char* table;
        const char* column;
    };
    const Case cases[] = {
        {"QZKMVKJSUM", "VKDATA1", "VKVSUM1", "QAPYVKTDE", " WHERE TDETYPE <> 'T'", "QAZKMVKJSM", "TDEJOBNAME"},
        {"QZKMCSJSUM", "QPFRDATA", system, "QAPMJOBMI", "", "QAZKMCSJSM", "JBNAME"}};
    for (const Case& c : cases)
    {
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H118G", m_window.get());
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS QGPL/H118G FOR " + c.library + "/" + c.file + "(" + c.member + ")", m_window.get()));
        const CString column = c.column;
        const CString generic =
            value("SELECT COUNT(DISTINCT SUBSTR(" + column + ", 1, 4)) AS N FROM QGPL/H118G" + c.threads);
        const CString whole = value("SELECT COUNT(DISTINCT " + column + ") AS N FROM QGPL/H118G" + c.threads);
        RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H118G", m_window.get());
        ASSERT_LT(TextToInt(generic), TextToInt(whole)) << c.routine << ": some jobs share their first characters";

        JobSummaryChoices choices;
        choices.startTime = "2000-01-01-00.00.00.000000";
        choices.endTime = "2100-01-01-00.00.00.000000";
        choices.genericJobs = 1;
        choices.genericJobPrecision = "4";
        const std::vector<CString> keys = {PadOrTruncate(c.library, 10) + PadOrTruncate(c.member, 10) + "750"};
        RunStatementOnDataManager(kSystem, CString("DROP TABLE QGPL/") + c.table, m_window.get());
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem,
            CString("CALL QZKMGUI/") + c.routine + "(" +
                BuildJobSummaryParameters(c.routine, "750", "QGPL", keys, choices) + ")",
            m_window.get()))
            << c.routine;
        const CString from = CString(" FROM QGPL/") + c.table;
        EXPECT_EQ(value("SELECT COUNT(*) AS N" + from), generic) << c.routine;
        EXPECT_EQ(value("SELECT COUNT(*) AS N" + from + " WHERE " + column + " NOT LIKE '%*' OR LENGTH(" + column +
                        ") > 5"),
                  "0")
            << c.routine;
        RunStatementOnDataManager(kSystem, CString("DROP TABLE QGPL/") + c.table, m_window.get());
    }
}
