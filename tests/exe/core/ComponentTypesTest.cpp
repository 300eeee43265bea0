#include "ComponentTypes.h"

#include <gtest/gtest.h>

TEST(ComponentTypes, TableOfEveryType)
{
    struct Row
    {
        int type;
        const char* code;
        const char* name;
        int icon;
        bool libraries;
        bool searchable;
        bool local;
    } rows[] = {
        {0, "GV", "Gavrex", 4813, true, true, false},
        {1, "VK", "Vorsker", 4774, true, true, false},
        {2, "VK", "QZGTOOLS", 4846, false, false, false},
        {3, "ZR", "Frestel Connections", 4846, false, false, false},
        {4, "ZR", "Nmon", 4846, true, true, false},
        {5, "CS", "Zyvanth", 4629, true, true, false},
        {6, "FZ", "Fenzor - DMPMEMINF GUI", 4774, false, false, false},
        {7, "QX", "Quexil", 4660, true, true, false},
        {8, "DB", "RAZOV", 4820, true, true, false},
        {9, "PC", "Nesquor", 4820, true, true, false},
        {10, "ZR", "Tirvane", 5888, false, false, false},
        {11, "BA", "Halvos Explorer", 4774, true, true, false},
        {12, "SH", "SSH Explorer", 4846, false, false, false},
        {13, "SQ", "Table Metrics", 4846, false, false, false},
        {14, "ZR", "Nmon", 4846, false, false, false},
        {15, "JV", "JVM Analysis", 4846, true, true, false},
        {16, "TS", "Tamrisk", 4650, true, true, false},
        {17, "VK", "Vantrel", 4846, false, false, false},
        {18, "RQ", "Vantrel Requests", 4603, false, true, false},
        {19, "KB", "Knowledge Base", 5879, false, true, false},
        {20, "SH", "Session History", 5879, false, true, true},
        {21, "BM", "Bookmarks Manager", 4846, false, true, true},
        {22, "ZR", "Nmon", 5879, true, true, false},
        {23, "RS", "Reports", 5879, false, true, true},
        {24, "CM", "Hoskel", 6411, false, false, false},
        {25, "VK", "Vantrel", 4846, false, false, false},
        {-1, "VK", "Vantrel", 4846, false, false, false},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(GetComponentCode(r.type), r.code);
        EXPECT_EQ(GetComponentName(r.type), r.name);
        EXPECT_EQ(GetComponentIconID(r.type), r.icon);
        EXPECT_EQ(ComponentUsesLibraries(r.type), r.libraries);
        EXPECT_EQ(IsSearchableComponent(r.type), r.searchable);
        EXPECT_EQ(IsLocalComponent(r.type), r.local);
    }
}

TEST(ComponentTypes, TypeFromCodeOrName)
{
    struct Case
    {
        const char* text;
        int type;
    } cases[] = {
        {"BA", 11},
        {"DE", 11},
        {"Halvos Explorer", 11},
        {"VK", 1},
        {"Vorsker", 1},
        {"GV", 0},
        {"Gavrex", 0},
        {"CS", 5},
        {"Zyvanth", 5},
        {"FZ", 6},
        {"Fenzor - DMPMEMINF GUI", 6},
        {"QX", 7},
        {"Quexil", 7},
        {"PC", 9},
        {"Nesquor", 9},
        {"DB", 8},
        {"RAZOV", 8},
        {"SQ", 13},
        {"Table Metrics", 13},
        {"TS", 16},
        {"Tamrisk", 16},
        {"JV", 15},
        {"JVM Analysis", 15},
        {"RQ", 18},
        {"Vantrel Requests", 18},
        {"KB", 19},
        {"Knowledge Base", 19},
        {"ZR", 22},
        {"Nmon", 22},
        {"SH", 20},
        {"Session History", 20},
        {"RS", 23},
        {"Reports", 23},
        {"BM", 21},
        {"Bookmarks Manager", 21},
        {"CM", 24},
        {"Hoskel", 24},
        {"Frestel Connections", 4},
        // Outside the table, lower-case codes included, everything gives 1.
        {"vk", 1},
        {"gv", 1},
        {"", 1},
        {"QZGTOOLS", 1},
        {"Tirvane", 1},
        {"SSH Explorer", 1},
        {"Gavrex ", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetComponentType(c.text), c.type) << c.text;
}

TEST(ComponentTypes, CodeFromTheNameAtTheStart)
{
    struct Case
    {
        const char* text;
        const char* code;
    } cases[] = {
        {"", "VK"},
        {"Vorsker - SYS1", "VK"},
        {"Gavrex", "GV"},
        {"Quexil x", "QX"},
        {"Halvos Explorer - A", "BA"},
        {"Zyvanth", "CS"},
        {"Fenzor - DMPMEMINF GUI", "FZ"},
        {"Nesquor", "PC"},
        {"JVM Analysis", "JV"},
        {"Vantrel Requests", "RQ"},
        {"Nmon SYS1", "ZR"},
        {"Frestel Connections", "ZR"},
        {"Knowledge Base", "KB"},
        {"Bookmarks Manager", "BM"},
        {"Session History", "SH"},
        {"Tamrisk", "TS"},
        {"Reports", "RS"},
        {"Hoskel", "CM"},
        {"SYS1 - Vorsker", ""},
        {"Tirvane", ""},
        {"Table Metrics", ""},
        {"RAZOV", ""},
        {"SSH Explorer", ""},
        {"QZGTOOLS", ""},
        {"vorsker", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetComponentCodeFromName(c.text), c.code) << c.text;
}

TEST(ComponentTypes, DefaultIsTheHostExplorer)
{
    EXPECT_EQ(kDefaultComponentType, 11);
    EXPECT_EQ(GetComponentCode(kDefaultComponentType), "BA");
}
