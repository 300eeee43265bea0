// The debug log sheet as a view of the real main window: one sheet however often it is
// asked for, and the whole log shown, however long or badly encoded.
#include "AppWndTestSupport.h"
#include "VantrelDebugLogSheet.h"

#include "Globals.h"
#include "PumpUntil.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class DebugLogSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        g_bMainWndClosing = false;
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        m_window.reset();
        g_bMainWndClosing = false;
    }
    CString WriteLog(const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(QStringLiteral("ZkmDebug_test.log"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return CString(path);
    }
    int OpenSheetCount()
    {
        int count = 0;
        for (const auto& [handle, sheet] : m_window->GetOpenSheets())
            count += IsWindow(handle) && dynamic_cast<CVantrelDebugLogSheet*>(CWnd::FromHandle(handle)) ? 1 : 0;
        return count;
    }
    static QString Shown(CVantrelDebugLogSheet* sheet)
    {
        auto* edit = qobject_cast<QTextEdit*>(sheet->m_page.m_wndLog.GetWidget());
        return edit ? edit->toPlainText() : QString();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(DebugLogSheetTest, ASecondOpenActivatesTheFirstSheetAndALongLogShowsWhole)
{
    QByteArray log = "2026-12-19 10:59:59 INFO     see https://help.example/vantrel?topic=1 for more\n";
    for (int line = 0; log.size() < 120000; ++line)
        log += QByteArray("2026-12-19 11:00:00 DEBUG    line ") + QByteArray::number(line) + " of the log\n";
    const CString path = WriteLog(log);
    CVantrelDebugLogSheet* first = CVantrelDebugLogSheet::ShowOrOpen(m_window.get(), path);
    ASSERT_TRUE(first);
    ASSERT_TRUE(PumpUntil([&] { return first->m_page.GetSafeHwnd() != nullptr; }));
    EXPECT_EQ(Shown(first), QString::fromUtf8(log));
    CString shownPath;
    first->m_page.GetDlgItemText(4102, shownPath);
    EXPECT_EQ(shownPath, path);
    EXPECT_TRUE(first->m_page.m_wndLog.GetStyle() & ES_READONLY);
    // The address in the text is a link; the words around it are not.
    auto* edit = qobject_cast<QTextEdit*>(first->m_page.m_wndLog.GetWidget());
    ASSERT_TRUE(edit);
    const QString text = edit->toPlainText();
    const int at = static_cast<int>(text.indexOf(QStringLiteral("https://")));
    QTextCursor cursor(edit->document());
    cursor.setPosition(at + 2);
    EXPECT_EQ(cursor.charFormat().anchorHref(), QStringLiteral("https://help.example/vantrel?topic=1"));
    cursor.setPosition(at - 2);
    EXPECT_FALSE(cursor.charFormat().isAnchor());

    EXPECT_EQ(CVantrelDebugLogSheet::ShowOrOpen(m_window.get(), path), first);
    EXPECT_EQ(OpenSheetCount(), 1);
}

TEST_F(DebugLogSheetTest, AHugeOrBadlyEncodedLogOpensAndAMissingOneLeavesItEmpty)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool exists;
    };
    QByteArray huge(50 * 1024 * 1024, 'x');
    for (qsizetype at = 99; at < huge.size(); at += 100)
        huge[at] = '\n';
    const Case cases[] = {
        {"invalid UTF-8",
         QByteArray("start ") + QByteArray("\xff\xfe\xc3") + " middle " + QByteArray("\x80\x80") + " end\n", true},
        {"50 MB", huge, true},
        {"missing", QByteArray(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CString path = c.exists ? WriteLog(c.bytes) : CString(m_folder.filePath(QStringLiteral("gone.log")));
        CVantrelDebugLogSheet* sheet = CVantrelDebugLogSheet::ShowOrOpen(m_window.get(), path);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(PumpUntil([&] { return sheet->m_page.GetSafeHwnd() != nullptr; }));
        const QString shown = Shown(sheet);
        if (!c.exists)
            EXPECT_TRUE(shown.isEmpty());
        else if (c.bytes.size() > 1000)
            EXPECT_EQ(shown.size(), c.bytes.size());
        else
        {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("start ")));
            EXPECT_TRUE(shown.endsWith(QStringLiteral(" end\n")) || shown.endsWith(QStringLiteral(" end")));
        }
        sheet->GetHostWindow()->GetParentFrame()->DestroyWindow();
        ASSERT_TRUE(PumpUntil([&] { return OpenSheetCount() == 0; }));
    }
}
