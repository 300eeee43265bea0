// The main window's Data Viewer frames as real top-level frames: which frame a report
// goes to, their titles and numbers, their end, and the guard of the main window's own
// report windows.
#include "AppWndTestSupport.h"

#include "CCmdUI.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "ResourceSet.h"
#include "ResourceStrings.h"
#include "VantrelApp.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

namespace
{
// A definition that tells when it is deleted.
class TrackedDefinition : public CVantrelQueryDefinition
{
public:
    explicit TrackedDefinition(bool* deleted) : m_pDeleted(deleted) {}
    ~TrackedDefinition() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

CString TitleOf(CMainFrameLink* link)
{
    auto* frame = dynamic_cast<CMainFrame*>(link);
    if (!frame)
        return CString();
    CString title = frame->m_strTitleTemplate;
    title.Replace(" <<ACTIVEVIEW>>", "");
    return title;
}

class AppWndDataViewersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramTestApp();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
        CVantrelPreferences::SetInt("SegregateDataViewer", 0, TRUE);
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            ProgramTestApp().RemoveDataViewerEntry(handle);
            delete frame;
        }
        m_window.reset();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
    }
    CVantrelDataViewerFrm* Viewer(CMainFrameLink* link) { return dynamic_cast<CVantrelDataViewerFrm*>(link); }
    CVantrelDataViewerFrm* ForReport(const CString& system, int number, const CString& library)
    {
        return Viewer(m_window->GetDataViewerForReport(system, number, "Ctx", library, CString(), 1));
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(AppWndDataViewersTest, TheFirstReportOpensANumberedFrameWithItsRecordBox)
{
    CVantrelDataViewerFrm* frame = ForReport("SYS1", -1, "LIB1");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(IsWindow(frame->GetSafeHwnd()));
    EXPECT_TRUE(TitleOf(frame).Right(3) == " #1") << TitleOf(frame).GetString();
    EXPECT_EQ(TitleOf(frame).Find("Data Viewer "), 0);
    EXPECT_EQ(frame->GetContextText(), "Ctx");
    EXPECT_EQ(frame->m_strSystem, "SYS1");
    EXPECT_GT(frame->GetNumber(), 0);
    EXPECT_EQ(frame->GetRecPositionText(), "1");
    EXPECT_EQ(ProgramTestApp().GetDataViewers().count(frame->GetSafeHwnd()), 1u);
    // With preferences in force the next report goes to the same frame.
    EXPECT_EQ(ForReport("SYS1", -1, "LIB1"), frame);
}

// Every toolbar button of the library has a caption of words, and the frames' toolbars show them.
TEST_F(AppWndDataViewersTest, EveryToolbarButtonHasACaptionThatIsNotItsNumber)
{
    const auto onlyDigits = [](const QString& text)
    { return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }); };
    const auto set = resources::CurrentResources();
    ASSERT_TRUE(set);
    ASSERT_FALSE(set->toolbars.empty());
    for (const auto& [toolbar, layout] : set->toolbars)
        for (const UINT id : layout.buttons)
        {
            if (id == 0)
                continue;
            QString text;
            EXPECT_TRUE(resources::LoadStringText(id, text)) << toolbar << ": " << id;
            const QString caption = text.section(QLatin1Char('\n'), 1);
            EXPECT_FALSE(caption.trimmed().isEmpty()) << toolbar << ": " << id;
            EXPECT_FALSE(onlyDigits(caption.trimmed())) << toolbar << ": " << id;
        }
    CVantrelDataViewerFrm* frame = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "LIB1", "", 1, 1));
    ASSERT_TRUE(frame);
    for (CMainFrame* shown : {static_cast<CMainFrame*>(m_window.get()), static_cast<CMainFrame*>(frame)})
    {
        auto* bar = dynamic_cast<QToolBar*>(shown->GetToolBar().GetWidget());
        ASSERT_NE(bar, nullptr);
        int buttons = 0;
        for (QAction* action : bar->actions())
        {
            if (action->isSeparator() || !action->data().isValid())
                continue;
            ++buttons;
            EXPECT_FALSE(onlyDigits(action->text().trimmed())) << action->data().toUInt();
        }
        EXPECT_GT(buttons, 4);
    }
}

