#include "DiskResponseMapping.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <map>
#include <memory>

namespace
{
std::map<CString, std::unique_ptr<CDiskResponseMapping>> g_mappings;

const double kCoarseDefaults[] = {1, 16, 64, 256, 1024};
const double kFineDefaults[] = {15, 250, 1000, 4000, 8000, 16000, 64000, 256000, 500000, 1024000};

// The value and its unit; microseconds of 1000 and more become milliseconds and, the
// other way, milliseconds below 1 microseconds.
CString Scaled(double value, bool microseconds, CString& unit)
{
    unit = microseconds ? " us" : " ms";
    if (microseconds && value >= 1000)
    {
        value /= 1000;
        unit = " ms";
    }
    else if (!microseconds && value < 1)
    {
        value *= 1000;
        unit = " us";
    }
    return FormatDouble(value, 3);
}

// ">" x unit " - " y unit, the first unit left out when both are the same.
CString Range(double x, double y, bool microseconds)
{
    CString xUnit;
    CString yUnit;
    const CString xText = Scaled(x, microseconds, xUnit);
    const CString yText = Scaled(y, microseconds, yUnit);
    return ">" + xText + (xUnit == yUnit ? CString() : xUnit) + " - " + yText + yUnit;
}

CString Bound(const char* lead, double value, bool microseconds)
{
    CString unit;
    const CString text = Scaled(value, microseconds, unit);
    return lead + text + unit;
}
} // namespace

CString CDiskResponseMapping::BuildStatement(const CString& code, const CString& library, const CString& collection)
{
    if (code == "GV")
        return "SELECT * FROM " + library + "/PEXPDIODBKT_" + collection;
    if (code != "CS")
        return CString();
    if (library.CompareNoCase(collection) != 0)
    {
        static const char* const pairs[][2] = {{"B1", "G3"}, {"B2", "G6"}, {"B3", "G7"}, {"B4", "G8"}, {"B5", "GA"},
                                               {"G1", "G1"}, {"G2", "G2"}, {"G3", "G3"}, {"G4", "G4"}, {"G5", "G5"},
                                               {"G6", "G6"}, {"G7", "G7"}, {"G8", "G8"}, {"G9", "G9"}, {"GA", "GA"}};
        CString sql = "SELECT " + SqlLiteral(collection) + " AS DKEY, ";
        for (const auto& pair : pairs)
        {
            sql += CString("(SELECT HEXTOBINT('00000000' CONCAT CHAR(HEX(GDES)))  FROM "
                           "QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>> where GKEY = '") +
                   pair[1] + "') AS " + pair[0] + (CString(pair[0]) == "GA" ? " " : ", ");
        }
        return sql + "FROM QTEMP/QAPMCONF_<<LIBNAME>>_<<MBRNAME>> A where GKEY = 'B1'";
    }
    CString sql = "WITH BKTD AS (SELECT * FROM " + library + "/QAPMHBKTD)\r\n--ENDWITH\r\nSELECT " +
                  SqlLiteral(library) + " AS DKEY, 1 AS B1, 16 AS B2, 64 AS B3, 256 AS B4, 1024 AS B5, ";
    for (int n = 1; n <= 9; ++n)
        sql += CString::Formatted("(SELECT BKTVALU FROM BKTD WHERE BKTTYPE = 'RT' AND BKTNBR = %d) AS G%d, ", n, n);
    return sql + "(SELECT BKTVALU FROM BKTD WHERE BKTTYPE = 'RT' AND BKTNBR = 10) AS GA  FROM SYSKVD/SYSDUMMY1";
}

void CDiskResponseMapping::MakeLabels(const CString& code)
{
    m_vecCoarseLabels.clear();
    m_vecFineLabels.clear();
    if (m_vecCoarseBounds.size() != 5 || m_vecFineBounds.size() != 10)
        return;
    const bool csUnits = code == "CS";
    for (size_t i = 0; i < 4; ++i)
    {
        if (i == 0)
            m_vecCoarseLabels.push_back(Bound("<= ", m_vecCoarseBounds[0], csUnits));
        m_vecCoarseLabels.push_back(Range(m_vecCoarseBounds[i], m_vecCoarseBounds[i + 1], csUnits));
        if (i == 3)
            m_vecCoarseLabels.push_back(Bound(">", m_vecCoarseBounds[4], csUnits));
    }
    for (size_t i = 0; i < 9; ++i)
    {
        if (i == 0)
            m_vecFineLabels.push_back(Bound("< ", m_vecFineBounds[0], true));
        m_vecFineLabels.push_back(Range(m_vecFineBounds[i], m_vecFineBounds[i + 1], true));
        if (i == 8)
            m_vecFineLabels.push_back(Bound(">", m_vecFineBounds[9], true));
    }
}

const CDiskResponseMapping* CDiskResponseMapping::GetDiskResponseMapping(const CString& system, const CString& code,
                                                                         const CString& library,
                                                                         const CString& collection,
                                                                         IVantrelWindow* owner)
{
    CString key = system + "_" + code + "_" + library + "_" + collection;
    key.MakeUpper();
    auto cached = g_mappings.find(key);
    if (cached != g_mappings.end())
        return cached->second.get();
    auto mapping = std::make_unique<CDiskResponseMapping>();
    mapping->m_vecCoarseBounds.assign(std::begin(kCoarseDefaults), std::end(kCoarseDefaults));
    mapping->m_vecFineBounds.assign(std::begin(kFineDefaults), std::end(kFineDefaults));
    const CString sql = BuildStatement(code, library, collection);
    if (!sql.IsEmpty())
    {
        const CString file = code == "GV"                             ? CString()
                             : library.CompareNoCase(collection) == 0 ? "QAPMHBKTD"
                                                                      : "QAPMCONF";
        CVantrelQueryDefinition definition(system, library, file, collection);
        definition.m_iComponentType = GetComponentType(code);
        definition.m_strLibraryName = definition.m_strCollectionLib = library;
        definition.m_strMemberName = definition.m_strCollectionName = collection;
        definition.SetSQL(sql);
        definition.PrepareDefinition();
        CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) || manager.m_mapRowCache.empty())
        {
            VANTREL_LOG("Error: GetDiskResponseMapping() failed! " + manager.GetLastErrorText(), LOG_ERROR,
                        "GetDiskResponseMapping");
            return nullptr;
        }
        manager.MoveFirstRow();
        mapping->m_vecCoarseBounds.clear();
        mapping->m_vecFineBounds.clear();
        for (int n = 0; n <= 10; ++n)
        {
            const CString digit = n == 10 ? CString("A") : CString::Formatted("%d", n);
            CString coarse;
            CString fine;
            manager.GetFieldValue("B" + digit, coarse);
            manager.GetFieldValue("G" + digit, fine);
            coarse.Trim();
            fine.Trim();
            if (!coarse.IsEmpty())
                mapping->m_vecCoarseBounds.push_back(TextToDouble(coarse));
            if (!fine.IsEmpty())
                mapping->m_vecFineBounds.push_back(TextToDouble(fine));
        }
    }
    mapping->MakeLabels(code);
    const CDiskResponseMapping* result = mapping.get();
    g_mappings[key] = std::move(mapping);
    return result;
}

void CDiskResponseMapping::ClearCache()
{
    g_mappings.clear();
}
