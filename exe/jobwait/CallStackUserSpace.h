#pragma once
// The call stack of one thread in one interval as the server's RTVSTKDTA leaves it in the
// user space QCALLSTACK: a 128-byte header, entries of 384 bytes from position 129, and the
// procedure names' continuations from position 383745. Also the interval list of the
// call-stack page, its status text and the Java frames merged into the stack.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

namespace CallStackSpace
{
constexpr int kHeaderSize = 128;
constexpr int kEntrySize = 384;
constexpr int kMostEntries = 999;
constexpr int kEntriesAt = 129;
constexpr int kLongNamesAt = kEntriesAt + kMostEntries * kEntrySize;
constexpr int kLongNameSize = 747;
constexpr int kShownProcedure = 256;
constexpr int kColumns = 18;

struct Header
{
    int entries = 0;
    int longNames = 0;
    CString message;
};
// The header's counts and message; a count that is not digits reads as 0.
Header ReadHeader(const BYTE* text);

// One listed row: the eleven columns the page shows, in its column order.
struct Row
{
    CString level, model, program, module, procedure, offset, licStatement, instruction, procStart, procEnd, tbt;
};

struct Entries
{
    std::vector<Row> rows;
    // Full procedure by call level (index = call level).
    std::vector<CString> procedures;
    // The row of the Java merge point, -1 when none.
    int mergeRow = -1;
};
// The entries of the text and raw views (the entries part only, available bytes of it),
// until the count or an entry of call level 0; LIC levels only when included. The merge
// point is the last "javaProtectedThreadProc" from release 730 on, else the last
// "thread_common__FP12PpPaseThreadP16PaseThreadAttach".
Entries ReadEntries(const BYTE* text, const BYTE* raw, int count, int available, bool includeLIC, int release);
// Appends each long-name record's continuation to the procedure of its call level.
void AppendLongNames(const BYTE* text, int count, int available, std::vector<CString>& procedures);

// "Stack frames: n  " and the stack error's text.
CString StackStatusText(const CString& frames, const CString& error);

struct StatementOptions
{
    bool summarized = false;
    CString taskCount;
    CString stackRRN;
};
// The call-stack page's interval list: one row per interval of the thread, by interval.
CString BuildIntervalListStatement(const StatementOptions& options);
// The Java frames of the thread in the interval.
CString BuildJavaFramesStatement(const CString& taskCount, const CString& interval);

struct JavaFrame
{
    CString frame, method, model;
};
// The Java frames inserted in their order above the merge-point row (at the end without
// one), then every row's call level renumbered "001", "002", ...
void MergeJavaFrames(std::vector<Row>& rows, int mergeRow, const std::vector<JavaFrame>& frames);

// The class and method of a Java method text ("pkg/Class.method(sig)"); both empty
// when the text has no "(" or no ".".
void SplitJavaMethod(const CString& method, CString& className, CString& methodName);
} // namespace CallStackSpace
