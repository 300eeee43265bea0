#pragma once
// The data-protection layer: secrets sealed with a per-user key, so that only the same
// user on the same workstation can open them. The key is a file of the user's own,
// mode 0600, made on first use; a key file that others could read is refused.
#include <string>

namespace platform
{
// The blob for the bytes; false (blob empty) when the key cannot be had.
bool ProtectData(const std::string& plain, std::string& blob);
// The bytes of a blob of ProtectData; false for a blob that is damaged, of another key
// or no blob at all.
bool UnprotectData(const std::string& blob, std::string& plain);
// Where the key lives: $VANTREL_PROTECT_KEY_FILE, else the user's config folder.
std::string DataProtectionKeyPath();
} // namespace platform
