// Busy guards: the mark and the wait cursor for a scope, and nothing touched once the
// guarded window has gone.
#include "BusyGuard.h"
#include "ResizerTestSupport.h"
#include "VantrelView.h"

#include <thread>

namespace
{
class CBusyDlg : public CResizedDlg, public CVantrelView
{
public:
    CBusyDlg() { m_nViewKind = kViewDialog; }
    void SetBusy(BOOL bBusy, BOOL bLog) override
    {
        CVantrelView::SetBusy(bBusy, bLog);
        ++m_nSetBusyCalls;
    }
    int m_nSetBusyCalls = 0;
};

struct BusyGuardTest : ResizerFixture
{
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(IDD_SAMPLE));
        m_dialog.SetOwnWnd(&m_dialog);
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    void TearDown() override
    {
        if (m_dialog.GetSafeHwnd())
            m_dialog.DestroyWindow();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    CBusyDlg m_dialog;
};
} // namespace

TEST_F(BusyGuardTest, ScopeMarksTheWindowBusyWithTheWaitCursor)
{
    {
        CBusyGuard<CBusyDlg> guard(&m_dialog, FALSE);
        EXPECT_TRUE(m_dialog.IsBusy());
        EXPECT_TRUE(platform::IsWaitCursorShown());
        {
            CBusyGuard<CBusyDlg> inner(&m_dialog, TRUE);
            EXPECT_TRUE(m_dialog.IsBusy());
        }
        EXPECT_FALSE(m_dialog.IsBusy()) << "one state, not a count";
    }
    EXPECT_FALSE(m_dialog.IsBusy());
    EXPECT_FALSE(platform::IsWaitCursorShown());
    EXPECT_EQ(m_dialog.m_nSetBusyCalls, 4);
}

TEST_F(BusyGuardTest, GuardOnADestroyedWindowDoesNothingAtTheEnd)
{
    {
        CBusyGuard<CBusyDlg> guard(&m_dialog, FALSE);
        m_dialog.DestroyWindow();
    }
    EXPECT_EQ(m_dialog.m_nSetBusyCalls, 1);
    EXPECT_TRUE(m_dialog.IsBusy()) << "the stale object is not touched";
    EXPECT_TRUE(platform::IsWaitCursorShown());
}

TEST_F(BusyGuardTest, GuardWithoutWindowDoesNothing)
{
    {
        CBusyGuard<CBusyDlg> guard(nullptr, TRUE);
        EXPECT_FALSE(platform::IsWaitCursorShown());
    }
    EXPECT_FALSE(platform::IsWaitCursorShown());
    EXPECT_EQ(m_dialog.m_nSetBusyCalls, 0);
}

TEST_F(BusyGuardTest, SheetGuardsClearTheMarkOnlyOnTheirThreadAndWindow)
{
    m_dialog.SetBusy(TRUE, TRUE);
    {
        CCursorlessBusyGuard<CBusyDlg> guard(&m_dialog, TRUE);
        EXPECT_TRUE(m_dialog.IsBusy());
    }
    EXPECT_FALSE(m_dialog.IsBusy());
    EXPECT_FALSE(platform::IsWaitCursorShown()) << "no cursor of their own";

    // Ended on another thread, the guard leaves the window alone.
    m_dialog.SetBusy(TRUE, FALSE);
    auto* guard = new CCursorlessBusyGuard<CBusyDlg>(&m_dialog, FALSE);
    std::thread([guard] { delete guard; }).join();
    EXPECT_TRUE(m_dialog.IsBusy());

    const int calls = m_dialog.m_nSetBusyCalls;
    {
        CCursorlessBusyGuard<CBusyDlg> gone(&m_dialog, FALSE);
        m_dialog.DestroyWindow();
    }
    EXPECT_EQ(m_dialog.m_nSetBusyCalls, calls);
}
