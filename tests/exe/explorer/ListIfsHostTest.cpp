// IFS transfers from the explorer list on a demo host: files dropped from the desktop as
// real drag events become recorded uploads into the shown directory, and a directory zipped
// under the name as typed leaves an archive of its files in the host's IFS.
#include "ListCommandsFixture.h"

#include "FolderKinds.h"
#include "InputDialogAnswer.h"
#include "RecordingZebrunHelper.h"
#include "RemoteCommand.h"
#include "ZipEntries.h"


#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

#include <set>
#include <string>

namespace
{
// A file or directory of the host's IFS as a file-system list shows it.
class TestIfsRow : public CFolder, public IFileSystemFolder
{
public:
    TestIfsRow(CFolder* parent, const CString& path, const CString& directory, bool parentLink = false)
        : CFolder(parent, parent->GetSystem()), m_strPath(path), m_strDirectory(directory), m_bParentLink(parentLink)
    {
        SetValue(0, parentLink ? CString("..") : path);
    }
    BOOL BuildList() override { return TRUE; }
    CString GetFullPath() override { return m_strPath; }
    CString GetDirectoryPath() override { return m_strDirectory; }
    bool IsParentLink() override { return m_bParentLink; }
    // The ".." row is a root folder holding the directory above.
    bool IsFileSystemRoot() override { return m_bParentLink; }
    bool IsExplorable() override { return true; }
    CString m_strPath;
    CString m_strDirectory;
    bool m_bParentLink;
};

// The root of a file system as its list shows it: a ".." row to the directory above and
// one file; the paths it is given to show.
class TestIfsRoot : public CFolder, public IFileSystemFolder
{
public:
    TestIfsRoot(const CString& system, const CString& path, bool ftp)
        : CFolder(nullptr, system), m_strPath(path), m_bFtp(ftp)
    {
        SetValue(0, path);
    }
    BOOL BuildList() override
    {
        AddChild(new TestIfsRow(this, "/appdata", "/", true), -1);
        AddChild(new TestIfsRow(this, m_strPath + "/a.txt", m_strPath + "/"), -1);
        return TRUE;
    }
    bool IsExplorable() override { return true; }
    CString GetFullPath() override { return m_strPath; }
    CString GetDirectoryPath() override { return m_strPath.Left(m_strPath.ReverseFind('/') + 1); }
    bool IsFileSystemRoot() override { return true; }
    bool IsFtpRoot() override { return m_bFtp; }
    void SetPath(const CString& path) override { m_shown.push_back(path); }
    CString m_strPath;
    bool m_bFtp;
    std::vector<CString> m_shown;
};

class ListIfsHostTest : public ListCommandsHostTest
{
protected:
    // Local files dragged from the desktop and dropped on the list; whether the drop was taken.
    bool DropFiles(const QStringList& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.push_back(QUrl::fromLocalFile(file));
        data.setUrls(urls);
        QWidget* viewport = ListWidget()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }
    void Zip(const CString& typed)
    {
        CString title;
        AnswerNextInputDialog(typed, &title);
        Command(38204);
    }
};
} // namespace

TEST_F(ListIfsHostTest, DroppedFilesAreUploadedIntoTheShownDirectory)
{
    CZebrunRecorder recorder;
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestIfsRow(&parent, "/appdata", "/appdata/", true), -1);
                 parent.AddChild(new TestIfsRow(&parent, "/appdata/in/x.csv", "/appdata/in/"), -1);
             });
    // A name longer than the 260 characters a Windows buffer held arrives whole.
    const QString deep = "/tmp/" + QString(300, 'd') + "/b.txt";
    const size_t shown = m_window->GetMessageBarTexts().size();
    ASSERT_TRUE(DropFiles({"/tmp/data/a.txt", deep}));
    const std::vector<ZebrunCall> calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(calls[static_cast<size_t>(i)].m_strOperation, "UploadFile");
        EXPECT_EQ(calls[static_cast<size_t>(i)].m_strRemotePath, "/appdata/in/");
        EXPECT_EQ(calls[static_cast<size_t>(i)].m_iBatchIndex, i);
        EXPECT_EQ(calls[static_cast<size_t>(i)].m_iBatchCount, 2);
        EXPECT_FALSE(calls[static_cast<size_t>(i)].m_bDownload);
    }
    EXPECT_EQ(calls[0].m_localPaths, std::vector<CString>{"/tmp/data/a.txt"});
    EXPECT_EQ(calls[1].m_localPaths, std::vector<CString>{CString(deep)});
    EXPECT_TRUE(ShownSince(shown, "Uploading 2 file(s) to /appdata/in/"));

    // A list of other rows takes no upload.
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCSLib(&parent, LibraryListEntry("USERLIB")), -1); });
    DropFiles({"/tmp/data/a.txt"});
    EXPECT_EQ(recorder.Calls().size(), 2u);
    EXPECT_TRUE(ShownSince(shown, "Drag and drop is only supported when viewing an IFS directory."));
}

