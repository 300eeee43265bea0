#include "CoreTestSupport.h"

#include "CopyOptions.h"
#include "DrawingObjects.h"
#include "ScreenCapture.h"
#include "TestWindow.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"

#include "ClipboardFormats.h"
#include "MessageCore.h"
#include "WindowWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <vector>

namespace
{
struct Message
{
    HWND window;
    CString text;
    int kind;
};

class ClipboardTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        SetCopyMessageSink([this](HWND window, const CString& text, int kind) {
            m_messages.push_back({window, text, kind});
        });
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        SetCopyMessageSink(nullptr);
        CoreTest::TearDown();
    }
    CString LastMessage() const { return m_messages.empty() ? CString() : m_messages.back().text; }
    std::vector<Message> m_messages;
};

// A painted widget behind a registered window.
class PaintedWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(QRect(0, 0, width() / 2, height() / 2), Qt::red);
    }
};

class CaptureWindow : public platform::IWindowTarget, public platform::IWidgetWindow
{
public:
    explicit CaptureWindow(int width, int height) : m_hWnd(platform::RegisterWindow(this))
    {
        m_widget.resize(width, height);
        m_widget.show();
    }
    ~CaptureWindow() override { platform::UnregisterWindow(m_hWnd); }
    LRESULT HandleWindowMessage(HWND, UINT, WPARAM, LPARAM) override { return 0; }
    QWidget* WindowWidget() const override { return const_cast<PaintedWidget*>(&m_widget); }
    HWND m_hWnd;
    PaintedWidget m_widget;
};

qsizetype Offset(const QByteArray& document, const char* field)
{
    const QByteArray name = QByteArray(field) + ":";
    const qsizetype at = document.indexOf(name);
    EXPECT_GE(at, 0) << field;
    const QByteArray digits = document.mid(at + name.size(), 8);
    EXPECT_EQ(document.mid(at + name.size() + 8, 2), "\r\n") << field << " has eight digits";
    bool ok = false;
    const qsizetype value = digits.toLongLong(&ok);
    EXPECT_TRUE(ok) << digits.constData();
    return value;
}

// The first quantisation value of the JPEG's luminance table (libjpeg scales the
// standard 16 by the quality: 200 - 2q percent above 50).
int FirstLuminanceQuantizer(const QByteArray& jpeg)
{
    const qsizetype dqt = jpeg.indexOf("\xFF\xDB");
    return dqt < 0 ? -1 : static_cast<unsigned char>(jpeg.at(dqt + 5));
}
} // namespace

TEST_F(ClipboardTest, HtmlDocumentOffsetsPointAtTheirMarkers)
{
    for (const char* fragment : {"<b>x</b>", "<html><body>inner</body></html>", "<!--EndFragment--> and \u00fc"})
    {
        const QByteArray document = BuildHtmlClipboardDocument(fragment);
        EXPECT_TRUE(document.startsWith("Version:0.9\r\nStartHTML:"));
        const qsizetype startHtml = Offset(document, "StartHTML");
        const qsizetype endHtml = Offset(document, "EndHTML");
        const qsizetype startFragment = Offset(document, "StartFragment");
        const qsizetype endFragment = Offset(document, "EndFragment");
        EXPECT_EQ(document.mid(startHtml, 8), "<html>\r\n") << fragment;
        EXPECT_EQ(endHtml, document.size()) << fragment;
        EXPECT_EQ(document.mid(endHtml - 7, 7), "</html>");
        EXPECT_EQ(document.mid(startFragment, 23), "<!--StartFragment -->\r\n");
        EXPECT_EQ(document.mid(startFragment + 23, qsizetype(QByteArray(fragment).size())), QByteArray(fragment));
        EXPECT_EQ(document.mid(endFragment - 2, 20), "\r\n<!--EndFragment-->");
        EXPECT_TRUE(document.endsWith("</Font>\r\n</body>\r\n</html>"));
    }
    // With no program font the font-tag line is empty.
    EXPECT_TRUE(BuildHtmlClipboardDocument("x").contains("<!DOCTYPE html>\r\n\r\n<html>"));
}

