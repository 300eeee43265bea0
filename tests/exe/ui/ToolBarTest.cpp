// The main frame's toolbar and the program's tooltip: the hovered button's prompt in
// the status bar, the short tip as the tip's label, the tooltip preferences, the
// highlight fill of the program's buttons, and the rules of relaying.
#include "MFCToolBarEx.h"
#include "MainFrameLink.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"
#include "UiIds.h"
#include "VantrelEditCtrl.h"
#include "VantrelPreferences.h"
#include "VantrelToolBarButton.h"
#include "VantrelToolTipCtrl.h"
#include "VantrelWindow.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "Cursor.h"
#include "DrawingObjects.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
// The toolbar needs the class library's extended application object.
CWinAppEx g_app;

class StatusFrame : public CFrameWnd, public CMainFrameLink
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString&, int, int, UINT, BOOL, BOOL) override { return 0; }
    void SetStatusBarText(const CString& text, int pane, BOOL) override
    {
        m_texts.emplace_back(pane, text.ToStdString());
    }
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }

    std::vector<std::pair<int, std::string>> m_texts;
};

class RecordingToolBar : public CMFCToolBarEx
{
public:
    std::vector<UINT> m_vecCommands;
    CToolTipCtrl* ToolTip() const { return m_pToolTip; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_vecCommands.push_back(LOWORD(wParam));
        return CMFCToolBarEx::OnCommand(wParam, lParam);
    }
};

// A dialog's window, as the tooltip tells dialogs apart.
class DialogWindow : public CWnd, public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
};

struct ToolBarTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        CVantrelPreferences::SetString("TipInitialDelay", "1", FALSE);
        CVantrelPreferences::SetString("TipReshowDelay", "1", FALSE);
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(focus.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 100, 200, 130), &frame, 1));
        focus.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &focus; })) << "the frame holds the focus";
    }
    void TearDown() override
    {
        bar.reset();
        CVantrelPreferences::Cleanup();
    }
    void MakeBar()
    {
        bar = std::make_unique<RecordingToolBar>();
        ASSERT_TRUE(bar->CreateEx(&frame));
        ASSERT_TRUE(bar->LoadToolBar(IDR_SAMPLE_TOOLBAR));
        bar->MoveWindow(0, 0, 400, 40);
        ASSERT_TRUE(PumpUntil([&] { return Rect(2).Width() > 0; })) << "the buttons are laid out";
    }
    CRect Rect(int index) const
    {
        CRect rect;
        bar->GetItemRect(index, &rect);
        return rect;
    }
    void MoveOver(int index)
    {
        const CPoint centre = Rect(index).CenterPoint();
        POINT screen = centre;
        bar->ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(centre.x), static_cast<WORD>(centre.y)));
    }
    // The toolbar's TTN_NEEDTEXT for the button: whether it gave a text, and which.
    bool NeedText(int index, std::string* text = nullptr)
    {
        MoveOver(index);
        NMTTDISPINFO request;
        request.hdr.hwndFrom = bar->ToolTip()->GetSafeHwnd();
        request.hdr.idFrom = static_cast<UINT_PTR>(index + 1);
        request.hdr.code = TTN_NEEDTEXT;
        bar->SendMessage(WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
        if (text && request.lpszText)
            *text = request.lpszText;
        return request.lpszText != nullptr;
    }
    CVantrelToolTipCtrl* Tip() const { return dynamic_cast<CVantrelToolTipCtrl*>(bar->ToolTip()); }
    QWidget* ButtonWidget(int index) const
    {
        auto* toolbar = qobject_cast<QToolBar*>(bar->GetWidget());
        return toolbar->widgetForAction(toolbar->actions()[index]);
    }

    StatusFrame frame;
    CEdit focus;
    std::unique_ptr<RecordingToolBar> bar;
};

QColor ColorOf(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}
} // namespace

