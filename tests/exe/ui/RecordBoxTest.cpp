// The data viewer's record-position box on a real toolbar (Enter moves the frame's view,
// texts that are no record number move nothing, no tooltip of its own) and the menu
// bar's reset to the resource library's menus.
#include "CCreateContext.h"
#include "CDC.h"
#include "CDocTemplate.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CMDIChildWndEx.h"
#include "CMDIFrameWndEx.h"
#include "CMFCPopupMenu.h"
#include "CMFCToolBar.h"
#include "CMenu.h"
#include "CToolTipCtrl.h"
#include "MainFrameLink.h"
#include "PumpUntil.h"
#include "RecordPosition.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelDataViewerEditCtrl.h"
#include "VantrelMFCMenuBar.h"
#include "VantrelMenuButton.h"
#include "VantrelPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
class RecordFrame : public CFrameWnd, public CMainFrameLink
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override
    {
        m_vecTexts.push_back(text);
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    // The data viewer's rule: the record number less one is the view's row.
    BOOL SetActiveViewRecordPos(const CString& text) override
    {
        int row = -1;
        if (!ParseRecordPosition(text, row))
            return FALSE;
        m_vecRows.push_back(row);
        return TRUE;
    }
    std::vector<CString> m_vecTexts;
    std::vector<int> m_vecRows;
};

TEST(RecordPositionTest, OnlyWholeNumbersFromOneMove)
{
    struct Case
    {
        const char* text;
        bool moves;
        int row;
    };
    for (const Case& c :
         {Case{"25", true, 24}, Case{" 25 ", true, 24}, Case{"1", true, 0}, Case{"abc", false, 0}, Case{"0", false, 0},
          Case{"-3", false, 0}, Case{"99999999999", false, 0}, Case{"2.5", false, 0}, Case{"", false, 0}})
    {
        int row = -7;
        EXPECT_EQ(ParseRecordPosition(c.text, row) != FALSE, c.moves) << c.text;
        if (c.moves)
        {
            EXPECT_EQ(row, c.row) << c.text;
        }
    }
}

struct RecordBoxTest : ::testing::Test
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
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "viewer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(toolbar.CreateEx(&frame));
        ASSERT_TRUE(toolbar.LoadToolBar(IDR_SAMPLE_TOOLBAR));
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        CVantrelPreferences::Cleanup();
    }
    CVantrelDataViewerEditBoxButton* PlaceBox()
    {
        CVantrelDataViewerEditBoxButton box(ID_SAMPLE_OPEN, 0, ES_WANTRETURN | ES_AUTOHSCROLL, 75);
        box.SetContents("1");
        EXPECT_EQ(toolbar.ReplaceButton(ID_SAMPLE_OPEN, box), 1);
        return dynamic_cast<CVantrelDataViewerEditBoxButton*>(
            toolbar.GetButton(toolbar.CommandToIndex(ID_SAMPLE_OPEN)));
    }
    void Enter(CVantrelDataViewerEditBoxButton* box, const char* text)
    {
        QWidget* field = box->GetEditBox()->GetWidget();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    RecordFrame frame;
    CMFCToolBar toolbar;
};

TEST_F(RecordBoxTest, EnterMovesTheViewToTheTypedRecord)
{
    CVantrelDataViewerEditBoxButton* box = PlaceBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetRecordEdit(), nullptr);
    EXPECT_EQ(box->GetRecordEdit()->GetFrame(), &frame);
    EXPECT_EQ(box->GetContents(), "1");
    Enter(box, "25");
    ASSERT_EQ(frame.m_vecRows.size(), 1u);
    EXPECT_EQ(frame.m_vecRows[0], 24);
    ASSERT_FALSE(frame.m_vecTexts.empty());
    EXPECT_EQ(frame.m_vecTexts.back(), "Changing record position to 25");

    for (const char* bad : {"abc", "0", "-3", "99999999999"})
    {
        Enter(box, bad);
        EXPECT_EQ(frame.m_vecRows.size(), 1u) << bad << " moves nothing";
        EXPECT_EQ(frame.m_vecTexts.back(), CString("Record position must be a whole number of at least 1: ") + bad);
    }
    Enter(box, " 25 ");
    ASSERT_EQ(frame.m_vecRows.size(), 2u);
    EXPECT_EQ(frame.m_vecRows[1], 24);
}

TEST_F(RecordBoxTest, HiddenToolbarTipsLeaveTheBoxWithoutATooltip)
{
    CVantrelPreferences::SetInt("HideToolbarTips", 1, FALSE);
    CVantrelDataViewerEditBoxButton* box = PlaceBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->m_bHideToolbarTips);
    CToolTipCtrl tip;
    CString text = "old";
    EXPECT_TRUE(box->OnUpdateToolTip(&toolbar, 0, tip, text));
    EXPECT_TRUE(text.IsEmpty());
    // The edit asks for no tips of its own and swallows balloon tips.
    EXPECT_EQ(box->GetRecordEdit()->SendMessage(0x1503, 0, 0), TRUE);
}

