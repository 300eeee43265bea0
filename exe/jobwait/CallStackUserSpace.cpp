#include "CallStackUserSpace.h"

#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"

#include <algorithm>

namespace CallStackSpace
{
namespace
{
int Number(const BYTE* text, int offset, int length)
{
    CString digits = ReadFixedText(text, offset, length);
    digits.Trim();
    return IsDecimalDigits(digits) ? TextToInt(digits) : 0;
}
} // namespace

Header ReadHeader(const BYTE* text)
{
    Header header;
    if (!text)
        return header;
    header.entries = Number(text, 0, 3);
    header.longNames = Number(text, 3, 3);
    header.message = ReadFixedText(text, 60, 50);
    header.message.Trim();
    return header;
}

Entries ReadEntries(const BYTE* text, const BYTE* raw, int count, int available, bool includeLIC, int release)
{
    Entries read;
    if (!text || !raw)
        return read;
    // A count past the space lists what the space holds.
    count = std::min({count, kMostEntries, available / kEntrySize});
    read.procedures.assign(static_cast<size_t>(std::max(count, 0)) + 1, CString());
    const CString mergeName =
        release < 730 ? "thread_common__FP12PpPaseThreadP16PaseThreadAttach" : "javaProtectedThreadProc";
    for (int i = 0; i < count; ++i)
    {
        const int at = i * kEntrySize;
        CString levelText = ReadFixedText(text, at, 3);
        levelText.Trim();
        if (!IsDecimalDigits(levelText) || TextToInt(levelText) == 0)
            break;
        const int level = TextToInt(levelText);
        Row row;
        row.level = levelText;
        row.program = ReadFixedText(text, at + 6, 10);
        row.module = ReadFixedText(text, at + 16, 10);
        row.offset = ReadFixedText(text, at + 26, 8);
        row.model = ReadFixedText(text, at + 34, 4);
        const CString procedure = ReadFixedText(text, at + 38, kShownProcedure);
        row.instruction = ReadHexField(raw, at + 294, 8);
        row.procStart = ReadHexField(raw, at + 302, 8);
        row.procEnd = ReadHexField(raw, at + 310, 8);
        row.tbt = ReadHexField(raw, at + 318, 8);
        const CString programLibrary = ReadFixedText(text, at + 326, 10);
        const CString longName = ReadFixedText(text, at + 336, 35);
        const CString moduleLibrary = ReadFixedText(text, at + 371, 10);
        if (!longName.IsEmpty())
        {
            row.program += row.module;
            row.module = longName;
        }
        if (!programLibrary.IsEmpty() && programLibrary != "QSYS")
            row.program = programLibrary + "/" + row.program;
        if (!moduleLibrary.IsEmpty() && moduleLibrary != "QSYS")
            row.module = moduleLibrary + "/" + row.module;
        if (row.model == "LIC")
            row.licStatement = HexToDecimalString(row.offset, 0);
        else if (row.model.IsEmpty() && procedure.Find("No Procedure Found") < 0)
            row.model = "PASE";
        if (row.model == "LIC" && !includeLIC)
            continue;
        row.procedure = procedure.Left(kShownProcedure);
        if (procedure == mergeName)
            read.mergeRow = static_cast<int>(read.rows.size());
        // A level above the entry count grows the array rather than indexing past it.
        if (level >= static_cast<int>(read.procedures.size()))
            read.procedures.resize(static_cast<size_t>(level) + 1);
        read.procedures[static_cast<size_t>(level)] = procedure;
        read.rows.push_back(row);
    }
    return read;
}

void AppendLongNames(const BYTE* text, int count, int available, std::vector<CString>& procedures)
{
    if (!text)
        return;
    count = std::min(count, available / kLongNameSize);
    for (int i = 0; i < count; ++i)
    {
        const int at = i * kLongNameSize;
        CString levelText = ReadFixedText(text, at, 3);
        levelText.Trim();
        const int level = IsDecimalDigits(levelText) ? TextToInt(levelText) : -1;
        if (level < 0 || level >= static_cast<int>(procedures.size()))
            continue;
        procedures[static_cast<size_t>(level)] += ReadFixedText(text, at + 3, kLongNameSize - 3);
    }
}

CString StackStatusText(const CString& frames, const CString& error)
{
    CString status;
    CString count = frames;
    count.Trim();
    if (!count.IsEmpty())
        status = "Stack frames: " + count + "  ";
    CString code = error;
    code.Trim();
    const int value = TextToInt(code);
    if (code.IsEmpty() || value == 0)
        return status;
    if (value == 1 || value == 3)
        return status + "ERROR: Could not retrieve entire stack";
    if (value == 2 || value == 4)
        return status + "ERROR: Bad instruction address";
    return status + "ERROR: RC " + code;
}

CString BuildIntervalListStatement(const StatementOptions& options)
{
    const bool rrn = !options.stackRRN.IsEmpty();
    const CString stackOfRow = " (SELECT TASKCOUNT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = " +
                               options.stackRRN + ") ";
    CString sql = "SELECT INTI.INTERVAL, ";
    sql += options.summarized
               ? "MAX(case when stk.interval is null AND GAP.TDEINT <> 0 then GAP.TDEINT else STK.interval end) AS TDEINT, "
               : "INTI.INTERVAL AS TDEINT, ";
    sql += "MIN(REASON) AS REASON, ";
    sql += "MAX(STKERROR) AS STKERROR, MAX(NUMFRAMES) AS NUMFRAMES, MIN(STS.TASKCOUNT) AS TASKCOUNT ";
    if (rrn)
        sql += " , MIN(STACK_RRNINT) AS STACK_RRNINT, MIN(STACK_RRNTKT) AS STACK_RRNTKT ";
    sql += "\tFROM ";
    sql += "QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> INTI LEFT OUTER JOIN ";
    if (rrn)
        sql += " (SELECT INTERVAL AS STACK_RRNINT, TASKCOUNT AS STACK_RRNTKT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> "
               "STK WHERE RRN(STK) = " +
               options.stackRRN + ") RRNSTK ON 1=1 LEFT OUTER JOIN ";
    sql += "QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> STS ON INTI.INTERVAL = STS.INTERVAL LEFT OUTER JOIN ";
    if (options.summarized)
        sql += "<<LIBNAME>>/QAZKMVKGAP_<<MBRNAME>> GAP ON GAP.TASKCOUNT = STS.TASKCOUNT AND GAP.INTERVAL = STS.INTERVAL "
               "LEFT OUTER JOIN ";
    sql += "QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK ON INTI.INTERVAL = STK.INTERVAL AND STS.TASKCOUNT = STK.TASKCOUNT ";
    sql += " WHERE STS.TASKCOUNT = ";
    CString task = options.taskCount;
    task.Trim();
    sql += IsDecimalDigits(task) && TextToInt(task) >= 1 ? task : rrn ? stackOfRow : CString("0");
    sql += " GROUP BY INTI.INTERVAL ";
    // The result's INTERVAL by its table: the host finds the bare name in three tables.
    sql += " ORDER BY INTI.INTERVAL";
    return sql;
}

CString BuildJavaFramesStatement(const CString& taskCount, const CString& interval)
{
    return "SELECT JSFRAMENBR, case when JSFRAMENBR = 0 AND JSMMIF = 4 THEN '***No Q7 call levels collected - MI "
           "instruction too slow ***' "
           "when JSFRAMENBR = 0 AND JSMMIF = 3 THEN '***Final Q7 call levels collected - MI instruction too slow ***' "
           "ELSE JSJVMETHOD END AS JSJVMETHOD, "
           "case when JSMMIF = '1' THEN 'Q7 MMI' WHEN JSJITF = '1' THEN 'Q7 JIT' WHEN JSITRF = '1' THEN 'Q7 "
           "Interpreted' WHEN JSDIREXF = '1' THEN 'Q7 Direct' END AS MODEL   FROM "
           "QTEMP/QAPYVKIJVS_<<LIBNAME>>_<<MBRNAME>> A WHERE TASKCOUNT = " +
           taskCount + " AND INTERVAL = " + interval;
}

void MergeJavaFrames(std::vector<Row>& rows, int mergeRow, const std::vector<JavaFrame>& frames)
{
    if (frames.empty())
        return;
    size_t at = mergeRow >= 0 && mergeRow <= static_cast<int>(rows.size()) ? static_cast<size_t>(mergeRow) : rows.size();
    for (const JavaFrame& frame : frames)
    {
        Row row;
        row.level = frame.frame;
        row.model = frame.model;
        SplitJavaMethod(frame.method, row.program, row.module);
        row.procedure = frame.method;
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at++), row);
    }
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].level = PadLeftZeros(IntToString(static_cast<int>(i) + 1), 3);
}

void SplitJavaMethod(const CString& method, CString& className, CString& methodName)
{
    className.Empty();
    methodName.Empty();
    const int open = method.Find('(');
    if (open < 0)
        return;
    const CString head = method.Left(open);
    const int slash = head.ReverseFind('/');
    const int dot = head.Find('.', slash < 0 ? 0 : slash + 1);
    if (dot < 0)
        return;
    className = slash < 0 ? head.Left(dot) : head.Mid(slash + 1, dot - slash - 1);
    methodName = head.Mid(dot + 1, open - dot - 1);
}
} // namespace CallStackSpace
