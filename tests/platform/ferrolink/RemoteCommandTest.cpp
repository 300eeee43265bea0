// Remote commands and program calls through fklrc against the simulated host.
#include "HostCodePages.h"
#include "HostSimFixture.h"
#include "fklco.h"
#include "fklrc.h"
#include "fklsv.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string Ebcdic37(const std::string& text)
{
    const unsigned char* table = EbcdicToLatin1Table(37);
    std::string bytes;
    for (char c : text)
        for (int e = 0; e < 256; ++e)
            if (table[e] == static_cast<unsigned char>(c))
            {
                bytes += static_cast<char>(e);
                break;
            }
    return bytes;
}

int32_t BigEndian(const BYTE* bytes)
{
    return static_cast<int32_t>(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
                                bytes[3]);
}

std::vector<std::string> MessageTexts(FKLHANDLE messages)
{
    ULONG count = 0;
    fklSV_GetErrCount(messages, &count);
    std::vector<std::string> texts;
    for (ULONG i = 1; i <= count; ++i)
    {
        char text[kFklMessageTextSize] = {};
        fklSV_GetErrText(messages, i, text, sizeof text, nullptr);
        texts.emplace_back(text);
    }
    return texts;
}

class RemoteCommandTest : public ::testing::Test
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
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_EQ(fklSV_CreateErrHandle(&m_messages), FKL_SV_OK);
        ASSERT_EQ(Start(s_host->Password(), m_request), FKL_RC_OK);
    }
    void TearDown() override
    {
        if (m_request)
            fklRC_StopSys(m_request);
        fklSV_DeleteErrHandle(m_messages);
        s_host->Control("exitprogram none");
    }
    static UINT Start(const std::string& password, FKLHANDLE& request)
    {
        FKLHANDLE system = 0;
        fklCO_CreateSystem(s_host->Settings().systemName.toStdString().c_str(), &system);
        fklCO_SetUserIDEx(system, s_host->User().c_str());
        fklCO_SetPassword(system, password.c_str());
        const UINT rc = fklRC_StartSysEx(system, &request);
        fklCO_DeleteSystem(system);
        return rc;
    }
    std::string Job() const
    {
        char job[32] = {};
        fklRC_GetJobInfo(m_request, job, sizeof job, nullptr);
        return job;
    }

    static HostSimFixture* s_host;
    FKLHANDLE m_request = 0;
    FKLHANDLE m_messages = 0;
};

HostSimFixture* RemoteCommandTest::s_host = nullptr;

TEST_F(RemoteCommandTest, JobStartsForItsUserAndAWrongPasswordIsRefused)
{
    const std::string job = Job();
    ASSERT_EQ(job.size(), 26u);
    EXPECT_EQ(job.substr(0, 10), "QZRCSRVS  ");
    EXPECT_EQ(job.substr(10, 10), "QUSER     ") << "the server job runs as QUSER for its signed-on user";
    EXPECT_NE(s_host->Control("jobs").find(job), std::string::npos);
    ULONG ccsid = 0;
    fklRC_GetJobInfo(m_request, nullptr, 0, &ccsid);
    EXPECT_EQ(ccsid, 37u);

    FKLHANDLE refused = 0;
    EXPECT_EQ(Start("not-the-password", refused), 8015u);
    EXPECT_EQ(refused, 0u);
    ASSERT_EQ(s_host->Control("expire TESTUSER"), "ok");
    EXPECT_EQ(Start(s_host->Password(), refused), 8016u);
    ASSERT_EQ(s_host->Control("renew TESTUSER"), "ok");
}

