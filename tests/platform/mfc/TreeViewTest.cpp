// The tree view and its control: expansion notifications, images, indent, hit tests and
// item rectangles, custom draw colours, the view's own paint, and input that reaches the
// view before the control, all through real Qt events.
#include "CDC.h"
#include "CImageList.h"
#include "CTreeView.h"
#include "MessageMap.h"
#include "PumpUntil.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
class RecordingTreeView : public CTreeView
{
public:
    std::vector<std::pair<UINT, HTREEITEM>> m_notes;
    bool m_bRefuseExpand = false;
    COLORREF m_selectedBack = RGB(255, 0, 0);
    bool m_bPaintInstead = false;
    HTREEITEM m_hSelectedInHandler = nullptr;

    void OnExpanding(NMHDR* header, LRESULT* result)
    {
        auto* info = reinterpret_cast<NMTREEVIEW*>(header);
        m_notes.emplace_back(TVN_ITEMEXPANDING, info->itemNew.hItem);
        *result = m_bRefuseExpand && info->action == TVE_EXPAND ? 1 : 0;
    }
    void OnExpanded(NMHDR* header, LRESULT* result)
    {
        m_notes.emplace_back(TVN_ITEMEXPANDED, reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem);
        *result = 0;
    }
    void OnCustomDraw(NMHDR* header, LRESULT* result)
    {
        auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            *result = CDRF_NOTIFYITEMDRAW;
        else
        {
            if (draw->nmcd.uItemState & CDIS_SELECTED)
                draw->clrTextBk = m_selectedBack;
            *result = CDRF_DODEFAULT;
        }
    }
    void OnLButtonDown(UINT, CPoint)
    {
        HandleInControlNow();
        m_hSelectedInHandler = GetTreeCtrl().GetSelectedItem();
    }
    void OnKeyDown(UINT key, UINT, UINT)
    {
        if (key != VK_RETURN)
            Default();
        else
            m_notes.emplace_back(WM_KEYDOWN, nullptr);
    }
    BOOL PaintTreeInstead(CDC& dc, const CRect& client) override
    {
        if (!m_bPaintInstead)
            return FALSE;
        dc.FillSolidRect(client, RGB(0, 0, 255));
        return TRUE;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingTreeView, CTreeView)
ON_NOTIFY(TVN_ITEMEXPANDING, CTreeView::kTreeId, OnExpanding)
ON_NOTIFY(TVN_ITEMEXPANDED, CTreeView::kTreeId, OnExpanded)
ON_NOTIFY(NM_CUSTOMDRAW, CTreeView::kTreeId, OnCustomDraw)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

QImage TreeFilled(QColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

struct TreeViewTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "trees", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                                    nullptr, 0));
        ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT,
                                CRect(0, 0, 300, 250), &parent, 7));
        images.Create(16, 16, ILC_COLOR24, 0, 4);
        images.Add(TreeFilled(Qt::green));
        images.Add(TreeFilled(Qt::magenta));
        tree().SetImageList(&images, TVSIL_NORMAL);
        root = tree().InsertItem("Root", 0, 0);
        child = tree().InsertItem("Libraries", 1, 1, root);
        placeholder = tree().InsertItem("", child);
        QTest::qWait(0);
    }
    CTreeCtrl& tree() { return view.GetTreeCtrl(); }
    QTreeWidget* widget() { return qobject_cast<QTreeWidget*>(tree().GetWidget()); }
    // A client point of the control as a point of its viewport.
    QPoint Viewport(CPoint point) { return widget()->viewport()->mapFrom(widget(), QPoint(point.x, point.y)); }
    CPoint Center(const CRect& rect) { return CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2); }

    CWnd parent;
    RecordingTreeView view;
    CImageList images;
    HTREEITEM root = nullptr;
    HTREEITEM child = nullptr;
    HTREEITEM placeholder = nullptr;
};
} // namespace

TEST_F(TreeViewTest, ExpansionAsksFirstARefusalUndoesItAndCodeNotifiesOnlyTheFirstTime)
{
    ASSERT_TRUE(tree().Expand(root, TVE_EXPAND));
    const std::vector<std::pair<UINT, HTREEITEM>> first = {{TVN_ITEMEXPANDING, root}, {TVN_ITEMEXPANDED, root}};
    EXPECT_EQ(view.m_notes, first);
    tree().Expand(root, TVE_COLLAPSE);
    tree().Expand(root, TVE_EXPAND);
    EXPECT_EQ(view.m_notes, first) << "an item expanded once is expanded by code silently";
    EXPECT_FALSE(tree().Expand(placeholder, TVE_EXPAND)) << "an item without children does not expand";

    // The user's click on the expand button always asks; a refusal leaves it collapsed.
    view.m_notes.clear();
    view.m_bRefuseExpand = true;
    CRect icon;
    ASSERT_TRUE(tree().GetItemIconRect(child, icon));
    UINT flags = 0;
    const CPoint button(icon.left - static_cast<int>(tree().GetIndent()) / 2, icon.top + icon.Height() / 2);
    EXPECT_EQ(tree().HitTest(button, &flags), child);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    QTest::mouseClick(widget()->viewport(), Qt::LeftButton, {}, Viewport(button));
    EXPECT_EQ(view.m_notes, (std::vector<std::pair<UINT, HTREEITEM>>{{TVN_ITEMEXPANDING, child}}));
    EXPECT_FALSE(tree().GetItemState(child, TVIS_EXPANDED));
    view.m_bRefuseExpand = false;
    QTest::mouseClick(widget()->viewport(), Qt::LeftButton, {}, Viewport(button));
    EXPECT_TRUE(tree().GetItemState(child, TVIS_EXPANDED));
    EXPECT_EQ(view.m_notes.back(), std::make_pair(TVN_ITEMEXPANDED, child));
}

