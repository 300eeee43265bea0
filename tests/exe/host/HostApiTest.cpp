// The host API wrappers against the simulated host: each wrapper once, the error-code
// check with the host's message text, user spaces in QTEMP, and the object-check cache.
#include "OdbcApi.h"

#include "HostApi.h"
#include "ApiFormats.h"
#include "CComboBox.h"
#include "ClientAccessInstall.h"
#include "CoreMessages.h"
#include "HostApiWrappers.h"
#include "HostLayer.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "JobQueueFormats.h"
#include "ListFormats.h"
#include "OdbcTestHelpers.h"
#include "PumpUntil.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
class HostApiTest : public HostSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
    }
    CVantrelRPC* m_session = nullptr;
};

TEST_F(HostApiTest, EveryWrapperAnswersWithTheHostsStateOrItsNotFoundMessage)
{
    CVantrelRPC* s = m_session;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    UserSpaceList list;
    CString out;
    CComboBox combo;
    int spooledHandle = 0;
    // A job that ended: its job log waits on the output queue.
    CVantrelRPC* other = Session(7);
    ASSERT_NE(other, nullptr);
    const CString ended = other->m_strJob;
    ASSERT_EQ(s_host->Control("endjob " + ended.ToStdString()), "ok");
    std::filesystem::create_symlink("/home/target", (s_host->IfsDirectory() + "/link").toStdString());

    struct Case
    {
        Case(const char* name, std::function<BOOL()> call, std::function<void()> check = nullptr,
             const char* message = "CPF9801")
            : name(name), call(std::move(call)), check(std::move(check)), message(message)
        {
        }
        const char* name;
        std::function<BOOL()> call;
        // Known APIs: what the answer must hold; empty for the host's "not found".
        std::function<void()> check;
        const char* message; // the escape that says an unknown API is not there
    };
    const std::vector<Case> cases = {
        {"QUSROBJD",
         [&] { return RetrieveObjectDescription_QUSROBJD(s, "QCMD      QSYS", "*PGM", "OBJD0300", &text, &raw); },
         [&] { EXPECT_EQ(ReadFixedText(text, 390, 9), "V07R05M00"); }},
        {"QWCRSVAL", [&] { return RetrieveSystemValue_QWCRSVAL(s, "QCCSID    QMODEL    ", &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadBinary4(raw, 0), 2);
             const int first = ReadBinary4(raw, 4);
             const int second = ReadBinary4(raw, 8);
             EXPECT_EQ(ReadFixedText(text, first, 10), "QCCSID");
             EXPECT_EQ(ReadBinary4(raw, first + 16), 37);
             EXPECT_EQ(ReadFixedText(text, second + 16, 4), "9009");
         }},
        {"QWCRDTAA", [&] { return RetrieveDataArea_QWCRDTAA(s, "QPTFOVR   QZKMGUI", -1, 1, "*CHAR", &text, &raw); },
         [&] { EXPECT_EQ(ReadFixedText(text, 36, 1), "0"); }},
        {"QUSRJOBI", [&] { return RetrieveJobInformation_QUSRJOBI(s, "*", "JOBI0400", 1000, &text, &raw); },
         [&] { EXPECT_EQ(ReadBinary4(raw, 300), 37); }},
        {"QUSRUSAT",
         [&]
         {
             CString space;
             return CreateUserSpace_QUSCRTUS(s, space, "QTEMP") &&
                    RetrieveUserSpaceAttributes_QUSRUSAT(s, space, &text, &raw);
         },
         [&]
         {
             EXPECT_EQ(ReadBinary4(raw, 8), 1600000);
             EXPECT_EQ(ReadFixedText(text, 12, 1), "1");
         }},
        {"QUSLRCD", [&] { return ListRecordFormats_QUSLRCD(s, list = {}, "QAZKMCOLS QUSRSYS", "RCDL0100"); },
         [&] { EXPECT_EQ(list.m_iCount, 1); }},
        {"QUSLFLD", [&] { return ListFields_QUSLFLD(s, list = {}, "QAZKMCOLS QUSRSYS", "FLDL0100", "QAZKMCOLS"); },
         [&] { EXPECT_EQ(list.m_iCount, 9); }},
        {"QWCLASBS", [&] { return ListActiveSubsystems_QWCLASBS(s, list = {}); }, [&] { EXPECT_EQ(list.m_iCount, 8); }},
        // The interactive job's three spooled files of a new host and the ended job's log.
        {"QUSLSPL", [&] { return ListSpooledFiles_QUSLSPL(s, list = {}, "SPLF0300", "*ALL", "*ALL", "*ALL", "*ALL"); },
         [&] { EXPECT_EQ(list.m_iCount, 4); }},
        {"QUSLSPL job",
         [&] {
             return ListJobSpooledFiles_QUSLSPL(s, list = {}, "SPLF0300", CString(), CString(), CString(), ended,
                                                FALSE);
         },
         [&]
         {
             EXPECT_EQ(list.m_iCount, 1);
             EXPECT_TRUE(RetrieveUserSpace_QUSRTVUS(s, list.m_strSpace, list.m_iStart, list.m_iSize, &text, &raw));
             EXPECT_EQ(ReadFixedText(text, 26, 10), "QPJOBLOG");
         }},
        // A system name shorter than ten characters is no system name of a long one.
        {"QDBRTVSN", [&] { return RetrieveShortName_QDBRTVSN(s, "QUSRSYS", "QAZKMCOLS").IsEmpty(); }, [] {}},
        {"QDFRPRTA",
         [&] { return RetrievePrinterFileAttributes_QDFRPRTA(s, "QSYSPRT   QSYS", "PRTF0100", &text, &raw); },
         [&] { EXPECT_EQ(ReadPackedDecimalAsText(raw, 56, 8, 5), "132"); }},
        {"QUSRSPLA", [&] { return RetrieveSpooledFileAttributes_QUSRSPLA(s, ended, "QPJOBLOG", 1, &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadFixedText(text, 223, 10), "QPJOBLOG");
             EXPECT_EQ(ReadBinary4Signed(raw, 308), -1);
         }},
        {"QLZARTV",
         [&] { return RetrieveLicenseInformation_QLZARTV(s, "4120QH7", "LICR0200", "*ONLY", "5050", &text, &raw); },
         [&] { EXPECT_EQ(ReadFixedText(text, 47, 3), "P20"); }},
        {"QDBRTVFD",
         [&] { return RetrieveFileInformation_QDBRTVFD(s, "QAZKMCOLS QUSRSYS", "FILD0100", "0", &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadBinary2(raw, 47), 1);
             EXPECT_EQ(ReadBinary4(raw, 364), 400);
         }},
        {"QUSRMBRD",
         [&]
         { return RetrieveMemberDescription_QUSRMBRD(s, "QAZKMCOLS QUSRSYS", "MBRD0200", "*FIRST", "0", &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadFixedText(text, 28, 10), "QAZKMCOLS");
             EXPECT_EQ(ReadFixedText(text, 38, 10), "PF");
             EXPECT_EQ(ReadBinary4(raw, 140), 0);
             EXPECT_EQ(ReadFixedText(text, 58, 1), "1");
         }},
        {"QUSLMBR", [&] { return ListMembers_QUSLMBR(s, list = {}, "QAZKMCOLS QUSRSYS", "MBRL0200", "*ALL"); },
         [&]
         {
             EXPECT_EQ(list.m_iCount, 1);
             EXPECT_EQ(list.m_iSize, 100);
             EXPECT_TRUE(RetrieveUserSpace_QUSRTVUS(s, list.m_strSpace, list.m_iStart, list.m_iSize, &text, &raw));
             EXPECT_EQ(ReadFixedText(text, 0, 10), "QAZKMCOLS");
         }},
        {"GetMemberList",
         [&]
         {
             std::vector<CString> members;
             return GetMemberList(s, "QUSRSYS", "QAZKMCOLS", members) && members == std::vector<CString>{"Qazkmcols"};
         },
         [] {}},
        {"FillMemberComboBox", [&] { return FillMemberComboBox(s, &combo, "QUSRSYS", "QAZKMCOLS", TRUE); }, [] {}},
        {"CHKOBJ *LIB", [&] { return LibraryExists(s, "QSYS2"); }, [] {}},
        {"CHKOBJ *FILE", [&] { return FileExists(s, "QUSRSYS", "QAZKMCOLS"); }, [] {}},
        {"CHKOBJ MBR", [&] { return MemberExists(s, "QUSRSYS", "QAZKMCOLS", "QAZKMCOLS"); }, [] {}},
        {"CRTLIB", [&] { return CreateLibrary_CRTLIB(s, "TESTLIBA", "1", FALSE, nullptr); },
         [&] { EXPECT_TRUE(LibraryExists(s, "TESTLIBA")); }},
        {"CRTDUPOBJ",
         [&] { return CreateDuplicateObject_CRTDUPOBJ(s, "QAZKMCOLS", "QUSRSYS", "*FILE", "COPY", "QGPL", "*YES"); },
         [&]
         {
             EXPECT_TRUE(FileExists(s, "QGPL", "COPY"));
             EXPECT_TRUE(MemberExists(s, "QGPL", "COPY", "QAZKMCOLS"));
         }},
        {"CHGDTAARA", [&] { return ChangeDataArea_CHGDTAARA(s, "QPTFOVR", "QZKMGUI", "1"); },
         [&]
         {
             EXPECT_TRUE(RetrieveDataArea_QWCRDTAA(s, "QPTFOVR   QZKMGUI", -1, 1, "*CHAR", &text, &raw));
             EXPECT_EQ(ReadFixedText(text, 36, 1), "1");
         }},
        {"QZKMGETMD", [&] { return GetMemberRecordCount(s, "QUSRSYS", "QAZKMCOLS", "QAZKMCOLS", out); },
         [&] { EXPECT_EQ(out, "-1"); }},
        {"QZKMRLSCHK", [&] { return RetrieveProductRelease_QZKMRLSCHK(s, "4120686", out); },
         [&] { EXPECT_EQ(out, "V7R5M0"); }},
        {"QZKMCTIMES", [&] { return !ConvertHostTime_QZKMCTIMES(s, "QZKMCTIMESQZKMGUI", 42).IsEmpty(); }, [] {}},
        {"readlink", [&] { return ReadLink_QZRUCLSP(s, "/link", out); }, [&] { EXPECT_EQ(out, "/home/target"); }},
        {"QWDRJOBD", [&] { return RetrieveJobDescription_QWDRJOBD(s, "QDFTJOBD  QGPL", &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::Name.offset, 10), "QDFTJOBD");
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::JobQueue.offset, 10), "QBATCH");
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::JobQueueLibrary.offset, 10), "QGPL");
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::User.offset, 10), "*RQD");
         }},
        {"QSPRJOBQ", [&] { return RetrieveJobQueueInformation_QSPRJOBQ(s, "QBATCH    QGPL", "JOBQ0100", &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::Name.offset, 10), "QBATCH");
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::Status.offset, 10), "RELEASED");
             EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::Subsystem.offset, 10), "QBATCH");
             EXPECT_EQ(ReadBinary4(raw, hostfmt::JOBQ0100::JobCount.offset), 0);
         }},
        {"QZKMCPYMBR",
         [&] { return CopyMemberToUserSpace_QZKMCPYMBR(s, "QUSRSYS/QAZKMCOLS(QAZKMCOLS)", "400", "    100000", out); },
         [&]
         {
             // The empty member: its record count and no records.
             EXPECT_TRUE(RetrieveUserSpace_QUSRTVUS(s, out, 1, 10, &text, &raw));
             EXPECT_EQ(ReadFixedText(text, 0, 10), "0000000000");
             EXPECT_EQ(DeleteUserSpace_DLTUSRSPC(s, out), 0);
         }},
        {"QSYCUSRA",
         [&] { return CheckUserAuthority_QSYCUSRA(s, "TESTUSER", "QGPL      QSYS", "*LIB", "*USE", 1, out); },
         [&] { EXPECT_EQ(out, "Y"); }},
        // The name is padded to the ten characters of one authority.
        {"QSYCUSRS", [&] { return CheckUserSpecialAuthority_QSYCUSRS(s, "TESTUSER", "*JOBCTL", 1, out); },
         [&] { EXPECT_EQ(out, "N"); }},
        {"QSRLSAVF",
         [&]
         {
             return s->RunCommand(kSystem, "CRTSAVF FILE(QGPL/SAVF)") == 0 &&
                    s->RunCommand(kSystem, "SAVOBJ OBJ(QAZKMCOLS) LIB(QUSRSYS) DEV(*SAVF) SAVF(QGPL/SAVF)") == 0 &&
                    ListSaveFile_QSRLSAVF(s, list = {}, "SAVF0100", "SAVF      QGPL", "*ALL", "*ALL");
         },
         [&]
         {
             EXPECT_EQ(list.m_iCount, 1);
             SaveFileEntry entry;
             ASSERT_TRUE(GetSaveFileInfo(s, list.m_strSpace, list.m_iStart, list.m_iSize, entry));
             EXPECT_EQ(entry.m_strTexts[0], "QUSRSYS");
             EXPECT_EQ(entry.m_strTexts[1], "SAVOBJ");
             EXPECT_EQ(entry.m_strTexts[4], "V7R5M0");
             EXPECT_EQ(entry.m_iValues[2], 1) << "one object saved";
         }},
        {"QWCLSCDE",
         [&]
         {
             // A weekly entry: a once-only entry whose time has passed today runs, and goes, at
             // the scheduler's next look.
             return s->RunCommand(kSystem, "ADDJOBSCDE JOB(QZKMAPI) CMD(DLYJOB DLY(1)) FRQ(*WEEKLY) SCDDATE(*NONE) "
                                           "SCDDAY(*ALL) SCDTIME(120000)") == 0 &&
                    ListScheduleEntries_QWCLSCDE(s, list = {}, "SCDL0200", "QZKM*", CString());
         },
         [&]
         {
             ASSERT_EQ(list.m_iCount, 1);
             ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(s, list.m_strSpace, list.m_iStart, list.m_iSize, &text, &raw));
             EXPECT_EQ(ReadText(text, hostfmt::SCDL0200::Job), "QZKMAPI");
             EXPECT_EQ(ReadText(text, hostfmt::SCDL0200::ScheduledTime), "120000");
             EXPECT_EQ(ReadText(text, hostfmt::SCDL0200::Command), "DLYJOB DLY(1)");
             EXPECT_EQ(s->RunCommand(kSystem, "RMVJOBSCDE JOB(QZKMAPI) ENTRYNBR(" +
                                                  ReadText(text, hostfmt::SCDL0200::EntryNumber) + ")"),
                       0);
         }},
        // The object and ILE program lists: libraries of QSYS; a format or program the host lacks.
        {"QUSLOBJ", [&] { return ListObjects_QUSLOBJ(s, list = {}, "*ALL      QSYS", "*LIB", "OBJL0100"); },
         [&] { EXPECT_GT(list.m_iCount, 1); }},
        // Refused through the error code.
        {"QBNLMODI of another format",
         [&] { return ListModules_QBNLMODI(s, list = {}, "MODL0600", "QCMD      QSYS", FALSE); }, nullptr, nullptr},
        {"QBNLPGMI of no program",
         [&] { return ListProgramInformation_QBNLPGMI(s, list = {}, "PGML0100", "NOSUCH    QSYS", FALSE); }, nullptr,
         nullptr},
        {"QBNLSPGM of no service program",
         [&] { return ListServiceProgramInformation_QBNLSPGM(s, list = {}, "SPGL0100", "NOSUCH    QSYS", FALSE); },
         nullptr, nullptr},
        {"GetFileExtendedAttribute", [&] { return GetFileExtendedAttribute_QUSLOBJ(s, "QUSRSYS", "QAZKMCOLS", out); },
         [&] { EXPECT_EQ(out, "PF"); }},
        {"FillLibraryComboBoxForFile", [&] { return FillLibraryComboBoxForFile(s, &combo, "QAZKMCOLS"); },
         [] {}},
        // The ended job's log opened and closed; a handle no file was opened with is refused.
        {"QSPOPNSP", [&] { return OpenSpooledFile_QSPOPNSP(s, ended, "QPJOBLOG", 1, 1, spooledHandle); },
         [&]
         {
             EXPECT_GT(spooledHandle, 0);
             EXPECT_TRUE(CloseSpooledFile_QSPCLOSP(s, spooledHandle));
         }},
        {"QSPGETSP of no open file", [&] { return GetSpooledFileData_QSPGETSP(s, list = {}, 99, -1); }, nullptr,
         nullptr},
        {"QSPCLOSP of no open file", [&] { return CloseSpooledFile_QSPCLOSP(s, 99); }, nullptr, nullptr},
        // A user index the host does not have; the owner and the public of a library.
        {"QUSRUIAT of no index", [&] { return RetrieveUserIndexAttributes_QUSRUIAT(s, "INDEX     QGPL", &text, &raw); },
         nullptr, nullptr},
        {"QSYLUSRA", [&] { return ListAuthorizedUsers_QSYLUSRA(s, list = {}, "QGPL      QSYS", "*LIB"); },
         [&] { EXPECT_GE(list.m_iCount, 2); }},
        // A job class's run priority.
        {"QWCRCLSI", [&] { return RetrieveClassInformation_QWCRCLSI(s, "QBATCH    QGPL", &text, &raw); },
         [&] { EXPECT_EQ(ReadBinary4(raw, 28), 50); }},
        {"QCDRCMDI", [&] { return RetrieveCommandInformation_QCDRCMDI(s, "CRTLIB    QSYS", &text, &raw); },
         [&] { EXPECT_EQ(ReadFixedText(text, 28, 10), "QLICRLIB"); }},
        {"QCDRCMDI of no command",
         [&] { return RetrieveCommandInformation_QCDRCMDI(s, "NOSUCHCMD QSYS", &text, &raw); }, nullptr, nullptr},
        // The profile's home directory: the offset of its path structure, its UCS-2 path.
        {"QSYRUSRI", [&] { return RetrieveUserInformation_QSYRUSRI(s, "USRI0300", "TESTUSER", &text, &raw); },
         [&]
         {
             const int at = ReadBinary4(raw, 600);
             ASSERT_GT(at, 0);
             EXPECT_EQ(ReadBinary4(raw, at + 16), 28);
             EXPECT_EQ(raw[at + 33], '/');
             EXPECT_EQ(raw[at + 32 + 27], 'R');
         }},
        // The session's own job holds no locks, has no files open and references no IFS objects.
        {"QWCRJBLK", [&] { return RetrieveJobLocks_QWCRJBLK(s, s->m_strJob, {}, &text, &raw); },
         [&] { EXPECT_EQ(ReadBinary4(raw, 16), 0); }},
        // The ILE retrieve APIs: a module the host lacks, a format it lacks, and a service
        // program of the host's own, which binds none of the host's modules.
        {"QBNRMODI of no module",
         [&] { return RetrieveModuleInformation_QBNRMODI(s, "MOD       QGPL", "MODI0100", &text, &raw); }, nullptr,
         nullptr},
        {"QCLRPGMI of another format",
         [&] { return RetrieveProgramInformation_QCLRPGMI(s, "QCMD      QSYS", "PGMI0100", &text, &raw); }, nullptr,
         nullptr},
        {"QBNRSPGM",
         [&] { return RetrieveServiceProgramInformation_QBNRSPGM(s, "QYPSCOLL  QSYS", "SPGI0100", &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadFixedText(text, 8, 10), "QYPSCOLL");
             EXPECT_EQ(ReadFixedText(text, 91, 30), "*CALLER");
             EXPECT_EQ(ReadBinary4(raw, 144), 0);
         }},
        // The session's own job: one program level, its own program.
        {"QWVRCSTK", [&] { return RetrieveCallStack_QWVRCSTK(s, s->m_strJob, {}, &text, &raw); },
         [&]
         {
             EXPECT_EQ(ReadBinary4(raw, 16), 1);
             EXPECT_EQ(ReadFixedText(text, ReadBinary4(raw, 12) + 8, 8), "STKE0100");
         }},
        {"QDMLOPNF", [&] { return ListOpenFiles_QDMLOPNF(s, s->m_strJob, &text, &raw); },
         [&] { EXPECT_EQ(ReadBinary4(raw, 16), 0); }},
        {"QP0LRRO", [&] { return RetrieveReferencedObjects_QP0LRRO(s, s->m_strJob, {}, 1000, &text, &raw); },
         [&] { EXPECT_EQ(ReadBinary4(raw, 8), 0); }},
        // These delete their space afterwards: the host's last messages are the deletion's.
        {"GetSaveFileInfo",
         [&]
         {
             SaveFileEntry entry;
             return GetSaveFileInfo(s, "NOSPACE   QTEMP", 1, 80, entry);
         },
         nullptr, nullptr},
        // Refused through the error code: the wrapper shows the host's message.
        {"QSYCKUFU of no function",
         [&] { return CheckUserFunctionUsage_QSYCKUFU(s, "TESTUSER", "QKVD_NO_SUCH_FUNCTION"); }, nullptr, nullptr},
        // A device the host does not have (neither a pool's nor a display's).
        {"QDCRCFGS of no device",
         [&] { return RetrieveConfigurationStatus_QDCRCFGS(s, "CFGS0100", "*DEVD", "DSP01", &text, &raw); }, nullptr,
         nullptr},
        {"QDCRCFGS list of no device",
         [&] { return RetrieveConfigurationStatusList_QDCRCFGS(s, "*DEVD", "DSP01", &text, &raw); }, nullptr, nullptr},
        {"QDCRDEVD of no device",
         [&] { return RetrieveDeviceDescription_QDCRDEVD(s, "DEVD0100", "DSP01", &text, &raw); }, nullptr, nullptr},
        {"QSYCUSRS of no user", [&] { return CheckUserSpecialAuthority_QSYCUSRS(s, "NOSUCHUSER", "*JOBCTL", 1, out); },
         nullptr, nullptr},
        {"ADDPFM", [&] { return AddMember_ADDPFM(s, "QUSRSYS", "NOSUCHFILE", "M2"); }, nullptr, "CPF7306"},
        {"CRTDUPOBJ of no object",
         [&] { return CreateDuplicateObject_CRTDUPOBJ(s, "NOSUCHFILE", "QUSRSYS", "*FILE", "COPY", "QGPL", ""); },
         nullptr, "CPF2105"},
        {"QZKMCPYMBR of no member",
         [&] { return CopyMemberToUserSpace_QZKMCPYMBR(s, "QUSRSYS/QAZKMCOLS(NOSUCH)", "80", "    100000", out); },
         nullptr, "CPF9815"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const BOOL result = c.call();
        if (c.check)
        {
            EXPECT_TRUE(result);
            if (result)
                c.check();
        }
        else
        {
            EXPECT_FALSE(result);
            if (c.message)
            {
                EXPECT_GE(s->GetHostMessages().Find(c.message), 0) << s->GetHostMessages().ToStdString();
            }
        }
    }
    ChangeDataArea_CHGDTAARA(s, "QPTFOVR", "QZKMGUI", "0");
    EXPECT_TRUE(m_window->WasShown("User profile NOSUCHUSER not found."));
}

