// Save to the knowledge base as a user meets it on the demo host: the job-wait component
// window launched from the main window, "Save to knowledge base..." from the tree's own
// menu, the document dialog with the copied window as its body, a folder and description
// typed, OK; the host then has the document's row and, through its FTP server, its file.
// The same from an interval sheet's page, with a picture pasted into the document.
#include "JobWaitReportUserPath.h"
#include "KBTestSteps.h"
#include "PostedMessageSpy.h"

#include "CodeLookups.h"
#include "JobWait.h"
#include "ListCommandIds.h"
#include "VantrelFilterDlg.h"
#include "SWIntervalReportPropSheet.h"
#include "TreeCommandIds.h"
#include "UiIds.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "VantrelVKKBDocDlg.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidgetItemIterator>
#include <QtWebEngineWidgets/QWebEngineView>

#include <algorithm>
#include <functional>

namespace
{
class KBSaveFromTreeUserPathTest : public JobWaitReportUserPath
{
protected:
    static void SetUpTestSuite()
    {
        StartHost(KBTestSteps::DemoHostOptions());
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        JobWaitReportUserPath::SetUp();
        ASSERT_TRUE(m_cache.isValid());
        KBTestSteps::Install(kSystem, s_host->FtpPort(), m_cache.path());
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        KBTestSteps::Uninstall();
        JobWaitReportUserPath::TearDown();
    }
    static CVantrelVKKBDocDlg* OpenDocumentDialog() { return KBTestSteps::OpenDialog<CVantrelVKKBDocDlg>(); }

    // The job-wait window launched, "Save to knowledge base..." chosen beside the tree's
    // items: the document dialog once its body holds the tree's copy (the root's text).
    void SaveTreeToKB(CVantrelVKKBDocDlg*& dialog, QString& root)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return;
        root = TreeWidget()->topLevelItem(0)->text(0);
        int bottom = 0;
        for (QTreeWidgetItemIterator it(TreeWidget()); *it; ++it)
            bottom = std::max(bottom, TreeWidget()->visualItemRect(*it).bottom());
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }, 30000));
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_TREE_SAVE_TO_KB, &states);
        RightClickThroughWindow(TreeWidget()->viewport(), QPoint(10, bottom + 8));
        ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 60000)) << Logged().right(1500).toStdString();
        EXPECT_TRUE(states.enabled[ID_TREE_SAVE_TO_KB]) << "the knowledge base opens documents";
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                dialog = OpenDocumentDialog();
                return dialog && dialog->m_bInitDone && KBTestSteps::HtmlOf(*dialog).Find(CString(root)) >= 0;
            },
            60000))
            << "the dialog opens with the tree's copy as its body; " << Logged().right(1500).toStdString();
    }
    // The document dialog once its body holds the text (the window's copy); null when it
    // did not come.
    CVantrelVKKBDocDlg* DialogWithBody(const CString& text)
    {
        CVantrelVKKBDocDlg* dialog = nullptr;
        const bool shown = PumpUntil(
            [&]
            {
                dialog = OpenDocumentDialog();
                return dialog && dialog->m_bInitDone && KBTestSteps::HtmlOf(*dialog).Find(text) >= 0;
            },
            60000);
        EXPECT_TRUE(shown) << "the dialog opens with the window's copy as its body; "
                           << (dialog ? KBTestSteps::HtmlOf(*dialog).Left(1500).GetString() : "no dialog")
                           << Logged().right(1500).toStdString();
        return shown ? dialog : nullptr;
    }
    void ClickOK(CVantrelVKKBDocDlg& dialog)
    {
        QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, ok->height() / 2));
        ASSERT_TRUE(PumpUntil([] { return OpenDocumentDialog() == nullptr; }, 30000))
            << "OK saves and closes; " << dialog.m_strLastError.GetString() << " | " << [] {
                   std::string shown;
                   for (QWidget* top : QApplication::topLevelWidgets())
                       if (top->isVisible())
                           shown += top->metaObject()->className() + std::string(":") + top->windowTitle().toStdString() + "; ";
                   return shown;
               }() << Logged().right(1500).toStdString();
    }
    // The general description typed and OK clicked; the window that opened the dialog is
    // then told of the save.
    void SaveTelling(CVantrelVKKBDocDlg& dialog, const char* description, HWND opener)
    {
        KBTestSteps::TypeInto(dialog, CVantrelHTMLDlg::kGeneralEdit, description);
        PostedMessageSpy told(opener, CVantrelHTMLDlg::kSavedMessage);
        ASSERT_TRUE(told.Installed());
        ClickOK(dialog);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(PumpUntil([&] { return told.Seen() == 1; }, 30000)) << "the opener gets the saved message";
    }
    // Whether the document's file on the host comes to hold what the check looks for.
    static bool HostFileComes(const CString& id, const std::function<bool(const QByteArray&)>& holds)
    {
        return PumpUntil(
            [&]
            {
                QFile file(KBTestSteps::HostFile(*s_host, id));
                return file.open(QIODevice::ReadOnly) && holds(file.readAll());
            },
            60000);
    }
    static LookupRows Row(const CString& id)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQuery(
            kSystem, "SELECT TYPE, STATUS, REQUESTOR, DESC, DETAILDESC FROM QUSRSYS/QAZKMKB1 WHERE DOCID = ?", {id}, 10,
            nullptr, rows));
        return rows;
    }
    QTemporaryDir m_cache;
};
} // namespace

