// The call stack of a job's thread (QWVRCSTK, CSTK0300), from the host's call stacks.
#include "HostBytes.h"
#include "HostCallStacks.h"
#include "HostJobTable.h"
#include "HostJobThreads.h"
#include "HostProgramTable.h"
#include "OpenListFormats.h"
#include "ProgramCall.h"

#include <algorithm>

namespace
{
constexpr size_t kHeaderSize = 32;
constexpr size_t kEntryHeaderSize = 32;
// Texts of an entry shorter than this are given.
constexpr int32_t kTextLimit = 1000;
// The job's initial thread, as its thread list gives it.
constexpr int64_t kInitialThread = 1;

// An entry's data, with its texts behind it; displacements count from the entry's start.
class EntryBuilder
{
public:
    EntryBuilder(size_t dataSize, int codePage) : m_data(dataSize, '\0'), m_codePage(codePage) {}
    void Text(size_t displacementAt, size_t lengthAt, const std::string& text)
    {
        if (text.empty())
            return;
        HostBytes::PutInt32(m_data, displacementAt,
                            static_cast<int32_t>(kEntryHeaderSize + m_data.size() + m_texts.size()));
        HostBytes::PutInt32(m_data, lengthAt, static_cast<int32_t>(text.size()));
        m_texts += HostBytes::ToEbcdic(text, 0, m_codePage);
    }
    void Fixed(size_t offset, size_t width, const std::string& text)
    {
        HostBytes::PutText(m_data, offset, width, text, m_codePage);
    }
    void Int(size_t offset, int32_t value) { HostBytes::PutInt32(m_data, offset, value); }
    void Raw(size_t offset, const std::string& bytes) { m_data.replace(offset, bytes.size(), bytes); }
    std::string Entry(const std::string& format) const
    {
        std::string entry(kEntryHeaderSize, '\0');
        HostBytes::PutInt32(entry, 4, static_cast<int32_t>(kEntryHeaderSize));
        HostBytes::PutText(entry, 8, 8, format, m_codePage);
        HostBytes::PutInt32(entry, 16, kTextLimit);
        entry += m_data + m_texts;
        entry.resize((entry.size() + 3) / 4 * 4, '\0');
        HostBytes::PutInt32(entry, 0, static_cast<int32_t>(entry.size()));
        return entry;
    }

    std::string m_data;
    std::string m_texts;
    std::string m_statements;
    int m_codePage;
};

std::string EntryOf(const HostCallLevel& level, int codePage)
{
    if (level.format == "STKE0100")
    {
        EntryBuilder entry(84, codePage);
        std::string statements;
        for (const std::string& statement : level.statements)
        {
            std::string padded = statement;
            padded.resize(10, ' ');
            statements += padded;
        }
        entry.Text(0, 4, statements);
        HostBytes::PutInt32(entry.m_data, 4, static_cast<int32_t>(level.statements.size()));
        entry.Text(8, 12, level.procedure);
        entry.Fixed(20, 10, level.program);
        entry.Fixed(30, 10, level.library);
        entry.Fixed(40, 10, level.module);
        entry.Fixed(50, 10, level.moduleLibrary);
        entry.Int(60, level.model);
        entry.Fixed(82, 1, level.boundary);
        return entry.Entry(level.format);
    }
    if (level.format == "STKE0200")
    {
        EntryBuilder entry(52, codePage);
        entry.Text(0, 4, level.procedure);
        entry.Text(8, 12, level.program);
        entry.Text(16, 20, level.directory);
        entry.Text(24, 28, level.module);
        entry.Int(32, level.line);
        entry.Raw(36, level.address.substr(0, 8));
        entry.Int(44, level.offset);
        entry.Fixed(48, 1, level.bits);
        return entry.Entry(level.format);
    }
    if (level.format == "STKE0300")
    {
        EntryBuilder entry(20, codePage);
        entry.Text(0, 4, level.procedure);
        entry.Text(8, 12, level.module);
        entry.Int(16, level.offset);
        return entry.Entry(level.format);
    }
    if (level.format == "STKE0400")
    {
        EntryBuilder entry(52, codePage);
        entry.Text(0, 4, level.program);
        entry.Text(8, 12, level.procedure);
        entry.Text(16, 20, level.signature);
        entry.Int(44, level.line);
        entry.Int(48, level.offset);
        return entry.Entry(level.format);
    }
    return EntryBuilder(0, codePage).Entry(level.format);
}

CommandOutcome RetrieveCallStack(ProgramCall& call)
{
    // Receiver, its length, its format, job identification and its format, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"CSTK0300"}))
        return *refused;
    if (call.Text(4) != "JIDF0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(4)});
    using namespace hostfmt;
    const std::string qualified = call.Text(3, JIDF0100::QualifiedJob.offset, JIDF0100::QualifiedJob.length);
    std::string name, user, number;
    HostJobTable::SplitQualified(qualified, name, user, number);
    const std::optional<HostJobRecord> job = HostJobTable::Find(call.Store(), name, user, number);
    const int64_t thread = HostJobThreads::Requested(call.Bytes(3));
    if (!job || job->status != "*ACTIVE")
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    const std::vector<HostThread> threads = HostJobThreads::Of(call.Store(), job->number);
    const auto running = std::find_if(threads.begin(), threads.end(), [&](const HostThread& t) { return t.id == thread; });
    if (running == threads.end())
        return call.Error(errorCode, "CPF3C53", {name, user, number});

    const int codePage = call.Job().ccsid;
    const std::vector<HostCallLevel> levels =
        thread == kInitialThread
            ? HostCallStacks::Of(call.Store(), job->number, job->functionName.empty() ? job->name : job->functionName)
            : HostCallStacks::OfThread(*running);
    std::string record(kHeaderSize, '\0');
    HostBytes::PutInt32(record, 8, static_cast<int32_t>(levels.size()));
    HostBytes::PutInt32(record, 12, static_cast<int32_t>(kHeaderSize));
    HostBytes::Put(record, Bin8(20), thread);
    HostBytes::PutText(record, 28, 1, "C", codePage);
    int32_t returned = 0;
    for (const HostCallLevel& level : levels)
    {
        const std::string entry = EntryOf(level, codePage);
        // What does not fit into the receiver is not returned.
        if (record.size() + entry.size() > static_cast<size_t>(length))
        {
            HostBytes::PutText(record, 28, 1, "P", codePage);
            break;
        }
        record += entry;
        ++returned;
    }
    HostBytes::PutInt32(record, 16, returned);
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterCallStackPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWVRCSTK", RetrieveCallStack);
}