TEST_F(HostApiTest, AnInvalidSessionAnswersAtOnce)
{
    const int calls = CommandCalls(*s_host);
    CVantrelRPC destroyed;
    destroyed.m_dwSignature = CVantrelRPC::kDestroyedSignature;
    BYTE* text = nullptr;
    UserSpaceList list;
    EXPECT_FALSE(RetrieveObjectDescription_QUSROBJD(&destroyed, "QCMD      QSYS", "*PGM", "OBJD0300", &text, nullptr));
    EXPECT_FALSE(RetrieveObjectDescription_QUSROBJD(nullptr, "QCMD      QSYS", "*PGM", "OBJD0300", &text, nullptr));
    EXPECT_FALSE(ListActiveSubsystems_QWCLASBS(&destroyed, list));
    EXPECT_FALSE(CheckObject_CHKOBJ(&destroyed, "QSYS", "QSYS2", "*LIB", "", FALSE));
    EXPECT_EQ(RetrieveShortName_QDBRTVSN(&destroyed, "QGPL", "A_LONG_FILE_NAME"), "");
    EXPECT_EQ(CommandCalls(*s_host), calls);
}

// A call keeps its session from its call until it is gone: a second worker's call on the
// same session waits, so the first reads its own answer, not the second's.
TEST_F(HostApiTest, ACallsAnswerStaysItsOwnWhileAnotherWorkerCallsOnTheSession)
{
    auto describe = [this](const char* qualified) {
        auto call = std::make_unique<CHostApiCall>(m_session, "QUSROBJD");
        const int receiver = call->Receiver(572);
        call->Binary(572);
        call->Text("OBJD0100", 8);
        call->Text(qualified, 20);
        call->Text("*LIB", 10);
        call->ErrorCode();
        return std::make_pair(std::move(call), receiver);
    };
    auto name = [](const CHostApiCall& call, int receiver) {
        const BYTE* text = call.TextView(receiver);
        return text ? ReadText(text, hostfmt::OBJD0100::Name).ToStdString() : std::string();
    };

    std::mutex mutex;
    std::condition_variable changed;
    bool waiting = false;
    bool finished = false;
    CTimedTryLock::s_onBusy = [&](const CString& caller) {
        if (caller != "CHostApiCall::Call")
            return;
        std::lock_guard<std::mutex> lock(mutex);
        waiting = true;
        changed.notify_all();
    };

    auto [first, firstReceiver] = describe("QGPL      QSYS");
    ASSERT_TRUE(first->Run("QUSROBJD failed."));
    std::string secondName;
    std::thread worker([&] {
        auto [second, secondReceiver] = describe("QSYS2     QSYS");
        const BOOL ran = second->Run("QUSROBJD failed.", TRUE);
        std::string answer = ran ? name(*second, secondReceiver) : std::string("failed");
        second.reset();
        std::lock_guard<std::mutex> lock(mutex);
        secondName = answer;
        finished = true;
        changed.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return waiting || finished; });
    }
    EXPECT_FALSE(finished) << "the second call ran on the session the first still reads";
    EXPECT_EQ(name(*first, firstReceiver), "QGPL");
    first.reset();
    worker.join();
    CTimedTryLock::s_onBusy = nullptr;
    EXPECT_EQ(secondName, "QSYS2");
}

