// A job-wait collection's report set on the real main window and the demo host: the
// collection's row menu opens the report generator, a table and a graph are added by
// clicks and OK starts the run; the pictures, the page and its PDF are written into the
// report folder, and the host makes the set's IFS directories.
#include "ComponentWindowUserPath.h"

#include "CButton.h"
#include "ChildProcess.h"
#include "CCommandLineInfo.h"
#include "ComboDropDown.h"
#include "HostedWizardSteps.h"

#include "CoreMessages.h"

#include "FolderCollection.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "HostApi.h"
#include "JobWait.h"
#include "Minor.h"
#include "MessageBarYes.h"
#include "NumberReleaseText.h"
#include "OpenedDocuments.h"
#include "PreferencesIds.h"
#include "ProcessRights.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "ReportGenerationRun.h"
#include "ReportGeneratorIds.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "Shell.h"
#include "SystemCache.h"
#include "TaskRunner.h"
#include "TaskScheduler.h"
#include "TemporaryTaskStore.h"
#include "VantrelPaths.h"
#include "VantrelTasksDlg.h"
#include "VantrelGraphWnd.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelPreferencesPageReport.h"
#include "VantrelPreferencesSheet.h"
#include "VantrelReportGeneratorDlg.h"
#include "VorskTreeView.h"
#include "SourcePath.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <set>

namespace
{
class ReportGenerationUserPathTest : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    ReportGenerationUserPathTest() : ComponentWindowUserPath(1) {}
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoMonitorCollections = true;
        // The host's own FTP server takes the set's files, signed on as the session's profile.
        options.ftpServer = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        // The workbench answers as a process of a user who is not root: the PDF, Schedule and
        // Tasks need no rights.
        SetProcessElevatedCheck([] { return false; });
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        CReportGenerationRun::Install();
        CVantrelPreferencesSheet::Install();
        CRemoteCommandQueue::Install().Clear();
        ASSERT_TRUE(m_reports.isValid());
        CVantrelPreferences::SetString("RGReportDir", CString(m_reports.path()), FALSE);
        CVantrelPreferences::SetString("RGPages", "3", FALSE);
        CVantrelPreferences::SetInt("RGUpload", 1, FALSE);
        CVantrelPreferences::SetInt("RGPDF", 1, FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning.load(); }, 60000);
        CRemoteCommandQueue::Install().Clear();
        ReportGenerationLink().Set(nullptr);
        ComponentWindowUserPath::TearDown();
        SetCanScheduleAndPrintPdfCheck(nullptr);
        SetProcessElevatedCheck(nullptr);
    }

    // The list's row of the collection, once the monitor M lists it.
    int ShowMonitorCollection(const CString& name)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return -1;
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        Open({root, "Monitors"});
        const QString monitor = ChildNamed({root, "Monitors"}, "M");
        Open({root, "Monitors", monitor}, false);
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = -1;
                const QStringList names = ListedNames();
                for (int i = 0; i < names.size(); ++i)
                    if (names[i] == name.Q())
                        row = i;
                return row >= 0;
            },
            30000))
            << Logged().right(2000).toStdString();
        return row;
    }

    // The first Available row whose id lies in the range (and whose description is the one
    // given), clicked and added.
    static int AddFirstInRange(CVantrelReportGeneratorDlg& dialog, int first, int last, const QString& description = {})
    {
        CListCtrl& available = dialog.m_wndAvailable;
        for (int row = 0; row < available.GetItemCount(); ++row)
        {
            const int id = static_cast<int>(available.GetItemData(row));
            if (id < first || id > last || (!description.isEmpty() && available.GetItemText(row, 0).Q() != description))
                continue;
            ListRowMouse::ClickRow(available, row);
            ClickDialogControl(dialog, ReportGeneratorIds::kAddSelected);
            return id;
        }
        return 0;
    }

    // The row's "Generate reports..." chosen from its menu, the step applied in the dialog, and
    // the run waited for until it opened its page; whether the dialog came.
    bool GenerateFromRow(int row, OpenedDocuments& opened, const std::function<void(CVantrelReportGeneratorDlg&)>& step)
    {
        bool stepped = false;
        return AnswerModalDuring<CVantrelReportGeneratorDlg>(
            [&](CVantrelReportGeneratorDlg& dialog)
            {
                stepped = true;
                step(dialog);
            },
            [&]
            {
                ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
                ChooseFromPopupWhenShown(33267);
                RightClickRow(row);
                PumpUntil([&] { return stepped && !g_bGeneratingReports.load() && !opened.m_vecOpened.empty(); },
                          240000);
            },
            [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; });
    }

    // The library's list of collections beside the tree, and the collection's row in it.
    int ShowLibraryCollection(const CString& library, const CString& name)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return -1;
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        Open({root, "Libraries"});
        Open({root, "Libraries", ChildNamed({root, "Libraries"}, library)}, false);
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = static_cast<int>(ListedNames().indexOf(name.Q()));
                return row >= 0;
            },
            30000))
            << Logged().right(2000).toStdString();
        return row;
    }

    // The row's "Generate reports..." by its menu, with the run after the collection's own
    // selection and names replaced: prepare sees the run's start, then the reports of the
    // ids go without the dialog. Whether the run ended.
    bool GenerateIdsFromRow(int row, const std::vector<int>& ids,
                            const std::function<void(const ReportGenerationStart&)>& prepare = nullptr)
    {
        bool ran = false;
        ReportGenerationLink().Set(
            [&](CFolderCollection& folder, const ReportGenerationStart& start)
            {
                m_strSet = start.setName;
                if (prepare)
                    prepare(start);
                const BOOL result = CReportGenerationRun(folder, start).Generate(ids);
                ran = true;
                return result;
            });
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(33267);
        RightClickRow(row);
        return PumpUntil([&] { return ran; }, 240000);
    }

    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }

    QString ReadFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The row's "Generate reports..." with the reports of these descriptions (by the id range)
    // added in the dialog and OK; their ids, 0 for one not offered.
    std::vector<int> GenerateByDescription(int row, int first, int last, const QStringList& descriptions)
    {
        OpenedDocuments opened;
        std::vector<int> ids;
        const bool answered = GenerateFromRow(row, opened,
                                              [&](CVantrelReportGeneratorDlg& dialog)
                                              {
                                                  for (const QString& description : descriptions)
                                                      ids.push_back(AddFirstInRange(dialog, first, last, description));
                                                  ClickDialogControl(dialog, IDOK);
                                              });
        EXPECT_TRUE(answered) << Logged().right(2000).toStdString();
        ids.resize(static_cast<size_t>(descriptions.size()), 0);
        return ids;
    }

    // The row's "Generate reports...", then the dialog's Configure clicked and the step
    // applied to the preferences sheet it opens; the dialog is cancelled afterwards, unless
    // then is given, which applies to it instead. Whether the sheet came.
    bool ConfigureFromRow(int row, const std::function<void(CVantrelPreferencesSheet&)>& step,
                          const std::function<void(CVantrelReportGeneratorDlg&)>& then = nullptr)
    {
        OpenedDocuments opened;
        bool configured = false;
        bool stepped = false;
        const auto inDialog = [&](CVantrelReportGeneratorDlg& dialog)
        {
            configured = AnswerModalDuring<CVantrelPreferencesSheet>(
                step, [&] { ClickDialogControl(dialog, ReportGeneratorIds::kConfigure); },
                [](CVantrelPreferencesSheet& sheet) { return sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex)->GetSafeHwnd() != nullptr; });
            if (then)
                then(dialog);
            stepped = true;
        };
        const bool shown = AnswerModalDuring<CVantrelReportGeneratorDlg>(
            inDialog,
            [&]
            {
                ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
                ChooseFromPopupWhenShown(33267);
                RightClickRow(row);
                PumpUntil(
                    [&] { return stepped && (!then || (!g_bGeneratingReports.load() && !opened.m_vecOpened.empty())); },
                    240000);
            },
            [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; });
        return shown && configured;
    }

    // Types the text into the page's edit with the keyboard, replacing what it held.
    static void TypeIntoPage(CWnd& page, int id, const QString& text)
    {
        QWidget* edit = page.GetDlgItem(id)->GetWidget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    static QString PageText(CWnd& page, int id)
    {
        CString text;
        page.GetDlgItem(id)->GetWindowText(text);
        return text.Q();
    }

    static bool PageShows(CWnd& page, int id)
    {
        CWnd* control = page.GetDlgItem(id);
        return control && control->IsWindowVisible();
    }

    // Clicks the page's message-bar button once the bar shows it.
    static void ClickBarButtonWhenShown(CWnd& page, int id)
    {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, &page, id]
                         {
                             CWnd* button = page.GetSafeHwnd() ? page.GetDlgItem(id) : nullptr;
                             if (!button || !button->IsWindowVisible())
                                 return;
                             poll->stop();
                             poll->deleteLater();
                             QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
                         });
        poll->start(20);
    }

    // The run's one page, and its set name.
    QString OnlyPage(QString& set) const
    {
        const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files);
        EXPECT_EQ(pages.size(), 1) << QDir(m_reports.path()).entryList().join(" | ").toStdString();
        if (pages.size() != 1)
            return {};
        set = pages.front().left(pages.front().size() - 5);
        return ReadFile(m_reports.filePath(pages.front()));
    }

    // The queue's records, a line each, for failure messages.
    static std::string QueueText()
    {
        std::string text;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            text += "\n" + info.m_strCommand.ToStdString() + " -> " + info.m_strStatus.ToStdString() + " " +
                    info.m_strErrorText.ToStdString();
        }
        return text;
    }

    // The row's "Generate reports..." with the step applied in the dialog; whether the
    // dialog came. The run is waited for until the step is done and the dialog closed.
    bool InGeneratorFromRow(int row, const std::function<void(CVantrelReportGeneratorDlg&)>& step)
    {
        bool stepped = false;
        bool shown = false;
        const bool answered = AnswerModalDuring<CVantrelReportGeneratorDlg>(
            [&](CVantrelReportGeneratorDlg& dialog)
            {
                shown = true;
                step(dialog);
                stepped = true;
            },
            [&]
            {
                ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
                ChooseFromPopupWhenShown(33267);
                RightClickRow(row);
                PumpUntil([&] { return stepped && !g_bGeneratingReports.load(); }, 240000);
            },
            [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; });
        return answered && shown;
    }

    // The list's name typed into the dialog's list box, replacing what it held.
    static void TypeListName(CVantrelReportGeneratorDlg& dialog, const QString& name)
    {
        QComboBox* names = ComboDropDown::Box(dialog, ReportGeneratorIds::kListName);
        ASSERT_NE(names, nullptr);
        names->setFocus();
        QTest::keyClick(names, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(names, name);
    }

    static bool Checked(CWnd& dialog, int id)
    {
        auto* box = dynamic_cast<CButton*>(dialog.GetDlgItem(id));
        return box && box->GetCheck() == BST_CHECKED;
    }

    static QString ControlText(CWnd& dialog, int id)
    {
        CString text;
        if (CWnd* control = dialog.GetDlgItem(id))
            control->GetWindowText(text);
        return text.Q();
    }

    static QStringList TaskRows(CVantrelTasksDlg& tasks, int column)
    {
        QStringList rows;
        for (int i = 0; i < tasks.m_wndTasks.GetItemCount(); ++i)
            rows << tasks.m_wndTasks.GetItemText(i, column).Q();
        return rows;
    }

    QTemporaryDir m_reports;
    // The set name of the last run started through GenerateIdsFromRow.
    CString m_strSet;
};
} // namespace

