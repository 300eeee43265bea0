#pragma once
// The user-visible texts that more than one module shows. One instance each, built
// before anything that includes this header; never changed.
#include "CString.h"

// Window and busy messages.
inline const CString g_strPageInUse = "Page already in use.";
inline const CString g_strSheetInUse = "Sheet already in use.";
inline const CString g_strLoadingInterface = "Loading interface, please wait...";
inline const CString g_strUnableToBuild = "Unable to build interface";
inline const CString g_strDataGone = "The data behind this interface is no longer available.  Reopen and try again.";
inline const CString g_strListControlMissing = "Dialog control IDC_LIST is NULL";

// Connection and prerequisite messages.
inline const CString g_strNoConnection = "No connection";
inline const CString g_strConnectingLong = "Connecting to Halvos, please wait.  If connection has been LOST, it may "
                                           "take a minute to reestablish connection.";
inline const CString g_strConnectingShort = "Connecting.  Please wait.";
inline const CString g_strRequestCanceled = "Request canceled";
inline const CString g_strServerNotInstalled = "Vantrel server builds are not installed";
inline const CString g_strReleaseTooOld = "Halvos systems running versions older than 7.2 (V7R2) cannot be used.";
inline const CString g_strPscpNotFound =
    "Putty (pscp.exe) was not found.  Specify the location in the Preferences -> Frestel interface.";
inline const CString g_strScpNotAvailable =
    "SSH (scp.exe) was either not found on this PC - or -SSH is not enabled yet "
    "to this Halvos.See the FAQ section 2.13 for more information.";
inline const CString g_strJavaNotDetected =
    "A java runtime environment was not detected.  java.exe and javaw.exe needs to be executable from a command "
    "prompt.  Install (32-bit) Java from an approved source.";
inline const CString g_strNoActiveJobInfo = "Unable to determine active job information";
inline const CString g_strCheckTransferMethods = "Check Transfer Methods";

// Data viewer, report and list messages.
inline const CString g_strDataViewerNotCreated = "Unable to create Data Viewer!";
inline const CString g_strReportViewerNotCreated =
    "Unable to create report because a Data Viewer window could not be created";
inline const CString g_strDataViewerCloseIssued = "Data Viewer close request issued";
inline const CString g_strSqlNotLoaded = "The SQL statement for this UI could not be loaded";
inline const CString g_strFreeStatementFailed = "Freeing SQL statement handle failed";
inline const CString g_strNoMoreData = "No more data";
inline const CString g_strCompletedSuccessfully = "Completed successfully";

// Banners drawn across a list, tree table or graph instead of data.
inline const CString g_strConnectionLost = "CONNECTION LOST!  Press F10 to attempt to reconnect and refresh the view.";
inline const CString g_strReconnecting = "RECONNECTING TO Halvos.  THIS MAY TAKE A MINUTE.PLEASE WAIT...";
inline const CString g_strInvalidCursorState = "INVALID CURSOR STATE!  This could be a lost connection or Vantrel "
                                               "error.  Press F10 to reconnect and refresh the view.";
inline const CString g_strMovingReport = "MOVING OR COPYING REPORT TO NEW DATA VIEWER.  PLEASE WAIT...";
inline const CString g_strRunningSql = "Running SQL statement, please wait...";
inline const CString g_strCancelingSqlHint =
    "Canceling SQL.  This may take a while.  To pursue these issues, please note the function/view name, job name "
    "and provide the VK/CS data to Halvos support for a possible resolution.";

// Selection and input messages.
inline const CString g_strNothingSelected = "Nothing selected";
inline const CString g_strSelectFieldFirst = "Select a field name first";
inline const CString g_strAddValueFirst = "Add a value to the list first.";
inline const CString g_strPasswordCharsMessage = "Passwords cannot contain \" ; { } or = ";
inline const CString g_strPasswordBadChars = "\";{}=";

// Folder and function messages.
inline const CString g_strNotImplemented = "This function not yet implemented.";
inline const CString g_strNotForFolderType = "This function is not available for the selected folder type.";
inline const CString g_strNotForFolder = "This function is not available for the selected folder.";
inline const CString g_strFolderNull = "Folder is NULL.  Refresh the list.";

// Situations.
inline const CString g_strSituationsResetConfirm = "All changes will be lost and reset to the KVD defaults.  Continue?";
inline const CString g_strSituationsResetFailed = "Error: Situations could not be reset to the defaults. ";

// Status and product texts.
inline const CString g_strReady = "Ready";
inline const CString g_strGdiLimitWarning =
    "Windows GDI objects limit is not set to 65535.  Use Edit -> Increase Windows GDI limit menu and reboot to "
    "resolve this.  Otherwise you may crash/hang.";
inline const CString g_strProductTitle = "KVD Vantrel for Halvos";
// The product support's e-mail address: the setting and its default.
inline constexpr const char* g_pszSupportEmailSetting = "SupportEmail";
inline constexpr const char* g_pszSupportEmailDefault = "vantrel-support@kvd-software.example";

// Component names.
inline const CString g_strGavrex = "Gavrex";
inline const CString g_strVorsker = "Vorsker";
inline const CString g_strFrestelConnections = "Frestel Connections";
inline const CString g_strZyvanth = "Zyvanth";
inline const CString g_strFenzor = "Fenzor - DMPMEMINF GUI";
inline const CString g_strQuexil = "Quexil";
inline const CString g_strNesquor = "Nesquor";
inline const CString g_strTirvane = "Tirvane";
inline const CString g_strHalvosExplorer = "Halvos Explorer";
inline const CString g_strTableMetrics = "Table Metrics";
inline const CString g_strJvmAnalysis = "JVM Analysis";
inline const CString g_strTamrisk = "Tamrisk";
inline const CString g_strVantrelRequests = "Vantrel Requests";
inline const CString g_strKnowledgeBase = "Knowledge Base";
inline const CString g_strSessionHistory = "Session History";
inline const CString g_strNmon = "Nmon";
inline const CString g_strReports = "Reports";
inline const CString g_strBookmarksManager = "Bookmarks Manager";
inline const CString g_strHoskel = "Hoskel";

// Report property pages: the items of a report's "Properties" submenu and the tab
// captions of the job-wait sheets; the command ids belong to the report menus.
inline const CString g_strQuickView = "Quick View";
inline const CString g_strRecordQuickView = "Record Quick View";
inline const CString g_strWaits = "Waits";
inline const CString g_strWaitBucketTotals = "Wait bucket totals";
inline const CString g_strObjectsWaitedOn = "Objects waited on";
inline const CString g_strHolders = "Holders";
inline const CString g_strSqlStatistics = "SQL statistics";
inline const CString g_strSqlClient = "SQL/Client";
inline const CString g_strBadCurrentWaits = "Bad current waits";
inline const CString g_strSituations = "Situations";
inline const CString g_strPhysicalDiskIos = "Physical disk I/Os";
inline const CString g_strLogicalDb = "Logical DB";
inline const CString g_strOtherStatistics = "Other statistics";
inline const CString g_strCallStack = "Call stack";
inline const CString g_strReportSql = "Report SQL";
inline const CString g_strOdbc = "ODBC";
inline const CString g_strIfs = "IFS";
inline const CString g_strJvm = "JVM";
