#pragma once
// Facts about the host systems that many features ask again and again, each learnt once
// per run: the systems of the client-access environment with their releases, the default
// system, the type of a system; and from the host itself (through the host layer, which
// registers its half at start) the operating-system and licensed-internal-code
// releases, the library-description service program, the server library's install
// check and the release of each collection library. All members are static; the cache
// lives for the whole run and is emptied at shut-down. Any thread: the maps are locked.
#include "CString.h"

#include <vector>

class CVantrelRPC;
class IVantrelWindow;

// What only the host layer can find out; it keeps nothing itself.
class ISystemCacheHost
{
public:
    virtual ~ISystemCacheHost() = default;
    // The lower-cased system of a valid session; "" otherwise.
    virtual CString SessionSystem(CVantrelRPC* session) = 0;
    // Thread 0's session of the system for the owner window; null without one.
    virtual CVantrelRPC* MainSession(const CString& system, IVantrelWindow* owner) = 0;
    // The system level of QSYS/QCMD ("V07R05M00"); "" when it cannot be read.
    virtual CString ReadSystemLevel(CVantrelRPC* session) = 0;
    // The release of a licensed program ("V7R5M0"); "" when it cannot be read.
    virtual CString ReadProductRelease(CVantrelRPC* session, const CString& product) = 0;
    // "1" or "0": the server library has its library-description service program.
    virtual CString CheckLibraryDescriptions(const CString& system) = 0;
    // The install check's answer, right-trimmed; "" when the program or the call failed.
    virtual CString CallCheckInstall(const CString& system) = 0;
    // The release of a collection library as its files say; "" when they say nothing.
    virtual CString QueryLibraryRelease(int component, const CString& system, const CString& library,
                                        IVantrelWindow* owner) = 0;
};

// The collection files of a component type.
struct ComponentFileInfo
{
    CString m_strRunFile;
    CString m_strReleaseExpression;
    CString m_strFilePattern;
    CString m_strCatalogueFilter;
};

class CSystemCache
{
public:
    static void SetHost(ISystemCacheHost* host);

    // The display lines of the configured systems ("Simhost - V7R5"), built on first use;
    // null when the client-access product is not installed. A reload is honoured only
    // once the application has started.
    static const std::vector<CString>* GetCache(BOOL reload);
    static CString GetDefaultSystem(BOOL refresh);
    static void SetDefaultSystem(const CString& system, const CString& environment);
    // "Halvos" for a system of the client-access environment, else the "Type" of the
    // program's own connection key; empty when unknown.
    static CString GetSystemType(const CString& system);
    static BOOL IsHalvosSystem(const CString& system);
    // The type of a partition reached over its console ("Zebrun", "Linux", "Pellor"): the
    // "Type" of the program's own connection key, read afresh; empty for a host, a console,
    // a system reached only by file transfer and a local data source.
    static CString GetConsolePartitionType(const CString& system);

    // The host's release as three digits ("750"); "" when not known. It is also written
    // as the system's "Version Release Level" of the client-access configuration.
    static CString GetOSVRM(CVantrelRPC* session);
    static CString GetOSVRMForSystem(const CString& system, IVantrelWindow* owner);
    // "750" as "V7R5M0"; other texts stay.
    static CString GetOSVRMText(CVantrelRPC* session);
    static CString GetServerSlicVRM(CVantrelRPC* session);
    static BOOL HasLibraryDescriptions(const CString& system);
    // The install check of the server library; "" when unavailable (then asked again).
    static CString GetCHKINSTALL(const CString& system);
    // Replaces the text of a system that has a record; empty forgets it.
    static void SetCHKINSTALL(const CString& system, const CString& text);
    static CString GetLibVRM(int component, const CString& system, const CString& library, IVantrelWindow* owner);
    static void RemoveLibVRM(int component, const CString& system, const CString& library);
    static ComponentFileInfo GetComponentFileInfo(int component);
    static void Cleanup();

    // "V07R05M00" as "V7R5M0" and as the DWORD 0x070500; FALSE for another form.
    static BOOL ParseSystemLevel(const CString& level, CString& release, DWORD& value);
    // "V7R5M0" as "750"; "" for another form.
    static CString ReleaseDigits(const CString& release);
};
