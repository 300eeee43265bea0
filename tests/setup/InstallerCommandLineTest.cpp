// The installer's command line: each parameter as the class library hands it over.
#include "VantrelCmdLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct CommandLineCase
{
    std::vector<std::string> arguments;
    int runMode;
    BOOL hideGUI;
    int installFrom;
    const char* installDir;
    const char* logDir;
};

TEST(InstallerCommandLine, SetsTheRunFromEachParameter)
{
    const std::string longDir = "installdir=/home/u/" + std::string(5000, 'v') + "/..";
    const CommandLineCase cases[] = {
        {{}, 1, FALSE, -1, "", ""},
        {{"/silent"}, 0, FALSE, -1, "", ""},
        {{"-SERVER"}, 2, FALSE, -1, "", ""},
        {{"silent", "server"}, 2, FALSE, -1, "", ""},
        {{"server", "silent"}, 0, FALSE, -1, "", ""},
        {{"HideGUI"}, 1, TRUE, -1, "", ""},
        {{"-INSTALLDIR=C:\\Apps\\Vantrel"}, 1, FALSE, -1, "C:\\Apps\\Vantrel", ""},
        {{"installdir:C:\\x"}, 1, FALSE, -1, "C:\\x", ""},
        {{"installdir=/opt/My \"Tools\"/../x"}, 1, FALSE, -1, "/opt/My \"Tools\"/../x", ""},
        {{"logdir=/var/tmp/logs", "installdir=/a", "installdir=/b"}, 1, FALSE, -1, "/b", "/var/tmp/logs"},
        {{"installfrom=2"}, 1, FALSE, 2, "", ""},
        {{"installfrom=abc"}, 1, FALSE, 0, "", ""},
        {{"installfrom=-7"}, 1, FALSE, -7, "", ""},
        {{"installfrom=99999999999"}, 1, FALSE, 0, "", ""},
        {{"installfrom"}, 1, FALSE, 0, "", ""},
        {{"silentx", "print", "file.txt"}, 1, FALSE, -1, "", ""},
    };
    for (const CommandLineCase& c : cases)
    {
        CVantrelCmdLineInfo info;
        ParseCommandLineArguments(info, c.arguments);
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(info.m_nRunMode, c.runMode) << label;
        EXPECT_EQ(info.m_bHideGUI, c.hideGUI) << label;
        EXPECT_EQ(info.m_nInstallFrom, c.installFrom) << label;
        EXPECT_EQ(info.m_strInstallDir, CString(c.installDir)) << label;
        EXPECT_EQ(info.m_strLogDir, CString(c.logDir)) << label;
    }
    CVantrelCmdLineInfo info;
    ParseCommandLineArguments(info, {longDir});
    EXPECT_EQ(info.m_strInstallDir, CString(longDir.substr(11)));
}
} // namespace
