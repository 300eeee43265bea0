// The caption bar on a main frame: its growing height, the layout of buttons, text and
// status dot, the dot's look from the process watcher, the flyover texts and timers, and
// the context menus, driven by real mouse events; measured on its painted picture.
#include "CaptionBarOwner.h"
#include "ChromeTestSupport.h"
#include "GdiImages.h"
#include "ProcessWatcherLink.h"
#include "ResourceLibrary.h"
#include "UiResourceIds.h"
#include "VantrelCaptionBar.h"
#include "VantrelFont.h"
#include "VantrelMFCVisualManager.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "WindowRouting.h"

#include "DrawingObjects.h"
#include "Screen.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
class FakeWatcher : public IProcessWatcher
{
public:
    void GetPCStatusColor(COLORREF& color, int& size) override
    {
        color = m_crPC;
        size = 12;
    }
    void GetHostStatusColor(const CString&, COLORREF& color, int& size) override
    {
        color = m_crHost;
        size = 12;
    }
    CCriticalSection* GetLock() override { return &m_lock; }
    double SampleProcessor() override { return m_dProcessor; }
    double SampleMemory() override { return 40; }
    double SampleDisk() override { return 3; }
    double GetLastProcessor() const override { return 17; }
    double GetMemoryLoad() const override { return 55.5; }
    double GetCommitPercent() const override { return 40; }
    double GetDiskActive() const override { return 3; }
    double GetDiskReadMs() const override { return 1.5; }
    double GetDiskWriteMs() const override { return 2.5; }
    double GetDiskQueue() const override { return 0.2; }
    CString GetUserDetail() override { return m_strUsers; }
    long GetLastRspTime(const CString& system) override
    {
        m_vecAsked.push_back(system);
        return m_nRsp;
    }

    COLORREF m_crPC = RGB(0x32, 0xC8, 0x78);
    COLORREF m_crHost = RGB(0x32, 0xC8, 0x78);
    double m_dProcessor = -1;
    long m_nRsp = 0;
    CString m_strUsers;
    CCriticalSection m_lock;
    std::vector<CString> m_vecAsked;
};

class CaptionFrame : public ChromeFrame, public ICaptionBarOwner
{
public:
    CString GetSystemName() override { return m_strSystem; }
    // A child frame answers its system; a main frame never does.
    WindowKind GetWindowKind() const override { return m_kind; }
    void OnCaptionContextMenu(CWnd*, POINT) override { ++m_nCaptionMenus; }
    void OnStatusDotContextMenu(CWnd*, POINT) override { ++m_nDotMenus; }
    // The caption's system commands are recorded, not carried out.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_SYSCOMMAND)
            return ChromeFrame::WindowProc(message, wParam, lParam);
        m_vecCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        return 0;
    }

    CString m_strSystem;
    std::vector<UINT> m_vecCommands;
    WindowKind m_kind = WindowKind::MainFrame;
    int m_nCaptionMenus = 0;
    int m_nDotMenus = 0;
};

// The binary's one application object is the message bar tests'.

struct CaptionBarTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        CVantrelPreferences::SetString("TipInitialDelay", "1", FALSE);
        CVantrelPreferences::SetString("TipReshowDelay", "7", FALSE);
        CVantrelMFCVisualManager::SetInstance(&manager);
        SetProcessWatcher(&watcher);
        bar = std::make_unique<CVantrelMFCCaptionBar>(CVantrelMFCCaptionBar::kOwnerMainFrame, &frame);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
        ASSERT_TRUE(
            bar->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, &frame, CVantrelMFCCaptionBar::kBarId, -1, FALSE));
        bar->SetCaptionButton(0, "   ", 57665, CMFCCaptionBar::ALIGN_RIGHT);
        bar->SetCaptionButton(1, "   ", CVantrelMFCCaptionBar::kMaximizeCommand, CMFCCaptionBar::ALIGN_RIGHT);
        bar->SetCaptionButton(2, "   ", CVantrelMFCCaptionBar::kMinimizeCommand, CMFCCaptionBar::ALIGN_RIGHT);
        bar->SetText("Vantrel");
        bar->MoveWindow(0, 0, 400, bar->GetBarHeight());
        bar->RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return !bar->GetStatusArea().IsRectEmpty(); }));
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
        bar.reset();
        SetProcessWatcher(nullptr);
        CVantrelMFCVisualManager::SetInstance(nullptr);
        CVantrelPreferences::Cleanup();
    }
    QPoint Centre(const CRect& rect) const { return QPoint(rect.CenterPoint().x, rect.CenterPoint().y); }
    void HoverDot()
    {
        // Away first: a move to where the cursor already is sends nothing.
        QTest::mouseMove(bar->GetWidget(), QPoint(5, 5));
        QTest::mouseMove(bar->GetWidget(), Centre(bar->GetStatusArea()));
        ASSERT_TRUE(PumpUntil([&] { return !bar->GetFlyoverText().IsEmpty(); })) << "the flyover showed";
    }

    CVantrelMFCVisualManager manager;
    FakeWatcher watcher;
    CaptionFrame frame;
    std::unique_ptr<CVantrelMFCCaptionBar> bar;
};

