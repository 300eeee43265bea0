// What the client area's tabs take from their windows and their frame: the windows'
// icons, the frame's Window menu after an activation, and the tab window of the frame's
// tabbed panes.
#include "FrameTestSupport.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "ImageMatch.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelTabbedPane.h"
#include "VantrelThumbnail.h"

#include "CMenu.h"
#include "FontConversion.h"
#include "GdiImages.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
void DrainClientAreaEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QImage SolidIconImage(QColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
} // namespace

struct ClientAreaTabsTest : FrameTest
{
    std::unique_ptr<CountingFrame> MakeStripFrame()
    {
        auto frame = std::make_unique<CountingFrame>();
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        DrainClientAreaEvents();
        frame->SetTabbedMDIMode(1);
        DrainClientAreaEvents();
        return frame;
    }
    static QPoint TabCentre(CMFCTabCtrl& tabs, int tab)
    {
        CRect rect;
        tabs.GetTabRect(tab, rect);
        return QPoint(rect.CenterPoint().x, rect.CenterPoint().y);
    }
};

TEST_F(ClientAreaTabsTest, StripTabsShowTheirWindowsIconsEachIconOnce)
{
    CVantrelPreferences::SetInt("TabbedMDIIcons", 1, FALSE);
    auto frame = MakeStripFrame();
    ASSERT_TRUE(frame);
    std::vector<TestChildFrame*> children = OpenChildren(*frame, {"1 A", "2 B", "3 C"});
    DrainClientAreaEvents();
    CVantrelMFCTabCtrl& strip = frame->m_wndClientArea.m_wndTabStrip;
    const int plainHeight = strip.GetTabsHeight();

    const HICON red = platform::CreateIconFromImage(SolidIconImage(QColor(220, 0, 0)));
    const HICON blue = platform::CreateIconFromImage(SolidIconImage(QColor(0, 0, 220)));
    frame->m_nRelayouts = 0;
    children[0]->SetIcon(red, FALSE);
    children[1]->SetIcon(red, FALSE);
    children[2]->SetIcon(blue, FALSE);
    DrainClientAreaEvents();

    ASSERT_NE(strip.GetImageList(), nullptr);
    EXPECT_EQ(strip.GetImageList()->GetImageCount(), 2) << "one image per icon";
    EXPECT_EQ(strip.GetTabIcon(0), strip.GetTabIcon(1));
    EXPECT_NE(strip.GetTabIcon(0), strip.GetTabIcon(2));
    EXPECT_EQ(frame->m_nRelayouts, 1) << "one relayout for the change, none for the updates that found none";
    EXPECT_EQ(strip.GetTabsHeight(), std::max(plainHeight, 16 + 7)) << "the strip makes room for the icons";

    strip.RedrawWindow();
    const QImage shown = strip.GetWidget()->grab().toImage();
    CRect first, third;
    strip.GetTabRect(0, first);
    strip.GetTabRect(2, third);
    const auto tabPicture = [&shown](const CRect& rect)
    { return shown.copy(QRect(rect.left, rect.top, rect.Width(), rect.Height())); };
    EXPECT_NE(FindOpaqueImage(tabPicture(first), SolidIconImage(QColor(220, 0, 0))), QPoint(-1, -1));
    EXPECT_NE(FindOpaqueImage(tabPicture(third), SolidIconImage(QColor(0, 0, 220))), QPoint(-1, -1));
    EXPECT_EQ(FindOpaqueImage(tabPicture(third), SolidIconImage(QColor(220, 0, 0))), QPoint(-1, -1));

    // Tab icons off: the strip's images go.
    CVantrelPreferences::SetInt("TabbedMDIIcons", 0, FALSE);
    frame->SetTabbedMDIMode(1);
    DrainClientAreaEvents();
    EXPECT_EQ(strip.GetImageList(), nullptr);
    EXPECT_EQ(strip.GetTabIcon(0), static_cast<UINT>(-1));
    frame->DestroyWindow();
    DestroyIcon(red);
    DestroyIcon(blue);
}

TEST_F(ClientAreaTabsTest, ActivatingAWindowFindsTheFramesWindowMenuAgain)
{
    auto frame = MakeStripFrame();
    ASSERT_TRUE(frame);
    OpenChildren(*frame, {"1 A", "2 B"});
    DrainClientAreaEvents();
    CVantrelMFCTabCtrl& strip = frame->m_wndClientArea.m_wndTabStrip;
    ASSERT_EQ(strip.GetActiveTab(), 1);

    frame->m_hmenuWindow = nullptr;
    QTest::mouseClick(strip.GetWidget(), Qt::LeftButton, Qt::NoModifier, TabCentre(strip, 0));
    DrainClientAreaEvents();
    ASSERT_EQ(strip.GetActiveTab(), 0);
    ASSERT_NE(frame->m_hmenuWindow, nullptr);
    CMenu* window = CMenu::FromHandle(frame->m_hmenuWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetMenuItemID(0), static_cast<UINT>(ID_FRAME_CASCADE)) << "the bar's Window pop-up";
    CMenu* bar = CMenu::FromHandle(frame->GetMenuBar().GetHMenu());
    ASSERT_NE(bar, nullptr);
    bool found = false;
    for (int i = 0; i < bar->GetMenuItemCount(); ++i)
        found = found || bar->GetSubMenu(i) == window;
    EXPECT_TRUE(found) << "a pop-up of the menu the bar shows";
    frame->DestroyWindow();
}

TEST_F(ClientAreaTabsTest, TheFramesTabbedPanesGetTheProgramsStripAsTheirTabWindow)
{
    auto frame = MakeStripFrame();
    ASSERT_TRUE(frame);
    CVantrelTabbedPane pane;
    ASSERT_TRUE(
        pane.Create("Panes", frame.get(), CRect(0, 0, 200, 300), TRUE, 0x7301, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    auto* tabs = dynamic_cast<CVantrelMFCTabCtrl*>(pane.m_pTabCtrl);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetDlgCtrlID(), static_cast<int>(CTabbedPane::kTabWindowId));
    // The pane's font reaches its tab window's own resizer.
    CVantrelFont large;
    ASSERT_TRUE(large.CreatePointFont(240, "DejaVu Sans"));
    pane.ApplyFont(&large);
    EXPECT_EQ(tabs->GetResizerFont(), &large);
    EXPECT_TRUE(tabs->GetWidget()->font() == QFontFromHandle(static_cast<HFONT>(large)));
    ASSERT_NE(tabs->GetPreview(), nullptr);
    EXPECT_EQ(tabs->GetPreview()->m_pParentWnd, frame.get()) << "its previews belong to the frame";
    pane.DestroyWindow();
    frame->DestroyWindow();
}
