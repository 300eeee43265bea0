// MDI frames: children in the client area in its three modes (standard windows, one tab
// strip, tab groups), activation and cycling, parked children, the tab context menu's
// allowed items and the close of a group's last window.
#include "CArchive.h"
#include "CDocTemplate.h"
#include "CMDIChildWndEx.h"
#include "CMDIFrameWndEx.h"
#include "CMFCMenuBar.h"
#include "CMenu.h"
#include "CToolBar.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RectPrinter.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

namespace
{
// What a query window needs to be opened again.
class DocumentState : public CObject
{
    DECLARE_SERIAL(DocumentState)
public:
    CString m_strQuery;
    int m_nRows = 0;
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring())
            archive << m_strQuery << m_nRows;
        else
            archive >> m_strQuery >> m_nRows;
    }
};
IMPLEMENT_SERIAL(DocumentState, CObject, 1)

// A child whose document is a query: the state keeps it as an object.
class QueryChild : public CMDIChildWndEx
{
public:
    CString m_strQuery;
    CString GetDocumentName(CObject** object) override
    {
        auto* state = new DocumentState;
        state->m_strQuery = m_strQuery;
        state->m_nRows = m_strQuery.GetLength();
        *object = state;
        return GetFrameText();
    }
};

class MenuFrame : public CMDIFrameWndEx
{
public:
    std::vector<DWORD> m_vecMenuItems;
    BOOL OnShowMDITabContextMenu(CPoint, DWORD allowedItems, BOOL) override
    {
        m_vecMenuItems.push_back(allowedItems);
        return TRUE;
    }
    // The saved state's windows come back as plain children named after the document.
    std::vector<CString> m_vecCreated;
    // The query each window's object brought back, empty for none.
    std::vector<CString> m_vecQueries;
    CMDIChildWndEx* CreateDocumentWindow(const char* name, CObject* object) override
    {
        m_vecCreated.emplace_back(name);
        auto* state = DYNAMIC_DOWNCAST(DocumentState, object);
        m_vecQueries.push_back(state ? state->m_strQuery + CString(QString::number(state->m_nRows)) : CString());
        auto* child = new CMDIChildWndEx;
        child->m_bDeleteWithWindow = TRUE;
        if (!child->Create(nullptr, name, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), this))
            return nullptr;
        return child;
    }
};

struct MdiTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "mdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0));
        frame.ShowWindow(SW_SHOW);
        frame.GetWidget()->resize(800, 600);
        QCoreApplication::processEvents();
        client = frame.GetMDIClientWnd();
        ASSERT_EQ(client, &frame.m_wndClientArea) << "the extended client area took over the MDI client";
        for (const char* title : {"One", "Two", "Three"})
        {
            auto* child = new CMDIChildWndEx;
            child->m_bDeleteWithWindow = TRUE;
            const int n = static_cast<int>(children.size());
            ASSERT_TRUE(child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                      CRect(10 + 30 * n, 10 + 20 * n, 310 + 30 * n, 210 + 20 * n), &frame));
            children.push_back(child);
        }
    }
    void TearDown() override { frame.DestroyWindow(); }

    // Loads the client area's state: the archive error's cause, none when it loaded.
    int LoadState(QByteArray bytes)
    {
        CArchive archive(bytes, CArchive::load);
        try
        {
            frame.m_wndClientArea.Serialize(archive);
        }
        catch (CArchiveException* e)
        {
            const int cause = e->m_cause;
            e->Delete();
            return cause;
        }
        return CArchiveException::none;
    }
    CRect RectOf(CWnd* window) const
    {
        CRect rect;
        window->GetWindowRect(rect);
        client->ScreenToClient(rect);
        return rect;
    }
    static std::vector<CString> Labels(const CMFCTabCtrl& tabs)
    {
        std::vector<CString> labels;
        for (int i = 0; i < tabs.GetTabsNum(); ++i)
        {
            CString label;
            tabs.GetTabLabel(i, label);
            labels.push_back(label);
        }
        return labels;
    }
    std::vector<std::vector<CString>> GroupLabels() const
    {
        std::vector<std::vector<CString>> groups;
        for (const CMFCTabCtrl* group : frame.m_wndClientArea.GetMDITabGroups())
            groups.push_back(Labels(*group));
        return groups;
    }
    std::vector<CString> Order() const
    {
        std::vector<CString> order;
        for (CMDIChildWnd* child : frame.m_wndClientArea.GetChildrenInTabOrder())
            order.push_back(child->GetFrameText());
        return order;
    }

    MenuFrame frame;
    CMDIClientWnd* client = nullptr;
    std::vector<CMDIChildWndEx*> children;
};

