#pragma once
// The statements that bring the host's collections cache up to date for a key: the
// component code, the library in characters 3-12 and the collection in 13-22.
#include "CString.h"

#include <vector>

struct CollectionsCacheStatement
{
    CString sql;
    CString completionText;
};

// The flags function of a component with a cache ("VK" -> QZKMCNVKF4); empty for others.
CString CollectionFlagsFunction(const CString& code);

// The key's statements for a host at the release (three digits): none before 720, for a
// component without a cache, or for a collection without its library. FALSE, with none,
// when the library or the collection is not a host object name: both stand in the text.
bool CollectionsCacheStatements(const CString& key, const CString& release,
                                std::vector<CollectionsCacheStatement>& statements);
