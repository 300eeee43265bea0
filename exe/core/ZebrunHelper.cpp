#include "ZebrunHelper.h"

#include "Hook.h"
#include "TextHelpers.h"

#include <mutex>

namespace
{
platform::HookOf<ZebrunHelperFactory>::type g_zebrunFactory;
std::mutex g_captureMutex;
CString g_captureFolder;
} // namespace

void SetZebrunHelperFactory(ZebrunHelperFactory factory)
{
    g_zebrunFactory.Set(std::move(factory));
}

std::unique_ptr<CZebrunHelper> CreateZebrunHelper(HWND owner, const CString& system, int connectionKind,
                                                  BOOL settingsFlag)
{
    const ZebrunHelperFactory factory = g_zebrunFactory.Get();
    return factory ? factory(owner, system, connectionKind, settingsFlag) : nullptr;
}

void SetConsoleCaptureFolder(const CString& folder)
{
    std::lock_guard<std::mutex> guard(g_captureMutex);
    g_captureFolder = folder;
}

CString GetConsoleCaptureFolder()
{
    std::lock_guard<std::mutex> guard(g_captureMutex);
    return g_captureFolder;
}

CString CZebrunHelper::CommandOutputFile(const CString& folder, const CString& command)
{
    return folder + "/" + MakeValidFileName(command) + ".txt";
}

bool CZebrunHelper::IsBinaryTransfer(const CString& fileName)
{
    const QString name = fileName.Q().toLower();
    for (const char* text : {".txt", ".html", ".log", ".bat", ".out", ".nmon", ".npiv"})
        if (name.contains(QLatin1String(text)))
            return false;
    return true;
}
