#include "ReportSqlWrappers.h"

#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QRegularExpression>

namespace
{
const CString kMarker = "GUI_FILTER ";
const CString kEndWith = "--ENDWITH";
const CString kEndWithLine = "\r\n--ENDWITH\r\n";

using reporttext::Upper;

int Last(const CString& text, const CString& find)
{
    return ReverseFindString(text, find);
}

void Append(CString& s, const CString& prefix, const CString& text)
{
    if (!text.IsEmpty())
        s += prefix + text;
}

// The text cut before its last ORDER BY (searched upper-cased), then before its last
// FETCH FIRST (exact case).
CString CutOuterClauses(CString text)
{
    const int order = Last(Upper(text), "ORDER BY");
    if (order >= 0)
        text = text.Left(order);
    const int fetch = Last(text, "FETCH FIRST");
    if (fetch >= 0)
        text = text.Left(fetch);
    return text;
}
// An ORDER BY for outside the wrapped statement: its columns without their table
// qualifiers, which the wrapper's GUI_FILTER does not know.
CString WithoutQualifiers(const CString& order)
{
    static const QRegularExpression qualifier(QStringLiteral("\\b[A-Za-z_#$@][A-Za-z0-9_#$@]*\\.(?=[A-Za-z_#$@\"])"));
    QString text = order.Q();
    text.remove(qualifier);
    return CString(text);
}
} // namespace

void CReportSqlWrappers::ApplyFilterAndSort(CVantrelQueryDefinition& d, bool useAlternateFieldList)
{
    // 1. to 4.
    CString s = d.m_strSQL;
    s.TrimRight();
    if (s.IsEmpty())
        return;
    const bool semicolon = s.Right(1) == ";";
    if (semicolon)
        s = s.Left(s.GetLength() - 1);
    CString u = Upper(s);
    u.Replace("\t", " ");
    const CString w = d.BuildWhereText();
    const CString o = d.BuildOrderByText();
    const int g = u.Find(kMarker);
    const int a = u.Find("ORDERED AS");
    const int e = u.Find(kEndWith);
    const int f = Last(u, "FETCH FIRST");
    const CString fetch = f >= 0 ? s.Mid(f) : CString();
    const CString m = s.Find(kEndWithLine) >= 0 ? kEndWith : kEndWithLine;

    if (e >= 0 && a >= 0)
    {
        // 5. The leading part sorts: its sort is replaced in place.
        const int p = Last(u.Left(e), "ORDER BY ");
        const int q = p >= 0 ? s.Find(')', p) : -1;
        if (p >= 0 && q >= 0)
        {
            const CString old = s.Mid(p, q - p);
            CString head = s.Left(e);
            const CString tail = s.Mid(e + 9);
            ReplaceText(head, old, "ORDER BY " + o);
            s = head + m + tail;
        }
    }
    else
    {
        // 6. The outer sort.
        int ob = Last(u, "ORDER BY ");
        if (ob >= 0)
            --ob;
        if (e >= 0 && ob < e)
            ob = -1;
        CString q;
        if (!o.IsEmpty())
            q = "ORDER BY " + o;
        else if (ob != -1)
        {
            if (ob > g)
                q = f > ob ? s.Mid(ob, f - ob) : s.Mid(ob);
            else if (f > ob)
                q = s.Mid(ob, f - ob);
        }
        const CString sel = useAlternateFieldList ? CString("<<ALTFIELDLIST>>") : CString("*");
        // 7. Rebuilding.
        if (e > 0)
        {
            const CString head = s.Left(e);
            CString tail = s.Mid(e + 9);
            const int gg = Last(Upper(tail), kMarker);
            if (gg >= 0 && !useAlternateFieldList)
                s = head + m + tail.Left(gg + 11);
            else
                s = head + kEndWithLine + "SELECT " + sel + " FROM (" + CutOuterClauses(tail) + ") " + kMarker;
        }
        else if (g >= 0 && !useAlternateFieldList)
            s = s.Left(g) + kMarker;
        else if (w.IsEmpty() && !useAlternateFieldList)
        {
            if (ob != -1)
                s = s.Left(ob);
            else if (f != -1)
                s = s.Left(f);
            // The cut clauses come back after one blank each, so repeated runs add none.
            s.TrimRight();
        }
        else
        {
            const CString inner = ob != -1 ? s.Left(ob) : f != -1 ? s.Left(f) : s;
            s = "SELECT " + sel + " FROM (" + inner + ") " + kMarker;
        }
        // 8.
        q.Trim();
        Append(s, "WHERE ", w);
        Append(s, " ", q);
        Append(s, " ", fetch);
    }
    // 9.
    if (semicolon)
        s += ";";
    d.SetSQL(s);
}