TEST_F(KBSaveFromTreeUserPathTest, TheTreesCopySavedAsADocumentReachesTheHostsTableAndFiles)
{
    CVantrelVKKBDocDlg* dialog = nullptr;
    QString root;
    SaveTreeToKB(dialog, root);
    if (HasFatalFailure())
        return;
    const CString id = dialog->GetDocumentId();
    ASSERT_EQ(id.Left(1), CString("D"));
    EXPECT_TRUE(QFile::exists(dialog->GetLocalFile().Q())) << "the new document is in the cache";
    EXPECT_NE(dialog->GetIcon(FALSE), nullptr) << "the dialog shows its small icon";

    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kFolderCombo, "Ops notes");
    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, "Pat's slow tree");
    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kOwnerEdit, "ann, pat");
    ClickOK(*dialog);
    if (HasFatalFailure())
        return;

    // The row, through the workbench's own SQL road.
    const LookupRows rows = Row(id);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.Value(0, "TYPE").Trim(), CString("Ops notes"));
    EXPECT_EQ(rows.Value(0, "STATUS").Trim(), CString("New"));
    EXPECT_EQ(rows.Value(0, "REQUESTOR").Trim(), CString("ann; pat"));
    EXPECT_GE(rows.Value(0, "DESC").Find("Pat"), 0);
    EXPECT_GE(rows.Value(0, "DETAILDESC").Find(CString(root)), 0);
    EXPECT_EQ(rows.Value(0, "DETAILDESC").Find('\''), -1);

    // The file, carried by the queue to the host's FTP server.
    const auto onHost = [&]
    {
        QFile file(KBTestSteps::HostFile(*s_host, id));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString text = QString::fromUtf8(file.readAll());
        return text.startsWith("<!DOCTYPE") && text.contains(root) && text.contains("Ops notes");
    };
    EXPECT_TRUE(PumpUntil(onHost, 60000)) << KBTestSteps::HostFile(*s_host, id).toStdString() << KBTestSteps::QueueText();
    bool numbered = false;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        if (info.m_strCommand.Left(4) == "put " && info.m_strRemotePath.Find(id) >= 0)
        {
            numbered = info.m_iBatchCount == info.m_iBatchIndex + 1;
            // What it shows follows its numbered place: the batch's one file, uploaded.
            EXPECT_NE(info.m_strExpectedResult.Find("File uploaded successfully"), -1)
                << info.m_strExpectedResult.GetString();
        }
    }
    EXPECT_TRUE(numbered) << "the upload was given its batch's count";
}

