// The submit-job options dialog over a wizard's data on a simulated host, driven by keys and
// clicks: the values it refuses, the ones it accepts without asking the host, what OK leaves
// in the wizard's data, and the defaults button.
#include "AppHostSuite.h"

#include "ModalDialogRun.h"
#include "SubmitOptionsIds.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"
#include "WizSBMJOBOptionsDlg.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class SubmitOptionsDlgHostTest : public AppHostSuite
{
protected:
    static void Retype(CWnd& dialog, UINT id, const QString& text)
    {
        QWidget* widget = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            widget = combo->lineEdit();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
};

using Option = CVantrelWizData::SubmitOption;
} // namespace

TEST_F(SubmitOptionsDlgHostTest, OKRefusesWhatTheHostLacksAndEmptiesTheLibrariesOfSpecialValues)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(SBMLIB)"), 0);
    struct Case
    {
        const char* what;
        std::vector<std::pair<UINT, const char*>> typed;
        const char* refusal; // nullptr: OK closes
    };
    const Case cases[] = {
        {"user special value", {{IDC_SBMJOB_USER, "*ALL"}}, "Special values for User must be either *CURRENT or *JOBD"},
        {"unknown user", {{IDC_SBMJOB_USER, "nobody"}}, "User profile NOBODY does not exist"},
        {"blank user", {{IDC_SBMJOB_USER, "  "}}, "User cannot be blank"},
        {"job queue the library lacks",
         {{IDC_SBMJOB_JOBQ, "noq"}, {IDC_SBMJOB_JOBQ_LIB, "sbmlib"}},
         "Job queue SBMLIB/NOQ does not exist"},
        {"job description the library lacks",
         {{IDC_SBMJOB_JOBD, "nojobd"}, {IDC_SBMJOB_JOBD_LIB, "sbmlib"}},
         "Job description SBMLIB/NOJOBD does not exist"},
        {"blank current library", {{IDC_SBMJOB_CURLIB, ""}}, "Current library cannot be blank"},
        {"blank initial library list", {{IDC_SBMJOB_INLLIBL, ""}}, "Initial library cannot be blank"},
        {"user typed in lower case", {{IDC_SBMJOB_USER, " testuser "}}, nullptr},
        {"the library list's queue is not looked for", {{IDC_SBMJOB_JOBQ, "anyq"}, {IDC_SBMJOB_JOBQ_LIB, "*libl"}}, nullptr},
        {"the job description's own queue", {{IDC_SBMJOB_JOBQ, "*jobd"}, {IDC_SBMJOB_JOBQ_LIB, "QGPL"}}, nullptr},
        {"the user profile's job description", {{IDC_SBMJOB_JOBD, "*USRPRF"}, {IDC_SBMJOB_JOBD_LIB, "QZKMGUI"}}, nullptr},
    };
    CString queue;
    CString queueLibrary;
    {
        const CVantrelWizData first(m_window.get(), kSystem, "SBMLIB", "DFN", "VK");
        queue = first.m_strJobQueue;
        queueLibrary = first.m_strJobQueueLibrary;
    }
    for (const Case& c : cases)
    {
        // Each case starts from the accepted values.
        CVantrelWizData data(m_window.get(), kSystem, "SBMLIB", "DFN", "VK");
        for (const Option option : {Option::kUser, Option::kCurLib, Option::kInlLibl})
            data.Option(option) = "*CURRENT";
        data.Option(Option::kJobDescription) = "RUZEDUD";
        data.Option(Option::kJobDescriptionLibrary) = "QZKMGUI";
        data.m_strJobQueue = queue;
        data.m_strJobQueueLibrary = queueLibrary;
        const auto before = data.m_strSubmit;
        CWizSBMJOBOptionsDlg dialog(m_window.get(), &data);
        bool open = false;
        CString refusal;
        const INT_PTR result = RunModalWithStep<CWizSBMJOBOptionsDlg>(dialog,
                                                                    [&](CWizSBMJOBOptionsDlg& d)
                                                                    {
                                                                        for (const auto& [id, text] : c.typed)
                                                                            Retype(d, id, text);
                                                                        ClickDialogControl(d, IDOK);
                                                                        open = d.GetSafeHwnd() && d.IsWindowVisible();
                                                                        refusal = d.m_strLastError;
                                                                    });
        if (c.refusal)
        {
            EXPECT_TRUE(open) << c.what;
            EXPECT_EQ(refusal, c.refusal) << c.what;
            EXPECT_NE(result, IDOK) << c.what;
            // Refused, then cancelled: the wizard keeps the values it had.
            EXPECT_EQ(data.m_strSubmit, before) << c.what;
            EXPECT_EQ(data.m_strJobQueue + "/" + data.m_strJobQueueLibrary, queue + "/" + queueLibrary) << c.what;
            continue;
        }
        EXPECT_EQ(result, IDOK) << c.what << ": " << refusal.ToStdString();
        EXPECT_EQ(data.Option(Option::kUser) == "TESTUSER", CString(c.what) == "user typed in lower case") << c.what;
        if (CString(c.what) == "the job description's own queue")
        {
            EXPECT_EQ(data.m_strJobQueue, "*JOBD");
            EXPECT_EQ(data.m_strJobQueueLibrary, "");
        }
        if (CString(c.what) == "the user profile's job description")
        {
            EXPECT_EQ(data.Option(Option::kJobDescriptionLibrary), "");
        }
    }
}