TEST_F(TreeViewTest, SelectingAnItemUnderCollapsedParentsOpensThemFirst)
{
    ASSERT_FALSE(tree().GetItemState(root, TVIS_EXPANDED));
    ASSERT_TRUE(tree().SelectItem(placeholder));
    EXPECT_TRUE(tree().GetItemState(root, TVIS_EXPANDED));
    EXPECT_TRUE(tree().GetItemState(child, TVIS_EXPANDED));
    EXPECT_EQ(view.m_notes.front(), std::make_pair(TVN_ITEMEXPANDING, root));
    EXPECT_EQ(tree().GetSelectedItem(), placeholder);

    // The handle of a deleted item, children included, is no item any more.
    tree().Expand(child, TVE_COLLAPSE);
    HTREEITEM grandChild = tree().InsertItem("x", placeholder);
    tree().DeleteItem(placeholder);
    EXPECT_FALSE(tree().SelectItem(grandChild));
    EXPECT_EQ(tree().GetItemText(grandChild), "");
}

TEST_F(TreeViewTest, ImagesIndentHitTestsAndItemRectanglesAgree)
{
    tree().Expand(root, TVE_EXPAND);
    view.SendMessage(TVM_SETINDENT, 35, 0);
    EXPECT_EQ(view.SendMessage(TVM_GETINDENT, 0, 0), 35);
    CRect rootLine, childLine, childLabel, childIcon;
    ASSERT_TRUE(tree().GetItemRect(root, rootLine, TRUE));
    ASSERT_TRUE(tree().GetItemRect(child, childLine, FALSE));
    ASSERT_TRUE(tree().GetItemRect(child, childLabel, TRUE));
    ASSERT_TRUE(tree().GetItemIconRect(child, childIcon));
    EXPECT_GE(childLine.Height(), 16);
    EXPECT_EQ(childIcon.Width(), 16);
    EXPECT_TRUE(childLine.top <= childIcon.top && childIcon.bottom <= childLine.bottom) << "icon inside its line";
    EXPECT_GE(childLabel.left, childIcon.right - 1);

    CRect rootIcon;
    ASSERT_TRUE(tree().GetItemIconRect(root, rootIcon));
    EXPECT_EQ(childIcon.left - rootIcon.left, 35) << "one level deeper is one indent further right";

    struct Case
    {
        CPoint point;
        HTREEITEM item;
        UINT flags;
    };
    const Case cases[] = {
        {Center(childIcon), child, TVHT_ONITEMICON},
        {CPoint(childLabel.left + 3, Center(childLabel).y), child, TVHT_ONITEMLABEL},
        {CPoint(3, Center(childLabel).y), child, TVHT_ONITEMINDENT},
        {CPoint(childLabel.right + 20, Center(childLabel).y), child, TVHT_ONITEMRIGHT},
        {CPoint(10, 240), nullptr, TVHT_NOWHERE},
    };
    for (const Case& c : cases)
    {
        UINT flags = 0;
        EXPECT_EQ(tree().HitTest(c.point, &flags), c.item) << c.point.x << "," << c.point.y;
        EXPECT_EQ(flags, c.flags) << c.point.x << "," << c.point.y;
    }

    // The item's icon is its image list entry.
    const QImage shot = widget()->viewport()->grab().toImage();
    const QPoint iconCenter = Viewport(Center(childIcon));
    EXPECT_EQ(shot.pixelColor(iconCenter), QColor(Qt::magenta));
}