TEST_F(ReportGenerationUserPathTest, ATableAndAGraphChosenInTheDialogGiveTheirPicturesAndThePage)
{
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    OpenedDocuments opened;
    int table = 0;
    int graph = 0;
    QStringList included;
    bool shown = false;
    const bool answered = GenerateFromRow(row, opened,
                                          [&](CVantrelReportGeneratorDlg& dialog)
                                          {
                                              shown = true;
                                              table = AddFirstInRange(dialog, 49000, 56899);
                                              graph = AddFirstInRange(dialog, 40000, 48999, "Longest waits");
                                              for (int i = 0; i < dialog.m_wndIncluded.GetItemCount(); ++i)
                                                  included << dialog.m_wndIncluded.GetItemText(i, 0).Q();
                                              ClickDialogControl(dialog, IDOK);
                                          });
    ASSERT_TRUE(answered) << "the row menu's Generate reports opened the dialog\n"
                          << Logged().right(2000).toStdString();
    ASSERT_NE(table, 0) << "the dialog offers the collection's tables";
    ASSERT_NE(graph, 0) << "the dialog offers the collection's graphs";
    EXPECT_EQ(included.size(), 2);
    ASSERT_FALSE(opened.m_vecOpened.empty()) << Logged().right(3000).toStdString();

    // One row selected: the name part is the collection's name and "_".
    const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << QDir(m_reports.path()).entryList().join(" | ").toStdString();
    const QString page = pages.front();
    const QString set = page.left(page.size() - 5);
    EXPECT_TRUE(set.endsWith(QString("_VK_%1 VKDATA1 M007_").arg(kSystem), Qt::CaseInsensitive)) << set.toStdString();
    const QString html = ReadFile(m_reports.filePath(page));
    EXPECT_TRUE(html.startsWith("<HTML>\n<head><style>\nimg { width: 1000px; height: auto; } \n"))
        << html.left(200).toStdString();
    EXPECT_TRUE(html.contains("(VK) " + QString(kSystem) + ", VKDATA1 (M007)<BR></H3></TH></TR>", Qt::CaseInsensitive));
    EXPECT_TRUE(html.contains("<TH>Collection</TH><TH>Creation settings</TH><TH>Definition</TH><TR><TD>M007</TD>"));
    EXPECT_TRUE(html.contains("<B>System information:</B><BR>"));
    EXPECT_TRUE(html.endsWith("</BODY></HTML>"));
    // Both reports in the dialog's order, each with its first picture under its base name.
    const qsizetype tableAt = html.indexOf(QString("<img src=\"%1%2\">").arg(set, QString("1_VK%1_0.jpg").arg(table)));
    EXPECT_GE(tableAt, 0) << Logged().right(5000).toStdString();
    EXPECT_GT(html.indexOf(QString("<img src=\"%1%2\">").arg(set, QString("1_VK%1_0.jpg").arg(graph))), tableAt)
        << html.mid(static_cast<int>(tableAt)).toStdString() << Logged().right(60000).toStdString();
    EXPECT_TRUE(html.contains("<B>" + included[0].toHtmlEscaped() + "</B><BR>") ||
                html.contains(included[0].toHtmlEscaped()))
        << included[0].toStdString();

    // Every picture the page names is a JPEG in the folder; the table's further pages are
    // named by its id alone.
    const QRegularExpression images("<img src=\"([^\"]+)\">");
    QStringList named;
    for (auto match = images.globalMatch(html); match.hasNext();)
        named << match.next().captured(1);
    ASSERT_GE(named.size(), 2);
    // Each picture shows what its window drew: the graph its bars in their colour across the
    // plot, the table its text; the two reports' first pictures differ.
    std::set<QByteArray> contents;
    for (const QString& name : named)
    {
        QImage picture(m_reports.filePath(name), "JPG");
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_GE(picture.width(), 900) << name.toStdString() << " of a viewer at least 1024 wide";
        QFile file(m_reports.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (name.endsWith("_0.jpg"))
        {
            EXPECT_TRUE(contents.insert(file.readAll()).second) << name.toStdString() << " repeats another report's";
        }
        int colouredColumns = 0;
        int darkPixels = 0;
        for (int x = 0; x < picture.width(); ++x)
        {
            bool coloured = false;
            for (int y = 0; y < picture.height(); ++y)
            {
                const QColor pixel = picture.pixelColor(x, y);
                coloured = coloured || (pixel.hsvSaturation() > 150 && pixel.value() > 100);
                darkPixels += pixel.value() < 80 ? 1 : 0;
            }
            colouredColumns += coloured ? 1 : 0;
        }
        if (name.contains(QString("VK%1_").arg(graph)))
            EXPECT_GT(colouredColumns, picture.width() * 3 / 10) << name.toStdString();
        else
            EXPECT_GT(darkPixels, 2000) << name.toStdString() << ": the table's text";
    }
    for (const QString& name : named.mid(1))
    {
        if (name.contains(QString("VK%1_").arg(table)) && !name.contains("_0.jpg"))
        {
            EXPECT_TRUE(name == QString("%1VK%2_1.jpg").arg(set).arg(table) ||
                        name == QString("%1VK%2_2.jpg").arg(set).arg(table))
                << name.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(m_reports.filePath(set + ".pdf"))) << Logged().right(2000).toStdString();

    // The run's Data Viewer is gone and the host made the set's directory.
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
    const QString hostSet = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/reports/" + set;
    EXPECT_TRUE(PumpUntil([&] { return QFileInfo(hostSet).isDir(); }, 60000)) << hostSet.toStdString() << QueueText();
    // Every picture and the page are queued for the upload, with their paths in the record.
    std::vector<CString> uploads;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        if (info.m_strCommand.Left(4) == "put ")
            uploads.push_back(info.m_strRemotePath);
    }
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back(), CString("/QKVD/UserData/Vantrel/reports/" + set + "/" + page));
    EXPECT_EQ(uploads.size(), static_cast<size_t>(named.size() + 1));
    // The host learned every file: read back from its IFS, byte for byte.
    named << page;
    for (const QString& name : named)
    {
        QFile local(m_reports.filePath(name));
        ASSERT_TRUE(local.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = local.readAll();
        const auto onHost = [&]
        {
            QFile file(hostSet + "/" + name);
            return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        };
        EXPECT_TRUE(PumpUntil(onHost, 60000)) << name.toStdString() << QueueText();
    }
}

// The Available list narrowed by typed text, a folder and a type, alone and together: each
// time the rows are those of the whole list that the filters keep, in its order, and the whole
// list comes back once they are cleared.
TEST_F(ReportGenerationUserPathTest, TheAvailableListNarrowsByTypedTextFolderAndTypeAndComesBackWhole)
{
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    struct Listed
    {
        QString description, folder, type;
        int id;
        bool operator==(const Listed&) const = default;
    };
    const auto rowsOf = [](CVantrelReportGeneratorDlg& dialog)
    {
        std::vector<Listed> rows;
        CListCtrl& list = dialog.m_wndAvailable;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back({list.GetItemText(i, 0).Q(), list.GetItemText(i, 1).Q(), list.GetItemText(i, 2).Q(),
                            static_cast<int>(list.GetItemData(i))});
        return rows;
    };
    const auto kept = [](const std::vector<Listed>& rows, const std::function<bool(const Listed&)>& keep)
    {
        std::vector<Listed> left;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(left), keep);
        return left;
    };
    const auto type = [](CVantrelReportGeneratorDlg& dialog, const QString& text)
    {
        QWidget* search = dialog.GetDlgItem(ReportGeneratorIds::kSearchText)->GetWidget();
        search->setFocus();
        QTest::keySequence(search, QKeySequence::SelectAll);
        QTest::keyClick(search, Qt::Key_Delete);
        QTest::keyClicks(search, text);
    };
    // The first part of a row's folder, where the folder filter looks.
    const auto topFolder = [](const Listed& listed) { return listed.folder.section(", ", 0, 0); };
    bool stepped = false;
    const bool answered = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            stepped = true;
            const std::vector<Listed> whole = rowsOf(dialog);
            ASSERT_GT(whole.size(), 10u);
            const auto isGraph = [](const Listed& listed)
            { return listed.type.contains("Graph") || listed.folder.contains("User-defined graph"); };
            ASSERT_FALSE(kept(whole, isGraph).empty());
            ASSERT_LT(kept(whole, isGraph).size(), whole.size());

            type(dialog, "wait");
            const auto waits = kept(whole, [](const Listed& listed) { return listed.description.contains("wait"); });
            ASSERT_FALSE(waits.empty());
            EXPECT_EQ(rowsOf(dialog), waits) << "typed text";

            const std::vector<CString> folders = ComboDropDown::DropDown(dialog, ReportGeneratorIds::kFolderFilter);
            ComboDropDown::CloseDropDown(dialog, ReportGeneratorIds::kFolderFilter);
            ASSERT_GE(folders.size(), 4u);
            const QString folder = folders[1].Q();
            ComboDropDown::Pick(dialog, ReportGeneratorIds::kFolderFilter, folders[1]);
            const auto inFolder = [&](const Listed& listed) { return topFolder(listed).contains(folder); };
            EXPECT_EQ(rowsOf(dialog), kept(waits, inFolder)) << "typed text in " << folder.toStdString();
            type(dialog, "");
            ASSERT_FALSE(kept(whole, inFolder).empty());
            EXPECT_EQ(rowsOf(dialog), kept(whole, inFolder)) << "folder " << folder.toStdString();

            ComboDropDown::Pick(dialog, ReportGeneratorIds::kFolderFilter, "All folders");
            ComboDropDown::Pick(dialog, ReportGeneratorIds::kTypeFilter, "Graphs only");
            EXPECT_EQ(rowsOf(dialog), kept(whole, isGraph)) << "graphs only";
            type(dialog, "wait");
            EXPECT_EQ(rowsOf(dialog), kept(waits, isGraph)) << "graphs with the typed text";

            type(dialog, "");
            ComboDropDown::Pick(dialog, ReportGeneratorIds::kTypeFilter, "All reports and graphs");
            EXPECT_EQ(rowsOf(dialog), whole) << "every filter cleared";
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromPopupWhenShown(33267);
            RightClickRow(row);
            PumpUntil([&] { return stepped; }, 60000);
        },
        [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; });
    ASSERT_TRUE(answered) << Logged().right(2000).toStdString();
}

