#include "PexDfnWizEventSelection.h"

#include "CComboBox.h"
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "PexDfnCatalog.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizJobTaskOptions.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPexDfnWizEventSelection, CPexDfnWizPage)

namespace
{
constexpr int kCategoryBox = 1746;
constexpr int kFormatLabel = 3204;
constexpr int kFormatBox = 1192;
constexpr int kAdd = 1480;
constexpr int kAvailable = 2488;
constexpr int kRemoveAllEvents = 1059;
constexpr int kRemoveEvent = 1137;
constexpr int kSelected = 1053;
constexpr unsigned int kEventTitle = 5319;
constexpr int kPrefix = 8;
// From this release statistics offer counters 5 to 8.
constexpr int kMoreCountersRelease = 710;

// The selection slots in the order the selected list shows them.
const char* const kShownOrder[] = {"BASEVT", "CMNEVT", "DSKEVT", "DSKSVREVT", "FAULTEVT", "JVAEVT",
                                   "JOBEVT", "LCKEVT", "MIUSREVT", "OSEVT", "PGMEVT", "SAREVT",
                                   "STGEVT", "APPEVT", "PASEEVT", "SYNCEVT", "JRNEVT", "FILSVREVT",
                                   "EXPCCHEVT", "DBEVT", "RSCAFNEVT", "VRTIOEVT"};

// The selection category whose description's first 8 characters begin the text; MI
// events have none.
const CPexDfnData::Category* CategoryOfText(const CString& text)
{
    for (const CPexDfnData::Category& category : CPexDfnData::Categories())
        if (category.catalogSlot >= 0 && text.Left(kPrefix) == CString(category.description).Left(kPrefix))
            return &category;
    return nullptr;
}

CString ComboText(CComboBox* box)
{
    CString text;
    if (box && box->GetCurSel() >= 0)
        box->GetLBText(box->GetCurSel(), text);
    return text;
}

void ClearColumns(CListCtrl& list)
{
    list.DeleteAllItems();
    while (list.GetHeaderCtrl() && list.GetHeaderCtrl()->GetItemCount() > 0)
        list.DeleteColumn(0);
}
} // namespace

BEGIN_MESSAGE_MAP(CPexDfnWizEventSelection, CPexDfnWizPage)
ON_BN_CLICKED(kAdd, OnAdd)
ON_BN_CLICKED(kRemoveEvent, OnRemove)
ON_BN_CLICKED(kRemoveAllEvents, OnRemoveAll)
ON_CBN_SELCHANGE(kCategoryBox, OnCategoryChange)
END_MESSAGE_MAP()

UINT CPexDfnWizEventSelection::GetTitleID() const
{
    return kEventTitle;
}

CListCtrl* CPexDfnWizEventSelection::GetAvailableList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(kAvailable));
}

CListCtrl* CPexDfnWizEventSelection::GetSelectedList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(kSelected));
}

BOOL CPexDfnWizEventSelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    if (CListCtrl* available = GetAvailableList())
    {
        available->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        available->InsertColumn(0, "Event", LVCFMT_LEFT, 220);
        available->InsertColumn(1, "Short name", LVCFMT_LEFT, 100);
    }
    if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(kFormatBox)); box && box->GetCount() == 0)
    {
        for (const char* entry : {"1", "2", "3", "4"})
            box->AddString(entry);
        if (m_pDfnData && m_pDfnData->m_iType == CPexDfnData::kTypeStats && HostRelease() >= kMoreCountersRelease)
            for (const char* entry : {"5", "6", "7", "8"})
                box->AddString(entry);
    }
    if (CListCtrl* selected = GetSelectedList())
        selected->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    return result;
}

