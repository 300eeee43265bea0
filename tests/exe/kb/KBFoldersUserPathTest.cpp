// The knowledge base's component as a user meets it on the demo host: the window launched
// from the main window, the root's folders, "All Documents" listing the host's documents
// with their descriptions decoded, a double-click opening a document with its body and
// picture from the host, "Users" listed capitalised, and a delete reaching the host.
#include "ComponentWindowUserPath.h"
#include "KBTestSteps.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"

#include "CodeLookups.h"
#include "FoldersResourceIds.h"
#include "FolderKB.h"
#include "FolderKBDoc.h"
#include "HostApi.h"
#include "HtmlToPdf.h"
#include "KBDocumentText.h"
#include "KBFolderIds.h"
#include "KBListView.h"
#include "KBTreeView.h"
#include "VantrelKBDocDlg.h"
#include "VantrelKBEditFolderDlg.h"
#include "VantrelKBAddFoldersDlg.h"
#include "VantrelKBURLDlg.h"
#include "VantrelVKKBDocDlg.h"
#include "VantrelRequestUserDlg.h"
#include "CoreMessages.h"
#include "CFileDialogEx.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelDataView.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "Quoting.h"

#include <QtCore/QDateTime>
#include <QtCore/QDirIterator>
#include <QtWidgets/QAbstractButton>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
constexpr int kKnowledgeBaseComponent = 19;
constexpr const char* kPictureDocument = "D20261201100000";
constexpr const char* kJobWaitDocument = "D20261202110000";
constexpr UINT kOpenKnowledgeBase = 37477;

class KBFoldersUserPathTest : public ComponentWindowUserPath<CKBTreeView, CKBListView>
{
protected:
    KBFoldersUserPathTest() : ComponentWindowUserPath(kKnowledgeBaseComponent) {}
    static void SetUpTestSuite()
    {
        StartHost(KBTestSteps::DemoHostOptions());
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        ASSERT_TRUE(m_cache.isValid());
        KBTestSteps::Install(kSystem, s_host->FtpPort(), m_cache.path());
    }
    void TearDown() override
    {
        KBTestSteps::Uninstall();
        ComponentWindowUserPath::TearDown();
    }
    // The main window's File menu, "Open knowledge base": the component's window for the
    // default system, laid out as a user sees it.
    void OpenFromFileMenu()
    {
        ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&File", kOpenKnowledgeBase));
        ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, kKnowledgeBaseComponent) != nullptr; }))
            << Logged().right(1500).toStdString();
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, kKnowledgeBaseComponent));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CKBTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CKBListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr);
        m_frame->MoveWindow(0, 0, 1200, 800);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil(
            [&] { return TreeWidget()->topLevelItemCount() > 0 && TreeWidget()->viewport()->height() > 300; }));
    }
    // The component's window from the File menu with its root selected and opened.
    void OpenRoot()
    {
        OpenFromFileMenu();
        if (HasFatalFailure())
            return;
        m_root = TreeWidget()->topLevelItem(0)->text(0);
        Open({m_root});
    }
    // The root's folder opened by clicks; the list's row whose name starts with the text.
    int ShowRow(const QString& folder, const QString& prefix)
    {
        OpenRoot();
        if (HasFatalFailure())
            return -1;
        Open({m_root, folder}, false);
        if (HasFatalFailure())
            return -1;
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                const QStringList names = ListedNames();
                for (int i = 0; i < names.size() && row < 0; ++i)
                    if (names[i].startsWith(prefix))
                        row = i;
                return row >= 0 && !m_list->IsListBusy();
            },
            30000))
            << ListedNames().join(" | ").toStdString();
        return row;
    }
    // The list's first row whose name starts with the text, once the list is idle; -1.
    int RowNamed(const QString& prefix)
    {
        int row = -1;
        PumpUntil(
            [&]
            {
                row = -1;
                const QStringList names = ListedNames();
                for (int i = 0; i < names.size() && row < 0; ++i)
                    if (names[i].startsWith(prefix))
                        row = i;
                return row >= 0 && !m_list->IsListBusy();
            },
            30000);
        return row;
    }
    CString DocumentFolder(const CString& condition)
    {
        return HostValue("SELECT TYPE FROM QUSRSYS/QAZKMKB1 WHERE " + condition, "TYPE").Trim();
    }
    static void ClickOK(CWnd& dialog)
    {
        QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, ok->height() / 2));
    }
    // The modeless dialog the row's menu command opens, once initialised; null when none.
    template <class Dialog> Dialog* ModelessFromRow(int row, UINT command)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(row);
        Dialog* dialog = nullptr;
        PumpUntil(
            [&]
            {
                dialog = KBTestSteps::OpenDialog<Dialog>();
                return dialog && dialog->m_bInitDone;
            },
            60000);
        return dialog && dialog->m_bInitDone ? dialog : nullptr;
    }
    // The folder dialog opened by the tree item's menu command, the step run on it, OK
    // clicked; whether it closed.
    bool RunFolderDialog(const std::vector<QString>& item, UINT command,
                         const std::function<void(CVantrelKBAddFoldersDlg&)>& step)
    {
        bool done = false;
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        const bool shown = AnswerModalDuring<CVantrelKBAddFoldersDlg>(
            [&](CVantrelKBAddFoldersDlg& dialog)
            {
                step(dialog);
                ClickOK(dialog);
                done = PumpUntil([&] { return !IsWindow(dialog.GetSafeHwnd()) || !dialog.GetWidget()->isVisible(); },
                                 30000);
            },
            [&]
            {
                RightClickTreeItem(item);
                PumpUntil([&] { return done; }, 60000);
            });
        return shown && done;
    }
    static CString FolderRows()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQuery(kSystem, "SELECT FOLDER, FOLDERDESC FROM QUSRSYS/QAZKMKBFLD ORDER BY FOLDER", {},
                                   100, nullptr, rows));
        CString text;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            text += CString(rows.Value(i, "FOLDER")).Trim() + "=" + CString(rows.Value(i, "FOLDERDESC")).Trim() + ";";
        return text;
    }
    QStringList RootChildren()
    {
        QStringList names;
        if (QTreeWidgetItem* root = Find({m_root}))
            for (int i = 0; i < root->childCount(); ++i)
                names << root->child(i)->text(0);
        return names;
    }

    QTemporaryDir m_cache;
    QString m_root;
};
} // namespace

// The components dialog offers the knowledge base as available, and its Launch opens the
// knowledge base's window on its root.
TEST_F(KBFoldersUserPathTest, TheComponentsDialogLaunchesTheKnowledgeBase)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(m_componentsStatus[kKnowledgeBaseComponent], CString("Available"));
    ASSERT_NE(m_tree->GetRootFolder(), nullptr);
    EXPECT_STREQ(m_tree->GetRootFolder()->GetRuntimeClass()->m_lpszClassName, "CFolderKB");
}

