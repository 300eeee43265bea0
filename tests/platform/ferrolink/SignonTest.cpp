// fklco's sign-on, service checks and password change against the simulated host.
#include "HostSimFixture.h"
#include "SignonCache.h"
#include "fklco.h"
#include "fklrc.h"
#include "fklsv.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A system object for the fixture's system with a user and password set.
struct SystemObject
{
    FKLHANDLE handle = 0;
    FKLHANDLE messages = 0;
    SystemObject(const std::string& system, const std::string& user, const std::string& password)
    {
        EXPECT_EQ(fklCO_CreateSystem(system.c_str(), &handle), FKL_OK);
        EXPECT_EQ(fklCO_SetUserIDEx(handle, user.c_str()), FKL_OK);
        EXPECT_EQ(fklCO_SetPassword(handle, password.c_str()), FKL_OK);
        EXPECT_EQ(fklCO_SetPromptMode(handle, FKLCO_PROMPT_NEVER), FKL_OK);
        EXPECT_EQ(fklCO_SetValidateMode(handle, FKLCO_VALIDATE_ALWAYS), FKL_OK);
        EXPECT_EQ(fklSV_CreateErrHandle(&messages), FKL_SV_OK);
    }
    ~SystemObject()
    {
        fklCO_DeleteSystem(handle);
        fklSV_DeleteErrHandle(messages);
    }
    std::string FirstMessage() const
    {
        char text[kFklMessageTextSize] = {};
        ULONG needed = 0;
        fklSV_GetErrText(messages, 1, text, sizeof text, &needed);
        return text;
    }
};

class FklSignonTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
    }
    static void TearDownTestSuite()
    {
        StopSuiteHost(s_host);
    }
    void SetUp() override { ASSERT_TRUE(s_host && s_host->IsRunning()); }

    static std::string System() { return s_host->Settings().systemName.toStdString(); }
    static HostSimFixture* s_host;
};
HostSimFixture* FklSignonTest::s_host = nullptr;

TEST_F(FklSignonTest, SignsOnWithTheHostsSpellingOfTheUserAndCachesThePassword)
{
    fklSignonCacheClear({});
    SystemObject system(System(), "testuser", s_host->Password());
    BOOL signedOn = TRUE;
    ASSERT_EQ(fklCO_IsSignedOn(system.handle, &signedOn), FKL_OK);
    EXPECT_FALSE(signedOn);

    ASSERT_EQ(fklCO_Signon(system.handle, system.messages), FKL_OK) << system.FirstMessage();
    char user[50] = {};
    ULONG length = sizeof user;
    ASSERT_EQ(fklCO_GetUserIDEx(system.handle, user, &length), FKL_OK);
    EXPECT_STREQ(user, "TESTUSER");
    ASSERT_EQ(fklCO_IsSignedOn(system.handle, &signedOn), FKL_OK);
    EXPECT_TRUE(signedOn);
    ULONG conversations = 9;
    ASSERT_EQ(fklCO_GetActiveConversationCount(system.handle, &conversations), FKL_OK);
    EXPECT_EQ(conversations, 0u);

    std::string cached;
    ASSERT_TRUE(fklSignonCacheGetPassword("SIMHOST", "testuser", cached));
    EXPECT_EQ(cached, s_host->Password());
}

TEST_F(FklSignonTest, RefusedSignonsGiveTheirReturnCodeAndTheHostsMessage)
{
    struct Case
    {
        const char* user;
        std::string password;
        UINT rc;
        const char* messageId;
    };
    const Case cases[] = {
        {"TESTUSER", "not-the-password", FKL_WRONG_PASSWORD, "FKLCO8002"},
        {"NOSUCHUSER", "whatever", FKL_WRONG_PASSWORD, "FKLCO8002"},
        {"", "whatever", FKL_INVALID_USERID, "FKLCO8015"},
        {"TOOLONGUSERID", "whatever", FKL_INVALID_USERID, "FKLCO8015"},
        {"TESTUSER", "", FKL_INVALID_PASSWORD, "FKLCO8004"},
    };
    for (const Case& c : cases)
    {
        SystemObject system(System(), c.user, c.password);
        EXPECT_EQ(fklCO_Signon(system.handle, system.messages), c.rc) << c.user;
        EXPECT_EQ(system.FirstMessage().rfind(c.messageId, 0), 0u) << system.FirstMessage();
        BOOL signedOn = TRUE;
        fklCO_IsSignedOn(system.handle, &signedOn);
        EXPECT_FALSE(signedOn);
    }
}

