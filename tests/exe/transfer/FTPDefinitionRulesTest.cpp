// The FTP definition's checks, target releases and the ADDFTPDFN text, without a host.
#include "FTPDefinitionRules.h"

#include <gtest/gtest.h>

namespace
{
const char* const kNotAHostName =
    "Remote system must be a host name or address: letters, digits, \".\" and \"-\" only.";

FTPDefinitionValues Valid()
{
    FTPDefinitionValues values;
    values.m_strName = "TOBACKUP";
    values.m_strDescription = "To the backup";
    values.m_strRemoteSystem = "backup.example.com";
    values.m_strUser = "QPERFUSR";
    values.m_strPassword = "Secret1";
    return values;
}
} // namespace

TEST(FTPDefinitionRules, TheChecksRefuseInOrderAndPassTheLimits)
{
    const struct
    {
        void (*change)(FTPDefinitionValues&);
        const char* refusal; // empty: accepted
    } cases[] = {
        {[](FTPDefinitionValues&) {}, ""},
        {[](FTPDefinitionValues& v) { v.m_strName.Empty(); }, "Definition name is not valid."},
        {[](FTPDefinitionValues& v) { v.m_strName = "1BACKUP"; }, "Definition name is not valid."},
        {[](FTPDefinitionValues& v) { v.m_strName = "tobackup"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strRemoteSystem.Empty(); }, "Remote system cannot be blank."},
        {[](FTPDefinitionValues& v) { v.m_strRemoteSystem = "a b"; }, kNotAHostName},
        {[](FTPDefinitionValues& v) { v.m_strRemoteSystem = "x;y"; }, kNotAHostName},
        {[](FTPDefinitionValues& v) { v.m_strRemoteSystem = "backup') CMD8('DLTLIB"; }, kNotAHostName},
        {[](FTPDefinitionValues& v) { v.m_strRemoteSystem = "10.1.2.3"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strRemoteSystem = "BACKUP-2.example"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strUser.Empty(); }, "User on remote system cannot be blank."},
        {[](FTPDefinitionValues& v) { v.m_strPassword.Empty(); }, "Password on remote system cannot be blank."},
        // The name is checked first, whatever else is missing.
        {[](FTPDefinitionValues& v)
         {
             v.m_strName = "A B";
             v.m_strPassword.Empty();
         },
         "Definition name is not valid."},
        {[](FTPDefinitionValues& v) { v.m_strPort = "0"; },
         "The port value must be *DFT, *SECURE or a number between 1 and 65535."},
        {[](FTPDefinitionValues& v) { v.m_strPort = "65536"; },
         "The port value must be *DFT, *SECURE or a number between 1 and 65535."},
        {[](FTPDefinitionValues& v) { v.m_strPort = "abc"; },
         "The port value must be *DFT, *SECURE or a number between 1 and 65535."},
        {[](FTPDefinitionValues& v) { v.m_strPort = "21"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strPort = "65535"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strPort = "*SECURE"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strDeleteOffset = "-901"; },
         "The remote collection delete offset must be a number between -900 and 900."},
        {[](FTPDefinitionValues& v) { v.m_strDeleteOffset = "901"; },
         "The remote collection delete offset must be a number between -900 and 900."},
        {[](FTPDefinitionValues& v) { v.m_strDeleteOffset = ""; },
         "The remote collection delete offset must be a number between -900 and 900."},
        {[](FTPDefinitionValues& v) { v.m_strDeleteOffset = "-900"; }, ""},
        {[](FTPDefinitionValues& v) { v.m_strDeleteOffset = "900"; }, ""},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(index++);
        FTPDefinitionValues values = Valid();
        c.change(values);
        EXPECT_EQ(FTPDefinitionRules::FirstRefusal(values), c.refusal);
    }
}

TEST(FTPDefinitionRules, OnlyHostsFrom73To76OfferTargetReleases)
{
    using V = std::vector<CString>;
    EXPECT_EQ(FTPDefinitionRules::TargetReleases("730"), (V{"*CURRENT", "V7R3M0", "V7R2M0", "V7R1M0"}));
    EXPECT_EQ(FTPDefinitionRules::TargetReleases("750"), (V{"*CURRENT", "V7R5M0", "V7R4M0", "V7R3M0"}));
    EXPECT_EQ(FTPDefinitionRules::TargetReleases("760"), (V{"*CURRENT", "V7R6M0", "V7R5M0", "V7R4M0"}));
    EXPECT_TRUE(FTPDefinitionRules::TargetReleases("720").empty());
    EXPECT_TRUE(FTPDefinitionRules::TargetReleases("").empty());
}

TEST(FTPDefinitionRules, TheAddCommandNamesEveryParameterAndNoValueAddsOneOfItsOwn)
{
    FTPDefinitionValues values = Valid();
    values.m_strCommands[0] = "CALL PGM(MYLIB/PREP) PARM('A')";
    values.m_strCommands[5] = "SNDMSG MSG('done') TOUSR(QSYSOPR)";
    EXPECT_EQ(FTPDefinitionRules::AddCommand(values),
              "ROVADEZ/ADDFTPDFN DFN(TOBACKUP) TEXT('To the backup') RMTSYS(backup.example.com) PORT(*DFT) "
              "SECCNN(*DFT) TGTRLS(*CURRENT) TGTLIB(*SYSNAME) COLOFFSET(0) DLTLOCAL(*NO) DTACPR(*LOW) USR(QPERFUSR) "
              "PWD('Secret1') APPID(*DFT) CMD8('CALL PGM(MYLIB/PREP) PARM(''A'')') CMD9('') CMD10('') CMD18('') "
              "CMD19('') CMD20('SNDMSG MSG(''done'') TOUSR(QSYSOPR)') ");
    // A password, user or system holding a parenthesis or apostrophe stays one quoted value.
    values = Valid();
    values.m_strPassword = "x') CMD8('DLTLIB PROD";
    values.m_strUser = "a) PWD(b";
    values.m_strDeleteOffset = "-5";
    const CString command = FTPDefinitionRules::AddCommand(values);
    EXPECT_NE(command.Find("PWD('x'') CMD8(''DLTLIB PROD') "), -1) << command;
    EXPECT_NE(command.Find("USR('a) PWD(b') "), -1) << command;
    EXPECT_NE(command.Find("COLOFFSET('-5') "), -1) << command;
    EXPECT_EQ(FTPDefinitionRules::RemoveCommand("TOBACKUP"), "ROVADEZ/RMVFTPDFN DFN(TOBACKUP) ");
}
