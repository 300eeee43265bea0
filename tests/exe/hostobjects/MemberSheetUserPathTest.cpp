// The source member sheet on the real main window and the demo host, by real events: Auto
// compile opens it on each member's Edit page, a typed edit and OK write the member over
// its QTEMP alias, and the compile follows; Cancel writes nothing. Opened on a member, the
// sheet shows RPG source read-only, writes typed text line for line, and its General page
// changes the member's text and source type with CHGPFM.
#include "HostObjectsUserPath.h"

#include "FolderBaseMember.h"
#include "FoldersResourceIds.h"
#include "HostReceivers.h"
#include "MemberPropertiesIds.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "FolderCollection.h"
#include "FolderVantrelReport.h"
#include "VantrelMbrPropertiesSheet.h"
#include "VantrelMemberPropertiesSheet.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>


#include <gtest/gtest.h>

namespace
{
constexpr UINT kAutoCompile = 37690;

struct HostLine
{
    CString sequence;
    CString date;
    CString text;
};

class MemberSheetUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        CVantrelPreferences::SetInt(CVantrelMbrPageEdit::kQualifyPreference, 0, TRUE);
    }

    // The member's lines on the host, read over an alias of their own.
    std::vector<HostLine> MemberLines(const CString& file, const CString& member)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        definition.SetSQL("SELECT SRCSEQ, SRCDAT, SRCDTA FROM QTEMP/READBACK ORDER BY SRCSEQ");
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        manager.m_vecPreSQLStatements = {"CREATE OR REPLACE ALIAS QTEMP/READBACK for USERLIB/" + file + "(" + member +
                                         ")"};
        std::vector<HostLine> lines;
        EXPECT_TRUE(manager.CreateConnectionHandles(TRUE) &&
                    manager.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().GetString();
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            HostLine line;
            manager.GetFieldValue("SRCSEQ", line.sequence);
            manager.GetFieldValue("SRCDAT", line.date);
            manager.GetFieldValue("SRCDTA", line.text);
            line.text.TrimRight();
            lines.push_back(line);
        }
        return lines;
    }
    // "sequence date text" of each line of the member of QCLSRC.
    std::vector<CString> Lines(const CString& member)
    {
        std::vector<CString> lines;
        for (const HostLine& line : MemberLines("QCLSRC", member))
            lines.push_back(line.sequence + " " + line.date + " " + line.text);
        return lines;
    }
    static std::vector<CString> Texts(const std::vector<HostLine>& lines)
    {
        std::vector<CString> texts;
        for (const HostLine& line : lines)
            texts.push_back(line.text);
        return texts;
    }
    // A member of USERLIB/QCLSRC with the lines, written over an alias.
    void AddClMember(const CString& member, const std::vector<CString>& lines)
    {
        ASSERT_EQ(Run("QSYS/ADDPFM FILE(USERLIB/QCLSRC) MBR(" + member + ") TEXT('Test member') SRCTYPE(CLLE)"), 0);
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(manager.CreateConnectionHandles(TRUE));
        ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE OR REPLACE ALIAS QTEMP/FILLING for USERLIB/QCLSRC(" + member + ")",
                                                TRUE))
            << manager.GetLastErrorText().GetString();
        int sequence = 0;
        for (const CString& line : lines)
            ASSERT_TRUE(manager.ExecuteSQLStatement(
                "INSERT INTO QTEMP/FILLING VALUES(" + IntToString(++sequence) + ", 240101, '" + line + "')", TRUE))
                << manager.GetLastErrorText().GetString();
    }
    static bool SheetReady(CVantrelMbrPropertiesSheet& sheet)
    {
        CAppPropertyPage& first =
            sheet.m_strSourceType.IsEmpty() ? static_cast<CAppPropertyPage&>(sheet.m_pageGeneral) : sheet.m_pageEdit;
        return sheet.m_bInitDone && first.m_bInitDone && !first.IsBusy();
    }
    // The General tab clicked; whether its page came up loaded.
    static bool ShowGeneralPage(CVantrelMbrPropertiesSheet& sheet)
    {
        auto* bar = qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
        for (int i = 0; bar && i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == "General")
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        CVantrelMemberPageGen& general = sheet.m_pageGeneral;
        if (!PumpUntil([&] { return general.m_bInitDone && !general.IsBusy(); }, 60000))
            return false;
        // The attribute list takes the page's width, as the text does.
        const QRect list = general.m_list.GetWidget()->geometry();
        const QRect text = general.GetDlgItem(IDC_MEMBER_GEN_TEXT)->GetWidget()->geometry();
        EXPECT_NEAR(list.right(), text.right(), 2) << "list " << list.right() << ", text " << text.right();
        return true;
    }
    static QPlainTextEdit* SourcePane(CVantrelMbrPropertiesSheet& sheet)
    {
        return qobject_cast<QPlainTextEdit*>(sheet.m_pageEdit.m_editSource.GetWidget());
    }
    // Lines typed into the source pane, each ended with Enter, as a user does: at the end
    // of the source, or over all of it.
    static void TypeLines(CVantrelMbrPropertiesSheet& sheet, const QStringList& lines, bool replace)
    {
        QPlainTextEdit* pane = SourcePane(sheet);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->viewport()->rect().center());
        if (replace)
            QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        for (const QString& line : lines)
        {
            QTest::keyClicks(pane, line);
            QTest::keyClick(pane, Qt::Key_Return);
        }
    }
    // The page's button clicked until its sheet has gone, as a user clicks again when a busy
    // sheet refused the click; false when it stays up.
    static bool ClickUntilClosed(CWnd& page, UINT id, CWnd& sheet)
    {
        // The button is what a click on its place reaches: no other control covers it.
        QWidget* button = page.GetDlgItem(static_cast<int>(id))->GetWidget();
        EXPECT_TRUE(button->isVisible()) << id;
        EXPECT_EQ(page.GetWidget()->childAt(button->geometry().center()), button) << "button " << id << " is covered";
        const HWND handle = sheet.GetSafeHwnd();
        const auto gone = [&] { return !IsWindow(handle) || !sheet.IsWindowVisible(); };
        QElapsedTimer since;
        bool clicked = false;
        const bool closed = PumpUntil(
            [&]
            {
                if (gone())
                    return true;
                if (!clicked || since.elapsed() > 1000)
                {
                    clicked = true;
                    since.start();
                    ClickDialogControl(page, id);
                }
                return gone();
            },
            60000);
        EXPECT_TRUE(closed) << "the sheet closed";
        return closed;
    }
    // The modeless sheet of the class once it is ready; null, with the failure noted, when
    // none came.
    template <class Sheet> static Sheet* ModelessSheet(const std::function<bool(Sheet&)>& ready)
    {
        Sheet* found = nullptr;
        const bool came = PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* sheet = dynamic_cast<Sheet*>(open); sheet && ready(*sheet))
                        found = sheet;
                return found != nullptr;
            },
            60000);
        EXPECT_TRUE(came) << "the sheet opened";
        return found;
    }
    static CString PaneText(CVantrelMbrPropertiesSheet& sheet)
    {
        CString text;
        sheet.m_pageEdit.m_editSource.GetWindowText(text);
        return text;
    }
    // The sheet run modal over the main window on a member of USERLIB, the step on it.
    void RunSheet(const CString& file, const CString& member, const CString& type,
                  const std::function<void(CVantrelMbrPropertiesSheet&)>& step)
    {
        CVantrelMbrPropertiesSheet sheet(kSystem, "USERLIB", file, member, type, 0, m_window.get(), nullptr);
        RunModalWithStep<CVantrelMbrPropertiesSheet>(sheet, step, SheetReady);
    }
    void ChooseAutoCompile(const std::vector<int>& rows)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows.front());
        for (size_t i = 1; i < rows.size(); ++i)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
        ChooseFromRowMenu(rows.back(), kAutoCompile);
    }
    bool QueuedCompileOf(const CString& member)
    {
        for (const CString& command : Queued())
            if (command.Find("CRTBNDCL PGM(USERLIB/" + member + ") SRCFILE(USERLIB/QCLSRC) SRCMBR(" + member + ")") >= 0)
                return true;
        return false;
    }
};
} // namespace

