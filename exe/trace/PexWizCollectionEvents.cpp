#include "PexWizCollectionEvents.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionTraceOptions.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionEvents, CPexWizCollectionPage)

const CPexWizCollectionEvents::Group CPexWizCollectionEvents::kGroups[34] = {
    {"CPU switch", "*CPUSWT"},
    {"MI program entry/exit", "*MIENTRYEXIT"},
    {"Java program entry/exit", "*JVAENTRYEXIT"},
    {"PASE program entry/exit", "*PASEENTRYEXIT"},
    {"Physical disk I/O", "*DISK"},
    {"Netsize/ASM", "*ASM"},
    {"Taskswitch", "*TSKSWT"},
    {"Taskswitch, CPU switch", "*TSKSWTC"},
    {"Taskswitch, PDIOs", "*TSKSWTDISK"},
    {"SAR", "*SAR"},
    {"DB file opens", "*DB_OPEN"},
    {"Database logical I/O", "*DB_LDIO"},
    {"Data areas", "*DTAARA"},
    {"Data queues", "*DTAQ"},
    {"Tape", "*TAPE"},
    {"Save/restore", "*SAVRST"},
    {"ILE activation group", "*ILEACTGRP"},
    {"Integrated file system", "*IFSEVTS"},
    {"Communications", "*COM"},
    {"All heap storage", "*HEAPALL"},
    {"Activation group heap", "*ACTGRPHP"},
    {"User heap", "*USRHEAP"},
    {"Local heap", "*LCLHEAP"},
    {"System heap", "*SYSHEAP"},
    {"Resident heap", "*RESHEAP"},
    {"Handle-based heap", "*HDLHEAP"},
    {"Terraspace heap storage (ILE C)", "*CLEHEAP"},
    {"Lisvan trace", "*LISVANTRC"},
    {"Teskvar", "*TESKVAR"},
    {"Page faults", "*FAULTS"},
    {"Mutex", "*MUTEX"},
    {"Mutex cleanup", "*MTXCLNUP"},
    {"XSM: taskswitch, PDIOs, comm", "*XSM"},
    {"Locks", "*LOCK"},
};

UINT CPexWizCollectionEvents::GetTitleID() const
{
    return kTitle;
}

CListCtrl* CPexWizCollectionEvents::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(kList));
}

BOOL CPexWizCollectionEvents::OnInitDialog()
{
    const BOOL result = CPexWizCollectionPage::OnInitDialog();
    if (CListCtrl* list = GetList())
    {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
        list->InsertColumn(0, "Description", LVCFMT_LEFT, -1);
        list->InsertColumn(1, "Event Group", LVCFMT_LEFT, -1);
        FillGroups();
    }
    return result;
}

void CPexWizCollectionEvents::FillGroups()
{
    CListCtrl* list = GetList();
    if (!list)
        return;
    list->DeleteAllItems();
    for (const Group& group : kGroups)
    {
        const int row = list->InsertItem(list->GetItemCount(), group.description);
        list->SetItemText(row, 1, group.keyword);
    }
    for (int column = 0; column < 2; ++column)
        list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}

void CPexWizCollectionEvents::SaveToWizData()
{
    CListCtrl* list = GetList();
    if (!m_pColData || !list)
        return;
    m_pColData->m_vecEventGroups.clear();
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetCheck(row))
            m_pColData->m_vecEventGroups.push_back(list->GetItemText(row, 1));
}

const CRuntimeClass* CPexWizCollectionEvents::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    m_pColData->m_strName.TrimRight();
    m_pColData->m_strName.MakeUpper();
    SaveToWizData();
    if (m_pColData->m_strName == "*PROFILE")
    {
        m_pColData->m_iDefinitionType = 1;
        return PageNamed(TracePages::kColPgmSelection);
    }
    return PageNamed(TracePages::kColTraceOptions);
}
