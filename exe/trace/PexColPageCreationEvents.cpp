#include "PexColPageCreationEvents.h"

#include "PexDataDefinition.h"
#include "RedrawLock.h"
#include "SheetIds.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CPexColPageCreationEvents, CColPage)

namespace
{
constexpr int kFlagsLength = 30;

struct Group
{
    int position; // from 1
    const char* description;
    const char* keyword;
};
constexpr Group kGroups[] = {
    {1, "MI program entry events", "*MIENTRY"},
    {2, "MI program exit events", "*MIEXIT"},
    {4, "Physical disk I/O events", "*DASDEND"},
    {5, "ASM events", "*ASMEVTS"},
    {6, "Task switch events", "*TASKSWITCH"},
    {7, "SAR events", "*SAREVTS"},
    {8, "Integrated file system events", "*IFSEVTS"},
    {9, "Communication events", "*CMNEVTS"},
    {10, "File open events", "*DB_OPEN"},
    {11, "Database logical I/O events", "*DB_LDIO"},
    {12, "Data area events", "*DTAARA_IO"},
    {13, "Data queue events", "*DTAQ_IO"},
    {14, "Tape device events", "*TAPE_IO"},
    {15, "ILE activation group events", "*ILEACTGRP"},
    {16, "All heap storage events", "*HEAPALL"},
};
} // namespace

CPexColPageCreationEvents::CPexColPageCreationEvents(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CColPage(pDefinition), m_record(record)
{
    m_nTemplateID = IDD_TWO_PANE_PAGE_WIDE;
    m_strLibrary = record.m_strLibraryName;
    m_strCollection = record.m_strCollectionName;
}

UINT CPexColPageCreationEvents::GetTemplateID() const
{
    return IDD_TWO_PANE_PAGE_WIDE;
}

BOOL CPexColPageCreationEvents::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_TWO_PANE_BODY, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 260);
        m_list.InsertColumn(1, "Event Group", LVCFMT_LEFT, 160);
    }
    CColPage::OnInitDialog();
    return TRUE;
}

std::vector<std::pair<CString, CString>> CPexColPageCreationEvents::EventGroups(const CString& flags)
{
    std::vector<std::pair<CString, CString>> groups;
    if (flags.GetLength() != kFlagsLength)
        return groups;
    for (const Group& group : kGroups)
        if (flags[group.position - 1] == '1')
            groups.emplace_back(group.description, group.keyword);
    return groups;
}

BOOL CPexColPageCreationEvents::DoInit()
{
    CWaitCursorOnUIThread wait(this);
    CRedrawLock lock(&m_list);
    for (const auto& [description, keyword] : EventGroups(m_record.m_strAdditionalEvents))
        AddNameValueRow(description, keyword);
    UpdateData(FALSE);
    m_list.EndFill(TRUE);
    return TRUE;
}

void CPexColPageCreationEvents::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_TWO_PANE_BODY, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
