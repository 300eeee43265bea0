// The PTF check of a component against the simulated host's fixes, through the server
// library's check programs, and the collectors' server library checks.
#include "AppHostSuite.h"
#include "AppLog.h"
#include "CDialog.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

namespace
{
// A list in the stored form: a six-digit count, then each fix padded to ten characters.
CString PtfFixList(const std::vector<CString>& fixes)
{
    CString list;
    list.Format("%06d", static_cast<int>(fixes.size()));
    for (const CString& fix : fixes)
        list += fix + CString(' ', 10 - fix.GetLength());
    return list;
}

class PTFChecksTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        m_session = Session();
        ASSERT_NE(m_session, nullptr);
        ASSERT_EQ(Run("QSYS/CRTLIB LIB(ROVADEZ)"), 0) << m_session->GetHostMessages().ToStdString();
        Control("counter reset");
    }
    void TearDown() override
    {
        Run("QSYS/DLTLIB LIB(ROVADEZ)");
        Run("QSYS/DLTLIB LIB(QZKMGV)");
        Control("firmware AL770_048");
        AppHostSuite::TearDown();
    }
    static void StoreList(const CString& name, const CString& list)
    {
        CVantrelPreferences::SetString(name, list, TRUE);
    }
    CString Stored(const CString& name) { return CVantrelPreferences::GetConnectionString(kSystem, name, FALSE); }
    CString DataArea(const CString& qualified)
    {
        BYTE* text = nullptr;
        // The object check remembers data areas: ask the host afresh.
        ClearObjectCheckCache(FALSE);
        if (!RetrieveDataArea_QWCRDTAA(m_session, qualified, 1, 1, "*CHAR", &text, nullptr))
            return "missing";
        return ReadFixedText(text, 36, 1);
    }

    CVantrelRPC* m_session = nullptr;
};

class LaterReleasePTFChecksTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.release = "V7R7M0";
        StartHost(options);
    }
};
} // namespace

TEST_F(PTFChecksTest, AFixTheHostLacksIsReportedAndStored)
{
    // The old four-digit count (a blank twelfth character) gets "00" after its first two.
    StoreList("VK750PTFs", "0002SI75101   SI75999");
    CString result;
    BOOL passed = TRUE;
    auto seen = AnswerDialogs(IDCANCEL, [&] { passed = m_window->CheckPTFs(m_session, 1, &result, FALSE, ""); });
    EXPECT_FALSE(passed);
    EXPECT_EQ(result, "SI75999");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].m_strTitle, "Required PTFs missing on simhost");
    EXPECT_EQ(seen[0].m_iIconId, 4828);
    EXPECT_GE(seen[0].m_strDetails.Find("downloadsV7R5.html and verify the PTFs you have installed for Vorsker"), 0);
    EXPECT_GE(seen[0].m_strDetails.Find("were not found or are not loaded and applied:\r\nSI75999\r\n"), 0);
    EXPECT_EQ(Stored("VKMissingPTFs"), "SI75999");
    EXPECT_EQ(Stored("PTFsCheckedOn").GetLength(), 23);
    EXPECT_EQ(ProgramCalls("QZKMPTFCHK"), 1);
    EXPECT_TRUE(Logged().contains("fklCO_GetActiveEnvironment() returned"));

    // Quiet: the caller decides, nothing is shown.
    seen = AnswerDialogs(IDCANCEL, [&] { passed = m_window->CheckPTFs(m_session, 1, &result, TRUE, ""); });
    EXPECT_TRUE(passed);
    EXPECT_EQ(result, "SI75999");
    EXPECT_TRUE(seen.empty());

    // Every fix applied: TRUE without a dialog, and nothing missing stored.
    StoreList("VK750PTFs", PtfFixList({"SI75101", "SI75102", "SI75104"}));
    seen = AnswerDialogs(IDCANCEL, [&] { passed = m_window->CheckCollectionPTFs(m_session); });
    EXPECT_TRUE(passed);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Stored("VKMissingPTFs"), "");
}

TEST_F(PTFChecksTest, ListsThatNameNothingCallNothing)
{
    struct Case
    {
        CString list;
        BOOL passed;
    };
    const Case cases[] = {
        {"0000", TRUE}, // read as "000000": an empty list
        {"<HTML><BODY>Not found</BODY></HTML>", FALSE},
        {"000000SI75101   ", FALSE},
        {PtfFixList({"SI75101"}) + CString(' ', 19500), FALSE}, // more than the long check takes
    };
    for (const Case& c : cases)
    {
        StoreList("VK750PTFs", c.list);
        CString result = "left over";
        EXPECT_EQ(m_window->CheckPTFs(m_session, 1, &result, FALSE, ""), c.passed) << c.list.Left(20).ToStdString();
        EXPECT_TRUE(result.IsEmpty());
    }
    EXPECT_EQ(ProgramCalls("QZKMPTFCHK"), 0);
    EXPECT_EQ(ProgramCalls("QZKMPTFCH2"), 0);
    EXPECT_EQ(Stored("VKMissingPTFs"), "");
    EXPECT_EQ(Stored("PTFsCheckedOn"), "");
}

