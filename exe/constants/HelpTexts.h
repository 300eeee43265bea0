#pragma once
// Help texts of the fields of the live-job page, the job-wait interval page, the
// directory-monitor dialog and the add-connection dialog of partition connections, and
// the thread labels of the interval page. Two blanks in a row show as a line break.
#include "CString.h"

extern const CString g_strHelpJobName;
extern const CString g_strHelpThreadList;
extern const CString g_strHelpRefresh;
extern const CString g_strHelpJobType;
extern const CString g_strHelpSubsystem;
extern const CString g_strHelpLastFunction;
extern const CString g_strHelpPool;
extern const CString g_strHelpCurrentUser;
extern const CString g_strHelpPriority;
extern const CString g_strHelpWaitObject;
extern const CString g_strHelpHolder;
extern const CString g_strHelpSqlTrigger;
extern const CString g_strHelpTotalCpu;
extern const CString g_strHelpDatabaseCpu;
extern const CString g_strHelpDiskIo;
extern const CString g_strHelpTempStorage;
extern const CString g_strHelpJobActive;
extern const CString g_strHelpWaitType;
extern const CString g_strHelpWaitDuration;
extern const CString g_strHelpIntervalDuration;
extern const CString g_strHelpIntervalEnd;
extern const CString g_strHelpCpuUtil;
extern const CString g_strHelpTempStorageInterval;
extern const CString g_strHelpJobState;
extern const CString g_strHelpStateCpuq;
extern const CString g_strHelpStateRun;
extern const CString g_strHelpStateWait;
extern const CString g_strHelpDrillDown;
extern const CString g_strHelpViewPrimaryThread;
extern const CString g_strHelpHolderCallStack;
extern const CString g_strLabelSystemTask;
extern const CString g_strLabelPrimaryThread;
extern const CString g_strLabelSecondaryThread;
extern const CString g_strHelpMonLibrary;
extern const CString g_strHelpMonCollectionPrefix;
extern const CString g_strHelpMonDirectory;
extern const CString g_strHelpMonFilePrefix;
extern const CString g_strHelpMonImportMode;
extern const CString g_strHelpMonIfsRetention;
extern const CString g_strHelpMonDbRetention;
extern const CString g_strHelpMonDiskMapping;
extern const CString g_strHelpConnType;
extern const CString g_strHelpConnUserSource;
extern const CString g_strHelpConnUser;
extern const CString g_strHelpConnKeyFilePrefix;
extern const CString g_strHelpConnKeyFileButton;
extern const CString g_strHelpConnTransfer;
extern const CString g_strHelpConnSslProtocol;
// The default address of the SSH client's download page that follows g_strHelpConnKeyFilePrefix.
extern const CString g_strSshClientDownloadPageDefault;

// The tooltip of the interval page's state field: the state help, a line break and the
// explanation of the state shown (CPUQ, RUN, or WAIT for every other state).
CString GetJobStateToolTip(const CString& state);
// A help text as its tooltip shows it: every two blanks in a row become a line break.
CString ToolTipLines(CString text);
