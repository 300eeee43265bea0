// sql_script: the real SQL editor view (800 x 600, offscreen) over a script of 100,000
// statements, one a line, the last naming a column the host does not have. The editor's
// round: the text set into the editor and laid out, every hit of "jbcpu" (two a line)
// found as the find pane finds them in the editor, the refused column selected from the
// host's message and position, and the text split into its batch of statements. Baseline:
// the same text laid out in a plain QTextDocument in the editor's font at the editor's
// width. Each side its best of three; the editor's round must find 200,000 hits, select
// "JBCPUX" and split 100,000 statements. Prints "ratio <x>" (editor / document), or no
// ratio and exits 1 when a check fails.
#include "BenchDialogHost.h"
#include "BenchFolders.h"
#include "CWnd.h"
#include "FindRules.h"
#include "MessageCore.h"
#include "SQLStatementRules.h"
#include "VantrelSQLView.h"
#include "VantrelWindow.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kLines = 100000;
constexpr int kRuns = 3;

} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitializeMessageCore();

    QString script;
    for (int line = 0; line < kLines; ++line)
    {
        if (line)
            script += QStringLiteral("\r\n");
        script += QStringLiteral("SELECT JBNAME, JBCPU FROM QPFRDATA/QAPMJOBMI WHERE JBCPU > %1;").arg(line);
    }
    script += QStringLiteral("\r\nSELECT JBNAME, JBCPUX FROM QPFRDATA/QAPMJOBMI");
    const CString text(script);
    // The host's position of the refused column (1-based) and its message.
    const int refused = static_cast<int>(script.lastIndexOf(QStringLiteral("JBCPUX"))) + 1;
    const CString message = "SQL0206 - Column or global variable JBCPUX not found.";

    BenchDialogHost host;
    auto* editor = new CVantrelSQLView;
    if (!host.CreateEx(0, nullptr, "sql_script", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0) ||
        !editor->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &host, 59648, nullptr))
    {
        std::fprintf(stderr, "sql_script: the editor was not made\n");
        return 1;
    }
    auto* edit = qobject_cast<QTextEdit*>(editor->GetEditor().GetWidget());
    if (!edit)
    {
        std::fprintf(stderr, "sql_script: the editor has no text widget\n");
        return 1;
    }
    QApplication::processEvents();

    double editorBest = 1e9;
    double documentBest = 1e9;
    size_t hits = 0;
    size_t statements = 0;
    CString selected;
    for (int run = 0; run < kRuns; ++run)
    {
        editor->SetSQLText(CString());
        QApplication::processEvents();
        editorBest = std::min(editorBest, BenchSeconds(
                                              [&]
                                              {
                                                  editor->SetSQLText(text);
                                                  edit->document()->documentLayout()->documentSize();
                                                  const CString shown = editor->GetSQLText();
                                                  hits = FindRules::TextHits(shown, "jbcpu", false, false).size();
                                                  editor->MarkErrorToken(refused, message);
                                                  selected = editor->GetEditor().GetSelText();
                                                  statements = BatchStatements(shown).size();
                                              }));
        documentBest = std::min(documentBest, BenchSeconds(
                                                  [&]
                                                  {
                                                      QTextDocument document;
                                                      document.setDefaultFont(edit->document()->defaultFont());
                                                      document.setTextWidth(edit->viewport()->width());
                                                      document.setPlainText(script);
                                                      document.documentLayout()->documentSize();
                                                  }));
    }
    std::printf("lines %d hits %zu statements %zu selected %s\n", kLines + 1, hits, statements,
                selected.ToUtf8().constData());
    std::printf("editor %.3f s\ndocument %.3f s\n", editorBest, documentBest);
    int rc = 0;
    if (hits != static_cast<size_t>(kLines) * 2 + 1 || statements != static_cast<size_t>(kLines) + 1 ||
        selected != "JBCPUX")
    {
        std::fprintf(stderr, "sql_script: the editor's round went wrong\n");
        rc = 1;
    }
    if (rc == 0)
        std::printf("ratio %.2f\n", editorBest / documentBest);
    return rc;
}
