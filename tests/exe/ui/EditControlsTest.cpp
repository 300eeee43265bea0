// The program's edit and rich edit controls: the context menu and its commands, the
// position texts of the status bar, the wheel, the rich edit's view-keeping commands
// and the colours.
#include "DocumentOpener.h"
#include "EditContextMenu.h"
#include "EditPositionText.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RoutingTestSupport.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelEditCtrl.h"
#include "VantrelPreferences.h"
#include "VantrelRichEditCtrl.h"
#include "WheelScroll.h"

#include "CMenu.h"
#include "DrawingObjects.h"
#include "Screen.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
constexpr UINT IDC_EDIT = 1200;

struct MenuItem
{
    UINT id;
    bool greyed;
    std::string text;
};

std::vector<MenuItem> ItemsOf(const CMenu& menu)
{
    std::vector<MenuItem> items;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        items.push_back({menu.GetMenuItemID(i),
                         (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0,
                         text.ToStdString()});
    }
    return items;
}

std::vector<UINT> IdsOf(const std::vector<MenuItem>& items)
{
    std::vector<UINT> ids;
    for (const MenuItem& item : items)
        ids.push_back(item.id);
    return ids;
}

const MenuItem* Find(const std::vector<MenuItem>& items, UINT id)
{
    for (const MenuItem& item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

struct EditControlsTest : ::testing::Test
{
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "edits", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        SetDocumentOpener(
            [this](const CString& target)
            {
                m_opened.push_back(target.ToStdString());
                return DWORD(0);
            });
    }
    void TearDown() override
    {
        SetDocumentOpener({});
        CVantrelDlg::SetKnowledgeBaseAvailable(false);
        platform::SetWheelScrollSettings(-2, -2);
        CVantrelPreferences::Cleanup();
    }
    template <typename Control> void Make(Control& control, DWORD style, const CRect& rect = CRect(10, 10, 310, 120))
    {
        ASSERT_TRUE(control.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | style, rect, &parent,
                                   IDC_EDIT));
    }
    static CString Lines(int count)
    {
        CString text;
        for (int i = 1; i <= count; ++i)
            text += CString::Formatted(i < count ? "line %d\r\n" : "line %d", i);
        return text;
    }
    static int FirstVisible(CEdit& edit) { return static_cast<int>(edit.SendMessage(EM_GETFIRSTVISIBLELINE)); }
    // The menu of the focused control, with the command picked from it.
    static void ChooseFromMenu(CEdit& edit, UINT command, PopupItemStates* states = nullptr)
    {
        // A window that becomes active again drops the selection of an unfocused line edit.
        edit.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &edit; }));
        ChooseFromNextPopup(command, states);
        edit.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), MAKELPARAM(20, 20));
    }

    CWnd parent;
    std::vector<std::string> m_opened;
};

// A main window whose knowledge base records its searches.
class KnowledgeBaseAppWnd : public TestAppWnd
{
public:
    BOOL SearchKnowledgeBase(const CString& text) override
    {
        m_searches.push_back(text.ToStdString());
        return TRUE;
    }
    std::vector<std::string> m_searches;
};
} // namespace

