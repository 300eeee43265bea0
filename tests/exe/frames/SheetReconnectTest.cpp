// A main frame's reconnect reaching the modeless sheets that run over it.
#include "AppPropertySheet.h"
#include "FrameTestSupport.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportListPage.h"

#include <memory>
#include <vector>

namespace
{
using SheetReconnectTest = FrameTest;

class SystemManager : public CODBCDataManager
{
public:
    SystemManager(CVantrelQueryDefinition* definition, const CString& system)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
        m_strSystemName = system;
    }
};

// A one-page sheet that records the systems its data managers are reset for.
class ResetSheet : public CAppPropertySheet
{
public:
    ResetSheet(CODBCDataManager* manager, HWND frame)
        : CAppPropertySheet("Sheet", nullptr, manager, 0, nullptr, CString(), frame),
          m_page(nullptr, 2305, "ResetSheetPage")
    {
    }
    ~ResetSheet() override
    {
        DestroyWithMemberPages();
    }
    void AddPages() override
    {
        AddPropertyPage(&m_page, 0, "Page");
        CAppPropertySheet::AddPages();
    }
    BOOL ResetDataManagers(const CString& system) override
    {
        m_vecResets.push_back(system);
        return TRUE;
    }
    CVantrelReportListPage m_page;
    std::vector<CString> m_vecResets;
};
} // namespace

TEST_F(SheetReconnectTest, OnlyTheFramesSheetsOverTheReconnectedSystemAreReset)
{
    auto frame = MakeFrame(1);
    auto other = MakeFrame(1);
    ASSERT_TRUE(frame && other);
    TestChildFrame* child = TestChildFrame::Open(*frame, "Sheets");
    TestChildFrame* otherChild = TestChildFrame::Open(*other, "Other");
    ASSERT_TRUE(child && otherChild);

    CVantrelQueryDefinition definition;
    SystemManager onSystem(&definition, "SysA");
    SystemManager elsewhere(&definition, "SYSB");
    SystemManager otherFrames(&definition, "SYSA");
    ResetSheet matching(&onSystem, frame->GetSafeHwnd());
    ResetSheet unrelated(&elsewhere, frame->GetSafeHwnd());
    ResetSheet foreign(&otherFrames, other->GetSafeHwnd());
    ASSERT_TRUE(matching.CreateInView(child->GetTestView()));
    ASSERT_TRUE(unrelated.CreateInView(child->GetTestView()));
    ASSERT_TRUE(foreign.CreateInView(otherChild->GetTestView()));

    EXPECT_TRUE(frame->Reconnect(" sysa "));
    ASSERT_EQ(matching.m_vecResets.size(), 1u);
    EXPECT_EQ(matching.m_vecResets[0], " sysa ");
    EXPECT_TRUE(unrelated.m_vecResets.empty()) << "a sheet over another system is left";
    EXPECT_TRUE(foreign.m_vecResets.empty()) << "a sheet of another frame is left";

    // A closed sheet is no longer reached.
    matching.DestroyWindow();
    EXPECT_TRUE(frame->Reconnect("SYSA"));
    EXPECT_EQ(matching.m_vecResets.size(), 1u);

    unrelated.DestroyWindow();
    foreign.DestroyWindow();
    frame->DestroyWindow();
    other->DestroyWindow();
}
