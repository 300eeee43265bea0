// Commands from popup menus routed active view -> document -> frame -> application,
// update handlers greying and checking menu items, and documents with their views.
#include "CCmdUI.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CEdit.h"
#include "CFormView.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "CView.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace
{
constexpr UINT ID_BOTH = 9601;       // view and frame handle it
constexpr UINT ID_FRAME_ONLY = 9602; // only the frame
constexpr UINT ID_DOC_ONLY = 9603;   // only the document
constexpr UINT ID_DISABLED = 9604;   // the frame's update handler disables it
constexpr UINT ID_UNHANDLED = 9605;  // nobody handles it
constexpr UINT ID_CHECKED = 9606;    // the view's update handler checks it

std::vector<std::string> g_calls;

class CRoutedDoc : public CDocument
{
    DECLARE_DYNCREATE(CRoutedDoc)
protected:
    void OnDocOnly() { g_calls.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRoutedDoc, CDocument)
BEGIN_MESSAGE_MAP(CRoutedDoc, CDocument)
ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
END_MESSAGE_MAP()

class CRoutedView : public CView
{
    DECLARE_DYNCREATE(CRoutedView)
public:
    std::vector<LPARAM> m_vecHints;
    int m_nBoth = 0;
    int m_nReactivations = 0;
    void OnUpdate(CView*, LPARAM hint, CObject*) override { m_vecHints.push_back(hint); }
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        if (activate && activated == this && deactivated == this)
            ++m_nReactivations;
    }

protected:
    void OnBoth()
    {
        ++m_nBoth;
        g_calls.push_back("view");
    }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    void OnChecked() {}
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRoutedView, CView)
BEGIN_MESSAGE_MAP(CRoutedView, CView)
ON_COMMAND(ID_BOTH, OnBoth)
ON_COMMAND(ID_CHECKED, OnChecked)
ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
END_MESSAGE_MAP()

class CRoutedFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CRoutedFrame)
protected:
    void OnBoth() { g_calls.push_back("frame"); }
    void OnFrameOnly() { g_calls.push_back("frame"); }
    void OnDisabled() { g_calls.push_back("disabled ran"); }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRoutedFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CRoutedFrame, CFrameWnd)
ON_COMMAND(ID_BOTH, OnBoth)
ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
ON_COMMAND(ID_DISABLED, OnDisabled)
ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
END_MESSAGE_MAP()

struct CommandRoutingTest : ::testing::Test
{
    void SetUp() override
    {
        g_calls.clear();
        document = dynamic_cast<CRoutedDoc*>(docTemplate.OpenDocumentFile(nullptr));
        ASSERT_NE(document, nullptr);
        POSITION position = document->GetFirstViewPosition();
        view = dynamic_cast<CRoutedView*>(document->GetNextView(position));
        ASSERT_NE(view, nullptr);
        frame = dynamic_cast<CRoutedFrame*>(view->GetParentFrame());
        ASSERT_NE(frame, nullptr);
        menu.CreatePopupMenu();
        for (UINT id : {ID_BOTH, ID_FRAME_ONLY, ID_DOC_ONLY, ID_DISABLED, ID_UNHANDLED, ID_CHECKED})
            menu.AppendMenu(MF_STRING, id, CString::Formatted("Command %u", id).GetString());
    }
    void TearDown() override
    {
        if (document)
            document->OnCloseDocument();
    }
    std::vector<std::string> Choose(UINT command, PopupItemStates& state)
    {
        g_calls.clear();
        ChooseFromNextPopup(command, &state);
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 100, 100, frame);
        platform::PumpEvents(nullptr, 50);
        return g_calls;
    }

    CMultiDocTemplate docTemplate{IDR_SAMPLE_MENU, RUNTIME_CLASS(CRoutedDoc), RUNTIME_CLASS(CRoutedFrame),
                                  RUNTIME_CLASS(CRoutedView)};
    CRoutedDoc* document = nullptr;
    CRoutedView* view = nullptr;
    CRoutedFrame* frame = nullptr;
    CMenu menu;
};
} // namespace

TEST_F(CommandRoutingTest, TemplateConnectsDocumentFrameAndView)
{
    EXPECT_EQ(view->GetDocument(), document);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetActiveDocument(), document);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(document->GetDocTemplate(), &docTemplate);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_THAT(view->m_vecHints, ::testing::ElementsAre(0)) << "the initial update";
}

