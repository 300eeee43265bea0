#include "SWIntervalGeneralInfo.h"

#include "TextHelpers.h"
#include "VorskDataDefinition.h"

namespace
{
constexpr const char* kBreak = "\r\n";

class CStatementText
{
public:
    // A piece followed by a line break.
    CStatementText& operator<<(const CString& piece)
    {
        m_text += piece + kBreak;
        return *this;
    }
    // A piece that the next one continues on the same line.
    CStatementText& Join(const CString& piece)
    {
        m_text += piece;
        return *this;
    }
    CString Text() const { return m_text; }

private:
    CString m_text;
};

CString QuotedTDE(const CString& tde)
{
    return tde.Find('\'') >= 0 ? tde : "'" + tde + "'";
}

CString JobWaitStatement(const CIntervalStatementOptions& o)
{
    const bool stack = !o.m_strStackRRN.IsEmpty();
    const CString task = stack ? " (SELECT TASKCOUNT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = " +
                                     o.m_strStackRRN + ") "
                               : o.m_strTaskCount;
    CStatementText s;
    s << "WITH JOBINFO AS (";
    s.Join("SELECT MAX(TDEJOBNAME) AS TDEJOBNAME, MAX(THREADID) AS THREADID, MAX(ITASKCOUNT) AS ITASKCOUNT, "
           "MAX(TDETYPE) AS TDETYPE, MAX(POOL) AS POOL FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = ");
    s << task;
    s << ") ";
    s << "--ENDWITH";
    s << "SELECT INTI.INTERVAL AS INTERVAL, ";
    if (o.m_bSummarized)
        s << "case when GAP.TDEINT = 0 OR GAP.TDEINT IS NULL THEN INTI.INTERVAL ELSE GAP.TDEINT END AS TDEINT, ";
    s << "JOBINFO.TDEJOBNAME, ";
    s << "CHAR(HEX(JOBINFO.THREADID)) AS THREADID, ISTARTTOD AS STARTTIME, ";
    s << "CASE WHEN TDESTATUS <> 'A' THEN INTUSECS ELSE TDE.TDEUSECS END AS INTDUR, ";
    s << "JOBINFO.ITASKCOUNT AS ITASKCOUNT, JOBINFO.TDETYPE, ";
    s << " CASE WHEN TDESTATUS = 'T' THEN 'TERM' ELSE TDE.THRDSTATUS END AS THRDSTATUS, ";
    s << " JOBSTATUS, ";
    s << "CASE WHEN TDESTATUS <> 'A' THEN 0 ELSE DEC(DOUBLE(TDE.DELTACPU) / (DOUBLE(JSCFGAV) * 1000) * 100.00, 5, 2) "
         "END AS CPUTOTAL,  ";
    s << "CASE WHEN TDESTATUS = 'I' THEN 'WAIT' ELSE TDE.CURRSTATE END AS CURRSTATE, ";
    s << "TDE.CURRUP, CURWAITD, ";
    if (o.m_iRelease > 719)
        s << "TDE.WOOBJLIB, ";
    s << "TDE.WOOBJNAM, TDE.WOOBJTYP, TDE.WOSEGTYP, TDE.WOSEGTYPD, TDE.WOOBJTYPD, TDE.RECCNFLCT, ";
    s << "char(hex(TDE.LICWOHNDL)) AS LICWOHNDL, CHAR(HEX(WOBASSEG)) AS WOBASSEG, ";
    s << "TDE.HTASKNAME, TDE.HTASKCNT, TDE.HTYPE, ";
    s << "(SELECT MAX(CHAR(HEX(THREADID))) FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> B where TDE.htaskcnt = "
         "B.TASKCOUNT)  as HTHREADID, ";
    s << "JOBINFO.POOL, TRIM(CHAR(TDE.THREADPRI)) || '/' || TRIM(CHAR(TDE.PRIORITY)) AS PRIORITY, TDE.ORIGPRI, ";
    s << "TDE.BLOCKBCKT AS BUCKETNUM, CASE WHEN TDE.BLOCKENUM IS NULL THEN CURWAIT ELSE TDE.BLOCKENUM END AS ENUM, "
         "TDE.LICWO, ";
    s << "PRC.JOBSBS, PRC.JOBFNCTN, STS.TASKCOUNT";
    s << ", CLIENTJOBN, CASE WHEN CLIENTTHD IS NULL THEN '' ELSE CHAR(HEX(CLIENTTHD)) END AS CLIENTTHD, HOLDERSQL, "
         "HOLDERTHD";
    if (o.m_iRelease > 729)
        s << ", CHAR(HEX(TRESERVE13)) AS QRO_HASH, TRESERVE14 AS PLANID";
    if (o.m_iRelease > 719)
        s << ", DEC(DOUBLE(CURTMPSTG) / 1048576, 15, 2) AS CURTMPSTG, DEC(DOUBLE(PEAKTMPSTG) / 1048576, 15, 2) AS "
             "PEAKTMPSTG";
    if (stack)
        s << " , STACK_RRNINT, STACK_RRNTKT ";
    s << " FROM JOBINFO INNER JOIN QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> INTI ON 1=1 LEFT OUTER JOIN "
         "QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> STS ";
    s << " ON STS.INTERVAL = INTI.INTERVAL ";
    s << " LEFT OUTER JOIN QTEMP/QAPYVKSYS_<<LIBNAME>>_<<MBRNAME>> SYS on INTI.INTERVAL = SYS.INTERVAL ";
    if (stack)
        s << " LEFT OUTER JOIN (SELECT INTERVAL AS STACK_RRNINT, TASKCOUNT AS STACK_RRNTKT FROM "
             "QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = " +
                 o.m_strStackRRN + ") RRNSTK ON 1=1 ";
    if (o.m_bSummarized)
    {
        s << "LEFT OUTER JOIN <<LIBNAME>>/QAZKMVKTL_<<MBRNAME>> TL ON TL.TASKCOUNT = STS.TASKCOUNT ";
        s << "INNER JOIN <<LIBNAME>>/QAZKMVKGAP_<<MBRNAME>> GAP ON GAP.TASKCOUNT = STS.TASKCOUNT AND GAP.INTERVAL = "
             "STS.INTERVAL ";
        s << "RIGHT OUTER JOIN QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> TDE ON TDE.TASKCOUNT = TL.TASKCOUNT AND "
             "GAP.TDEINT = TDE.INTERVAL ";
        s << "LEFT OUTER JOIN QTEMP/QAPYVKPRC_<<LIBNAME>>_<<MBRNAME>> PRC ON PRC.TASKCOUNT = TDE.ITASKCOUNT AND "
             "GAP.TDEINT = PRC.INTERVAL ";
    }
    else
    {
        s << "LEFT OUTER JOIN QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> TDE ";
        s << " ON TDE.TASKCOUNT = STS.TASKCOUNT AND TDE.INTERVAL = STS.INTERVAL ";
        s << "LEFT OUTER JOIN QTEMP/QAPYVKPRC_<<LIBNAME>>_<<MBRNAME>> PRC ";
        s << " ON TDE.ITASKCOUNT = PRC.TASKCOUNT AND TDE.INTERVAL = PRC.INTERVAL ";
    }
    s << "LEFT OUTER JOIN (SELECT INTERVAL, TASKCOUNT, CLIENTJOBN AS HOLDERSQL, CHAR(HEX(CLIENTTHD)) AS HOLDERTHD ";
    s << "FROM QTEMP/QAPYVKPRC_<<LIBNAME>>_<<MBRNAME>>) HLDR ";
    s << " ON HLDR.TASKCOUNT = TDE.HTASKCNT AND HLDR.INTERVAL = TDE.INTERVAL ";
    s << "WHERE STS.TASKCOUNT = ";
    s << task;
    s << " ORDER BY INTERVAL ASC";
    return s.Text();
}

CString SystemCollectionStatement(const CIntervalStatementOptions& o)
{
    const CString tde = QuotedTDE(o.m_strTaskCount);
    const CString time = "'20' || SUBSTR(QMI.DTETIM, 1, 2) || '-' || SUBSTR(QMI.DTETIM, 3, 2) || '-' || "
                         "SUBSTR(QMI.DTETIM, 5, 2) || '-' || SUBSTR(QMI.DTETIM, 7, 2) || '.' || "
                         "SUBSTR(QMI.DTETIM, 9, 2) || '.' || SUBSTR(QMI.DTETIM, 11, 2) || '.000000'   AS STARTTIME, ";
    // The wait-only rows take the interval's end from the system file: a bare DTETIM would
    // name the group file's column too.
    CString waitTime = time;
    waitTime.Replace("QMI.DTETIM", "QSY.DTETIM");
    CStatementText s;
    s << "WITH JOBINFO AS (";
    s.Join("SELECT MAX(CASE WHEN JBTYPE = 'V' THEN JBNAME ELSE TRIM(JBNAME) || ' / ' || TRIM(JBUSER) || ' / ' || "
           "TRIM(JBNBR) || ': ' || TRIM(JBTHID) END) AS TDEJOBNAME, MAX(TRIM(JBTHID)) AS JBTHID, ");
    s.Join("MAX(CHAR(HEX(JBPTDE))) AS ITASKCOUNT, MAX(CASE WHEN JBTYPE = 'V' THEN 'T' WHEN JBTHDF = 0 THEN 'P' ELSE "
           "'S' END) AS TDETYPE ");
    s.Join(" FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> ");
    s << " WHERE CHAR(HEX(JBTDE)) IN(" + tde + ") )";
    s << "--ENDWITH";
    s << "SELECT INTI.INTNUM AS INTERVAL, ";
    s << "TDEJOBNAME, JOBINFO.JBTHID, ";
    s << time;
    s << "QMI.INTSEC * 1000000 AS INTDUR, ";
    s << "ITASKCOUNT, ";
    s << "TDETYPE, ";
    s << "(QMI.JBCPU * DOUBLE(1))/(QMI.INTSEC * 10 * DEC(ROUND ((DEC(SYSCTA*.001/QMI.INTSEC, 15, 3)+.004), 2), 15, 2)) "
         "AS CPUTOTAL, ";
    s << "CASE WHEN QMI.JBSTSF >= 2 THEN 'TERMINATED' WHEN QMI.JBSTSF = 1 THEN 'STARTED/' || CASE WHEN QWT.JWCURT = "
         "0 THEN 'RUN' ELSE 'WAIT' END ELSE 'USED CPU/' || CASE WHEN QWT.JWCURT = 0 THEN 'RUN' ELSE 'WAIT' END END  AS "
         "CURRSTATE, ";
    s << "QMI.JBCUSR AS CURRUP, ";
    s << "QWT.JWCURT AS CURWAITD, ";
    s << "CHAR(JBPOOL) AS POOL, ";
    s << "JBPRTY AS PRIORITY, ";
    s << "QWT.JWCURB AS BUCKETNUM, ";
    s << "QWT.JWCURE AS ENUM,  ";
    s << "JBSSYS AS JOBSBS,  ";
    s << "QMI.JBTYPE, QMI.JBTTYP, QMI.JBTTYE, QMI.JBTHAC, QMI.JBTHCT, QMI.JBSVIF, QMI.JBJVMF, CHAR(HEX(QMI.JBJVMT)) "
         "AS JBJVMT, QMI.JBPASE, CHAR(HEX(QMI.JBJTHDT)) AS JBJTHDT  ";
    if (o.m_iRelease > 709)
        s << ", JBFLDR2, JBFLDR3, CHAR(HEX(JBNFHN)) AS JBNFHN, CHAR(HEX(JBNFLVL)) AS JBNFLVL, CHAR(HEX(JBNFGRP)) AS "
             "JBNFGRP, JBNFHNC, JBNFFNC, JBNFHNP, JBNFFNP, JBTNAME, JBSLTCNT, JBVPDLY ";
    if (o.m_iRelease > 719)
        s << ", DEC(DOUBLE(JBCURTMP) * 0.00390625, 15, 2) AS CURTMPSTG, DEC(DOUBLE(JBPEAKTMP) * 0.00390625, 15, 2) AS "
             "PEAKTMPSTG ";
    s << "FROM JOBINFO INNER JOIN QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> INTI ON 1=1 LEFT OUTER JOIN "
         "QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI ON QMI.INTNUM = INTI.INTNUM ";
    s << "LEFT OUTER JOIN QTEMP/qapmjobOS_<<LIBNAME>>_<<MBRNAME>> QOS ON QOS.INTNUM = INTI.INTNUM AND QOS.JBTDE = "
         "QMI.JBPTDE ";
    s << "LEFT OUTER JOIN QTEMP/qapmjobwt_<<LIBNAME>>_<<MBRNAME>> QWT ON QWT.INTNUM = INTI.INTNUM AND QWT.JWTDE = "
         "QMI.JBTDE ";
    s << "\tWHERE ";
    s << "\tCHAR(HEX(QWT.JWTDE)) IN(" + tde + ") ";
    s << " UNION ALL ";
    s << "\tSELECT QSY.INTNUM AS INTERVAL, ";
    s << " TDEJOBNAME, ";
    s << " JOBINFO.JBTHID, " + waitTime;
    s << " JWCURINT AS INTDUR, ";
    s << " ITASKCOUNT, ";
    s << " TDETYPE, ";
    s << " 0 AS CPUTOTAL, ";
    s << " 'IDLE/WAIT' AS CURRSTATE, ";
    s << " '' AS CURRUP, ";
    s << " JWCURT AS CURWAITD, ";
    s << " -1 AS POOL, ";
    s << " -1 AS PRIORITY, ";
    s << "  JWCURB AS BUCKETNUM, ";
    s << "  JWCURE AS ENUM,  ";
    s << " '' AS JOBSBS,  ";
    s << " '' AS JBTYPE, '' AS JBTTYP, '' AS JBTTYE, 0 AS JBTHAC, 0 AS JBTHCT, '' AS JBSVIF, '' AS JBJVMF, '' AS "
         "JBJVMT, '' AS JBPASE, '' AS JBJTHDT  ";
    if (o.m_iRelease > 709)
        s << ", 0 AS JBFLDR2, 0 AS JBFLDR3, '' AS JBNFHN, '' AS JBNFLVL, '' AS JBNFGRP, 0 AS JBNFHNC, 0 AS JBNFFNC, 0 AS "
             "JBNFHNP, 0 AS JBNFFNP, '' AS JBTNAME, 0 AS JBSLTCNT, 0 AS JBVPDLY ";
    if (o.m_iRelease > 719)
        s << ", 0 AS CURTMPSTG, 0 AS PEAKTMPSTG ";
    s << "FROM JOBINFO INNER JOIN QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> QSY ON 1=1 ";
    s << " LEFT OUTER JOIN QTEMP/QAPMJOBWTG_<<LIBNAME>>_<<MBRNAME>> QMI ON QSY.INTNUM = QMI.INTNUM ";
    s << " WHERE CHAR(HEX(JWTDE)) IN(" + tde + ") ";
    s << "\t ORDER BY INTERVAL ASC ";
    return s.Text();
}
} // namespace