// The sheet opens modal on STARTAPP's Edit page with its lines; a line typed at the end and
// OK write all eight lines numbered afresh with today's date, and the compile dialog then
// queues the program's compile into the library that holds it.
TEST_F(MemberSheetUserPathTest, AutoCompileEditsTheMemberInItsSheetThenCompilesIt)
{
    ASSERT_EQ(Run("QSYS/CRTBNDCL PGM(USERLIB/STARTAPP) SRCFILE(USERLIB/QCLSRC) SRCMBR(STARTAPP)"), 0);
    const std::vector<HostLine> before = MemberLines("QCLSRC", "STARTAPP");
    ASSERT_EQ(before.size(), 7u);
    OpenObject("Userlib", "Qclsrc");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseMember>("STARTAPP");
    ASSERT_GE(row, 0);

    bool onEdit = false;
    CString shown;
    CString title;
    auto ran = std::make_shared<bool>(false);
    OnNextModal<CVantrelMbrPropertiesSheet>(SheetReady,
                                           [&, ran](CVantrelMbrPropertiesSheet& sheet)
                                           {
                                               *ran = true;
                                               onEdit = sheet.GetActivePage() == &sheet.m_pageEdit;
                                               shown = PaneText(sheet);
                                               sheet.GetWindowText(title);
                                               TypeLines(sheet, {"             RETURN"}, false);
                                               ClickUntilClosed(sheet.m_pageEdit, IDOK, sheet);
                                           });
    ChooseAutoCompile({row});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 60000)) << "the sheet opened";
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 60000));

    EXPECT_TRUE(onEdit);
    EXPECT_TRUE(title.Find("/QSYS.LIB/USERLIB.LIB/QCLSRC.FILE/STARTAPP.MBR Properties") >= 0) << title.GetString();
    CString expected;
    for (const HostLine& line : before)
        expected += line.text + "\r\n";
    CString trimmed;
    for (const CString& line : CVantrelMbrPageEdit::SplitLines(shown))
        trimmed += CString(line).TrimRight() + "\r\n";
    EXPECT_EQ(trimmed, expected);

    const std::vector<HostLine> after = MemberLines("QCLSRC", "STARTAPP");
    std::vector<CString> texts = Texts(before);
    texts.push_back("             RETURN");
    EXPECT_EQ(Texts(after), texts);
    const CString today = IntToString(static_cast<int>(CVantrelMbrPageEdit::DateOfTimestamp(FormatLocalTimestamp())));
    for (size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(TextToInt(after[i].sequence), static_cast<int>(i) + 1);
        EXPECT_EQ(after[i].date, today);
    }
    EXPECT_TRUE(QueuedCompileOf("STARTAPP")) << "the compile dialog came after the sheet";
}