TEST_F(CommandRoutingTest, PopupCommandsReachTheActiveViewFirstThenDocumentThenFrame)
{
    PopupItemStates state;
    EXPECT_THAT(Choose(ID_BOTH, state), ::testing::ElementsAre("view"));
    EXPECT_THAT(Choose(ID_DOC_ONLY, state), ::testing::ElementsAre("doc"));
    EXPECT_THAT(Choose(ID_FRAME_ONLY, state), ::testing::ElementsAre("frame"));
    frame->SetActiveView(nullptr);
    EXPECT_THAT(Choose(ID_BOTH, state), ::testing::ElementsAre("frame")) << "no active view: the frame's";
}

TEST_F(CommandRoutingTest, UpdateHandlersGreyAndCheckItemsBeforeThePopupShows)
{
    PopupItemStates state;
    EXPECT_TRUE(Choose(ID_DISABLED, state).empty()) << "a greyed item cannot be chosen";
    EXPECT_FALSE(state.enabled.at(ID_DISABLED));
    EXPECT_FALSE(state.enabled.at(ID_UNHANDLED)) << "a frame greys commands nobody handles";
    EXPECT_TRUE(state.enabled.at(ID_BOTH));
    EXPECT_TRUE(state.enabled.at(ID_DOC_ONLY));
    EXPECT_TRUE(state.checked.at(ID_CHECKED));
    EXPECT_EQ(menu.GetMenuState(ID_DISABLED, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(menu.GetMenuState(ID_CHECKED, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
}

TEST_F(CommandRoutingTest, ReturnCmdAnswersTheChoiceWithoutSendingIt)
{
    PopupItemStates state;
    ChooseFromNextPopup(ID_FRAME_ONLY, &state);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, frame), static_cast<BOOL>(ID_FRAME_ONLY));
    platform::PumpEvents(nullptr, 20);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CommandRoutingTest, UpdateAllViewsSkipsTheSender)
{
    CRoutedView second;
    ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST + 1));
    document->AddView(&second);
    document->UpdateAllViews(view, 7);
    EXPECT_THAT(second.m_vecHints, ::testing::ElementsAre(7));
    EXPECT_THAT(view->m_vecHints, ::testing::ElementsAre(0));
    document->UpdateAllViews(nullptr, 8);
    EXPECT_THAT(view->m_vecHints, ::testing::ElementsAre(0, 8));
    second.DestroyWindow();
    document->RemoveView(&second);
}

// A press in a view, or in a control inside it, makes that view the frame's active view
// before the press is handled, so the frame's commands reach it; a control pressed in keeps
// the focus. The active view pressed while the focus is outside it is activated again; a
// press in a window of its own (a popup) activates no view.
TEST_F(CommandRoutingTest, APressInAViewOrAControlInsideItMakesItTheActiveView)
{
    frame->MoveWindow(0, 0, 400, 300);
    view->MoveWindow(0, 0, 200, 250);
    CRoutedView second;
    ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 0, 400, 250), frame,
                              AFX_IDW_PANE_FIRST + 1));
    document->AddView(&second);
    CEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 40), view, 1001));
    CEdit outside;
    ASSERT_TRUE(outside.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 255, 150, 285), frame, 1002));
    frame->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->GetWidget(), 5000));
    ASSERT_TRUE(PumpUntil([&] { return second.GetWidget()->isVisible() && outside.GetWidget()->isVisible(); }, 5000));

    QTest::mouseClick(second.GetWidget(), Qt::RightButton, {}, QPoint(100, 150));
    EXPECT_EQ(frame->GetActiveView(), &second) << "any button activates";
    PopupItemStates state;
    EXPECT_THAT(Choose(ID_BOTH, state), ::testing::ElementsAre("view"));
    EXPECT_EQ(second.m_nBoth, 1);
    EXPECT_EQ(view->m_nBoth, 0);

    frame->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->GetWidget(), 5000));
    QTest::mouseClick(edit.GetWidget(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(QApplication::focusWidget(), edit.GetWidget()) << "the pressed control keeps the focus";
    EXPECT_EQ(view->m_nReactivations, 0);

    // The focus in the view's control: a press on the view itself is no new activation.
    QTest::mouseClick(view->GetWidget(), Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(view->m_nReactivations, 0);
    // The focus outside the views: the active view pressed is activated again and takes it.
    outside.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == outside.GetWidget(); }, 5000));
    EXPECT_EQ(frame->GetActiveView(), view) << "a control of the frame is no view";
    QTest::mouseClick(view->GetWidget(), Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(view->m_nReactivations, 1);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_TRUE(view->GetWidget()->hasFocus());

    // A top-level window parented on the second view is not inside it.
    auto* popup = new QWidget(second.GetWidget(), Qt::Tool);
    popup->setGeometry(500, 400, 80, 60);
    popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, 5000));
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(frame->GetActiveView(), view);

    delete popup;
    outside.DestroyWindow();
    edit.DestroyWindow();
    second.DestroyWindow();
    document->RemoveView(&second);
}

