#include "VantrelPreferencesPageClipboard.h"

#include "PreferenceDefaults.h"
#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageClipboard, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageClipboard, CVantrelPreferencesPage)
ON_BN_CLICKED(kCopyCSV, OnDependentBox)
ON_BN_CLICKED(kCopyHeadings, OnDependentBox)
ON_BN_CLICKED(kCopyMultilines, OnDependentBox)
END_MESSAGE_MAP()

namespace
{
constexpr PreferenceField kClipboardFields[] = {
    {"CopyCSV2", PreferenceField::Check, kCopyCSV, 0,
     "If checked, CSV/HTML are used when copying data using CTRL+C or Copy Selection menu options.  Copy Window always "
     "uses TSV/HTML.",
     0, nullptr},
    {"CopyQuotes", PreferenceField::Check, kCopyQuotes, 0,
     "If checked, string values will have single quotes (') around them.", PreferenceDefaults::kCopyQuotes, nullptr},
    {"CopyHeadings", PreferenceField::Check, kCopyHeadings, 0,
     "If checked, field names and/or descriptions are included.", 1, nullptr},
    {"CopyMultilines", PreferenceField::Check, kCopyMultilines, 0,
     "If checked, multiple lines are used for headers if needed.", PreferenceDefaults::kCopyMultilines, nullptr},
    {"CopyVisible", PreferenceField::Check, kCopyVisible, 0,
     "If checked, then only visible columns are included when copying data.  Note: When pasting into Outlook or Word "
     "having too many columns will cause unusable results.",
     PreferenceDefaults::kCopyVisible, nullptr},
    {"CopyAll", PreferenceField::Check, kCopyAll, 0,
     "If checked, then all rows are included up to a max of 100K rows, when using the Copy Window function.  This "
     "could potentially cause long delays and extra trips to the server to get more data.",
     0, nullptr},
    {"CopyTree", PreferenceField::Check, kCopyTree, 0,
     "If checked, the Copy Window function for component views will include the visible tree data.",
     PreferenceDefaults::kCopyTree, nullptr},
    {"TableBorder", PreferenceField::Text, kTableBorder, kTableBorderLabel,
     "When copying table data to HTML format, this defines the BORDER attribute used on the <TABLE> tag.  This is the "
     "number of pixels wide the table border should be.  Note: In Jira, this doesn't work and table borders are always "
     "shown.",
     0, "1"},
    {"TablePadding", PreferenceField::Text, kTablePadding, kTablePaddingLabel,
     "When copying table data to HTML format, this defines the CELLPADDING attribute used on the <TABLE> tag.  This is "
     "the amount of space between the cell contents and cell border.",
     0, "1"},
    {"TableSpacing", PreferenceField::Text, kTableSpacing, kTableSpacingLabel,
     "When copying table data to HTML format, this defines the CELLSPACING attribute used on the <TABLE> tag.  This is "
     "the space between cells.",
     0, "1"},
    {"ExportAll", PreferenceField::Check, kExportAll, 0,
     "If checked, then all rows are included up to a max of 100K rows, when using the Export function.  This could "
     "potentially cause long delays and extra trips to the server to get more data.",
     1, nullptr},
    {"TableBorder2", PreferenceField::Text, kTableBorder2, kTableBorder2Label,
     "When exporting table data to HTML format, this defines the BORDER attribute used on the <TABLE> tag.  This is "
     "the number of pixels wide the table border should be.",
     0, "1"},
    {"TablePadding2", PreferenceField::Text, kTablePadding2, kTablePadding2Label,
     "When exporting table data to HTML format, this defines the CELLPADDING attribute used on the <TABLE> tag.  This "
     "is the amount of space between the cell contents and cell border.",
     0, "1"},
    {"TableSpacing2", PreferenceField::Text, kTableSpacing2, kTableSpacing2Label,
     "When exporting table data to HTML format, this defines the CELLSPACING attribute used on the <TABLE> tag.  This "
     "is the space between cells.",
     0, "1"},
};
} // namespace

CVantrelPreferencesPageClipboard::CVantrelPreferencesPageClipboard()
    : CVantrelPreferencesPage(kClipboardTemplate, "CVantrelPreferencesPageClipboard", kClipboardFields)
{
}

UINT CVantrelPreferencesPageClipboard::GetTemplateID() const
{
    return kClipboardTemplate;
}

void CVantrelPreferencesPageClipboard::RefreshControlStates()
{
    UpdateData(TRUE);
    ShowControl(kCopyQuotes, IntValue("CopyCSV2") != 0);
    ShowControl(kCopyMultilines, IntValue("CopyHeadings") != 0);
}

void CVantrelPreferencesPageClipboard::OnDependentBox()
{
    RefreshControlStates();
}

PreferencesPageLayout CVantrelPreferencesPageClipboard::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kCopyCSV, kCopyQuotes},
                   {kCopyHeadings, kCopyMultilines},
                   {kGroupCaption, kExportCaption},
                   {kCopyVisible, kExportAll},
                   {kCopyAll, kCopyTree},
                   {kCopyTableCaption, kExportTableCaption},
                   {kTableBorderLabel, kTableBorder, kTableBorder2Label, kTableBorder2},
                   {kTablePaddingLabel, kTablePadding, kTablePadding2Label, kTablePadding2},
                   {kTableSpacingLabel, kTableSpacing, kTableSpacing2Label, kTableSpacing2}};
    return layout;
}
