#include "TextVariables.h"

CString g_strClientJobCcsid = "37";
CString g_strClientJobPriority = "*SAME";
CString g_strClientJobTimeSlice = "*SAME";
CString g_strClientJobLogCl = "*SAME";
CString g_strSqlCcsid = "0";
CString g_strSqlTimeLimit;
CString g_strSqlOptionsLib;

CString g_strWidgetSize = "10";
CString g_strTabbedMaxTile = "4";
CString g_strTabbedMaxJoin = "2";

CString g_strAppDataDir;
CString g_strTempDir;
CString g_strClientAccessInstallPath;
CString g_strClientAccessOpenCommand;
CString g_strClientAccessLevel;
CString g_strClientAccessProduct;
CString g_strDotNetVersion;
CString g_strClientBuild;
CString g_strPcName = "GUI";
CString g_strEmulatorDir;
CString g_strCurrentEnvironment;
CString g_strDefaultSystemCache;

CLockedText g_strInternalMode;
CString g_strLastLogLine;
CString g_strPendingLogText;
CString g_strSourceFolder;
CString g_strSessionStamp;
CString g_strReconnectText;
CString g_strHoskelImportLib = "QUSRSYS";
CString g_strHoskelRunKey;
CString g_strHoskelSnapshotsFile;
CString g_strHoskelDetailsFile;
