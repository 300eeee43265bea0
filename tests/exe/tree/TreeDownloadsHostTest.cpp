// Downloads of source members from the tree on a demo host: every line of the member
// reaches the local file, only SRCDTA, in sequence order; with the open flag the text
// editor program gets the path; other folders and bad names are refused.
#include "TreeHostSuite.h"

#include "ChildProcess.h"
#include "CodeLookups.h"
#include "FolderBaseMember.h"
#include "HostFileLink.h"
#include "Shell.h"
#include "SqlDataManagerFactory.h"
#include "TestComponentCS.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
class TreeDownloadsHostTest : public TreeHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        TreeHostSuite::SetUpTestSuite();
        // The host file system's reads run as ad-hoc queries.
        CSqlDataManagerFactory::Install();
    }
    CFolderBaseMember* SelectMember(const char* library, const char* file, const char* member, const char* type)
    {
        return AddUnderLibraries([&](CFolder* parent)
                                 { return new CFolderBaseMember(parent, kSystem, library, file, member, type); });
    }
    static QStringList FileLines(const CString& path)
    {
        QFile file(path.GetString());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }
    static CString LocalPath(const char* name) { return CVantrelPaths::JoinPath(GetAppDataDir(), name); }
    void Command(UINT id) { m_tree->SendMessage(WM_COMMAND, id, 0); }
};
} // namespace

TEST_F(TreeDownloadsHostTest, AMemberOfTwelveThousandLinesGivesAFileOfEveryLineInSequenceOrder)
{
    ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(USERLIB/BIGSRC) RCDLEN(112) MBR(BIG)"), 0);
    ASSERT_EQ(Run("QSYS/CHGPFM FILE(USERLIB/BIGSRC) MBR(BIG) SRCTYPE(CLLE)"), 0);
    // Inserted last line first, numbered 0.01 up (SRCSEQ holds at most 9999.99): the file
    // follows SRCSEQ, not the insert order.
    constexpr int kLines = 12000;
    for (int first = kLines; first > 0; first -= 500)
    {
        CString values;
        for (int line = first; line > first - 500; --line)
            values += CString::Formatted("%s(%d.%02d, 261229, 'LINE %05d')", values.IsEmpty() ? "" : ", ", line / 100,
                                         line % 100, line);
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO USERLIB/BIGSRC VALUES " + values, m_tree, false))
            << m_window->GetErrorText();
    }
    LookupRows type;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SOURCE_TYPE FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                            "'USERLIB' AND TABLE_NAME = 'BIGSRC'",
                                            {}, 10, m_tree, type));
    ASSERT_EQ(type.rows.size(), 1u);
    EXPECT_EQ(type.Value(0, "SOURCE_TYPE"), "CLLE") << "the host keeps the member's source type";

    SelectMember("USERLIB", "BIGSRC", "BIG", "CLLE");
    Command(ID_TREE_DOWNLOAD);
    const CString path = LocalPath("BIGSRC_BIG.CLLE");
    const QStringList lines = FileLines(path);
    ASSERT_EQ(lines.size(), kLines) << "no line limit";
    EXPECT_EQ(lines.front().trimmed(), "LINE 00001");
    EXPECT_EQ(lines.back().trimmed(), "LINE 12000");
    EXPECT_EQ(m_window->GetErrorText(), "Downloaded " + path);
    EXPECT_EQ(Run("QSYS/DLTF FILE(USERLIB/BIGSRC)"), 0);
}

