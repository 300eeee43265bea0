// The list wrappers: each writes its list into a user space in QTEMP.
#include "HostApiWrappers.h"

#include "HostApiInputs.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "VantrelRPC.h"

namespace
{
using In = HostApiInput;

// A space for the list: the caller's, else a new one in QTEMP.
BOOL StartList(CVantrelRPC* session, UserSpaceList& list)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    list.m_iStart = list.m_iCount = list.m_iSize = 0;
    if (!list.m_strSpace.Trim().IsEmpty())
        return TRUE;
    return CreateUserSpace_QUSCRTUS(session, list.m_strSpace, "QTEMP");
}

// The call and, with an error code, its check; then the list's header.
BOOL FinishList(CHostApiCall& call, UserSpaceList& list, const CString& failureText, BOOL quiet)
{
    if (!call.Run(failureText, quiet))
        return FALSE;
    return GetUserSpaceListInfo(call.Session(), list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize);
}

BOOL ListWith(CVantrelRPC* session, UserSpaceList& list, const CString& program,
              std::initializer_list<HostApiInput> inputs, bool errorCode, const CString& failureText, BOOL quiet)
{
    if (!StartList(session, list))
        return FALSE;
    CHostApiCall call(session, program);
    call.Text(list.m_strSpace, 20);
    AddInputs(call, inputs);
    if (errorCode)
        call.ErrorCode();
    return FinishList(call, list, failureText, quiet);
}
} // namespace

BOOL ListObjects_QUSLOBJ(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedObject, const CString& type,
                         const CString& format)
{
    return ListWith(session, list, "QUSLOBJ", {In::Text(format, 8), In::Text(qualifiedObject, 20), In::Text(type, 10)},
                    false, CString(), FALSE);
}

BOOL ListMembers_QUSLMBR(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedFile, const CString& format,
                         const CString& member)
{
    return ListWith(session, list, "QUSLMBR",
                    {In::Text(format, 8), In::Text(qualifiedFile, 20), In::Text(member, 10), In::Text("0", 1)}, false,
                    CString(), FALSE);
}

BOOL ListRecordFormats_QUSLRCD(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedFile,
                               const CString& format)
{
    list.m_iCount = 0;
    if (!CVantrelRPC::IsValid(session) || !FileExists(session, qualifiedFile.Mid(10), qualifiedFile.Left(10)))
        return FALSE;
    return ListWith(session, list, "QUSLRCD", {In::Text(format, 8), In::Text(qualifiedFile, 20), In::Text("0", 1)},
                    false, CString(), FALSE);
}

BOOL ListFields_QUSLFLD(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedFile, const CString& format,
                        const CString& recordFormat, int* headerValue)
{
    namespace header = hostfmt::ListHeader;
    if (!StartList(session, list))
        return FALSE;
    CHostApiCall call(session, "QUSLFLD");
    call.Text(list.m_strSpace, 20);
    AddInputs(call, {In::Text(format, 8), In::Text(qualifiedFile, 20), In::Text(recordFormat, 10), In::Text("0", 1)});
    if (!call.Call())
        return FALSE;
    // From the header section's offset on: its size, then the list's four values.
    BYTE* raw = nullptr;
    const int first = static_cast<int>(header::HeaderOffset.offset);
    if (!RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, first + 1, 24, nullptr, &raw))
        return FALSE;
    const int headerOffset = ReadBinary4(raw, 0);
    const int headerSize = ReadBinary4(raw, 4);
    list.m_iStart = ReadBinary4(raw, 8) + 1;
    list.m_iCount = ReadBinary4(raw, 16);
    list.m_iSize = ReadBinary4(raw, 20);
    if (headerValue && headerSize > 40)
    {
        BYTE* value = nullptr;
        if (RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, headerOffset + 40 + 1, 4, nullptr, &value))
            *headerValue = ReadBinary4(value, 0);
    }
    return list.m_iCount > 0 ? TRUE : FALSE;
}

BOOL ListDatabaseRelations_QDBLDBR(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                   const CString& qualifiedFile, const CString& member)
{
    return ListWith(session, list, "QDBLDBR",
                    {In::Text(format, 8), In::Text(qualifiedFile, 20), In::Text(member, 10), In::Text(CString(), 10)},
                    true, "List DB relations (QDBLDBR) failed.", FALSE);
}

BOOL ListActiveSubsystems_QWCLASBS(CVantrelRPC* session, UserSpaceList& list)
{
    return ListWith(session, list, "QWCLASBS", {In::Text("SBSL0100", 8)}, true,
                    "List active subsystems (QWCLASBS) failed.", FALSE);
}

