// Wrappers of CL commands and of the product's server programs.
#include "HostApiWrappers.h"

#include "CoreMessages.h"
#include "MessageCore.h"

#include "AppWndLink.h"
#include "HostApi.h"
#include "HostApiInputs.h"
#include "HostCommandText.h"
#include "HostReceivers.h"
#include "HostResourceIds.h"
#include "HostTimestamps.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

namespace
{
using In = HostApiInput;
constexpr int kHighestAspNumber = 32;

// The command; a failure shows the text with the host's messages after it.
BOOL RunHostCommand(CVantrelRPC* session, const CString& command, const CString& failureText)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    if (session->RunCommand(session->m_strSystem, command) == 0)
        return TRUE;
    session->DisplayHostError(failureText, FALSE);
    return FALSE;
}

bool IsAspNumber(const CString& asp)
{
    const int number = TextToInt(asp);
    return !asp.IsEmpty() && asp.SpanIncluding("0123456789") == asp && number >= 1 && number <= kHighestAspNumber;
}

// A resource text with the library name in it; a built-in wording when the resource
// library is not there.
CString LibraryText(UINT id, const CString& fallback, const CString& library)
{
    CString format;
    if (!format.LoadString(id) || format.Find("%s") < 0)
        format = fallback;
    CString text;
    text.Format(format, library);
    return text;
}
} // namespace

BOOL AddMember_ADDPFM(CVantrelRPC* session, const CString& library, const CString& file, const CString& member)
{
    if (!AreHostNames({library, file, member}))
        return FALSE;
    return RunHostCommand(session, "QSYS/ADDPFM FILE(" + library + "/" + file + ") MBR(" + member + ")",
                          "Could not create member " + member + " in file " + file);
}

BOOL ChangeDataArea_CHGDTAARA(CVantrelRPC* session, const CString& dataArea, const CString& library,
                              const CString& value)
{
    if (!AreHostNames({dataArea, library}))
        return FALSE;
    return RunHostCommand(
        session, "QSYS/CHGDTAARA DTAARA(" + library + "/" + dataArea + ") VALUE(" + ClQuotedValue(value) + ")",
        "Unable to change data area " + library + "/" + dataArea);
}

BOOL CreateDuplicateObject_CRTDUPOBJ(CVantrelRPC* session, const CString& object, const CString& fromLibrary,
                                     const CString& type, const CString& newObject, const CString& toLibrary,
                                     const CString& data)
{
    if (!AreHostNames({object, fromLibrary, type, newObject, toLibrary}) || (!data.IsEmpty() && !IsHostName(data)))
        return FALSE;
    CString command = "QSYS/CRTDUPOBJ OBJ(" + object + ") FROMLIB(" + fromLibrary + ") OBJTYPE(" + type + ") TOLIB(" +
                      toLibrary + ") NEWOBJ(" + newObject + ") ";
    if (!data.IsEmpty())
        command += "DATA(" + data + ")";
    return RunHostCommand(session, command,
                          "Could not create object " + newObject + " in library " + toLibrary + " of type " + type +
                              " from object " + object + " in library " + fromLibrary);
}