TEST_F(TreeDownloadsHostTest, TheDemosSourceMembersDownloadAndOpenInTheTextEditor)
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("runs.txt"));
    qputenv("VANTREL_PROCTOOL_RECORD", record.toUtf8());
    CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))), FALSE);
    struct Case
    {
        const char* file;
        const char* member;
        const char* type;
        const char* firstLine;
        int lines;
    } const cases[] = {
        {"QCLSRC", "STARTAPP", "CLLE", "PGM", 7},
        {"QRPGLESRC", "ORDERS", "RPGLE", "**free", 10},
        {"QRPGLESRC", "ORDERSD", "DSPF", "A                                      DSPSIZ(24 80 *DS3)", 5},
        // The old RPG type reads every column; only SRCDTA reaches the file.
        {"QRPGLESRC", "ORDERS", "RPG", "**free", 10},
    };
    QStringList opened;
    for (const Case& c : cases)
    {
        SelectMember("USERLIB", c.file, c.member, c.type);
        Command(ID_TREE_DOWNLOAD_AND_OPEN);
        const CString path = LocalPath((CString(c.file) + "_" + c.member + "." + c.type).GetString());
        const QStringList lines = FileLines(path);
        ASSERT_EQ(lines.size(), c.lines) << c.member << " " << c.type;
        EXPECT_EQ(lines.front().trimmed(), c.firstLine) << c.member;
        EXPECT_EQ(m_window->GetErrorText(), "Opened " + path + " in notepad") << c.member;
        opened << QString(path.GetString());
    }
    ASSERT_TRUE(PumpUntil([&] { return ProcToolRuns(record).size() >= opened.size(); }, 30000));
    QStringList paths;
    for (const QStringList& run : ProcToolRuns(record))
        paths << run.mid(1);
    qunsetenv("VANTREL_PROCTOOL_RECORD");
    CVantrelPreferences::SetString("TextEditorPath", CString(), FALSE);
    paths.sort();
    opened.sort();
    EXPECT_EQ(paths, opened);
}

TEST_F(TreeDownloadsHostTest, OtherFoldersMissingMembersAndNamesThatAreNotHostNamesAreRefused)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    Command(ID_TREE_DOWNLOAD);
    EXPECT_EQ(m_window->GetErrorText(), "Download option is not available for the selected folder(s).");

    struct Case
    {
        const char* member;
        const char* localName;
    } const cases[] = {
        {"NOSUCHMBR", "QCLSRC_NOSUCHMBR.CLLE"},
        {"X) ; DROP", "QCLSRC_X) ; DROP.CLLE"},
    };
    for (const Case& c : cases)
    {
        SelectMember("USERLIB", "QCLSRC", c.member, "CLLE");
        m_window->SetErrorText(CString());
        Command(ID_TREE_DOWNLOAD);
        EXPECT_EQ(m_window->GetErrorText().Find("Error - Failed to download "), 0) << c.member;
        EXPECT_FALSE(QFile::exists(LocalPath(c.localName).GetString())) << c.member;
    }
}

TEST_F(TreeDownloadsHostTest, TheHostMakesSourceFilesWithoutMembersByDefaultAndRefusesBadOnes)
{
    struct Case
    {
        const char* command;
        bool done;
    } const cases[] = {
        {"QSYS/CRTSRCPF FILE(USERLIB/NEWSRC) TEXT('New source')", true},
        {"QSYS/CRTSRCPF FILE(USERLIB/NEWSRC)", false},      // exists
        {"QSYS/CRTSRCPF FILE(USERLIB/TINYSRC) RCDLEN(12)", false}, // no room for a line
        {"QSYS/CRTSRCPF FILE(NOSUCHLIB/QCLSRC)", false},
        {"QSYS/ADDPFM FILE(USERLIB/NEWSRC) MBR(A) SRCTYPE(C++)", false},
        {"QSYS/ADDPFM FILE(USERLIB/NEWSRC) MBR(A) SRCTYPE(CLLE)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.command) == 0, c.done) << c.command;
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT TABLE_PARTITION, SOURCE_TYPE FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                            "TABLE_SCHEMA = 'USERLIB' AND TABLE_NAME = 'NEWSRC'",
                                            {}, 10, m_tree, rows));
    ASSERT_EQ(rows.rows.size(), 1u) << "no member until one is added";
    EXPECT_EQ(rows.Value(0, "TABLE_PARTITION"), "A");
    EXPECT_EQ(rows.Value(0, "SOURCE_TYPE"), "CLLE");
    LookupRows columns;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COLUMN_NAME, LENGTH FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = "
                                            "'USERLIB' AND TABLE_NAME = 'NEWSRC' ORDER BY ORDINAL_POSITION",
                                            {}, 10, m_tree, columns));
    ASSERT_EQ(columns.rows.size(), 3u);
    EXPECT_EQ(columns.Value(0, "COLUMN_NAME"), "SRCSEQ");
    EXPECT_EQ(columns.Value(2, "COLUMN_NAME"), "SRCDTA");
    EXPECT_EQ(columns.Value(2, "LENGTH"), "80") << "the default record of 92 less 12";
    EXPECT_EQ(Run("QSYS/DLTF FILE(USERLIB/NEWSRC)"), 0);
}