BOOL ListScheduleEntries_QWCLSCDE(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                  const CString& jobName, const CString& continuationHandle)
{
    // The error code goes along but is not looked at.
    if (!StartList(session, list))
        return FALSE;
    CHostApiCall call(session, "QWCLSCDE");
    call.Text(list.m_strSpace, 20);
    AddInputs(call, {In::Text(format, 8), In::Text(jobName, 10), In::Text(continuationHandle, 16)});
    call.Output(250);
    if (!call.Call())
        return FALSE;
    return GetUserSpaceListInfo(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize);
}

BOOL ListModules_QBNLMODI(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                          const CString& qualifiedProgram, BOOL quiet)
{
    return ListWith(session, list, "QBNLMODI", {In::Text(format, 8), In::Text(qualifiedProgram, 20)}, true,
                    "List module information (QBNLMODI) failed.", quiet);
}

BOOL ListProgramInformation_QBNLPGMI(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                     const CString& qualifiedProgram, BOOL quiet)
{
    return ListWith(session, list, "QBNLPGMI", {In::Text(format, 8), In::Text(qualifiedProgram, 20)}, true,
                    "List program information (QBNLPGMI) failed.", quiet);
}

BOOL ListServiceProgramInformation_QBNLSPGM(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                            const CString& qualifiedServiceProgram, BOOL quiet)
{
    return ListWith(session, list, "QBNLSPGM", {In::Text(format, 8), In::Text(qualifiedServiceProgram, 20)}, true,
                    "List service program information (QBNLSPGM) failed.", quiet);
}

BOOL ListSaveFile_QSRLSAVF(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                           const CString& qualifiedSaveFile, const CString& objectFilter, const CString& typeFilter)
{
    return ListWith(session, list, "QSRLSAVF",
                    {In::Text(format, 8), In::Text(qualifiedSaveFile, 20), In::Text(objectFilter, 10),
                     In::Text(typeFilter, 10), In::Text(CString(), 36)},
                    true, "List save file (QSRLSAVF) failed.", FALSE);
}

BOOL ListSpooledFiles_QUSLSPL(CVantrelRPC* session, UserSpaceList& list, const CString& format, const CString& user,
                              const CString& qualifiedOutputQueue, const CString& formType, const CString& userData)
{
    return ListWith(session, list, "QUSLSPL",
                    {In::Text(format, 8), In::Text(user, 10), In::Text(qualifiedOutputQueue, 20),
                     In::Text(formType, 10), In::Text(userData, 10)},
                    true, "List spooled files (QUSLSPL) failed.", FALSE);
}

BOOL ListJobSpooledFiles_QUSLSPL(CVantrelRPC* session, UserSpaceList& list, const CString& format, const CString& user,
                                 const CString& formType, const CString& userData, const CString& qualifiedJob,
                                 BOOL quiet)
{
    if (!StartList(session, list))
        return FALSE;
    CHostApiCall call(session, "QUSLSPL");
    call.Text(list.m_strSpace, 20);
    AddInputs(call, {In::Text(format, 8), In::Text(user, 10), In::Text(CString(), 20), In::Text(formType, 10),
                     In::Text(userData, 10)});
    call.ErrorCode();
    // The optional job parameters, without keys.
    AddInputs(call, {In::Text(qualifiedJob, 26), In::Binary(0), In::Binary(0)});
    return FinishList(call, list, "List spooled files (QUSLSPL) failed.", quiet);
}

BOOL ListAuthorizedUsers_QSYLUSRA(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedObject,
                                  const CString& type)
{
    return ListWith(session, list, "QSYLUSRA",
                    {In::Text("USRA0100", 8), In::Text(qualifiedObject, 20), In::Text(type, 10)}, true,
                    "List users authorized to object (QSYLUSRA) failed.", FALSE);
}

BOOL GetSpooledFileData_QSPGETSP(CVantrelRPC* session, UserSpaceList& list, int handle, int bufferNumber)
{
    if (!StartList(session, list))
        return FALSE;
    CHostApiCall call(session, "QSPGETSP");
    call.Binary(handle);
    AddInputs(call, {In::Text(list.m_strSpace, 20), In::Text("SPFR0300", 8), In::Binary(bufferNumber),
                     In::Text("*ERROR", 10)});
    call.ErrorCode();
    // The space holds print data, not a list: the call's success is the answer.
    return call.Run("Get Spooled File Data (QSPGETSP) API failed.");
}
