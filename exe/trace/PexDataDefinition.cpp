#include "PexDataDefinition.h"

#include "CMenu.h"
#include "PathTemplates.h"
#include "PexCollection.h"
#include "PreferenceDefaults.h"
#include "TextHelpers.h"
#include "TraceResourceIds.h"
#include "TraceSheetMakers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"

IMPLEMENT_DYNCREATE(CPexDataDefinition, CVantrelQueryDefinition)

namespace
{
const char* const kTaskSwitchGraph = "Taskswitch events for <<OBJTYPE>> <<OBJDESC>>";
} // namespace

CPexDataDefinition::CPexDataDefinition()
{
    Initialise();
}

CPexDataDefinition::CPexDataDefinition(IVantrelWindow* owner) : CVantrelQueryDefinition(owner)
{
    Initialise();
}

CPexDataDefinition::CPexDataDefinition(const CString& system, const CString& library, const CString& collection)
    : CVantrelQueryDefinition(system, library, CString(), collection)
{
    Initialise();
}

CPexDataDefinition::CPexDataDefinition(const CVantrelQueryDefinition& other)
    : CVantrelQueryDefinition(const_cast<CVantrelQueryDefinition*>(&other))
{
    Initialise();
    if (!other.IsValid())
        return;
    if (const auto* trace = dynamic_cast<const CPexDataDefinition*>(&other))
    {
        m_colData = trace->m_colData;
        m_strQRECN = trace->m_strQRECN;
        m_bCallStackAvailable = trace->m_bCallStackAvailable;
    }
}

CPexDataDefinition::~CPexDataDefinition() = default;

void CPexDataDefinition::Initialise()
{
    m_iComponentType = kComponentType;
}

CPexDataDefinition* CPexDataDefinition::Clone() const
{
    return new CPexDataDefinition(static_cast<const CVantrelQueryDefinition&>(*this));
}

void CPexDataDefinition::CopyFrom(CVantrelQueryDefinition* other)
{
    if (!other)
        return;
    if (auto* trace = dynamic_cast<CPexDataDefinition*>(other))
        m_colData = trace->m_colData;
    CVantrelQueryDefinition::CopyDefinition(other);
}

CPexCollection& CPexDataDefinition::Collection()
{
    if (!m_collection)
        m_collection = std::make_unique<CPexCollection>(nullptr, CString(), CString(), CString());
    return *m_collection;
}

void CPexDataDefinition::SetCollectionData(const CPexColData& record)
{
    m_colData = record;
    m_strSystemName = record.m_strSystemName;
    m_strLibraryName = record.m_strLibraryName;
    m_strCollectionName = record.m_strCollectionName;
    if (!record.m_strCollectionVRM.IsEmpty())
    {
        SetReportOSVRM(record.m_strCollectionVRM);
        SetReportCreatedOnVRM(record.m_strCollectionVRM);
    }
}

int CPexDataDefinition::DisplayCollectionProperties(IVantrelWindow* owner)
{
    CPexCollection& collection = Collection();
    collection.SetFromColData(m_colData);
    return collection.DisplayProperties(owner);
}

BOOL CPexDataDefinition::PrepareDefinition()
{
    if (!m_strSQL.IsEmpty())
    {
        // The event type and subtype come from the graph's rows: only numbers enter the statement.
        if (!m_strQTITY.IsEmpty() && IsNumericText(m_strQTITY))
        {
            SetParameter("<<QTITY_SELECTION>>", " QTITY = " + m_strQTITY, 0);
            SetParameter("<<QTITY>>", m_strQTITY, 0);
        }
        if (!m_strQTISTY.IsEmpty() && IsNumericText(m_strQTISTY))
        {
            SetParameter("<<QTISTY_SELECTION>>", " QTISTY = " + m_strQTISTY, 0);
            SetParameter("<<QTISTY>>", m_strQTISTY, 0);
        }
        if (!CVantrelQueryDefinition::PrepareDefinition())
            return FALSE;
        if (!SetASPSelection("<<QDDASP>>"))
            return FALSE;
        SetParameter("<<PERM_OR_TEMP>>", "'P', 'T'", 0);
        SetParameter("<<SHOW_ALL_OBJECTS>>", "1", 0);
        SetParameter("<<MINQTITIMN>>", "0", 0);
        SetParameter("<<MAXQTITIMN>>", CString(QChar('9'), 36), 0);
        SetParameter("<<IOTYPEFILTER>>", "'FT', 'RS', 'WS', 'PO', 'RA', 'WA'", 0);
        if (m_pGraphDefinition && !m_pGraphDefinition->m_vecXFields.empty())
            m_pGraphDefinition->SetXAxisTitle(m_pGraphDefinition->m_vecXFields.front().m_strDesc);
    }
    CString format =
        CVantrelPreferences::GetString("JobTitleFormat2", GetTitleFormat(PreferenceDefaults::kJobTitleFormat));
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 1)
        format.Replace("<system>", "");
    m_strDescription = FormatTitle(format, nullptr);
    if (m_pGraphDefinition && m_pGraphDefinition->m_strGraphDesc == kTaskSwitchGraph && m_iJobGroupType == 0)
    {
        m_pGraphDefinition->m_strY2ScaleMin.Empty();
        m_pGraphDefinition->m_strY2ScaleMax.Empty();
        if (m_pGraphDefinition->m_vecY2Fields.size() == 1)
        {
            CGraphField field = m_pGraphDefinition->m_vecY2Fields.front();
            field.m_strName = "RAW_CPU_USECS";
            field.m_strDesc = "Raw CPU (us)";
            m_pGraphDefinition->m_vecY2Fields.front() = field;
            m_pGraphDefinition->m_strY2Title = "Raw CPU (us)";
        }
    }
    return TRUE;
}

