// The interval detail sheet from the real main window on the demo host, by real events
// only: the job-wait component's tree down to a collection's "Thread intervals" report,
// opened from the list in a data viewer; a report row's Properties opens the thread's sheet with the host's values, and the interval
// spinner's arrows step the sheet between the thread's intervals.
#include "JobWaitReportUserPath.h"

#include "FolderVantrelReport.h"
#include "ListRowMouse.h"
#include "PopupChooser.h"
#include "VorskDataDefinition.h"

#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "GraphDefinitions.h"
#include "KBDocumentLink.h"
#include "HelpTexts.h"
#include "IntervalPageLayout.h"
#include "SystemCache.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelErrorDlg.h"
#include "JobWait.h"
#include "JobWaitIds.h"
#include "JobWaitLinks.h"
#include "ListCtrlView.h"
#include "NumberText.h"
#include "VKCallStackProcNameDlg.h"
#include "VKWaitObjectOptionsDlg.h"
#include "ModalDialogRun.h"
#include "ListCommandIds.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "SWIntervalGeneralInfo.h"
#include "SWIntervalReportPropSheet.h"
#include "ODBCDataManager.h"
#include "SingleValueQuery.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelListView.h"
#include "VorskTreeView.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <map>
#include <memory>

namespace
{
using Sheet = CSWIntervalReportPropSheet;

// Keeps the reports the job-wait definition opens instead of handing them to a data viewer.
struct IntervalReportOpener
{
    IntervalReportOpener()
    {
        SetJobWaitReportOpener(
            [this](CVorskDataDefinition* definition)
            {
                opened.emplace_back(definition);
                return TRUE;
            });
    }
    ~IntervalReportOpener() { SetJobWaitReportOpener(nullptr); }
    std::vector<std::unique_ptr<CVorskDataDefinition>> opened;
};

class IntervalSheetUserPathTest : public JobWaitReportUserPath
{
protected:
    // The first collection's "Thread intervals" report in a data viewer; its table (null when
    // the way failed).
    ListCtrlView* OpenThreadIntervals()
    {
        CVantrelSQLChildWnd* window = OpenReport(FirstMember(), "Thread intervals");
        EXPECT_TRUE(window && dynamic_cast<CVorskDataDefinition*>(window->GetDataView()->GetDefinition()));
        return window ? Table(*window->GetDataView()) : nullptr;
    }
    // The task's sheet from its first-interval row, on its Call stack page (null when none came).
    Sheet* OpenTaskSheet(ListCtrlView& table, const CString& task)
    {
        const int row = FirstIntervalRowOf(table, task);
        EXPECT_GE(row, 0) << task.ToStdString();
        Sheet* sheet = row < 0 ? nullptr
                               : OpenQuickView<Sheet>(table, row,
                                                      [&](Sheet& shown) {
                                                          return shown.m_strTaskCount == task &&
                                                                 shown.m_pageCallStack.m_bInitDone;
                                                      });
        if (sheet && !sheet->SetActivePageIndex(1))
            return nullptr;
        return sheet;
    }
    // A real click on the sheet's tab of that text; false when the sheet has none.
    static bool ClickTab(Sheet& sheet, const QString& text)
    {
        auto* bar = qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
        for (int i = 0; bar && i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == text)
            {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return true;
            }
        return false;
    }
    // The first row's sheet with its "Waits" tab clicked, once the page lists the thread's 32
    // buckets (null when it did not).
    CSWIntervalReportPageBuckets* OpenWaitsPage(Sheet*& sheet)
    {
        ListCtrlView* table = OpenThreadIntervals();
        if (table && !SizeViewerForSheets(table))
            return nullptr;
        sheet = table ? OpenQuickView<Sheet>(*table, 0, [](Sheet& shown) { return shown.m_pageCallStack.m_bInitDone; })
                      : nullptr;
        if (!sheet || !ClickTab(*sheet, "Waits"))
            return nullptr;
        CSWIntervalReportPageBuckets& waits = sheet->m_pageBuckets;
        const bool listed = PumpUntil(
            [&] { return waits.m_bPageLoaded && waits.m_pListDM && !waits.m_pListDM->IsBusy() &&
                         waits.m_listCtrl.GetItemCount() == 32; },
            30000);
        EXPECT_TRUE(listed) << waits.m_strLastMessage.ToStdString();
        return listed ? &waits : nullptr;
    }
    // One click on the spinner's arrow.
    static void ClickArrow(CSpinButtonCtrl& spin, const char* arrow)
    {
        for (auto* button : spin.GetWidget()->findChildren<QAbstractButton*>())
            if (button->objectName() == QLatin1String(arrow))
                QTest::mouseClick(button, Qt::LeftButton);
    }
};
} // namespace

TEST_F(IntervalSheetUserPathTest, AReportRowsPropertiesOpenItsThreadsIntervalsAndTheArrowsStepThem)
{
    const CString member = FirstMember();
    CVantrelSQLChildWnd* window = OpenReport(member, "Thread intervals");
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    // The first row: the first thread of the first interval.
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1", "T");

    // The row's Properties → Record Quick View opens the thread's interval details.
    Sheet* sheet = OpenQuickView<Sheet>(
        *table, 0,
        [](Sheet& shown)
        { return shown.m_pageCallStack.m_bInitDone && !shown.m_pageCallStack.m_strLastInterval.IsEmpty(); });
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strTaskCount, task);
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageCallStack), 1) << "Record Quick View stands before Call stack";
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    auto shows = [&](const char* interval)
    {
        const CString where =
            " FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " + task + " AND INTERVAL = " + CString(interval);
        EXPECT_EQ(Text(page, CSWIntervalReportPage::kIntervalEdit), interval);
        EXPECT_EQ(Text(page, 4051), First("SELECT CURRUP" + where, "CURRUP"));
        EXPECT_EQ(Text(page, 4265), First("SELECT POOL" + where, "POOL"));
        EXPECT_EQ(Text(page, 1114), FormatJobThreadText(First("SELECT TDEJOBNAME" + where, "TDEJOBNAME"),
                                                        First("SELECT CHAR(HEX(THREADID)) AS T" + where, "T"), task));
    };
    shows("1");
    // The refresh, find and primary buttons show their images beside their texts.
    for (UINT id : {CSWIntervalReportPage::kRefreshButton, CSWIntervalReportPage::kNextActiveButton,
                    CSWIntervalReportPage::kPreviousActiveButton, CSWIntervalReportPage::kPrimaryButton})
    {
        auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(id)->GetWidget());
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->icon().isNull()) << id;
        EXPECT_EQ(button->iconSize(), QSize(16, 16)) << id;
    }
    // A held arrow keeps to one interval a step (the platform's test holds one).
    UDACCEL accel[2];
    ASSERT_EQ(page.m_spinInterval.GetAccel(2, accel), 1u);
    EXPECT_EQ(accel[0].nSec, 1u);
    EXPECT_EQ(accel[0].nInc, 1u);

    // The spinner's up arrow steps to the next interval, the down arrow back.
    ClickArrow(page.m_spinInterval, "up");
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastInterval == "2"; }, 15000)) << page.m_strLastMessage.ToStdString();
    shows("2");
    ClickArrow(page.m_spinInterval, "down");
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastInterval == "1"; }, 15000));
    shows("1");
    // The bookmark names the sheet, the collection, the active page less one and the thread.
    ASSERT_TRUE(sheet->SetActivePageIndex(0));
    EXPECT_EQ(sheet->GetBookmarkText(),
              "vantrel:///viewinfo1[type=CSWIntervalReportPropSheet,sys=" + window->GetDataView()->GetDefinition()->m_strSystemName + ",comp=VK,lib=VKDATA1,col=" +
                  member + ",page=-1,interval=1,category=SUM,vrm=" + sheet->m_strReportVRM + ",taskcount=" + task + "]");
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    // Before the first interval there is none.
    ClickArrow(page.m_spinInterval, "down");
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastMessage.Find("No more data") >= 0; }, 15000))
        << page.m_strLastMessage.ToStdString();
    shows("1");

    // A typed interval applied with Enter; the find buttons move to the thread's next and
    // previous intervals on the host.
    CWnd* edit = page.GetDlgItem(CSWIntervalReportPage::kIntervalEdit);
    ASSERT_NE(edit, nullptr);
    auto* editWidget = edit->GetWidget();
    QTest::mouseDClick(editWidget, Qt::LeftButton);
    edit->SetWindowText("");
    QTest::keyClicks(editWidget, "3");
    QTest::keyClick(editWidget, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastInterval == "3"; }, 15000)) << page.m_strLastMessage.ToStdString();
    shows("3");
    auto click = [&](UINT id)
    {
        CWnd* button = page.GetDlgItem(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    };
    click(CSWIntervalReportPage::kNextActiveButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastInterval == "4"; }, 15000)) << page.m_strLastMessage.ToStdString();
    shows("4");
    click(CSWIntervalReportPage::kPreviousActiveButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastInterval == "3"; }, 15000)) << page.m_strLastMessage.ToStdString();
    shows("3");
    // A typed interval past the thread's last keeps the page and says the range.
    const CString last = First("SELECT MAX(INTERVAL) AS N FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " + task, "N");
    QTest::mouseDClick(editWidget, Qt::LeftButton);
    edit->SetWindowText("");
    QTest::keyClicks(editWidget, "99999");
    QTest::keyClick(editWidget, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastMessage.Find("Interval must be between") >= 0; }, 15000))
        << page.m_strLastMessage.ToStdString();
    EXPECT_EQ(page.m_strLastMessage, "Interval must be between 1 and " + last);
    shows("3");
    EXPECT_FALSE(page.GetDlgItem(CSWIntervalReportPage::kPrimaryButton)->IsWindowVisible()) << "a primary thread";

    // The second row's thread is a secondary one: its sheet goes to its primary thread.
    const CString secondary = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND "
                                    "TDETYPE = 'S'", "T");
    ASSERT_EQ(CString(table->model()->index(1, 1).data().toString()).Trim(), secondary);
    Sheet* second = OpenQuickView<Sheet>(*table, 1,
                                       [&](Sheet& shown)
                                       {
                                           return shown.m_strTaskCount == secondary &&
                                                  shown.m_pageCallStack.m_bInitDone &&
                                                  !shown.m_pageCallStack.m_strLastInterval.IsEmpty();
                                       });
    ASSERT_NE(second, nullptr);
    CSWIntervalReportPageCallStack& secondPage = second->m_pageCallStack;
    ASSERT_TRUE(second->SetActivePageIndex(1));
    CWnd* primary = secondPage.GetDlgItem(CSWIntervalReportPage::kPrimaryButton);
    ASSERT_TRUE(primary && primary->IsWindowVisible());
    EXPECT_EQ(second->m_strParentTDE, task);
    const size_t before = CAppPropertySheet::GetModelessSheets().size();
    QTest::mouseClick(primary->GetWidget(), Qt::LeftButton);
    CSWIntervalReportPropSheet* third = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CSWIntervalReportPropSheet*>(open);
                    found && found != sheet && found != second && found->m_pageCallStack.m_bInitDone)
                    third = found;
            return third != nullptr;
        },
        30000))
        << secondPage.m_strLastMessage.ToStdString();
    EXPECT_EQ(CAppPropertySheet::GetModelessSheets().size(), before + 1);
    EXPECT_EQ(third->m_strTaskCount, task);
    EXPECT_EQ(third->m_strThreadType, "P");
}