TEST_F(ReportGenerationUserPathTest, TheCollectionsTreeItemGeneratesItsSetThroughTheTree)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Libraries"});
    const QString library = ChildNamed({root, "Libraries"}, "VKDATA1");
    Open({root, "Libraries", library});
    const std::vector<QString> path{root, "Libraries", library, "M007"};
    ASSERT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 30000));
    Open(path, false);
    ASSERT_NE(dynamic_cast<CFolderCollection*>(m_tree->GetSelectedFolder()), nullptr);
    OpenedDocuments opened;
    int table = 0;
    bool shown = false;
    const bool answered = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            shown = true;
            table = AddFirstInRange(dialog, 49000, 56899);
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ChooseFromPopupWhenShown(33267);
            RightClickTreeItem(path);
            PumpUntil([&] { return shown && !g_bGeneratingReports.load() && !opened.m_vecOpened.empty(); }, 240000);
        },
        [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; });
    ASSERT_TRUE(answered) << "the tree item's Generate reports opened the dialog";
    ASSERT_NE(table, 0);
    const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << Logged().right(3000).toStdString();
    const QString set = pages.front().left(pages.front().size() - 5);
    EXPECT_TRUE(set.contains(" VKDATA1 ")) << set.toStdString();
    const QString picture = QString("%1%2").arg(set, QString("1_VK%1_0.jpg").arg(table));
    EXPECT_TRUE(ReadFile(m_reports.filePath(pages.front())).contains("<img src=\"" + picture + "\">"));
    EXPECT_FALSE(QImage(m_reports.filePath(picture), "JPG").isNull()) << picture.toStdString();
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty()) << "the run's own Data Viewer is closed";
}

// "Generate reports..." of the job-wait monitor's menu, by a right click on M's row in the
// list of monitors: the run is over the collection M writes now, found on the host, the
// dialog offers that collection's reports and the page names it.
TEST_F(ReportGenerationUserPathTest, TheMonitorsGenerateReportsGivesThePageOfTheCollectionItWritesNow)
{
    const int row = ShowFolderRow("Monitors", "M");
    ASSERT_GE(row, 0);
    constexpr UINT kGenerateFromMonitor = 37519;
    OpenedDocuments opened;
    QStringList collections;
    int table = 0;
    bool shown = false;
    const bool answered = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            shown = true;
            for (int i = 0; i < dialog.m_wndCollections.GetItemCount(); ++i)
                collections << dialog.m_wndCollections.GetItemText(i, 0).Q() + "/" +
                                   dialog.m_wndCollections.GetItemText(i, 1).Q();
            table = AddFirstInRange(dialog, 49000, 56899);
            if (table != 0)
                ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromPopupWhenShown(kGenerateFromMonitor);
            RightClickRow(row);
            PumpUntil([&] { return shown && (table == 0 || (!g_bGeneratingReports.load() && !opened.m_vecOpened.empty())); },
                      240000);
        },
        [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndCollections.GetItemCount() > 0; });
    ASSERT_TRUE(answered) << "the monitor's menu opened the dialog with reports to choose\n"
                          << Logged().right(3000).toStdString();
    EXPECT_EQ(collections, QStringList({"VKDATA1/M007"}));
    ASSERT_NE(table, 0) << "the running collection's tables are offered";
    QString set;
    const QString html = OnlyPage(set);
    ASSERT_FALSE(html.isEmpty()) << Logged().right(3000).toStdString();
    EXPECT_TRUE(set.endsWith(QString("_VK_%1 VKDATA1 M007").arg(kSystem), Qt::CaseInsensitive)) << set.toStdString();
    EXPECT_TRUE(html.contains("(VK) " + QString(kSystem) + ", VKDATA1 (M007)<BR></H3></TH></TR>", Qt::CaseInsensitive))
        << html.left(1500).toStdString();
    const QString picture = QString("%1%2").arg(set, QString("1_VK%1_0.jpg").arg(table));
    EXPECT_TRUE(html.contains("<img src=\"" + picture + "\">")) << Logged().right(3000).toStdString();
    EXPECT_FALSE(QImage(m_reports.filePath(picture), "JPG").isNull()) << picture.toStdString();
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty()) << "the run's own Data Viewer is closed";
}

// The workstation watcher's "Generate reports..." on M's row: the dialog is over the month the
// watcher writes now, in QUSRSYS of the default system, alone.
TEST_F(ReportGenerationUserPathTest, TheWatchersGenerateReportsIsOverTheMonthTheWatcherWritesNow)
{
    InstallMinor();
    CSystemCache::SetDefaultSystem(kSystem, CString());
    const QDate today = QDate::currentDate();
    const CString month = CString::Formatted("%04d_%02d", today.year(), today.month());
    const CString table = "QUSRSYS/HSKLDTL_" + month;
    RunStatementOnDataManager(kSystem, "DROP TABLE " + table, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE " + table + " (APPNAME CHAR(20))", nullptr));
    const int row = ShowFolderRow("Monitors", "M");
    ASSERT_GE(row, 0);
    constexpr UINT kWatcherGenerate = 38398;
    QStringList collections;
    bool shown = false;
    const bool answered = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            shown = true;
            for (int i = 0; i < dialog.m_wndCollections.GetItemCount(); ++i)
                collections << dialog.m_wndCollections.GetItemText(i, 0).Q() + "/" +
                                   dialog.m_wndCollections.GetItemText(i, 1).Q();
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromPopupWhenShown(kWatcherGenerate);
            RightClickRow(row);
            PumpUntil([&] { return shown; }, 60000);
        });
    RunStatementOnDataManager(kSystem, "DROP TABLE " + table, nullptr);
    ASSERT_TRUE(answered) << Logged().right(3000).toStdString();
    EXPECT_EQ(collections, QStringList({"QUSRSYS/" + month.Q()}));
}

