// The installer's component vocabulary and its host release and error helpers.
#include "InstallerTestFiles.h"
#include "globals.h"

#include "ChildProcess.h"
#include "HostSimFixture.h"
#include "InstallerLinks.h"
#include "PumpUntil.h"
#include "VantrelSetupApp.h"
#include "fklco.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace
{
TEST(InstallerComponents, CodesNamesAndTypesFollowTheInstallersTable)
{
    struct TypeCase
    {
        int type;
        const char* code;
        const char* name;
    };
    const TypeCase types[] = {{0, "GV", "Gavrex"},           {1, "VK", "Vorsker"},
                              {2, "VK", "Zagmor Tools"},     {3, "ZR", "Frestel Connections"},
                              {11, "BA", "Halvos Explorer"}, {17, "VK", "Vantrel"},
                              {20, "SH", "Session History"}, {23, "RS", "Reports"},
                              {24, "VK", "Vantrel"},         {-1, "VK", "Vantrel"}};
    for (const TypeCase& c : types)
    {
        EXPECT_EQ(GetComponentCode(c.type), CString(c.code)) << c.type;
        EXPECT_EQ(GetComponentName(c.type), CString(c.name)) << c.type;
    }

    struct TextCase
    {
        const char* text;
        int type;
    };
    const TextCase texts[] = {{"BA", 11},
                              {"DE", 11},
                              {"Halvos Explorer", 11},
                              {"GV", 0},
                              {"Gavrex", 0},
                              {"ZR", 22},
                              {"Nmon", 22},
                              {"Frestel Connections", 4},
                              {"ZG", 2},
                              {"Zagmor Tools", 2},
                              {"SH", 20},
                              {"XX", 1},
                              {"gv", 1},
                              {"", 1},
                              {"RS", 23}};
    for (const TextCase& c : texts)
        EXPECT_EQ(GetComponentType(c.text), c.type) << c.text;

    struct PrefixCase
    {
        const char* text;
        const char* code;
    };
    const PrefixCase prefixes[] = {{"", "VK"},      {"Vorsker 7.4", "VK"},     {"Frestel Connections server", "ZR"},
                                   {"Nmon", "ZR"},  {"Quexil disk", "QX"},     {"Reports", "RS"},
                                   {" Gavrex", ""}, {"The Gavrex library", ""}, {"Zagmor Tools", "ZG"}};
    for (const PrefixCase& c : prefixes)
        EXPECT_EQ(GetComponentCodeFromName(c.text), CString(c.code)) << c.text;

    EXPECT_EQ(NormalizeComponentName("CLIENT"), CString("GUI"));
    EXPECT_EQ(NormalizeComponentName("GUI"), CString("GUI"));
    EXPECT_EQ(NormalizeComponentName("BA"), CString("Halvos Explorer"));
    EXPECT_EQ(NormalizeComponentName("ZG"), CString("Zagmor Tools"));
    EXPECT_EQ(NormalizeComponentName("unknown"), CString("Vorsker"));
}

TEST(InstallerComponents, ReleaseCodesAndConversionCodePages)
{
    struct ReleaseCase
    {
        const char* text;
        const char* code;
    };
    const ReleaseCase releases[] = {{"V7R5", "750"}, {"V7R4", "740"}, {"V10R1", "V10R1"}, {"", ""}, {"V7R", "V7R"}};
    for (const ReleaseCase& c : releases)
        EXPECT_EQ(HostReleaseCodeOf(c.text), CString(c.code)) << c.text;

    struct PagesCase
    {
        const char* output;
        bool found;
        int first;
        int second;
    };
    const PagesCase pages[] = {
        {"FKLNL0101 Conversion not supported from 1208 to 37", true, 1208, 37},
        {"Cannot convert from 1,208 to   37", true, 1208, 37},
        {"FKLNL0101 Conversion failed", false, 0, 0},
        {"from 1208 to", false, 0, 0},
        {"1208 37", false, 0, 0},
        {"", false, 0, 0},
        {"from abc to 37", false, 0, 0},
    };
    for (const PagesCase& c : pages)
    {
        int first = 0;
        int second = 0;
        EXPECT_EQ(ConversionCodePages(c.output, first, second), c.found) << c.output;
        if (c.found)
        {
            EXPECT_EQ(first, c.first) << c.output;
            EXPECT_EQ(second, c.second) << c.output;
        }
    }
}

TEST(InstallerComponents, HostVersionComesFromTheSignOn)
{
    HostSimFixture::Options options;
    options.release = QStringLiteral("V7R4M0");
    HostSimFixture host(options);
    QString error;
    ASSERT_TRUE(host.Start(&error)) << error.toStdString();

    EXPECT_EQ(GetHostVersionRelease("SIMHOST"), CString());
    FKLHANDLE system = 0;
    ASSERT_EQ(fklCO_CreateSystem("simhost", &system), FKL_OK);
    fklCO_SetUserIDEx(system, host.User().c_str());
    fklCO_SetPassword(system, "wrong password");
    EXPECT_NE(fklCO_Signon(system, 0), FKL_OK);
    EXPECT_EQ(GetHostVersionRelease("simhost"), CString());
    fklCO_SetPassword(system, host.Password().c_str());
    ASSERT_EQ(fklCO_Signon(system, 0), FKL_OK);
    fklCO_DeleteSystem(system);

    for (const char* name : {"simhost", "SIMHOST", "SimHost"})
    {
        EXPECT_EQ(GetHostVersionRelease(name), CString("V7R4")) << name;
        EXPECT_EQ(GetHostReleaseCode(name), CString("740")) << name;
    }
    EXPECT_EQ(GetHostReleaseCode("othersys"), CString());
    ULONG version = 0;
    ULONG release = 0;
    EXPECT_EQ(fklCO_GetHostVersion("othersys", &version, &release), FKL_INVALID_SYSTEM_NAME);
}

class InstallerErrorReportTest : public ::testing::Test
{
protected:
    struct Shown
    {
        CString message;
        CString details;
        int kind;
        bool onMainThread;
    };
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("errors.log"))));
        installer_links::SetErrorDialogRunner(
            [this](const CString& message, const CString& details, int kind, IInstallMainWindow*, const CString&,
                   const CString&)
            {
                std::lock_guard lock(m_mutex);
                m_shown.push_back({message, details, kind, platform::IsMainThread()});
            });
    }
    void TearDown() override
    {
        installer_links::SetErrorDialogRunner(nullptr);
        g_strLogFilePath.Set(CString());
    }
    std::vector<Shown> ShownDialogs()
    {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }

    QTemporaryDir m_dir;
    std::mutex m_mutex;
    std::vector<Shown> m_shown;
};