TEST_F(IntervalSheetUserPathTest, TheListPagesShowTheThreadsRowsOfTheIntervalAndRunAgainOnlyForAnotherInterval)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1", "T");
    Sheet* sheet = OpenQuickView<Sheet>(*table, 0, [](Sheet& shown) { return shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->m_strThreadType, "P");
    // A job's primary thread: every list page of a thread, in the sheet's order; the
    // collection took its JVMs.
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_EQ(tabs.join('|').toStdString(),
              "Record Quick View|Call stack|Waits|Objects waited on|Physical disk I/Os|Logical DB|IFS|JVM|SQL/Client|Other "
              "statistics|Report SQL|ODBC");
    auto clickTab = [&](const QString& text)
    {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == text)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    };
    // The list's rows once the page has run its statement for the interval.
    auto rows = [&](CSWIntervalReportListPage& page, const char* interval, int count)
    {
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return page.m_bPageLoaded && page.m_strLastInterval == interval && page.m_pListDM &&
                       !page.m_pListDM->IsBusy() && page.m_listCtrl.GetItemCount() == count;
            },
            30000))
            << interval << " " << page.m_strLastMessage.ToStdString() << " " << page.m_listCtrl.GetItemCount() << " rows";
    };
    auto cell = [](CSWIntervalReportListPage& page, int row, int column)
    {
        CString text = page.m_listCtrl.GetItemText(row, column);
        text.Remove(',');
        return text.Trim();
    };

    // Waits: one row per bucket, the thread's own times and counts of the interval.
    clickTab("Waits");
    CSWIntervalReportPageBuckets& waits = sheet->m_pageBuckets;
    rows(waits, "1", 32);
    if (HasFailure())
        return;
    auto bucketsMatch = [&](const char* interval)
    {
        const CString where = " FROM VKDATA1/QAPYVKSTS WHERE TASKCOUNT = " + task + " AND INTERVAL = " + interval;
        for (int bucket : {1, 2, 5, 16, 32})
        {
            const CString column = CString::Formatted("%02d", bucket);
            EXPECT_EQ(cell(waits, bucket - 1, 0), CString::Formatted("%d", bucket));
            EXPECT_EQ(cell(waits, bucket - 1, 1), First("SELECT QTIME" + column + where, "QTIME" + column))
                << interval << " bucket " << bucket;
            EXPECT_EQ(cell(waits, bucket - 1, 2), First("SELECT QCOUNT" + column + where, "QCOUNT" + column))
                << interval << " bucket " << bucket;
        }
    };
    bucketsMatch("1");
    // Refresh for the same interval runs nothing (the click's refresh ends before the click returns).
    const int runs = waits.m_nListRuns;
    CWnd* refresh = waits.GetDlgItem(CSWIntervalReportPage::kRefreshButton);
    ASSERT_NE(refresh, nullptr);
    QTest::mouseClick(refresh->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(waits.m_nListRuns, runs);
    // The spinner steps the list to the next interval.
    ClickArrow(waits.m_spinInterval, "up");
    rows(waits, "2", 32);
    EXPECT_EQ(waits.m_nListRuns, runs + 1);
    bucketsMatch("2");

    // Physical disk I/Os: the thread's reads and writes of the interval shown.
    clickTab("Physical disk I/Os");
    CSWIntervalReportPageIOs& ios = sheet->m_pageIOs;
    rows(ios, "2", 6);
    if (HasFailure())
        return;
    const CString where = " FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " + task + " AND INTERVAL = 2";
    const std::pair<const char*, const char*> disk[] = {
        {"Synchronous database reads", "SYNDBRD"},   {"Synchronous non-database reads", "SYNNDBRD"},
        {"Synchronous database writes", "SYNDBWRT"}, {"Synchronous non-database writes", "SYNNDBWRT"},
        {"Asynchronous database reads", "ASYDBRD"},  {"Asynchronous database writes", "ASYDBWRT"}};
    for (int row = 0; row < 6; ++row)
    {
        EXPECT_EQ(cell(ios, row, 1), disk[row].first);
        EXPECT_EQ(cell(ios, row, 2), First(CString("SELECT ") + disk[row].second + where, disk[row].second))
            << disk[row].second;
    }
    // The IFS page of the same interval.
    clickTab("IFS");
    rows(sheet->m_pageIFS, "2", 4);
    if (HasFailure())
        return;
    EXPECT_EQ(cell(sheet->m_pageIFS, 0, 2), First("SELECT IFSOPEN" + where, "IFSOPEN"));

    // The row limit over a statement of many rows: "35" fetches 35 and counts none, "0" lists
    // and counts every row.
    CSWIntervalReportPageIFS& ifs = sheet->m_pageIFS;
    const CString every = "SELECT INTERVAL, TASKCOUNT FROM VKDATA1/QAPYVKTDE ORDER BY INTERVAL, TASKCOUNT";
    const int all = TextToInt(First("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE", "N"));
    ASSERT_GT(all, 35);
    const CString shownStatement = ifs.m_strPageSQL;
    ifs.m_strPageSQL = every;
    auto stepTo = [&](const char* limit, int count)
    {
        SCOPED_TRACE(limit);
        ifs.m_strRowLimit = limit;
        const int before = ifs.m_nListRuns;
        ClickArrow(ifs.m_spinInterval, "up");
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return ifs.m_nListRuns == before + 1 && ifs.m_pListDM && !ifs.m_pListDM->IsBusy() &&
                       ifs.m_listCtrl.GetItemCount() == count;
            },
            30000))
            << ifs.m_strLastMessage.ToStdString() << " " << ifs.m_listCtrl.GetItemCount() << " rows";
        EXPECT_EQ(ifs.m_pListDM->GetRecordCount(), count);
    };
    stepTo("35", 35);
    stepTo("0", all);
    ifs.m_strPageSQL = shownStatement;
    ifs.m_strRowLimit = "35";
}

