// The resizer on a dialog of the sample resource library: controls follow their
// fractions when the dialog is resized, within the minimum and maximum client sizes.
#include "CComboBox.h"
#include "CDC.h"
#include "CEdit.h"
#include "ResizerTestSupport.h"
#include "VantrelPreferences.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <functional>

#include <map>

struct ResizerDialogTest : ResizerFixture
{
};

TEST_F(ResizerDialogTest, ControlsFollowTheirFractions)
{
    CResizedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    Show(dialog);
    EXPECT_TRUE(dialog.HasMissingControl()) << "4711 is not in the template";
    EXPECT_EQ(dialog.FindControlEntry(4711), nullptr);
    EXPECT_EQ(dialog.m_vecControls.size(), 6u);
    Laid(dialog);

    const UINT ids[] = {IDC_SAMPLE_NAME, IDC_SAMPLE_NOTES, IDC_SAMPLE_KIND, IDC_SAMPLE_LIST, IDOK,
                        IDCANCEL,        IDC_SAMPLE_LABEL};
    std::map<UINT, CRect> before;
    for (UINT id : ids)
        before[id] = ControlRect(dialog, id);
    CRect client;
    dialog.GetClientRect(&client);

    const int layouts = dialog.m_nLayouts;
    Grow(dialog, 100, 60);
    EXPECT_GT(dialog.m_nLayouts, layouts) << "WM_SIZE lays the controls out";
    CRect grown;
    dialog.GetClientRect(&grown);
    ASSERT_EQ(grown.Width(), client.Width() + 100);
    ASSERT_EQ(grown.Height(), client.Height() + 60);

    auto moved = [&](UINT id, int l, int t, int r, int b)
    {
        const CRect& old = before[id];
        return CRect(old.left + l, old.top + t, old.right + r, old.bottom + b);
    };
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_NAME), moved(IDC_SAMPLE_NAME, 2, 0, 4, 0));
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_NOTES), moved(IDC_SAMPLE_NOTES, 0, 0, 100, 30));
    // The combo box moves down by half the growth and keeps its height.
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_KIND), moved(IDC_SAMPLE_KIND, 0, 30, 50, 30));
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_LIST), moved(IDC_SAMPLE_LIST, 0, 30, 100, 60));
    EXPECT_EQ(ControlRect(dialog, IDOK), moved(IDOK, 100, 60, 100, 60));
    EXPECT_EQ(ControlRect(dialog, IDCANCEL), moved(IDCANCEL, 100, 60, 100, 60));
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_LABEL), before[IDC_SAMPLE_LABEL]) << "not registered";

    // Shrinking back restores the first rectangles.
    Grow(dialog, -100, -60);
    for (UINT id : ids)
        EXPECT_EQ(ControlRect(dialog, id), before[id]) << id;
    dialog.DestroyWindow();
}

TEST_F(ResizerDialogTest, LayoutStopsAtTheMaximumAndTheMinimum)
{
    CResizedDlg dialog;
    // The layout's own limits are under test, below the design size too.
    dialog.m_bKeepDesignSize = false;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    Show(dialog);
    Laid(dialog);
    CRect client;
    dialog.GetClientRect(&client);
    const CRect ok = ControlRect(dialog, IDOK);
    dialog.m_nMaxWidth = client.Width() + 40;
    dialog.m_nMaxHeight = client.Height() + 20;
    dialog.m_nMinWidth = client.Width() - 30;
    dialog.m_nMinHeight = client.Height() - 10;

    Grow(dialog, 200, 200);
    EXPECT_EQ(ControlRect(dialog, IDOK), CRect(ok.left + 40, ok.top + 20, ok.right + 40, ok.bottom + 20));
    Grow(dialog, -300, -300);
    EXPECT_EQ(ControlRect(dialog, IDOK), CRect(ok.left - 30, ok.top - 10, ok.right - 30, ok.bottom - 10));
    dialog.DestroyWindow();
}

TEST_F(ResizerDialogTest, SecondPassUpdatesFractionsAndKeepsTheFirstEntry)
{
    CResizedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    const size_t count = dialog.m_vecControls.size();
    dialog.AddControl(IDOK, 0, 0, 0, 0);
    EXPECT_EQ(dialog.m_vecControls.size(), count) << "the same id is registered once";
    dialog.PlaceControl(IDOK, 0.5, 0.5, 0.5, 0.5, FALSE, 4);
    const CResizeControl* entry = dialog.FindControlEntry(IDOK);
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->m_dLeft, 0.5);
    EXPECT_EQ(entry->m_nRow, 4);
    EXPECT_EQ(dialog.GetControl(IDOK), dialog.GetDlgItem(IDOK));
    EXPECT_EQ(dialog.GetControlAt(entry->m_rectCurrent.CenterPoint()), IDOK);
    EXPECT_EQ(dialog.GetControlAt(CPoint(-5, -5)), -1);
    EXPECT_TRUE(dialog.IsOwnControl(dialog.GetDlgItem(IDC_SAMPLE_LIST)));
    EXPECT_FALSE(dialog.IsOwnControl(dialog.GetDlgItem(IDC_SAMPLE_LABEL)));

    dialog.DestroyWindow();
    EXPECT_EQ(dialog.GetControl(IDOK), nullptr) << "a destroyed control is not found";
    EXPECT_FALSE(dialog.RepositionControls(FALSE));
}

