#include "QXStrWizBasicOptions.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "QXStrWizData.h"
#include "QXStrWizIds.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WizardLinks.h"

#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CQXStrWizBasicOptions, CQXStrWizPage)

BEGIN_MESSAGE_MAP(CQXStrWizBasicOptions, CQXStrWizPage)
ON_BN_CLICKED(QXStrWizIds::kGeneratedName, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kNamed, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kDynamicInterval, OnUpdateControls)
ON_CBN_SELCHANGE(QXStrWizIds::kCollectionType, OnUpdateControls)
ON_CBN_SELCHANGE(QXStrWizIds::kConditional, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kSchedule, OnSchedule)
END_MESSAGE_MAP()

namespace
{
constexpr int kNameLength = 10;
constexpr int kDescriptionLength = 50;
constexpr int kDefinitionRowLimit = 10000;
} // namespace

CString CQXStrWizBasicOptions::CheckInterval(BOOL dynamic, const CString& interval)
{
    if (dynamic)
        return CString();
    if (!IsNumericText(interval) || TextToDouble(interval) < 1 || TextToDouble(interval) > 3600)
        return "The interval duration must be between 1 and 3600 seconds.";
    return CString();
}

CString CQXStrWizBasicOptions::CheckDefinitionName(const CString& name)
{
    if (!IsValidObjectName(name, false) || name.GetLength() > kNameLength || name.Left(1) == "Q")
        return "Definition name is invalid.  It cannot begin with Q or is an invalid name.";
    return CString();
}

BOOL CQXStrWizBasicOptions::OnInitDialog()
{
    const BOOL result = CQXStrWizPage::OnInitDialog();
    CQXStrWizData* data = GetData();
    if (!data)
        return result;
    CBusyGuard<CQXStrWizBasicOptions> busy(this, FALSE);
    if (data->m_bDefinitionMode)
    {
        // Vectors, not initializer lists: a list's items would not outlive the pair it is copied into.
        const std::pair<int, std::vector<const char*>> combos[] = {
            {QXStrWizIds::kCollectionType, {"Statistics", "Trace", "Statistics and trace"}},
            {QXStrWizIds::kObjectInfo, {"None", "Objects", "Objects and programs"}},
            {QXStrWizIds::kConditional, {"None", "Condition", "Range"}},
            {QXStrWizIds::kConditionKind, {"Response time", "Service time", "Wait time"}},
            {QXStrWizIds::kOperator, {"Greater than", "Less than", "Equal to", "Not equal to"}},
        };
        for (const auto& [id, items] : combos)
            if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)); combo && combo->GetCount() == 0)
                for (const char* item : items)
                    combo->AddString(item);
    }
    else
    {
        if (data->m_strName.IsEmpty())
            data->m_strName = kDefaultDefinition;
        FillDefinitions();
    }
    // A start through the wizard collects the hardware resource file.
    data->m_nHardwareFile = 0;
    data->InitializeSchedule();
    data->m_strLibrary = CapitalizeFirst(data->m_strLibrary);
    UpdateControls(FALSE);
    OnUpdateControls();
    return result;
}

void CQXStrWizBasicOptions::FillDefinitions()
{
    CQXStrWizData* data = GetData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(QXStrWizIds::kDefinitionCombo));
    if (!data || !combo)
        return;
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = new CVantrelQueryDefinition(data->m_strSystem, CString(), CString(), CString());
    SetDefinitionSQL(CString("SELECT QXDFNNAME, QXDFNDESCR FROM ") + CQXStrWizData::kDefinitionLibrary + "/" +
                     kDefinitionFile + " ORDER BY QXDFNNAME");
    m_pDataManager = new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    if (!m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, kDefinitionRowLimit, FALSE, FALSE, FALSE, -1))
        return;
    combo->ResetContent();
    for (m_pDataManager->MoveFirstRow(); !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
    {
        CString name;
        m_pDataManager->GetFieldValue("QXDFNNAME", name);
        combo->AddString(name.TrimRight().GetString());
    }
    m_pDataManager->CloseCursor();
}