TEST_F(SubmitOptionsDlgHostTest, TheDefaultsButtonPutsBackTheDefaultsAndAQueueWhereTheHostGivesNone)
{
    CVantrelWizData data(m_window.get(), kSystem, "SBMLIB", "DFN", "VK");
    data.m_strJobQueue.Empty();
    data.Option(Option::kUser) = "SOMEONE";
    data.Option(Option::kAllowMultipleThreads) = "*YES";
    const CString job = data.Option(Option::kJob);
    CWizSBMJOBOptionsDlg dialog(m_window.get(), &data);
    CString shown[5];
    RunModalWithStep<CWizSBMJOBOptionsDlg>(dialog,
                                           [&](CWizSBMJOBOptionsDlg& d)
                                           {
                                               ClickDialogControl(d, IDC_SBMJOB_RESET);
                                               shown[0] = Text(d, IDC_SBMJOB_USER);
                                               shown[1] = Text(d, IDC_SBMJOB_ALWMLTTHD);
                                               shown[2] = Text(d, IDC_SBMJOB_JOBQ);
                                               shown[4] = Text(d, IDC_SBMJOB_JOBQ_LIB);
                                               shown[3] = Text(d, IDC_SBMJOB_JOBD) + "/" + Text(d, IDC_SBMJOB_JOBD_LIB);
                                           });
    EXPECT_EQ(shown[0], "*CURRENT");
    EXPECT_EQ(shown[1], "*JOBD");
    EXPECT_EQ(shown[2] + "/" + shown[4], "QZKMVK/QGPL") << "the host's data area names no queue";
    EXPECT_EQ(shown[3], "RUZEDUD/QZKMGUI");
    // Cancelled after the reset: the wizard's values stay as they were.
    EXPECT_EQ(data.Option(Option::kUser), "SOMEONE");
    EXPECT_EQ(data.Option(Option::kAllowMultipleThreads), "*YES");
    EXPECT_EQ(data.Option(Option::kJob), job);
    EXPECT_EQ(data.m_strJobQueue, "");
}

// Values typed, then Cancel: the wizard's data keeps its options, and the record, once gone,
// leaves the stored submit options as they were.
TEST_F(SubmitOptionsDlgHostTest, CancelAfterEditsLeavesTheWizardAndTheStoredOptionsAsTheyWere)
{
    const CString user = CVantrelPreferences::GetString("SBMJOB_USER", "*CURRENT", nullptr, CString(), TRUE);
    const CString library = CVantrelPreferences::GetString("SBMJOB_CURLIB", "*CURRENT", nullptr, CString(), TRUE);
    CVantrelPreferences::SetString("SBMJOB_USER", "PREFUSER", TRUE);
    CVantrelPreferences::SetString("SBMJOB_CURLIB", "PREFLIB", TRUE);
    {
        CVantrelWizData data(m_window.get(), kSystem, "SBMLIB", "DFN", "VK");
        const auto before = data.m_strSubmit;
        const CString queue = data.m_strJobQueue + "/" + data.m_strJobQueueLibrary;
        CWizSBMJOBOptionsDlg dialog(m_window.get(), &data);
        const INT_PTR result = RunModalWithStep<CWizSBMJOBOptionsDlg>(dialog,
                                                                    [&](CWizSBMJOBOptionsDlg& d)
                                                                    {
                                                                        Retype(d, IDC_SBMJOB_USER, "testuser");
                                                                        Retype(d, IDC_SBMJOB_CURLIB, "QGPL");
                                                                        Retype(d, IDC_SBMJOB_JOBQ, "QBATCH");
                                                                        ClickDialogControl(d, IDCANCEL);
                                                                    });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(data.m_strSubmit, before);
        EXPECT_EQ(data.Option(Option::kUser), "PREFUSER");
        EXPECT_EQ(data.m_strJobQueue + "/" + data.m_strJobQueueLibrary, queue);
    }
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_USER", "none", nullptr, CString(), TRUE), "PREFUSER");
    EXPECT_EQ(CVantrelPreferences::GetString("SBMJOB_CURLIB", "none", nullptr, CString(), TRUE), "PREFLIB");
    CVantrelPreferences::SetString("SBMJOB_USER", user, TRUE);
    CVantrelPreferences::SetString("SBMJOB_CURLIB", library, TRUE);
}