TEST(MenuTest, ResourceMenusKeepTheirItemsAndStates)
{
    QString error;
    ASSERT_TRUE(
        resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_SAMPLE_MENU));
    EXPECT_EQ(bar.GetMenuItemCount(), 2);
    EXPECT_EQ(bar.GetMenuItemID(0), static_cast<UINT>(-1));
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemID(0), ID_SAMPLE_OPEN);
    EXPECT_EQ(file->GetMenuItemID(2), 0u) << "separator";
    EXPECT_EQ(bar.GetMenuState(ID_SAMPLE_SAVE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(bar.GetMenuState(ID_SAMPLE_REFRESH, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED) << "found in a nested popup";
    bar.CheckMenuItem(ID_SAMPLE_REFRESH, MF_UNCHECKED);
    EXPECT_EQ(bar.GetMenuState(ID_SAMPLE_REFRESH, MF_BYCOMMAND) & MF_CHECKED, 0u);
    bar.EnableMenuItem(ID_SAMPLE_SAVE, MF_ENABLED);
    EXPECT_EQ(bar.GetMenuState(ID_SAMPLE_SAVE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    CString text;
    bar.GetMenuString(ID_SAMPLE_OPEN, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Open\tCtrl+O");
    EXPECT_TRUE(bar.DeleteMenu(ID_SAMPLE_DELETE, MF_BYCOMMAND));
    EXPECT_EQ(bar.GetSubMenu(1)->GetMenuItemCount(), 0);
    EXPECT_FALSE(bar.LoadMenu(1)) << "no such menu";
    resources::UnloadResourceLibrary();
}

TEST(MenuTest, DefaultItemsSurviveTheMoveIntoAnotherMenuAndMayBeSubmenus)
{
    CMenu group;
    group.CreatePopupMenu();
    group.AppendMenu(MF_STRING, 101, "first");
    group.AppendMenu(MF_STRING, 102, "second");
    group.SetMenuDefaultItem(1, TRUE);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, "plain");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&group), "group");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&group), "another");
    ASSERT_NE(menu.GetSubMenu(1), nullptr);
    EXPECT_EQ(menu.GetSubMenu(1)->GetMenuDefaultItem(MF_BYPOSITION), 1u) << "the group's default moved with it";
    EXPECT_EQ(menu.GetSubMenu(1)->GetMenuDefaultItem(0), 102u);
    EXPECT_EQ(menu.GetSubMenu(2)->GetMenuDefaultItem(0), static_cast<UINT>(-1)) << "the emptied source kept none";

    // The second of two submenus is the default, by its position.
    EXPECT_TRUE(menu.SetMenuDefaultItem(2, TRUE));
    EXPECT_EQ(menu.GetMenuDefaultItem(MF_BYPOSITION), 2u);
    menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, 99, "inserted");
    EXPECT_EQ(menu.GetMenuDefaultItem(MF_BYPOSITION), 3u) << "it stays with its submenu";
    EXPECT_TRUE(menu.SetMenuDefaultItem(100, FALSE));
    EXPECT_EQ(menu.GetMenuDefaultItem(MF_BYPOSITION), 1u);
    EXPECT_TRUE(menu.SetMenuDefaultItem(3, TRUE));
    EXPECT_TRUE(menu.DeleteMenu(3, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuDefaultItem(MF_BYPOSITION), static_cast<UINT>(-1)) << "a deleted submenu is no default";
}