CString BuildIntervalGeneralInfoStatement(const CIntervalStatementOptions& options)
{
    return options.m_bJobWait ? JobWaitStatement(options) : SystemCollectionStatement(options);
}

bool IsZeroThreadID(const CString& threadID)
{
    for (int i = 0; i < threadID.GetLength(); ++i)
        if (threadID[i] != '0')
            return false;
    return true;
}

CString FormatJobThreadText(const CString& job, const CString& threadID, const CString& taskCount)
{
    if (job.IsEmpty())
        return taskCount.IsEmpty() ? CString() : "Task count " + taskCount;
    const int length = job.GetLength();
    const bool slash = job.Find('/') >= 0;
    const CString task = ": (" + taskCount + ")";
    if (length != 26 && length != 32 && length != 6 && !slash)
        return taskCount.IsEmpty() ? job : job + task;
    CString name, user, number;
    if (length == 32)
    {
        name = job.Mid(0, 16);
        user = job.Mid(16, 10);
        number = job.Mid(26);
    }
    else if (slash)
    {
        number = job.Left(6);
        const int second = job.Find('/', 7);
        if (second < 0)
            name = user = "???";
        else
        {
            user = job.Mid(7, second - 7);
            name = job.Mid(second + 1);
        }
    }
    else if (length == 26)
    {
        name = job.Mid(0, 10);
        user = job.Mid(10, 10);
        number = job.Right(6);
    }
    else
    {
        if (IsZeroThreadID(threadID))
            return job + task;
        name = user = "???";
        number = job;
    }
    CString text = TrimUpper(name) + " / " + TrimUpper(user) + " / " + number;
    if (!threadID.IsEmpty())
        text += ": " + (threadID.GetLength() == 16 ? threadID.Right(8) : threadID);
    return text;
}

CString BuildClientTaskCountStatement(const CString& clientJob, const CString& clientThread, const CString& member,
                                      bool summarized)
{
    if (!IsHexDigits(clientThread))
        return CString();
    CString number = clientJob.GetLength() > 6 && clientJob.Find('/') == 6 ? clientJob.Left(6) : clientJob;
    number.Replace("'", "''");
    const CString like = " WHERE TDEJOBNAME LIKE '%" + number + "%' ESCAPE '\\'";
    if (summarized)
        return "SELECT TASKCOUNT, TDEJOBNAME FROM <<LIBNAME>>/QAZKMVKTL_" + member + like + " AND THREADID = '" +
               clientThread + "'";
    return "SELECT TASKCOUNT, TDEJOBNAME FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>" + like +
           " AND CHAR(HEX(THREADID)) = '" + clientThread + "'" + " FETCH FIRST 1 ROWS ONLY";
}