TEST_F(ReportGenerationUserPathTest, ClosingTheRunsDataViewerStopsTheRunWhichStillWritesItsPage)
{
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    OpenedDocuments opened;
    std::vector<int> tables;
    // Once the first picture is written, the analyst closes the run's Data Viewer.
    bool closed = false;
    QStringList picturesAtClose;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout,
                     [&]
                     {
                         if (closed || QDir(m_reports.path()).entryList({"*.jpg"}, QDir::Files).isEmpty())
                             return;
                         for (const auto& entry : ProgramTestApp().GetDataViewers())
                             if (QWidget* frame = entry.second->GetWidget())
                             {
                                 closed = true;
                                 picturesAtClose = QDir(m_reports.path()).entryList({"*.jpg"}, QDir::Files);
                                 frame->close();
                             }
                     });
    closer.start();
    ASSERT_TRUE(GenerateFromRow(row, opened,
                                [&](CVantrelReportGeneratorDlg& dialog)
                                {
                                    CListCtrl& available = dialog.m_wndAvailable;
                                    for (int i = 0; i < available.GetItemCount() && tables.size() < 2; ++i)
                                        if (const int id = static_cast<int>(available.GetItemData(i)); id >= 49000)
                                        {
                                            tables.push_back(id);
                                            ListRowMouse::ClickRow(available, i);
                                            ClickDialogControl(dialog, ReportGeneratorIds::kAddSelected);
                                        }
                                    ClickDialogControl(dialog, IDOK);
                                }))
        << Logged().right(2000).toStdString();
    closer.stop();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(closed);
    const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << "the stopped run still writes its page";
    const QString html = ReadFile(m_reports.filePath(pages.front()));
    EXPECT_TRUE(html.contains(QString("1_VK%1_0.jpg").arg(tables[0])));
    // On a loaded machine the second report may already be drawn when the viewer closes.
    if (!picturesAtClose.join(' ').contains(QString("VK%1_").arg(tables[1])))
    {
        EXPECT_FALSE(html.contains(QString("VK%1_").arg(tables[1]))) << "the second report was stopped";
    }
    EXPECT_TRUE(html.endsWith("</BODY></HTML>"));
    EXPECT_FALSE(g_bGeneratingReports.load());
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty()) << "the run closes its Data Viewer at its end";
}

namespace
{
// The golden page of a run, its set name written as "<SET>".
QString GoldenPage(const char* name)
{
    QFile file(QString::fromStdString(SourcePath(VANTREL_REPORTGEN_GOLDEN_DIR "/")) + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteGoldenWhenAsked(const char* name, const QString& text)
{
    if (qEnvironmentVariableIsEmpty("VANTREL_WRITE_GOLDEN"))
        return;
    QFile file(QString::fromStdString(SourcePath(VANTREL_REPORTGEN_GOLDEN_DIR "/")) + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}
} // namespace

TEST_F(ReportGenerationUserPathTest, AnIdBelow25000GivesItsEntryAndThePageMatchesItsGoldenWithTheHostsTextsEscaped)
{
    // The collection's description on the host holds markup.
    LookupRows before;
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/RGDESC FOR VKDATA1/QAPYVKRUNI(M007)", nullptr));
    ASSERT_TRUE(
        RunLookupQueryOnDataManager(kSystem, "SELECT COLLDESC FROM QGPL/RGDESC", {}, 10, m_window.get(), before));
    ASSERT_EQ(before.rows.size(), 1u);
    const CString original = before.Value(0, "COLLDESC");
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QGPL/RGDESC SET COLLDESC = '<b>Night</b> run'", nullptr));
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    const int row = ShowLibraryCollection("VKDATA1", "M007");
    if (row >= 0)
    {
        OpenedDocuments opened;
        EXPECT_TRUE(GenerateIdsFromRow(row, {24999}));
        const QString page = m_reports.filePath(m_strSet.Q() + ".html");
        // The page is opened, and nothing else was: the invalid id opened no report.
        EXPECT_EQ(opened.m_vecOpened, std::vector<CString>{CString("file://" + page)});
        QString html = ReadFile(page);
        EXPECT_TRUE(html.endsWith("<B>Error: Report ID 24999 invalid!</B><BR></BODY></HTML>"))
            << html.right(300).toStdString();
        EXPECT_TRUE(html.contains("&lt;b&gt;Night&lt;/b&gt; run")) << html.toStdString();
        EXPECT_FALSE(html.contains("<b>Night")) << html.toStdString();
        // The demo's collections lie at fixed distances before the host's start.
        html.replace(m_strSet.Q(), QStringLiteral("<SET>"));
        html.replace(QRegularExpression("\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{6}"),
                     QStringLiteral("<TIMESTAMP>"));
        html.replace(QRegularExpression("<TD>(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day</TD>"),
                     QStringLiteral("<TD><DAY></TD>"));
        WriteGoldenWhenAsked("page-invalid-id.html", html);
        EXPECT_EQ(html.toStdString(), GoldenPage("page-invalid-id.html").toStdString());
        EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
    }
    EXPECT_TRUE(
        RunStatementOnDataManager(kSystem, "UPDATE QGPL/RGDESC SET COLLDESC = " + SqlLiteral(original), nullptr));
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/RGDESC", nullptr));
}

TEST_F(ReportGenerationUserPathTest, APageThatCannotBeWrittenIsReportedAndNotOpenedWhileThePicturesStillGoToTheHost)
{
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    // A folder stands where the page would be written; the run itself is the real one.
    bool ran = false;
    ReportGenerationLink().Set(
        [&](CFolderCollection& folder, const ReportGenerationStart& start)
        {
            m_strSet = start.setName;
            QDir(m_reports.path()).mkdir(start.setName.Q() + ".html");
            const BOOL result = CReportGenerationRun(folder, start).Run();
            ran = true;
            return result;
        });
    OpenedDocuments opened;
    int table = 0;
    ASSERT_TRUE(AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            table = AddFirstInRange(dialog, 49000, 56899);
            if (table != 0)
                ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromPopupWhenShown(33267);
            RightClickRow(row);
            PumpUntil([&] { return ran; }, 240000);
        },
        [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndAvailable.GetItemCount() > 0; }));
    ASSERT_TRUE(ran);
    ASSERT_NE(table, 0);
    EXPECT_TRUE(opened.m_vecOpened.empty()) << opened.m_vecOpened.front().ToStdString();
    EXPECT_TRUE(Shown("Generate Reports - the page ")) << Logged().right(2000).toStdString();
    EXPECT_TRUE(Shown("could not be written."));

    // The first picture exists and is the one upload; the page that is not there is not sent.
    const QString picture = m_strSet.Q() + QString("1_VK%1_0.jpg").arg(table);
    ASSERT_FALSE(QImage(m_reports.filePath(picture), "JPG").isNull()) << picture.toStdString();
    std::vector<CString> uploads;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        if (info.m_strCommand.Left(4) == "put ")
            uploads.push_back(info.m_strRemotePath.Mid(info.m_strRemotePath.ReverseFind('/') + 1));
    }
    ASSERT_FALSE(uploads.empty()) << QueueText();
    EXPECT_EQ(uploads.front(), CString(picture));
    EXPECT_EQ(std::count(uploads.begin(), uploads.end(), CString(m_strSet + ".html")), 0);
    QFile local(m_reports.filePath(picture));
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    const QByteArray bytes = local.readAll();
    const QString hostFile = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/reports/" + m_strSet.Q() + "/" + picture;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            QFile file(hostFile);
            return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        },
        60000))
        << QueueText();
}

TEST_F(ReportGenerationUserPathTest, WithTransfersOffTheQuestionAnsweredYesByClicksGeneratesLocallyAndQueuesNothing)
{
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "DISABLED", FALSE);
    const int row = ShowLibraryCollection("VKDATA1", "M007");
    ASSERT_GE(row, 0);
    // The bar's later texts (the precreation's report) would replace the question.
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    QCoreApplication::sendPostedEvents();
    m_window->m_bAskInMessageBar = true;
    MessageBarYes yes(m_window->GetMsgBar(), "FTP use has been disabled to this system within Vantrel.  Files will "
                                             "not be sent to the IFS.  Continue anyway?");
    OpenedDocuments opened;
    const bool ran = GenerateIdsFromRow(row, {24999});
    yes.Stop();
    m_window->m_bAskInMessageBar = false;
    EXPECT_TRUE(yes.Clicked()) << m_window->GetMsgBar().GetMessageText().ToStdString();
    ASSERT_TRUE(ran) << Logged().right(2000).toStdString();
    const QString page = m_reports.filePath(m_strSet.Q() + ".html");
    EXPECT_TRUE(QFileInfo::exists(page));
    EXPECT_EQ(opened.m_vecOpened, std::vector<CString>{CString("file://" + page)});
    // No directory and no upload for the host.
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << QueueText();
}

