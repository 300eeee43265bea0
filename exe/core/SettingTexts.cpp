#include "SettingTexts.h"

#include "HelpTexts.h"
#include "PathTemplates.h"
#include "VantrelPreferences.h"

CString GetLocalDbPassword() { return CVantrelPreferences::GetString("LocalDbPassword", g_strLocalDbPasswordDefault); }

CString GetInternalSystemName()
{
    return CVantrelPreferences::GetString("InternalSystemName", g_strInternalSystemNameDefault);
}

CString GetDefaultUserReportsLibrary()
{
    return CVantrelPreferences::GetString("UserReportsLibrary", g_strUserReportsLibDefault);
}

CString GetProductWebPage() { return CVantrelPreferences::GetString("ProductWebPage", g_strProductWebPageDefault); }

CString GetHelpConnKeyFile()
{
    return g_strHelpConnKeyFilePrefix +
           CVantrelPreferences::GetString("SshClientDownloadPage", g_strSshClientDownloadPageDefault);
}

CString GetSupportContactSentence()
{
    return CVantrelPreferences::GetString("SupportContactSentence",
                                          "Contact your KVD Vantrel support representative for assistance.");
}

CString GetSupportContact()
{
    return CVantrelPreferences::GetString("SupportContact", "KVD Vantrel support at vantrel-support@kvd-software.example.");
}