TEST(MenuBarResetTest, ReloadsEveryTemplatesMenuAndKeepsTheCurrentOne)
{
    QString error;
    ASSERT_TRUE(
        resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    CFrameWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    {
        CMultiDocTemplate first(IDR_SAMPLE_MENU, nullptr, nullptr, nullptr);
        CMultiDocTemplate second(IDR_SAMPLE_MENU, nullptr, nullptr, nullptr);
        ASSERT_NE(first.m_hMenuShared, nullptr);
        CVantrelMFCMenuBar bar;
        bool created = false;
        try
        {
            created = bar.CreateEx(&frame) != FALSE;
        }
        catch (CException*)
        {
        }
        ASSERT_TRUE(created) << "string 16006 is in the sample library";
        bar.AddDocTemplate(&first);
        bar.AddDocTemplate(&second);
        bar.SetDefaultMenuId(IDR_SAMPLE_MENU);
        bar.CreateFromMenu(first.m_hMenuShared, FALSE, TRUE);
        const HMENU firstBefore = first.m_hMenuShared;
        const HMENU secondBefore = second.m_hMenuShared;
        const UINT hash = CMFCMenuBar::MenuHash(firstBefore);
        ASSERT_TRUE(bar.RestoreOriginalState());
        EXPECT_NE(first.m_hMenuShared, firstBefore);
        EXPECT_NE(second.m_hMenuShared, secondBefore);
        EXPECT_EQ(CMFCMenuBar::MenuHash(first.m_hMenuShared), hash) << "the resource's menu again";
        EXPECT_EQ(bar.GetHMenu(), first.m_hMenuShared) << "the current menu stays on the bar";
        EXPECT_NE(bar.GetDefaultMenu(), nullptr);
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
    resources::UnloadResourceLibrary();
}

TEST(MenuBarResetTest, ReloadsTheMenusOfTheFramesChildrenAndShowsTheActiveOnes)
{
    QString error;
    ASSERT_TRUE(
        resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    {
        CMDIFrameWndEx frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "mdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
        frame.ShowWindow(SW_SHOW);
        CMenu frameMenu;
        ASSERT_TRUE(frameMenu.LoadMenu(IDR_SAMPLE_FRAME));
        frame.SetMenu(&frameMenu);
        CVantrelMFCMenuBar bar;
        ASSERT_TRUE(bar.CreateEx(&frame));
        frame.m_Impl.SetMenuBar(&bar);
        bar.SetDefaultMenuId(IDR_SAMPLE_FRAME);
        // A template the bar was never told of, with a child showing its menu.
        CMultiDocTemplate sheets(IDR_SAMPLE_MENU, nullptr, RUNTIME_CLASS(CMDIChildWndEx), nullptr);
        auto* child = new CMDIChildWndEx;
        child->m_bDeleteWithWindow = TRUE;
        CCreateContext context;
        context.m_pNewDocTemplate = &sheets;
        ASSERT_TRUE(child->LoadFrame(IDR_SAMPLE_MENU, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, &frame, &context));
        ASSERT_EQ(frame.MDIGetActive(), child);
        const HMENU before = child->GetSharedMenu();
        ASSERT_EQ(bar.GetHMenu(), before);
        const UINT hash = CMFCMenuBar::MenuHash(before);

        ASSERT_TRUE(bar.RestoreOriginalState());
        EXPECT_NE(child->GetSharedMenu(), before) << "the child's menu is loaded again";
        EXPECT_EQ(CMFCMenuBar::MenuHash(child->GetSharedMenu()), hash);
        EXPECT_EQ(bar.GetHMenu(), child->GetSharedMenu()) << "the active child's menu stays on the bar";
        EXPECT_EQ(frame.m_Impl.GetDefaultMenu(), bar.GetDefaultMenu()) << "the frame shows the new default menu";
        EXPECT_EQ(CMFCMenuBar::MenuHash(bar.GetDefaultMenu()), CMFCMenuBar::MenuHash(frameMenu.GetSafeHmenu()));
        child->DestroyWindow();
        bar.DestroyWindow();
        frame.DestroyWindow();
    }
    resources::UnloadResourceLibrary();
}

TEST(MenuButtonTest, DrawingKeepsTheText)
{
    CVantrelMenuButton button;
    button.m_strText = "&File";
    QImage image(60, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    CDC dc(&painter);
    button.OnDraw(&dc, CRect(0, 0, 60, 20), nullptr);
    EXPECT_EQ(button.m_strText, "&File");
    CMFCPopupMenu* popup = button.CreatePopupMenu();
    EXPECT_NE(popup, nullptr);
    delete popup;
}
} // namespace
