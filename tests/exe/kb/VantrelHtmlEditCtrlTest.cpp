// The document dialogs' editor on the web engine: documents from their files, Ctrl+V of
// clipboard pictures into the document's picture folder, and the links a user clicks.
#include "OpenedDocuments.h"
#include "PumpUntil.h"
#include "CStatic.h"
#include "VantrelHtmlEditCtrl.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWebEngineWidgets/QWebEngineView>

#include <gtest/gtest.h>

namespace
{
quint32 Little32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// A DIB header of the size, bits, compression and used colours, then the rest zero.
QByteArray Dib(quint32 headerBytes, quint16 bits, quint32 compression, quint32 used, int extra)
{
    QByteArray dib(static_cast<qsizetype>(headerBytes) + extra, '\0');
    qToLittleEndian(headerBytes, dib.data());
    if (headerBytes == 12)
        qToLittleEndian(bits, dib.data() + 10);
    else
    {
        qToLittleEndian(quint32{1}, dib.data() + 4);
        qToLittleEndian(quint32{1}, dib.data() + 8);
        qToLittleEndian(quint16{1}, dib.data() + 12);
        qToLittleEndian(bits, dib.data() + 14);
        qToLittleEndian(compression, dib.data() + 16);
        qToLittleEndian(used, dib.data() + 32);
    }
    return dib;
}

TEST(KBBitmapFileTest, ThePixelOffsetCountsHeaderMasksAndColourTable)
{
    const struct
    {
        const char* name;
        QByteArray dib;
        quint32 offset; // 0: refused
    } kCases[] = {
        {"1x1 32-bit", Dib(40, 32, 0, 0, 4), 54},
        {"three masks", Dib(40, 32, 3, 0, 16), 66},
        {"four masks", Dib(40, 32, 6, 0, 20), 70},
        {"1-bit, no used count", Dib(40, 1, 0, 0, 8 + 4), 62},
        {"4-bit, no used count", Dib(40, 4, 0, 0, 64 + 4), 118},
        {"8-bit, no used count", Dib(40, 8, 0, 0, 1024 + 4), 1078},
        {"8-bit, ten used", Dib(40, 8, 0, 10, 40 + 4), 94},
        {"masks inside a v5 header", Dib(124, 32, 3, 0, 4), 138},
        {"core header, 8-bit", Dib(12, 8, 0, 0, 768 + 4), 794},
        {"colour table cut short", Dib(40, 8, 0, 0, 100), 0},
        {"header longer than the data", Dib(40, 32, 0, 0, 0).left(30), 0},
        {"unknown header size", Dib(20, 32, 0, 0, 8), 0},
    };
    for (const auto& c : kCases)
    {
        const QByteArray file = CVantrelHtmlEditCtrl::BitmapFile(c.dib);
        if (c.offset == 0)
        {
            EXPECT_TRUE(file.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(file.size(), c.dib.size() + 14) << c.name;
        EXPECT_TRUE(file.startsWith("BM")) << c.name;
        EXPECT_EQ(Little32(file, 2), static_cast<quint32>(file.size())) << c.name;
        EXPECT_EQ(Little32(file, 6), 0u) << c.name;
        EXPECT_EQ(Little32(file, 10), c.offset) << c.name;
        EXPECT_EQ(file.mid(14), c.dib) << c.name;
    }
}

class VantrelHtmlEditCtrlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // One editor for the suite: the engine starts once.
        s_control = new CVantrelHtmlEditCtrl;
        ASSERT_TRUE(s_control->Create(nullptr, "", WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480), nullptr, 0));
        s_control->GetWidget()->show();
    }
    static void TearDownTestSuite()
    {
        s_control->DestroyWindow();
        delete s_control;
        s_control = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // A document file in the test's folder, loaded into the editor.
    void Load(const QByteArray& body, const char* name = "D123_2.html")
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        ASSERT_FALSE(s_control->LoadDocument(CString(file.fileName()), FALSE).IsEmpty());
    }
    QString Dom(const QString& expression)
    {
        QVariant value;
        EXPECT_TRUE(s_control->RunIsolatedScript(expression, &value)) << expression.toStdString();
        return value.toString();
    }
    // Places the caret at the end of the element of that id, with the keyboard in the view.
    void CaretAtEnd(const char* id)
    {
        QWidget* input = s_control->View()->focusProxy();
        ASSERT_NE(input, nullptr);
        input->activateWindow();
        input->setFocus();
        ASSERT_TRUE(PumpUntil([&] { return input->hasFocus(); }));
        Dom(QStringLiteral("(function(){ const r = document.createRange(); r.selectNodeContents(document."
                           "getElementById('%1')); r.collapse(false); const s = window.getSelection(); "
                           "s.removeAllRanges(); s.addRange(r); document.getElementById('%1').focus(); "
                           "return 1; })()")
                .arg(id));
    }
    QStringList Pictures() const
    {
        return QDir(m_folder.filePath("0/D123")).entryList({"I*.bmp"}, QDir::Files);
    }