using Texts = std::vector<CString>;
} // namespace

TEST_F(MdiTest, ChildrenGoStandardToStripToGroupsAndBackWithoutLossOrReordering)
{
    std::vector<CRect> standard;
    for (CMDIChildWndEx* child : children)
        standard.push_back(RectOf(child));
    EXPECT_EQ(frame.MDIGetActive(), children[2]) << "the newest child is active";

    frame.EnableMDITabs(TRUE);
    CMFCTabCtrl& strip = frame.m_wndClientArea.GetMDITabs();
    EXPECT_EQ(Labels(strip), (Texts{"One", "Two", "Three"}));
    EXPECT_EQ(strip.GetActiveTab(), 2);
    const CRect stripRect = RectOf(&strip);
    CRect area;
    client->GetClientRect(area);
    // The client rectangle leaves out the strip: it starts below it, and a window filling
    // it ends at the client window's foot.
    EXPECT_EQ(stripRect, CRect(0, -strip.GetTabsHeight(), area.right, 0));
    EXPECT_EQ(area.bottom, client->GetWidget()->height() - strip.GetTabsHeight());
    for (CMDIChildWndEx* child : children)
        EXPECT_EQ(RectOf(child), area) << "children fill below the strip";

    CMDITabInfo params;
    frame.EnableMDITabbedGroups(TRUE, params);
    EXPECT_FALSE(strip.IsWindowVisible());
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two", "Three"}}));
    // The group's tabs lie outside the client rectangle as the strip's did.
    CMFCTabCtrl* group = frame.m_wndClientArea.GetMDITabGroups().front();
    client->GetClientRect(area);
    EXPECT_EQ(RectOf(group), CRect(0, -group->GetTabsHeight(), area.right, 0));
    EXPECT_EQ(area.bottom, client->GetWidget()->height() - group->GetTabsHeight());
    for (CMDIChildWndEx* child : children)
        EXPECT_EQ(RectOf(child), area);

    frame.EnableMDITabbedGroups(FALSE, params);
    EXPECT_TRUE(GroupLabels().empty());
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(RectOf(children[i]), standard[i]) << "child " << i << " got its standard rectangle back";
    EXPECT_EQ(Order(), (Texts{"One", "Two", "Three"}));
    EXPECT_EQ(frame.MDIGetActive(), children[2]);
}

TEST_F(MdiTest, AStripAtTheBottomLeavesTheClientRectangleAboveIt)
{
    frame.EnableMDITabs(TRUE, TRUE, CMFCTabCtrl::LOCATION_BOTTOM);
    CMFCTabCtrl& strip = frame.m_wndClientArea.GetMDITabs();
    CRect area;
    client->GetClientRect(area);
    EXPECT_EQ(area, CRect(0, 0, client->GetWidget()->width(), client->GetWidget()->height() - strip.GetTabsHeight()));
    EXPECT_EQ(RectOf(&strip), CRect(0, area.bottom, area.right, area.bottom + strip.GetTabsHeight()));
    for (CMDIChildWndEx* child : children)
        EXPECT_EQ(RectOf(child), area);
    frame.EnableMDITabs(FALSE);
    client->GetClientRect(area);
    EXPECT_EQ(area.Height(), client->GetWidget()->height()) << "standard windows have the whole client";
}

