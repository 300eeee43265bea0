// The call-stack list's program command against a simulated host: a program that exists
// opens the object sheet (a registered double); a missing one says so.
#include "HostTestSupport.h"
#include "ListHostWindow.h"

#include "ListCommandIds.h"
#include "PopupChooser.h"
#include "ResourceLibrary.h"
#include "SheetFactories.h"
#include "VantrelErrorSheet.h"
#include "VirtualListCtrl.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtTest/QTest>

namespace
{
class CallStackCommandTest : public HostResourceSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(m_list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &m_host, 2348));
        m_list.Init(&m_host);
        m_list.m_nListKind = 2;
        m_list.SetSystem(kSystem);
        for (const char* heading : {"Level", "Program", "Statement", "Procedure", "Module"})
            m_list.InsertColumn(m_list.CListCtrl::GetColumnCount(), heading, LVCFMT_LEFT, 90);
        for (const char* program : {"QSYS/NOSUCHPGM", "QSYS/QUSRJOBI"})
        {
            const int row = m_list.InsertItem(m_list.GetItemCount(), "1");
            m_list.SetItemText(row, 1, program);
        }
        RegisterTypedSheetFactory("CVantrelObjectPropertiesSheet",
                                  [this](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                                  {
                                      m_vecRequests.push_back(request);
                                      return new CVantrelErrorSheet(request.m_strLibrary + "/" + request.m_strObject,
                                                                    request.m_strObjectType, 0, owner,
                                                                    request.m_strSystem, CString(), "Object");
                                  });
    }
    void TearDown() override
    {
        RegisterTypedSheetFactory("CVantrelObjectPropertiesSheet", {});
        if (m_host.GetSafeHwnd())
            m_host.DestroyWindow();
        HostSuite::TearDown();
    }
    // A real right click on the row, and the command picked from the menu it opens.
    void RunFromMenu(int row, UINT command)
    {
        m_list.SetItemState(-1, 0, LVIS_SELECTED);
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        auto* view = dynamic_cast<ListCtrlView*>(m_list.GetWidget());
        QWidget* viewport = view->viewport();
        const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
        QWidget* top = viewport->window();
        ChooseFromNextPopup(command);
        QCursor::setPos(viewport->mapToGlobal(at));
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, viewport->mapTo(top, at));
        QCoreApplication::processEvents();
    }
    bool HostShown(const CString& text) const
    {
        return std::find(m_host.m_vecTexts.begin(), m_host.m_vecTexts.end(), text) != m_host.m_vecTexts.end() ||
               m_window->WasShown(text);
    }

    ListHostWindow m_host;
    CVirtualListCtrl m_list;
    std::vector<SheetRequest> m_vecRequests;
};
} // namespace

TEST_F(CallStackCommandTest, AnExistingProgramOpensItsSheetAndAMissingOneIsReported)
{
    RunFromMenu(0, ID_LIST_CALL_STACK_PROGRAM);
    EXPECT_TRUE(m_vecRequests.empty()) << "no sheet for a program the host does not have";
    EXPECT_TRUE(HostShown("The selected program does not exist on the system."));

    RunFromMenu(1, ID_LIST_CALL_STACK_PROGRAM);
    ASSERT_EQ(m_vecRequests.size(), 1u);
    EXPECT_EQ(m_vecRequests[0].m_strSystem, kSystem);
    EXPECT_EQ(m_vecRequests[0].m_strObjectType, "*PGM");
    EXPECT_EQ(m_vecRequests[0].m_strLibrary, "QSYS");
    EXPECT_EQ(m_vecRequests[0].m_strObject, "QUSRJOBI");
    ASSERT_EQ(m_list.m_mapSheets.size(), 1u) << "the list keeps the sheet it opened";
    CWnd* sheet = CWnd::FromHandle(m_list.m_mapSheets.begin()->first);
    ASSERT_TRUE(sheet && sheet->IsWindowVisible());
    sheet->DestroyWindow();
}
