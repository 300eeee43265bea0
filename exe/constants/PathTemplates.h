#pragma once
// Shared texts that name things: host libraries, files and releases, local data
// sources, registry keys and local files, window title templates, graph flyover field
// lists, SQL fragments, colour texts and separators. None changes at run time; values
// that are settings start from the defaults here (see the core's SettingTexts).
#include "CString.h"

extern const CString g_strServerLib;
extern const CString g_strWatcherLib;
extern const CString g_strTraceLib;
extern const CString g_strSupportToolsLib;
// One of the product's server libraries (server, job-wait, trace) or the support-tools
// library, exactly as the host names them.
bool IsProductLibrary(const CString& library);
extern const CString g_strVkRunDefFile;
extern const CString g_strRelease710;
extern const CString g_strRelease730;
extern const CString g_strInternalSystemNameDefault;
extern const CString g_strUserReportsLibDefault;

extern const CString g_strLocalDsnPrefix;
extern const CString g_strLocalUserDsn;
// The default of the local catalogue databases' password setting; it matches the files
// delivered with the program.
extern const CString g_strLocalDbPasswordDefault;

extern const CString g_strRegistryRoot;
extern const CString g_strGeneralSettingsKey;
extern const CString g_strCrashDumpDir;
extern const CString g_strHoskelStatusFile;
extern const CString g_strHoskelStatusDetailFile;
extern const CString g_strProductWebPageDefault;

extern const CString g_strTitleFormat1;
extern const CString g_strTitleFormat2;
extern const CString g_strTitleFormat3;
extern const CString g_strTitleFormat4;
extern const CString g_strTitleFormat5;
extern const CString g_strTitleFormat6;
extern const CString g_strTitleFormat7;
extern const CString g_strTitleFormat8;
extern const CString g_strTitleFormat9;
extern const CString g_strTitleFormat10;
extern const CString g_strTitleFormat11;
extern const CString g_strTitleFormat12;
extern const CString g_strTitleFormat13;
extern const CString g_strTitleFormat14;
extern const CString g_strTitleFormat15;
constexpr int kTitleFormatCount = 15;
// The template of a number from 1 to 15, "" for any other number.
CString GetTitleFormat(int number);
// The number of a template text, -1 for a text that is none of them.
int GetTitleFormatNumber(const CString& text);

extern const CString g_strFlyoverFieldsAll;
extern const CString g_strFlyoverFieldsJob;
extern const CString g_strFlyoverFieldsTotal;
extern const CString g_strFlyoverFieldsInterval;

extern const CString g_strSqlConcatBar;
extern const CString g_strSemicolonCrLf;
extern const CString g_strSqlFinishedFormat;
extern const CString g_strLibraryFilterMax;
extern const CString g_strColorRed;
extern const CString g_strColorYellow;
extern const CString g_strColorBlue;

extern const CString g_strCrLf;
extern const CString g_strCrLfCrLf;
extern const CString g_strLf;
extern const CString g_strEmpty;
