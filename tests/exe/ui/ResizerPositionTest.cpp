// Saved window positions: per window name and DPI, centred when the saved place is
// unusable.
#include "DrawingObjects.h"
#include "ResizerTestSupport.h"
#include "Screen.h"
#include "VantrelPreferences.h"

namespace
{
class FakeScreen : public platform::IScreenService
{
public:
    RECT Desktop() override { return m_desktop; }
    RECT WorkArea() override { return m_desktop; }
    std::vector<platform::MonitorInfo> Monitors() override { return {{m_desktop, m_desktop, true}}; }
    int LogicalDpiX() override { return m_dpi; }
    int LogicalDpiY() override { return m_dpi; }

    RECT m_desktop{0, 0, 1920, 1080};
    int m_dpi = 96;
};

struct ResizerPositionTest : ResizerFixture
{
    void SetUp() override
    {
        platform::SetScreenService(&m_screen);
        UseDpi(96);
    }
    void TearDown() override
    {
        platform::SetScreenService(nullptr);
        GetScreenDPI(true);
    }
    void UseDpi(int dpi)
    {
        m_screen.m_dpi = dpi;
        GetScreenDPI(true);
    }
    static CRect WindowRect(CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
    // Opens the dialog at a rectangle, restores, and returns where it went.
    static CRect OpenAndRestore(const CRect& start)
    {
        CResizedDlg dialog;
        EXPECT_TRUE(dialog.Create(IDD_SAMPLE));
        dialog.MoveWindow(&start);
        dialog.RestoreWindowPosition();
        const CRect result = WindowRect(dialog);
        dialog.DestroyWindow();
        return result;
    }
    static void OpenAndSave(const CRect& rect)
    {
        CResizedDlg dialog;
        ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
        dialog.MoveWindow(&rect);
        ASSERT_EQ(WindowRect(dialog), rect);
        dialog.SaveWindowPosition();
        dialog.DestroyWindow();
    }

    FakeScreen m_screen;
};
} // namespace

TEST_F(ResizerPositionTest, PositionsComeBackPerDpi)
{
    const CRect at96(100, 80, 760, 640);
    const CRect at144(300, 200, 1100, 900);
    OpenAndSave(at96);
    UseDpi(144);
    OpenAndSave(at144);

    const CRect start(10, 10, 710, 560);
    UseDpi(96);
    EXPECT_EQ(OpenAndRestore(start), at96);
    UseDpi(144);
    EXPECT_EQ(OpenAndRestore(start), at144);

    CResizedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    EXPECT_EQ(dialog.GetPositionSection(), CVantrelPreferences::GeneralSettingsPath() + "\\144\\CDialogEx2");
    dialog.DestroyWindow();
}

TEST_F(ResizerPositionTest, SmallWindowOrChangedDesktopIsCentred)
{
    OpenAndSave(CRect(100, 80, 760, 640));
    // 450 high: centred whatever is saved.
    const CRect small = OpenAndRestore(CRect(0, 0, 660, 450));
    EXPECT_NE(small.TopLeft(), CPoint(100, 80));
    EXPECT_EQ(small.Size(), CSize(660, 450));

    m_screen.m_desktop = RECT{0, 0, 2560, 1440};
    const CRect changed = OpenAndRestore(CRect(0, 0, 660, 560));
    EXPECT_NE(changed.TopLeft(), CPoint(100, 80));
}

TEST(ResizerPositionRuleTest, CentreWhenTheSavedPlaceIsUnusable)
{
    const RECT desktop{0, 0, 1920, 1080};
    const RECT monitor{0, 0, 1920, 1080};
    const RECT zero{};
    const struct
    {
        const char* name;
        RECT saved;
        RECT savedDesktop;
        CSize size;
        bool monitorFound;
        bool centre;
    } cases[] = {
        {"usable", {100, 80, 760, 640}, desktop, CSize(660, 560), true, false},
        {"desktop never saved", {100, 80, 760, 640}, zero, CSize(660, 560), true, false},
        {"desktop changed", {100, 80, 760, 640}, {0, 0, 1280, 1024}, CSize(660, 560), true, true},
        {"180 wide", {100, 80, 760, 640}, desktop, CSize(180, 560), true, true},
        {"450 high", {100, 80, 760, 640}, desktop, CSize(660, 450), true, true},
        {"negative left", {-800, 80, -100, 640}, desktop, CSize(660, 560), true, true},
        {"negative top", {100, -10, 760, 640}, desktop, CSize(660, 560), true, true},
        {"nothing saved", zero, zero, CSize(660, 560), true, true},
        {"beyond the monitor", {1500, 80, 2000, 640}, desktop, CSize(660, 560), true, true},
        {"no monitor", {100, 80, 760, 640}, desktop, CSize(660, 560), false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelResizer::MustCentreOnRestore(c.saved, c.savedDesktop, desktop, c.size,
                                                       c.monitorFound ? &monitor : nullptr),
                  c.centre)
            << c.name;
}

namespace
{
// A sheet hosted in a frame window: a child whose position is saved when it closes and
// restored when it opens again.
class CHostedSheet : public CWnd, public CVantrelResizer
{
public:
    CHostedSheet() : CVantrelResizer(this, 0) {}
};
} // namespace

TEST_F(ResizerPositionTest, SheetHostedInAFrameKeepsItsSizeAndPlaceOverRepeatedOpening)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(100, 80, 1100, 880), nullptr, 0));
    frame.MoveWindow(100, 80, 1000, 800);
    const CRect first(10, 20, 710, 620);
    CRect screenFirst = first;
    frame.ClientToScreen(&screenFirst);
    for (int round = 0; round < 10; ++round)
    {
        CHostedSheet sheet;
        ASSERT_TRUE(sheet.Create(nullptr, "Sheet", WS_CHILD | WS_VISIBLE, first, &frame, 0));
        if (round > 0)
            sheet.RestoreWindowPosition();
        EXPECT_EQ(WindowRect(sheet), screenFirst) << "round " << round;
        sheet.SaveWindowPosition();
        sheet.DestroyWindow();
    }
    frame.DestroyWindow();
}
