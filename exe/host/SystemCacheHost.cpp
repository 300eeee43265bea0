#include "SystemCacheHost.h"
#include "TimedTryLock.h"

#include "ApiFormats.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "ProductFormats.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"

#include <memory>

namespace
{
constexpr int kCheckInstallLength = 4000;

CVantrelRPC* ThreadZeroSession(const CString& system, IVantrelWindow* owner = nullptr)
{
    CString error;
    const HWND window = owner ? owner->GetWindowHandle() : GetAppWndHwnd();
    return CVantrelRPCMgr::GetConnection(system, window, error, 0);
}

// "V07R05M00" as the digits of version, release and modification: "750".
CString LevelDigits(const CString& level)
{
    if (level.GetLength() != 9 || level.Left(1) != "V")
        return CString();
    return IntToString(TextToInt(level.Mid(1, 2))) + IntToString(TextToInt(level.Mid(4, 2))) +
           IntToString(TextToInt(level.Mid(7, 2)));
}

CString SystemLevelOf(CVantrelRPC* session, const CString& qualifiedName, const CString& type)
{
    BYTE* text = nullptr;
    if (!RetrieveObjectDescription_QUSROBJD(session, qualifiedName, type, "OBJD0300", &text, nullptr))
        return CString();
    return ReadText(text, hostfmt::OBJD0300::SystemLevel);
}
} // namespace

CString CSystemCacheHost::SessionSystem(CVantrelRPC* session)
{
    return CVantrelRPC::IsValid(session) ? session->m_strSystem : CString();
}

CVantrelRPC* CSystemCacheHost::MainSession(const CString& system, IVantrelWindow* owner)
{
    return ThreadZeroSession(system, owner);
}

CString CSystemCacheHost::ReadSystemLevel(CVantrelRPC* session)
{
    return SystemLevelOf(session, "QCMD      QSYS      ", "*PGM");
}

CString CSystemCacheHost::ReadProductRelease(CVantrelRPC* session, const CString& product)
{
    CString release;
    return RetrieveProductRelease_QZKMRLSCHK(session, product, release) ? release : CString();
}

CString CSystemCacheHost::CheckLibraryDescriptions(const CString& system)
{
    CVantrelRPC* session = ThreadZeroSession(system);
    if (!session)
        return CString();
    return CheckObject_CHKOBJ(session, g_strServerLib, "GETLIBDESC", "*SRVPGM", CString(), FALSE) ? "1" : "0";
}

CString CSystemCacheHost::CallCheckInstall(const CString& system)
{
    const CString where = system + " program " + g_strServerLib + "/" + "CHKINSTALL";
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        CVantrelRPC* session = ThreadZeroSession(system);
        if (!session)
            return CString();
        CTimedTryLock use(&session->m_useLock, 120000, 100, "CSystemCache::GetCHKINSTALL");
        if (!use.m_bLocked)
            return CString();
        session->m_bReconnected = FALSE;
        if (!session->InitProgramCall("CHKINSTALL", g_strServerLib, 1, CString()))
        {
            VANTREL_LOG(where + " not found.  Latest server builds must be reinstalled.", LOG_ERROR,
                        "CSystemCache::GetCHKINSTALL");
            return CString();
        }
        session->AddParm(CVantrelRPC::kParmText, kCheckInstallLength, 0, CString(), FALSE);
        if (session->CallProgram())
        {
            CString answer = session->GetParm(0, TRUE);
            answer.TrimRight();
            if (answer.GetLength() < static_cast<int>(hostfmt::CHKINSTALL::kShortest))
            {
                VANTREL_LOG(where + " returned unexpected results.  Latest server builds must be reinstalled.",
                            LOG_ERROR, "CSystemCache::GetCHKINSTALL");
                return CString();
            }
            return answer;
        }
        if (!session->m_bReconnected)
            return CString();
    }
    return CString();
}

CString CSystemCacheHost::LibraryReleaseStatement(int component, const CString& library)
{
    switch (component)
    {
    case 0:
        return "SELECT QRNVRM AS VRM, A.*, B.* FROM " + library + "/QAYPERUNI A, " + library + "/QAYPECFGI B ";
    case 1:
        return "SELECT CASE \tWHEN FILELEVEL < 6 THEN 610  WHEN FILELEVEL BETWEEN 6 AND 7 THEN 710  WHEN FILELEVEL "
               "BETWEEN 8 AND 39 THEN 720  WHEN (FILELEVEL BETWEEN 40 AND 47) OR (FILELEVEL = 48 AND OSVRM "
               "IN('V7R3M0', 'V7R2M0', 'V7R1M0')) THEN 730  WHEN OSVRM = 'V7R4M0' THEN 740  WHEN OSVRM = 'V7R5M0' "
               "THEN 750  WHEN OSVRM = 'V7R6M0' THEN 760  ELSE 999 END AS VRM FROM " +
               library + "/QAPYVKRUNI A ";
    case 7:
        return "SELECT RIOSVRM AS VRM, A.* FROM " + library + "/QAPYQXRUNI A ";
    default:
        return CString();
    }
}

CString CSystemCacheHost::QueryLibraryRelease(int component, const CString& system, const CString& library,
                                              IVantrelWindow* owner)
{
    CVantrelRPC* session = ThreadZeroSession(system, owner);
    if (!session)
        return CString();
    const CString hostRelease = CSystemCache::GetOSVRM(session);
    if (library.IsEmpty())
        return hostRelease;
    if (component == 5)
    {
        const CString digits = LevelDigits(SystemLevelOf(session, PadOrTruncate("QAPMCONF", 10) + library, "*FILE"));
        return digits.IsEmpty() ? hostRelease : digits;
    }
    const CString statement = LibraryReleaseStatement(component, library);
    if (statement.IsEmpty())
        return hostRelease;
    // A trace library whose collections lack their configuration file has no release of its
    // own: the host's stands for it, with no failed statement in front of the user.
    if (component == 0)
        for (const char* file : {"QAYPERUNI", "QAYPECFGI"})
            if (!CheckObject_CHKOBJ(session, library, file, "*FILE", CString(), FALSE))
            {
                VANTREL_LOG(library + "/" + file + " not found - the host's release " + hostRelease +
                                " is used for the library",
                            LOG_WARN, "CSystemCacheHost::QueryLibraryRelease");
                return hostRelease;
            }
    CVantrelQueryDefinition definition(system, library, CString(), CString());
    definition.SetSQL(statement);
    auto manager = std::make_unique<CODBCDataManager>(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr,
                                                      nullptr, TRUE);
    manager->m_bNoResultSetExpected = TRUE;
    CString value;
    if (manager->RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !manager->IsEOF())
        manager->GetCellText(0, value, 0);
    value.Trim();
    manager.reset();
    if (value.IsEmpty())
        return hostRelease;
    const CString digits = CSystemCache::ReleaseDigits(value);
    return digits.IsEmpty() ? value : digits;
}
