// The transfer folder base on the real main window and the demo host with its FTP server: the
// session of the system's connection record held by the folder, and its remote files handed to
// the import dialog (a double) over the tree view the folder is bound to.
#include "HostObjectsUserPath.h"

#include "AnalyzeOnHostLink.h"
#include "FTPTransfer.h"
#include "FolderFTPBase.h"
#include "SheetFactories.h"
#include "TransferMethods.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int kFileFolderType = 465;

// The program has no folder on the base: a remote file of the system as such a folder would be.
class RemoteFileFolder : public CFolderFTPBase
{
public:
    RemoteFileFolder(const CString& system, const CString& systemType, const CString& directory, const CString& name)
        : CFolderFTPBase(nullptr, system, directory, name)
    {
        EditDocument().SetSystem(system, systemType);
        SetFolderType(kFileFolderType);
    }
    // A file has no rows of its own.
    BOOL BuildList() override { return TRUE; }
};

struct ImportAsked
{
    CWnd* owner;
    DialogRequest request;
};

class FolderFTPBaseUserPathTest : public HostObjectsUserPath
{
protected:
    static void SetUpTestSuite() { StartDemoHost(false, true); }
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        UseHostFtp();
        m_kept = GetTypedDialogFactory(kImportDialog);
        RegisterTypedDialogFactory(kImportDialog,
                                   [this](CWnd* owner, const DialogRequest& request)
                                   {
                                       m_asked.push_back({owner, request});
                                       return m_iAnswer;
                                   });
    }
    void TearDown() override
    {
        RegisterTypedDialogFactory(kImportDialog, m_kept);
        SetMethod(TRANSFER_WININET);
        HostObjectsUserPath::TearDown();
    }
    static void SetMethod(int method)
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", GetTransferMethodName(method), FALSE);
    }

    static constexpr const char* kImportDialog = "CVantrelImportFrestelDataDlg";
    TypedDialogFactory m_kept;
    std::vector<ImportAsked> m_asked;
    int m_iAnswer = IDCANCEL;
};
} // namespace

TEST(FolderFTPBase, TheFullPathJoinsDirectoryAndNameAsTheyStandAndTheKindIsTheBases)
{
    struct PathCase
    {
        const char* directory;
        const char* name;
        const char* path;
    };
    const PathCase cases[] = {
        {"/home/perf/", "lpar1.nmon", "/home/perf/lpar1.nmon"},
        {"/tmp", "x", "/tmpx"},
        {"", "", ""},
        {"/", "", "/"},
    };
    for (const PathCase& row : cases)
        EXPECT_EQ(RemoteFileFolder("halvos1", "Halvos", row.directory, row.name).GetFullPath(), CString(row.path))
            << row.directory << " + " << row.name;
    RemoteFileFolder folder("halvos1", "Halvos", "/tmp/", "x");
    EXPECT_TRUE(folder.IsKindOf(RUNTIME_CLASS(CFolderFTPBase)));
    EXPECT_STREQ(RUNTIME_CLASS(CFolderFTPBase)->m_lpszClassName, "CFolderFTPBase");
    EXPECT_EQ(RUNTIME_CLASS(CFolderFTPBase)->m_pBaseClass, RUNTIME_CLASS(CFolder));
    EXPECT_EQ(RUNTIME_CLASS(CFolderFTPBase)->m_pfnCreateObject, nullptr) << "kind tests only, not made by name";
}

