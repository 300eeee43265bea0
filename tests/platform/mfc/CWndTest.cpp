// Windows as objects around widgets: creation in two phases, handles, hierarchy,
// geometry, state and style bits, and messages reaching their handlers.
#include "CWnd.h"
#include "MessageCore.h"
#include "Screen.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace
{
constexpr UINT WM_TEST_PAYLOAD = WM_APP + 0x300;
constexpr UINT_PTR kSampleTimerId = 1033;

struct Payload
{
    int value = 0;
};

class RecordingWnd : public CWnd
{
public:
    std::vector<UINT> m_vecMessages;
    std::vector<std::pair<int, int>> m_vecSizes;
    std::vector<UINT_PTR> m_vecTimers;
    int m_iPayload = 0;
    DWORD m_dwPayloadThread = 0;
    bool m_bRefuseClose = false;
    int m_iCloses = 0;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        m_vecMessages.push_back(WM_CREATE);
        return cs && cs->lpszName && CString(cs->lpszName) == "refuse" ? -1 : 0;
    }
    void OnDestroy() { m_vecMessages.push_back(WM_DESTROY); }
    void OnNcDestroy() { m_vecMessages.push_back(WM_NCDESTROY); }
    void OnSize(UINT, int cx, int cy) { m_vecSizes.emplace_back(cx, cy); }
    void OnTimer(UINT_PTR id)
    {
        m_vecTimers.push_back(id);
        KillTimer(id);
    }
    void OnClose()
    {
        ++m_iCloses;
        if (!m_bRefuseClose)
            CWnd::OnClose();
    }
    LRESULT OnPayload(WPARAM, LPARAM lParam)
    {
        std::unique_ptr<Payload> payload(reinterpret_cast<Payload*>(lParam));
        m_iPayload = payload->value;
        m_dwPayloadThread = GetCurrentThreadId();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_MESSAGE(WM_TEST_PAYLOAD, OnPayload)
END_MESSAGE_MAP()

bool WaitFor(const std::function<bool()>& done, int ms = 3000)
{
    for (int waited = 0; waited < ms; waited += 10)
    {
        if (done())
            return true;
        platform::PumpEvents(nullptr, 10);
    }
    return done();
}

const CRect kTopRect(40, 30, 440, 330);
} // namespace

TEST(CWndTest, ObjectExistsBeforeAndAfterItsWindowAndHandlesAreNeverReused)
{
    RecordingWnd wnd;
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.GetWidget(), nullptr);
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "first", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    const HWND first = wnd.m_hWnd;
    EXPECT_TRUE(IsWindow(first));
    EXPECT_EQ(CWnd::FromHandle(first), &wnd);
    EXPECT_EQ(CWnd::FromWidget(wnd.GetWidget()), &wnd);

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.GetWidget(), nullptr);
    EXPECT_FALSE(wnd.DestroyWindow());
    EXPECT_THAT(wnd.m_vecMessages, ::testing::ElementsAre(WM_CREATE, WM_DESTROY, WM_NCDESTROY));

    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "second", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    EXPECT_NE(wnd.m_hWnd, first);
    EXPECT_FALSE(PostMessage(first, WM_TEST_PAYLOAD, 0, 0));
}

TEST(CWndTest, CreateFailsWhenOnCreateRefuses)
{
    RecordingWnd wnd;
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "refuse", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(platform::WidgetOfWindow(wnd.m_hWnd), nullptr);
}