TEST_F(ToolBarTest, HoveredButtonPutsItsWholeCommandStringInTheFirstPaneOnce)
{
    MakeBar();
    MoveOver(0);
    EXPECT_THAT(frame.m_texts, ::testing::ElementsAre(std::make_pair(0, std::string("Open a sample file\nOpen"))));
    MoveOver(0);
    MoveOver(1); // the separator
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(390, 5));
    MoveOver(0);
    EXPECT_EQ(frame.m_texts.size(), 1u) << "the same button, left and entered again, does not repeat its prompt";
    MoveOver(2);
    ASSERT_EQ(frame.m_texts.size(), 2u);
    EXPECT_EQ(frame.m_texts.back().second, "Refresh the sample");

    CCmdUI ui;
    ui.m_nID = ID_INDICATOR_PROMPT;
    ASSERT_TRUE(ui.DoUpdate(bar.get(), FALSE));
    EXPECT_EQ(ui.m_strText, "Refresh the sample");
    EXPECT_TRUE(ui.m_bEnabled);
}

TEST_F(ToolBarTest, ShortTipBecomesTheLabelAndThePromptTheDescription)
{
    MakeBar();
    ASSERT_NE(Tip(), nullptr) << "the toolbar speaks through the program's tooltip";
    EXPECT_EQ(Tip()->GetLabel(), "KVD Vantrel for Halvos");
    EXPECT_EQ(Tip()->GetDelayTime(TTDT_INITIAL), 1);
    EXPECT_EQ(Tip()->GetDelayTime(TTDT_AUTOPOP), 10000);
    EXPECT_EQ(Tip()->GetMaxTipWidth(), CVantrelPreferences::GetTipMaxWidth());

    std::string text;
    EXPECT_TRUE(NeedText(2, &text));
    EXPECT_EQ(Tip()->GetLabel(), "KVD Vantrel for Halvos") << "a command string without a line break sets no label";
    EXPECT_EQ(Tip()->GetDescription(), "Refresh the sample");

    EXPECT_TRUE(NeedText(0, &text));
    EXPECT_EQ(text, "Open");
    EXPECT_EQ(Tip()->GetLabel(), "Open");
    EXPECT_EQ(Tip()->GetDescription(), "Open a sample file");

    // The focus in another top-level window: no tip.
    CWnd other;
    ASSERT_TRUE(
        other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CEdit otherFocus;
    ASSERT_TRUE(otherFocus.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &other, 1));
    otherFocus.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &otherFocus; }));
    EXPECT_FALSE(NeedText(0));
}

TEST_F(ToolBarTest, HiddenToolbarTipsGiveNoText)
{
    CVantrelPreferences::SetInt("HideToolbarTips", 1, FALSE);
    MakeBar();
    EXPECT_FALSE(NeedText(0));
}

TEST_F(ToolBarTest, TipShowsAfterTheInitialDelayAndPaintsItsFill)
{
    MakeBar();
    MoveOver(0);
    ASSERT_TRUE(PumpUntil([&] { return Tip()->IsTipShown() != FALSE; }));
    EXPECT_EQ(Tip()->GetLabel(), "Open");
    EXPECT_EQ(Tip()->GetTipText(), "Open");
    const QImage image = Tip()->GetWidget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(3, image.height() - 3), ColorOf(g_crTip2)) << "filled with ColorTip2";

    // A click ends it.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(Tip()->IsTipShown());
}

