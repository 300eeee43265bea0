// The legend's alternate-views menu as data: groups by category and common title, bracketed
// variants, favourites and repeated titles left out, the shown graph as the default.
#include "AltViewsMenuModel.h"

#include <gmock/gmock.h>

#include <string>

namespace
{
struct Entry
{
    const char* category;
    const char* graph;
    const char* alt;
    const char* title;
};

// "text=id" per item, "name[ ... ]" per group, a leading "*" on the default items.
std::string Render(const std::vector<CAltViewMenuItem>& items, int defaultItem)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i)
            text += " | ";
        if (static_cast<int>(i) == defaultItem)
            text += "*";
        const CAltViewMenuItem& item = items[i];
        if (item.bSeparator)
            text += "-";
        else if (item.vecItems.empty())
            text += item.strText.ToStdString() + "=" + std::to_string(item.nCommand);
        else
            text += item.strText.ToStdString() + "[" + Render(item.vecItems, item.iDefault) + "]";
    }
    return text;
}

std::string Build(const std::vector<Entry>& rows, const char* shown,
                  const std::function<CString(const CString&)>& format = {})
{
    std::vector<CReportCatalogEntry> entries(rows.size());
    std::vector<const CReportCatalogEntry*> pointers;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        entries[i].m_strReportCategory = rows[i].category;
        entries[i].m_strGraphID = rows[i].graph;
        entries[i].m_strAltID = rows[i].alt;
        entries[i].m_strTitle = entries[i].m_strMenuText = rows[i].title;
        pointers.push_back(&entries[i]);
    }
    const CAltViewsMenuModel model = BuildAltViewsModel(pointers, shown, format);
    return Render(model.vecItems, model.iDefault);
}
} // namespace

TEST(AltViewsMenuModel, GroupsFollowTheCategoriesAndTheirCommonTitles)
{
    struct Case
    {
        const char* name;
        std::vector<Entry> entries;
        const char* shown;
        const char* menu;
    };
    const Case cases[] = {
        {"one category: its items stand in the menu itself, the shown graph the default",
         {{"SUM", "1", "", "CPU by interval"}, {"SUM", "24", "", "CPU by interval as bars"}},
         "CPU by interval as bars",
         " by interval=10001 | * by interval as bars=10024"},
        {"two categories: a group each, named after the measure; the shown graph's group is the default",
         {{"SUM", "1", "", "CPU by interval"},
          {"SUM", "2", "", "CPU by hour"},
          {"DSK", "3", "", "Disk by unit"},
          {"DSK", "4", "", "Disk by ASP"}},
         "Disk by ASP",
         "CPU[ by interval=10001 |  by hour=10002] | *Disk[ by unit=10003 | * by ASP=10004]"},
        {"bracketed variants of one name lose their brackets",
         {{"SUM", "7", "", "Faults (database)"}, {"SUM", "8", "", "Faults (non-database)"}},
         "Faults (database)",
         "*database=10007 | non-database=10008"},
        {"favourites and repeated titles are left out",
         {{"SUM", "1", "", "CPU by interval"},
          {"FAVS", "26", "", "CPU by interval (mine)"},
          {"SUM", "9", "", "CPU by interval"},
          {"SUM", "24", "", "CPU by interval as bars"}},
         "Other",
         " by interval=10001 |  by interval as bars=10024"},
        {"a last group of one item after earlier groups stands as an item of its own",
         {{"SUM", "1", "", "CPU by interval"}, {"SUM", "2", "", "CPU by hour"}, {"DSK", "3", "", "Disk by unit"}},
         "Disk by unit",
         "CPU[ by interval=10001 |  by hour=10002] | * by unit=10003"},
        {"titles and the shown graph compare before their first colon; items end there",
         {{"SUM", "1", "", "CPU by interval: all work"}, {"SUM", "2", "", "CPU by hour: all work"}},
         "CPU by hour: other work",
         " by interval=10001 | * by hour=10002"},
        {"a quoted ending is compared whole; the item still ends at the colon",
         {{"SUM", "1", "", "CPU by 'a:b'"}, {"SUM", "2", "", "CPU by 'a:c'"}},
         "CPU by 'a:c'",
         " by 'a=10001 | * by 'a=10002"},
        {"graph and alternate ids add up",
         {{"SUM", "10", "2", "Jobs by user"}, {"SUM", "10", "3", "Jobs by subsystem"}},
         "Jobs by subsystem",
         " by user=10012 | * by subsystem=10013"},
        {"no entries, no menu", {}, "CPU by interval", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.entries, c.shown), c.menu) << c.name;
}

TEST(AltViewsMenuModel, TitlesAreFilledInBeforeTheyAreCompared)
{
    const auto format = [](const CString& title)
    {
        CString filled = title;
        filled.Replace("<<OBJTYPE>>", "job");
        return filled;
    };
    EXPECT_EQ(Build({{"SUM", "10", "1", "CPU by <<OBJTYPE>>"}, {"SUM", "10", "2", "CPU by user"}}, "CPU by job", format),
              "* by job=10011 |  by user=10012");
}