TEST(CWndTest, ChildrenByIdParentOwnerAndDestructionOfTheTree)
{
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    RecordingWnd a, b;
    ASSERT_TRUE(a.Create(nullptr, "a", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top, 1001));
    ASSERT_TRUE(b.Create(nullptr, "b", WS_CHILD, CRect(0, 0, 50, 50), &a, 1002));
    RecordingWnd owned;
    ASSERT_TRUE(owned.CreateEx(0, nullptr, "owned", WS_POPUP, CRect(0, 0, 100, 100), &top, 0));

    EXPECT_EQ(top.GetDlgItem(1001), &a);
    EXPECT_EQ(top.GetDlgItem(1002), nullptr) << "only direct children";
    EXPECT_EQ(a.GetDlgItem(1002), &b);
    EXPECT_EQ(a.GetDlgCtrlID(), 1001);
    EXPECT_EQ(GetDlgItem(top.m_hWnd, 1001), a.m_hWnd);
    EXPECT_EQ(b.GetParent(), &a);
    EXPECT_EQ(a.GetParent(), &top);
    EXPECT_EQ(owned.GetParent(), &top) << "a popup's parent is its owner";
    EXPECT_EQ(owned.GetOwner(), &top);
    EXPECT_EQ(b.GetTopLevelParent(), &top);
    EXPECT_TRUE(top.IsChild(&b));
    EXPECT_FALSE(top.IsChild(&owned));

    const HWND hb = b.m_hWnd;
    top.DestroyWindow();
    EXPECT_FALSE(IsWindow(hb));
    EXPECT_EQ(b.GetSafeHwnd(), nullptr);
    EXPECT_EQ(a.GetSafeHwnd(), nullptr);
    // The parent is destroyed first, then its children, as Windows does.
    EXPECT_THAT(top.m_vecMessages, ::testing::ElementsAre(WM_CREATE, WM_DESTROY, WM_NCDESTROY));
    EXPECT_THAT(b.m_vecMessages, ::testing::ElementsAre(WM_CREATE, WM_DESTROY, WM_NCDESTROY));
    EXPECT_EQ(owned.GetSafeHwnd(), nullptr) << "owned windows go with their owner";
    EXPECT_THAT(owned.m_vecMessages, ::testing::ElementsAre(WM_CREATE, WM_DESTROY, WM_NCDESTROY));
}

namespace
{
// Its destruction also destroys and deletes a sibling, as a list closing its sheet does.
class SiblingClosingWnd : public CWnd
{
public:
    CWnd* m_pSibling = nullptr;
    void OnDestroy()
    {
        if (m_pSibling)
        {
            m_pSibling->DestroyWindow();
            delete m_pSibling;
            m_pSibling = nullptr;
        }
        Default();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SiblingClosingWnd, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()
} // namespace

TEST(CWndTest, AChildThatDestroysALaterSiblingLeavesTheParentsDestructionSound)
{
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    SiblingClosingWnd first;
    ASSERT_TRUE(first.Create(nullptr, "first", WS_CHILD, CRect(0, 0, 50, 50), &top, 1));
    auto* later = new RecordingWnd;
    ASSERT_TRUE(later->Create(nullptr, "later", WS_CHILD, CRect(0, 50, 50, 100), &top, 2));
    const HWND laterHandle = later->m_hWnd;
    first.m_pSibling = later;
    top.DestroyWindow();
    EXPECT_EQ(first.m_pSibling, nullptr);
    EXPECT_FALSE(IsWindow(laterHandle));
    EXPECT_EQ(first.GetSafeHwnd(), nullptr);
}

// A widget finds the window of its nearest windowed ancestor; a widget that went without
// DestroyWindow leaves nothing behind for a later widget, even one at the same address.
TEST(CWndTest, WidgetsFindTheirWindowUntilTheWidgetGoes)
{
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    RecordingWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1001));
    auto* inner = new QWidget(child.GetWidget());
    EXPECT_EQ(CWnd::FromWidget(inner), &child);
    EXPECT_EQ(CWnd::FromWidget(top.GetWidget()), &top);
    EXPECT_EQ(CWnd::FromWidget(nullptr), nullptr);

