#include "PexDfnWizMISelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "ODBCDataManager.h"
#include "PexDfnData.h"
#include "TracePageMakers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CPexDfnWizMISelection, CPexDfnWizPage)

namespace
{
constexpr const char* kInstructionLibrary = "QZKMGV";
constexpr const char* kInstructionFile = "MICPX";
} // namespace

UINT CPexDfnWizMISelection::GetTitleID() const
{
    return kTitle;
}

CListCtrl* CPexDfnWizMISelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(kList));
}

BOOL CPexDfnWizMISelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    CListCtrl* list = GetList();
    if (!list)
        return result;
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    list->InsertColumn(0, "Description", LVCFMT_LEFT, -1);
    list->InsertColumn(1, "Event Group", LVCFMT_LEFT, -1);
    FillInstructions();
    // The record's instructions ticked; one the host no longer lists stays unticked and goes
    // with the next save.
    if (m_pDfnData)
        for (const CEventInfo& instruction : m_pDfnData->m_arrEvents[CPexDfnData::kSlotMchInst])
            for (int row = 0; row < list->GetItemCount(); ++row)
                if (list->GetItemText(row, 0) == instruction.m_strEvent)
                {
                    list->SetCheck(row, TRUE);
                    break;
                }
    return result;
}

BOOL CPexDfnWizMISelection::FillInstructions()
{
    CListCtrl* list = GetList();
    if (!list)
        return FALSE;
    list->DeleteAllItems();
    CVantrelQueryDefinition definition(GetSystemName(), kInstructionLibrary, kInstructionFile, kInstructionFile);
    definition.SetSQL(CString("SELECT * FROM ") + kInstructionLibrary + "/" + kInstructionFile +
                      " where QCPIDX > 0 AND QCPSNM not like '*RESERVED%' ");
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    BOOL filled = FALSE;
    if (manager.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1))
    {
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString shortName;
            CString longName;
            manager.GetFieldValue("QCPSNM", shortName);
            manager.GetFieldValue("QCPLNM", longName);
            shortName.TrimRight();
            longName.TrimRight();
            const int row = list->InsertItem(list->GetItemCount(), shortName.GetString());
            list->SetItemText(row, 1, longName.GetString());
        }
        filled = TRUE;
    }
    manager.CloseCursor();
    list->SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    list->SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    return filled;
}

int CPexDfnWizMISelection::TickedCount() const
{
    CListCtrl* list = GetList();
    int ticked = 0;
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        ticked += list->GetCheck(row) ? 1 : 0;
    return ticked;
}

LRESULT CPexDfnWizMISelection::OnWizardNext()
{
    if (TickedCount() == 0)
    {
        ShowError(kNoneTickedText, kList);
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

void CPexDfnWizMISelection::SaveToWizData()
{
    CListCtrl* list = GetList();
    if (!m_pDfnData || !list)
        return;
    CEventInfoArray& instructions = m_pDfnData->m_arrEvents[CPexDfnData::kSlotMchInst];
    instructions.clear();
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetCheck(row))
        {
            CEventInfo instruction;
            instruction.m_strEvent = list->GetItemText(row, 0);
            instruction.m_strDescription = list->GetItemText(row, 1);
            instructions.push_back(instruction);
        }
}

const CRuntimeClass* CPexDfnWizMISelection::GetNextPage()
{
    return PageNamed(TracePages::kDfnEventSelection);
}