// Time-based ids repeat: a new document whose id another already has takes a new one and
// leaves the other's row and file as they were.
TEST_F(KBSaveFromTreeUserPathTest, ANewDocumentWhoseIdIsTakenSavesUnderAnotherAndLeavesTheFirstAlone)
{
    CVantrelVKKBDocDlg* dialog = nullptr;
    QString root;
    SaveTreeToKB(dialog, root);
    if (HasFatalFailure())
        return;
    const CString taken = dialog->GetDocumentId();
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "INSERT INTO QUSRSYS/QAZKMKB1 (DOCID, TYPE, DESC) VALUES('" + taken +
                                              "', 'Other', 'The first document')",
                                          nullptr));
    QFile other(KBTestSteps::HostFile(*s_host, taken));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<!DOCTYPE html><p>first</p>");
    other.close();

    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, "Second");
    ClickOK(*dialog);
    if (HasFatalFailure())
        return;
    const LookupRows first = Row(taken);
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.Value(0, "DESC").Trim(), CString("The first document"));
    LookupRows saved;
    ASSERT_TRUE(RunLookupQuery(kSystem, "SELECT DOCID FROM QUSRSYS/QAZKMKB1 WHERE DESC = 'Second'", {}, 10, nullptr,
                               saved));
    ASSERT_EQ(saved.rows.size(), 1u);
    const CString id = saved.Value(0, "DOCID").Trim();
    EXPECT_NE(id, taken);
    EXPECT_TRUE(PumpUntil([&] { return QFile::exists(KBTestSteps::HostFile(*s_host, id)); }, 60000)) << KBTestSteps::QueueText();
    QFile kept(KBTestSteps::HostFile(*s_host, taken));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("<!DOCTYPE html><p>first</p>"));
}

// A job-wait document opened on a collection's library: the host's description of the
// library heads the general description and is kept as the context's library description.
TEST_F(KBSaveFromTreeUserPathTest, AJobWaitDocumentOnALibraryStartsWithTheHostsDescriptionOfIt)
{
    CKBDocInfo info;
    info.m_iComponentType = 11;
    info.m_strSystemName = kSystem;
    info.m_strDefaultSystem = kSystem;
    info.m_strDescription = "Lock waits at noon";
    for (const auto& [library, described] :
         {std::pair<const char*, const char*>{"VKDATA1", "Job-wait collections"}, {"NOSUCHLIB", ""}})
    {
        info.m_strLibrary = library;
        CVantrelVKKBDocDlg dialog(&info, CVantrelHTMLDlg::kModeNew, m_window.get());
        EXPECT_EQ(dialog.Record().GetField(15), CString(described)) << library;
        EXPECT_EQ(dialog.m_strGeneralDescription,
                  *described ? CString(described) + "\r\nLock waits at noon" : CString("Lock waits at noon"))
            << library;
    }
}

