// The main frame's HTML and PDF report of its windows, with fake browsers and an
// opener of the test's own.
#include "DocumentOpener.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "NumberReleaseText.h"
#include "SheetViewIds.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace
{
// A window that notes the frame's size while it writes its part.
class ReportSizeChild : public TestChildFrame
{
public:
    BOOL GenerateReport(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                        CString& strHtml) override
    {
        if (CWnd* frame = GetMDIFrame())
            frame->GetWindowRect(&m_frameDuringReport);
        m_strBaseName = strBaseName;
        return TestChildFrame::GenerateReport(bFullContent, bPdf, strMessage, strBaseName, strHtml);
    }
    CRect m_frameDuringReport;
    CString m_strBaseName;
};

struct MainFrameReportTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        desktop.m_desktop = RECT{0, 0, 2560, 1440};
        platform::SetScreenService(&desktop);
        frame = std::make_unique<CountingFrame>();
        ASSERT_TRUE(frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        QCoreApplication::processEvents();
        SetDocumentOpener(
            [this](const CString& target)
            {
                m_vecOpened.push_back(target);
                return DWORD{0};
            });
        ASSERT_TRUE(m_folder.isValid());
        m_strPath = qgetenv("PATH");
    }
    void TearDown() override
    {
        qputenv("PATH", m_strPath);
        SetDocumentOpener(nullptr);
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        FrameTest::TearDown();
    }
    ReportSizeChild* OpenChild(const char* title)
    {
        auto* child = new ReportSizeChild;
        child->m_bDeleteWithWindow = TRUE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(TestView);
        if (!child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300),
                           frame.get(), &context))
            return nullptr;
        if (auto* view = dynamic_cast<TestView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)))
            child->SetActiveView(view);
        QCoreApplication::processEvents();
        return child;
    }
    // A browser that writes a PDF of that many bytes and notes its name in the record.
    QString FakeBrowser(const QString& name, int bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "for a in \"$@\"; do case \"$a\" in --print-to-pdf=*) out=\"${a#--print-to-pdf=}\";; "
                                    "esac; done\n"
                                    "echo %1 >> '%2'\n"
                                    "/usr/bin/head -c %3 /dev/zero > \"$out\"\n")
                         .arg(name, m_folder.filePath(QStringLiteral("record.txt")))
                         .arg(bytes)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QStringList Record() const
    {
        QFile file(m_folder.filePath(QStringLiteral("record.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool Shown(const CString& text) const
    {
        return std::find(frame->m_vecTexts.begin(), frame->m_vecTexts.end(), text) != frame->m_vecTexts.end();
    }

    FakeDesktop desktop;
    std::unique_ptr<CountingFrame> frame;
    std::vector<CString> m_vecOpened;
    QTemporaryDir m_folder;
    QByteArray m_strPath;
};
} // namespace

TEST_F(MainFrameReportTest, TheActiveOnlyHtmlCommandWithoutWindowsSaysSoAndWritesNothing)
{
    const QStringList before = QDir(GetAppDataDir().Q()).entryList({QStringLiteral("VantrelReport*")});
    frame->SendMessage(WM_COMMAND, ID_REPORT_HTML_ACTIVE, 0);
    EXPECT_TRUE(Shown("Create HTML: No child windows exist."));
    EXPECT_EQ(QDir(GetAppDataDir().Q()).entryList({QStringLiteral("VantrelReport*")}), before);
    EXPECT_TRUE(m_vecOpened.empty());
    EXPECT_FALSE(g_bGeneratingReports);
}

TEST_F(MainFrameReportTest, TheHtmlReportEscapesTitlesAndTheFrameGetsItsSizeBack)
{
    ReportSizeChild* first = OpenChild("1 Jobs <&> \"all\"");
    ReportSizeChild* second = OpenChild("2 Disks");
    ASSERT_TRUE(first && second);
    frame->SendMessage(WM_COMMAND, ID_REPORT_HTML_ALL, 0);

    ASSERT_EQ(m_vecOpened.size(), 1u);
    const CString html = m_vecOpened[0];
    EXPECT_TRUE(html.Left(GetAppDataDir().GetLength()) == GetAppDataDir());
    EXPECT_EQ(html.Right(5), ".html");
    EXPECT_TRUE(Shown("Create HTML: Opened file " + html));
    QFile file(html.Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<HTML>\r\n<head><style>\r\n@page{\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<B>1 Jobs &lt;&amp;&gt; &quot;all&quot;</B><BR>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<&>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<B>2 Disks</B><BR>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</BODY></HTML>")));
    EXPECT_FALSE(text.contains(QStringLiteral("\r\r\n")));

    // Both windows wrote into one report with one timestamped name.
    EXPECT_EQ(first->m_strBaseName, second->m_strBaseName);
    EXPECT_EQ(QFileInfo(html.Q()).completeBaseName(), first->m_strBaseName.Q());
    EXPECT_TRUE(first->m_strBaseName.Q().contains(
        QRegularExpression(QStringLiteral("^VantrelReport\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{3}$"))));
    // The frame was 1920 wide while the windows wrote, and has its size back.
    EXPECT_EQ(first->m_frameDuringReport.Width(), 1920);
    CRect after;
    frame->GetWindowRect(&after);
    EXPECT_EQ(after.Size(), CSize(1000, 700));
    EXPECT_FALSE(g_bGeneratingReports);
}

TEST_F(MainFrameReportTest, ABrowserWhosePdfIsTooSmallPassesToTheNextWhileTheWindowsKeepRunning)
{
    ASSERT_TRUE(OpenChild("1 Jobs"));
    const QString small = FakeBrowser(QStringLiteral("first-browser"), 900);
    ASSERT_FALSE(FakeBrowser(QStringLiteral("chromium"), 4000).isEmpty());
    CVantrelPreferences::SetString("PDFBrowserPath", CString(small), FALSE);
    qputenv("PATH", m_folder.path().toUtf8());

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    frame->SendMessage(WM_COMMAND, ID_REPORT_PDF_ACTIVE, 0);
    timer.stop();
    qputenv("PATH", m_strPath);

    EXPECT_EQ(Record(), (QStringList{QStringLiteral("first-browser"), QStringLiteral("chromium")}));
    ASSERT_EQ(m_vecOpened.size(), 1u);
    const CString pdf = m_vecOpened[0];
    EXPECT_EQ(pdf.Right(4), ".pdf");
    EXPECT_EQ(QFileInfo(pdf.Q()).size(), 4000);
    EXPECT_TRUE(Shown("Create PDF: Opened file " + pdf));
    EXPECT_GT(ticks, 10) << "the user-interface thread pumps while the browsers run";
    CVantrelPreferences::SetString("PDFBrowserPath", "", FALSE);
}

TEST_F(MainFrameReportTest, WithoutABrowserThePdfReportSaysSoAndOpensNothing)
{
    ASSERT_TRUE(OpenChild("1 Jobs"));
    CVantrelPreferences::SetString("PDFBrowserPath", "", FALSE);
    qputenv("PATH", m_folder.path().toUtf8());
    frame->SendMessage(WM_COMMAND, ID_REPORT_PDF_ALL, 0);
    qputenv("PATH", m_strPath);
    EXPECT_TRUE(Shown("Create PDF: Unable to create PDF file.  Cannot find chrome.exe or msedge.exe."));
    EXPECT_TRUE(m_vecOpened.empty());
    EXPECT_FALSE(g_bGeneratingReports);
}

TEST_F(MainFrameReportTest, WhenNoBrowserWritesAPdfTheHtmlIsOpenedInstead)
{
    ASSERT_TRUE(OpenChild("1 Jobs"));
    CVantrelPreferences::SetString("PDFBrowserPath", "", FALSE);
    ASSERT_FALSE(FakeBrowser(QStringLiteral("chromium"), 0).isEmpty());
    qputenv("PATH", m_folder.path().toUtf8());
    frame->SendMessage(WM_COMMAND, ID_REPORT_PDF_ACTIVE_FULL, 0);
    qputenv("PATH", m_strPath);

    ASSERT_EQ(m_vecOpened.size(), 1u);
    EXPECT_EQ(m_vecOpened[0].Right(5), ".html");
    EXPECT_TRUE(Shown("Create PDF: Unable to create PDF file.  Opening HTML file instead "));
    EXPECT_EQ(frame->m_vecTexts.back(), "Create PDF: Unable to create PDF");
    EXPECT_FALSE(g_bGeneratingReports);
}