TEST_F(ReportGenerationUserPathTest, AskedToMailThePdfTheRunSaysOnceThatItIsNotMailedAndWritesThePdf)
{
    CVantrelPreferences::SetInt("RGPDF", 1, FALSE);
    CVantrelPreferences::SetInt("RGEmail", 1, FALSE);
    CVantrelPreferences::SetString("RGEmailAddress", "analyst@example.com", FALSE);
    CVantrelPreferences::SetInt("RGUpload", 0, FALSE);
    const int row = ShowLibraryCollection("VKDATA1", "M007");
    ASSERT_GE(row, 0);
    OpenedDocuments opened;
    const bool ran = GenerateIdsFromRow(row, {24999});
    CVantrelPreferences::SetInt("RGEmail", 0, FALSE);
    CVantrelPreferences::SetString("RGEmailAddress", CString(), FALSE);
    ASSERT_TRUE(ran);
    const CString noMail =
        "Generate Reports - the PDF is not mailed: no mail program is available on this workstation.";
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), noMail), 1) << Logged().right(2000).toStdString();
    const QString pdf = m_reports.filePath(m_strSet.Q() + ".pdf");
    EXPECT_TRUE(QFileInfo::exists(pdf)) << Logged().right(2000).toStdString();
    EXPECT_EQ(opened.m_vecOpened, std::vector<CString>{CString("file://" + pdf)});
}

