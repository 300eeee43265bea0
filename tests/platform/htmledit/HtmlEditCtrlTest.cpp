// The HTML editor on the web engine, shown on the test's platform: documents set and read
// back, editing by the engine's actions, and host HTML that runs no script and reaches
// nothing outside its folder.
#include "HtmlEditCtrl.h"
#include "HtmlEditPage.h"
#include "HttpServerFixture.h"
#include "PumpUntil.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class HtmlEditCtrlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // One control for the suite: the engine starts once.
        s_control = new CHtmlEditCtrl;
        ASSERT_TRUE(s_control->Create(nullptr, "", WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480), nullptr,
                                      0));
        s_control->GetWidget()->show();
    }
    static void TearDownTestSuite()
    {
        s_control->DestroyWindow();
        delete s_control;
        s_control = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    CString Folder() const { return CString(m_folder.path()); }
    QString Dom(const QString& expression)
    {
        QVariant value;
        EXPECT_TRUE(s_control->RunIsolatedScript(expression, &value)) << expression.toStdString();
        return value.toString();
    }

    static CHtmlEditCtrl* s_control;
    QTemporaryDir m_folder;
};
CHtmlEditCtrl* HtmlEditCtrlTest::s_control = nullptr;

TEST_F(HtmlEditCtrlTest, ASetDocumentIsToggledBoldByTheEnginesActionAndReadBackInTheIsolatedWorld)
{
    EXPECT_FALSE(s_control->Exec(CHtmlEditCtrl::kBold)) << "no document yet";
    EXPECT_EQ(s_control->QueryStatus(CHtmlEditCtrl::kBold), 0u);
    ASSERT_TRUE(s_control->SetHtml("<!DOCTYPE html><html><body><p id=\"p\">plain words</p></body></html>", Folder()));
    ASSERT_TRUE(s_control->SetDesignModeOn(true));
    EXPECT_EQ(Dom("document.designMode"), "on");
    // Select the paragraph's text, then bold it by the action.
    ASSERT_EQ(Dom("(function(){ const r = document.createRange(); r.selectNodeContents(document.getElementById('p'));"
                  " const s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return s.toString(); })()"),
              "plain words");
    EXPECT_TRUE(s_control->QueryStatus(CHtmlEditCtrl::kBold) & CHtmlEditCtrl::kSupported);
    ASSERT_TRUE(s_control->Exec(CHtmlEditCtrl::kBold));
    EXPECT_TRUE(PumpUntil([&] { return Dom("document.getElementById('p').innerHTML").contains("<b>"); }))
        << Dom("document.getElementById('p').innerHTML").toStdString();
    CString html;
    ASSERT_TRUE(s_control->GetHtml(html));
    EXPECT_TRUE(html.Q().contains("<b>plain words</b>")) << html.ToStdString();
    EXPECT_FALSE(s_control->Exec(9999)) << "an unknown command";
}

TEST_F(HtmlEditCtrlTest, HostHtmlRunsNoScriptAndReachesNothingOutsideItsFolder)
{
    HttpServerFixture http;
    ASSERT_TRUE(http.Start());
    http.SetPage("/picture.png", "not a picture");
    QTemporaryDir outside;
    QFile secret(outside.filePath("secret.png"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("x");
    secret.close();
    QFile own(m_folder.filePath("own.png"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("x");
    own.close();
    const QString remote = QString::fromStdString(http.BaseUrl()) + "/picture.png";
    const QString html =
        "<!DOCTYPE html><html><body onload=\"document.body.setAttribute('data-onload', '1')\">"
        "<script>document.body.setAttribute('data-marker', '1');</script>"
        "<img id=\"remote\" src=\"" + remote + "\"><img id=\"secret\" src=\"" +
        QUrl::fromLocalFile(secret.fileName()).toString() + "\"><img id=\"own\" src=\"own.png\">"
        "<a id=\"link\" href=\"https://example.com/\">link</a></body></html>";
    ASSERT_TRUE(s_control->SetHtml(CString(html), Folder()));
    EXPECT_EQ(Dom("String(document.body.hasAttribute('data-marker'))"), "false");
    EXPECT_EQ(Dom("String(document.body.hasAttribute('data-onload'))"), "false");
    // The pictures are asked for as the document loads: the local one outside the folder is
    // refused and logged, the remote one never leaves the machine.
    const QString secretUrl = QUrl::fromLocalFile(secret.fileName()).toString();
    EXPECT_TRUE(PumpUntil([&] { return s_control->RefusedRequests().contains(secretUrl); }));
    EXPECT_TRUE(PumpUntil([&] { return Dom("String(document.getElementById('own').complete)") == "true"; }));
    for (const QString& url : s_control->RefusedRequests())
        EXPECT_FALSE(url.endsWith("own.png")) << "the document's own picture loads";
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_FALSE(s_control->Page()->Guard().Allows(QUrl(remote)));
}
} // namespace
