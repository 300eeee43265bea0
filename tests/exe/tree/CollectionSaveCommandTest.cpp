// The save command of a selection as the host receives it, case by case.
#include "CollectionSaveCommand.h"

#include <gtest/gtest.h>

namespace
{
using Kind = CollectionSaveItem::Kind;

CollectionSaveItem Collection(const char* library, const char* name, const char* code, bool managed = false)
{
    CollectionSaveItem item;
    item.kind = Kind::Collection;
    item.library = library;
    item.name = name;
    item.code = code;
    item.managementCollection = managed;
    return item;
}

CollectionSaveItem Monitor(const char* library, const char* name, const char* code, std::vector<CString> members)
{
    CollectionSaveItem item = Collection(library, name, code);
    item.kind = Kind::Monitor;
    item.runMembers = std::move(members);
    return item;
}

struct SaveCase
{
    const char* what;
    std::vector<CollectionSaveItem> items;
    BOOL includeAll;
    const char* command; // empty: refused
    const char* error;
};
} // namespace

TEST(CollectionSaveCommand, EachSelectionGivesItsSaveCommandOrItsRefusal)
{
    const char* const tail = "SAVF(QZKMTMP/ZKMDATA) TGTRLS(*CURRENT) DTACPR(*MEDIUM) ";
    const SaveCase cases[] = {
        {"two job-wait collections of one library",
         {Collection("L1", "A", "VK"), Collection("L1", "B", "VK")},
         FALSE,
         "QSYS/SAVOBJ LIB(L1) DEV(*SAVF) OBJ( QAPYVK* ) OBJTYPE(*FILE) FILEMBR((*ALL ( A B))) ",
         ""},
        {"two system collections",
         {Collection("QPFRDATA", "Q1", "CS"), Collection("QPFRDATA", "Q2", "CS")},
         FALSE,
         "QSYS/SAVOBJ LIB(QPFRDATA) DEV(*SAVF) OBJ( QAPM* ) OBJTYPE(*FILE) FILEMBR((*ALL ( Q1 Q2))) ",
         ""},
        {"include all looks at the first only",
         {Collection("L1", "A", "QX"), Collection("L1", "B", "QX"), Collection("L2", "C", "QX")},
         TRUE,
         "QSYS/SAVOBJ LIB(L1) DEV(*SAVF) OBJ( QAPYQX* ) OBJTYPE(*FILE) ",
         ""},
        {"a management collection turns the whole command to *MGTCOL",
         {Collection("L1", "Q001", "CS", true), Collection("L1", "Q002", "CS")},
         FALSE,
         "QSYS/SAVOBJ LIB(L1) DEV(*SAVF) OBJ( QAPM*  Q001) OBJTYPE(*MGTCOL ) FILEMBR((*ALL ( Q002))) ",
         ""},
        {"another component's collection is an object",
         {Collection("L1", "T1", "PX")},
         FALSE,
         "QSYS/SAVOBJ LIB(L1) DEV(*SAVF) OBJ( T1 ) OBJTYPE(*FILE) FILEMBR((*ALL ( T1))) ",
         ""},
        {"a partition data collection saves its own tables whole",
         {[]
          {
              CollectionSaveItem item = Collection("L1", "N1", "ZR");
              item.saveObjectList = "ZRN1A ZRN1B";
              return item;
          }()},
         FALSE,
         "QSYS/SAVOBJ LIB(L1) DEV(*SAVF) OBJ( ZRN1A ZRN1B ) OBJTYPE(*FILE) ",
         ""},
        {"a monitor saves its numbered collections only",
         {Monitor("L1", "MON", "VK", {"MON001", "MON0A1", "MONX", "MON000", "MON0021"})},
         FALSE,
         "QSYS/SAVOBJ LIB(L1) DEV(*SAVF) OBJ( QAPYVK* ) OBJTYPE(*FILE) FILEMBR((*ALL ( MON001))) ",
         ""},
        {"collections of two libraries",
         {Collection("L1", "A", "VK"), Collection("L2", "B", "VK")},
         FALSE,
         "",
         CollectionSave::kMultipleLibraries},
        {"a monitor of another library", {Collection("L1", "A", "GV"), Monitor("L2", "M", "GV", {})}, FALSE, "",
         CollectionSave::kMultipleLibraries},
    };
    for (const SaveCase& c : cases)
    {
        CollectionSaveCommand out;
        CString error;
        const BOOL built =
            CollectionSave::Build(c.items, c.includeAll, FALSE, "QZKMTMP", "ZKMDATA", "*CURRENT", "*MEDIUM", out, error);
        if (*c.command)
        {
            EXPECT_TRUE(built) << c.what;
            EXPECT_EQ(out.command, CString(c.command) + tail) << c.what;
            EXPECT_EQ(out.savedLibrary, c.items.front().library) << c.what;
        }
        else
        {
            EXPECT_FALSE(built) << c.what;
            EXPECT_EQ(error, c.error) << c.what;
        }
    }
}

TEST(CollectionSaveCommand, SaveFilesNeedNoPackingAndNothingSavableIsRefused)
{
    CollectionSaveItem saveFile;
    saveFile.kind = Kind::SaveFile;
    CollectionSaveCommand out;
    CString error;
    EXPECT_TRUE(CollectionSave::Build({Collection("L1", "A", "VK"), saveFile}, FALSE, FALSE, "Q", "F", "*CURRENT",
                                      "*LOW", out, error));
    EXPECT_TRUE(out.nothingToPack);
    EXPECT_TRUE(out.command.IsEmpty());

    EXPECT_FALSE(CollectionSave::Build({}, FALSE, FALSE, "Q", "F", "*CURRENT", "*LOW", out, error));
    CollectionSaveItem library;
    EXPECT_FALSE(CollectionSave::Build({library}, FALSE, FALSE, "Q", "F", "*CURRENT", "*LOW", out, error));
    EXPECT_FALSE(error.IsEmpty()) << "a library alone has no collection to save";

    CollectionSaveItem path;
    path.kind = Kind::PartitionPath;
    path.path = "/home/o'neil/data";
    EXPECT_TRUE(CollectionSave::Build({path}, FALSE, TRUE, "QZKMTMP", "F", "*CURRENT", "*LOW", out, error));
    EXPECT_EQ(out.command, "QSYS/SAV DEV('/QSYS.LIB/QZKMTMP.LIB/F.FILE') OBJ('/home/o''neil/data'  )");
}

TEST(CollectionSaveCommand, TheRecordKeepsTheCommandWithDoubledApostrophesWithinItsLength)
{
    EXPECT_EQ(CollectionSave::RecordText("SAV OBJ('/a''b')"), "SAV OBJ(''/a''''b'')");
    const CString longCommand(QString(3001, QChar('X')));
    const CString kept = CollectionSave::RecordText(longCommand);
    EXPECT_EQ(kept.GetLength(), 3000);
    EXPECT_EQ(kept.Right(4), "X...");
    EXPECT_EQ(CollectionSave::RecordText(CString(QString(3000, QChar('Y')))).Right(1), "Y");
    EXPECT_EQ(CollectionSave::MonitorRunFile("QX"), "QAPYQXRUNI");
    EXPECT_EQ(CollectionSave::MonitorRunFile("GV"), "QAYPERUNI");
}