TEST_F(ReportGenerationUserPathTest, AGraphOfThreePagesWantedGivesItsFirstPictureAndPagesOneAndTwoOfASP1)
{
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    // Pages of a few bars, so that the graph has more than three of them.
    CVantrelPreferences::SetString("RGBarsPerPageHorz", "2", FALSE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", "2", FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    const int graph = GenerateByDescription(row, 40000, 48999, {"Longest waits"}).front();
    CVantrelPreferences::SetString("RGBarsPerPageHorz", "20", FALSE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", "288", FALSE);
    ASSERT_NE(graph, 0);
    QString set;
    const QString html = OnlyPage(set);
    ASSERT_FALSE(set.isEmpty());
    const QString base = set + QString("1_VK%1_0").arg(graph);
    qsizetype last = -1;
    for (const QString& suffix : {QString(), QString("_11"), QString("_21")})
    {
        const QString name = base + suffix + ".jpg";
        EXPECT_FALSE(QImage(m_reports.filePath(name), "JPG").isNull()) << name.toStdString();
        const qsizetype at = html.indexOf("<img src=\"" + name + "\">");
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
    EXPECT_FALSE(QFileInfo::exists(m_reports.filePath(base + "_31.jpg"))) << "three pages in all";
}

TEST_F(ReportGenerationUserPathTest, ATestRunListsCleanReportsAsOkAndWithDrillDownsOnTakesOnlyTheTablesFurtherPages)
{
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    CVantrelPreferences::SetInt("RGDebug", 1, FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    int table = 0;
    int graph = 0;
    QStringList titles;
    // Each run from the row's menu with the same table and graph; whether its page was opened.
    const auto generate = [&]
    {
        OpenedDocuments opened;
        return GenerateFromRow(row, opened,
                               [&](CVantrelReportGeneratorDlg& dialog)
                               {
                                   table = AddFirstInRange(dialog, 49000, 56899);
                                   graph = AddFirstInRange(dialog, 40000, 48999, "Longest waits");
                                   ClickDialogControl(dialog, IDOK);
                               }) &&
               !opened.m_vecOpened.empty();
    };
    const auto page = [&]
    {
        const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files, QDir::Time);
        return pages.isEmpty() ? QString() : ReadFile(m_reports.filePath(pages.front()));
    };
    const bool plain = generate();
    const QString listed = page();
    CVantrelPreferences::SetInt("RGGraphLvl2", 1, FALSE);
    for (const QString& name : QDir(m_reports.path()).entryList(QDir::Files))
        QFile::remove(m_reports.filePath(name));
    const bool drilled = generate();
    const QString withLevels = page();
    const QStringList pictures = QDir(m_reports.path()).entryList({"*.jpg"}, QDir::Files);
    CVantrelPreferences::SetInt("RGGraphLvl2", 0, FALSE);
    CVantrelPreferences::SetInt("RGDebug", 0, FALSE);
    ASSERT_TRUE(plain && drilled) << Logged().right(2000).toStdString();
    ASSERT_NE(table, 0);
    ASSERT_NE(graph, 0);

    // Both ran cleanly on a live connection: listed as OK, without a picture.
    const QRegularExpression ok("<B>([^<]+)</B>  ------ OK!<BR>");
    QStringList okTitles;
    for (auto match = ok.globalMatch(listed); match.hasNext();)
        okTitles << match.next().captured(1);
    EXPECT_EQ(okTitles.size(), 2) << listed.toStdString();
    EXPECT_FALSE(listed.contains("<img src=")) << listed.toStdString();

    // With drill-downs on the graph is still listed so; the table is not listed, and only its
    // further pages are photographed, from page 1 on.
    QStringList drilledTitles;
    for (auto match = ok.globalMatch(withLevels); match.hasNext();)
        drilledTitles << match.next().captured(1);
    ASSERT_EQ(drilledTitles.size(), 1) << withLevels.toStdString();
    EXPECT_TRUE(drilledTitles.front().endsWith("Longest waits")) << drilledTitles.front().toStdString();
    ASSERT_FALSE(pictures.isEmpty()) << withLevels.toStdString();
    for (const QString& name : pictures)
    {
        EXPECT_TRUE(name.endsWith(QString("VK%1_1.jpg").arg(table)) || name.endsWith(QString("VK%1_2.jpg").arg(table)))
            << name.toStdString();
        EXPECT_TRUE(withLevels.contains("<img src=\"" + name + "\">")) << name.toStdString();
    }
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}

TEST_F(ReportGenerationUserPathTest, ATestRunMarksAReportWhoseStatementStillAsksForInputInsteadOfItsPicture)
{
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    CVantrelPreferences::SetInt("RGDebug", 1, FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    const std::vector<int> ids = GenerateByDescription(
        row, 49000, 56899, {"Threads waiting longer than a chosen time", "Processor waits by interval and thread"});
    CVantrelPreferences::SetInt("RGDebug", 0, FALSE);
    const int asking = ids[0];
    ASSERT_NE(asking, 0) << "the dialog offers the table that asks for the least wait";
    ASSERT_NE(ids[1], 0);
    QString set;
    const QString html = OnlyPage(set);
    ASSERT_FALSE(set.isEmpty());

    // The report that still holds its marker is titled and marked, without a picture on the page.
    const QRegularExpression marked(
        "<B>([^<]*Threads waiting longer than a chosen time)</B><BR>Error: Report requires user input and cannot be "
        "used with this interface.<BR><BR>");
    EXPECT_TRUE(marked.match(html).hasMatch()) << html.toStdString();
    EXPECT_FALSE(html.contains(QString("<img src=\"%1%2\">").arg(set, QString("1_VK%1_0.jpg").arg(asking))))
        << html.toStdString();
    // The clean table is only listed.
    EXPECT_TRUE(
        QRegularExpression("<B>[^<]*Processor waits by interval and thread</B>  ------ OK!<BR>").match(html).hasMatch())
        << html.toStdString();
    EXPECT_FALSE(html.contains("thread</B><BR>Error:")) << html.toStdString();
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}

TEST_F(ReportGenerationUserPathTest, AGraphsDefaultDrillDownsOfLevelsTwoAndThreeAreOpenedAndPhotographed)
{
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    CVantrelPreferences::SetInt("RGGraphLvl2", 1, FALSE);
    CVantrelPreferences::SetInt("RGGraphLvl3", 1, FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    const int graph = GenerateByDescription(row, 40000, 48999, {"Lock waits by interval"}).front();
    CVantrelPreferences::SetInt("RGGraphLvl2", 0, FALSE);
    CVantrelPreferences::SetInt("RGGraphLvl3", 0, FALSE);
    ASSERT_NE(graph, 0);
    QString set;
    const QString html = OnlyPage(set);
    ASSERT_FALSE(set.isEmpty());
    const QString base = set + QString("1_VK%1_0").arg(graph);

    // The graph, then its level-2 and level-3 drill-downs, each titled by its window and
    // shown by the picture the page names.
    qsizetype last = -1;
    const std::pair<QString, QString> levels[] = {{QString(), "Lock waits by interval"},
                                                  {"_DefaultLvl2", "Lock waits of each thread"},
                                                  {"_DefaultLvl3", "Lock waits of each thread and interval"}};
    for (const auto& level : levels)
    {
        const QString name = base + level.first + ".jpg";
        EXPECT_FALSE(QImage(m_reports.filePath(name), "JPG").isNull()) << name.toStdString();
        const QRegularExpression entry("<B>[^<]*" + QRegularExpression::escape(level.second) + "</B><BR><img src=\"" +
                                       QRegularExpression::escape(name) + "\"><BR><BR>");
        const QRegularExpressionMatch match = entry.match(html);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString() << "\n" << html.toStdString();
        EXPECT_GT(match.capturedStart(), last) << name.toStdString();
        last = match.capturedStart();
    }
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}

TEST_F(ReportGenerationUserPathTest, ConfigureRefusesValuesOutOfRangeWritingNothingAndItsOKGivesTheNextRunItsPages)
{
    using namespace PreferencesIds;
    CVantrelPreferences::SetInt("RGPDF", 0, FALSE);
    // Pages of a few bars, so that the graph has more than two of them.
    CVantrelPreferences::SetString("RGBarsPerPageHorz", "2", FALSE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", "2", FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    QFile blocker(m_reports.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Refusal
    {
        int control;
        QString typed;
        QString message;
    };
    const Refusal refusals[] = {
        {kPages, "0", "The pages to capture value must be between 1 and 50."},
        {kPages, "51", "The pages to capture value must be between 1 and 50."},
        {kBarsVert, "5001", "The vertical bars per page value is not correct.  Enter a number between 1 and 5000."},
        {kBarsHorz, "301", "The horizontal bars per page value is not correct.  Enter a number between 1 and 300."},
        {kLegendPct, "51", "The default legend percent shown is not valid."},
        {kRepeat, "0", "The repeat option value must be between 1 and 9999."},
        {kRepeat, "10000", "The repeat option value must be between 1 and 9999."},
        {kReportDir, "   ", "The report directory is not valid."},
        {kIFSDir, "", "The IFS directory is not valid."},
        {kReportDir, m_reports.filePath("blocker/reports"),
         "The directory specified for the Report Generator cannot be used.\r\n\r\n"},
    };
    int graph = 0;
    QString shownPages;
    bool pageActive = false;
    const bool configured = ConfigureFromRow(
        row,
        [&](CVantrelPreferencesSheet& sheet)
        {
            CVantrelPreferencesPageReport& page = *sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex);
            pageActive = sheet.GetActivePage() == &page && sheet.GetActivePageNumber() == 16;
            shownPages = PageText(page, kPages);
            // A valid new value that must not be written while another field is refused.
            TypeIntoPage(page, kPages, "2 ");
            TypeIntoPage(page, kBarsVert, "12345");
            EXPECT_EQ(PageText(page, kBarsVert), "1234") << "four characters at most";
            TypeIntoPage(page, kBarsVert, "2");
            for (const Refusal& refusal : refusals)
            {
                SCOPED_TRACE(refusal.typed.toStdString());
                const QString before = PageText(page, refusal.control);
                TypeIntoPage(page, refusal.control, refusal.typed);
                ClickDialogControl(sheet, IDOK);
                EXPECT_TRUE(sheet.IsWindowVisible());
                EXPECT_TRUE(page.m_strLastMessage.Q().startsWith(refusal.message))
                    << page.m_strLastMessage.ToStdString();
                // The sheet's own focus child: the application's focus follows it only while
                // the sheet's window is the active one, which a loaded machine may delay.
                QWidget* field = page.GetDlgItem(refusal.control)->GetWidget();
                EXPECT_EQ(field->window()->focusWidget(), field);
                EXPECT_EQ(CVantrelPreferences::GetString("RGPages", "1").Q(), "3") << "nothing written";
                TypeIntoPage(page, refusal.control, refusal.control == kPages ? QString("2 ") : before);
            }
            ClickDialogControl(sheet, IDOK);
        },
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            graph = AddFirstInRange(dialog, 40000, 48999, "Longest waits");
            ClickDialogControl(dialog, IDOK);
        });
    const CString storedPages = CVantrelPreferences::GetString("RGPages", "1");
    CVantrelPreferences::SetString("RGBarsPerPageHorz", "20", FALSE);
    CVantrelPreferences::SetString("RGBarsPerPageVert", "288", FALSE);
    ASSERT_TRUE(configured) << Logged().right(2000).toStdString();
    EXPECT_TRUE(pageActive) << "the sheet opens on its Generate Reports page";
    EXPECT_EQ(shownPages, "3") << "the page shows the stored value";
    // OK stored the pages without their trailing blank, and the run took two pages of the graph.
    EXPECT_EQ(storedPages.Q(), "2");
    ASSERT_NE(graph, 0);
    QString set;
    const QString html = OnlyPage(set);
    ASSERT_FALSE(set.isEmpty());
    const QString base = set + QString("1_VK%1_0").arg(graph);
    EXPECT_TRUE(html.contains("<img src=\"" + base + "_11.jpg\">")) << html.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_reports.filePath(base + "_21.jpg"))) << "two pages in all";
}

TEST_F(ReportGenerationUserPathTest, ConfigureShowsTheMailBoxWithThePdfAndEmptiesTheReportFolderOnlyAfterYes)
{
    using namespace PreferencesIds;
    CVantrelPreferences::SetInt("RGPDF", 1, FALSE);
    CVantrelPreferences::SetInt("RGEmail", 1, FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    for (const char* name : {"a.jpg", "noextension"})
    {
        QFile file(m_reports.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(m_reports.path()).mkdir("kept"));
    // A link to a file outside the folder: emptying removes the link, never its target.
    QTemporaryDir outside;
    const QString target = outside.filePath("target.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    ASSERT_TRUE(QFile::link(target, m_reports.filePath("link.txt")));
    const auto files = [&] { return QDir(m_reports.path()).entryList(QDir::Files | QDir::System).size(); };
    const bool elevated = CanScheduleAndPrintPdf() != FALSE;
    bool mailShown = false, mailChecked = false, addressShown = false, mailAfterOff = true, addressAfterOff = true,
         mailAfterOn = false;
    qsizetype afterNo = -1, afterYes = -1;
    const bool configured = ConfigureFromRow(
        row,
        [&](CVantrelPreferencesSheet& sheet)
        {
            CVantrelPreferencesPageReport& page = *sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex);
            mailShown = PageShows(page, kEmail);
            mailChecked = page.IsDlgButtonChecked(kEmail) == static_cast<UINT>(BST_CHECKED);
            addressShown = PageShows(page, kEmailAddress);
            ClickDialogControl(page, kPDF);
            mailAfterOff = PageShows(page, kEmail);
            addressAfterOff = PageShows(page, kEmailAddress);
            ClickDialogControl(page, kPDF);
            mailAfterOn = PageShows(page, kEmail);

            ClickBarButtonWhenShown(page, ID_MESSAGE_BAR_NO);
            ClickDialogControl(page, kEmptyReportDir);
            afterNo = files();
            EXPECT_TRUE(page.m_strLastMessage.Q().startsWith("All files will be removed from directory "));
            ClickBarButtonWhenShown(page, ID_MESSAGE_BAR_YES);
            ClickDialogControl(page, kEmptyReportDir);
            afterYes = files();
        });
    CVantrelPreferences::SetInt("RGEmail", 0, FALSE);
    ASSERT_TRUE(configured) << Logged().right(2000).toStdString();
    // With the PDF on the mail box shows; mail needs the administrator: without, the box is
    // cleared and the address hidden.
    EXPECT_TRUE(mailShown);
    EXPECT_EQ(mailChecked, elevated);
    EXPECT_EQ(addressShown, elevated);
    EXPECT_FALSE(mailAfterOff) << "PDF off hides the mail box at once";
    EXPECT_FALSE(addressAfterOff);
    EXPECT_TRUE(mailAfterOn) << "PDF on shows it again";
    EXPECT_EQ(afterNo, 3) << "No deletes nothing";
    EXPECT_EQ(afterYes, 0) << "Yes deletes every file of the folder";
    EXPECT_TRUE(QFileInfo(m_reports.filePath("kept")).isDir()) << "its folders stay";
    EXPECT_FALSE(QFileInfo(m_reports.filePath("link.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target)) << "the link's target stays";
}

TEST_F(ReportGenerationUserPathTest, AReportTaskScheduledByClicksIsStoredWithItsProgramArgumentsAndTriggerAndTasksRemovesIt)
{
    const TemporaryTaskStore store;
    // Tasks of the folder that the list must leave as they are, or show as the store has them.
    taskschd::TaskFolder folder;
    ASSERT_TRUE(store.OpenFolder("\\Vantrel", folder));
    taskschd::TaskDefinition other;
    other.actions.push_back({"/usr/bin/true", ""});
    ASSERT_EQ(folder.RegisterTaskDefinition("MyReportGenerator", other, taskschd::TASK_CREATE,
                                            taskschd::TASK_LOGON_INTERACTIVE_TOKEN, ""),
              taskschd::kOk);
    taskschd::TaskDefinition off = other;
    off.enabled = false;
    ASSERT_EQ(folder.RegisterTaskDefinition("ReportGenerator_Off", off, taskschd::TASK_CREATE,
                                            taskschd::TASK_LOGON_INTERACTIVE_TOKEN, ""),
              taskschd::kOk);
    ASSERT_EQ(folder.RegisterTaskDefinition("ReportGenerator_Kept", other, taskschd::TASK_CREATE,
                                            taskschd::TASK_LOGON_INTERACTIVE_TOKEN,
                                            std::string("D:") + taskschd::kDenyDeleteToEveryone),
              taskschd::kOk);

    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    int table = 0;
    bool firstOn = false;
    QString afterCancel;
    bool newestAfterCancel = true;
    bool secondOn = true;
    QString scheduleText;
    bool newestShown = false;
    CString message;
    CString dateText;
    CString timeText;
    const bool answered = InGeneratorFromRow(
        row,
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            table = AddFirstInRange(dialog, 49000, 56899);
            TypeListName(dialog, "Night checks");
            // The first choice opens with scheduling on; cancelling keeps the run immediate.
            AnswerModalDuring<CSchedulingOptionsDlg>(
                [&](CSchedulingOptionsDlg& options)
                {
                    firstOn = Checked(options, IDC_SCHED_ENABLE);
                    ClickDialogControl(options, IDCANCEL);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kSchedule); });
            afterCancel = ControlText(dialog, ReportGeneratorIds::kScheduleText);
            newestAfterCancel = dialog.GetDlgItem(ReportGeneratorIds::kNewestCollection)->IsWindowVisible() != FALSE;
            AnswerModalDuring<CSchedulingOptionsDlg>(
                [&](CSchedulingOptionsDlg& options)
                {
                    secondOn = Checked(options, IDC_SCHED_ENABLE);
                    ClickDialogControl(options, IDC_SCHED_ENABLE);
                    ChooseRowByKeys(options.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kEvery3Hours);
                    ClickDialogControl(options, IDOK);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kSchedule); });
            scheduleText = ControlText(dialog, ReportGeneratorIds::kScheduleText);
            newestShown = dialog.GetDlgItem(ReportGeneratorIds::kNewestCollection)->IsWindowVisible() != FALSE;
            ClickDialogControl(dialog, ReportGeneratorIds::kNewestCollection);
            ClickDialogControl(dialog, IDOK);
            message = dialog.GetLastMessage();
            dateText = dialog.m_schedule.m_strDateText;
            timeText = dialog.m_schedule.m_strTimeText;
        });
    ASSERT_TRUE(answered) << Logged().right(3000).toStdString();
    ASSERT_NE(table, 0);
    EXPECT_TRUE(firstOn) << "the first choice opens with scheduling switched on";
    EXPECT_EQ(afterCancel, "Immediate");
    EXPECT_FALSE(newestAfterCancel) << "no newest-collection box without a schedule";
    EXPECT_FALSE(secondOn) << "the cancelled choice switched scheduling off";
    ASSERT_EQ(dateText.GetLength(), 6) << message.GetString();
    ASSERT_EQ(timeText.GetLength(), 4);
    const QString date = dateText.Q();
    const QString time = timeText.Q();
    EXPECT_EQ(scheduleText, QString("Every 3 hours starting %1/%2/%3 at nn%4")
                                .arg(date.left(2), date.mid(2, 2), date.mid(4, 2), time.mid(2, 2)));
    EXPECT_TRUE(newestShown);

    // The task is in the store under its name, with the workbench, its unattended start and
    // the chosen trigger; nothing was generated now.
    const std::string name = "ReportGenerator_Night checks_" + dateText.ToStdString() + "_" + timeText.ToStdString();
    taskschd::TaskDefinition stored;
    ASSERT_EQ(folder.GetDefinition(name, stored), taskschd::kOk) << message.GetString();
    ASSERT_EQ(stored.actions.size(), 1u);
    EXPECT_EQ(CString(stored.actions[0].path), CVantrelPaths::JoinPath(CVantrelPaths::ProgramDir(), "Vantrel"));
    EXPECT_EQ(QString::fromStdString(stored.actions[0].arguments).toUpper(),
              QString("\"reportgen[comp=VK,sys=%1,lib=VKDATA1,col=<newest>,listcoded=1,list=\"Night%20checks\"]\"")
                  .arg(kSystem)
                  .toUpper());
    EXPECT_NE(stored.actions[0].arguments.find("list=\"Night%20checks\""), std::string::npos);
    ASSERT_EQ(stored.triggers.size(), 1u);
    const taskschd::TaskTrigger& trigger = stored.triggers[0];
    EXPECT_EQ(trigger.type, taskschd::TASK_TRIGGER_DAILY);
    EXPECT_EQ(trigger.repetitionInterval, "PT3H");
    EXPECT_EQ(trigger.repetitionDuration, "P1D");
    EXPECT_EQ(stored.executionTimeLimit, "PT3H");
    const QString start = QString::fromStdString(trigger.startBoundary);
    EXPECT_TRUE(start.startsWith(QString("20%1-%2-%3T%4:%5:").arg(date.mid(4, 2), date.left(2), date.mid(2, 2),
                                                                    time.left(2), time.mid(2, 2))))
        << start.toStdString();
    EXPECT_EQ(message, CString("Task Scheduler entry " + name + " created and will run " + trigger.startBoundary));
    EXPECT_TRUE(PumpUntil([&] { return Shown(message); }, 10000)) << "the folder's message bar tells of the task";
    EXPECT_TRUE(QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files).isEmpty());

    // Tasks lists the program's tasks; Remove deletes the new one, Remove all every one the
    // store lets go.
    QStringList listed;
    QStringList enabled;
    QStringList lastRuns;
    QString parameters;
    bool removed = false;
    bool savedList = false;
    QStringList left;
    const bool reopened = InGeneratorFromRow(
        row,
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            savedList = dialog.m_wndListName.FindStringExact(-1, "Night checks") >= 0;
            AnswerModalDuring<CVantrelTasksDlg>(
                [&](CVantrelTasksDlg& tasks)
                {
                    listed = TaskRows(tasks, 0);
                    enabled = TaskRows(tasks, 5);
                    lastRuns = TaskRows(tasks, 4);
                    const int mine = static_cast<int>(listed.indexOf(QString::fromStdString(name)));
                    ASSERT_GE(mine, 0);
                    parameters = tasks.m_wndTasks.GetItemText(mine, 2).Q();
                    ListRowMouse::ClickRow(tasks.m_wndTasks, mine);
                    ClickDialogControl(tasks, ReportGeneratorIds::kRemove);
                    taskschd::TaskDefinition gone;
                    removed = folder.GetDefinition(name, gone) == taskschd::kFileNotFound &&
                              !TaskRows(tasks, 0).contains(QString::fromStdString(name));
                    ClickDialogControl(tasks, ReportGeneratorIds::kRemoveAll);
                    left = TaskRows(tasks, 0);
                    ClickDialogControl(tasks, IDOK);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kTasks); });
            ClickDialogControl(dialog, IDCANCEL);
        });
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(savedList) << "scheduling saved the list the task runs";
    EXPECT_EQ(listed, QStringList({"ReportGenerator_Kept", QString::fromStdString(name), "ReportGenerator_Off"}))
        << "MyReportGenerator does not begin with the prefix";
    EXPECT_EQ(enabled, QStringList({"1", "1", "0"}));
    EXPECT_EQ(lastRuns, QStringList({"Never", "Never", "Never"}));
    EXPECT_EQ(CString(parameters), CString(stored.actions[0].arguments));
    EXPECT_TRUE(removed) << "Remove deleted the selected task from the store and its row";
    EXPECT_EQ(left, QStringList({"ReportGenerator_Kept"})) << "the task the store refuses to delete keeps its row";
    std::vector<taskschd::RegisteredTask> inStore;
    ASSERT_EQ(folder.GetTasks(0, inStore), taskschd::kOk);
    std::vector<std::string> names;
    for (const taskschd::RegisteredTask& task : inStore)
        names.push_back(task.name);
    EXPECT_EQ(names, (std::vector<std::string>{"MyReportGenerator", "ReportGenerator_Kept"}));
}

// A list whose name holds the segment's separators and its blank code is scheduled by clicks;
// the stored task, split as a runner splits it and started as the workbench's command line,
// finds that list unattended and writes its set's page.
TEST_F(ReportGenerationUserPathTest, AScheduledTaskWhoseListNameHoldsCommasBracketsAndPercentCodesRunsThatList)
{
    const TemporaryTaskStore store;
    taskschd::TaskFolder folder;
    ASSERT_TRUE(store.OpenFolder("\\Vantrel", folder));
    const QString listName = "Q1, 50%20 [all]";

    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    int table = 0;
    CString task;
    const bool answered = InGeneratorFromRow(
        row,
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            table = AddFirstInRange(dialog, 49000, 56899);
            TypeListName(dialog, listName);
            AnswerModalDuring<CSchedulingOptionsDlg>(
                [&](CSchedulingOptionsDlg& options)
                {
                    if (!Checked(options, IDC_SCHED_ENABLE))
                        ClickDialogControl(options, IDC_SCHED_ENABLE);
                    ClickDialogControl(options, IDOK);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kSchedule); });
            ClickDialogControl(dialog, IDOK);
            task = "ReportGenerator_" + CString(listName) + "_" + dialog.m_schedule.m_strDateText + "_" +
                   dialog.m_schedule.m_strTimeText;
        });
    ASSERT_TRUE(answered) << Logged().right(3000).toStdString();
    ASSERT_NE(table, 0);
    taskschd::TaskDefinition stored;
    ASSERT_EQ(folder.GetDefinition(task.ToStdString(), stored), taskschd::kOk) << task.GetString();
    ASSERT_EQ(stored.actions.size(), 1u);
    EXPECT_TRUE(QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files).isEmpty());

    // The runner's start of the task: the program's command line, then its report generation.
    const std::vector<std::string> arguments = CommandLineToArguments(stored.actions[0].arguments);
    ASSERT_EQ(arguments.size(), 1u) << stored.actions[0].arguments;
    CVantrelApp& app = ProgramTestApp();
    app.m_cmdLine.Reset();
    ParseCommandLineArguments(app.m_cmdLine, arguments);
    ASSERT_EQ(app.m_cmdLine.m_strReportGenList, CString(listName)) << stored.actions[0].arguments;
    CWnd* const mainWindow = app.m_pMainWnd;
    app.m_pMainWnd = m_window.get();
    BOOL generated = FALSE;
    CString stuck;
    // A list the run cannot find leaves its dialog waiting for a user: the test then ends it.
    const bool waited = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog) { stuck = dialog.GetLastMessage(); },
        [&] { generated = app.StartReportGenerator(); });
    app.m_pMainWnd = mainWindow;
    EXPECT_FALSE(waited) << stuck.GetString();
    EXPECT_TRUE(generated) << Logged().right(3000).toStdString();
    EXPECT_TRUE(Shown("Generating reports for VKDATA1/M007 list " + CString(listName)));

    const QStringList pages = QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << QDir(m_reports.path()).entryList().join(" | ").toStdString();
    const QString set = pages.front().left(pages.front().size() - 5);
    const QString html = ReadFile(m_reports.filePath(pages.front()));
    EXPECT_TRUE(html.contains(QString("<img src=\"%1%2\">").arg(set, QString("1_VK%1_0.jpg").arg(table))))
        << "the saved list's table: " << html.left(3000).toStdString();
}

