// The Data Viewer frame from the program's resource library: its record-position box,
// the record number typed into it, and a frame closed by the user.
#include "FrameTestSupport.h"

#include "DockingPaneClasses.h"
#include "FramesResourceIds.h"
#include "GraphViewLinks.h"
#include "MenuBarClick.h"
#include "PumpUntil.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelDataViewerEditCtrl.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VirtualListView.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A frame that keeps the record numbers it is asked to move to.
class RecordingViewerFrm : public CVantrelDataViewerFrm
{
public:
    RecordingViewerFrm() : CVantrelDataViewerFrm("SYS1", 1, TRUE) {}
    BOOL SetActiveViewRecordPos(const CString& text) override
    {
        m_vecAsked.push_back(text);
        m_bLastMoved = CVantrelDataViewerFrm::SetActiveViewRecordPos(text);
        return m_bLastMoved;
    }
    std::vector<CString> m_vecAsked;
    BOOL m_bLastMoved = FALSE;
};

struct DataViewerFrmTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        m_frame = std::make_unique<RecordingViewerFrm>();
        ASSERT_TRUE(m_frame->LoadFrame(CVantrelDataViewerFrm::kFrameResource, WS_OVERLAPPEDWINDOW));
        m_frame->MoveWindow(0, 0, 1000, 700);
        m_frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        m_frame.reset();
        FrameTest::TearDown();
    }
    CVantrelDataViewerEditBoxButton* Box() const
    {
        return dynamic_cast<CVantrelDataViewerEditBoxButton*>(
            m_frame->m_wndToolBar.GetButton(m_frame->m_nRecPositionButton));
    }
    std::unique_ptr<RecordingViewerFrm> m_frame;
};
} // namespace

TEST_F(DataViewerFrmTest, TheToolbarCarriesTheRecordBoxStartingAtOne)
{
    CVantrelDataViewerEditBoxButton* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_nID, ID_FRAME_RECORD_POSITION);
    EXPECT_TRUE(m_frame->m_bHasRecPositionBox);
    EXPECT_EQ(m_frame->GetRecPositionText(), "1");
    m_frame->SetRecPositionText("0");
    EXPECT_EQ(m_frame->GetRecPositionText(), "0");
}

TEST_F(DataViewerFrmTest, EnterInTheRecordBoxMovesTheActiveListOnly)
{
    CVantrelDataViewerEditBoxButton* box = Box();
    ASSERT_TRUE(box && box->GetRecordEdit());
    QWidget* edit = box->GetRecordEdit()->GetWidget();
    ASSERT_TRUE(edit);

    // No view yet: the number is asked for, nothing moves.
    box->GetRecordEdit()->SetWindowText("5");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(m_frame->m_vecAsked.size(), 1u);
    EXPECT_EQ(m_frame->m_vecAsked[0], "5");
    EXPECT_FALSE(m_frame->m_bLastMoved);

    TestChildFrame* rows = TestChildFrame::Open(*m_frame, "Rows", true, RUNTIME_CLASS(CVirtualListView));
    ASSERT_TRUE(rows);
    rows->InitialUpdateFrame(nullptr, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->MDIGetActive() == rows; }, 3000));
    box->GetRecordEdit()->SetWindowText(" 3 ");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(m_frame->m_vecAsked.size(), 2u);
    EXPECT_EQ(m_frame->m_vecAsked[1], "3");
    EXPECT_TRUE(m_frame->m_bLastMoved);

    // A text that is no record number moves nothing.
    EXPECT_FALSE(m_frame->SetActiveViewRecordPos("0"));
    EXPECT_FALSE(m_frame->SetActiveViewRecordPos("x"));
}

TEST_F(DataViewerFrmTest, AClosedFrameIsNoLongerAWindowAndRecordPositionsFail)
{
    const HWND handle = m_frame->GetSafeHwnd();
    m_frame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 5000));
    // Not listed, so the frame's object is its owner's to delete.
    EXPECT_FALSE(m_frame->SetActiveViewRecordPos("2"));
}

namespace
{
// The frame's pane of the alternate views' class: it keeps the views it is handed.
class RecordingAltViewsPane : public CVantrelPane, public IActiveGraphViewTarget
{
public:
    BOOL SetActiveView(CWnd* graphView, CWnd* tableView) override
    {
        Handed().emplace_back(graphView, tableView);
        return TRUE;
    }
    static std::vector<std::pair<CWnd*, CWnd*>>& Handed()
    {
        static std::vector<std::pair<CWnd*, CWnd*>> handed;
        return handed;
    }
};

class ErrorLineViewerFrm : public RecordingViewerFrm
{
public:
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecErrors.push_back(text);
        return RecordingViewerFrm::SetError(text, kind, value, type, wait, cursor);
    }
    std::vector<CString> m_vecErrors;
};