TEST_F(ClipboardTest, AllFormatsPutTextAndHtmlInOneDataSet)
{
    TestWindow window;
    EXPECT_TRUE(CopyToClipboardAllFormats(window.Handle(), "a\tb", "", "rtf"));
    EXPECT_EQ(LastMessage(), "Copy (TXT) success!");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb");

    EXPECT_TRUE(CopyToClipboardAllFormats(window.Handle(), "plain", "<b>x</b>", ""));
    EXPECT_EQ(LastMessage(), "Copy (TXT HTML) success!");
    EXPECT_EQ(m_messages.back().kind, 1);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), "plain");
    const QByteArray payload = data->data(kHtmlFormatMimeType);
    ASSERT_TRUE(payload.endsWith(QByteArray(1, '\0')));
    EXPECT_EQ(payload.chopped(1), BuildHtmlClipboardDocument("<b>x</b>"));
    EXPECT_TRUE(data->html().startsWith("<html>"));
    EXPECT_EQ(ClipboardPayload(RegisterClipboardFormat("html format")), payload);

    EXPECT_FALSE(CopyToClipboardAllFormats(window.Handle(), "", "", "rtf only"));
    EXPECT_EQ(LastMessage(), "Copy failed!");
}

TEST_F(ClipboardTest, TextInAGivenFormatKeepsItsNul)
{
    TestWindow window;
    const UINT rtf = RegisterClipboardFormat("Rich Text Format");
    EXPECT_EQ(ClipboardMimeType(rtf), "text/rtf");
    const CString text(QString(4096, QLatin1Char('r')));
    EXPECT_TRUE(CopyTextToClipboard(window.Handle(), text, rtf));
    EXPECT_EQ(LastMessage(), "Copied!");
    const QByteArray payload = ClipboardPayload(rtf);
    EXPECT_EQ(payload.size(), 4097);
    EXPECT_EQ(payload.back(), '\0');

    EXPECT_FALSE(CopyTextToClipboard(window.Handle(), "", rtf));
    EXPECT_EQ(LastMessage(), "Copy failed!");

    const UINT custom = RegisterClipboardFormat("Vantrel Rows");
    EXPECT_EQ(custom, RegisterClipboardFormat("VANTREL ROWS"));
    EXPECT_GE(custom, 0xC000u);
    EXPECT_NE(custom, rtf);
    char name[64] = {};
    EXPECT_EQ(GetClipboardFormatName(custom, name, sizeof name), 12);
    EXPECT_STREQ(name, "Vantrel Rows");
    EXPECT_TRUE(CopyTextToClipboard(window.Handle(), "rows", custom));
    EXPECT_EQ(ClipboardPayload(custom), QByteArray("rows", 5));
}

TEST_F(ClipboardTest, FormattedTextGoesOutAsTabSeparatedText)
{
    EXPECT_FALSE(CopyFormattedTextToClipboard(nullptr, "x"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Copy to clipboard failed; parent window invalid");
    EXPECT_EQ(m_messages[0].window, nullptr);
    EXPECT_EQ(m_messages[0].kind, 0);

    TestWindow window;
    EXPECT_FALSE(CopyFormattedTextToClipboard(window.Handle(), ""));
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(CopyFormattedTextToClipboard(window.Handle(), "a\tb\r\n"));
    EXPECT_EQ(LastMessage(), "Copied to clipboard OK (Tab separated values (tsv) format)");
    EXPECT_EQ(m_messages.back().window, window.Handle());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\n");
}

TEST_F(ClipboardTest, CaptureWritesAHalfSizeJpegWhateverTheName)
{
    CaptureWindow window(801, 601);
    for (const char* name : {"capture.jpg", "capture.bmp"})
    {
        const CString path = CString(std::getenv("VANTREL_TEST_ROOT")) + "/" + name;
        ASSERT_TRUE(CScreenCapture::CopyScreen(window.m_hWnd, TRUE, path)) << name;
        QFile file(path.Q());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << name;
        EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5)) << name;
        // Quality 65: the standard luminance 16 scaled by 70 % gives 11.
        EXPECT_EQ(FirstLuminanceQuantizer(bytes), 11);
        QImageReader reader(path.Q(), "jpeg");
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(400, 300)) << name;
        // The red quarter of the window lands in the picture's top-left quarter.
        const QColor topLeft = image.pixelColor(50, 50);
        EXPECT_GT(topLeft.red(), 200);
        EXPECT_LT(topLeft.green(), 60);
    }
}

