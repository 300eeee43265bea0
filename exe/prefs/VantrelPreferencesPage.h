#pragma once
// The base of the preference pages: no data manager, the placeholder system, and the
// initialised flag that keeps a page never shown from writing anything. A page that
// lists its preferences as fields gets their reading, exchange, tips and writing here.
#include "AppPropertyPage.h"
#include "PreferenceField.h"

#include <initializer_list>
#include <map>
#include <span>
#include <utility>
#include <vector>

// A page's controls on its grid of 17 rows, top to bottom: each row holds its controls
// side by side; a span lays one control (a group box, a label over two rows) over rows.
struct PreferencesPageLayout
{
    struct Span
    {
        int id = 0;
        int firstRow = 0;
        int rowCount = 1;
    };
    std::vector<std::vector<int>> rows;
    std::vector<Span> spans;
};

class CVantrelPreferencesPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPage)
public:
    // Reads every field's preference with its default.
    CVantrelPreferencesPage(UINT templateId, const CString& className, std::span<const PreferenceField> fields = {});

    UINT GetTemplateID() const override = 0;
    // Nothing when the page was never shown; else the controls, the page's checks, then
    // every field in order with write-through, then what the page puts into effect.
    BOOL SaveChanges() override;

    // A field's value by its key (names compare without regard to case).
    int& IntValue(const char* key);
    CString& TextValue(const char* key);

    static constexpr int kGridRows = 17;

protected:
    // The rows below the base's own row share the grid's rows; a page with more rows than
    // that gives each row an equal part. Across, a control keeps its share of the width.
    void InitResizeLayout(BOOL bFirstPass) override;
    // The page's rows; none keeps every control where the template put it.
    virtual PreferencesPageLayout GetPageLayout() const { return {}; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Before the values reach the controls: items of lists the template does not hold.
    virtual void FillControls() {}
    // FALSE refuses the save; the page has said why.
    virtual BOOL CheckValues() { return TRUE; }
    // After the checks, before any field is written.
    virtual void BeforeWrite() {}
    // After every field is written.
    virtual void AfterSave() {}
    // The items of a combo box the template leaves empty.
    void FillCombo(int id, std::initializer_list<const char*> items);
    void ShowControl(int id, bool shown);
    // A refused save: the sheet turns to this page, the control (0: none) takes the focus and
    // the text shows in the page's message line (errorLine) or as its message box. FALSE.
    BOOL RefuseSave(int control, const CString& text, bool errorLine, const CString& caption = CString());
    void EnableControl(int id, bool enabled);

    BOOL m_bInitialized = FALSE;

private:
    int FieldIndex(const char* key) const;

    std::span<const PreferenceField> m_fields;
    std::vector<int> m_ints;
    std::vector<CString> m_texts;
    // Controls the template lacks, each logged once.
    std::vector<int> m_missing;
    // Left and right of each laid-out control as parts of the page's width, taken once.
    std::map<int, std::pair<double, double>> m_columns;
};
