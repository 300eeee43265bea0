#include "GraphCatalogFixture.h"

#include "ColumnDescriptions.h"
#include "ComponentTypes.h"
#include "GraphCatalogLoader.h"
#include "GraphPalettes.h"
#include "SituationCatalog.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

void GraphCatalogFixture::SetUp()
{
    CVantrelPreferences::Cleanup();
    m_app = std::make_unique<SqlTestAppWnd>("", "");
    SetGraphQueryRunner(
        [this](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
               IVantrelWindow* owner, LookupRows& rows)
        {
            ++m_statements;
            m_sql.push_back(sql);
            if (m_failures > 0)
            {
                --m_failures;
                return false;
            }
            return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, rows);
        });
}

void GraphCatalogFixture::TearDown()
{
    SetGraphQueryRunner(nullptr);
    FreeGraphDefinitionCache();
    FreePalettes();
    ClearSituations();
    CColumnDescriptions::ClearCache();
    CVantrelDBConnectionMap::DisconnectAll(CString());
    m_app.reset();
    for (const CString& file : m_created)
        QFile::remove(file.Q());
    CVantrelPreferences::Cleanup();
}

bool GraphCatalogFixture::BuildDatabase(const CString& path, const char* script)
{
    QFile::remove(path.Q());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.ToStdString().c_str(), &db) != SQLITE_OK)
        return false;
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, script, nullptr, nullptr, &error) == SQLITE_OK;
    if (error)
    {
        ADD_FAILURE() << error;
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return ok;
}

bool GraphCatalogFixture::MakeCatalogue(const char* code, const char* script)
{
    const CString path = CVantrelPaths::JoinPath(GetExeDir(), "Kelv" + CString(code) + ".mdb");
    m_created.push_back(path);
    return BuildDatabase(path, script);
}

void GraphCatalogFixture::UserSituations(const CString& path, const char* script)
{
    ASSERT_TRUE(QFile::copy(CVantrelPaths::JoinPath(GetExeDir(), "Situations.mdb").Q(), path.Q()));
    QFile::setPermissions(path.Q(), QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.ToStdString().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, script, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

int GraphCatalogFixture::ComponentType(const char* code)
{
    for (int type = 0; type < 40; ++type)
        if (GetComponentCode(type) == code)
            return type;
    return -1;
}
