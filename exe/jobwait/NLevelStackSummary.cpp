#include "NLevelStackSummary.h"

namespace
{
const char* const kCrLf = "\r\n";

CString Num(int n)
{
    return CString::Formatted("%d", n);
}

CString LevelSelect(int i)
{
    const CString n = Num(i);
    return "SELECT STACK_COUNT AS TOTAL, " + n + " AS LEVEL, MODEL, PGMNAM, MODNAME, PROCNAME, " + kCrLf + "OFFSET" +
           n + " AS ADDR_OFFSET, case when MODEL = 'LIC' THEN HEXTOBINT(OFFSET" + n + ") ELSE 0 END AS STMTNBR, " +
           kCrLf + "IAD" + n + " AS INST_ADDR, CHAR(HEX(PROCSTRADR)) AS QPRSAD, CHAR(HEX(PROCENDADR)) AS QPREAD, KEY" +
           n + " AS TBT_ADDR, " + kCrLf + "STACK_RRN, RANKID, GRPBYMODE, TASKCOUNT " + kCrLf +
           "FROM FINAL_data A inner join PROC_DATA ON KEY" + n + " = CHAR(HEX(TBTADDR)) " + kCrLf;
}
} // namespace

NLevelStackPieces BuildNLevelStackPieces(int levels)
{
    NLevelStackPieces pieces;
    for (int i = 1; i <= levels; ++i)
    {
        const CString n = Num(i);
        const int p = 1 + 32 * (i - 1);
        const bool last = i == levels;
        pieces.fields +=
            "MIN(KEY" + n + ") AS KEY" + n + ", MIN(IAD" + n + ") AS IAD" + n + ", MIN(OFFSET" + n + ") AS OFFSET" + n;
        pieces.grouping += "KEY" + n;
        pieces.selection += "CHAR(HEX(substr(stack, " + Num(p + 24) + ", 8))) AS KEY" + n + ", " + kCrLf +
                            "CHAR(HEX(substr(stack, " + Num(p) + ", 8))) AS IAD" + n + ", " + kCrLf +
                            "CHAR(HEX(substr(stack, " + Num(p + 8) + ", 4))) AS OFFSET" + n;
        if (!last)
        {
            pieces.fields += CString(", ") + kCrLf;
            pieces.grouping += " CONCAT ";
            pieces.selection += CString(", ") + kCrLf;
        }
        else
            pieces.grouping += CString(" AS GRPON ") + kCrLf;
    }
    const int sets = (levels + 9) / 10;
    for (int k = 1; k <= sets; ++k)
    {
        if (k > 1)
            pieces.output += " UNION ALL ";
        pieces.output += "SELECT * FROM (";
        for (int i = 10 * k - 9; i <= 10 * k && i <= levels; ++i)
        {
            if (i > 10 * k - 9)
                pieces.output += " UNION ALL ";
            pieces.output += LevelSelect(i);
        }
        pieces.output += " ) AS SET" + Num(k) + " ";
    }
    return pieces;
}
