// A JVM table's name gives its collection's job parts; the collections lists read the
// library's own tables with the library quoted as a literal.
#include "FolderJVMCol.h"
#include "FolderJVMLib.h"
#include "FolderMakers.h"
#include "FolderTmpStgCol.h"
#include "FolderTmpStgLib.h"
#include "Minor.h"

#include <gtest/gtest.h>

#include <memory>

TEST(MinorFoldersTest, AJvmTableNameGivesTheJobPartsItHas)
{
    const struct
    {
        const char* table;
        const char* job;
        const char* user;
        const char* number;
    } cases[] = {
        {"QAZKMJVMGC_ABC_USER1_123456", "ABC", "USER1", "123456"},
        // A one-character job name ends at the next "_" after it.
        {"QAZKMJVMGC_A_B_USER1_1", "A_B", "USER1", "1"},
        {"QAZKMJVMGC_ABC_USER1", "ABC", "USER1", ""},
        {"QAZKMJVMGC_ABC", "ABC", "", ""},
        {"QAZKMJVMXX_ABC_USER1_1", "", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.table);
        CString job, user, number;
        CFolderJVMCol::SplitTableName(c.table, job, user, number);
        EXPECT_EQ(job, c.job);
        EXPECT_EQ(user, c.user);
        EXPECT_EQ(number, c.number);
    }
}

TEST(MinorFoldersTest, TheCollectionsStatementsReadTheLibrarysOwnTables)
{
    const CString jvm = CFolderJVMLib::CollectionsStatement("O'LIB");
    EXPECT_NE(jvm.Find("TABLE_SCHEMA = 'O''LIB'"), -1) << jvm.GetString();
    EXPECT_NE(jvm.Find("TABLE_NAME NOT LIKE 'QAZKMJVMGCRAW_%'"), -1);
    EXPECT_NE(jvm.Find("order by 3 DESC"), -1);
    EXPECT_EQ(CFolderTmpStgLib::CollectionsStatement("TSLIB", "."),
              "SELECT * FROM TSLIB.QAZKMSYSTMPSTGRUNI ORDER BY CRTTIME DESC");
    EXPECT_EQ(CFolderTmpStgCol::IntervalMinutes("90"), "1.50");
    // The run-information file's library stands as a name: anything else runs nothing.
    for (const char* library : {"O'LIB", "TS LIB", "1LIB", "LIB/X", ""})
        EXPECT_EQ(CFolderTmpStgLib::CollectionsStatement(library, "/"), "") << library;
}

// The analysis-output lists make the collections of both codes; a JVM collection gets its job
// parts from the name.
TEST(MinorFoldersTest, TheCollectionMakersByCodeMakeEachFamilysCollection)
{
    InstallMinor();
    FolderMakeArgs args;
    args.library = "JVMDATA";
    args.collection = "ABC_USER1_123456";
    std::unique_ptr<CFolder> jvm(CFolderMakers::Make(FolderRole::CollectionFolder, "JV", args));
    auto* collection = dynamic_cast<CFolderJVMCol*>(jvm.get());
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->m_strTable, "QAZKMJVMGC_ABC_USER1_123456");
    EXPECT_EQ(collection->m_strJobName, "ABC");
    EXPECT_EQ(collection->m_strJobNumber, "123456");
    args.library = "TMPSTGDATA";
    args.collection = "TS0101";
    std::unique_ptr<CFolder> tmpStg(CFolderMakers::Make(FolderRole::CollectionFolder, "TS", args));
    ASSERT_NE(dynamic_cast<CFolderTmpStgCol*>(tmpStg.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CFolderTmpStgCol*>(tmpStg.get())->m_strCollectionName, "TS0101");
}
