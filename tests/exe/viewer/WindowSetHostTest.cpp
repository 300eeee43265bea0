// A data viewer's window set saved to a ".zkm" file from its File menu and opened again
// from the main window's File menu, on the real main window signed on to a demo host.
#include "ReportWindowHostSuite.h"
#include "AppWndTestSupport.h"

#include "CFileDialogEx.h"
#include "ComponentDefinitions.h"
#include "ComponentTypes.h"
#include "FilterCriteria.h"
#include "FilterDialogRules.h"
#include "VantrelChangeParametersDlg.h"
#include "FramesResourceIds.h"
#include "MenuBarClick.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "WindowSetFile.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

struct ReportWindowHostSuiteAccess : ReportWindowHostSuite
{
    using ReportWindowHostSuite::SQLWindows;
};

namespace
{
struct Shown
{
    CString dump;
    int rows = 0;
};

std::vector<Shown> WindowsInTabOrder(CMainFrame& frame)
{
    std::vector<Shown> shown;
    for (CMDIChildWnd* child : frame.m_wndClientArea.GetChildrenInTabOrder())
        if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(child))
        {
            CVantrelDataView* view = window->GetDataView();
            if (view && view->GetDefinition())
                shown.push_back({view->GetDefinition()->DumpViewInfo(), view->GetListCtrl().GetItemCount()});
        }
    return shown;
}

bool Loaded(CMainFrame& frame, size_t windows)
{
    const std::vector<CVantrelSQLChildWnd*> sql = ReportWindowHostSuiteAccess::SQLWindows(frame);
    if (sql.size() != windows)
        return false;
    for (CVantrelSQLChildWnd* window : sql)
    {
        CVantrelDataView* view = window->GetDataView();
        if (!view || !view->GetManager() || view->IsListBusy() || view->GetListCtrl().GetItemCount() == 0)
            return false;
    }
    return true;
}

// The data viewer whose SQL windows, that many, all hold their rows; null after 30 s.
CMainFrame* ViewerWithLoaded(size_t windows)
{
    CMainFrame* found = nullptr;
    PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (Loaded(*viewer, windows))
                    found = viewer;
            return found != nullptr;
        },
        30000);
    return found;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The definition class of a component with entries of its own, as the job-wait reports'.
class OwnEntryDefinition : public CVantrelQueryDefinition
{
public:
    using CVantrelQueryDefinition::CVantrelQueryDefinition;
    CString DumpViewInfo() override
    {
        CVantrelQueryDefinition::DumpViewInfo();
        AddViewInfoField("m_strOwnEntry", m_strOwnEntry);
        return m_strViewInfo;
    }
    BOOL RestoreViewInfo(CString text) override
    {
        CVantrelQueryDefinition::RestoreViewInfo(text);
        m_strOwnEntry = GetViewInfoField("m_strOwnEntry");
        return TRUE;
    }
    CString m_strOwnEntry;
};

class WindowSetHostTest : public ReportWindowHostSuite
{
protected:
    void TearDown() override
    {
        RegisterComponentDefinition(GetComponentType("CS"), {});
        CFileDialogEx::SetHandler({});
        CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
        ReportWindowHostSuite::TearDown();
    }
    // The viewer closed, then the set file opened from the main window's File menu: the
    // viewer that shows its windows loaded, or null.
    CMainFrame* CloseAndReopen(CMainFrame& frame, const QString& path, size_t windows)
    {
        frame.DestroyWindow();
        if (!PumpUntil([&] { return ProgramTestApp().GetDataViewers().empty(); }))
            return nullptr;
        AnswerFileDialogs(path);
        if (!ClickMenuBarCommand(*m_window, "&File", ID_FRAME_OPEN_WINDOW_SET))
            return nullptr;
        return ViewerWithLoaded(windows);
    }
    // The same reports with the same rows, in the same tab order. The file's lines end in
    // CR LF, so a statement's own line breaks come back as LF.
    static void ExpectSameWindows(const std::vector<Shown>& again, const std::vector<Shown>& saved)
    {
        ASSERT_EQ(again.size(), saved.size());
        const auto lineFeeds = [](CString text)
        {
            text.Replace("\r\n", "\n");
            return text;
        };
        for (size_t n = 0; n < saved.size(); ++n)
        {
            EXPECT_EQ(lineFeeds(again[n].dump), lineFeeds(saved[n].dump)) << n;
            EXPECT_EQ(again[n].rows, saved[n].rows) << n;
        }
    }
    // The next file dialog answers with the path.
    static void AnswerFileDialogs(const QString& path, CString* defaultExt = nullptr)
    {
        CFileDialogEx::SetHandler(
            [path, defaultExt](CFileDialogEx& dialog)
            {
                if (defaultExt)
                    *defaultExt = dialog.GetDefaultExt();
                dialog.SetResult({CString(path)});
                return INT_PTR{IDOK};
            });
    }
};
} // namespace

