#pragma once
// The product's setup libraries as its build ships them: each holds the install command
// of its component, a command object naming the host program that installs it.
#include <string>

class HostStore;

namespace HostSetupLibraries
{
// Makes the setup library (QZKMSBA, QZKMSVK, QZKMSGV) with its install commands; false with the
// reason for any other name or one that exists.
bool Make(HostStore& store, const std::string& library, std::string& error);
} // namespace HostSetupLibraries
