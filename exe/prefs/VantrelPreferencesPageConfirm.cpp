#include "VantrelPreferencesPageConfirm.h"

#include "PreferencesIds.h"
#include "VantrelPreferences.h"

#include <iterator>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageConfirm, CVantrelPreferencesPage)

namespace
{
constexpr PreferenceField kConfirmFields[] = {
    {"CheckForUpdates", PreferenceField::Check, kCheckForUpdates, 0,
     "If checked, at startup the GUI will check the web site for a newer build (it fails silently without internet "
     "access).  The check for missing required PTFs runs regardless.",
     1, nullptr},
    {"ConfirmInstallDotNet", PreferenceField::Check, kConfirmInstallDotNet, 0,
     "If checked, at startup the GUI will check if the required version of .NET is installed and if not ask if it "
     "can be downloaded.",
     1, nullptr},
    {"ConfirmDataViewerShutdown", PreferenceField::Check, kConfirmDataViewerShutdown, 0,
     "If checked, you will be prompted each time you close a Data Viewer window.", 1, nullptr},
    {"ConfirmVantrelShutdown", PreferenceField::Check, kConfirmVantrelShutdown, 0,
     "If checked, you will be prompted when closing Vantrel.", 1, nullptr},
    {"ConfirmReportGeneratorShutdown", PreferenceField::Check, kConfirmReportGeneratorShutdown, 0,
     "If checked, you will be prompted when trying to stop the report generator (which is done by trying to close a "
     "Data Viewer while it is running.)",
     1, nullptr},
    {"PromptSystemForSQLEditor", PreferenceField::Check, kPromptSystemForSQLEditor, 0,
     "If checked, a new SQL editor (the first button of the Data Viewer's toolbar) first asks for the system.  "
     "Otherwise the system of the last used component is taken.",
     1, nullptr},
    {"ConfirmASPSelection", PreferenceField::Check, kConfirmASPSelection, 0,
     "If checked, opening disk graphs of Zyvanth and Quexil collections with data of several ASPs asks which ASPs to "
     "show.",
     1, nullptr},
    {"QueryDefComments", PreferenceField::Check, kQueryDefComments, 0,
     "If checked, opening the query definition interface on an SQL statement with comments warns that the comments "
     "will be lost (the SQL editor keeps them).",
     1, nullptr},
    {"PEXTimeFiltering", PreferenceField::Check, kPEXTimeFiltering, 0,
     "If checked, you will be prompted when running most of the Gavrex trace analyses to specify a desired time "
     "range to filter by.",
     1, nullptr},
    {"ConfirmSanitize", PreferenceField::Check, kConfirmSanitize, 0,
     "If checked, you will be prompted before running the Change sensitive user data analysis in Vorsker or "
     "Zyvanth.",
     1, nullptr},
    {"ConfirmReportEmail", PreferenceField::Check, kConfirmReportEmail, 0,
     "If checked, you will be prompted before using the Generate Reports function if the Email reports to checkbox "
     "is enabled.",
     1, nullptr},
    {"ConfirmMultipleColections", PreferenceField::Check, kConfirmMultipleCollections, 0,
     "If checked, you will be prompted before graphing multiple collections.", 1, nullptr},
};
// The start-up checks are switches, not questions with a remembered answer.
bool IsQuestion(const char* key)
{
    return CString(key) != "CheckForUpdates" && CString(key) != "ConfirmInstallDotNet";
}
} // namespace

CVantrelPreferencesPageConfirm::CVantrelPreferencesPageConfirm()
    : CVantrelPreferencesPage(kConfirmTemplate, "CVantrelPreferencesPageConfirm", kConfirmFields)
{
    for (const PreferenceField& field : kConfirmFields)
        m_vecRead.push_back(IntValue(field.key));
}

void CVantrelPreferencesPageConfirm::AfterSave()
{
    // A question that is not asked answers with its remembered answer, which is No until
    // the user chose otherwise: turned off here, it is to go ahead.
    for (size_t i = 0; i < std::size(kConfirmFields); ++i)
    {
        const char* key = kConfirmFields[i].key;
        if (IsQuestion(key) && m_vecRead[i] != 0 && IntValue(key) == 0)
            CVantrelPreferences::SetInt(CString(key) + "YesNo", 1, TRUE);
    }
}

UINT CVantrelPreferencesPageConfirm::GetTemplateID() const
{
    return kConfirmTemplate;
}

PreferencesPageLayout CVantrelPreferencesPageConfirm::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kCheckForUpdates, kConfirmInstallDotNet},
                   {kConfirmDataViewerShutdown, kConfirmVantrelShutdown},
                   {kConfirmReportGeneratorShutdown, kConfirmASPSelection},
                   {kConfirmReportEmail},
                   {kConfirmMultipleCollections},
                   {kPromptSystemForSQLEditor},
                   {kQueryDefComments},
                   {kPEXTimeFiltering},
                   {kConfirmSanitize}};
    return layout;
}
