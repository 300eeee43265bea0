// The resizer's error line and the inline Yes/No question.
#include "AppLog.h"
#include "AppWndLink.h"
#include "CButton.h"
#include "Cursor.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "UiIds.h"
#include "VantrelButton.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"
#include "WindowRouting.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace
{
constexpr int kErrorKindProgress = 2;
constexpr const char* kLoadingText = "Loading interface, please wait...";
int g_nAnswerTimeoutMs = 45000;
} // namespace

void CVantrelResizer::SetAnswerTimeout(int milliseconds)
{
    g_nAnswerTimeoutMs = milliseconds;
}

void CVantrelResizer::SetMessageBar(CWnd* pMessageBar)
{
    m_hMessageBar = pMessageBar ? pMessageBar->GetSafeHwnd() : nullptr;
}

CWnd* CVantrelResizer::GetMessageBar() const
{
    return m_hMessageBar ? CWnd::FromHandle(m_hMessageBar) : nullptr;
}

int CVantrelResizer::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    m_strLastError = text;
    m_nErrorKind = kind;
    m_nErrorCode = value;
    m_nErrorType = static_cast<int>(type);
    m_bShowingLoadingText = text == kLoadingText;
    // Kind 2 is work in progress.
    SetCursor(LoadCursor(nullptr, kind == kErrorKindProgress ? IDC_WAIT : IDC_ARROW));
    CWnd* owner = FindOwner();
    if (!owner || !owner->GetSafeHwnd() || IsYesNoQuestion(type))
        return 0;
    auto* window = dynamic_cast<IVantrelWindow*>(owner);
    CMainFrameLink* frame = window ? GetOwningMainFrame(window) : nullptr;
    if (!frame || static_cast<IVantrelWindow*>(frame) == window)
        return 0;
    return frame->SetError(text, kind, value, type, wait, cursor);
}

int CVantrelResizer::ShowMessageBox(HWND, const CString& text, UINT type, const CString&, int kind, int value,
                                    BOOL flag)
{
    return SetError(text, kind, value, type, flag, TRUE);
}

void CVantrelResizer::DeleteYesNoButtons()
{
    // The buttons' windows may already have gone with their parent.
    for (CButton** button : {&m_pYesButton, &m_pNoButton})
    {
        if (*button && (*button)->GetSafeHwnd())
            (*button)->DestroyWindow();
        delete *button;
        *button = nullptr;
    }
}

void CVantrelResizer::EndWait()
{
    if (m_pAnswerLoop)
        m_pAnswerLoop->quit();
}

BOOL CVantrelResizer::ResetMessageBar()
{
    if (CWnd* bar = GetMessageBar())
        bar->SetWindowText("");
    for (CButton* button : {m_pYesButton, m_pNoButton})
        if (button && button->GetSafeHwnd() && button->IsWindowVisible())
            button->ShowWindow(SW_HIDE);
    m_bYesPressed = 0;
    m_bNoPressed = 1;
    m_nErrorKind = -1;
    HideTabPreviews();
    EndWait();
    return TRUE;
}

void CVantrelResizer::OnYes()
{
    if (CWnd* bar = GetMessageBar())
        bar->ShowWindow(SW_HIDE);
    for (CButton* button : {m_pYesButton, m_pNoButton})
        if (button && button->GetSafeHwnd())
            button->ShowWindow(SW_HIDE);
    m_bYesPressed = 1;
    EndWait();
}

void CVantrelResizer::OnNo()
{
    if (CWnd* bar = GetMessageBar())
        bar->ShowWindow(SW_HIDE);
    for (CButton* button : {m_pYesButton, m_pNoButton})
        if (button && button->GetSafeHwnd())
            button->ShowWindow(SW_HIDE);
    m_bNoPressed = 1;
    EndWait();
}

int CVantrelResizer::CreateYesNoButtons(CWnd* pParent, BOOL bWait)
{
    if (!pParent || !pParent->GetSafeHwnd())
    {
        VANTREL_LOG("CVantrelResizer::CreateYesNoButtons failed - pParent not valid", LOG_ERROR,
                    "CVantrelResizer::CreateYesNoButtons");
        return ID_MESSAGE_BAR_NO;
    }
    if (m_bWaitingForAnswer)
    {
        VANTREL_LOG("CVantrelResizer::CreateYesNoButtons failed - already waiting for a response", LOG_ERROR,
                    "CVantrelResizer::CreateYesNoButtons");
        return ID_MESSAGE_BAR_NO;
    }
    m_bWaitingForAnswer = 1;
    DeleteYesNoButtons();
    m_bYesPressed = 0;
    m_bNoPressed = 0;

    const int h = m_nLineHeight;
    auto* yes = new CVantrelButton;
    auto* no = new CVantrelButton;
    yes->Create("Yes", WS_CHILD | WS_VISIBLE, CRect(10, h + 2, 60, 2 * h + 2), pParent, ID_MESSAGE_BAR_YES);
    no->Create("No", WS_CHILD | WS_VISIBLE, CRect(75, h + 2, 125, 2 * h + 2), pParent, ID_MESSAGE_BAR_NO);
    m_pYesButton = yes;
    m_pNoButton = no;
    for (CButton* button : {m_pYesButton, m_pNoButton})
    {
        button->SetFont(CVantrelPreferences::GetBoldFont(), TRUE);
        button->BringWindowToTop();
    }
    pParent->Invalidate(TRUE);
    if (!bWait)
    {
        m_bWaitingForAnswer = 0;
        return ID_MESSAGE_BAR_NO;
    }

    const HWND parent = pParent->GetSafeHwnd();
    const int answer = WaitForAnswer(pParent);
    if (IsWindow(parent))
        ResetMessageBar();
    m_bWaitingForAnswer = 0;
    return answer;
}

int CVantrelResizer::WaitForAnswer(CWnd* pParent)
{
    // A nested loop keeps the messages flowing: the answer, the parent's destruction,
    // EndWait or the time-out ends it.
    const HWND parent = pParent->GetSafeHwnd();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop,
                     [&loop, &timedOut]
                     {
                         timedOut = true;
                         loop.quit();
                     });
    QObject::connect(pParent->GetWidget(), &QObject::destroyed, &loop, &QEventLoop::quit);
    QEventLoop* outer = m_pAnswerLoop;
    m_pAnswerLoop = &loop;
    timer.start(g_nAnswerTimeoutMs);
    if (!m_bYesPressed && !m_bNoPressed)
        loop.exec();
    m_pAnswerLoop = outer;

    if (timedOut && !m_bYesPressed && !m_bNoPressed)
    {
        if (CVantrelAppWndLink* main = GetAppWnd())
            main->ShowMessageBarText("ERROR: MsgLoopThread failure - timeout", nullptr, 0);
    }
    return m_bYesPressed && IsWindow(parent) ? ID_MESSAGE_BAR_YES : ID_MESSAGE_BAR_NO;
}
