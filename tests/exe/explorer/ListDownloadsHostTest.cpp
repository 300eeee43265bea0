// Downloads of the explorer list's selection on a demo host: each source member's SRCDTA
// lines in SRCSEQ order in its own file, at most 25 of them opened in the text editor, the
// failures counted; spooled files through the spooled-file copy, also on a double click; and
// the host's programs named like a member listed in a report.
#include "ListCommandsFixture.h"

#include "ChildProcess.h"
#include "FolderBaseMember.h"
#include "HostFileLink.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
// A spooled file as a list of spooled files shows one: it opens by display.
class ShownSpoolFile : public CFolderBaseSpoolFile
{
public:
    using CFolderBaseSpoolFile::CFolderBaseSpoolFile;
    bool CanDisplay() override { return true; }
    int Display() override
    {
        ++m_displays;
        return 0;
    }
    int m_displays = 0;
};

class ListDownloadsHostTest : public ListCommandsHostTest
{
protected:
    void SetUp() override
    {
        ListCommandsHostTest::SetUp();
        qputenv("VANTREL_PROCTOOL_RECORD", m_record.toUtf8());
        CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))),
                                       FALSE);
    }
    void TearDown() override
    {
        qunsetenv("VANTREL_PROCTOOL_RECORD");
        CVantrelPreferences::SetString("TextEditorPath", CString(), FALSE);
        ListCommandsHostTest::TearDown();
    }
    void ShowMembers(const CString& library, const CString& file, const std::vector<std::pair<CString, CString>>& members)
    {
        ShowRows(
            [&](TestRowsFolder& parent)
            {
                for (const auto& member : members)
                    parent.AddChild(new CFolderBaseMember(&parent, kSystem, library, file, member.first, member.second),
                                    -1);
            });
    }
    void SelectAll()
    {
        for (int row = 0; row < m_list->GetListCtrl().GetItemCount(); ++row)
            m_list->GetListCtrl().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static QStringList FileLines(const CString& path)
    {
        QFile file(path.GetString());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        for (QString& line : lines)
            line = line.trimmed();
        return lines;
    }
    static CString LocalPath(const CString& name) { return GetAppDataDir() + "/" + name; }
    QStringList EditorRuns()
    {
        QStringList paths;
        for (const QStringList& run : ProcToolRuns(m_record))
            paths << run.mid(1);
        paths.sort();
        return paths;
    }

    QTemporaryDir m_folder;
    QString m_record = m_folder.filePath(QStringLiteral("runs.txt"));
};
} // namespace