TEST_F(KBFoldersUserPathTest, AllDocumentsListsTheHostsDocumentsAndADoubleClickOpensOneWithItsPicture)
{
    const int row = ShowRow("All Documents", "CPU & memory");
    if (HasFatalFailure() || row < 0)
        return;
    const QStringList children = RootChildren();
    ASSERT_GE(children.size(), 6) << children.join(" | ").toStdString();
    // The job-wait folder the table lacked is added at the end of the first read and takes
    // its sorted place in every read after; which one the list shows depends on who read first.
    QStringList folders = children.mid(1, 4);
    folders.sort();
    EXPECT_EQ(children.value(0), QString("All Documents"));
    EXPECT_EQ(folders, QStringList({"General", "Locks and seizes", "VK Call Stacks", "VK Situations"}))
        << children.join(" | ").toStdString();
    EXPECT_EQ(children.value(5), QString("Users")) << children.join(" | ").toStdString();
    const QStringList names = ListedNames();
    EXPECT_TRUE(names.contains("Work management tuning \"guide\"")) << "the link is listed by its description";
    EXPECT_FALSE(names[row].contains("&amp;")) << names[row].toStdString();

    ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && ListedNames().value(row).startsWith("CPU & memory"); },
                          30000));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    CVantrelKBDocDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            dialog = KBTestSteps::OpenDialog<CVantrelKBDocDlg>();
            // The body file is loaded last, after the document itself.
            if (!dialog || !dialog->m_bInitDone ||
                dialog->HtmlControl().DocumentFileName() != CString(kPictureDocument) + "_2.html")
                return false;
            const CString html = KBTestSteps::HtmlOf(*dialog);
            return html.Find("The batch run queues for the processor") >= 0 && html.Find("I20261201100001.bmp") >= 0;
        },
        60000))
        << (dialog ? KBTestSteps::HtmlOf(*dialog).Left(800).GetString() : "no dialog") << " dialogs: " << [] {
               int all = 0, shown = 0;
               for (QWidget* top : QApplication::topLevelWidgets())
                   if (dynamic_cast<CVantrelKBDocDlg*>(CWnd::FromWidget(top)))
                   {
                       ++all;
                       shown += top->isVisible() ? 1 : 0;
                   }
               return std::to_string(all) + "/" + std::to_string(shown);
           }() << (dialog ? (dialog->m_bInitDone ? " init " : " noinit ") + dialog->HtmlControl().DocumentFileName().ToStdString() : "")
        << Logged().right(800).toStdString();
    EXPECT_EQ(dialog->GetDocumentId(), CString(kPictureDocument));
    EXPECT_EQ(dialog->m_strFolder, CString("General"));
    EXPECT_EQ(dialog->m_strOwner, CString("Ann Smith ann.smith@example.com"));
    // The host's picture path became the cache's, and the picture was fetched into it.
    const QString picture = QFileInfo(dialog->GetLocalFile().Q()).absolutePath() + "/0/" + kPictureDocument +
                            "/I20261201100001.bmp";
    EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();
    EXPECT_GE(dialog->GetDocumentText().Find(CString(".\\0\\") + kPictureDocument + "\\I20261201100001.bmp"), 0);
}

// A document opened again uses its cached copy while the copy is not older than the host's
// change time, and reads the host's file again once it is.
TEST_F(KBFoldersUserPathTest, AReopenedDocumentComesFromTheCacheUntilTheHostsFileIsNewer)
{
    const int row = ShowRow("All Documents", "Record lock waits");
    if (HasFatalFailure() || row < 0)
        return;
    ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
    ASSERT_NE(table, nullptr);
    const QString hostFile = KBTestSteps::HostFile(*s_host, kJobWaitDocument);
    QFile original(hostFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << hostFile.toStdString();
    const QByteArray hostText = original.readAll();
    original.close();
    const QByteArray oldBody = "The order update waits on a record lock.";
    const QByteArray newBody = "The order update now waits on a seize.";
    ASSERT_GE(hostText.indexOf(oldBody), 0);
    struct Restore
    {
        QString path;
        QByteArray text;
        ~Restore()
        {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(text);
        }
    } restore{hostFile, hostText};

    // Opened by a double-click; the body that shows, then closed by Cancel.
    const auto openAndRead = [&](CString& localFile) -> CString
    {
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
        CVantrelHTMLDlg* dialog = nullptr;
        CString html;
        const bool shown = PumpUntil(
            [&]
            {
                dialog = KBTestSteps::OpenDialog<CVantrelHTMLDlg>();
                if (!dialog || !dialog->m_bInitDone ||
                    dialog->HtmlControl().DocumentFileName() != CString(kJobWaitDocument) + "_2.html")
                    return false;
                html = KBTestSteps::HtmlOf(*dialog);
                return html.Find("The order update") >= 0;
            },
            60000);
        EXPECT_TRUE(shown) << Logged().right(800).toStdString();
        if (!shown)
            return CString();
        localFile = dialog->GetLocalFile();
        QWidget* cancel = dialog->GetDlgItem(IDCANCEL)->GetWidget();
        QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(4, cancel->height() / 2));
        EXPECT_TRUE(PumpUntil([&] { return KBTestSteps::OpenDialog<CVantrelHTMLDlg>() == nullptr; }, 30000));
        return html;
    };

    CString localFile;
    ASSERT_GE(openAndRead(localFile).Find(oldBody.constData()), 0);
    ASSERT_FALSE(localFile.IsEmpty());
    ASSERT_TRUE(QFile::exists(localFile.Q()));

    // The host's file changes; the cached copy is not older than the row's change time.
    QByteArray changed = hostText;
    changed.replace(oldBody, newBody);
    {
        QFile file(hostFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed);
    }
    CString again;
    const CString cached = openAndRead(again);
    EXPECT_GE(cached.Find(oldBody.constData()), 0) << "the host's file was read again";
    EXPECT_LT(cached.Find(newBody.constData()), 0);

    // The cached copy older than the host's change: the host's file is read into the cache.
    {
        QFile file(localFile.Q());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC),
                                     QFileDevice::FileModificationTime));
    }
    const CString fresh = openAndRead(again);
    EXPECT_GE(fresh.Find(newBody.constData()), 0) << fresh.Left(800).GetString();
    QFile cache(localFile.Q());
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_GE(cache.readAll().indexOf(newBody), 0);
}