TEST_F(HostApiTest, AFailedApiShowsItsTextWithTheHostMessage)
{
    BYTE* text = nullptr;
    m_window->ClearShown();
    EXPECT_FALSE(
        RetrieveObjectDescription_QUSROBJD(m_session, "NOPE      QGPL", "*PGM", "OBJD0100", &text, nullptr, TRUE));
    EXPECT_FALSE(RetrieveObjectDescription_QUSROBJD(m_session, "NOPE      QGPL", "*PGM", "OBJD0100", &text, nullptr));
    ASSERT_TRUE(PumpUntil([&] { return m_window->WasShown("CPF9801"); }));
    // Texts arrive in order: the quiet call's would have come first.
    ASSERT_EQ(m_window->Shown().size(), 1u);
    const CString shown = m_window->Shown().back();
    EXPECT_EQ(shown.Left(shown.Find("\r\n\r\n")),
              "Retrieve object description (QUSROBJD) failed.Object NOPE in library QGPL not found.");
    EXPECT_GE(shown.Find("\r\n\r\nMessage ID:  CPF9801\r\n\r\n Cause"), 0) << shown.ToStdString();
    EXPECT_EQ(m_session->m_strPendingError, shown);
}

TEST_F(HostApiTest, UserSpacesLiveInTheQtempOfTheirJob)
{
    CString space;
    ASSERT_TRUE(CreateUserSpace_QUSCRTUS(m_session, space, "QTEMP"));
    EXPECT_EQ(space.GetLength(), 20);
    EXPECT_EQ(space.Left(1), "T");
    EXPECT_EQ(space.Mid(10), "QTEMP     ");
    UserSpaceList list;
    list.m_strSpace = space;
    ASSERT_TRUE(ListActiveSubsystems_QWCLASBS(m_session, list));
    // The generic header: list offset at 124, count at 132, entry size at 136; positions count from 1.
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(m_session, space, 1, 192, nullptr, &raw));
    EXPECT_EQ(list.m_iStart, ReadBinary4(raw, 124) + 1);
    EXPECT_EQ(list.m_iCount, ReadBinary4(raw, 132));
    EXPECT_EQ(list.m_iSize, 20);
    std::vector<CString> names;
    EXPECT_TRUE(ReadUserSpaceList(m_session, space, list.m_iStart, list.m_iCount, list.m_iSize,
                                  [&](const BYTE* text, const BYTE*)
                                  {
                                      names.push_back(ReadFixedText(text, 0, 10));
                                      return true;
                                  }));
    EXPECT_EQ(names,
              (std::vector<CString>{"QBATCH", "QCTL", "QINTER", "QSERVER", "QSPL", "QSYSWRK", "QUSRWRK", "QZKMVK"}));

    // Another job has a QTEMP of its own.
    CVantrelRPC* other = Session(3);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(RetrieveUserSpace_QUSRTVUS(other, space, 1, 16, nullptr, &raw));
    EXPECT_EQ(DeleteUserSpace_DLTUSRSPC(m_session, space), 0);
    EXPECT_NE(DeleteUserSpace_DLTUSRSPC(m_session, space), 0);
    EXPECT_FALSE(RetrieveUserSpace_QUSRTVUS(m_session, space, 1, 16, nullptr, &raw));
    const int calls = CommandCalls(*s_host);
    EXPECT_EQ(DeleteUserSpace_DLTUSRSPC(m_session, "SHORT"), 0);
    EXPECT_EQ(CommandCalls(*s_host), calls);
}