TEST_F(ToolBarTest, ProgramButtonsReplaceTheLibrarysAndFillWhileHot)
{
    MakeBar();
    EXPECT_EQ(bar->ReplaceButton(ID_SAMPLE_OPEN, CVantrelToolBarButton(ID_SAMPLE_OPEN, -1, "Open")), 1);
    EXPECT_EQ(bar->ReplaceButton(ID_SAMPLE_DELETE, CVantrelToolBarButton(ID_SAMPLE_DELETE, -1)), 0) << "not there";
    EXPECT_EQ(bar->GetItemID(0), ID_SAMPLE_OPEN);
    ASSERT_NE(bar->GetButton(0), nullptr);
    EXPECT_TRUE(bar->GetButton(0)->IsKindOf(RUNTIME_CLASS(CVantrelToolBarButton)));
    EXPECT_FALSE(bar->GetButton(2)->IsKindOf(RUNTIME_CLASS(CVantrelToolBarButton)));
    ASSERT_TRUE(PumpUntil([&] { return Rect(0).Width() > 0; }));

    MoveOver(0);
    EXPECT_EQ(bar->GetHighlightedButton(), 0);
    const QImage hot = ButtonWidget(0)->grab().toImage();
    EXPECT_EQ(hot.pixelColor(2, 2), ColorOf(g_crHighlight));
    MoveOver(2);
    const QImage cold = ButtonWidget(0)->grab().toImage();
    EXPECT_NE(cold.pixelColor(2, 2), ColorOf(g_crHighlight)) << "no fill once the mouse has left";
}

TEST_F(ToolBarTest, EnterInAnEditBoxOnTheToolbarIsTheToolbarsCommand)
{
    MakeBar();
    CVantrelEditCtrl box;
    ASSERT_TRUE(
        box.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(300, 5, 380, 25), bar.get(), 2000));
    box.SetFocus();
    QTest::keyClick(box.GetWidget(), Qt::Key_Return);
    EXPECT_THAT(bar->m_vecCommands, ::testing::Contains(ID_TOOLBAR_EDIT_ENTER));

    CVantrelEditCtrl elsewhere;
    ASSERT_TRUE(
        elsewhere.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 150, 100, 170), &frame, 2001));
    bar->m_vecCommands.clear();
    QTest::keyClick(elsewhere.GetWidget(), Qt::Key_Return);
    EXPECT_TRUE(bar->m_vecCommands.empty());
}

TEST_F(ToolBarTest, DialogTipsRelayNothingWhileGuiTipsAreHidden)
{
    CVantrelPreferences::SetInt("HideGUITips", 1, FALSE);
    DialogWindow dialog;
    ASSERT_TRUE(
        dialog.CreateEx(0, nullptr, "dialog", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd plain;
    ASSERT_TRUE(
        plain.CreateEx(0, nullptr, "plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CVantrelToolTipCtrl dialogTip;
    CVantrelToolTipCtrl plainTip;
    ASSERT_TRUE(dialogTip.Create(&dialog));
    ASSERT_TRUE(plainTip.Create(&plain));
    EXPECT_TRUE(dialogTip.m_bDialogParent);
    EXPECT_FALSE(plainTip.m_bDialogParent);
    const CRect area(0, 0, 100, 50);
    for (auto [tip, owner] : {std::pair<CVantrelToolTipCtrl*, CWnd*>{&dialogTip, &dialog}, {&plainTip, &plain}})
    {
        tip->AddTool(owner, "the tip", &area, 1);
        tip->SetLabel("Label");
        MSG move;
        move.hwnd = owner->GetSafeHwnd();
        move.message = WM_MOUSEMOVE;
        move.lParam = MAKELPARAM(10, 10);
        tip->RelayEvent(&move);
    }
    // Both started together; once the plain one shows, the dialog's would have too.
    ASSERT_TRUE(PumpUntil([&] { return plainTip.IsTipShown() != FALSE; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogTip.IsTipShown());

    plainTip.SetLabel("\r\nTitle\r\n");
    EXPECT_EQ(plainTip.GetLabel(), "Title\r\n") << "one leading line end goes, the trailing one stays";
    plainTip.RemoveAllTools(FALSE);
    EXPECT_EQ(plainTip.GetToolCount(), 0);
    EXPECT_FALSE(plainTip.IsTipShown());
    EXPECT_TRUE(plainTip.GetSafeHwnd());
    plainTip.RemoveAllTools(TRUE);
    EXPECT_FALSE(plainTip.GetSafeHwnd());
    plainTip.RemoveAllTools(TRUE); // without a window: nothing
}