CString CPexDataDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    CString title = CVantrelQueryDefinition::FormatTitle(format, manager);
    if (!m_strQTITY.IsEmpty())
        title.Replace("<<QTITY>>", m_strQTITY);
    if (!m_strQTISTY.IsEmpty())
        title.Replace("<<QTISTY>>", m_strQTISTY);
    const CString asp = GetParameterValue("<<QDDASP>>");
    if (!asp.IsEmpty())
        title.Replace("<<QDDASP>>", asp);
    return title;
}

int CPexDataDefinition::PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                                           const std::vector<int>* rows, bool menuFlag)
{
    if (manager && rows && !rows->empty())
    {
        const long row = rows->front();
        CString stackRecord;
        manager->GetFieldValue("IAD_QRECN", stackRecord, row);
        CString record;
        if (manager->GetFieldValue("QRECN", record, row))
            m_strQRECN = record;
        stackRecord.Trim();
        if (stackRecord.IsEmpty() && TextToInt64(m_strQRECN.Trim()) > 0)
            m_bCallStackAvailable = TRUE;
        else if (!stackRecord.IsEmpty() && TextToInt64(stackRecord) > 0)
        {
            m_bCallStackAvailable = TRUE;
            m_strQRECN = stackRecord;
        }
    }
    return CVantrelQueryDefinition::PrepareContextMenu(menu, list, listFlag, manager, rows, menuFlag);
}

void CPexDataDefinition::BuildDrillDownMenu(HMENU menu, CVirtualDataManager* manager)
{
    CMenu* target = CMenu::FromHandle(menu);
    if (!target)
        return;
    int position = 0;
    BuildReportMenu(menu, manager, position);
    m_ReportRecord.m_strTitle.Empty();
    if (m_bCallStackAvailable && (m_iJobGroupType == 0 || m_iJobGroupType == 1) && manager &&
        manager->FindColumn("QRECN") >= 0)
        target->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, ID_PEX_DISPLAY_CALL_STACK,
                           "Display call stack");
}

void CPexDataDefinition::BuildPropertiesMenu(HMENU parent, BOOL sqlOnly)
{
    CMenu popup;
    popup.CreatePopupMenu();
    auto add = [&popup](UINT id, const char* text) { popup.AppendMenu(MF_STRING, id, text); };
    if (!sqlOnly)
        add(ID_PEX_PROPERTIES_QUICK_VIEW, m_bGraphMode ? "Quick View" : "Record Quick View");
    if (!sqlOnly && m_bCallStackAvailable)
        add(ID_PEX_DISPLAY_CALL_STACK, "Call stack");
    add(ID_PEX_PROPERTIES_REPORT_SQL, "Report SQL");
    if (!sqlOnly)
        add(ID_PEX_PROPERTIES_ODBC, "ODBC");
    add(ID_PEX_PROPERTIES_COLLECTION, "Collection");
    CMenu* target = CMenu::FromHandle(parent);
    if (target)
        target->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "Properties");
}

CPropertySheet* CPexDataDefinition::CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                                          const CString& strRecordKey,
                                                          const std::vector<int>* pSelectedRows,
                                                          const CString& strStartPageTitle, HWND hMainFrame)
{
    const TraceSheetMakers::ReportSheetMaker& maker = TraceSheetMakers::ReportSheet();
    if (!maker)
        return nullptr;
    return maker({this, pParent, pManager, nStartPage, strRecordKey, pSelectedRows, strStartPageTitle, hMainFrame});
}
