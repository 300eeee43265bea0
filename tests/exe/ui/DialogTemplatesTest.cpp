// Every dialog template of the program's resource script, opened as the program opens
// it at 96 and at 144 DPI: every control inside the client area, no two controls over
// each other unless the template puts them so, and closed combo boxes one line high.
#include "DialogTestSupport.h"

#include "CComboBox.h"
#include "ControlMessages.h"
#include "DrawingObjects.h"
#include "ResourceSet.h"
#include "Screen.h"
#include "UiIds.h"
#include "VantrelDlg.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>

namespace
{
class DpiScreen : public platform::IScreenService
{
public:
    explicit DpiScreen(int dpi) : m_nDpi(dpi) {}
    RECT Desktop() override { return RECT{0, 0, 3000, 2000}; }
    RECT WorkArea() override { return RECT{0, 0, 3000, 1960}; }
    std::vector<platform::MonitorInfo> Monitors() override
    {
        return {{RECT{0, 0, 3000, 2000}, RECT{0, 0, 3000, 1960}, true}};
    }
    int LogicalDpiX() override { return m_nDpi; }
    int LogicalDpiY() override { return m_nDpi; }

private:
    int m_nDpi;
};

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsDropDownCombo(const resources::DialogControlTemplate& control)
{
    return control.className.compare(QLatin1String("ComboBox"), Qt::CaseInsensitive) == 0 &&
           (control.style & 0x3) != CBS_SIMPLE;
}

class DialogTemplatesTest : public DialogFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        m_screen = std::make_unique<DpiScreen>(GetParam());
        platform::SetScreenService(m_screen.get());
        SetScreenDPI(GetParam());
    }
    void TearDown() override
    {
        platform::SetScreenService(nullptr);
        GetScreenDPI(true);
    }

    // The template's controls as they lie in the open dialog's client area.
    void CheckControls(CWnd& dialog, const resources::DialogTemplate& templ, const char* name)
    {
        CRect client;
        dialog.GetClientRect(&client);
        std::map<UINT, RECT> placed;
        for (const resources::DialogControlTemplate& control : templ.controls)
        {
            SCOPED_TRACE(std::string(name) + " control " + std::to_string(control.id));
            CWnd* window = dialog.GetDlgItem(static_cast<int>(control.id));
            ASSERT_NE(window, nullptr);
            CRect rect;
            window->GetWindowRect(&rect);
            dialog.ScreenToClient(&rect);
            EXPECT_GE(rect.left, client.left);
            EXPECT_GE(rect.top, client.top);
            EXPECT_LE(rect.right, client.right) << "client width " << client.Width();
            EXPECT_LE(rect.bottom, client.bottom) << "client height " << client.Height();
            if (IsDropDownCombo(control))
            {
                const int line = QFontMetrics(window->GetWidget()->font()).height();
                EXPECT_LT(rect.Height(), 2 * line) << "a closed combo box is one line high";
            }
            placed[control.id] = rect;
        }
        for (size_t i = 0; i < templ.controls.size(); ++i)
            for (size_t j = i + 1; j < templ.controls.size(); ++j)
            {
                const resources::DialogControlTemplate& a = templ.controls[i];
                const resources::DialogControlTemplate& b = templ.controls[j];
                // A combo box's template height is its drop-down list's, so a template that
                // overlaps the two may mean the list only.
                if (Overlap(a.rect, b.rect))
                    continue;
                EXPECT_FALSE(Overlap(placed[a.id], placed[b.id]))
                    << name << ": controls " << a.id << " and " << b.id << " overlap";
            }
    }

    std::unique_ptr<DpiScreen> m_screen;
};
} // namespace

TEST_P(DialogTemplatesTest, EveryTemplateOpensWhole)
{
    const auto set = resources::CurrentResources();
    ASSERT_TRUE(set);
    ASSERT_FALSE(set->dialogs.empty());
    for (const auto& [id, templ] : set->dialogs)
    {
        const std::string name = std::to_string(id) + " \"" + templ.caption.toStdString() + "\"";
        SCOPED_TRACE(name + " at " + std::to_string(GetParam()) + " DPI");
        if (templ.style & WS_CHILD)
        {
            // A page: a child of the window that holds it, at the template's size.
            CWnd host;
            ASSERT_TRUE(host.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 2000, 1500), nullptr, 0));
            CDialog page(id, &host);
            ASSERT_TRUE(page.Create(id, &host));
            CheckControls(page, templ, name.c_str());
            page.DestroyWindow();
            host.DestroyWindow();
            continue;
        }
        auto dialog = std::make_unique<CVantrelDlg>(id, CString(), nullptr, TRUE);
        ASSERT_TRUE(dialog->DoModeless());
        ASSERT_TRUE(WaitFor([&] { return dialog->m_bInitDone == TRUE; }));
        CheckControls(*dialog, templ, name.c_str());
        dialog->DestroyWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, DialogTemplatesTest, ::testing::Values(96, 144));