// A document opened from the list and saved tells the list, which reads its rows again.
TEST_F(KBFoldersUserPathTest, ADocumentSavedFromTheListIsShownThereWithItsNewDescription)
{
    const int row = ShowRow("All Documents", "Record lock waits");
    if (HasFatalFailure() || row < 0)
        return;
    ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
    ASSERT_NE(table, nullptr);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    CVantrelHTMLDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            dialog = KBTestSteps::OpenDialog<CVantrelHTMLDlg>();
            // The body file is loaded last.
            return dialog && dialog->m_bInitDone && dialog->HtmlControl().DocumentFileName().Find("_2.html") > 0 &&
                   KBTestSteps::HtmlOf(*dialog).Find("The order update") >= 0;
        },
        60000))
        << (dialog ? dialog->HtmlControl().DocumentFileName().ToStdString() + " " +
                         KBTestSteps::HtmlOf(*dialog).Left(400).ToStdString()
                   : "no dialog")
        << Logged().right(800).toStdString();
    const CString id = dialog->GetDocumentId();
    const QString described = "Record lock waits, seen again at month end";
    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, described);
    QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, ok->height() / 2));
    ASSERT_TRUE(PumpUntil([] { return KBTestSteps::OpenDialog<CVantrelHTMLDlg>() == nullptr; }, 30000))
        << Logged().right(1500).toStdString();
    EXPECT_EQ(HostValue("SELECT DESC FROM QUSRSYS/QAZKMKB1 WHERE DOCID = '" + id + "'", "DESC"),
              CString(described));
    EXPECT_TRUE(PumpUntil([&] { return ListedNames().contains(described) && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString();
}

TEST_F(KBFoldersUserPathTest, UsersAreShownCapitalisedAndADeletedDocumentLeavesTheHost)
{
    const int user = ShowRow("Users", "John doe");
    if (HasFatalFailure() || user < 0)
        return;
    EXPECT_TRUE(ListedNames().contains("Pat o'brien pat.obrien@example.com")) << ListedNames().join(" | ").toStdString();

    Open({m_root, "All Documents"}, false);
    if (HasFatalFailure())
        return;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            row = -1;
            const QStringList names = ListedNames();
            for (int i = 0; i < names.size() && row < 0; ++i)
                if (names[i].startsWith("CPU & memory"))
                    row = i;
            return row >= 0 && !m_list->IsListBusy();
        },
        30000));
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    const QString hostFile = KBTestSteps::HostFile(*s_host, kPictureDocument);
    EXPECT_TRUE(PumpUntil([&] { return !QFile::exists(hostFile); }, 60000)) << KBTestSteps::QueueText();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return HostValue(CString("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1 WHERE DOCID = '") + kPictureDocument +
                                 "'",
                             "N") == "0";
        },
        60000))
        << "the row is deleted";
}

TEST_F(KBFoldersUserPathTest, TheRootsMenuOpensEachTableAsAReportInItsOrder)
{
    OpenRoot();
    if (HasFatalFailure())
        return;
    const struct
    {
        UINT command;
        const char* sql;
        const char* title;
    } cases[] = {
        {37450, "SELECT * FROM QUSRSYS/QAZKMKB1 ORDER BY MODIFIEDDATE DESC", "Knowledge base table"},
        {37452, "SELECT * FROM QUSRSYS/QAZKMUSERS ORDER BY USERNAME", "Knowledge base users table"},
        {37453, "SELECT * FROM QUSRSYS/QAZKMKBFLD ORDER BY FOLDER", "Knowledge base folders table"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        PopupItemStates states;
        ChooseFromPopupWhenShown(c.command, &states);
        RightClickTreeItem({m_root});
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(c.command) > 0; }, 30000));
        CVantrelSQLChildWnd* window = LoadedViewerWindow();
        ASSERT_NE(window, nullptr)
            << Logged().right(2000).toStdString();
        CVantrelDataView* view = window->GetDataView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetDefinition()->m_strSQL, CString(c.sql));
        EXPECT_EQ(view->GetDefinition()->m_strReportDesc, CString(c.title));
        // The rows are the host's, all of them.
        const CString table = CString(c.sql).Mid(14, CString(c.sql).Find(" ORDER") - 14);
        EXPECT_EQ(CString(QString::number(Model(*view)->rowCount())),
                  HostValue("SELECT COUNT(*) AS N FROM " + table, "N"));
        CloseDataViewers();
    }
}

TEST_F(KBFoldersUserPathTest, MoveToFolderChangesTheChosenDocumentsFolderAndSkipsALink)
{
    const int document = ShowRow("All Documents", "Record lock waits");
    if (HasFatalFailure() || document < 0)
        return;
    const int link = RowNamed("Work management tuning");
    ASSERT_GE(link, 0);
    const CString linkCondition = "DOCID = '' AND URL = 'https://example.com/work-management'";
    const CString linkFolder = DocumentFolder(linkCondition);
    ASSERT_FALSE(linkFolder.IsEmpty());

    ListRowMouse::ClickRow(m_list->GetListCtrl(), document);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), link, Qt::ControlModifier);
    ASSERT_EQ(m_list->GetSelectedFolders().size(), 2u);
    QStringList offered;
    bool chose = false;
    PopupItemStates states;
    ChooseFromPopupWhenShown(37469, &states);
    const bool shown = AnswerModalDuring<CVantrelKBEditFolderDlg>(
        [&](CVantrelKBEditFolderDlg& dialog)
        {
            auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(CVantrelKBEditFolderDlg::kFolderCombo)->GetWidget());
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            QTest::keyClicks(combo, "Locks");
            ClickOK(dialog);
            chose = true;
        },
        [&]
        {
            RightClickRow(document);
            PumpUntil([&] { return chose; }, 30000);
        });
    ASSERT_TRUE(shown && chose) << Logged().right(1500).toStdString();
    EXPECT_TRUE(offered.contains("General") && offered.contains("Locks and seizes")) << offered.join(" | ").toStdString();
    EXPECT_TRUE(PumpUntil([&] { return DocumentFolder(CString("DOCID = '") + kJobWaitDocument + "'") ==
                                       "Locks and seizes"; },
                          60000))
        << KBTestSteps::QueueText();
    EXPECT_EQ(DocumentFolder(linkCondition), linkFolder) << "a link is not moved";
}

