// The two sortable text lists: the exchange sort without regard to case that keeps equal
// texts in place, the case-sensitive quick sort whose direction is each call's own, and
// the look-up with and without regard to case.
#include "SortStringArray.h"
#include "SortableStringArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<CString> Texts(std::initializer_list<const char*> texts)
{
    std::vector<CString> list;
    for (const char* text : texts)
        list.emplace_back(text);
    return list;
}

template <class Array> Array Filled(std::initializer_list<const char*> texts)
{
    Array array;
    for (const CString& text : Texts(texts))
        array.push_back(text);
    return array;
}
} // namespace

TEST(SortStringArrayTest, SortsWithoutRegardToCaseAndKeepsEqualTextsInPlace)
{
    const struct
    {
        std::initializer_list<const char*> before;
        bool ascending;
        std::initializer_list<const char*> after;
    } cases[] = {
        {{}, true, {}},
        {{"b"}, true, {"b"}},
        {{"b", "A", "a"}, true, {"A", "a", "b"}},
        {{"b", "A", "a"}, false, {"b", "A", "a"}},
        {{"a", "B", "c", "A"}, false, {"c", "B", "a", "A"}},
    };
    for (const auto& entry : cases)
    {
        CSortStringArray array(entry.ascending);
        for (const CString& text : Texts(entry.before))
            array.push_back(text);
        array.Sort();
        EXPECT_EQ(std::vector<CString>(array), Texts(entry.after));
    }
}

TEST(SortStringArrayTest, ContainsComparesExactlyOrUpperCased)
{
    const auto array = Filled<CSortStringArray>({"QGPL", "ABC"});
    EXPECT_TRUE(array.Contains("abc", FALSE));
    EXPECT_FALSE(array.Contains("abc", TRUE));
    EXPECT_TRUE(array.Contains("ABC", TRUE));
    EXPECT_FALSE(array.Contains("AB", FALSE));
    EXPECT_FALSE(CSortStringArray().Contains("ABC", FALSE));
}

// One descending sort leaves the next array's sort ascending.
TEST(SortableStringArrayTest, SortsCaseSensitivelyInTheDirectionOfEachCall)
{
    auto first = Filled<CSortableStringArray>({"b", "C", "a"});
    first.Sort(false);
    EXPECT_EQ(std::vector<CString>(first), Texts({"b", "a", "C"}));
    auto second = Filled<CSortableStringArray>({"b", "C", "a"});
    second.Sort();
    EXPECT_EQ(std::vector<CString>(second), Texts({"C", "a", "b"}));
    CSortableStringArray empty;
    empty.Sort();
    EXPECT_TRUE(empty.empty());
}