TEST_F(TreeDownloadsHostTest, SpooledFilesGoToTheCopyDialogInTheCommandsModeAndTheDownloadsModesWithoutABusyRefusal)
{
    struct Call
    {
        CString system;
        CString file;
        int mode;
        bool toTree;
    };
    std::vector<Call> calls;
    SetCopySpoolFileDialog(
        [&](const CString& system, const std::vector<CFolderBaseSpoolFile*>& files, int mode, IVantrelWindow* parent)
        {
            calls.push_back({system, files.size() == 1 ? files[0]->m_strSpoolFile : CString(), mode,
                             parent == static_cast<IVantrelWindow*>(m_tree)});
            return static_cast<INT_PTR>(IDOK);
        });
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    Command(ID_TREE_COPY_SPOOL_TO_PC);
    EXPECT_TRUE(calls.empty()) << "a library is no spooled file";
    ASSERT_NE(AddUnderLibraries([](CFolder* parent)
                                { return new CFolderBaseSpoolFile(parent, kSystem, "QPJOBLOG", "1",
                                                                  "000102/QSECOFR/QZKMVKMON"); }),
              nullptr);
    const struct
    {
        UINT command;
        int mode;
    } cases[] = {{ID_TREE_COPY_SPOOL_TO_PC, 0},
                 {ID_TREE_COPY_SPOOL_TO_STREAM, 1},
                 {ID_TREE_COPY_SPOOL_TO_DATABASE, 2},
                 {ID_TREE_DOWNLOAD_AND_OPEN, 3},
                 {ID_TREE_DOWNLOAD, 4}};
    for (const auto& c : cases)
        Command(c.command);
    SetCopySpoolFileDialog(nullptr);
    ASSERT_EQ(calls.size(), std::size(cases));
    for (size_t i = 0; i < calls.size(); ++i)
    {
        EXPECT_EQ(calls[i].mode, cases[i].mode) << cases[i].command;
        EXPECT_EQ(calls[i].file, "QPJOBLOG");
        EXPECT_EQ(calls[i].system.CompareNoCase(kSystem), 0);
        EXPECT_TRUE(calls[i].toTree);
    }
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree)) << "the tree waits for the copy's end";
}

TEST_F(TreeDownloadsHostTest, TheImportedFileIsFetchedIntoTheTemporaryFolderUnderItsOwnNameOnlyFromAHostPath)
{
    std::vector<std::string> opened;
    platform::SetDesktopOpener([&](const std::string& target) -> DWORD
                               {
                                   opened.push_back(target);
                                   return 0;
                               });
    TestCSCollection* collection =
        AddUnderLibraries([](CFolder* parent) { return new TestCSCollection(parent, "QPFRDATA", "IMPORTED"); });
    ASSERT_NE(collection, nullptr);
    // The collection's import source as the collections listing records it.
    CFolder* parent = collection->GetParent();
    const auto index = parent->m_pFieldIndex;
    parent->m_pFieldIndex = std::make_shared<FolderFieldIndex>(FolderFieldIndex{{"IMPORTFILE", 3}});

    const struct
    {
        const char* value;
        const char* localName;
    } cases[] = {
        {"/QKVD/imports/jobs.csv", "jobs.csv"},
        {"/QKVD/imports\\win.csv", "win.csv"},
        {"C:\\imports\\jobs.csv", nullptr}, // not a host path
        {"/QKVD/imports/..", nullptr},        // names a folder
        {"/QKVD/imports/", nullptr},
    };
    for (const auto& c : cases)
    {
        collection->SetValue(3, c.value);
        EXPECT_EQ(m_tree->GetImportFileCopy(0),
                  c.localName ? CVantrelPaths::JoinPath(GetTempDir(), c.localName) : CString())
            << c.value;
    }
    EXPECT_TRUE(opened.empty()) << "nothing opens without the flag";
    platform::SetDesktopOpener(nullptr);
    parent->m_pFieldIndex = index;
}