TEST_F(KBFoldersUserPathTest, ANewDocumentFromAFoldersRowIsSavedUnderThatFolder)
{
    OpenRoot();
    if (HasFatalFailure())
        return;
    // From the tree: a folder's item gives its folder.
    Open({m_root, "VK Call Stacks"}, false);
    if (HasFatalFailure())
        return;
    PopupItemStates fromTree;
    ChooseFromPopupWhenShown(37441, &fromTree);
    RightClickTreeItem({m_root, "VK Call Stacks"});
    CVantrelKBDocDlg* treeDialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            treeDialog = KBTestSteps::OpenDialog<CVantrelKBDocDlg>();
            return treeDialog && treeDialog->m_bInitDone;
        },
        60000));
    EXPECT_EQ(qobject_cast<QComboBox*>(treeDialog->GetDlgItem(CVantrelHTMLDlg::kFolderCombo)->GetWidget())->currentText(),
              QString("VK Call Stacks"));
    // The formatting buttons show their pictures instead of letters.
    for (const UINT id : {CVantrelKBDocDlg::kBold, CVantrelKBDocDlg::kItalic, CVantrelKBDocDlg::kUnderline,
                          CVantrelKBDocDlg::kStrikethrough})
    {
        auto* button = qobject_cast<QAbstractButton*>(treeDialog->GetDlgItem(id)->GetWidget());
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->icon().isNull()) << id;
        EXPECT_TRUE(button->text().isEmpty()) << id;
    }
    treeDialog->DestroyWindow();
    ASSERT_TRUE(PumpUntil([] { return KBTestSteps::OpenDialog<CVantrelKBDocDlg>() == nullptr; }, 30000));

    // From a folder's row in the list, saved.
    Open({m_root}, false);
    if (HasFatalFailure())
        return;
    const int folder = RowNamed("Locks and seizes");
    ASSERT_GE(folder, 0) << ListedNames().join(" | ").toStdString();
    CVantrelKBDocDlg* dialog = ModelessFromRow<CVantrelKBDocDlg>(folder, 37441);
    ASSERT_NE(dialog, nullptr) << Logged().right(1500).toStdString();
    auto* folderBox = qobject_cast<QComboBox*>(dialog->GetDlgItem(CVantrelHTMLDlg::kFolderCombo)->GetWidget());
    ASSERT_NE(folderBox, nullptr);
    EXPECT_EQ(folderBox->currentText(), QString("Locks and seizes")) << "the row's folder is the document's";
    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, "Month-end queue notes");
    ClickOK(*dialog);
    EXPECT_TRUE(PumpUntil([&] { return DocumentFolder("DESC = 'Month-end queue notes'") == "Locks and seizes"; }, 60000))
        << KBTestSteps::QueueText() << Logged().right(1500).toStdString();
}

TEST_F(KBFoldersUserPathTest, ALinksPropertiesShowItsDescriptionRefuseBlanksAndChangeOnlyTheLink)
{
    const int link = ShowRow("All Documents", "Work management tuning");
    if (HasFatalFailure() || link < 0)
        return;
    CVantrelKBURLDlg* dialog = ModelessFromRow<CVantrelKBURLDlg>(link, ID_FOLDER_PROPERTIES);
    ASSERT_NE(dialog, nullptr) << Logged().right(1500).toStdString();
    CString shown;
    dialog->GetDlgItem(CVantrelKBURLDlg::kDescriptionEdit)->GetWindowText(shown);
    EXPECT_EQ(shown, CString("Work management tuning \"guide\""));
    const struct
    {
        UINT field;
        const char* text;
        const char* refusal;
    } blanks[] = {
        {CVantrelKBURLDlg::kUrlEdit, " ", CVantrelKBURLDlg::kBlankUrl},
        {CVantrelKBURLDlg::kDescriptionEdit, "", CVantrelKBURLDlg::kBlankDescription},
    };
    const CString url = "https://example.com/work-management";
    for (const auto& blank : blanks)
    {
        SCOPED_TRACE(blank.refusal);
        KBTestSteps::TypeInto(*dialog, CVantrelKBURLDlg::kUrlEdit, url.Q());
        KBTestSteps::TypeInto(*dialog, CVantrelKBURLDlg::kDescriptionEdit, "Tuning guide");
        KBTestSteps::TypeInto(*dialog, static_cast<int>(blank.field), blank.text);
        if (QString(blank.text).isEmpty())
            QTest::keyClick(dialog->GetDlgItem(static_cast<int>(blank.field))->GetWidget(), Qt::Key_Delete);
        ClickOK(*dialog);
        EXPECT_TRUE(PumpUntil([&] { return dialog->m_strLastError.Find(blank.refusal) >= 0; }, 10000))
            << dialog->m_strLastError.GetString();
        EXPECT_TRUE(dialog->GetWidget()->isVisible()) << "the dialog stays open";
    }
    KBTestSteps::TypeInto(*dialog, CVantrelKBURLDlg::kUrlEdit, url.Q());
    KBTestSteps::TypeInto(*dialog, CVantrelKBURLDlg::kDescriptionEdit, "Tuning guide");
    KBTestSteps::TypeInto(*dialog, CVantrelKBURLDlg::kOwnerEdit, "Ann Smith, Pat");
    ClickOK(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return KBTestSteps::OpenDialog<CVantrelKBURLDlg>() == nullptr; }, 30000))
        << dialog->m_strLastError.GetString();
    LookupRows rows;
    ASSERT_TRUE(RunLookupQuery(kSystem, "SELECT DOCID, REQUESTOR, DESC FROM QUSRSYS/QAZKMKB1 WHERE URL = ?", {url}, 10,
                               nullptr, rows));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(CString(rows.Value(0, "REQUESTOR")).Trim(), CString("Ann Smith; Pat"));
    EXPECT_EQ(CString(rows.Value(0, "DESC")).Trim(), CString("Tuning guide"));
}