TEST_F(MdiTest, ANewVerticalGroupHalvesTheActiveGroupAndMovesComeBack)
{
    frame.EnableMDITabbedGroups(TRUE, CMDITabInfo());
    const CMFCTabCtrl* first = frame.m_wndClientArea.GetMDITabGroups().front();
    const int width = RectOf(const_cast<CMFCTabCtrl*>(first)).Width();

    frame.MDITabNewGroup(TRUE);
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two"}, {"Three"}}));
    EXPECT_EQ(frame.m_wndClientArea.GetGroupAlignment(), GROUP_VERT_ALIGN);
    const CMFCTabCtrl* second = frame.m_wndClientArea.GetMDITabGroups().back();
    const CRect left = RectOf(const_cast<CMFCTabCtrl*>(first));
    const CRect right = RectOf(const_cast<CMFCTabCtrl*>(second));
    EXPECT_NEAR(left.Width(), width / 2, frame.m_wndClientArea.m_nResizeMargin + 1);
    EXPECT_NEAR(right.Width(), width / 2, 1);
    EXPECT_GE(right.left, left.right);
    EXPECT_EQ(RectOf(children[2]).left, right.left) << "the moved window lies in its new group";
    EXPECT_EQ(frame.MDIGetActive(), children[2]);

    // Horizontal is refused once the groups are vertical: the direction stays.
    children[0]->MDIActivate();
    frame.MDITabNewGroup(FALSE);
    EXPECT_EQ(frame.m_wndClientArea.GetGroupAlignment(), GROUP_VERT_ALIGN);
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"Two"}, {"One"}, {"Three"}}));
    frame.MDITabMoveToNextGroup(FALSE);
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"Two", "One"}, {"Three"}})) << "the emptied group went";

    children[1]->MDIActivate();
    frame.MDITabMoveToNextGroup(TRUE);
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One"}, {"Three", "Two"}}));
    frame.MDITabMoveToNextGroup(FALSE);
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two"}, {"Three"}}));
    EXPECT_EQ(Order(), (Texts{"One", "Two", "Three"}));

    // Cycling walks the tab order across the groups and wraps.
    frame.MDINext();
    EXPECT_EQ(frame.MDIGetActive(), children[2]);
    frame.MDINext();
    EXPECT_EQ(frame.MDIGetActive(), children[0]);
}

TEST_F(MdiTest, DraggingTheEdgeBetweenGroupsSharesTheirRoomDownToAMinimum)
{
    frame.EnableMDITabbedGroups(TRUE, CMDITabInfo());
    frame.MDITabNewGroup(TRUE);
    auto* first = frame.m_wndClientArea.GetMDITabGroups().front();
    auto* second = frame.m_wndClientArea.GetMDITabGroups().back();
    const CRect left = RectOf(first);
    const CRect right = RectOf(second);
    QWidget* area = client->GetWidget();
    const int y = left.CenterPoint().y + 40;
    EXPECT_EQ(frame.m_wndClientArea.GroupEdgeAt(CPoint(left.right, y)), first);
    EXPECT_EQ(frame.m_wndClientArea.GroupEdgeAt(CPoint(left.right - 5, y)), nullptr);

    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(left.right, y));
    QTest::mouseMove(area, QPoint(left.right + 60, y));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(left.right + 60, y));
    EXPECT_EQ(RectOf(first).Width(), left.Width() + 60);
    EXPECT_EQ(RectOf(second).left, right.left + 60);
    EXPECT_EQ(RectOf(second).right, right.right) << "the two share their room";
    EXPECT_EQ(RectOf(children[0]).Width(), left.Width() + 60) << "the group's windows follow";
    EXPECT_EQ(RectOf(children[2]).left, right.left + 60);

    // Dragged past the far side, the other group keeps its minimum.
    const CRect moved = RectOf(first);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(moved.right, y));
    QTest::mouseMove(area, QPoint(area->width() + 200, y));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(area->width() + 200, y));
    EXPECT_EQ(RectOf(second).Width(), CMDIClientAreaWnd::kMinGroupExtent);
    EXPECT_EQ(RectOf(second).right, right.right);

    // A press elsewhere drags nothing.
    const CRect before = RectOf(first);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(before.right - 20, y));
    QTest::mouseMove(area, QPoint(before.right - 120, y));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(before.right - 120, y));
    EXPECT_EQ(RectOf(first), before);
}

