#pragma once
// The host object explorer's user paths: the main window and the demo host with the explorer
// installed, and the rows of the explorer list found and opened by real events.
#include "HostActionsUserPath.h"

#include "ActiveJobSheet.h"
#include "CodeLookups.h"
#include "FolderBaseLib.h"
#include "FolderBaseObject.h"
#include "FoldersResourceIds.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostObjects.h"
#include "ListRowMouse.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "VantrelDataView.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>

#include <functional>
#include <vector>

class HostObjectsUserPath : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        InstallHostObjects();
    }

    // A demo host of the release with every server library, for the suites of an older host.
    static void StartDemoHostOfRelease(const char* release)
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.release = release;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }

    // Zyvanth → Halvos Explorer → Libraries.
    inline static const std::vector<QString> kLibrariesFolder = {"Zyvanth", "Halvos Explorer", "Libraries"};
    inline static const std::vector<QString> kWorkManagement = {"Zyvanth", "Halvos Explorer", "Work management"};

    // The live-job sheet the row's Properties opened; null when none opened in time.
    CActiveJobSheet* OpenedJobSheet(int row)
    {
        ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
        CActiveJobSheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* job = dynamic_cast<CActiveJobSheet*>(open); job && job->GetSafeHwnd())
                        sheet = job;
                return sheet != nullptr;
            },
            30000);
        return sheet;
    }
    // Whether the condition came to hold on the idle list within the time; the list is
    // refreshed (F5) each time it is idle without it, as a user does.
    bool RefreshedUntil(const std::function<bool()>& holds, int ms = 60000)
    {
        return PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                if (holds())
                    return true;
                QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
                return false;
            },
            ms);
    }
    // The row of the list whose folder is of the class and named so (in any case), once the
    // list shows it; a list that has not shown it for a while is refreshed (F5), as a user
    // does when a loaded host's answer came without it.
    // The list is idle and every row's folder is alive: a list whose folder has just built
    // its rows again shows the old ones until it takes the new.
    bool RowsSettled() const
    {
        if (m_list->IsListBusy())
            return false;
        const auto& rows = m_list->GetFolderArray();
        for (CFolder* row : rows)
            if (!CFolder::IsValidFolder(row))
                return false;
        // The table shows as many rows as the list holds.
        ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
        return table && table->model()->rowCount() == static_cast<int>(rows.size());
    }
    template <class Folder> int RowNamed(const CString& name)
    {
        int row = -1;
        QElapsedTimer sinceShown;
        sinceShown.start();
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                {
                    sinceShown.restart();
                    return false;
                }
                if (!RowsSettled())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (dynamic_cast<Folder*>(shown[i]) && shown[i]->GetValue(0).CompareNoCase(name) == 0)
                        row = static_cast<int>(i);
                if (row < 0 && sinceShown.elapsed() > 10000)
                {
                    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
                    sinceShown.restart();
                }
                return row >= 0;
            },
            120000))
            << name.GetString() << " is listed\n"
            << Logged().right(2000).toStdString();
        return row;
    }
    void DoubleClickRow(int row)
    {
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
    }
    int Run(const CString& command)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        return session ? session->RunCommand(kSystem, command) : -1;
    }
    // The component window launched, and the folder under Zyvanth → Halvos Explorer opened in
    // its tree, its rows in the list (and its branch opened when asked).
    void OpenExplorerFolder(const QString& folder, bool branch = false)
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        Open({"Zyvanth"});
        Open({"Zyvanth", "Halvos Explorer"});
        Open({"Zyvanth", "Halvos Explorer", folder}, branch);
    }
    // Zyvanth → Halvos Explorer → Work management opened, then the work list under it.
    void OpenWorkList(const QString& list)
    {
        OpenExplorerFolder(kWorkManagement.back(), true);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<QString> path = kWorkManagement;
        path.push_back(list);
        Open(path, false);
    }
    // The component window launched, and Zyvanth → Halvos Explorer → Libraries opened in its tree.
    void OpenLibrariesFolder() { OpenExplorerFolder(kLibrariesFolder.back()); }
    // The opened folder's search names a library the host lacks: the window says so, and the
    // list, once idle, has no row of the folder class.
    template <class Folder> void ExpectMissingLibraryListsNothing(const CString& library)
    {
        const CString said = "Library '" + library + "' does not exist on ";
        EXPECT_TRUE(PumpUntil([&] { return m_window->GetErrorText().Find(said) >= 0; }, 30000))
            << m_window->GetErrorText().GetString();
        PumpUntil([&] { return !m_list->IsListBusy(); }, 30000);
        for (CFolder* row : m_list->GetFolderArray())
            EXPECT_EQ(dynamic_cast<Folder*>(row), nullptr) << row->GetValue(0).GetString();
    }
    // The data view has as many rows as the host counts in the file.
    void ExpectHostRows(CVantrelDataView& view, const CString& file)
    {
        LookupRows rows;
        ASSERT_TRUE(
            RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM " + file, {}, 10, m_window.get(), rows));
        EXPECT_EQ(QString::number(Model(view)->rowCount()), CString(rows.Value(0, "N")).Trim().Q());
    }
    // Zyvanth → Halvos Explorer → Libraries, then the library's objects by a double click.
    void OpenLibraryObjects(const CString& library)
    {
        OpenLibrariesFolder();
        ASSERT_FALSE(HasFatalFailure());
        const int row = RowNamed<CFolderBaseLib>(library);
        ASSERT_GE(row, 0);
        DoubleClickRow(row);
    }
    // The library's objects shown, and the object's row found and clicked; -1 when it is not listed.
    int ClickObjectRow(const CString& library, const CString& object)
    {
        OpenLibraryObjects(library);
        if (HasFatalFailure())
            return -1;
        const int row = RowNamed<CFolderBaseObject>(object);
        if (row >= 0)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        return row;
    }
    // The library's objects shown, and the object opened by a double click on its row.
    void OpenObject(const CString& library, const CString& object)
    {
        OpenLibraryObjects(library);
        ASSERT_FALSE(HasFatalFailure());
        const int row = RowNamed<CFolderBaseObject>(object);
        ASSERT_GE(row, 0);
        DoubleClickRow(row);
    }
    // The report window's data view once its list is no longer busy; null, with the failure
    // noted, when no window or view came or the list stays busy.
    CVantrelDataView* LoadedDataView(CVantrelSQLChildWnd* report)
    {
        if (!report)
        {
            ADD_FAILURE() << "no report window: " << m_window->GetErrorText().GetString() << "\n"
                          << Logged().right(4000).toStdString();
            return nullptr;
        }
        CVantrelDataView* view = report->GetDataView();
        if (!view)
        {
            ADD_FAILURE() << "the report window has no data view";
            return nullptr;
        }
        if (!PumpUntil([&] { return !view->IsListBusy(); }, 30000))
        {
            ADD_FAILURE() << "the data view stays busy";
            return nullptr;
        }
        return view;
    }
    // "NUMBER/USER/NAME STATE STATUS" of every lock of the host's lock view that meets the
    // condition, sorted.
    QStringList HostLocks(const CString& condition)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT JOB_NAME, LOCK_STATE, LOCK_STATUS FROM QSYS2/OBJECT_LOCK_INFO WHERE " + condition, {},
            1000, m_window.get(), rows));
        QStringList locks;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            locks << CString(rows.Value(i, "JOB_NAME")).Trim().Q() + " " +
                         CString(rows.Value(i, "LOCK_STATE")).Trim().Q() + " " +
                         CString(rows.Value(i, "LOCK_STATUS")).Trim().Q();
        locks.sort();
        return locks;
    }
    // The host's objects of the library named so: "LIB/NAME TYPE", sorted.
    QStringList HostObjects(const std::vector<CString>& libraries, const CString& name)
    {
        QStringList found;
        for (const CString& library : libraries)
        {
            LookupRows rows;
            EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                    "SELECT OBJNAME, OBJTYPE FROM TABLE(QSYS2.OBJECT_STATISTICS(" +
                                                        SqlLiteral(library) + ", '*ALL')) X WHERE OBJNAME = " +
                                                        SqlLiteral(name),
                                                    {}, 1000, m_window.get(), rows));
            for (size_t i = 0; i < rows.rows.size(); ++i)
                found << library.Q() + "/" + CString(rows.Value(i, "OBJNAME")).Trim().Q() + " " +
                             CString(rows.Value(i, "OBJTYPE")).Trim().Q();
        }
        found.sort();
        return found;
    }
    // "FILE NUMBER/USER/NAME SPLNBR" of each spooled file of the host's output queue, sorted.
    QStringList HostQueueEntries(const CString& library, const CString& queue)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT SPOOLED_FILE_NAME, JOB_NAME, FILE_NUMBER FROM TABLE(QSYS2.OUTPUT_QUEUE_ENTRIES(" +
                SqlLiteral(library) + ", " + SqlLiteral(queue) + ", '*NO')) X",
            {}, 1000, m_window.get(), rows));
        QStringList entries;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            entries << CString(rows.Value(i, "SPOOLED_FILE_NAME")).Trim().Q() + " " +
                           CString(rows.Value(i, "JOB_NAME")).Trim().Q() + " " +
                           CString(rows.Value(i, "FILE_NUMBER")).Trim().Q();
        entries.sort();
        return entries;
    }
    // The row deleted from its menu after the question, as the queue's only command: whether
    // it succeeded, with its text and the host's answer.
    bool DeleteRowFromMenu(int row, CString& command, CString& answer)
    {
        CRemoteCommandQueue::Install().Clear();
        EXPECT_TRUE(RemoveRowAnsweringDelete(row));
        const std::vector<bool> ran = DrainedQueue();
        if (ran.size() != 1)
            return false;
        const CommandInfo& info = CRemoteCommand::GetCommandInfoAt(0);
        command = info.m_strCommand;
        answer = info.m_strStatus + " " + info.m_strErrorText + " " + info.m_strCompleted;
        return ran.front();
    }
    // How many records the host lists in the save file; -1 when it lists none (empty or missing).
    int SaveFileRecords(const CString& library, const CString& name)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        UserSpaceList listed;
        CString padded = name;
        while (padded.GetLength() < 10)
            padded += " ";
        if (!session || !ListSaveFile_QSRLSAVF(session, listed, "SAVF0100", padded + library, "*ALL", "*ALL"))
            return -1;
        if (!listed.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, listed.m_strSpace);
        return listed.m_iCount;
    }
    // The names of the list's rows of that class, once it lists some.
    template <class Folder> QStringList RowNames()
    {
        QStringList names;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                names.clear();
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* row : m_list->GetFolderArray())
                    if (dynamic_cast<Folder*>(row))
                        names << row->GetValue(0).Q();
                return !names.isEmpty();
            },
            60000));
        return names;
    }
    // The rows selected by clicks, the command chosen from the last one's menu and the step
    // run on the dialog it opens; a dialog the step left up is cancelled.
    template <class Dialog>
    void ChooseOnRows(const std::vector<int>& rows, UINT command, const std::function<void(Dialog&)>& step)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows.front());
        for (size_t i = 1; i < rows.size(); ++i)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
        const auto ran = OnNextDialog<Dialog>(
            [step](Dialog& dialog)
            {
                step(dialog);
                if (IsUp(dialog))
                    ClickDialogControl(dialog, IDCANCEL);
            });
        ChooseFromRowMenu(rows.back(), command);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
        ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    }
};