TEST_F(ListDownloadsHostTest, MembersDownloadInSequenceOrderAndTheFailuresAreCounted)
{
    ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(USERLIB/REVSRC) RCDLEN(92) MBR(REV)"), 0);
    // Inserted last line first: the file follows SRCSEQ.
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO USERLIB/REVSRC VALUES (3.00, 261229, 'THIRD'), (2.00, 261229, 'SECOND'), "
                 "(1.00, 261229, 'FIRST')",
        m_list, false))
        << m_window->GetErrorText();
    ShowMembers("USERLIB", "REVSRC",
                {{"REV", "CLLE"}, {"NOSUCH", "CLLE"}, {"BAD'NAME", "CLLE"}, {"ELEVENCHARS", "CLLE"}});
    const CString folder = GetAppDataDir() + "/";

    Select({0});
    Command(37423);
    EXPECT_EQ(FileLines(LocalPath("REVSRC_REV.CLLE")), (QStringList{"FIRST", "SECOND", "THIRD"}));
    EXPECT_EQ(m_window->GetErrorText(), "Downloaded 1 files successfully to " + folder);

    // One written; a missing member, a name that is no host name and one too long failed.
    Select({0, 1, 2, 3});
    Command(37423);
    EXPECT_EQ(m_window->GetErrorText(), "Error - Failed to download 3/4 files to " + folder);
    EXPECT_FALSE(QFile::exists(LocalPath("REVSRC_ELEVENCHARS.CLLE").GetString()));
    EXPECT_FALSE(QFile::exists(LocalPath("REVSRC_NOSUCH.CLLE").GetString()));
    EXPECT_TRUE(EditorRuns().isEmpty()) << "a download without view opens nothing";

    // The demo's members, the old RPG type read with every column: SRCDTA only, opened.
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(new CFolderBaseMember(&parent, kSystem, "USERLIB", "QCLSRC", "STARTAPP", "CLLE"), -1);
            parent.AddChild(new CFolderBaseMember(&parent, kSystem, "USERLIB", "QRPGLESRC", "ORDERS", "RPG"), -1);
        });
    Select({0, 1});
    Command(37424);
    const QStringList clle = FileLines(LocalPath("QCLSRC_STARTAPP.CLLE"));
    const QStringList rpg = FileLines(LocalPath("QRPGLESRC_ORDERS.RPG"));
    ASSERT_EQ(clle.size(), 7);
    EXPECT_EQ(clle.front(), "PGM");
    ASSERT_EQ(rpg.size(), 10);
    EXPECT_EQ(rpg.front(), "**free");
    EXPECT_EQ(m_window->GetErrorText(), "Downloaded 2 files successfully to " + folder);
    ASSERT_TRUE(PumpUntil([&] { return EditorRuns().size() >= 2; }, 30000));
    EXPECT_EQ(EditorRuns(), (QStringList{LocalPath("QCLSRC_STARTAPP.CLLE").GetString(),
                                         LocalPath("QRPGLESRC_ORDERS.RPG").GetString()}));

    // Rows that are no members are refused; no row: nothing selected.
    ShowRows([](TestRowsFolder& parent) { parent.AddChild(new TestCSLib(&parent, LibraryListEntry("USERLIB")), -1); });
    Select({0});
    Command(37424);
    EXPECT_EQ(m_window->GetErrorText(), "Download option is not available for the selected folder(s).");
    Select({});
    Command(37423);
    EXPECT_EQ(m_window->GetErrorText(), "Nothing selected");
    EXPECT_EQ(Run("QSYS/DLTF FILE(USERLIB/REVSRC)"), 0);
}

TEST_F(ListDownloadsHostTest, ThirtyMembersAreAllWrittenAndTheFirstTwentyFiveOpened)
{
    ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(USERLIB/MANYSRC) RCDLEN(92) MBR(M01)"), 0);
    std::vector<std::pair<CString, CString>> members{{"M01", "TXT"}};
    for (int i = 2; i <= 30; ++i)
    {
        const CString name = CString::Formatted("M%02d", i);
        ASSERT_EQ(Run("QSYS/ADDPFM FILE(USERLIB/MANYSRC) MBR(" + name + ")"), 0);
        members.emplace_back(name, "TXT");
    }
    ShowMembers("USERLIB", "MANYSRC", members);
    SelectAll();
    const size_t shown = m_window->GetMessageBarTexts().size();
    Command(37424);
    EXPECT_TRUE(ShownSince(shown, "Download / View will only open the 1st 25 selected objects"));
    QStringList expected;
    for (const auto& member : members)
    {
        const CString path = LocalPath("MANYSRC_" + member.first + ".TXT");
        EXPECT_TRUE(QFile::exists(path.GetString())) << path;
        if (expected.size() < 25)
            expected << path.GetString();
    }
    expected.sort();
    EXPECT_EQ(m_window->GetErrorText(), "Downloaded 30 files successfully to " + GetAppDataDir() + "/");
    ASSERT_TRUE(PumpUntil([&] { return EditorRuns().size() >= 25; }, 60000));
    EXPECT_EQ(EditorRuns(), expected);
    EXPECT_EQ(Run("QSYS/DLTF FILE(USERLIB/MANYSRC)"), 0);
}

