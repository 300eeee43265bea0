// QWCRCLSI: a job class's attributes (CLSI0100) from the host's job classes.
#include "HostBytes.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <string>

namespace
{
// CLSI0100: bytes returned and available, class, library, run priority, time slice, text.
constexpr size_t kClassRecordLength = 104;
constexpr size_t kClassNameOffset = 8;
constexpr size_t kClassLibraryOffset = 18;
constexpr size_t kRunPriorityOffset = 28;
constexpr size_t kTimeSliceOffset = 32;
constexpr size_t kClassTextOffset = 54;
constexpr size_t kClassTextLength = 50;

CommandOutcome RetrieveClassInformation(ProgramCall& call)
{
    // Receiver, its length, format, qualified class, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"CLSI0100"}))
        return *refused;
    ClQualifiedName name = call.QualifiedName(3);
    if (name.library.empty() || name.library == "*LIBL")
        name.library = "QGPL";
    bool found = false;
    int64_t priority = 0;
    int64_t slice = 0;
    std::string text;
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql row(db, "SELECT run_priority, time_slice, text FROM job_classes WHERE "
                                               "library = ? AND name = ?");
                               row.Bind(1, name.library).Bind(2, name.name);
                               if ((found = row.Step()))
                               {
                                   priority = row.Int(0);
                                   slice = row.Int(1);
                                   text = row.Text(2);
                               }
                               return true;
                           });
    if (!found)
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    const int codePage = call.Job().CodePage();
    std::string record(kClassRecordLength, '\0');
    HostBytes::PutText(record, kClassNameOffset, 10, name.name, codePage);
    HostBytes::PutText(record, kClassLibraryOffset, 10, name.library, codePage);
    HostBytes::PutInt32(record, kRunPriorityOffset, static_cast<int32_t>(priority));
    HostBytes::PutInt32(record, kTimeSliceOffset, static_cast<int32_t>(slice));
    HostBytes::PutText(record, kClassTextOffset, kClassTextLength, text, codePage);
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterClassPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWCRCLSI", RetrieveClassInformation);
}
