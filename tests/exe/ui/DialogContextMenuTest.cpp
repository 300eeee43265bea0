// The dialog base's context menu: opened by a real right-click on the dialog or its
// caption bar, with the bookmarks of the dialog's view text, its commands reaching the
// dialog.
#include "Bookmarks.h"
#include "DialogTestSupport.h"
#include "PopupChooser.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "VantrelDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
class BookmarkedDlg : public CVantrelDlg
{
public:
    BookmarkedDlg() : CVantrelDlg(IDD_PATTERN) {}
    CString GetViewInfo(CString& strSecond) override
    {
        strSecond = "Job waits - SYS1 - Library";
        return "type=CFolderVorskLib,sys=SYS1";
    }
};

struct DialogContextMenuTest : DialogFixture
{
    void SetUp() override
    {
        m_folder = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/dialog-bookmarks");
        QDir().mkpath(m_folder.Q());
        CVantrelPreferences::SetString("BookmarkAppData", m_folder, TRUE);
        for (const char* name : {"Job waits - SYS1 - Waits by job", "Disk - SYS1 - Units"})
        {
            QFile file(CVantrelPaths::JoinPath(m_folder, CString("Bookmark_") + name + ".txt").Q());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("type=CFolderVorskLib,sys=SYS1");
        }
        g_vecBookmarks.clear();
        LoadBookmarks(TRUE);
    }
    void TearDown() override
    {
        g_vecBookmarks.clear();
        QDir(m_folder.Q()).removeRecursively();
    }
    // The bookmark entry of the name, as the menu numbers it.
    static UINT BookmarkCommand(const CString& name)
    {
        for (size_t i = 0; i < g_vecBookmarks.size(); ++i)
            if (g_vecBookmarks[i].m_strName == name)
                return ID_BOOKMARK_FIRST + static_cast<UINT>(i);
        return 0;
    }
    static void RightClick(CWnd& window, QPoint at)
    {
        QWidget* top = window.GetWidget()->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, window.GetWidget()->mapTo(top, at));
        QCoreApplication::processEvents();
    }

    CString m_folder;
};
} // namespace

TEST_F(DialogContextMenuTest, RightClickShowsTheDialogMenuWithItsBookmarks)
{
    BookmarkedDlg dialog;
    ASSERT_TRUE(dialog.DoModeless());
    ASSERT_TRUE(WaitFor([&] { return dialog.m_bInitDone != FALSE; }));
    const UINT waits = BookmarkCommand("Job waits - SYS1 - Waits by job");
    const UINT disk = BookmarkCommand("Disk - SYS1 - Units");
    ASSERT_NE(waits, 0u);

    // On the caption bar first: the menu opens; nothing is chosen.
    PopupItemStates fromCaption;
    ChooseFromNextPopup(0, &fromCaption);
    RightClick(dialog.m_wndCaptionBar, QPoint(40, 5));
    EXPECT_EQ(fromCaption.enabled.count(ID_COPY_AS_HTML), 1u) << "menu 6361 opened from the caption bar";
    EXPECT_EQ(fromCaption.enabled.count(waits), 1u) << "the component's bookmark is offered";
    EXPECT_EQ(fromCaption.enabled.count(disk), 0u) << "another component's is not";
    EXPECT_FALSE(dialog.IsZoomed());

    // On the dialog itself, left of its controls: a command of the menu reaches the dialog.
    PopupItemStates fromBody;
    ChooseFromNextPopup(ID_TOGGLE_MAXIMIZE, &fromBody);
    CRect window;
    dialog.GetWindowRect(&window);
    CRect list;
    dialog.GetDlgItem(static_cast<int>(IDC_PATTERN_LIST))->GetWindowRect(&list);
    RightClick(dialog, QPoint(list.left - window.left - 3, list.CenterPoint().y - window.top));
    EXPECT_EQ(fromBody.enabled.count(waits), 1u);
    ASSERT_TRUE(dialog.GetSafeHwnd()) << "Return chose the item; it did not press the dialog's default button";
    EXPECT_TRUE(WaitFor([&] { return dialog.IsZoomed() != FALSE; })) << "the chosen command ran in the dialog";

    // Escape closes the menu only, not the dialog behind it.
    bool escaped = false;
    QTimer::singleShot(0,
                       [&escaped]
                       {
                           if (QWidget* menu = QApplication::activePopupWidget())
                           {
                               QTest::keyClick(menu, Qt::Key_Escape);
                               escaped = true;
                           }
                       });
    RightClick(dialog, QPoint(list.left - window.left - 3, list.CenterPoint().y - window.top));
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(dialog.GetSafeHwnd() && dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

TEST_F(DialogContextMenuTest, ABookmarkChosenFromTheDialogsMenuOpensThroughItsFrame)
{
    BookmarkedDlg dialog;
    ASSERT_TRUE(dialog.DoModeless());
    ASSERT_TRUE(WaitFor([&] { return dialog.m_bInitDone != FALSE; }));
    const UINT waits = BookmarkCommand("Job waits - SYS1 - Waits by job");
    ASSERT_NE(waits, 0u);
    PopupItemStates states;
    ChooseFromNextPopup(waits, &states);
    RightClick(dialog.m_wndCaptionBar, QPoint(40, 5));
    ASSERT_EQ(states.enabled.count(waits), 1u);
    // The dialog has no handler of those ids: the frame's bookmark command opens it.
    EXPECT_EQ(m_frame.m_vecBookmarkCommands, std::vector<UINT>{waits});
    EXPECT_TRUE(dialog.GetSafeHwnd() && dialog.IsWindowVisible());
    dialog.DestroyWindow();
}
