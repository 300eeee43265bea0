#pragma once
// Program-wide texts that start from a fixed text and are set by one owner each.
#include "CString.h"

// Host connection settings (set by the connection map from the preferences).
extern CString g_strClientJobCcsid;
extern CString g_strClientJobPriority;
extern CString g_strClientJobTimeSlice;
extern CString g_strClientJobLogCl;
extern CString g_strSqlCcsid;
extern CString g_strSqlTimeLimit;
extern CString g_strSqlOptionsLib;

// Window settings.
extern CString g_strWidgetSize;
extern CString g_strTabbedMaxTile;
extern CString g_strTabbedMaxJoin;

// Workstation and client-access facts, filled on first use by their routines.
extern CString g_strAppDataDir;
extern CString g_strTempDir;
extern CString g_strClientAccessInstallPath;
extern CString g_strClientAccessOpenCommand;
extern CString g_strClientAccessLevel;
extern CString g_strClientAccessProduct;
extern CString g_strDotNetVersion;
extern CString g_strClientBuild;
extern CString g_strPcName;
extern CString g_strEmulatorDir;
extern CString g_strCurrentEnvironment;
extern CString g_strDefaultSystemCache;

// Working state of the program.
extern CString g_strInternalMode;
extern CString g_strLastLogLine;
extern CString g_strPendingLogText;
extern CString g_strSourceFolder;
extern CString g_strSessionStamp;
extern CString g_strReconnectText;
extern CString g_strHoskelImportLib;
extern CString g_strHoskelRunKey;
extern CString g_strHoskelSnapshotsFile;
extern CString g_strHoskelDetailsFile;
