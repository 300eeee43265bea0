// The interval summary sheet of a system collection from the real main window on the demo
// host, by real events only: Zyvanth down to the collector's library, a collection's
// "Interval summaries" report from its menu in the list, and a row's Properties; the sheet
// heads its waits page with the interval's general figures and lists the interval's jobs,
// both as the host recorded them, and its arrows step to the next interval.
#include "ComponentWindowUserPath.h"

#include "FolderCollection.h"
#include "FolderZYVLib.h"
#include "JobWait.h"
#include "ListRowMouse.h"
#include "ODBCDataManager.h"
#include "SWIntervalSumReportPageDisks.h"
#include "SWIntervalSumReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabBar>

namespace
{
constexpr int kSysCollType = 5;

class IntervalSummarySysCollUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    IntervalSummarySysCollUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        InstallJobWait();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    CString First(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }
    // The collection's row clicked in the list, the report of that title chosen from its menu
    // by a right click, and the report's window once its rows are in.
    CVantrelSQLChildWnd* OpenReportFromMenu(CFolder* folder, const QString& title)
    {
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
        if (listRow >= static_cast<int>(shown.size()))
            return nullptr;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        std::vector<std::pair<UINT, QString>> reports;
        ReadRowMenu(listRow, 49000, 55999, reports);
        UINT report = 0;
        QStringList offered;
        for (const auto& [id, text] : reports)
        {
            offered << text;
            if (QString(text).remove('&') == title)
                report = id;
        }
        EXPECT_NE(report, 0u) << offered.join(" | ").toStdString();
        if (!report)
            return nullptr;
        PopupItemStates states;
        ChooseFromPopupWhenShown(report, &states);
        RightClickRow(listRow);
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(report) > 0; }, 15000));
        return LoadedReportWindow();
    }
    static CString Text(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
};
} // namespace

