#include "PexReportPropSheet.h"

#include "FolderPexColFlags.h"
#include "ODBCDataManager.h"
#include "PexColData.h"
#include "PexCollectionRecordReader.h"
#include "PexDataDefinition.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TraceSheetMakers.h"
#include "VantrelGraphCacheView.h"
#include "VantrelPreferences.h"
#include "VantrelReportPageQuickView.h"

IMPLEMENT_DYNAMIC(CPexReportPropSheet, CAppPropertySheet)

CPexReportPropSheet::CPexReportPropSheet(CWnd* parent, CODBCDataManager* manager, int startPage,
                                         const std::vector<int>* selectedRows, const CString& system,
                                         const CString& startPageTitle, HWND mainFrame)
    : CAppPropertySheet(kCaption, parent, manager, startPage, selectedRows, startPageTitle, mainFrame),
      m_pageCallStack(manager ? dynamic_cast<CPexDataDefinition*>(manager->m_pDefinition) : nullptr)
{
    m_pDefinition = manager ? dynamic_cast<CPexDataDefinition*>(manager->m_pDefinition) : nullptr;
    if (!system.IsEmpty())
        m_strSystemName = system;
    if (m_pDefinition)
    {
        m_strDefinitionSystem = m_pDefinition->m_strSystemName;
        m_strCollectionName = m_pDefinition->GetCollectionName();
        m_strLibraryName = m_pDefinition->GetLibraryName();
        SetTitleWithSystem(MakeTitle(m_strDefinitionSystem, m_strLibraryName, m_strCollectionName,
                                     m_pDefinition->m_strReportDesc,
                                     CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0));
    }
    if (manager && selectedRows && !selectedRows->empty())
    {
        CString iad;
        CString record;
        manager->GetFieldValue("IAD_QRECN", iad, selectedRows->front());
        manager->GetFieldValue("QRECN", record, selectedRows->front());
        m_strQRECN = EventOfRow(iad, record);
        m_bHasEvent = !m_strQRECN.IsEmpty();
        if (m_bHasEvent)
            m_pageCallStack.SetQRECN(m_strQRECN);
    }
    AddPages();
}

CPexReportPropSheet::~CPexReportPropSheet()
{
    DestroyWithMemberPages();
}

CString CPexReportPropSheet::MakeTitle(const CString& system, const CString& library, const CString& collection,
                                       const CString& description, bool excludeSystemNames)
{
    const CString title = "PEX " + library + "/" + collection + " " + description + " Properties";
    return excludeSystemNames ? title : system + ": " + title;
}

CString CPexReportPropSheet::EventOfRow(const CString& iadRecord, const CString& record)
{
    CString iad = iadRecord;
    iad.Trim();
    CString plain = record;
    plain.Trim();
    // A row with an IAD_QRECN value names its event only by it.
    if (!iad.IsEmpty())
        return TextToInt64(iad) > 0 ? Int64ToString(TextToInt64(iad)) : CString();
    return TextToInt64(plain) > 0 ? Int64ToString(TextToInt64(plain)) : CString();
}

CString CPexReportPropSheet::ReadCollectionFlags() const
{
    if (!m_pDefinition || !m_pDataManager)
        return CString();
    CPexColData record;
    if (!ReadPexCollectionRecord(m_strDefinitionSystem, m_strLibraryName, m_strCollectionName, m_pDataManager->m_pOwnerWnd,
                                 record))
        return CString();
    return record.m_strFlags;
}

void CPexReportPropSheet::AddPages()
{
    if (!m_pDefinition)
    {
        CAppPropertySheet::AddPages();
        return;
    }
    CFolderPexColFlags flags;
    if (m_bHasEvent)
        flags.SetFlags(ReadCollectionFlags(), m_pDefinition->GetReportVRM(), m_strCollectionName);
    CWnd* owner = GetOwnerWindow();
    if (m_pDefinition->m_bGraphMode && !dynamic_cast<CVantrelGraphCacheView*>(owner))
    {
        if (m_pQuickViewPage)
            AddPropertyPage(m_pQuickViewPage, 0, "Quick View");
    }
    else if (m_pDataManager && !m_pDefinition->m_vecPartitions.empty())
        AddRecordQuickViewPage();
    m_bCallStackPage = m_bHasEvent && flags.IsFlagSet(kCallStackFlag);
    if (m_bCallStackPage)
        AddPropertyPage(&m_pageCallStack, 0, "Call stack");
    CAppPropertySheet::AddPages();
}

void CPexReportPropSheet::Install()
{
    TraceSheetMakers::RegisterReportSheet(
        [](const PexReportSheetArgs& args) -> CPropertySheet*
        {
            return new CPexReportPropSheet(args.parent, args.manager, args.startPage, args.selectedRows,
                                           args.definition ? args.definition->m_strSystemName : CString(),
                                           args.startPageTitle, args.mainFrame);
        });
}
