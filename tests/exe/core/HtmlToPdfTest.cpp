// PDF copies of HTML files through a headless browser: the paths and arguments, a
// browser that writes nothing, and the real Chromium.
#include "HtmlToPdf.h"
#include "ChildProcess.h"
#include "CoreTestSupport.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

namespace
{
class HtmlToPdfTest : public CoreTest
{
protected:
    CString WriteHtml(const QString& relativePath)
    {
        const QString path = m_folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>Wait analysis</h1><p>CPU queueing 12%, disk 3%.</p></body></html>\n");
        return CString(path);
    }
    QTemporaryDir m_folder;
};
} // namespace

TEST_F(HtmlToPdfTest, PdfPathsStayBesideTheHtmlFile)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/KB/Doc1.HTML", "/tmp/KB/Doc1.pdf"},
        {"C:/Temp/KB/Doc1.html", "C:/Temp/KB/Doc1.pdf"},
        {"/data/old.html.d/Report.Html", "/data/old.html.d/Report.pdf"},
        {"/data/notes", "/data/notes.pdf"},
        {"/data/x.htm", "/data/x.htm.pdf"},
    };
    for (const auto& [html, pdf] : cases)
        EXPECT_EQ(MakePdfPathForHtml(html), pdf) << html;
}

TEST_F(HtmlToPdfTest, BrowserArguments)
{
    const std::vector<CString> expected = {"--headless",
                                           "--disable-gpu",
                                           "--print-to-pdf=/r/KB Docs/Doc1.pdf",
                                           "--user-data-dir=/t/profile",
                                           "--no-first-run",
                                           "--disable-background-networking",
                                           "--disable-component-update",
                                           "--disable-sync",
                                           "file:///r/KB%20Docs/Doc1.html"};
    EXPECT_EQ(MakePdfBrowserArguments("/r/KB Docs/Doc1.html", "/r/KB Docs/Doc1.pdf", "/t/profile", false), expected);
    std::vector<CString> asRoot = expected;
    asRoot.insert(asRoot.end() - 1, "--no-sandbox");
    EXPECT_EQ(MakePdfBrowserArguments("/r/KB Docs/Doc1.html", "/r/KB Docs/Doc1.pdf", "/t/profile", true), asRoot);
    EXPECT_EQ(GetPdfBrowserCandidates(), (std::vector<CString>{"chromium", "chromium-browser", "google-chrome"}));
}

TEST_F(HtmlToPdfTest, BrowserThatWritesNoPdfGivesFalse)
{
    const QString record = m_folder.filePath(QStringLiteral("record.txt"));
    qputenv("VANTREL_PROCTOOL_RECORD", record.toUtf8());
    CVantrelPreferences::SetString("PDFBrowserPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))), FALSE);
    const CString html = WriteHtml(QStringLiteral("Mixed/Report.html"));
    // A copy from an earlier run does not count as written now.
    QFile stale(m_folder.filePath(QStringLiteral("Mixed/Report.pdf")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("%PDF-1.4 old");
    stale.close();
    EXPECT_FALSE(ConvertHTMLToPDF(html));
    qunsetenv("VANTREL_PROCTOOL_RECORD");
    EXPECT_FALSE(stale.exists());

    const QList<QStringList> runs = ProcToolRuns(record);
    ASSERT_EQ(runs.size(), 1);
    QStringList arguments = runs[0].mid(1);
    // The profile folder is a fresh one of each run.
    ASSERT_GE(arguments.size(), 4);
    EXPECT_TRUE(arguments[3].startsWith(QStringLiteral("--user-data-dir=")));
    arguments[3] = QStringLiteral("--user-data-dir=");
    QStringList expected;
    for (const CString& argument : MakePdfBrowserArguments(html, m_folder.filePath(QStringLiteral("Mixed/Report.pdf")),
                                                           CString(), ::geteuid() == 0))
        expected << argument.Q();
    EXPECT_EQ(arguments, expected);

    CVantrelPreferences::SetString("PDFBrowserPath", "no-such-browser", FALSE);
    EXPECT_FALSE(ConvertHTMLToPDF(html));
}

TEST_F(HtmlToPdfTest, ChromiumWritesThePdfBesideTheHtml)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        << "chromium is not installed (scripts/deps)";
    const CString html = WriteHtml(QStringLiteral("KB Reports/WaitSummary.HTML"));
    ASSERT_TRUE(ConvertHTMLToPDF(html));
    const QString pdf = m_folder.filePath(QStringLiteral("KB Reports/WaitSummary.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_EQ(file.read(5), QByteArray("%PDF-"));
    EXPECT_GT(file.size(), 1000);
}
