#include "PathTemplates.h"

const CString g_strServerLib = "QZKMGUI";
const CString g_strWatcherLib = "ROVADEZ";
const CString g_strTraceLib = "QZKMGV";
const CString g_strSupportToolsLib = "QZGTOOLS";

bool IsProductLibrary(const CString& library)
{
    return library == g_strServerLib || library == g_strWatcherLib || library == g_strTraceLib ||
           library == g_strSupportToolsLib;
}
const CString g_strVkRunDefFile = "QAZKMVKRD";
const CString g_strRelease710 = "710";
const CString g_strRelease730 = "730";
const CString g_strInternalSystemNameDefault = "KVDINTERNAL";
const CString g_strUserReportsLibDefault = "VANTRELUSR";

const CString g_strLocalDsnPrefix = "LOCAL_";
const CString g_strLocalUserDsn = "LOCAL_VANTREL_USER";
const CString g_strLocalDbPasswordDefault = "kQubemZ$wyx580";

const CString g_strRegistryRoot = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";
const CString g_strGeneralSettingsKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";
const CString g_strCrashDumpDir = "C:\\CrashDumps\\Vantrel\\";
const CString g_strHoskelStatusFile = "C:\\CrashDumps\\Vantrel\\currentstatus.txt";
const CString g_strHoskelStatusDetailFile = "C:\\CrashDumps\\Vantrel\\currentstatusdetail.txt";
const CString g_strProductWebPageDefault = "https://www.example.com/vantrel";

const CString g_strTitleFormat1 =
    "<system>/<library>/<collection> \n[<collection system>: <collection start> to <collection end>]\n<report name>";
const CString g_strTitleFormat2 =
    "<system>/<library>/<collection> \n[<collection system>: <collection start> to <collection end>]<report name>";
const CString g_strTitleFormat3 =
    "<system>/<library>/<collection> [<collection system>: <collection start> to <collection end>]<report name>";
const CString g_strTitleFormat4 = "<system>/<library>/<collection> \n[<collection system>]/<report name>";
const CString g_strTitleFormat5 = "<system>/<library>/<collection> [<collection system>]/<report name>";
const CString g_strTitleFormat6 = "<system>/<report name>";
const CString g_strTitleFormat7 = "<system>/<library>/<collection>/<report name>";
const CString g_strTitleFormat8 = "<report name>";
const CString g_strTitleFormat9 = "<collection>/<report name>";
const CString g_strTitleFormat10 = "<library>/<file>/<member>";
const CString g_strTitleFormat11 = "<system>/<library desc>/<collection>/<report name>";
const CString g_strTitleFormat12 =
    "<collection system>/<library>/<collection>\n[<collection start> to <collection end>]\n<report name>";
const CString g_strTitleFormat13 =
    "<collection system>/<library>/<collection>\n[<collection start> to <collection end>]/<report name>";
const CString g_strTitleFormat14 = "<library>/<collection> [<collection start> to <collection end>]/<report name>";
const CString g_strTitleFormat15 = "<library>/<collection>/<job/task/thread>/<report name>";

namespace
{
const CString* const kTitleFormats[kTitleFormatCount] = {
    &g_strTitleFormat1,  &g_strTitleFormat2,  &g_strTitleFormat3,  &g_strTitleFormat4,  &g_strTitleFormat5,
    &g_strTitleFormat6,  &g_strTitleFormat7,  &g_strTitleFormat8,  &g_strTitleFormat9,  &g_strTitleFormat10,
    &g_strTitleFormat11, &g_strTitleFormat12, &g_strTitleFormat13, &g_strTitleFormat14, &g_strTitleFormat15,
};
} // namespace

CString GetTitleFormat(int number)
{
    return number >= 1 && number <= kTitleFormatCount ? *kTitleFormats[number - 1] : CString();
}

int GetTitleFormatNumber(const CString& text)
{
    for (int i = 0; i < kTitleFormatCount; ++i)
        if (*kTitleFormats[i] == text)
            return i + 1;
    return -1;
}

const CString g_strFlyoverFieldsAll =
    "TOTTDES, TOTACT, TOTIDL, TDEJOBNAME, CURRUP, JOBSBS, POOL, WOOBJNAM, HTASKNAME, SQLJOBNAME, QRO_HASH, PLANID, "
    "\nJOBS, THREADS, CSCOL, QXCOL, PACOL, INTERVALS, MINDTETIM, MAXDTETIM, ";
const CString g_strFlyoverFieldsJob = "TOTTDES, TOTACT, TOTIDLE, JBCUSR, JBSSYS, JBPOOL, SUBMITTER, VKCOL, QXCOL, "
                                      "PACOL, INTERVALS, MINDTETIM, MAXDTETIM, ";
const CString g_strFlyoverFieldsTotal = "TOTTDES, INTERVALS, MINDTETIM, MAXDTETIM, ";
const CString g_strFlyoverFieldsInterval = "INTERVALS, MINDTETIM, MAXDTETIM, ";

const CString g_strSqlConcatBar = " CONCAT '| ' CONCAT ";
const CString g_strSemicolonCrLf = ";\r\n";
const CString g_strSqlFinishedFormat = "%s - %s SQL finished in %d ms";
const CString g_strLibraryFilterMax = "5";
const CString g_strColorRed = "255, 0, 0";
const CString g_strColorYellow = "200, 200, 0";
const CString g_strColorBlue = "0, 0, 255";

const CString g_strCrLf = "\r\n";
const CString g_strCrLfCrLf = "\r\n\r\n";
const CString g_strLf = "\n";
const CString g_strEmpty = "";
