// The job-wait parameters a definition fills in before its statement runs: the N-level
// call-stack summary and its prompt, task counts, the bucket of a title.
#include "NLevelStackSummary.h"
#include "VorskDataDefinition.h"
#include "FolderVorskerUserReport.h"
#include "JobWaitResourceIds.h"
#include "VorskerSelectJobDlg.h"

#include "CEdit.h"
#include "NumberReleaseText.h"
#include "PumpUntil.h"
#include "ReportDefinitionServices.h"
#include "ResourceLibraryEnvironment.h"
#include "SqlTestSupport.h"
#include "UiResourceIds.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelInputDlg.h"
#include "WaitBuckets.h"
#include "SourcePath.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace
{
CString Golden(const char* name)
{
    QFile file(QString::fromStdString(SourcePath(VANTREL_JOBWAIT_GOLDEN_DIR "/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    CString text(QString::fromUtf8(file.readAll()));
    text.Replace("\n", "\r\n");
    return text;
}

int Occurrences(const CString& text, const CString& part)
{
    int count = 0;
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
        ++count;
    return count;
}

const char* const kSummarySQL = "WITH FINAL_data AS (SELECT <<NSTACK_FIELDS>>, <<NSTACK_GROUPING>> FROM (SELECT "
                                "<<NSTACK_SELECTION>> FROM STK)), PROC_DATA AS (SELECT * FROM PRC) <<NSTACK_OUTPUT>>";

class VorskPreparationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeWaitBucketCache();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
        m_definition.SetSQL(kSummarySQL);
        m_definition.m_strReportDesc = "N level call stack summary";
    }
    void TearDown() override
    {
        g_bGeneratingReports = false;
        SetReportDefinitionLink(nullptr);
        FreeWaitBucketCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    // Types the answer into the next prompt and clicks OK, or Cancel for null.
    static void AnswerPrompt(const char* answer, CString* title)
    {
        QTimer::singleShot(0,
                           [answer, title]
                           {
                               CVantrelInputDlg* input = nullptr;
                               PumpUntil(
                                   [&]
                                   {
                                       for (QWidget* widget : QApplication::topLevelWidgets())
                                           if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                               dialog && widget->isVisible() && dialog->m_bInitDone)
                                               input = dialog;
                                       return input != nullptr;
                                   },
                                   30000);
                               if (!input)
                                   return;
                               input->GetWindowText(*title);
                               QWidget* edit = input->GetDlgItem(IDC_VALUE)->GetWidget();
                               input->SetDlgItemText(IDC_VALUE, "");
                               if (answer)
                                   QTest::keyClicks(edit, answer);
                               QWidget* button = input->GetDlgItem(answer ? IDOK : IDCANCEL)->GetWidget();
                               QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                           });
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
    CVorskDataDefinition m_definition;
};

TEST_F(VorskPreparationTest, LevelPiecesReadEachLevelsBytes)
{
    EXPECT_EQ(BuildNLevelStackPieces(10).output, Golden("nlevel-output-10.txt"));
    EXPECT_EQ(BuildNLevelStackPieces(20).output, Golden("nlevel-output-20.txt"));
    const NLevelStackPieces ten = BuildNLevelStackPieces(10);
    EXPECT_TRUE(ten.output.Q().endsWith(" ) AS SET1 "));
    EXPECT_EQ(Occurrences(ten.output, "SELECT * FROM ("), 1);
    const NLevelStackPieces twenty = BuildNLevelStackPieces(20);
    EXPECT_TRUE(twenty.output.Q().endsWith(" ) AS SET2 "));
    const NLevelStackPieces pieces = BuildNLevelStackPieces(25);
    EXPECT_EQ(Occurrences(pieces.output, "SELECT * FROM ("), 3);
    EXPECT_EQ(Occurrences(pieces.output, " ) AS SET2  UNION ALL SELECT * FROM ("), 1);
    EXPECT_EQ(Occurrences(pieces.output, "SELECT STACK_COUNT AS TOTAL, "), 25);
    EXPECT_GE(pieces.selection.Find("CHAR(HEX(substr(stack, 793, 8))) AS KEY25"), 0);
    EXPECT_GE(pieces.selection.Find("CHAR(HEX(substr(stack, 769, 8))) AS IAD25"), 0);
    EXPECT_GE(pieces.selection.Find("CHAR(HEX(substr(stack, 777, 4))) AS OFFSET25"), 0);
    EXPECT_TRUE(pieces.selection.Q().endsWith("AS OFFSET25"));
    EXPECT_TRUE(pieces.grouping.Q().startsWith("KEY1 CONCAT KEY2 CONCAT "));
    EXPECT_TRUE(pieces.grouping.Q().endsWith("KEY25 AS GRPON \r\n"));
    EXPECT_TRUE(pieces.fields.Q().endsWith("MIN(OFFSET25) AS OFFSET25"));
}

TEST_F(VorskPreparationTest, GeneratedReportsTakeTwentyFiveLevelsWithoutAPrompt)
{
    g_bGeneratingReports = true;
    bool prompted = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (QApplication::activeModalWidget())
                         {
                             prompted = true;
                             QApplication::activeModalWidget()->close();
                         }
                     });
    watch.start(20);
    ASSERT_TRUE(m_definition.PrepareDefinition());
    EXPECT_FALSE(prompted);
    EXPECT_EQ(m_definition.m_strSQL.Find("<<NSTACK"), -1);
    EXPECT_GE(m_definition.m_strSQL.Find("KEY25 AS GRPON"), 0);
    EXPECT_EQ(m_definition.m_strSQL.Find("KEY26"), -1);
    EXPECT_EQ(m_definition.m_strParameterizedSQL, kSummarySQL);
}

TEST_F(VorskPreparationTest, PromptAnswers)
{
    const struct
    {
        const char* answer;
        bool prepared;
        const char* lastKey;
    } cases[] = {{"abc", false, nullptr}, {"4", false, nullptr},    {"101", false, nullptr},
                 {"30", true, "KEY30"},   {nullptr, true, "KEY25"}, {"5", true, "KEY5"}};
    for (const auto& c : cases)
    {
        CVorskDataDefinition definition;
        definition.SetSQL(kSummarySQL);
        const size_t messages = m_app->Texts().size();
        CString title;
        AnswerPrompt(c.answer, &title);
        const BOOL prepared = definition.PrepareDefinition();
        EXPECT_EQ(title, "N level call stack summary");
        const char* label = c.answer ? c.answer : "cancel";
        EXPECT_EQ(prepared != FALSE, c.prepared) << label;
        if (!c.prepared)
        {
            ASSERT_GT(m_app->Texts().size(), messages) << label;
            EXPECT_EQ(m_app->Texts().back(), kStackLevelsRefused);
            EXPECT_GE(definition.m_strSQL.Find("<<NSTACK_OUTPUT>>"), 0) << "nothing was substituted";
            continue;
        }
        EXPECT_GE(definition.m_strSQL.Find(CString(c.lastKey) + " AS GRPON"), 0) << label;
    }
}

TEST_F(VorskPreparationTest, TaskCountsBucketsAndTitles)
{
    const struct
    {
        const char* taskCount;
        bool prepared;
        const char* sql;
    } counts[] = {{"12", true, "SELECT * FROM T WHERE TASKCOUNT = 12"},
                  {"abc", false, ""},
                  {"12 OR 1=1", false, ""},
                  {"", true, "SELECT * FROM T WHERE TASKCOUNT = "}};
    for (const auto& c : counts)
    {
        CVorskDataDefinition definition;
        definition.SetSQL("SELECT * FROM T WHERE TASKCOUNT = <<TASKCOUNT>>");
        definition.m_strTaskCount = c.taskCount;
        EXPECT_EQ(definition.PrepareDefinition() != FALSE, c.prepared) << c.taskCount;
        if (c.prepared)
        {
            EXPECT_EQ(definition.m_strSQL, c.sql) << c.taskCount;
        }
    }

    CVorskDataDefinition faults;
    faults.SetSQL("SELECT 1 FROM T");
    faults.m_strReportDesc = "Disk page faults rankings by job";
    faults.m_strBucketID = "09";
    ASSERT_TRUE(faults.PrepareDefinition());
    EXPECT_EQ(faults.m_strBucketID, "05");

    const struct
    {
        const char* bucket;
        const char* title;
    } titles[] = {
        {"", "Waits of Dispatched CPU"}, {"0", "Waits of Dispatched CPU"}, {"05", "Waits of Disk page faults"}};
    for (const auto& t : titles)
    {
        CVorskDataDefinition titled;
        titled.m_ReportRecord.m_strReportOSVRM = "720";
        titled.m_strBucketID = t.bucket;
        EXPECT_EQ(titled.FormatTitle("Waits of <<BUCKETDESC>>", nullptr), t.title) << t.bucket;
    }
    CVorskDataDefinition job;
    job.m_strJobInfo = "QZDASOINIT      QUSER     123456";
    EXPECT_EQ(job.FormatTitle("Calls of <job/task/thread>", nullptr), "Calls of QZDASOINIT      QUSER     123456");
}
// A user report's watched job and thread enter its statement as quoted texts; which of
// them the statement names decides the select-job template.
TEST_F(VorskPreparationTest, WatchedJobAndThreadAreQuotedAndChooseTheSelectJobTemplate)
{
    CVorskDataDefinition definition;
    definition.SetSQL("SELECT * FROM T WHERE J = <<WATCHJOB>> AND H = <<THREADID>>");
    definition.m_strJobInfo = "QZDASOINIT      QUSER     123456";
    definition.m_strThreadID = "000000000000002A";
    ASSERT_TRUE(definition.PrepareDefinition());
    EXPECT_EQ(definition.m_strSQL,
              "SELECT * FROM T WHERE J = 'QZDASOINIT      QUSER     123456' AND H = '000000000000002A'");
    // A job text with apostrophes stays one literal: its apostrophes go in doubled.
    CVorskDataDefinition broken;
    broken.SetSQL("SELECT * FROM T WHERE J = <<WATCHJOB>>");
    broken.m_strJobInfo = "X' OR '1'='1";
    broken.PrepareDefinition();
    EXPECT_EQ(broken.m_strSQL, "SELECT * FROM T WHERE J = 'X'' OR ''1''=''1'");
    CVorskDataDefinition unchosen;
    unchosen.SetSQL("SELECT * FROM T WHERE J = <<WATCHJOB>>");
    ASSERT_TRUE(unchosen.PrepareDefinition());
    EXPECT_EQ(unchosen.m_strSQL.Find("'"), -1) << "no job chosen puts nothing in";

    const struct
    {
        const char* sql;
        unsigned int choice;
    } choices[] = {{"WHERE J = <<WATCHJOB>>", IDD_VK_SELECT_JOB},
                   {"WHERE J = <<WATCHJOB>> AND H = <<THREADID>>", IDD_VK_SELECT_JOB_THREAD},
                   {"WHERE H = <<THREADID>>", 0},
                   {"WHERE 1 = 1", 0}};
    for (const auto& c : choices)
        EXPECT_EQ(CFolderVorskerUserReport::JobChoiceTemplate(c.sql), c.choice) << c.sql;
    EXPECT_EQ(CVorskerSelectJobDlg::BuildJobListStatement("QZKMDR01", false),
              "SELECT DISTINCT NAME FROM QZKMDR01/QPYRTSWLG2");
    EXPECT_EQ(CVorskerSelectJobDlg::BuildJobListStatement("QZKMDR01", true),
              "SELECT DISTINCT NAME, THREADID FROM QZKMDR01/QPYRTSWLG2");
}
} // namespace
