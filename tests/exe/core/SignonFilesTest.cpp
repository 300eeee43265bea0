// Sign-on files: protected blobs under lower-cased names, with the default fall-back.
#include "CoreTestSupport.h"

#include "SignonFiles.h"
#include "VantrelPaths.h"

#include <QtCore/QFile>

namespace
{
class SignonFilesTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        CSignonFiles::DeleteAll();
    }
};

TEST_F(SignonFilesTest, RoundTripsEveryPasswordUnderALowerCasedName)
{
    // Enough passwords that some blobs hold the bytes 10 and 13.
    for (int i = 0; i < 64; ++i)
    {
        const CString password = CString::Formatted("Pw%d-\xC3\xA9-%d", i, i * 7919);
        ASSERT_TRUE(CSignonFiles::Save("SysA", "Alice", password));
        CString loaded;
        ASSERT_TRUE(CSignonFiles::Load("sysa", "ALICE", loaded));
        ASSERT_EQ(loaded, password);
    }
    EXPECT_EQ(CSignonFiles::GetPath("SysA", "Alice"), CVantrelPaths::AppDataDir() + "/sysa_alice.info");
    QFile file(CSignonFiles::GetPath("sysa", "alice").Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Pw63"));
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(SignonFilesTest, FallsBackToTheDefaultSignonAndDeletesOnlyItsOwnFile)
{
    ASSERT_TRUE(CSignonFiles::Save("DEFAULT_VANTREL_SIGNON", "bob", "fallback"));
    CString loaded;
    BOOL found = FALSE;
    ASSERT_TRUE(CSignonFiles::Load("other", "Bob", loaded, &found));
    EXPECT_EQ(loaded, "fallback");
    CSignonFiles::Delete("other", "bob");
    EXPECT_TRUE(CSignonFiles::Load("other", "bob", loaded));
    EXPECT_FALSE(CSignonFiles::Load("other", "nobody", loaded, &found));
    EXPECT_FALSE(found);
    CSignonFiles::DeleteAll();
    EXPECT_FALSE(CSignonFiles::Load("other", "bob", loaded));
}

TEST_F(SignonFilesTest, AnUnreadableFileIsFoundButGivesNoPassword)
{
    QFile file(CSignonFiles::GetPath("sysa", "carol").Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text is no blob");
    file.close();
    CString loaded = "left";
    BOOL found = FALSE;
    EXPECT_FALSE(CSignonFiles::Load("sysa", "carol", loaded, &found));
    EXPECT_TRUE(found);
    EXPECT_TRUE(loaded.IsEmpty());
}
} // namespace
