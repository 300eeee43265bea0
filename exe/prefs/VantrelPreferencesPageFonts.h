#pragma once
// The "Fonts/Colors" page: the program's own font, fixed-width font and colours in place of
// the system's. Fonts, the find colours and a reset are written at once; the other colours
// change the running colours at once and reach the store on OK.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageFonts : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageFonts)
public:
    CVantrelPreferencesPageFonts();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The font rows, reset and colour buttons show only while the override box is checked.
    void ShowOverrideControls();
    void RefreshControlStates() override { ShowOverrideControls(); }
    // "face, size" of a font.
    static CString FontText(const class CVantrelFont* font);

protected:
    void FillControls() override;
    void AfterSave() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnOverrideClicked();
    void OnChooseProgramFont();
    void OnChooseFixedFont();
    void OnResetColors();

    DECLARE_MESSAGE_MAP()

private:
    // The colour dialog on the button's colour; TRUE when a colour was chosen.
    BOOL PickColor(int button);
    // OverrideFont on, the font on every frame and in the page's text field.
    void AfterFontChosen(int text, const class CVantrelFont* font);
};