    for (int round = 0; round < 8; ++round)
    {
        RecordingWnd gone;
        ASSERT_TRUE(gone.Create(nullptr, "gone", WS_CHILD, CRect(0, 0, 20, 20), &top, 1002));
        delete gone.GetWidget();
        EXPECT_EQ(gone.GetSafeHwnd(), nullptr);
        EXPECT_EQ(top.GetDlgItem(1002), nullptr);
        auto* later = new QWidget(top.GetWidget());
        EXPECT_EQ(CWnd::FromWidget(later), &top) << "round " << round;
        delete later;
    }

    EXPECT_TRUE(child.DestroyWindow());
    EXPECT_EQ(top.GetDlgItem(1001), nullptr);
    QWidget plain;
    EXPECT_EQ(CWnd::FromWidget(&plain), nullptr);
}

TEST(CWndTest, TextRectanglesVisibilityEnablingAndRedraw)
{
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "Title", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    RecordingWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top, 5));

    CString text;
    top.GetWindowText(text);
    EXPECT_EQ(text, "Title");
    top.SetWindowText("Renamed \xc3\xa4");
    top.GetWindowText(text);
    EXPECT_EQ(text, "Renamed \xc3\xa4");
    char small[5];
    EXPECT_EQ(top.GetWindowText(small, sizeof small), 4);
    EXPECT_STREQ(small, "Rena");

    CRect client;
    child.GetClientRect(client);
    EXPECT_EQ(client, CRect(0, 0, 100, 50));
    top.ShowWindow(SW_SHOW);
    CRect screen;
    child.GetWindowRect(screen);
    top.ScreenToClient(screen);
    EXPECT_EQ(screen, CRect(10, 20, 110, 70));
    child.MoveWindow(5, 6, 30, 40);
    child.GetWindowRect(screen);
    top.ScreenToClient(screen);
    EXPECT_EQ(screen, CRect(5, 6, 35, 46));
    child.SetWindowPos(nullptr, 0, 0, 60, 10, SWP_NOMOVE | SWP_NOZORDER);
    child.GetWindowRect(screen);
    top.ScreenToClient(screen);
    EXPECT_EQ(screen, CRect(5, 6, 65, 16));
    EXPECT_FALSE(child.m_vecSizes.empty());
    EXPECT_EQ(child.m_vecSizes.back(), std::make_pair(60, 10));

    EXPECT_TRUE(child.IsWindowVisible());
    child.ShowWindow(SW_HIDE);
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_EQ(child.GetStyle() & WS_VISIBLE, 0u);
    child.ShowWindow(SW_SHOW);
    EXPECT_TRUE(child.GetStyle() & WS_VISIBLE);

    EXPECT_FALSE(child.EnableWindow(FALSE));
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(child.GetStyle() & WS_DISABLED);
    EXPECT_TRUE(child.EnableWindow(TRUE)) << "answers that it was disabled";
    EXPECT_TRUE(child.IsWindowEnabled());
    child.ModifyStyle(0, WS_DISABLED);
    EXPECT_FALSE(child.GetWidget()->isEnabled());
    child.ModifyStyle(WS_DISABLED, 0);
    EXPECT_TRUE(child.GetWidget()->isEnabled());

    top.SetRedraw(FALSE);
    EXPECT_FALSE(top.GetRedraw());
    EXPECT_FALSE(top.GetWidget()->updatesEnabled());
    top.SetRedraw(TRUE);
    EXPECT_TRUE(top.GetRedraw());
    EXPECT_TRUE(top.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN));

    char name[32];
    EXPECT_EQ(GetClassName(top.m_hWnd, name, sizeof name), 6);
    EXPECT_STREQ(name, "AfxWnd");
}

TEST(CWndTest, FocusFollowsSetFocus)
{
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kTopRect, nullptr, 0));
    RecordingWnd a, b;
    ASSERT_TRUE(a.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &top, 1));
    ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 20, 10, 30), &top, 2));
    a.GetWidget()->setFocusPolicy(Qt::StrongFocus);
    b.GetWidget()->setFocusPolicy(Qt::StrongFocus);
    a.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() == &a; }));
    EXPECT_EQ(b.SetFocus(), &a);
    EXPECT_TRUE(WaitFor([&] { return CWnd::GetFocus() == &b; }));
    EXPECT_EQ(GetFocus(), b.m_hWnd);
}

