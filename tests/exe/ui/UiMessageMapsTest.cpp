// Every message map of the program's windows holds only messages the layer generates.
#include "GeneratedMessages.h"
#include "MessageMap.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

TEST(UiMessageMapsTest, NoMapOfTheProgramsWindowsHoldsAMessageTheLayerNeverGenerates)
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
    // The whole user-interface library is linked, so its windows' maps are among them.
    for (const char* name :
         {"CVantrelDlg", "CVantrelMFCCaptionBar", "CVantrelMsgBar", "CVantrelSignonDlg", "CVirtualListView"})
        EXPECT_TRUE(names.count(name)) << name << " is not listed";
}