TEST_F(RemoteCommandTest, CommandsChangeTheHostAndFailWithHostMessages)
{
    EXPECT_EQ(fklRC_RunCmd(m_request, "CRTLIB LIB(RCLIB1) TEXT('Bob''s library')", m_messages), FKL_RC_OK);
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSYS/CHKOBJ OBJ(*LIBL/RCLIB1) OBJTYPE(*LIB)", m_messages), FKL_RC_OK);

    ASSERT_EQ(fklRC_RunCmd(m_request, "crtlib rclib1", m_messages), FKL_RC_COMMAND_FAILED);
    ASSERT_EQ(MessageTexts(m_messages), std::vector<std::string>{"CPF2111 - Library RCLIB1 already exists."});
    std::array<BYTE, 64> data{};
    ULONG returned = 0;
    ASSERT_EQ(fklSV_GetErrSubstText(m_messages, 1, data.data(), data.size(), &returned, nullptr), FKL_SV_OK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.data()), returned), Ebcdic37("RCLIB1    "));

    EXPECT_EQ(fklRC_RunCmd(m_request, "DLTLIB LIB(RCLIB1)", m_messages), FKL_RC_OK);
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(RCLIB1) OBJTYPE(*LIB)", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(MessageTexts(m_messages).back(), "CPF9801 - Object RCLIB1 in library QSYS not found.");
    // User profiles are objects of QSYS.
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(QSYS/TESTUSER) OBJTYPE(*USRPRF)", m_messages), FKL_RC_OK);
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(QSYS/NOBODY) OBJTYPE(*USRPRF)", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(MessageTexts(m_messages).back(), "CPF9801 - Object NOBODY in library QSYS not found.");

    // Diagnostics come before the escape message that ends the command.
    EXPECT_EQ(fklRC_RunCmd(m_request, "NOSUCH PARM(1)", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(MessageTexts(m_messages),
              (std::vector<std::string>{"CPD0030 - Command NOSUCH in library *LIBL not found.",
                                        "CPF0006 - Errors occurred in command."}));
    EXPECT_EQ(fklRC_RunCmd(m_request, "MYLIB/CRTLIB LIB(X)", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(fklRC_RunCmd(m_request, "CRTLIB LIB(TOOLONGNAME1)", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(MessageTexts(m_messages).front(), "CPD0071 - Value TOOLONGNAME1 for parameter LIB not valid.");
    EXPECT_EQ(fklRC_RunCmd(m_request, "CALL PGM(QZKMGUI/NOSUCHPGM)", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(MessageTexts(m_messages).front(), "CPD0170 - Program NOSUCHPGM in library QZKMGUI not found.");
}

TEST_F(RemoteCommandTest, InitJobReportsTheJobInItsEscapeMessage)
{
    EXPECT_EQ(fklRC_RunCmd(m_request, "CALL PGM(QZKMGUI/INITJOB) PARM('0')", m_messages), FKL_RC_COMMAND_FAILED);
    const std::vector<std::string> texts = MessageTexts(m_messages);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, 10), "CPF9898 - ");
    EXPECT_EQ(texts[0].substr(10, 26), Job());
}

TEST_F(RemoteCommandTest, ExitProgramRejectsOrFails)
{
    ASSERT_EQ(s_host->Control("exitprogram reject"), "ok");
    EXPECT_EQ(fklRC_RunCmd(m_request, "CRTLIB LIB(RCEXIT)", m_messages), FKL_RC_REJECTED_USER_EXIT);
    ASSERT_EQ(s_host->Control("exitprogram fail"), "ok");
    EXPECT_EQ(fklRC_RunCmd(m_request, "CRTLIB LIB(RCEXIT)", m_messages), FKL_RC_USER_EXIT_ERROR);
    ASSERT_EQ(s_host->Control("exitprogram none"), "ok");
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(RCEXIT) OBJTYPE(*LIB)", m_messages), FKL_RC_COMMAND_FAILED)
        << "a refused command must not have run";
}

TEST_F(RemoteCommandTest, ParameterKindsConvertTextAndKeepBytes)
{
    // INITJOB2: kind 19 goes in as host text; kind 35 and 51 come back as PC text.
    FKLHANDLE program = 0;
    ASSERT_EQ(fklRC_CreatePgm("INITJOB2", "QZKMGUI", &program), FKL_RC_OK);
    std::string removeLibraries = "0", job(26, ' '), asp(10, ' '), ccsid(10, ' ');
    fklRC_AddParm(program, 19, 1, reinterpret_cast<BYTE*>(removeLibraries.data()));
    fklRC_AddParm(program, 35, 26, reinterpret_cast<BYTE*>(job.data()));
    fklRC_AddParm(program, 51, 10, reinterpret_cast<BYTE*>(asp.data()));
    fklRC_AddParm(program, 51, 10, reinterpret_cast<BYTE*>(ccsid.data()));
    ASSERT_EQ(fklRC_CallPgm(m_request, program, m_messages), FKL_RC_OK);
    EXPECT_EQ(job, Job());
    EXPECT_EQ(ccsid, "37        ");
    EXPECT_EQ(removeLibraries, "0") << "kind 19 leaves the caller's text as it was";
    fklRC_DeletePgm(program);

    // QUSRJOBI: kind 3 moves bytes both ways unconverted.
    ASSERT_EQ(fklRC_CreatePgm("QUSRJOBI", "QSYS", &program), FKL_RC_OK);
    std::vector<BYTE> receiver(1000, 0x20);
    BYTE length[4] = {0, 0, 0x03, 0xE8};
    std::string format = "JOBI0400", qualified = "*" + std::string(25, ' '), internal(16, ' '), error(250, ' ');
    std::memset(error.data(), 0, 4);
    fklRC_AddParm(program, 3, 1000, receiver.data());
    fklRC_AddParm(program, 3, 4, length);
    fklRC_AddParm(program, 19, 8, reinterpret_cast<BYTE*>(format.data()));
    fklRC_AddParm(program, 19, 26, reinterpret_cast<BYTE*>(qualified.data()));
    fklRC_AddParm(program, 19, 16, reinterpret_cast<BYTE*>(internal.data()));
    fklRC_AddParm(program, 51, 250, reinterpret_cast<BYTE*>(error.data()));
    ASSERT_EQ(fklRC_CallPgm(m_request, program, m_messages), FKL_RC_OK);
    EXPECT_EQ(BigEndian(&receiver[300]), 37);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&receiver[8]), 10), Ebcdic37("QZRCSRVS  "));
    EXPECT_EQ(BigEndian(&receiver[0]), 564);

    // A format the API does not have answers in the error code, converted back.
    format = "JOBI9999";
    std::string bigError(250, ' ');
    const BYTE provided[4] = {0, 0, 0, 250};
    std::memcpy(bigError.data(), provided, 4);
    fklRC_SetParm(program, 5, 35, 250, reinterpret_cast<BYTE*>(bigError.data()));
    ASSERT_EQ(fklRC_CallPgm(m_request, program, m_messages), FKL_RC_OK);
    EXPECT_EQ(bigError.substr(8, 7), "CPF3C21");
    EXPECT_EQ(bigError.substr(16, 8), "JOBI9999");
    fklRC_DeletePgm(program);

    EXPECT_EQ(fklRC_CreatePgm("INITJOB2", "QZKMGUI", &program), FKL_RC_OK);
    EXPECT_EQ(fklRC_AddParm(program, 4, 1, receiver.data()), FKL_RC_INVALID_PARAMETER_KIND);
    fklRC_DeletePgm(program);
}

TEST_F(RemoteCommandTest, MessageRetrieveSubstitutesReplacementData)
{
    FKLHANDLE program = 0;
    ASSERT_EQ(fklRC_CreatePgm("QMHRTVM", "QSYS", &program), FKL_RC_OK);
    std::vector<BYTE> receiver(5000, 0x20);
    BYTE length[4] = {0, 0, 0x13, 0x88};
    std::string format = "RTVM0300", id = "CPF2111", file = "QCPFMSG   *LIBL     ";
    std::string data = Ebcdic37("MYLIB     ");
    BYTE dataLength[4] = {0, 0, 0, 10};
    std::string replace = "*YES      ", control = "*NO       ", error(250, ' ');
    std::memset(error.data(), 0, 4);
    fklRC_AddParm(program, 3, 5000, receiver.data());
    fklRC_AddParm(program, 3, 4, length);
    fklRC_AddParm(program, 19, 8, reinterpret_cast<BYTE*>(format.data()));
    fklRC_AddParm(program, 19, 7, reinterpret_cast<BYTE*>(id.data()));
    fklRC_AddParm(program, 19, 20, reinterpret_cast<BYTE*>(file.data()));
    fklRC_AddParm(program, 3, 10, reinterpret_cast<BYTE*>(data.data()));
    fklRC_AddParm(program, 3, 4, dataLength);
    fklRC_AddParm(program, 19, 10, reinterpret_cast<BYTE*>(replace.data()));
    fklRC_AddParm(program, 19, 10, reinterpret_cast<BYTE*>(control.data()));
    fklRC_AddParm(program, 51, 250, reinterpret_cast<BYTE*>(error.data()));
    ASSERT_EQ(fklRC_CallPgm(m_request, program, m_messages), FKL_RC_OK);
    const int32_t textOffset = BigEndian(&receiver[64]);
    const int32_t textLength = BigEndian(&receiver[68]);
    ASSERT_GT(textOffset, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&receiver[textOffset]), textLength),
              Ebcdic37("Library MYLIB already exists."));
    EXPECT_EQ(BigEndian(&receiver[36]), 1); // one substitution variable
    const int32_t formats = BigEndian(&receiver[88]);
    EXPECT_EQ(BigEndian(&receiver[formats]), 10);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&receiver[formats + 8]), 5), Ebcdic37("*CHAR"));
    fklRC_DeletePgm(program);
}

