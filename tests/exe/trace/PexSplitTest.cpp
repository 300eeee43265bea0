// The split of a trace collection by its report definition, over a recording procedure
// manager and a split dialog that answers as the analyst would: the routine is made first,
// the dialog gets the collection and the report's range, and a time range becomes one call
// of the split routine with the collection, the target and the range.
#include "JobWaitLinks.h"
#include "PexDataDefinition.h"
#include "StoredProcedureMgrLink.h"

#include <gtest/gtest.h>

namespace
{
struct SplitRecord
{
    std::vector<CString> made;
    std::vector<CString> calls;
    std::vector<CSplitCollectionRequest> asked;
    bool makes = true;
    bool callsRun = true;
    BOOL batch = FALSE;
    int submitted = 0;
};
SplitRecord g_record;

class RecordingProcedures : public IStoredProcedureMgr
{
public:
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString& routine) override
    {
        g_record.made.push_back(routine);
        return g_record.makes;
    }
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString& text) override
    {
        g_record.calls.push_back(routine + "(" + parameters + ") " + text);
        return g_record.callsRun;
    }
    void SetBatchMode(BOOL batch, BOOL combine) override
    {
        EXPECT_FALSE(combine);
        g_record.batch = batch;
    }
    void SubmitAnalyses() override { ++g_record.submitted; }
};

class PexSplitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_record = SplitRecord();
        SetStoredProcedureMgrFactory([](const StoredProcedureMgrRequest& request)
                                     {
                                         EXPECT_EQ(request.componentType, 0);
                                         EXPECT_EQ(request.release, "750");
                                         return std::make_unique<RecordingProcedures>();
                                     });
        SetSplitCollectionDialog(
            [this](const CSplitCollectionRequest& request, CSplitCollectionChoice& choice)
            {
                g_record.asked.push_back(request);
                choice = m_choice;
                return m_ok;
            });
        m_definition.SetReportOSVRM("750");
        m_definition.m_strCurTimeStart = "2026-12-28-10.00.00.000000";
        m_definition.m_strCurTimeEnd = "2026-12-28-10.00.30.000000";
        m_choice.strTargetLibrary = "pexsplit ";
        m_choice.strNewName = "T1MID";
        m_choice.strStartTimestamp = "2026-12-28-10.00.10.000000";
        m_choice.strEndTimestamp = "2026-12-28-10.00.19.990000";
    }
    void TearDown() override
    {
        SetSplitCollectionDialog(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
    }
    CPexDataDefinition m_definition{"SIMHOST", "PEXLAB", "TRACE1"};
    CSplitCollectionChoice m_choice;
    bool m_ok = true;
};

const CString kCall = "QZKMGVSPT('PEXLAB', 'TRACE1', 'PEXSPLIT', 'T1MID', '', '750', '2026-12-28-10.00.10.000000', "
                      "'2026-12-28-10.00.19.990000') Split of collection successful";
} // namespace

TEST_F(PexSplitTest, ATimeRangeIsOneCallOfTheSplitRoutineWithTheReportsCollection)
{
    m_definition.SplitCollection();
    EXPECT_EQ(g_record.made, std::vector<CString>{"QZKMGVSPT"});
    ASSERT_EQ(g_record.asked.size(), 1u);
    const CSplitCollectionRequest& asked = g_record.asked[0];
    EXPECT_EQ(asked.strSystem, "SIMHOST");
    EXPECT_EQ(asked.strLibrary, "PEXLAB");
    EXPECT_EQ(asked.strMember, "TRACE1");
    EXPECT_EQ(asked.strRelease, "750");
    EXPECT_EQ(asked.strTimeStart, "2026-12-28-10.00.00.000000");
    EXPECT_EQ(asked.strTimeEnd, "2026-12-28-10.00.30.000000");
    EXPECT_EQ(asked.iComponentType, 0);
    EXPECT_EQ(g_record.calls, std::vector<CString>{kCall});
    EXPECT_FALSE(g_record.batch);
    EXPECT_EQ(g_record.submitted, 0);

    // Given texts win over the definition's; in batch the call is submitted as one job.
    g_record = SplitRecord();
    m_choice.bBatch = true;
    m_definition.SplitCollection(nullptr, "OTHER", "PEXLIB2", "TRACE2", "750");
    ASSERT_EQ(g_record.calls.size(), 1u);
    EXPECT_TRUE(g_record.calls[0].Find("'PEXLIB2', 'TRACE2', 'PEXSPLIT'") > 0) << g_record.calls[0].GetString();
    EXPECT_EQ(g_record.asked[0].strSystem, "OTHER");
    EXPECT_TRUE(g_record.batch);
    EXPECT_EQ(g_record.submitted, 1);
}

TEST_F(PexSplitTest, NothingIsCalledWithoutTheRoutineAfterACancelForMinutesOrForANameThatIsNoObjectName)
{
    const struct
    {
        const char* what;
        bool makes;
        bool ok;
        int method;
        const char* name;
        size_t asked;
    } cases[] = {
        {"routine not made", false, true, 0, "T1MID", 0},
        {"dialog cancelled", true, false, 0, "T1MID", 1},
        {"minutes per collection", true, true, 1, "T1MID", 1},
        {"name with an apostrophe", true, true, 0, "T1'X", 1},
        {"name with a blank", true, true, 0, "T1 X", 1},
        {"empty name", true, true, 0, "", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_record = SplitRecord();
        g_record.makes = c.makes;
        m_ok = c.ok;
        m_choice.iSplitMethod = c.method;
        m_choice.strNewName = c.name;
        m_choice.bBatch = true;
        m_definition.SplitCollection();
        EXPECT_EQ(g_record.asked.size(), c.asked);
        EXPECT_TRUE(g_record.calls.empty());
        // Only the minutes method goes on to submit its (empty) batch.
        EXPECT_EQ(g_record.submitted, c.method == 1 ? 1 : 0);
    }
    // A call the manager could not make or queue ends the split there.
    g_record = SplitRecord();
    g_record.callsRun = false;
    m_choice.iSplitMethod = 0;
    m_choice.strNewName = "T1MID";
    m_definition.SplitCollection();
    EXPECT_EQ(g_record.calls, std::vector<CString>{kCall});
    EXPECT_EQ(g_record.submitted, 0);
}

TEST(PexSplitParametersTest, ValuesAreQuotedWithTheirApostrophesDoubled)
{
    EXPECT_EQ(CPexDataDefinition::SplitParameters("L", "C", "T", "N", "750", "a'b", "2"),
              "'L', 'C', 'T', 'N', '', '750', 'a''b', '2'");
}
