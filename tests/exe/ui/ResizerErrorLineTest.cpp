// The error line and the inline Yes/No question of the resizer, reached through the
// routing of the base layer.
#include "CButton.h"
#include "Cursor.h"
#include "ResizerTestSupport.h"
#include "RoutingTestSupport.h"
#include "WindowRouting.h"

#include <QtCore/QTimer>

#include <functional>
#include <string>

namespace
{
class CRoutedDlg : public CResizedDlg, public IVantrelWindow
{
public:
    explicit CRoutedDlg(CMainFrameLink* frame) : m_pFrame(frame) {}

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return m_pFrame; }

    void Click(int id) { static_cast<CButton*>(GetDlgItem(id))->Click(); }

protected:
    void OnMessageBarYes() { OnYes(); }
    void OnMessageBarNo() { OnNo(); }
    DECLARE_MESSAGE_MAP()

private:
    CMainFrameLink* m_pFrame;
};

BEGIN_MESSAGE_MAP(CRoutedDlg, CResizedDlg)
ON_BN_CLICKED(ID_MESSAGE_BAR_YES, OnMessageBarYes)
ON_BN_CLICKED(ID_MESSAGE_BAR_NO, OnMessageBarNo)
END_MESSAGE_MAP()

struct ResizerErrorLineTest : ResizerFixture
{
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(IDD_SAMPLE));
        Show(m_dialog);
    }
    void TearDown() override
    {
        CVantrelResizer::SetAnswerTimeout(45000);
        if (m_dialog.GetSafeHwnd())
            m_dialog.DestroyWindow();
    }
    // Asks with a wait while the step runs inside the nested loop.
    int AskWhile(std::function<void()> step)
    {
        QTimer::singleShot(10, step);
        return m_dialog.CreateYesNoButtons(&m_dialog, TRUE);
    }
    bool FrameShowed(const CString& text) const
    {
        for (const TestAppWnd::Shown& shown : m_frame.ShownTexts())
            if (shown.text == text)
                return true;
        return false;
    }

    TestAppWnd m_frame;
    CRoutedDlg m_dialog{&m_frame};
};
} // namespace

TEST_F(ResizerErrorLineTest, TextsReachTheLineAndTheFrameButQuestionsStayLocal)
{
    EXPECT_EQ(MsgBox(&m_dialog, "Connection lost", MB_OK, CString(), 0), 0);
    EXPECT_EQ(m_dialog.m_strLastError, "Connection lost");
    EXPECT_EQ(m_dialog.m_nErrorKind, 0);
    EXPECT_TRUE(FrameShowed("Connection lost"));

    m_dialog.SetError("Loading interface, please wait...", 2, 7, MB_OK, FALSE, TRUE);
    EXPECT_TRUE(m_dialog.m_bShowingLoadingText);
    EXPECT_EQ(m_dialog.m_nErrorCode, 7);

    // A question stays in the window whatever icon it names.
    for (const UINT type : {MB_YESNO, MB_YESNO | MB_ICONQUESTION, MB_YESNO | MB_ICONWARNING})
    {
        const CString text = "Delete it? " + CString(std::to_string(type).c_str());
        EXPECT_EQ(m_dialog.SetError(text, 1, 0, type, FALSE, TRUE), 0);
        EXPECT_FALSE(FrameShowed(text)) << type;
        EXPECT_EQ(m_dialog.m_strLastError, text);
    }
    EXPECT_EQ(MsgBox(&m_dialog, "Disk full", MB_OK | MB_ICONERROR, CString(), 0), 0);
    EXPECT_TRUE(FrameShowed("Disk full"));

    m_dialog.ResetMessageBar();
    EXPECT_EQ(m_dialog.m_nErrorKind, -1);
}

TEST_F(ResizerErrorLineTest, ProgressKindShowsTheWaitCursorAndOtherKindsEndIt)
{
    std::vector<bool> switched;
    platform::SetWaitCursorSwitch([&switched](bool on) { switched.push_back(on); });
    m_dialog.SetError("Reading", 2, 0, MB_OK, FALSE, TRUE);
    EXPECT_TRUE(platform::IsWaitCursorShown());
    m_dialog.SetError("Still reading", 2, 0, MB_OK, FALSE, TRUE);
    m_dialog.SetError("Done", 1, 0, MB_OK, FALSE, TRUE);
    EXPECT_FALSE(platform::IsWaitCursorShown());
    m_dialog.SetError("Failed", 0, 0, MB_OK, FALSE, TRUE);
    platform::SetWaitCursorSwitch({});
    EXPECT_EQ(switched, (std::vector<bool>{true, false}));
}

TEST_F(ResizerErrorLineTest, ClickOnYesOrNoAnswers)
{
    EXPECT_EQ(AskWhile(
                  [this]
                  {
                      EXPECT_TRUE(m_dialog.IsWaitingForAnswer());
                      m_dialog.Click(ID_MESSAGE_BAR_YES);
                  }),
              ID_MESSAGE_BAR_YES);
    EXPECT_FALSE(m_dialog.IsWaitingForAnswer());
    EXPECT_EQ(AskWhile([this] { m_dialog.Click(ID_MESSAGE_BAR_NO); }), ID_MESSAGE_BAR_NO);
    EXPECT_EQ(AskWhile([this] { m_dialog.ResetMessageBar(); }), ID_MESSAGE_BAR_NO);
}

TEST_F(ResizerErrorLineTest, SecondQuestionWhileOneIsOpenAnswersNo)
{
    int second = 0;
    EXPECT_EQ(AskWhile(
                  [this, &second]
                  {
                      second = m_dialog.CreateYesNoButtons(&m_dialog, TRUE);
                      m_dialog.Click(ID_MESSAGE_BAR_YES);
                  }),
              ID_MESSAGE_BAR_YES);
    EXPECT_EQ(second, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(m_dialog.CreateYesNoButtons(nullptr, TRUE), ID_MESSAGE_BAR_NO);
}

TEST_F(ResizerErrorLineTest, TimeoutAnswersNoAndTellsTheMainWindow)
{
    CVantrelResizer::SetAnswerTimeout(50);
    EXPECT_EQ(m_dialog.CreateYesNoButtons(&m_dialog, TRUE), ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(FrameShowed("ERROR: MsgLoopThread failure - timeout"));
    EXPECT_FALSE(m_dialog.IsWaitingForAnswer());
}

TEST_F(ResizerErrorLineTest, ClosingTheWindowWhileAskingAnswersNo)
{
    EXPECT_EQ(AskWhile([this] { m_dialog.DestroyWindow(); }), ID_MESSAGE_BAR_NO);
    EXPECT_FALSE(FrameShowed("ERROR: MsgLoopThread failure - timeout"));
    EXPECT_EQ(m_dialog.SetError("after", 0, 0, MB_OK, FALSE, TRUE), 0);
}
