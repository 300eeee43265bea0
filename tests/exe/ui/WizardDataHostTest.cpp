// The wizard data against a simulated host: the remembered submit-job options, the
// product's subsystem and job queue from the host's data area, and the host check.
#include "CComboBox.h"
#include "CFrameWnd.h"
#include "ChildProcess.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostTestSupport.h"
#include "JobHelpers.h"
#include "MainFrameLink.h"
#include "ResourceLibrary.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelWizData.h"
#include "VantrelWizPage.h"
#include "VantrelWizSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr const char* kWizDefaultJobQueue = "QSYS       QZKMVK     QGPL       QZKMVK";

class WizardDataHostTest : public HostSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        UseHostSql();
        for (const auto& preference : CVantrelWizData::SubmitOptionPreferences())
            CVantrelPreferences::SetString(preference.m_pszName, "", TRUE);
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
    }
    void TearDown() override
    {
        if (m_session)
        {
            EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "QZKMJOBQ", "QZKMGUI", kWizDefaultJobQueue));
        }
        HostSuite::TearDown();
    }
    void SetJobQueueArea(const CString& value)
    {
        ASSERT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "QZKMJOBQ", "QZKMGUI", value)) << value.GetString();
    }
    int Check()
    {
        ClearObjectCheckCache(FALSE);
        m_window->ClearShown();
        CVantrelWizData data(nullptr, kSystem, "", "", "VK");
        return data.CheckHost();
    }
    CVantrelRPC* m_session = nullptr;
};
} // namespace

TEST_F(WizardDataHostTest, AFirstWizardStartsWithTheDefaultOptionsAndTheHostsQueue)
{
    CVantrelWizData data(nullptr, kSystem, "MYLIB", "MYDFN", "VK");
    EXPECT_EQ(data.Option(CVantrelWizData::kJobDescription), "RUZEDUD");
    EXPECT_EQ(data.Option(CVantrelWizData::kJobDescriptionLibrary), "QZKMGUI");
    EXPECT_EQ(data.Option(CVantrelWizData::kUser), "*CURRENT");
    EXPECT_EQ(data.Option(CVantrelWizData::kJob), "*JOBD");
    EXPECT_EQ(data.m_strSubsystemLibrary + "/" + data.m_strSubsystem, "QSYS/QZKMVK");
    EXPECT_EQ(data.m_strJobQueueLibrary + "/" + data.m_strJobQueue, "QGPL/QZKMVK");
    EXPECT_EQ(data.m_nHostRelease, 750);
    EXPECT_EQ(data.m_strLibrary, "MYLIB");
    EXPECT_EQ(data.m_nOption, 1);
}

TEST_F(WizardDataHostTest, AChangedUserIsTheNextWizardsDefaultInEveryProcess)
{
    {
        auto data = std::make_unique<CVantrelWizData>(nullptr, kSystem, "", "", "VK");
        data->Option(CVantrelWizData::kUser) = "QSECOFR";
    }
    CVantrelWizData next(nullptr, kSystem, "", "", "QX");
    EXPECT_EQ(next.Option(CVantrelWizData::kUser), "QSECOFR");
    EXPECT_EQ(next.Option(CVantrelWizData::kJobDescription), "RUZEDUD");
    const ChildResult read =
        RunChild(ProgramPath(QStringLiteral("vantrel_regtool")), {"pref-get", "SBMJOB_USER", "none"});
    EXPECT_EQ(read.out.trimmed().toStdString(), "QSECOFR");
}

TEST_F(WizardDataHostTest, TheHostCheckNamesWhatIsMissingOrStopped)
{
    EXPECT_EQ(Check(), 1) << "the demo host's subsystem runs and its queue exists";
    EXPECT_TRUE(m_window->Shown().empty());

    SetJobQueueArea("QSYS QZKMVK QGPL NOSUCHQ");
    EXPECT_EQ(Check(), 0);
    ASSERT_EQ(m_window->Shown().size(), 1u);
    EXPECT_EQ(m_window->Shown()[0], "The job queue 'QGPL/NOSUCHQ' does not exist.  Reinstall server builds.");

    SetJobQueueArea("QSYS NOSUCHSBS QGPL QZKMVK");
    EXPECT_EQ(Check(), 0);
    ASSERT_EQ(m_window->Shown().size(), 1u);
    EXPECT_EQ(m_window->Shown()[0], "The subsystem 'QSYS/NOSUCHSBS' does not exist.  Reinstall server builds.");
}