// Where the workbench cannot print PDF pages or schedule tasks, OK with the PDF on, Schedule
// and Tasks refuse with their texts and open nothing, and the Generate Reports page clears
// the mail box and hides its address.
TEST_F(ReportGenerationUserPathTest, WithoutThePdfAndTaskRightsOkScheduleTasksAndMailAreRefused)
{
    using namespace PreferencesIds;
    SetCanScheduleAndPrintPdfCheck([] { return false; });
    CVantrelPreferences::SetInt("RGEmail", 1, FALSE);
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    CString afterOk, afterSchedule, afterTasks;
    bool optionsOpened = true, tasksOpened = true, sheetOpened = false, mailChecked = true, addressShown = true;
    const bool answered = InGeneratorFromRow(
        row,
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            AddFirstInRange(dialog, 49000, 56899);
            ClickDialogControl(dialog, IDOK);
            afterOk = dialog.GetLastMessage();
            optionsOpened = AnswerModalDuring<CSchedulingOptionsDlg>(
                [](CSchedulingOptionsDlg&) {}, [&] { ClickDialogControl(dialog, ReportGeneratorIds::kSchedule); });
            afterSchedule = dialog.GetLastMessage();
            dialog.SetError(CString(), 0, 0, 0, FALSE, FALSE);
            tasksOpened = AnswerModalDuring<CVantrelTasksDlg>(
                [](CVantrelTasksDlg&) {}, [&] { ClickDialogControl(dialog, ReportGeneratorIds::kTasks); });
            afterTasks = dialog.GetLastMessage();
            sheetOpened = AnswerModalDuring<CVantrelPreferencesSheet>(
                [&](CVantrelPreferencesSheet& sheet)
                {
                    CVantrelPreferencesPageReport& page =
                        *sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex);
                    mailChecked = page.IsDlgButtonChecked(kEmail) == static_cast<UINT>(BST_CHECKED);
                    addressShown = PageShows(page, kEmailAddress);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kConfigure); },
                [](CVantrelPreferencesSheet& sheet)
                {
                    return sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex)
                               ->GetSafeHwnd() != nullptr;
                });
            ClickDialogControl(dialog, IDCANCEL);
        });
    CVantrelPreferences::SetInt("RGEmail", 0, FALSE);
    ASSERT_TRUE(answered) << Logged().right(2000).toStdString();
    EXPECT_EQ(afterOk, CString("Launch Vantrel as the administrator in order to use the Save As PDF feature."));
    EXPECT_FALSE(optionsOpened);
    EXPECT_EQ(afterSchedule, CString("You must run Vantrel as the administrator in order to use this feature."));
    EXPECT_FALSE(tasksOpened);
    EXPECT_EQ(afterTasks, CString("You must run Vantrel as the administrator in order to use this feature."));
    ASSERT_TRUE(sheetOpened);
    EXPECT_FALSE(mailChecked);
    EXPECT_FALSE(addressShown);
    EXPECT_TRUE(QDir(m_reports.path()).entryList({"VantrelReport*.html"}, QDir::Files).isEmpty());
}