TEST_F(IntervalSheetUserPathTest, TheCallStackPageListsTheHostsStackOfTheIntervalInEachMode)
{
    const CString member = FirstMember();
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1", "T");
    Sheet* sheet = OpenQuickView<Sheet>(*table, 0, [](Sheet& shown) { return shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    CVKCallStackListCtrl& list = page.m_listCallStack;
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 0; }, 30000))
        << page.m_strLastMessage.ToStdString() << " list " << (list.GetSafeHwnd() != nullptr) << " cmd "
        << page.m_strLastCommand.ToStdString() << " last " << page.m_strLastInterval.ToStdString() << " dm "
        << (page.m_pIntervalDM != nullptr);

    // The host's stack record of the thread and interval, 32 bytes a level, TBT address at +24.
    const CString stackWhere = " FROM VKDATA1/QAPYVKSTK WHERE TASKCOUNT = " + task + " AND INTERVAL = 1";
    const int levels = TextToInt(First("SELECT LENGTH(STACK) AS N" + stackWhere, "N")) / 32;
    CString stack;
    for (int level = 1; level <= levels; ++level)
        stack += First("SELECT CHAR(HEX(SUBSTR(STACK, " + IntToString((level - 1) * 32 + 1) + ", 32))) AS S" +
                           stackWhere,
                       "S");
    ASSERT_GT(levels, 1);
    auto expectRows = [&](bool withLIC)
    {
        int row = 0;
        for (int level = 1; level <= levels; ++level)
        {
            const CString tbt = stack.Mid((level - 1) * 64 + 48, 16);
            const CString where = " FROM VKDATA1/QAPYVKPROC WHERE HEX(TBTADDR) = '" + tbt + "'";
            const CString model = First("SELECT MODEL" + where, "MODEL");
            if (model == "LIC" && !withLIC)
                continue;
            ASSERT_LT(row, list.GetItemCount());
            EXPECT_EQ(list.GetItemText(row, 0), PadLeftZeros(IntToString(level), 3)) << "the level keeps its number";
            EXPECT_EQ(list.GetItemText(row, 1), model == "PASE" ? CString("PASE") : model);
            EXPECT_EQ(list.GetItemText(row, 2), First("SELECT PGMNAM" + where, "PGMNAM"));
            // A row holds a procedure's first 256 characters.
            EXPECT_EQ(list.GetItemText(row, 4), First("SELECT PROCNAME" + where, "PROCNAME").Left(256));
            const CString offset = stack.Mid((level - 1) * 64 + 16, 8);
            EXPECT_EQ(list.GetItemText(row, 5), offset);
            EXPECT_EQ(list.GetItemText(row, 6), model == "LIC" ? HexToDecimalString(offset, 0) : CString());
            EXPECT_EQ(list.GetItemText(row, 7), stack.Mid((level - 1) * 64, 16)) << "instruction address";
            EXPECT_EQ(list.GetItemText(row, 8), First("SELECT CHAR(HEX(PROCSTRADR)) AS A" + where, "A"));
            EXPECT_EQ(list.GetItemText(row, 10), tbt);
            ++row;
        }
        EXPECT_EQ(list.GetItemCount(), row);
    };
    expectRows(true);
    EXPECT_EQ(page.m_strLastCommand, "QZKMGUI/RTVSTKDTA WCHMBR(" + member + ") WCHLIB(VKDATA1) MODTYPE(VK53) "
                                     "RCOUNT(0000000001) TCOUNT(" + PadLeftZeros(task, 20) + ") ");
    EXPECT_EQ(Text(page, CSWIntervalReportPageCallStack::kStackStatus).Trim(),
              "Stack frames: " + First("SELECT NUMFRAMES FROM VKDATA1/QAPYVKSTK WHERE TASKCOUNT = " + task +
                                           " AND INTERVAL = 1",
                                       "NUMFRAMES"));
    // The columns each mode shows.
    auto shownColumns = [&]
    {
        int shown = 0;
        for (int column = 0; column < CallStackSpace::kColumns; ++column)
            shown += list.GetColumnWidth(column) > 0 ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownColumns(), 11);


    // A level's full procedure name in its own window, from the row's menu, once the
    // user has made the window tall enough to show the list.
    QWidget* top = ListRowMouse::Table(list)->viewport()->window();
    top->resize(top->width() + 200, top->height() + 400);
    ASSERT_TRUE(PumpUntil([&] { return top->height() >= 850; }, 15000));
    ListRowMouse::ClickRow(list, 1);
    // The menu reads the catalogue before it shows.
    PopupItemStates states;
    ChooseFromPopupWhenShown(CVKCallStackListCtrl::kDisplayProcName, &states);
    ListRowMouse::RightClickRow(list, 1);
    ASSERT_TRUE(PumpUntil([&] { return list.GetProcNameDlg() && list.GetProcNameDlg()->IsWindowVisible(); }, 15000));
    // The second level's name runs past what a row holds: the window shows it whole.
    const CString named = " FROM VKDATA1/QAPYVKPROC WHERE HEX(TBTADDR) = '" + stack.Mid(64 + 48, 16) + "'";
    ASSERT_EQ(First("SELECT LENGTH(PROCNAME) AS N" + named, "N"), "600");
    // Read in pieces a short text field holds.
    CString longName;
    for (int from = 1; from <= 600; from += 200)
        longName += First("SELECT SUBSTR(PROCNAME, " + IntToString(from) + ", 200) AS P" + named, "P");
    EXPECT_EQ(list.GetItemText(1, 4), longName.Left(256));
    EXPECT_EQ(list.GetProcNameDlg()->GetProcName(), longName);
    EXPECT_FALSE(states.enabled[CVKCallStackListCtrl::kLookupProgram]) << "the lookup is for internal mode only";
    // The window follows the selection.
    ListRowMouse::ClickRow(list, 2);
    ASSERT_TRUE(PumpUntil([&] { return list.GetProcNameDlg()->GetProcName() == list.GetItemText(2, 4); }, 15000));
    list.GetProcNameDlg()->DestroyWindow();

    // Without LIC levels the others keep their numbers.
    CWnd* lic = page.GetDlgItem(CSWIntervalReportPageCallStack::kIncludeLIC);
    ASSERT_NE(lic, nullptr);
    const int withLIC = list.GetItemCount();
    QTest::mouseClick(lic->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 0 && list.GetItemCount() < withLIC; }, 15000))
        << page.m_strLastMessage.ToStdString();
    expectRows(false);
    QTest::mouseClick(lic->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() == withLIC; }, 15000));

    // Mode 1, then mode 0, chosen in the combo by keys.
    CWnd* combo = page.GetDlgItem(CSWIntervalReportPageCallStack::kModeCombo);
    ASSERT_NE(combo, nullptr);
    combo->GetWidget()->setFocus();
    QTest::keyClick(combo->GetWidget(), Qt::Key_Up);
    ASSERT_TRUE(PumpUntil([&] { return shownColumns() == 7; }, 15000)) << shownColumns();
    EXPECT_EQ(list.GetColumnHeading(6), "LIC statement number");
    QTest::keyClick(combo->GetWidget(), Qt::Key_Up);
    ASSERT_TRUE(PumpUntil([&] { return shownColumns() == 5; }, 15000)) << shownColumns();

    // An interval after the last stack record: the host's message in the one row.
    CWnd* edit = page.GetDlgItem(CSWIntervalReportPage::kIntervalEdit);
    ASSERT_NE(edit, nullptr);
    QTest::mouseDClick(edit->GetWidget(), Qt::LeftButton);
    edit->SetWindowText("");
    QTest::keyClicks(edit->GetWidget(), "6");
    QTest::keyClick(edit->GetWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strLastInterval == "6" && list.GetItemCount() == 1; }, 15000))
        << page.m_strLastMessage.ToStdString();
    EXPECT_EQ(list.GetItemText(0, 0), "No call stack collected for this interval");
}