TEST_F(CaptionBarTest, LaysOutStatusAreaAndButtonsFromTheRight)
{
    const int cell = GetSystemMetrics(SM_CXSIZE);
    const CRect status = bar->GetStatusArea();
    EXPECT_EQ(status.right, 400);
    EXPECT_EQ(status.Width(), cell);
    const CRect close = bar->GetCaptionElement(0).m_rect;
    const CRect maximize = bar->GetCaptionElement(1).m_rect;
    const CRect minimize = bar->GetCaptionElement(2).m_rect;
    EXPECT_EQ(close.right, status.left - bar->m_nHorzElementOffset);
    EXPECT_EQ(maximize.right, close.left);
    EXPECT_EQ(minimize.right, maximize.left);
    EXPECT_LE(bar->GetTextRect().right, minimize.left - bar->m_nHorzElementOffset);
    EXPECT_GE(bar->GetBarHeight(), CVantrelMFCCaptionBar::kDefaultHeight);
}

TEST_F(CaptionBarTest, DotIsTheWatchersColourAtTheRightEnd)
{
    const QImage image = Grab(*bar);
    ASSERT_EQ(image.height(), bar->GetBarHeight()) << "the band is the bar's height";
    const COLORREF green = watcher.m_crPC;
    int left = 1000, right = -1, top = 1000, bottom = -1;
    const CRect status = bar->GetStatusArea();
    for (int y = 0; y < image.height(); ++y)
        for (int x = status.left; x < status.right; ++x)
        {
            const COLORREF c = PixelColor(image, x, y);
            if (c == green || c == RGB(80, 80, 80))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, 0) << "a dot is painted";
    EXPECT_NEAR(right - left + 1, 12, 1);
    EXPECT_NEAR(bottom - top + 1, 12, 1);
    EXPECT_NEAR(right + 1, 390, 1);
    EXPECT_NEAR((top + bottom) / 2.0, (image.height() - 1) / 2.0, 1);
    // Background above and below the dot, the whole band long.
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(PixelColor(image, 200, y), bar->m_clrBarBackground) << y;
}

TEST_F(CaptionBarTest, HostWindowsWithoutAResponseTimeSayItIsNotAvailableYet)
{
    frame.m_strSystem = "SYS1";
    frame.m_kind = WindowKind::MDIChildWndEx;
    struct Case
    {
        long rsp;
        const char* text;
    };
    for (const Case& c : {Case{0, "SYS1 response time is not available yet (wait up to 30 seconds)"},
                          Case{250, "SYS1 response time is 250 ms"}})
    {
        watcher.m_nRsp = c.rsp;
        bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        QTest::mouseMove(bar->GetWidget(), QPoint(10, 5));
        QCoreApplication::processEvents();
        HoverDot();
        EXPECT_EQ(bar->GetFlyoverText(), c.text);
        EXPECT_EQ(watcher.m_vecAsked.back(), "sys1") << "looked up by the lower-cased name";
        bar->OnMouseLeave();
    }
}

TEST_F(CaptionBarTest, WorkstationFlyoverIsCutToItsBufferAndTheSecondHoverWaitsTheReshowDelay)
{
    watcher.m_strUsers = CString(QString(6000, QLatin1Char('u')));
    EXPECT_EQ(bar->GetFlyoverDelay(), 1) << "the first hover waits TipInitialDelay";
    HoverDot();
    EXPECT_EQ(bar->GetFlyoverText().GetLength(), CVantrelMFCCaptionBar::kFlyoverChars - 1);
    EXPECT_TRUE(bar->GetFlyoverText().Find(" CPU is 17% \nMemory: 55.5% (Committed 40.0%)") > 0)
        << "a processor reading of -1 takes the last value";
    ASSERT_NE(bar->GetFlyover(), nullptr);
    EXPECT_TRUE(bar->GetFlyover()->IsTipShown());
    EXPECT_EQ(bar->GetFlyoverDelay(), 7) << "later hovers wait TipReshowDelay";

    // A move by zero pixels leaves the flyover and its timers alone; a real move hides it.
    const QPoint at = Centre(bar->GetStatusArea());
    QMouseEvent same(QEvent::MouseMove, at, bar->GetWidget()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(bar->GetWidget(), &same);
    EXPECT_TRUE(bar->GetFlyover()->IsTipShown());
    QTest::mouseMove(bar->GetWidget(), at + QPoint(1, 0));
    EXPECT_FALSE(bar->GetFlyover()->IsTipShown());
}

TEST_F(CaptionBarTest, RightClicksOpenTheFramesMenusByPlace)
{
    auto rightClick = [&](const QPoint& at)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->GetWidget()->mapToGlobal(at));
        QCoreApplication::sendEvent(bar->GetWidget(), &event);
    };
    rightClick(QPoint(50, 5));
    EXPECT_EQ(frame.m_nCaptionMenus, 1);
    rightClick(Centre(bar->GetStatusArea()));
    EXPECT_EQ(frame.m_nDotMenus, 1);
    EXPECT_EQ(frame.m_nCaptionMenus, 1);
}

