// The plain list: own rows in the program's list control, the fill cycle's texts, the
// selection and copy commands with their refusals, images, and sorting by a real click
// on a heading.
#include "CImageList.h"
#include "GdiImages.h"
#include "ListHostWindow.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "UiResourceIds.h"
#include "VantrelClipboard.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"

#include "CWnd.h"
#include "ListCtrlView.h"
#include "VantrelWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

namespace
{
using ListHost = ListHostWindow;

struct PlainListTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 380), &host, 2348));
        ASSERT_EQ(list.Init(&host), 1);
        list.AddColumn("Name", LVCFMT_LEFT);
        list.AddColumn("Size", LVCFMT_RIGHT);
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd())
            host.DestroyWindow();
    }
    void Fill(const std::vector<std::pair<const char*, const char*>>& rows)
    {
        list.BeginFill();
        list.DeleteAllItems();
        for (size_t row = 0; row < rows.size(); ++row)
        {
            list.InsertItem(static_cast<int>(row), rows[row].first);
            list.SetItemText(static_cast<int>(row), 1, rows[row].second);
            list.SetItemData(static_cast<int>(row), row + 100);
        }
        list.EndFill(TRUE);
    }

    ListHost host;
    CVirtualListCtrl list;
};

TEST_F(PlainListTest, FillCycleTextsAndValidity)
{
    EXPECT_EQ(list.m_dwSignature, CVirtualList::kSignature);
    EXPECT_EQ(CVirtualList::kSignature, 0x474F4F44u);
    EXPECT_TRUE(list.IsValid());
    Fill({});
    EXPECT_EQ(list.GetRowRangeText(), "No data");
    EXPECT_EQ(list.GetPaneText(100), "No data");
    Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    EXPECT_EQ(list.GetRowRangeText(), "1 - 3 of 3");
    EXPECT_EQ(list.GetPaneText(100), "1 - 3 of 3");

    CVirtualListCtrl unbound;
    EXPECT_FALSE(unbound.IsValid());
    EXPECT_EQ(unbound.GetLastVisibleIndex(), 60);
    EXPECT_EQ(unbound.GetRowRangeText(), "");
}

TEST_F(PlainListTest, FirstSelectedCountsFromOneAndSaysWhenNothingIs)
{
    Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    EXPECT_EQ(list.GetFirstSelected(TRUE), 0);
    ASSERT_EQ(host.m_vecTexts.size(), 1u);
    EXPECT_EQ(host.m_vecTexts[0], "Nothing selected");
    EXPECT_EQ(list.GetFirstSelected(FALSE), 0);
    EXPECT_EQ(host.m_vecTexts.size(), 1u) << "without the flag nothing is said";
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetFirstSelected(TRUE), 3);
    EXPECT_EQ(GetFirstSelectedItem(&list), 2);
    EXPECT_EQ(GetListCellText(&list, 2, 1), "3");
    EXPECT_EQ(GetListCellText(&list, 9, 0), "");
}

TEST_F(PlainListTest, CopySelectionPutsExactlyTheSelectedRowsOnTheClipboard)
{
    Fill({{"r0", "0"}, {"r1", "1"}, {"r2", "2"}, {"r3", "3"}, {"r4", "4"}, {"r5 <b>", "5"}, {"r6", "6"}});
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(list.CopySelection(0));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Name\tSize\t\r\nr2\t2\t\r\nr5 <b>\t5\t\r\n"));
    const QString html = data->html();
    EXPECT_TRUE(html.contains(QStringLiteral("<TD>r2</TD><TD>2</TD>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<TD>r5 &lt;b&gt;</TD><TD>5</TD>"))) << html.toStdString();
    for (const char* other : {"r0", "r1", "r3", "r4", "r6"})
        EXPECT_FALSE(html.contains(QString::fromLatin1(other))) << other;
}

TEST_F(PlainListTest, BusyListsRefuseToCopy)
{
    Fill({{"a", "1"}});
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    QGuiApplication::clipboard()->setText("before");
    struct Case
    {
        const char* name;
        std::function<void(CVirtualListCtrl&, bool)> set;
    };
    for (const Case& c : {Case{"loading", [](CVirtualListCtrl&l, bool on) { l.SetLoading(on); }},
                          Case{"connecting", [](CVirtualListCtrl&l, bool on) { l.m_bConnecting = on; }}})
    {
        host.m_vecTexts.clear();
        c.set(list, true);
        EXPECT_TRUE(list.IsListBusy()) << c.name;
        EXPECT_TRUE(list.IsBusy()) << c.name;
        EXPECT_FALSE(list.CopySelection(0)) << c.name;
        ASSERT_EQ(host.m_vecTexts.size(), 1u) << c.name;
        EXPECT_EQ(host.m_vecTexts[0], "Copy selection failed! - List is busy");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << c.name;
        c.set(list, false);
    }
    list.SetLoading(TRUE, TRUE);
    EXPECT_TRUE(list.IsCloseWhenLoaded());
    list.SetLoading(FALSE);
    EXPECT_FALSE(list.IsCloseWhenLoaded());
    EXPECT_FALSE(list.IsBusy());
}