TEST_F(EditControlsTest, ContextMenuEntriesAndTheirGreyingFollowTheSelection)
{
    using ::testing::ElementsAre;
    EditMenuState none;
    none.text = "hello world";
    none.canUndo = true;
    none.clipboardHasText = true;
    CMenu empty;
    BuildEditContextMenu(empty, none);
    const auto withoutSelection = ItemsOf(empty);
    EXPECT_THAT(IdsOf(withoutSelection),
                ElementsAre(ID_EDIT_MENU_UNDO, 0u, ID_EDIT_MENU_COPY, ID_EDIT_MENU_CUT, ID_EDIT_MENU_DELETE,
                            ID_EDIT_MENU_PASTE, 0u, ID_EDIT_MENU_SELECT_ALL));
    for (UINT id : {ID_EDIT_MENU_COPY, ID_EDIT_MENU_CUT, ID_EDIT_MENU_DELETE})
        EXPECT_TRUE(Find(withoutSelection, id)->greyed) << id;
    for (UINT id : {ID_EDIT_MENU_UNDO, ID_EDIT_MENU_PASTE, ID_EDIT_MENU_SELECT_ALL})
        EXPECT_FALSE(Find(withoutSelection, id)->greyed) << id;

    EditMenuState selected = none;
    selected.selStart = 0;
    selected.selEnd = 5;
    selected.webSearch = true;
    CMenu withSearch;
    BuildEditContextMenu(withSearch, selected);
    const auto searchItems = ItemsOf(withSearch);
    EXPECT_THAT(IdsOf(searchItems),
                ElementsAre(ID_EDIT_MENU_UNDO, 0u, ID_EDIT_MENU_COPY, ID_SEARCH_KB, ID_SEARCH_WEB, ID_EDIT_MENU_CUT,
                            ID_EDIT_MENU_DELETE, ID_EDIT_MENU_PASTE, 0u, ID_EDIT_MENU_SELECT_ALL));
    EXPECT_EQ(Find(searchItems, ID_SEARCH_KB)->text, "Search KB for 'hello'");
    EXPECT_TRUE(Find(searchItems, ID_SEARCH_KB)->greyed) << "no knowledge base";
    EXPECT_EQ(Find(searchItems, ID_SEARCH_WEB)->text, "Search Google for 'hello'");
    EXPECT_FALSE(Find(searchItems, ID_EDIT_MENU_COPY)->greyed);

    EditMenuState noAddress = selected;
    noAddress.webSearch = false;
    noAddress.knowledgeBase = true;
    CMenu withoutAddress;
    BuildEditContextMenu(withoutAddress, noAddress);
    const auto noAddressItems = ItemsOf(withoutAddress);
    EXPECT_EQ(Find(noAddressItems, ID_SEARCH_WEB), nullptr) << "no web search without an address";
    EXPECT_FALSE(Find(noAddressItems, ID_SEARCH_KB)->greyed);

    EditMenuState readOnly = selected;
    readOnly.readOnly = true;
    CMenu readOnlyMenu;
    BuildEditContextMenu(readOnlyMenu, readOnly);
    const auto readOnlyItems = ItemsOf(readOnlyMenu);
    for (UINT id : {ID_EDIT_MENU_UNDO, ID_EDIT_MENU_CUT, ID_EDIT_MENU_DELETE, ID_EDIT_MENU_PASTE})
        EXPECT_TRUE(Find(readOnlyItems, id)->greyed) << id;
    EXPECT_FALSE(Find(readOnlyItems, ID_EDIT_MENU_COPY)->greyed);
    EXPECT_FALSE(Find(readOnlyItems, ID_SEARCH_WEB)->greyed);

    EditMenuState all = none;
    all.selEnd = all.text.GetLength();
    CMenu editAll;
    BuildEditContextMenu(editAll, all);
    EXPECT_TRUE(Find(ItemsOf(editAll), ID_EDIT_MENU_SELECT_ALL)->greyed) << "the edit control: all is selected";
    all.richEdit = true;
    CMenu richAll;
    BuildEditContextMenu(richAll, all);
    EXPECT_FALSE(Find(ItemsOf(richAll), ID_EDIT_MENU_SELECT_ALL)->greyed) << "the rich edit keeps it";
    EditMenuState blank;
    blank.richEdit = true;
    CMenu richBlank;
    BuildEditContextMenu(richBlank, blank);
    EXPECT_TRUE(Find(ItemsOf(richBlank), ID_EDIT_MENU_SELECT_ALL)->greyed) << "an empty text";
}

TEST_F(EditControlsTest, SelectedLinksAndCaptions)
{
    struct Case
    {
        const char* name;
        const char* text;
        int start;
        int end;
        const char* caption;
        const char* link;
    };
    const Case cases[] = {
        {"link then words", "see http://example.com/page more words", 4, 27, "http://example.com/p...",
         "http://example.com/page"},
        {"its first four letters", "see http://example.com/page more words", 4, 8, "http", "http://example.com/page"},
        {"capitals", "HTTPS://X.ORG/A b", 0, 15, "HTTPS://X.ORG/A", "HTTPS://X.ORG/A"},
        {"a line break ends it", "http://a.example/x\r\nnext line", 0, 4, "http", "http://a.example/x"},
        {"a word beginning with http", "httpd.conf here", 0, 10, "httpd.conf", ""},
        {"leading blanks are not shown", "   twenty-five characters here", 0, 25, "twenty-five chara...", ""},
    };
    for (const Case& c : cases)
    {
        const CString caption = EditMenuSelectionCaption(c.text, c.start, c.end);
        EXPECT_EQ(caption, c.caption) << c.name;
        EXPECT_EQ(EditMenuLink(c.text, c.start, caption), c.link) << c.name;
    }
}

