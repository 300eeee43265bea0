// The call stack read from the user space RTVSTKDTA writes, the page's interval list and
// status text, and the Java frames merged into a stack.
#include "CallStackUserSpace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace CallStackSpace;

namespace
{
struct Space
{
    std::string text;
    std::string raw;
    explicit Space(int entries) : text(static_cast<size_t>(entries * kEntrySize), ' '), raw(text.size(), '\0') {}
    void Put(int entry, int offset, const std::string& value)
    {
        text.replace(static_cast<size_t>(entry * kEntrySize + offset), value.size(), value);
    }
    void PutRaw(int entry, int offset, const std::string& bytes)
    {
        raw.replace(static_cast<size_t>(entry * kEntrySize + offset), bytes.size(), bytes);
    }
    // One call level: level, program, module, offset, model, procedure, TBT address.
    void Entry(int entry, const std::string& level, const std::string& program, const std::string& module,
               const std::string& offset, const std::string& model, const std::string& procedure, char tbt = 1)
    {
        Put(entry, 0, level);
        Put(entry, 6, program);
        Put(entry, 16, module);
        Put(entry, 26, offset);
        Put(entry, 34, model);
        Put(entry, 38, procedure);
        PutRaw(entry, 318, std::string(7, '\x7A') + tbt);
    }
    Entries Read(int count, bool lic, int release = 750) const
    {
        return ReadEntries(reinterpret_cast<const BYTE*>(text.data()), reinterpret_cast<const BYTE*>(raw.data()), count,
                           static_cast<int>(text.size()), lic, release);
    }
};
} // namespace

TEST(CallStackUserSpace, EntriesBecomeRowsWithTheirModelsLibrariesAndLICStatementNumbers)
{
    Space space(5);
    space.Entry(0, "001", "", "", "0000012C", "LIC", "RmslLockManager::waitForLock");
    space.Entry(1, "002", "libc.a", "shr.o", "00000010", "", "pthread_cond_wait");
    space.Entry(2, "003", "ORDPGM", "ORDMOD", "00000020", "ILE", "UpdateOrder");
    space.Put(2, 326, "APPLIB");
    space.Put(2, 371, "QSYS");
    space.Entry(3, "004", "QZDA", "SOINIT", "00000004", "ILE", "javaProtectedThreadProc");
    space.Put(3, 336, "ServerMain");
    space.Entry(4, "005", "", "", "00000008", "", "No Procedure Found");

    const Entries all = space.Read(5, true);
    ASSERT_EQ(all.rows.size(), 5u);
    EXPECT_EQ(all.rows[0].model, "LIC");
    EXPECT_EQ(all.rows[0].licStatement, "300");
    EXPECT_EQ(all.rows[0].tbt, "7A7A7A7A7A7A7A01");
    EXPECT_EQ(all.rows[1].model, "PASE") << "a blank model of a found procedure";
    EXPECT_EQ(all.rows[1].licStatement, "");
    EXPECT_EQ(all.rows[2].program, "APPLIB/ORDPGM");
    EXPECT_EQ(all.rows[2].module, "ORDMOD") << "QSYS is not shown";
    EXPECT_EQ(all.rows[3].program, "QZDASOINIT") << "the long name takes the module column";
    EXPECT_EQ(all.rows[3].module, "ServerMain");
    EXPECT_EQ(all.rows[4].model, "");
    EXPECT_EQ(all.mergeRow, 3);
    EXPECT_EQ(space.Read(5, true, 720).mergeRow, -1) << "before 730 the PASE thread start is the merge point";

    // Without LIC levels the others keep their numbers.
    const Entries noLIC = space.Read(5, false);
    ASSERT_EQ(noLIC.rows.size(), 4u);
    EXPECT_EQ(noLIC.rows[0].level, "002");
    EXPECT_EQ(noLIC.mergeRow, 2);
    EXPECT_EQ(noLIC.procedures[1], "") << "an unlisted level keeps no name";
    EXPECT_EQ(noLIC.procedures[3], "UpdateOrder");
}

TEST(CallStackUserSpace, ReadingStopsAtLevelZeroBadLevelsAndTheEndOfTheSpace)
{
    const struct
    {
        const char* second; // the second entry's level
        int count;
        size_t rows;
    } cases[] = {
        {"000", 3, 1},   // level 0 ends the list
        {"   ", 3, 1},   // a blank level
        {"0A2", 3, 1},   // not digits
        {"002", 999, 3}, // a count past the space lists what the space holds
        {"002", 2, 2},
    };
    for (const auto& c : cases)
    {
        Space space(3);
        space.Entry(0, "001", "P1", "M1", "00000001", "ILE", "one");
        space.Entry(1, c.second, "P2", "M2", "00000002", "ILE", "two");
        space.Entry(2, "003", "P3", "M3", "00000003", "ILE", "three");
        EXPECT_EQ(space.Read(c.count, true).rows.size(), c.rows) << c.second << " " << c.count;
    }
    // A level above the count grows the name array instead of writing past it.
    Space space(1);
    space.Entry(0, "042", "P", "M", "00000001", "ILE", "deep");
    const Entries read = space.Read(1, true);
    ASSERT_EQ(read.procedures.size(), 43u);
    EXPECT_EQ(read.procedures[42], "deep");
}