TEST_F(ResizerDialogTest, CaptionShiftMovesEveryChildDownAndKeepsTheLayout)
{
    CResizedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    Show(dialog);
    Laid(dialog);
    const CRect label = ControlRect(dialog, IDC_SAMPLE_LABEL);
    const CRect notes = ControlRect(dialog, IDC_SAMPLE_NOTES);
    ASSERT_TRUE(dialog.MoveControls(20));
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_LABEL), CRect(label.left, label.top + 20, label.right, label.bottom + 20))
        << "unregistered children move too";
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_NOTES), CRect(notes.left, notes.top + 20, notes.right, notes.bottom + 20));
    const CResizeControl* entry = dialog.FindControlEntry(IDC_SAMPLE_NOTES);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_rectInitial.top, notes.top + 20);
    EXPECT_EQ(entry->m_rectSnapshot, entry->m_rectCurrent);
    EXPECT_FALSE(dialog.IsFirstLayoutPending());

    // Later layouts start from the shifted rectangles.
    Grow(dialog, 0, 40);
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_NOTES), CRect(notes.left, notes.top + 20, notes.right, notes.bottom + 40));
    dialog.DestroyWindow();
}

TEST_F(ResizerDialogTest, ResizesBelowTheDesignSizeEndAtIt)
{
    CResizedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    Show(dialog);
    const CSize design = dialog.m_rectDesign.Size();
    ASSERT_GT(design.cx, 50);
    const struct
    {
        const char* how;
        std::function<void()> resize;
    } resizes[] = {
        {"QWidget::resize", [&] { dialog.GetWidget()->resize(40, 30); }},
        {"QWindow::resize", [&] { dialog.GetWidget()->windowHandle()->resize(40, 30); }},
        {"MoveWindow", [&] { dialog.MoveWindow(10, 10, 40, 30); }},
    };
    for (const auto& r : resizes)
    {
        r.resize();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window.Size(), design) << r.how;
    }
    dialog.DestroyWindow();
}

TEST_F(ResizerDialogTest, DropDownListsShowTheirPreferredItemCount)
{
    const struct
    {
        const char* preference;
        int items;
    } cases[] = {{"abc", 30}, {"-1", 30}, {"4", 30}, {"5", 5}, {"12", 12}};
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetString("DropDownListItems", c.preference, FALSE);
        EXPECT_EQ(CVantrelResizer::DropDownListItems(), c.items) << c.preference;
        CResizedDlg dialog;
        ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
        CComboBox* combo = dialog.GetComboBox(IDC_SAMPLE_KIND);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->SendMessage(CB_GETMINVISIBLE), c.items) << c.preference;
        EXPECT_EQ(dialog.GetEdit(IDC_SAMPLE_KIND), nullptr) << "a combo box is no edit";
        dialog.DestroyWindow();
    }
    CVantrelPreferences::SetString("DropDownListItems", "30", FALSE);
}

TEST_F(ResizerDialogTest, ReadOnlyEditsAreGreyAndSelectionsAreCleared)
{
    CResizedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    CEdit* name = dialog.GetEdit(IDC_SAMPLE_NAME);
    ASSERT_NE(name, nullptr);
    CDC dc;
    EXPECT_EQ(dialog.OnCtlColorReadOnlyEdit(&dc, name), nullptr);
    name->ModifyStyle(0, ES_READONLY);
    EXPECT_NE(dialog.OnCtlColorReadOnlyEdit(&dc, name), nullptr);
    EXPECT_EQ(dc.GetBkColor(), RGB(0xE6, 0xE6, 0xE6));

    name->SetWindowText("selected text");
    name->SetSel(0, 8);
    dialog.ClearEditSelections();
    int start = -1;
    int end = -1;
    name->GetSel(start, end);
    EXPECT_EQ(start, end);

    CRect extent;
    dialog.GetLayoutExtent(&extent);
    for (const CResizeControl* control : dialog.m_vecControls)
    {
        EXPECT_LE(control->m_rectCurrent.right, extent.right);
        EXPECT_LE(control->m_rectCurrent.bottom, extent.bottom);
    }
    EXPECT_EQ(extent.left, 0);
    dialog.DestroyWindow();
}

TEST_F(ResizerDialogTest, AListTakesAtMostTheListShareOfTheDialogsHeight)
{
    // The same growth with the default share and with a quarter.
    auto listAfterGrowth = [&](double share, CRect& client)
    {
        CVantrelResizer::SetListMaxShare(share);
        CResizedDlg dialog;
        EXPECT_TRUE(dialog.Create(IDD_SAMPLE));
        Show(dialog);
        Laid(dialog);
        Grow(dialog, 0, 200);
        dialog.GetClientRect(&client);
        const CRect list = ControlRect(dialog, IDC_SAMPLE_LIST);
        dialog.DestroyWindow();
        return list;
    };
    CRect client;
    const CRect free = listAfterGrowth(CVantrelResizer::kDefaultListMaxShare, client);
    ASSERT_GT(free.Height(), client.Height() / 4) << "the fixture's list must outgrow a quarter";
    EXPECT_LE(free.Height(), static_cast<int>(0.97 * client.Height()));

    const CRect capped = listAfterGrowth(0.25, client);
    EXPECT_EQ(capped.top, free.top);
    EXPECT_EQ(capped.Width(), free.Width());
    EXPECT_EQ(capped.Height(), static_cast<int>(0.25 * client.Height()));

    // Shares outside (0, 1] keep the default.
    for (double share : {0.0, -0.5, 1.5})
    {
        CVantrelResizer::SetListMaxShare(share);
        EXPECT_DOUBLE_EQ(CVantrelResizer::GetListMaxShare(), CVantrelResizer::kDefaultListMaxShare) << share;
    }
}