TEST_F(FklSignonTest, ExpiredAndDisabledProfilesFollowTheDaemonsHooks)
{
    SystemObject system(System(), s_host->User(), s_host->Password());
    ASSERT_EQ(s_host->Control("expire " + s_host->User()), "ok");
    EXPECT_EQ(fklCO_Signon(system.handle, system.messages), FKL_PASSWORD_EXPIRED);
    EXPECT_NE(system.FirstMessage().find("expired"), std::string::npos);
    ASSERT_EQ(s_host->Control("renew " + s_host->User()), "ok");
    ASSERT_EQ(s_host->Control("disable " + s_host->User()), "ok");
    EXPECT_EQ(fklCO_Signon(system.handle, system.messages), FKL_USER_PROFILE_DISABLED);
    ASSERT_EQ(s_host->Control("enable " + s_host->User()), "ok");
    EXPECT_EQ(fklCO_Signon(system.handle, system.messages), FKL_OK);
}

TEST_F(FklSignonTest, AnUnknownHostNameGives11001)
{
    SystemObject system("nosuchhost.invalid", s_host->User(), s_host->Password());
    EXPECT_EQ(fklCO_Signon(system.handle, system.messages), FKL_HOST_NOT_FOUND);
    EXPECT_NE(system.FirstMessage().find("not found"), std::string::npos);
}

TEST_F(FklSignonTest, VerifiesTheServicesTheHostOffers)
{
    SystemObject system(System(), s_host->User(), s_host->Password());
    for (UINT service : {FKLCO_SERVICE_DATABASE, FKLCO_SERVICE_ODBC, FKLCO_SERVICE_REMOTECMD})
        EXPECT_EQ(fklCO_Verify(system.handle, service, system.messages), FKL_OK) << service;
    EXPECT_EQ(fklCO_Verify(system.handle, 3, system.messages), FKL_SERVICE_NOT_AVAILABLE);
    SystemObject wrong(System(), s_host->User(), "wrong");
    EXPECT_EQ(fklCO_Verify(wrong.handle, FKLCO_SERVICE_DATABASE, wrong.messages), FKL_WRONG_PASSWORD);
}

TEST_F(FklSignonTest, ModesAreCheckedAndValidationIfNecessarySkipsTheHost)
{
    SystemObject system(System(), s_host->User(), s_host->Password());
    EXPECT_EQ(fklCO_SetPromptMode(system.handle, 3), FKL_INVALID_PARAMETER);
    EXPECT_EQ(fklCO_SetValidateMode(system.handle, 2), FKL_INVALID_PARAMETER);
    EXPECT_EQ(fklCO_SetPromptMode(0, FKLCO_PROMPT_NEVER), FKL_INVALID_HANDLE);
    EXPECT_EQ(fklCO_Signon(0, 0), FKL_INVALID_HANDLE);
    ASSERT_EQ(fklCO_Signon(system.handle, system.messages), FKL_OK);
    // Once signed on, "if necessary" does not ask again: a disabled profile goes unnoticed.
    ASSERT_EQ(fklCO_SetValidateMode(system.handle, FKLCO_VALIDATE_IF_NECESSARY), FKL_OK);
    ASSERT_EQ(s_host->Control("disable " + s_host->User()), "ok");
    EXPECT_EQ(fklCO_Signon(system.handle, system.messages), FKL_OK);
    ASSERT_EQ(fklCO_SetValidateMode(system.handle, FKLCO_VALIDATE_ALWAYS), FKL_OK);
    EXPECT_EQ(fklCO_Signon(system.handle, system.messages), FKL_USER_PROFILE_DISABLED);
    ASSERT_EQ(s_host->Control("enable " + s_host->User()), "ok");
}

TEST_F(FklSignonTest, VersionTextIsTheNewerPackages)
{
    char text[16] = {};
    ULONG length = 3;
    EXPECT_EQ(fklCO_GetVersion(text, &length), FKL_BUFFER_TOO_SMALL);
    length = sizeof text;
    ASSERT_EQ(fklCO_GetVersion(text, &length), FKL_OK);
    EXPECT_STREQ(text, "110-29");
}