TEST_F(ClipboardTest, CaptureFailuresAreReported)
{
    EXPECT_FALSE(CScreenCapture::CopyScreen(nullptr, TRUE, "x.jpg"));
    EXPECT_FALSE(CScreenCapture::CopyScreenHighRes(nullptr));
    TestWindow noWidget;
    EXPECT_FALSE(CScreenCapture::CopyScreenHighRes(noWidget.Handle()));
    CaptureWindow window(10, 10);
    EXPECT_FALSE(CScreenCapture::CopyScreen(window.m_hWnd, TRUE, "/nonexistent-folder/x/y.jpg"));
    const QStringList lines = LogLines();
    EXPECT_EQ(lines.filter("ERROR CopyScreen failed - Hwnd invalid").size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("ERROR CopyScreenHighRes failed - Hwnd invalid").size(), 1);
    EXPECT_EQ(lines.filter("ERROR CopyScreenHighRes CreateCompatibleDC failed").size(), 1);
    EXPECT_EQ(lines.filter("ERROR CopyScreen GDI+ Save failed").size(), 1);
}

TEST_F(ClipboardTest, FullSizeCaptureGoesToTheClipboard)
{
    CaptureWindow window(120, 80);
    const CString path = CString(std::getenv("VANTREL_TEST_ROOT")) + "/untouched.jpg";
    ASSERT_TRUE(CScreenCapture::CopyScreen(window.m_hWnd, FALSE, path));
    EXPECT_FALSE(QFileInfo::exists(path.Q()));
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(120, 80));
}

TEST_F(ClipboardTest, LocalFileHelpers)
{
    const CString root = std::getenv("VANTREL_TEST_ROOT");
    const CString file = root + "/text.txt";
    ASSERT_TRUE(WriteTextFile(file, "a\nb\n"));
    QFile read(file.Q());
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "a\r\nb\r\n");
    EXPECT_FALSE(WriteTextFile(root + "/missing/text.txt", "x"));

    EXPECT_TRUE(CreateDirectoryPath(root + "/a/b"));
    EXPECT_TRUE(QFileInfo((root + "/a/b").Q()).isDir());
    EXPECT_TRUE(CreateDirectoryPath(root + "/a/b"));

    CString error = "untouched";
    EXPECT_EQ(DeleteFiles(root + "/a/*.none", error), 0u);
    EXPECT_EQ(error, "untouched");
    for (const char* name : {"x1.tmp", "x2.tmp", "keep.txt"})
        ASSERT_TRUE(WriteTextFile(root + "/a/" + name, "x"));
    QDir().mkdir((root + "/a/dir.tmp").Q());
    const DWORD code = DeleteFiles(root + "/a/*.tmp", error);
    EXPECT_EQ(code, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(error.Find("Error: "), 0);
    EXPECT_GT(error.Find(" occurred when attempting to delete file " + root + "/a/dir.tmp"), 0);
    EXPECT_FALSE(QFileInfo::exists((root + "/a/x1.tmp").Q()));
    EXPECT_FALSE(QFileInfo::exists((root + "/a/x2.tmp").Q()));
    EXPECT_TRUE(QFileInfo::exists((root + "/a/keep.txt").Q()));
}