// "Save to knowledge base..." from the menu of an interval sheet's page: the job-wait
// document dialog opens with the page's copy as its body and the thread's context; a picture
// pasted into the body, OK: both rows, the file and the picture are on the host, and the page
// that opened the dialog is told of the save.
TEST_F(KBSaveFromTreeUserPathTest, AnIntervalPageSavedWithAPastedPictureLeavesBothRowsTheFileAndThePictureOnTheHost)
{
    // The call stack page's copy: its heading and first field.
    constexpr const char* kPageMark = "<h2>Call stack</h2><br>";
    CVantrelSQLChildWnd* report = OpenReport(FirstMember(), "Thread intervals");
    ASSERT_NE(report, nullptr);
    ListCtrlView* table = Table(*report->GetDataView());
    ASSERT_NE(table, nullptr);
    const CString waiter = First("SELECT MIN(TASKCOUNT) AS T FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND HTASKCNT > 0",
                                 "T");
    const int row = FirstIntervalRowOf(*table, waiter);
    ASSERT_GE(row, 0) << waiter.GetString();
    auto* sheet = OpenQuickView<CSWIntervalReportPropSheet>(
        *table, row, [&](CSWIntervalReportPropSheet& shown)
        { return shown.m_strTaskCount == waiter && shown.m_pageCallStack.m_bInitDone; });
    ASSERT_NE(sheet, nullptr);
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i).remove('&') == "Call stack")
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    CSWIntervalReportPageCallStack& page = sheet->m_pageCallStack;
    ASSERT_TRUE(PumpUntil([&] { return page.GetWidget()->isVisible(); }, 30000));

    // A right click on the page away from its controls: the page's own menu.
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_SAVE_TO_KB, &states);
    QWidget* job = page.GetDlgItem(CSWIntervalReportPage::kJobButton)->GetWidget();
    QWidget* widget = page.GetWidget();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), QPoint(job->geometry().right() + 8, job->geometry().center().y())));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_SAVE_TO_KB) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[ID_SAVE_TO_KB]);
    CVantrelVKKBDocDlg* dialog = DialogWithBody(kPageMark);
    ASSERT_NE(dialog, nullptr);
    const CString id = dialog->GetDocumentId();
    const CString member = FirstMember();
    EXPECT_EQ(dialog->Record().GetField(16), member);

    // A picture pasted at the body's end.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    QWidget* input = dialog->HtmlControl().View()->focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() / 2, input->height() - 4));
    ASSERT_TRUE(dialog->HtmlControl().PlaceCaretAtEnd());
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    CString name;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (dialog->HtmlControl().SessionPictures().size() != 1)
                return false;
            name = CString(QFileInfo(dialog->HtmlControl().SessionPictures().front().Q()).fileName());
            return KBTestSteps::HtmlOf(*dialog).Find(name) >= 0;
        },
        30000))
        << KBTestSteps::HtmlOf(*dialog).Right(800).GetString();

    SaveTelling(*dialog, "Thread waits at noon", page.GetSafeHwnd());
    if (HasFatalFailure())
        return;

    EXPECT_EQ(Row(id).rows.size(), 1u);
    LookupRows context;
    ASSERT_TRUE(RunLookupQuery(kSystem, "SELECT COL, TASKCOUNT, INTERVAL FROM QUSRSYS/QAZKMKBVK WHERE DOCID = ?", {id}, 10,
                               nullptr, context));
    ASSERT_EQ(context.rows.size(), 1u);
    EXPECT_EQ(context.Value(0, "COL").Trim(), member);
    EXPECT_EQ(context.Value(0, "TASKCOUNT").Trim(), waiter);
    EXPECT_EQ(context.Value(0, "INTERVAL").Trim(), CString("1"));

    const CString reference = ".\\0\\" + id + "\\" + name;
    EXPECT_TRUE(HostFileComes(
        id, [&](const QByteArray& text) { return text.contains(kPageMark) && text.contains(reference.ToUtf8()); }))
        << KBTestSteps::QueueText();
    const CString hostPicture = "/QKVD/UserData/Vantrel/KB/0/" + id + "/" + name;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return HostValue("SELECT COUNT(*) AS N FROM TABLE(QSYS2.IFS_OBJECT_STATISTICS('" + hostPicture + "', 'NO')) X",
                             "N") == "1";
        },
        60000))
        << hostPicture.GetString() << KBTestSteps::QueueText();
    QFile uploaded(s_host->IfsDirectory() + hostPicture.Q());
    ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(QImage::fromData(uploaded.readAll(), "BMP").size(), QSize(4, 3));
}

// "Save to knowledge base..." from a dialog's own menu: the report's filter dialog, opened
// from its column heading, saved as a new document with the dialog's copy as its body; the
// row and the file reach the host, and the dialog is told of the save.
TEST_F(KBSaveFromTreeUserPathTest, AFilterDialogSavedFromItsOwnMenuReachesTheHostAndIsToldOfTheSave)
{
    CVantrelSQLChildWnd* report = OpenReport(FirstMember(), "Thread intervals");
    ASSERT_NE(report, nullptr);
    CVantrelDataView* view = report->GetDataView();
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    PopupItemStates heading;
    ChooseFromPopupWhenShown(ID_LIST_COLUMN_FILTER, &heading);
    // Pressed on the heading itself, as the row menus are.
    const QPoint first(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::RightButton, Qt::NoModifier, first);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, first, header->viewport()->mapToGlobal(first));
    QApplication::sendEvent(header->viewport(), &rightClick);
    ASSERT_TRUE(PumpUntil([&] { return heading.enabled.count(ID_LIST_COLUMN_FILTER) > 0; }, 30000));
    CVantrelFilterDlg* filter = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            filter = view->GetFilterDialog();
            return filter && filter->m_bInitDone && filter->GetWidget()->isVisible();
        },
        30000));
    // The dialog's copy: its caption and a field with its drop-down mark.
    const CString field = "<h2>Filter</h2>";

    // A right click on the dialog away from its controls: the dialog's own menu.
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_SAVE_TO_KB, &states);
    RightClickThroughWindow(filter->GetWidget(), QPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_SAVE_TO_KB) > 0; }, 30000));
    EXPECT_TRUE(states.enabled[ID_SAVE_TO_KB]);
    CVantrelVKKBDocDlg* dialog = DialogWithBody(field);
    ASSERT_NE(dialog, nullptr);
    const CString id = dialog->GetDocumentId();
    EXPECT_TRUE(dialog->Record().GetField(16).IsEmpty()) << "no collection: one row";

    SaveTelling(*dialog, "The filter I use for waits", filter->GetSafeHwnd());
    if (HasFatalFailure())
        return;
    const LookupRows rows = Row(id);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.Value(0, "DESC").Trim(), CString("The filter I use for waits"));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKBVK WHERE DOCID = '" + id + "'", "N"), CString("0"));
    EXPECT_TRUE(HostFileComes(id, [&](const QByteArray& text) { return text.contains(field.ToUtf8()); }))
        << KBTestSteps::QueueText();
}

