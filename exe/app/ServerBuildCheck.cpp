// The main window's check that a server library's code is at the build this client
// requires and was made for the host's release.
#include "VantrelAppWnd.h"

#include "PathTemplates.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

namespace
{
const char* const kDefaultWebSite = "https://www.kvd-software.example/vantrel/";

struct ServerPart
{
    int position;
    const char* name;
};

// Trace (kind 0), job-wait (1) and base (any other) parts of the install state.
ServerPart PartOf(int kind)
{
    if (kind == 0)
        return {94, "PEX"};
    if (kind == 1)
        return {52, "JOB"};
    return {10, "BASE"};
}
} // namespace

BOOL CVantrelAppWnd::CheckServerBuild(const CString& system, int kind, CString& message)
{
    const ServerPart part = PartOf(kind);
    const CString install = CSystemCache::GetCHKINSTALL(system);
    CString codeRelease;
    CString hostRelease;
    CString installed;
    if (!install.IsEmpty())
    {
        // A text shorter than the part's positions gives empty fields and build 0.
        codeRelease = install.Mid(part.position, 4).Trim();
        hostRelease = install.Mid(part.position + 9, 6).Trim();
        installed = install.Mid(part.position + 17, 5).Trim();
    }
    const CString releaseNumber = hostRelease.Mid(1, 1) + hostRelease.Mid(3, 1) + hostRelease.Mid(5, 1);
    const CString valueName = CString(part.name) + "Minimum" + codeRelease + "Server" + releaseNumber + "Build";
    const CString minimum = CVantrelPreferences::GetString(valueName + "Number", CString(), HKEY_CURRENT_USER);
    const CString reason = CVantrelPreferences::GetString(valueName + "Reason", CString(), HKEY_CURRENT_USER);
    if (TextToInt(installed) < TextToInt(minimum))
    {
        message = "Suggested level of server code" + (kind == 11 ? " for " + g_strServerLib + " library" : CString()) +
                  " not found.  Please update your Vantrel server build levels to the latest or click Launch to "
                  "continue anyway.  ";
        if (!reason.IsEmpty())
            message += "Functions affected: " + reason;
        return FALSE;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, GetWindowHandle(), error, 0);
    CString release = session ? CSystemCache::GetOSVRMText(session) : CString();
    if (release.GetLength() == 6)
        release = release.Left(4);
    if (!release.IsEmpty() && release == codeRelease)
        return TRUE;
    message = "Server code version '" + codeRelease + "' does not match version of Halvos '" + hostRelease +
              "'  Reinstall the server builds in order to resolve this issue.  Download the latest version at our "
              "website: " +
              CVantrelPreferences::GetString("ProductWebSite", kDefaultWebSite);
    return FALSE;
}