TEST_F(WindowSetHostTest, TwoReportWindowsSavedToAFileOpenAgainInTabOrderWithTheirDefinitionsAndRows)
{
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(LoadedWindow(*frame), nullptr);
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    // The second keeps only one user's jobs, as a changed statement would.
    ASSERT_EQ(HandOver("3", -1,
                       [](CVantrelQueryDefinition& definition)
                       {
                           definition.m_strSQL.Replace("GROUP BY", "WHERE JBUSER = 'QUSER' GROUP BY");
                           definition.SetReportDesc("QUSER jobs by CPU");
                       }),
              frame);
    ASSERT_TRUE(PumpUntil([&] { return Loaded(*frame, 2); }, 30000));
    const std::vector<Shown> saved = WindowsInTabOrder(*frame);
    ASSERT_EQ(saved.size(), 2u) << "both windows have their tabs";
    ASSERT_NE(saved[0].rows, saved[1].rows);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("jobs.zkm");
    CString defaultExt;
    AnswerFileDialogs(path, &defaultExt);
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&File", ID_FRAME_SAVE_WINDOW_SET));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(defaultExt, ".zkm");
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes.startsWith("<<CVantrelDataViewerFrm_Start>>\r\n")) << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.endsWith("<<ENDOFVIEW>>\r\n<<CVantrelDataViewerFrm_End>>\r\n"));
    EXPECT_EQ(bytes.count("<<ENDOFVIEW>>\r\n"), 2);
    EXPECT_EQ(bytes.count("\r\r"), 0) << "line ends written once";

    CMainFrame* reopened = CloseAndReopen(*frame, path, 2);
    ASSERT_NE(reopened, nullptr);
    ExpectSameWindows(WindowsInTabOrder(*reopened), saved);
    EXPECT_EQ(FileBytes(path), bytes) << "the file is only read";

    // Damaged: the second window lost its statement and the end marker is gone. The
    // first window opens; the viewer's message line names the rest; the file is untouched.
    reopened->DestroyWindow();
    ASSERT_TRUE(PumpUntil([&] { return ProgramTestApp().GetDataViewers().empty(); }));
    const QString damagedPath = folder.filePath("damaged.zkm");
    QByteArray damaged = bytes;
    const qsizetype firstEnd = damaged.indexOf("<<ENDOFVIEW>>\r\n") + 15;
    damaged = damaged.left(firstEnd) + "<m_strSystemName=SIM>*;\r\n<<ENDOFVIEW>>\r\n";
    {
        QFile file(damagedPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    AnswerFileDialogs(damagedPath);
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&File", ID_FRAME_OPEN_WINDOW_SET));
    CMainFrame* partial = ViewerWithLoaded(1);
    ASSERT_NE(partial, nullptr);
    // The file lists the last tab first: the damaged second block was the first tab.
    ASSERT_EQ(WindowsInTabOrder(*partial).size(), 1u);
    EXPECT_EQ(WindowsInTabOrder(*partial)[0].dump, saved[1].dump);
    CString said;
    for (const CString& line : partial->GetMsgBar().GetHistory().Entries())
        said += line + "\n";
    EXPECT_NE(said.Find("window 2 cannot be rebuilt"), -1) << "numbered as the file lists them" << said.ToStdString();
    EXPECT_NE(said.Find("no end marker"), -1) << said.ToStdString();
    EXPECT_EQ(FileBytes(damagedPath), damaged);
}

TEST(WindowSetFileTest, DamagedFilesGiveWhatCanBeReadAndNameTheRest)
{
    struct Case
    {
        const char* text;
        size_t blocks;
        bool problem;
    };
    const Case cases[] = {
        {"<<CVantrelDataViewerFrm_Start>>\r\n<m_a=1>*;\r\n<<ENDOFVIEW>>\r\n<m_b=2>*;\r\n<<ENDOFVIEW>>\r\n"
         "<<CVantrelDataViewerFrm_End>>\r\n",
         2, false},
        {"<<CVantrelAppWnd_Start>>\n<m_a=1>*;\n<<ENDOFVIEW>>\n<<CVantrelAppWnd_End>>\n", 1, false},
        // Cut off inside the second window: the first still opens.
        {"<<CVantrelDataViewerFrm_Start>>\r\n<m_a=1>*;\r\n<<ENDOFVIEW>>\r\n<m_b=", 1, true},
        {"<<CVantrelDataViewerFrm_Start>>\r\n<m_a=1>*;\r\n<<ENDOFVIEW>>\r\n", 1, true},
        {"<<CVantrelDataViewerFrm_Start>>\r\n<<CVantrelDataViewerFrm_End>>\r\n", 0, false},
        // One report's bookmark text.
        {"<m_strSystemName=SIM>*;\r\n<m_strSQL=SELECT 1>*;", 1, false},
        {"not a window set", 0, true},
        {"", 0, true},
    };
    for (const Case& c : cases)
    {
        const CWindowSetFile file = ParseWindowSetFile(c.text);
        EXPECT_EQ(file.vecBlocks.size(), c.blocks) << c.text;
        EXPECT_EQ(!file.strProblem.IsEmpty(), c.problem) << c.text;
    }
    EXPECT_EQ(ParseWindowSetFile("<<CVantrelDataViewerFrm_Start>>\r\n<m_a=1>*;\r\n<<ENDOFVIEW>>\r\n").vecBlocks[0],
              "<m_a=1>*;");
}

TEST_F(WindowSetHostTest, ATableAFilteredOneAndOneWithChangedParametersComeBackAsSaved)
{
    // The parameters dialog of the third report is answered once, with "QZDA"; a window
    // set that asked again on reopening would be answered with Cancel and counted.
    int asked = 0;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         auto* dialog =
                             dynamic_cast<CVantrelChangeParametersDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                         if (!dialog || !dialog->m_bInitDone || !dialog->IsWindowVisible())
                             return;
                         QWidget* button = dialog->GetDlgItem(++asked == 1 ? IDOK : IDCANCEL)->GetWidget();
                         if (asked == 1)
                         {
                             QWidget* edit = dialog->GetDlgItem(2732)->GetWidget();
                             edit->setFocus();
                             QTest::keyClicks(edit, "QZDA");
                         }
                         QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                     });
    answer.start();
    CVantrelDataViewerFrm* frame = HandOver("3");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(LoadedWindow(*frame), nullptr);
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    ASSERT_EQ(HandOver("3", -1,
                       [](CVantrelQueryDefinition& definition)
                       {
                           CFilterCriteria filter;
                           filter.m_strFieldName = "JBUSER";
                           filter.m_strOperator = "=";
                           filter.m_strValue = "'QUSER'";
                           definition.AddFilter(filter);
                           // As the filter dialog's OK stores it.
                           FilterDialogRules::StoreFilteredSQL(definition);
                           definition.SetReportDesc("Filtered jobs by CPU");
                       }),
              frame);
    ASSERT_EQ(HandOver("21", -1, [](CVantrelQueryDefinition& d) { d.m_iJobSumFilterMode = 2; }), frame);
    ASSERT_TRUE(PumpUntil([&] { return Loaded(*frame, 3); }, 30000)) << [&]
    {
        std::string text = frame->m_strNotice.ToStdString();
        for (CVantrelSQLChildWnd* window : ReportWindowHostSuiteAccess::SQLWindows(*frame))
            text += "\n" + std::to_string(window->GetDataView()->GetListCtrl().GetItemCount()) + " " +
                    window->GetDefinition()->m_strSQL.ToStdString();
        return text;
    }();
    ASSERT_EQ(asked, 1);
    const std::vector<Shown> saved = WindowsInTabOrder(*frame);
    ASSERT_EQ(saved.size(), 3u);
    ASSERT_NE(saved[0].rows, saved[1].rows) << "the filter keeps fewer rows";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("three.zkm");
    AnswerFileDialogs(path);
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&File", ID_FRAME_SAVE_WINDOW_SET));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(FileBytes(path).count("<<ENDOFVIEW>>\r\n"), 3);
    CMainFrame* reopened = CloseAndReopen(*frame, path, 3);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(asked, 1) << "the changed parameters came back with the set";
    ExpectSameWindows(WindowsInTabOrder(*reopened), saved);
}

