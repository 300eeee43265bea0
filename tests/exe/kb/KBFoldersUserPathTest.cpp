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
#include "KBListView.h"
#include "KBTreeView.h"
#include "VantrelKBDocDlg.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
constexpr int kKnowledgeBaseComponent = 19;
constexpr const char* kPictureDocument = "D20261201100000";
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
    // The root's folder opened by clicks; the list's row whose name starts with the text.
    int ShowRow(const QString& folder, const QString& prefix)
    {
        OpenFromFileMenu();
        if (HasFatalFailure())
            return -1;
        m_root = TreeWidget()->topLevelItem(0)->text(0);
        Open({m_root});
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

TEST_F(KBFoldersUserPathTest, AllDocumentsListsTheHostsDocumentsAndADoubleClickOpensOneWithItsPicture)
{
    const int row = ShowRow("All Documents", "CPU & memory");
    if (HasFatalFailure() || row < 0)
        return;
    const QStringList children = RootChildren();
    ASSERT_GE(children.size(), 6) << children.join(" | ").toStdString();
    EXPECT_EQ(children.mid(0, 6), QStringList({"All Documents", "General", "Locks and seizes", "VK Call Stacks",
                                                "VK Situations", "Users"}))
        << children.join(" | ").toStdString();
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
