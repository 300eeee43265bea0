// The program's tab strip on a real frame: hover previews with their delays, the file
// a tab's window saved, the double click, the hidden window's colour and the saved
// state.
#include "FrameTestSupport.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "LocalFileHelpers.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelThumbnail.h"
#include "Workstation.h"

#include "CArchive.h"
#include "CEdit.h"
#include "CException.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
void DrainTabEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

struct MDITabCtrlTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        CVantrelPreferences::SetInt("IncludeTables", 1, FALSE);
        frame = MakeFrame(0);
        ASSERT_TRUE(frame);
        frame->SetTabbedMDIMode(1);
        children = OpenChildren(*frame, {"1 Alpha", "2 Beta", "3 Gamma"});
        frame->SetForegroundWindow();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == frame->GetWidget()->window(); }));
    }
    void TearDown() override
    {
        for (const QString& file : written)
            QFile::remove(file);
        if (frame)
            frame->DestroyWindow();
        frame.reset();
        FrameTest::TearDown();
    }
    CVantrelMFCTabCtrl& Strip() { return frame->m_wndClientArea.m_wndTabStrip; }
    // A picture where the tab's window saves its own.
    CString WritePicture(int tab, QColor color)
    {
        auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(Strip().GetTabWnd(tab));
        CString title;
        child->GetWindowText(title);
        const CString path = MakeTabPreviewPath(title, child->GetViewKind());
        QDir().mkpath(QFileInfo(path.Q()).absolutePath());
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(color);
        image.save(path.Q(), "BMP");
        written.push_back(path.Q());
        return path;
    }
    QPoint TabCentre(int tab)
    {
        CRect rect;
        Strip().GetTabRect(tab, rect);
        return QPoint(rect.CenterPoint().x, rect.CenterPoint().y);
    }
    bool PreviewShows(const CString& path)
    {
        CVantrelThumbnail* preview = Strip().GetPreview();
        return preview && preview->GetSafeHwnd() && preview->IsWindowVisible() &&
               preview->m_wndPicture.m_strPath == path;
    }

    std::unique_ptr<TestMainFrame> frame;
    std::vector<TestChildFrame*> children;
    std::vector<QString> written;
};

TEST_F(MDITabCtrlTest, ARestShowsThePreviewAfterTheInitialDelayThenTheReshowDelay)
{
    ASSERT_EQ(Strip().GetActiveTab(), 2);
    const CString alpha = WritePicture(0, Qt::red);
    const CString beta = WritePicture(1, Qt::blue);
    QWidget* widget = Strip().GetWidget();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(widget, TabCentre(0));
    ASSERT_TRUE(PumpUntil([&] { return PreviewShows(alpha); }));
    EXPECT_GE(clock.elapsed(), 950) << "the first preview waits TipInitialDelay";

    clock.restart();
    QTest::mouseMove(widget, TabCentre(1));
    ASSERT_TRUE(PumpUntil([&] { return PreviewShows(beta); }));
    EXPECT_GE(clock.elapsed(), 380);
    EXPECT_LT(clock.elapsed(), 950) << "later previews wait TipReshowDelay";

    QTest::mouseMove(widget, TabCentre(2));
    ASSERT_TRUE(PumpUntil([&] { return !Strip().GetPreview()->IsWindowVisible(); }))
        << "resting on the active tab hides the preview";
}