    static CVantrelHtmlEditCtrl* s_control;
    QTemporaryDir m_folder;
};
CVantrelHtmlEditCtrl* VantrelHtmlEditCtrlTest::s_control = nullptr;

TEST_F(VantrelHtmlEditCtrlTest, ALoadedFileIsTheDocumentWithoutItsByteOrderMarkAndFormatsChangeItsBody)
{
    Load("\xEF\xBB\xBF<!DOCTYPE html><html><body><p id=\"p\">words</p></body></html>");
    EXPECT_EQ(s_control->DocumentFileName(), "D123_2.html");
    EXPECT_EQ(s_control->DocumentDirectory().Q(), m_folder.path() + "/");
    CString html;
    ASSERT_EQ(s_control->GetDocumentHTML(html), 0);
    EXPECT_TRUE(html.Q().startsWith("<")) << html.ToStdString();
    EXPECT_TRUE(html.Q().contains("<p id=\"p\">words</p>")) << html.ToStdString();

    ASSERT_TRUE(s_control->SetDesignMode(TRUE));
    const struct
    {
        HRESULT (CVantrelHtmlEditCtrl::*command)();
        const char* tag;
    } kFormats[] = {{&CVantrelHtmlEditCtrl::Bold, "<b>"},
                    {&CVantrelHtmlEditCtrl::Italic, "<i>"},
                    {&CVantrelHtmlEditCtrl::Underline, "<u>"},
                    {&CVantrelHtmlEditCtrl::Strikethrough, "<strike>"}};
    for (const auto& format : kFormats)
    {
        Dom("(function(){ const r = document.createRange(); r.selectNodeContents(document.getElementById('p'));"
            " const s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return 1; })()");
        ASSERT_EQ((s_control->*format.command)(), 0) << format.tag;
        EXPECT_TRUE(PumpUntil([&] { return Dom("document.getElementById('p').innerHTML").contains(format.tag); }))
            << format.tag << " " << Dom("document.getElementById('p').innerHTML").toStdString();
    }
    ASSERT_TRUE(s_control->SetDesignMode(FALSE));
}

TEST_F(VantrelHtmlEditCtrlTest, FilesInTheAnsiCodePageAndFilesPastTheDirectLimitLoad)
{
    Load("<!DOCTYPE html><html><body><p id=\"p\">caf\xE9 \x80</p></body></html>");
    EXPECT_EQ(Dom("document.getElementById('p').textContent"), QString::fromUtf8("café €"));

    // Larger than a document set directly: loaded from a file beside the document.
    QByteArray big = "<!DOCTYPE html><html><body><p id=\"p\">";
    big += QByteArray(CHtmlEditCtrlBase::kDirectHtmlLimit + 1024, 'x');
    big += "</p><p id=\"end\">end</p></body></html>";
    Load(big, "D124_2.html");
    EXPECT_EQ(Dom("document.getElementById('end').textContent"), "end");
    EXPECT_EQ(Dom("String(document.getElementById('p').textContent.length)"),
              QString::number(CHtmlEditCtrlBase::kDirectHtmlLimit + 1024));
    EXPECT_EQ(QDir(m_folder.path()).entryList({"load-*"}).size(), 0) << "the loading file is gone";
}

