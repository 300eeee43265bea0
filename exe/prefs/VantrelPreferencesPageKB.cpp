#include "VantrelPreferencesPageKB.h"

#include "AppLog.h"
#include "KnowledgeBaseLink.h"
#include "PreferencesIds.h"
#include "SystemCache.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageKB, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageKB, CVantrelPreferencesPage)
ON_BN_CLICKED(kBrowseKBOwner, OnBrowse1)
ON_BN_CLICKED(kBrowseKBParties, OnBrowse2)
END_MESSAGE_MAP()

namespace
{

constexpr PreferenceField kKBFields[] = {
    {"VantrelKBPath", PreferenceField::Text, kKBPath, kKBPathLabel,
     "This is the directory (under subdirectory KB) where the Knowledge Base local html and image files are stored.",
     0, "C:\\Vantrel"},
    {"KBOwner", PreferenceField::Text, kKBOwner, kKBOwnerLabel,
     "This option sets the default Owner's email address when creating new documents in the Knowledge Base.", 0, ""},
    {"KBParties", PreferenceField::Text, kKBParties, kKBPartiesLabel,
     "This option sets the default Interested Parties' email addresses when creating new documents in the Knowledge "
     "Base.",
     0, ""},
    {"KBLabelColor", PreferenceField::Text, kKBLabelColor, kKBLabelColorLabel,
     "This sets the color for the labels shown in the Outlook emails sent by Vantrel when using the Update and "
     "Notify button.  This is an HTML RGB hex value in the format #000000 for black and #FF0000 for red.",
     0, "#000080"},
    {"KBTextColor", PreferenceField::Text, kKBTextColor, kKBTextColorLabel,
     "This sets the color for the text shown in the Outlook emails sent by Vantrel when using the Update and Notify "
     "button.  This is an HTML RGB hex value in the format #000000 for black and #FF0000 for red.",
     0, "#000000"},
    {"KBLabelSize", PreferenceField::Text, kKBLabelSize, kKBLabelSizeLabel,
     "This sets the HTML label size for the labels shown in the Outlook emails sent by Vantrel when using the Update "
     "and Notify button.",
     0, "4"},
    {"KBTextSize", PreferenceField::Text, kKBTextSize, kKBTextSizeLabel,
     "This sets the HTML text size for the labels shown in the Outlook emails sent by Vantrel when using the Update "
     "and Notify button.",
     0, "3"},
    {"KBIncludePDF", PreferenceField::Check, kKBIncludePDF, 0,
     "If checked, a PDF attachment will be included in the email sent by Update and Notify button.  This includes "
     "the contents of the entire document and not only the most recent udpate.",
     1, nullptr},
};
} // namespace

CVantrelPreferencesPageKB::CVantrelPreferencesPageKB()
    : CVantrelPreferencesPage(kKBTemplate, "CVantrelPreferencesPageKB", kKBFields)
{
    // One closing separator is cut, as the folder is joined with "KB" below it.
    CString& folder = TextValue("VantrelKBPath");
    if (!folder.IsEmpty() && (folder.Right(1) == "\\" || folder.Right(1) == "/"))
        folder = folder.Left(folder.GetLength() - 1);
}

UINT CVantrelPreferencesPageKB::GetTemplateID() const
{
    return kKBTemplate;
}

void CVantrelPreferencesPageKB::RefreshControlStates()
{
    const bool picker = GetKnowledgeBaseUserPicker() != nullptr;
    EnableControl(kBrowseKBOwner, picker);
    EnableControl(kBrowseKBParties, picker);
}

void CVantrelPreferencesPageKB::OnBrowse1()
{
    Browse("KBOwner", false, "CVantrelPreferencesPageKB::OnBrowse1");
}

void CVantrelPreferencesPageKB::OnBrowse2()
{
    Browse("KBParties", true, "CVantrelPreferencesPageKB::OnBrowse2");
}

void CVantrelPreferencesPageKB::Browse(const char* key, bool several, const char* method)
{
    const KnowledgeBaseUserPicker* picker = GetKnowledgeBaseUserPicker();
    if (!picker || !GetSafeHwnd())
        return;
    UpdateData(TRUE);
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "VantrelPreferencesPageKB", __LINE__, method);
    CString& value = TextValue(key);
    if (const std::optional<CString> chosen = (*picker)(CSystemCache::GetDefaultSystem(FALSE), several, value, this))
        value = *chosen;
    UpdateData(FALSE);
}

PreferencesPageLayout CVantrelPreferencesPageKB::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kKBPathLabel, kKBPath},
                   {kKBOwnerLabel, kKBOwner, kBrowseKBOwner},
                   {kKBPartiesLabel, kKBParties, kBrowseKBParties},
                   {kNotificationCaption},
                   {kKBLabelColorLabel, kKBLabelColor},
                   {kKBTextColorLabel, kKBTextColor},
                   {kKBLabelSizeLabel, kKBLabelSize},
                   {kKBTextSizeLabel, kKBTextSize},
                   {kKBIncludePDF}};
    return layout;
}