// Two members: OK on the first sheet without an edit writes nothing; an edit typed into the
// second and Cancel leave it as it was, and its compile still follows, as for the first.
TEST_F(MemberSheetUserPathTest, CancelOfTheSecondSheetWritesNothingAndItsCompileStillFollows)
{
    // Both written on 24-01-01: a write of the sheet would date them today.
    AddClMember("ENDAPP", {"             PGM", "             ENDPGM"});
    AddClMember("STARTUP", {"             PGM", "             CALL       PGM(ENDAPP)", "             ENDPGM"});
    ASSERT_FALSE(HasFatalFailure());
    for (const char* member : {"STARTUP", "ENDAPP"})
        ASSERT_EQ(Run(CString("QSYS/CRTBNDCL PGM(USERLIB/") + member + ") SRCFILE(USERLIB/QCLSRC) SRCMBR(" + member +
                      ")"),
                  0);
    const auto startBefore = Lines("STARTUP");
    const auto endBefore = Lines("ENDAPP");
    OpenObject("Userlib", "Qclsrc");
    ASSERT_FALSE(HasFatalFailure());
    const int start = RowNamed<CFolderBaseMember>("STARTUP");
    const int end = RowNamed<CFolderBaseMember>("ENDAPP");
    ASSERT_GE(std::min(start, end), 0);

    std::vector<CString> sheets;
    auto second = std::make_shared<bool>(false);
    OnNextModal<CVantrelMbrPropertiesSheet>(
        SheetReady,
        [&, second](CVantrelMbrPropertiesSheet& first)
        {
            sheets.push_back(first.m_strMemberName);
            const CString firstMember = first.m_strMemberName;
            OnNextModal<CVantrelMbrPropertiesSheet>(
                [firstMember](CVantrelMbrPropertiesSheet& sheet)
                { return sheet.m_strMemberName != firstMember && SheetReady(sheet); },
                [&, second](CVantrelMbrPropertiesSheet& sheet)
                {
                    *second = true;
                    sheets.push_back(sheet.m_strMemberName);
                    TypeLines(sheet, {"             RETURN"}, false);
                    ClickUntilClosed(sheet.m_pageEdit, IDCANCEL, sheet);
                });
            ClickUntilClosed(first.m_pageEdit, IDOK, first);
        });
    ChooseAutoCompile({std::min(start, end), std::max(start, end)});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *second; }, 60000)) << "the second sheet opened";
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 60000));

    const std::vector<CString> order =
        start < end ? std::vector<CString>{"STARTUP", "ENDAPP"} : std::vector<CString>{"ENDAPP", "STARTUP"};
    EXPECT_EQ(sheets, order);
    EXPECT_EQ(Lines("STARTUP"), startBefore);
    EXPECT_EQ(Lines("ENDAPP"), endBefore);
    EXPECT_TRUE(QueuedCompileOf("STARTUP"));
    EXPECT_TRUE(QueuedCompileOf("ENDAPP")) << "the compile dialog came after the cancelled sheet";
}

