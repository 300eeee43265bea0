// The collector authority checks against the simulated host's profiles: *SERVICE, or the
// collector's function usage, else the error dialog that says what is missing.
#include "AppHostSuite.h"
#include "CDialog.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

namespace
{
class AuthorityChecksTest : public AppHostSuite
{
protected:
    void TearDown() override
    {
        Control("special TESTUSER");
        Control("usage TESTUSER QKVD_SERVICE_VORSKER denied");
        Control("usage TESTUSER QKVD_SERVICE_TRACE denied");
        AppHostSuite::TearDown();
    }
};
} // namespace

TEST_F(AuthorityChecksTest, ServiceAuthorityPassesWithoutAUsageQuery)
{
    ASSERT_EQ(Control("special TESTUSER *SERVICE *JOBCTL"), "ok");
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    Control("counter reset");
    const auto seen = AnswerDialogs(IDOK,
                                    [&]
                                    {
                                        EXPECT_TRUE(m_window->CheckVKAuthorities(session));
                                        EXPECT_TRUE(m_window->CheckGVAuthorities(session));
                                        EXPECT_TRUE(m_window->CheckQXAuthorities(session));
                                    });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ProgramCalls("QSYCUSRS"), 3);
    EXPECT_EQ(ProgramCalls("QSYCKUFU"), 0);
    EXPECT_EQ(m_window->m_strCurrentUser, "TESTUSER");
}

TEST_F(AuthorityChecksTest, FunctionUsageOfOneCollectorPassesOnlyThatOne)
{
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    BOOL vk = FALSE;
    BOOL gv = TRUE;
    const auto seen = AnswerDialogs(IDOK,
                                    [&]
                                    {
                                        vk = m_window->CheckVKAuthorities(session);
                                        gv = m_window->CheckGVAuthorities(session);
                                    });
    EXPECT_TRUE(vk);
    EXPECT_FALSE(gv);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].m_strMessage, "The user TESTUSER lacks the required authorities needed to run Gavrex.  \r\n"
                                    "\r\nSystem: simhost"); // the dialog names the system
    EXPECT_EQ(seen[0].m_strDetails,
              "*SERVICE special authority or QKVD_SERVICE_TRACE function usage for profile TESTUSER is required.  An "
              "administrator may use command ADDZKMUSR in library QZKMGUI to provide this authority.\r\n\r\n");
    EXPECT_EQ(seen[0].m_iIconId, 4813);
    EXPECT_TRUE(Logged().contains("Creating modal dialog"));

    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE allowed"), "ok");
    EXPECT_TRUE(m_window->CheckGVAuthorities(session));
}

TEST_F(AuthorityChecksTest, TheDiskCollectorsDialogHasNoAdministratorHint)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    BOOL qx = TRUE;
    const auto seen = AnswerDialogs(IDOK, [&] { qx = m_window->CheckQXAuthorities(session); });
    EXPECT_FALSE(qx);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].m_strMessage, "The user TESTUSER lacks the required authorities needed to run Quexil.  \r\n"
                                    "\r\nSystem: simhost");
    EXPECT_EQ(seen[0].m_strDetails,
              "*SERVICE special authority or QKVD_SERVICE_QUEXIL function usage for profile TESTUSER is required."
              "\r\n\r\n");
    EXPECT_EQ(seen[0].m_iIconId, 4660);
}

TEST_F(AuthorityChecksTest, NoSessionIsRefusedSilently)
{
    const auto seen = AnswerDialogs(IDOK,
                                    [&]
                                    {
                                        EXPECT_FALSE(m_window->CheckVKAuthorities(nullptr));
                                        EXPECT_FALSE(m_window->CheckGVAuthorities(nullptr));
                                        EXPECT_FALSE(m_window->CheckQXAuthorities(nullptr));
                                    });
    EXPECT_TRUE(seen.empty());
}
