// The application object's own services: the document templates by class name, the
// screen resolution rule, the Help addresses, the data viewer choice list and the
// Ctrl+V paste that no frame can take from an edit control.
#include "AppLog.h"
#include "CComboBox.h"
#include "CDocTemplate.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CRuntimeClass.h"
#include "CoreTestSupport.h"
#include "Globals.h"
#include "KeyState.h"
#include "MainWindowGeometry.h"
#include "VantrelApp.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
// The process's application object, as in the program.
CVantrelApp& App()
{
    static CVantrelApp app;
    static const bool attached = []
    {
        app.AttachToEventLoop();
        return true;
    }();
    (void)attached;
    return app;
}

// A frame whose own key handling takes Ctrl+V, as an accelerator of its menu would.
class PasteTakingFrame : public CFrameWnd
{
public:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN && message->wParam == 'V' && (GetKeyState(VK_CONTROL) & 0x8000))
        {
            ++m_nTaken;
            return TRUE;
        }
        return CFrameWnd::PreTranslateMessage(message);
    }
    int m_nTaken = 0;
};

class AppObject : public CoreTest
{
};
} // namespace

TEST_F(AppObject, EachTemplateIsMadeOnlyWhenItsThreeClassesAreInTheProgram)
{
    CVantrelApp& app = App();
    CVantrelLog::SetDebugLog(true);
    app.CreateDocTemplates();
    CVantrelLog::Close();
    const int warnings = static_cast<int>(LogText().count(QStringLiteral(" is not in the program")));
    int made = 0;
    for (int i = 0; i < CVantrelApp::kDocTemplateSlots; ++i)
    {
        CMultiDocTemplate* slot = app.GetDocTemplate(i);
        if (!slot)
            continue;
        ++made;
        ASSERT_TRUE(slot->m_pDocClass && slot->m_pFrameClass && slot->m_pViewClass);
        EXPECT_EQ(CRuntimeClass::FromName(slot->m_pFrameClass->m_lpszClassName), slot->m_pFrameClass);
        EXPECT_EQ(slot->GetResourceId(), i >= 7 && i <= 12 ? 4867u : i == 13 ? 6346u : i == 19 ? 4867u : 4870u) << i;
    }
    EXPECT_EQ(warnings, CVantrelApp::kDocTemplateSlots - made);
    // The second pair of 4870 mirrors the first: both or neither exist.
    EXPECT_EQ(app.GetDocTemplate(2) != nullptr, app.GetDocTemplate(3) != nullptr);

    // A second call keeps what was made once the first template exists.
    CMultiDocTemplate* first = app.GetDocTemplate(0);
    app.CreateDocTemplates();
    EXPECT_EQ(app.GetDocTemplate(0), first);
    app.DeleteDocTemplates();
    for (int i = 0; i < CVantrelApp::kDocTemplateSlots; ++i)
        EXPECT_EQ(app.GetDocTemplate(i), nullptr);
    EXPECT_EQ(app.GetDocTemplate(CVantrelApp::kDocTemplateSlots), nullptr);
}

TEST_F(AppObject, HighResolutionBeginsAbove167DotsPerInch)
{
    CVantrelApp& app = App();
    const struct
    {
        int dpi;
        bool high;
    } cases[] = {{96, false}, {144, false}, {167, false}, {168, true}, {192, true}};
    for (const auto& c : cases)
    {
        app.SetScreenDPI(c.dpi);
        EXPECT_EQ(app.GetScreenDPI(nullptr, FALSE), c.dpi);
        EXPECT_EQ(app.IsHighDPI() != FALSE, c.high) << c.dpi;
    }
}

TEST_F(AppObject, HelpCommandsOpenTheirSettingsAndTheTipBesideTheProgram)
{
    EXPECT_EQ(CVantrelApp::GetHelpAddress(33530), "file:///" + GetExeDir() + "/VantrelTip_CPU_ALL_LPARs.PDF");
    EXPECT_TRUE(CVantrelApp::GetHelpAddress(33096).Left(8) == "https://");
    CVantrelPreferences::SetString("HelpDocumentationURL", "https://docs.example/vantrel", TRUE);
    EXPECT_EQ(CVantrelApp::GetHelpAddress(33243), "https://docs.example/vantrel");
    for (UINT id : {33231u, 37224u, 32913u})
        EXPECT_FALSE(CVantrelApp::GetHelpAddress(id).IsEmpty()) << id;
    EXPECT_TRUE(CVantrelApp::GetHelpAddress(12345).IsEmpty());
}

TEST_F(AppObject, TheDataViewerChoicesBeginWithTheTwoFixedItems)
{
    CVantrelApp& app = App();
    CFrameWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &owner, 100));
    combo.AddString("stale");
    app.FillDataViewerComboBox(&combo);
    ASSERT_EQ(combo.GetCount(), 2);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "Use Preferences");
    EXPECT_EQ(static_cast<int>(combo.GetItemData(0)), -1);
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "New Data Viewer");
    EXPECT_EQ(static_cast<int>(combo.GetItemData(1)), -2);
    EXPECT_EQ(combo.GetCurSel(), 0);
    owner.DestroyWindow();
}

TEST_F(AppObject, CtrlVInAnEditPastesWhereTheFrameWouldTakeTheKey)
{
    App();
    PasteTakingFrame frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "Paste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 300, 30), &frame, 77));
    CEdit other;
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 40, 300, 60), &frame, 78));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    frame.GetWidget()->activateWindow();
    edit.SetFocus();
    QTest::keyClick(edit.GetWidget(), Qt::Key_V, Qt::ControlModifier);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "pasted");
    EXPECT_EQ(frame.m_nTaken, 0);

    // Any other key still reaches the frame first.
    QTest::keyClick(edit.GetWidget(), Qt::Key_A);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "pasteda");
    frame.DestroyWindow();
}

TEST(MainWindowGeometry, TheWindowGrowsToItsLeastSizeAndStaysInsideTheWorkArea)
{
    const RECT area{0, 0, 1280, 1024};
    const struct
    {
        RECT window;
        RECT fitted;
    } cases[] = {
        {{320, 272, 960, 772}, {240, 222, 1040, 822}},     // the layer's 640 x 500, grown about its centre
        {{0, 0, 640, 480}, {0, 0, 800, 600}},              // grown, kept inside at the corner
        {{1000, 900, 1640, 1400}, {480, 424, 1280, 1024}}, // pushed back inside
        {{100, 100, 1100, 900}, {100, 100, 1100, 900}},    // already fits: untouched
        {{-50, 10, 1350, 700}, {0, 10, 1280, 700}},        // wider than the area: the area's width
    };
    for (const auto& c : cases)
    {
        const RECT fitted = FitMainWindowRect(c.window, area);
        EXPECT_EQ(CRect(fitted), CRect(c.fitted)) << c.window.left << "," << c.window.top;
    }
    // A work area smaller than the least size gives the whole area.
    EXPECT_EQ(CRect(FitMainWindowRect(RECT{0, 0, 640, 480}, RECT{0, 0, 700, 500})), CRect(0, 0, 700, 500));
}
