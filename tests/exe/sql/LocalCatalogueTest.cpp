// Local catalogue connections through the SQLite3 ODBC driver.
#include "AppLog.h"
#include "ODBCDataManager.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{
bool MakeDatabase(const CString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.ToStdString().c_str(), &db) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_exec(db, "CREATE TABLE REPORTS(NAME TEXT); INSERT INTO REPORTS VALUES('Wait buckets');",
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

class LocalCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
    }
    void TearDown() override
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
        for (const CString& file : m_created)
            QFile::remove(file.Q());
    }
    // A file beside the program, removed afterwards unless it was there before.
    CString ProgramFile(const CString& name)
    {
        const CString path = CVantrelPaths::JoinPath(GetExeDir(), name);
        if (!QFile::exists(path.Q()))
        {
            if (!MakeDatabase(path))
                return CString();
            m_created.push_back(path);
        }
        return path;
    }

    std::unique_ptr<SqlTestAppWnd> m_app;
    std::vector<CString> m_created;
};

TEST_F(LocalCatalogueTest, CatalogueBesideTheProgramIsReadOnly)
{
    ASSERT_FALSE(ProgramFile("KelvZZ.mdb").IsEmpty());
    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition("LOCAL_VANTREL_ZZ", "", "", "");
    definition.SetSQL("SELECT NAME FROM REPORTS");
    CODBCDataManager manager(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.HasConnection());
    EXPECT_EQ(manager.m_iConnectionIndex, 0);
    ASSERT_TRUE(manager.RunSQL()) << manager.GetMessageLog().ToStdString();
    CString value;
    EXPECT_TRUE(manager.GetFieldValue("NAME", value, 0));
    EXPECT_EQ(value, "Wait buckets");
    // Outside a list control a local source is not counted: its first short row set
    // tells the count instead of the placeholder.
    EXPECT_FALSE(manager.IsPlaceholderCount());
    EXPECT_EQ(manager.GetRecordCount(), 1);
    EXPECT_FALSE(manager.ExecuteSQLStatement("INSERT INTO REPORTS VALUES('changed')", TRUE));
    // Local sources never reconnect on their own.
    manager.ReconnectIfLost();
    EXPECT_TRUE(manager.HasConnection());
}

TEST_F(LocalCatalogueTest, FirstConnectToACopiedTemplateSucceeds)
{
    ASSERT_FALSE(ProgramFile("VantrelUserDefinedTemplate.mdb").IsEmpty());
    const std::string root = std::getenv("VANTREL_TEST_ROOT");
    const CString target = CString(root) + "/data/UserReports.mdb";
    CVantrelPreferences::SetString("LocalReportsDB", target, TRUE);
    ASSERT_FALSE(QFile::exists(target.Q()));

    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition("LOCAL_VANTREL_USER", "", "", "");
    definition.SetSQL("SELECT NAME FROM REPORTS");
    CODBCDataManager manager(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.HasConnection());
    EXPECT_TRUE(QFile::exists(target.Q()));
    EXPECT_TRUE(manager.ExecuteSQLStatement("INSERT INTO REPORTS VALUES('Mine')", TRUE))
        << manager.GetMessageLog().ToStdString();
    ASSERT_TRUE(manager.RunSQL());
    CString value;
    EXPECT_TRUE(manager.GetFieldValue("NAME", value, 1));
    EXPECT_EQ(value, "Mine");
}
} // namespace