// Two levels of a thread's call stack lead, from the list's menu, to the report of every
// stack entry holding them; an entry's Record Quick View opens the sheet of that entry, which
// finds its thread and interval through the stack file, and its Waits tab lists that
// thread's buckets of that interval as the host holds them.
TEST_F(IntervalSheetUserPathTest, ACallStackRowsPropertiesOpenTheSheetOfItsEntrysThreadAndInterval)
{
    CVantrelSQLChildWnd* intervals = OpenReport(FirstMember(), "Thread intervals");
    ASSERT_NE(intervals, nullptr);
    ListCtrlView* table = Table(*intervals->GetDataView());
    ASSERT_NE(table, nullptr);
    Sheet* sheet = OpenQuickView<Sheet>(*table, 0, [](Sheet& shown) { return shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    CVKCallStackListCtrl& list = sheet->m_pageCallStack.m_listCallStack;
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 2; }, 30000));
    ListRowMouse::ClickRow(list, 0);
    ListRowMouse::ClickRow(list, 1, Qt::ControlModifier);
    // The menu reads the catalogue before it shows.
    PopupItemStates states;
    ChooseFromPopupWhenShown(kCallStackReportBase + 50, &states);
    ListRowMouse::RightClickRow(list, 1);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kCallStackReportBase + 50) > 0; }, 60000));
    ASSERT_TRUE(states.enabled[kCallStackReportBase + 50]);
    CVantrelSQLChildWnd* entries = OtherLoadedWindow(intervals);
    ASSERT_NE(entries, nullptr) << "the two levels' report opened with rows";
    ListCtrlView* stackRows = Table(*entries->GetDataView());
    CODBCDataManager* rowsManager = entries->GetDataView()->GetManager();
    ASSERT_TRUE(stackRows && rowsManager);
    const auto cell = [&](int row, const char* column)
    {
        CString value;
        rowsManager->GetFieldValue(column, value, row);
        return value.Trim();
    };
    // The last entry, and its thread and interval as the stack file holds them.
    const int row = stackRows->model()->rowCount() - 1;
    const CString rrn = cell(row, "STACK_RRN");
    ASSERT_FALSE(rrn.IsEmpty()) << "the report shows the entry's record number";
    const CString entryWhere = " FROM VKDATA1/QAPYVKSTK S WHERE RRN(S) = " + rrn;
    const CString task = First("SELECT TASKCOUNT" + entryWhere, "TASKCOUNT");
    const CString interval = First("SELECT INTERVAL" + entryWhere, "INTERVAL");
    EXPECT_EQ(cell(row, "TASKCOUNT"), task);

    Sheet* entry = OpenQuickView<Sheet>(*stackRows, row,
                                       [&](Sheet& shown)
                                       { return shown.m_strStackRRN == rrn && shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strTaskCount, task);
    EXPECT_EQ(entry->m_strInterval, interval);
    ASSERT_TRUE(ClickTab(*entry, "Waits"));
    CSWIntervalReportPageBuckets& waits = entry->m_pageBuckets;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return waits.m_bPageLoaded && waits.m_pListDM && !waits.m_pListDM->IsBusy() &&
                   waits.m_listCtrl.GetItemCount() == 32;
        },
        30000))
        << waits.m_strLastMessage.ToStdString();
    EXPECT_EQ(waits.m_strLastInterval, interval);
    const CString where = " FROM VKDATA1/QAPYVKSTS WHERE TASKCOUNT = " + task + " AND INTERVAL = " + interval;
    for (int bucket : {1, 5, 16, 32})
    {
        const CString column = CString::Formatted("%02d", bucket);
        CString time = waits.m_listCtrl.GetItemText(bucket - 1, 1);
        time.Remove(',');
        EXPECT_EQ(time.Trim(), First("SELECT QTIME" + column + where, "QTIME" + column)) << bucket;
    }
}

TEST_F(IntervalSheetUserPathTest, AWaitingThreadsCallStackPageOpensItsHoldersSheetAndTheHostRefusesUnknownMembers)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    // A thread of the first interval that waits on a record another holds.
    const CString waiter = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND HTASKCNT > 0",
                                 "T");
    const CString holder = First("SELECT HTASKCNT FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND TASKCOUNT = " + waiter,
                                 "HTASKCNT");
    const int row = FirstIntervalRowOf(*table, waiter);
    ASSERT_GE(row, 0) << waiter.ToStdString();
    Sheet* sheet = OpenQuickView<Sheet>(*table, row,
                                       [&](Sheet& shown)
                                       {
                                           return shown.m_strTaskCount == waiter &&
                                                  shown.m_pageCallStack.m_bInitDone &&
                                                  shown.m_pageCallStack.m_listCallStack.GetItemCount() > 0;
                                       });
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    CWnd* button = page.GetDlgItem(CSWIntervalReportPageCallStack::kHolderButton);
    ASSERT_TRUE(button && button->IsWindowVisible()) << "the thread has a holder";
    EXPECT_EQ(page.m_iHolderTaskCount, TextToInt(holder));
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    CSWIntervalReportPropSheet* holderSheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CSWIntervalReportPropSheet*>(open);
                    found && found != sheet && found->m_pageCallStack.m_bInitDone)
                    holderSheet = found;
            return holderSheet != nullptr;
        },
        30000))
        << page.m_strLastMessage.ToStdString();
    EXPECT_EQ(holderSheet->m_strTaskCount, holder);
    EXPECT_EQ(holderSheet->m_strInterval, "1") << "the holder at the same interval";

    // The host's answer to a collection member it does not have.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 0);
    ASSERT_NE(session, nullptr) << error.ToStdString();
    EXPECT_NE(session->RunCommand(kSystem, "QZKMGUI/RTVSTKDTA WCHMBR(NOSUCHCOL) WCHLIB(VKDATA1) MODTYPE(VK53) "
                                           "RCOUNT(0000000001) TCOUNT(00000000000000001000)"),
              0);
    EXPECT_GE(session->GetHostMessages().Find("CPF9815"), 0) << session->GetHostMessages().ToStdString();
}

TEST_F(IntervalSheetUserPathTest, TheListPagesJobListOffersTheJobWaitMenuOfTheSelectedRow)
{
    Sheet* sheet = nullptr;
    CSWIntervalReportPageBuckets* shown = OpenWaitsPage(sheet);
    ASSERT_NE(shown, nullptr);
    CSWIntervalReportPageBuckets& waits = *shown;
    CVKJobListCtrl& list = waits.m_listCtrl;
    EXPECT_EQ(list.m_strInterval, "1") << "the page's interval for the list's menus";
    QWidget* top = ListRowMouse::Table(list)->viewport()->window();
    top->resize(top->width() + 200, top->height() + 400);
    ASSERT_TRUE(PumpUntil([&] { return top->height() >= 850; }, 15000));

    // A selected row: the job menu with the row's interval sheets and Properties.
    ListRowMouse::ClickRow(list, 0);
    std::vector<std::pair<UINT, QString>> found;
    ListRowMouse::ReadRowMenu(list, 0, 32000, 34000, found);
    auto offered = [&](UINT id)
    { return std::any_of(found.begin(), found.end(), [id](const auto& entry) { return entry.first == id; }); };
    EXPECT_TRUE(offered(CVKJobListCtrl::kWaiterCallStack));
    EXPECT_TRUE(offered(ID_LIST_ROW_PROPERTIES));
    EXPECT_FALSE(list.IsListBusy()) << "the menu's busy guard has ended";
}