// The General page shows the member's text from the host; OK with nothing typed on either
// page writes no line and runs no CHGPFM.
TEST_F(MemberSheetUserPathTest, OkWithoutAnEditChangesNothingOnTheHost)
{
    AddClMember("UNTOUCH", {"             PGM", "             ENDPGM"});
    ASSERT_FALSE(HasFatalFailure());
    const auto before = Lines("UNTOUCH");
    const std::string changes = Control("counter command CHGPFM");
    CString shownText;
    RunSheet("QCLSRC", "UNTOUCH", "CLLE",
             [&](CVantrelMbrPropertiesSheet& sheet)
             {
                 CVantrelMemberPageGen& general = sheet.m_pageGeneral;
                 if (!ShowGeneralPage(sheet))
                     return;
                 shownText = Text(general, IDC_MEMBER_GEN_TEXT);
                 ClickUntilClosed(general, IDOK, sheet);
             });
    EXPECT_EQ(shownText, "Test member") << "the member's text from the host";
    EXPECT_EQ(Lines("UNTOUCH"), before);
    EXPECT_EQ(Control("counter command CHGPFM"), changes);
}

// Text typed over a source: an apostrophe and an empty middle line are written as they
// stand, the final line end adds no line.
TEST_F(MemberSheetUserPathTest, TypedSourceIsWrittenLineForLine)
{
    AddClMember("NOTES", {"             PGM"});
    ASSERT_FALSE(HasFatalFailure());
    RunSheet("QCLSRC", "NOTES", "TXT",
             [](CVantrelMbrPropertiesSheet& sheet)
             {
                 TypeLines(sheet, {"first", "it's 'quoted'", "", "last"}, true);
                 ClickUntilClosed(sheet.m_pageEdit, IDOK, sheet);
             });
    const std::vector<HostLine> lines = MemberLines("QCLSRC", "NOTES");
    EXPECT_EQ(Texts(lines), std::vector<CString>({"first", "it's 'quoted'", "", "last"}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(TextToInt(lines[3].sequence), 4);
}

// A member's CL lines of each kind come back from the host as the Edit page shows them after
// a save: a loaded line with a tab (a user cannot type one: Tab moves the focus), which shows
// and is written with a blank in its place, and typed
// apostrophes, lines of 75 and 76 characters, a label, a comment, and lines continued by "+"
// and by "-" (qualifying off).
TEST_F(MemberSheetUserPathTest, ClLinesOfEveryKindAreWrittenAsShown)
{
    AddClMember("KINDS", {"\tCHGVAR     VAR(&A) VALUE(1)"});
    ASSERT_FALSE(HasFatalFailure());
    const QString call75 = "             CALL PGM(" + QString(75 - 23, 'A') + ")";
    const QString call76 = "             CALL PGM(" + QString(76 - 23, 'B') + ")";
    ASSERT_EQ(call75.size(), 75);
    ASSERT_EQ(call76.size(), 76);
    const QStringList typed = {
        "             SNDPGMMSG  MSG('Bob''s job ended') TOPGMQ(*EXT)",
        call75,
        call76,
        "LOOP:        RETURN",
        "/* the end of 'it' */",
        "             CHGVAR     VAR(&B) +",
        "                          VALUE(2)",
        "             SNDPGMMSG  MSG('a -",
        "                          b')",
    };
    QStringList shown;
    RunSheet("QCLSRC", "KINDS", "CLLE",
             [&](CVantrelMbrPropertiesSheet& sheet)
             {
                 QPlainTextEdit* pane = SourcePane(sheet);
                 QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->viewport()->rect().center());
                 // The loaded source ends with its last line's break.
                 QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
                 for (const QString& line : typed)
                 {
                     QTest::keyClicks(pane, line);
                     if (&line != &typed.back())
                         QTest::keyClick(pane, Qt::Key_Return);
                 }
                 shown = pane->toPlainText().split('\n');
                 ClickUntilClosed(sheet.m_pageEdit, IDOK, sheet);
             });
    ASSERT_EQ(shown.size(), typed.size() + 1) << shown.join('|').toStdString();
    // The page shows a tab as a blank, and writes it so.
    EXPECT_EQ(shown.front(), " CHGVAR     VAR(&A) VALUE(1)");
    EXPECT_EQ(shown.mid(1), typed);
    std::vector<CString> expected;
    for (const QString& line : shown)
        expected.push_back(CString(line));
    EXPECT_EQ(Texts(MemberLines("QCLSRC", "KINDS")), expected);
}

// A long source scrolled to its end by keys: the line numbers follow, so each number stands
// beside its line.
TEST_F(MemberSheetUserPathTest, TheLineNumbersScrollWithTheSource)
{
    std::vector<CString> lines;
    for (int i = 1; i <= 200; ++i)
        lines.push_back("             CHGVAR VAR(&N) VALUE(" + IntToString(i) + ")");
    AddClMember("LONGONE", lines);
    ASSERT_FALSE(HasFatalFailure());
    int sourceFirst = -1;
    int numbersFirst = -2;
    RunSheet("QCLSRC", "LONGONE", "CLLE",
             [&](CVantrelMbrPropertiesSheet& sheet)
             {
                 QPlainTextEdit* pane = SourcePane(sheet);
                 QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->viewport()->rect().center());
                 QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
                 CVantrelMbrPageEdit& page = sheet.m_pageEdit;
                 PumpUntil([&] { return page.m_editSource.GetFirstVisibleLine() > 0 &&
                                        page.m_editLines.GetFirstVisibleLine() ==
                                            page.m_editSource.GetFirstVisibleLine(); },
                           60000);
                 sourceFirst = page.m_editSource.GetFirstVisibleLine();
                 numbersFirst = page.m_editLines.GetFirstVisibleLine();
                 ClickUntilClosed(page, IDCANCEL, sheet);
             });
    EXPECT_GT(sourceFirst, 100) << "the source pane shows its end";
    EXPECT_EQ(numbersFirst, sourceFirst);
}

