#pragma once
// The demo's knowledge base as installed: folders, users (one with an apostrophe, one in
// capitals), documents with their files and pictures, a job-wait document with its context
// row, a link, and descriptions with character references and SPAN tags.
#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;

namespace DemoKnowledgeBase
{
// system: the demo's system name, which the job-wait document was saved on.
bool Generate(sqlite3* libraries, const std::string& system, int64_t now, std::string& error);
// count more documents (ids "D3" and 13 digits) spread over the folders and statuses, their
// descriptions laden with character references and tags; the first ten have their files.
bool GenerateMany(sqlite3* libraries, int count, int64_t now, std::string& error);
inline constexpr int kMaxManyDocuments = 1000000;
// The file with its folders made; false with the error when it cannot be written.
bool WriteDemoFile(const std::filesystem::path& path, const std::string& text, std::string& error);
// The documents' ids, the first with a picture.
inline constexpr const char* kPictureDocument = "D20261201100000";
inline constexpr const char* kJobWaitDocument = "D20261202110000";
} // namespace DemoKnowledgeBase
