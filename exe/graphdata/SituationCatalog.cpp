#include "SituationCatalog.h"

#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "GraphQueries.h"
#include "ProgramCaches.h"
#include "TextHelpers.h"

namespace
{
std::vector<CSituationRecord> g_situations;


CString TrimmedLeft(CString text)
{
    text.TrimLeft();
    return text;
}

// ID and the texts a catalogue row fills, read by column name.
struct SituationRow
{
    const LookupRows& rows;
    size_t row;
    CString operator()(const char* column) const { return rows.Value(row, column); }
};

void FillTexts(CSituationRecord& record, const SituationRow& value)
{
    record.m_strID = value("ID");
    record.m_strName = value("NAME");
    record.m_strKVDDefined = value("KVDDEFINED");
    record.m_strProblem = value("PROBDESC");
    record.m_strResolution = value("RESOLDESC");
    record.m_strFilterDesc = value("FILTERDESC");
    record.m_strFilterDefault = value("FILTERDFT");
    record.m_strColor = value("COLOR");
    record.m_strSQL = value("SQLSTMT");
    record.m_strUserSQL = value("USRSQL").IsEmpty() ? record.m_strSQL : value("USRSQL");
    record.m_strPattern = value("PATTERN");
    record.m_strMinVRM = value("MINVRM");
    record.m_strMaxVRM = value("MAXVRM");
}

// The maker's texts begin with their own "Problem:" and "Resolution:", which the places that
// show them put in front again.
void StripMakersPrefixes(CSituationRecord& record)
{
    record.m_strProblem = TrimmedLeft(RemoveAllText(record.m_strProblem, "Problem:"));
    record.m_strResolution = TrimmedLeft(RemoveAllText(record.m_strResolution, "Resolution:"));
}

void Override(CString& stored, const CString& value)
{
    if (!value.IsEmpty())
        stored = value;
}
} // namespace

CString RemoveAllText(CString text, const CString& remove)
{
    text.Replace(remove, CString());
    return text;
}

CSituationCatalog::CSituationCatalog(int componentType, const CString& release)
    : m_iComponentType(componentType), m_strRelease(release)
{
}

BOOL CSituationCatalog::Load(IVantrelWindow* owner)
{
    // 1.
    m_mapSituations.clear();
    const CString code = GetComponentCode(m_iComponentType);
    CString releaseFilter;
    if (!m_strRelease.IsEmpty())
    {
        // The release reaches the statements only as a number.
        const CString release = CString::Formatted("%d", TextToInt(m_strRelease));
        releaseFilter = " AND MINVRM <= " + release + " AND (MAXVRM = 0 OR MAXVRM >= " + release + ") ";
    }
    // 2.
    LookupRows rows;
    if (RunGraphQuery("LOCAL_VANTREL_" + code,
                      "select * from SITUATIONS WHERE KVDDEFINED = 1 AND ID >= 1" + releaseFilter + " ORDER BY ID ",
                      1000, owner, rows))
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const SituationRow value{rows, row};
            CSituationRecord record;
            FillTexts(record, value);
            record.m_bHidden = value("HIDE") == "1";
            record.m_bUserDefined = 0;
            StripMakersPrefixes(record);
            m_mapSituations[code + record.m_strID] = record;
        }
    // 3.
    if (RunGraphQuery(kUserSituations,
                      "select * from SITUATIONS WHERE ID >= 1 AND COMPID = '" + code + "' " + releaseFilter +
                          " ORDER BY ID ",
                      1000, owner, rows))
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const SituationRow value{rows, row};
            CSituationRecord user;
            FillTexts(user, value);
            user.m_strProblem = RemoveAllText(user.m_strProblem, "  Problem:  ");
            const CString key = code + user.m_strID;
            auto found = m_mapSituations.find(key);
            if (found == m_mapSituations.end())
            {
                user.m_bUserDefined = 1;
                user.m_bHidden = value("HIDE") == "1";
                m_mapSituations[key] = user;
                continue;
            }
            CSituationRecord& stored = found->second;
            stored.m_bUserDefined = 1;
            stored.m_bHidden = value("HIDE") == "1";
            Override(stored.m_strID, user.m_strID);
            Override(stored.m_strName, user.m_strName);
            Override(stored.m_strKVDDefined, user.m_strKVDDefined);
            Override(stored.m_strProblem, user.m_strProblem);
            Override(stored.m_strResolution, user.m_strResolution);
            Override(stored.m_strFilterDesc, user.m_strFilterDesc);
            Override(stored.m_strFilterDefault, user.m_strFilterDefault);
            Override(stored.m_strColor, user.m_strColor);
            Override(stored.m_strSQL, user.m_strSQL);
            Override(stored.m_strUserSQL, value("USRSQL"));
        }
    return !m_mapSituations.empty();
}

const std::vector<CSituationRecord>& LoadSituations()
{
    if (!g_situations.empty())
        return g_situations;
    CProgramCaches::Register("Situations", &ClearSituations);
    for (const char* code : {"VK", "CS", "QX", "US"})
    {
        const bool user = CString(code) == "US";
        const CString source = user ? CString(kUserSituations) : "LOCAL_VANTREL_" + CString(code);
        LookupRows rows;
        // A NULL HIDE counts as shown.
        if (!RunGraphQuery(source, "select * from SITUATIONS WHERE COALESCE(HIDE, 0) <> 1 ORDER BY ID", 200,
                           GetAppWnd(), rows))
            continue;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const SituationRow value{rows, row};
            CSituationRecord record;
            record.m_strID = (user ? value("COMPID") : CString(code)) + value("ID");
            record.m_strName = value("NAME");
            record.m_strMinVRM = value("MINVRM");
            record.m_strMaxVRM = value("MAXVRM");
            record.m_strProblem = value("PROBDESC");
            record.m_strResolution = value("RESOLDESC");
            record.m_strColor = value("COLOR");
            record.m_strPattern = value("PATTERN");
            StripMakersPrefixes(record);
            g_situations.push_back(record);
        }
    }
    return g_situations;
}

void ClearSituations()
{
    g_situations.clear();
}
