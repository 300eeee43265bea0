// Every message map of the frames holds only messages the layer generates.
#include "GeneratedMessages.h"
#include "MessageMap.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

TEST(FrameMessageMapsTest, NoMapOfTheFramesHoldsAMessageTheLayerNeverGenerates)
{
    std::set<std::string> names;
    for (const AFX_MSGMAP_LISTING& listed : AfxListedMessageMaps())
    {
        names.insert(listed.className);
        for (const AFX_MSGMAP_ENTRY* entry = listed.getMap()->lpEntries; entry && entry->pfn; ++entry)
        {
            if (entry->nMessage < WM_USER)
            {
                EXPECT_TRUE(platform::IsGeneratedMessage(entry->nMessage))
                    << listed.className << " maps 0x" << std::hex << entry->nMessage;
            }
        }
    }
    for (const char* name : {"CMainFrame", "CVantrelMDIChildWndEx", "CVantrelChildWnd", "CVantrelMDIChildWnd"})
        EXPECT_TRUE(names.count(name)) << name << " is not listed";
}