TEST_F(MdiTest, TheClientAreasStateBringsBackItsGroupsWindowsAndActiveWindow)
{
    frame.EnableMDITabbedGroups(TRUE, CMDITabInfo());
    frame.MDITabNewGroup(TRUE);
    children[0]->MDIActivate();
    const int firstWidth = RectOf(frame.m_wndClientArea.GetMDITabGroups().front()).Width();
    QByteArray saved;
    {
        CArchive archive(saved, CArchive::store);
        frame.m_wndClientArea.Serialize(archive);
    }
    ASSERT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two"}, {"Three"}}));

    for (int cut : {0, 10, static_cast<int>(saved.size()) / 2, static_cast<int>(saved.size()) - 1})
    {
        EXPECT_NE(LoadState(saved.left(cut)), CArchiveException::none) << cut;
        EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two"}, {"Three"}})) << "nothing changed at " << cut;
    }
    EXPECT_TRUE(frame.m_vecCreated.empty());

    frame.EnableMDITabbedGroups(FALSE, CMDITabInfo());
    CArchive archive(saved, CArchive::load);
    frame.m_wndClientArea.Serialize(archive);
    EXPECT_EQ(frame.m_vecCreated, (Texts{"One", "Two", "Three"})) << "every window made again, in order";
    EXPECT_TRUE(frame.m_wndClientArea.IsMDITabbedGroup());
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two"}, {"Three"}}));
    EXPECT_EQ(frame.m_wndClientArea.GetGroupAlignment(), GROUP_VERT_ALIGN);
    EXPECT_NEAR(RectOf(frame.m_wndClientArea.GetMDITabGroups().front()).Width(), firstWidth, 1);
    ASSERT_NE(frame.MDIGetActive(), nullptr);
    EXPECT_EQ(frame.MDIGetActive()->GetFrameText(), CString("One"));
    EXPECT_EQ(frame.m_wndClientArea.GetMDIChildren().size(), 3u) << "the old windows went";

    // A strip comes back as a strip, in its order.
    frame.EnableMDITabs(TRUE);
    QByteArray strip;
    {
        CArchive store(strip, CArchive::store);
        frame.m_wndClientArea.Serialize(store);
    }
    frame.EnableMDITabs(FALSE);
    CArchive load(strip, CArchive::load);
    frame.m_wndClientArea.Serialize(load);
    EXPECT_TRUE(frame.m_wndClientArea.AreMDITabs());
    EXPECT_EQ(Labels(frame.m_wndClientArea.GetMDITabs()), (Texts{"One", "Two", "Three"}));
}

TEST_F(MdiTest, AParkedChildKeepsItsTabAndItsPlace)
{
    frame.EnableMDITabs(TRUE);
    children[1]->MoveWindow(kParkedPosition, kParkedPosition, 300, 200);
    frame.m_wndClientArea.UpdateTabs();
    EXPECT_EQ(frame.m_wndClientArea.GetMDITabs().GetTabsNum(), 3);
    frame.GetWidget()->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(RectOf(children[1]).TopLeft(), CPoint(kParkedPosition, kParkedPosition));
    EXPECT_EQ(frame.m_wndClientArea.GetMDITabs().GetTabsNum(), 3);

    // A renamed child's tab follows on the posted tab update; a hidden one loses its tab.
    children[0]->SetWindowText("First");
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            CString label;
            frame.m_wndClientArea.GetMDITabs().GetTabLabel(0, label);
            return label == CString("First");
        }));
    children[0]->ShowWindow(SW_HIDE);
    frame.m_wndClientArea.UpdateTabs();
    EXPECT_EQ(Labels(frame.m_wndClientArea.GetMDITabs()), (Texts{"Two", "Three"}));
}