TEST_F(IntervalSheetUserPathTest, TheGeneralInformationBlockKeepsItsRowsAndColumnStopsWhenTheSheetGrows)
{
    Sheet* sheet = nullptr;
    CSWIntervalReportPageBuckets* shown = OpenWaitsPage(sheet);
    ASSERT_NE(shown, nullptr);
    CSWIntervalReportPageBuckets& waits = *shown;
    const auto& rows = IntervalBlockRows(true);
    ASSERT_EQ(rows.size(), 7u);
    std::map<UINT, QRect> before;
    for (const auto& row : rows)
        for (const IntervalBlockCell& cell : row)
        {
            CWnd* control = waits.GetDlgItem(cell.id);
            ASSERT_NE(control, nullptr) << "the template lacks " << cell.id;
            before[cell.id] = control->GetWidget()->geometry();
        }
    for (UINT id : {CSWIntervalReportListPage::kHeading, CSWIntervalReportListPage::kList})
        before[id] = waits.GetDlgItem(id)->GetWidget()->geometry();
    // Each row's controls share a line, left to right in their stops' order; the rows stand in
    // their order above the page's heading.
    auto centre = [](const QRect& r) { return r.y() + r.height() / 2; };
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const QRect& first = before[rows[r].front().id];
        for (size_t c = 0; c < rows[r].size(); ++c)
        {
            const QRect& rect = before[rows[r][c].id];
            EXPECT_NEAR(centre(rect), centre(first), 2) << rows[r][c].id;
            if (c + 1 < rows[r].size())
            {
                EXPECT_LE(rect.x() + rect.width(), before[rows[r][c + 1].id].x()) << rows[r][c].id;
            }
        }
        if (r + 1 < rows.size())
        {
            EXPECT_LT(first.y() + first.height(), before[rows[r + 1].front().id].y() + 2) << "row " << r + 1;
        }
    }
    EXPECT_LE(before[rows.back().front().id].bottom(), before[CSWIntervalReportListPage::kHeading].top());
    // A label names its value's tip.
    EXPECT_EQ(waits.GetToolTipText(IDC_ITV_POOL), g_strHelpPool);
    EXPECT_EQ(waits.GetToolTipTitle(IDC_ITV_POOL), "Pool:");
    EXPECT_EQ(Text(waits, IDC_ITV_INTERVAL_LABEL), "Interval:");

    // The user makes the sheet larger: every control keeps its stops' share of the growth,
    // each row moves down as one and the list takes the rest.
    QWidget* list = waits.GetDlgItem(CSWIntervalReportListPage::kList)->GetWidget();
    QWidget* top = list->window();
    top->resize(top->width() + 240, top->height() + 300);
    ASSERT_TRUE(PumpUntil([&] { return list->width() > before[CSWIntervalReportListPage::kList].width() + 100 &&
                                       list->height() > before[CSWIntervalReportListPage::kList].height() + 100; },
                          15000));
    auto after = [&](UINT id) { return waits.GetDlgItem(id)->GetWidget()->geometry(); };
    const int wider = after(CSWIntervalReportListPage::kList).right() - before[CSWIntervalReportListPage::kList].right();
    ASSERT_GT(wider, 100);
    int previousDown = 0;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const int down = after(rows[r].front().id).y() - before[rows[r].front().id].y();
        EXPECT_GE(down, previousDown) << "row " << r + 1;
        previousDown = down;
        for (const IntervalBlockCell& cell : rows[r])
        {
            const QRect now = after(cell.id);
            const QRect& was = before[cell.id];
            EXPECT_NEAR(now.x() - was.x(), IntervalColumnStop(cell.left) * wider, 3) << cell.id;
            EXPECT_NEAR(now.right() - was.right(), IntervalColumnStop(cell.right) * wider, 3) << cell.id;
            EXPECT_NEAR(now.y() - was.y(), down, 1) << cell.id;
        }
    }
    EXPECT_LE(after(rows.back().front().id).bottom(), after(CSWIntervalReportListPage::kHeading).top());
    EXPECT_GT(after(CSWIntervalReportListPage::kList).height() - before[CSWIntervalReportListPage::kList].height(),
              previousDown)
        << "the list takes more of the growth than the block moves down";
}

TEST_F(IntervalSheetUserPathTest, TheSQLClientFieldsCopyMenusPutTheHostsPlanIdentifiersOnTheClipboard)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    // A database server's thread of the first interval, running a statement with a plan.
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND "
                               "TRESERVE13 <> 0 AND TRESERVE14 <> 0",
                               "T");
    const CString where = " FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND TASKCOUNT = " + task;
    const CString hash = First("SELECT CHAR(HEX(TRESERVE13)) AS H" + where, "H");
    const CString plan = First("SELECT TRESERVE14" + where, "TRESERVE14");
    ASSERT_FALSE(hash.IsEmpty());
    const int row = FirstIntervalRowOf(*table, task);
    ASSERT_GE(row, 0) << task.ToStdString();
    Sheet* sheet = OpenQuickView<Sheet>(*table, row,
                                       [&](Sheet& shown)
                                       {
                                           return shown.m_strTaskCount == task &&
                                                  shown.m_pageCallStack.m_bInitDone;
                                       });
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    ASSERT_TRUE(PumpUntil([&] { return page.m_listCallStack.GetItemCount() > 0; }, 30000));
    CWnd* button = page.GetDlgItem(CSWIntervalReportPage::kSQLClientButton);
    ASSERT_TRUE(button && button->IsWindowVisible());
    CComboBox& combo = page.m_comboSQLClient;
    ASSERT_TRUE(combo.GetSafeHwnd() && combo.IsWindowVisible());
    // The server thread serves a client: its job, then hash and plan id together.
    ASSERT_EQ(combo.GetCount(), 2);
    CString item;
    combo.GetLBText(0, item);
    EXPECT_EQ(item, "Client job:");
    combo.GetLBText(1, item);
    EXPECT_EQ(item, "QRO + plan ID:");
    EXPECT_TRUE(combo.IsWindowEnabled());
    // A sheet over the report's rows has no remembered choice: the first item, the client.
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(Text(page, CSWIntervalReportPage::kSQLClientButton), sheet->m_strClientJobDesc);
    EXPECT_EQ(sheet->m_strSQLOption, "Client job:");

    // A right click on the field's button, a copy command of its menu, and the clipboard.
    auto copyByRightClick = [&](UINT command)
    {
        QGuiApplication::clipboard()->clear();
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        QWidget* widget = button->GetWidget();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), widget->rect().center()));
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000)) << "the menu offers it";
        EXPECT_TRUE(states.enabled[command]);
        CString copied;
        PumpUntil(
            [&]
            {
                copied = CString(QGuiApplication::clipboard()->text());
                return !copied.IsEmpty();
            },
            15000);
        return copied;
    };

    // "QRO + plan ID:" chosen in the combo's open list by keys: the button shows both, and
    // its menu copies both or either.
    QComboBox* box = qobject_cast<QComboBox*>(combo.GetWidget());
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return box->view()->isVisible(); }, 15000));
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !box->view()->isVisible() && combo.GetCurSel() == 1; }, 15000))
        << combo.GetCurSel();
    ASSERT_TRUE(PumpUntil([&] { return Text(page, CSWIntervalReportPage::kSQLClientButton) == hash + ", " + plan; },
                          15000))
        << Text(page, CSWIntervalReportPage::kSQLClientButton).ToStdString() << " | "
        << sheet->m_strSQLOption.ToStdString() << " | " << page.m_strLastMessage.ToStdString() << " busy "
        << page.IsBusy();
    EXPECT_EQ(sheet->m_strSQLOption, "QRO + plan ID:");
    const CString copiedHash = hash.Left(8) == "00000000" ? hash.Right(8) : hash;
    EXPECT_EQ(copyByRightClick(CSWIntervalReportPage::kCopyQROHashAndPlanID), copiedHash + ", " + plan);
    EXPECT_EQ(copyByRightClick(CSWIntervalReportPage::kCopyQROHash), copiedHash);
    EXPECT_EQ(copyByRightClick(CSWIntervalReportPage::kCopyPlanID), plan);
}