TEST_F(KBFoldersUserPathTest, CopyOfAJobWaitDocumentSavesASecondRowWhoseHostFileOpensWithTheOriginalsBody)
{
    const int document = ShowRow("All Documents", "Record lock waits");
    if (HasFatalFailure() || document < 0)
        return;
    const CString countSql = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1 WHERE DESC LIKE 'Record lock waits%'";
    const CString before = HostValue(countSql, "N");
    ListRowMouse::ClickRow(m_list->GetListCtrl(), document);
    // The copy's dialog saves itself and closes.
    PopupItemStates states;
    ChooseFromPopupWhenShown(37440, &states);
    RightClickRow(document);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(37440) > 0; }, 30000));
    EXPECT_TRUE(PumpUntil([&] { return atoi(HostValue(countSql, "N").GetString()) == atoi(before.GetString()) + 1; }, 60000))
        << KBTestSteps::QueueText();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            int copies = 0;
            for (const QString& name : ListedNames())
                copies += name.startsWith("Record lock waits") ? 1 : 0;
            return copies == atoi(before.GetString()) + 1 && !m_list->IsListBusy();
        },
        60000))
        << ListedNames().join(" | ").toStdString();

    // Opened where the cache never held it (as on another workstation), the copy shows the
    // original's body from the host's file.
    const CString copyId = HostValue("SELECT DOCID FROM QUSRSYS/QAZKMKB1 WHERE DESC LIKE 'Record lock waits%' "
                                     "ORDER BY DOCID DESC FETCH FIRST 1 ROWS ONLY",
                                     "DOCID")
                               .Trim();
    ASSERT_NE(copyId, CString(kJobWaitDocument));
    // The copy's file reaches the host with the save, not at some later queued command:
    // until it does, every other workstation opens the copy's row with an empty body.
    const QString hostFile = KBTestSteps::HostFile(*s_host, copyId);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            QFile file(hostFile);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("The order update");
        },
        60000))
        << hostFile.toStdString() << KBTestSteps::QueueText();
    int copyRow = -1;
    ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < ListedNames().size() && copyRow < 0; ++i)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), i);
        auto* folder = dynamic_cast<CFolderKBDoc*>(m_list->GetSelectedFolders().empty() ? nullptr
                                                                                        : m_list->GetSelectedFolders()[0]);
        if (folder && folder->GetValueByName("DOCID").Trim() == copyId)
            copyRow = i;
    }
    ASSERT_GE(copyRow, 0) << copyId.GetString();
    int removed = 0;
    for (QDirIterator it(m_cache.path(), {copyId.Q() + "*"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        removed += QFile::remove(it.next()) ? 1 : 0;
    ASSERT_GT(removed, 0) << "the copy's cached file";
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, ListRowMouse::RowCenter(m_list->GetListCtrl(), copyRow));
    CVantrelHTMLDlg* dialog = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            dialog = KBTestSteps::OpenDialog<CVantrelHTMLDlg>();
            return dialog && dialog->m_bInitDone && dialog->HtmlControl().DocumentFileName() == copyId + "_2.html" &&
                   KBTestSteps::HtmlOf(*dialog).Find("The order update") >= 0;
        },
        60000))
        << (dialog ? KBTestSteps::HtmlOf(*dialog).Left(800).GetString() : "no dialog") << KBTestSteps::QueueText();
}

TEST_F(KBFoldersUserPathTest, FoldersImportFromATextFileOfCRLFLinesBlankLinesAndLatin1)
{
    OpenRoot();
    if (HasFatalFailure())
        return;
    const QString path = m_cache.path() + "/folders.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Imported A\r\n\r\n   \r\nImported B's\r\nCaf\xe9\n");
    file.close();
    CString title;
    CFileDialogEx::SetHandler(
        [&](CFileDialogEx& dialog)
        {
            title = dialog.m_strTitle;
            dialog.SetResult({CString(path)});
            return static_cast<INT_PTR>(IDOK);
        });
    struct DialogHandlerReset
    {
        ~DialogHandlerReset() { CFileDialogEx::SetHandler(nullptr); }
    } reset;
    const auto before = FolderRows().Q().count(';');
    PopupItemStates states;
    ChooseFromPopupWhenShown(37466, &states);
    RightClickTreeItem({m_root});
    EXPECT_TRUE(PumpUntil([&] { return FolderRows().Q().count(';') >= before + 3; }, 60000)) << KBTestSteps::QueueText();
    const CString rows = FolderRows();
    for (const char* name : {"Imported A=;", "Imported B's=;", "Caf\xc3\xa9=;"})
        EXPECT_GE(rows.Find(name), 0) << name << " in " << rows.GetString();
    EXPECT_EQ(rows.Q().count(';'), before + 3) << "blank lines make no folder: " << rows.GetString();
    EXPECT_EQ(title, CString("Specify text file containing folder names (1 per line)"));
}

TEST_F(KBFoldersUserPathTest, FoldersAreAddedOnePerLineEditedWithoutTouchingDocumentsAndWipedAfterYes)
{
    OpenRoot();
    if (HasFatalFailure())
        return;
    // Three lines, the middle one blank: two folders, no description (its field hides).
    bool descriptionHidden = false;
    ASSERT_TRUE(RunFolderDialog({m_root}, 37479,
                                [&](CVantrelKBAddFoldersDlg& dialog)
                                {
                                    QWidget* names = dialog.GetDlgItem(CVantrelKBAddFoldersDlg::kNamesEdit)->GetWidget();
                                    QTest::mouseClick(names, Qt::LeftButton, {}, QPoint(4, 4));
                                    QTest::keyClicks(names, "Capacity");
                                    QTest::keyClick(names, Qt::Key_Return);
                                    QTest::keyClick(names, Qt::Key_Return);
                                    QTest::keyClicks(names, "Ann's 100% disk_io");
                                    descriptionHidden =
                                        !dialog.GetDlgItem(CVantrelKBAddFoldersDlg::kDescriptionEdit)->GetWidget()->isVisible();
                                }))
        << Logged().right(1500).toStdString();
    EXPECT_TRUE(descriptionHidden);
    const CString rows = FolderRows();
    EXPECT_GE(rows.Find("Capacity=;"), 0) << rows.GetString();
    EXPECT_GE(rows.Find("Ann's 100% disk_io=;"), 0) << rows.GetString();
    EXPECT_TRUE(PumpUntil([&] { return RootChildren().contains("Capacity"); }, 30000))
        << RootChildren().join(" | ").toStdString();

    // A name the table has already is refused in the dialog, which stays open.
    CString refusal;
    PopupItemStates again;
    ChooseFromPopupWhenShown(37479, &again);
    const bool refused = AnswerModalDuring<CVantrelKBAddFoldersDlg>(
        [&](CVantrelKBAddFoldersDlg& dialog)
        {
            KBTestSteps::TypeInto(dialog, CVantrelKBAddFoldersDlg::kNamesEdit, "Capacity");
            ClickOK(dialog);
            PumpUntil([&] { return !dialog.m_strLastError.IsEmpty(); }, 30000);
            refusal = dialog.m_strLastError;
            if (dialog.GetWidget()->isVisible())
            {
                QWidget* cancel = dialog.GetDlgItem(IDCANCEL)->GetWidget();
                QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(4, cancel->height() / 2));
            }
        },
        [&]
        {
            RightClickTreeItem({m_root});
            PumpUntil([&] { return !refusal.IsEmpty(); }, 60000);
        });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refusal.Find("Unable to save changes to QUSRSYS/QAZKMKBFLD "), 0) << refusal.GetString();

    // The edit renames the folder; its documents keep their folder text.
    const CString countSql = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1 WHERE TYPE = 'General'";
    const CString filed = HostValue(countSql, "N");
    ASSERT_TRUE(RunFolderDialog({m_root, "General"}, 37482,
                                [&](CVantrelKBAddFoldersDlg& dialog)
                                {
                                    EXPECT_EQ(dialog.m_strFolderNames, CString("General"));
                                    KBTestSteps::TypeInto(dialog, CVantrelKBAddFoldersDlg::kNamesEdit, "General notes");
                                    KBTestSteps::TypeInto(dialog, CVantrelKBAddFoldersDlg::kDescriptionEdit, "Kept");
                                }))
        << Logged().right(1500).toStdString();
    EXPECT_GE(FolderRows().Find("General notes=Kept;"), 0) << FolderRows().GetString();
    EXPECT_LT(FolderRows().Find("General="), 0) << FolderRows().GetString();
    EXPECT_EQ(HostValue(countSql, "N"), filed);

    // Wipe folders: No keeps them, Yes empties the table and keeps the documents.
    const CString documents = HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1", "N");
    for (const int answer : {ID_MESSAGE_BAR_NO, ID_MESSAGE_BAR_YES})
    {
        m_window->m_iAnswer = answer;
        m_window->m_questions.clear();
        PopupItemStates states;
        ChooseFromPopupWhenShown(37468, &states);
        RightClickTreeItem({m_root});
        ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }, 30000));
        EXPECT_GE(m_window->m_questions.front().Find("All folders in the Knowledge Base (except All Documents and Users)"),
                  0)
            << m_window->m_questions.front().GetString();
        if (answer == ID_MESSAGE_BAR_NO)
        {
            EXPECT_FALSE(FolderRows().IsEmpty());
        }
    }
    EXPECT_TRUE(PumpUntil([&] { return FolderRows().IsEmpty(); }, 60000)) << KBTestSteps::QueueText();
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1", "N"), documents);
}

