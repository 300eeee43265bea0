// The explorer list's own texts say what it holds, on the real main window and the demo
// host: once a load has ended its range text counts its rows, and a dialog that a row's
// menu holds open over it leaves its rows in sight with that text, not a running query.
#include "ComponentWindowUserPath.h"

#include "FoldersResourceIds.h"
#include "JobWait.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "UiIds.h"
#include "VantrelListView.h"
#include "VantrelTransferCollectionDlg.h"
#include "VantrelTreeView.h"

#include <string>

namespace
{
constexpr int kListTextsComponent = 1;

class ListTextsUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    ListTextsUserPathTest() : ComponentWindowUserPath(kListTextsComponent) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        CFolderCollection::FreeMenuCache();
    }

    // "first - last of count" for the rows the list window holds.
    static std::string RangeOf(int rows) { return "1 - " + std::to_string(rows) + " of " + std::to_string(rows); }
    std::string ListRange() { return m_list->GetPaneText(ID_INDICATOR_LINE_POS).ToStdString(); }
    std::string FrameRange() { return m_window->GetPaneText3().ToStdString(); }
    // What the list paints over its rows when its window paints now; "" when only rows.
    std::string Painted()
    {
        ListRowMouse::Table(m_list->GetListCtrl())->viewport()->repaint();
        return m_list->GetLastStatusMessage().ToStdString();
    }
    // The list's row whose first text is the name, once the list is idle; -1 when none came.
    int ListedRow(const CString& name)
    {
        int row = -1;
        PumpUntil(
            [&]
            {
                if (m_list->IsBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (CFolder::IsValidFolder(shown[i]) && shown[i]->GetValue(0) == name)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000);
        return row;
    }
};
} // namespace

TEST_F(ListTextsUserPathTest, TheRangeTextCountsTheRowsOnceEachLoadHasEnded)
{
    // The window as it opens, before anything resizes it: the root's rows are its first load.
    int rootRows = 0;
    std::string rootRange, rootFrameRange;
    LaunchComponentWindow(
        [&]
        {
            ASSERT_TRUE(PumpUntil(
                [&] { return !m_list->IsBusy() && !m_list->GetFolderArray().empty(); }, 30000));
            rootRows = m_list->GetListCtrl().GetItemCount();
            rootRange = ListRange();
            rootFrameRange = FrameRange();
        });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(rootRange, RangeOf(rootRows)) << "the root's list of " << rootRows << " rows";
    EXPECT_EQ(rootFrameRange, RangeOf(rootRows));

    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Libraries"});
    Open({root, "Libraries", "Mixedlib"});
    if (HasFatalFailure())
        return;
    ASSERT_GE(ListedRow("VKM1676"), 0) << Logged().right(2000).toStdString();
    const int rows = m_list->GetListCtrl().GetItemCount();
    ASSERT_EQ(rows, static_cast<int>(m_list->GetFolderArray().size()));
    EXPECT_TRUE(PumpUntil([&] { return ListRange() == RangeOf(rows); }, 10000)) << ListRange();
    EXPECT_EQ(FrameRange(), RangeOf(rows));
}

TEST_F(ListTextsUserPathTest, ADialogFromARowsMenuLeavesTheRowsAndTheirCountInSight)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Libraries"});
    Open({root, "Libraries", "Mixedlib"});
    if (HasFatalFailure())
        return;
    const int row = ListedRow("VKM1676");
    ASSERT_GE(row, 0) << Logged().right(2000).toStdString();
    const int rows = m_list->GetListCtrl().GetItemCount();
    ASSERT_TRUE(PumpUntil([&] { return ListRange() == RangeOf(rows); }, 10000)) << ListRange();
    EXPECT_EQ(Painted(), "");

    // Save collection... from the row's menu holds its dialog open over the list.
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    std::string during, rangeDuring, frameDuring;
    bool busyDuring = false;
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_COLLECTION_SAVE, &states);
    const bool shown = AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg&)
        {
            busyDuring = m_list->IsBusy() != FALSE;
            during = Painted();
            rangeDuring = ListRange();
            frameDuring = FrameRange();
        },
        [&] { RightClickRow(row); });
    ASSERT_TRUE(shown) << "the row's menu opened the save dialog\n" << Logged().right(2000).toStdString();
    // The command holds the list while its dialog is up; no statement runs.
    EXPECT_TRUE(busyDuring);
    EXPECT_EQ(during, "") << "over " << rows << " rows";
    EXPECT_EQ(rangeDuring, RangeOf(rows));
    EXPECT_EQ(frameDuring, RangeOf(rows));

    // Cancel closed it: the list is its own again and still says what it holds.
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsBusy(); }, 10000));
    EXPECT_EQ(m_list->GetListCtrl().GetItemCount(), rows);
    EXPECT_EQ(Painted(), "");
    EXPECT_EQ(ListRange(), RangeOf(rows));
    EXPECT_EQ(FrameRange(), RangeOf(rows));
}