TEST_F(EditControlsTest, WebSearchAddressKeepsTheQueryAQuery)
{
    EXPECT_EQ(WebSearchAddress("https://search.example", "disk full"),
              "https://search.example/search?q=disk+full&oq=disk+full");
    EXPECT_EQ(WebSearchAddress("https://search.example", "a&b=c#d"),
              "https://search.example/search?q=a%26b%3Dc%23d&oq=a%26b%3Dc%23d");
    EXPECT_EQ(WebSearchAddress("", "anything"), "");

    EXPECT_EQ(GetWebSearchBase(), "") << "none by default";
    CVantrelPreferences::SetString("WebSearchAddress", "https://search.example/", FALSE);
    EXPECT_EQ(GetWebSearchBase(), "https://search.example");
    CVantrelPreferences::SetString("WebSearchAddress", "file:///etc", FALSE);
    EXPECT_EQ(GetWebSearchBase(), "") << "only web addresses";
}

TEST_F(EditControlsTest, PositionTextsCountLineEndsAsTwoCharacters)
{
    EXPECT_EQ(FormatEditLineText(1, 20, 250, 7, 9), "1 - 20 of 250 (7-9)");

    CVantrelEditCtrl single;
    Make(single, ES_AUTOHSCROLL);
    single.SetWindowText("hello world");
    single.SetSel(0, 0);
    single.UpdatePositionText();
    EXPECT_EQ(single.m_strCharText, "Ch: 1");
    EXPECT_EQ(single.m_strLineText, "1 - 1 of 1 (1)");
    single.SetSel(4, 9);
    single.UpdatePositionText();
    EXPECT_EQ(single.m_strCharText, "Ch: 5 - 10");

    CVantrelEditCtrl multi;
    Make(multi, ES_MULTILINE | WS_VSCROLL);
    CVantrelRichEditCtrl rich;
    Make(rich, ES_MULTILINE | WS_VSCROLL);
    for (CEdit* edit : {static_cast<CEdit*>(&multi), static_cast<CEdit*>(&rich)})
    {
        edit->SetWindowText("ab\r\ncd\r\nef");
        edit->SetSel(4, 4); // the "c": after "ab" and its two-character line end
        const EditPositions caret = ReadEditPositions(*edit, edit == &rich);
        EXPECT_EQ(caret.charText, "Ch: 5");
        EXPECT_EQ(caret.lineText, "1 - 3 of 3 (2)");
        edit->SetSel(1, 9);
        const EditPositions span = ReadEditPositions(*edit, edit == &rich);
        EXPECT_EQ(span.charText, "Ch: 2 - 10");
        EXPECT_EQ(span.lineText, "1 - 3 of 3 (1-3)");
        EXPECT_EQ(span.selStartLine, 1);
        EXPECT_EQ(span.selEndLine, 3);
    }

    // A key the widget handles itself: the texts follow once it has moved the caret.
    multi.SetSel(0, 0);
    multi.SetFocus();
    QTest::keyClick(multi.GetWidget(), Qt::Key_Down);
    EXPECT_TRUE(PumpUntil([&] { return multi.m_strLineText == "1 - 3 of 3 (2)"; }))
        << multi.m_strLineText.ToStdString();
    EXPECT_EQ(multi.m_strCharText, "Ch: 5");
}