TEST_F(MdiTest, AWindowOpenedInStripModeGetsTheLastTabAndBecomesActive)
{
    frame.EnableMDITabs(TRUE);
    auto* child = new CMDIChildWndEx;
    child->m_bDeleteWithWindow = TRUE;
    ASSERT_TRUE(
        child->Create(nullptr, "Four", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), &frame));
    CMFCTabCtrl& strip = frame.m_wndClientArea.GetMDITabs();
    EXPECT_EQ(Labels(strip), (Texts{"One", "Two", "Three", "Four"}));
    EXPECT_EQ(strip.GetActiveTab(), 3);
    EXPECT_EQ(frame.MDIGetActive(), child);
    // A click on a tab activates its window.
    CRect first;
    ASSERT_TRUE(strip.GetTabRect(0, first));
    QTest::mouseClick(strip.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(first.left + 3, first.top + 3));
    EXPECT_EQ(frame.MDIGetActive(), children[0]);
    children.push_back(child);
}

TEST_F(MdiTest, AChildMadeHiddenGetsItsTabAsSoonAsItShowsAndLosesItWhenHidden)
{
    for (const BOOL groups : {FALSE, TRUE})
    {
        frame.EnableMDITabs(FALSE);
        groups ? frame.EnableMDITabbedGroups(TRUE, CMDITabInfo()) : frame.EnableMDITabs(TRUE);
        auto* child = new CMDIChildWndEx;
        child->m_bDeleteWithWindow = TRUE;
        ASSERT_TRUE(child->Create(nullptr, "Late", WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), &frame));
        const auto tabbed = [&]
        {
            const CMFCTabCtrl* group = frame.m_wndClientArea.FindTabGroup(child->GetSafeHwnd());
            return groups ? group != nullptr : frame.m_wndClientArea.GetMDITabs().GetTabFromHwnd(child->GetSafeHwnd()) >= 0;
        };
        EXPECT_FALSE(tabbed()) << groups;
        // No other child updates the tabs in between.
        child->ShowWindow(SW_SHOW);
        EXPECT_TRUE(tabbed()) << groups;
        EXPECT_EQ(Order().back(), CString("Late")) << groups;
        child->ShowWindow(SW_HIDE);
        EXPECT_FALSE(tabbed()) << groups;
        child->DestroyWindow();
    }
}

TEST_F(MdiTest, ARightClickOnAGroupTabOffersTheAllowedItems)
{
    frame.EnableMDITabbedGroups(TRUE, CMDITabInfo());
    frame.MDITabNewGroup(TRUE);
    children[0]->MDIActivate();
    CMFCTabCtrl* first = frame.m_wndClientArea.GetMDITabGroups().front();
    CRect tab;
    ASSERT_TRUE(first->GetTabRect(1, tab));
    const QPoint local(tab.left + 3, tab.top + 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, local, first->GetWidget()->mapToGlobal(local));
    QApplication::sendEvent(first->GetWidget(), &click);
    ASSERT_EQ(frame.m_vecMenuItems.size(), 1u);
    EXPECT_EQ(frame.m_vecMenuItems[0], AFX_MDI_CREATE_VERT_GROUP | AFX_MDI_CAN_MOVE_NEXT);
    EXPECT_EQ(frame.MDIGetActive(), children[1]) << "the clicked tab became active";

    frame.MDITabMoveToNextGroup(TRUE);
    CMFCTabCtrl* second = frame.m_wndClientArea.GetMDITabGroups().back();
    ASSERT_TRUE(second->GetTabRect(0, tab));
    const QPoint there(tab.left + 3, tab.top + 3);
    QContextMenuEvent again(QContextMenuEvent::Mouse, there, second->GetWidget()->mapToGlobal(there));
    QApplication::sendEvent(second->GetWidget(), &again);
    ASSERT_EQ(frame.m_vecMenuItems.size(), 2u);
    EXPECT_EQ(frame.m_vecMenuItems[1], AFX_MDI_CREATE_VERT_GROUP | AFX_MDI_CAN_MOVE_PREV);
}