TEST_F(HostApiTest, ALongListIsReadInSlicesOfAtMost50000Bytes)
{
    CString space;
    ASSERT_TRUE(CreateUserSpace_QUSCRTUS(m_session, space, "QTEMP"));
    // 60,000 bytes of 100-byte entries: 500 in the first slice, 100 in the second.
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(m_session, space, 1, 60000, nullptr, &raw)) << "the space holds 60,000 bytes";
    const int calls = CommandCalls(*s_host);
    int entries = 0;
    EXPECT_TRUE(ReadUserSpaceList(m_session, space, 1, 600, 100,
                                  [&](const BYTE*, const BYTE*)
                                  {
                                      ++entries;
                                      return true;
                                  }));
    EXPECT_EQ(entries, 600);
    EXPECT_EQ(CommandCalls(*s_host), calls + 2);
    EXPECT_EQ(DeleteUserSpace_DLTUSRSPC(m_session, space), 0);
}

TEST_F(HostApiTest, ObjectChecksAreAskedOnceAndForgottenWhenTheObjectIsFoundGone)
{
    int calls = CommandCalls(*s_host);
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "qsys", " QSYS2 ", "*lib", "", FALSE));
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "QSYS", "QSYS2", "*LIB", "", FALSE));
    EXPECT_EQ(CommandCalls(*s_host), calls + 1);
    EXPECT_FALSE(CheckObject_CHKOBJ(m_session, "QSYS", "ABCDEFGHIJKL", "*PGM", "", FALSE));
    EXPECT_EQ(CommandCalls(*s_host), calls + 1);

    // A data area found gone by its retrieve is asked about again.
    ASSERT_EQ(m_session->RunCommand(kSystem, "CRTDTAARA DTAARA(QGPL/GONE) TYPE(*CHAR) LEN(4) VALUE(ABCD)"), 0);
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "QGPL", "GONE", "*DTAARA", "", FALSE));
    ASSERT_EQ(m_session->RunCommand(kSystem, "DLTDTAARA DTAARA(QGPL/GONE)"), 0);
    // Clearing keeps data areas: the cache still says it is there.
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "QGPL", "GONE", "*DTAARA", "", TRUE));
    BYTE* text = nullptr;
    EXPECT_FALSE(RetrieveDataArea_QWCRDTAA(m_session, "GONE      QGPL", -1, 4, "*CHAR", &text, nullptr));
    EXPECT_FALSE(CheckObject_CHKOBJ(m_session, "QGPL", "GONE", "*DTAARA", "", FALSE));

    // A program that went with its library is not taken as there by the next call.
    ASSERT_TRUE(m_session->InitProgramCall("CHKINSTALL", "QZKMGUI", 1, "test"));
    ASSERT_EQ(m_session->RunCommand(kSystem, "DLTLIB LIB(QZKMGUI)"), 0);
    ASSERT_TRUE(m_session->InitProgramCall("CHKINSTALL", "QZKMGUI", 1, "test"));
    m_session->AddParm(CVantrelRPC::kParmText, 4000, 0, CString(), FALSE);
    EXPECT_FALSE(m_session->CallProgram());
    EXPECT_FALSE(m_session->InitProgramCall("CHKINSTALL", "QZKMGUI", 1, "test"));
    ASSERT_EQ(m_session->RunCommand(kSystem, "CRTLIB LIB(QZKMGUI)"), 0);
    calls = CommandCalls(*s_host);
    ClearObjectCheckCache(TRUE);
    EXPECT_TRUE(LibraryExists(m_session, "QSYS2"));
    EXPECT_EQ(CommandCalls(*s_host), calls + 1) << "libraries are not kept by the clearing";
}