TEST_F(EditControlsTest, LinesInViewEndAtTheFormattingRectangle)
{
    CVantrelEditCtrl edit;
    Make(edit, ES_MULTILINE | WS_VSCROLL);
    edit.SetWindowText(Lines(100));
    edit.SetSel(0, 0);
    edit.UpdatePositionText();
    EXPECT_EQ(edit.m_nFirstVisibleLine, 1);
    EXPECT_GT(edit.m_nLastVisibleLine, 1);
    EXPECT_LT(edit.m_nLastVisibleLine, 100);
    EXPECT_EQ(edit.m_nLineCount, 100);
    const int inView = edit.m_nLastVisibleLine - edit.m_nFirstVisibleLine;

    edit.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_EQ(edit.m_nFirstVisibleLine, 2) << "the scroll message updates the texts";
    EXPECT_EQ(edit.m_nLastVisibleLine - edit.m_nFirstVisibleLine, inView);
    EXPECT_EQ(edit.m_strLineText, CString::Formatted("2 - %d of 100 (1)", edit.m_nLastVisibleLine));
}

TEST_F(EditControlsTest, WheelStepsFollowTheSystemSettingAndTheProgramsSpeed)
{
    struct Case
    {
        const char* name;
        bool rich;
        short delta;
        bool horizontal;
        int lines;
        int characters;
        int speed;
        int steps;
        bool forward;
    };
    const Case cases[] = {
        {"edit, one notch of three lines", false, -120, false, 3, 3, 1, 1, true},
        {"edit, two notches", false, -240, false, 3, 3, 1, 2, true},
        {"edit, speed two", false, 120, false, 3, 3, 2, 2, false},
        {"edit, horizontal characters", false, -360, true, 3, 4, 1, 4, true},
        {"rich edit, one notch", true, -120, false, 3, 3, 1, 3, true},
        {"rich edit, speed two", true, -120, false, 3, 3, 2, 6, true},
        {"rich edit, horizontal", true, 240, true, 3, 5, 1, 10, false},
    };
    for (const Case& c : cases)
    {
        const WheelScroll scroll = ComputeWheelScroll(c.rich, c.delta, c.horizontal, c.lines, c.characters, c.speed);
        EXPECT_EQ(scroll.steps, c.steps) << c.name;
        EXPECT_EQ(scroll.forward, c.forward) << c.name;
        EXPECT_FALSE(scroll.page) << c.name;
    }
    EXPECT_TRUE(ComputeWheelScroll(false, -120, false, -1, 3, 1).page);

    platform::SetWheelScrollSettings(3, 3);
    CVantrelEditCtrl edit;
    Make(edit, ES_MULTILINE | WS_VSCROLL);
    CVantrelRichEditCtrl rich;
    Make(rich, ES_MULTILINE | WS_VSCROLL, CRect(10, 130, 310, 240));
    edit.SetWindowText(Lines(200));
    rich.SetWindowText(Lines(200));
    const LPARAM point = MAKELPARAM(0, 0);
    edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), point);
    EXPECT_EQ(FirstVisible(edit), 1) << "below six lines' worth: one line";
    edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), point);
    EXPECT_EQ(FirstVisible(edit), 3);
    EXPECT_EQ(edit.m_nFirstVisibleLine, 4) << "each step updates the position texts";
    rich.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), point);
    EXPECT_EQ(FirstVisible(rich), 3);

    CVantrelPreferences::SetInt("MouseWheelAuto", 0, FALSE);
    CVantrelPreferences::SetInt("MouseWheel", 2, FALSE);
    edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), point);
    EXPECT_EQ(FirstVisible(edit), 5) << "the vertical speed without its automatic setting";

    platform::SetWheelScrollSettings(-1, 3);
    edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), point);
    EXPECT_GT(FirstVisible(edit), 5 + 2) << "one page per notch";
}

