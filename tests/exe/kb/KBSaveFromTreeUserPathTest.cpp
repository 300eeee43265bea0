// Save to the knowledge base as a user meets it on the demo host: the job-wait component
// window launched from the main window, "Save to knowledge base..." from the tree's own
// menu, the document dialog with the copied window as its body, a folder and description
// typed, OK; the host then has the document's row and, through its FTP server, its file.
#include "ComponentWindowUserPath.h"
#include "KBTestSteps.h"

#include "CodeLookups.h"
#include "JobWait.h"
#include "TreeCommandIds.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "VantrelVKKBDocDlg.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>

namespace
{
constexpr int kJobWaitComponent = 1;

class KBSaveFromTreeUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    KBSaveFromTreeUserPathTest() : ComponentWindowUserPath(kJobWaitComponent) {}
    static void SetUpTestSuite()
    {
        StartHost(KBTestSteps::DemoHostOptions());
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        ASSERT_TRUE(m_cache.isValid());
        KBTestSteps::Install(kSystem, s_host->FtpPort(), m_cache.path());
    }
    void TearDown() override
    {
        KBTestSteps::Uninstall();
        ComponentWindowUserPath::TearDown();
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
    void ClickOK(CVantrelVKKBDocDlg& dialog)
    {
        QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, ok->height() / 2));
        ASSERT_TRUE(PumpUntil([] { return OpenDocumentDialog() == nullptr; }, 30000))
            << "OK saves and closes; " << Logged().right(1500).toStdString();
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