// A daily task scheduled by clicks and started by the runner's pass at its time (the
// recording program in the workbench's place, with the task's own argument text) shows that
// run and the next day's in the Tasks dialog; a pass a second early starts nothing.
TEST_F(ReportGenerationUserPathTest, AScheduledTaskRunByTheRunnerAtItsTimeShowsItsRunInTheTasksDialog)
{
    const TemporaryTaskStore store;
    taskschd::TaskFolder folder;
    ASSERT_TRUE(store.OpenFolder("\\Vantrel", folder));
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    const QString recordFile = records.filePath("runs.txt");
    const int row = ShowMonitorCollection("M007");
    ASSERT_GE(row, 0);
    CString task;
    const bool answered = InGeneratorFromRow(
        row,
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            AddFirstInRange(dialog, 49000, 56899);
            TypeListName(dialog, "Runner checks");
            AnswerModalDuring<CSchedulingOptionsDlg>(
                [&](CSchedulingOptionsDlg& options)
                {
                    if (!Checked(options, IDC_SCHED_ENABLE))
                        ClickDialogControl(options, IDC_SCHED_ENABLE);
                    ChooseRowByKeys(options.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kDaily);
                    ClickDialogControl(options, IDOK);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kSchedule); });
            ClickDialogControl(dialog, IDOK);
            task = "ReportGenerator_Runner checks_" + dialog.m_schedule.m_strDateText + "_" +
                   dialog.m_schedule.m_strTimeText;
        });
    ASSERT_TRUE(answered) << Logged().right(3000).toStdString();
    taskschd::TaskDefinition stored;
    ASSERT_EQ(folder.GetDefinition(task.ToStdString(), stored), taskschd::kOk) << task.GetString();
    ASSERT_EQ(stored.actions.size(), 1u);
    ASSERT_EQ(stored.triggers.size(), 1u);
    const std::string arguments = stored.actions[0].arguments;
    stored.actions[0].path = ProgramPath("vantrel_proctool").toStdString();
    ASSERT_EQ(folder.RegisterTaskDefinition(task.ToStdString(), stored, taskschd::TASK_UPDATE,
                                            taskschd::TASK_LOGON_INTERACTIVE_TOKEN, ""),
              taskschd::kOk);
    std::time_t due = 0;
    ASSERT_TRUE(taskschd::ParseStartBoundary(stored.triggers[0].startBoundary, due)) << stored.triggers[0].startBoundary;

    qputenv("VANTREL_PROCTOOL_RECORD", recordFile.toUtf8());
    std::time_t now = due - 1;
    taskschd::TaskRunner runner([&now] { return now; });
    EXPECT_EQ(runner.RunPass(), 0) << "not before its time";
    now = due;
    EXPECT_EQ(runner.RunPass(), 1);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            runner.Reap();
            return !runner.HasRunning();
        },
        60000));
    qunsetenv("VANTREL_PROCTOOL_RECORD");
    const QList<QStringList> runs = ProcToolRuns(recordFile);
    ASSERT_EQ(runs.size(), 1);
    QStringList expected;
    for (const std::string& argument : CommandLineToArguments(arguments))
        expected << QString::fromStdString(argument);
    EXPECT_EQ(runs[0].mid(1), expected) << "the task's argument, split as the runner splits it";

    QString lastRun;
    QString nextRun;
    const bool reopened = InGeneratorFromRow(
        row,
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            AnswerModalDuring<CVantrelTasksDlg>(
                [&](CVantrelTasksDlg& tasks)
                {
                    const int mine = static_cast<int>(TaskRows(tasks, 0).indexOf(task.Q()));
                    ASSERT_GE(mine, 0);
                    nextRun = TaskRows(tasks, 3).value(mine);
                    lastRun = TaskRows(tasks, 4).value(mine);
                    ClickDialogControl(tasks, IDOK);
                },
                [&] { ClickDialogControl(dialog, ReportGeneratorIds::kTasks); });
            ClickDialogControl(dialog, IDCANCEL);
        });
    ASSERT_TRUE(reopened);
    EXPECT_EQ(lastRun, CVantrelWindowsScheduler::RunText(taskschd::ToAutomationDate(due)).Q());
    EXPECT_NE(lastRun, "Never");
    EXPECT_EQ(nextRun, CVantrelWindowsScheduler::RunText(taskschd::ToAutomationDate(due + 86400)).Q());
}
