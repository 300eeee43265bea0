// The filter pane's library filters: its files, the conditions on the selected filter,
// the description, owner and partition filters, and the caption.
#include "LibraryFilters.h"
#include "ComponentTypes.h"
#include "CoreTestSupport.h"
#include "RoutingTestSupport.h"
#include "Util.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace
{
class LibraryFiltersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        for (const char* key : {"CORE", "FZ", "DB"})
            RemoveFilterFile(key);
    }
    static void WriteFilterFile(const CString& key, const QByteArray& content)
    {
        QFile file(CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_" + key + ".txt").Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static void RemoveFilterFile(const CString& key)
    {
        QFile::remove(CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_" + key + ".txt").Q());
    }
    static void SetPane(const CString& description, const CString& owner, const CString& partition)
    {
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strDesc", description, TRUE);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", owner, TRUE);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strLPAR", partition, TRUE);
    }
};

TEST_F(LibraryFiltersTest, SelectedFilterBecomesAConditionOnTheLibrary)
{
    struct Case
    {
        const char* file; // nullptr: no file
        const char* description;
        const char* owner;
        BOOL flag;
        const char* condition;
        const char* caption;
    };
    const Case cases[] = {
        {nullptr, "*ALL", "*ALL", TRUE, "", ""},
        {nullptr, "LAB", "*ALL", FALSE, "", ""},
        {"1QPFR,QZ*", "LAB", "*ALL", TRUE,
         " AND ( <<LIBNAME>> = 'QPFR' OR  <<LIBNAME>> LIKE 'QZ%' ) AND <<LIBDESC>> LIKE '%LAB%' ", ": QPFR,QZ*"},
        {"1*ALL\n0QPFR", "*ALL", "*ALL", TRUE, "", ""},
        {"1", "*ALL", "*ALL", TRUE, "", ""},
        {"1,, ,", "*ALL", "*ALL", TRUE, "", ": ,, ,"},
        {"1A,*ALL,B*", "*ALL", "*ALL", TRUE, " AND ( <<LIBNAME>> = 'A' OR  <<LIBNAME>> LIKE 'B%' )", ": A,*ALL,B*"},
        {"0X\r\n  1Y  \r\n", "*ALL", "*ALL", TRUE, " AND ( <<LIBNAME>> = 'Y' )", ": Y"},
        {"0X\n0Y", "*ALL", "*ALL", TRUE, "", ""},
        {"1FIRST\n1SECOND", "*ALL", "*ALL", TRUE, " AND ( <<LIBNAME>> = 'FIRST' )", ": FIRST"},
        {"1*ALL", "*ALL", "Q*", TRUE, " AND <<OWNER>> LIKE 'Q%' ", ""},
        {"1*ALL", "*ALL", "QSYS", TRUE, " AND <<OWNER>> = 'QSYS' ", ""},
        {"1*ALL", "A*B", "*ALL", TRUE, " AND <<LIBDESC>> LIKE '%A*B%' ", ""},
        {"1*ALL", "Bob's", "O'NEIL", TRUE, " AND <<LIBDESC>> LIKE '%Bob''s%'  AND <<OWNER>> = 'O''NEIL' ", ""},
        {"1*ALL", "Bob's", "O'NEIL", FALSE, "", ""},
        // "_" is the character itself in a generic name, not any character.
        {"1MY_LIB*,MY_LIB", "*ALL", "*ALL", TRUE,
         " AND ( <<LIBNAME>> LIKE 'MY\\_LIB%' ESCAPE '\\' OR  <<LIBNAME>> = 'MY_LIB' )", ": MY_LIB*,MY_LIB"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        if (c.file)
            WriteFilterFile("CORE", c.file);
        else
            RemoveFilterFile("CORE");
        SetPane(c.description, c.owner, "*ALL");
        CUtil util("SYS1", GetComponentType("CS"));
        EXPECT_EQ(util.BuildLibraryFilterSQL(c.flag), c.condition);
        EXPECT_EQ(util.GetLibraryFilterCaption(), c.caption);
    }
}

TEST_F(LibraryFiltersTest, CollectionComponentsShareOneFileAndOthersHaveTheirOwn)
{
    WriteFilterFile("CORE", "1SHARED");
    WriteFilterFile("FZ", "1OWN");
    SetPane("*ALL", "*ALL", "*ALL");
    for (const char* code : {"VK", "CS", "QX", "GV", "PC", "BA"})
    {
        CUtil util("SYS1", GetComponentType(code));
        EXPECT_EQ(util.GetLibraryFilterCaption(), ": SHARED") << code;
        EXPECT_EQ(util.ReadLibraryFilterFile(code), "1SHARED") << code;
    }
    CUtil other("SYS1", GetComponentType("FZ"));
    EXPECT_EQ(other.GetLibraryFilterCaption(), ": OWN");
    EXPECT_EQ(GetLibraryFilterPath("FZ"), CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_FZ.txt"));
    EXPECT_TRUE(other.ReadLibraryFilterFile("DB").IsEmpty());

    // A destroyed helper object reads and builds nothing.
    CUtil dead("SYS1", GetComponentType("CS"));
    dead.m_dwSignature = CUtil::kDestroyedSignature;
    EXPECT_TRUE(dead.ReadLibraryFilterFile("CS").IsEmpty());
    EXPECT_TRUE(dead.GetLibraryFilterCaption().IsEmpty());
}

TEST_F(LibraryFiltersTest, PartitionFilterNamesTheSystemColumn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"*ALL", ""}, {"PROD*", " SYSNAME LIKE 'PROD%' "}, {"PROD1", " SYSNAME = 'PROD1' "}};
    for (const auto& [partition, condition] : cases)
    {
        SetPane("*ALL", "*ALL", partition);
        EXPECT_EQ(BuildPartitionFilterSQL(), condition) << partition;
    }
}

TEST_F(LibraryFiltersTest, SaveNeedsTheMainWindowAndReportsAFailedWrite)
{
    CUtil util;
    EXPECT_FALSE(util.SaveLibraryFilterFile("CS", "1A\n0*ALL\n"));
    EXPECT_FALSE(QFile::exists(GetLibraryFilterPath("CS").Q()));

    TestAppWnd app;
    CUtil withWindow;
    ASSERT_TRUE(withWindow.SaveLibraryFilterFile("PC", "1A,B*\r\n0*ALL\r\n"));
    QFile file(GetLibraryFilterPath("CORE").Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "1A,B*\n0*ALL\n");
    EXPECT_TRUE(app.ShownTexts().empty());

    // A folder in the file's place makes the write fail.
    ASSERT_TRUE(QDir().mkpath(GetLibraryFilterPath("ZR").Q()));
    EXPECT_FALSE(withWindow.SaveLibraryFilterFile("ZR", "1X\n"));
    const std::vector<TestAppWnd::Shown> shown = app.ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.Left(37), "Unable to save Filter Pane filters - ");
}
} // namespace