TEST_F(CaptionBarTest, HeightGrowsWithALargerFontAndNeverShrinks)
{
    const int start = bar->GetBarHeight();
    CVantrelFont large;
    ASSERT_TRUE(large.CreatePointFont(360, "DejaVu Sans"));
    bar->ApplyFont(&large);
    const int grown = bar->GetBarHeight();
    EXPECT_GT(grown, start);
    CVantrelFont small;
    ASSERT_TRUE(small.CreatePointFont(60, "DejaVu Sans"));
    bar->ApplyFont(&small);
    EXPECT_EQ(bar->GetBarHeight(), grown);
    bar->ApplyFont(CVantrelPreferences::GetFont());
}

TEST_F(CaptionBarTest, LongTitleEndsBeforeTheLeftmostButton)
{
    bar->SetText(CString(QString(200, QLatin1Char('W'))));
    bar->RecalcLayout();
    const CRect minimize = bar->GetCaptionElement(2).m_rect;
    const CRect text = bar->GetTextRect();
    EXPECT_LE(text.right, minimize.left - bar->m_nHorzElementOffset);
    const QImage image = Grab(*bar);
    // The text runs up to its limit (the ellipsis), and no text pixel reaches the buttons.
    bool nearEnd = false;
    for (int x = text.right - 20; x < text.right; ++x)
        for (int y = 0; y < image.height(); ++y)
            nearEnd = nearEnd || PixelColor(image, x, y) == bar->m_clrBarText;
    EXPECT_TRUE(nearEnd);
    for (int x = text.right; x < minimize.left; ++x)
        for (int y = 0; y < image.height(); ++y)
            EXPECT_NE(PixelColor(image, x, y), bar->m_clrBarText) << x << "," << y;
}

TEST_F(CaptionBarTest, HoveredCloseButtonIsRedWithAWhiteGlyph)
{
    const CRect close = bar->GetCaptionElement(0).m_rect;
    QTest::mouseMove(bar->GetWidget(), Centre(close));
    ASSERT_TRUE(PumpUntil([&] { return bar->GetCaptionElement(0).m_bHighlighted != FALSE; }));
    const QImage image = Grab(*bar);
    EXPECT_EQ(PixelColor(image, close.left + 1, close.top + 1), g_crRed);
    EXPECT_EQ(PixelColor(image, close.right - 2, close.bottom - 2), g_crRed);
    bool white = false;
    for (int x = close.left; x < close.right; ++x)
        for (int y = close.top; y < close.bottom; ++y)
            white = white || PixelColor(image, x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white) << "the glyph turns white";
}
TEST_F(CaptionBarTest, ProgramIconSitsAtTheLeftAndADoubleClickOnItCloses)
{
    QImage icon;
    ASSERT_TRUE(platform::GetIconImage(LoadSmallIcon(IDI_PROGRAM), icon)) << "icon 4719 of the resource library";
    const CRect rect = bar->m_rectImage;
    ASSERT_EQ(rect.Size(), CSize(icon.width(), icon.height()));
    EXPECT_EQ(rect.left, 0);
    EXPECT_NEAR(rect.top + rect.Height() / 2.0, bar->GetBarHeight() / 2.0, 1) << "vertically centred";
    EXPECT_GE(bar->GetTextRect().left, rect.right) << "the title follows the icon";

    const QImage image = Grab(*bar);
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
        {
            const QRgb want = icon.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            EXPECT_EQ(PixelColor(image, rect.left + x, rect.top + y), RGB(qRed(want), qGreen(want), qBlue(want)))
                << x << "," << y;
        }
    EXPECT_GT(opaque, 100);

    QTest::mouseDClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier, Centre(rect));
    QTest::mouseRelease(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier, Centre(rect));
    EXPECT_EQ(frame.m_vecCommands, (std::vector<UINT>{SC_CLOSE}));
}

TEST_F(CaptionBarTest, ARightClickWhileACaptionButtonIsHeldOpensNothing)
{
    // Through the frame's window, as the platform delivers them: there the right press
    // also brings the context-menu event.
    QWidget* top = frame.GetWidget()->window();
    QWindow* window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = bar->GetWidget()->mapTo(top, Centre(bar->GetCaptionElement(0).m_rect));
    // Away first: a move to where the cursor already is sends nothing.
    QTest::mouseMove(window, QPoint(5, 5));
    QTest::mouseMove(window, at);
    ASSERT_TRUE(PumpUntil([&] { return bar->GetCaptionElement(0).m_bHighlighted != FALSE; }));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(frame.m_vecCommands, (std::vector<UINT>{SC_CLOSE})) << "the button acts on the press";
    EXPECT_TRUE(bar->GetCaptionElement(0).m_bPressed) << "and stays held";
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.m_nCaptionMenus, 0) << "no menu while the button is held";

    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(bar->GetCaptionElement(0).m_bPressed);
    EXPECT_EQ(frame.m_vecCommands.size(), 1u) << "the release sends nothing";
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.m_nCaptionMenus, 1) << "released, the caption's menu opens";
}
} // namespace