TEST_F(IntervalSheetUserPathTest, TheWaitObjectButtonsMenuOpensTheObjectsOccurrencesAsTheHostCountsThem)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    // A thread of the first interval waiting on a named object, and that object type's rows.
    const CString task =
        First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND WOOBJNAM <> ''", "T");
    ASSERT_FALSE(task.IsEmpty());
    const CString type = First("SELECT WOOBJTYP FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND TASKCOUNT = " + task,
                               "WOOBJTYP");
    const CString count = First(
        "SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND WOOBJTYP = '" + type + "'", "N");
    const int row = FirstIntervalRowOf(*table, task);
    ASSERT_GE(row, 0) << task.ToStdString();
    Sheet* sheet = OpenQuickView<Sheet>(
        *table, row, [&](Sheet& shown) { return shown.m_strTaskCount == task && shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePageIndex(1));
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    CWnd* button = page.GetDlgItem(CSWIntervalReportPage::kWaitObjectButton);
    ASSERT_TRUE(button && button->IsWindowVisible());
    ASSERT_TRUE(PumpUntil([&] { return !Text(page, CSWIntervalReportPage::kWaitObjectButton).IsEmpty(); }, 15000));
    EXPECT_EQ(sheet->m_strWaitObjectType, type);

    // A click on the wait object: Total occurrences → for interval 1 → by object type.
    PopupItemStates states;
    ChooseFromPopupWhenShown(29002, &states);
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    CVantrelSQLChildWnd* report = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                    if (CVantrelQueryDefinition* definition = window->GetDataView()->GetDefinition();
                        definition && definition->m_strReportDesc.Find("Total occurrences having") == 0 &&
                        Model(*window->GetDataView())->rowCount() > 0)
                        report = window;
            return report != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[29002]);
    EXPECT_EQ(report->GetDataView()->GetDefinition()->m_strReportDesc,
              "Total occurrences having INTERVAL >= 1 AND INTERVAL <= 1 AND WOOBJTYP = '" + type + "'");
    QAbstractItemModel* model = Model(*report->GetDataView());
    ASSERT_EQ(model->rowCount(), 1) << "one object type";
    EXPECT_EQ(CString(model->index(0, 0).data().toString()).Trim(), count);

    // Occurrences by interval → for this job → by user-defined criteria: the options dialog
    // over the page asks; the object's name typed there gives the thread's intervals with it.
    const CString name = sheet->m_strWaitObjectName;
    const CString intervals = First("SELECT COUNT(DISTINCT INTERVAL) AS N FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = " +
                                        task + " AND WOOBJNAM = '" + name + "'",
                                    "N");
    CWnd* asker = nullptr;
    const bool asked = AnswerModalDuring<CVKWaitObjectOptionsDlg>(
        [&](CVKWaitObjectOptionsDlg& dialog)
        {
            asker = dialog.m_pParentWnd;
            EXPECT_EQ(dialog.GetScope(), 1);
            QWidget* edit = dialog.GetDlgItem(CVKWaitObjectOptionsDlg::kObjectNameCombo)->GetWidget();
            if (auto* box = qobject_cast<QComboBox*>(edit); box && box->lineEdit())
                edit = box->lineEdit();
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QTest::keyClicks(edit, name.ToStdString().c_str());
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ChooseFromPopupWhenShown(29454);
            QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        });
    ASSERT_TRUE(asked);
    EXPECT_EQ(asker, static_cast<CWnd*>(&page)) << "the page that asked owns the question";
    CVantrelSQLChildWnd* byInterval = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                    if (CVantrelQueryDefinition* definition = window->GetDataView()->GetDefinition();
                        definition && definition->m_strReportDesc.Find("Occurrences by interval having") == 0 &&
                        Model(*window->GetDataView())->rowCount() > 0)
                        byInterval = window;
            return byInterval != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(byInterval->GetDataView()->GetDefinition()->m_strReportDesc,
              "Occurrences by interval having TASKCOUNT = " + task + " AND WOOBJNAM = '" + name + "'");
    EXPECT_EQ(Model(*byInterval->GetDataView())->rowCount(), TextToInt(intervals));
}

TEST_F(IntervalSheetUserPathTest, TheJobAndHolderButtonsMenusOpenTheThreadsAndTheHoldersReports)
{
    // The graphs the menus open, as the program installs them.
    InstallGraphDefinitions();
    IntervalReportOpener recorder;
    std::vector<std::unique_ptr<CVorskDataDefinition>>& opened = recorder.opened;
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString waiter = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND HTASKCNT > 0",
                                 "T");
    const CString holder = First("SELECT HTASKCNT FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND TASKCOUNT = " + waiter,
                                 "HTASKCNT");
    Sheet* sheet = OpenTaskSheet(*table, waiter);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;

    // A left click on a drill-down button, a graph of its catalogue menu, and the report the
    // menu's command opens; its rows, run on the host, are those of the task.
    constexpr UINT kSignature = 6;
    auto drillDown = [&](UINT button, UINT command) -> CVorskDataDefinition*
    {
        const size_t before = opened.size();
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        CWnd* control = page.GetDlgItem(button);
        EXPECT_TRUE(control && control->IsWindowVisible()) << button;
        if (!control)
            return nullptr;
        QTest::mouseClick(control->GetWidget(), Qt::LeftButton);
        EXPECT_TRUE(PumpUntil([&] { return opened.size() > before; }, 30000))
            << button << " " << page.m_strLastMessage.ToStdString();
        EXPECT_TRUE(states.enabled[command]) << "the menu offers " << command;
        return opened.size() > before ? opened.back().get() : nullptr;
    };
    auto rowsOfTask = [&](CVorskDataDefinition& report, const CString& task)
    {
        // As the report's window runs it: its parameters filled in, then the statement.
        ASSERT_TRUE(report.PrepareDefinition());
        CODBCDataManager manager(&report, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().ToStdString() << " " << report.m_strSQL.ToStdString();
        ASSERT_GT(manager.GetRecordCount(), 0) << report.m_strSQL.ToStdString();
        for (long r = 0; r < manager.GetRecordCount(); ++r)
        {
            CString value;
            manager.GetFieldValue("TASKCOUNT", value, r);
            EXPECT_EQ(value.Trim(), task) << r;
        }
    };

    CVorskDataDefinition* job = drillDown(CSWIntervalReportPage::kJobButton, kThreadGraphBase + kSignature);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->m_strTaskCount, waiter);
    EXPECT_EQ(job->m_strSelectedInterval, "1");
    rowsOfTask(*job, waiter);

    CVorskDataDefinition* held = drillDown(CSWIntervalReportPage::kHolderButton, kHolderGraphBase + kSignature);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_strTaskCount, holder) << "the holder's graph";
    rowsOfTask(*held, holder);
    // The holder's menu also lists the holder reports of the collection's kind.
    CVorskDataDefinition* holderReport = drillDown(CSWIntervalReportPage::kHolderButton, kHolderReportBase + 40);
    ASSERT_NE(holderReport, nullptr);
    EXPECT_EQ(holderReport->m_strReportDesc, "Holder by interval for interval 1");

    // A command that comes without its menu (a click between) opens nothing.
    QTest::mouseClick(page.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const size_t before = opened.size();
    page.SendMessage(WM_COMMAND, kThreadGraphBase + kSignature, 0);
    EXPECT_EQ(opened.size(), before);
    EXPECT_EQ(page.m_strLastMessage, CSWIntervalReportPage::kLoadingText);
}

TEST_F(IntervalSheetUserPathTest, TheSQLClientJobsMenuFindsTheClientsTaskAndOpensItsReports)
{
    IntervalReportOpener recorder;
    std::vector<std::unique_ptr<CVorskDataDefinition>>& opened = recorder.opened;
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString task = First("SELECT MIN(T.TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE T JOIN VKDATA1/QAPYVKPRC P ON "
                               "P.INTERVAL = T.INTERVAL AND P.TASKCOUNT = T.ITASKCOUNT WHERE T.INTERVAL = 1 AND "
                               "TRIM(P.CLIENTJOBN) <> ''",
                               "T");
    // The client's own thread in the collection, looked up directly.
    const CString where = " FROM VKDATA1/QAPYVKPRC P JOIN VKDATA1/QAPYVKTDE T ON P.INTERVAL = T.INTERVAL AND "
                          "P.TASKCOUNT = T.ITASKCOUNT WHERE T.INTERVAL = 1 AND T.TASKCOUNT = " + task;
    const CString clientJob = First("SELECT TRIM(P.CLIENTJOBN) AS J" + where, "J");
    const CString clientThread = First("SELECT CHAR(HEX(P.CLIENTTHD)) AS H" + where, "H");
    const CString client = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND "
                                 "TDEJOBNAME LIKE '%" + clientJob.Left(6) + "%' AND CHAR(HEX(THREADID)) = '" +
                                     clientThread + "'",
                                 "T");
    ASSERT_FALSE(client.IsEmpty()) << clientJob.ToStdString();
    Sheet* sheet = OpenTaskSheet(*table, task);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    ASSERT_EQ(sheet->m_strSQLOption, "Client job:");
    CWnd* button = page.GetDlgItem(CSWIntervalReportPage::kSQLClientButton);
    ASSERT_TRUE(button && button->IsWindowVisible());

    // A right click on the client's button: its thread graphs, and the one chosen is the client's.
    PopupItemStates states;
    const UINT command = kThreadGraphBase + 6;
    ChooseFromPopupWhenShown(command, &states);
    QWidget* widget = button->GetWidget();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 30000)) << page.m_strLastMessage.ToStdString();
    EXPECT_EQ(sheet->m_strClientTaskCount, client);
    EXPECT_EQ(opened.back()->m_strTaskCount, client);
    EXPECT_EQ(opened.back()->m_strSelectedInterval, "1");
}

