// The explorer list's own menu on the real main window and the demo host, by real events: with
// the standard tab style a window keeps its caption bar, and a right click on it, after a
// library row was clicked, offers the list's menu, whose Copy bookmark saves the row's
// bookmark file and puts its link on the clipboard.
#include "HostObjectsUserPath.h"

#include "Bookmarks.h"
#include "FolderBaseLib.h"
#include "RightClick.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace
{
constexpr UINT kTabsStandard = 36969;
constexpr UINT kCopyBookmark = 33460;

class ListViewMenuUserPathTest : public HostObjectsUserPath
{
protected:
    void TearDown() override
    {
        for (const QString& name : m_vecNewFiles)
            QDir(GetBookmarksFolder().Q()).remove(name);
        if (m_window && IsWindow(m_window->GetSafeHwnd()))
            m_window->SendMessage(WM_COMMAND, kTabsStandard + 1, 0);
        HostObjectsUserPath::TearDown();
    }
    static QStringList BookmarkFiles()
    {
        return QDir(GetBookmarksFolder().Q()).entryList({QStringLiteral("Bookmark_*.txt")}, QDir::Files);
    }

    QStringList m_vecNewFiles;
};

TEST_F(ListViewMenuUserPathTest, CopyBookmarkFromTheWindowsCaptionMenuSavesTheClickedRowsBookmark)
{
    // The tab style is the preference command's (tested with the frame commands); only the
    // standard style leaves windows their caption bars.
    m_window->SendMessage(WM_COMMAND, kTabsStandard, 0);
    OpenLibrariesFolder();
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseLib>("Userlib");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && m_list->GetFolderAt(-1); }));
    QWidget* caption = m_frame->m_wndCaptionBar.GetWidget();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return caption->isVisible() && caption->width() > 100; }))
        << "the window keeps its caption bar with the standard tab style";

    const QStringList before = BookmarkFiles();
    QGuiApplication::clipboard()->clear();
    PopupItemStates states;
    ChooseFromNextPopup(kCopyBookmark, &states);
    RightClickThroughWindow(caption, QPoint(caption->width() / 3, caption->height() / 2));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kCopyBookmark) > 0; }, 60000))
        << "the caption's right click shows the list's menu";
    EXPECT_TRUE(states.enabled[kCopyBookmark]);

    QString link;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            link = QGuiApplication::clipboard()->text();
            return !link.isEmpty();
        },
        15000));
    EXPECT_TRUE(link.startsWith(QStringLiteral("vantrel:///viewinfo1[type=CFolder"))) << link.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral(",sys=") + QString::fromLatin1(kSystem), Qt::CaseInsensitive))
        << link.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral(",lib=USERLIB")))
        << "the clicked row's bookmark, not the tree's folder: " << link.toStdString();

    for (const QString& name : BookmarkFiles())
        if (!before.contains(name))
            m_vecNewFiles << name;
    ASSERT_EQ(m_vecNewFiles.size(), 1) << m_vecNewFiles.join(' ').toStdString();
    CString title;
    m_frame->GetWindowText(title);
    EXPECT_TRUE(m_vecNewFiles.front().startsWith(QStringLiteral("Bookmark_") + title.Left(8).Q()))
        << "named by the window: " << m_vecNewFiles.front().toStdString() << " / " << title.ToStdString();
    QFile file(QDir(GetBookmarksFolder().Q()).filePath(m_vecNewFiles.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")).front(), link);
}

} // namespace
