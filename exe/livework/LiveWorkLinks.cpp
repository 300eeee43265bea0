#include "LiveWorkLinks.h"

platform::Hook<LocalJavaVersion>& LocalJavaVersionLink()
{
    static platform::Hook<LocalJavaVersion> link;
    return link;
}

CString GetLocalJavaVersion()
{
    const auto version = LocalJavaVersionLink().Get();
    return version ? version() : CString("UNKNOWN");
}