TEST_F(RemoteCommandTest, QshRunsInsideTheFileSystemFolderOnly)
{
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('mkdir -p /home/rc/a && echo hello >> /home/rc/a/f.txt')", m_messages),
              FKL_RC_OK);
    EXPECT_TRUE(QFileInfo(s_host->IfsDirectory() + QStringLiteral("/home/rc/a/f.txt")).isFile());
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('chmod 700 /home/rc/a; touch /home/rc/t')", m_messages), FKL_RC_OK);
    EXPECT_TRUE(QFileInfo::exists(s_host->IfsDirectory() + QStringLiteral("/home/rc/t")));

    const QString outside = QFileInfo(s_host->IfsDirectory() + QStringLiteral("/../../x")).absoluteFilePath();
    QDir().mkpath(outside);
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('rm -r /../../x')", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_TRUE(QFileInfo::exists(outside));
    const std::vector<std::string> texts = MessageTexts(m_messages);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("leaves its folder"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "QSH0005 - Command ended normally with exit status 1.");
    QDir(outside).removeRecursively();

    ASSERT_TRUE(QFile::link(QStringLiteral("/tmp"), s_host->IfsDirectory() + QStringLiteral("/home/rc/link")));
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('touch /home/rc/link/escaped')", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/escaped")));
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('cat /etc/passwd')", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('touch /home/rc/$(id)')", m_messages), FKL_RC_COMMAND_FAILED);
    EXPECT_EQ(fklRC_RunCmd(m_request, "QSH CMD('rm -r /home/rc')", m_messages), FKL_RC_OK);
    EXPECT_FALSE(QFileInfo::exists(s_host->IfsDirectory() + QStringLiteral("/home/rc")));
}