TEST_F(HostApiTest, CreateLibraryAsksOnlyForALibraryThatIsNotThere)
{
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_TRUE(CreateLibrary_CRTLIB(m_session, "QGPL", "1", TRUE, nullptr));
    EXPECT_EQ(m_window->m_iQuestions, 0);
    EXPECT_FALSE(CreateLibrary_CRTLIB(m_session, "NEWLIB1", "1", TRUE, nullptr));
    EXPECT_EQ(m_window->m_iQuestions, 1);
    EXPECT_FALSE(LibraryExists(m_session, "NEWLIB1"));
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_TRUE(CreateLibrary_CRTLIB(m_session, "NEWLIB1", "1", TRUE, nullptr));
    EXPECT_TRUE(LibraryExists(m_session, "NEWLIB1"));
    // A device name first sets the job's ASP group; this host has none.
    EXPECT_FALSE(CreateLibrary_CRTLIB(m_session, "NEWLIB2", "IASP1", FALSE, nullptr));
    EXPECT_TRUE(m_window->WasShown("ASP value not correct"));
    EXPECT_GE(m_session->GetHostMessages().Find("CPF9814"), 0) << m_session->GetHostMessages().GetString();
    EXPECT_FALSE(LibraryExists(m_session, "NEWLIB2"));
}