// An RPG member: its lines from the sixth character, read-only, no qualify box; OK writes
// no source. Its General page lists the description, and its text and source type typed
// there reach the host through CHGPFM, the text without its apostrophe.
TEST_F(MemberSheetUserPathTest, AnRpgMemberIsShownReadOnlyAndItsGeneralPageChangesTheMember)
{
    const auto before = MemberLines("QRPGLESRC", "ORDERS");
    ASSERT_FALSE(before.empty());
    bool readOnly = false;
    bool qualifyShown = true;
    CString shown;
    CString fileType;
    RunSheet("QRPGLESRC", "ORDERS", "RPGLE",
             [&](CVantrelMbrPropertiesSheet& sheet)
             {
                 readOnly = SourcePane(sheet)->isReadOnly();
                 qualifyShown = sheet.m_pageEdit.GetDlgItem(IDC_MEMBER_EDIT_QUALIFY)->IsWindowVisible() != FALSE;
                 shown = PaneText(sheet);
                 CVantrelMemberPageGen& general = sheet.m_pageGeneral;
                 if (!ShowGeneralPage(sheet))
                     return;
                 for (int row = 0; row < general.m_list.GetItemCount(); ++row)
                     if (CString(general.m_list.GetItemText(row, 0)) == "  File type")
                         fileType = general.m_list.GetItemText(row, 1);
                 Type(general, IDC_MEMBER_GEN_TEXT, "Ops' orders");
                 Type(general, IDC_MEMBER_GEN_TYPE, "sqlrpgle");
                 ClickUntilClosed(general, IDOK, sheet);
             });
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(qualifyShown);
    std::vector<CString> fromSixth;
    for (const HostLine& line : before)
        fromSixth.push_back(CString(line.text.Mid(5)).TrimRight());
    std::vector<CString> paneLines;
    for (const CString& line : CVantrelMbrPageEdit::SplitLines(shown))
        paneLines.push_back(CString(line).TrimRight());
    EXPECT_EQ(paneLines, fromSixth);
    EXPECT_EQ(fileType, "Physical");
    EXPECT_EQ(Texts(MemberLines("QRPGLESRC", "ORDERS")), Texts(before));

    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window.get(), error, 0);
    ASSERT_NE(session, nullptr);
    MemberInfo info;
    ASSERT_TRUE(RetrieveMemberInfo_QZKMGETMD(session, "USERLIB", "QRPGLESRC", "ORDERS", info));
    EXPECT_EQ(CString(info.m_strText).TrimRight(), "Ops orders");
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveMemberDescription_QUSRMBRD(session, "QRPGLESRC USERLIB", "MBRD0100", "ORDERS", "0", &text, &raw));
    EXPECT_EQ(ReadFixedText(text, 48, 10), "SQLRPGLE");
}