TEST_F(WizardDataHostTest, AStoppedSubsystemIsStartedOnlyWhenTheUserSaysSo)
{
    SetJobQueueArea("QZKMGUI QZKMSBS QGPL QZKMVK");
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(m_window->WasShown("The subsystem 'QZKMGUI/QZKMSBS' is not active.  Unable to start any collections "
                                   "until this subsystem is started."));
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_EQ(Check(), 1);
    // Active on the host now: no second question.
    const int questions = m_window->m_iQuestions;
    EXPECT_TRUE(StartSubsystemIfInactive(m_session, "QZKMSBS", "QZKMGUI"));
    EXPECT_EQ(m_window->m_iQuestions, questions);
}

TEST_F(WizardDataHostTest, WordsThatAreNoObjectNamesNeverReachTheHost)
{
    SetJobQueueArea("QSYS QZKM'VK QGPL QZKMVK");
    ClearObjectCheckCache(FALSE);
    m_window->ClearShown();
    CVantrelWizData data(nullptr, kSystem, "", "", "VK");
    const int before = CommandCalls(*s_host);
    EXPECT_EQ(data.CheckHost(), 0);
    EXPECT_EQ(CommandCalls(*s_host), before);
    EXPECT_TRUE(m_window->WasShown("The subsystem 'QSYS/QZKM'VK' does not exist."));
}

TEST_F(WizardDataHostTest, AWizardWithoutASystemReadsNothingFromTheHost)
{
    const int before = CommandCalls(*s_host);
    CVantrelWizData data(nullptr, "", "", "", "");
    EXPECT_EQ(data.m_nHostRelease, 730);
    EXPECT_TRUE(data.m_strSubsystem.IsEmpty());
    EXPECT_TRUE(data.m_strJobQueue.IsEmpty());
    EXPECT_EQ(CommandCalls(*s_host), before);
}

// The definition lists of the wizard pages against a demo host.
namespace
{
class WizHostTestFrame : public CFrameWnd, public CMainFrameLink
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString&, int, int, UINT, BOOL, BOOL) override { return 0; }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
};

class WizHostComboPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(WizHostComboPage)
public:
    const CRuntimeClass* GetNextPage() override { return nullptr; }
    BOOL IsFirstPage() const override { return TRUE; }
};
IMPLEMENT_DYNAMIC(WizHostComboPage, CVantrelWizPage)

class WizHostComboSheet : public CVantrelWizSheet
{
public:
    explicit WizHostComboSheet(CWnd* parent) : CVantrelWizSheet(0, parent, "simhost", "Definitions", this)
    {
        m_pPage = new WizHostComboPage;
    }
    void AddPages() override { AddWizardPage(m_pPage, 4739); }
    WizHostComboPage* m_pPage;
};

class WizardDefinitionsHostTest : public HostResourceSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 11;
        StartHostWithResources(options);
    }
    void SetUp() override
    {
        HostSuite::SetUp();
        UseHostSql();
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Definitions", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     CRect(0, 0, 700, 500), nullptr, 0));
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
        HostSuite::TearDown();
    }
    // The names the page's definition list gets for the component, read in a modal run.
    std::vector<std::string> Names(const CString& component)
    {
        WizHostComboSheet sheet(&m_frame);
        sheet.AddPages();
        std::vector<std::string> names;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             if (!sheet.m_pPage->m_bInitDialogDone)
                                 return;
                             timer.stop();
                             CComboBox combo;
                             combo.Create("ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                                          CRect(10, 60, 200, 200), sheet.m_pPage, 1012);
                             sheet.m_pPage->FillDefinitionCombo(component, combo);
                             for (int i = 0; i < combo.GetCount(); ++i)
                             {
                                 CString name;
                                 combo.GetLBText(i, name);
                                 names.push_back(name.ToStdString());
                             }
                             if (combo.GetCount() > 0)
                             {
                                 EXPECT_EQ(combo.GetCurSel(), 0);
                             }
                             combo.DestroyWindow();
                             sheet.EndDialog(IDCANCEL);
                         });
        timer.start(20);
        sheet.DoModal();
        return names;
    }
    WizHostTestFrame m_frame;
};
} // namespace

TEST_F(WizardDefinitionsHostTest, EachComponentListsItsSavedDefinitionsFromTheHost)
{
    using NameList = std::vector<std::string>;
    // The job-wait collector's supplied definitions and three of the analyst's.
    EXPECT_EQ(Names("VK"), (NameList{"NIGHTJOBS", "Q10SEC", "Q60SEC", "UNTITLED", "VKDFT"}));
    EXPECT_EQ(Names("QX"), (NameList{"DISKRESP", "NIGHTLY", "UNTITLED", "WIDEUNITS"}));
    // The trace definitions are the members of their file.
    const NameList traces = Names("GV");
    EXPECT_NE(std::find(traces.begin(), traces.end(), "PGMSTATS"), traces.end());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "TASKSWITCH"), traces.end());
}