TEST_F(PTFChecksTest, NoListAsksWhetherToGoOn)
{
    CString result;
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_FALSE(m_window->CheckPTFs(m_session, 1, &result, FALSE, ""));
    EXPECT_EQ(result, "ERROR");
    ASSERT_EQ(m_window->m_questions.size(), 1u);
    EXPECT_EQ(m_window->m_questions[0], "Check PTFs failed for Vorsker because Vantrel was unable to retrieve the PTF "
                                        "lists from our website.  Continue anyway? ");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 1, &result, FALSE, ""));
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 1, &result, TRUE, ""));
    EXPECT_EQ(m_window->m_questions.size(), 2u) << "a quiet check asks nothing";
    // Once the user went on, later starts on the system ask no more in this run.
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 7, &result, FALSE, ""));
    EXPECT_EQ(m_window->m_questions.size(), 2u) << "asked once per run and system";
    // Without the server library nothing is asked or read.
    Run("QSYS/DLTLIB LIB(ROVADEZ)");
    ClearObjectCheckCache(FALSE);
    EXPECT_FALSE(m_window->CheckPTFs(m_session, 1, &result, FALSE, ""));
    EXPECT_EQ(result, "Vantrel server builds are not installed");
    EXPECT_FALSE(m_window->CheckPTFs(nullptr, 1, &result, FALSE, ""));
}

// A connection set to skip the web site's lists (as the demo's is) asks nothing and goes on.
TEST_F(PTFChecksTest, AConnectionThatSkipsTheListCheckAsksNothing)
{
    CVantrelPreferences::SetConnectionString(kSystem, "SkipPTFListCheck", "1", FALSE);
    CString result;
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 7, &result, FALSE, ""));
    EXPECT_TRUE(m_window->m_questions.empty());
    CVantrelPreferences::SetConnectionString(kSystem, "SkipPTFListCheck", "", FALSE);
}

TEST_F(PTFChecksTest, ALongListTakesTheSecondProgramWhichOlderBuildsLack)
{
    std::vector<CString> fixes(600, "SI75101");
    const CString list = PtfFixList(fixes);
    ASSERT_GT(list.GetLength(), 6000);
    StoreList("VK750PTFs", list);
    CString result;
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 1, &result, FALSE, ""));
    EXPECT_EQ(ProgramCalls("QZKMPTFCH2"), 1);
    EXPECT_EQ(ProgramCalls("QZKMPTFCHK"), 0);

    ASSERT_EQ(Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20190101)"), 0);
    ClearObjectCheckCache(FALSE);
    const auto seen = AnswerDialogs(IDOK, [&] { EXPECT_FALSE(m_window->CheckPTFs(m_session, 1, &result, FALSE, "")); });
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_TRUE(Logged().contains("simhost program QZKMGUI/QZKMPTFCH2 not found.  Install the latest server builds"));
    EXPECT_EQ(ProgramCalls("QZKMPTFCH2"), 1);
    ASSERT_EQ(Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20220715)"), 0);
}

TEST_F(PTFChecksTest, OldFirmwareAddsTheNoteForTraceCollections)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(QZKMGV)"), 0);
    ASSERT_EQ(DataArea("QPTFOVR   QZKMGV"), "missing");
    ClearObjectCheckCache(FALSE);
    ASSERT_EQ(Control("firmware AL730_077"), "ok");
    StoreList("GV750PTFs", PtfFixList({"SI75101"}));
    CString result;
    BOOL passed = FALSE;
    const auto seen = AnswerDialogs(IDOK, [&] { passed = m_window->CheckPTFs(m_session, 0, &result, FALSE, ""); });
    EXPECT_TRUE(passed);
    ASSERT_EQ(seen.size(), 1u) << "shown although every fix is there";
    EXPECT_GE(result.Find("730078"), 0);
    EXPECT_GE(seen[0].m_strDetails.Find("*PMCO"), 0);
    // The first check created the override area; going on past the dialog set it.
    EXPECT_EQ(DataArea("QPTFOVR   QZKMGV"), "1");

    // A level that does not read as digits adds no note.
    ASSERT_EQ(Control("firmware ALxyz_abc"), "ok");
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 0, &result, FALSE, ""));
    EXPECT_TRUE(result.IsEmpty());
    ASSERT_EQ(Control("firmware AL740_100"), "ok");
    EXPECT_TRUE(m_window->CheckPTFs(m_session, 0, &result, FALSE, ""));
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(DataArea("QPTFOVR   QZKMGV"), "0");
}

TEST_F(PTFChecksTest, ServerLibrariesOfTheCollectors)
{
    CString status;
    CString second = "kept";
    CSystemCache::SetCHKINSTALL(kSystem, CString());
    EXPECT_TRUE(m_window->CheckVKServerLibrary(kSystem, "TESTUSER", &status, &second));
    EXPECT_EQ(status, "Available");
    EXPECT_FALSE(m_window->CheckGVServerLibrary(kSystem, "TESTUSER", &status, &second));
    EXPECT_EQ(status, "Not installed - QZKMGV library not found");
    EXPECT_EQ(second, "kept");
}

TEST_F(LaterReleasePTFChecksTest, ReleasesAfterTheListsCheckNothing)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    Control("counter reset");
    CString result = "left over";
    EXPECT_TRUE(m_window->CheckPTFs(session, 11, &result, FALSE, ""));
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(ProgramCalls("QZKMPTFCHK"), 0);
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(kSystem, "BAMissingPTFs", FALSE), "");
    EXPECT_TRUE(m_window->m_questions.empty());
}