// While another job holds the member allocated (ALCOBJ), the DELETE is refused with
// SQL0913: the sheet stays up with the message about another job, and the member keeps its
// lines; once the job gives the member up (DLCOBJ), the same OK saves.
TEST_F(MemberSheetUserPathTest, AMemberInUseIsNotClearedAndTheSheetSaysSo)
{
    AddClMember("BUSYMBR", {"             PGM", "             ENDPGM"});
    ASSERT_FALSE(HasFatalFailure());
    const auto before = Texts(MemberLines("QCLSRC", "BUSYMBR"));
    const CString allocation = "OBJ((USERLIB/QCLSRC *FILE *EXCLRD BUSYMBR))";
    CString said;
    bool stayed = false;
    bool closed = false;
    std::vector<CString> whileHeld;
    RunSheet("QCLSRC", "BUSYMBR", "CLLE",
             [&](CVantrelMbrPropertiesSheet& sheet)
             {
                 if (Run("QSYS/ALCOBJ " + allocation) != 0)
                     ADD_FAILURE() << "the member could not be allocated";
                 TypeLines(sheet, {"             RETURN"}, false);
                 // OK again while a busy page refuses it, until the save has answered.
                 QElapsedTimer since;
                 bool clicked = false;
                 PumpUntil(
                     [&]
                     {
                         if (CWnd* bar = sheet.m_pageEdit.GetMessageBarWnd())
                             bar->GetWindowText(said);
                         if (said.Find(CVantrelMbrPageEdit::kClearFailed) >= 0 || !sheet.IsWindowVisible())
                             return true;
                         if (!clicked || since.elapsed() > 1000)
                         {
                             clicked = true;
                             since.start();
                             ClickDialogControl(sheet.m_pageEdit, IDOK);
                         }
                         return false;
                     },
                     60000);
                 stayed = sheet.IsWindowVisible() != FALSE;
                 whileHeld = Texts(MemberLines("QCLSRC", "BUSYMBR"));
                 if (Run("QSYS/DLCOBJ " + allocation) != 0)
                     ADD_FAILURE() << "the member could not be deallocated";
                 closed = ClickUntilClosed(sheet.m_pageEdit, IDOK, sheet);
             });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(said.Find(CVantrelMbrPageEdit::kClearFailed) >= 0) << said.GetString();
    EXPECT_EQ(whileHeld, before);
    EXPECT_TRUE(closed);
    EXPECT_NE(Texts(MemberLines("QCLSRC", "BUSYMBR")), before);
}