// Items of one image show the same picture; an image list filled anew shows its new pictures.
TEST_F(TreeViewTest, ItemIconsFollowTheirImageListEntries)
{
    tree().Expand(root, TVE_EXPAND);
    const HTREEITEM second = tree().InsertItem("Second", 1, 1, root);
    CRect firstIcon;
    CRect secondIcon;
    ASSERT_TRUE(tree().GetItemIconRect(child, firstIcon));
    ASSERT_TRUE(tree().GetItemIconRect(second, secondIcon));
    QImage shot = widget()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(Viewport(Center(firstIcon))), QColor(Qt::magenta));
    EXPECT_EQ(shot.pixelColor(Viewport(Center(secondIcon))), QColor(Qt::magenta));

    images.DeleteImageList();
    images.Create(16, 16, ILC_COLOR24, 0, 4);
    images.Add(TreeFilled(Qt::green));
    images.Add(TreeFilled(Qt::cyan));
    ASSERT_TRUE(tree().SetItemImage(second, 1, 1));
    shot = widget()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(Viewport(Center(secondIcon))), QColor(Qt::cyan)) << "the entry's new picture";
    EXPECT_EQ(shot.pixelColor(Viewport(Center(firstIcon))), QColor(Qt::magenta)) << "an item not set again keeps its own";
    const HTREEITEM third = tree().InsertItem("Third", 1, 1, root);
    CRect thirdIcon;
    ASSERT_TRUE(tree().GetItemIconRect(third, thirdIcon));
    EXPECT_EQ(widget()->viewport()->grab().toImage().pixelColor(Viewport(Center(thirdIcon))), QColor(Qt::cyan));
}

TEST_F(TreeViewTest, CustomDrawColoursTheSelectedItemAndTheViewMayPaintInstead)
{
    tree().Expand(root, TVE_EXPAND);
    tree().SelectItem(child);
    CRect label;
    ASSERT_TRUE(tree().GetItemRect(child, label, TRUE));
    const QPoint inside = Viewport(CPoint(label.right - 2, label.top + 2));
    EXPECT_EQ(widget()->viewport()->grab().toImage().pixelColor(inside), QColor(255, 0, 0));
    // Only the label is coloured: the indent and button left of the item keep the window's colour.
    const QPoint indent = Viewport(CPoint(2, label.top + 2));
    EXPECT_EQ(widget()->viewport()->grab().toImage().pixelColor(indent), widget()->palette().color(QPalette::Base));
    view.m_selectedBack = RGB(0, 128, 0);
    EXPECT_EQ(widget()->viewport()->grab().toImage().pixelColor(inside), QColor(0, 128, 0));

    view.m_bPaintInstead = true;
    const QImage shot = widget()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(inside), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 255));
}

TEST_F(TreeViewTest, InputReachesTheViewFirstAndTheControlCanHandleAClickAtOnce)
{
    tree().Expand(root, TVE_EXPAND);
    CRect label;
    ASSERT_TRUE(tree().GetItemRect(child, label, TRUE));
    QTest::mouseClick(widget()->viewport(), Qt::LeftButton, {}, Viewport(Center(label)));
    EXPECT_EQ(view.m_hSelectedInHandler, child) << "the click selected inside the view's handler";
    EXPECT_EQ(tree().GetSelectedItem(), child);

    widget()->setFocus();
    QTest::keyClick(widget(), Qt::Key_Up);
    EXPECT_EQ(tree().GetSelectedItem(), root) << "keys the view leaves to the control move the selection";
    QTest::keyClick(widget(), Qt::Key_Return);
    EXPECT_EQ(view.m_notes.back(), std::make_pair(UINT(WM_KEYDOWN), HTREEITEM(nullptr)));
}

TEST_F(TreeViewTest, ANameWiderThanTheControlScrollsIntoSightWholeInsteadOfBeingCut)
{
    tree().Expand(root, TVE_EXPAND);
    QTreeWidget* control = widget();
    QTest::qWait(0);
    EXPECT_EQ(control->horizontalScrollBar()->maximum(), 0) << "short names need no scrolling";
    CRect shortLine;
    ASSERT_TRUE(tree().GetItemRect(child, shortLine, FALSE));
    EXPECT_GE(shortLine.right, control->viewport()->width()) << "the line still spans the control";

    const CString longName = "Collections of the month-end interval summary for every partition of the system";
    const HTREEITEM wide = tree().InsertItem(longName.GetString(), 1, 1, child);
    tree().Expand(child, TVE_EXPAND);
    QTreeWidgetItem* item = reinterpret_cast<QTreeWidgetItem*>(wide);
    const int textWidth = control->fontMetrics().horizontalAdvance(longName.Q());
    EXPECT_GT(textWidth, control->viewport()->width());
    ASSERT_TRUE(PumpUntil([&] { return control->horizontalScrollBar()->maximum() > 0; }));
    EXPECT_GE(control->columnWidth(0), textWidth) << "the column holds the whole name";
    EXPECT_GT(control->horizontalScrollBar()->maximum(), 0) << "the extent scrolls";

    // Scrolled to the right end, the end of the name is inside the viewport.
    control->horizontalScrollBar()->setValue(control->horizontalScrollBar()->maximum());
    QTest::qWait(0);
    const QRect shown = control->visualItemRect(item);
    EXPECT_LE(shown.right(), control->viewport()->width() + 2);
    EXPECT_GT(shown.right(), control->viewport()->width() - 40);

    // A wider control needs no scrolling again.
    parent.MoveWindow(0, 0, 1400, 400);
    view.MoveWindow(0, 0, 1300, 290);
    EXPECT_TRUE(PumpUntil([&] { return control->horizontalScrollBar()->maximum() == 0; }));
    EXPECT_GE(control->columnWidth(0), control->viewport()->width());
}