// A library for a named ASP: SETASPGRP gives the job the configured pool's group, and the
// library goes onto that device.
TEST_F(HostApiTest, ALibraryForAConfiguredAspGoesOntoItsDevice)
{
    ASSERT_EQ(s_host->Control("asp 70 KWIASP"), "ok");
    EXPECT_TRUE(CreateLibrary_CRTLIB(m_session, "ASPLIBKW", "KWIASP", FALSE, nullptr))
        << m_session->GetHostMessages().GetString();
    EXPECT_FALSE(m_window->WasShown("ASP value not correct"));
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString()))) << reader.Diag().text;
    EXPECT_EQ(FetchRows(reader.dbc, "SELECT IASP_NAME, IASP_NUMBER FROM TABLE(QSYS2.LIBRARY_INFO('ASPLIBKW')) AS B"),
              (OdbcRows{{"KWIASP", "70"}}));
    // A basic pool is no group, and *NONE leaves the job without one.
    EXPECT_NE(m_session->RunCommand(kSystem, "QSYS/SETASPGRP ASPGRP(*SYSBAS)"), 0);
    EXPECT_GE(m_session->GetHostMessages().Find("CPD0071"), 0);
    EXPECT_EQ(m_session->RunCommand(kSystem, "QSYS/SETASPGRP ASPGRP(*NONE)"), 0);
    EXPECT_EQ(m_session->RunCommand(kSystem, "QSYS/DLTLIB ASPLIBKW"), 0);
}

