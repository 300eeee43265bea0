// The sub-query blocks of a report's SQL.
#include "ReportSubQueries.h"

#include <gtest/gtest.h>

namespace
{
CString SubQueryBlockText(int number, const char* caption, const char* statement)
{
    const CString marker = CString::Formatted("--%02d--", number);
    return marker + "HEADER" + caption + "\r\n" + marker + statement + "\r\n" + marker + "END\r\n";
}

TEST(ReportSubQueriesTest, BlocksInNumberOrderWithTheirCaptionsAndStatements)
{
    const CString sql = CString("SELECT A FROM T\r\n") + SubQueryBlockText(0, "Details", "SELECT 0 FROM T") +
                        SubQueryBlockText(1, " Pools ", "SELECT B FROM P WHERE A = <<A>>") +
                        SubQueryBlockText(2, "", "SELECT 2 FROM T") + SubQueryBlockText(3, "Disks", "SELECT D FROM D") +
                        SubQueryBlockText(5, "Never", "SELECT 5 FROM T");
    const std::vector<CSubQueryBlock> blocks = CollectSubQueryBlocks(sql);
    ASSERT_EQ(blocks.size(), 3u) << "no caption, no block; numbering stops at the missing 04";
    EXPECT_EQ(blocks[0].m_iNumber, 0);
    EXPECT_EQ(blocks[0].m_strCaption, "Details");
    EXPECT_EQ(blocks[1].m_iNumber, 1);
    EXPECT_EQ(blocks[1].m_strMarker, "--01--");
    EXPECT_EQ(blocks[1].m_strCaption, "Pools");
    EXPECT_EQ(blocks[2].m_iNumber, 3) << "a later block keeps its own number";
    // The statement follows every comment of the SQL, joined into one comment line.
    const CString& block = blocks[1].m_strSQL;
    const int lineEnd = block.Find("\r\n");
    ASSERT_GT(lineEnd, 0);
    EXPECT_EQ(block.Left(2), "--");
    EXPECT_EQ(block.Left(lineEnd).Find('\n'), -1);
    EXPECT_NE(block.Left(lineEnd).Find("--05--HEADERNever"), -1);
    EXPECT_EQ(block.Mid(lineEnd + 2), "SELECT B FROM P WHERE A = <<A>>\r\n");
    EXPECT_TRUE(blocks[1].m_strSpare.IsEmpty());
}

TEST(ReportSubQueriesTest, AHeaderWithoutItsEndStopsTheNumbering)
{
    EXPECT_TRUE(CollectSubQueryBlocks("SELECT A FROM T").empty());
    EXPECT_TRUE(CollectSubQueryBlocks("SELECT A FROM T\n--00--HEADERDetails\n--00--SELECT 1 FROM T\n").empty());
    const std::vector<CSubQueryBlock> one = CollectSubQueryBlocks("SELECT A FROM T\n" + SubQueryBlockText(0, "Only", "SELECT 1"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].m_strCaption, "Only");
}
} // namespace