BOOL CPexDfnWizEventSelection::OnSetActive()
{
    UpdateControls(FALSE);
    m_bStatistics = m_pDfnData && m_pDfnData->m_iType == CPexDfnData::kTypeStats;
    if (CListCtrl* selected = GetSelectedList())
    {
        ClearColumns(*selected);
        int column = 0;
        for (const char* heading : {m_bStatistics ? "Counter" : "Format", "Category", "Event", "Short name"})
            selected->InsertColumn(column++, heading, LVCFMT_LEFT, 110);
    }
    if (CWnd* label = GetDlgItem(kFormatLabel))
    {
        label->SetWindowText(m_bStatistics ? "Counter" : "Format");
        label->ShowWindow(SW_SHOW);
    }
    if (CWnd* box = GetDlgItem(kFormatBox))
        box->ShowWindow(SW_SHOW);
    FillCategories();
    FillAvailableEvents();
    ShowSelectedEvents();
    if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(kFormatBox)))
        box->SetCurSel(0);
    return CPexDfnWizPage::OnSetActive();
}

void CPexDfnWizEventSelection::FillCategories()
{
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(kCategoryBox));
    if (!box || !m_pDfnData)
        return;
    box->ResetContent();
    for (const PexCatalogCategory& category : PexDfnCatalog::Categories())
        if (!(m_bStatistics && CString(category.keyword) == "PGMEVT"))
            box->AddString(m_pDfnData->GetEventDescription("CATEGORY", category.keyword).GetString());
    box->SetCurSel(0);
}

void CPexDfnWizEventSelection::FillAvailableEvents()
{
    CListCtrl* list = GetAvailableList();
    if (!list || !m_pDfnData)
        return;
    list->DeleteAllItems();
    const CString chosen = ComboText(dynamic_cast<CComboBox*>(GetDlgItem(kCategoryBox)));
    for (const PexCatalogCategory& category : PexDfnCatalog::Categories())
    {
        if (chosen.IsEmpty() || chosen.Left(kPrefix) != CString(category.description).Left(kPrefix))
            continue;
        for (const CEventInfo& event : m_pDfnData->m_arrEvents[static_cast<size_t>(category.slot)])
        {
            const int row = list->InsertItem(
                list->GetItemCount(), m_pDfnData->GetEventDescription(event.m_strCategory, event.m_strEvent).GetString());
            list->SetItemText(row, 1, event.m_strEvent.GetString());
        }
        break;
    }
}

void CPexDfnWizEventSelection::OnCategoryChange()
{
    UpdateControls(TRUE);
    FillAvailableEvents();
}

void CPexDfnWizEventSelection::AppendSelected(const CString& format, const CString& category,
                                              const CString& description, const CString& event)
{
    CListCtrl* list = GetSelectedList();
    if (!list)
        return;
    const int row = list->InsertItem(list->GetItemCount(), format.GetString());
    list->SetItemText(row, 1, category.GetString());
    list->SetItemText(row, 2, description.GetString());
    list->SetItemText(row, 3, event.GetString());
}

void CPexDfnWizEventSelection::ShowSelectedEvents()
{
    if (!m_pDfnData)
        return;
    for (const char* keyword : kShownOrder)
        if (const CPexDfnData::Category* category = CPexDfnData::FindCategory(keyword))
            for (const CEventInfo& event : m_pDfnData->m_arrEvents[static_cast<size_t>(category->slot)])
                AppendSelected(m_bStatistics ? event.m_strCounter : IntToString(event.m_iFormat),
                               event.m_strCategory, event.m_strDescription, event.m_strEvent);
}

BOOL CPexDfnWizEventSelection::IsSameAsListed(const CString& format, const CString& category,
                                              const CString& description, const CString& event) const
{
    CListCtrl* list = GetSelectedList();
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == format && list->GetItemText(row, 1) == category &&
            list->GetItemText(row, 2) == description && list->GetItemText(row, 3) == event)
            return TRUE;
    return FALSE;
}