TEST_F(MDITabCtrlTest, APreviewNeedsAPictureAndPreviewsOnAndFeedsTheFramesPanes)
{
    Strip().ShowTabPreview(0, -1);
    EXPECT_FALSE(Strip().GetPreview()->GetSafeHwnd() && Strip().GetPreview()->IsWindowVisible());
    const CString alpha = WritePicture(0, Qt::red);
    CVantrelPreferences::SetInt("Previews", 0, FALSE);
    Strip().ShowTabPreview(0, -1);
    EXPECT_FALSE(PreviewShows(alpha));
    std::vector<std::pair<CView*, bool>> panes;
    CVantrelMFCTabCtrl::PreviewPanes().Set([&](CMainFrame*, CView* view, bool forActiveView)
                                           { panes.emplace_back(view, forActiveView); });
    CVantrelPreferences::SetInt("Previews", 1, FALSE);
    Strip().ShowTabPreview(0, -1);
    EXPECT_TRUE(PreviewShows(alpha));
    // The frame's panes take the hovered window's view, and the active one's on activation.
    const CString gamma = WritePicture(2, Qt::green);
    Strip().ShowTabPreview(-1, 5);
    CVantrelMFCTabCtrl::PreviewPanes().Set(nullptr);
    EXPECT_TRUE(PreviewShows(gamma));
    EXPECT_EQ(Strip().m_nViewKind, 5);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0], std::make_pair(children[0]->GetActiveView(), false));
    EXPECT_EQ(panes[1], std::make_pair(children[2]->GetActiveView(), true));
}

TEST_F(MDITabCtrlTest, ATitleWithABackslashFindsThePictureItsFrameSaved)
{
    children[0]->SetWindowText("1 C:\\temp\\report");
    DrainTabEvents();
    CString title;
    children[0]->GetWindowText(title);
    ASSERT_TRUE(SaveTabPreview(children[0]->GetSafeHwnd(), title, children[0]->GetViewKind()));
    const CString saved = MakeTabPreviewPath(title, children[0]->GetViewKind());
    written.push_back(saved.Q());
    EXPECT_EQ(Strip().GetTabPreviewFile(0), saved);
    // Odd titles still name a file directly in the data folder.
    const QString folder = QDir(GetAppDataDir().Q()).absolutePath();
    for (const char* odd : {"a/../../b", "..", "x\\..\\y", "c:d", "/etc/passwd"})
        EXPECT_EQ(QFileInfo(MakeTabPreviewPath(odd, 1).Q()).absolutePath(), folder) << odd;
}

TEST_F(MDITabCtrlTest, ADoubleClickReactivatesAndNeverDetaches)
{
    QWidget* widget = Strip().GetWidget();
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, TabCentre(0));
    DrainTabEvents();
    EXPECT_EQ(Strip().GetTabsNum(), 3);
    EXPECT_EQ(Strip().GetActiveTab(), 0);
    EXPECT_EQ(frame->MDIGetActive(), children[0]);
    EXPECT_EQ(children[0]->GetParent(), frame->GetMDIClientWnd()) << "the window stays in the client area";
}

TEST_F(MDITabCtrlTest, AHiddenWindowsTabIsDrawnInItsOwnColour)
{
    children[1]->Hide();
    DrainTabEvents();
    EXPECT_EQ(Strip().GetTabBkColor(1), CVantrelMFCTabCtrl::kHiddenTabColor);
    EXPECT_EQ(Strip().GetTabsNum(), 3) << "a hidden window keeps its tab";
    const QImage picture = Strip().GetWidget()->grab().toImage();
    const auto fillOf = [&](int tab)
    {
        CRect rect;
        Strip().GetTabRect(tab, rect);
        return QColor(picture.pixel(rect.left + rect.Width() / 2, rect.bottom - 4));
    };
    EXPECT_EQ(fillOf(1), QColor(245, 200, 200));
    EXPECT_NE(fillOf(0), QColor(245, 200, 200));
}