TEST_F(InstallerErrorReportTest, ConversionErrorsShowTheirDialogOnTheUserInterfaceThreadOnly)
{
    HandleConversionErrors("CALL QSYS/QCMDEXC", "FKLNL0101 Conversion failed");
    EXPECT_TRUE(ShownDialogs().empty());
    EXPECT_TRUE(ReadDebugLog().isEmpty());

    HandleConversionErrors("CRTLIB LIB(X)", "FKLNL0101 Conversion not supported from 1208 to 37");
    std::vector<Shown> shown = ShownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, CString("A conversion error has occurred"));
    EXPECT_EQ(shown[0].kind, 557);
    EXPECT_TRUE(shown[0].details.Q().startsWith(
        QStringLiteral("When running command CRTLIB LIB(X), the following error occurred: \r\nFKLNL0101 Conversion "
                       "not supported from 1208 to 37\r\n\r\nA host page conversion table is probably missing")));
    EXPECT_TRUE(shown[0].details.Q().endsWith(QStringLiteral("from the desired system.\r\n")));
    EXPECT_TRUE(ReadDebugLog().contains(" DEBUG Creating modal dialog\r\n"));

    // A worker returns at once; the dialog follows on this thread.
    std::thread worker([] { HandleConversionErrors("", "Conversion not supported from 500 to 37"); });
    worker.join();
    EXPECT_EQ(ShownDialogs().size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return ShownDialogs().size() == 2; }));
    shown = ShownDialogs();
    EXPECT_TRUE(shown[1].onMainThread);
    EXPECT_TRUE(shown[1].details.Q().startsWith(QStringLiteral("Conversion not supported from 500 to 37\r\n\r\n")));
    EXPECT_TRUE(
        ReadDebugLog().contains(" ERROR Conversion not supported from 500 to 37  A host page conversion table"));
}

TEST_F(InstallerErrorReportTest, SqlErrorsOnlyReachTheLog)
{
    EXPECT_EQ(DisplaySQLError("", "HALVOSSIM", 3, nullptr, "SQL0204 not found: ", "SELECT * FROM X/Y"), CString());
    EXPECT_TRUE(ReadDebugLog().contains(" ERROR SQL0204 not found: SELECT * FROM X/Y\r\n"))
        << ReadDebugLog().toStdString();
    EXPECT_TRUE(ShownDialogs().empty());
}

TEST(InstallerConversionTables, TheUtilityNamesACodePageItLacks)
{
    const QString tool = ProgramPath(QStringLiteral("fklnltbl"));
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* text; // in its output
    };
    const Case cases[] = {
        {{"37", "500"}, 0, "available"},
        {{"4242", "37"}, 1, "no conversion table for code page 4242"},
        {{"37"}, 2, "usage"},
        {{"37", "x; rm -rf /"}, 2, "usage"},
    };
    for (const Case& c : cases)
    {
        const ChildResult run = RunChild(tool, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QLatin1String(c.text))) << (run.out + run.err).toStdString();
    }
}
} // namespace