TEST(CWndTest, PostedPayloadFromAWorkerReachesItsHandlerOnTheUserInterfaceThread)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "posted", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    const HWND hWnd = wnd.m_hWnd;
    std::thread worker([hWnd] {
        auto* payload = new Payload{42};
        if (!PostMessage(hWnd, WM_TEST_PAYLOAD, 0, reinterpret_cast<LPARAM>(payload)))
            delete payload;
    });
    worker.join();
    ASSERT_TRUE(WaitFor([&] { return wnd.m_iPayload == 42; }));
    EXPECT_EQ(wnd.m_dwPayloadThread, GetCurrentThreadId());
}

// A payload whose message the window has no handler for is freed by the default
// handling; a handled one is left to its handler.
TEST(CWndTest, APostedPayloadNoHandlerTakesIsDisposedOfOnce)
{
    static std::atomic<int> disposed{0};
    auto dispose = [](LPARAM lParam)
    {
        ++disposed;
        delete reinterpret_cast<Payload*>(lParam);
    };
    constexpr UINT kUnhandled = WM_TEST_PAYLOAD + 1;
    platform::RegisterPayloadDeleter(kUnhandled, dispose);
    platform::RegisterPayloadDeleter(WM_TEST_PAYLOAD, dispose);
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "unhandled", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    disposed = 0;
    ASSERT_TRUE(PostMessage(wnd.m_hWnd, kUnhandled, 0, reinterpret_cast<LPARAM>(new Payload{5})));
    ASSERT_TRUE(WaitFor([&] { return disposed.load() == 1; }));
    ASSERT_TRUE(PostMessage(wnd.m_hWnd, WM_TEST_PAYLOAD, 0, reinterpret_cast<LPARAM>(new Payload{7})));
    ASSERT_TRUE(WaitFor([&] { return wnd.m_iPayload == 7; }));
    platform::ProcessPendingEvents();
    EXPECT_EQ(disposed.load(), 1) << "the handler freed its own payload";
    platform::RegisterPayloadDeleter(kUnhandled, nullptr);
    platform::RegisterPayloadDeleter(WM_TEST_PAYLOAD, nullptr);
}

TEST(CWndTest, TimerCallsOnTimerWithItsId)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "timer", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    EXPECT_EQ(wnd.SetTimer(kSampleTimerId, 10, nullptr), kSampleTimerId);
    ASSERT_TRUE(WaitFor([&] { return !wnd.m_vecTimers.empty(); }));
    EXPECT_EQ(wnd.m_vecTimers.front(), kSampleTimerId);
}

TEST(CWndTest, CloseGoesThroughOnCloseWhichDecides)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "close", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kTopRect, nullptr, 0));
    wnd.m_bRefuseClose = true;
    wnd.GetWidget()->close();
    EXPECT_EQ(wnd.m_iCloses, 1);
    EXPECT_TRUE(IsWindow(wnd.m_hWnd));
    wnd.m_bRefuseClose = false;
    wnd.SendMessage(WM_CLOSE);
    EXPECT_EQ(wnd.m_iCloses, 2);
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
}

