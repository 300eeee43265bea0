// A system collection's report set with a pass per ASP, on the real main window and the demo
// host: the graph that asks for its ASP is drawn once for the ASP chosen when it opened and
// once more for every other ASP of the collection.
#include "ComponentWindowUserPath.h"

#include "ASPSelection.h"
#include "FolderCollection.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "NumberReleaseText.h"
#include "OpenedDocuments.h"
#include "ReportGenerationRun.h"
#include "ReportGeneratorIds.h"
#include "SysColl.h"
#include "VantrelGraphWnd.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportGeneratorDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

namespace
{
constexpr int kSysCollType = 5;

class ReportGenerationASPUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    ReportGenerationASPUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        CReportGenerationRun::Install();
        ASSERT_TRUE(m_reports.isValid());
        CVantrelPreferences::SetString("RGReportDir", CString(m_reports.path()), FALSE);
        CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
        CVantrelPreferences::SetInt("RGUpload", 0, FALSE);
        // The analyst's choice when the graph opens: the collection's ASPs offered, the first
        // one graphed.
        SetASPSelectionDialog(
            [this](IVantrelWindow*, CVantrelQueryDefinition& definition, bool, CASPChoice& choice)
            {
                ++m_iAsked;
                definition.m_vecASPSelection.clear();
                for (const char* asp : {"1", "33"})
                    definition.AddASPSelection(asp);
                choice.m_strASP[0] = "1";
                return true;
            });
    }
    void TearDown() override
    {
        SetASPSelectionDialog(nullptr);
        CVantrelPreferences::SetInt("RGEachASP", 0, FALSE);
        ReportGenerationLink().Set(nullptr);
        ComponentWindowUserPath::TearDown();
    }

    QTemporaryDir m_reports;
    int m_iAsked = 0;
};
} // namespace

TEST_F(ReportGenerationASPUserPathTest, WithASPPassesTheGraphIsPhotographedOnceMoreForTheCollectionsOtherASP)
{
    CVantrelPreferences::SetInt("RGEachASP", 1, FALSE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"}, false);
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const std::vector<CFolder*> folders = m_list->GetFolderArray();
            for (size_t i = 0; i < folders.size() && row < 0; ++i)
                if (dynamic_cast<CFolderCollection*>(folders[i]))
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));

    OpenedDocuments opened;
    int graph = 0;
    bool stepped = false;
    const bool answered = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            stepped = true;
            CListCtrl& available = dialog.m_wndAvailable;
            for (int i = 0; i < available.GetItemCount() && graph == 0; ++i)
                if (available.GetItemText(i, 0).Q() == "Disk operations of one ASP")
                {
                    graph = static_cast<int>(available.GetItemData(i));
                    ListRowMouse::ClickRow(available, i);
                    ClickDialogControl(dialog, ReportGeneratorIds::kAddSelected);
                }
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromPopupWhenShown(33267);
            RightClickRow(row);
            PumpUntil([&] { return stepped && !g_bGeneratingReports.load() && !opened.m_vecOpened.empty(); }, 240000);
        },
        [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; });
    ASSERT_TRUE(answered) << Logged().right(2000).toStdString();
    ASSERT_NE(graph, 0) << "the dialog offers the graph of one ASP";
    EXPECT_EQ(m_iAsked, 1) << "the ASP is asked for once, when the graph opens";

    const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << QDir(m_reports.path()).entryList().join(" | ").toStdString();
    const QString set = pages.front().left(pages.front().size() - 5);
    const QString base = set + QString("1_CS%1_0").arg(graph);
    QFile file(m_reports.filePath(pages.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    // The graph as opened (ASP 1), then once more for ASP 33, each titled and on the page in turn.
    const QString first = base + ".jpg";
    const QString second = base + "_133.jpg";
    const qsizetype firstAt = html.indexOf("<img src=\"" + first + "\">");
    const qsizetype secondAt = html.indexOf("</B><BR><img src=\"" + second + "\"><BR><BR>");
    EXPECT_GE(firstAt, 0) << html.toStdString();
    EXPECT_GT(secondAt, firstAt) << html.toStdString();
    EXPECT_FALSE(QImage(m_reports.filePath(first), "JPG").isNull());
    EXPECT_FALSE(QImage(m_reports.filePath(second), "JPG").isNull());
    // The graph's statement ran for ASP 1, then again for ASP 33.
    const QString log = Logged();
    const qsizetype ranFirst = log.indexOf("SQLExecDirect SELECT INTNUM, DTETIM, SUM(DSRDS)");
    const qsizetype ranFirstFor = log.indexOf("WHERE ', 1, ' LIKE", ranFirst);
    const qsizetype ranSecond = log.indexOf("WHERE ', 33, ' LIKE", ranFirstFor);
    EXPECT_GE(ranFirst, 0) << log.right(4000).toStdString();
    EXPECT_GT(ranFirstFor, ranFirst);
    EXPECT_GT(ranSecond, ranFirstFor) << log.right(4000).toStdString();
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}
