// The collection library statements run on a simulated host filled with demo data: the
// libraries come from the host's catalogue and the server library, their summaries from
// the collections cache.
#include "CollectionLibsSQL.h"
#include "ComponentTypes.h"
#include "HostSimFixture.h"
#include "ODBCDataManager.h"
#include "SqlHostTest.h"
#include "Util.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
using Row = std::map<CString, CString>;

class CollectionLibsHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartSuiteHost(s_host, options);
    }

    void SetUp() override
    {
        SqlHostTest::SetUp();
        // The suite's registry store carries the host's address: the pane's settings are reset one by one.
        CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", 1, TRUE);
        for (const char* name :
             {"CVantrelLibFilterPane_m_strDesc", "CVantrelLibFilterPane_m_strOwner", "CVantrelLibFilterPane_m_strLPAR"})
            CVantrelPreferences::SetString(name, "*ALL", TRUE);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strColn_VK_" + System(), "*ALL", TRUE);
        QFile::remove(CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_CORE.txt").Q());
        SetLibraryDescriptionCheck([](const CString&) { return TRUE; });
    }
    void TearDown() override
    {
        SetLibraryDescriptionCheck(nullptr);
        SqlHostTest::TearDown();
    }

    // Every row of the statement, by column name.
    std::vector<Row> Rows(const CString& sql)
    {
        SqlOwnerWindow owner;
        CVantrelQueryDefinition definition(System(), "", "", "");
        definition.SetSQL(sql);
        CODBCDataManager manager(&definition, &owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
        std::vector<Row> rows;
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1))
            << manager.GetMessageLog().ToStdString() << "\n"
            << sql.ToStdString();
        for (const auto& [number, cells] : manager.m_mapRowCache)
        {
            Row row;
            for (size_t c = 0; c < cells.size() && c < manager.m_vecColumnNames.size(); ++c)
                row[manager.m_vecColumnNames[c]] = cells[c];
            rows.push_back(row);
        }
        return rows;
    }
    std::map<CString, Row> ByLibrary(const CString& sql)
    {
        std::map<CString, Row> libraries;
        for (const Row& row : Rows(sql))
            libraries[row.at("LIB")] = row;
        return libraries;
    }
    // Each library's text, as the catalogue has it.
    std::map<CString, CString> SchemaTexts()
    {
        std::map<CString, CString> texts;
        for (const Row& row : Rows("SELECT SCHEMA_NAME, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS"))
            texts[row.at("SCHEMA_NAME")] = row.at("SCHEMA_TEXT");
        return texts;
    }
    // The system collection libraries, each with its catalogue text and ASP 1.
    std::map<CString, Row> SystemCollectionLibraries(const std::map<CString, CString>& texts)
    {
        const std::map<CString, Row> libraries = ByLibrary(Statement("CS", "QAPMCONF", ""));
        EXPECT_EQ(Names(libraries), (std::set<CString>{"CSHIST", "MIXEDLIB", "NEWCOLS", "QPFRDATA"}));
        for (const auto& [name, row] : libraries)
        {
            EXPECT_EQ(row.at("DESC"), texts.at(name)) << name.ToStdString();
            EXPECT_EQ(row.at("ASP"), "1") << name.ToStdString();
        }
        return libraries;
    }
    static std::set<CString> Names(const std::map<CString, Row>& libraries)
    {
        std::set<CString> names;
        for (const auto& [name, row] : libraries)
            names.insert(name);
        return names;
    }
    CString Statement(const char* code, const CString& table, const CString& list, const CString& condition = "")
    {
        CUtil util(System(), GetComponentType(code));
        util.m_strTableCondition = condition;
        return util.BuildCollectionLibsSQL(table, list);
    }
    static void WriteFilterFile(const QByteArray& content)
    {
        QFile file(CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_CORE.txt").Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
};

TEST_F(CollectionLibsHostTest, SystemCollectionLibrariesCarryTheCachesSummary)
{
    // What the collections cache and the catalogue hold, asked directly.
    std::map<CString, int> counts;
    for (const Row& row : Rows("SELECT LIBNAME, COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' "
                               "GROUP BY LIBNAME"))
        counts[row.at("LIBNAME")] = row.at("N").Q().toInt();
    const std::map<CString, CString> texts = SchemaTexts();
    const std::vector<Row> current = Rows("SELECT CURCOL_LIB, CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO");
    ASSERT_EQ(current.size(), 1u);

    const std::map<CString, Row> libraries = SystemCollectionLibraries(texts);
    for (const auto& [name, row] : libraries)
    {
        SCOPED_TRACE(name.ToStdString());
        EXPECT_EQ(row.at("CSLIB"), current[0].at("CURCOL_LIB"));
        EXPECT_EQ(row.at("CSCOL"), current[0].at("CURCOL"));
        if (counts.count(name))
        {
            EXPECT_EQ(row.at("COLCOUNT").Q().toInt(), counts[name]);
        }
    }
    EXPECT_EQ(libraries.at("CSHIST").at("OWNER"), "PERFADM");
    EXPECT_EQ(libraries.at("CSHIST").at("CREATEDBY"), "PERFADM");
    EXPECT_EQ(libraries.at("CSHIST").at("LIBSTATUS"), "Old");
    EXPECT_GE(libraries.at("CSHIST").at("AGE").Q().toInt(), 13);
    EXPECT_EQ(libraries.at("MIXEDLIB").at("LIBSTATUS"), "");
    // The row cache drops trailing blanks of character values.
    EXPECT_EQ(libraries.at("MIXEDLIB").at("TYPES"), "VK, CS,");
    EXPECT_EQ(libraries.at("MIXEDLIB").at("SYSNAME"), System().MakeUpper());
    // A library the cache does not know yet still shows, without a summary.
    EXPECT_EQ(libraries.at("NEWCOLS").at("LIBSTATUS"), "N/A");
    EXPECT_EQ(libraries.at("NEWCOLS").at("COLCOUNT"), "");
    EXPECT_EQ(current[0].at("CURCOL_LIB"), "QPFRDATA");

    // Without old data the library of last year goes; one without an end stays.
    CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", 0, TRUE);
    EXPECT_EQ(Names(ByLibrary(Statement("CS", "QAPMCONF", ""))),
              (std::set<CString>{"MIXEDLIB", "NEWCOLS", "QPFRDATA"}));
}

// Without the library description function each library's text, creator and time come from
// OBJECT_STATISTICS joined per row of the catalogue's libraries.
TEST_F(CollectionLibsHostTest, LibraryDetailsFromObjectStatisticsPerLibrary)
{
    const std::map<CString, CString> texts = SchemaTexts();
    SetLibraryDescriptionCheck([](const CString&) { return FALSE; });
    const std::map<CString, Row> libraries = SystemCollectionLibraries(texts);
    for (const auto& [name, row] : libraries)
        EXPECT_FALSE(row.at("CREATETIME").IsEmpty()) << name.ToStdString();
    EXPECT_EQ(libraries.at("CSHIST").at("OWNER"), "PERFADM");
    EXPECT_EQ(libraries.at("CSHIST").at("LIBSTATUS"), "Old");
}

TEST_F(CollectionLibsHostTest, PaneFiltersAndTheCallersListRestrictTheLibraries)
{
    // "_" in a generic name is the character: MIXE_* does not reach MIXEDLIB.
    WriteFilterFile("0*ALL\n1VK*,MIXE_*\n");
    EXPECT_EQ(Names(ByLibrary(Statement("VK", "QAPYVKRUNI", ""))), (std::set<CString>{"VKDATA1"}));
    WriteFilterFile("1*ALL\n");
    // QUSRSYS holds the collector's definitions file QAPYVKDFN, which the generic name reaches.
    EXPECT_EQ(Names(ByLibrary(Statement("VK", "QAPYVK*", ""))),
              (std::set<CString>{"MIXEDLIB", "QUSRSYS", "QZKMDR01", "QZKMDR02", "VKDATA1"}));
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strDesc", "Month", TRUE);
    EXPECT_EQ(Names(ByLibrary(Statement("VK", "QAPYVK*", ""))), (std::set<CString>{"MIXEDLIB"}));
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strDesc", "*ALL", TRUE);
    EXPECT_EQ(Names(ByLibrary(Statement("VK", "QAPYVKRUNI", "MIX*,VKDATA1"))),
              (std::set<CString>{"MIXEDLIB", "VKDATA1"}));

    // A collection name filter keeps the libraries that hold that collection.
    const std::vector<Row> collections =
        Rows("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1'");
    ASSERT_FALSE(collections.empty());
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strColn_VK_" + System(), collections[0].at("COLNAME"),
                                   TRUE);
    const std::map<CString, Row> filtered = ByLibrary(Statement("VK", "QAPYVKRUNI", ""));
    EXPECT_EQ(Names(filtered), (std::set<CString>{"VKDATA1"}));
    EXPECT_EQ(filtered.at("VKDATA1").at("COLCOUNT"), "1");
}

TEST_F(CollectionLibsHostTest, TraceConditionAndTheLibraryFunction)
{
    EXPECT_EQ(Names(ByLibrary(Statement("GV", "", "", "TABLE_NAME IN('QAYPERUNI', 'QAZKMGVCI')"))),
              (std::set<CString>{"PEXDATA", "PEXLAB", "PEXOLD"}));

    const std::map<CString, Row> all = ByLibrary(Statement("BA", "", "*ALL"));
    for (const char* library : {"QSYS", "QGPL", "USERLIB", "QPFRDATA", "PEXDATA"})
        EXPECT_EQ(all.count(library), 1u) << library;
    EXPECT_EQ(all.at("USERLIB").at("OWNER"), "APPOWNER");
    EXPECT_EQ(all.at("USERLIB").at("DESC"), "Application library");
    EXPECT_EQ(Names(ByLibrary(Statement("BA", "", "VK*"))), (std::set<CString>{"VKDATA1", "VKRULES"}));

    // The pane's conditions apply to the function's rows: the system libraries stay out.
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", "PERF*", TRUE);
    EXPECT_EQ(Names(ByLibrary(Statement("BA", "", ""))), (std::set<CString>{"CSHIST", "QXDISK", "VKDATA1"}));
}
} // namespace