TEST_F(KBFoldersUserPathTest, UsersAreAddedOneALineRenamedUnderTheStoredNameAndCopied)
{
    const int john = ShowRow("Users", "John doe");
    if (HasFatalFailure() || john < 0)
        return;
    const auto users = []
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQuery(kSystem, "SELECT USERNAME FROM QUSRSYS/QAZKMUSERS ORDER BY USERNAME", {}, 100,
                                   nullptr, rows));
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CString(rows.Value(i, "USERNAME")).Trim().Q();
        return names;
    };

    // Properties rename the stored name, whatever the list shows.
    CString opened;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelRequestUserDlg>(john, ID_FOLDER_PROPERTIES,
                                                            [&](CVantrelRequestUserDlg& dialog)
                                                            {
                                                                opened = dialog.m_strNames;
                                                                KBTestSteps::TypeInto(dialog, CVantrelRequestUserDlg::kNamesEdit,
                                                                                      "JOHN DOE JD@EXAMPLE.COM");
                                                                ClickOK(dialog);
                                                            }));
    EXPECT_EQ(opened, CString("JOHN DOE JOHN.DOE@EXAMPLE.COM"));
    EXPECT_TRUE(PumpUntil([&] { return users().contains("JOHN DOE JD@EXAMPLE.COM"); }, 30000)) << users().join(" | ").toStdString();
    EXPECT_FALSE(users().contains("JOHN DOE JOHN.DOE@EXAMPLE.COM"));

    // Copy adds "Copy of" the name at once.
    Open({m_root, "Users"}, false);
    if (HasFatalFailure())
        return;
    const int pat = RowNamed("Pat o'brien");
    ASSERT_GE(pat, 0) << ListedNames().join(" | ").toStdString();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), pat);
    PopupItemStates copy;
    ChooseFromPopupWhenShown(37440, &copy);
    RightClickRow(pat);
    EXPECT_TRUE(PumpUntil([&] { return users().contains("Copy of Pat O'Brien pat.obrien@example.com"); }, 30000))
        << users().join(" | ").toStdString();

    // Three lines, one blank: two users, from the tree's "Users" menu.
    bool typed = false;
    PopupItemStates add;
    ChooseFromPopupWhenShown(37448, &add);
    const bool shown = AnswerModalDuring<CVantrelRequestUserDlg>(
        [&](CVantrelRequestUserDlg& dialog)
        {
            QWidget* names = dialog.GetDlgItem(CVantrelRequestUserDlg::kNamesEdit)->GetWidget();
            QTest::mouseClick(names, Qt::LeftButton, {}, QPoint(4, 4));
            QTest::keyClicks(names, "Lee Park lee@example.com");
            QTest::keyClick(names, Qt::Key_Return);
            QTest::keyClick(names, Qt::Key_Return);
            QTest::keyClicks(names, "Mary O'Neil mary@example.com");
            typed = true;
            ClickOK(dialog);
        },
        [&]
        {
            RightClickTreeItem({m_root, "Users"});
            PumpUntil([&] { return typed; }, 30000);
        });
    ASSERT_TRUE(shown && typed);
    EXPECT_TRUE(PumpUntil([&] { return users().contains("Lee Park lee@example.com") &&
                                       users().contains("Mary O'Neil mary@example.com"); },
                          30000))
        << users().join(" | ").toStdString();
    EXPECT_FALSE(users().contains(""));
    EXPECT_TRUE(PumpUntil([&] { return ListedNames().contains("Mary o'neil mary@example.com"); }, 30000))
        << "the tree refreshed the list: " << ListedNames().join(" | ").toStdString();
}

namespace
{
// The wipe and the dropped tables change the host's knowledge base: a suite of its own, on a host of its own.
class KBWipeUserPathTest : public KBFoldersUserPathTest
{
protected:
    static int FileCount(const QString& folder)
    {
        int files = 0;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            it.next();
            ++files;
        }
        return files;
    }
    CString Count(const CString& table)
    {
        return HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/" + table, "N").Trim();
    }
};
} // namespace

