#pragma once
// Small tests and readers of host names, command texts and bookmark texts that the
// host-facing features share. Stateless; any thread.
#include "CString.h"

// The value of the key in a bookmark's view-info text: the text after "," + key + "="
// (or "[" + key + "=") up to the next "," or "]", with "%20" read as a blank; "" when
// the key is missing.
CString GetViewInfoValue(const CString& viewInfo, const CString& key);

// The program runs in internal mode (the start-up probe found the maker's network).
bool IsInternalMode();
