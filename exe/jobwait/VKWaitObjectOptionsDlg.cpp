#include "VKWaitObjectOptionsDlg.h"

#include "CDataExchange.h"
#include "JobWaitResourceIds.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"
#include "WaitBuckets.h"

IMPLEMENT_DYNAMIC(CVKWaitObjectOptionsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVKWaitObjectOptionsDlg, CVantrelDlg)
ON_BN_CLICKED(CVKWaitObjectOptionsDlg::kAllJobsRadio, OnAllJobs)
ON_BN_CLICKED(CVKWaitObjectOptionsDlg::kThisJobRadio, OnThisJob)
END_MESSAGE_MAP()

namespace
{
const char* const kReportForms[] = {"Total occurrences", "Jobs with this occurrence", "Occurrences by interval"};
constexpr const char* kAddressCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*";
constexpr int kObjectTypeLength = 4;
constexpr int kLastWaitEnum = 999;
constexpr int kLastWaitBucket = 32;

bool OnlyCharactersOf(const CString& text, const char* allowed)
{
    const QString set(allowed);
    for (const QChar c : text.Q())
        if (!set.contains(c))
            return false;
    return true;
}

// The number before " - " of a list item, else the text as it is.
void CutDescription(CString& text)
{
    if (const int at = text.Find(" - "); at >= 0)
        text = text.Left(at);
}

bool IsNumberUpTo(const CString& text, int last)
{
    if (!IsDecimalDigits(text) || text.GetLength() > 4)
        return false;
    const int value = TextToInt(text);
    return value >= 1 && value <= last;
}
} // namespace

CVKWaitObjectOptionsDlg::CVKWaitObjectOptionsDlg(const CString& system, int reportForm, int scope,
                                                 const CString& fromInterval, const CString& toInterval,
                                                 const CString& objectName, const CString& objectType,
                                                 const CString& objectAddress, const CWaitBucketList* buckets,
                                                 const std::vector<CString>* enums, CWnd* parent)
    : CVantrelDlg(IDD_VK_WAIT_OBJECT_OPTIONS, system, parent, FALSE), m_iReportForm(reportForm),
      m_strFromInterval(fromInterval), m_strToInterval(toInterval), m_strSuggestedName(objectName),
      m_strSuggestedType(objectType), m_strSuggestedAddress(objectAddress), m_pBuckets(buckets), m_pEnums(enums)
{
    m_vecRadioIDs[0] = {kAllJobsRadio, kThisJobRadio};
    m_nRadioSel[0] = scope;
}

CString CVKWaitObjectOptionsDlg::CheckFilters(CString& name, CString& type, CString& address, CString& waitEnum,
                                              CString& bucket)
{
    TrimUpper(name);
    TrimUpper(type);
    TrimUpper(address);
    if (address.IsEmpty() && name.IsEmpty() && type.IsEmpty() && waitEnum.IsEmpty() && bucket.IsEmpty())
        return "Select at least one type of filter (object name, type, address, enum, bucket) for this query and "
               "try again.";
    if (!OnlyCharactersOf(address, kAddressCharacters))
        return "The object address does not contain valid characters";
    if (!type.IsEmpty() && (!OnlyCharactersOf(type, kAddressCharacters) || type.GetLength() != kObjectTypeLength))
        return "The object type does not contain valid characters or is of incorrect length.  Object type must be "
               "specified as a 4 byte hexadecimal number.";
    CutDescription(waitEnum);
    CutDescription(bucket);
    if (!waitEnum.IsEmpty() && !IsNumberUpTo(waitEnum, kLastWaitEnum))
        return "The current wait enum specified is invalid.";
    if (!bucket.IsEmpty() && !IsNumberUpTo(bucket, kLastWaitBucket))
        return "The current wait bucket specified is invalid.";
    return CString();
}

void CVKWaitObjectOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kReportFormCombo, m_cbReportForm);
    DDX_Control(pDX, kObjectNameCombo, m_cbObjectName);
    DDX_Control(pDX, kObjectTypeCombo, m_cbObjectType);
    DDX_Control(pDX, kObjectAddressCombo, m_cbObjectAddress);
    DDX_Control(pDX, kWaitEnumCombo, m_cbWaitEnum);
    DDX_Control(pDX, kWaitBucketCombo, m_cbWaitBucket);
    DDX_CBIndex(pDX, kReportFormCombo, m_iReportForm);
    DDX_Text(pDX, kFromIntervalEdit, m_strFromInterval);
    DDX_Text(pDX, kToIntervalEdit, m_strToInterval);
    DDX_CBStringExact(pDX, kObjectNameCombo, m_strObjectName);
    // Exact: an empty filter would select the suggestion its text begins.
    DDX_CBStringExact(pDX, kObjectTypeCombo, m_strObjectType);
    DDX_CBStringExact(pDX, kObjectAddressCombo, m_strObjectAddress);
    DDX_CBString(pDX, kWaitEnumCombo, m_strWaitEnum);
    DDX_CBString(pDX, kWaitBucketCombo, m_strWaitBucket);
}

BOOL CVKWaitObjectOptionsDlg::OnInitDialog()
{
    SetSmallIcon(IDI_VK_WAIT_OBJECT_OPTIONS);
    CVantrelDlg::OnInitDialog();
    for (const char* form : kReportForms)
        m_cbReportForm.AddString(form);
    m_cbObjectName.AddString(m_strSuggestedName.ToUtf8().constData());
    m_cbObjectType.AddString(m_strSuggestedType.ToUtf8().constData());
    m_cbObjectAddress.AddString(m_strSuggestedAddress.ToUtf8().constData());
    if (m_pBuckets)
    {
        m_cbWaitBucket.AddString("");
        for (size_t n = 1; n < m_pBuckets->size(); ++n)
            m_cbWaitBucket.AddString(
                CString(PadLeftZeros(IntToString(static_cast<int>(n)), 2) + " - " + (*m_pBuckets)[n].m_strDescription)
                    .ToUtf8()
                    .constData());
    }
    if (m_pEnums)
    {
        m_cbWaitEnum.AddString("");
        for (const CString& text : *m_pEnums)
            m_cbWaitEnum.AddString(text.ToUtf8().constData());
    }
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return TRUE;
}

void CVKWaitObjectOptionsDlg::OnAllJobs()
{
    m_nRadioSel[0] = 0;
    SyncRadioGroups();
}

void CVKWaitObjectOptionsDlg::OnThisJob()
{
    m_nRadioSel[0] = 1;
    SyncRadioGroups();
}

void CVKWaitObjectOptionsDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    CString name = m_strObjectName, type = m_strObjectType, address = m_strObjectAddress, waitEnum = m_strWaitEnum,
            bucket = m_strWaitBucket;
    const CString refused = CheckFilters(name, type, address, waitEnum, bucket);
    if (!refused.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), refused, MB_OK, CString(), 0, 0, FALSE);
        return;
    }
    // The base reads the controls once more: the checked texts are what the caller gets.
    CVantrelDlg::OnOK();
    m_strObjectName = name;
    m_strObjectType = type;
    m_strObjectAddress = address;
    m_strWaitEnum = waitEnum;
    m_strWaitBucket = bucket;
}
