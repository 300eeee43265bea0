// The run-commands dialog on the program's template, typed into by keys and answered by
// real clicks: what it shows of the caller's list and what its OK and Cancel hand back.
#include "ConnectionDialogsSupport.h"

#include "PartitionDialogIds.h"
#include "VantrelRunZebrunCommandsDlg.h"

using namespace PartitionDialogIds;

namespace
{
struct RunZebrunCommandsDlgTest : ConnectionDialogsFixture
{
    // Keys typed at the end of the edit's text; "\n" is the Return key.
    static void TypeAtEnd(CWnd& dialog, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(kRunCommandsEdit))->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
        {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
    }
    static void ClearEdit(CWnd& dialog)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(kRunCommandsEdit))->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    }
};
} // namespace

TEST_F(RunZebrunCommandsDlgTest, TheListShowsOneCommandPerLineAndOkWithoutChangesGivesItBack)
{
    std::vector<CString> commands = {"a", "b"};
    CVantrelRunZebrunCommandsDlg dialog("SYS1", &commands, nullptr);
    CString shown;
    CString title;
    const INT_PTR result = RunModal(dialog,
                                    [&](CVantrelRunZebrunCommandsDlg& open)
                                    {
                                        shown = Text(open, kRunCommandsEdit);
                                        open.GetWindowText(title);
                                        Click(open, IDOK);
                                    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, "a\r\nb\r\n");
    EXPECT_EQ(title, "Run commands on SYS1");
    EXPECT_EQ(commands, std::vector<CString>({"a", "b"}));
}

// Typed lines become the commands: blank lines at the end give none, one inside is skipped,
// and an emptied edit gives an empty list; Cancel leaves the caller's list as it was.
TEST_F(RunZebrunCommandsDlgTest, TheEditedLinesComeBackAsTheCommands)
{
    const struct
    {
        bool clear;
        const char* typed;
        std::vector<CString> expected;
    } cases[] = {
        {false, "c 'x y'\n\n   \n", {"sh '/tmp/a b.sh'", "c 'x y'"}},
        {false, "\nd", {"sh '/tmp/a b.sh'", "d"}},
        {true, "", {}},
        {true, "ls -l\n\nuname -a", {"ls -l", "uname -a"}},
    };
    for (const auto& c : cases)
    {
        std::vector<CString> commands = {"sh '/tmp/a b.sh'"};
        CVantrelRunZebrunCommandsDlg dialog("LP01", &commands, nullptr);
        EXPECT_EQ(RunModal(dialog,
                           [&](CVantrelRunZebrunCommandsDlg& open)
                           {
                               if (c.clear)
                                   ClearEdit(open);
                               TypeAtEnd(open, c.typed);
                               Click(open, IDOK);
                           }),
                  IDOK)
            << c.typed;
        EXPECT_EQ(commands, c.expected) << c.typed;
    }
    std::vector<CString> kept = {"a"};
    CVantrelRunZebrunCommandsDlg dialog("LP01", &kept, nullptr);
    EXPECT_EQ(RunModal(dialog,
                       [&](CVantrelRunZebrunCommandsDlg& open)
                       {
                           TypeAtEnd(open, "b");
                           Click(open, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(kept, std::vector<CString>({"a"}));
}
