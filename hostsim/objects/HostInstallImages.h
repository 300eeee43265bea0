#pragma once
// The product's server images as its build makes them: for each release V7R2 to V7R6 the
// save files of the base, job-wait, trace analysis and support tools libraries, each the
// SAVLIB of a host of that release, and the transfer test's save file.
#include <string>

namespace HostInstallImages
{
// Writes BAV7Rn.savf, VKV7Rn.savf, GVV7Rn.savf and ZGV7Rn.savf for n 2 to 6, FTPTEST.SAVF
// and their SHA256SUMS into the folder; false with the reason.
bool Make(const std::string& folder, std::string& error);
} // namespace HostInstallImages