TEST_F(HostApiTest, CallersValuesCannotChangeWhatACommandDoes)
{
    ASSERT_EQ(m_session->RunCommand(kSystem, "CRTDTAARA DTAARA(QGPL/QUOTED) TYPE(*CHAR) LEN(10)"), 0);
    EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "QUOTED", "QGPL", "it's"));
    BYTE* text = nullptr;
    ASSERT_TRUE(RetrieveDataArea_QWCRDTAA(m_session, "QUOTED    QGPL", -1, 10, "*CHAR", &text, nullptr));
    EXPECT_EQ(ReadFixedText(text, 36, 10), "it's");
    const int calls = CommandCalls(*s_host);
    EXPECT_FALSE(ChangeDataArea_CHGDTAARA(m_session, "QUOTED) VALUE(X", "QGPL", "1"));
    EXPECT_FALSE(CheckObject_CHKOBJ(m_session, "QGPL", "A) MBR(B", "*FILE", "", FALSE));
    EXPECT_FALSE(AddMember_ADDPFM(m_session, "QGPL", "FILE", "M1) FILE(QSYS/X"));
    EXPECT_FALSE(CreateLibrary_CRTLIB(m_session, "LIB AUT(*ALL)", "1", FALSE, nullptr));
    EXPECT_NE(DeleteUserSpace_DLTUSRSPC(m_session, "SPACE)    QTEMP"), 0);
    EXPECT_EQ(CommandCalls(*s_host), calls);
}