void CPexDfnWizEventSelection::OnAdd()
{
    UpdateControls(TRUE);
    CListCtrl* available = GetAvailableList();
    if (!available || available->GetSelectedCount() == 0)
        return ShowError(kNoEventText);
    const CString category = ComboText(dynamic_cast<CComboBox*>(GetDlgItem(kCategoryBox)));
    if (category.IsEmpty())
        return ShowError(kNoCategoryText);
    CString format;
    if (CWnd* label = GetDlgItem(kFormatLabel); label && label->IsWindowVisible())
    {
        auto* box = dynamic_cast<CComboBox*>(GetDlgItem(kFormatBox));
        if (!box || box->GetCurSel() < 0)
            return ShowError(kNoCounterText);
        format = ComboText(box);
    }
    if (format.IsEmpty())
        format = "1";
    for (int row = available->GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = available->GetNextItem(row, LVNI_SELECTED))
    {
        const CString description = available->GetItemText(row, 0), event = available->GetItemText(row, 1);
        if (!IsSameAsListed(format, category, description, event))
            AppendSelected(format, category, description, event);
    }
}

void CPexDfnWizEventSelection::OnRemove()
{
    CListCtrl* list = GetSelectedList();
    for (int row = list ? list->GetItemCount() - 1 : -1; row >= 0; --row)
        if (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            list->DeleteItem(row);
}

void CPexDfnWizEventSelection::OnRemoveAll()
{
    if (CListCtrl* list = GetSelectedList())
        list->DeleteAllItems();
}

LRESULT CPexDfnWizEventSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    CListCtrl* list = GetSelectedList();
    if (!m_pDfnData || !list)
        return -1;
    if (list->GetItemCount() == 0)
    {
        ShowError(kEmptyText, kSelected);
        return -1;
    }
    if (m_pDfnData->m_iType == CPexDfnData::kTypeTrace)
    {
        bool pmco = false, mistr = false, miend = false;
        for (int row = 0; row < list->GetItemCount(); ++row)
        {
            const CString event = list->GetItemText(row, 3);
            pmco = pmco || event == "*PMCO";
            mistr = mistr || event == "*MISTR";
            miend = miend || event == "*MIEND";
        }
        if (!pmco && TextToDouble(m_pDfnData->m_strInterval) > 0 && Ask(kPmcoQuestion))
            AppendSelected("2", "Base events", "Performance Measurement Counter Overflow", "*PMCO");
        if (m_pDfnData->m_iMchInst == 2 && (!mistr || !miend) && Ask(kMiQuestion))
        {
            if (!mistr)
                AppendSelected("", "Program events", "Machine Interface Instruction Start", "*MISTR");
            if (!miend)
                AppendSelected("", "Program events", "Machine Interface Instruction End", "*MIEND");
        }
    }
    return CPexDfnWizPage::OnWizardNext();
}

void CPexDfnWizEventSelection::SaveToWizData()
{
    CListCtrl* list = GetSelectedList();
    if (!m_pDfnData || !list)
        return;
    for (const CPexDfnData::Category& category : CPexDfnData::Categories())
        if (category.catalogSlot >= 0)
            m_pDfnData->m_arrEvents[static_cast<size_t>(category.slot)].clear();
    for (int row = 0; row < list->GetItemCount(); ++row)
    {
        const CPexDfnData::Category* category = CategoryOfText(list->GetItemText(row, 1));
        if (!category)
            continue;
        CEventInfo event;
        event.m_strCategory = list->GetItemText(row, 1);
        event.m_strDescription = list->GetItemText(row, 2);
        event.m_strEvent = list->GetItemText(row, 3);
        if (m_bStatistics)
            event.m_strCounter = list->GetItemText(row, 0);
        else
            event.m_iFormat = TextToInt(list->GetItemText(row, 0));
        m_pDfnData->m_arrEvents[static_cast<size_t>(category->slot)].push_back(event);
    }
}

const CRuntimeClass* CPexDfnWizEventSelection::GetNextPage()
{
    return RUNTIME_CLASS(CPexDfnWizJobTaskOptions);
}