TEST_F(IntervalSummarySysCollUserPathTest, AnIntervalRowsPropertiesOpenItsSummaryWithTheHostsFiguresAndJobs)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    CFolderCollection* collection = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && !collection)
                    collection = found;
            return collection != nullptr;
        },
        60000));
    const CString member = collection->m_strCollectionName;
    CVantrelSQLChildWnd* window = OpenReportFromMenu(collection, "Interval summaries");
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Properties",
                                  [](QAction* action) { return action->text().remove('&') == "Record Quick View"; }));
    CSWIntervalSumReportPropSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CSWIntervalSumReportPropSheet*>(open); found && found->GetSafeHwnd())
                    sheet = found;
            return sheet != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    EXPECT_FALSE(sheet->m_bIsVorsker);
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_EQ(tabs.join('|').toStdString(), "Record Quick View|Waits|Disk units|Report SQL|ODBC");
    auto clickTab = [&](const QString& text)
    {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == text)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    };
    clickTab("Waits");
    CSWIntervalSumReportPageBuckets& waits = sheet->m_pageBuckets;

    const CString files = " FROM QPFRDATA/QAPMJOBWT (" + member + ") W JOIN QPFRDATA/QAPMJOBMI (" + member +
                          ") J ON J.INTNUM = W.INTNUM AND J.JBTDE = W.JWTDE WHERE W.INTNUM = ";
    auto shows = [&](const char* interval)
    {
        SCOPED_TRACE(interval);
        // The jobs of the interval, ranked by the first bucket's time, cut to the limit.
        const int expected = std::min(TextToInt(First("SELECT COUNT(*) AS N" + files + interval, "N")),
                                      TextToInt(waits.m_strLimit));
        ASSERT_GT(expected, 0);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return waits.m_bPageLoaded && waits.m_strLastInterval == interval && waits.m_pListDM &&
                       !waits.m_pListDM->IsBusy() && waits.m_list.GetItemCount() == expected;
            },
            30000))
            << waits.m_strLastMessage.ToStdString() << " " << waits.m_list.GetItemCount();
        EXPECT_EQ(CString(waits.m_list.GetItemText(0, 1)).Trim(),
                  First("SELECT HEX(W.JWTDE) AS T" + files + interval + " ORDER BY W.JWTM01 DESC, HEX(W.JWTDE)", "T"));
        // The general figures of the interval head the page.
        const CString system = " FROM QPFRDATA/QAPMSYSTEM (" + member + ") S WHERE S.INTNUM = " + interval;
        EXPECT_EQ(Text(waits, 4153), First("SELECT DTETIM" + system, "DTETIM"));
        const double used = TextToInt64(First("SELECT SYSPTU" + system, "SYSPTU"));
        const double offered = TextToInt64(First("SELECT SYSCTA" + system, "SYSCTA"));
        ASSERT_GT(offered, 0);
        CString share = Text(waits, 2339);
        ASSERT_EQ(share.Right(1), "%");
        EXPECT_NEAR(share.Left(share.GetLength() - 1).Q().toDouble(), 100.0 * used / offered, 0.011);
        EXPECT_EQ(sheet->m_strVP, First("SELECT SYSNPRC" + system, "SYSNPRC"));
        EXPECT_FALSE(sheet->m_strMCHPOOLFLT.IsEmpty());
        EXPECT_EQ(Text(waits, CSWIntervalSumReportPage::kIntervalEdit), CString(interval));
    };
    shows("1");
    if (HasFatalFailure())
        return;
    // The up arrow steps the sheet and its list to interval 2.
    for (auto* button : waits.m_spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    shows("2");
    if (HasFatalFailure())
        return;

    // The disk units of the interval in the collection's one ASP, the busiest first.
    clickTab("Disk units");
    CSWIntervalSumReportPageDisks& disks = sheet->m_pageDisks;
    const CString units = " FROM QPFRDATA/QAPMDISK (" + member + ") D WHERE D.INTNUM = 2";
    const int expected = std::min(TextToInt(First("SELECT COUNT(*) AS N" + units, "N")), TextToInt(disks.m_strLimit));
    ASSERT_GT(expected, 0);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return disks.m_bPageLoaded && disks.m_pListDM && !disks.m_pListDM->IsBusy() &&
                   disks.m_list.GetItemCount() == expected;
        },
        30000))
        << disks.m_strLastMessage.ToStdString() << " " << disks.m_list.GetItemCount();
    ASSERT_EQ(disks.m_aspList.GetCount(), 1);
    CString asp;
    disks.m_aspList.GetLBText(0, asp);
    EXPECT_EQ(asp, First("SELECT MIN(TRIM(DSASP)) AS A" + units, "A"));
    EXPECT_EQ(CString(disks.m_list.GetItemText(0, 0)).Trim(),
              First("SELECT D.DSARM" + units + " ORDER BY D.DSRDS + D.DSWRTS DESC, D.DSARM", "DSARM"));
    EXPECT_NE(disks.m_strLastStatement.Find("IN (" + asp + ") ORDER BY 6 DESC"), -1)
        << disks.m_strLastStatement.ToStdString();

    // With disks in ASPs 1 and 33 the filter offers both and the two together.
    disks.FillAspList({"33", "1", "33"});
    ASSERT_EQ(disks.m_aspList.GetCount(), 3);
    EXPECT_EQ(static_cast<int>(disks.m_aspList.GetItemData(2)), CSWIntervalSumReportPageDisks::kAllAsps);
    const int runs = disks.m_nListRuns;
    QWidget* filter = disks.m_aspList.GetWidget();
    ASSERT_NE(filter, nullptr);
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_End);
    ASSERT_TRUE(PumpUntil([&] { return disks.m_nListRuns == runs + 1; }, 15000));
    EXPECT_NE(disks.m_strLastStatement.Find("IN (1, 33) ORDER BY 6 DESC"), -1) << disks.m_strLastStatement.ToStdString();
}

TEST(SumReportPageDisks, TheSortColumnGivesTheFieldNumberFromOneAndItsDirection)
{
    const struct
    {
        int column;
        bool ascending;
        const char* expected;
    } cases[] = {{-1, true, "6 DESC"}, {-1, false, "6 DESC"}, {2, true, "3"}, {2, false, "3 DESC"}, {0, true, "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(CSWIntervalSumReportPageDisks::FieldNumber(c.column, c.ascending), CString(c.expected))
            << c.column << " " << c.ascending;
}