TEST_F(WindowSetHostTest, AWindowOfAComponentWithItsOwnDefinitionClassComesBackAsThatClassWithItsEntries)
{
    RegisterComponentDefinition(GetComponentType("CS"), [] { return new OwnEntryDefinition(); });
    CVantrelDataViewerFrm* frame = HandOver(
        "3", 0,
        [](CVantrelQueryDefinition& definition)
        { static_cast<OwnEntryDefinition&>(definition).m_strOwnEntry = "QUSER/012345"; },
        [] { return new OwnEntryDefinition(kSystem, "", "", ""); });
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Loaded(*frame, 1); }, 30000));
    const std::vector<Shown> saved = WindowsInTabOrder(*frame);
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_NE(saved[0].dump.Find("<m_strOwnEntry=QUSER/012345>*;"), -1);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("own.zkm");
    AnswerFileDialogs(path);
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&File", ID_FRAME_SAVE_WINDOW_SET));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }));
    CMainFrame* reopened = CloseAndReopen(*frame, path, 1);
    ASSERT_NE(reopened, nullptr);
    const std::vector<CVantrelSQLChildWnd*> windows = ReportWindowHostSuiteAccess::SQLWindows(*reopened);
    ASSERT_EQ(windows.size(), 1u);
    auto* own = dynamic_cast<OwnEntryDefinition*>(windows[0]->GetDataView()->GetDefinition());
    ASSERT_NE(own, nullptr) << "rebuilt as the component's class";
    EXPECT_EQ(own->m_strOwnEntry, "QUSER/012345");
    ExpectSameWindows(WindowsInTabOrder(*reopened), saved);
}