TEST_F(IntervalSheetUserPathTest, ThePagesMenuSavesAKnowledgeBaseDocumentOfTheThreadsInterval)
{
    std::vector<CKBDocInfo> documents;
    std::vector<CWnd*> owners;
    struct KnowledgeBaseReset
    {
        ~KnowledgeBaseReset()
        {
            CVantrelDlg::SetKnowledgeBaseAvailable(false);
            RegisterKBDocumentOpener(KBDocumentOpener());
        }
    } reset;
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString waiter = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND HTASKCNT > 0",
                                 "T");
    Sheet* sheet = OpenTaskSheet(*table, waiter);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    // A right click on the page away from its controls: the page's own menu.
    auto chooseFromPageMenu = [&](PopupItemStates& states)
    {
        ChooseFromPopupWhenShown(ID_SAVE_TO_KB, &states);
        // Right of the job's button, where a primary thread's page has no button.
        QWidget* field = page.GetDlgItem(CSWIntervalReportPage::kJobButton)->GetWidget();
        const QPoint free(field->geometry().right() + 8, field->geometry().center().y());
        QWidget* widget = page.GetWidget();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), free));
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(ID_SAVE_TO_KB) > 0; }, 60000));
    };
    // Without the knowledge base the command is greyed.
    PopupItemStates greyed;
    chooseFromPageMenu(greyed);
    EXPECT_FALSE(greyed.enabled[ID_SAVE_TO_KB]);

    CVantrelDlg::SetKnowledgeBaseAvailable(true);
    RegisterKBDocumentOpener(
        [&](CWnd* owner, const CKBDocInfo& info, int)
        {
            owners.push_back(owner);
            documents.push_back(info);
        });
    PopupItemStates offered;
    chooseFromPageMenu(offered);
    EXPECT_TRUE(offered.enabled[ID_SAVE_TO_KB]);
    ASSERT_TRUE(PumpUntil([&] { return !documents.empty(); }, 15000)) << page.m_strLastMessage.ToStdString();
    const CKBDocInfo& document = documents.front();
    EXPECT_EQ(owners.front(), &page);
    const CString system = sheet->m_pParentQD->m_strSystemName;
    EXPECT_EQ(document.m_strSystemName.CompareNoCase(kSystem), 0);
    EXPECT_EQ(document.m_strDefaultSystem, CSystemCache::GetDefaultSystem(FALSE));
    EXPECT_EQ(document.m_strLibrary, "VKDATA1");
    EXPECT_EQ(document.m_strCollection, FirstMember());
    EXPECT_EQ(document.m_strCreatedOnVRM, sheet->m_strReportVRM);
    EXPECT_EQ(document.m_strTaskCount, waiter);
    EXPECT_EQ(document.m_strInterval, "1");
    EXPECT_EQ(document.m_strJob, sheet->m_strJobName);
    EXPECT_EQ(document.m_strBlockingWaitCode, IntToString(sheet->m_iWaitEnum));
    EXPECT_NE(sheet->m_iWaitEnum, 0) << "a waiting thread";
    EXPECT_EQ(document.m_strBlockingBucket, IntToString(sheet->m_iBucketNumber));
    EXPECT_EQ(document.m_strDescription,
              "Call stack for job " + sheet->m_strJobName + "\r\nSystem: " + system +
                  ", Collection: VKDATA1/" + FirstMember() + " (" + sheet->m_strReportVRM + ")\r\nTaskcount: " +
                  waiter + ", Interval: 1, " + sheet->m_strStartTime + "\r\nCurrent or last wait: " +
                  sheet->m_strCurrentWait + ", bucket: " + IntToString(sheet->m_iBucketNumber) + ", duration: " +
                  sheet->m_strWaitDuration + "\r\n");
    // The page is on the clipboard, ready to paste into the document.
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(page.IsBusy());
}

TEST_F(IntervalSheetUserPathTest, AJavaThreadsCallStackShowsItsJavaFramesAboveTheJavaThreadsStart)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    // The thread whose collection holds Java frames.
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKIJVS WHERE INTERVAL = 1", "T");
    ASSERT_FALSE(task.IsEmpty());
    Sheet* sheet = OpenTaskSheet(*table, task);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_pageCallStack.m_bJavaStack) << "the collection's flags say its Java stacks were taken";
    CVKCallStackListCtrl& list = sheet->m_pageCallStack.m_listCallStack;
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 0; }, 30000));
    // The host's frames of the interval, in their order, then the native stack's rows.
    const CString frames = " FROM VKDATA1/QAPYVKIJVS WHERE INTERVAL = 1 AND TASKCOUNT = " + task;
    const int count = TextToInt(First("SELECT COUNT(*) AS N" + frames, "N"));
    ASSERT_GT(count, 0);
    int start = -1;
    for (int r = 0; r < list.GetItemCount(); ++r)
    {
        EXPECT_EQ(list.GetItemText(r, 0), PadLeftZeros(IntToString(r + 1), 3)) << "renumbered";
        if (list.GetItemText(r, 4) == "javaProtectedThreadProc")
            start = r;
    }
    ASSERT_GE(start, count) << "the Java thread's start stands below its frames";
    for (int f = 1; f <= count; ++f)
    {
        const CString method =
            First("SELECT JSJVMETHOD" + frames + " AND JSFRAMENBR = " + IntToString(f), "JSJVMETHOD");
        const int r = start - count + f - 1;
        EXPECT_EQ(list.GetItemText(r, 4), method) << f;
        // class/name.method(signature): the class's last name and the method.
        const int paren = method.Find('(');
        const int slash = method.Left(paren).ReverseFind('/');
        const int dot = method.Find('.', slash + 1);
        EXPECT_EQ(list.GetItemText(r, 2), method.Mid(slash + 1, dot - slash - 1)) << f;
        EXPECT_EQ(list.GetItemText(r, 3), method.Mid(dot + 1, paren - dot - 1)) << f;
        EXPECT_EQ(CString(list.GetItemText(r, 1)).Left(3), "Q7 ") << f;
    }
}

TEST_F(IntervalSheetUserPathTest, AJavaThreadsJVMPageListsItsJobsJVMOfTheIntervalAndTheArrowsStepIt)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKIJVT WHERE INTERVAL = 1", "T");
    ASSERT_FALSE(task.IsEmpty());
    Sheet* sheet = OpenTaskSheet(*table, task);
    ASSERT_NE(sheet, nullptr);
    // The collection took its JVMs: the page stands between IFS and SQL/Client.
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_TRUE(tabs.join('|').contains("|IFS|JVM|SQL/Client|")) << tabs.join('|').toStdString();
    const int index = static_cast<int>(tabs.indexOf("JVM"));
    ASSERT_GE(index, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    CSWIntervalReportPageJVM& page = sheet->m_pageJVM;
    CVirtualListCtrl& list = page.m_listCtrl;
    auto value = [&](const char* name)
    {
        for (int r = 0; r < list.GetItemCount(); ++r)
            if (list.GetItemText(r, 0) == name)
                return CString(list.GetItemText(r, 1));
        return CString("(no row)");
    };
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() == 23 && !value("JVM version").IsEmpty(); }, 30000))
        << page.m_strLastMessage.ToStdString();
    const char* const names[] = {"Thread name", "Last object name", "JVM version", "JVM type",
                                 "Garbage collection policy", "Garbage collection cycle number",
                                 "Garbage collection reason", "Garbage collection area",
                                 "Garbage collection compaction reason", "Total GC time (ms)", "GC time last cycle (ms)",
                                 "JVM start time", "JVM process ID", "PASE TID (hex)", "PASE TID", "Heap in use size",
                                 "Maximum heap size", "Initial heap size", "Current heap allocated size",
                                 "Memory malloc size", "Internal memory size", "JIT memory size", "Shared class size"};
    for (int r = 0; r < 23; ++r)
        EXPECT_EQ(list.GetItemText(r, 0), names[r]) << r;
    // The job's JVM record is its initial thread's; the Java thread's is its own.
    auto jvm = [&](const char* interval, const CString& column)
    {
        return First("SELECT J." + column + " AS V FROM VKDATA1/QAPYVKIJVM J JOIN VKDATA1/QAPYVKTDE T ON J.TASKCOUNT = "
                     "T.ITASKCOUNT AND J.INTERVAL = T.INTERVAL WHERE T.TASKCOUNT = " + task + " AND T.INTERVAL = " +
                     interval, "V");
    };
    const CString thread = " FROM VKDATA1/QAPYVKIJVT WHERE INTERVAL = 1 AND TASKCOUNT = " + task;
    EXPECT_EQ(value("JVM version"), jvm("1", "JMVRSN"));
    EXPECT_EQ(value("Garbage collection policy"), jvm("1", "JMPOLICY"));
    EXPECT_EQ(value("JVM process ID"), jvm("1", "JMPID"));
    EXPECT_EQ(value("Thread name"), First("SELECT JTTHDNAME" + thread, "JTTHDNAME"));
    EXPECT_EQ(value("Last object name"), First("SELECT JTOBJWT" + thread, "JTOBJWT"));
    EXPECT_EQ(value("PASE TID"), First("SELECT JTHKTID" + thread, "JTHKTID"));
    EXPECT_EQ(value("PASE TID (hex)"), First("SELECT HEX(JTHKTID) AS H" + thread, "H"));
    // Kilobytes as megabytes (the program's size text: no trailing zero decimals); the
    // collector's mark of an unbounded heap; a size of 0 stays.
    EXPECT_EQ(jvm("1", "JMHEAPU"), "2048");
    EXPECT_EQ(value("Heap in use size"), "2 MB");
    EXPECT_EQ(value("Initial heap size"), "16 MB");
    EXPECT_EQ(value("Maximum heap size"), "No max");
    EXPECT_EQ(value("JIT memory size"), "0");
    // The spinner steps the page to the next interval's record.
    ClickArrow(page.m_spinInterval, "up");
    ASSERT_TRUE(PumpUntil([&] { return value("Heap in use size") == "4 MB"; }, 15000))
        << page.m_strLastMessage.ToStdString() << " " << value("Heap in use size").ToStdString();
    EXPECT_EQ(value("Garbage collection cycle number"), jvm("2", "JMGCLNBR"));
    // An interval without a JVM record lists every name with empty values.
    const CString later =
        First("SELECT MIN(INTERVAL) AS N FROM VKDATA1/QAPYVKTDE WHERE INTERVAL > 5 AND TASKCOUNT = " + task, "N");
    ASSERT_FALSE(later.IsEmpty());
    CWnd* edit = page.GetDlgItem(CSWIntervalReportPage::kIntervalEdit);
    ASSERT_NE(edit, nullptr);
    QWidget* editWidget = edit->GetWidget();
    QTest::mouseDClick(editWidget, Qt::LeftButton);
    edit->SetWindowText("");
    QTest::keyClicks(editWidget, later.GetString());
    QTest::keyClick(editWidget, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() == 23 && value("JVM version").IsEmpty(); }, 15000))
        << page.m_strLastMessage.ToStdString();
    for (int r = 0; r < 23; ++r)
        EXPECT_EQ(list.GetItemText(r, 1), "") << names[r];
}

