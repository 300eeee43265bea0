// New collector definitions over live jobs, on the real main window and the demo host, by real
// events: two job rows of Zyvanth → Halvos Explorer → Work management → Active jobs selected,
// their menu's "New Vorsker definition..." and "New PEX definition..." open the wizards with the
// two jobs, and Finish stores definitions on the host that name those jobs.
#include "HostObjectsUserPath.h"

#include "CButton.h"
#include "CComboBox.h"
#include "FolderJob.h"
#include "HostedWizardSteps.h"
#include "JobWait.h"
#include "PexDfnData.h"
#include "PexDfnWizFinish.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizJobTaskOptions.h"
#include "PexDfnWizSheet.h"
#include "PexDfnWizWelcome.h"
#include "Trace.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizSheet.h"
#include "VKWizV6Data.h"
#include "VKWizWelcome.h"
#include "VantrelWizSheetView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr UINT kNewVKDefinition = 33200;
constexpr UINT kNewTraceDefinition = 32985;

class JobDefinitionsUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        InstallJobWait();
        InstallTrace();
        InstallWizSheetWindows();
        // The administrator's grant the authority check of a new trace definition asks for.
        ASSERT_EQ(Run("QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) AUT(*ALL)"), 0);
    }

    // Active jobs listed; the interactive job's row and another job's (not a server job, which
    // comes and goes with connections) selected by clicks, the command chosen from the second
    // one's menu. The two jobs' texts, "name / user / number", in list order.
    CString ChooseOnTwoJobs(UINT command)
    {
        OpenWorkList("Active jobs");
        if (HasFatalFailure())
            return CString();
        const int interactive = RowNamed<CFolderJob>("QPADEV0001");
        EXPECT_TRUE(PumpUntil([this] { return RowsSettled(); }, 60000)) << "the job rows' folders are alive";
        int other = -1;
        const auto& shown = m_list->GetFolderArray();
        for (size_t i = 0; i < shown.size() && other < 0; ++i)
            if (auto* job = dynamic_cast<CFolderJob*>(shown[i]); job && static_cast<int>(i) != interactive &&
                                                                 job->GetValue(0) != "QZDASOINIT" &&
                                                                 job->GetValue(0) != "QZRCSRVS")
                other = static_cast<int>(i);
        EXPECT_GE(interactive, 0);
        EXPECT_GE(other, 0);
        if (interactive < 0 || other < 0)
            return CString();
        const int first = std::min(interactive, other);
        const int second = std::max(interactive, other);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), first);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), second, Qt::ControlModifier);
        EXPECT_EQ(m_list->GetListCtrl().GetSelectedCount(), 2u);
        CString jobs;
        for (const int row : {first, second})
            jobs += dynamic_cast<CFolderJob*>(shown[static_cast<size_t>(row)])->GetJobText() + ", ";
        ChooseFromRowMenu(second, command);
        return jobs;
    }
    // Next clicked until the page of that class shows; null when it never does.
    template <class Page, class Sheet> Page* NextUntil(Sheet& sheet)
    {
        for (int step = 0; step < 8; ++step)
        {
            if (auto* page = dynamic_cast<Page*>(sheet.GetActivePage()); page && page->m_bInitDialogDone)
                return page;
            CWnd* next = sheet.GetButton(ID_WIZNEXT);
            if (!next || !next->IsWindowEnabled())
                break;
            ClickControl(next);
            PumpUntil([&] { return !dynamic_cast<CVantrelWizPage*>(sheet.GetActivePage())->IsBusy(); }, 30000);
        }
        return ShowingPage<Page>(sheet);
    }
};
} // namespace