TEST_F(VantrelHtmlEditCtrlTest, CtrlVOfABitmapSavesItInThePictureFolderInsertsItAndKeepsTheKey)
{
    Load("<!DOCTYPE html><html><body><p id=\"p\">before</p></body></html>");
    ASSERT_TRUE(s_control->SetDesignMode(TRUE));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    CaretAtEnd("p");
    QTest::keyClick(s_control->View()->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Pictures().size(), 1) << "saved as I-digits.bmp in 0/D123/";
    const QString name = Pictures().front();
    EXPECT_TRUE(QRegularExpression("^I\\d+\\.bmp$").match(name).hasMatch()) << name.toStdString();
    QFile saved(m_folder.filePath("0/D123/" + name));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(Little32(bytes, 10), 54u);
    EXPECT_EQ(QImage::fromData(bytes, "BMP").size(), QSize(3, 2));
    EXPECT_TRUE(PumpUntil([&] { return Dom("document.body.innerHTML").contains(name); }))
        << Dom("document.body.innerHTML").toStdString();
    ASSERT_EQ(s_control->SessionPictures().size(), 1u);
    EXPECT_TRUE(s_control->SessionPictures().back().Q().endsWith(name));
    EXPECT_EQ(Dom("document.getElementById('p').textContent"), "before") << "the key went no further";

    // With text beside the picture both go in: the view pastes the text.
    auto* both = new QMimeData;
    both->setImageData(picture);
    both->setText("typed");
    QGuiApplication::clipboard()->setMimeData(both);
    CaretAtEnd("p");
    QTest::keyClick(s_control->View()->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(PumpUntil([&] { return Dom("document.body.textContent").contains("typed"); }))
        << Dom("document.body.innerHTML").toStdString();
    EXPECT_TRUE(PumpUntil([&] { return Pictures().size() == 2; }));
    EXPECT_FALSE(Dom("document.body.innerHTML").contains("data:image")) << "no picture went in twice";
    EXPECT_EQ(s_control->SessionPictures().size(), 2u);
    ASSERT_TRUE(s_control->SetDesignMode(FALSE));
}

TEST_F(VantrelHtmlEditCtrlTest, AClickedWebLinkOpensWhateverItsSchemesCaseAndALocalLinkDoesNot)
{
    OpenedDocuments opened;
    QFile local(m_folder.filePath("note.txt"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();
    Load("<!DOCTYPE html><html><body style=\"margin:0\">"
         "<a id=\"web\" href=\"HTTP://example.com/tips\" style=\"display:block;height:40px\">web</a>"
         "<a id=\"file\" href=\"note.txt\" style=\"display:block;height:40px\">file</a></body></html>");
    QWidget* input = s_control->View()->focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 60));
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_TRUE(PumpUntil([&] { return !opened.m_vecOpened.empty(); }));
    ASSERT_EQ(opened.m_vecOpened.size(), 1u);
    EXPECT_EQ(opened.m_vecOpened[0].Q().toLower(), "http://example.com/tips");
    EXPECT_TRUE(Dom("document.getElementById('web').textContent") == "web") << "the view stayed on its document";
}

TEST_F(VantrelHtmlEditCtrlTest, AnHtmlPasteIsLeftToTheViewAndTheNextMouseMoveWritesTheFileWithItsPictureTagsRepaired)
{
    Load("<!DOCTYPE html><html><body><p id=\"p\">before</p></body></html>");
    // The previous case's link click can still be ending in the engine: the document takes the
    // design mode once it is there.
    ASSERT_TRUE(PumpUntil([] { return s_control->SetDesignMode(TRUE) != FALSE; }, 10000));
    ASSERT_EQ(Dom("document.getElementById('p').textContent"), QString("before"));
    auto* html = new QMimeData;
    html->setHtml("<b>pasted</b><v:imagedata src=\"x.png\"></v:imagedata>");
    html->setText("pasted");
    QGuiApplication::clipboard()->setMimeData(html);
    CaretAtEnd("p");
    QTest::keyClick(s_control->View()->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(s_control->IsReloadPending());
    ASSERT_TRUE(PumpUntil([&] { return Dom("document.body.innerHTML").contains("pasted"); }))
        << Dom("document.body.innerHTML").toStdString();
    EXPECT_TRUE(Pictures().isEmpty()) << "no picture file for an HTML paste";
    ASSERT_TRUE(Dom("document.body.innerHTML").contains("v:imagedata")) << Dom("document.body.innerHTML").toStdString();

    QTest::mouseMove(s_control->View()->focusProxy(), QPoint(20, 20));
    QTest::mouseMove(s_control->View()->focusProxy(), QPoint(30, 30));
    ASSERT_TRUE(PumpUntil([&] { return !s_control->IsReloadPending(); }));
    QFile file(m_folder.filePath("D123_2.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains("pasted")) << written.toStdString();
    EXPECT_FALSE(written.contains("v:imagedata")) << written.toStdString();
    ASSERT_TRUE(s_control->SetDesignMode(FALSE));
}

TEST_F(VantrelHtmlEditCtrlTest, TheEditorTakesThePlaceholdersPlaceAndId)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CStatic placeholder;
    ASSERT_TRUE(placeholder.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 210, 120), &parent, 3679));
    CVantrelHtmlEditCtrl editor;
    ASSERT_TRUE(editor.CreateFromStatic(3679, &parent));
    EXPECT_EQ(parent.GetDlgItem(3679), &editor);
    CRect rect;
    editor.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(10, 20, 210, 120));
    EXPECT_FALSE(IsWindow(placeholder.GetSafeHwnd()));
    EXPECT_FALSE(editor.CreateFromStatic(3679 + 1, &parent)) << "no such placeholder";
    editor.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(VantrelHtmlEditCtrlTest, CommandsWithoutADocumentFail)
{
    CVantrelHtmlEditCtrl fresh;
    EXPECT_EQ(fresh.Bold(), CVantrelHtmlEditCtrl::kFailed);
    CString html;
    EXPECT_EQ(fresh.GetDocumentHTML(html), CVantrelHtmlEditCtrl::kFailed);
}
} // namespace