namespace
{
// A window object that goes with its window and says when it is deleted. Its
// WindowProc can hand its window to another object while it handles a message, and
// then reads its own members as a handler of the class library would.
class TrackedWnd : public CWnd
{
public:
    explicit TrackedWnd(bool* deleted) : m_pDeleted(deleted) { SetDeleteWithWindow(true); }
    ~TrackedWnd() override { *m_pDeleted = true; }
    CWnd* m_pTaker = nullptr;
    bool m_bDestroyToo = false;
    bool* m_pDeletedBeforeReturn = nullptr;
    int m_iAfter = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP + 7 && m_pTaker)
        {
            const HWND handle = m_hWnd;
            m_pTaker->SubclassWindow(handle);
            if (m_bDestroyToo)
                m_pTaker->DestroyWindow();
            m_iAfter = 1; // the object is still this handler's own
            if (m_pDeletedBeforeReturn)
                *m_pDeletedBeforeReturn = *m_pDeleted;
            return m_iAfter;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    bool* m_pDeleted;
};

TEST(CWndTest, SubclassingKeepsTheGivenObjectWhileItMayBeInUse)
{
    // Given from outside a message: it lives as long as the window, then goes with it.
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, kTopRect, nullptr, 0));
    bool deleted = false;
    auto* given = new TrackedWnd(&deleted);
    ASSERT_TRUE(given->Create(nullptr, "given", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1001));
    const HWND handle = given->m_hWnd;
    auto subclass = std::make_unique<RecordingWnd>();
    ASSERT_TRUE(subclass->SubclassWindow(handle));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(given->m_hWnd, nullptr);
    EXPECT_EQ(subclass->m_hWnd, handle);
    EXPECT_EQ(top.GetDlgItem(1001), subclass.get());
    subclass->DestroyWindow();
    EXPECT_TRUE(deleted) << "freed with the window, without an event loop";

    // Given from inside its own message, the window destroyed there too: the object goes
    // once that message is over, not under its handler.
    for (const bool destroy : {false, true})
    {
        bool deletedInHandler = false;
        bool deletedBeforeReturn = true;
        auto* busy = new TrackedWnd(&deletedInHandler);
        ASSERT_TRUE(busy->Create(nullptr, "busy", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1002));
        RecordingWnd taker;
        busy->m_pTaker = &taker;
        busy->m_bDestroyToo = destroy;
        busy->m_pDeletedBeforeReturn = &deletedBeforeReturn;
        const HWND busyHandle = busy->m_hWnd;
        EXPECT_EQ(::SendMessage(busyHandle, WM_APP + 7, 0, 0), 1);
        EXPECT_FALSE(deletedBeforeReturn) << destroy;
        EXPECT_EQ(deletedInHandler, destroy) << "kept while its window lives";
        if (!destroy)
        {
            EXPECT_EQ(taker.m_hWnd, busyHandle);
            EXPECT_EQ(top.GetDlgItem(1002), &taker);
            EXPECT_EQ(busy->m_iAfter, 1);
            taker.DestroyWindow();
            EXPECT_TRUE(deletedInHandler);
        }
    }

    // The object goes with the object that took its window.
    bool deletedWithWindow = false;
    auto* last = new TrackedWnd(&deletedWithWindow);
    ASSERT_TRUE(last->Create(nullptr, "last", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1003));
    auto lastTaker = std::make_unique<RecordingWnd>();
    ASSERT_TRUE(lastTaker->SubclassWindow(last->m_hWnd));
    lastTaker.reset();
    EXPECT_TRUE(deletedWithWindow) << "the object that took it frees it";
}
} // namespace

TEST(CWndTest, AWindowCentredOnANarrowOwnerAtTheEdgeStaysOnTheWorkArea)
{
    const RECT work = platform::Screen().WorkArea();
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW,
                             CRect(work.left, work.top + 40, work.left + 500, work.top + 440), nullptr, 0));
    RecordingWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 300), &top, 5));
    RecordingWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "Popup", WS_POPUP | WS_CAPTION, CRect(0, 0, 400, 200), &top, 0));

    popup.CenterWindow(&pane);
    CRect placed;
    popup.GetWindowRect(placed);
    EXPECT_EQ(placed.left, work.left) << "centred on the pane it would start left of the screen";
    EXPECT_EQ(placed.Width(), 400);

    // Centred on the owner itself it needs no clamping.
    popup.CenterWindow(&top);
    CRect owner;
    top.GetWindowRect(owner);
    popup.GetWindowRect(placed);
    EXPECT_EQ(placed.left, owner.left + (owner.Width() - 400) / 2);
}
