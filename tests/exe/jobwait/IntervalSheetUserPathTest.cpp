// The interval detail sheet from the real main window on the demo host, by real events
// only: the job-wait component's tree down to a collection's "Thread intervals" report,
// opened from the list in a data viewer; a report row's Properties opens the thread's sheet with the host's values, and the interval
// spinner's arrows step the sheet between the thread's intervals.
#include "ComponentWindowUserPath.h"

#include "FolderVantrelReport.h"
#include "ListRowMouse.h"
#include "VorskDataDefinition.h"

#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "JobWait.h"
#include "ListCtrlView.h"
#include "SWIntervalGeneralInfo.h"
#include "SWIntervalReportPropSheet.h"
#include "SingleValueQuery.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelListView.h"
#include "VorskTreeView.h"

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>

namespace
{
constexpr int kJobWaitType = 1;

class IntervalSheetUserPathTest : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    IntervalSheetUserPathTest() : ComponentWindowUserPath(kJobWaitType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        CFolderCollection::FreeMenuCache();
    }
    CString First(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }
    static CSWIntervalReportPropSheet* OpenSheet()
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (auto* found = dynamic_cast<CSWIntervalReportPropSheet*>(sheet))
                return found;
        return nullptr;
    }
    static CString Text(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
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
    const CString member = First("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                                 "ORDER BY COLNAME",
                                 "COLNAME");
    // By clicks: the job-wait component, its library and collection in the tree, the
    // collection's thread detail reports, and a double click on "Thread intervals" in the list.
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }));
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Libraries"});
    // The child of the path whose text starts with the name, once the tree shows it.
    auto child = [&](const std::vector<QString>& path, const CString& name)
    {
        QString found;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* parent = Find(path);
                for (int i = 0; parent && i < parent->childCount(); ++i)
                    if (parent->child(i)->text(0).toUpper().startsWith(name.Q()))
                        found = parent->child(i)->text(0);
                return !found.isEmpty();
            },
            30000))
            << name.ToStdString();
        return found;
    };
    const QString library = child({root, "Libraries"}, "VKDATA1");
    ASSERT_FALSE(library.isEmpty());
    Open({root, "Libraries", library});
    const QString collection = child({root, "Libraries", library}, member);
    ASSERT_FALSE(collection.isEmpty());
    Open({root, "Libraries", library, collection});
    const QString section = child({root, "Libraries", library, collection}, "THREAD DETAIL REPORTS");
    ASSERT_FALSE(section.isEmpty());
    Open({root, "Libraries", library, collection, section}, false);
    int reportRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* report = CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVantrelReport*>(shown[i]) : nullptr;
                    report && report->GetEntry().m_strTitle == "Thread intervals")
                    reportRow = static_cast<int>(i);
            return reportRow >= 0;
        },
        30000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), reportRow);
    QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, ListRowMouse::RowCenter(m_list->GetListCtrl(), reportRow));
    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    ASSERT_NE(dynamic_cast<CVorskDataDefinition*>(window->GetDataView()->GetDefinition()), nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    // The first row: the first thread of the first interval.
    const CString task = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1", "T");

    // The row's Properties → Record Quick View opens the thread's interval details.
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Properties",
                                  [](QAction* action) { return action->text().remove('&') == "Record Quick View"; }));
    CSWIntervalReportPropSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            sheet = OpenSheet();
            return sheet && sheet->GetSafeHwnd() && sheet->m_pageCallStack.m_bInitDone &&
                   !sheet->m_pageCallStack.m_strLastInterval.IsEmpty();
        },
        30000))
        << Logged().right(3000).toStdString();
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
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Properties",
                                  [](QAction* action) { return action->text().remove('&') == "Record Quick View"; },
                                  nullptr, 1));
    CSWIntervalReportPropSheet* second = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CSWIntervalReportPropSheet*>(open);
                    found && found->m_strTaskCount == secondary && found->m_pageCallStack.m_bInitDone &&
                    !found->m_pageCallStack.m_strLastInterval.IsEmpty())
                    second = found;
            return second != nullptr;
        },
        30000));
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