TEST_F(MDITabCtrlTest, TheSavedStripHoldsItsTabsActiveIndexAndLocationWhichLoadingIgnores)
{
    CVantrelMFCTabCtrl& strip = Strip();
    strip.RemoveTab(2);
    strip.SetActiveTab(1);
    QByteArray bytes;
    {
        CArchive out(bytes, CArchive::store);
        strip.Serialize(out);
    }
    {
        CArchive in(bytes, CArchive::load);
        int count = 0;
        in >> count;
        EXPECT_EQ(count, 2);
        for (const char* label : {"1 Alpha", "2 Beta"})
        {
            CString text;
            int visible = 0, id = 0, detachable = 0;
            COLORREF textColor = 0, backColor = 0;
            in >> text >> visible >> id >> detachable >> textColor >> backColor;
            EXPECT_EQ(text, label);
            EXPECT_EQ(visible, TRUE);
        }
        int active = -1, location = -1;
        in >> active >> location;
        EXPECT_EQ(active, 1);
        EXPECT_EQ(location, static_cast<int>(strip.GetLocation()));
    }
    CVantrelMFCTabCtrl other;
    {
        CArchive in(bytes, CArchive::load);
        other.Serialize(in);
    }
    ASSERT_EQ(other.GetRestoredTabs().size(), 2u);
    EXPECT_EQ(other.GetRestoredTabs()[1].m_strText, "2 Beta");
    EXPECT_EQ(other.GetRestoredActiveTab(), 1);
    EXPECT_EQ(other.GetLocation(), CMFCTabCtrl::LOCATION_BOTTOM) << "the stored location is read and ignored";

    // A state cut short raises the archive error and leaves the strip as it was.
    QByteArray cut = bytes.left(bytes.size() - 6);
    CArchive in(cut, CArchive::load);
    CMFCTabCtrl& other2 = strip;
    bool thrown = false;
    try
    {
        other2.Serialize(in);
    }
    catch (CArchiveException* e)
    {
        thrown = e->m_cause == CArchiveException::endOfFile;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(strip.GetTabsNum(), 2);
    EXPECT_EQ(strip.GetActiveTab(), 1);
    CString label;
    strip.GetTabLabel(0, label);
    EXPECT_EQ(label, "1 Alpha");
}

TEST_F(MDITabCtrlTest, WithAnotherWindowInFrontAMoveOverTheStripHidesThePreviews)
{
    const CString alpha = WritePicture(0, Qt::red);
    const CString beta = WritePicture(1, Qt::blue);
    Strip().ShowTabPreview(0, -1);
    ASSERT_TRUE(PreviewShows(alpha));
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &other; }));
    QTest::mouseMove(Strip().GetWidget(), TabCentre(1));
    DrainTabEvents();
    EXPECT_FALSE(Strip().GetPreview()->IsWindowVisible());
    QElapsedTimer clock;
    clock.start();
    PumpUntil([&] { return clock.elapsed() > 1500; });
    EXPECT_FALSE(PreviewShows(beta)) << "no rest timer runs for a strip behind another window";
}

TEST_F(MDITabCtrlTest, TheRenameBoxUsesTheProgramFontTakesEnterAndDropsEsc)
{
    CVantrelMFCTabCtrl& strip = Strip();
    EXPECT_FALSE(strip.StartRenameTab(1)) << "in-place editing is off";
    strip.EnableInPlaceEdit(TRUE);
    ASSERT_TRUE(CVantrelPreferences::UpdateFonts(96));
    // The strip's own font is not the box's.
    CFont stripFont;
    ASSERT_TRUE(stripFont.CreatePointFont(140, "Arial"));
    strip.SetFont(&stripFont, FALSE);
    ASSERT_TRUE(strip.StartRenameTab(1));
    CEdit* box = strip.GetInPlaceEdit();
    ASSERT_NE(box, nullptr);
    DrainTabEvents();
    CVantrelFont* font = CVantrelPreferences::GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(box->SendMessage(WM_GETFONT)), static_cast<HFONT>(*font));
    CString text;
    box->GetWindowText(text);
    EXPECT_EQ(text, "2 Beta");
    CRect tab;
    strip.GetTabRect(1, tab);
    EXPECT_EQ(ClientRectOf(*box, strip), tab);

    // Typing replaces the selected label; Enter takes it.
    QTest::keyClicks(box->GetWidget(), "Sales");
    QTest::keyClick(box->GetWidget(), Qt::Key_Return);
    EXPECT_EQ(strip.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(TabLabels(strip)[1], "Sales");
    DrainTabEvents();

    ASSERT_TRUE(strip.StartRenameTab(0));
    QTest::keyClicks(strip.GetInPlaceEdit()->GetWidget(), "Other");
    QTest::keyClick(strip.GetInPlaceEdit()->GetWidget(), Qt::Key_Escape);
    EXPECT_EQ(strip.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(TabLabels(strip)[0], "1 Alpha");
    DrainTabEvents();
    strip.SetFont(font, FALSE);
}
