#include "PexDataManager.h"

#include "CodeLookups.h"
#include "HostNames.h"
#include "NumberText.h"
#include "PexDataDefinition.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <atomic>

namespace
{
std::unordered_map<CString, CString>& EventNames()
{
    static std::unordered_map<CString, CString> names;
    return names;
}
bool g_bEventTableRead = false;
constexpr int kEventTableRowLimit = 1000000;
std::atomic<int> g_iEventTableReads{0};

} // namespace

CPexDataManager::CPexDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                                 int dataSourceKind, const CString& schema, BYTE asynchronous, HWND ownerFrame,
                                 CODBCConnection* connection, BYTE waitForWorker)
    : CODBCDataManager(definition, owner, initFieldDefs, dataSourceKind, schema, asynchronous, 0, ownerFrame,
                       connection, waitForWorker)
{
    if (!definition)
        return;
    m_strFileName = definition->m_strFileName;
    m_strLibraryName = definition->GetLibraryName();
    m_strMemberName = definition->GetMemberName();
    m_strSystemName = definition->m_strSystemName;
}

int CPexDataManager::EventTableReads()
{
    return g_iEventTableReads.load();
}

void CPexDataManager::ForgetEventNames()
{
    EventNames().clear();
    g_bEventTableRead = false;
}

CPexDataManager::ColumnTip& CPexDataManager::TipOf(int column)
{
    static ColumnTip kNone;
    const std::vector<ColumnInfo>& columns = GetColumns();
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return kNone;
    if (m_vecColumnTips.size() != columns.size())
        m_vecColumnTips.assign(columns.size(), ColumnTip());
    ColumnTip& tip = m_vecColumnTips[static_cast<size_t>(column)];
    const CString& resultName = columns[static_cast<size_t>(column)].m_strName;
    if (tip.resultName != resultName || tip.name.IsEmpty())
    {
        tip.resultName = resultName;
        tip.texts.clear();
        tip.name = resultName;
        tip.name.Trim();
        tip.name.MakeUpper();
        const CString caption = GetColumnCaption(column, FALSE);
        tip.nanoseconds = caption.GetLength() >= 4 && caption.Right(4) == "(ns)";
    }
    return tip;
}

CString CPexDataManager::FormatValue(int column, const CString& value, long row)
{
    ColumnTip& tip = TipOf(column);
    if (tip.nanoseconds)
        return CString::Formatted("%.3f", static_cast<double>(TextToInt64(value)) * 0.000001) + " milliseconds";
    if (auto found = tip.texts.find(value); found != tip.texts.end())
        return found->second;
    const CString& name = tip.name;
    CString text;
    if (name == "PGMNAM" || name == "QRYPROGRAM" || name == "PGM")
        text = LookupProgramDescription(CString(value).Trim(), GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, TRUE));
    else if (name == "MICPXNM")
        text = GetMIComplexInstructionName(value);
    else if (name == "OPRLCLRMT")
    {
        const CString code = CString(value).Trim();
        if (code == "RDAL" || code == "DQRL")
            text = "Receive Local";
        else if (code == "CDAL")
            text = "Change Local";
        else if (code == "DQSL")
            text = "Send Local";
    }
    else if (name == "EVENT")
    {
        const CString event = GetEventName(value);
        if (!event.IsEmpty())
            text = value + "/" + event;
    }
    else
        // Columns without a tip of their own (a column out of range among them) keep nothing.
        return CODBCDataManager::FormatValue(column, value, row);
    return tip.texts[value] = text.Trim();
}

CString CPexDataManager::GetMIComplexInstructionName(const CString& given)
{
    CString value = given;
    value.TrimRight();
    if (value.IsEmpty())
        return CString();
    const CString library = m_strLibraryName;
    const CString member = m_strMemberName;
    CPexDataDefinition definition(m_strSystemName, library, member);
    definition.SetCollectionAndLibrary(member, library);
    definition.SetSQL("select QCPLNM FROM QTEMP/QAYPEMICPX_" + library + "_" + member + " WHERE LEFT(QCPSNM, " +
                      CString::Formatted("%d", value.GetLength()) + ") = " + SqlLiteral(value));
    CODBCDataManager lookup(&definition, GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, TRUE), FALSE, 0, CString(), FALSE, TRUE,
                            nullptr, nullptr, FALSE);
    CString name;
    // Names that are no host names cannot name an alias: no statement runs.
    if (IsValidObjectName(library, false) && IsValidObjectName(member, false) &&
        lookup.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && lookup.GetRecordCount() > 0)
    {
        lookup.MoveFirstRow();
        lookup.GetFieldValue("QCPLNM", name);
        name.TrimRight();
    }
    lookup.CloseCursor();
    return name;
}

CString CPexDataManager::GetEventName(const CString& given)
{
    CString value = given;
    value.TrimRight();
    const int dash = value.Find('-');
    if (value.IsEmpty() || dash < 0)
        return CString();
    CString type = value.Left(dash);
    CString subtype = value.Mid(dash + 1);
    const CString key = TrimUpper(type) + "-" + TrimUpper(subtype);
    std::unordered_map<CString, CString>& names = EventNames();
    if (auto found = names.find(key); found != names.end())
        return found->second;
    names[key] = CString();
    // The whole table is read once a process; a key it lacks stays known as nameless.
    if (g_bEventTableRead)
        return CString();
    ++g_iEventTableReads;
    // The trace component's local database; the whole table, whatever its size.
    LookupRows rows;
    if (RunLookupQueryOnDataManager("LOCAL_VANTREL_GV", "select QEVTY, QEVSTY, QEVSN, QEVSSN, QEVSLN FROM QAYPEEVENT",
                                    {}, kEventTableRowLimit, GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, TRUE), rows))
    {
        g_bEventTableRead = true;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString eventType = rows.Value(row, "QEVTY");
            CString eventSubtype = rows.Value(row, "QEVSTY");
            names[TrimUpper(eventType) + "-" + TrimUpper(eventSubtype)] =
                CString(rows.Value(row, "QEVSN")).TrimRight() + " " + CString(rows.Value(row, "QEVSLN")).TrimRight() +
                " - " + CString(rows.Value(row, "QEVSSN")).TrimRight();
        }
    }
    return names[key];
}