BOOL CreateLibrary_CRTLIB(CVantrelRPC* session, const CString& library, const CString& asp, BOOL askFirst,
                          IVantrelWindow* owner)
{
    if (!CVantrelRPC::IsValid(session) || !IsHostName(library) ||
        (!asp.IsEmpty() && !IsHostName(asp) && asp.SpanIncluding("0123456789") != asp))
        return FALSE;
    IVantrelWindow* window = owner ? owner : static_cast<IVantrelWindow*>(GetAppWnd());
    ClearObjectCheckCache(TRUE);
    const bool number = IsAspNumber(asp);
    if (!asp.IsEmpty() && !number && session->RunCommand(session->m_strSystem, "QSYS/SETASPGRP ASPGRP(" + asp + ")"))
    {
        MsgBox(window, "ASP value not correct", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return FALSE;
    }
    if (CheckObject_CHKOBJ(session, "QSYS", library, "*LIB", CString(), FALSE))
        return TRUE;
    if (askFirst && window && IsWindow(window->GetWindowHandle()))
    {
        CString system = session->m_strSystem;
        system.MakeUpper();
        const CString question =
            LibraryText(IDS_CREATE_LIBRARY_QUESTION, "Library %s does not exist.  Create it?", library);
        const int answer = MsgBox(window, question, MB_YESNO | MB_ICONQUESTION, "Create library on " + system);
        if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
            return FALSE;
    }
    CString command = "CRTLIB " + library;
    command += number ? " ASP(" + asp + ") ASPDEV(*ASP) " : " ASP(*ASPDEV) ASPDEV(" + asp + ") ";
    command += "  AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ";
    if (session->RunCommand(session->m_strSystem, command) != 0)
    {
        MsgBox(window, LibraryText(IDS_CREATE_LIBRARY_FAILED, "Unable to create library %s.", library),
               MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return FALSE;
    }
    ClearObjectCheckCache(TRUE);
    return TRUE;
}

BOOL CopyMemberToUserSpace_QZKMCPYMBR(CVantrelRPC* session, const CString& designation, const CString& value1,
                                      const CString& value2, CString& space)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    space = PadOrTruncate(MakeTimeBasedObjectName("T", FALSE), 10) + PadOrTruncate("QTEMP", 10);
    return RunHostCommand(session,
                          "QSYS/CALL PGM(" + g_strServerLib + "/QZKMCPYMBR) PARM(" + ClQuotedValue(designation) +
                              " " + ClQuotedValue(space) + " " + ClQuotedValue(value1) + " " +
                              ClQuotedValue(value2) + ")",
                          "Unable to copy " + designation + " to user space " + space);
}

BOOL RetrieveMemberInfo_QZKMGETMD(CVantrelRPC* session, const CString& library, const CString& file,
                                  const CString& member, MemberInfo& info)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "QZKMGETMD", g_strServerLib);
    AddInputs(call, {In::Text(library, 11), In::Text(file, 11), In::Text(member, 11)});
    const int first = call.Output(11);
    for (const int length : {11, 14, 14, 14, 51, 21, 21})
        call.Output(static_cast<ULONG>(length));
    if (!call.Call())
        return FALSE;
    CString texts[8];
    for (int i = 0; i < 8; ++i)
        texts[i] = call.OutputText(first + i).TrimRight();
    info.m_strRecordCount = Int64ToString(TextToInt64(texts[0]));
    info.m_strAttribute = texts[1];
    for (int i = 0; i < 3; ++i)
        info.m_strDateTimes[i] = HostDateTimeToTimestamp(texts[2 + i]);
    info.m_strText = texts[5];
    info.m_strValues[0] = texts[6];
    info.m_strValues[1] = texts[7];
    return TRUE;
}

BOOL GetMemberRecordCount(CVantrelRPC* session, const CString& library, const CString& file, const CString& member,
                          CString& count)
{
    MemberInfo info;
    if (!RetrieveMemberInfo_QZKMGETMD(session, library, file, member, info))
        return FALSE;
    count = info.m_strRecordCount;
    // A member never changed and without records: the count is not known.
    if (info.m_strDateTimes[1].IsEmpty() && TextToInt64(count) == 0)
        count = "-1";
    return TRUE;
}

BOOL RetrieveProductRelease_QZKMRLSCHK(CVantrelRPC* session, const CString& productId, CString& release)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "QZKMRLSCHK", g_strServerLib);
    call.Text(productId, 7);
    const int answer = call.Output(6);
    if (!call.Call())
        return FALSE;
    release = call.OutputText(answer);
    return TRUE;
}

CString ConvertHostTime_QZKMCTIMES(CVantrelRPC* session, const CString& qualifiedName, LONGLONG value)
{
    if (!CVantrelRPC::IsValid(session) ||
        !CheckObject_CHKOBJ(session, g_strServerLib, "QZKMCTIMES", "*PGM", CString(), FALSE))
        return CString();
    CHostApiCall call(session, "QZKMCTIMES", g_strServerLib);
    call.Text(qualifiedName, 20);
    call.Text(PadLeftZeros(Int64ToString(value), 10), 10);
    const int answer = call.Output(17);
    if (!call.Call())
        return CString();
    return HostDateTimeToTimestamp(call.OutputText(answer).Left(13));
}

BOOL ReadLink_QZRUCLSP(CVantrelRPC* session, const CString& path, CString& target)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    constexpr int kPathBuffer = 255;
    // By reference, by reference, by value.
    CProcedureCall procedure(session, "QP0LLIB1  QSYS      ", "readlink", true, {2, 2, 1});
    std::vector<BYTE> hostPath(kPathBuffer, 0);
    const std::vector<BYTE> ansi = TextToAnsiBytes(path.Left(kPathBuffer - 1));
    session->ConvertToEBCDIC(ansi.data(), static_cast<ULONG>(ansi.size()), hostPath.data(),
                             static_cast<ULONG>(ansi.size()), TRUE);
    procedure.Api().Bytes(std::move(hostPath));
    const int output = procedure.Api().Bytes(std::vector<BYTE>(kPathBuffer, 0));
    procedure.Api().Binary(kPathBuffer);
    if (!procedure.Run("QP0LLIB1 (readlink) API failed (via QZRUCLSP)", CString(), FALSE))
        return FALSE;
    const int length = procedure.ReturnValue();
    target.Empty();
    if (length <= 0)
        return TRUE;
    std::vector<BYTE> text(static_cast<size_t>(std::min(length, kPathBuffer)), 0);
    session->ConvertToASCII(procedure.Api().Buffer(output), static_cast<ULONG>(text.size()), text.data(),
                            static_cast<ULONG>(text.size()), TRUE);
    target = AnsiBytesToText(text.data(), text.size());
    return TRUE;
}