TEST_F(ListDownloadsHostTest, ProgramsNamedLikeTheMemberOpenInAReportOfBothLibraries)
{
    std::vector<std::pair<CString, CString>> reports;
    m_window->m_reportTaker = [&](CVantrelQueryDefinition* definition)
    {
        reports.emplace_back(definition->m_strSQL, definition->m_strReportDesc);
        delete definition;
    };
    ShowRows(
        [](TestRowsFolder& parent)
        {
            parent.AddChild(new TestCSLib(&parent, LibraryListEntry("USERLIB")), -1);
            parent.AddChild(new CFolderBaseMember(&parent, kSystem, "USERLIB", "QRPGLESRC", "MYPGM", "RPGLE"), -1);
        });
    // A row that is no member: nothing opens.
    Select({0});
    Command(37688);
    Select({1});
    Command(37688);
    Command(37694);
    // The reports are handed to the main window through its message queue.
    PumpUntil([&] { return reports.size() >= 2; }, 30000);
    m_window->m_reportTaker = nullptr;
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "SELECT * FROM TABLE(VAVEROVEVI('MYPGM', '*PGM', '*ALL', '')) X ORDER BY OBJNAME");
    EXPECT_EQ(reports[0].second, "Object type: *PGM, name: MYPGM");
    EXPECT_EQ(reports[1].second, "Object type: *SRVPGM, name: MYPGM");
    EXPECT_EQ(m_window->GetErrorText(), "Ready");
    // The report's statement finds the program in both libraries.
    CString libraries = reports[0].first;
    libraries.Replace("SELECT *", "SELECT LIB");
    libraries.Replace("ORDER BY OBJNAME", "ORDER BY LIB");
    EXPECT_EQ(Rows(libraries, "LIB"), (std::vector<CString>{"APPQSYS", "USERLIB"}));
}

TEST_F(ListDownloadsHostTest, SpooledFilesGoToTheSpooledFileCopyAlsoOnADoubleClick)
{
    struct Call
    {
        std::vector<CString> files;
        int mode;
        bool fromList;
    };
    std::vector<Call> calls;
    SetCopySpoolFileDialog(
        [&](const CString&, const std::vector<CFolderBaseSpoolFile*>& files, int mode, IVantrelWindow* parent)
        {
            Call call{{}, mode, parent == static_cast<IVantrelWindow*>(m_list)};
            for (const CFolderBaseSpoolFile* file : files)
                call.files.push_back(file->m_strSpoolFile);
            calls.push_back(call);
            return static_cast<INT_PTR>(IDOK);
        });
    ShownSpoolFile* spool = nullptr;
    ShowRows(
        [&](TestRowsFolder& parent)
        {
            spool = new ShownSpoolFile(&parent, kSystem, "QPJOBLOG", "1", "000102/QSECOFR/QZKMVKMON");
            parent.AddChild(spool, -1);
            parent.AddChild(new CFolderBaseMember(&parent, kSystem, "USERLIB", "QCLSRC", "STARTAPP", "CLLE"), -1);
            parent.AddChild(new CFolderBaseSpoolFile(&parent, kSystem, "QPRINT", "2", "000102/QSECOFR/QZKMVKMON"),
                            -1);
        });
    // The first row decides: spooled files, the member left out.
    Select({0, 1, 2});
    Command(37423);
    Command(37424);
    // The user's click on the row, then the double click on it.
    Select({2});
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(0));
    ASSERT_EQ(m_list->GetFolderAt(-1), spool);
    QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(0));
    SetCopySpoolFileDialog(nullptr);
    ASSERT_EQ(calls.size(), 3u);
    const std::vector<CString> both{"QPJOBLOG", "QPRINT"};
    EXPECT_EQ(calls[0].files, both);
    EXPECT_EQ(calls[0].mode, 4);
    EXPECT_EQ(calls[1].files, both);
    EXPECT_EQ(calls[1].mode, 3);
    EXPECT_EQ(calls[2].files, std::vector<CString>{"QPJOBLOG"});
    EXPECT_EQ(calls[2].mode, 3);
    EXPECT_TRUE(calls[0].fromList && calls[1].fromList && calls[2].fromList);
    EXPECT_EQ(spool->m_displays, 0) << "a spooled file is copied, not displayed";
}
