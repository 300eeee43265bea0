#include "PCExtractFields.h"

#include "HostNames.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <vector>

namespace
{
const CString kExtractLineEnd = "\r\n";

// 'V1', 'V2', ... from "V1, V2, ..."; a comma without a blank stays inside its value.
CString QuotedList(const CString& list)
{
    CString quoted = list;
    quoted.Replace(", ", "', '");
    return "'" + quoted + "'";
}

CString QuotedHashes(const CString& list)
{
    CString joined;
    for (CString token : SplitDelimitedString(list, ','))
    {
        token.Trim();
        while (token.GetLength() < 8)
            token = " " + token;
        if (!joined.IsEmpty())
            joined += ", ";
        joined += "'" + token + "'";
    }
    return joined;
}

// " C.QQJOB = 'A' OR  C.QQJOB LIKE 'B%'": exact names compared, names with "*" matched.
CString NameConditions(const CString& list, const CString& column)
{
    CString quoted = QuotedList(list);
    quoted.Replace("*", "%");
    CString conditions;
    for (const CString& token : SplitDelimitedString(quoted, ','))
    {
        if (!conditions.IsEmpty())
            conditions += " OR ";
        conditions += " " + column + (token.Find('%') >= 0 ? " LIKE " : " = ") + token;
    }
    return "(" + conditions + ") ";
}
} // namespace

CString& CPCExtractFields::ValueList(int kind)
{
    CString* lists[kFilterKinds] = {&m_strQROHashes,   &m_strJobNames,          &m_strJobNumbers,
                                    &m_strCurrentUsers, &m_strPlanIDs,          &m_strIndexAdviceTables,
                                    &m_strStatsAdviceTables, &m_strPrograms};
    return *lists[kind >= 0 && kind < kFilterKinds ? kind : 0];
}

CString CPCExtractFields::BuildExtractSQL()
{
    m_strQROHashes.TrimRight();
    m_strQROHashes.MakeUpper();
    m_strJobNames.Trim();
    for (int kind = kJobNumbers; kind < kFilterKinds; ++kind)
    {
        ValueList(kind).Trim();
        ValueList(kind).MakeUpper();
    }
    const int kind = m_iFilterKind >= 0 && m_iFilterKind < kFilterKinds ? m_iFilterKind : kQROHashes;
    CString& list = ValueList(kind);
    list = RemoveApostrophes(list);

    const CString source = m_strSourceLibrary + "/" + m_strSourceFile;
    const CString target = m_strLibrary + "/" + m_strTable;
    std::vector<CString> lines{"CREATE TABLE " + target + " AS ("};
    if (kind == kIndexAdviceTables || kind == kStatsAdviceTables)
    {
        list = QuotedList(list);
        lines.push_back("with resbyqqucnt as (SELECT a.qqucnt, a.qqjnum FROM " + source + " A ");
        lines.push_back("inner join " + source + " b on a.qqucnt=b.qqucnt and a.qqjnum=b.qqjnum ");
        lines.push_back("WHERE a.qqrid=3019 and b.qqrid=1000 group by a.qqucnt, a.qqjnum ), ");
        lines.push_back(kind == kIndexAdviceTables
                            ? "advbyqqucnt as (select d.qqucnt, d.qqjnum from " + source +
                                  " d  where qqrid=3020 and qqidxa='Y' AND "
                            : "advbyqqucnt as (select d.qqucnt, d.qqjnum from " + source + " d  where qqrid=3015 AND ");
        lines.push_back("case when LENGTH(QVPTBL) > 10 THEN TRIM(QQPTLN) CONCAT '/' CONCAT QVPTBL ELSE TRIM(QQPTLN) "
                        "CONCAT '/' CONCAT TRIM(QVPTBL) CONCAT ' (' CONCAT TRIM(QQPTMN) CONCAT ') ' END  IN(" +
                        list + ") ");
        lines.push_back("group by d.qqucnt, d.qqjnum) ");
        lines.push_back("--ENDWITH");
        lines.push_back("SELECT * FROM " + source + " Z  where QQRID = 3018 UNION ALL ");
        lines.push_back("select A.*  from " + source +
                        " A  INNER JOIN RESBYQQUCNT B ON A.QQUCNT = B.QQUCNT AND A.QQJNUM  = B.QQJNUM INNER JOIN "
                        "advbyqqucnt  C ON B.QQUCNT = C.QQUCNT AND B.QQJNUM  = C.QQJNUM ) WITH DATA");
    }
    else
    {
        CString filter;
        switch (kind)
        {
        case kQROHashes:
            list = QuotedHashes(list);
            filter = "C." + GetQQCColumnForVRM(TextToInt(m_strVRM)) + " IN(" + list + ") ";
            break;
        case kJobNames:
            list = NameConditions(list, "C.QQJOB");
            filter = list;
            break;
        case kPrograms:
            list = NameConditions(list, "B.QQC103");
            filter = list;
            break;
        default:
            list = QuotedList(list);
            filter = CString(kind == kJobNumbers     ? "C.QQJNUM IN("
                             : kind == kCurrentUsers ? "B.QVC102 IN("
                                                     : "A.QQJNUM CONCAT TRIM(CHAR(A.QQUCNT)) IN(") +
                     list + ") ";
            break;
        }
        lines.push_back("with byqqucnt as (SELECT a.qqucnt, a.qqjnum FROM " + source + " A ");
        lines.push_back("inner join " + source + " b on a.qqucnt=b.qqucnt and a.qqjnum=b.qqjnum ");
        lines.push_back("inner join " + source + " C on a.qqucnt=C.qqucnt and a.qqjnum=C.qqjnum ");
        lines.push_back("inner join " + source + " D on a.qqucnt=D.qqucnt and a.qqjnum=D.qqjnum ");
        lines.push_back("WHERE a.qqrid=3019 and b.qqrid=1000 and c.qqrid=3014 and d.qqrid = 3006 and " + filter +
                        " group by a.qqucnt, a.qqjnum ) ");
        lines.push_back("--ENDWITH");
        lines.push_back("SELECT * FROM " + source + " Z  where QQRID = 3018 UNION ALL ");
        lines.push_back("select A.*  from " + source +
                        " A  INNER JOIN BYQQUCNT B ON A.QQUCNT = B.QQUCNT AND A.QQJNUM  = B.QQJNUM ) WITH DATA");
    }
    CString sql;
    for (const CString& line : lines)
        sql += line + kExtractLineEnd;
    return sql;
}