TEST_F(AppWndDataViewersTest, TheRegistryResetMakesTheMainWindowAndEveryViewerReadTheirSettingsAgain)
{
    CVantrelPreferences::SetInt("HeadingType", 0, TRUE);
    m_window->LoadSettings();
    CVantrelDataViewerFrm* first = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "LIB1", "", 1, 1));
    CVantrelDataViewerFrm* second = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "LIB2", "", 1, 1));
    ASSERT_TRUE(first && second && first != second);
    ASSERT_EQ(first->m_settings.nHeadingType, 0);
    CVantrelPreferences::SetInt("HeadingType", 1, TRUE);
    m_window->ResetRegistryValues();
    EXPECT_EQ(m_window->m_settings.nHeadingType, 1);
    EXPECT_EQ(first->m_settings.nHeadingType, 1);
    EXPECT_EQ(second->m_settings.nHeadingType, 1);
    CVantrelPreferences::SetInt("HeadingType", 2, TRUE);
}

TEST_F(AppWndDataViewersTest, SegregationSendsAReportToTheFrameOfItsLibrary)
{
    CVantrelPreferences::SetInt("SegregateDataViewer", 1, TRUE);
    CVantrelDataViewerFrm* lib1 = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "LIB1", "", 1, 1));
    CVantrelDataViewerFrm* lib2 = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "LIB2", "", 1, 1));
    ASSERT_TRUE(lib1 && lib2);
    EXPECT_GE(TitleOf(lib2).Find(" [SYS1/LIB2] #1"), 0) << TitleOf(lib2).GetString();

    EXPECT_EQ(ForReport("SYS1", -1, "LIB2"), lib2);
    CVantrelDataViewerFrm* lib3 = ForReport("SYS1", -1, "LIB3");
    ASSERT_TRUE(lib3);
    EXPECT_NE(lib3, lib1);
    EXPECT_NE(lib3, lib2);
    EXPECT_GE(TitleOf(lib3).Find(" [SYS1/LIB3]"), 0) << TitleOf(lib3).GetString();
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), 3u);
}

TEST_F(AppWndDataViewersTest, TheNumberAskedForAndThePreferenceDecide)
{
    CVantrelDataViewerFrm* first = ForReport("SYS1", -1, "");
    ASSERT_TRUE(first);
    CVantrelDataViewerFrm* fresh = ForReport("SYS1", -2, "");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(ForReport("SYS1", first->GetNumber(), ""), first);
    EXPECT_EQ(ForReport("SYS1", fresh->GetNumber(), ""), fresh);

    // Two frames of one title are told apart by their numbers.
    EXPECT_TRUE(TitleOf(first).Right(3) == " #1") << TitleOf(first).GetString();
    EXPECT_TRUE(TitleOf(fresh).Right(3) == " #2") << TitleOf(fresh).GetString();

    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
    CVantrelDataViewerFrm* other = ForReport("SYS1", first->GetNumber(), "");
    ASSERT_TRUE(other);
    EXPECT_NE(other, first);
    EXPECT_NE(other, fresh);
    EXPECT_NE(ForReport("SYS1", -1, ""), other);
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), 4u);
}

TEST_F(AppWndDataViewersTest, AFrameWhoseWindowDiedDoesNotHideTheFramesAfterIt)
{
    // A frame of the list whose window went without leaving it.
    auto* dead = new CMainFrame(0, false);
    ASSERT_TRUE(dead->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
    dead->m_nFrameNumber = 7777;
    ProgramTestApp().AddDataViewer(dead);
    CVantrelDataViewerFrm* target = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "", "", 1, 1));
    ASSERT_TRUE(target);
    ASSERT_LT(dead->GetSafeHwnd(), target->GetSafeHwnd());
    const HWND deadHandle = dead->GetSafeHwnd();
    dead->DestroyWindow();
    ASSERT_FALSE(IsWindow(deadHandle));

    EXPECT_EQ(ForReport("SYS1", target->GetNumber(), ""), target);
    EXPECT_EQ(ForReport("SYS1", -1, ""), target);
    ProgramTestApp().RemoveDataViewerEntry(deadHandle);
    delete dead;
}