struct DataViewerPanesTest : DataViewerFrmTest
{
    void TearDown() override
    {
        RegisterDockingPaneClass("CVantrelALTVIEWPane", nullptr);
        CVantrelPreferences::SetInt("AltPane3", 0, TRUE);
        RecordingAltViewsPane::Handed().clear();
        DataViewerFrmTest::TearDown();
    }
    static void RegisterPane(bool fails)
    {
        RegisterDockingPaneClass("CVantrelALTVIEWPane",
                                 [fails](const DockingPaneRequest& request) -> CVantrelPane*
                                 {
                                     if (fails)
                                         return nullptr;
                                     auto* pane = new RecordingAltViewsPane;
                                     pane->Create(request.strTitle.GetString(), request.pParent, CRect(0, 0, 300, 80),
                                                  request.bGripper, request.nCommandId, request.dwStyle);
                                     pane->SetDeleteWithWindow(true);
                                     return pane;
                                 });
    }
    std::unique_ptr<ErrorLineViewerFrm> NewFrame()
    {
        auto frame = std::make_unique<ErrorLineViewerFrm>();
        if (!frame->LoadFrame(CVantrelDataViewerFrm::kFrameResource, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->MoveWindow(0, 0, 1000, 700);
        frame->ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
        return frame;
    }
};
} // namespace

TEST_F(DataViewerPanesTest, TheAlternateViewsPaneIsMadeWithTheFrameAndShownFromTheViewMenu)
{
    EXPECT_EQ(m_frame->m_altViewsPane.Get(), nullptr) << "no subsystem registered the pane: it is absent";
    RegisterPane(false);
    // A frame made before the class was registered makes its pane when the menu asks for it.
    ASSERT_TRUE(ClickMenuBarCommand(*m_frame, "&View", ID_FRAME_ALT_VIEWS));
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_altViewsPane.Get() && m_frame->m_altViewsPane.Get()->IsPaneShown(); }));
    for (const int shown : {1, 0})
    {
        CVantrelPreferences::SetInt("AltPane3", shown, TRUE);
        auto frame = NewFrame();
        ASSERT_TRUE(frame);
        CVantrelPane* pane = frame->m_altViewsPane.Get();
        ASSERT_NE(pane, nullptr) << shown;
        EXPECT_EQ(pane->IsPaneShown() ? 1 : 0, shown) << "AltPane3 " << shown;
        CSize minimum;
        pane->GetMinSize(minimum);
        EXPECT_EQ(minimum, CVantrelDataViewerFrm::PaneMinSize(96));
        EXPECT_EQ(frame->GetDataPane(), nullptr);
        EXPECT_TRUE(frame->m_vecErrors.empty()) << "absent panes are not failures";
        if (shown)
            continue;

        // Shown from the View menu, the pane gets the active window's table view.
        TestChildFrame* child = TestChildFrame::Open(*frame, "A");
        QCoreApplication::processEvents();
        ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_FRAME_ALT_VIEWS));
        ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown(); }));
        ASSERT_FALSE(RecordingAltViewsPane::Handed().empty());
        EXPECT_EQ(RecordingAltViewsPane::Handed().back(), std::make_pair(static_cast<CWnd*>(nullptr),
                                                                        static_cast<CWnd*>(child->GetActiveView())));
        ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", ID_FRAME_ALT_VIEWS));
        ASSERT_TRUE(PumpUntil([&] { return !pane->IsPaneShown(); }));
    }

    RegisterPane(true);
    auto failing = NewFrame();
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->m_altViewsPane.Get(), nullptr);
    EXPECT_NE(std::find(failing->m_vecErrors.begin(), failing->m_vecErrors.end(), "Failed to create Alternate Views Pane"),
              failing->m_vecErrors.end());
}

TEST_F(DataViewerPanesTest, TheDataPaneMadeHiddenIsShownAndHiddenFromTheViewMenuAndItsAbsenceIsSaid)
{
    // Without a Data pane the command says so in the frame's error line.
    auto bare = NewFrame();
    ASSERT_TRUE(bare);
    bare->OnViewDATA();
    EXPECT_NE(std::find(bare->m_vecErrors.begin(), bare->m_vecErrors.end(), "Data pane is not available"),
              bare->m_vecErrors.end());
    bare.reset();

    RegisterDockingPaneClass("CVantrelDATAPane",
                             [](const DockingPaneRequest& request) -> CVantrelPane*
                             {
                                 auto* pane = new CVantrelPane;
                                 pane->Create(request.strTitle.GetString(), request.pParent, CRect(0, 0, 300, 80),
                                              request.bGripper, request.nCommandId, request.dwStyle);
                                 pane->SetDeleteWithWindow(true);
                                 return pane;
                             });
    CVantrelPreferences::SetInt("DataPane3", 0, TRUE);
    auto frame = NewFrame();
    RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
    ASSERT_TRUE(frame);
    CVantrelPane* pane = frame->GetDataPane();
    ASSERT_NE(pane, nullptr) << "made with the frame";
    EXPECT_FALSE(pane->IsPaneShown()) << "DataPane3 0";
    EXPECT_TRUE(pane->IsInitComplete()) << "marked ready with the frame's panes";
    EXPECT_NE(pane->GetIcon(FALSE), nullptr) << "small at 96 DPI";
    EXPECT_NE(frame->GetIcon(TRUE), nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", CVantrelDataViewerFrm::kDataPaneCommand));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown(); }));
    ASSERT_TRUE(ClickMenuBarCommand(*frame, "&View", CVantrelDataViewerFrm::kDataPaneCommand));
    EXPECT_TRUE(PumpUntil([&] { return !pane->IsPaneShown(); }));
}

TEST(DataViewerPanes, TheMinimumSizeGrowsByWholeDpiFactorsOnly)
{
    const std::pair<int, CSize> cases[] = {
        {96, CSize(925, 200)}, {120, CSize(925, 200)}, {144, CSize(925, 200)}, {192, CSize(1850, 400)}, {288, CSize(2775, 600)}};
    for (const auto& [dpi, size] : cases)
        EXPECT_EQ(CVantrelDataViewerFrm::PaneMinSize(dpi), size) << dpi;
}
