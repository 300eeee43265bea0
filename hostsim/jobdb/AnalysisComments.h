#pragma once
// The long comment the product's analyses give their output tables: "Collections:" and two
// blanks, then the analysed collection as library/name followed by its release in
// parentheses, ": " and the analysis's own text. The explorer lists an analysis's tables by it.
#include <string>

struct sqlite3;

namespace AnalysisComments
{
// release: "V7R5M0" or "750"; anything else stands as "750".
std::string Text(const std::string& library, const std::string& collection, const std::string& release,
                 const std::string& text);
// Sets the table's comment, the release read from the collections cache.
void Set(sqlite3* db, const std::string& library, const std::string& table, const std::string& collection,
         const std::string& text);
} // namespace AnalysisComments
