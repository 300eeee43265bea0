#pragma once
// The "Display" page: title formats of tabs and graphs, column headings, tab previews, table
// formatting and the display defaults of graphs. Four numbers are checked before anything
// is written; the heading type and the widest column take effect at once.
#include "VantrelPreferencesPage.h"

#include <array>
#include <utility>

class CVantrelPreferencesPageGen : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageGen)
public:
    CVantrelPreferencesPageGen();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    BOOL SaveChanges() override;

    // The first failed check of the four numbers: its control and message; control 0 when
    // all pass.
    static std::pair<int, CString> FirstRangeError(const CString& previewSize, const CString& barsVert,
                                                   const CString& barsHorz, int selectionWidth);
    // A title format as its combo box shows it, line breaks as "CR", and back.
    static CString ShownTitleFormat(const CString& stored);
    static CString StoredTitleFormat(const CString& shown);

protected:
    void FillControls() override;
    BOOL CheckValues() override;
    void BeforeWrite() override;
    void AfterSave() override;
    void OnTimeGrouping();
    void OnPreviews();
    void OnSituations();

    DECLARE_MESSAGE_MAP()

private:
    void ShowMillisecondsBox();
    void ShowSituationControls();

    // The title formats as read, so that one shown unchanged is written back unchanged.
    std::array<CString, 4> m_readFormats;
};