TEST_F(HostApiTest, DataAreaOfAnotherTypeIsAskedForOnceMore)
{
    // Its own area: a library deleted by an earlier test takes its data areas with it.
    ASSERT_EQ(m_session->RunCommand(kSystem, "CRTDTAARA DTAARA(QGPL/BUILDLVL) TYPE(*DEC) LEN(9 0) VALUE(20220715)"), 0);
    const int calls = ProgramCalls(*s_host, "QWCRDTAA");
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveDataArea_QWCRDTAA(m_session, "BUILDLVL  QGPL", -1, 9, "*CHAR", nullptr, &raw));
    EXPECT_EQ(ProgramCalls(*s_host, "QWCRDTAA"), calls + 2);
    EXPECT_EQ(ReadBinary4(raw, 28), 9);
    EXPECT_DOUBLE_EQ(ReadPackedDecimal(raw, 36, 5, 0), 20220715);
}
} // namespace

TEST_F(HostApiTest, ACommandServerJobRunsAsQuserAndItsSpooledFilesBelongToTheSignedOnUser)
{
    // The job is QUSER's; the signed-on user is its current user.
    const CString job = m_session->m_strJob;
    ASSERT_EQ(job.GetLength(), 26);
    EXPECT_EQ(job.Left(10), "QZRCSRVS  ");
    EXPECT_EQ(job.Mid(10, 10), "QUSER     ");
    ASSERT_EQ(m_session->RunCommand(kSystem, "CALL PGM(QSYS/QSMBTTCC)"), 0);

    // Selected by owner, the file is the signed-on user's; its job stays QUSER's.
    const CString owner = CString(s_host->User().c_str());
    struct Case
    {
        CString user;
        CString job;
        bool listed;
    };
    const Case cases[] = {
        {"*CURRENT", CString(), true},
        {owner, CString(), true},
        {"QUSER", CString(), false},
        {CString(), job, true},
    };
    for (const Case& c : cases)
    {
        UserSpaceList list;
        const BOOL listedOk =
            c.job.IsEmpty() ? ListSpooledFiles_QUSLSPL(m_session, list, "SPLF0300", c.user, "*ALL", "*ALL", "*ALL")
                            : ListJobSpooledFiles_QUSLSPL(m_session, list, "SPLF0300", CString(), CString(), CString(),
                                                          c.job, FALSE);
        // An empty list answers FALSE with no entries.
        ASSERT_TRUE(listedOk || (!c.listed && list.m_iCount == 0)) << c.user.ToStdString() << c.job.ToStdString();
        std::vector<CString> jobs;
        ASSERT_TRUE(ReadUserSpaceList(m_session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                      [&](const BYTE* text, const BYTE*)
                                      {
                                          if (ReadText(text, hostfmt::SPLF0300::FileName) == "QPCSMPRT")
                                              jobs.push_back(ReadFixedText(text, 0, 26));
                                          return true;
                                      }));
        DeleteUserSpace_DLTUSRSPC(m_session, list.m_strSpace);
        EXPECT_EQ(std::count(jobs.begin(), jobs.end(), job), c.listed ? 1 : 0)
            << c.user.ToStdString() << c.job.ToStdString();
    }

    // The job's own name reaches it.
    EXPECT_EQ(m_session->RunCommand(kSystem, "QSYS/DLTSPLF FILE(QPCSMPRT) JOB(*) SPLNBR(*LAST)"), 0);
}
