// The pictures of the built resource libraries: icon frames by size, shared handles,
// the splash bitmaps' sizes, pictures shown by statics, window icons, list rows and
// image lists drawn at a point.
#include "ResourceImages.h"
#include "CDC.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "CStatic.h"
#include "ImageMatch.h"
#include "ListCtrlView.h"
#include "ResourceLibrary.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr UINT kIcons[] = {4625, 4719, 4854, 4698};

struct ResourceImagesTest : ::testing::Test
{
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    void TearDown() override { resources::UnloadResourceLibrary(); }

    // The icon's frame of that size as the library holds it.
    static QImage Frame(UINT id, int size)
    {
        for (const QImage& frame : platform::DecodeImageFrames(resources::CurrentResources()->icons.at(id)))
            if (frame.width() == size)
                return frame.convertToFormat(QImage::Format_ARGB32);
        return QImage();
    }
    static QImage IconImage(HICON icon) { return IconImage(reinterpret_cast<HANDLE>(icon)); }
    static QImage IconImage(HANDLE icon)
    {
        QImage image;
        platform::GetIconImage(reinterpret_cast<HICON>(icon), image);
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    static int Colours(const QImage& image)
    {
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        return static_cast<int>(colours.size());
    }
};
} // namespace

TEST_F(ResourceImagesTest, EachIconHasItsThreeFramesAndLoadsThePixelsOfTheFrameOfItsSize)
{
    for (UINT id : kIcons)
    {
        SCOPED_TRACE(id);
        for (int size : {16, 32, 48})
        {
            const QImage frame = Frame(id, size);
            ASSERT_FALSE(frame.isNull()) << "frame " << size;
            EXPECT_GT(Colours(frame), 8) << "a drawn picture, not a flat fill";
            EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0) << "the corners are clear";
        }
    }
    // 4854 at 16 × 16 is that frame itself, not the 32 frame scaled down.
    HANDLE small = LoadImage(nullptr, MAKEINTRESOURCE(4854), IMAGE_ICON, 16, 16, LR_SHARED);
    ASSERT_NE(small, nullptr);
    const QImage loaded = IconImage(small);
    EXPECT_EQ(loaded, Frame(4854, 16));
    EXPECT_NE(loaded, Frame(4854, 32).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_EQ(LoadImage(nullptr, MAKEINTRESOURCE(4854), IMAGE_ICON, 16, 16, LR_SHARED), small) << "one shared handle";
    EXPECT_NE(LoadImage(nullptr, MAKEINTRESOURCE(4854), IMAGE_ICON, 32, 32, LR_SHARED), small);
}

TEST_F(ResourceImagesTest, TheSplashBitmapsHaveTheirSizes)
{
    for (const auto& [id, size] : {std::pair{401u, QSize(450, 350)}, std::pair{6025u, QSize(1365, 1064)}})
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id)) << id;
        EXPECT_EQ(bitmap.GetImage().size(), size) << id;
        EXPECT_GT(Colours(bitmap.GetImage()), 100) << id;
    }
}

TEST_F(ResourceImagesTest, ImageListsAndDrawIconExPutTheIconsPixelsAtThePoint)
{
    HICON icon = reinterpret_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(4719), IMAGE_ICON, 16, 16, 0));
    const QImage pixels = IconImage(icon);
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
    ASSERT_EQ(list.Add(icon), 0);
    QImage canvas(80, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        CDC dc(&painter);
        ASSERT_TRUE(list.Draw(&dc, 0, POINT{30, 20}, ILD_TRANSPARENT));
        ASSERT_TRUE(DrawIconEx(dc.GetSafeHdc(), 5, 40, icon, 0, 0, 0, nullptr, DI_NORMAL));
        EXPECT_FALSE(DrawIconEx(dc.GetSafeHdc(), 5, 40, nullptr, 0, 0, 0, nullptr, DI_NORMAL));
    }
    EXPECT_EQ(FindOpaqueImage(canvas.copy(0, 0, 80, 38), pixels), QPoint(30, 20));
    EXPECT_EQ(FindOpaqueImage(canvas.copy(0, 38, 80, 22), pixels), QPoint(5, 2));
    DestroyIcon(icon);
}

TEST_F(ResourceImagesTest, StaticsShowTheirPictureAndAnswerThePreviousOne)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "pictures", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    CStatic picture;
    ASSERT_TRUE(picture.Create(nullptr, "", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, 450, 350), &parent, 2858));
    CBitmap splash;
    ASSERT_TRUE(splash.LoadBitmap(401u));
    EXPECT_EQ(picture.SetBitmap(splash), nullptr);
    EXPECT_EQ(picture.GetBitmap(), static_cast<HBITMAP>(splash));
    const QImage grab = picture.GetWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = splash.GetImage().convertToFormat(QImage::Format_ARGB32);
    for (const QPoint& point : {QPoint(0, 0), QPoint(60, 60), QPoint(200, 70), QPoint(300, 250), QPoint(449, 349)})
        EXPECT_EQ(grab.pixel(point), expected.pixel(point)) << point.x() << "," << point.y();

    CStatic icon;
    ASSERT_TRUE(icon.Create(nullptr, "#4698", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(460, 0, 500, 40), &parent, 2859));
    HICON named = icon.GetIcon();
    ASSERT_NE(named, nullptr) << "the text names the icon";
    EXPECT_NE(FindOpaqueImage(icon.GetWidget()->grab().toImage(), IconImage(named)), QPoint(-1, -1));
    EXPECT_EQ(icon.SetIcon(nullptr), named);
    EXPECT_EQ(icon.GetBitmap(), nullptr) << "a static answers only the kind it holds";
    parent.DestroyWindow();
}

TEST_F(ResourceImagesTest, WindowIconsAndListRowImages)
{
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "icons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    HICON small = reinterpret_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(4719), IMAGE_ICON, 16, 16, LR_SHARED));
    EXPECT_EQ(window.SetIcon(small, FALSE), nullptr);
    EXPECT_EQ(window.GetIcon(FALSE), small);
    EXPECT_EQ(window.GetIcon(TRUE), nullptr);
    const QIcon shown = window.GetWidget()->windowIcon();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32), IconImage(small));

    CListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &window, 100));
    list.InsertColumn(0, "Job", LVCFMT_LEFT, 200);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 2, 2));
    for (UINT id : {4854u, 4698u})
        images.Add(reinterpret_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(id), IMAGE_ICON, 16, 16, LR_SHARED)));
    EXPECT_EQ(list.SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    list.InsertItem(0, "running", 0);
    list.InsertItem(1, "plain");
    list.InsertItem(2, "graph", 1);
    EXPECT_EQ(list.GetItemImage(2), 1);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    const QImage grab = view->viewport()->grab().toImage();
    const auto rowGrab = [&](int row) { return grab.copy(view->visualRect(view->model()->index(row, 0))); };
    EXPECT_NE(FindOpaqueImage(rowGrab(0), images.GetImage(0)), QPoint(-1, -1));
    EXPECT_EQ(FindOpaqueImage(rowGrab(1), images.GetImage(0)), QPoint(-1, -1));
    EXPECT_NE(FindOpaqueImage(rowGrab(2), images.GetImage(1)), QPoint(-1, -1));
    window.DestroyWindow();
}
