#include "VantrelPreferencesPageSendToKVD.h"

#include "CDataExchange.h"
#include "PreferencesIds.h"
#include "SendToKVDPassword.h"
#include "VantrelPreferences.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageSendToKVD, CVantrelPreferencesPage)

namespace
{
constexpr const char* kPasswordKey = "SendToKVDIDPwd";
constexpr const char* kCaption = "KVD Vantrel for Halvos";

constexpr PreferenceField kSendToKVDFields[] = {
    {"SendToKVDCase", PreferenceField::Text, kSendToKVDCase, kSendToKVDCaseLabel,
     "The KVD Support Case number must be 11 characters and contain TS followed by 9 digits. (i.e. SF418103547) ", 0,
     "SF418103547"},
    {"SendToKVDID", PreferenceField::Text, kSendToKVDID, kSendToKVDIDLabel,
     "The user id for transfers to KVD.  *STORED with an empty password uses the credentials stored on each system "
     "by the KVD support tools.",
     0, "*STORED"},
};
} // namespace

CVantrelPreferencesPageSendToKVD::CVantrelPreferencesPageSendToKVD()
    : CVantrelPreferencesPage(kSendToKVDTemplate, "CVantrelPreferencesPageSendToKVD", kSendToKVDFields),
      m_strPassword(UnprotectSendToKVDPassword(CVantrelPreferences::GetString(kPasswordKey, "")))
{
}

UINT CVantrelPreferencesPageSendToKVD::GetTemplateID() const
{
    return kSendToKVDTemplate;
}

bool CVantrelPreferencesPageSendToKVD::IsValidCaseNumber(const CString& text)
{
    if (text.GetLength() != 11 || (text.Left(2) != "TS" && text.Left(2) != "SF"))
        return false;
    for (int i = 2; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

void CVantrelPreferencesPageSendToKVD::DoDataExchange(CDataExchange* pDX)
{
    CVantrelPreferencesPage::DoDataExchange(pDX);
    if (GetDlgItem(kSendToKVDIDPwd))
        DDX_Text(pDX, kSendToKVDIDPwd, m_strPassword);
}

BOOL CVantrelPreferencesPageSendToKVD::CheckValues()
{
    CString& caseNumber = TextValue("SendToKVDCase");
    CString& id = TextValue("SendToKVDID");
    caseNumber.TrimRight();
    id.TrimRight();
    m_strPassword.TrimRight();
    CString message;
    int control = 0;
    if (!IsValidCaseNumber(caseNumber))
    {
        message = "The KVD Support Case number must be 11 characters and contain TS followed by 9 digits (i.e. "
                  "SF418103547)";
        control = kSendToKVDCase;
    }
    else if (id.IsEmpty())
    {
        message = "The KVD ID cannot be blank";
        control = kSendToKVDID;
    }
    return message.IsEmpty() ? TRUE : RefuseSave(control, message, false, kCaption);
}

void CVantrelPreferencesPageSendToKVD::AfterSave()
{
    CVantrelPreferences::SetString(kPasswordKey, ProtectSendToKVDPassword(m_strPassword), TRUE);
}

PreferencesPageLayout CVantrelPreferencesPageSendToKVD::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kSendToKVDCaseLabel, kSendToKVDCase}, {kSendToKVDIDLabel, kSendToKVDID, kSendToKVDIDPwd}};
    return layout;
}