TEST_F(IntervalSheetUserPathTest, AThreadWithoutAClientShowsItsHoldersSQLClient)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    // A thread that serves no client, held by a primary thread that does.
    const CString task = First("SELECT MIN(T.TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE T JOIN VKDATA1/QAPYVKPRC H ON "
                               "H.INTERVAL = T.INTERVAL AND H.TASKCOUNT = T.HTASKCNT JOIN VKDATA1/QAPYVKPRC P ON "
                               "P.INTERVAL = T.INTERVAL AND P.TASKCOUNT = T.ITASKCOUNT WHERE T.INTERVAL = 1 AND "
                               "TRIM(H.CLIENTJOBN) <> '' AND TRIM(P.CLIENTJOBN) = ''",
                               "T");
    ASSERT_FALSE(task.IsEmpty());
    const CString holder = " FROM VKDATA1/QAPYVKPRC H JOIN VKDATA1/QAPYVKTDE T ON H.INTERVAL = T.INTERVAL AND "
                           "H.TASKCOUNT = T.HTASKCNT WHERE T.INTERVAL = 1 AND T.TASKCOUNT = " + task;
    Sheet* sheet = OpenTaskSheet(*table, task);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    EXPECT_TRUE(sheet->m_bClientFromHolder);
    EXPECT_EQ(Text(page, CSWIntervalReportPage::kSQLClientButton),
              FormatJobThreadText(First("SELECT TRIM(H.CLIENTJOBN) AS J" + holder, "J"),
                                  First("SELECT CHAR(HEX(H.CLIENTTHD)) AS C" + holder, "C"), CString()));
}

TEST_F(IntervalSheetUserPathTest, AWaitWithoutANamedObjectHasNoWaitObjectReports)
{
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND "
                               "TRIM(WOOBJNAM) = '' AND TDETYPE <> 'T'",
                               "T");
    ASSERT_FALSE(task.IsEmpty());
    Sheet* sheet = OpenTaskSheet(*table, task);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_strWaitObjectName.IsEmpty());
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    QTest::mouseClick(page.GetDlgItem(CSWIntervalReportPage::kWaitObjectButton)->GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(PumpUntil(
        [&] { return page.m_strLastMessage == "Wait object drill down reports not available for segment types"; },
        15000))
        << page.m_strLastMessage.ToStdString();
}

namespace
{
// What the error dialog showed and over which window; whether a click closed it.
struct RefusedStatement
{
    CString message;
    CString details;
    int icon = 0;
    CWnd* parent = nullptr;
    bool closed = false;
};

// The modal error of a page whose statement the host refused, answered by a real click on OK
// while the call runs.
template <class Open> RefusedStatement AnswerRefusal(Open&& open)
{
    RefusedStatement seen;
    bool answered = false;
    AnswerModalDuring<CVantrelErrorDlg>(
        [&](CVantrelErrorDlg& dialog)
        {
            seen.message = dialog.m_strMessage;
            seen.details = dialog.m_strDetails;
            seen.icon = dialog.m_nIconId;
            seen.parent = dialog.GetParent();
            ClickDialogControl(dialog, IDOK);
            seen.closed = !dialog.IsWindowVisible();
            answered = true;
        },
        [&]
        {
            open();
            PumpUntil([&] { return answered; }, 30000);
        });
    return seen;
}

// The dialog of a statement over the file the test took away, over the page, closed by the click.
void ExpectRefusal(const RefusedStatement& seen, const CString& message, const CString& statementStart,
                   const CString& file, CWnd& page)
{
    EXPECT_EQ(seen.message.Left(message.GetLength()), message) << seen.message.ToStdString();
    EXPECT_EQ(seen.details.Find("Last SQL error: "), 0) << seen.details.ToStdString();
    EXPECT_GE(seen.details.Find("\r\n\r\nStatement: " + statementStart), 0) << seen.details.ToStdString();
    EXPECT_GE(seen.details.Find(file), 0) << seen.details.ToStdString();
    // The host's own error: the file is gone.
    EXPECT_GE(seen.details.Find("SQL0204"), 0) << seen.details.ToStdString();
    EXPECT_EQ(seen.icon, 5968);
    EXPECT_EQ(seen.parent, &page);
    EXPECT_TRUE(seen.closed);
}

// Each on a host of its own: the test takes a file away from the collection.
class IntervalSheetRefusedSQLTest : public IntervalSheetUserPathTest
{
};
class IntervalSheetRefusedStackTest : public IntervalSheetUserPathTest
{
};
} // namespace

TEST_F(IntervalSheetRefusedSQLTest, TheSQLPageShowsTheHostsRefusalInAnErrorDialogThatAClickCloses)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAPYVKSQL", nullptr));
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    Sheet* sheet = OpenQuickView<Sheet>(*table, 0, [](Sheet& shown) { return shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(sheet, nullptr);
    bool clicked = false;
    const RefusedStatement seen = AnswerRefusal([&] { clicked = ClickTab(*sheet, "SQL/Client"); });
    ASSERT_TRUE(clicked);
    ExpectRefusal(seen, "SQL statement in Interval Details failed", "SELECT", "QAPYVKSQL", sheet->m_pageSQL);
}

TEST_F(IntervalSheetRefusedStackTest, ACallStackPageWhoseIntervalListFailsShowsTheErrorDialogThatAClickCloses)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE VKDATA1/QAPYVKSTK", nullptr));
    ListCtrlView* table = OpenThreadIntervals();
    ASSERT_NE(table, nullptr);
    Sheet* sheet = nullptr;
    const RefusedStatement seen = AnswerRefusal(
        [&] {
            sheet = OpenQuickView<Sheet>(*table, 0, [](Sheet& shown) { return shown.m_pageCallStack.m_bInitDone; });
        });
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    ExpectRefusal(seen, "SQL statement in Interval Details - call stack failed", "SELECT INTI.INTERVAL, ", "QAPYVKSTK",
                  page);
    EXPECT_EQ(page.m_listCallStack.GetItemCount(), 0);
}