void CQXStrWizBasicOptions::OnUpdateControls()
{
    UpdateControls(TRUE);
    const CQXStrWizData* data = GetData();
    if (!data)
        return;
    LimitText(QXStrWizIds::kDescription, kDescriptionLength);
    EnableControl(QXStrWizIds::kInterval, !data->m_bDynamicInterval);
    if (!data->m_bDefinitionMode)
    {
        EnableControl(QXStrWizIds::kCollectionName, data->m_nNameChoice == 1);
        LimitText(QXStrWizIds::kCollectionName, kNameLength);
        LimitText(QXStrWizIds::kLibrary, kNameLength);
        return;
    }
    LimitText(QXStrWizIds::kDefinitionName, kNameLength);
    const BOOL trace = data->m_nCollectionType != 0;
    for (const int id : {QXStrWizIds::kObjectInfoLabel, QXStrWizIds::kObjectInfo, QXStrWizIds::kConditionalLabel,
                         QXStrWizIds::kConditional})
        ShowControl(id, trace);
    for (const int id : {QXStrWizIds::kConditionKind, QXStrWizIds::kOperator, QXStrWizIds::kRangeLow,
                         QXStrWizIds::kRangeAnd, QXStrWizIds::kValue, QXStrWizIds::kValueUnit})
        ShowControl(id, FALSE);
    if (!trace)
        return;
    if (data->m_nConditional == 1)
        for (const int id : {QXStrWizIds::kConditionKind, QXStrWizIds::kOperator, QXStrWizIds::kValue,
                             QXStrWizIds::kValueUnit})
            ShowControl(id, TRUE);
    else if (data->m_nConditional == 2)
        for (const int id : {QXStrWizIds::kConditionKind, QXStrWizIds::kRangeLow, QXStrWizIds::kRangeAnd,
                             QXStrWizIds::kValue, QXStrWizIds::kValueUnit})
            ShowControl(id, TRUE);
}

void CQXStrWizBasicOptions::OnSchedule()
{
    CQXStrWizData* data = GetData();
    if (!data || !data->ScheduleOptions())
        return;
    // What was typed so far stays when the controls are refilled.
    UpdateControls(TRUE);
    data->m_strScheduleText = data->ScheduleOptions()->GetScheduleText(this, data->m_bScheduled);
    UpdateControls(FALSE);
    OnUpdateControls();
}

BOOL CQXStrWizBasicOptions::OnSetActive()
{
    UpdateControls(FALSE);
    OnUpdateControls();
    return CQXStrWizPage::OnSetActive();
}

LRESULT CQXStrWizBasicOptions::OnWizardBack()
{
    UpdateControls(TRUE);
    m_bInNext = false;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    return CQXStrWizPage::OnWizardBack();
}