TEST_F(RemoteCommandTest, EndedJobIsNotReachedAndADroppedLinkIsReported)
{
    ASSERT_EQ(s_host->Control("endjob " + Job()), "ok");
    EXPECT_EQ(fklRC_RunCmd(m_request, "CRTLIB LIB(RCGONE)", m_messages), FKL_RC_NOT_SENT);
    fklRC_StopSys(m_request);
    ASSERT_EQ(Start(s_host->Password(), m_request), FKL_RC_OK);
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(RCGONE) OBJTYPE(*LIB)", m_messages), FKL_RC_COMMAND_FAILED);

    // The daemon runs the command, then drops the link instead of answering.
    ASSERT_EQ(s_host->Control("dropafter CRTLIB"), "ok");
    EXPECT_EQ(fklRC_RunCmd(m_request, "CRTLIB LIB(RCDROP)", m_messages), FKL_RC_LINK_DROPPED);
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(RCDROP) OBJTYPE(*LIB)", m_messages), FKL_RC_NOT_SENT);
    fklRC_StopSys(m_request);
    ASSERT_EQ(Start(s_host->Password(), m_request), FKL_RC_OK);
    EXPECT_EQ(fklRC_RunCmd(m_request, "CHKOBJ OBJ(RCDROP) OBJTYPE(*LIB)", m_messages), FKL_RC_OK);
}

TEST_F(RemoteCommandTest, EachStartGetsItsOwnJob)
{
    FKLHANDLE second = 0;
    ASSERT_EQ(Start(s_host->Password(), second), FKL_RC_OK);
    EXPECT_NE(Job(),
              [&]
              {
                  char job[32] = {};
                  fklRC_GetJobInfo(second, job, sizeof job, nullptr);
                  return std::string(job);
              }());
    fklRC_StopSys(second);
    // A stopped system's handle is gone.
    EXPECT_EQ(fklRC_RunCmd(second, "CHKOBJ OBJ(QSYS) OBJTYPE(*LIB)", m_messages), FKL_RC_INVALID_HANDLE);
}
} // namespace