TEST(CallStackUserSpace, TheHeaderAndLongNames)
{
    std::string header(kHeaderSize, ' ');
    header.replace(0, 6, "007002");
    header.replace(60, 41, "No call stack collected for this interval");
    const Header read = ReadHeader(reinterpret_cast<const BYTE*>(header.data()));
    EXPECT_EQ(read.entries, 7);
    EXPECT_EQ(read.longNames, 2);
    EXPECT_EQ(read.message, "No call stack collected for this interval");
    header.replace(0, 3, "x7 ");
    EXPECT_EQ(ReadHeader(reinterpret_cast<const BYTE*>(header.data())).entries, 0);

    std::vector<CString> procedures(4);
    procedures[2] = CString(std::string(256, 'a').c_str());
    std::string names = "002" + std::string(344, 'b') + std::string(400, ' ') + "009" + std::string(744, 'c');
    AppendLongNames(reinterpret_cast<const BYTE*>(names.data()), 2, static_cast<int>(names.size()), procedures);
    EXPECT_EQ(procedures[2].GetLength(), 600);
    EXPECT_EQ(procedures[2].Right(1), "b");
    EXPECT_EQ(procedures[3], "") << "a record of a level without a place is skipped";
}

TEST(CallStackUserSpace, StackStatusTexts)
{
    const struct
    {
        const char* frames;
        const char* error;
        const char* text;
    } cases[] = {
        {"7", "0", "Stack frames: 7  "},
        {"", "", ""},
        {"24", "1", "Stack frames: 24  ERROR: Could not retrieve entire stack"},
        {"24", "3", "Stack frames: 24  ERROR: Could not retrieve entire stack"},
        {"5", "2", "Stack frames: 5  ERROR: Bad instruction address"},
        {"", "4", "ERROR: Bad instruction address"},
        {"5", "-8", "Stack frames: 5  ERROR: RC -8"},
        {"5", "12", "Stack frames: 5  ERROR: RC 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StackStatusText(c.frames, c.error), c.text) << c.frames << "/" << c.error;
}

TEST(CallStackUserSpace, TheIntervalListStatementByCollectionKind)
{
    StatementOptions plain;
    plain.taskCount = "1004";
    const CString sql = BuildIntervalListStatement(plain);
    EXPECT_EQ(sql.Left(40), "SELECT INTI.INTERVAL, INTI.INTERVAL AS T");
    EXPECT_GE(sql.Find(" WHERE STS.TASKCOUNT = 1004 GROUP BY INTI.INTERVAL "), 0) << sql.ToStdString();
    EXPECT_LT(sql.Find("QAZKMVKGAP"), 0);
    EXPECT_LT(sql.Find("RRNSTK"), 0);

    StatementOptions summarized;
    summarized.summarized = true;
    summarized.stackRRN = "17";
    const CString gap = BuildIntervalListStatement(summarized);
    EXPECT_GE(gap.Find("GAP.TDEINT else STK.interval end) AS TDEINT"), 0);
    EXPECT_GE(gap.Find("<<LIBNAME>>/QAZKMVKGAP_<<MBRNAME>> GAP ON GAP.TASKCOUNT = STS.TASKCOUNT"), 0);
    EXPECT_GE(gap.Find("WHERE RRN(STK) = 17) RRNSTK ON 1=1"), 0);
    EXPECT_GE(gap.Find("WHERE STS.TASKCOUNT =  (SELECT TASKCOUNT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE "
                       "RRN(STK) = 17) "),
              0)
        << gap.ToStdString();
    // A task count that is not a number never enters the statement.
    StatementOptions bad;
    bad.taskCount = "1 OR 1=1";
    EXPECT_GE(BuildIntervalListStatement(bad).Find("STS.TASKCOUNT = 0 GROUP BY"), 0);
}

TEST(CallStackUserSpace, JavaFramesStandAboveTheMergePointAndEveryRowIsRenumbered)
{
    CString className, method;
    SplitJavaMethod("java/lang/Thread.run()V", className, method);
    EXPECT_EQ(className, "Thread");
    EXPECT_EQ(method, "run");
    SplitJavaMethod("Orders.load(I)V", className, method);
    EXPECT_EQ(className, "Orders");
    EXPECT_EQ(method, "load");
    SplitJavaMethod("no method here", className, method);
    EXPECT_EQ(className, "");
    SplitJavaMethod("nodot(I)V", className, method);
    EXPECT_EQ(method, "");

    auto stack = []
    {
        std::vector<Row> rows(3);
        rows[0].level = "001";
        rows[0].procedure = "pthread_cond_wait";
        rows[1].level = "004";
        rows[1].procedure = "javaProtectedThreadProc";
        rows[2].level = "005";
        rows[2].procedure = "main";
        return rows;
    };
    const std::vector<JavaFrame> frames = {{"1", "com/app/Orders.load(I)V", "Q7 JIT"},
                                           {"2", "java/lang/Thread.run()V", "Q7 Interpreted"}};
    std::vector<Row> rows = stack();
    MergeJavaFrames(rows, 1, frames);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].program, "Orders");
    EXPECT_EQ(rows[1].module, "load");
    EXPECT_EQ(rows[1].model, "Q7 JIT");
    EXPECT_EQ(rows[2].procedure, "java/lang/Thread.run()V");
    EXPECT_EQ(rows[3].procedure, "javaProtectedThreadProc");
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].level, CString::Formatted("%03d", static_cast<int>(i) + 1));
    // Without a merge point the Java rows follow the native stack.
    rows = stack();
    MergeJavaFrames(rows, -1, frames);
    EXPECT_EQ(rows[3].module, "load");
    EXPECT_EQ(rows[4].level, "005");
}