TEST_F(MdiTest, ClosingTheLastWindowOfTheActiveGroupActivatesTheNextGroupsTab)
{
    frame.EnableMDITabbedGroups(TRUE, CMDITabInfo());
    frame.MDITabNewGroup(TRUE); // One Two | Three
    ASSERT_EQ(frame.MDIGetActive(), children[2]);
    CMFCTabCtrl* first = frame.m_wndClientArea.GetMDITabGroups().front();
    first->SetActiveTab(1);
    ASSERT_EQ(frame.MDIGetActive(), children[1]) << "a tab activated in a group activates its window";
    children[2]->MDIActivate();
    children[2]->SendMessage(WM_CLOSE);
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two"}}));
    EXPECT_EQ(frame.MDIGetActive(), children[1]) << "the active tab of the next group (wrapping to the first)";
    children.pop_back();
}

TEST_F(MdiTest, StandardModeMaximisesAndRestoresTheActiveChild)
{
    const CRect before = RectOf(children[1]);
    frame.MDIMaximize(children[1]);
    BOOL maximized = FALSE;
    EXPECT_EQ(frame.MDIGetActive(&maximized), children[1]);
    EXPECT_TRUE(maximized);
    CRect area;
    client->GetClientRect(area);
    EXPECT_EQ(RectOf(children[1]), area);
    EXPECT_TRUE(children[1]->IsZoomed());
    frame.MDIRestore(children[1]);
    EXPECT_EQ(RectOf(children[1]), before);
    frame.MDIGetActive(&maximized);
    EXPECT_FALSE(maximized);
}

TEST_F(MdiTest, TheMdiClientLiesBetweenTheFramesBars)
{
    CToolBar toolbar;
    ASSERT_TRUE(toolbar.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), &frame, 0xE800));
    frame.RecalcLayout();
    CRect bar;
    toolbar.GetWindowRect(bar);
    CRect mdi;
    client->GetWindowRect(mdi);
    EXPECT_EQ(mdi.top, bar.bottom);
    toolbar.DestroyWindow();
}

TEST_F(MdiTest, TheMenuBarFollowsTheActiveChildsTemplateAndResetsToTheResourceMenus)
{
    QString error;
    ASSERT_TRUE(
        resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    CMenu frameMenu;
    ASSERT_TRUE(frameMenu.LoadMenu(IDR_SAMPLE_FRAME));
    frame.SetMenu(&frameMenu);
    CMFCMenuBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    frame.m_Impl.SetMenuBar(&bar);
    EXPECT_EQ(frame.GetMenu(), nullptr);
    ASSERT_EQ(bar.GetCount(), 1);
    EXPECT_EQ(bar.GetItemText(0), CString("&File"));
    const UINT defaultHash = CMFCMenuBar::MenuHash(bar.GetDefaultMenu());

    CMultiDocTemplate sheets(IDR_SAMPLE_MENU, nullptr, RUNTIME_CLASS(CMDIChildWndEx), nullptr);
    ASSERT_NE(sheets.m_hMenuShared, nullptr);
    auto* child = new CMDIChildWndEx;
    child->m_bDeleteWithWindow = TRUE;
    CCreateContext context;
    context.m_pNewDocTemplate = &sheets;
    ASSERT_TRUE(child->LoadFrame(IDR_SAMPLE_MENU, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, &frame, &context));
    EXPECT_EQ(frame.MDIGetActive(), child);
    ASSERT_EQ(bar.GetCount(), 2) << "the template's shared menu";
    EXPECT_EQ(bar.GetItemText(1), CString("&Edit"));
    EXPECT_NE(CMFCMenuBar::MenuHash(bar.GetHMenu()), defaultHash);

    children[0]->MDIActivate();
    EXPECT_EQ(bar.GetCount(), 1) << "a child without a template shows the default menu";
    child->MDIActivate();
    EXPECT_EQ(bar.GetCount(), 2);
    EXPECT_TRUE(bar.RestoreOriginalState());
    EXPECT_EQ(bar.GetHMenu(), bar.GetDefaultMenu());
    EXPECT_EQ(bar.GetCount(), 1);

    // The bar takes a row above the client area.
    CRect row;
    bar.GetWindowRect(row);
    CRect mdi;
    client->GetWindowRect(mdi);
    EXPECT_EQ(mdi.top, row.bottom);
    frame.DestroyWindow();
    resources::UnloadResourceLibrary();
}

TEST_F(MdiTest, TheStateKeepsTheObjectsOfEachGroupsWindows)
{
    for (const char* query : {"SELECT 1", "SELECT 22"})
    {
        auto* child = new QueryChild;
        child->m_bDeleteWithWindow = TRUE;
        child->m_strQuery = query;
        ASSERT_TRUE(
            child->Create(nullptr, query, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), &frame));
    }
    frame.EnableMDITabbedGroups(TRUE, CMDITabInfo());
    frame.MDITabNewGroup(TRUE);
    ASSERT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two", "Three", "SELECT 1"}, {"SELECT 22"}}));
    QByteArray saved;
    {
        CArchive archive(saved, CArchive::store);
        frame.m_wndClientArea.Serialize(archive);
    }
    for (int cut = 0; cut < saved.size(); ++cut)
        ASSERT_EQ(LoadState(saved.left(cut)), CArchiveException::endOfFile) << cut;
    ASSERT_TRUE(frame.m_vecCreated.empty());

    ASSERT_EQ(LoadState(saved), CArchiveException::none);
    EXPECT_EQ(frame.m_vecCreated, (Texts{"One", "Two", "Three", "SELECT 1", "SELECT 22"}));
    EXPECT_EQ(frame.m_vecQueries, (Texts{"", "", "", "SELECT 18", "SELECT 229"})) << "each window its own object";
    EXPECT_EQ(GroupLabels(), (std::vector<Texts>{{"One", "Two", "Three", "SELECT 1"}, {"SELECT 22"}}));

    // A class the archive does not know is the archive's error, and nothing changes.
    QByteArray tampered = saved;
    const QByteArray name = QByteArray("D\0o\0c\0u\0m\0e\0n\0t\0", 16);
    const qsizetype at = tampered.indexOf(name);
    ASSERT_GE(at, 0);
    tampered[at] = 'X';
    EXPECT_EQ(LoadState(tampered), CArchiveException::badClass);
    EXPECT_EQ(frame.m_vecCreated.size(), 5u);
}

