// The object check with its process-wide cache: the same check on the same system is
// answered once by the host.
#include "HostApi.h"

#include "HostApiWrappers.h"
#include "HostCommandText.h"
#include "ProgramCaches.h"
#include "VantrelRPC.h"
#include "fklrc.h"

#include <map>
#include <mutex>

namespace
{
// The answers by "SYSTEM___QSYS/CHKOBJ OBJ(...) ...". Workers check objects too, so
// the map has a lock of its own.
std::mutex g_checksLock;
std::map<CString, BOOL>& Checks()
{
    static std::map<CString, BOOL> checks;
    return checks;
}

CString CheckCommand(const CString& library, const CString& object, const CString& type, const CString& member)
{
    CString command = "QSYS/CHKOBJ OBJ(" + library + "/" + object + ") OBJTYPE(" + type + ")";
    if (!member.IsEmpty() && type == "*FILE")
        command += " MBR(" + member + ")";
    return command;
}

CString CheckKey(const CString& system, const CString& command)
{
    CString key = system + "___" + command;
    key.MakeUpper();
    return key;
}

bool IsKept(const CString& key)
{
    return key.Find("OBJTYPE(*PGM)") >= 0 || key.Find("OBJTYPE(*SRVPGM)") >= 0 || key.Find("OBJTYPE(*DTAARA)") >= 0;
}

void Store(const CString& key, BOOL found)
{
    static std::once_flag registered;
    std::call_once(registered, [] { CProgramCaches::Register("Object checks", [] { ClearObjectCheckCache(FALSE); }); });
    std::lock_guard<std::mutex> guard(g_checksLock);
    Checks()[key] = found;
}
} // namespace

BOOL CheckObject_CHKOBJ(CVantrelRPC* session, CString library, CString object, CString type, CString member,
                        BOOL clearCache)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    for (CString* text : {&library, &object, &type, &member})
    {
        text->Trim();
        text->MakeUpper();
    }
    if (clearCache)
        ClearObjectCheckCache(TRUE);
    if (object.GetLength() > 10)
    {
        if (type != "*FILE")
            return FALSE;
        object = RetrieveShortName_QDBRTVSN(session, library, object);
        if (object.IsEmpty())
            return FALSE;
    }
    // Only host names go into the command; an object of another name is not there.
    if (!AreHostNames({library, object, type}) || (!member.IsEmpty() && !IsHostName(member)))
        return FALSE;
    const CString command = CheckCommand(library, object, type, member);
    const CString key = CheckKey(session->m_strSystem, command);
    {
        std::lock_guard<std::mutex> guard(g_checksLock);
        const auto found = Checks().find(key);
        if (found != Checks().end())
            return found->second;
    }
    const int rc = session->RunCommand(session->m_strSystem, command);
    // Only the host's answer is kept: a command that did not reach the host says nothing.
    if (rc != 0 && rc != static_cast<int>(FKL_RC_COMMAND_FAILED))
        return FALSE;
    Store(key, rc == 0 ? TRUE : FALSE);
    return rc == 0 ? TRUE : FALSE;
}

void ClearObjectCheckCache(BOOL keepPrograms)
{
    std::lock_guard<std::mutex> guard(g_checksLock);
    auto& checks = Checks();
    for (auto it = checks.begin(); it != checks.end();)
        it = keepPrograms && IsKept(it->first) ? std::next(it) : checks.erase(it);
}

void ForgetObjectCheck(const CString& system, const CString& library, const CString& object, const CString& type)
{
    CString upperLibrary = library;
    CString upperObject = object;
    CString upperType = type;
    for (CString* text : {&upperLibrary, &upperObject, &upperType})
    {
        text->Trim();
        text->MakeUpper();
    }
    const CString prefix = CheckKey(system, CheckCommand(upperLibrary, upperObject, upperType, CString()));
    std::lock_guard<std::mutex> guard(g_checksLock);
    auto& checks = Checks();
    for (auto it = checks.begin(); it != checks.end();)
        it = it->first.Left(prefix.GetLength()) == prefix ? checks.erase(it) : std::next(it);
}