// Changes the password of the host's one profile, so it has a host of its own.
TEST(FklChangePasswordTest, ChangesAnExpiredPasswordAndRefusesWhatTheHostsRulesRefuse)
{
    HostSimFixture host;
    QString error;
    ASSERT_TRUE(host.Start(&error)) << error.toStdString();
    const std::string system = host.Settings().systemName.toStdString();
    const std::string old = host.Password();
    SystemObject object(system, host.User(), old);
    ASSERT_EQ(host.Control("expire " + host.User()), "ok");

    struct Case
    {
        std::string oldPassword;
        std::string newPassword;
        UINT rc;
    };
    const Case refused[] = {
        {"wrong-old", "Newpass1", FKL_WRONG_PASSWORD},
        {old, old, FKL_PW_MATCHES_OLD},
        {old, "", FKL_PW_TOO_SHORT},
        {old, std::string(129, 'x'), FKL_PW_TOO_LONG},
        {old, "xxTestUserxx", FKL_PW_CONTAINS_USERID},
    };
    for (const Case& c : refused)
    {
        EXPECT_EQ(fklCO_ChangePassword(object.handle, host.User().c_str(), c.oldPassword.c_str(), c.newPassword.c_str(),
                                       object.messages),
                  c.rc)
            << c.newPassword;
        EXPECT_EQ(object.FirstMessage().rfind("FKLCO" + std::to_string(c.rc), 0), 0u) << object.FirstMessage();
    }
    EXPECT_EQ(fklCO_Signon(object.handle, object.messages), FKL_PASSWORD_EXPIRED);

    ASSERT_EQ(fklCO_ChangePassword(object.handle, host.User().c_str(), old.c_str(), "Newpass1", object.messages),
              FKL_OK)
        << object.FirstMessage();
    // The object now signs on with the new password; the old one is refused.
    EXPECT_EQ(fklCO_Signon(object.handle, object.messages), FKL_OK);
    std::string cached;
    ASSERT_TRUE(fklSignonCacheGetPassword(system, host.User(), cached));
    EXPECT_EQ(cached, "Newpass1");
    SystemObject stale(system, host.User(), old);
    EXPECT_EQ(fklCO_Signon(stale.handle, stale.messages), FKL_WRONG_PASSWORD);
}
} // namespace

TEST_F(FklSignonTest, QueriesByNameCountTheProgramCallConversationsOfTheSystemsObjects)
{
    fklSignonCacheClear({});
    SystemObject system(System(), "testuser", s_host->Password());
    const std::string other = "OTHERHOST";
    BOOL signedOn = TRUE;
    ULONG conversations = 9;
    ASSERT_EQ(fklCO_IsSystemSignedOn(other.c_str(), &signedOn), FKL_OK);
    EXPECT_FALSE(signedOn);
    ASSERT_EQ(fklCO_Signon(system.handle, system.messages), FKL_OK) << system.FirstMessage();
    // Names in any case are one system.
    ASSERT_EQ(fklCO_IsSystemSignedOn("SimHost", &signedOn), FKL_OK);
    EXPECT_TRUE(signedOn);

    FKLHANDLE first = 0;
    FKLHANDLE second = 0;
    ASSERT_EQ(fklRC_StartSysEx(system.handle, &first), FKL_RC_OK);
    ASSERT_EQ(fklRC_StartSysEx(system.handle, &second), FKL_RC_OK);
    ASSERT_EQ(fklCO_GetActiveConversations(System().c_str(), &conversations), FKL_OK);
    EXPECT_EQ(conversations, 2u);
    ASSERT_EQ(fklCO_GetActiveConversationCount(system.handle, &conversations), FKL_OK);
    EXPECT_EQ(conversations, 2u);
    fklRC_StopSys(first);
    // A stopped conversation counts once.
    fklRC_StopSys(first);
    ASSERT_EQ(fklCO_GetActiveConversations(System().c_str(), &conversations), FKL_OK);
    EXPECT_EQ(conversations, 1u);
    fklRC_StopSys(second);
    ASSERT_EQ(fklCO_GetActiveConversations(System().c_str(), &conversations), FKL_OK);
    EXPECT_EQ(conversations, 0u);
}

TEST_F(FklSignonTest, AUserAndPasswordCheckKeepsNoSignOnAndThePortLookupModeIsKept)
{
    fklSignonCacheClear({});
    SystemObject system(System(), "nobody", "nothing");
    EXPECT_EQ(fklCO_VerifyUserIDPassword(system.handle, "testuser", s_host->Password().c_str(), system.messages),
              FKL_OK)
        << system.FirstMessage();
    EXPECT_NE(fklCO_VerifyUserIDPassword(system.handle, "testuser", "wrong1", system.messages), FKL_OK);
    EXPECT_EQ(fklCO_VerifyUserIDPassword(system.handle, "", "x", system.messages), FKL_INVALID_USERID);
    BOOL signedOn = TRUE;
    ASSERT_EQ(fklCO_IsSignedOn(system.handle, &signedOn), FKL_OK);
    EXPECT_FALSE(signedOn);
    std::string cached;
    EXPECT_FALSE(fklSignonCacheGetPassword("SIMHOST", "testuser", cached));

    BOOL mayChange = FALSE;
    ASSERT_EQ(fklCO_CanModifyPortLookupMode(system.handle, &mayChange), FKL_OK);
    EXPECT_TRUE(mayChange);
    UINT mode = 9;
    EXPECT_EQ(fklCO_SetPortLookupMode(system.handle, 2), FKL_OK);
    EXPECT_EQ(fklCO_SetPortLookupMode(system.handle, 3), FKL_INVALID_PARAMETER);
    ASSERT_EQ(fklCO_GetPortLookupMode(system.handle, &mode), FKL_OK);
    EXPECT_EQ(mode, 2u);
}