// Properties from a member row's menu: the sheet opens modeless on the Edit page with the
// member's source, and its Cancel closes it.
TEST_F(MemberSheetUserPathTest, PropertiesOfAMemberRowOpenItsSheetModeless)
{
    OpenObject("Userlib", "Qclsrc");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseMember>("STARTAPP");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelMbrPropertiesSheet* sheet = ModelessSheet<CVantrelMbrPropertiesSheet>(SheetReady);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(sheet->GetActivePage(), &sheet->m_pageEdit);
    EXPECT_GE(PaneText(*sheet).Find("RTVJOBA    USER(&USER)"), 0) << PaneText(*sheet).GetString();
    ClickUntilClosed(sheet->m_pageEdit, IDCANCEL, *sheet);
}

// The member folder's qualify action: the sheet saves at once, and the member's CL commands
// come back qualified, a continuation and a label left as they are.
TEST_F(MemberSheetUserPathTest, QualifyingAClMemberWritesItsCommandsBackWithQsys)
{
    AddClMember("QUALME", {"   CALL PGM(X)", "        CHGVAR VAR(&A) +", "          VALUE(1)", "LOOP: RETURN"});
    ASSERT_FALSE(HasFatalFailure());
    CVantrelPreferences::SetInt(CVantrelMbrPageEdit::kQualifyPreference, 0, TRUE);
    CFolderBaseMember member(nullptr, kSystem, "USERLIB", "QCLSRC", "QUALME", "CLLE");
    EXPECT_TRUE(member.QualifySourceToQSYS(m_window.get()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Texts(MemberLines("QCLSRC", "QUALME")),
              std::vector<CString>({"QSYS/CALL PGM(X)", "   QSYS/CHGVAR VAR(&A) +", "          VALUE(1)", "LOOP: RETURN"}));
    EXPECT_EQ(CVantrelPreferences::GetInt(CVantrelMbrPageEdit::kQualifyPreference, 0), 1);
}

// An output file of a collection: Member properties from its row opens the member's sheet
// modeless with the host's description, and a text typed on its General page and OK change
// the member's text on the host.
TEST_F(MemberSheetUserPathTest, AnOutputFilesMemberPropertiesShowTheHostsDescriptionAndChangeItsText)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    CString collection;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* row = dynamic_cast<CFolderCollection*>(shown))
                    collection = row->m_strCollectionName;
            return !collection.IsEmpty();
        },
        60000));
    const std::vector<QString> path = {"Zyvanth", "Libraries", "Qpfrdata", collection.Q()};
    ASSERT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 60000));
    Open(path);
    std::vector<QString> files = path;
    files.push_back("Server side output files");
    ASSERT_TRUE(PumpUntil([&] { return Find(files) != nullptr; }, 60000));
    Open(files, false);
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderVantrelReport>("Qapmsystem");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_MEMBER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelMemberPropertiesSheet* sheet = ModelessSheet<CVantrelMemberPropertiesSheet>(
        [](CVantrelMemberPropertiesSheet& shown)
        { return shown.m_bInitDone && shown.m_pageGeneral.m_bInitDone && !shown.m_pageGeneral.IsBusy(); });
    ASSERT_NE(sheet, nullptr);
    CString title;
    sheet->GetWindowText(title);
    // The folder spells the system with a capital first letter.
    EXPECT_EQ(title.MakeUpper(),
              CVantrelMemberPropertiesSheet::WindowText(kSystem, "QPFRDATA", "QAPMSYSTEM", collection, FALSE).MakeUpper());
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window.get(), error, 0);
    ASSERT_NE(session, nullptr);
    CString records;
    ASSERT_TRUE(GetMemberRecordCount(session, "QPFRDATA", "QAPMSYSTEM", collection, records));
    CVantrelMemberPageGen& general = sheet->m_pageGeneral;
    CString shownRecords = "<missing>";
    for (int i = 0; i < general.m_list.GetItemCount(); ++i)
        if (CString(general.m_list.GetItemText(i, 0)) == "  Current number of records ")
            shownRecords = general.m_list.GetItemText(i, 1);
    EXPECT_EQ(shownRecords, CString(records).Trim());
    Type(general, IDC_MEMBER_GEN_TEXT, "Checked by ops");
    ASSERT_TRUE(ClickUntilClosed(general, IDOK, *sheet));
    MemberInfo info;
    ASSERT_TRUE(RetrieveMemberInfo_QZKMGETMD(session, "QPFRDATA", "QAPMSYSTEM", collection, info));
    EXPECT_EQ(CString(info.m_strText).TrimRight(), "Checked by ops");
}