LRESULT CQXStrWizBasicOptions::NextInStartMode(CQXStrWizData& data)
{
    TrimUpper(data.m_strCollectionName);
    TrimUpper(data.m_strLibrary);
    UpdateControls(FALSE);
    if (data.m_nNameChoice == 1)
    {
        if (!IsValidObjectName(data.m_strCollectionName, false) || data.m_strCollectionName.GetLength() > kNameLength)
        {
            ShowError("Provide a valid collection name before continuing.", QXStrWizIds::kCollectionName);
            return -1;
        }
        if (data.m_bScheduled && data.m_strScheduleText.Find("hour") >= 0 &&
            data.m_strCollectionName.GetLength() > CQXStrWizData::kScheduledNameLength)
        {
            if (!Ask("The collection name when scheduling hourly collections must be 8 characters or less.  "
                     "Truncate it?",
                     QXStrWizIds::kCollectionName))
                return -1;
            data.m_strCollectionName = data.m_strCollectionName.Left(CQXStrWizData::kScheduledNameLength);
            UpdateControls(FALSE);
        }
    }
    const CString& library = data.m_strLibrary;
    if (!IsValidObjectName(library, false) || library.GetLength() > kNameLength || IsSystemLibrary(library) ||
        IsProductLibrary(library))
    {
        ShowError("Collection library name is invalid", QXStrWizIds::kLibrary);
        return -1;
    }
    CVantrelRPC* session = GetRPCConnection(data.m_strSystem);
    if (!session || !CreateLibrary_CRTLIB(session, library, "1", TRUE, this))
        return -1;
    if (data.m_nNameChoice == 1 && MemberExists(session, library, "QAPYQXRUNI", data.m_strCollectionName) &&
        !Ask("Collection " + data.m_strCollectionName + " already exists.  Overwrite?", QXStrWizIds::kLibrary))
        return -1;
    if (FileExists(session, library, "QAPYQXRUNI"))
    {
        CVantrelQueryDefinition query(data.m_strSystem, "Qsys2", "systables", "*FIRST");
        query.SetSQL("SELECT COUNT(*) AS TOT, ROW_LENGTH FROM Qsys2/systables WHERE SYSTEM_TABLE_SCHEMA IN('" +
                     library + "', 'QSYS') And TABLE_NAME = 'QAPYQXRUNI' GROUP BY ROW_LENGTH");
        CODBCDataManager manager(&query, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
        CString total;
        if (manager.RetrieveAllRecordsIntoCache(FALSE, 10, FALSE, FALSE, FALSE, -1) && !manager.IsEOF())
            manager.GetFieldValue("TOT", total);
        manager.CloseCursor();
        if (!total.IsEmpty() && total.Trim() != "2")
        {
            ShowError("Library " + library + " contains data from an older release and can't be used.",
                      QXStrWizIds::kLibrary);
            return -1;
        }
    }
    return 0;
}

LRESULT CQXStrWizBasicOptions::OnWizardNext()
{
    if (m_bInNext)
        return -1;
    m_bInNext = true;
    struct Clear
    {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_bInNext};
    UpdateControls(TRUE);
    CQXStrWizData* data = GetData();
    if (!data || !GetRPCConnection(data->m_strSystem))
        return -1;
    if (data->m_bDefinitionMode)
    {
        TrimUpper(data->m_strName);
        UpdateControls(FALSE);
        if (const CString refused = CheckDefinitionName(data->m_strName); !refused.IsEmpty())
        {
            ShowError(refused, QXStrWizIds::kDefinitionName);
            return -1;
        }
    }
    else if (NextInStartMode(*data) != 0)
        return -1;
    if (const CString refused = CheckInterval(data->m_bDynamicInterval, data->m_strInterval); !refused.IsEmpty())
    {
        ShowError(refused, QXStrWizIds::kInterval);
        return -1;
    }
    UpdateControls(FALSE);
    return CQXStrWizPage::OnWizardNext();
}

void CQXStrWizBasicOptions::DoDataExchange(CDataExchange* pDX)
{
    CQXStrWizPage::DoDataExchange(pDX);
    CQXStrWizData* data = GetData();
    if (!data || !GetDlgItem(QXStrWizIds::kDescription))
        return;
    if (data->m_bDefinitionMode)
    {
        DDX_Text(pDX, QXStrWizIds::kDefinitionName, data->m_strName);
        DDX_CBIndex(pDX, QXStrWizIds::kCollectionType, data->m_nCollectionType);
        DDX_CBIndex(pDX, QXStrWizIds::kObjectInfo, data->m_nObjectInformation);
        DDX_CBIndex(pDX, QXStrWizIds::kConditional, data->m_nConditional);
        DDX_CBIndex(pDX, QXStrWizIds::kConditionKind, data->m_nConditionKind);
        DDX_CBString(pDX, QXStrWizIds::kConditionKind, data->m_strConditionKindText);
        DDX_CBIndex(pDX, QXStrWizIds::kOperator, data->m_nOperator);
        DDX_CBString(pDX, QXStrWizIds::kOperator, data->m_strOperatorText);
        DDX_Text(pDX, QXStrWizIds::kValue, data->m_strValue);
        DDX_Text(pDX, QXStrWizIds::kRangeLow, data->m_strRangeLow);
        DDX_Check(pDX, QXStrWizIds::kShowAdvanced, data->m_bShowAdvanced);
    }
    else
    {
        DDX_Radio(pDX, QXStrWizIds::kGeneratedName, data->m_nNameChoice);
        DDX_Text(pDX, QXStrWizIds::kCollectionName, data->m_strCollectionName);
        DDX_Text(pDX, QXStrWizIds::kLibrary, data->m_strLibrary);
        DDX_CBString(pDX, QXStrWizIds::kDefinitionCombo, data->m_strName);
        DDX_Text(pDX, QXStrWizIds::kScheduleText, data->m_strScheduleText);
    }
    DDX_Text(pDX, QXStrWizIds::kDescription, data->m_strDescription);
    DDX_Text(pDX, QXStrWizIds::kInterval, data->m_strInterval);
    DDX_Check(pDX, QXStrWizIds::kDynamicInterval, data->m_bDynamicInterval);
}
