#include "FolderVorskFlags.h"

#include <map>

namespace
{
const std::map<CString, const char*>& Legend()
{
    static const std::map<CString, const char*> legend = {
        {"SUM", "SUM - Collection summary"},
        {"SIT", "SIT - Situational analysis"},
        {"TXN", "TXN - Long transactions"},
        {"PC", "PC - Plan cache snapshot link"},
        {"Q7STK", "Q7STK - Call stack summary with Q7 data"},
        {"STK", "STK - Call stack summary"},
        {"WLC", "WLC - Workload capping"},
        {"QRO", "QRO - QRO hash"},
        {"AGP", "AGP - Activation groups"},
        {"Q7", "Q7 - Q7 JVMs, call stacks, thread info"},
        {"JVM", "JVM - Q7 JVMs"},
        {"JVS", "JVS - Q7 call stacks"},
        {"JVT", "JVT - Q7 thread info"},
        {"SQLA", "SQLA - SQL statements, open cursors lists, prepared statement arrays"},
        {"SQL", "SQL - SQL statements"},
        {"SQLO", "SQLO - SQL open cursor lists"},
        {"SQLP", "SQLP - SQL prepared statement arrays"},
        {"SKTC", "SKTC - Sockets/comunications"},
        {"CHS", "CHS - Holder chase"},
        {"IS", "IS - Interval summary"},
        {"ID", "ID - Interval details"},
        {"CW", "CW - Clients + Workers "},
        {"PBR", "PBR - Pre-built rankings"},
        {"ISUMJ", "ISUMJ - Interval summary join"},
    };
    return legend;
}

// Files whose missing data the warnings name, in their order.
constexpr struct
{
    int position;
    const char* line;
} kFileWarnings[] = {
    {10, "QAPYVKINTI - Most graphs and reports - CRITICAL FILE"},
    {9, "QAPYVKTDE - Job statistics - CRITICAL FILE"},
    {11, "QAPYVKPRC - Job statistics - CRITICAL FILE"},
    {12, "QAPYVKSTS - Wait buckets (idle) statistics - CRITICAL FILE"},
    {13, "QAPYVKSYS - CPU utilization - CRITICAL FILE"},
    {14, "QAPYVKBKT - Wait bucket info - CRITICAL FILE"},
    {35, "QAPYVKPROC - call stacks"},
    {37, "QAPYVKSTK - call stacks"},
    {26, "QAPYVKSQL - SQL statements"},
    {27, "QAPYVKSQLO - SQL open cursor lists"},
    {28, "QAPYVKSQLP - SQL prepared statement arrays"},
    {29, "QAPYVKSQLH - SQL host variables"},
    {30, "QAPYVKAIGP - Activation groups"},
    {31, "QAPYVKAIHP - Activation group heap info"},
    {32, "QAPYVKAIPA - Program activation info"},
    {8, "QAPYVKIJVM - Q7 JVMs"},
    {33, "QAPYVKIJVS - Q7 JVM call stacks"},
    {34, "QAPYVKIJVT - Q7 JVM threads"},
};

// Versions added by one position each, in the clause's order after the SQL group.
constexpr struct
{
    int position;
    const char* version;
} kLaterVersions[] = {{7, ", 15"}, {17, ", 29"}, {18, ", 30"}, {22, ", 31"}, {23, ", 32"}, {24, ", 33"}};
constexpr struct
{
    int position;
    const char* version;
} kLastVersions[] = {{38, ", 42"}, {39, ", 44"}, {40, ", 46"}, {41, ", 47"}, {42, ", 48"}, {43, ", 50"}, {44, ", 51"}};
} // namespace

void CFolderVorskFlags::SetFlags(const CString& flags, const CString& release, const CString& collection)
{
    CFolderCollectionFlags::SetFlags(flags, release, collection);
    for (int i = 0; i < kPositions; ++i)
        m_bFlag[i] = IsFlagSet(i);
    m_bSanitized = m_bFlag[20] ? TRUE : FALSE;
    m_bSummarized = m_bFlag[0] && m_bFlag[1] && m_bFlag[2] && m_bFlag[3] && m_bFlag[44];
    m_bReady = TRUE;
    for (int i = 9; i <= 14; ++i)
        if (!m_bFlag[i])
            m_bReady = FALSE;
    GetStatusText();
}

