// Files dropped from the desktop: a window that accepts them gets WM_DROPFILES whose handle
// names the local files and the point; other drags and windows that do not accept get none.
#include "CWnd.h"
#include "DropFiles.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class DropWindow : public CWnd
{
public:
    void OnDropFiles(HDROP drop)
    {
        const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i)
        {
            const UINT length = DragQueryFile(drop, i, nullptr, 0);
            std::string name(length + 1, '\0');
            EXPECT_EQ(DragQueryFile(drop, i, name.data(), length + 1), length);
            name.resize(length);
            m_files.push_back(name);
            char cut[4];
            DragQueryFile(drop, i, cut, sizeof cut);
            m_cut.push_back(cut);
        }
        m_bInClient = DragQueryPoint(drop, &m_point);
        DragFinish(drop);
        ++m_nDrops;
    }
    std::vector<std::string> m_files;
    std::vector<std::string> m_cut;
    POINT m_point{-1, -1};
    BOOL m_bInClient = FALSE;
    int m_nDrops = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DropWindow, CWnd)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

bool Drop(QWidget* widget, const QMimeData& data)
{
    QDragEnterEvent enter(QPoint(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}
} // namespace

TEST(DropFilesTest, AnAcceptingWindowGetsTheDroppedLocalFilesAndOthersGetNone)
{
    DropWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "drops", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100),
                                nullptr, 0));
    QWidget* widget = window.GetWidget();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/first.txt"), QUrl("https://example.invalid/page"),
                   QUrl::fromLocalFile("/tmp/second file.csv")});
    QMimeData remote;
    remote.setUrls({QUrl("https://example.invalid/page")});

    struct Case
    {
        const char* what;
        BOOL accept;
        const QMimeData* data;
        bool dropped;
    };
    const Case cases[] = {
        {"not accepting", FALSE, &files, false},
        {"accepting local files", TRUE, &files, true},
        {"accepting, no local file", TRUE, &remote, false},
        {"accepting turned off again", FALSE, &files, false},
    };
    for (const Case& c : cases)
    {
        window.DragAcceptFiles(c.accept);
        const int before = window.m_nDrops;
        EXPECT_EQ(Drop(widget, *c.data), c.dropped) << c.what;
        EXPECT_EQ(window.m_nDrops - before, c.dropped ? 1 : 0) << c.what;
    }
    EXPECT_EQ(window.m_files, (std::vector<std::string>{"/tmp/first.txt", "/tmp/second file.csv"}));
    EXPECT_EQ(window.m_cut, (std::vector<std::string>{"/tm", "/tm"})) << "a short buffer is cut and ended";
    EXPECT_TRUE(window.m_bInClient);
    EXPECT_EQ(window.m_point.x, 30);
    EXPECT_EQ(window.m_point.y, 40);
    window.DestroyWindow();
}
