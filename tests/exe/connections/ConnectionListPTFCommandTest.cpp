// The PTF search as the connection list's context menu offers it, over real clicks.
#include "ConnectionTestSupport.h"

#include "ConnectionsIds.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "VantrelConnectionListView.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <algorithm>

namespace
{
class ConnectionListPTFCommandTest : public ConnectionViewTest
{
protected:
    bool ShownStartingWith(const std::string& start) const
    {
        // The list's message bar is the main window's: its texts and message boxes.
        const auto starts = [&start](const std::string& text) { return text.rfind(start, 0) == 0; };
        return std::any_of(m_app.m_vecMessages.begin(), m_app.m_vecMessages.end(), starts) ||
               std::any_of(m_app.m_vecQuestions.begin(), m_app.m_vecQuestions.end(), starts);
    }
};

TEST_F(ConnectionListPTFCommandTest, TheMenuSearchesTheSelectedSystems)
{
    AddSystem("SYSA", 0x070500);
    AddSystem("SYSB", 0x070500);
    CreateList();
    PopupItemStates states;
    QWidget* viewport = Table()->viewport();
    QWidget* top = viewport->window();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCenter(1));
    QCoreApplication::processEvents();
    ChooseFromNextPopup(ID_CONNECTION_PTF_SEARCH, &states);
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, viewport->mapTo(top, RowCenter(1)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(states.enabled[ID_CONNECTION_PTF_SEARCH]);
    // No host layer answers for the system here: its release is unknown, so below the
    // search's 7.1, and the list's message bar says so.
    EXPECT_TRUE(PumpUntil([this] { return ShownStartingWith("This option is not supported for OS VRM"); }, 5000));
}
} // namespace