TEST_F(KBWipeUserPathTest, NoChangesNothingAndYesEmptiesTheDocumentsHereAndOnTheHostKeepingFoldersAndUsers)
{
    // A document opened once leaves its copy in the PC's cache.
    const int row = ShowRow("All Documents", "CPU & memory");
    ASSERT_GE(row, 0);
    ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
    ASSERT_NE(table, nullptr);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CVantrelKBDocDlg* dialog = KBTestSteps::OpenDialog<CVantrelKBDocDlg>();
            return dialog && dialog->m_bInitDone;
        },
        60000));
    // The system's cache folder, where the root's system keeps its copies.
    const QString cache = QFileInfo(KBTestSteps::OpenDialog<CVantrelKBDocDlg>()->GetLocalFile().Q()).absolutePath();
    EXPECT_EQ(QDir(cache).absolutePath(), QDir(CFolderKB::LocalDirectory(CString(kSystem).MakeUpper()).Q()).absolutePath());
    ASSERT_TRUE(PumpUntil([&] { return FileCount(cache) > 0; }, 60000)) << cache.toStdString();
    QWidget* shown = KBTestSteps::OpenDialog<CVantrelKBDocDlg>()->GetWidget();
    QTest::keyClick(shown, Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([] { return KBTestSteps::OpenDialog<CVantrelKBDocDlg>() == nullptr; }, 30000));

    const QString hostFolder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/KB";
    ASSERT_GT(FileCount(hostFolder), 0);
    const CString folders = Count("QAZKMKBFLD");
    const CString users = Count("QAZKMUSERS");
    const CString contexts = Count("QAZKMKBVK");
    ASSERT_NE(Count("QAZKMKB1"), CString("0"));
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && !m_tree->IsBusy(); }, 60000));
    // A user's next click on the tree: the double-click's last release went to the dialog
    // it opened.
    const QRect rootRect = TreeWidget()->visualItemRect(Find({m_root}));
    QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {}, rootRect.center());
    for (const int answer : {ID_MESSAGE_BAR_NO, ID_MESSAGE_BAR_YES})
    {
        m_window->m_iAnswer = answer;
        m_window->m_questions.clear();
        PopupItemStates states;
        ChooseFromPopupWhenShown(37464, &states);
        RightClickTreeItem({m_root});
        ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }, 30000))
            << "menu: " << states.texts.size() << " items, wipe " << (states.enabled.count(37464) ? (states.enabled[37464] ? "enabled" : "disabled") : "absent");
        EXPECT_GE(m_window->m_questions.front().Find("All data in the Knowledge Base on system "), 0)
            << m_window->m_questions.front().GetString();
        if (answer == ID_MESSAGE_BAR_NO)
        {
            EXPECT_GT(FileCount(cache), 0);
            EXPECT_NE(Count("QAZKMKB1"), CString("0"));
        }
    }
    EXPECT_TRUE(PumpUntil([&] { return Count("QAZKMKB1") == "0" && FileCount(hostFolder) == 0; }, 60000))
        << KBTestSteps::QueueText();
    EXPECT_TRUE(QDir(hostFolder).exists());
    EXPECT_TRUE(QDir(cache).exists());
    EXPECT_EQ(FileCount(cache), 0);
    EXPECT_EQ(Count("QAZKMKBFLD"), folders);
    EXPECT_EQ(Count("QAZKMUSERS"), users);
    EXPECT_EQ(Count("QAZKMKBVK"), contexts);
    // The host's step says it was done.
    const std::string queue = KBTestSteps::QueueText();
    EXPECT_NE(queue.find("rm -r /QKVD/UserData/Vantrel/KB/*') | Files removed from IFS"), std::string::npos) << queue;
}

// On a host whose knowledge-base tables are gone, the File menu's command makes them and
// the window opens on them.
TEST_F(KBWipeUserPathTest, TheFileMenusCommandOnAHostWithoutTheTablesMakesThemAndOpens)
{
    const char* const tables[] = {"QAZKMKB1", "QAZKMKBFLD", "QAZKMKBVK", "QAZKMUSERS"};
    for (const char* table : tables)
        ASSERT_TRUE(ExecuteOnHost(CString("DROP TABLE QUSRSYS/") + table)) << table;
    LookupRows rows;
    ASSERT_FALSE(RunLookupQueryOnDataManager(kSystem, "SELECT * FROM QUSRSYS/QAZKMKBFLD", {}, 0, nullptr, rows));
    FreeKBCaches();

    OpenRoot();
    if (HasFatalFailure())
        return;
    for (const char* table : tables)
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, CString("SELECT * FROM QUSRSYS/") + table, {}, 0, nullptr, rows))
            << table << Logged().right(800).toStdString();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const QStringList children = RootChildren();
            return children.value(0) == "All Documents" && children.contains("Users");
        },
        30000))
        << RootChildren().join(" | ").toStdString();
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1", "N"), CString("0"));
}

// Mail from a new document's dialog: saved first, then the mail file written and the mail
// program of the setting started with its path; without the setting the user is told so.
TEST_F(KBFoldersUserPathTest, MailSavesTheDocumentWritesTheMailFileAndStartsTheMailProgramWithIt)
{
    // The Mail button is shown only to an elevated process: this one is taken as one.
    SetProcessElevatedCheck([] { return true; });
    struct Reset
    {
        ~Reset() { SetProcessElevatedCheck(nullptr); }
    } reset;
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString recorded = scratch.filePath("argument");
    const QString program = KBTestSteps::RecordingMailProgram(scratch, recorded);
    ASSERT_FALSE(program.isEmpty());
    OpenRoot();
    if (HasFatalFailure())
        return;
    const auto openNew = [&]
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(37441, &states);
        RightClickTreeItem({m_root});
        CVantrelKBDocDlg* dialog = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                dialog = KBTestSteps::OpenDialog<CVantrelKBDocDlg>();
                return dialog && dialog->m_bInitDone;
            },
            60000));
        return dialog;
    };
    const auto clickMail = [](CVantrelKBDocDlg& dialog)
    {
        QWidget* mail = dialog.GetDlgItem(CVantrelHTMLDlg::kMail)->GetWidget();
        ASSERT_TRUE(mail->isVisible());
        QTest::mouseClick(mail, Qt::LeftButton, {}, QPoint(4, mail->height() / 2));
    };

    // No mail program set: saved, told, the dialog stays.
    CVantrelPreferences::SetString(CVantrelKBDocDlg::kMailProgramKey, "", FALSE);
    CVantrelKBDocDlg* dialog = openNew();
    ASSERT_NE(dialog, nullptr);
    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, "Unsent notes");
    clickMail(*dialog);
    const QString told = "start MailProgram " + CVantrelKBDocDlg::MailFilePath().Q() +
                         " failed with error the setting MailProgram names no mail program";
    ASSERT_TRUE(PumpUntil([&] { return Logged().contains("Unable to send email") && Logged().contains(told); }, 60000))
        << Logged().right(1500).toStdString();
    EXPECT_FALSE(DocumentFolder("DESC = 'Unsent notes'").IsEmpty()) << "saved before the mail was tried";
    EXPECT_NE(KBTestSteps::OpenDialog<CVantrelKBDocDlg>(), nullptr);
    KBTestSteps::OpenDialog<CVantrelKBDocDlg>()->DestroyWindow();
    ASSERT_TRUE(PumpUntil([] { return KBTestSteps::OpenDialog<CVantrelKBDocDlg>() == nullptr; }, 30000));

    // The recording program gets the mail file's path and the dialog closes; the PDF setting
    // attaches the document's PDF copy instead of the document.
    CVantrelPreferences::SetString(CVantrelKBDocDlg::kMailProgramKey, CString(program), FALSE);
    for (const int pdf : {0, 1})
    {
        CVantrelPreferences::SetInt("KBIncludePDF", pdf, FALSE);
        QFile::remove(recorded);
        dialog = openNew();
        ASSERT_NE(dialog, nullptr);
        const CString local = dialog->GetLocalFile();
        const CString description = pdf ? "Month-end mail with PDF" : "Month-end mail";
        KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, description.Q());
        clickMail(*dialog);
        ASSERT_TRUE(PumpUntil([&] { return QFile::exists(recorded); }, 120000)) << Logged().right(1500).toStdString();
        ASSERT_TRUE(PumpUntil([] { return KBTestSteps::OpenDialog<CVantrelKBDocDlg>() == nullptr; }, 30000));
        QFile argument(recorded);
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        EXPECT_EQ(CString(QString::fromUtf8(argument.readAll())), CVantrelKBDocDlg::MailFilePath());
        QFile mail(CVantrelKBDocDlg::MailFilePath().Q());
        ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(mail.readAll()).split("\r\n");
        ASSERT_EQ(lines.size(), 6) << lines.join(" | ").toStdString();
        EXPECT_EQ(lines[2], "Vantrel KB document '" + description.Q() + "' created");
        EXPECT_TRUE(lines[3].contains("Doc ID:")) << lines[3].toStdString();
        const CString attached = pdf ? MakePdfPathForHtml(local) : local;
        EXPECT_EQ(lines[4], attached.Q());
        EXPECT_TRUE(QFile::exists(attached.Q())) << attached.GetString();
        EXPECT_FALSE(DocumentFolder("DESC = " + SqlLiteral(description)).IsEmpty()) << "saved before it was mailed";
    }
}