// The job-wait wizard opens in definition mode with the two jobs as its job selections; Finish
// stores a definition whose selections are those jobs.
TEST_F(JobDefinitionsUserPathTest, NewVorskerDefinitionOnTwoJobRowsStoresADefinitionOfThoseJobs)
{
    Run("QSYS/RMVVKDFN DFN(JOBSVK)");
    const CString jobs = ChooseOnTwoJobs(kNewVKDefinition);
    ASSERT_FALSE(HasFatalFailure());
    CVKWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizardOf<CVKWizSheet>(*m_window)) != nullptr; }, 60000))
        << m_window->GetErrorText().GetString() << "\n"
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(sheet->m_bAddDefinition);
    CVKWizV6Data* data = sheet->GetVKData();
    CString selected;
    for (const vkWizJobSelection& entry : data->m_arrJobSelections)
        if (entry.m_iType == CVKWizData::kSelectJob)
            selected += entry.m_strValue + ", ";
    EXPECT_EQ(selected, jobs);

    ASSERT_NE(ShowingPage<CVKWizWelcome>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* basic = ShowingPage<CVantrelWizPage>(*sheet);
    ASSERT_NE(basic, nullptr);
    Type(*basic, VKWizIds::kDefinitionCombo, "jobsvk");
    CVKWizFinish* finish = NextUntil<CVKWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << Logged().right(2000).toStdString();
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizardOf<CVKWizSheet>(*m_window) == nullptr; }, 60000))
        << Logged().right(2000).toStdString();

    CVKWizV6Data stored(m_window.get(), kSystem, CString(), CString(), TRUE);
    ASSERT_TRUE(stored.LoadDefinitionByName("JOBSVK"));
    CString storedJobs;
    for (const vkWizJobSelection& entry : stored.m_arrJobSelections)
        if (entry.m_iType == CVKWizData::kSelectJob)
            storedJobs += entry.m_strValue + ", ";
    EXPECT_EQ(storedJobs, jobs);
    EXPECT_EQ(Run("QSYS/RMVVKDFN DFN(JOBSVK)"), 0);
}

// The trace definition wizard opens over the two jobs (its job page on the selected jobs);
// Finish stores a definition that traces those jobs.
TEST_F(JobDefinitionsUserPathTest, NewPexDefinitionOnTwoJobRowsStoresADefinitionThatTracesThoseJobs)
{
    const CString jobs = ChooseOnTwoJobs(kNewTraceDefinition);
    ASSERT_FALSE(HasFatalFailure());
    CPexDfnWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizardOf<CPexDfnWizSheet>(*m_window)) != nullptr; }, 60000))
        << m_window->GetErrorText().GetString() << "\n"
        << Logged().right(3000).toStdString();
    CPexDfnData* data = sheet->GetDefinitionData();
    CString selected;
    for (const CJobData& job : data->m_arrJobs)
        selected += job.m_strJobName + " / " + job.m_strJobUser + " / " + job.m_strJobNumber + ", ";
    EXPECT_EQ(selected, jobs);
    const CString name = data->m_strName;
    ASSERT_FALSE(name.IsEmpty());
    Run("QSYS/RMVPEXDFN DFN(" + name + ")");

    ASSERT_NE(ShowingPage<CPexDfnWizWelcome>(*sheet), nullptr);
    auto* jobPage = NextUntil<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobPage, nullptr) << Logged().right(2000).toStdString();
    auto* jobCombo = dynamic_cast<CComboBox*>(jobPage->GetDlgItem(PexDfnWizIds::kJobOption));
    ASSERT_NE(jobCombo, nullptr);
    EXPECT_NE(jobCombo->GetCurSel(), 0) << "the definition is for the selected jobs, not all jobs";
    CPexDfnWizFinish* finish = NextUntil<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << Logged().right(2000).toStdString();
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizardOf<CPexDfnWizSheet>(*m_window) == nullptr; }, 60000))
        << Logged().right(2000).toStdString();

    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, name));
    CString storedJobs;
    for (const CJobData& job : stored.m_arrJobs)
        storedJobs += job.m_strJobName + " / " + job.m_strJobUser + " / " + job.m_strJobNumber + ", ";
    EXPECT_EQ(storedJobs, jobs);
    EXPECT_EQ(Run("QSYS/RMVPEXDFN DFN(" + name + ")"), 0);
}
