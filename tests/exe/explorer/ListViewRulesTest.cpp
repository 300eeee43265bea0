// What a double click on an explorer row does, over folder doubles whose capabilities a
// table sets: the first applicable rule wins, graphs and tables need a system and an opener.
#include "ExplorerDoubleClick.h"
#include "ExplorerTips.h"
#include "FolderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class CapableFolder : public TestFolder
{
public:
    CapableFolder(const CString& system, const DoubleClickTraits& traits) : TestFolder(nullptr, system), m_traits(traits)
    {
    }
    bool IsExplorable() override { return m_traits.explorable; }
    bool OpensGraph() override { return m_traits.opensGraph; }
    bool OpensReport() override { return m_traits.opensTable; }
    bool IsPropertiesDefault() override { return m_traits.opensWithProperties; }
    bool CanDisplay() override { return m_traits.opensWithDisplay; }
    bool OpensOnDoubleClick() override { return m_traits.showsRowProperties; }

private:
    DoubleClickTraits m_traits;
};
} // namespace

TEST(ExplorerDoubleClick, TheFirstCapabilityInOrderDecidesAndGraphsOrTablesNeedASystemAndAnOpener)
{
    struct Case
    {
        const char* what;
        DoubleClickTraits traits; // hasSystem is the folder's system below
        const char* system;
        bool opener;
        DoubleClickAction expected;
    };
    DoubleClickTraits all{true, true, true, false, true, true, true};
    DoubleClickTraits graphAndProperties{};
    graphAndProperties.opensGraph = graphAndProperties.opensWithProperties = true;
    DoubleClickTraits tableAndDisplay{};
    tableAndDisplay.opensTable = tableAndDisplay.opensWithDisplay = true;
    DoubleClickTraits tableOnly{};
    tableOnly.opensTable = true;
    DoubleClickTraits graphAndTable{};
    graphAndTable.opensGraph = graphAndTable.opensTable = true;
    DoubleClickTraits rowProperties{};
    rowProperties.showsRowProperties = true;
    const Case cases[] = {
        {"explorable wins over everything", all, "SYS", true, DoubleClickAction::OpenFolder},
        {"graph before table", graphAndTable, "SYS", true, DoubleClickAction::OpenGraph},
        {"graph without system falls through", graphAndProperties, "", true, DoubleClickAction::Properties},
        {"table with system", tableAndDisplay, "SYS", true, DoubleClickAction::OpenTable},
        {"table without system falls through", tableAndDisplay, "", true, DoubleClickAction::Display},
        {"table without an opener falls through", tableAndDisplay, "SYS", false, DoubleClickAction::Display},
        {"table alone without system does nothing", tableOnly, "", true, DoubleClickAction::None},
        {"row properties last", rowProperties, "SYS", true, DoubleClickAction::RowProperties},
        {"no capability", DoubleClickTraits{}, "SYS", true, DoubleClickAction::None},
    };
    for (const Case& c : cases)
    {
        CapableFolder folder(c.system, c.traits);
        EXPECT_EQ(ChooseDoubleClickAction(DoubleClickTraitsOf(folder, c.opener)), c.expected) << c.what;
    }
}

TEST(ExplorerTips, AnOldLibrarysAgeReadsInYearsAndMonths)
{
    struct Case
    {
        int months;
        const char* text;
    };
    const Case cases[] = {
        {6, "Data is at least 1 year old"},
        {12, "Data is at least 1 year old"},
        {13, "Data is 1 years, 1 months old"},
        {24, "Data is 2 years old"},
        {31, "Data is 2 years, 7 months old"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryAgeText(c.months), c.text) << c.months;
}