TEST_F(EditControlsTest, ContextMenuCommandsReachTheControl)
{
    CVantrelEditCtrl edit;
    Make(edit, ES_AUTOHSCROLL);
    edit.SetWindowText("see http://example.com/x now");

    edit.SetSel(4, 8);
    PopupItemStates states;
    ChooseFromMenu(edit, ID_OPEN_LINK, &states);
    EXPECT_THAT(m_opened, ::testing::ElementsAre("http://example.com/x"));
    EXPECT_FALSE(states.enabled.at(ID_SEARCH_KB)) << "greyed while there is no knowledge base";
    EXPECT_EQ(states.enabled.count(ID_SEARCH_WEB), 0u);

    QGuiApplication::clipboard()->clear();
    ChooseFromMenu(edit, ID_EDIT_MENU_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http");

    // Paste is offered once the clipboard holds text; Delete then removes the selection.
    ChooseFromMenu(edit, ID_EDIT_MENU_DELETE, &states);
    EXPECT_TRUE(states.enabled.at(ID_EDIT_MENU_PASTE));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "see ://example.com/x now");

    CVantrelPreferences::SetString("WebSearchAddress", "https://search.example", FALSE);
    edit.SetSel(4, 11);
    ChooseFromMenu(edit, ID_SEARCH_WEB);
    EXPECT_EQ(m_opened.back(), "https://search.example/search?q=%3A%2F%2Fexam&oq=%3A%2F%2Fexam");
}

TEST_F(EditControlsTest, KnowledgeBaseSearchNeedsTheKnowledgeBaseAndAText)
{
    KnowledgeBaseAppWnd app;
    CVantrelEditCtrl edit;
    Make(edit, ES_AUTOHSCROLL);
    edit.SetWindowText("  disk full  ");
    edit.SetSel(0, 13);
    EXPECT_FALSE(edit.SendMessage(WM_COMMAND, ID_SEARCH_KB)) << "no knowledge base";
    CVantrelDlg::SetKnowledgeBaseAvailable(true);
    EXPECT_TRUE(edit.SendMessage(WM_COMMAND, ID_SEARCH_KB));
    EXPECT_THAT(app.m_searches, ::testing::ElementsAre("disk full"));
    edit.SetSel(2, 2);
    EXPECT_FALSE(edit.SendMessage(WM_COMMAND, ID_SEARCH_KB)) << "nothing selected";
    EXPECT_EQ(app.m_searches.size(), 1u);
}

TEST_F(EditControlsTest, RichEditCommandsKeepTheView)
{
    CVantrelRichEditCtrl rich;
    Make(rich, ES_MULTILINE | WS_VSCROLL);
    rich.SetWindowText(Lines(100));
    rich.SendMessage(EM_LINESCROLL, 0, 10);
    ASSERT_EQ(FirstVisible(rich), 10);

    rich.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL);
    int start = 0;
    int end = 0;
    rich.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, rich.GetWindowTextLength());
    EXPECT_EQ(FirstVisible(rich), 10) << "select all keeps the first line in view";

    rich.SendMessage(WM_COMMAND, ID_SELECT_VISIBLE_LINES);
    rich.GetSel(start, end);
    EXPECT_EQ(start, rich.LineIndex(rich.m_nFirstVisibleLine - 1));
    EXPECT_EQ(end, rich.LineIndex(rich.m_nLastVisibleLine - 1));
    EXPECT_EQ(rich.m_nFirstVisibleLine, 11);
    EXPECT_GT(rich.m_nLastVisibleLine, 11);
    EXPECT_EQ(FirstVisible(rich), 10);
}

TEST_F(EditControlsTest, ReadOnlyLookAndColours)
{
    CVantrelRichEditCtrl rich;
    Make(rich, ES_MULTILINE);
    EXPECT_TRUE(rich.SetReadOnlyLook(TRUE));
    EXPECT_TRUE(rich.GetStyle() & ES_READONLY);
    EXPECT_EQ(rich.GetWidget()->palette().color(QPalette::Base), QColor(0xE6, 0xE6, 0xE6));
    EXPECT_FALSE(rich.SetReadOnlyLook(FALSE));
    EXPECT_FALSE(rich.GetStyle() & ES_READONLY);
    EXPECT_EQ(rich.GetWidget()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));

    CVantrelEditCtrl edit;
    Make(edit, ES_AUTOHSCROLL | ES_READONLY);
    edit.m_clrText = RGB(10, 20, 30);
    edit.GetWidget()->grab();
    EXPECT_EQ(edit.m_clrBack, GetSysColorSafe(COLOR_BTNFACE));
    EXPECT_EQ(edit.GetWidget()->palette().color(QPalette::Text), QColor(10, 20, 30));
    edit.SetReadOnly(FALSE);
    edit.GetWidget()->grab();
    EXPECT_EQ(edit.m_clrBack, GetSysColorSafe(COLOR_WINDOW));
}
