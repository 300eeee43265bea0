#include "ChildProcess.h"
#include "CoreTestSupport.h"
#include "VantrelPreferences.h"

#include "Registry.h"

namespace
{
class PreferencesProcessTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The child uses the default store of this test's XDG folders.
        platform::SetRegistryFile("");
    }
};
} // namespace

TEST_F(PreferencesProcessTest, AValueWrittenByOneProcessIsReadByAnother)
{
    const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
    CVantrelPreferences::SetString("SharedSetting", "from the test", TRUE);
    const ChildResult read = RunChild(tool, {"pref-get", "SharedSetting", "none"});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(read.out.trimmed().toStdString(), "from the test");

    ASSERT_EQ(RunChild(tool, {"pref-set", "OtherSetting", "from the child"}).exitCode, 0);
    EXPECT_EQ(CVantrelPreferences::GetString("OtherSetting", "none", nullptr, "", TRUE), "from the child");
}