TEST(MenuTest, APopupTallerThanTheScreenKeepsOneColumn)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (UINT id = 1; id <= 200; ++id)
        menu.AppendMenu(MF_STRING, id, CString::Formatted("item %u", id).GetString());
    menu.AppendMenu(MF_STRING, 201, "&Refresh\tF5");
    CFrameWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    // While the popup runs its own loop: the place of each item, then the popup closed.
    int columns = 0;
    bool taller = false;
    QTimer::singleShot(200,
                       [&]
                       {
                           auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!shown)
                               return;
                           std::set<int> lefts;
                           for (QAction* action : shown->actions())
                               lefts.insert(shown->actionGeometry(action).left());
                           columns = static_cast<int>(lefts.size());
                           taller = shown->actionGeometry(shown->actions().back()).bottom() >
                                    shown->screen()->geometry().height();
                           shown->close();
                       });
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, &frame);
    EXPECT_TRUE(taller) << "the items are more than the screen holds";
    EXPECT_EQ(columns, 1) << "every item stands in the first column";
    frame.DestroyWindow();
}

// The pointer moved from one open submenu's title to the next, as a user moves down a row
// menu: the first submenu closes, the second opens and the root stays open; a click on an
// item of the second chooses it, and keys choose in the third.
TEST(MenuTest, ThePointerMovedFromOneSubmenuToTheNextKeepsTheMenuOpenAndAClickThereChooses)
{
    CMenu menu;
    menu.CreatePopupMenu();
    CMenu sections[3];
    for (UINT section = 0; section < 3; ++section)
    {
        sections[section].CreatePopupMenu();
        for (UINT id = 1; id <= 4; ++id)
            sections[section].AppendMenu(MF_STRING, 100 * (section + 1) + id,
                                         CString::Formatted("item %u", id).GetString());
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&sections[section]),
                        CString::Formatted("Section %u", section).GetString());
    }
    // Not a frame, which would grey the items nobody handles.
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    std::vector<std::string> steps;
    QTimer::singleShot(100,
                       [&]
                       {
                           auto* root = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!root)
                               return;
                           const auto openedSubmenu = [&](int index)
                           {
                               QAction* title = root->actions()[index];
                               QTest::mouseMove(root, root->actionGeometry(title).center());
                               return PumpUntil([&] { return title->menu()->isVisible(); }, 3000);
                           };
                           steps.push_back(openedSubmenu(0) ? "first" : "first closed");
                           // Slowly down the root's titles to the next section.
                           steps.push_back(openedSubmenu(1) ? "second" : "second closed");
                           steps.push_back(root->isVisible() ? "root" : "root closed");
                           steps.push_back(root->actions()[0]->menu()->isVisible() ? "first shown" : "first hidden");
                           QMenu* second = root->actions()[1]->menu();
                           QAction* item = second->actions()[2];
                           QTest::mouseMove(second, second->actionGeometry(item).center());
                           QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier,
                                             second->actionGeometry(item).center());
                           // A click that chose nothing leaves the menu open: the test ends it.
                           if (!PumpUntil([&] { return !root->isVisible(); }, 3000))
                               root->hide();
                       });
    const BOOL chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 10, 10, &owner);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "root", "first hidden"}));
    EXPECT_EQ(chosen, 203);
    // The same by keys, in the third submenu, for a child window of the owner.
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 150), &owner, 1001));
    ChooseFromNextPopup(304);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 10, 10, &child), 304);
    owner.DestroyWindow();
}

namespace
{
class CSampleFormView : public CFormView
{
    DECLARE_DYNCREATE(CSampleFormView)
public:
    CSampleFormView() : CFormView(IDD_SAMPLE_PAGE1) {}
    CString m_strValue = "from the document";

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_PAGE_VALUE, m_strValue); }
};
IMPLEMENT_DYNCREATE(CSampleFormView, CFormView)
} // namespace

TEST(FormViewTest, FormViewsShowTheirTemplateAndExchangeDataAtTheInitialUpdate)
{
    QString error;
    ASSERT_TRUE(
        resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    CMultiDocTemplate forms(IDR_SAMPLE_MENU, RUNTIME_CLASS(CRoutedDoc), RUNTIME_CLASS(CRoutedFrame),
                            RUNTIME_CLASS(CSampleFormView));
    CDocument* document = forms.OpenDocumentFile(nullptr);
    ASSERT_NE(document, nullptr);
    POSITION position = document->GetFirstViewPosition();
    auto* view = dynamic_cast<CSampleFormView*>(document->GetNextView(position));
    ASSERT_NE(view, nullptr);
    CWnd* edit = view->GetDlgItem(IDC_PAGE_VALUE);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetWindowClassName(), "Edit");
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "from the document");
    edit->SetWindowText("edited");
    EXPECT_TRUE(view->UpdateData(TRUE));
    EXPECT_EQ(view->m_strValue, "edited");
    document->OnCloseDocument();
    resources::UnloadResourceLibrary();
}