BOOL CReportSqlWrappers::WrapFilterSQL(CVantrelQueryDefinition& d)
{
    if (d.m_strFieldList.IsEmpty())
        d.SetFieldList("*");
    CString s = d.m_strSQL;
    const CString u = Upper(s);
    const CString w = d.BuildWhereText();
    const int e = u.Find(kEndWith);
    const int g = u.Find(kMarker);
    const int o = Last(u, "ORDER BY");
    const int ff = Last(u, "FETCH FIRST");
    const CString order = o >= 0 && o > g ? (ff > o ? s.Mid(o, ff - o) : s.Mid(o)) : CString();
    // A FETCH FIRST after the marker goes back at the end, as the requery's rewrite keeps it.
    const CString fetch = ff >= 0 && ff > g && g >= 0 ? s.Mid(ff) : CString();
    if (e >= 0)
    {
        const int fp = u.Find("FROM ", e);
        const CString from = fp < 0 ? CString() : g >= 0 && g > fp ? s.Mid(fp, g - fp) : s.Mid(fp);
        s = s.Left(e) + "\r\n" + kEndWith + "\r\n" + "SELECT " + d.m_strFieldList + " " + from;
    }
    else
    {
        const int t = u.Find("SELECT");
        if (t >= 0)
        {
            const int fp = u.Find("FROM ", t + 1);
            const CString from = fp < 0 ? CString() : g >= 0 && g > fp ? s.Mid(fp, g - fp) : s.Mid(fp);
            s = s.Left(t) + "\r\n" + "SELECT " + d.m_strFieldList + " " + from;
        }
    }
    s += " " + kMarker;
    if (!w.IsEmpty())
    {
        s += " WHERE " + w + " \r\n";
        d.RecoverFilterCriteria();
    }
    s += order;
    if (!fetch.IsEmpty())
        s += " " + fetch;
    d.m_iNumberOfRows = 0;
    d.m_iSQLErrorPosition = -1;
    d.m_strSQLErrorText.Empty();
    d.m_strOriginalSQL = d.m_strParameterizedSQL = s;
    d.SetSQL(s);
    d.ParameterizeSQL();
    d.ResolveLibraries(0, nullptr);
    d.RecoverFilterCriteria();
    return TRUE;
}

void CReportSqlWrappers::ResetFilterSQL(CVantrelQueryDefinition& d)
{
    if (d.m_strOriginalSQL.Find(kMarker) < 0)
        return;
    d.m_strSQL = d.m_strOriginalSQL;
    d.ClearFieldDefs();
    d.m_mapFieldDefs.clear();
    d.ClearFilters();
    d.SetFieldList("*");
    WrapFilterSQL(d);
}

CString CReportSqlWrappers::WrapRelativeRecordNumbers(CVantrelQueryDefinition& d, const CString& sql, bool appendFetch,
                                                      bool useRRN, bool useRowNumber)
{
    CString sel = "*";
    const CString w = d.BuildWhereText();
    const int g = sql.Find(kMarker);
    if (g < 0 && w.IsEmpty() && ((!useRRN && !useRowNumber) || sql.Find("AS RELRECNBR") >= 0))
        return sql;
    const CString u = Upper(sql);
    const int e = sql.Find(kEndWith);
    const int wh = Last(u, "WHERE");
    const int o = Last(u, "ORDER BY");
    int f = Last(u, "FETCH FIRST");
    if (e >= 0 && f < e)
        f = -1;
    const CString fetch = f >= 0 ? sql.Mid(f) : CString();
    CString order;
    if (o >= 0 && useRRN)
    {
        order = " ORDER BY RELRECNBR ASC";
        sel = " RRN(GUI_FILTER) AS RELRECNBR, GUI_FILTER.* ";
    }
    else if (o >= 0)
    {
        order = WithoutQualifiers(f > o ? sql.Mid(o, f - o) : sql.Mid(o));
        if (useRowNumber)
            sel = " ROW_NUMBER() OVER(" + order + ") AS RELRECNBR, GUI_FILTER.* ";
    }
    else if (useRRN)
        sel = " RRN(GUI_FILTER) AS RELRECNBR, GUI_FILTER.* ";
    else if (useRowNumber)
        sel = " ROW_NUMBER() OVER() AS RELRECNBR, GUI_FILTER.* ";

    // Rule C: an already wrapped statement loses its outer part.
    auto cut = [&]() -> CString
    {
        if (wh >= 0 && wh > g)
            return sql.Left(wh);
        if (o >= 0 && o > g)
            return sql.Left(o);
        if (f >= 0)
            return sql.Left(f);
        return sql;
    };
    CString s;
    if (e > 0)
    {
        const CString head = sql.Left(e);
        const CString inner = sql.Mid(e + 9);
        if (Upper(inner).Find(kMarker) < 0)
            s = head + kEndWithLine + "SELECT " + sel + " FROM(" + CutOuterClauses(inner) + ") " + kMarker;
        else
            s = cut();
    }
    else if (g < 0)
        s = "SELECT " + sel + " FROM (" + (f >= 0 ? sql.Left(f) : sql) + ") GUI_FILTER ";
    else
        s = cut();
    Append(s, "WHERE ", w);
    Append(s, " ", order);
    if (appendFetch)
        Append(s, " ", fetch);
    return s;
}

BOOL CReportSqlWrappers::BuildTableSQL(CVantrelQueryDefinition& d)
{
    CString file = d.m_strFileName;
    file.MakeUpper();
    CString s = "SELECT * FROM <<LIBNAME>>" + d.m_strNamingSeparator + file;
    if (!d.m_strSingleTableOrderBy.IsEmpty())
        s += " ORDER BY " + d.m_strSingleTableOrderBy;
    d.m_strParameterizedSQL = s;
    d.SetSQL(s);
    return TRUE;
}
