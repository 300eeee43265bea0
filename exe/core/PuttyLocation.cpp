#include "PuttyLocation.h"

#include "VantrelPreferences.h"

#include <QtCore/QFileInfo>

#include <mutex>

namespace
{
std::mutex g_puttyMutex;
CString g_puttyDir;

bool HoldsPutty(const CString& folder)
{
    const QFileInfo plink(folder.Q() + "plink");
    return plink.isFile() && plink.isExecutable();
}
} // namespace

CString GetPuttyDir()
{
    std::lock_guard<std::mutex> lock(g_puttyMutex);
    if (!g_puttyDir.IsEmpty())
        return g_puttyDir;
    CString folder = CVantrelPreferences::GetString("DQPuttyDir", CString());
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    if (folder.IsEmpty() || !HoldsPutty(folder))
    {
        folder.Empty();
        for (const char* fixed : {"/usr/bin/", "/usr/local/bin/"})
            if (HoldsPutty(fixed))
            {
                folder = fixed;
                break;
            }
        // Not found: the next call searches again and the setting stays as it is.
        if (folder.IsEmpty())
            return CString();
    }
    g_puttyDir = folder;
    CVantrelPreferences::SetString("DQPuttyDir", g_puttyDir, TRUE);
    return g_puttyDir;
}

void ResetPuttyDirCache()
{
    std::lock_guard<std::mutex> lock(g_puttyMutex);
    g_puttyDir.Empty();
}
