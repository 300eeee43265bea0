#pragma once
// Formats the host refuses for a while, as the fault hook "refuse PROGRAM FORMAT" set them:
// a call of that program with that format ends as a format the program does not have.
// Shared by every job; safe from any thread.
#include <string>

namespace HostProgramFaults
{
void Refuse(const std::string& program, const std::string& format);
void Clear();
bool Refuses(const std::string& program, const std::string& format);
} // namespace HostProgramFaults
