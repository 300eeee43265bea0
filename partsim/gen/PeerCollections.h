#pragma once
// The simulated partitions' clock and the collections that run by it: nmon files that get
// their header at the start and one snapshot per interval, and Pellor advisor runs that
// write their report when their minutes have passed. The clock is the real one, sped up by
// the state folder's scale and moved on by the tests; collections catch up with it whenever
// a shell or a test looks (AdvanceCollections), so a file holds what its run has written
// by the peer's time.
#include <filesystem>
#include <string>

namespace partsim
{
// The peer's time in seconds since 1970.
double PeerNow(const std::filesystem::path& state);
// The peer's time from now on runs that many times faster than the real one.
bool SetClockScale(const std::filesystem::path& state, double scale);
// The peer's time jumps ahead.
bool AdvanceClock(const std::filesystem::path& state, double seconds);

// nmon's own file name at that time: host_YYMMDD_HHMM.nmon.
std::string NmonFileName(const std::string& host, double time);
// Starts an nmon run into the file (its header written at once); false with nmon's message
// when another run still writes that file or the file cannot be made.
bool StartNmonRun(const std::filesystem::path& state, const std::string& host, const std::filesystem::path& file,
                  int interval, int count, const std::string& command, std::string& error);
// Starts an advisor run of that many minutes writing its report into the directory.
bool StartAdvisorRun(const std::filesystem::path& state, const std::string& host, const std::filesystem::path& directory,
                     int minutes, std::string& error);
// Brings the system's runs up to the peer's time.
void AdvanceCollections(const std::filesystem::path& state, const std::string& host);
} // namespace partsim
