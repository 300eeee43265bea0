// Existence checks, system names of files, authority checks and spooled file access.
#include "HostApiWrappers.h"

#include "HostApiInputs.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "VantrelRPC.h"

namespace
{
using In = HostApiInput;
} // namespace

BOOL LibraryExists(CVantrelRPC* session, const CString& library)
{
    return CheckObject_CHKOBJ(session, "QSYS", library, "*LIB", CString(), FALSE);
}

BOOL FileExists(CVantrelRPC* session, CString library, CString file)
{
    library.Trim();
    file.Trim();
    if (file.GetLength() > 10)
    {
        file = RetrieveShortName_QDBRTVSN(session, library, file);
        if (file.IsEmpty())
            return FALSE;
    }
    return CheckObject_CHKOBJ(session, library, file, "*FILE", CString(), FALSE);
}

BOOL MemberExists(CVantrelRPC* session, CString library, CString file, CString member)
{
    library.Trim();
    file.Trim();
    member.Trim();
    if (member.IsEmpty())
        return FALSE;
    if (file.GetLength() > 10)
    {
        // A long name's system name is checked as a file only.
        file = RetrieveShortName_QDBRTVSN(session, library, file);
        if (file.IsEmpty())
            return FALSE;
        member.Empty();
    }
    return CheckObject_CHKOBJ(session, library, file, "*FILE", member, FALSE);
}

CString RetrieveShortName_QDBRTVSN(CVantrelRPC* session, const CString& library, const CString& longName)
{
    if (!CVantrelRPC::IsValid(session))
        return CString();
    CString name = longName;
    name.Trim();
    name.MakeUpper();
    CHostApiCall call(session, "QDBRTVSN");
    const int receiver = call.Receiver(20);
    AddInputs(call, {In::Text(name, 128), In::Binary(name.GetLength()), In::Text(library, 10)});
    call.ErrorCode();
    if (!call.Run(CString(), TRUE))
        return CString();
    // The receiver holds the system name and its library: the name is the first ten.
    CString answer = AnsiBytesToText(call.TextView(receiver), 20).Left(10);
    answer.Trim();
    answer.MakeUpper();
    return answer.GetLength() < 10 ? CString() : answer;
}

BOOL CheckUserAuthority_QSYCUSRA(CVantrelRPC* session, const CString& user, const CString& qualifiedObject,
                                 const CString& type, const CString& authorities, int callLevel, CString& indicator)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const CString names = authorities.Left(80);
    CHostApiCall call(session, "QSYCUSRA");
    const int result = call.Indicator(1);
    // A name shorter than ten characters still counts as one authority.
    const int count = std::max((names.GetLength() + 9) / 10, 1);
    AddInputs(call, {In::Text(user, 10), In::Text(qualifiedObject, 20), In::Text(type, 10),
                     In::Text(names, static_cast<ULONG>(count * 10)), In::Binary(count), In::Binary(callLevel)});
    call.ErrorCode();
    if (!call.Run("Unable to check user authority to object " + qualifiedObject.Left(10).Trim() + " for user " + user +
                  "."))
        return FALSE;
    indicator = call.OutputText(result);
    return TRUE;
}

BOOL CheckUserSpecialAuthority_QSYCUSRS(CVantrelRPC* session, const CString& user, const CString& authorities,
                                        int callLevel, CString& indicator)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const CString names = authorities.Left(80);
    CHostApiCall call(session, "QSYCUSRS");
    const int result = call.Indicator(1);
    // A name shorter than ten characters still counts as one authority.
    const int count = std::max((names.GetLength() + 9) / 10, 1);
    AddInputs(call, {In::Text(user, 10), In::Text(names, static_cast<ULONG>(count * 10)), In::Binary(count),
                     In::Binary(callLevel)});
    call.ErrorCode();
    if (!call.Run("Unable to check user special authority for user " + user + "."))
        return FALSE;
    indicator = call.OutputText(result);
    return TRUE;
}

BOOL CheckUserFunctionUsage_QSYCKUFU(CVantrelRPC* session, const CString& user, const CString& function)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "QSYCKUFU");
    const int result = call.Indicator(1);
    AddInputs(call, {In::Text(function, 30), In::Text(user, 10)});
    call.ErrorCode();
    if (!call.Run("Unable to check user function usage for user " + user + " and function " + function + "."))
        return FALSE;
    return call.OutputText(result) == "2" ? TRUE : FALSE;
}

BOOL OpenSpooledFile_QSPOPNSP(CVantrelRPC* session, const CString& qualifiedJob, const CString& spooledFile, int number,
                              int buffers, int& handle)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CString job = qualifiedJob;
    CString file = spooledFile;
    job.MakeUpper();
    file.MakeUpper();
    CHostApiCall call(session, "QSPOPNSP");
    const int opened = call.Bytes(std::vector<BYTE>(4, 0));
    AddInputs(call, {In::Text(job, 26), In::Text(CString(), 16), In::Text(CString(), 16), In::Text(file, 10),
                     In::Binary(number), In::Binary(buffers)});
    call.ErrorCode();
    if (!call.Run("Open spooled file (QSPOPNSP) API failed."))
        return FALSE;
    handle = ReadBinary4(call.Buffer(opened), 0);
    return TRUE;
}

BOOL CloseSpooledFile_QSPCLOSP(CVantrelRPC* session, int handle)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "QSPCLOSP");
    call.Binary(handle);
    call.ErrorCode();
    return call.Run("Close spooled file (QSPCLOSP) API failed.");
}
