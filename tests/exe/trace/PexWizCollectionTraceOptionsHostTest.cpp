// The collection wizard's trace options page on the real main window and the demo host,
// by real events from a trace library's menu: a supplied type's jobs and tasks are chosen
// by their radio buttons, and Finish adds the type's definition and starts the collection.
#include "PexDfnData.h"
#include "PexSessionInfo.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionTraceOptions.h"

namespace
{
class PexWizCollectionTraceOptionsHostTest : public PexWizCollectionTest
{
protected:
    static bool Checked(CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
};
} // namespace

TEST_F(PexWizCollectionTraceOptionsHostTest, ASuppliedStatisticsTypeReachesFinishThroughItsJobsAndTasks)
{
    using namespace PexWizCollectionIds;
    Run("QSYS/RMVPEXDFN DFN(QSTATSFLAT)");
    ASSERT_FALSE(SessionRunning("WIZSTF", "QSTATSFLAT"));
    CPexWizCollectionSheet* sheet = OpenFromLibraryMenu();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ChooseSuppliedType(*sheet, "*STATSFLAT", "wizstf"));
    auto* page = Shown<CPexWizCollectionTraceOptions>(*sheet);
    ASSERT_NE(page, nullptr) << MessageLine(*sheet->GetActivePage()).GetString();
    CPexWizCollectionData& data = *sheet->GetCollectionData();
    EXPECT_EQ(data.m_strName, "*STATSFLAT");
    // A statistics type starts with a list of jobs and no tasks.
    EXPECT_TRUE(Checked(*page, kListOfJobs));
    EXPECT_TRUE(Checked(*page, kNoTasks));
    EXPECT_FALSE(Checked(*page, kAllJobs));

    // No jobs is refused for a statistics type; a list goes on to the job selection.
    Click(page->GetDlgItem(kNoJobs));
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), page);
    EXPECT_EQ(MessageLine(*page), CPexWizCollectionTraceOptions::kJobsRequired);
    EXPECT_EQ(data.m_iJobSelection, CPexWizCollectionTraceOptions::kNone);

    // All jobs and no tasks: straight to the summary, with the lists emptied.
    data.m_vecTasks.push_back(CTaskData{"LEFTOVER", CString()});
    Click(page->GetDlgItem(kAllJobs));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*page).GetString();
    EXPECT_TRUE(data.m_vecJobs.empty());
    EXPECT_TRUE(data.m_vecTasks.empty());
    const CString add = data.BuildAddDefinitionCommand();
    EXPECT_EQ(add.Find("QSYS/ADDPEXDFN DFN(QSTATSFLAT) "), 0) << add.GetString();
    EXPECT_GE(add.Find("JOB(*ALL) TASK(*NONE) "), 0) << add.GetString();
    EXPECT_GE(finish->m_strText.Find("ADDPEXDFN Command String:"), 0);

    // Back shows the choice as left; Next again.
    Click(sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(Shown<CPexWizCollectionTraceOptions>(*sheet), page);
    EXPECT_TRUE(Checked(*page, kAllJobs));
    EXPECT_TRUE(Checked(*page, kNoTasks));
    Click(sheet->GetButton(ID_WIZNEXT));
    ASSERT_EQ(Shown<CPexWizCollectionFinish>(*sheet), finish);

    // A refused start leaves the added definition; Finish again removes it and adds it anew.
    data.m_strLibrary = "NOSUCHLIB";
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return MessageLine(*finish) == CPexWizCollectionPage::kStartFailed; }, 30000))
        << MessageLine(*finish).GetString();
    const qsizetype before = Logged().size();
    data.m_strLibrary = "PEXLAB";
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    EXPECT_TRUE(Logged().mid(before).contains("fklRC_RunCmd QSYS/RMVPEXDFN DFN(QSTATSFLAT)"));
    EXPECT_TRUE(SessionRunning("WIZSTF", "QSTATSFLAT"));
    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "QSTATSFLAT"));
    EXPECT_EQ(stored.m_iType, CPexDfnData::kTypeStats);
    EXPECT_EQ(stored.m_iDtaOrg, 0);
    ASSERT_EQ(stored.m_arrJobs.size(), 1u);
    EXPECT_EQ(stored.m_arrJobs.front().m_strJobName, "*ALL");
}

// The questions and refusals of Next, by type, as one table; the next page follows the
// job and task choices.
TEST_F(PexWizCollectionTraceOptionsHostTest, NextAsksAboutHierarchicalStatisticsForAllJobsAndNeedsJobsForStatistics)
{
    using namespace PexWizCollectionIds;
    CPexWizCollectionSheet* sheet = OpenFromLibraryMenu();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ChooseSuppliedType(*sheet, "*STATSHIER", "wizsth"));
    auto* page = Shown<CPexWizCollectionTraceOptions>(*sheet);
    ASSERT_NE(page, nullptr) << MessageLine(*sheet->GetActivePage()).GetString();
    CPexWizCollectionData& data = *sheet->GetCollectionData();

    // All jobs for *STATSHIER asks; No stays.
    Click(page->GetDlgItem(kAllJobs));
    const CString question =
        AnswerInline(*page, ID_MESSAGE_BAR_NO, [&] { Click(sheet->GetButton(ID_WIZNEXT)); });
    EXPECT_EQ(question, CPexWizCollectionTraceOptions::kAllJobsQuestion);
    EXPECT_EQ(sheet->GetActivePage(), page);

    // The supplied types that need jobs, and one that does not.
    struct Case
    {
        const char* name;
        bool refused;
    };
    for (const Case& c : {Case{"*PROFILE", true}, Case{"*STATSHIER", true}, Case{"*STATSFLAT", true},
                          Case{"*STATSOPEN", true}, Case{"*DB_OPEN", false}})
    {
        SCOPED_TRACE(c.name);
        data.m_strName = c.name;
        Click(page->GetDlgItem(kNoJobs));
        Click(page->GetDlgItem(kAllTasks));
        Click(sheet->GetButton(ID_WIZNEXT));
        if (c.refused)
        {
            EXPECT_EQ(sheet->GetActivePage(), page);
            EXPECT_EQ(MessageLine(*page), CPexWizCollectionTraceOptions::kJobsRequired);
            continue;
        }
        auto* finish = Shown<CPexWizCollectionFinish>(*sheet);
        ASSERT_NE(finish, nullptr) << MessageLine(*page).GetString();
        EXPECT_EQ(data.m_iJobSelection, CPexWizCollectionTraceOptions::kNone);
        EXPECT_EQ(data.m_iTaskSelection, CPexWizCollectionTraceOptions::kAll);
        Click(sheet->GetButton(ID_WIZBACK));
        ASSERT_EQ(Shown<CPexWizCollectionTraceOptions>(*sheet), page);
    }

    // *STATSHIER with all jobs and Yes goes on.
    data.m_strName = "*STATSHIER";
    Click(page->GetDlgItem(kAllJobs));
    Click(page->GetDlgItem(kNoTasks));
    AnswerInline(*page, ID_MESSAGE_BAR_YES, [&] { Click(sheet->GetButton(ID_WIZNEXT)); });
    EXPECT_NE(Shown<CPexWizCollectionFinish>(*sheet), nullptr) << MessageLine(*page).GetString();
}
