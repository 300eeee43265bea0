// The knowledge base's document record by index: the named members are their fields.
#include "KBDocumentLink.h"

#include <gtest/gtest.h>

TEST(KBDocumentRecordTest, NamedMembersAreTheirFieldsAndNumbersStayNumbers)
{
    CKBDocInfo info;
    info.m_strSystemName = "SYS1";
    info.m_strDefaultSystem = "DFT";
    info.m_strJob = "123456/USER/JOB";
    EXPECT_EQ(info.GetField(12), "SYS1");
    EXPECT_EQ(info.GetField(13), "DFT");
    EXPECT_EQ(info.GetField(21), "123456/USER/JOB");
    info.SetField(14, "LIB");
    info.SetField(18, "4");
    info.SetField(10, "described");
    EXPECT_EQ(info.m_strLibrary, "LIB");
    EXPECT_EQ(info.m_strTaskCount, "4");
    EXPECT_EQ(info.m_strDescription, "described");
    info.SetField(1, "D1");
    info.SetField(61, "last");
    EXPECT_EQ(info.GetField(1), "D1");
    EXPECT_EQ(info.GetField(61), "last");

    EXPECT_EQ(info.GetNumber(0), 11) << "a caller without a report definition";
    info.SetNumber(0, 19);
    EXPECT_EQ(info.m_iComponentType, 19);
    info.SetNumber(44, 1);
    EXPECT_EQ(info.GetNumber(44), 1);
    // Texts do not go into number fields, nor outside the record.
    for (const int index : {0, 41, 44, -1, 62})
    {
        info.SetField(index, "x");
        EXPECT_EQ(info.GetField(index), "") << index;
    }
    EXPECT_EQ(info.GetNumber(44), 1);
    EXPECT_EQ(info.GetNumber(40), 0);
    info.SetNumber(40, 7);
    EXPECT_EQ(info.GetNumber(40), 0);
}
