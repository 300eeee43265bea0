// The console data's report definition: a collection's name fills the statement, its own
// parameterised SQL stays and copies keep the class.
#include "TovkDataDefinition.h"

#include "CMenu.h"
#include "Partitions.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The catalogue's report entries stand in for the report services' own.
template <class Definition> class WithCatalogueEntries : public Definition
{
public:
    void BuildReportMenu(HMENU menu, CVirtualDataManager*, int& position) override
    {
        for (int i = 0; i < 2; ++i)
            CMenu::FromHandle(menu)->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_STRING,
                                                static_cast<UINT_PTR>(56900 + i), "Report");
    }
};

int ItemsAfterComponentMenus(CVantrelQueryDefinition& definition)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return -1;
    menu.AppendMenu(MF_STRING, 100, "Copy");
    definition.AddComponentMenus(menu.GetSafeHmenu(), nullptr);
    return menu.GetMenuItemCount();
}
} // namespace

class TovkDataDefinitionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallReportDefinitions();
        InstallPartitions();
    }
};

TEST_F(TovkDataDefinitionTest, APlainSqlTextWithoutAParameterisedSqlIsFilled)
{
    CTovkDataDefinition definition;
    EXPECT_EQ(definition.m_iComponentType, 3);
    definition.SetSQL("select * from TOVKUDSYS_<<COLNAME>>");
    definition.SetParameter("<<COLNAME>>", "U1", 1);
    ASSERT_TRUE(definition.PrepareDefinition());
    EXPECT_EQ(definition.m_strSQL.Q().toStdString(), "select * from TOVKUDSYS_U1");
}

TEST_F(TovkDataDefinitionTest, AParameterisedSqlOfItsOwnIsKept)
{
    CTovkDataDefinition definition;
    definition.SetParameterizedSQL("select * from TOVKUDLPAR_<<COLNAME>>");
    definition.SetSQL("select * from TOVKUDPP_<<COLNAME>>");
    definition.SetParameter("<<COLNAME>>", "U1", 1);
    ASSERT_TRUE(definition.PrepareDefinition());
    EXPECT_EQ(definition.m_strParameterizedSQL.Q().toStdString(), "select * from TOVKUDLPAR_<<COLNAME>>");
    EXPECT_EQ(definition.m_strSQL.Q().toStdString(), "select * from TOVKUDPP_U1");
}

TEST_F(TovkDataDefinitionTest, CopiesStayConsoleDefinitions)
{
    CTovkDataDefinition definition;
    definition.SetSQL("select * from TOVKUDSYS_<<COLNAME>>");
    std::unique_ptr<CVantrelQueryDefinition> copy(definition.CreateNewDefinition());
    ASSERT_NE(dynamic_cast<CTovkDataDefinition*>(copy.get()), nullptr);
    EXPECT_EQ(copy->m_iComponentType, 3);
    EXPECT_EQ(copy->m_strSQL, definition.m_strSQL);
    // A report window's copy keeps the class, and with it the refill of the SQL text.
    std::unique_ptr<CVantrelQueryDefinition> copied(CopyReportDefinition(&definition));
    EXPECT_NE(dynamic_cast<CTovkDataDefinition*>(copied.get()), nullptr);
}

// A graph's or list's context menu gets the catalogue's entries from a plain definition,
// none from a console one.
TEST_F(TovkDataDefinitionTest, ItsContextMenusGetNoReportCatalogueEntries)
{
    WithCatalogueEntries<CVantrelQueryDefinition> plain;
    EXPECT_EQ(ItemsAfterComponentMenus(plain), 3);
    WithCatalogueEntries<CTovkDataDefinition> console;
    EXPECT_EQ(ItemsAfterComponentMenus(console), 1);
}