TEST_F(AppWndDataViewersTest, AFrameClosedByTheUserLeavesTheListAndOthersOfItsContextStay)
{
    CVantrelDataViewerFrm* first = Viewer(m_window->CreateNewDataViewer("SYS1", "Same", "", "", 1, 1));
    CVantrelDataViewerFrm* second = Viewer(m_window->CreateNewDataViewer("SYS1", "Same", "", "", 1, 1));
    ASSERT_TRUE(first && second);
    const HWND firstHandle = first->GetSafeHwnd();
    const HWND secondHandle = second->GetSafeHwnd();
    ASSERT_LT(firstHandle, secondHandle);

    // The later one closes: the earlier one of the same context is not taken instead.
    second->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(secondHandle); }, 5000));
    EXPECT_EQ(ProgramTestApp().GetDataViewers().count(secondHandle), 0u);
    EXPECT_TRUE(IsWindow(firstHandle));
    EXPECT_EQ(ProgramTestApp().GetDataViewers().count(firstHandle), 1u);

    // Forgotten by context, the frame is deleted and asks nothing more of the list.
    m_window->RemoveDataViewer("Same");
    EXPECT_FALSE(IsWindow(firstHandle));
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}

TEST_F(AppWndDataViewersTest, NoFramesWhileTheProgramShutsDown)
{
    g_bAppShuttingDown = true;
    EXPECT_EQ(ForReport("SYS1", -1, ""), nullptr);
    EXPECT_EQ(m_window->CreateNewDataViewer("SYS1", "Ctx", "", "", 1, 1), nullptr);
    g_bAppShuttingDown = false;
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}

TEST_F(AppWndDataViewersTest, ABusyMainWindowRefusesAReportAndDeletesItsDefinition)
{
    bool deleted = false;
    m_window->SetBusy(true, 0);
    EXPECT_EQ(m_window->CreateReportWindow(new TrackedDefinition(&deleted)), nullptr);
    m_window->SetBusy(false, 0);
    EXPECT_TRUE(deleted);
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "CreateReport failed, MainFrame already in use");
    EXPECT_FALSE(m_window->IsBusy());
}

namespace
{
// The items of the menu that reach nothing: neither a handler nor an update handler
// that greys them.
void CollectDeadItems(CMainFrame& frame, const std::vector<resources::MenuItemTemplate>& items, const QString& path,
                      std::vector<std::string>& dead, int& walked)
{
    for (const resources::MenuItemTemplate& item : items)
    {
        const QString here = path + QStringLiteral(" > ") + item.text;
        if (item.popup)
        {
            CollectDeadItems(frame, item.items, here, dead, walked);
            continue;
        }
        if (item.separator)
            continue;
        ++walked;
        AFX_CMDHANDLERINFO info;
        const bool routed = frame.OnCmdMsg(item.id, CN_COMMAND, nullptr, &info) != FALSE;
        CCmdUI ui;
        ui.m_nID = item.id;
        const bool greyed = ui.DoUpdate(&frame, FALSE) && !ui.m_bEnabled;
        if (!routed && !greyed)
            dead.push_back(here.toStdString() + " (" + std::to_string(item.id) + ")");
    }
}
} // namespace

TEST_F(AppWndDataViewersTest, EveryMenuItemOfBothFramesReachesAHandler)
{
    CMainFrame* viewer = Viewer(m_window->CreateNewDataViewer("SYS1", "Ctx", "", "", 1, 1));
    ASSERT_TRUE(viewer);
    const auto set = resources::CurrentResources();
    ASSERT_TRUE(set);
    for (const auto& [frame, menu] :
         {std::pair<CMainFrame*, UINT>{m_window.get(), IDR_MAINFRAME}, {viewer, IDR_DATAVIEWER}})
    {
        SCOPED_TRACE(menu);
        const auto found = set->menus.find(menu);
        ASSERT_NE(found, set->menus.end());
        std::vector<std::string> dead;
        int walked = 0;
        CollectDeadItems(*frame, found->second.items, QString(), dead, walked);
        EXPECT_GT(walked, 100) << "the preferences alone hold more";
        for (const std::string& item : dead)
            ADD_FAILURE() << "reaches nothing: " << item;
    }

    // File > New data viewer opens one; a sheet of a later part says it is not there.
    const size_t before = ProgramTestApp().GetDataViewers().size();
    m_window->SendMessage(WM_COMMAND, ID_FRAME_NEW_DATAVIEWER, 0);
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), before + 1);
    for (UINT command : {ID_FRAME_ABOUT, 32974u})
    {
        m_window->SendMessage(WM_COMMAND, command, 0);
        EXPECT_NE(m_window->GetErrorText().Find("is not available in this version"), -1)
            << command << ": " << m_window->GetErrorText().GetString();
    }
}
