// The create-snapshot dialog on the demo host (seed 1), by real clicks: names cleaned and
// checked library first, the question before an existing table is replaced, and the
// library remembered for the next dialog and for another process.
#include "PlanCacheHostSuite.h"

#include "ChildProcess.h"
#include "CoreMessages.h"
#include "ModalDialogRun.h"
#include "PCCreateSnapshotDlg.h"
#include "Registry.h"
#include "SqlPerfResourceIds.h"
#include "VantrelPreferences.h"

#include <QtCore/QTimer>

#include <gtest/gtest.h>

namespace
{
class PCCreateSnapshotHostTest : public PlanCacheHostSuite
{
protected:
    // Clicks the button of the dialog's message-bar question once it shows.
    static void AnswerQuestion(CVantrelDlg& dialog, int button, bool& asked)
    {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout,
                         [timer, &dialog, button, &asked]
                         {
                             CWnd* answer = dialog.GetSafeHwnd() ? dialog.GetDlgItem(button) : nullptr;
                             if (!answer || !answer->IsWindowVisible())
                                 return;
                             timer->stop();
                             timer->deleteLater();
                             asked = true;
                             QTest::mouseClick(answer->GetWidget(), Qt::LeftButton, {},
                                               answer->GetWidget()->rect().center());
                         });
        timer->start();
    }
    static void Fill(CPCCreateSnapshotDlg& shown, const char* library, const char* table, const char* text)
    {
        shown.SetDlgItemText(IDC_PCS_LIBRARY, library);
        shown.SetDlgItemText(IDC_PCS_TABLE, table);
        shown.SetDlgItemText(IDC_PCS_TEXT, text);
    }
};
} // namespace

TEST_F(PCCreateSnapshotHostTest, NamesAreCheckedLibraryFirstAndTheLibraryIsRemembered)
{
    CVantrelPreferences::SetString(CPCCreateSnapshotDlg::kLibraryPreference, "", TRUE);
    CPCCreateSnapshotDlg dialog(m_window.get(), kSystem);
    const INT_PTR result = RunModalWithStep<CPCCreateSnapshotDlg>(
        dialog,
        [&](CPCCreateSnapshotDlg& shown)
        {
            EXPECT_EQ(shown.m_strLibrary, "QZKMDATA");
            EXPECT_EQ(shown.m_strTable.Left(4), "QZKM");
            // A time-based name: its digits are not padded, so its length varies with the time.
            EXPECT_GT(shown.m_strTable.GetLength(), 1);
            EXPECT_LE(shown.m_strTable.GetLength(), 10);
            EXPECT_EQ(shown.m_strText, "PLAN CACHE");
            const struct
            {
                const char *library, *table, *refusal;
            } refused[] = {
                {"BAD LIB", "1ABC", "The library 'BAD LIB' is not a valid name."},
                {" sqlperf ", "1ABC", "The table '1ABC' is not a valid name."},
                {"SQLPERF", "A/B", "The table 'A/B' is not a valid name."},
            };
            for (const auto& c : refused)
            {
                Fill(shown, c.library, c.table, "x");
                ClickDialogControl(shown, IDOK);
                EXPECT_EQ(shown.m_strLastError, c.refusal);
                EXPECT_TRUE(shown.IsWindowVisible());
            }
            Fill(shown, " sqlperf ", " newsnap ", "Bob's plan cache");
            ClickDialogControl(shown, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strLibrary, "SQLPERF");
    EXPECT_EQ(dialog.m_strTable, "NEWSNAP");
    EXPECT_EQ(dialog.m_strText, "Bobs plan cache");
    EXPECT_TRUE(m_window->m_questions.empty());

    CPCCreateSnapshotDlg next(m_window.get(), kSystem);
    EXPECT_EQ(next.m_strLibrary, "SQLPERF");
    // The suite's registry file is this process's own: the other process is pointed at it.
    const ChildResult read = RunChild(
        ProgramPath(QStringLiteral("vantrel_regtool")), {"pref-get", CPCCreateSnapshotDlg::kLibraryPreference, "none"},
        60000, {"VANTREL_REGISTRY_FILE=" + QString::fromStdString(platform::RegistryFilePath())});
    EXPECT_EQ(read.out.trimmed().toStdString(), "SQLPERF");
}

TEST_F(PCCreateSnapshotHostTest, AnExistingTableIsReplacedOnlyAfterYes)
{
    CVantrelPreferences::SetString(CPCCreateSnapshotDlg::kLibraryPreference, "QGPL", TRUE);
    CPCCreateSnapshotDlg dialog(m_window.get(), kSystem);
    bool askedNo = false;
    bool stayed = false;
    bool askedYes = false;
    const INT_PTR result = RunModalWithStep<CPCCreateSnapshotDlg>(
        dialog,
        [&](CPCCreateSnapshotDlg& shown)
        {
            Fill(shown, "SQLPERF", "PCSNAP1", "PLAN CACHE");
            AnswerQuestion(shown, ID_MESSAGE_BAR_NO, askedNo);
            ClickDialogControl(shown, IDOK);
            stayed = shown.GetSafeHwnd() && shown.IsWindowVisible();
            EXPECT_EQ(CVantrelPreferences::GetString(CPCCreateSnapshotDlg::kLibraryPreference, ""), "QGPL");
            AnswerQuestion(shown, ID_MESSAGE_BAR_YES, askedYes);
            ClickDialogControl(shown, IDOK);
        });
    EXPECT_TRUE(askedNo);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(askedYes);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(CVantrelPreferences::GetString(CPCCreateSnapshotDlg::kLibraryPreference, ""), "SQLPERF");
}
