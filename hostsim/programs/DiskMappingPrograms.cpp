// The disk mapping's host side: a profile's home directory (QSYRUSRI USRI0300) and the
// server library's correlation program, whose preparation runs check the user's home and
// the OpenSSH product and look for the system managers this host knows.
#include "HostBytes.h"
#include "HostJob.h"
#include "HostProfiles.h"
#include "HostProgramTable.h"
#include "HostSoftware.h"
#include "HostStore.h"
#include "ProgramCall.h"
#include "QshInterpreter.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
// USRI0300: the offset and length of the home directory's path structure.
constexpr size_t kHomeOffsetField = 600;
constexpr size_t kHomeLengthField = 604;
constexpr size_t kHomeStructure = 640;
// In the structure: the path's length in bytes at 16, its UCS-2 characters from 32.
constexpr size_t kPathLength = 16;
constexpr size_t kPathStart = 32;

// Return codes of the correlation program.
constexpr int32_t kHomeMissing = 101;
constexpr int32_t kSyntax = 1001;
constexpr int32_t kHomeNotDirectory = 1002;
constexpr int32_t kHomeNotCreated = 1003;
constexpr int32_t kQkvdNotCreated = 1004;
constexpr int32_t kVantrelNotCreated = 1005;
constexpr int32_t kNoOpenSsh = 1007;
constexpr int32_t kNoManager = 1009;
constexpr int32_t kNoHomeInProfile = 10002;

std::string CurrentUser(HostJob& job)
{
    return HostBytes::TrimRight(job.currentUser.empty() ? job.user : job.currentUser);
}

CommandOutcome RetrieveUserInformation(ProgramCall& call)
{
    // Receiver, length, format, user, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"USRI0300"}))
        return *refused;
    std::string user = call.Text(3);
    if (user == "*CURRENT")
        user = CurrentUser(call.Job());
    const std::string home = HostProfiles::HomeDirectory(call.Store(), user);
    if (home.empty())
        return call.Error(errorCode, "CPF2204", {user});
    std::string record(kHomeStructure + kPathStart + home.size() * 2, '\0');
    HostBytes::PutInt32(record, 0, static_cast<int32_t>(record.size()));
    HostBytes::PutInt32(record, 4, static_cast<int32_t>(record.size()));
    HostBytes::PutText(record, 8, 10, user);
    HostBytes::PutInt32(record, kHomeOffsetField, static_cast<int32_t>(kHomeStructure));
    HostBytes::PutInt32(record, kHomeLengthField, static_cast<int32_t>(kPathStart + home.size() * 2));
    HostBytes::PutInt32(record, kHomeStructure, 1200);
    HostBytes::PutInt32(record, kHomeStructure + kPathLength, static_cast<int32_t>(home.size() * 2));
    for (size_t i = 0; i < home.size(); ++i)
        record[kHomeStructure + kPathStart + i * 2 + 1] = home[i];
    call.Return(0, record, length, false);
    return {};
}

// The words of the parameter text, each in apostrophes; false for any other text.
bool SplitQuotedWords(const std::string& text, std::vector<std::string>& words)
{
    size_t at = 0;
    while (at < text.size())
    {
        if (text[at] == ' ')
        {
            ++at;
            continue;
        }
        if (text[at] != '\'')
            return false;
        const size_t end = text.find('\'', at + 1);
        if (end == std::string::npos)
            return false;
        words.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return !words.empty();
}

// One preparation run's report, written where the user's home is.
class CorrelationReport
{
public:
    void Add(const std::string& line) { m_text += line + "\n"; }
    void Write(const std::string& localHome) const
    {
        std::ofstream(localHome + "/vantrel-diskmapping.txt", std::ios::trunc) << m_text;
    }

private:
    std::string m_text;
};

int32_t Prepare(ProgramCall& call, const std::vector<std::string>& words)
{
    size_t at = 0;
    const bool verbose = at < words.size() && words[at] == "verbose";
    if (verbose)
        ++at;
    if (at >= words.size() || words[at] != "prep")
        return kSyntax;
    ++at;
    bool makeHome = false;
    std::string managerHost;
    if (at < words.size() && words[at] == "mkdir")
    {
        makeHome = true;
        ++at;
    }
    else if (at < words.size() && words[at] == "login")
    {
        if (at + 2 >= words.size())
            return kSyntax;
        managerHost = words[at + 2];
        at += 3;
    }
    // The mapping table, LIBRARY/QAZKMCORR_NAME, ends the text.
    if (at + 1 != words.size() || words[at].find("/QAZKMCORR_") == std::string::npos)
        return kSyntax;

    const std::string user = CurrentUser(call.Job());
    const std::string home = HostProfiles::HomeDirectory(call.Store(), user);
    if (home.empty())
        return kNoHomeInProfile;
    std::string localHome;
    std::string error;
    if (!QshInterpreter(call.Store().IfsRoot()).LocalPath(home, localHome, error))
        return kHomeNotDirectory;
    std::error_code failed;
    if (!std::filesystem::exists(localHome, failed))
    {
        if (!makeHome)
            return kHomeMissing;
        if (!std::filesystem::create_directories(localHome, failed))
            return kHomeNotCreated;
    }
    if (!std::filesystem::is_directory(localHome, failed))
        return kHomeNotDirectory;
    CorrelationReport report;
    report.Add("Disk mapping preparation for user " + user + ", table " + words[at]);
    if (verbose)
        report.Add("Home directory: " + home);
    std::filesystem::create_directory(localHome + "/QKVD", failed);
    if (!std::filesystem::is_directory(localHome + "/QKVD", failed))
        return kQkvdNotCreated;
    std::filesystem::create_directory(localHome + "/QKVD/Vantrel", failed);
    if (!std::filesystem::is_directory(localHome + "/QKVD/Vantrel", failed))
        return kVantrelNotCreated;
    const auto ssh = HostSoftware::FindProduct(call.Job().db, "4163NB3", "", "0001", "*CODE");
    if (!ssh || ssh->loadState != "90")
    {
        report.Add("OpenSSH (4163NB3 option 1) is not installed.");
        report.Write(localHome);
        return kNoOpenSsh;
    }
    // This host knows no system manager: the list holds its heading only.
    std::ofstream(localHome + "/QKVD/Vantrel/SysMgrs", std::ios::trunc) << "Host name,Type,Status,Default user\n";
    report.Add(managerHost.empty() ? std::string("No system manager is known to this host.")
                                   : "System manager " + managerHost + " is not known to this host.");
    report.Write(localHome);
    return kNoManager;
}

CommandOutcome CorrelateDisks(ProgramCall& call)
{
    // Return code (input-output), parameter text ended by a zero byte.
    if (call.Count() != 2)
        return call.WrongCount();
    std::string text = call.Text(1);
    if (const size_t end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    std::vector<std::string> words;
    const int32_t rc = SplitQuotedWords(text, words) ? Prepare(call, words) : kSyntax;
    if (call.Bytes(0).size() >= 4)
        HostBytes::PutInt32(call.Bytes(0), 0, rc);
    return {};
}
} // namespace

void RegisterDiskMappingPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSYRUSRI", RetrieveUserInformation);
    table.AddProgram("QZKMGUI", "QZKMESCORR", CorrelateDisks);
}