TEST_F(PlainListTest, HeadingClicksSortOwnRowsUnlessSwitchedOff)
{
    Fill({{"pear", "10"}, {"Apple", "9"}, {"fig", "100"}});
    ClickListHeading(list, 0);
    EXPECT_EQ(ListColumnTexts(list, 0), (std::vector<CString>{"Apple", "fig", "pear"})) << "case-insensitive text";
    EXPECT_EQ(list.GetItemData(0), 101u) << "item data travels with its row";
    ClickListHeading(list, 0);
    EXPECT_EQ(ListColumnTexts(list, 0), (std::vector<CString>{"pear", "fig", "Apple"}))
        << "the second click turns the order";

    list.m_nComparisonKind = 0;
    ClickListHeading(list, 1);
    EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<CString>{"9", "10", "100"})) << "numbers compare as numbers";

    list.m_bLocalSortAllowed = FALSE;
    ClickListHeading(list, 0);
    EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<CString>{"9", "10", "100"})) << "switched off: the rows stay";
}

TEST_F(PlainListTest, OwnedImageListAndRowImages)
{
    auto* images = new CImageList;
    ASSERT_TRUE(images->Create(16, 16, 0, 0, 4));
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_EQ(images->Add(red), 0);
    EXPECT_EQ(list.SetOwnedImageList(images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.CListCtrl::GetImageList(LVSIL_SMALL), images);
    EXPECT_EQ(list.CVirtualList::GetImageList(), images);
    EXPECT_EQ(list.InsertItem(0, "with image", 0), 0);
    EXPECT_EQ(list.GetItemImage(0), 0);
    list.InsertItem(1, "plain");
    EXPECT_EQ(list.GetItemImage(1), -1);
    // The list deletes the image list it owns; a leak or a double delete shows under the sanitizers.
}
TEST_F(PlainListTest, ResourceIconsFillTheImageListAndComeBackWhenItIsMadeAgain)
{
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
    auto iconImage = [](UINT id)
    {
        QImage image;
        EXPECT_TRUE(platform::GetIconImage(LoadSmallIcon(id), image)) << id;
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(list.AddImage(IDI_PROGRAM, TRUE), 0);
    EXPECT_EQ(list.AddImage(IDI_PROGRESS, TRUE), 1);
    EXPECT_EQ(list.AddImage(4855, TRUE), -1) << "no such icon";
    CImageList* images = list.CVirtualList::GetImageList();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(list.CListCtrl::GetImageList(LVSIL_SMALL), images) << "attached to the window";
    EXPECT_EQ(images->GetImageSize(), CSize(16, 16));
    ASSERT_EQ(images->GetImageCount(), 2);
    EXPECT_EQ(images->GetImage(0), iconImage(IDI_PROGRAM));
    EXPECT_EQ(images->GetImage(1), iconImage(IDI_PROGRESS));

    list.CVirtualList::SetImageList(nullptr, FALSE);
    list.CreateImageList();
    images = list.CVirtualList::GetImageList();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->GetImageCount(), 2) << "the remembered icons, in their order";
    EXPECT_EQ(images->GetImage(1), iconImage(IDI_PROGRESS));
    list.CreateImageList();
    EXPECT_EQ(list.CVirtualList::GetImageList(), images) << "only when there is none";
    resources::UnloadResourceLibrary();
}
} // namespace

// A created list needs a dialog (or a main frame) for its parent; there its headings can be
// dragged and clicked. Under any other window the creation fails and leaves no window.
TEST(ListCreationParentTest, ADialogTakesTheListAndAPlainWindowRefusesIt)
{
    ListHostWindow dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "dialog", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CVirtualListCtrl taken;
    ASSERT_TRUE(taken.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOSORTHEADER, CRect(0, 0, 280, 180),
                             &dialog, 2348));
    EXPECT_EQ(taken.GetStyle() & LVS_NOSORTHEADER, 0u);
    CVirtualHeaderCtrl* header = taken.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->GetStyle() & HDS_DRAGDROP, 0u);
    EXPECT_TRUE(header->IsWindowEnabled());

    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "plain", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CVirtualListCtrl refused;
    EXPECT_FALSE(refused.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 180), &plain, 2349));
    EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
    plain.DestroyWindow();
    dialog.DestroyWindow();
}