// Without a transfer helper a drop says so and queues nothing; files the helper refuses are
// named and not counted.
TEST_F(ListIfsHostTest, ADropWithoutFileTransferSaysSoAndRefusedFilesAreNamed)
{
    ShowRows([](TestRowsFolder& parent)
             { parent.AddChild(new TestIfsRow(&parent, "/appdata/in/x.csv", "/appdata/in/"), -1); });
    const int queued = CRemoteCommand::GetCommandCount();
    size_t shown = m_window->GetMessageBarTexts().size();
    ASSERT_TRUE(DropFiles({"/tmp/data/a.txt"}));
    EXPECT_TRUE(ShownSince(shown, "File transfer is not available in this build"));
    EXPECT_FALSE(ShownSince(shown, "Uploading 1 file(s) to /appdata/in/"));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queued);

    CZebrunRecorder recorder;
    recorder.SetTransferResult(false);
    shown = m_window->GetMessageBarTexts().size();
    ASSERT_TRUE(DropFiles({"/tmp/data/a.txt", "/tmp/data/b.txt"}));
    EXPECT_EQ(recorder.Calls().size(), 2u);
    EXPECT_TRUE(ShownSince(shown, "Not uploaded to /appdata/in/: a.txt, b.txt")) << m_window->GetMessageBarTexts().back();
}

TEST_F(ListIfsHostTest, ZippingADirectoryUnderTheTypedNameLeavesAnArchiveOfItsFiles)
{
    const QString ifs = s_host->IfsDirectory();
    ASSERT_TRUE(QDir().mkpath(ifs + "/appdata/zipme"));
    for (const char* name : {"/appdata/zipme/a.txt", "/appdata/zipme/b.txt"})
    {
        QFile file(ifs + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data\n");
    }
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestIfsRow(&parent, "/appdata/zipme", "/appdata/"), -1);
                 parent.AddChild(new TestIfsRow(&parent, "/appdata/other", "/appdata/"), -1);
             });

    // Refused names, upper-cased for the check only.
    Select({0});
    for (const char* typed : {"/data/out.7z", "out.zip", ".zip"})
    {
        const size_t shown = m_window->GetMessageBarTexts().size();
        Zip(typed);
        EXPECT_TRUE(ShownSince(shown, "Zip file path and name is invalid.  It must begin with a slash end with .ZIP "
                                      "(i.e. /data/data.zip)"))
            << typed;
        EXPECT_TRUE(RemoteQueue().empty()) << typed;
    }

    Zip("/appdata/Out.zip");
    EXPECT_EQ(RemoteQueue(), (std::vector<ListQueued>{{"QSYS/CPYTOARCF FROMFILE('/appdata/zipme') TOARCF('/appdata/Out.zip')",
                                                      "Zip file created successfully"}}));
    EXPECT_EQ(DrainedRemoteQueue(), std::vector<bool>{true});
    EXPECT_EQ(ZipEntries(ifs + "/appdata/Out.zip"),
              (std::set<std::string>{"zipme/", "zipme/a.txt", "zipme/b.txt"}));

    // The archive exists now: it is removed first.
    CRemoteCommandQueue::Install().Clear();
    ShowRows([](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestIfsRow(&parent, "/appdata/zipme", "/appdata/"), -1);
                 parent.AddChild(new TestIfsRow(&parent, "/appdata/other", "/appdata/"), -1);
             });
    Select({0});
    Zip("/appdata/Out.zip");
    EXPECT_EQ(RemoteQueue(),
              (std::vector<ListQueued>{{"QSYS/RMVLNK OBJLNK('/appdata/Out.zip')", "File removed"},
                                       {"QSYS/CPYTOARCF FROMFILE('/appdata/zipme') TOARCF('/appdata/Out.zip')",
                                        "Zip file created successfully"}}));
    EXPECT_EQ(DrainedRemoteQueue(), (std::vector<bool>{true, true}));

    // Two rows: one at a time only.
    CRemoteCommandQueue::Install().Clear();
    Select({0, 1});
    const size_t shown = m_window->GetMessageBarTexts().size();
    Command(38204);
    EXPECT_TRUE(ShownSince(shown,
                           "The Compress to Zip file function only allows a single file or directory to be selected."));
    EXPECT_TRUE(RemoteQueue().empty());
}

TEST_F(ListIfsHostTest, TheParentRowLeadsUpUnderAnIfsRootAndNowhereUnderAnFtpRoot)
{
    for (const bool ftp : {true, false})
    {
        auto root = std::make_unique<TestIfsRoot>(kSystem, "/appdata/in", ftp);
        m_list->ShowFolder(root.get(), TRUE);
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling(); }));
        ASSERT_EQ(m_list->GetFolderArray().size(), 2u);
        CFolder* shownBefore = m_list->GetCurrentFolder();
        Select({0});
        Command(32863);
        if (ftp)
        {
            EXPECT_TRUE(root->m_shown.empty()) << "an FTP root has no directory above";
            EXPECT_EQ(m_list->GetCurrentFolder(), shownBefore);
        }
        else
        {
            EXPECT_EQ(root->m_shown, std::vector<CString>{"/appdata"});
            EXPECT_EQ(m_list->GetCurrentFolder(), root.get());
        }
        m_list->ShowFolder(m_tree->GetRootFolder(), TRUE);
    }
}
