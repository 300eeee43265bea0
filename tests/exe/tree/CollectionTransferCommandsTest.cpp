// The commands that send a save file from one host to another, as golden texts.
#include "CollectionTransferCommands.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CollectionTransfer;

namespace
{
struct FtpCase
{
    const char* name;
    FtpSettings settings;
    const char* local;
    const char* remote;
    const char* user;
    const char* password;
    const char* expected;
};
} // namespace

TEST(CollectionTransferCommands, TheFTPCommandQuotesEveryValueAndAddsItsSubcommandsByAction)
{
    const std::vector<FtpCase> cases{
        {"host to host, ASP 1, release 7.5 with an application id",
         {1, true, "Default", "Default", "sx_ftp_client", "750", "1"},
         "/QSYS.LIB/QTEMP.LIB/ZKMDATA1.SAVF",
         "/QSYS.LIB/QZKMTMP.LIB/ZKMDATA1.SAVF",
         "USER1",
         "pw",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/QSYS.LIB/QTEMP.LIB/ZKMDATA1.SAVF') "
         "RMTFIL('/QSYS.LIB/QZKMTMP.LIB/ZKMDATA1.SAVF') USR('USER1') PWD('pw') CMD1('bin') CMD2('namefmt 1') "
         "PORT(21) SECCNN(*DFT) APPID(SX_FTP_CLIENT) "},
        {"release 7.1 gets no application id; secure port and implicit TLS; a name ASP adds CMD5",
         {1, true, "Secure", "Implicit", "SX_FTP_CLIENT", "710", "IASP1"},
         "/a",
         "/b",
         "U",
         "p",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/a') RMTFIL('/b') USR('U') PWD('p') CMD1('bin') CMD2('namefmt 1') "
         "PORT(990) SECCNN(*IMPLICIT)  CMD5('QUOTE RCMD SETASPGRP IASP1') "},
        {"ASP 40 is a number: no CMD5; a typed port as it is",
         {2, true, "2121", "None", "", "740", "40"},
         "/a",
         "/b",
         "U",
         "p",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/a') RMTFIL('/b') USR('U') PWD('p') CMD1('bin') CMD2('namefmt 1') "
         "PORT(2121) SECCNN(*NONE) "},
        {"support: mkdir of the remote folder (without the quotes of its blank), port 21 over SSL; quotes doubled",
         {3, true, "Secure", "None", "X", "750", "1"},
         "/QSYS.LIB/QZKMTMP.LIB/F.SAVF",
         "/tokvd/it's here/a b.savf",
         "o'neil",
         "p'$`;\"",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/QSYS.LIB/QZKMTMP.LIB/F.SAVF') RMTFIL('\"/tokvd/it''s here/a b.savf\"') "
         "USR('o''neil') PWD('p''$`;\"') CMD1('bin') CMD2('namefmt 1')  CMD4('mkdir \"/tokvd/it''s here\"') "
         "PORT(21) SECCNN(*SSL) "},
        {"secure drop: no mkdir", {4, true, "Secure", "SSL", "X", "750", "1"}, "/a", "/b", "U", "p",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/a') RMTFIL('/b') USR('U') PWD('p') CMD1('bin') CMD2('namefmt 1') "
         "PORT(21) SECCNN(*SSL) "},
        {"a line break cannot be sent", {1, false, "Default", "Default", "", "750", "1"}, "/a", "/b", "U",
         "p\r\nQUIT", ""},
        {"a port that is no number cannot be sent", {2, false, "21) CMD3(x", "Default", "", "750", "1"}, "/a", "/b",
         "U", "p", ""},
    };
    for (const FtpCase& c : cases)
    {
        const CString command = FTPFileCommand(c.settings, "B", c.local, c.remote, c.user, c.password);
        EXPECT_EQ(command, c.expected) << c.name;
        if (!command.IsEmpty())
        {
            EXPECT_EQ(MaskPasswords(command).Find(CString("PWD('") + c.password), -1) << c.name;
        }
    }
}

TEST(CollectionTransferCommands, TheASPDecidesTheLibraryAndRestoreForms)
{
    struct AspCase
    {
        const char* asp;
        bool number;
        bool usable;
        const char* create;
        const char* restore;
    };
    const std::vector<AspCase> cases{
        {"1", true, true, "CRTLIB L ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(1) RSTASPDEV(*SAVASPDEV) "},
        {"32", true, true, "CRTLIB L ASP(32) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(32) RSTASPDEV(*SAVASPDEV) "},
        {"33", true, true, "CRTLIB L ASP(*ASPDEV) ASPDEV(33)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(*SAVASP) RSTASPDEV(33) "},
        {"IASP1", false, true, "CRTLIB L ASP(*ASPDEV) ASPDEV(IASP1)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(*SAVASP) RSTASPDEV(IASP1) "},
    };
    for (const AspCase& c : cases)
    {
        EXPECT_EQ(IsNumberASP(c.asp), c.number) << c.asp;
        EXPECT_EQ(IsUsableASP(c.asp), c.usable) << c.asp;
        EXPECT_EQ(CreateLibraryCommand("L", c.asp), c.create) << c.asp;
        EXPECT_EQ(RestoreParameters(c.asp), c.restore) << c.asp;
    }
    for (const char* refused : {"X) CMD(DLTLIB", "", "IASP 1", "0"})
        EXPECT_FALSE(IsUsableASP(refused)) << refused;
}
