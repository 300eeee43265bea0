// The Data Viewer frame from the program's resource library: its record-position box,
// the record number typed into it, and a frame closed by the user.
#include "FrameTestSupport.h"

#include "FramesResourceIds.h"
#include "PumpUntil.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelDataViewerEditCtrl.h"
#include "VantrelDataViewerFrm.h"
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