CString CFolderVorskFlags::GetReportVersions()
{
    const bool* f = m_bFlag;
    CString clause;
    if (m_bSummarized)
        clause = CString(" AND (SQRYVER IS NULL OR SQRYVER IN(1, 3, 99") + (f[19] ? ", 21" : ", 49") +
                 (f[3] ? ", 23" : "") + (f[21] ? ", 24" : ", 25");
    else
        clause = CString(" AND (SQRYVER IS NULL OR SQRYVER IN(0, 3, 99") + (f[21] ? ", 26" : ", 27");
    const std::pair<int, const char*> early[] = {{8, ", 5"},   {34, ", 45"}, {6, ", 14"},
                                                 {15, ", 18"}, {16, ", 20"}, {21, ", 28"}};
    for (const auto& [position, version] : early)
        if (f[position])
            clause += version;
    if (f[26])
        clause += CString(", 43") + (f[25] ? ", 38" : ", 37");
    for (const auto& [position, version] : {std::pair{27, ", 39"}, std::pair{28, ", 40"}, std::pair{29, ", 41"}})
        if (f[position])
            clause += version;
    clause += f[25] ? ", 35" : ", 36";
    for (const auto& later : kLaterVersions)
        if (f[later.position])
            clause += later.version;
    if (f[7] || f[22])
        clause += ", 34";
    for (const auto& last : kLastVersions)
        if (f[last.position])
            clause += last.version;
    if (!m_strExtraReportVersions.IsEmpty())
        clause += ", " + m_strExtraReportVersions;
    return clause + ")) ";
}

CString CFolderVorskFlags::GetStatusText()
{
    m_strMissingFiles.Empty();
    const std::pair<int, const char*> critical[] = {{10, "INTI, "}, {9, "TDE, "},  {11, "PRC, "},
                                                    {12, "STS, "},  {13, "SYS, "}, {14, "BKT, "}};
    for (const auto& [position, code] : critical)
        if (!m_bFlag[position])
            m_strMissingFiles += code;
    if (m_bReady)
        for (const auto& [position, code] : {std::pair{26, "SQL, "}, std::pair{35, "PROC, "}, std::pair{37, "STK, "}})
            if (!m_bFlag[position])
                m_strMissingFiles += code;
    return CFolderCollectionFlags::GetStatusText();
}

CString CFolderVorskFlags::GetStatusExplanation()
{
    CString text = CFolderCollectionFlags::GetStatusExplanation();
    CString lines;
    for (const auto& warning : kFileWarnings)
        if (!m_bFlag[warning.position])
            lines += CString(warning.line) + "\n";
    if (text.IsEmpty() && !lines.IsEmpty())
        text = "The optional files listed below are missing or empty and related graphs/reports will not appear.\n";
    return text + lines;
}

std::vector<const char*> CFolderVorskFlags::AppliedLetters(bool legendOrder) const
{
    const bool* f = m_bFlag;
    std::vector<const char*> letters;
    auto add = [&letters](bool applies, const char* letter)
    {
        if (applies)
            letters.push_back(letter);
    };
    add(f[0] && f[1] && f[2], "SUM");
    add(f[3], "SIT");
    add(f[6], "TXN");
    add(f[38], "PC");
    add(f[39], "Q7STK");
    add(!f[39] && (f[17] || f[7]), "STK");
    add(f[21], "WLC");
    add(f[25], "QRO");
    add(f[30], "AGP");
    add(f[8] && f[33] && f[34], "Q7");
    add(f[8] && !(f[33] && f[34]), "JVM");
    add(f[33] && !(f[8] && f[34]), "JVS");
    add(f[34] && !(f[8] && f[33]), "JVT");
    add(f[26] && f[27] && f[28], "SQLA");
    add(f[26] && !(f[27] && f[28]), "SQL");
    add(f[27] && !(f[26] && f[28]), "SQLO");
    add(f[28] && !(f[26] && f[27]), "SQLP");
    add(f[16], "SKTC");
    add(f[40], "CHS");
    add(f[41], "IS");
    add(f[42], "ID");
    add(legendOrder && f[19], "CW");
    add(f[43], "PBR");
    add(f[44], "ISUMJ");
    add(!legendOrder && f[19], "CW");
    return letters;
}

CString CFolderVorskFlags::GetAnalysesRun()
{
    CString text;
    for (const char* letter : AppliedLetters(false))
        text += CString(letter) + ", ";
    if (text.Right(2) == ", ")
        text = text.Left(text.GetLength() - 2);
    return text;
}

CString CFolderVorskFlags::GetAnalysesDescription()
{
    CString text = CFolderCollectionFlags::GetAnalysesDescription();
    for (const char* letter : AppliedLetters(true))
        text += CString(Legend().at(letter)) + "\n";
    return text;
}
