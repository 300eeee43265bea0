// The create commands of a source member by its source type and the dialog's choices,
// without a host: the module chains of C sources, the SQL clauses, the command's help panel
// group, and typed values that cannot add a parameter.
#include "CompileCommandText.h"
#include "VantrelRestoreDlg.h"

#include <gtest/gtest.h>

TEST(CompileCommandText, EachSourceTypeAndChoiceGivesItsCreateCommands)
{
    CompileSettings base;
    base.sourceLibrary = "SRCLIB";
    base.sourceFile = "QSRC";
    const auto with = [&](auto change)
    {
        CompileSettings s = base;
        change(s);
        return s;
    };
    const struct
    {
        const char* type;
        const char* library;
        const char* member;
        CompileSettings settings;
        const char* expected;
    } cases[] = {
        {"RPGLE", "LIB", "M", base, "QSYS/CRTBNDRPG PGM(LIB/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) REPLACE(*YES) "},
        {"CLLE", "LIB", "M", with([](CompileSettings& s) { s.owner = true; }),
         "QSYS/CRTBNDCL PGM(LIB/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) REPLACE(*YES)  USRPRF(*OWNER) ALWRTVSRC(*NO)"},
        {"XYZ", "LIB", "M", base, "QSYS/CRTCLPGM PGM(LIB/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) REPLACE(*YES) "},
        {"C", "LIB", "M",
         with(
             [](CompileSettings& s)
             {
                 s.module = s.program = true;
                 s.activationGroup = "*NEW";
             }),
         "QSYS/CRTCMOD MODULE(LIB/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) OUTPUT(*NONE) REPLACE(*YES) DBGVIEW(*NONE) \r\n"
         "QSYS/CRTPGM PGM(LIB/M) MODULE(*PGM) DETAIL(*NONE) ALWUPD(*NO) REPLACE(*YES) ACTGRP(*NEW) "},
        {"C", "LIB", "M", with([](CompileSettings& s) { s.module = s.serviceProgram = s.owner = true; }),
         "QSYS/CRTCMOD MODULE(LIB/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) OUTPUT(*NONE) REPLACE(*YES) DBGVIEW(*NONE) \r\n"
         "QSYS/CRTSRVPGM SRVPGM(LIB/M) MODULE(*SRVPGM) EXPORT(*ALL)  DETAIL(*NONE) ALWUPD(*NO) REPLACE(*YES) "
         "USRPRF(*OWNER)"},
        {"SQLRPGLE", "LIB", "M",
         with(
             [](CompileSettings& s)
             {
                 s.sql = true;
                 s.compileOptions = "DEFINE('X')";
             }),
         "QSYS/CRTSQLRPGI OBJ(LIB/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) COMMIT(*NONE) OUTPUT(*NONE) REPLACE(*YES) "
         "DBGVIEW(*NONE) COMPILEOPT('DEFINE(''X'')') OBJTYPE(*PGM)"},
        {"PNLGRP", "LIB", "H", base, "QSYS/CRTPNLGRP PNLGRP(LIB/H) SRCFILE(SRCLIB/QSRC) SRCMBR(H) REPLACE(*YES) "},
        {"CMD", "QZKMGUI2", "C1", with([](CompileSettings& s) { s.commandProgram = "QZKMGUI2/CPP"; }),
         "QSYS/CRTCMD CMD(QZKMGUI2/C1) SRCFILE(SRCLIB/QSRC) SRCMBR(C1) REPLACE(*YES) PGM(QZKMGUI2/CPP) "
         "HLPPNLGRP(QZKMGUI/C1) HLPID(*CMD)"},
        {"CMD", "MYLIB", "C1", base,
         "QSYS/CRTCMD CMD(MYLIB/C1) SRCFILE(SRCLIB/QSRC) SRCMBR(C1) REPLACE(*YES) HLPPNLGRP(MYLIB/C1) HLPID(*CMD)"},
        // A typed library is one CL word: it cannot add a parameter.
        {"RPGLE", "L) USRPRF(*OWNER", "M", base,
         "QSYS/CRTBNDRPG PGM('L) USRPRF(*OWNER'/M) SRCFILE(SRCLIB/QSRC) SRCMBR(M) REPLACE(*YES) "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompileCommandText(c.type, c.library, c.member, c.settings), c.expected) << c.type << " " << c.member;
}

TEST(RestoreCommandText, AnAspNumberOfTheSystemsPoolsOrADeviceName)
{
    const struct
    {
        const char* asp;
        const char* part;
        const char* create;
    } cases[] = {
        {"1", " RSTASP(1) ", "CRTLIB LIB1 ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {"32", " RSTASP(32) ", "CRTLIB LIB1 ASP(32) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {"IASP1", " RSTASPDEV(IASP1) ", "CRTLIB LIB1 ASP(*ASPDEV) ASPDEV(IASP1)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {"33", " RSTASPDEV(33) ", "CRTLIB LIB1 ASP(*ASPDEV) ASPDEV(33)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
        {"0", " RSTASPDEV(0) ", "CRTLIB LIB1 ASP(*ASPDEV) ASPDEV(0)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) "},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CVantrelRestoreDlg::RestoreAspPart(c.asp), c.part) << c.asp;
        EXPECT_EQ(CVantrelRestoreDlg::CreateLibraryCommand("LIB1", c.asp), c.create) << c.asp;
    }
}

// The compile dialog's input, each field refused by its name, or nothing to say.
TEST(CompileCommandText, BadCompileInputIsRefusedByItsField)
{
    const auto input = [](auto change)
    {
        CompileInput in;
        in.members = {"ORDERS"};
        in.sourceTypes = {"RPGLE"};
        in.libraries = {"USERLIB"};
        change(in);
        return in;
    };
    const struct
    {
        CompileInput in;
        const char* starts;
    } cases[] = {
        {input([](CompileInput&) {}), ""},
        {input([](CompileInput& in) { in.members.push_back("OTHER"); }), "The members and their source types"},
        {input([](CompileInput& in) { in.members = {"ELEVENCHARS"}; }), "Members:"},
        {input([](CompileInput& in) { in.members = {"A;B"}; }), "Members:"},
        {input([](CompileInput& in) { in.libraries = {"USERLIB", "1LIB"}; }), "Target libraries:"},
        {input(
             [](CompileInput& in)
             {
                 in.commandProgramUsed = true;
                 in.commandProgram = "PGM";
             }),
         "Command processing program:"},
        {input(
             [](CompileInput& in)
             {
                 in.commandProgramUsed = true;
                 in.commandProgram = "LIB/PGM";
             }),
         ""},
        {input([](CompileInput& in) { in.activationGroup = "*caller"; }), ""},
        {input([](CompileInput& in) { in.activationGroup = "QILE"; }), ""},
        {input([](CompileInput& in) { in.activationGroup = "*ALL"; }), "Activation group:"},
        {input([](CompileInput& in) { in.storageModel = "*TERASPACE"; }), ""},
        {input([](CompileInput& in) { in.storageModel = "TERASPACE"; }), "Storage model:"},
        {input([](CompileInput& in) { in.option = "*XREF *NOGEN"; }), ""},
        {input([](CompileInput& in) { in.option = "*XREF) DBGVIEW(*ALL"; }), "Option:"},
    };
    for (const auto& c : cases)
    {
        const CString error = CompileInputError(c.in);
        if (*c.starts == '\0')
            EXPECT_TRUE(error.IsEmpty()) << error.GetString();
        else
            EXPECT_EQ(error.Find(c.starts), 0) << c.starts << " / " << error.GetString();
    }
}
