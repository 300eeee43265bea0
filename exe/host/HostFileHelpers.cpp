#include "HostFileHelpers.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "ProductFormats.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "SingleValueQuery.h"
#include "SystemFormats.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

namespace
{
namespace spla = hostfmt::SPLA0200;
namespace prtf = hostfmt::PRTF0100;

constexpr int kQualifiedJobLength = 26;
constexpr int kFirstSqlGroupRelease = 730;
constexpr int kGroupRows = 10000;
// The answer's space; positions in a space count from 1.
const char* const kGroupSpace = "RTVGRPINFOQTEMP     ";
constexpr int kHeaderOffsetPosition = static_cast<int>(hostfmt::ListHeader::HeaderOffset.offset) + 1;

CString FileField(const BYTE* text, const hostfmt::Field& field)
{
    return ReadFixedText(text, static_cast<int>(field.offset), static_cast<int>(field.length));
}

// The spooled file's record length as decimal text: its own, else its printer file's
// page width; "-1" when neither is known.
CString RecordLengthOf(CVantrelRPC* session, const CString& qualifiedJob, const CString& spooledFile,
                       const CString& number)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveSpooledFileAttributes_QUSRSPLA(session, qualifiedJob, spooledFile, TextToInt(number), &text, &raw))
        return CString();
    // -1 is the host's "not known": it must not be read as 0.
    const int length = ReadBinary4Signed(raw, static_cast<int>(spla::RecordLength.offset));
    if (length != -1)
        return IntToString(length);
    const CString printerFile =
        PadOrTruncate(FileField(text, spla::PrinterFile), 10) + FileField(text, spla::PrinterFileLibrary);
    BYTE* printerText = nullptr;
    BYTE* printerRaw = nullptr;
    if (!RetrievePrinterFileAttributes_QDFRPRTA(session, printerFile, "PRTF0100", &printerText, &printerRaw))
        return "-1";
    return ReadPackedDecimalAsText(printerRaw, static_cast<int>(prtf::PageWidth.offset),
                                   static_cast<int>(prtf::PageWidth.length), static_cast<int>(prtf::kDecimals));
}

CString HostRelease(CVantrelRPC* session, const CString& releaseOverride)
{
    struct Override
    {
        const char* given;
        const char* release;
    };
    static const Override overrides[] = {{"730", "V7R3M0"}, {"740", "V7R4M0"}, {"750", "V7R5M0"}, {"760", "V7R6M0"}};
    for (const Override& entry : overrides)
        if (releaseOverride == entry.given)
            return entry.release;
    return GetServerVRMText(session);
}

CString InstalledGroupLevel(CVantrelRPC* session, const CString& release, const CString& group)
{
    if (TextToInt(release) < kFirstSqlGroupRelease)
        return GetPTFGroupLevelByProgram(session, group);
    // The group name comes from the settings: a literal, never statement text.
    const CString sql =
        "SELECT MAX(PTF_GROUP_LEVEL) AS LEVEL FROM QSYS2/GROUP_PTF_INFO WHERE PTF_GROUP_NAME = " + SqlLiteral(group) +
        " AND PTF_GROUP_STATUS = 'INSTALLED'";
    CString level;
    RetrieveFirstValue(session->m_strSystem, session->m_hOwner, sql, kGroupRows, "LEVEL", level);
    return level;
}
} // namespace