// An HTML file of notebook pages imported from the root's menu: each page a document of
// the folder named after the file, titled by its first paragraph, its pictures carried to
// the host; a file of another kind is refused and nothing is saved.
TEST_F(KBFoldersUserPathTest, AnImportedHtmlFileMakesOneDocumentPerPageWithItsPicturesOnTheHost)
{
    OpenRoot();
    if (HasFatalFailure())
        return;
    const QString title = "<p style='margin:0in;font-family:\"Calibri Light\";font-size:20.0pt'>";
    const QString notebook = m_cache.path() + "/Capacity notes.html";
    const QString other = m_cache.path() + "/plain.html";
    ASSERT_TRUE(QDir().mkpath(m_cache.path() + "/Capacity notes_files"));
    const auto write = [](const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(m_cache.path() + "/Capacity notes_files/image001.png", QByteArray("\x89PNG picture", 12));
    write(notebook, ("<html><head><title>x</title></head><BODY>\r\n<DIV style=\"DIRECTION: ltr\">" + title +
                     "Month end</p><p>CPU queue <img src=\"Capacity%20notes_files/image001.png\"></p>" + title +
                     "Disk &amp; ASP</p><p>Busy arms</p></DIV></BODY></HTML>")
                        .toUtf8());
    write(other, "<html><BODY><DIV><p>Not a notebook</p></DIV></BODY></HTML>");

    const auto import = [&](const QString& path, const std::function<void(CVantrelKBDocDlg&)>& step)
    {
        CFileDialogEx::SetHandler(
            [path](CFileDialogEx& dialog)
            {
                dialog.SetResult({CString(path)});
                return static_cast<INT_PTR>(IDOK);
            });
        PopupItemStates states;
        ChooseFromPopupWhenShown(KBFolderIds::kNewFromFile, &states);
        bool done = false;
        const bool shown = AnswerModalDuring<CVantrelKBDocDlg>(
            [&](CVantrelKBDocDlg& dialog)
            {
                EXPECT_TRUE(PumpUntil([&] { return dialog.m_bInitDone != FALSE; }, 60000));
                step(dialog);
                done = true;
            },
            [&]
            {
                RightClickTreeItem({m_root});
                PumpUntil([&] { return done; }, 120000);
            });
        CFileDialogEx::SetHandler(nullptr);
        return shown && done;
    };
    const auto click = [](CWnd& dialog, UINT id)
    {
        QWidget* button = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    };
    const CString count = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1";
    const CString before = HostValue(count, "N");

    // Not a notebook's file: refused, nothing saved.
    ASSERT_TRUE(import(other,
                       [&](CVantrelKBDocDlg& dialog)
                       {
                           click(dialog, CVantrelKBDocDlg::kImport);
                           EXPECT_TRUE(PumpUntil([&] { return Logged().contains(CVantrelKBDocDlg::kImportRefused); },
                                                 30000));
                           EXPECT_TRUE(dialog.GetWidget()->isVisible());
                           click(dialog, IDCANCEL);
                           PumpUntil([&] { return !dialog.GetWidget()->isVisible(); }, 30000);
                       }));
    EXPECT_EQ(HostValue(count, "N"), before);

    // The notebook: two pages, two documents.
    ASSERT_TRUE(import(notebook,
                       [&](CVantrelKBDocDlg& dialog)
                       {
                           EXPECT_EQ(dialog.m_strFolder, CString("Capacity notes"));
                           click(dialog, CVantrelKBDocDlg::kImport);
                           EXPECT_TRUE(PumpUntil([&] { return !dialog.GetWidget()->isVisible(); }, 60000))
                               << Logged().right(1500).toStdString();
                       }));
    EXPECT_EQ(DocumentFolder("DESC = 'Month end'"), CString("Capacity notes"));
    EXPECT_EQ(DocumentFolder("DESC = 'Disk &amp; ASP'"), CString("Capacity notes"));
    const CString id = HostValue("SELECT DOCID FROM QUSRSYS/QAZKMKB1 WHERE DESC = 'Month end'", "DOCID").Trim();
    ASSERT_TRUE(KBDocumentText::IsDocumentId(id)) << id.GetString();
    const CString detail = HostValue("SELECT DETAILDESC FROM QUSRSYS/QAZKMKB1 WHERE DOCID = " + SqlLiteral(id),
                                     "DETAILDESC");
    EXPECT_GE(detail.Find("0\\" + id + "\\image001.png"), 0) << detail.GetString();
    EXPECT_EQ(detail.Find("Disk"), -1) << "the second page is a document of its own";
    const QString hostPicture =
        s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/KB/0/" + id.Q() + "/image001.png";
    EXPECT_TRUE(PumpUntil([&] { return QFile::exists(hostPicture) && QFile::exists(KBTestSteps::HostFile(*s_host, id)); },
                          60000))
        << KBTestSteps::QueueText();
    QFile picture(hostPicture);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), QByteArray("\x89PNG picture", 12));
}
