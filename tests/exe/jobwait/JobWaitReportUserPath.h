#pragma once
// The job-wait component's window on the real main window and the demo host, walked by real
// events: the tree down to a VKDATA1 collection's thread detail reports, one of them opened
// from the list by a double click, and a report row's Record Quick View sheet.
#include "ComponentWindowUserPath.h"

#include "FolderVantrelReport.h"
#include "JobWait.h"
#include "ListCtrlView.h"
#include "ListRowMouse.h"
#include "SingleValueQuery.h"
#include "VantrelDataView.h"
#include "VantrelListView.h"
#include "VorskTreeView.h"

#include <QtGui/QAction>

#include <functional>
#include <vector>

class JobWaitReportUserPath : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    static constexpr int kJobWaitType = 1;

    JobWaitReportUserPath() : ComponentWindowUserPath(kJobWaitType) {}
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
    // The first job-wait collection of VKDATA1 by name.
    CString FirstMember()
    {
        return First("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                     "ORDER BY COLNAME",
                     "COLNAME");
    }
    // By clicks: component, the library, the collection and its folder, whose rows the list
    // then shows; false when the way failed.
    bool OpenCollectionFolder(const CString& library, const CString& member, const CString& folder)
    {
        return OpenCollectionFolder(library, member, std::vector<CString>{folder});
    }
    // The same down a path of folders below the collection, the last one shown in the list.
    bool OpenCollectionFolder(const CString& library, const CString& member, const std::vector<CString>& folders)
    {
        LaunchComponentWindow();
        if (HasFatalFailure() || !PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }))
            return false;
        std::vector<QString> path{TreeWidget()->topLevelItem(0)->text(0)};
        Open(path);
        path.push_back("Libraries");
        Open(path);
        std::vector<CString> names{library, member};
        names.insert(names.end(), folders.begin(), folders.end());
        for (size_t i = 0; i < names.size(); ++i)
        {
            const QString child = ChildNamed(path, names[i]);
            if (child.isEmpty())
                return false;
            path.push_back(child);
            Open(path, i + 1 < names.size());
        }
        return !HasFatalFailure();
    }
    // By clicks: component, the library (VKDATA1), the collection, its thread detail reports, and a double
    // click on the report in the list; the report's window once its rows are in (null when
    // the way failed).
    CVantrelSQLChildWnd* OpenReport(const CString& member, const CString& title, const CString& library = "VKDATA1",
                                    const CString& folder = "THREAD DETAIL REPORTS")
    {
        if (!OpenCollectionFolder(library, member, folder))
            return nullptr;
        int reportRow = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* report =
                            CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVantrelReport*>(shown[i]) : nullptr;
                        report && report->GetEntry().m_strTitle == title)
                        reportRow = static_cast<int>(i);
                return reportRow >= 0;
            },
            30000));
        if (reportRow < 0)
            return nullptr;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), reportRow);
        QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(m_list->GetListCtrl(), reportRow));
        return LoadedReportWindow();
    }
    // The report's table of the first collection's report of that title (null when the way failed).
    ListCtrlView* OpenReportTable(const CString& title)
    {
        CVantrelSQLChildWnd* window = OpenReport(FirstMember(), title);
        EXPECT_NE(window, nullptr);
        return window ? Table(*window->GetDataView()) : nullptr;
    }
    // The table's row of the task in the first interval, -1 when it shows none.
    static int FirstIntervalRowOf(ListCtrlView& table, const CString& task)
    {
        for (int r = 0; r < table.model()->rowCount(); ++r)
            if (CString(table.model()->index(r, 1).data().toString()).Trim() == task &&
                CString(table.model()->index(r, 0).data().toString()).Trim() == "1")
                return r;
        return -1;
    }
    // The row's Properties → Record Quick View, and the sheet it opens once ready says so
    // (null when none came).
    template <class Sheet> Sheet* OpenQuickView(ListCtrlView& table, int row, const std::function<bool(Sheet&)>& ready)
    {
        if (!ChooseFromRowMenu(
                table, "Properties", [](QAction* action) { return action->text().remove('&') == "Record Quick View"; },
                nullptr, row))
        {
            ADD_FAILURE() << "the row's menu offers Record Quick View";
            return nullptr;
        }
        Sheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<Sheet*>(open);
                        found && !sheet && found->GetSafeHwnd() && ready(*found))
                        sheet = found;
                return sheet != nullptr;
            },
            30000))
            << Logged().right(3000).toStdString();
        return sheet;
    }
    // The data viewer holding the table set by a real resize to the size the interval sheets
    // layout cases were written for: a new viewer opens over the whole main window, which
    // fills the offscreen screen, and a sheet opened from it could not grow there.
    static bool SizeViewerForSheets(QWidget* table)
    {
        QWidget* viewer = table->window();
        const QSize size(644, 504);
        viewer->resize(size);
        return PumpUntil([&] { return viewer->size() == size; }, 15000);
    }
    static CString Text(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
};
