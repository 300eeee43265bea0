// Compressing a file-system folder from the tree on a demo host: the typed path's rules,
// the commands queued in order, and the archive the host then holds.
#include "TreeCommandsFixture.h"

#include "InputDialogAnswer.h"
#include "RemoteCommand.h"
#include "ZipEntries.h"


#include <QtCore/QDir>
#include <QtCore/QFile>

#include <set>
#include <string>

namespace
{
// A host directory as a file-system folder lists it.
class TestDirectoryFolder : public CFolder, public IFileSystemFolder
{
public:
    TestDirectoryFolder(CFolder* parent, const CString& path, const CString& directory)
        : CFolder(parent, parent->GetSystem()), m_strPath(path), m_strDirectory(directory)
    {
        SetValue(0, path);
    }
    BOOL BuildList() override { return TRUE; }
    bool IsExplorable() override { return true; }
    CString GetFullPath() override { return m_strPath; }
    CString GetDirectoryPath() override { return m_strDirectory; }

    CString m_strPath;
    CString m_strDirectory;
};

class TreeZipHostTest : public TreeCommandsHostTest
{
protected:
    TestDirectoryFolder* AddDirectory(const CString& path, const CString& directory)
    {
        auto* folder = new TestDirectoryFolder(m_tree->GetRootFolder(), path, directory);
        m_tree->GetRootFolder()->AddChild(folder, -1);
        m_tree->OnUpdate(nullptr, 0, folder);
        return folder;
    }
    // Runs the zip command on the item with the text typed into its input dialog.
    void Zip(HTREEITEM item, const CString& typed, CString* title = nullptr)
    {
        Tree().SelectItem(item);
        AnswerNextInputDialog(typed, title ? title : &m_strTitle);
        Command(38204, ID_MESSAGE_BAR_NO);
    }
    bool ShownSince(size_t before, const CString& text)
    {
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())), shown.end(),
                         text) != shown.end();
    }
    CString m_strTitle;
};
} // namespace

TEST(TreeZipCommand, APathMustBeginWithASlashAndEndWithZipAfterUpperCasing)
{
    struct Case
    {
        const char* typed;
        bool valid;
    };
    const Case cases[] = {
        {"/data/data.zip", true}, {"/A.ZIP", true},    {"/.ZIP", true},          {".ZIP", false},
        {"/ZIP", false},          {"data.zip", false}, {"/data/", false},        {"/data/data.zip/", false},
        {"", false},              {"/d.zip ", false},  {"/O'BRIEN/D.ZIP", true},
    };
    for (const Case& c : cases)
    {
        CString path = c.typed;
        path.MakeUpper();
        EXPECT_EQ(CVantrelTreeView::IsValidZipPath(path), c.valid) << c.typed;
    }
    // An apostrophe is doubled inside the quoted value, so the path arrives whole.
    EXPECT_EQ(CVantrelTreeView::BuildCopyToArchiveCommand("/HOME/O'B", "/O'B.ZIP"),
              "QSYS/CPYTOARCF FROMFILE('/HOME/O''B') TOARCF('/O''B.ZIP')");
    EXPECT_EQ(CVantrelTreeView::BuildRemoveLinkCommand("/O'B.ZIP"), "QSYS/RMVLNK OBJLNK('/O''B.ZIP')");
}

TEST_F(TreeZipHostTest, ZippingADirectoryLeavesAnArchiveOfItsFilesAndReplacesAnExistingOne)
{
    const QString ifs = s_host->IfsDirectory();
    ASSERT_TRUE(QDir().mkpath(ifs + "/ZIPDIR/SUB"));
    QFile file(ifs + "/ZIPDIR/SUB/A.TXT");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first\n");
    file.close();
    TestDirectoryFolder* folder = AddDirectory("/ZIPDIR", "/");

    // The proposed name is in the folder's directory; a lower-case answer with an
    // apostrophe is taken upper-cased and whole.
    CString title;
    Zip(folder->GetTreeItem(), "/o'brien.zip", &title);
    EXPECT_EQ(title, "Compress to ZIP file");
    EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{{"QSYS/CPYTOARCF FROMFILE('/ZIPDIR') TOARCF('/O''BRIEN.ZIP')",
                                                   "Zip file created successfully"}}));
    ExpectRemoteQueueRan();
    EXPECT_EQ(ZipEntries(ifs + "/O'BRIEN.ZIP"), (std::set<std::string>{"ZIPDIR/", "ZIPDIR/SUB/", "ZIPDIR/SUB/A.TXT"}));

    // The archive exists now: it is removed before the new one is written, in queue order.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile(ifs + "/ZIPDIR/B.TXT").open(QIODevice::WriteOnly));
    CRemoteCommandQueue::Install().Clear();
    Zip(folder->GetTreeItem(), "/O'BRIEN.ZIP");
    EXPECT_EQ(RemoteQueue(),
              (std::vector<Queued>{{"QSYS/RMVLNK OBJLNK('/O''BRIEN.ZIP')", "File removed"},
                                   {"QSYS/CPYTOARCF FROMFILE('/ZIPDIR') TOARCF('/O''BRIEN.ZIP')",
                                    "Zip file created successfully"}}));
    ExpectRemoteQueueRan();
    EXPECT_EQ(ZipEntries(ifs + "/O'BRIEN.ZIP"),
              (std::set<std::string>{"ZIPDIR/", "ZIPDIR/B.TXT", "ZIPDIR/SUB/", "ZIPDIR/SUB/A.TXT"}));

    // The host overwrites no archive, leaves its IFS for none and removes only what exists.
    for (const char* refused : {"QSYS/CPYTOARCF FROMFILE('/ZIPDIR') TOARCF('/O''BRIEN.ZIP')",
                                "QSYS/CPYTOARCF FROMFILE('/../ZIPDIR') TOARCF('/X.ZIP')",
                                "QSYS/CPYTOARCF FROMFILE('/ZIPDIR') TOARCF('/NODIR/X.ZIP')",
                                "QSYS/RMVLNK OBJLNK('/NOSUCH.ZIP')", "QSYS/RMVLNK OBJLNK('/ZIPDIR')"})
        EXPECT_NE(Run(refused), 0) << refused;
    EXPECT_FALSE(QFile::exists(ifs + "/X.ZIP"));
    EXPECT_TRUE(QFile::exists(ifs + "/ZIPDIR/B.TXT"));
}

TEST_F(TreeZipHostTest, AnInvalidPathOrAnotherFolderQueuesNothing)
{
    TestDirectoryFolder* folder = AddDirectory("/ZIPDIR", "/");
    for (const char* typed : {"/ZIP", "/data/", "data.zip"})
    {
        SCOPED_TRACE(typed);
        const size_t before = m_window->GetMessageBarTexts().size();
        Zip(folder->GetTreeItem(), typed);
        EXPECT_TRUE(ShownSince(before, "Zip file path and name is invalid.  It must begin with a slash end with .ZIP "
                                       "(i.e. /data/data.zip)"));
        EXPECT_TRUE(RemoteQueue().empty());
    }
    const size_t before = m_window->GetMessageBarTexts().size();
    Tree().SelectItem(m_tree->GetRootItem());
    Command(38204, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(ShownSince(before, "This function is not available for the selected folder type."));
    EXPECT_TRUE(RemoteQueue().empty());
}