// "Save to knowledge base..." from a report row's menu: the job-wait document dialog opens
// with the list's copy (headed by the report window's caption) as its body and the report's
// library and collection as its context; OK leaves both rows and the file on the host, and
// the list that opened the dialog is told of the save.
TEST_F(KBSaveFromTreeUserPathTest, AReportRowSavedFromItsMenuLeavesBothRowsAndTheFileAndTellsTheList)
{
    const CString member = FirstMember();
    CVantrelSQLChildWnd* report = OpenReport(member, "Thread intervals");
    ASSERT_NE(report, nullptr);
    CVantrelDataView* view = report->GetDataView();
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->model()->rowCount(), 1);
    CString caption;
    report->GetWindowText(caption);
    ASSERT_FALSE(caption.IsEmpty());
    const CString task = CString(table->model()->index(1, 1).data().toString()).Trim();

    // A row clicked, then a right click on it: the report's row menu.
    const QPoint row = table->visualRect(table->model()->index(1, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_SAVE_TO_KB, &states);
    QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, row);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, row, table->viewport()->mapToGlobal(row));
    QApplication::sendEvent(table->viewport(), &rightClick);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_SAVE_TO_KB) > 0; }, 30000))
        << "the row menu offers the save; " << Logged().right(1500).toStdString();
    EXPECT_TRUE(states.enabled[ID_SAVE_TO_KB]);
    CVantrelVKKBDocDlg* dialog = DialogWithBody("<h2>" + caption + "</h2>");
    ASSERT_NE(dialog, nullptr);
    EXPECT_GE(KBTestSteps::HtmlOf(*dialog).Find(task), 0) << "the rows are in the body";
    const CString id = dialog->GetDocumentId();
    EXPECT_EQ(dialog->Record().GetField(10), caption);
    EXPECT_EQ(dialog->Record().GetField(12).CompareNoCase(kSystem), 0) << dialog->Record().GetField(12).GetString();
    EXPECT_EQ(dialog->Record().GetField(14), CString("VKDATA1"));
    EXPECT_EQ(dialog->Record().GetField(16), member);
    EXPECT_EQ(dialog->Record().GetNumber(0), 1) << "the job-wait component's kind";

    SaveTelling(*dialog, "Thread intervals at noon", view->GetSafeHwnd());
    if (HasFatalFailure())
        return;

    const LookupRows rows = Row(id);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_GE(rows.Value(0, "DESC").Find("Thread intervals at noon"), 0);
    LookupRows context;
    ASSERT_TRUE(RunLookupQuery(kSystem, "SELECT LIB, COL FROM QUSRSYS/QAZKMKBVK WHERE DOCID = ?", {id}, 10, nullptr,
                               context));
    ASSERT_EQ(context.rows.size(), 1u);
    EXPECT_EQ(context.Value(0, "LIB").Trim(), CString("VKDATA1"));
    EXPECT_EQ(context.Value(0, "COL").Trim(), member);
    EXPECT_TRUE(HostFileComes(id,
                              [&](const QByteArray& text)
                              {
                                  return text.startsWith("<!DOCTYPE") &&
                                         text.contains(("<h2>" + caption + "</h2>").ToUtf8()) &&
                                         text.contains(task.ToUtf8());
                              }))
        << KBTestSteps::HostFile(*s_host, id).toStdString() << KBTestSteps::QueueText();
}
