// Every small icon the dialogs and sheets set has an image in the program's resources.
#include "ResourceLibraryEnvironment.h"
#include "ResourceLibrary.h"
#include "ResourceSet.h"
#include "TraceResourceIds.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

TEST(SmallIconsTest, EveryDialogsSmallIconHasAnImage)
{
    struct Icon
    {
        unsigned int id;
        const char* user;
    };
    const Icon icons[] = {
        {IDI_PEX_BROWSE_JOBS, "the job and program selections, the parameter browse"},
        {IDI_PEX_TIME_FILTER, "the time filter, the filter dialog, the situations editor"},
        {4821, "the plan cache's snapshot creation"},
        {4682, "the plan cache import, the library copy and save"},
        {6352, "the sheet views and the update history"},
        {IDI_PEX_COLLECTION, "the trace collection sheet and wizard"},
        {IDI_PEX_COLLECTION_SESSION, "a trace session's sheet"},
        {4629, "the jobs folders"},
    };
    const std::shared_ptr<const resources::ResourceSet> set = resources::CurrentResources();
    ASSERT_NE(set, nullptr);
    for (const Icon& icon : icons)
    {
        const auto found = set->icons.find(icon.id);
        ASSERT_NE(found, set->icons.end()) << icon.id << " " << icon.user;
        QImage image;
        EXPECT_TRUE(image.loadFromData(found->second)) << icon.id << " " << icon.user;
        EXPECT_FALSE(image.isNull()) << icon.id;
    }
}