TEST_F(MdiTest, TheStripsDocumentsMenuListsTheWindowsAndActivatesTheChosenOne)
{
    frame.EnableMDITabs(TRUE, TRUE, CMFCTabCtrl::LOCATION_TOP, FALSE, CMFCTabCtrl::STYLE_3D_SCROLLED, TRUE);
    CMFCTabCtrl& strip = frame.m_wndClientArea.GetMDITabs();
    ASSERT_TRUE(strip.IsTabDocumentsMenu());
    const CRect button = strip.GetTabDocumentsMenuButtonRect();
    CRect client;
    strip.GetClientRect(client);
    ASSERT_FALSE(button.IsRectEmpty());
    EXPECT_EQ(button.right, client.right) << "at the row's right end";
    for (int i = 0; i < strip.GetTabsNum(); ++i)
    {
        CRect tab;
        ASSERT_TRUE(strip.GetTabRect(i, tab));
        EXPECT_LE(tab.right, button.left) << i;
    }
    ASSERT_EQ(frame.MDIGetActive(), children[2]);

    PopupItemStates states;
    ChooseFromNextPopup(CMFCTabCtrl::kFirstTabMenuCommand + 0, &states);
    QTest::mouseClick(strip.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(button.CenterPoint().x, button.CenterPoint().y));
    EXPECT_EQ(states.enabled.size(), 3u) << "one item per window";
    EXPECT_TRUE(states.checked[CMFCTabCtrl::kFirstTabMenuCommand + 2]) << "the active one checked";
    EXPECT_FALSE(states.checked[CMFCTabCtrl::kFirstTabMenuCommand + 0]);
    EXPECT_TRUE(PumpUntil([&] { return frame.MDIGetActive() == children[0]; }));
    EXPECT_EQ(strip.GetActiveTab(), 0);

    // Without the option there is no button.
    frame.EnableMDITabs(FALSE);
    frame.EnableMDITabs(TRUE);
    EXPECT_TRUE(frame.m_wndClientArea.GetMDITabs().GetTabDocumentsMenuButtonRect().IsRectEmpty());
}
