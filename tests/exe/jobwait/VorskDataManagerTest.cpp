// Readable texts of the coded job-wait columns.
#include "VorskDataManager.h"

#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VorskDataDefinition.h"

#include <gtest/gtest.h>

namespace
{
TEST(VorskDataManagerTest, CodedColumns)
{
    SqlTestAppWnd app("", "");
    {
        CVorskDataDefinition collection("DEMO", "VKLIB", "QAPYVKTDE", "Q001");
        const CVorskDataManager over(&collection, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
        EXPECT_EQ(over.m_strFileName, "QAPYVKTDE");
        EXPECT_EQ(over.m_strMemberName, "Q001");
        EXPECT_EQ(over.m_strLibraryName, "VKLIB");

        CVorskDataDefinition definition("LOCAL_VANTREL_UI", "", "", "");
        definition.m_iDataSourceKind = 5; // a local catalogue
        CVorskDataManager manager(&definition, nullptr, FALSE, definition.m_iDataSourceKind, CString(), FALSE, FALSE,
                                  nullptr, nullptr, FALSE);
        // Real result columns of the local catalogue, named as job-wait columns.
        definition.SetSQL("SELECT 1 AS PRIORITY, 1 AS ORIGPRI, 1 AS priority, '0190' AS WOOBJTYP, '0007' AS WOSEGTYP, "
                          "'x' AS NAME, '0190' AS WOOBJTYP2 FROM QAZKMOT LIMIT 1");
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().Q().toStdString();
        ASSERT_EQ(manager.GetColumns().size(), 7u);
        const struct
        {
            int column;
            const char* value;
            const char* text;
        } cases[] = {{0, "20", "LIC=20\r\nsystem=20"},
                     {0, "160", "LIC=160\r\nsystem=20"},
                     {0, "139", "LIC=139\r\nsystem=139"},
                     {0, "140", "LIC=140\r\nsystem=0"},
                     {1, "x1", "LIC=x1\r\nsystem=x1"},
                     {3, "0190", "Access group"},
                     {4, "0007", "Program stack"},
                     {7, "160", ""},
                     {-1, "160", ""}};
        for (const auto& c : cases)
            EXPECT_EQ(manager.FormatValue(c.column, c.value, 0), c.text) << c.column << " " << c.value;
        EXPECT_NE(manager.FormatValue(2, "160", 0), "LIC=160\r\nsystem=20") << "names compare exactly";
        EXPECT_NE(manager.FormatValue(6, "0190", 0), "Access group");
    }
    CVantrelDBConnectionMap::DisconnectAll(CString());
}
} // namespace