TEST_F(FolderFTPBaseUserPathTest, TheSessionIsTheRecordsAndTheFilesGoToTheImportOverTheFoldersTree)
{
    ASSERT_TRUE(GetAnalyzeOnHostDialog()) << "the explorer registers the sessions' import";
    OpenLibrariesFolder();
    ASSERT_FALSE(HasFatalFailure());
    const HTREEITEM libraries = m_tree->GetTreeCtrl().GetSelectedItem();
    ASSERT_NE(libraries, m_tree->GetRootItem());

    RemoteFileFolder folder(kSystem, "Halvos", "/home/perf/", "lpar1.nmon");
    folder.SetTreeView(m_tree);
    ASSERT_TRUE(folder.ConnectFTP()) << Logged().right(2000).toStdString();
    const ConnectionInfoPtr record = m_window->GetConnectionInfo(kSystem);
    ASSERT_TRUE(record && record->m_pTransferSession);
    CFTPTransfer* transfer = record->m_pTransferSession.get();
    EXPECT_EQ(folder.GetTransfer(), transfer);
    EXPECT_FALSE(transfer->IsPartition()) << "a host folder connects as a host";
    EXPECT_NE(folder.GetInternetHandle(), nullptr);
    EXPECT_NE(folder.GetConnectionHandle(), nullptr);
    EXPECT_EQ(folder.GetInternetHandle(), transfer->GetSession());
    EXPECT_EQ(folder.GetConnectionHandle(), transfer->GetConnection());

    // Connecting again signs on anew: the folder takes the session's new handles.
    ASSERT_TRUE(folder.ConnectFTP());
    EXPECT_EQ(folder.GetTransfer(), m_window->GetConnectionInfo(kSystem)->m_pTransferSession.get());
    EXPECT_EQ(folder.GetInternetHandle(), folder.GetTransfer()->GetSession());
    EXPECT_EQ(folder.GetConnectionHandle(), folder.GetTransfer()->GetConnection());

    // Cancelled: the dialog had the tree, the file and the host's type; the tree stays.
    folder.GetTransfer()->m_strMessage = "left over";
    folder.AnalyzeOnHalvos({folder.GetFullPath()});
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].owner, static_cast<CWnd*>(m_tree));
    ASSERT_EQ(m_asked[0].request.m_files.size(), 1u);
    EXPECT_EQ(m_asked[0].request.m_files[0], "/home/perf/lpar1.nmon");
    EXPECT_EQ(m_asked[0].request.m_strSourceKind, "Halvos");
    EXPECT_EQ(m_asked[0].request.m_strSystem.CompareNoCase(kSystem), 0);
    EXPECT_TRUE(folder.GetTransfer()->m_strMessage.IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_tree->GetTreeCtrl().GetSelectedItem(), libraries);

    // OK: the tree's root is selected and refreshed.
    m_iAnswer = IDOK;
    folder.AnalyzeOnHalvos({folder.GetFullPath(), "/home/perf/lpar2.nmon"});
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[1].request.m_files.size(), 2u);
    EXPECT_TRUE(PumpUntil([&] { return m_tree->GetTreeCtrl().GetSelectedItem() == m_tree->GetRootItem(); }, 30000));

    // Transfer disabled for the system: no connection, nothing opens.
    SetMethod(TRANSFER_DISABLED);
    EXPECT_FALSE(folder.ConnectFTP());
    folder.AnalyzeOnHalvos({folder.GetFullPath()});
    EXPECT_EQ(m_asked.size(), 2u);
    SetMethod(TRANSFER_WININET);

    // A partition's folder connects as a partition (its transfer is disabled, so nothing is tried).
    const CString partition = "lpar9";
    CVantrelPreferences::SetConnectionString(partition, "FTPMethod", GetTransferMethodName(TRANSFER_DISABLED), TRUE);
    RemoteFileFolder partitionFile(partition, "Linux", "/tmp/", "lpar9.nmon");
    EXPECT_FALSE(partitionFile.ConnectFTP());
    const ConnectionInfoPtr partitionRecord = m_window->GetConnectionInfo(partition);
    ASSERT_TRUE(partitionRecord && partitionRecord->m_pTransferSession);
    EXPECT_TRUE(partitionRecord->m_pTransferSession->IsPartition());

    // The tree closed with its window: the session has no owner and opens nothing.
    const HWND treeHandle = m_tree->GetSafeHwnd();
    m_frame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(treeHandle); }, 30000));
    m_tree = nullptr;
    m_list = nullptr;
    m_frame = nullptr;
    folder.AnalyzeOnHalvos({folder.GetFullPath()});
    EXPECT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(folder.GetTransfer()->GetOwnerWindow(), nullptr);
}