// A save whose INSERT the host refuses midway (a character its code page does not have): the
// member's loaded lines are written again and the sheet says so. A typed line longer than the
// file's data column refuses the save before anything is deleted, naming the line.
TEST_F(MemberSheetUserPathTest, AnInsertRefusedMidwayPutsTheMemberBackAsLoaded)
{
    AddClMember("LONGLINE", {"             PGM", "             ENDPGM"});
    ASSERT_FALSE(HasFatalFailure());
    const auto before = Texts(MemberLines("QCLSRC", "LONGLINE"));
    const struct
    {
        QStringList typed;
        QString unusual; // typed as one key's text after the lines
        CString said;
    } cases[] = {
        {{"first"}, QString::fromUtf8("price \xE6\xBC\xA2"), CVantrelMbrPageEdit::kInsertFailedRestored},
        {{"first", QString(81, 'x'), "last"}, QString(),
         "Line 2 is longer than the member's 80 characters: nothing was saved."},
    };
    for (const auto& c : cases)
    {
        CString said;
        bool stayed = false;
        RunSheet("QCLSRC", "LONGLINE", "TXT",
                 [&](CVantrelMbrPropertiesSheet& sheet)
                 {
                     TypeLines(sheet, c.typed, true);
                     if (!c.unusual.isEmpty())
                         QTest::sendKeyEvent(QTest::Click, SourcePane(sheet), Qt::Key_unknown, c.unusual, {});
                     ClickDialogControl(sheet.m_pageEdit, IDOK);
                     PumpUntil(
                         [&]
                         {
                             if (CWnd* bar = sheet.m_pageEdit.GetMessageBarWnd())
                                 bar->GetWindowText(said);
                             return said.Find("nothing was saved") >= 0 || said.Find("insert failed") >= 0 ||
                                    !sheet.IsWindowVisible();
                         },
                         60000);
                     stayed = sheet.IsWindowVisible() != FALSE;
                     ClickUntilClosed(sheet.m_pageEdit, IDCANCEL, sheet);
                 });
        EXPECT_TRUE(stayed) << c.said.GetString();
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(Texts(MemberLines("QCLSRC", "LONGLINE")), before) << c.said.GetString();
    }
}

// A member of 12,000 lines (numbered in halves) loads whole, every line in the page and in
// the editor; a line typed at its end saves all 12,001, the loaded ones unchanged.
TEST_F(MemberSheetUserPathTest, AMemberOfTwelveThousandLinesShowsEveryLineAndSavesThem)
{
    AddClMember("BIGSRC", {});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<CString> lines;
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(manager.CreateConnectionHandles(TRUE));
        ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE OR REPLACE ALIAS QTEMP/FILLING for USERLIB/QCLSRC(BIGSRC)", TRUE));
        for (int i = 1; i <= 12000; ++i)
        {
            lines.push_back("LINE " + IntToString(i));
            ASSERT_TRUE(manager.ExecuteSQLStatement("INSERT INTO QTEMP/FILLING VALUES(" + IntToString(i / 2) +
                                                        (i % 2 ? ".5" : ".0") + ", 240101, '" + lines.back() + "')",
                                                    TRUE))
                << manager.GetLastErrorText().GetString();
        }
    }
    size_t loaded = 0;
    int shown = 0;
    RunSheet("QCLSRC", "BIGSRC", "TXT",
             [&](CVantrelMbrPropertiesSheet& sheet)
             {
                 loaded = sheet.m_pageEdit.LoadedLines().size();
                 shown = SourcePane(sheet)->document()->blockCount();
                 TypeLines(sheet, {"ADDED"}, false);
                 ClickUntilClosed(sheet.m_pageEdit, IDOK, sheet);
             });
    EXPECT_EQ(loaded, 12000u);
    EXPECT_GE(shown, 12000);
    lines.push_back("ADDED");
    const std::vector<CString> saved = Texts(MemberLines("QCLSRC", "BIGSRC"));
    ASSERT_EQ(saved.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(saved[i], lines[i]) << "line " << i + 1;
}
