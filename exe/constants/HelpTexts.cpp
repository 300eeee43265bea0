#include "HelpTexts.h"

const CString g_strHelpJobName = "The job name, user, number whose information is shown on this screen";
const CString g_strHelpThreadList = "Use the drop down list to view a different thread within the job.";
const CString g_strHelpRefresh = "Refresh the window for the current job and thread.";
const CString g_strHelpJobType = "Identifies the basic type of job that is running.";
const CString g_strHelpSubsystem = "The name of the subsystem the job is running in.";
const CString g_strHelpLastFunction =
    "The last high-level function initiated by the primary thread.  This field is blank when a logged function has not been performed.  The field is not cleared when a function is completed.";
const CString g_strHelpPool = "The memory pool ID the job is running in.";
const CString g_strHelpCurrentUser =
    "The real user profile for which the job/thread is doing work.  This may be different than the user profile at job initiation, especially for an Halvos prestarted job.";
const CString g_strHelpPriority =
    "The current Merrow (Halvos) and LIC priorities when the snapshot was taken.  If Halvos dynamic priority scheduler adjustment is active (QDYNPTYSCD system value is 1), this value may be different than the RUNPTY field value shown through the Work with Active Jobs command.  For example, an overly high CPU utilization job with RUNPTY(20) may periodically show here as 23";
const CString g_strHelpWaitObject =
    "This is the object or LIC segment that the job/thread/task was waiting on at the moment the snapshot was taken.";
const CString g_strHelpHolder =
    "This is the job/thread/task that was preventing this job/thread/task from doing work at the moment the snapshot was taken.";
const CString g_strHelpSqlTrigger = "This is the job that triggered the SQL activity in this job to occur.";
const CString g_strHelpTotalCpu =
    "The total CPU time used by the job.  This value is given in milliseconds unless otherwise noted.";
const CString g_strHelpDatabaseCpu =
    "The total database CPU time used by the job.  This value is given in milliseconds unless otherwise noted.";
const CString g_strHelpDiskIo = "The total disk I/O operations used by the job.";
const CString g_strHelpTempStorage =
    "The total temporary storage used by the job.  This value is given in megabytes unless otherwise noted.";
const CString g_strHelpJobActive = "The date and time the job became active.";
const CString g_strHelpWaitType =
    "Identifies the specific type of wait that either is currently occurring or last occurred.";
const CString g_strHelpWaitDuration =
    "The time the thread or task has been in the most recent low-level wait.  If the value is 0 then the CPU is being used instead, otherwise this is the time for the wait at interval end.  It is the time for the current ongoing wait (that has not yet completed).";
const CString g_strHelpIntervalDuration = "The duration of the Vorsker interval.";
const CString g_strHelpIntervalEnd = "The time when the end of the interval occurred.";
const CString g_strHelpCpuUtil = "The CPU utilization consumed this interval by the job.";
const CString g_strHelpTempStorageInterval =
    "This is the current interval's temp storage (in megabytes) for the job and also the peak temp storage for the life of the job up to this point.";
const CString g_strHelpJobState =
    "The state of the job/thread at the end of interval snapshot time, from the Merrow perspective.";
const CString g_strHelpStateCpuq =
    "CPUQ - CPU queueing.  This means the job is ready to run but can't because another job or thread is using the CPU.";
const CString g_strHelpStateRun =
    "RUN - The job’s primary thread is in an activity level and likely is burning CPU unless otherwise noted in the Wait field.";
const CString g_strHelpStateWait =
    "WAIT - The job is in a high-level wait such as communications wait, or lock wait.  The specific type of wait and duration is listed in the next line below.";
const CString g_strHelpDrillDown = "Click for drill-down options";
const CString g_strHelpViewPrimaryThread = "Use this button to view the primary thread for this secondary thread.";
const CString g_strHelpHolderCallStack = "Click this button to display the call stack for the holder job/thread listed.";
const CString g_strLabelSystemTask = "System task:";
const CString g_strLabelPrimaryThread = "Primary thread:";
const CString g_strLabelSecondaryThread = "Secondary thread:";
const CString g_strHelpMonLibrary =
    "Specifies the library where the tables for imported performance data will be created.";
const CString g_strHelpMonCollectionPrefix =
    "Specifies the prefix that should be used for the performance collections when imported into the database.  The directory monitor will append numbering information to this prefix.";
const CString g_strHelpMonDirectory =
    "Fully qualified path to the directory where the directory monitor should look for new files.";
const CString g_strHelpMonFilePrefix =
    "Specifies the prefix of files that will be included in the directory monitor scan.  This allows for files from different sources to be distinguished when they reside in the same directory.";
const CString g_strHelpMonImportMode =
    "Determines the behavior of the monitor when importing files.\r\n  *NORMAL: Every file imported from the IFS has an associated performance collection in the database.\r\n  *DAILY: Matching files of the same extension from the same day are merged into a single performance collection.";
const CString g_strHelpMonIfsRetention =
    "Specifies the number of days matching files in the IFS directory should be retained before the monitor deletes them.  Note that this determination is based on the file name, and not the file attribute.\r\nNote:  A value of 0 means the data will be retained forever.";
const CString g_strHelpMonDbRetention =
    "Specifies the number of days to retain the database files generated by importing performance data.  This determination is made based on the timestamp of the most recent interval in the collection.\r\nNote:  A value of 0 means the data will be retained forever.  However, if your data exists and use the *DAILY option for more than 1 year it will wrap and start being merged with data from the previous year on the same day.";
const CString g_strHelpMonDiskMapping =
    "An optional listing of up to 5 Pellor to Halvos disk mapping files.  Every 20 characters must specify first a library and then a file name (each 10 characters with spaces between if needed.)";
const CString g_strHelpConnType =
    "Specify the type of connection here.  This will control the various options available in Vantrel for this connection.";
const CString g_strHelpConnUserSource =
    "Indicates how the value for the user name to use when making connections to this system will be determined.";
const CString g_strHelpConnUser = "This value is the default user name to use when connecting to this system.";
const CString g_strHelpConnKeyFilePrefix =
    "An SSH key file can be used on a connection to help ensure a secure connection to this system.  Typically these have a passphrase that must be entered when making the connection.  You can use the Putty tool to generate this:  ";
const CString g_strHelpConnKeyFileButton = "Click this button to specify your SSH keyfile to use on this connection.";
const CString g_strHelpConnTransfer =
    "This option allows you to specify which method to use when transfering files to this system.";
const CString g_strHelpConnSslProtocol =
    "Select the desired SSL protocol to use on the secure connection (if applicable.)  In most cases Tls12 is recommended.";
const CString g_strSshClientDownloadPageDefault = "https://www.chiark.greenend.org.uk/~sgtatham/putty/";

CString GetJobStateToolTip(const CString& state)
{
    const CString& explanation =
        state == "CPUQ" ? g_strHelpStateCpuq : (state == "RUN" ? g_strHelpStateRun : g_strHelpStateWait);
    return g_strHelpJobState + "\r\n" + explanation;
}

CString ToolTipLines(CString text)
{
    text.Replace("  ", "\r\n");
    return text;
}
