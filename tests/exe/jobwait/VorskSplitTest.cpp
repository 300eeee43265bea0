// The collection split: the routine's parameter texts and the calls the definition makes,
// over a recording procedure manager and a split-dialog double.
#include "VorskDataDefinition.h"

#include "JobWaitDoubles.h"
#include "SplitParameters.h"
#include "SqlTestSupport.h"
#include "StoredProcedureMgrLink.h"

#include <gtest/gtest.h>

namespace
{
CSplitCollectionChoice Parts(int perPart, int last, bool targetHasFiles = false)
{
    CSplitCollectionChoice choice;
    choice.strTargetLibrary = "VKSPLIT";
    choice.strNewName = "Q001P";
    choice.iFirst = perPart;
    choice.iLastInterval = last;
    choice.bEqualParts = true;
    choice.bTargetHasFiles = targetHasFiles;
    return choice;
}

CString Call(const char* name, int from, int to, const char* flag)
{
    return CString::Formatted("'VKDATA1', 'Q001', 'VKSPLIT', '%s', '', 'V7R5M0', %d, %d, 0, '%s' ", name, from, to,
                              flag);
}

TEST(SplitParametersTest, EqualPartsAndOneRange)
{
    const struct
    {
        int per;
        int last;
        std::vector<CString> calls;
    } cases[] = {
        {30,
         100,
         {Call("Q001P01", 1, 30, "*YES"), Call("Q001P02", 31, 60, "*NO"), Call("Q001P03", 61, 90, "*NO"),
          Call("Q001P04", 91, 100, "*NO")}},
        {30, 60, {Call("Q001P01", 1, 30, "*YES"), Call("Q001P02", 31, 60, "*NO")}},
        {30, 61, {Call("Q001P01", 1, 30, "*YES"), Call("Q001P02", 31, 60, "*NO")}},
        {30, 1, {}},
        {0, 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildSplitParameters("VKDATA1", "Q001", "V7R5M0", Parts(c.per, c.last)), c.calls)
            << c.per << "/" << c.last;
    EXPECT_EQ(BuildSplitParameters("VKDATA1", "Q001", "V7R5M0", Parts(30, 60, true)).front(),
              Call("Q001P01", 1, 30, "*NO"));

    CSplitCollectionChoice range;
    range.strTargetLibrary = "VKSPLIT";
    range.strNewName = "Q001R";
    range.iFirst = 5;
    range.iSecond = 12;
    range.iLastInterval = 100;
    EXPECT_EQ(BuildSplitParameters("VKDATA1", "Q001", "V7R5M0", range),
              (std::vector<CString>{Call("Q001R", 5, 12, "*YES")}));
    range.strNewName = "Q'X";
    EXPECT_EQ(BuildSplitParameters("VKDATA1", "Q001", "V7R5M0", range).front(), Call("Q''X", 5, 12, "*YES"));
}

struct RecordingManager : IStoredProcedureMgr
{
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString& routine) override
    {
        created.push_back(routine);
        return createOk;
    }
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString& text) override
    {
        calls.push_back(routine + " " + parameters + "| " + text);
        return static_cast<int>(calls.size()) != failAt;
    }
    void SetBatchMode(BOOL batch, BOOL) override { batchMode = batch; }
    void SubmitAnalyses() override { ++submitted; }
    static inline std::vector<CString> created;
    static inline std::vector<CString> calls;
    static inline bool createOk = true;
    static inline int failAt = -1;
    static inline BOOL batchMode = FALSE;
    static inline int submitted = 0;
};

class VorskSplitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        RecordingManager::created.clear();
        RecordingManager::calls.clear();
        RecordingManager::createOk = true;
        RecordingManager::failAt = -1;
        RecordingManager::submitted = 0;
        SetStoredProcedureMgrFactory([](const StoredProcedureMgrRequest&)
                                     { return std::make_unique<RecordingManager>(); });
        m_definition.m_strSystemName = "simhost";
        m_definition.m_strLibraryName = "VKDATA1";
        m_definition.m_strMemberName = "Q001";
        m_definition.SetReportOSVRM("V7R5M0");
        m_definition.m_strCurTimeStart = "2026-12-01-10.00.00.000000";
        m_definition.m_strCurTimeEnd = "2026-12-01-11.00.00.000000";
        m_dialog.m_choice = Parts(30, 100);
        m_dialog.m_choice.bBatch = true;
    }
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        m_app.reset();
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
    CVorskDataDefinition m_definition;
    SplitDialogDouble m_dialog;

};

TEST_F(VorskSplitTest, CallsTheRoutineOncePerPartInBatch)
{
    m_definition.SplitCollection();
    EXPECT_EQ(RecordingManager::created, (std::vector<CString>{"QZKMVKSPT1"}));
    ASSERT_EQ(m_dialog.m_requests.size(), 1u);
    EXPECT_EQ(m_dialog.m_requests[0].strLibrary, "VKDATA1");
    EXPECT_EQ(m_dialog.m_requests[0].strTimeStart, "2026-12-01-10.00.00.000000");
    ASSERT_EQ(RecordingManager::calls.size(), 4u);
    EXPECT_EQ(RecordingManager::calls[0],
              "QZKMVKSPT1 " + Call("Q001P01", 1, 30, "*YES") + "| Split of collection successful");
    EXPECT_TRUE(RecordingManager::batchMode);
    EXPECT_EQ(RecordingManager::submitted, 1);
}

TEST_F(VorskSplitTest, FailuresEndTheSplit)
{
    RecordingManager::createOk = false;
    m_definition.SplitCollection();
    EXPECT_TRUE(m_dialog.m_requests.empty()) << "no dialog without the routine";
    EXPECT_TRUE(RecordingManager::calls.empty());

    RecordingManager::createOk = true;
    m_dialog.m_ok = FALSE;
    m_definition.SplitCollection();
    EXPECT_TRUE(RecordingManager::calls.empty()) << "cancelled";

    m_dialog.m_ok = TRUE;
    RecordingManager::failAt = 2;
    m_definition.SplitCollection();
    EXPECT_EQ(RecordingManager::calls.size(), 2u) << "a failed call ends the series";
}
} // namespace