BOOL CopySpooledFileToDatabaseFile(CVantrelRPC* session, const CString& qualifiedJob, const CString& spooledFile,
                                   const CString& number, const CString& library, const CString& file, BOOL deleteFirst)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const CString recordLength = RecordLengthOf(session, qualifiedJob, spooledFile, number);
    if (recordLength.IsEmpty() || TextToInt(recordLength) < 0)
        return FALSE;
    // Each value goes in as one CL word or one quoted value, so that none adds a
    // parameter, a command or a part of the qualified name.
    const CString target = ClWord(library) + "/" + ClWord(file);
    const CString& system = session->m_strSystem;
    if (deleteFirst)
        CRemoteCommand::AddCommand(system, "QSYS/DLTF " + target, "File deleted successfully");
    if (qualifiedJob.GetLength() != kQualifiedJobLength)
        return FALSE;
    CString jobName = qualifiedJob.Left(10);
    CString user = qualifiedJob.Mid(10, 10);
    CString jobNumber = qualifiedJob.Mid(20, 6);
    jobName.TrimRight();
    user.TrimRight();
    jobNumber.TrimRight();
    const CString job = ClWord(jobNumber) + "/" + ClWord(user) + "/" + ClWord(jobName);
    CRemoteCommand::AddCommand(
        system, "QSYS/CRTPF " + target + " RCDLEN(" + recordLength + ") MAXMBRS(*NOMAX) SIZE(*NOMAX) LVLCHK(*NO)",
        "File created successfully");
    CRemoteCommand::AddCommand(system,
                               "QSYS/CPYSPLF FILE(" + ClWord(spooledFile) + ") TOFILE(" + target + ") JOB(" + job +
                                   ") " + "SPLNBR(" + ClWord(number) + ")",
                               "File copied successfully");
    return TRUE;
}

BOOL CheckPTFGroupLevel(CVantrelRPC* session, CString& message, const CString& prefix, const CString& description)
{
    message.Empty();
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const CString release = GetServerVRM(session);
    const CString key = CVantrelPreferences::ProductKeyPath();
    const CString group = CVantrelPreferences::GetString(prefix + release + "Group", "", HKEY_CURRENT_USER, key);
    const CString recommended = IntToString(
        TextToInt(CVantrelPreferences::GetString(prefix + release + "GroupLevel", "", HKEY_CURRENT_USER, key)));
    const CString installed = InstalledGroupLevel(session, release, group);
    message = group + " " + description + " Group PTF group level " + installed + " detected. ";
    if (TextToInt(recommended) == 0)
    {
        message += " The recommended level could not be determined.";
        return FALSE;
    }
    if (TextToInt(recommended) > TextToInt(installed))
    {
        message += " The recommended level is " + recommended + " or higher.";
        return FALSE;
    }
    return TRUE;
}

BOOL IsPTFInstalled(CVantrelRPC* session, const CString& product, const CString& ptf, const CString& releaseOverride)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "QZKMCHKPTF", "QZKMGUI");
    call.Text(product, 7);
    call.Text(ptf, 7);
    call.Text(HostRelease(session, releaseOverride), 6);
    const int answer = call.Output(1);
    return call.Call() && call.OutputText(answer).Trim() == "1";
}

CString ConvertDTSToTimestamp(CVantrelRPC* session, const BYTE* value)
{
    if (!CVantrelRPC::IsValid(session) || !value || value[0] == 0)
        return CString();
    CHostApiCall call(session, "QWCCVTDT");
    call.Text("*DTS", 11);
    call.Bytes(std::vector<BYTE>(value, value + 9));
    call.Text("*YMD", 11);
    const int output = call.Output(20);
    call.ErrorCode();
    if (!call.Run("Convert date and time format (QWCCVTDT) failed."))
        return CString();
    const CString dateTime = call.OutputText(output);
    return dateTime.GetLength() < 13 ? CString() : HostDateTimeToTimestamp(dateTime.Left(13));
}

CString GetPTFGroupLevelByProgram(CVantrelRPC* session, const CString& group)
{
    if (!CVantrelRPC::IsValid(session))
        return CString();
    // No answer of an earlier call may stay behind.
    session->RunCommand(session->m_strSystem, "QSYS/DLTUSRSPC USRSPC(QTEMP/RTVGRPINFO)");
    CHostApiCall call(session, "RTVGRPINFO", "QZKMGUI");
    call.Output(60, group);
    BYTE* raw = nullptr;
    if (!call.Call() || !RetrieveUserSpace_QUSRTVUS(session, kGroupSpace, kHeaderOffsetPosition, 4, nullptr, &raw))
        return CString();
    const int headerOffset = ReadBinary4(raw, 0);
    const auto level = static_cast<int>(hostfmt::RTVGRPINFO::Level.offset);
    if (!RetrieveUserSpace_QUSRTVUS(session, kGroupSpace, headerOffset + level + 1, 4, nullptr, &raw))
        return CString();
    return ReadBinary4AsText(raw, 0);
}
